#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "support/firebirdtestdatabase.h"
#include "support/testregistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <iostream>
#include <memory>
#include <string>

// Two local accounts on one machine, each with its own database on the
// embedded engine: one after the other and both at once. The accounts are
// real user ids without a login, entered through setpriv, so the test runs
// only as root. Both accounts share one temporary folder, as every account
// shares /tmp.
class TestFirebirdAccounts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void oneAfterTheOther_data();
    void oneAfterTheOther();
    void atOnce_data();
    void atOnce();

private:
    // The folder of one account: its home, runtime folder and database file,
    // all its own.
    struct Account
    {
        uid_t uid = 0;
        QString folder;
        QString home() const { return folder + QStringLiteral("/home"); }
        QString runtime() const { return folder + QStringLiteral("/runtime"); }
        QString databaseFile() const { return folder + QStringLiteral("/own.fdb"); }
    };

    void addRows();
    Account makeAccount(uid_t uid);
    // Starts the test program as the account; it opens the account's
    // database and keeps it open until it reads a line.
    std::unique_ptr<QProcess> start(const Account &account, bool withRuntimeFolder);
    // The account's first report: "open" and its row count, or the failure.
    static QString report(QProcess &process);
    static QString finish(QProcess &process);
    void checkEngineFolder(const Account &account, bool withRuntimeFolder);

    std::unique_ptr<QTemporaryDir> m_root;
    QString m_setpriv;
    QString m_sharedTemp;
    QList<uid_t> m_uids;
    int m_accountCount = 0;
};

namespace {

const char accountOption[] = "--open-own-database";
const int reportTimeout = 60000;

// What the program does with an account's own database at start-up: the
// engine's environment first, then the local connection. Reports on
// standard output and keeps the database open until standard input gives
// a line.
int openOwnDatabase(int argc, char *argv[])
{
    TDatabase::setFirebirdEnvironment(argv[0]);
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    int exitCode = 0;
    {
        QSqlDatabase database;
        TDatabase::addLocalConnection(database, localConnectionName, QString(),
                                      QString::fromLocal8Bit(argv[2]), firebirdAdminUser,
                                      QString());
        const bool opened = database.open();
        QSqlQuery query(database);
        if (!opened) {
            out << "failed: " << database.lastError().text().simplified() << '\n';
            exitCode = 1;
        } else if (!query.exec(QStringLiteral("RECREATE TABLE OWN_ROWS (X INTEGER)"))
                   || !query.exec(QStringLiteral("INSERT INTO OWN_ROWS (X) VALUES (1)"))
                   || !query.exec(QStringLiteral("SELECT COUNT(*) FROM OWN_ROWS"))
                   || !query.next()) {
            out << "failed: " << query.lastError().text().simplified() << '\n';
            exitCode = 1;
        } else {
            out << "open " << query.value(0).toInt() << '\n';
        }
        out.flush();
        std::string line;
        std::getline(std::cin, line);
        query.clear();
        database.close();
    }
    QSqlDatabase::removeDatabase(localConnectionName);
    return exitCode;
}

// Other users can walk down to the file: every folder above it lets them pass.
bool reachableByOthers(const QString &file)
{
    for (QString folder = QFileInfo(file).absolutePath(); folder != QLatin1String("/");
         folder = QFileInfo(folder).absolutePath()) {
        struct stat info = {};
        if (::stat(QFile::encodeName(folder).constData(), &info) != 0
            || (info.st_mode & S_IXOTH) == 0)
            return false;
    }
    return true;
}

bool changeOwner(const QString &path, uid_t uid)
{
    return ::chown(QFile::encodeName(path).constData(), uid, gid_t(uid)) == 0;
}

} // namespace

void TestFirebirdAccounts::initTestCase()
{
    if (::geteuid() != 0)
        QSKIP("Running as other accounts needs root");
    m_setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (m_setpriv.isEmpty())
        QSKIP("setpriv is not installed");
    if (!reachableByOthers(QCoreApplication::applicationFilePath()))
        QSKIP("Other accounts cannot reach the test program");

    // Two user ids that no account of the machine has.
    for (uid_t uid = 61000; m_uids.size() < 2 && uid < 62000; ++uid) {
        if (!::getpwuid(uid))
            m_uids << uid;
    }
    QCOMPARE(m_uids.size(), 2);

    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    QVERIFY(QFile::setPermissions(m_root->path(), QFile::ReadOwner | QFile::WriteOwner
                                                      | QFile::ExeOwner | QFile::ExeGroup
                                                      | QFile::ExeOther));
    m_sharedTemp = m_root->filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(m_sharedTemp));
    QCOMPARE(::chmod(QFile::encodeName(m_sharedTemp).constData(), 01777), 0);
}

void TestFirebirdAccounts::addRows()
{
    QTest::addColumn<bool>("withRuntimeFolder");
    QTest::newRow("runtime folder") << true;
    QTest::newRow("cache folder, no runtime folder") << false;
}

