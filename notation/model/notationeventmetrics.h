#ifndef NOTATION_MODEL_NOTATIONEVENTMETRICS_H
#define NOTATION_MODEL_NOTATIONEVENTMETRICS_H

#include "notation/geometry/notationnames.h"
#include "theory/duration.h"

// The measures an event's layout and its geometry share, in the notation's
// own units, where a staff space is ten.
namespace TNotationEventMetrics {

constexpr int stemUp = static_cast<int>(TNotationStemDirection::Up);
constexpr int staffSpace = 10;
// Heads and ledger lines stand on half staff spaces.
constexpr int step = 5;

inline bool isThirtySecondOrShorter(int code) {
  return code > 0 && durationNotLonger(code, 32);
}

} // namespace TNotationEventMetrics

#endif // NOTATION_MODEL_NOTATIONEVENTMETRICS_H
