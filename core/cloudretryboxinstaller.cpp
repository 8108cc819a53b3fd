// Gives the cloud driver the box that offers to send a request again after
// a network failure.

#include "cloud/cloudretryprompt.h"
#include "core/base/taskresult.h"
#include "core/messageroutines.h"

#include <QApplication>

namespace {

bool cloudRetryBox(const QString &caption, const TTaskResult &failure)
{
    return IMessageRoutines::retryQuestion(
        QApplication::activeWindow(), caption,
        QCoreApplication::translate("THttpIBase::Driver",
                                    "We couldn't connect to your Cloud service.  We recommend "
                                    "that you try again by clicking the Retry button?"),
        failure.message() + QLatin1Char('\n') + failure.detail());
}

void installCloudRetryBox()
{
    THttpIBase::installRetryPrompt(cloudRetryBox);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installCloudRetryBox)
