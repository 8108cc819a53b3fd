#ifndef STUDENT_LONGRUNNINGTASK_H
#define STUDENT_LONGRUNNINGTASK_H

#include "core/overridecursor.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;
class TProgressForm;

// Brackets long work with the one shared progress window: the task puts
// its message up (at once, after showDelayMs, or never when the delay is
// negative) and on its end gives the window back as it found it, so tasks
// nest. The first task that shows progress makes the window, a child of
// its parent widget. When the application starts it has every message box
// hide that window first (IMessageRoutines::installProgressHider).
class TLongRunningTask : public QObject
{
    Q_OBJECT

public:
    // The shared progress window; null when none exists or it was destroyed.
    static QPointer<TProgressForm> sharedProgressForm;

    static bool hasProgressForm();
    // The shared window exists and its Cancel was clicked since its last
    // reset.
    static bool isCancelled();

    TLongRunningTask(bool showProgress, QWidget *parent, const QString &message, bool busy,
                     int animation, int showDelayMs);
    ~TLongRunningTask() override;

    // Hides the bar of the window the task holds.
    void hideProgressBar();

public slots:
    // Nothing while the task holds no window.
    void setProgressMessage(const QString &message);
    void setProgressRange(int first, int last);
    void setProgressValue(int value);
    void setProgressValueMaximum(int value, int maximum);
    void setProgressPercent(int percent);

private:
    QPointer<TProgressForm> m_progressForm;
    TOverrideCursor m_busyCursor;
    bool m_wasVisible = false;
    QString m_previousMessage;
    int m_previousAnimation = 0;
};

#endif // STUDENT_LONGRUNNINGTASK_H
