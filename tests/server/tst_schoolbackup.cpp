// A school's backup and restore through the service's own commands: a
// backup, a change, a restore, and the change is gone with every table's
// rows as they were and the logins answered by the real service after it;
// the same while the service serves the school; and the backups and
// restores refused without touching the school.

#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/resourcesearchpaths.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "server/cloudschool.h"
#include "server/cloudsessionfile.h"
#include "server/schoolbackup.h"
#include "server/schoolsetup.h"
#include "server/servicepaths.h"
#include "support/cloudserviceprocess.h"
#include "support/cloudtestclient.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

const QString school = QStringLiteral("BACKUP");
const QString teacherLogin = QStringLiteral("maria");
const QString newcomerLogin = QStringLiteral("newcomer");
const QString password = QStringLiteral("Cello-Suite6");
constexpr int application = 1;
// Where the engine finds its message file.
const char messageFolderVariable[] = "FIREBIRD_MSG";

} // namespace

class TestSchoolBackup : public QObject
{
    Q_OBJECT

private slots:
    // The test functions run in this order and build on each other: backupChangeRestore needs a
    // school without the newcomer, whom backupWhileServed adds for good, and the last case of
    // refused restores from the school.fbk that backupChangeRestore wrote.
    void initTestCase();
    void cleanup();
    void backupChangeRestore();
    void backupWhileServed();
    void refused_data();
    void refused();

private:
    QString backupFile(const QString &name) const { return m_backups.filePath(name); }
    // Every table's rows of the school, read in this process.
    QMap<QString, qint64> schoolRows() const;
    bool hasNewcomer() const;
    // The school's sessions kept in the service's database; -1 when it
    // cannot be read.
    static int keptSessions();
    int command(const QStringList &arguments, QString *error = nullptr) const;
    // Starts the service and logs the teacher in; the newcomer's login
    // answers as expected.
    bool serveAndLogIn(bool newcomerExpected);

    // Members are destroyed in reverse order, so the service object goes first and the home folder
    // last.
    TemporaryHome m_home;
    QTemporaryDir m_backups;
    CloudServiceProcess m_service;
};

// The school and its teacher are made once and shared by the tests that follow. The engine's
// environment and the resource paths are set in this process too, since the tests open the
// school's database here as well as through the service's commands.
void TestSchoolBackup::initTestCase()
{
    QVERIFY(m_home.isValid());
    QVERIFY(m_backups.isValid());
    TDatabase::setFirebirdEnvironment("");
    initResourceSearchPaths();
    TProgramSettings::instance()->setApplication(application);
    QVERIFY(m_service.initSchool(school));
    QVERIFY(m_service.addUser(school, teacherLogin, TUser::Teacher, password));
}

// Runs after each test function and each data row. A failed check returns from the test early and
// can leave the service running, which would get in the way of the next restore.
void TestSchoolBackup::cleanup()
{
    if (m_service.isRunning())
        QVERIFY(m_service.stop());
}

// A failure is only logged, and the map comes back with whatever was counted until then, possibly
// nothing. Callers that compare two results must therefore first make sure that one of them is
// plausible.
QMap<QString, qint64> TestSchoolBackup::schoolRows() const
{
    TTaskResult result;
    TCloudSchool opened(school);
    QMap<QString, qint64> rows;
    if (!opened.open(result) || !TSchoolBackup::countRows(result, opened.database(), rows))
        qWarning() << result.fullText();
    return rows;
}

bool TestSchoolBackup::hasNewcomer() const
{
    TTaskResult result;
    return TSchoolSetup::hasUser(result, school, newcomerLogin);
}

// Counts only this school's rows, as the session database is the service's own and not a school's.
// The -1 matches neither "some sessions" nor "no sessions", so an unreadable database fails both
// checks in backupWhileServed.
int TestSchoolBackup::keptSessions()
{
    TTaskResult result;
    TCloudSessionFile file(TServicePaths::sessionDatabase());
    QVector<TCloudSessionFile::Row> rows;
    if (!file.open(result)
        || !file.readLive(result, QDateTime::currentDateTimeUtc().addDays(-1), rows))
        return -1;
    return int(std::count_if(rows.cbegin(), rows.cend(),
                             [](const TCloudSessionFile::Row &row) { return row.school == school; }));
}

// Returns the command's exit code: the tests expect 0 for success and 1 for a refusal, with the
// reason in error. The command gets no input.
int TestSchoolBackup::command(const QStringList &arguments, QString *error) const
{
    return m_service.runCommand(arguments, QByteArray(), error);
}

