/*
 * Asks the student to identify one or two cadences, judges the answer and shows both versions as
 * scores. generateQuestion() draws the cadences, builds the lists of choices and prepares the
 * piece to be played. isAnswerCorrect() reuses the filter, key and groupings left from that step
 * to prepare a second piece from the student's wrong choice. createResultWidget() then puts the
 * two pieces on one page, so the three have to run in this order.
 */
#include "topics/cadence/vcaddrill.h"

#include "core/base/flagarray.h"
#include "core/base/random.h"
#include "notation/geometry/notationnames.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "theory/notes/noteoperations.h"
#include "topics/cadence/vcadlevel.h"

#include <algorithm>

namespace {

// A bare cadence follows the tonic triad, a half note and a half rest.
constexpr int cadContextDuration = 2;
const QString cadErrorPrefix = QStringLiteral("TVCadDrill.generateQuestion: ");

} // namespace

TVCadDrill::TVCadDrill(TRegisteredTopic *topic, QObject *parent)
    : TDrillCadence(topic, parent), questionMidi(false), questionScore(nullptr),
      answerScore(nullptr), answerMidi(false)
{
    resetQuestion();
}

// Null when there is no current level or it is of another class, which generateQuestion() checks
// before using it.
TVCadLevel *TVCadDrill::cadLevel() const
{
    return qobject_cast<TVCadLevel *>(currentTopicLevel());
}

// Brings every question back to the same start. In the correct and answer fields -1 means nothing
// is set, since 0 is a valid position in the choices.
void TVCadDrill::resetQuestion()
{
    resetCadence();
    questionFileName.clear();
    instructions.clear();
    extraInstruction.clear();
    questionMidi.clearEvents();
    questionScore.reset();
    playMode = TVCadLevel::PlayOne;
    key = TKey::cMajor();
    firstCadence = 0;
    firstChoices.clear();
    firstCorrect = -1;
    firstAnswer = -1;
    secondCadence = -1;
    secondChoices.clear();
    secondCorrect = -1;
    secondAnswer = -1;
    correctText.clear();
    resetAnswer();
}

// Clears what judging produces but not firstAnswer and secondAnswer, because isAnswerCorrect()
// calls this first and then reads them.
void TVCadDrill::resetAnswer()
{
    chosenText.clear();
    answerFileName.clear();
    answerScore.reset();
    answerMidi.clearEvents();
}

// Sets firstCadence and useMajor only when it returns true. False means that the list is empty or
// holds nothing the level's keys allow.
bool TVCadDrill::drawCadence(const TVCadLevel &level, bool useNames, bool &useMajor)
{
    const QList<int> &list = useNames ? level.nameList : level.numberList;
    // A level without minor keys has to offer a cadence that a major key
    // allows, or no draw would ever end.
    const bool askable = level.minor
        || std::any_of(list.cbegin(), list.cend(), &TVCadLevel::allowedInMajor);
    if (list.isEmpty() || !askable)
        return false;
    // Cadence and mode are drawn again together. With one cadence fit for both modes and one for
    // minor only, even draws reject a quarter of the rounds, and the first comes up twice as often
    // as the second.
    do {
        firstCadence = list.at(randomInt(list.count()));
        useMajor = level.major && level.minor ? randomBool() : level.major;
    } while (useMajor && !TVCadLevel::allowedInMajor(firstCadence));
    return true;
}

QString TVCadDrill::generateQuestion()
{
    const TVCadLevel *level = cadLevel();
    resetQuestion();
    // A missing level becomes -1 as well, so the check below also guards each later use of level.
    playMode = level ? randomSetFlag(level->playModes.data(), TVCadLevel::PlayModeCount) : -1;
    if (playMode < 0)
        return cadErrorPrefix + tr("No way of playing the cadences is selected");
    // Names and numbers are drawn by chance only when the level has both; with neither set,
    // numbers are used.
    const bool useNames =
        level->cadenceNames && level->cadenceNums ? randomBool() : level->cadenceNames;
    bool useMajor = true;
    if (!drawCadence(*level, useNames, useMajor))
        return useNames ? tr("TVCadDrill.generateQuestion: No cadence_names to choose from")
                        : tr("TVCadDrill.generateQuestion: No cadence_numbers to choose from");
    // The second cadence comes from the full range of final cadences, not from the level's lists.
    // In the other modes it stays -1.
    const bool twoCadences = playMode == TVCadLevel::PlayTwoMelody;
    if (twoCadences)
        secondCadence = randomInt(TVCadLevel::finalCadenceCount(useNames, level->terminology));

    // The result is the position of the right choice in the list, not the number of the cadence.
    // Answers are compared by this position.
    firstCorrect = level->cadenceChoices(firstChoices, firstCadence, useNames, false);
    if (twoCadences)
        secondCorrect = level->cadenceChoices(secondChoices, secondCadence, useNames, true);
    instructions = twoCadences ? tr("Identify both cadences.") : tr("Identify the cadence.");
    if (playMode == TVCadLevel::PlayOne)
        extraInstruction = tr("A tonic chord will be played before the question begins.");

    // The filter must be complete before prepareCadence() runs, and it stays set for
    // isAnswerCorrect().
    cadenceFilter.useMelody = playMode != TVCadLevel::PlayOne;
    cadenceFilter.terminology = level->terminology;
    cadenceFilter.cadType1 = firstCadence;
    cadenceFilter.cadType2 = secondCadence;
    cadenceFilter.useMajor = useMajor;
    cadenceFilter.useNames = useNames;
    key.setRandom(useMajor, mostAccidentals);
    const QString error = prepareCadence(questionMidi, questionScore, questionFileName, key);
    if (!error.isEmpty())
        return cadErrorPrefix + error;

    QList<TMidiPlayNote> context;
    if (playMode == TVCadLevel::PlayOne)
        appendKeyContext(context, key, ContextTonicTriad, true, cadContextDuration);
    // Picked once for each question and kept, so that the answer's piece takes its grouping from
    // the same set.
    timeSigGroupings = options.pickGroupings();
    questionTimeSig = TTimeSigClass::Type(questionMidi.timeSig());
    questionGrouping = TDrillOptions::groupingOfPicked(questionTimeSig, timeSigGroupings);
    if (!context.isEmpty())
        questionMidi.mergeNotes(context);
    return QString();
}

