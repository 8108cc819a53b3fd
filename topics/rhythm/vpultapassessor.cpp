/*
 * Marks recorded taps without needing a drill object. assess() rebuilds a tapping question from
 * the stored options, the expected pulses and the answer's taps, and passes it to the drill's
 * static assessTaps(). That call also leaves the analysed taps and the tally in the tapping
 * question, so the feedback is filled from it afterwards.
 */
#include "topics/rhythm/vpultapassessor.h"

#include "core/base/taskresult.h"
#include "data/topics/drillfeedback.h"
#include "data/topics/drilluseranswer.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationscore.h"
#include "theory/tappingquestion.h"
#include "topics/rhythm/vpultapdrill.h"

#include <algorithm>

void TVPulTapAssessor::setCorrectTimes(const QList<TTapItem> &times)
{
    // A list that differs in some other field, such as the result, counts as the same and is not
    // stored.
    const auto same = [](const TTapItem &a, const TTapItem &b) {
        return a.time == b.time && a.key == b.key && a.question == b.question;
    };
    // The sizes are compared first because std::equal reads as many items from correctTimes as
    // times holds.
    if (times.size() == correctTimes.size()
        && std::equal(times.cbegin(), times.cend(), correctTimes.cbegin(), same))
        return;
    correctTimes = times;
}

bool TVPulTapAssessor::assess(const TDrill::UserAnswer &answer, TDrill::Feedback &feedback,
                              TTaskResult &result)
{
    TTappingQuestion tapping;
    // Assigning through the base reference sets the options part alone. The taps are filled in
    // separately.
    static_cast<TTappingOptions &>(tapping) = options;
    tapping.expectedTaps = correctTimes;
    tapping.recordedTaps = answer.tapping;
    QString message;
    TVPulTapDrill::assessTaps(message, tapping, feedback.complexExpected,
                              feedback.complexIncorrect, feedback.complexCorrect,
                              minPulsesExpected, ticksMustStartBy, ticksMax, questionStartByBar);
    feedback.message = message;
    // assessTaps() leaves the message empty when it finds nothing wrong.
    feedback.correct = message.isEmpty();
    if (notation) {
        // The feedback gets a clone, so setting its mouse mode leaves the assessor's own score as
        // it was.
        feedback.questionNotation =
            QSharedPointer<TNotationScore>(notation->clone(true, false, true));
        feedback.questionNotation->setMouseMode(TNotationMouseMode::SelectToPlay, true);
    }
    feedback.questionSMF = questionSMF;
    feedback.tappingOptions = QSharedPointer<TTappingOptions>::create(options);
    feedback.tappingResults = tapping.analysedTaps;
    feedback.tappingCounts = tapping.tally.countTexts();
    return result.isOk();
}
