#ifndef TESTS_SUPPORT_GENERATEDSCHOOL_H
#define TESTS_SUPPORT_GENERATEDSCHOOL_H

#include <QString>
#include <QStringList>

// A large school made in the database by one statement, for the class
// reports' benchmarks and tests: a class of its own whose students each
// hold practice results on distinct levels of the seed's syllabi, spread
// over topics and over sixty days from 1 September 2026. The counts and
// times follow from the student's and the result's place alone, so two
// schools of the same size hold the same rows.
class GeneratedSchool
{
public:
    static constexpr int classNum = 1000900;
    static constexpr int firstUserNum = 2000000;
    static constexpr int firstMessageNum = 1000900;
    static constexpr int courseNum = 1000900;

    GeneratedSchool(int students, int resultsPerStudent);

    int students() const { return m_students; }
    int resultsPerStudent() const { return m_resultsPerStudent; }
    // The EXECUTE BLOCK that inserts the class, its students and their
    // results; it needs at least resultsPerStudent syllabus levels.
    QString statement() const;
    // statement(), and then the EXECUTE BLOCK that lets every student log
    // in to the program with that password.
    QStringList statementsWithLogins(const QString &password) const;
    // The EXECUTE BLOCK that adds that many school messages, each to every
    // student of the class in this program.
    QString messagesStatement(int messages) const;
    // The EXECUTE BLOCK that adds a course of that many entries that every
    // student of the class took that many times, with a result per entry
    // and attempt.
    QString courseResultsStatement(int entries, int attempts) const;
    // The login name of the student at that place, from 0.
    static QString loginName(int student);

private:
    int m_students;
    int m_resultsPerStudent;
};

#endif // TESTS_SUPPORT_GENERATEDSCHOOL_H
