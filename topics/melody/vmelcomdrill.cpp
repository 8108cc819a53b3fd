/*
 * Makes the questions of melody comparison and marks the notated answers. generateQuestion draws
 * the question type, then lets attemptMelodies generate a melody and, where needed, alter it
 * inside the same generator object. Because the alteration overwrites the melody in place, the
 * first melody's notes and file are taken before it and the second's after it. Tempo, beat
 * grouping and pickup length are kept with the question, so that the answer's file is later built
 * with the same values.
 */
#include "topics/melody/vmelcomdrill.h"

#include "core/base/flagarray.h"
#include "core/base/random.h"
#include "data/settings/programsettings.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationcompare.h"
#include "theory/groupingpair.h"
#include "theory/interval.h"
#include "theory/timesigdata.h"
#include "topics/melody/vmelcomlevel.h"

namespace {

constexpr int melComNotesTrack = 1;
constexpr int melComCountInBars = 1;

int melodyAccent()
{
    // Read anew on each call, so a changed setting applies to the next file made.
    return TProgramSettings::instance()->midi_emph_mel;
}

} // namespace

TVMelComDrill::TVMelComDrill(TRegisteredTopic *topic, QObject *parent)
    : TComparisonDrill(topic, parent, false)
{
    resetQuestion();
}

TVMelComLevel *TVMelComDrill::melComLevel() const
{
    return qobject_cast<TVMelComLevel *>(currentTopicLevel());
}

// Runs before the level is even looked at, so a question that fails early leaves no melody of the
// previous one behind.
void TVMelComDrill::resetQuestion()
{
    resetComparison(defaultTempo);
    melody.reset();
    notes.clear();
    melodiesDiffer = false;
    alteredNotes.clear();
    alteredPart.clear();
    alteredSmf.clearEvents();
}

void TVMelComDrill::fillPart(TNotationPart &part, const QList<TMidiPlayNote> &from) const
{
    part.setVoiceFromMusicEventsInTime(from, melody.timeSig, 0,
                                       int(TNotationStemDirection::Either), true);
}

// Relies on tempo and beatGrouping, so generateQuestion sets both before its first call. Each
// caller fills the file with its notes first.
void TVMelComDrill::finishSmf(TSMF &smf) const
{
    smf.setTempo(tempo);
    smf.setTimeSig(melody.timeSig);
    smf.accentBeats(melComNotesTrack, melodyAccent(), melody.timeSig, beatGrouping);
}

QString TVMelComDrill::generateQuestion()
{
    const TVMelComLevel *level = melComLevel();
    resetQuestion();
    if (!level)
        return tr("There is no melody comparison level to ask from.");
    // Drawn once, outside the attempts: a failed melody is tried again for the same question type.
    // A negative result means that no type is selected.
    questionType = randomSetFlag(level->questionTypes, TVMelComLevel::QuestionTypeCount);
    if (questionType < 0)
        return tr("You must select at least one question type!");

    QString error = attemptMelodies(*level);
    // The first try is made above, so counting from 1 gives 20 tries in all. The loop stops at the
    // first empty error, and only the last error is shown.
    for (int attempt = 1; attempt < maxMelodyAttempts && !error.isEmpty(); ++attempt)
        error = attemptMelodies(*level);
    if (!error.isEmpty())
        return tr("Too many melody attempts") + QLatin1Char('\n') + error;

    const TLevelMelodyRhythm &settings = level->melodyRhythm;
    firstPart.setClefType(melody.clef);
    firstPart.setKeySignature(settings.keySignatures.showKeySignature
                                  ? melody.outputKey.keySignature
                                  : TKeySignature());
    fillPart(firstPart, notes);
    tempo = TTimeSigData::timeSigItem(melody.timeSig).compound ? settings.compoundTempo
                                                               : settings.simpleTempo;
    const TGroupingPair grouping = options.timeSigGrouping(melody.timeSig);
    beamGrouping = grouping.beam;
    beatGrouping = grouping.beat;
    finishSmf(firstSmf);

    // The generator holds the altered melody by now, so the second note list and file come from
    // it. The part is assigned without the first melody's notes and filled from the new list.
    if (melodiesDiffer) {
        melody.noteList(alteredNotes);
        melody.fillSmf(alteredSmf, true, true, options.metronomeStart, options.metronomeBeat);
        alteredPart.assign(firstPart, false, false, true);
        fillPart(alteredPart, alteredNotes);
        finishSmf(alteredSmf);
    } else {
        // Equal melodies need no second rendering: list, part and file are plain copies of the
        // first.
        alteredNotes = notes;
        alteredPart.assign(firstPart, true, false, true);
        firstSmf.copyTo(alteredSmf);
    }
    return QString();
}

QString TVMelComDrill::attemptMelodies(const TVMelComLevel &level)
{
    melody.reset();
    level.setupMelody(melody);
    const QString error = melody.generate();
    if (!error.isEmpty())
        return tr("Cannot create a melody.") + QStringLiteral("  ") + error;
    pickupTicks = melody.pickupTicks;
    // Must come before alterNotes, which changes the pitches in the generator itself; afterwards
    // the first melody could no longer be read from it.
    melody.noteList(notes);
    // Every later note list and file of the question keeps these octaves.
    melody.fitToClef = false;
    melody.fillSmf(firstSmf, true, true, options.metronomeStart, options.metronomeBeat);

    // Only a same-or-different question may leave the melody unaltered, by a random choice. The
    // other types ask for the changed pitches and so always go on to the alteration.
    if (questionType == TVMelComLevel::SameOrDifferent && randomBool()) {
        melodiesDiffer = false;
        return QString();
    }
    melodiesDiffer = true;
    QList<int> alteredPerBar;
    if (!melody.alterNotes(level.alterationsForDifferent(), intervalFromSemitones(level.maxInterval),
                           alteredPerBar))
        return tr("Cannot create a melody to compare to the original.");
    return QString();
}

QString TVMelComDrill::sameDiffFeedback(bool differ) const
{
    return differ ? tr("The second melody was DIFFERENT to the first.")
                  : tr("The second melody was the SAME as the first.");
}

// The verdict comes from the comparison, the score from its counts. With 8 events expected, 2
// wrong notes and 1 rhythm error give 3 incorrect and 5 correct; 10 errors are capped at 8, so the
// correct count cannot fall below 0.
QString TVMelComDrill::markNotation()
{
    colourChangesOfSecond();
    TNotationCompare answer;
    const bool right = answerPart.compareVoice(&alteredPart, 0, answer);
    const int expected = answer.comparedTotal;
    // Wrong pitches, and the events a changed rhythm leaves wrong or missing.
    const int incorrect =
        qMin(answer.wrongNotes + answer.wrongEvents + answer.rhythmErrors, expected);
    setComplexScore(expected, incorrect, expected - incorrect);
    return right ? QString() : tr("Incorrect.");
}

void TVMelComDrill::buildAnswerSmf()
{
    QList<TMidiPlayNote> answerNotes;
    answerPart.voiceMusicEvents(answerNotes, 0);
    answerSmf.clearEvents();
    answerSmf.setTimeSig(melody.timeSig);
    answerSmf.setNotes(answerNotes, pickupTicks);
    // The clicks cover the bars of the generated melody, not those the answer happens to fill, so
    // an incomplete answer still gets its full metronome.
    answerSmf.addMetronome(melody.bars.size(), melComCountInBars, options.metronomeStart,
                           options.metronomeBeat, true);
    finishSmf(answerSmf);
}
