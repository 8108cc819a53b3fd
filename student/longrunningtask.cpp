#include "student/longrunningtask.h"

#include "core/messageroutines.h"
#include "student/progressform.h"

#include <QCoreApplication>

namespace {

// Every message box first hides the shared progress window.
void hideSharedProgressWindow()
{
    if (TProgressForm *form = TLongRunningTask::sharedProgressForm)
        form->hideNow();
}

void installSharedProgressHider()
{
    IMessageRoutines::installProgressHider(hideSharedProgressWindow);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installSharedProgressHider)

QPointer<TProgressForm> TLongRunningTask::sharedProgressForm;

bool TLongRunningTask::hasProgressForm()
{
    return !sharedProgressForm.isNull();
}
