/*
 * Drives the real start-up object through its database connections: the local Firebird file, a
 * network server that does not answer, and a cloud service played by a loopback HTTP server.
 * Message boxes are caught by a recorder, so a test can give the answers and compare the texts.
 * The settings object is one instance for the whole process, so init() puts the fields that steer
 * the choice of database back before each test, and cleanup() drops the start-up, then the
 * connections, then the service. The local database file outlives a single test: those that need
 * it make it when it is missing, and those that leave it in an unusual state delete it. Launch
 * URLs are tested as text, as program arguments and as events sent to the application.
 */
#include "app/programstartup.h"
#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/db/resourcesearchpaths.h"
#include "data/db/schemacache.h"
#include "data/settings/programsettings.h"
#include "support/closedport.h"
#include "support/firebirdtestdatabase.h"
#include "support/loopbackhttpserver.h"
#include "support/messageboxrecorder.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QDomDocument>
#include <QFileOpenEvent>
#include <QSettings>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <memory>

#include <sys/stat.h>

namespace {

// The refusal texts in cloudRefusals_data() spell this code out, so the two must change together.
const QString schoolCode = QStringLiteral("S1");
const QString storedHost = QStringLiteral("https://school.example:8443/httpibase/");
// A name apart from the start-up's main and local ones, for tests that call a connecting function
// directly.
const QString testConnection = QStringLiteral("connecttest");
const QString servicePath = QStringLiteral("/httpibase/");
// One server on each line, without a scheme; an accepted launch gives the server back with https
// in front.
const QString siteServers =
    QStringLiteral("//cloud.velmora.net/httpibase/\n//127.0.0.1:8437/httpibase/");

// A cloud service on the loopback address that answers the start request
// with one document and every statement with the version row.
class StartupCloudService : public LoopbackHttpServer
{
public:
    explicit StartupCloudService(const QString &startAnswer, int contentVersion = 0)
    {
        // Both answers are built once and captured by value, so the handler needs nothing from
        // this object when a request comes in.
        const QByteArray prolog("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
        const QByteArray start = prolog + startAnswer.toUtf8();
        // The schema number is fixed at 114, the version the local file reports too; only the
        // content version differs between tests.
        const QByteArray versions =
            prolog
            + QStringLiteral("<sqlResponse version=\"1023\" fieldcount=\"2\" recordcount=\"1\">"
                             "<fields><field name=\"VERSION_NUM\" type=\"int\" len=\"4\"/>"
                             "<field name=\"CONTENT_VERSION_NUM\" type=\"int\" len=\"4\"/>"
                             "</fields><record><value v=\"114\"/><value v=\"%1\"/></record>"
                             "</sqlResponse>")
                  .arg(contentVersion)
                  .toUtf8();
        setHandler([start, versions](const LoopbackRequest &request) {
            // The root element decides the answer. A body that does not parse leaves an empty tag
            // name and so gets the version row.
            QDomDocument document;
            document.setContent(request.plainBody());
            return LoopbackResponse::document(
                document.documentElement().tagName() == QLatin1String("start") ? start : versions);
        });
    }

    QString address() const { return url(servicePath); }
};

// The user attachments of the local file but the probe's own.
QStringList otherAttachments(const QSqlDatabase &probe)
{
    QSqlQuery query(probe);
    QStringList ids;
    // The system flag leaves out the engine's own background attachments, which would upset the
    // counts.
    if (!query.exec(QStringLiteral("select MON$ATTACHMENT_ID from MON$ATTACHMENTS where "
                                   "MON$ATTACHMENT_ID <> CURRENT_CONNECTION and "
                                   "MON$SYSTEM_FLAG = 0")))
        return {query.lastError().text()};
    // Reached only when the query ran; a failed one returns its error text as the single entry,
    // which then shows in the output of a failed list comparison.
    while (query.next())
        ids << query.value(0).toString();
    return ids;
}

// A connection of the test's own to the local file.
QSqlDatabase openProbe()
{
    // Logs in as SYSDBA because Firebird shows other users' attachments only to an administrator.
    // The result of open() is not returned: callers check isOpen() and print lastError().
    QSqlDatabase probe;
    TDatabase::addLocalConnection(probe, QStringLiteral("warmprobe"), TDatabase::localServerHost(),
                                  TProgramSettings::localDatabaseFilePath(),
                                  QStringLiteral("SYSDBA"), TDatabase::firebirdAdminPassword());
    probe.open();
    return probe;
}

// Asks the system table, where an unquoted index name is stored in upper case. A query that fails
// counts as no index.
bool hasStatsIndex(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    return query.exec(QStringLiteral("select 1 from RDB$INDICES where "
                                     "RDB$INDEX_NAME = 'IX_G_STATS_USER_DATE'"))
           && query.next();
}

int modeOf(const QString &path)
{
    struct stat status;
    // -1 can't be a mode, so a missing file fails a comparison instead of looking like one without
    // permissions.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    // Keeps the nine permission bits and drops the file type. A failed comparison prints decimal
    // numbers: 0600 shows as 384.
    return int(status.st_mode & 0777);
}

} // namespace

// The start-up's database connections: the local file and its cloud-mode
// rule, the network database's failures with the local-database question,
// the cloud check's refusal boxes, and launch URLs.
class TestProgramStartupConnect : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    // Has to stay the first test. QTest runs the slots in the order of their declaration, and this
    // one starts from a cache that has no schema under the main name.
    void writeAfterTheConnectionFindsTheSchema();
    void localDatabaseRule_data();
    void localDatabaseRule();
    void laterLocalSchemaIsRefused();
    void warmAttachmentIsLetGo();
    void cloudLoginKeepsTheFileAttached_data();
    void cloudLoginKeepsTheFileAttached();
    void olderContentIsUpgraded_data();
    void olderContentIsUpgraded();
    void unreachableNetworkDatabase_data();
    void unreachableNetworkDatabase();
    void cloudRefusals_data();
    void cloudRefusals();
    void realRefusalThroughTheDriver();
    void cloudLoginReachesTheSettings();
    void launchUrls_data();
    void launchUrls();
    void nextArgumentIsTried();
    void fileOpenEventIsALaunch();
    void acceptedLaunchKeepsCloudMode();

private:
    // Held by pointers because both are made at a set moment: the home once in initTestCase(), the
    // start-up again for each test.
    std::unique_ptr<TemporaryHome> m_home;
    std::unique_ptr<TProgramStartup> m_startup;
    // Stopped after the connections that reach it are gone, so that no
    // kept-alive connection holds it up.
    std::unique_ptr<StartupCloudService> m_service;
    // Borrowed from the singleton, never deleted here.
    TProgramSettings *m_settings = nullptr;
};

