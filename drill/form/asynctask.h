#ifndef DRILL_FORM_ASYNCTASK_H
#define DRILL_FORM_ASYNCTASK_H

#include "drill/form/task.h"

#include <QObject>

// The base of every activity runner: started on request, it runs while the
// event loop turns (dialogs, drill forms, timers) and announces its end,
// successful or not, with taskFinished. Its result stays valid after the
// signal; the owner deletes the task later.
class TAsyncTask : public QObject, public TTask
{
    Q_OBJECT

public:
    explicit TAsyncTask(QObject *parent = nullptr);

signals:
    void taskFinished();
};

#endif // DRILL_FORM_ASYNCTASK_H
