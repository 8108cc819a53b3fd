/*
 * Tests how TDatabase sets up named QSqlDatabase connections for Firebird, SQLite and the HTTP
 * driver, and how it prepares the process environment for the Firebird engine. Names entered in a
 * shared list are closed and removed by cleanup after each run, even when a check has failed
 * halfway. Tests that change the current folder or the engine's variables save the old state, make
 * the call under test, restore what they saved and only then compare the outcome, because a failed
 * check leaves the function at once.
 */
#include "cloud/httpibase.h"
#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/settings/programsettings.h"
#include "support/firebirdtestdatabase.h"
#include "support/sqlitetestfiles.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

// Building and opening the program's named connections.
class TestDatabase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    // Qt Test runs a slot once for each row that the slot of the same name ending in _data adds,
    // and runs cleanup after each of these rows, so no row sees the connections of the one before.
    void firebirdHostCarriesPort_data();
    void firebirdHostCarriesPort();
    void otherDriversKeepHostAndPort();
    void replacingAnOpenConnectionClosesIt();
    void cloudConnections_data();
    void cloudConnections();
    void cloudDriverRegisteredOnce();
    void isCloudInAnyCase();
    void isLocal_data();
    void isLocal();
    void sqliteConnectionAttachesUserFile();
    void sqliteFailures_data();
    void sqliteFailures();
    void defaultLocalDatabase();
    void defaultLocalDatabaseFailureIsShown();
    void firebirdEnvironment_data();
    void firebirdEnvironment();
    void timeZoneIsNamedOnce_data();
    void timeZoneIsNamedOnce();
    void carriedEngineTree_data();
    void carriedEngineTree();

private:
    // Connections the running test has made or is about to make. A name goes in before the
    // connection exists; for a name that was never used, Qt's look-up and removal do nothing.
    QStringList m_names;
};

void TestDatabase::initTestCase()
{
    FirebirdTestDatabase::prepareEnvironment();
    // An inherited USE_FBSERVER would make localServerHost() answer localhost instead of an empty
    // host and so change what the tests connect to.
    qunsetenv("USE_FBSERVER");
}

void TestDatabase::cleanup()
{
    for (const QString &name : qAsConst(m_names)) {
        // The argument false keeps Qt from opening the connection merely to close it. The handle
        // is a temporary that is gone before the next line; a handle still alive there would make
        // Qt warn that the connection is in use.
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    m_names.clear();
    // The isLocal test sets this variable and relies on its removal here, so that its next row
    // starts without it.
    qunsetenv("USE_FBSERVER");
}

// The port becomes part of the host name only if it is neither 0 nor 3050: port 3051 turns server
// into server/3051. A host that already names a port keeps its own, and an empty host stays empty
// whatever the port.
void TestDatabase::firebirdHostCarriesPort_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("hostName");
    QTest::newRow("standard port") << "server" << 3050 << "server";
    QTest::newRow("no port") << "server" << 0 << "server";
    QTest::newRow("other port") << "server" << 3051 << "server/3051";
    QTest::newRow("host holding a port") << "server/3052" << 3051 << "server/3052";
    QTest::newRow("embedded") << "" << 3050 << "";
}

void TestDatabase::firebirdHostCarriesPort()
{
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, hostName);
    QSqlDatabase db;
    m_names << QStringLiteral("network");
    TDatabase::addNetworkConnection(db, QStringLiteral("network"), host, QStringLiteral("KORVEL5"),
                                    QStringLiteral("KORVELSOFTWARE"), QStringLiteral("secret"),
                                    port);
    QCOMPARE(db.hostName(), hostName);
    // Qt reports -1 for a port that was never set, so the port must travel in the host name alone
    // and not a second time here.
    QCOMPARE(db.port(), -1);
    QCOMPARE(db.connectOptions(), QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
    QCOMPARE(db.driverName(), firebirdDriverName);
    QCOMPARE(db.databaseName(), QStringLiteral("KORVEL5"));
    QCOMPARE(db.userName(), QStringLiteral("KORVELSOFTWARE"));
    QCOMPARE(db.password(), QStringLiteral("secret"));
    // Adding a connection only describes it; opening is left to the caller.
    QVERIFY(!db.isOpen());
}

