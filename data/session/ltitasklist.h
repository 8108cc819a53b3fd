#ifndef DATA_SESSION_LTITASKLIST_H
#define DATA_SESSION_LTITASKLIST_H

#include "data/db/datarecordlist.h"
#include "data/session/ltitask.h"

#include <QSqlDatabase>
#include <QString>

class TTaskResult;

// The tasks of the school's learning platforms, read after the login of a
// platform launch. The list does not own what it holds: clearing it leaves
// alive the task the main window started and the tasks the course
// administration appends. The tasks it read itself stay alive until the
// list ends.
class TLtiTaskList : public TDataRecordList<TLtiTask>
{
public:
    TLtiTaskList();

    // The one list of the process.
    static TLtiTaskList &instance();

    // Refills the list with every task, or only with the task of the link
    // id when it is not empty; empty after a failed query.
    bool read(TTaskResult &result, const QSqlDatabase &database, const QString &resourceLinkId);
    // The first task whose link id is id exactly; null when none is.
    TLtiTask *findByResourceLinkId(const QString &id) const;

private:
    TOwnedPointerList<TLtiTask> m_readTasks;
};

#endif // DATA_SESSION_LTITASKLIST_H