TestFirebirdAccounts::Account TestFirebirdAccounts::makeAccount(uid_t uid)
{
    Account account;
    account.uid = uid;
    account.folder = m_root->filePath(QStringLiteral("account%1").arg(++m_accountCount));
    if (!QDir().mkpath(account.home()) || !QDir().mkpath(account.runtime())
        || !FirebirdTestDatabase::copyOfEmptyDatabase(account.databaseFile()).isEmpty())
        return Account();
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    for (const QString &path : {account.folder, account.home(), account.runtime(),
                                account.databaseFile()}) {
        if (!changeOwner(path, uid))
            return Account();
    }
    if (!QFile::setPermissions(account.folder, ownerOnly)
        || !QFile::setPermissions(account.runtime(), ownerOnly))
        return Account();
    return account;
}

std::unique_ptr<QProcess> TestFirebirdAccounts::start(const Account &account,
                                                      bool withRuntimeFolder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "FIREBIRD_TMP",
                                 "FIREBIRD_LOCK", "USE_FBSERVER"})
        environment.remove(QLatin1String(variable));
    environment.insert(QStringLiteral("HOME"), account.home());
    environment.insert(QStringLiteral("TMPDIR"), m_sharedTemp);
    if (withRuntimeFolder)
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), account.runtime());

    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->setWorkingDirectory(account.home());
    process->start(m_setpriv,
                   QStringList{QStringLiteral("--reuid=%1").arg(account.uid),
                               QStringLiteral("--regid=%1").arg(account.uid),
                               QStringLiteral("--clear-groups"),
                               QCoreApplication::applicationFilePath()}
                       + TTestRegistry::childArguments(
                           {QLatin1String(accountOption), account.databaseFile()}));
    return process;
}

QString TestFirebirdAccounts::report(QProcess &process)
{
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(reportTimeout))
            return QStringLiteral("no report: ") + QString::fromLocal8Bit(process.readAll())
                   + QString::fromLocal8Bit(process.readAllStandardError());
    }
    return QString::fromLocal8Bit(process.readLine()).trimmed();
}

// Lets the account close its database; its exit code, with what it wrote
// to standard error when it failed.
QString TestFirebirdAccounts::finish(QProcess &process)
{
    process.write("close\n");
    process.closeWriteChannel();
    if (!process.waitForFinished(reportTimeout))
        return QStringLiteral("still running");
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("exit %1: ").arg(process.exitCode())
               + QString::fromLocal8Bit(process.readAllStandardError());
    return QStringLiteral("exit 0");
}

// The engine's files went to a folder of the account's own, closed to others.
void TestFirebirdAccounts::checkEngineFolder(const Account &account, bool withRuntimeFolder)
{
    const QString folder = (withRuntimeFolder ? account.runtime()
                                              : account.home() + QStringLiteral("/.cache"))
                           + QStringLiteral("/velmora-firebird");
    struct stat info = {};
    QCOMPARE(::stat(QFile::encodeName(folder).constData(), &info), 0);
    QCOMPARE(info.st_uid, account.uid);
    QCOMPARE(info.st_mode & 07777, mode_t(0700));
    QVERIFY(!QDir(folder).isEmpty());
}

void TestFirebirdAccounts::oneAfterTheOther_data()
{
    addRows();
}

void TestFirebirdAccounts::oneAfterTheOther()
{
    QFETCH(bool, withRuntimeFolder);
    for (const uid_t uid : qAsConst(m_uids)) {
        const Account account = makeAccount(uid);
        QVERIFY(!account.folder.isEmpty());
        const std::unique_ptr<QProcess> process = start(account, withRuntimeFolder);
        QCOMPARE(report(*process), QStringLiteral("open 1"));
        QCOMPARE(finish(*process), QStringLiteral("exit 0"));
        checkEngineFolder(account, withRuntimeFolder);
    }
    QVERIFY(QDir(m_sharedTemp).isEmpty());
}

void TestFirebirdAccounts::atOnce_data()
{
    addRows();
}

void TestFirebirdAccounts::atOnce()
{
    QFETCH(bool, withRuntimeFolder);
    const Account first = makeAccount(m_uids.at(0));
    const Account second = makeAccount(m_uids.at(1));
    QVERIFY(!first.folder.isEmpty() && !second.folder.isEmpty());
    const std::unique_ptr<QProcess> firstProcess = start(first, withRuntimeFolder);
    const std::unique_ptr<QProcess> secondProcess = start(second, withRuntimeFolder);
    // Each reports only once its database is open, and keeps it open until
    // told to finish: both are open together.
    const QString firstReport = report(*firstProcess);
    const QString secondReport = report(*secondProcess);
    const QString firstExit = finish(*firstProcess);
    const QString secondExit = finish(*secondProcess);
    QCOMPARE(firstReport, QStringLiteral("open 1"));
    QCOMPARE(secondReport, QStringLiteral("open 1"));
    QCOMPARE(firstExit, QStringLiteral("exit 0"));
    QCOMPARE(secondExit, QStringLiteral("exit 0"));
    checkEngineFolder(first, withRuntimeFolder);
    checkEngineFolder(second, withRuntimeFolder);
    QVERIFY(QDir(m_sharedTemp).isEmpty());
}

static int runTest(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], accountOption) == 0)
        return openOwnDatabase(argc, argv);
    QCoreApplication application(argc, argv);
    TestFirebirdAccounts test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

KORVEL_TEST_MAIN_FUNCTION(runTest)

#include "tst_firebirdaccounts.moc"
