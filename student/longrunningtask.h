#ifndef STUDENT_LONGRUNNINGTASK_H
#define STUDENT_LONGRUNNINGTASK_H

#include <QObject>
#include <QPointer>

class TProgressForm;

// Brackets long work with the one shared progress window. When the
// application starts it has every message box hide that window first
// (IMessageRoutines::installProgressHider).
class TLongRunningTask : public QObject
{
    Q_OBJECT

public:
    // The shared progress window; null when none exists or it was destroyed.
    static QPointer<TProgressForm> sharedProgressForm;

    static bool hasProgressForm();
};

#endif // STUDENT_LONGRUNNINGTASK_H