// The teacher must get in whatever is expected of the newcomer, so that a refused newcomer means a
// missing user and not a service that answers nobody. The service is left running for the caller
// or for cleanup to stop.
bool TestSchoolBackup::serveAndLogIn(bool newcomerExpected)
{
    if (!m_service.start())
        return false;
    const CloudTestClient client(m_service.port());
    const bool newcomerIn = client.login(school, newcomerLogin, password).userNum > 0;
    return client.login(school, teacherLogin, password).userNum > 0
           && newcomerIn == newcomerExpected;
}

void TestSchoolBackup::backupChangeRestore()
{
    QVERIFY(!hasNewcomer());
    const QMap<QString, qint64> before = schoolRows();
    // Without these two checks, a count that failed both before and after the restore would
    // compare as two equal, empty maps.
    QVERIFY(before.value(QStringLiteral("G_USER")) > 0);
    QVERIFY(before.size() > 100);

    const QString file = backupFile(QStringLiteral("school.fbk"));
    QString backupError;
    QVERIFY2(command({QStringLiteral("backup"), school, file}, &backupError) == 0,
             qPrintable(backupError));
    // It holds the users' password hashes.
    const QFile::Permissions permissions = QFileInfo(file).permissions();
    QVERIFY(permissions.testFlag(QFile::ReadOwner));
    QVERIFY(!(permissions & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther
                             | QFile::WriteOther)));

    // The newcomer is added after the backup was written, so a true restore has to remove this
    // login again.
    QVERIFY(m_service.addUser(school, newcomerLogin, TUser::Student, password));
    QVERIFY(hasNewcomer());
    // The counts must differ here, or their being equal after the restore would prove nothing.
    QVERIFY(schoolRows() != before);

    QString error;
    QCOMPARE(command({QStringLiteral("restore"), school, file}, &error), 0);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!hasNewcomer());
    QCOMPARE(schoolRows(), before);
    // The restore works on a file of this name beside the school's database, and none may be left
    // behind once it has succeeded.
    QVERIFY(!QFile::exists(TServicePaths::schoolDatabase(school) + QStringLiteral(".restoring")));
    QVERIFY(serveAndLogIn(false));
}

void TestSchoolBackup::backupWhileServed()
{
    QVERIFY(m_service.addUser(school, newcomerLogin, TUser::Student, password));
    // Counted before the logins, while the backup is made after them. The last comparison with
    // these counts therefore also relies on a login adding no rows to the counted tables.
    const QMap<QString, qint64> served = schoolRows();
    // The service holds the school's file from the login on.
    QVERIFY(serveAndLogIn(true));
    const QString file = backupFile(QStringLiteral("served.fbk"));
    QString error;
    QCOMPARE(command({QStringLiteral("backup"), school, file}, &error), 0);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(QFileInfo(file).size() > 0);
    // Written by the serving service's engine, which holds the file.
    QFile log(TServicePaths::logFile());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains("backup of BACKUP written"));
    // A restore under the serving service is refused, the school served on.
    QCOMPARE(command({QStringLiteral("restore"), school, file}, &error), 1);
    QVERIFY2(error.contains(QStringLiteral("already running")), qPrintable(error));
    QVERIFY(CloudTestClient(m_service.port()).login(school, teacherLogin, password).userNum > 0);
    QVERIFY(m_service.stop());

    // The service is stopped, so this user is added directly in this process. He comes after the
    // backup and must be gone after the restore, while the newcomer, who was in it, must stay.
    TTaskResult result;
    QVERIFY(TSchoolSetup::addUser(result, school, QStringLiteral("latecomer"), TUser::Student,
                                  password));
    QVERIFY(schoolRows() != served);
    // The logins under the service left sessions that outlive its stop. This has to hold first, or
    // the zero after the restore would show nothing.
    QVERIFY(keptSessions() > 0);
    QCOMPARE(command({QStringLiteral("restore"), school, file}, &error), 0);
    QCOMPARE(schoolRows(), served);
    // Its user numbers may name other users now.
    QCOMPARE(keptSessions(), 0);
    QVERIFY(!TSchoolSetup::hasUser(result, school, QStringLiteral("latecomer")));
    // Unlike in backupChangeRestore, the newcomer is expected to get in, as the backup was made
    // with that login in the school.
    QVERIFY(serveAndLogIn(true));
}

