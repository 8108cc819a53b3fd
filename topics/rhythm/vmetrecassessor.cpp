/*
 * Marks a metre question by comparing the index of the chosen time signature with the right one,
 * and draws a wrong choice as an empty bar for comparison.
 */
#include "topics/rhythm/vmetrecassessor.h"

#include "core/base/taskresult.h"
#include "data/topics/drillfeedback.h"
#include "data/topics/drilluseranswer.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationscore.h"

bool TVMetRecAssessor::assess(const TDrill::UserAnswer &answer, TDrill::Feedback &feedback,
                              TTaskResult &result)
{
    if (values.isEmpty()) {
        result.setError(tr("Invalid answer data"), TTaskResult::GeneralError, QString());
        return false;
    }
    // This check keeps the later values.at within range.
    if (answer.choice < 0 || answer.choice >= values.count()) {
        result.setError(tr("Invalid user answer"), TTaskResult::InvalidAnswerData, QString());
        return false;
    }
    feedback.correct = answer.choice == choice;
    feedback.questionNotation = notation;
    feedback.questionSMF = questionSMFMetro;
    // The return value tells that marking worked; whether the answer is right is in
    // feedback.correct.
    if (feedback.correct)
        return true;

    // The chosen time signature alone, on the question's clef and key.
    auto chosen = QSharedPointer<TNotationScore>::create(nullptr);
    chosen->defaultTimeSignature = values.at(answer.choice);
    chosen->barRestsDraw = false;
    // Without a question notation the new score keeps its own default clef and key.
    if (notation) {
        chosen->defaultClef = notation->defaultClef;
        chosen->setKeySignature(notation->keySignature());
    }
    chosen->addPart(-1);
    chosen->insertBar(0);
    chosen->relayout();
    feedback.answerNotation = chosen;
    return true;
}
