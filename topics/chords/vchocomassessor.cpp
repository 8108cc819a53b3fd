/*
 * Marks an answer to a chord comparison question and fills the feedback with captions, notation
 * and playable MIDI data. Same-or-different questions compare a chosen position; other types
 * compare the notes the student wrote for the second chord. In both cases the return value only
 * tells whether marking was possible: false comes with an error in result, while the verdict
 * itself is in feedback.correct.
 */
#include "topics/chords/vchocomassessor.h"

#include "core/base/taskresult.h"
#include "data/topics/drillfeedback.h"
#include "data/topics/drilluseranswer.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationscore.h"
#include "theory/key.h"
#include "theory/keysignature.h"
#include "theory/musicconstants.h"
#include "theory/notes/midiplayscore.h"
#include "theory/notes/notelist.h"
#include "theory/notes/noteoperations.h"
#include "theory/timesig.h"
#include "topics/chords/vchocomdrill.h"
#include "topics/chords/vchocomlevel.h"

namespace {

// A written answer: the first chord's bar and the second chord's.
constexpr int choComWrittenBars = 2;
// Measures count from 0, so the second chord's bar has index 1.
constexpr int choComSecondBar = 1;
// A same-or-different notation: the first chord's part and the second's.
constexpr int choComChordParts = 2;

// These helpers are not class members, so the texts are looked up through the drill class's tr.
QString choComTr(const char *text)
{
    return TVChoComDrill::tr(text);
}

// Reads voice 0 of the first part only. It doesn't check that the part and the bar exist;
// assessWritten does so before calling it.
QList<TMidiPlayNote> choComBarNotes(const TNotationScore &score, int bar)
{
    QList<TMidiPlayNote> notes;
    score.part(0)->measureAt(bar)->voiceMusicEvents(notes, 0);
    return notes;
}

QSharedPointer<TSMF> choComCopy(const TSMF &smf)
{
    auto copy = QSharedPointer<TSMF>::create(false);
    smf.copyTo(*copy);
    return copy;
}

} // namespace

bool TVChoComAssessor::assess(const TDrill::UserAnswer &answer, TDrill::Feedback &feedback,
                              TTaskResult &result)
{
    if (questionType != TVChoComLevel::SameOrDifferent)
        return assessWritten(answer, feedback, result);
    return assessChosen(answer, feedback, result);
}

// Only the second bar is compared; what the student's first bar holds has no effect on the
// verdict. A differing number of notes is wrong at once and gets its own message.
bool TVChoComAssessor::assessWritten(const TDrill::UserAnswer &answer,
                                     TDrill::Feedback &feedback, TTaskResult &result) const
{
    const TNotationScore *written = answer.notation.data();
    // The answer must have exactly one part of two bars. The question's score below may have more,
    // but it needs at least the second bar.
    if (!written || written->partCount() != 1
        || written->part(0)->measureCount() != choComWrittenBars) {
        result.setError(choComTr("Invalid user answer notation"), TTaskResult::InvalidAnswerData,
                        QString());
        return false;
    }
    if (!notation || notation->partCount() < 1
        || notation->part(0)->measureCount() <= choComSecondBar) {
        result.setError(choComTr("Invalid answer data"), TTaskResult::GeneralError, QString());
        return false;
    }

    // This shares the question's score instead of copying it, so the mouse mode set next applies
    // to the assessor's own notation too.
    feedback.questionNotation = notation;
    feedback.questionNotation->setMouseMode(TNotationMouseMode::SelectToPlay, true);
    feedback.questionPlayCaption = choComTr("Play Chords");
    if (questionSMF)
        feedback.questionSMF = choComCopy(*questionSMF);
    feedback.questionCaption =
        modifiedChordName.isEmpty()
            ? choComTr("Played chords - %1").arg(originalChordName)
            : choComTr("Played chords - %1 & %2").arg(originalChordName, modifiedChordName);

    QList<TMidiPlayNote> expected = choComBarNotes(*notation, choComSecondBar);
    QList<TMidiPlayNote> entered = choComBarNotes(*written, choComSecondBar);
    if (entered.size() != expected.size()) {
        feedback.correct = false;
        feedback.message = choComTr("You entered the wrong number of notes.");
    } else {
        // Both lists get the same length first, so that the note values the student wrote can't
        // decide the comparison.
        setNoteDurations(expected, Music::WholeNote);
        setNoteDurations(entered, Music::WholeNote);
        feedback.correct = sameNotes(entered, expected, true);
    }
    // A right answer needs no second score, so the answer half of the feedback stays unfilled.
    if (feedback.correct)
        return true;

    feedback.answerNotation = QSharedPointer<TNotationScore>::create(nullptr);
    feedback.answerNotation->justified = TNotationJustification::SingleMiddle;
    feedback.answerNotation->setMouseMode(TNotationMouseMode::SelectToPlay, true);
    // The written chord is drawn before arrangeNotes reworks the same list for playing, so the
    // score shows a block chord even when the question is played melodically.
    feedback.answerNotation->addPart(-1)->setVoiceFromMusicEvents(
        asBlockChord(entered), feedback.answerNotation.data(), 0,
        int(TNotationStemDirection::Either), true);
    feedback.answerNotation->relayout();
    feedback.answerCaption = choComTr("Your answer");
    feedback.answerPlayCaption = choComTr("Play Your Answer");
    arrangeNotes(entered, questionMelodic, true, questionDuration);
    feedback.answerSMF = QSharedPointer<TSMF>::create(false);
    feedback.answerSMF->setNotes(entered, 0);
    return true;
}