void TestSchoolBackup::refused_data()
{
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("code");
    // Under the backups' folder unless absolute.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("fileContent");
    QTest::addColumn<QString>("message");
    // The engine's messages are missing, so that its restore reports nothing.
    QTest::addColumn<bool>("withoutMessages");

    // Data functions run after initTestCase, so the paths are asked for here, when the school
    // already exists.
    const QString schoolFolder = TServicePaths::schoolFolder(school);
    QTest::newRow("backup into the school's folder")
        << "backup" << school << schoolFolder + QStringLiteral("/copy.fbk") << QByteArray()
        << "A backup is not written into the cloud service's folder." << false;
    QTest::newRow("backup over the sessions")
        << "backup" << school << TServicePaths::sessionDatabase() << QByteArray()
        << "A backup is not written into the cloud service's folder." << false;
    QTest::newRow("backup into no folder")
        << "backup" << school << "missing/school.fbk" << QByteArray()
        << "The backup's folder does not exist." << false;
    QTest::newRow("backup of no school")
        << "backup" << "NOSUCH" << "none.fbk" << QByteArray() << "There is no school NOSUCH." << false;
    QTest::newRow("restore of no file")
        << "restore" << school << "missing.fbk" << QByteArray() << "Cannot read the backup file." << false;
    // The content is written to the file before the command runs, so the file can be read but is
    // no backup. The message is matched as a part of the error, and here only its beginning is
    // given.
    QTest::newRow("restore of another file")
        << "restore" << school << "notes.fbk" << QByteArray("not a backup\n")
        << "Restoring" << false;
    QTest::newRow("restore to no school")
        << "restore" << "NOSUCH" << "missing.fbk" << QByteArray() << "There is no school NOSUCH." << false;
    // The backup itself is good: with the engine's messages at hand, the same file was restored
    // before. Only the missing report of rows makes the command refuse it.
    QTest::newRow("restore that reports no rows")
        << "restore" << school << "school.fbk" << QByteArray()
        << "The restore reported the rows of no table." << true;
}

void TestSchoolBackup::refused()
{
    QFETCH(QString, verb);
    QFETCH(QString, code);
    QFETCH(QString, file);
    QFETCH(QByteArray, fileContent);
    QFETCH(QString, message);
    QFETCH(bool, withoutMessages);
    // Names without a folder land in the temporary backups' folder. The absolute ones point into
    // the service's own folder, where a backup must be turned away.
    const QString path = QFileInfo(file).isAbsolute() ? file : backupFile(file);
    if (!fileContent.isEmpty()) {
        QFile written(path);
        QVERIFY(written.open(QIODevice::WriteOnly));
        written.write(fileContent);
    }
    // For a backup this is mostly false, so the refusal must leave no new file. For a restore from
    // an existing file it is true, and the file must still be there.
    const bool existed = QFile::exists(path);
    // The whole database is kept as bytes, since equal row counts would not show a changed page.
    // The file is closed when the lambda returns, before the command runs.
    const QByteArray database = [] {
        QFile file(TServicePaths::schoolDatabase(school));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    QString error;
    QTemporaryDir noMessages;
    // An empty folder stands in for the engine's message folder, and the command must see it
    // through the environment.
    if (withoutMessages)
        qputenv(messageFolderVariable, QFile::encodeName(noMessages.path()));
    const int exitCode = command({verb, code, path}, &error);
    // Unset before the first check, because a failing check returns at once and would leave the
    // setting to whatever runs next.
    qunsetenv(messageFolderVariable);
    QCOMPARE(exitCode, 1);
    QVERIFY2(error.contains(message), qPrintable(error));
    QCOMPARE(QFile::exists(path), existed);
    QFile after(TServicePaths::schoolDatabase(school));
    QVERIFY(after.open(QIODevice::ReadOnly));
    QVERIFY(after.readAll() == database);
    // Looks for partly written files, named like the backup with something added after ".fbk.".
    // Hidden files are asked for as well, since the listing otherwise leaves out names that begin
    // with a dot. A folder that does not exist gives an empty list.
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Hidden | QDir::Files)
                 .filter(QStringLiteral(".fbk.")),
             QStringList());
    QVERIFY(!QFile::exists(TServicePaths::schoolDatabase(school) + QStringLiteral(".restoring")));
}

KORVEL_TEST_GUILESS_MAIN(TestSchoolBackup)
#include "tst_schoolbackup.moc"
