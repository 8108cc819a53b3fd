/*
 * Marks the student's answer and builds the page that shows it. isAnswerCorrect picks the marking
 * by questionType; an empty return means right, and feedbackText carries the reason for a wrong
 * one. Highlight and same-or-different marking also colour the changed notes in the parts
 * themselves, so the result page, which copies those parts, shows them coloured when it is built
 * afterwards. resetComparison clears the shared state between questions.
 */
#include "drill/kit/comparisondrill.h"

#include "notation/model/notationcompare.h"
#include "notation/model/notationhighlightcompare.h"
#include "notation/view/notation.h"
#include "student/resultform.h"

#include <QColor>

namespace {

// The changed notes shown on the result page.
const QColor changedColour = Qt::blue;

} // namespace

TComparisonDrill::TComparisonDrill(TRegisteredTopic *topic, QObject *parent, bool rhythmOnly)
    : TDrill(topic, parent), rhythmOnly(rhythmOnly)
{
}

void TComparisonDrill::resetComparison(int startTempo)
{
    pickupTicks = 0;
    firstPart.clear();
    firstSmf.clearEvents();
    tempo = startTempo;
    questionType = 0;
    beamGrouping.clear();
    beatGrouping.clear();
    answer = TComparisonAnswer();
    answerPart.clear();
    answerSmf.clearEvents();
    feedbackText.clear();
}

QString TComparisonDrill::answerText()
{
    return QString();
}

QString TComparisonDrill::isAnswerCorrect()
{
    feedbackText.clear();
    switch (questionType) {
    case Highlight:
        return markHighlights();
    case SameOrDifferent:
        return markSameOrDifferent();
    case Notate:
        return markNotation();
    default:
        feedbackText = tr("Unhandled evaluate question type %1").arg(questionType);
        return tr("Incorrect.");
    }
}

QString TComparisonDrill::highlightMissFeedback(int, int, int) const
{
    return QString();
}

void TComparisonDrill::highlightChangedNotes()
{
    // The colour goes to the part whose compareVoice is called, here the first;
    // colourChangesOfSecond swaps the two to colour the second.
    TNotationCompare changed;
    changed.rhythmOnly = rhythmOnly;
    changed.wrongColour = changedColour;
    firstPart.compareVoice(&secondNotation(), 0, changed);
}

TNotationCompare TComparisonDrill::colourChangesOfSecond()
{
    TNotationCompare changed;
    changed.rhythmOnly = rhythmOnly;
    changed.wrongColour = changedColour;
    secondNotation().compareVoice(&firstPart, 0, changed);
    return changed;
}

QString TComparisonDrill::markHighlights()
{
    // The changed notes are marked on firstPart first, because the student's highlights are then
    // compared with those on it.
    highlightChangedNotes();
    TNotationHighlightCompare highlights;
    const bool same = answerPart.compareVoiceHighlights(firstPart, 0, highlights);
    if (highlights.structureMismatch) {
        feedbackText = tr("Internal mismatch comparing highlights.");
        return tr("Incorrect.");
    }
    // With 4 changed notes, 1 missed and 2 extra, this passes 4, 3 and 3: the changed notes, the
    // errors and the notes found.
    setComplexScore(highlights.expected, highlights.missed + highlights.extra,
                    highlights.expected - highlights.missed);
    if (same)
        return QString();
    feedbackText = highlightMissFeedback(highlights.expected, highlights.missed, highlights.extra);
    return tr("Incorrect.");
}

QString TComparisonDrill::markSameOrDifferent()
{
    // The changed notes of the second part show blue on the result page.
    colourChangesOfSecond();
    const bool differ = partsDiffer();
    const int expected = differ ? TComparisonAnswer::Different : TComparisonAnswer::Same;
    // NoChoice, -1, equals neither value and is marked wrong.
    if (answer.sameOrDifferent == expected)
        return QString();
    feedbackText = sameDiffFeedback(differ);
    return tr("Incorrect.");
}

QWidget *TComparisonDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = TResultForm::instance(this, parent);
    page->showOneScorePage(questionTimeSig(), 0, beatGrouping, beamGrouping);
    if (!feedbackText.isEmpty())
        page->setScoreOneMessage(feedbackText);
    page->setPlayMetronomeVisible(true);
    page->addScoreOnePartCopy(tr("Original"), &firstPart);
    if (partsDiffer())
        page->addScoreOnePartCopy(tr("Modified"), &secondNotation());
    // A same-or-different answer has no notation to show, and a right answer would repeat what is
    // already on the page.
    const bool showAnswer = questionType != SameOrDifferent && !answerCorrect;
    const bool answerPlayed = showAnswer && questionType == Notate;
    if (showAnswer)
        page->addScoreOnePartCopy(tr("Your Answer"), &answerPart);
    // The file is built before its address goes to the play buttons; a highlight answer has none,
    // so a null pointer is passed in its place.
    if (answerPlayed)
        buildAnswerSmf();
    page->scoreOne()->relayout();
    page->setPlaySmfs(answerPlayed ? &answerSmf : nullptr, &firstSmf, &secondFile(), false);
    page->setPlayButtonTexts(tr("Play Your Answer"), tr("Play Original"), tr("Play Modified"));
    return page;
}