// The joining of host and port is for Firebird only. With the SQLite driver name both stay in
// their own fields, and no character set option is added.
void TestDatabase::otherDriversKeepHostAndPort()
{
    QSqlDatabase db;
    m_names << QStringLiteral("other");
    TDatabase::addConnection(db, QStringLiteral("other"), QStringLiteral("server"),
                             QStringLiteral("file.db"), QString(), QString(), 3051,
                             sqliteDriverName);
    QCOMPARE(db.hostName(), QStringLiteral("server"));
    QCOMPARE(db.port(), 3051);
    QCOMPARE(db.connectOptions(), QString());
}

// Adding a connection under a name in use must close the old one first. The handle named old stays
// alive to show that it was closed and not just forgotten.
void TestDatabase::replacingAnOpenConnectionClosesIt()
{
    FirebirdTestDatabase fixture;
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    QSqlDatabase old = fixture.database();
    QVERIFY(old.isOpen());

    // The warning comes because old still refers to the connection. It is also required: Qt Test
    // fails a test whose expected message never appears.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("still in use")));
    QSqlDatabase db;
    TDatabase::addLocalConnection(db, fixture.connectionName(), TDatabase::localServerHost(),
                                  fixture.filePath(), firebirdAdminUser,
                                  TDatabase::firebirdAdminPassword());
    QVERIFY(!old.isOpen());
    QVERIFY(!db.isOpen());
    QVERIFY2(db.open(), qPrintable(db.lastError().text()));
    QSqlQuery query(db);
    // The text has five letters but seven bytes in UTF-8, so it comes back unchanged only if
    // client and engine agree on the encoding in both directions.
    QVERIFY(query.exec(QStringLiteral("SELECT CAST('Grüße' AS VARCHAR(10)) FROM RDB$DATABASE")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("Grüße"));
}

// Options are joined with a semicolon and a blank, the token first; with neither token nor SSL the
// string is empty.
void TestDatabase::cloudConnections_data()
{
    QTest::addColumn<bool>("token");
    QTest::addColumn<bool>("ssl");
    QTest::addColumn<QString>("options");
    QTest::newRow("login") << false << false << "";
    QTest::newRow("login with SSL") << false << true << "USE_SSL";
    QTest::newRow("token") << true << false << "USE_TOKEN";
    QTest::newRow("token with SSL") << true << true << "USE_TOKEN; USE_SSL";
}

void TestDatabase::cloudConnections()
{
    QFETCH(bool, token);
    QFETCH(bool, ssl);
    QFETCH(QString, options);
    QSqlDatabase db;
    m_names << mainConnectionName;
    // A token takes the place of the database name, and user and password stay empty. A login
    // fills all three fields.
    if (token) {
        TDatabase::addCloudTokenConnection(db, mainConnectionName, QStringLiteral("cloud.host"),
                                           QStringLiteral("TOKEN123"), 443, ssl);
        QCOMPARE(db.databaseName(), QStringLiteral("TOKEN123"));
        QCOMPARE(db.userName(), QString());
        QCOMPARE(db.password(), QString());
    } else {
        TDatabase::addCloudConnection(db, mainConnectionName, QStringLiteral("SCHOOL"),
                                      QStringLiteral("teacher"), QStringLiteral("pw"), 443, ssl,
                                      QStringLiteral("cloud.host"));
        QCOMPARE(db.databaseName(), QStringLiteral("SCHOOL"));
        QCOMPARE(db.userName(), QStringLiteral("teacher"));
        QCOMPARE(db.password(), QStringLiteral("pw"));
    }
    QCOMPARE(db.connectOptions(), options);
    QCOMPARE(db.hostName(), QStringLiteral("cloud.host"));
    QCOMPARE(db.port(), 443);
    QVERIFY(TDatabase::isCloud(db));
    QVERIFY(!TDatabase::isLocal(db));

    // The time-out is a field of the driver object, so the test needs the real driver class and
    // not only the driver's name. The same pointer reads 30 and later 45, which shows that the
    // setter changes the existing driver and does not replace it.
    auto *driver = qobject_cast<THttpIBase::Driver *>(db.driver());
    QVERIFY(driver);
    QCOMPARE(driver->responseTimeout, 30);
    TDatabase::setCloudResponseTimeout(45, db);
    QCOMPARE(driver->responseTimeout, 45);
}

// Every cloud connection needs the driver to be registered with Qt. Ten connections, cloud0 to
// cloud9, must still leave a single entry in Qt's list of drivers.
void TestDatabase::cloudDriverRegisteredOnce()
{
    for (int i = 0; i < 10; ++i) {
        const QString name = QStringLiteral("cloud%1").arg(i);
        m_names << name;
        QSqlDatabase db;
        TDatabase::addCloudConnection(db, name, QStringLiteral("SCHOOL"), QString(), QString(), 0,
                                      false, QString());
        QVERIFY(qobject_cast<THttpIBase::Driver *>(db.driver()));
    }
    QCOMPARE(QSqlDatabase::drivers().count(cloudDriverName), 1);

    // A Firebird connection is no cloud connection and takes no time-out.
    FirebirdTestDatabase fixture;
    TDatabase::setCloudResponseTimeout(45, fixture.database());
    QVERIFY(!TDatabase::isCloud(fixture.database()));
}

// Qt finds no driver under the lower-case name and prints the two warnings expected here. The
// connection then has no working driver, so isCloud() can only go by the driver name, without
// regard to case.
void TestDatabase::isCloudInAnyCase()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("driver not loaded")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("available drivers")));
    m_names << QStringLiteral("lower");
    const QSqlDatabase db =
        QSqlDatabase::addDatabase(QStringLiteral("httpibase"), QStringLiteral("lower"));
    QVERIFY(TDatabase::isCloud(db));
}

