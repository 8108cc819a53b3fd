/*
 * Makes a pair of rhythms to compare, on a drum or as melodies, and marks the student's notation
 * of the second. generateQuestion() fills the first side from the generator and may then alter
 * that same generator, which from there on describes the second rhythm. Whether the two really
 * differ is measured after the change, and rhythmsDiffer decides whether the second side is built
 * anew or copied. buildAnswerSmf() later makes the student's notation playable with the time
 * signature, pickup and tempo left by the question.
 */
#include "topics/rhythm/vrhycomdrill.h"

#include "core/base/flagarray.h"
#include "core/base/random.h"
#include "data/settings/programsettings.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationcompare.h"
#include "theory/generators/melody/melbar.h"
#include "theory/generators/melody/melody.h"
#include "theory/groupingpair.h"
#include "theory/notes/midiplaypart.h"
#include "theory/notes/notelist.h"
#include "topics/rhythm/vrhycomlevel.h"

namespace {

constexpr int countInBars = 1;

int accentStrength()
{
    return TProgramSettings::instance()->midi_emph_rhy;
}

bool sameRhythm(const TMel_Bar &bar, const TMel_Bar &other)
{
    // The size test comes first, so barsEqual() is given only bars of equal length.
    return bar.size() == other.size() && barsEqual(bar, other);
}

} // namespace

TVRhyComDrill::TVRhyComDrill(TRegisteredTopic *topic, QObject *parent)
    : TComparisonDrill(topic, parent, true)
{
    resetQuestion();
}

TVRhyComLevel *TVRhyComDrill::rhyComLevel() const
{
    // Null without a current level or when it is of another type.
    return qobject_cast<TVRhyComLevel *>(currentTopicLevel());
}

void TVRhyComDrill::resetQuestion()
{
    resetComparison(0);
    generator.reset();
    melodic = false;
    firstNotes.clear();
    firstDisplayNotes.clear();
    secondNotes.clear();
    secondDisplayNotes.clear();
    secondPart.clear();
    secondSmf.clearEvents();
    rhythmsDiffer = 0;
    alteredBars = 0;
}

void TVRhyComDrill::fillPart(TNotationPart &part, const QList<TMidiPlayNote> &notes) const
{
    part.setVoiceFromMusicEventsInTime(notes, generator.timeSig, 0,
                                       int(TNotationStemDirection::Either), true);
}

QString TVRhyComDrill::generateQuestion()
{
    TVRhyComLevel *level = rhyComLevel();
    // The reset comes before the level check, so a question that fails leaves nothing of the
    // previous one behind.
    resetQuestion();
    if (!level || level->rhythm.items.isEmpty())
        return tr("No time signatures selected.");
    TMel_Melody melody;
    questionType = randomSetFlag(level->questionTypes, TVRhyComLevel::QuestionTypeCount);
    const TLevelRhythmTimeSig *entry = level->rhythm.randomTimeSig();
    melodic = entry->isMelodic();
    tempo = entry->randomTempo();
    entry->setupRhythm(generator, melodic);
    const TGroupingPair grouping = options.timeSigGrouping(entry->timeSig);
    beamGrouping = grouping.beam;
    beatGrouping = grouping.beat;
    if (!generator.generate())
        return QStringLiteral("TVRhyComTopic.generateQuestion: Unable to generate rhythm. ")
            + generator.log;
    // Kept for buildAnswerSmf(), which needs the same pickup to place the student's notes.
    pickupTicks = generator.pickupTicks;

    const int start = options.metronomeStart;
    const int beat = options.metronomeBeat;
    if (melodic) {
        const QString error = melody.generateFromRhythm(generator);
        if (!error.isEmpty())
            return tr("Unable to generate melody.") + QStringLiteral("\n\n") + error;
        melody.noteList(firstNotes);
        // The file keeps the octaves the note list placed.
        melody.fitToClef = false;
        // The display copy differs from the played notes in pitch only: all its notes get the one
        // display pitch.
        firstDisplayNotes = firstNotes;
        setAllNotesMidiNumber(firstDisplayNotes, displayNote, false);
        melody.fillSmf(firstSmf, true, true, start, beat);
        firstPart.setClefType(melody.clef);
        firstPart.setKeySignature(melody.outputKey.getKeySignature());
        // A melodic part shows the real pitches, while the drum part below is filled from the
        // display notes. The second part makes the same choice.
        fillPart(firstPart, firstNotes);
    } else {
        generator.appendNotes(firstNotes, options.drum);
        generator.appendNotes(firstDisplayNotes, displayNote);
        generator.fillSmf(firstSmf, true, true, options.drum, start, beat);
        firstPart.makePercussion();
        fillPart(firstPart, firstDisplayNotes);
    }

    // Only a same-or-different question may leave the rhythms equal, on the outcome of
    // randomBool(); every other type always tries to alter the second.
    if (questionType != TVRhyComLevel::SameOrDifferent || !randomBool()) {
        // Surviving notes keep the melody's pitches.
        if (melodic)
            generator.setPitches(firstNotes);
        // The first side must be complete by now, because this changes the generator in place.
        alterSecondRhythm(level->alterationsForDifferent());
    }
    // Still 0 from the reset when no alteration was tried, and also 0 when one was tried but
    // changed no bar.
    if (rhythmsDiffer == 1) {
        const int drumNote = melodic ? 0 : options.drum;
        generator.appendNotes(secondNotes, drumNote);
        secondDisplayNotes = secondNotes;
        setAllNotesMidiNumber(secondDisplayNotes, displayNote, false);
        generator.fillSmf(secondSmf, true, true, drumNote, start, beat);
        secondPart.assign(firstPart, false, false, false);
        fillPart(secondPart, melodic ? secondNotes : secondDisplayNotes);
    } else {
        secondNotes = firstNotes;
        secondDisplayNotes = firstDisplayNotes;
        // No fillPart() follows here, so the second part takes its music from this assign.
        secondPart.assign(firstPart, true, false, true);
        firstSmf.copyTo(secondSmf);
    }

    // Tempo and accents are set on both files alike, so that the rhythm is the only thing that can
    // tell them apart.
    for (TSMF *smf : {&firstSmf, &secondSmf}) {
        smf->setTempo(tempo);
        smf->accentBeats(1, accentStrength(), generator.timeSig, generator.grouping);
    }
    return QString();
}