void TestProgramStartupConnect::initTestCase()
{
    // Comes before the settings are fetched and before a start-up exists, so both find the home in
    // place.
    m_home = std::make_unique<TemporaryHome>();
    QVERIFY(m_home->isValid());
    FirebirdTestDatabase::prepareEnvironment();
    initResourceSearchPaths();
    // Replaces whatever the "database:" prefix pointed to with the resources folder alone.
    QDir::setSearchPaths(QStringLiteral("database"), {resourcesFolder()});
    m_settings = TProgramSettings::instance();
    m_settings->setApplication(1);
}

void TestProgramStartupConnect::init()
{
    // Runs before each data row as well, so no start-up carries a launch or a held attachment into
    // the next row.
    m_startup = std::make_unique<TProgramStartup>();
    // Cloud mode on, no network database and the run-once flag clear: with no settings file of the
    // user, the local file opens and cloud mode stays on.
    m_settings->databaseCloud = true;
    m_settings->databaseRemote = false;
    m_settings->programRunOnce = false;
    m_settings->serverLogin = false;
    m_settings->cloudSchool = schoolCode;
    m_settings->cloudHostUrl.clear();
    // The loopback services speak plain HTTP. The site names two servers,
    // which launches may name.
    m_settings->cloudV2UseSSL = false;
    m_settings->cloud_servers = siteServers;
    // Only the settings file goes. The local database file stays, which saves extracting it for
    // each test.
    QFile::remove(m_settings->userIniFilePath());
}