// An empty host is local in either case. The name localhost, in any case, counts as local only
// while USE_FBSERVER is set, and another host name is not local even then.
void TestDatabase::isLocal_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("useServer");
    QTest::addColumn<bool>("local");
    QTest::newRow("embedded") << "" << false << true;
    QTest::newRow("embedded, server in use") << "" << true << true;
    QTest::newRow("LOCALHOST, server in use") << "LOCALHOST" << true << true;
    QTest::newRow("localhost, no server in use") << "localhost" << false << false;
    QTest::newRow("remote host") << "server" << true << false;
}

void TestDatabase::isLocal()
{
    QFETCH(QString, host);
    QFETCH(bool, useServer);
    QFETCH(bool, local);
    // The value set is empty, so it is the presence of the variable that counts and not its
    // content.
    if (useServer)
        qputenv("USE_FBSERVER", "");
    QCOMPARE(TDatabase::localServerHost(), useServer ? QStringLiteral("localhost") : QString());
    QSqlDatabase db;
    m_names << localConnectionName;
    TDatabase::addLocalConnection(db, localConnectionName, host, QStringLiteral("file.fdb"),
                                  firebirdAdminUser, TDatabase::firebirdAdminPassword());
    QCOMPARE(TDatabase::isLocal(db), local);
}

// The content file is the main database and loses its write permission; the user file is attached
// to it under the name USERDATA. SQLite keeps an attachment for one connection only, so a clone
// has to be given the user file again.
void TestDatabase::sqliteConnectionAttachesUserFile()
{
    SqliteTestFiles files;
    QVERIFY(files.isValid());
    // A quotation mark in the file name must not break the statement.
    const QString userFile = QDir(QFileInfo(files.userFilePath()).path())
                                 .filePath(QStringLiteral("it's \"user\".db"));
    // SqliteTestFiles::create returns an error text, and an empty string means success.
    QCOMPARE(SqliteTestFiles::create(files.dataFilePath(),
                                     {QStringLiteral("CREATE TABLE C_CONTENT (ID INTEGER)")}),
             QString());
    QCOMPARE(SqliteTestFiles::create(userFile, {QStringLiteral("CREATE TABLE G_OWN (ID INTEGER)"),
                                                QStringLiteral("INSERT INTO G_OWN VALUES (5)")}),
             QString());

    QSqlDatabase db;
    TTaskResult result;
    m_names << QStringLiteral("sqlite") << QStringLiteral("sqlite-clone");
    QVERIFY2(TDatabase::addSqliteConnection(db, result, QStringLiteral("sqlite"),
                                            files.dataFilePath(), userFile),
             qPrintable(result.fullText()));
    // The user's own write permission follows from the owner's, except for
    // an administrator, who may write anything.
    const QFileDevice::Permissions writable =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    // All three write bits must be gone, not just the owner's, while the owner must still be able
    // to read.
    QCOMPARE(QFile::permissions(files.dataFilePath()) & writable, QFileDevice::Permissions());
    QVERIFY(QFile::permissions(files.dataFilePath()) & QFileDevice::ReadOwner);

    // The first round queries the connection itself. The second starts from an invalid handle,
    // which makes the loop clone the first connection and run the same query on the clone.
    for (const QSqlDatabase &connection : {db, QSqlDatabase()}) {
        QSqlDatabase use = connection;
        if (!use.isValid()) {
            QVERIFY2(TDatabase::cloneSqliteConnection(use, result, db,
                                                      QStringLiteral("sqlite-clone"), userFile),
                     qPrintable(result.fullText()));
            QCOMPARE(use.connectionName(), QStringLiteral("sqlite-clone"));
        }
        QSqlQuery query(use);
        QVERIFY(query.exec(QStringLiteral("SELECT ID FROM USERDATA.G_OWN")));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 5);
    }
}

