/*
 * Overwrites the element flags and the harmony of a level the caller already holds, leaving its
 * other fields alone.
 */
#include "support/choprolevels.h"

#include "data/levels/levelharmonytonality.h"
#include "theory/tonality.h"
#include "topics/harmony/choprolevel.h"

namespace ChoProLevels {

void setElementModes(TChoProLevel &level, const QString &modes) {
  for (int element = 0; element < TChoProLevel::elementCount; ++element) {
    // One letter is read per element, so modes needs at least elementCount letters; any letter but
    // these five leaves all three flags off.
    const QChar mode = modes.at(element);
    const bool enter = mode == QLatin1Char('E') || mode == QLatin1Char('B');
    const bool show = mode == QLatin1Char('S') || mode == QLatin1Char('R');
    const bool hide = mode == QLatin1Char('H') || mode == QLatin1Char('B') ||
                      mode == QLatin1Char('R');
    level.elements[size_t(element)] = {enter, show, hide};
  }
}

// The level's topicNum must be set before the call, as it decides which chords are chosen.
void setPlainHarmony(TChoProLevel &level, int tonality) {
  TLevelHarmony &harmony = level.harmony;
  harmony.clearTonalities();
  harmony.keySignatures.sharps.fill(false);
  harmony.keySignatures.flats.fill(false);
  harmony.keySignatures.sharps[0] = true;
  harmony.numberOfBars = 4;
  harmony.numberOfCadences = 1;
  TLevelHarmonyTonality *item = harmony.tonalityItem(tonality);
  // The old tonalities and key signatures are cleared above, so only this tonality remains.
  item->finalCadences = {0};
  const bool major = tonality == TTonalityClass::tonMajor;
  if (TChoProLevel::isAdvancedTopic(level.topicNum)) {
    item->chords = {major ? neapolitanMajor : neapolitanMinor};
  } else {
    item->chords = {1, 10, 13};
    item->vocabGroups = {major ? 10003 : 20003};
  }
}

} // namespace ChoProLevels