void TestProgramStartupConnect::cleanup()
{
    // First, because a start-up may hold an attachment of its own to the local file.
    m_startup.reset();
    // connectionNames() returns a list of its own, so removing connections inside the loop does
    // not disturb it.
    for (const QString &name : QSqlDatabase::connectionNames()) {
        // The false keeps a closed connection from being opened just to be closed again. The
        // handle is a temporary that is gone by the next line, as removeDatabase() needs.
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    m_service.reset();
}

void TestProgramStartupConnect::cleanupTestCase()
{
    QFile::remove(TProgramSettings::localDatabaseFilePath());
}

// The local file's schema is read beside the start-up's next steps: a write
// that asks for it at once waits for it and finds it whole.
void TestProgramStartupConnect::writeAfterTheConnectionFindsTheSchema()
{
    TSchemaCache *cache = TSchemaCache::instance();
    const QString name = TProgramStartup::mainConnectionName;
    // The first test of the process to connect under the main name.
    QVERIFY(!cache->schemaFor(name, nullptr, QString()));

    // Cloud mode is on here, yet what connects under the main name is the local file.
    QSqlDatabase main;
    QSqlDatabase local;
    QVERIFY(m_startup->connectDatabases(main, local));
    QCOMPARE(main.connectionName(), name);
    QVERIFY(schemaHasTable(main, QStringLiteral("G_USER")));
    QVERIFY(!schemaPrimaryIndex(main, QStringLiteral("G_USER")).isEmpty());
    // The lookup by name alone, without a driver, must now find the very schema that the lookup by
    // connection gives.
    QCOMPARE(cache->schemaFor(name, nullptr, QString()), cache->schemaFor(main));
}

void TestProgramStartupConnect::localDatabaseRule_data()
{
    // The file's state before the connection, then the two things the rule looks at, then cloud
    // mode afterwards. Local mode wins only when the run-once flag is clear and a user file
    // exists.
    QTest::addColumn<bool>("freshFile");
    QTest::addColumn<bool>("runOnce");
    QTest::addColumn<bool>("userFile");
    QTest::addColumn<bool>("cloudAfter");

    // Starts with the flag set and no user file, but the extraction changes both, so the rule then
    // gives local mode.
    QTest::newRow("first run extracts, writes the user file and keeps local")
        << true << true << false << false;
    QTest::newRow("run-once clear and a user file: local") << false << false << true << false;
    QTest::newRow("no user file: cloud") << false << false << false << true;
    QTest::newRow("run-once set: cloud") << false << true << true << true;
}

void TestProgramStartupConnect::localDatabaseRule()
{
    QFETCH(bool, freshFile);
    QFETCH(bool, runOnce);
    QFETCH(bool, userFile);
    QFETCH(bool, cloudAfter);

    const QString path = TProgramSettings::localDatabaseFilePath();
    if (freshFile) {
        // Without the file, connecting has to extract it first.
        QFile::remove(path);
    } else if (!QFile::exists(path)) {
        TTaskResult result;
        QSqlDatabase db;
        QVERIFY2(m_startup->connectLocalDatabase(result, testConnection, db),
                 qPrintable(result.fullText()));
        // Closed before the connection under test takes the same name.
        db.close();
    }
    if (userFile)
        QVERIFY(m_settings->writeIni());
    // Set after the preparation above, since a connection that extracts the file changes these
    // settings itself.
    m_settings->programRunOnce = runOnce;
    m_settings->databaseCloud = true;
    // 0 is never the file's version, so the 114 below can only come from this connection.
    m_settings->localDatabaseVersion = 0;

    TTaskResult result;
    QSqlDatabase db;
    QVERIFY2(m_startup->connectLocalDatabase(result, testConnection, db),
             qPrintable(result.fullText()));
    QVERIFY(db.isOpen());
    QCOMPARE(db.connectionName(), testConnection);
    QCOMPARE(m_settings->databaseCloud, cloudAfter);
    QCOMPARE(m_settings->localDatabaseVersion, 114);
    if (freshFile) {
        // Extracted for its owner alone; the run-once flag is spent.
        QCOMPARE(modeOf(path), 0600);
        QVERIFY(!m_settings->programRunOnce);
        QVERIFY(QFile::exists(m_settings->userIniFilePath()));
    }
}

void TestProgramStartupConnect::laterLocalSchemaIsRefused()
{
    TTaskResult result;
    QSqlDatabase db;
    // Makes sure that there is a file to alter, extracting one if need be.
    QVERIFY2(m_startup->connectLocalDatabase(result, testConnection, db),
             qPrintable(result.fullText()));
    {
        // The block ends the query's life before the connection is closed.
        QSqlQuery query(db);
        // 115 is one above the 114 that the program accepts, so the smallest step forward is
        // already refused.
        QVERIFY(query.exec(QStringLiteral("update G_VERSION set VERSION_NUM = 115")));
        db.commit();
    }
    db.close();

    // Called directly, the function reports through the result; the box comes only from
    // connectDatabases() further down.
    QVERIFY(!m_startup->connectLocalDatabase(result, testConnection, db));
    QCOMPARE(result.code(), int(TTaskResult::DatabaseError));
    QCOMPARE(result.message(),
             QString("Your local database is a later version than this version of the software "
                     "supports.\n\nPlease download a software update for Velmora from:\n\n")
                 + TProgramSettings::instance()->support_url);

    // The start-up's database choice ends with one fatal box.
    TMessageBoxRecorder boxes;
    QSqlDatabase main;
    QSqlDatabase local;
    // With the network database off as well, the choice can only fall on the local file.
    m_settings->databaseCloud = false;
    QVERIFY(!m_startup->connectDatabases(main, local));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QString("Local Database Error"));
    QVERIFY(boxes.last().text.contains("later version"));

    // The fatal box asked the application to quit, which would end every
    // later nested event loop at once (a cloud request's wait among them);
    // an exec that quits again clears the request.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    // Version 115 would make each later local connection fail; the next test that needs the file
    // extracts a new one.
    QFile::remove(TProgramSettings::localDatabaseFilePath());
}

