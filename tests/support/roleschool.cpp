/*
 * Prepares a school in a temporary home, either by creating it user by user or by restoring an
 * archived one. Both ways end in startAndLogIn, which starts the service and fills the four
 * session members. The request builders put such a session into XML, and sql posts it to the
 * service's current port. Sessions and port are therefore meaningful only after one of the two
 * start methods has returned true; when one returns false, the reason is in m_errorText.
 */
#include "support/roleschool.h"

#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/db/fberror.h"
#include "data/db/fbservice.h"
#include "data/db/resourcesearchpaths.h"
#include "server/schoolconfig.h"
#include "server/servicepaths.h"
#include "support/cloudschoolfile.h"
#include "support/firebirdserver.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

const QString RoleSchool::code = QStringLiteral("DEMO");
// These passwords are used for creating the users and for logging them in. startFromFixture adds
// no users, so an archive must already hold the same four login names with these passwords, or the
// login step fails.
const QString RoleSchool::studentPassword = QStringLiteral("Oboe-4-ever");
const QString RoleSchool::teacherPassword = QStringLiteral("Harp+Strings9");
const QString RoleSchool::adminPassword = QStringLiteral("Tuba#Admin77");

bool RoleSchool::start()
{
    if (!m_home.isValid()) {
        m_errorText = QStringLiteral("No temporary home");
        return false;
    }
    TDatabase::setFirebirdEnvironment("");
    initResourceSearchPaths();
    // The number after the login name is the access level: 0 for a student, 1 for a teacher, 2 for
    // the administrator. The chain stops at the first failing command, so the error text read
    // below belongs to that command.
    if (!m_service.initSchool(code)
        || !m_service.addUser(code, QStringLiteral("anna"), 0, studentPassword)
        || !m_service.addUser(code, QStringLiteral("bert"), 0, studentPassword)
        || !m_service.addUser(code, QStringLiteral("tess"), 1, teacherPassword)
        || !m_service.addUser(code, QStringLiteral("adam"), 2, adminPassword)) {
        m_errorText = m_service.errorText();
        return false;
    }
    return startAndLogIn();
}

bool RoleSchool::startFromFixture(const QString &archive)
{
    if (!m_home.isValid()) {
        m_errorText = QStringLiteral("No temporary home");
        return false;
    }
    TDatabase::setFirebirdEnvironment("");
    initResourceSearchPaths();
    const QString folder = TServicePaths::serviceFolder();
    const bool onServer = FirebirdServer::isWantedForSchools();
    // On a server the school is made there and the fixture's backup
    // restored over it, as restore does; its settings then name the
    // fixture's seed again.
    QTemporaryDir unpacked;
    // For a server the archive goes into a throwaway folder, which leaves the service's folder
    // free for the school that initSchool makes. Otherwise it is unpacked straight into place. The
    // throwaway folder is deleted on return, so nothing may refer to it later.
    const QString into = onServer ? unpacked.path() : folder;
    // The folder must exist before tar changes into it. QProcess::execute waits for the end and
    // returns a negative number when tar cannot start or crashes, so comparing with 0 covers that
    // as well as a bad archive.
    if (!TServicePaths::makePrivateFolder(folder)
        || QProcess::execute(QStringLiteral("tar"),
                             {QStringLiteral("-C"), into, QStringLiteral("-xJf"), archive})
               != 0) {
        m_errorText = QStringLiteral("Cannot unpack %1").arg(archive);
        return false;
    }
    const QString schoolFolder = into + QStringLiteral("/schools/") + code;
    const QString backup = schoolFolder + QStringLiteral("/school.fbk");
    if (onServer) {
        TSchoolConfig fixture;
        fixture.read(schoolFolder + QStringLiteral("/school.ini"));
        const FirebirdServer *server = FirebirdServer::forSchools();
        QString error;
        // The server pointer is tested first because the restore command reads the password file's
        // path from it. The school has to exist before the backup is restored over it.
        if (!server || !m_service.initSchool(code)
            || m_service.runCommand({QStringLiteral("restore"), code, backup,
                                     QStringLiteral("--server-admin-password-file"),
                                     server->adminPasswordFile()},
                                    QByteArray(), &error)
                   != 0) {
            m_errorText = QStringLiteral("Cannot restore %1 on the server: %2").arg(archive, error);
            return false;
        }
        // Reads the new school's settings, changes the seed digest alone and writes them back, so
        // every other setting stays as made for the server and is not taken from the fixture.
        TSchoolConfig config;
        config.read(TServicePaths::schoolSettings(code));
        config.seedDigest = fixture.seedDigest;
        if (!config.write(TServicePaths::schoolSettings(code))) {
            m_errorText = QStringLiteral("Cannot write the settings of %1").arg(code);
            return false;
        }
        return startAndLogIn();
    }
    const QString database = TServicePaths::schoolDatabase(code);
    // The restore reports failure by throwing, which is turned into the false and error text that
    // callers expect.
    try {
        TFbService(QString(), firebirdAdminUser, TDatabase::firebirdAdminPassword())
            .restore(backup, database);
    } catch (const TFbError &error) {
        m_errorText = error.text();
        return false;
    }
    // Runs only after a successful restore, since it deletes the backup the database was made
    // from. The restored file then gets the service's own file permissions.
    if (!QFile::remove(backup) || !QFile::setPermissions(database, TServicePaths::filePermissions)) {
        m_errorText = QStringLiteral("Cannot place the database of %1").arg(archive);
        return false;
    }
    return startAndLogIn();
}