void TestDatabase::sqliteFailures_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("content file is no database") << "garbage";
    QTest::newRow("folder missing") << "missing folder";
}

// Both failures must return false, put a database error with a message into the result and leave
// the connection closed.
void TestDatabase::sqliteFailures()
{
    QFETCH(QString, failure);
    SqliteTestFiles files;
    QVERIFY(files.isValid());
    QString dataFile = files.dataFilePath();
    if (failure == QLatin1String("garbage")) {
        // The file object is destroyed at the end of this block, which writes out and closes the
        // 4096 letters before SQLite opens the file. Without SQLite's header they cannot pass for
        // a database.
        QFile garbage(dataFile);
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(4096, 'x'));
    } else {
        // SQLite creates a missing file but not missing folders, so this path cannot be opened.
        dataFile = files.dataFilePath() + QStringLiteral("/missing/data.db");
    }

    QSqlDatabase db;
    TTaskResult result;
    m_names << QStringLiteral("sqlite");
    QVERIFY(!TDatabase::addSqliteConnection(db, result, QStringLiteral("sqlite"), dataFile,
                                            files.userFilePath()));
    QCOMPARE(result.code(), int(TTaskResult::DatabaseError));
    QVERIFY(!result.message().isEmpty());
    QVERIFY(!db.isOpen());
    // Write permission is taken away even when the connection then fails. The other row has no
    // file whose permissions could be asked for.
    if (failure == QLatin1String("garbage"))
        QVERIFY(!(QFile::permissions(dataFile) & QFileDevice::WriteOwner));
}

void TestDatabase::defaultLocalDatabase()
{
    FirebirdTestDatabase fixture;
    QVERIFY(fixture.isValid());
    // The default database is opened by the relative name ./korvel5.fdb, so a copy under that name
    // is put into the folder that becomes the current one.
    QVERIFY(QFile::copy(fixture.filePath(), QDir(fixture.folderPath()).filePath(localDatabaseFileName)));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(fixture.folderPath()));
    m_names << mainConnectionName;
    const QSqlDatabase db = TDatabase::openDefaultLocalDatabase(QStringLiteral("Caption"));
    // The old folder comes back before the first check on the result; otherwise a failure would
    // leave later tests in a folder that the fixture removes.
    QDir::setCurrent(previous);
    QVERIFY(db.isOpen());
    QCOMPARE(db.connectionName(), mainConnectionName);
    QCOMPARE(db.databaseName(), QStringLiteral("./korvel5.fdb"));
    QCOMPARE(db.userName(), QStringLiteral("SYSDBA"));
    QCOMPARE(db.password(), TProgramSettings::instance()->firebirdAdminPassword);
    QCOMPARE(db.password(), QStringLiteral("quillbarn"));
}

