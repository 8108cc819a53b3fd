#ifndef TESTS_SUPPORT_QUESTIONUSAGEROWS_H
#define TESTS_SUPPORT_QUESTIONUSAGEROWS_H

#include <QString>

class LibrarySeed;

// The rows that put a library question to use, written into a library
// seed as the program writes them: a course result of a student (with the
// student and the course user it needs), a day's practice statistic, a
// course entry and a level. Each returns the database's error, empty on
// success; the student, the test whose entry asks the question and the
// level are added once, before the rows that name them.
class QuestionUsageRows
{
public:
    explicit QuestionUsageRows(LibrarySeed &seed) : m_seed(seed) {}

    QString addCourseResult(int questionNum);
    QString addPracticeResult(int questionNum);
    QString addCourseEntry(int questionNum);
    QString addLevel(int questionNum);

private:
    QString addStudent();
    QString addTest();
    QString addLevelRow();

    LibrarySeed &m_seed;
    bool m_studentAdded = false;
    bool m_testAdded = false;
    bool m_levelAdded = false;
};

#endif // TESTS_SUPPORT_QUESTIONUSAGEROWS_H
