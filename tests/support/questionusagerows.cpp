/*
 * Inserts the rows by which a question counts as used, directly through the seed's SQL. Each
 * public method first calls the private helpers for the rows its own row names, and goes on only
 * while the error text is empty, so the first database error is the one returned. The three flags
 * make the helpers insert once per object, which lets the public methods be combined in any order
 * on one instance. The numbers below tie the rows together.
 */
#include "support/questionusagerows.h"

#include "support/libraryseed.h"

namespace {

// The same numbers are used by each instance, so two instances working on one seed would insert
// the same rows twice.
constexpr int usageStudentNum = 1000901;
constexpr int usageCourseUserNum = 1000902;
constexpr int usageCourseNum = 1000903;
constexpr int usageLevelNum = 1000904;
// A level of the first interval topic, in no syllabus.
constexpr int usageTopicNum = 201;

} // namespace

// Does nothing and reports success when the student is already there, so callers need not know who
// came first.
QString QuestionUsageRows::addStudent()
{
    if (m_studentAdded)
        return QString();
    m_studentAdded = true;
    return m_seed.exec(QStringLiteral("INSERT INTO G_USER (USER_NUM, LOGIN_NAME, FIRST_NAME, "
                                      "LAST_NAME) VALUES (%1, 'usage', 'Una', 'Usage')")
                           .arg(usageStudentNum));
}

// Adds the course and then its entry number 1. The entry carries the course's number, so it is
// tried only once the course is in.
QString QuestionUsageRows::addTest()
{
    if (m_testAdded)
        return QString();
    m_testAdded = true;
    QString error = m_seed.exec(QStringLiteral("INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, "
                                               "APP_NUM, COURSE_NAME) VALUES (%1, 1, 1, "
                                               "'Usage test')")
                                    .arg(usageCourseNum));
    if (error.isEmpty())
        error = m_seed.exec(QStringLiteral("INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, "
                                           "ENTRY_TYPE) VALUES (%1, 1, 4)")
                                .arg(usageCourseNum));
    return error;
}

// Stands apart from addLevel, which puts a question in the level, because practice results need
// the level without that.
QString QuestionUsageRows::addLevelRow()
{
    if (m_levelAdded)
        return QString();
    m_levelAdded = true;
    // The first arg fills %1 and the second %2, giving level 1000904 in topic 201.
    return m_seed.exec(QStringLiteral("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, TOPIC_NUM, "
                                      "LEVEL_NAME) VALUES (%1, %2, 'Usage level')")
                           .arg(usageLevelNum)
                           .arg(usageTopicNum));
}

// Works from the outside in: the student and the test, then the course user that names both, then
// the result that names the course user. An error at one step skips the rest and falls through to
// the return.
QString QuestionUsageRows::addCourseResult(int questionNum)
{
    QString error = addStudent();
    if (error.isEmpty())
        error = addTest();
    if (error.isEmpty())
        error = m_seed.exec(QStringLiteral("INSERT INTO G_COURSE_USER (COURSE_USER_NUM, USER_NUM, "
                                           "TEST_NUM) VALUES (%1, %2, %3)")
                                .arg(usageCourseUserNum)
                                .arg(usageStudentNum)
                                .arg(usageCourseNum));
    // No columns are named here, so the values depend on the table's column order and count.
    // Question 42 gives (1000902, 1, 1, 1, 1, 42).
    if (error.isEmpty())
        error = m_seed.exec(QStringLiteral("INSERT INTO G_COURSE_RESULT_QUESTION VALUES (%1, 1, 1, "
                                           "1, 1, %2)")
                                .arg(usageCourseUserNum)
                                .arg(questionNum));
    return error;
}

// Needs the student and the level but no course, so it can be used without adding a test.
QString QuestionUsageRows::addPracticeResult(int questionNum)
{
    QString error = addStudent();
    if (error.isEmpty())
        error = addLevelRow();
    if (!error.isEmpty())
        return error;
    // The day is a fixed text rather than today, which keeps the row the same on every run. The
    // values again go by column position: level, student, day, question.
    return m_seed.exec(QStringLiteral("INSERT INTO G_STATS_QUESTION VALUES (%1, %2, "
                                      "'2026-11-02', %3)")
                           .arg(usageLevelNum)
                           .arg(usageStudentNum)
                           .arg(questionNum));
}

// Needs the test alone; no student has to have taken it for the question to be in use.
QString QuestionUsageRows::addCourseEntry(int questionNum)
{
    const QString error = addTest();
    if (!error.isEmpty())
        return error;
    return m_seed.exec(QStringLiteral("INSERT INTO G_COURSE_ENTRY_QUESTION VALUES (%1, 1, 1, %2)")
                           .arg(usageCourseNum)
                           .arg(questionNum));
}

// Ties the question to the level itself, with no student or result involved.
QString QuestionUsageRows::addLevel(int questionNum)
{
    const QString error = addLevelRow();
    if (!error.isEmpty())
        return error;
    return m_seed.exec(QStringLiteral("INSERT INTO L_CONTENT_QUESTION VALUES (%1, 1, %2)")
                           .arg(usageLevelNum)
                           .arg(questionNum));
}
