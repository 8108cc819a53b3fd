/*
 * Puts long work behind a single progress window that later tasks borrow from earlier ones. A
 * task's constructor finds or makes the window, saves its visibility, message and animation and
 * writes its own; the destructor puts these back, so nested tasks have to end in the reverse order
 * of their start. The setters forward to the window and do nothing without one. Three functions
 * run at application start hand this service, as function pointers, to the message boxes, the
 * media conversions and the users of TLongTaskProgress.
 */
#include "student/longrunningtask.h"

#include "core/longtaskprogress.h"
#include "core/messageroutines.h"
#include "sound/audiosystem.h"
#include "sound/conversionprogress.h"
#include "student/progressform.h"

#include <QCoreApplication>
#include <QTimer>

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

// Media conversions show the shared window at once, busy.
class LongTaskConversionProgress : public TConversionProgress
{
public:
    LongTaskConversionProgress(QWidget *parent, const QString &message)
        : m_task(true, parent, message, true, 0, 0)
    {
    }

    void setProgressPercent(int percent) override { m_task.setProgressPercent(percent); }
    void setProgressValueMaximum(int value, int maximum) override
    {
        m_task.setProgressValueMaximum(value, maximum);
    }

private:
    // As a member, the task ends together with this object, and its destructor then gives the
    // window back.
    TLongRunningTask m_task;
};

std::unique_ptr<TConversionProgress> conversionProgress(QWidget *parent, const QString &message)
{
    return std::make_unique<LongTaskConversionProgress>(parent, message);
}

void installMediaConversionProgress()
{
    TAudioSystem::installConversionProgress(conversionProgress);
}

// The caller gets a plain QObject and needs no knowledge of the task class; QObject's virtual
// destructor still runs the task's own.
std::unique_ptr<QObject> longTask(bool showProgress, QWidget *parent, const QString &message,
                                  bool busy, int animation, int showDelayMs)
{
    return std::make_unique<TLongRunningTask>(showProgress, parent, message, busy, animation,
                                              showDelayMs);
}

void installLongTaskProgress()
{
    TLongTaskProgress::install(longTask);
}

} // namespace

// Qt runs these three from the QCoreApplication constructor, so the hooks are in place for the
// code that follows it.
Q_COREAPP_STARTUP_FUNCTION(installSharedProgressHider)
Q_COREAPP_STARTUP_FUNCTION(installMediaConversionProgress)
Q_COREAPP_STARTUP_FUNCTION(installLongTaskProgress)

QPointer<TProgressForm> TLongRunningTask::sharedProgressForm;

bool TLongRunningTask::hasProgressForm()
{
    return !sharedProgressForm.isNull();
}

bool TLongRunningTask::isCancelled()
{
    return sharedProgressForm && sharedProgressForm->userCancelled();
}

TLongRunningTask::TLongRunningTask(bool showProgress, QWidget *parent, const QString &message,
                                   bool busy, int animation, int showDelayMs)
    : m_busyCursor(busy ? Qt::WaitCursor : Qt::ArrowCursor)
{
    // m_busyCursor is already built here, so a task without progress still has its cursor.
    if (!showProgress)
        return;
    // If the window was destroyed, the QPointer is null again and the next task makes a new one.
    if (!sharedProgressForm)
        sharedProgressForm = new TProgressForm(parent, message, busy ? 1 : 0, animation);
    m_progressForm = sharedProgressForm;
    // Saved before anything changes: an inner task finds the window visible with the outer task's
    // message, so it leaves it up and writes that message back.
    m_wasVisible = m_progressForm->isVisible();
    m_previousMessage = m_progressForm->progressMessage();
    m_previousAnimation = m_progressForm->animationKind();
    m_progressForm->allowShow();
    m_progressForm->setProgressMessage(message);
    m_progressForm->setAnimationKind(animation);
    if (showDelayMs > 0) {
        // By name: the delayed show is the form's private slot.
        QTimer::singleShot(showDelayMs, m_progressForm.data(), SLOT(timer_show()));
    } else if (showDelayMs == 0) {
        m_progressForm->show();
        // Lets the window paint before the work keeps the event loop waiting. User input is held
        // back, so no click is handled in the middle of the constructor.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents
                                        | QEventLoop::ExcludeSocketNotifiers);
    }
}

TLongRunningTask::~TLongRunningTask()
{
    if (!m_progressForm)
        return;
    // Hidden before the old message returns, so that message does not flash up in a closing
    // window.
    if (!m_wasVisible)
        m_progressForm->hideNow();
    m_progressForm->hideProgressBar();
    m_progressForm->setProgressMessage(m_previousMessage);
    m_progressForm->setAnimationKind(m_previousAnimation);
}

void TLongRunningTask::hideProgressBar()
{
    if (m_progressForm)
        m_progressForm->hideProgressBar();
}

void TLongRunningTask::setProgressMessage(const QString &message)
{
    if (m_progressForm)
        m_progressForm->setProgressMessage(message);
}

void TLongRunningTask::setProgressRange(int first, int last)
{
    if (m_progressForm)
        m_progressForm->setProgressRange(first, last);
}

void TLongRunningTask::setProgressValue(int value)
{
    if (m_progressForm)
        m_progressForm->setProgressValue(value);
}

void TLongRunningTask::setProgressValueMaximum(int value, int maximum)
{
    if (m_progressForm)
        m_progressForm->setProgressValueMaximum(value, maximum);
}

void TLongRunningTask::setProgressPercent(int percent)
{
    if (m_progressForm)
        m_progressForm->setProgressPercent(percent);
}