// A start-up made while the local file exists attaches it from a worker
// thread and lets that attachment go once its own connection is made.
void TestProgramStartupConnect::warmAttachmentIsLetGo()
{
    const QString path = TProgramSettings::localDatabaseFilePath();
    TTaskResult result;
    // The attachment is made only for a file that is already there, so one is extracted when an
    // earlier test removed it.
    if (!QFile::exists(path)) {
        QSqlDatabase db;
        QVERIFY2(m_startup->connectLocalDatabase(result, testConnection, db),
                 qPrintable(result.fullText()));
        db.close();
    }
    // The start-up from init() may be older than the file, so a new one is made now that the file
    // exists.
    m_startup = std::make_unique<TProgramStartup>();

    const QSqlDatabase probe = openProbe();
    QVERIFY2(probe.isOpen(), qPrintable(probe.lastError().text()));
    // Queries afresh on each call, as the polling below needs.
    const auto others = [&probe] { return otherAttachments(probe); };
    // The worker thread attaches in its own time, so the count is polled until the one attachment
    // is there.
    QTRY_COMPARE(others().count(), 1);
    const QStringList warm = others();

    QSqlDatabase db;
    QVERIFY2(m_startup->connectLocalDatabase(result, testConnection, db),
             qPrintable(result.fullText()));
    const QStringList after = others();
    QCOMPARE(after.count(), 1);
    // One attachment before and one after look alike by count; the id shows that the first has
    // gone and the connection's own has taken its place.
    QVERIFY2(after != warm, qPrintable(after.join(QLatin1Char(','))));
}

void TestProgramStartupConnect::cloudLoginKeepsTheFileAttached_data()
{
    // The held attachment has two sources: the worker thread when the file exists beforehand, the
    // extraction when it does not.
    QTest::addColumn<bool>("freshFile");
    QTest::newRow("the start-up's attachment") << false;
    QTest::newRow("a first start's extracted file") << true;
}

// In cloud mode the login closes the local file's connection and opens the
// file again under the local name: an attachment of the start-up's own
// stays in between, so that the engine keeps the database open, and the
// second opening lets it go.
void TestProgramStartupConnect::cloudLoginKeepsTheFileAttached()
{
    QFETCH(bool, freshFile);
    const QString path = TProgramSettings::localDatabaseFilePath();
    TTaskResult result;
    if (freshFile) {
        // Dropped before the file is removed, so that the old start-up does not keep it attached.
        m_startup.reset();
        QFile::remove(path);
    } else if (!QFile::exists(path)) {
        QSqlDatabase db;
        QVERIFY2(m_startup->connectLocalDatabase(result, testConnection, db),
                 qPrintable(result.fullText()));
        db.close();
    }
    // Built after the file's state is settled, since that state decides where its attachment comes
    // from.
    m_startup = std::make_unique<TProgramStartup>();

    QSqlDatabase main;
    QVERIFY2(m_startup->connectLocalDatabase(result, TProgramStartup::mainConnectionName, main),
             qPrintable(result.fullText()));
    const QSqlDatabase probe = openProbe();
    QVERIFY2(probe.isOpen(), qPrintable(probe.lastError().text()));
    // Two: the main connection's and the start-up's own.
    QTRY_COMPARE(otherAttachments(probe).count(), 2);
    main.close();
    // Closing the main connection takes away one; the start-up's own remains and keeps the
    // database open.
    QCOMPARE(otherAttachments(probe).count(), 1);

    QSqlDatabase local;
    QVERIFY2(m_startup->connectLocalDatabase(result, TProgramStartup::localConnectionName, local),
             qPrintable(result.fullText()));
    // Still one, but now it belongs to the local connection, as the next two lines prove: closing
    // that connection leaves none.
    QCOMPARE(otherAttachments(probe).count(), 1);
    local.close();
    QCOMPARE(otherAttachments(probe), QStringList());
}

void TestProgramStartupConnect::olderContentIsUpgraded_data()
{
    QTest::addColumn<int>("content");
    QTest::addColumn<bool>("upgraded");
    // 11400 lies below the bundle's content version, so the packages have to run.
    QTest::newRow("content before the bundle's takes its packages") << 11400 << true;
    QTest::newRow("the bundle's content is left alone") << bundledContentVersion << false;
}

