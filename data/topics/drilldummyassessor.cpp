/*
 * Fails each assessment without reading the answer or touching the feedback, so the caller gets
 * only the error left in the result.
 */
#include "data/topics/drilldummyassessor.h"

#include "core/base/taskresult.h"

#include <QCoreApplication>

bool TDrillDummyAssessor::assess(const TDrill::UserAnswer &answer, TDrill::Feedback &feedback,
                                 TTaskResult &result)
{
    return result.setError(QCoreApplication::translate("TDrillAssessor",
                                                       "Assessment not implemented"),
                           TTaskResult::GeneralError, QString());
}