void TestDatabase::defaultLocalDatabaseFailureIsShown()
{
    QTemporaryDir empty;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(empty.path()));
    QString shownTitle;
    QString shownText;
    // The message box blocks the call below in its own event loop, and the timer fires inside that
    // loop. It notes title and text and presses Enter to let the call return. If no box is shown,
    // both strings stay empty and the comparisons fail.
    QTimer::singleShot(0, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shownTitle = box->windowTitle();
            shownText = box->text();
            QTest::keyClick(box, Qt::Key_Enter);
        }
    });
    m_names << mainConnectionName;
    const QSqlDatabase db = TDatabase::openDefaultLocalDatabase(QStringLiteral("Caption"));
    QDir::setCurrent(previous);
    QVERIFY(!db.isOpen());
    QCOMPARE(shownTitle, QStringLiteral("Caption"));
    QVERIFY2(shownText.startsWith(QStringLiteral("Couldn't connect to database ./korvel5.fdb with "
                                                 "user SYSDBA - error message shown below.\n\n")),
             qPrintable(shownText));
    // The fixed opening has 90 characters, so a length above 100 shows that an error message of
    // some length follows it.
    QVERIFY(shownText.size() > 100);
}

// The base folder is the runtime folder if its variable has a value, else the cache folder. A
// variable that is set but empty counts as unset, as the third row shows.
void TestDatabase::firebirdEnvironment_data()
{
    QTest::addColumn<bool>("runtimeFolderSet");
    QTest::addColumn<QString>("runtimeFolder");
    QTest::addColumn<QString>("expectedBase");
    QTest::addColumn<bool>("leftOpen");
    QTest::newRow("runtime folder") << true << "runtime" << "runtime" << false;
    QTest::newRow("no runtime folder") << false << "" << "cache" << false;
    QTest::newRow("empty runtime folder variable") << true << "" << "cache" << false;
    QTest::newRow("an open folder from before is closed") << true << "runtime" << "runtime" << true;
}

// The engine's lock and temporary files go to a folder of the user's own
// that no one else may enter: in the session's runtime folder, else in the
// user's cache folder.
void TestDatabase::firebirdEnvironment()
{
    QFETCH(bool, runtimeFolderSet);
    QFETCH(QString, runtimeFolder);
    QFETCH(QString, expectedBase);
    QFETCH(bool, leftOpen);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // In the first three rows neither this folder nor its parent exists yet, so the call has to
    // create the whole path.
    const QString expected = folder.filePath(expectedBase) + QStringLiteral("/velmora-firebird");
    if (leftOpen) {
        QVERIFY(QDir().mkpath(expected));
        // Qt's hexadecimal digits stand for owner, user, group and others, so 0x7777 gives
        // everyone full access. The call must narrow the existing folder to 0700.
        QVERIFY(QFile::setPermissions(expected, QFile::Permissions(0x7777)));
    }

    const QList<QByteArray> variables{"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", firebirdTmpVariable,
                                      firebirdLockVariable};
    // The flag keeps apart a variable that was unset and one that was empty, since qgetenv returns
    // an empty value for both.
    QList<QPair<bool, QByteArray>> saved;
    for (const QByteArray &variable : variables)
        saved.append({qEnvironmentVariableIsSet(variable), qgetenv(variable)});
    if (runtimeFolderSet)
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder.isEmpty()
                                                          ? QString()
                                                          : folder.filePath(runtimeFolder)));
    else
        qunsetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(folder.filePath(QStringLiteral("cache"))));
    TDatabase::setFirebirdEnvironment("/opt/velmora/bin/velmora");
    const QByteArray tmp = qgetenv(firebirdTmpVariable);
    const QByteArray lock = qgetenv(firebirdLockVariable);
    for (int i = 0; i < variables.size(); ++i) {
        if (saved.at(i).first)
            qputenv(variables.at(i), saved.at(i).second);
        else
            qunsetenv(variables.at(i));
    }

    QCOMPARE(QFile::decodeName(tmp), expected);
    QCOMPARE(lock, tmp);
    // lstat does not follow a symbolic link, so a link to a folder would fail the S_ISDIR check.
    // The mask 07777 also covers the set-id and sticky bits, so the mode must be exactly 0700.
    struct stat info = {};
    QCOMPARE(::lstat(tmp.constData(), &info), 0);
    QVERIFY(S_ISDIR(info.st_mode));
    QCOMPARE(info.st_mode & 07777, mode_t(0700));
    QCOMPARE(info.st_uid, ::geteuid());
}

void TestDatabase::timeZoneIsNamedOnce_data()
{
    QTest::addColumn<bool>("set");
    QTest::addColumn<QByteArray>("given");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("unset") << false << QByteArray() << QByteArray(":/etc/localtime");
    QTest::newRow("a zone of the user's") << true << QByteArray("Pacific/Auckland")
                                          << QByteArray("Pacific/Auckland");
    // An empty TZ is a choice of its own and must stay empty; treating it like an unset one would
    // move the user from universal time to the system's zone.
    QTest::newRow("empty, universal time") << true << QByteArray("") << QByteArray("");
}