// Both chords are put into the feedback whether the answer is right or wrong, so the student can
// compare them in either case.
bool TVChoComAssessor::assessChosen(const TDrill::UserAnswer &answer, TDrill::Feedback &feedback,
                                    TTaskResult &result) const
{
    if (!choices || !notation || notation->partCount() != choComChordParts) {
        result.setError(choComTr("Invalid answer data"), TTaskResult::GeneralError, QString());
        return false;
    }
    // The choice is a position in the list, so the valid range is 0 to count - 1.
    if (answer.choice < 0 || answer.choice >= choices->list.count()) {
        result.setError(choComTr("Invalid user answer"), TTaskResult::InvalidAnswerData,
                        QString());
        return false;
    }
    feedback.correct = answer.choice == choice;
    // Position 1 stands for "different". If choice is 1 and the student picked 0, the message says
    // the chords were DIFFERENT and SAME was chosen.
    if (!feedback.correct)
        feedback.message = choice == 1
                               ? choComTr("The chords were DIFFERENT.  You chose SAME.")
                               : choComTr("The chords were the SAME.  You chose DIFFERENT.");

    feedback.questionCaption = choComTr("First Chord - ") + originalChordName;
    // The argument names the part to remove: leaving out part 1 keeps the first chord, and leaving
    // out part 0 keeps the second.
    feedback.questionNotation = chordScore(1, feedback.questionSMF);
    feedback.questionPlayCaption = choComTr("Play First Chord");
    feedback.answerCaption = choComTr("Second Chord - ") + modifiedChordName;
    feedback.answerNotation = chordScore(0, feedback.answerSMF);
    feedback.answerPlayCaption = choComTr("Play Second Chord");
    return true;
}

QSharedPointer<TNotationScore> TVChoComAssessor::chordScore(int leftOut,
                                                            QSharedPointer<TSMF> &smf) const
{
    auto score = QSharedPointer<TNotationScore>::create(nullptr);
    // Parts are deleted from a copy, because notation must still hold both chords for the next
    // call.
    score->assign(*notation, true, false, true);
    score->setMouseMode(TNotationMouseMode::SelectToPlay, true);
    score->deletePart(leftOut);
    score->relayout();

    TMidiPlayScore record;
    // The notes are taken from the score that now has a single part, so only the remaining chord
    // is heard. Tempo, metre, pickup and key are then set explicitly.
    score->toMusicTracks(record, -1);
    record.tempo = TVChoComDrill::questionTempo;
    record.timeSig = TTimeSigClass::ts44;
    record.pickup = 0;
    record.key = TKey(TTonalityClass::tonMajor, TKeySignature());
    // Uses the question's own melodic setting and duration, so the chord is arranged for playing
    // as the question prescribes; the score, already laid out, isn't touched.
    for (TMidiPlayPart &part : record.parts)
        arrangeNotes(part.notes, questionMelodic, true, questionDuration);
    smf = QSharedPointer<TSMF>::create(false);
    smf->setParts(record);
    return score;
}
