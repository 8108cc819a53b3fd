#include "support/questionusagerows.h"

#include "support/libraryseed.h"

namespace {

constexpr int usageStudentNum = 1000901;
constexpr int usageCourseUserNum = 1000902;
constexpr int usageCourseNum = 1000903;
constexpr int usageLevelNum = 1000904;

} // namespace

QString QuestionUsageRows::addStudent()
{
    if (m_studentAdded)
        return QString();
    m_studentAdded = true;
    return m_seed.exec(QStringLiteral("INSERT INTO G_USER (USER_NUM, LOGIN_NAME, FIRST_NAME, "
                                      "LAST_NAME) VALUES (%1, 'usage', 'Una', 'Usage')")
                           .arg(usageStudentNum));
}

QString QuestionUsageRows::addCourseResult(int questionNum)
{
    QString error = addStudent();
    if (error.isEmpty())
        error = m_seed.exec(QStringLiteral("INSERT INTO G_COURSE_USER (COURSE_USER_NUM, USER_NUM, "
                                           "TEST_NUM) VALUES (%1, %2, %3)")
                                .arg(usageCourseUserNum)
                                .arg(usageStudentNum)
                                .arg(usageCourseNum));
    if (error.isEmpty())
        error = m_seed.exec(QStringLiteral("INSERT INTO G_COURSE_RESULT_QUESTION VALUES (%1, 1, 1, "
                                           "1, 1, %2)")
                                .arg(usageCourseUserNum)
                                .arg(questionNum));
    return error;
}

QString QuestionUsageRows::addPracticeResult(int questionNum)
{
    const QString error = addStudent();
    if (!error.isEmpty())
        return error;
    return m_seed.exec(QStringLiteral("INSERT INTO G_STATS_QUESTION VALUES (%1, %2, "
                                      "'2026-11-02', %3)")
                           .arg(usageLevelNum)
                           .arg(usageStudentNum)
                           .arg(questionNum));
}

QString QuestionUsageRows::addCourseEntry(int questionNum)
{
    return m_seed.exec(QStringLiteral("INSERT INTO G_COURSE_ENTRY_QUESTION VALUES (%1, 1, 1, %2)")
                           .arg(usageCourseNum)
                           .arg(questionNum));
}

QString QuestionUsageRows::addLevel(int questionNum)
{
    return m_seed.exec(QStringLiteral("INSERT INTO L_CONTENT_QUESTION VALUES (%1, 1, %2)")
                           .arg(usageLevelNum)
                           .arg(questionNum));
}
