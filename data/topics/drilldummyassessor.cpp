#include "data/topics/drilldummyassessor.h"

#include "core/base/taskresult.h"

bool TDrillDummyAssessor::assess(const TDrill::UserAnswer &answer, TDrill::Feedback &feedback,
                                 TTaskResult &result)
{
    return result.setError(tr("Assessment not implemented"), TTaskResult::GeneralError, QString());
}