// A local file of the program's schema: the start-up runs the bundle's
// content packages on it when its content is older than the bundle's. The
// report index, which the package makes, tells whether they ran.
void TestProgramStartupConnect::olderContentIsUpgraded()
{
    QFETCH(int, content);
    QFETCH(bool, upgraded);
    TTaskResult result;
    QSqlDatabase db;
    // The first connection brings the file to the bundle's state; the lines below then set it back
    // by hand.
    QVERIFY2(m_startup->connectLocalDatabase(result, testConnection, db),
             qPrintable(result.fullText()));
    {
        QSqlQuery query(db);
        // Dropped in both rows, so that finding the index later can only mean that the packages
        // made it again.
        QVERIFY(query.exec(QStringLiteral("drop index IX_G_STATS_USER_DATE")));
        QVERIFY(query.exec(
            QStringLiteral("update G_VERSION set CONTENT_VERSION_NUM = %1").arg(content)));
        db.commit();
    }
    db.close();
    // Cleared so that the value checked below is the one the second connection reads.
    m_settings->localContentVersion = 0;

    QVERIFY2(m_startup->connectLocalDatabase(result, testConnection, db),
             qPrintable(result.fullText()));
    QCOMPARE(m_settings->localDatabaseVersion, programSchemaVersion);
    // After an upgrade the settings carry the bundle's version, not the 11400 found in the file;
    // without one, the file's number is passed on.
    QCOMPARE(m_settings->localContentVersion, upgraded ? bundledContentVersion : content);
    QCOMPARE(hasStatsIndex(db), upgraded);
    db.close();
    // In the row without an upgrade the file still lacks its index, so no later test may use it.
    QFile::remove(TProgramSettings::localDatabaseFilePath());
}

void TestProgramStartupConnect::unreachableNetworkDatabase_data()
{
    QTest::addColumn<bool>("useLocal");

    QTest::newRow("Yes goes on with the local file") << true;
    QTest::newRow("No ends without a further box") << false;
}

void TestProgramStartupConnect::unreachableNetworkDatabase()
{
    QFETCH(bool, useLocal);

    // Cloud off and remote on send the start-up to the network database.
    m_settings->databaseCloud = false;
    m_settings->databaseRemote = true;
    m_settings->databaseServer = QStringLiteral("127.0.0.1");
    // A port where nothing listens refuses the connection, so the failure does not hang on a
    // distant server.
    m_settings->databasePort = closedLoopbackPort();
    m_settings->databaseName = QStringLiteral("/nowhere/school.fdb");

    TMessageBoxRecorder boxes;
    boxes.setAnswers({useLocal ? QMessageBox::Yes : QMessageBox::No});
    QSqlDatabase main;
    QSqlDatabase local;
    // The answer to the box is the outcome: Yes connects to the local file and returns true, No
    // returns false.
    QCOMPARE(m_startup->connectDatabases(main, local), useLocal);
    // One box in both rows: after No, the start-up ends without a second message.
    QCOMPARE(boxes.count(), 1);
    const TMessageBoxRecorder::Box &box = boxes.last();
    QCOMPARE(box.caption, QString("Network Database Error"));
    QCOMPARE(box.text, QString("Velmora can't connect to your network database.  Do you wish to "
                               "use the local database on this computer?"));
    // Just pressing Enter does not switch the user over to the local data.
    QCOMPARE(box.defaultButton, QMessageBox::No);
    QVERIFY2(box.detail.startsWith("Connect to network database has failed."),
             qPrintable(box.detail));
    QCOMPARE(m_startup->serverBypassed(), useLocal);
    if (useLocal) {
        QVERIFY(local.isOpen());
        // Both handles carry the main connection's name, so going on with the local file opens no
        // second connection.
        QCOMPARE(local.connectionName(), TProgramStartup::mainConnectionName);
        QCOMPARE(main.connectionName(), TProgramStartup::mainConnectionName);
        QVERIFY(!m_settings->serverLogin);
    }
}

