// The course record's questions to the database about its stored entries
// and results.

#include "data/courses/course.h"

#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"

#include <QStringList>

#include <algorithm>

// Answers questions about a stored course by selects, giving the answer through an out parameter
// while the return value tells whether the query worked. After false the out parameter must not be
// relied on. Only hasResults remembers its answer, in resultsRead and resultsExist; the others ask
// the database on each call. The statement built first here expects the number bound as
// :COURSE_NUM for courses and tests alike.
QString TCourse::hasResultsStatement(int courseType)
{
    // One row answers; through the service every row would come back, a
    // row per student, entry and attempt.
    return courseType == TestType
        ? QStringLiteral("select first 1 cu.test_num from v_course_user cu left join "
                         "v_course_result cr on cu.course_user_num = cr.course_user_num where "
                         "cu.test_num = :COURSE_NUM")
        : QStringLiteral("select first 1 cu.course_num from v_course_user cu left join "
                         "v_course_result cr on cu.course_user_num = cr.course_user_num where "
                         "cu.course_num = :COURSE_NUM and cu.test_num is null");
}

bool TCourse::hasResults(TTaskResult &result, const QSqlDatabase &database, bool &exist,
                         bool reread)
{
    // Tested before the number and the remembered answer, so lessons report results without a
    // query, even with number 0.
    if (COURSE_TYPE == LessonsType) {
        exist = true;
        return true;
    }
    // Number 0 has no stored rows to look for, so the answer is no, and nothing is remembered for
    // a later call.
    if (COURSE_NUM == 0) {
        exist = false;
        return true;
    }
    if (!reread && resultsRead) {
        exist = resultsExist;
        return true;
    }
    // For a course the statement passes over rows that carry a test number, so results of tests
    // are not taken for its own.
    const QString sql = hasResultsStatement(COURSE_TYPE);
    TSqlQuery query(database);
    if (!query.prepare(result, sql))
        return false;
    query.bindInt(QStringLiteral(":COURSE_NUM"), COURSE_NUM);
    if (!query.exec(result))
        return false;
    // Remembered after a successful query alone; a failed one leaves the earlier answer in place.
    resultsExist = query.next();
    resultsRead = true;
    exist = resultsExist;
    return true;
}

bool TCourse::runningCourses(TTaskResult &result, const QSqlDatabase &database,
                             QStringList &names) const
{
    names.clear();
    TSqlQuery query(database);
    // Distinct works on the name, so a course that runs the test in several entries appears once,
    // and so do two courses of the same name.
    if (!query.prepare(result, QStringLiteral("select distinct c.COURSE_NAME from G_COURSE_ENTRY e "
                                              "join G_COURSE c on c.COURSE_NUM = e.COURSE_NUM "
                                              "where e.TEST_NUM = :TEST_NUM and e.COURSE_NUM <> "
                                              ":COURSE_NUM order by 1")))
        return false;
    // The record's own number is bound twice: as the test being run, and as the course whose own
    // entries are left out.
    query.bindInt(QStringLiteral(":TEST_NUM"), COURSE_NUM);
    query.bindInt(QStringLiteral(":COURSE_NUM"), COURSE_NUM);
    if (!query.exec(result))
        return false;
    while (query.next())
        names << query.value(0).toString();
    return true;
}

bool TCourse::holdsLibraryQuestions(TTaskResult &result, TSqlQuery &query, bool &holds) const
{
    // Questions count either when chosen directly for an entry or when a drill entry uses a level
    // that has library questions. The outer select on the course yields a row if one of the two
    // exists.
    const QString sql =
        QStringLiteral("select 1 from G_COURSE c where c.course_num = ")
        + QString::number(COURSE_NUM)
        + QStringLiteral(" and (exists ( select ceq.question_num from G_COURSE_ENTRY_QUESTION ceq "
                         "where ceq.course_num = c.course_num)  or exists ( select "
                         "lq.question_num from G_COURSE_ENTRY_DRILL ced inner join "
                         "L_CONTENT_QUESTION lq on (lq.level_def_num = ced.level_def_num) where "
                         "ced.course_num = c.course_num))");
    if (!query.exec(result, sql))
        return false;
    holds = query.next();
    // The query belongs to the caller and is released here so that it can be used again.
    query.finish();
    return true;
}

bool TCourse::browserUnsupportedEntries(TTaskResult &result, const QSqlDatabase &database,
                                 QVector<int> &entryNums, bool &timeLimits,
                                 bool libraryQuestionsSupported,
                                 const QSet<int> &supportedTopics) const
{
    entryNums.clear();
    timeLimits = false;
    const QString number = QString::number(COURSE_NUM);
    QString sql;
    // First part of the select: entries with chosen questions, and drill entries whose level has
    // library questions.
    if (!libraryQuestionsSupported)
        sql = QStringLiteral("select distinct entry_num from g_course_entry_question where "
                             "course_num = ")
            + number
            + QStringLiteral(" union select distinct ced2.entry_num  from G_COURSE_ENTRY_DRILL "
                             "ced2 inner join L_CONTENT_QUESTION lq on (lq.level_def_num = "
                             "ced2.level_def_num) where ced2.course_num = ")
            + number;
    // An empty set means that topics are not checked at all, not that no topic is supported.
    if (!supportedTopics.isEmpty()) {
        QList<int> topics = supportedTopics.values();
        // A QSet has no fixed order; sorting makes the same topics always give the same SQL text.
        // Topics 3 and 1 end as "not in (1,3)".
        std::sort(topics.begin(), topics.end());
        QStringList topicTexts;
        for (int topic : topics)
            topicTexts << QString::number(topic);
        // The union is needed only if the first part was built. It also drops duplicates, so an
        // entry that fails both checks is listed once.
        if (!sql.isEmpty())
            sql += QStringLiteral(" union ");
        sql += QStringLiteral("select distinct ced.entry_num from g_course_entry_drill ced inner "
                              "join g_level lev on (lev.level_def_num = ced.level_def_num) where "
                              "ced.course_num = ")
            + number + QStringLiteral(" and lev.topic_num not in (")
            + topicTexts.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    TSqlQuery query(database);
    // With nothing to leave out there is nothing to ask.
    if (!sql.isEmpty()) {
        // The order applies to the whole union and makes the numbers ascending, the order that
        // deleteEntries can walk from the back.
        if (!query.exec(result, sql + QStringLiteral(" order by 1")))
            return false;
        while (query.next())
            entryNums.append(query.valueIntAt(0));
        query.finish();
    }
    // A limit on the whole course settles the answer, so the entries' own limits are not queried.
    if (TIME_LIMIT > 0) {
        timeLimits = true;
        return true;
    }
    if (!query.exec(result, QStringLiteral("select TIME_LIMIT_SECS from G_COURSE_ENTRY where "
                                           "TIME_LIMIT_SECS > 0 and COURSE_NUM = ")
                                + number))
        return false;
    // One entry with a limit above 0 is enough, so a single row is fetched.
    timeLimits = query.next();
    query.finish();
    return true;
}
