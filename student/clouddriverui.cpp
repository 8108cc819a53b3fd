#include "student/clouddriverui.h"

#include "core/messageroutines.h"
#include "student/longrunningtask.h"
#include "student/progressform.h"

#include <QApplication>

namespace {

// The driver's own window never offers Cancel: its user input is held
// back while a request waits.
constexpr int cloudProgressNoCancel = 1;

// A program without widgets (a service, a console tool) uses the driver too:
// it gets no windows, and an expired session only ends it.
bool cloudDriverHasWidgets()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}

void installCloudDriverUi()
{
    static const TCloudDriverUi ui;
    THttpIBase::DriverUi::install(&ui);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installCloudDriverUi)

QObject *TCloudDriverUi::sharedProgressForm() const
{
    return TLongRunningTask::sharedProgressForm.data();
}

bool TCloudDriverUi::offersCancel(const QObject *form) const
{
    const auto *progress = qobject_cast<const TProgressForm *>(form);
    return progress && progress->noCancel() == 0;
}

QMetaObject::Connection TCloudDriverUi::connectCancel(QObject *form, QObject *receiver,
                                                      const std::function<void()> &cancelled) const
{
    auto *progress = qobject_cast<TProgressForm *>(form);
    if (!progress)
        return {};
    return QObject::connect(progress, &TProgressForm::cancelled, receiver, cancelled);
}

QObject *TCloudDriverUi::createProgressForm(const QString &message) const
{
    if (!cloudDriverHasWidgets())
        return nullptr;
    return new TProgressForm(nullptr, message, cloudProgressNoCancel,
                             TProgressForm::CloudAnimation);
}

void TCloudDriverUi::rearm(QObject *form) const
{
    if (auto *progress = qobject_cast<TProgressForm *>(form))
        progress->reset();
}

void TCloudDriverUi::show(QObject *form) const
{
    if (auto *progress = qobject_cast<TProgressForm *>(form))
        progress->show();
}

void TCloudDriverUi::hideNow(QObject *form) const
{
    if (auto *progress = qobject_cast<TProgressForm *>(form))
        progress->hideNow();
}

void TCloudDriverUi::showFatalError(const QString &caption, const QString &text) const
{
    if (!cloudDriverHasWidgets()) {
        QCoreApplication::quit();
        return;
    }
    IMessageRoutines::showError(nullptr, caption, text, true);
}
