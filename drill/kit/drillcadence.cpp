#include "drill/kit/drillcadence.h"

#include "data/settings/programsettings.h"
#include "notation/layout/notationnames.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationscore.h"
#include "theory/catalogues/cadencemidifilelist.h"
#include "theory/key.h"
#include "theory/midifile/smf.h"
#include "theory/notes/midiplayscore.h"

namespace {

// The lower staff of a two-part cadence.
constexpr int drillCadenceLowerPart = 1;
constexpr int drillCadenceTwoParts = 2;
constexpr int drillCadenceFirstVoice = 0;
constexpr int drillCadenceSecondVoice = 1;

} // namespace

TDrillCadence::TDrillCadence(TRegisteredTopic *topic, QObject *parent)
    : TDrill(topic, parent)
{
    resetCadence();
}

void TDrillCadence::resetCadence()
{
    cadenceFilter = TCadenceFilter();
    questionTimeSig = TTimeSigClass::tsNone;
    questionGrouping = TGroupingPair();
    answerTimeSig = TTimeSigClass::tsNone;
    answerGrouping = TGroupingPair();
    timeSigGroupings.clear();
}

QString TDrillCadence::prepareCadence(TSMF &midi, TNotationScore &score, QString &fileName,
                                      const TKey &key)
{
    const TCadenceMidiFile *entry = cadenceMidiFiles().randomFile(cadenceFilter);
    if (!entry)
        return tr("Unable to choose a cadence to prepare.");
    fileName = entry->fileName;
    const QString error = score.readMusicXmlData(entry->xml, key);
    if (!error.isEmpty())
        return error + tr(" in file ") + entry->fileName;
    prepareCadenceScore(midi, score, entry->piano);
    return QString();
}

void TDrillCadence::prepareCadenceScore(TSMF &midi, TNotationScore &score, bool isPiano)
{
    for (int i = 0; i < score.partCount(); ++i)
        score.part(i)->partName.clear();

    const bool twoParts = score.partCount() == drillCadenceTwoParts;
    TNotationPart *lower = twoParts ? score.part(drillCadenceLowerPart) : nullptr;
    if (lower) {
        lower->setVoiceStemDirection(drillCadenceFirstVoice, int(TNotationStemDirection::Up));
        lower->setVoiceStemDirection(drillCadenceSecondVoice, int(TNotationStemDirection::Down));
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
    midi.changeVelocity(chordTrack, TProgramSettings::instance()->midi_emph_cho);

    // After the file is built, so the playback keeps both voices.
    if (lower && isPiano) {
        lower->setVoiceStemDirection(drillCadenceFirstVoice, int(TNotationStemDirection::Either));
        for (int m = 0; m < lower->measureCount(); ++m) {
            TNotationMeasure *measure = lower->measureAt(m);
            if (measure->voiceCount() == drillCadenceTwoParts)
                measure->mergeVoiceInto(drillCadenceSecondVoice, drillCadenceFirstVoice, true);
        }
        score.relayout();
    }
}