void TestProgramStartupConnect::cloudRefusals_data()
{
    // The type and message go into the service's answer; caption, text and detail are what the box
    // must show. An empty detail is not compared.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("detail");

    const QString unavailable = QStringLiteral("Cloud service not available");
    QTest::newRow("1 with message") << 1 << "Closed today" << unavailable << "Closed today" << "";
    // A type whose message is shown as it stands needs a substitute when there is none, and that
    // text names the type.
    QTest::newRow("1 without message") << 1 << "" << unavailable
                                       << "Error type 1 received without error message." << "";
    QTest::newRow("17 with message") << 17 << "Too slow" << unavailable << "Too slow" << "";
    // The program's own advice becomes the text and the service's message moves to the detail.
    QTest::newRow("4 unreachable")
        << 4 << "No route" << unavailable
        << "Velmora couldn't connect to your Cloud service, please check the following items "
           "and try again later:\n\n- internet connection is working correctly in your "
           "browser,\n- firewall or parental controls are allowing Velmora access to the "
           "internet,\n- proxy server configuration (generally only on school networks)."
        << "No route";
    // An unknown school and a wrong password give the same words, so the box does not tell which
    // part was wrong.
    QTest::newRow("8 unknown school") << 8 << "EMPTY" << "Login"
                                      << "Your school code, user name or password are incorrect!"
                                      << "";
    QTest::newRow("12 wrong login") << 12 << "Wrong" << "Login"
                                    << "Your school code, user name or password are incorrect!"
                                    << "";
    // The word EMPTY is how the service says that it has no message for this type. The program
    // then writes its own text with the school code; any other message, as in the next row, is
    // shown unchanged.
    QTest::newRow("9 EMPTY names the school") << 9 << "EMPTY" << unavailable
                                              << "School code S1 is disabled." << "";
    QTest::newRow("9 with message") << 9 << "Closed for the summer" << unavailable
                                    << "Closed for the summer" << "";
    QTest::newRow("11 EMPTY") << 11 << "EMPTY" << unavailable
                              << "Program Velmora is disabled for school code S1." << "";
    QTest::newRow("11 with message") << 11 << "Not licensed" << unavailable << "Not licensed"
                                     << "";
    QTest::newRow("21") << 21 << "EMPTY" << unavailable << "You are not authorised for Velmora."
                        << "";
    QTest::newRow("25") << 25 << "EMPTY" << unavailable
                        << "Student logins disabled at school S1 for program Velmora." << "";
    QTest::newRow("28") << 28 << "EMPTY" << unavailable << "Your account is disabled." << "";
    QTest::newRow("29") << 29 << "EMPTY" << unavailable << "Your account has been disabled."
                        << "";
    // The service's own words on a school it does not serve, with the
    // command that brings the school on.
    const QString notUpgraded = QStringLiteral(
        "School S1 (database 114, content 11404) is older than this service (database 114, "
        "content 11412) and was not upgraded: the service's log says why, and velmora-cloud "
        "upgrade-school S1, run while no service serves, upgrades it.");
    QTest::newRow("18 with message") << 18 << notUpgraded << unavailable << notUpgraded << "";
    QTest::newRow("18 without message") << 18 << "" << unavailable
                                        << "Error type 18 received without error message." << "";
    // Types without a rule of their own get one general text, and the type number or the message
    // goes into the detail.
    QTest::newRow("other type without message")
        << 33 << "" << unavailable
        << "Velmora couldn't connect to your Cloud service, please try again later."
        << "Error type 33 received without error message.";
    QTest::newRow("other type with message")
        << 7 << "Bad answer" << unavailable
        << "Velmora couldn't connect to your Cloud service, please try again later."
        << "Bad answer";
}

void TestProgramStartupConnect::cloudRefusals()
{
    QFETCH(int, type);
    QFETCH(QString, message);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    QFETCH(QString, detail);

    // The refusal comes from the service as an error answer of its type.
    m_service = std::make_unique<StartupCloudService>(
        QStringLiteral("<error type=\"%1\">%2</error>").arg(type).arg(message.toHtmlEscaped()));
    m_settings->cloudHostUrl = m_service->address();
    m_settings->cloud_servers.clear();
    // Saved to the file as well, so that the check at the end is about a file that went through
    // this login.
    QVERIFY(m_settings->writeCloudSettings(false));
    QSqlDatabase db;
    // Registered by the test itself, so checkCloudConnection() is tried alone, without
    // connectCloud() around it.
    TDatabase::addCloudConnection(db, testConnection, schoolCode, QStringLiteral("pupil"),
                                  QStringLiteral("secret"), m_settings->appNum(), false,
                                  m_settings->cloudHostUrl);

    TMessageBoxRecorder boxes;
    QVERIFY(!TProgramStartup::checkCloudConnection(db, nullptr, nullptr));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, caption);
    QCOMPARE(boxes.last().text, text);
    // Rows with an empty detail say nothing about it, so a detail that comes along does not fail
    // them.
    if (!detail.isEmpty())
        QCOMPARE(boxes.last().detail, detail);
    // A refused login forgets the stored cloud host, in the file too.
    QVERIFY(m_settings->cloudHostUrl.isEmpty());
    QSettings file(m_settings->userIniFilePath(), QSettings::IniFormat);
    // A key that is missing and one that is empty both read as an empty string, and either will
    // do.
    QCOMPARE(file.value(QStringLiteral("database/cloudHost")).toString(), QString());
}

void TestProgramStartupConnect::realRefusalThroughTheDriver()
{
    // No service runs in this test: the refusal comes from the driver, whose connection attempt
    // meets a closed port.
    m_settings->cloudHostUrl = QStringLiteral("http://127.0.0.1:%1/httpibase/").arg(closedLoopbackPort());
    m_settings->cloud_servers.clear();
    TMessageBoxRecorder boxes;
    QSqlDatabase db;
    QVERIFY(!TProgramStartup::connectCloud(db, nullptr, testConnection, schoolCode,
                                           QStringLiteral("pupil"), QStringLiteral("secret"),
                                           nullptr));
    // The handle stays a cloud connection even though the login failed.
    QVERIFY(TDatabase::isCloud(db));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QString("Cloud service not available"));
    // Only the beginning is compared, because the contact line checked further down is added at
    // the end.
    QVERIFY2(boxes.last().text.startsWith("Velmora couldn't connect to your Cloud service, please "
                                          "check the following items"),
             qPrintable(boxes.last().text));
    // A cloud login adds the contact line to error boxes.
    QVERIFY(m_settings->serverLogin);
    QVERIFY(boxes.last().text.endsWith("Please contact your instructor if the problem persists."));
    QVERIFY(m_settings->cloudHostUrl.isEmpty());
}

