/*
 * Draws a random rhythm question and leaves its result in the public fields. A topic's drill
 * resets the fields, calls drawRhythm and then hands the same generator to fillMelodic or
 * fillDrum, with the melodic field telling which kind was drawn. Failures travel back as non-empty
 * texts.
 */
#include "drill/kit/rhythmquestiondrill.h"

#include "data/levels/levelrhythm.h"
#include "data/levels/levelrhythmtimesig.h"
#include "theory/generators/melody/melody.h"
#include "theory/generators/rhythm/rhythmgenerator.h"
#include "theory/groupingpair.h"

TRhythmQuestionDrill::TRhythmQuestionDrill(TRegisteredTopic *topic, QObject *parent,
                                           const char *topicClass)
    : TDrill(topic, parent), topicClass(topicClass)
{
    resetRhythmQuestion(TTimeSigClass::ts44);
}

void TRhythmQuestionDrill::resetRhythmQuestion(TTimeSigClass::Type startTimeSig)
{
    barCount = 0;
    clef = TClefTypeClass::ctNone;
    keySignature = TKeySignature();
    melodic = false;
    // Emptied here because the fill methods pass both containers on without clearing them first.
    questionNotes.clear();
    questionSmf.clearEvents();
    tempo = TLevelRhythmTimeSig::defaultTempo;
    timeSig = startTimeSig;
    beamGrouping.clear();
    beatGrouping.clear();
}

QString TRhythmQuestionDrill::drawRhythm(const TLevelRhythm *rhythm, TRhythmGenerator &generator,
                                         const TLevelRhythmTimeSig *&entry)
{
    const QString where = QLatin1String(topicClass) + QStringLiteral(".generateQuestion: ");
    // A missing level and a level that draws no entry both end in the same error text.
    entry = rhythm ? rhythm->randomTimeSig() : nullptr;
    if (!entry)
        return where + QStringLiteral("No time sigs to choose from.");
    timeSig = entry->timeSig;
    melodic = entry->isMelodic();
    // The groupings depend on the time signature, so it is stored first.
    const TGroupingPair grouping = options.timeSigGrouping(timeSig);
    beamGrouping = grouping.beam;
    beatGrouping = grouping.beat;
    tempo = entry->randomTempo();
    // A drum stroke cannot sound a rest.
    entry->setupRhythm(generator, melodic);
    if (!generator.generate())
        return where + QStringLiteral("Unable to generate rhythm. ") + generator.log;
    // Set on success alone: after a failed generation barCount keeps its earlier value, while time
    // signature and tempo are already the drawn ones.
    barCount = generator.bars.size();
    return QString();
}

QString TRhythmQuestionDrill::fillMelodic(const TRhythmGenerator &generator, bool countIn,
                                          TMel_Melody &melody)
{
    // On an error the method returns before the file, notes, clef or key are touched.
    const QString error = melody.generateFromRhythm(generator);
    if (!error.isEmpty())
        return error;
    melody.fillSmf(questionSmf, countIn, countIn, options.metronomeStart, options.metronomeBeat);
    melody.noteList(questionNotes);
    clef = melody.clef;
    keySignature = melody.outputKey.keySignature;
    return QString();
}

void TRhythmQuestionDrill::fillDrum(const TRhythmGenerator &generator, bool countIn,
                                    int displayPitch)
{
    generator.fillSmf(questionSmf, countIn, countIn, options.drum, options.metronomeStart,
                      options.metronomeBeat);
    generator.appendNotes(questionNotes, displayPitch);
    clef = TClefTypeClass::ctPercussion;
    // A drum rhythm has no key, so this is the same default value that resetRhythmQuestion sets.
    keySignature = TKeySignature();
}
