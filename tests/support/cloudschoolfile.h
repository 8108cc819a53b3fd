#ifndef TESTS_SUPPORT_CLOUDSCHOOLFILE_H
#define TESTS_SUPPORT_CLOUDSCHOOLFILE_H

#include <QString>
#include <QStringList>

// The database of one school of the cloud service, opened by the test
// itself as the service's upgrade opens it (the embedded file, while the
// service is stopped, or the school's Firebird server as the database's
// administrator): to set a school up beyond what the service's commands
// do, and to read back what the program stored through the service.
class CloudSchoolFile
{
public:
    explicit CloudSchoolFile(const QString &code);

    // Each statement in its own committed transaction; the first error's
    // text, empty when all ran.
    QString exec(const QStringList &statements) const;
    // The rows as rowsOf gives them; empty with the reason in the error
    // text when the query failed.
    QStringList rows(const QString &sql) const;
    const QString &errorText() const { return m_errorText; }

private:
    QString m_code;
    mutable QString m_errorText;
};

#endif // TESTS_SUPPORT_CLOUDSCHOOLFILE_H
