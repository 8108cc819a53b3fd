#ifndef TESTS_SUPPORT_ROLESCHOOL_H
#define TESTS_SUPPORT_ROLESCHOOL_H

#include "support/cloudserviceprocess.h"
#include "support/cloudtestclient.h"
#include "support/temporaryhome.h"

#include <QDomElement>
#include <QString>

// A school on the loopback cloud service with a user of every access level
// and a second student, each logged in: the users the tests of the
// service's rights act as. It lives in a temporary home of its own.
class RoleSchool
{
public:
    using Session = CloudTestClient::Session;

    static const QString code;
    static const QString studentPassword;
    static const QString teacherPassword;
    static const QString adminPassword;

    // Sets up the school and its users, starts the service and logs every
    // user in; false with the reason in errorText() when a step fails.
    bool start();
    // The same with the school of a fixture (tests/data/server/schools/):
    // the archive's school folder placed in the service's folder and its
    // database restored from the backup there, before the service starts;
    // with the tests' Firebird server, the school made there and the
    // backup restored over it.
    bool startFromFixture(const QString &archive);
    bool stop();
    const QString &errorText() const { return m_errorText; }
    int port() const { return m_service.port(); }
    CloudServiceProcess &service() { return m_service; }
    const CloudServiceProcess &service() const { return m_service; }

    Session login(const QString &loginName, const QString &password) const;
    // Writes rows as the program's own connection does (content updates,
    // the service's commands), which no session's role may: the service
    // stops, the statements run on the school's file and the service
    // starts again on its port, its sessions kept. The first error's text,
    // empty when all ran.
    QString writeAsProgram(const QStringList &statements);
    // "student", "teacher", or any other text for the administrator.
    const Session &sessionOf(const QString &who) const;
    // The attributes that name the session on a request.
    static QString requestAttributes(const Session &session, int userNum);
    // The session's SQL request of one statement without parameters.
    static QByteArray sqlDocument(const Session &session, const QString &query);
    // The session's read batch of those children: statements' elements as
    // readBatchStatement writes them, or any others.
    static QString readBatchStatement(const QString &query);
    static QByteArray readBatchDocument(const Session &session, const QString &children);
    // That request sent; the root element of the answer ("error" when
    // refused).
    QDomElement sql(const Session &session, const QString &query) const;
    // The school is made on the tests' Firebird server
    // (FirebirdServer::forSchools) when there is one.

    Session student;   // anna
    Session other;     // bert, a second student
    Session teacher;   // tess
    Session admin;     // adam

private:
    bool startAndLogIn();

    TemporaryHome m_home;
    CloudServiceProcess m_service;
    QString m_errorText;
};

#endif // TESTS_SUPPORT_ROLESCHOOL_H
