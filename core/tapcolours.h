#ifndef CORE_TAPCOLOURS_H
#define CORE_TAPCOLOURS_H

#include <QColor>

// The colours of the tap results, index 0 (the faint guide line) to 6
// (an extra tap), read once from the skin colours "Tap_FaintLine" to
// "Tap_Extra". An index outside the table gives an invalid colour.
QColor tapColour(int index);

#endif // CORE_TAPCOLOURS_H
