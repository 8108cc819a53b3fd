#ifndef DATA_SESSION_LTITASKCHECK_H
#define DATA_SESSION_LTITASKCHECK_H

#include "data/db/sqlquery.h"

class TTaskResult;

// Asks whether a learning-platform task is attached to a course or test,
// as its course or as its test, for a page about to delete courses.
class TLtiTaskCheck
{
public:
    explicit TLtiTaskCheck(const QSqlDatabase &database);

    bool prepare(TTaskResult &result);
    bool isAttached(TTaskResult &result, int courseNum, bool &attached);

private:
    TSqlQuery m_query;
};

#endif // DATA_SESSION_LTITASKCHECK_H
