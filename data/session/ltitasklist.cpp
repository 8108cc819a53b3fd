/*
 * Loads learning-platform tasks into one shared list and finds them by link id. Each task read
 * goes into two lists: the visible one, which clear empties, and m_readTasks, which keeps the
 * object alive.
 */
#include "data/session/ltitasklist.h"

#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"

TLtiTaskList::TLtiTaskList() : TDataRecordList<TLtiTask>(false) {}

TLtiTaskList &TLtiTaskList::instance()
{
    static TLtiTaskList list;
    return list;
}

bool TLtiTaskList::read(TTaskResult &result, const QSqlDatabase &database,
                        const QString &resourceLinkId)
{
    // Pointers handed out before a reread stay valid, since m_readTasks is not cleared.
    clear();
    QString sql = QStringLiteral("select * from G_LTI_TASK");
    if (!resourceLinkId.isEmpty())
        sql += QStringLiteral(" WHERE LTI_RESOURCE_LINK_ID = :LTI_RESOURCE_LINK_ID");
    TSqlQuery query(database);
    if (!query.prepare(result, sql))
        return false;
    // Bound under the same condition that added the placeholder to the statement.
    if (!resourceLinkId.isEmpty())
        query.bindString(QStringLiteral(":LTI_RESOURCE_LINK_ID"), resourceLinkId);
    if (!query.exec(result))
        return false;
    while (query.next()) {
        auto *task = new TLtiTask;
        m_readTasks.append(task);
        task->readColumns(query);
        append(task);
    }
    return true;
}

TLtiTask *TLtiTaskList::findByResourceLinkId(const QString &id) const
{
    for (TLtiTask *task : *this) {
        if (task->LTI_RESOURCE_LINK_ID == id)
            return task;
    }
    return nullptr;
}