// A login through the cloud service hands its record, with the content
// version the cloud database reports, to the settings.
void TestProgramStartupConnect::cloudLoginReachesTheSettings()
{
    // Written both into the local setting and into the service's answer, so the two sides agree on
    // the content.
    const int content = 11400;
    m_settings->localContentVersion = content;
    m_service = std::make_unique<StartupCloudService>(
        QStringLiteral("<startResponse version=\"1023\" userNum=\"17\" sessionId=\"s-17\" "
                       "school=\"S1\"><program programid=\"2\" show_reports=\"false\"/>"
                       "<program programid=\"1\" show_library=\"false\" "
                       "allowed_languages=\"en_US,de_DE\"/></startResponse>"),
        content);
    m_settings->cloudHostUrl = m_service->address();
    m_settings->cloud_servers.clear();

    TMessageBoxRecorder boxes;
    QSqlDatabase db;
    QVERIFY(TProgramStartup::connectCloud(db, nullptr, testConnection, schoolCode,
                                          QStringLiteral("pupil"), QStringLiteral("secret"),
                                          nullptr));
    QCOMPARE(boxes.count(), 0);
    QVERIFY(db.isOpen());
    QCOMPARE(m_settings->cloudContentVersion, content);
    QCOMPARE(m_settings->cloudUserNum, 17);
    QCOMPARE(m_settings->cloudSessionId, QString("s-17"));
    QCOMPARE(m_settings->cloudLoginName, QString("pupil"));
    // A login that succeeds keeps the host, whereas a refused one clears it.
    QCOMPARE(m_settings->cloudHostUrl, m_service->address());
    QCOMPARE(m_settings->cloudPrograms.size(), 2);
    // initTestCase() set the application to 1, and that number picks the entry.
    QCOMPARE(m_settings->currentCloudProgram.programId, 1);
    QVERIFY(!m_settings->currentCloudProgram.show_library);
    // The entry for program 1 leaves this attribute out, so it counts as on; the false in the
    // answer belongs to program 2.
    QVERIFY(m_settings->currentCloudProgram.show_reports);
    // The comma-separated attribute is split into a list, in its order.
    QCOMPARE(m_settings->currentCloudProgram.allowedLanguages, QStringList({"en_US", "de_DE"}));
    // The start request and the version select.
    QCOMPARE(m_service->requests().size(), 2);
}

void TestProgramStartupConnect::launchUrls_data()
{
    // The host stored beforehand, the URL, and what must come of it. A refused URL leaves token
    // and server empty.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("server");

    QTest::newRow("default server") << "" << "velmora://cloud.velmora.net/httpibase/?token=abc"
                                    << true << "abc" << "https://cloud.velmora.net/httpibase/";
    // The scheme need only begin with the program's name. Other query items are passed over and
    // the token is decoded, so "a%20b" gives "a b".
    QTest::newRow("scheme beginning with the name")
        << "" << "velmoralti://cloud.velmora.net/httpibase/?x=1&token=a%20b" << true << "a b"
        << "https://cloud.velmora.net/httpibase/";
    // The port is part of the server's address and is kept in the result.
    QTest::newRow("stored host and port")
        << storedHost << "velmora://school.example:8443/httpibase/?token=t1" << true << "t1"
        << "https://school.example:8443/httpibase/";
    QTest::newRow("other program") << "" << "dravenix://cloud.velmora.net/?token=abc" << false
                                   << "" << "";
    QTest::newRow("no token") << "" << "velmora://cloud.velmora.net/httpibase/?tok=abc" << false
                              << "" << "";
    // A good token is not enough: it is taken only for a server from the stored host, the default
    // or the site's list.
    QTest::newRow("server not configured")
        << "" << "velmora://collector.example/httpibase/?token=abc" << false << "" << "";
    // The port must agree too: the stored host has 8443, this URL none.
    QTest::newRow("configured host on another port")
        << storedHost << "velmora://school.example/httpibase/?token=abc" << false << "" << "";
    QTest::newRow("default server on another port")
        << "" << "velmora://cloud.velmora.net:8080/?token=abc" << false << "" << "";
    // Each entry of the list counts, not only the first.
    QTest::newRow("second server of the site's list")
        << "" << "velmora://127.0.0.1:8437/httpibase/?token=t2" << true << "t2"
        << "https://127.0.0.1:8437/httpibase/";
    QTest::newRow("loopback on a port the list does not name")
        << "" << "velmora://127.0.0.1:8438/httpibase/?token=t2" << false << "" << "";
    // The bracket of the IPv6 address is never closed, so QUrl finds the whole URL invalid.
    QTest::newRow("invalid") << "" << "velmora://[::1/?token=abc" << false << "" << "";
}