bool RoleSchool::startAndLogIn()
{
    if (!m_service.start()) {
        m_errorText = m_service.errorText();
        return false;
    }
    student = login(QStringLiteral("anna"), studentPassword);
    other = login(QStringLiteral("bert"), studentPassword);
    teacher = login(QStringLiteral("tess"), teacherPassword);
    admin = login(QStringLiteral("adam"), adminPassword);
    // A user number of 0 or less means a failed login. All four logins are tried before this test,
    // so the message does not say which one failed.
    if (student.userNum <= 0 || other.userNum <= 0 || teacher.userNum <= 0
        || admin.userNum <= 0) {
        m_errorText = QStringLiteral("A user of the school could not log in");
        return false;
    }
    return true;
}

QString RoleSchool::writeAsProgram(const QStringList &statements)
{
    // The port has to be read before the stop, so that the service can come back on the same
    // number and the clients' address stays valid.
    const int port = m_service.port();
    if (!m_service.stop())
        return QStringLiteral("The service did not stop");
    // A failing statement does not return early: the service is started again first. If that start
    // fails too, its error is returned in place of the statement's.
    const QString error = CloudSchoolFile(code).exec(statements);
    if (!m_service.start(port))
        return m_service.errorText();
    return error;
}

bool RoleSchool::stop()
{
    return m_service.stop();
}

// Returns a fresh session without storing it, so further logins leave the four members untouched.
RoleSchool::Session RoleSchool::login(const QString &loginName, const QString &password) const
{
    return CloudTestClient(m_service.port()).login(code, loginName, password);
}

// Refers to a member, so no copy is made and a later login into that member shows through. The
// second student cannot be reached here, only through other.
const RoleSchool::Session &RoleSchool::sessionOf(const QString &who) const
{
    return who == QLatin1String("student")   ? student
           : who == QLatin1String("teacher") ? teacher
                                             : admin;
}

// The user number is passed apart from the session, so a request can name a different user than
// the session's own. The two document builders below pass the session's own number.
QString RoleSchool::requestAttributes(const Session &session, int userNum)
{
    return QStringLiteral("version=\"1023\" school=\"%1\" programid=\"1\" userNum=\"%2\" "
                          "sessionId=\"%3\"")
        .arg(code)
        .arg(userNum)
        .arg(session.id);
}

// Escaping keeps a condition such as a < 5 from breaking the XML. Both texts go into one arg call,
// which fills the places in a single pass, so a "%1" inside the query stays as it is.
QByteArray RoleSchool::sqlDocument(const Session &session, const QString &query)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<sql %1 bindcount=\"0\">\n <query>%2</query>\n</sql>\n")
        .arg(requestAttributes(session, session.userNum), query.toHtmlEscaped())
        .toUtf8();
}

QString RoleSchool::readBatchStatement(const QString &query)
{
    return QStringLiteral(" <sql bindcount=\"0\">\n  <query>%1</query>\n </sql>\n")
        .arg(query.toHtmlEscaped());
}

// The children are inserted unescaped because they are elements already; readBatchStatement has
// escaped the query inside each of its own.
QByteArray RoleSchool::readBatchDocument(const Session &session, const QString &children)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<readbatch %1>\n%2</readbatch>\n")
        .arg(requestAttributes(session, session.userNum), children)
        .toUtf8();
}

// An answer that is not well-formed XML gives a null element, so callers should check the element
// before relying on its content.
QDomElement RoleSchool::sql(const Session &session, const QString &query) const
{
    QDomDocument answer;
    answer.setContent(CloudTestClient(m_service.port()).post(sqlDocument(session, query)).body);
    return answer.documentElement();
}
