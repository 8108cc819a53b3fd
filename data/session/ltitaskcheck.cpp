#include "data/session/ltitaskcheck.h"

#include "core/base/taskresult.h"

TLtiTaskCheck::TLtiTaskCheck(const QSqlDatabase &database) : m_query(database) {}

namespace {

const char *const attachedTaskSelect = "select first 1 LTI_RESOURCE_LINK_ID from G_LTI_TASK "
                                       "where COURSE_NUM = :num1 or TEST_NUM = :num2";

} // namespace

bool TLtiTaskCheck::prepare(TTaskResult &result)
{
    return m_query.prepare(result, QString::fromLatin1(attachedTaskSelect));
}

bool TLtiTaskCheck::isAttached(TTaskResult &result, int courseNum, bool &attached)
{
    // The driver keeps the cursor of a statement that returned a row open;
    // each course gets the statement afresh.
    if (!prepare(result))
        return false;
    m_query.bindValue(QStringLiteral("num1"), courseNum);
    m_query.bindValue(QStringLiteral("num2"), courseNum);
    attached = false;
    if (!m_query.exec(result))
        return false;
    attached = m_query.next();
    return true;
}
