#ifndef DATA_LEVELS_CLASSCONTROLLERRULE_H
#define DATA_LEVELS_CLASSCONTROLLERRULE_H

class TClass;

// Whether a school class lets its students answer with a controller, by the
// controller indexes of TLevelControllers. The class records (data/session/)
// install the rule at start-up; the level parts sit below them and only ask.
// With no rule installed a class forbids nothing.
using TClassControllerRule = bool (*)(const TClass &schoolClass, int controller);

void installClassControllerRule(TClassControllerRule rule);
bool classAllowsController(const TClass &schoolClass, int controller);

#endif // DATA_LEVELS_CLASSCONTROLLERRULE_H
