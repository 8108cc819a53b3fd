#include "student/longrunningtask.h"

#include "student/progressform.h"

QPointer<TProgressForm> TLongRunningTask::sharedProgressForm;

bool TLongRunningTask::hasProgressForm()
{
    return !sharedProgressForm.isNull();
}