// An unset TZ becomes the system's zone file, whose local times are the
// ones the program had without it; a TZ of the user's stays.
void TestDatabase::timeZoneIsNamedOnce()
{
    QFETCH(bool, set);
    QFETCH(QByteArray, given);
    QFETCH(QByteArray, expected);
    const QByteArray variable("TZ");
    const bool wasSet = qEnvironmentVariableIsSet(variable);
    const QByteArray saved = qgetenv(variable);
    if (set)
        qputenv(variable, given);
    else
        qunsetenv(variable);
    // One date in July and one in January cover both halves of the year, so a zone that loses its
    // summer time rule is noticed. The offsets are taken after the row's TZ is set and before the
    // call.
    const QDateTime summer(QDate(2026, 7, 1), QTime(12, 0));
    const QDateTime winter(QDate(2026, 1, 1), QTime(12, 0));
    const QList<int> offsets{summer.offsetFromUtc(), winter.offsetFromUtc()};
    TDatabase::setFirebirdEnvironment("/opt/velmora/bin/velmora");
    const bool pinned = qEnvironmentVariableIsSet(variable);
    const QByteArray value = qgetenv(variable);
    // New QDateTime objects are built from the same dates and times, so that their offsets are
    // worked out under the TZ the call has left.
    const QList<int> offsetsAfter{QDateTime(summer.date(), summer.time()).offsetFromUtc(),
                                  QDateTime(winter.date(), winter.time()).offsetFromUtc()};
    if (wasSet)
        qputenv(variable, saved);
    else
        qunsetenv(variable);

    QVERIFY(pinned);
    QCOMPARE(value, expected);
    QCOMPARE(offsetsAfter, offsets);
}

void TestDatabase::carriedEngineTree_data()
{
    QTest::addColumn<bool>("messageFile");
    QTest::addColumn<bool>("tree");
    QTest::newRow("a tree with its message file") << true << true;
    QTest::newRow("a folder without the message file") << false << false;
}

// FIREBIRD names the engine tree a program carries beside itself, and only
// then; the installed engine is left to find its own files.
void TestDatabase::carriedEngineTree()
{
    QFETCH(bool, messageFile);
    QFETCH(bool, tree);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QDir(folder.path()).mkpath(QStringLiteral("bin"));
    // The engine tree is looked for relative to the program's path: for bin/velmora it is
    // Resources/firebird beside the bin folder. The program file itself is never created, so only
    // its path matters.
    const QString engine = folder.filePath(QStringLiteral("Resources/firebird"));
    QVERIFY(QDir().mkpath(engine));
    if (messageFile) {
        // Opening the file for writing creates it, and an empty message file is enough to mark the
        // folder as an engine tree.
        QFile file(engine + QLatin1Char('/') + firebirdMessageFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QByteArray program = QFile::encodeName(folder.filePath(QStringLiteral("bin/velmora")));
    QCOMPARE(TDatabase::bundledFirebirdFolder(program.constData()),
             tree ? engine : QString());

    const bool wasSet = qEnvironmentVariableIsSet(firebirdRootVariable);
    const QByteArray saved = qgetenv(firebirdRootVariable);
    // Removed first, so that an inherited value is not taken for one the call has set.
    qunsetenv(firebirdRootVariable);
    TDatabase::setFirebirdEnvironment(program.constData());
    const bool set = qEnvironmentVariableIsSet(firebirdRootVariable);
    const QByteArray value = qgetenv(firebirdRootVariable);
    if (wasSet)
        qputenv(firebirdRootVariable, saved);
    else
        qunsetenv(firebirdRootVariable);
    QCOMPARE(set, tree);
    if (tree)
        QCOMPARE(QFile::decodeName(value), engine);
    // A missing program path, empty or null, gives an empty folder and not a path relative to the
    // current one.
    QVERIFY(TDatabase::bundledFirebirdFolder("").isEmpty());
    QVERIFY(TDatabase::bundledFirebirdFolder(nullptr).isEmpty());
}

KORVEL_TEST_MAIN(TestDatabase)
#include "tst_database.moc"
