/*
 * Asks about an interval whose second note is out of tune: the student either says whether it is
 * sharp or flat, or tunes it. generateQuestion picks the type, mistuning and interval and builds
 * the files for the question and the correct answer; isAnswerCorrect marks the reply, and
 * createResultWidget builds the answer's file. Cents carry a sign throughout, positive for sharp,
 * and correctCents is the adjustment that cancels mistuneCents.
 */
#include "topics/pitch/vtundrill.h"

#include "core/base/flagarray.h"
#include "core/base/random.h"
#include "core/base/texthelpers.h"
#include "student/resultform.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"
#include "topics/pitch/vtunlevel.h"

namespace {

constexpr int tunFileTrack = 1;

} // namespace

TVTunDrill::TVTunDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    clearQuestion();
}

TVTunLevel *TVTunDrill::tunLevel() const
{
    return qobject_cast<TVTunLevel *>(currentTopicLevel());
}

// Runs before each question and in the constructor, so that no answer or MIDI event is carried
// over.
void TVTunDrill::clearQuestion()
{
    instructionText.clear();
    intervalIndex = 0;
    questionNotes.clear();
    questionSharp = false;
    questionType = TVTunLevel::SharpOrFlat;
    correctCents = 0;
    answerCents = 0;
    answerSelected = false;
    answerSharp = false;
    questionSMF.clearEvents();
    correctSMF.clearEvents();
    answerSMF.clearEvents();
}

// Returns an empty string on success, otherwise an error text.
QString TVTunDrill::generateQuestion()
{
    const TVTunLevel *level = tunLevel();
    clearQuestion();
    questionType = level ? randomSetFlag(level->questionTypes, TVTunLevel::QuestionTypeCount)
                         : -1;
    // A missing level also gives -1 and leaves here, so level can be used without a check from
    // this point on.
    if (questionType < 0)
        return tr("TVTunDrill: Unable to select question type.");
    instructionText = questionType == TVTunLevel::SharpOrFlat
                          ? tr("Is the second note sharp or flat?")
                          : tr("Tune the interval by adjusting the second note.");
    questionSharp = randomBool();
    // A row written elsewhere may hold any number; the bend plays no more.
    const int mistuning = qBound(0, level->tuningVariation, widestMistuning);
    // With a variation of 20, a sharp question has a mistuning of 20 and a correction of -20; a
    // flat one has -20 and 20. A negative variation is raised to 0 by the bound above.
    mistuneCents = questionSharp ? mistuning : -mistuning;
    correctCents = -mistuneCents;
    intervalIndex = randomSetFlag(level->intervals, TVTunLevel::IntervalCount);
    if (intervalIndex < 0)
        return tr("TVTunDrill: Unable to select interval.");

    parseMusicString(questionNotes, TVTunLevel::intervalMusicString(intervalIndex), false);
    // The whole interval moves by one shift, so its size stays the same while its pitch varies
    // between questions.
    const int shift = randomBetween(-largestShift, largestShift);
    if (shift != 0)
        transposeNotesBySemitones(questionNotes, shift);
    // Both files use the same shifted notes and program and differ only in the bend.
    buildTuningSmf(questionSMF, questionNotes, instrument, mistuneCents);
    buildTuningSmf(correctSMF, questionNotes, instrument, 0);
    return QString();
}

void TVTunDrill::buildTuningSmf(TSMF &smf, const QList<TMidiPlayNote> &notes, int program,
                                int cents)
{
    smf.clearEvents();
    // The player resets its output before it plays a file, and the built-in
    // synthesizer's reset gives every channel its first program back: both
    // notes take the question's program here, so that they share one timbre.
    smf.addProgramChange(0, tunFileTrack, lowerChannel, program);
    smf.addProgramChange(0, tunFileTrack, upperChannel, program);
    // A pitch bend acts on its own channel, so the lower channel stays in tune as the reference.
    // It is added at time 0 ahead of the notes, to be in force when they sound.
    smf.addPitchBend(0, tunFileTrack, upperChannel, cents);
    smf.addNotes(notes, 0, tunFileTrack, 0);
    smf.numberCallbacks();
}

// What is heard is the mistuning plus the student's adjustment. For a question 20 cents sharp,
// correctCents is -20: an answer of -15 leaves the note 5 cents sharp, and an answer of 0 plays it
// as in the question.
void TVTunDrill::buildAnswerSmf()
{
    buildTuningSmf(answerSMF, questionNotes, instrument, answerCents - correctCents);
}

QString TVTunDrill::answerText()
{
    return QStringLiteral("sharp = %1;  cents = %2").arg(boolText(questionSharp)).arg(mistuneCents);
}

QString TVTunDrill::isAnswerCorrect()
{
    const TVTunLevel *level = tunLevel();
    if (questionType == TVTunLevel::TuneInterval) {
        // Without a level only an exact answer passes. With 5 allowed and a correction of -20,
        // answers from -25 to -15 are accepted.
        const int allowed = level ? level->answerVariation : 0;
        if (qAbs(correctCents - answerCents) <= allowed)
            return QString();
        return feedbackText(questionSharp, correctCents, answerCents);
    }
    // Applies to sharp-or-flat questions alone; a tuning left at 0 is an answer and gets its own
    // feedback.
    if (!answerSelected)
        return tr("Answer not selected.");
    if (answerSharp == questionSharp)
        return QString();
    // The answer file then plays the second note as far out on the side
    // the student chose.
    answerCents = 2 * correctCents;
    return questionSharp ? tr("It was sharp.") : tr("It was flat.");
}

// Expects an answer already judged wrong. The tests run in order: no adjustment, the wrong
// direction, then too little or too much.
QString TVTunDrill::feedbackText(bool sharp, int correct, int answer)
{
    if (sharp) {
        if (answer == 0)
            return tr("It was sharp, but you did not adjust the tuning.");
        if (answer > 0)
            return tr("It was sharp, but you made it more sharp.");
        // The correction is negative here. Against -20, an answer of -10 leaves the note sharp,
        // while -30 takes it past the mark to flat.
        if (answer > correct)
            return tr("You recognised that it was sharp but you didn't adjust far enough - your "
                      "answer was still sharp.");
        return tr("You recognised that it was sharp but you adjusted it too far - your answer "
                  "was flat.");
    }
    if (answer == 0)
        return tr("It was flat, but you did not adjust the tuning.");
    if (answer < 0)
        return tr("It was flat, but you made it more flat.");
    // The mirror case with a positive correction: against 20, an answer of 30 ends sharp and 10
    // stays flat.
    if (answer >= correct)
        return tr("You recognised that it was flat but you adjusted it too far - your answer was "
                  "sharp.");
    return tr("You recognised that it was flat but you didn't adjust far enough - your answer "
              "was still flat.");
}

QWidget *TVTunDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = TResultForm::instance(this, parent);
    page->showMessagePage(assessmentText, Qt::AlignCenter);
    // Must follow marking, because a wrong sharp-or-flat choice gets its answerCents there.
    buildAnswerSmf();
    const bool tuned = questionType == TVTunLevel::TuneInterval;
    page->setPlayButtonTexts(tr("Play your answer"), tr("Replay question"),
                             tr("Play correct answer"));
    page->setPlayButtonsVisible(true, true, tuned);
    // The files go in the order of the button texts. A sharp-or-flat question offers no correct
    // version, so its third button is hidden and its file is null.
    page->setPlaySmfs(&answerSMF, &questionSMF, tuned ? &correctSMF : nullptr, false);
    return page;
}