QString TVCadDrill::answerText()
{
    QString text = QStringLiteral("Question file %1, cadence1 = %2")
                       .arg(questionFileName, firstChoices.value(firstCorrect).text);
    if (playMode == TVCadLevel::PlayTwoMelody)
        text += QStringLiteral(",  cadence2 = %1").arg(secondChoices.value(secondCorrect).text);
    if (!answerFileName.isEmpty())
        text += QStringLiteral("\nAnswer file %1").arg(answerFileName);
    return text;
}

// An empty text means correct. A missing selection returns its message before any score is set.
QString TVCadDrill::isAnswerCorrect()
{
    resetAnswer();
    if (firstAnswer < 0)
        return tr("Answer not selected.");
    QString result;
    const bool twoCadences = playMode == TVCadLevel::PlayTwoMelody;
    if (twoCadences) {
        if (secondAnswer < 0)
            return tr("Second answer not selected.");
        correctText = tr("%1, %2").arg(firstChoices.value(firstCorrect).text,
                                       secondChoices.value(secondCorrect).text);
        // One right out of two still counts as incorrect, but the score records it:
        // setComplexScore(2, 1, 1).
        const int right = (firstAnswer == firstCorrect ? 1 : 0)
            + (secondAnswer == secondCorrect ? 1 : 0);
        if (right < 2) {
            result = tr("Incorrect.");
            chosenText = tr("%1, %2").arg(firstChoices.value(firstAnswer).text,
                                          secondChoices.value(secondAnswer).text);
        }
        setComplexScore(2, 2 - right, right);
    } else {
        correctText = firstChoices.value(firstCorrect).text;
        if (firstAnswer != firstCorrect) {
            result = tr("Incorrect.");
            chosenText = firstChoices.value(firstAnswer).text;
        }
    }
    // A correct answer needs no second piece, so answerScore stays as resetAnswer() left it.
    if (result.isEmpty())
        return result;

    // What the student chose, as music: the question's filter and key with
    // the chosen cadences.
    cadenceFilter.cadType1 = firstChoices.value(firstAnswer).value;
    // Turns the position in the list back into a cadence number. From here on the filter describes
    // the student's choice, no longer the question.
    cadenceFilter.cadType2 = twoCadences ? secondChoices.value(secondAnswer).value : -1;
    if (prepareCadence(answerMidi, answerScore, answerFileName, key).isEmpty()) {
        answerTimeSig = TTimeSigClass::Type(answerMidi.timeSig());
        answerGrouping = TDrillOptions::groupingOfPicked(answerTimeSig, timeSigGroupings);
    } else {
        // If the piece cannot be prepared, its remains are dropped and the answer is still
        // reported as incorrect.
        answerMidi.clearEvents();
        answerFileName.clear();
        answerScore.reset();
    }
    return result;
}

void TVCadDrill::showPiece(TNotationScore &shown, const TNotationScore &piece,
                           const TGroupingPair &grouping)
{
    // The settings below follow the copy so that it cannot replace them, and relayout() comes last
    // to take them all in.
    shown.assign(piece, false, false, true);
    shown.justified = TNotationJustification::Single;
    shown.defaultBeamGrouping = grouping.beam;
    shown.defaultBeatGrouping = grouping.beat;
    shown.systemsValign = TNotationVAlign::Middle;
    shown.measureMarginTop = 0;
    shown.systemMarginTop = 0;
    shown.systemMarginBottom = 0;
    shown.relayout();
}

QWidget *TVCadDrill::createResultWidget(QWidget *parent)
{
    // A bare cadence is small enough for the page's usual size.
    expandResultForm = playMode != TVCadLevel::PlayOne;
    TResultForm *page = TResultForm::instance(this, parent);
    expandResultForm = true;
    page->showTwoScorePage();
    TNotation *top = page->scoreTwoTop();
    TNotation *bottom = page->scoreTwoBottom();
    showPiece(*top, questionScore, questionGrouping);
    showPiece(*bottom, answerScore, answerGrouping);
    page->setQuestionNotation(top, -1);
    page->setUserAnswerNotation(bottom, -1);
    page->setScoreTwoCaptions(tr("Correct Answer - %1").arg(correctText),
                              tr("Your Answer - %2").arg(chosenText));
    // After a correct answer the lower score has nothing to show.
    page->setScoreTwoBottomVisible(!answerCorrect);
    page->setPlaySmfs(&answerMidi, &questionMidi, nullptr, true);
    return page;
}
