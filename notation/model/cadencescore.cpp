/*
 * Works in two stages around the rebuilding of the playback file. First the lower of two staves
 * gets a stem-up and a stem-down voice and the score is laid out; then all parts are exported into
 * the emptied file. Only afterwards are the two voices folded together for piano, so the order
 * decides what is heard and what is shown. Score and file are both changed in place.
 */
#include "notation/model/cadencescore.h"

#include "data/settings/programsettings.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationscore.h"
#include "theory/midifile/smf.h"
#include "theory/notes/midiplayscore.h"

namespace {

// The lower staff of a two-part cadence.
constexpr int cadenceLowerPart = 1;
// Compared with the score's part count and, in the piano merge, with a measure's voice count.
constexpr int cadenceTwoParts = 2;
constexpr int cadenceFirstVoice = 0;
constexpr int cadenceSecondVoice = 1;

} // namespace

void prepareCadenceScore(TSMF &midi, TNotationScore &score, bool isPiano)
{
    for (int i = 0; i < score.partCount(); ++i)
        score.part(i)->partName.clear();

    const bool twoParts = score.partCount() == cadenceTwoParts;
    TNotationPart *lower = twoParts ? score.part(cadenceLowerPart) : nullptr;
    if (lower) {
        lower->setVoiceStemDirection(cadenceFirstVoice, int(TNotationStemDirection::Up));
        lower->setVoiceStemDirection(cadenceSecondVoice, int(TNotationStemDirection::Down));
        for (int m = 0; m < lower->measureCount(); ++m) {
            TNotationMeasure *measure = lower->measureAt(m);
            // A measure without laid-out symbols has nothing to show merged.
            if (measure->count() > 0)
                measure->mergeSharedRests();
        }
    }
    score.relayout();

    TMidiPlayScore playback;
    score.toMusicTracks(playback, -1);
    midi.clear();
    midi.setTimeSig(playback.timeSig);
    midi.setTempo(playback.tempo);
    midi.setParts(playback);
    // Has to follow setParts, which supplies the tracks whose velocities are changed here.
    midi.changeVelocity(cadenceChordTrack, TProgramSettings::instance()->midi_emph_cho);

    // After the file is built, so the playback keeps both voices.
    if (lower && isPiano) {
        lower->setVoiceStemDirection(cadenceFirstVoice, int(TNotationStemDirection::Either));
        for (int m = 0; m < lower->measureCount(); ++m) {
            TNotationMeasure *measure = lower->measureAt(m);
            if (measure->voiceCount() == cadenceTwoParts)
                measure->mergeVoiceInto(cadenceSecondVoice, cadenceFirstVoice, true);
        }
        score.relayout();
    }
}