void TVRhyComDrill::alterSecondRhythm(int alterations)
{
    // changeBars() overwrites the generator's bars, so the comparison below needs this copy, and
    // the copy must hold bars of its own.
    const TRhythmGenerator original(generator);
    generator.changeBars(alterations);
    alteredBars = 0;
    // The count is of bars that really changed, not of those asked for: with 2 alterations wanted
    // and 1 bar changed, alteredBars is 1 and the rhythms still count as different.
    for (int bar = 0; bar < generator.bars.size() && bar < original.bars.size(); ++bar) {
        if (!sameRhythm(*generator.bars.at(bar), *original.bars.at(bar)))
            ++alteredBars;
    }
    // A bar that could not be varied leaves the rhythms the same, and the
    // question is marked so.
    rhythmsDiffer = alteredBars > 0 ? 1 : 0;
}

// Joins a sentence on what was needed with one on what went wrong, each in its singular or plural
// form. For expected 3, missed 1 and extra 2 it says that 3 notes were needed, then that 2 extra
// notes were highlighted and 1 was missed.
QString TVRhyComDrill::highlightFeedback(int expected, int missed, int extra)
{
    QString text = expected == 1
                       ? tr("You needed to highlight 1 note as having changed.")
                       : tr("You needed to highlight %1 notes as having changed.").arg(expected);
    text += QStringLiteral("  ");
    if (missed == 0) {
        text += extra == 1 ? tr("You highlighted 1 extra note that hadn't changed.")
                           : tr("You highlighted %1 extra notes that hadn't changed.").arg(extra);
    } else if (extra == 0) {
        text += missed == 1 ? tr("You missed 1 note that had changed.")
                            : tr("You missed %1 notes that had changed.").arg(missed);
    } else if (missed == 1) {
        text += extra == 1
                    ? tr("You highlighted 1 extra note that hadn't changed and missed 1 note "
                         "that had.")
                    : tr("You highlighted %1 extra notes that hadn't changed and missed 1 note "
                         "that had.")
                          .arg(extra);
    } else {
        text += extra == 1
                    ? tr("You highlighted 1 extra note that hadn't changed and missed %1 notes "
                         "that had.")
                          .arg(missed)
                    : tr("You highlighted %1 extra notes that hadn't changed and missed %2 "
                         "notes that had.")
                          .arg(extra)
                          .arg(missed);
    }
    return text;
}

QString TVRhyComDrill::highlightMissFeedback(int expected, int missed, int extra) const
{
    return highlightFeedback(expected, missed, extra);
}

QString TVRhyComDrill::sameDiffFeedback(bool differ) const
{
    return differ ? tr("The second rhythm was DIFFERENT to the first.")
                  : tr("The second rhythm was the SAME as the first.");
}

QString TVRhyComDrill::markNotation()
{
    // Called before the verdict, so it runs for a right answer too; its count is used only in the
    // feedback for a wrong one.
    const TNotationCompare changed = colourChangesOfSecond();
    TNotationCompare answer;
    answer.rhythmOnly = true;
    const bool right = answerPart.compareVoice(&secondPart, 0, answer);
    // The score takes the total, the wrong and the right events: 8 compared with 2 wrong gives 8,
    // 2 and 6.
    setComplexScore(answer.comparedTotal, answer.wrongComparedEvents(),
                    answer.comparedTotal - answer.wrongComparedEvents());
    if (right)
        return QString();
    feedbackText =
        tr("You needed to notate %1 notes as having changed.").arg(changed.wrongEvents);
    return tr("Incorrect.");
}

void TVRhyComDrill::buildAnswerSmf()
{
    QList<TMidiPlayNote> notes;
    answerPart.voiceMusicEvents(notes, 0);
    // The answer plays on the drum even when the question was melodic, since only its rhythm was
    // asked for.
    setAllNotesMidiNumber(notes, options.drum, false);
    setNotesChannel(notes, TMidiPlayPart::PercussionChannel);
    answerSmf.clearEvents();
    answerSmf.setTimeSig(generator.timeSig);
    answerSmf.setNotes(notes, pickupTicks);
    // The metronome covers the second rhythm's bars, because the generator holds that rhythm once
    // it has been altered.
    answerSmf.addMetronome(generator.bars.size(), countInBars, options.metronomeStart,
                           options.metronomeBeat, true);
    answerSmf.setTempo(tempo);
    answerSmf.accentBeats(1, accentStrength(), generator.timeSig, generator.grouping);
}
