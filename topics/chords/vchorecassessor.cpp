/*
 * Marks a chosen chord name by comparing its index with the right one, then builds the feedback
 * from the music strings stored with the question. assess checks the data before fillFeedback uses
 * it as an index. The question's notes decide the staff layout and play style for both chords, so
 * that the two can be compared.
 */
#include "topics/chords/vchorecassessor.h"

#include "core/base/taskresult.h"
#include "data/topics/drillfeedback.h"
#include "data/topics/drilluseranswer.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationscore.h"
#include "theory/midifile/smf.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/noteoperations.h"
#include "topics/chords/vchorecdrill.h"

namespace {

// Music strings of the question are written with flats.
constexpr bool choRecStringSharps = false;

QList<TMidiPlayNote> choRecParse(const QString &text)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, text, choRecStringSharps);
    return notes;
}

// The notes as block chords on a treble and a bass staff, as the result
// page shows a voiced chord across middle C.
void choRecFillGrandStaff(TNotationScore &score, const QList<TMidiPlayNote> &notes)
{
    score.clear();
    score.justified = TNotationJustification::SingleMiddle;
    // The limits meet without overlap: with middle C at 60, notes above 59 go to the treble staff
    // and notes below 60 to the bass, so middle C is drawn once, in the treble.
    const QList<TMidiPlayNote> staves[] = {
        asBlockChord(notesAbove(notes, TVChoRecDrill::trebleLowest - 1)),
        asBlockChord(notesBelow(notes, TVChoRecDrill::trebleLowest))};
    const TClefTypeClass::Type clefs[] = {TClefTypeClass::ctTreble, TClefTypeClass::ctBass};
    for (int i = 0; i < 2; ++i) {
        TNotationPart *part = score.addPart(-1);
        part->setClefType(clefs[i]);
        part->setVoiceFromMusicEvents(staves[i], &score, 0,
                                      int(TNotationStemDirection::Either), true);
    }
}

QSharedPointer<TSMF> choRecPlayFile(const QList<TMidiPlayNote> &notes, int style)
{
    auto smf = QSharedPointer<TSMF>::create(false);
    smf->setNotes(chordPlayNotes(notes, style), 0);
    return smf;
}

} // namespace

bool TVChoRecAssessor::assess(const TDrill::UserAnswer &answer, TDrill::Feedback &feedback,
                              TTaskResult &result)
{
    // Tested first because the range check below reads the list. Neither failure touches the
    // feedback.
    if (!choices) {
        result.setError(tr("Invalid answer data"), TTaskResult::GeneralError, QString());
        return false;
    }
    // With 16 choices the valid indexes are 0 to 15; -1 and 16 are both rejected.
    if (answer.choice < 0 || answer.choice >= choices->list.count()) {
        result.setError(tr("Invalid user answer"), TTaskResult::InvalidAnswerData, QString());
        return false;
    }
    feedback.correct = answer.choice == choice;
    fillFeedback(answer, feedback);
    return true;
}

void TVChoRecAssessor::fillFeedback(const TDrill::UserAnswer &answer,
                                    TDrill::Feedback &feedback) const
{
    feedback.questionNotation = QSharedPointer<TNotationScore>::create(nullptr);
    feedback.answerNotation = QSharedPointer<TNotationScore>::create(nullptr);
    feedback.questionNotation->timeSigDraw = false;
    feedback.answerNotation->timeSigDraw = false;

    const QList<TMidiPlayNote> questionNotes = choRecParse(correctEnter);
    const QList<TMidiPlayNote> answerNotes = choRecParse(answerEnterStrings.value(answer.choice));
    // The question alone decides. An answer lying wholly on one side of middle C still gets two
    // staves when the question has them.
    if (TVChoRecDrill::needsGrandStaff(questionNotes, questionUseVoiced)) {
        choRecFillGrandStaff(*feedback.questionNotation, questionNotes);
        choRecFillGrandStaff(*feedback.answerNotation, answerNotes);
    } else {
        // correctShow already holds a block chord, while the answer string holds one note after
        // another and has to be stacked first.
        feedback.setNotationNotes(true, choRecParse(correctShow), TClefTypeClass::ctNone,
                                  TKeySignature());
        feedback.setNotationNotes(false, asBlockChord(answerNotes), TClefTypeClass::ctNone,
                                  TKeySignature());
    }
    for (const QSharedPointer<TNotationScore> &score :
         {feedback.questionNotation, feedback.answerNotation}) {
        score->setMouseMode(TNotationMouseMode::SelectToPlay, true);
        score->clearSelection();
        score->relayout();
    }

    feedback.questionCaption = choices->list.value(choice);
    // A question played as a block chord or as an arpeggio is replayed as arpeggio, rest, chord;
    // other styles stay as they are.
    const int style = TVChoRecDrill::resultPlayStyle(questionPlayStyle);
    feedback.questionSMF = choRecPlayFile(questionNotes, style);
    // A right answer would only repeat the question, so its score is dropped and its caption and
    // MIDI file stay unset.
    if (feedback.correct) {
        feedback.answerNotation.reset();
        return;
    }
    feedback.answerCaption = choices->list.value(answer.choice);
    feedback.answerSMF = choRecPlayFile(answerNotes, style);
}