void TestProgramStartupConnect::launchUrls()
{
    QFETCH(QString, stored);
    QFETCH(QString, url);
    QFETCH(bool, accepted);
    QFETCH(QString, token);
    QFETCH(QString, server);

    m_settings->cloudHostUrl = stored;
    // Switched off first, so that the last comparison shows whether the launch turned it on.
    m_settings->databaseCloud = false;
    QCOMPARE(m_startup->parseLaunchUrl(QUrl(url, QUrl::TolerantMode)), accepted);
    QCOMPARE(m_startup->tokenLaunch(), accepted);
    QCOMPARE(m_startup->launchToken(), token);
    QCOMPARE(m_startup->launchServerUrl(), server);
    QCOMPARE(m_settings->databaseCloud, accepted);
}

// Arguments are tried in order: the program path, a URL without a token, a
// server that is not configured and schemes in other letter cases are
// passed over, and the first good launch wins.
void TestProgramStartupConnect::nextArgumentIsTried()
{
    // The program path alone is no launch.
    QVERIFY(!m_startup->parseLaunchArguments({QStringLiteral("/usr/bin/velmora")}));
    // QUrl turns a scheme into lower case when it parses, so the arguments with capitals can only
    // be told apart by their text.
    QVERIFY(m_startup->parseLaunchArguments(
        {QStringLiteral("/usr/bin/velmora"), QStringLiteral("velmora://cloud.velmora.net/?x=1"),
         QStringLiteral("velmora://collector.example/?token=stolen"),
         QStringLiteral("Velmora://cloud.velmora.net/httpibase/?token=upper"),
         QStringLiteral("VELMORA://cloud.velmora.net/httpibase/?token=upper"),
         QStringLiteral("velmora://cloud.velmora.net/httpibase/?token=second"),
         QStringLiteral("velmora://cloud.velmora.net/httpibase/?token=third")}));
    // Neither "upper" from the capitals nor "third", which comes after a launch was already
    // accepted.
    QCOMPARE(m_startup->launchToken(), QString("second"));
}

void TestProgramStartupConnect::fileOpenEventIsALaunch()
{
    m_settings->databaseCloud = false;
    // A refused URL must leave no trace, so that the good one can follow on the same start-up.
    QFileOpenEvent other(QUrl(QStringLiteral("velmora://collector.example/?token=abc")));
    QCoreApplication::sendEvent(qApp, &other);
    QVERIFY(!m_startup->tokenLaunch());
    QFileOpenEvent launch(QUrl(QStringLiteral("velmora://cloud.velmora.net/?token=abc")));
    // sendEvent() delivers before it returns, so the result can be checked at once. The start-up
    // is not called here: the launch reaches it through the application object.
    QCoreApplication::sendEvent(qApp, &launch);
    QVERIFY(m_startup->tokenLaunch());
    QCOMPARE(m_startup->launchToken(), QString("abc"));
    QVERIFY(m_settings->databaseCloud);
}

// A user's own settings file switches cloud mode off, but not for a run
// that a launch started; nor is a network database tried.
void TestProgramStartupConnect::acceptedLaunchKeepsCloudMode()
{
    // With the run-once flag clear, a user file is what makes the local rule switch cloud mode
    // off; localDatabaseRule_data() has that case.
    QVERIFY(m_settings->writeIni());
    m_settings->databaseCloud = false;
    m_settings->databaseRemote = true;
    m_settings->databaseServer = QStringLiteral("127.0.0.1");
    // If the network database were tried, this closed port would bring up the question box and the
    // count below would not be 0.
    m_settings->databasePort = closedLoopbackPort();
    // Accepting the URL turns cloud mode on again after the line above switched it off.
    QVERIFY(m_startup->parseLaunchUrl(
        QUrl(QStringLiteral("velmora://cloud.velmora.net/httpibase/?token=abc"))));
    // Both conditions of the local rule now hold, so only the launch can keep cloud mode on.
    m_settings->programRunOnce = false;

    TMessageBoxRecorder boxes;
    QSqlDatabase main;
    QSqlDatabase local;
    QVERIFY(m_startup->connectDatabases(main, local));
    QCOMPARE(boxes.count(), 0);
    // The network server was passed by without a question, and the start-up reports it in the same
    // way as after a Yes.
    QVERIFY(m_startup->serverBypassed());
    QVERIFY(m_settings->databaseCloud);
    QVERIFY(main.isOpen());
}

KORVEL_TEST_MAIN(TestProgramStartupConnect)
#include "tst_programstartupconnect.moc"
