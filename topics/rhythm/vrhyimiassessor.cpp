/*
 * Marks tapped answers from data kept by the drill, by rebuilding a tapping question and copying
 * its verdict, counts and analysed taps into the feedback.
 */
#include "topics/rhythm/vrhyimiassessor.h"

#include "core/base/taskresult.h"
#include "data/topics/drillfeedback.h"
#include "data/topics/drilluseranswer.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationscore.h"
#include "theory/tappingquestion.h"

bool TVRhyImiAssessor::assess(const TDrill::UserAnswer &answer, TDrill::Feedback &feedback,
                              TTaskResult &result)
{
    TTappingQuestion question;
    // Assigns just the options part of the question; the expected and recorded taps are filled in
    // separately.
    static_cast<TTappingOptions &>(question) = options;
    question.expectedTaps = correctTimes;
    question.recordedTaps = answer.tapping;
    int expected = 0;
    int errors = 0;
    int onTime = 0;
    bool perfect = false;
    feedback.message = question.assess(expected, errors, onTime, perfect);
    // Both are required: an answer with a message is wrong even if the taps were perfect.
    feedback.correct = feedback.message.isEmpty() && perfect;
    feedback.complexExpected = expected;
    feedback.complexIncorrect = errors;
    feedback.complexCorrect = onTime;

    if (notation) {
        // The feedback gets its own clone, so changing the mouse mode leaves the kept score as it
        // was.
        feedback.questionNotation.reset(notation->clone(true, false, true));
        feedback.questionNotation->setMouseMode(TNotationMouseMode::SelectToPlay, true);
    }
    feedback.questionSMF = questionSMF;
    feedback.tappingOptions = QSharedPointer<TTappingOptions>::create(options);
    feedback.tappingResults = question.analysedTaps;
    feedback.tappingCounts = question.tally.countTexts();
    // Reports whether the task ran without errors, not whether the answer was correct.
    return result.isOk();
}
