#ifndef CORE_TAPCOLOURS_H
#define CORE_TAPCOLOURS_H

#include <QColor>

// The colours of the tap results, index 0 (the faint guide line) to 6
// (an extra tap), the skin colours "Tap_FaintLine" to "Tap_Extra". They are
// kept in one table, looked up again on every request while the colour of
// index 1 is still invalid (the skin not known yet) and never after. A role
// the skin does not know, or an index outside the table, gives an invalid
// colour. Installed at start-up as the theory types' tap colour look-up.
QColor tapResultColour(int index);
// The faint guide line drawn for a tap: the colour of index 0.
QColor tapFaintLineColour();

#endif // CORE_TAPCOLOURS_H
