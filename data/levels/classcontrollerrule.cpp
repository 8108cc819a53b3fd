#include "data/levels/classcontrollerrule.h"

namespace {

// Constant-initialised, so it is in place before any start-up function
// installs a rule.
TClassControllerRule installedRule = nullptr;

} // namespace

void installClassControllerRule(TClassControllerRule rule)
{
    installedRule = rule;
}

bool classAllowsController(const TClass &schoolClass, int controller)
{
    return !installedRule || installedRule(schoolClass, controller);
}
