/*
 * Follows the local database file from the seed in the resource bundle to an upgraded database.
 * The extraction tests work on files in temporary folders and check content, permissions and what
 * is left after a failure; the version, upgrade and content update tests run on a fresh Firebird
 * fixture. Many tests put their own bundle or an empty folder behind the "database" search path,
 * which is why init() sets that path anew each time. Failures are checked by their exact texts,
 * either in a TTaskResult or as a returned string that is empty on success.
 */
#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/db/resourcefile.h"
#include "data/db/resourcesearchpaths.h"
#include "data/settings/programsettings.h"
#include "student/progressform.h"
#include "support/databasescripts.h"
#include "support/firebirdtestdatabase.h"
#include "support/qttool.h"
#include "support/resourcebundle.h"
#include "support/testregistry.h"

#include <QCryptographicHash>
#include <QProgressBar>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Returns the permission bits alone, without the file type, so the result can be compared with an
// octal number such as 0600. A file that cannot be examined gives -1, which equals no mode.
int modeOf(const QString &path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    return int(status.st_mode & 0777);
}

// An unreadable file gives the same empty result as an empty one, so a caller that compares
// contents has to know that the file can be opened.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The local database file: extracting the seed, reading the versions,
// upgrading with progress and applying content updates.
class TestLocalDatabase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void seedIsExtractedIntoAnEmptyDataFolder();
    void extractingReplacesAnExistingFile();
    void largeSeedIsCopiedWhole();
    void failedCopyLeavesNoDatabaseBehind();
    void extractionFailures_data();
    void extractionFailures();
    void versions_data();
    void versions();
    void upgradeShowsProgress();
    void upgradeWithoutBundle();
    void contentUpdates_data();
    void contentUpdates();
    void ltiResultsNeedTheCloudDriver();

private:
    QString newFolder();

    QTemporaryDir m_folder;
    // Counts up over the whole run and is not reset between tests, so no two calls of newFolder()
    // give the same folder.
    int m_folders = 0;
};

void TestLocalDatabase::initTestCase()
{
    FirebirdTestDatabase::prepareEnvironment();
    QVERIFY(m_folder.isValid());
    // A fresh, empty data folder for this run.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_folder.filePath(QStringLiteral("xdg-data"))));
    // The path expected in seedIsExtractedIntoAnEmptyDataFolder has a folder of this name beneath
    // xdg-data.
    QCoreApplication::setOrganizationName(QStringLiteral("Korvel Software"));
}

// Each test starts with the program's own database bundle.
void TestLocalDatabase::init()
{
    // Qt Test calls init() before each data row too, so a search path changed by one row does not
    // reach the next. setSearchPaths replaces the whole list for the prefix, and no folder of an
    // earlier test stays in it.
    initResourceSearchPaths();
    QDir::setSearchPaths(QStringLiteral("database"), {resourcesFolder()});
}

QString TestLocalDatabase::newFolder()
{
    const QString folder = m_folder.filePath(QStringLiteral("folder%1").arg(++m_folders));
    QDir().mkpath(folder);
    return folder;
}

void TestLocalDatabase::seedIsExtractedIntoAnEmptyDataFolder()
{
    const QString path = TProgramSettings::localDatabaseFilePath();
    QCOMPARE(path, m_folder.filePath(QStringLiteral("xdg-data/Korvel Software/data5cloud/korvel5.fdb")));
    // Not even the parent folder exists yet, so the extraction has to create it. A test that runs
    // earlier and writes to this folder would break the check.
    QVERIFY(!QFileInfo::exists(QFileInfo(path).path()));

    TTaskResult result;
    QVERIFY2(TDatabase::extractLocalDatabase(result, path, localDatabaseFileName, true),
             qPrintable(result.fullText()));
    QCOMPARE(modeOf(path), 0600);
    // Hidden files are listed as well, so a temporary file left beside the database would be
    // noticed.
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{localDatabaseFileName});

    QSqlDatabase database;
    // Opens the extracted file through the program's own connection setup, which shows that the
    // copy is a working database and not just a file of the right name.
    TDatabase::addLocalConnection(database, localConnectionName, QString(),
                                  QDir::toNativeSeparators(path), firebirdAdminUser,
                                  TDatabase::firebirdAdminPassword());
    QVERIFY(database.open());
    int schema = 0;
    int content = 0;
    QVERIFY(TDatabase::readVersions(result, database, schema, content));
    QCOMPARE(schema, 114);
    QCOMPARE(content, bundledContentVersion);
    QCOMPARE(TDatabase::readDatabaseVersion(result, database), 114);
    {
        // The query lives in its own block because it holds on to the connection, which is closed
        // and removed below.
        QSqlQuery query(database);
        QVERIFY(query.exec(QStringLiteral("SELECT COUNT(*) FROM C_TIME_SIG")));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 35);
    }
    database.close();
    // removeDatabase expects that no QSqlDatabase object refers to the connection any more, so the
    // handle is emptied first. Otherwise Qt warns and leaves the object without a working
    // connection.
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase(localConnectionName);
}

void TestLocalDatabase::extractingReplacesAnExistingFile()
{
    const QString path = newFolder() + QStringLiteral("/korvel5.fdb");
    QString error;
    QVERIFY2(writeTestFile(path, "an older file", &error), qPrintable(error));
    // The old file is readable by everyone (0644), so the 0600 checked at the end shows that the
    // new file does not take over the old permissions.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                    | QFileDevice::ReadGroup | QFileDevice::ReadOther);

    TTaskResult result;
    QVERIFY2(TDatabase::extractLocalDatabase(result, path, localDatabaseFileName, true),
             qPrintable(result.fullText()));
    // Has to be registered while the seed is read below, because the ":/database" path exists only
    // through the bundle.
    const TResourceFile bundle(databaseResourceBundle);
    QVERIFY(bundle.isRegistered());
    QVERIFY(fileBytes(path) == fileBytes(QStringLiteral(":/database/korvel5.fdb")));
    QCOMPARE(modeOf(path), 0600);
}

// Larger than one copy chunk of 16 MiB.
void TestLocalDatabase::largeSeedIsCopiedWhole()
{
    // 16 MiB + 3 is 16777219 bytes, so the copy needs a second chunk of only 3 bytes.
    QByteArray seed(16 * 1024 * 1024 + 3, '\0');
    // Marks the start of each 4096-byte page with its page number, cut to one byte, so the marks
    // repeat every 256 pages or 1 MiB. Data that moves by less than that no longer matches.
    for (int i = 0; i < seed.size(); i += 4096)
        seed[i] = char(i / 4096);
    // The last byte lies in the short second chunk, so a tail that has the right length but was
    // never filled is noticed too.
    seed[seed.size() - 1] = 'z';
    installDatabaseBundle(m_folder.path(), {{QStringLiteral("database/big.fdb"), seed}});

    const QString path = newFolder() + QStringLiteral("/big.fdb");
    TTaskResult result;
    QVERIFY2(TDatabase::extractLocalDatabase(result, path, QStringLiteral("big.fdb"), false),
             qPrintable(result.fullText()));
    QCOMPARE(QFileInfo(path).size(), qint64(seed.size()));
    QVERIFY(fileBytes(path) == seed);
}

// The disk fills up in the middle of the copy: nothing that could be taken
// for a database stays under the target's name or beside it.
void TestLocalDatabase::failedCopyLeavesNoDatabaseBehind()
{
    // The bundle is written before the limit is lowered, because the limit holds for every file
    // this process writes.
    installDatabaseBundle(m_folder.path(), {{QStringLiteral("database/big.fdb"),
                                             QByteArray(4 * 1024 * 1024, 'x')}});
    const QString folder = newFolder();
    const QString path = folder + QStringLiteral("/big.fdb");

    // Writes beyond 1 MiB fail as on a full disk.
    struct rlimit previous;
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again afterwards.
    struct rlimit limited = previous;
    limited.rlim_cur = 1024 * 1024;
    // By default SIGXFSZ ends the process. Once it is ignored, a write beyond the limit returns an
    // error instead, so this has to come before setrlimit.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    TTaskResult result;
    // The outcome is kept and checked only after limit and handler are restored. A failing QVERIFY
    // returns at once and would leave the 1 MiB limit in force for the tests that follow.
    const bool extracted =
        TDatabase::extractLocalDatabase(result, path, QStringLiteral("big.fdb"), true);
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!extracted);
    QCOMPARE(result.message(), QStringLiteral("Error writing local database file."));
    QCOMPARE(result.detail(), QStringLiteral("Database file: %1").arg(path));
    // The 4 MiB seed was cut off at 1 MiB, and neither that part nor a hidden temporary file may
    // remain.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// A detail with %1 gets the full target path in the test itself, because the folder is created
// only when the row runs.
void TestLocalDatabase::extractionFailures_data()
{
    QTest::addColumn<bool>("withBundle");
    QTest::addColumn<QString>("inBundle");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("detail");

    const QString bundleDetail = QStringLiteral("Resource file: database:database.rcc");
    const QString seed = QStringLiteral("korvel5.fdb");
    QTest::newRow("no bundle") << false << seed << QStringLiteral("korvel5.fdb")
                               << QStringLiteral("Error registering database resource file.")
                               << bundleDetail;
    QTest::newRow("not in the bundle") << true << QStringLiteral("other.fdb")
                                       << QStringLiteral("other.fdb")
                                       << QStringLiteral("Error opening database in resource file.")
                                       << bundleDetail;
    // "a file" is a regular file, so no folder "sub" can be created beneath it and the extraction
    // stops before it opens the target.
    QTest::newRow("folder beneath a file") << true << seed
                                           << QStringLiteral("a file/sub/korvel5.fdb")
                                           << QStringLiteral("Error creating path to local database file.")
                                           << QStringLiteral("Database file: %1");
    // Here the parent folder exists and the step after it fails, because a folder cannot be opened
    // for writing.
    QTest::newRow("target is a folder") << true << seed << QStringLiteral("a folder")
                                        << QStringLiteral("Error creating and opening local database "
                                                          "file for writing.")
                                        << QStringLiteral("Database file: %1");
}

void TestLocalDatabase::extractionFailures()
{
    QFETCH(bool, withBundle);
    QFETCH(QString, inBundle);
    QFETCH(QString, target);
    QFETCH(QString, message);
    QFETCH(QString, detail);

    const QString folder = newFolder();
    // Without a bundle the search path leads to a new folder that holds no database.rcc. With one,
    // four bytes are enough as a seed, since none of these rows gets as far as a finished
    // database.
    if (withBundle)
        installDatabaseBundle(m_folder.path(), {{QStringLiteral("database/korvel5.fdb"), "seed"}});
    else
        QDir::setSearchPaths(QStringLiteral("database"), {folder});
    QString error;
    QVERIFY2(writeTestFile(folder + QStringLiteral("/a file"), "x", &error), qPrintable(error));
    QDir(folder).mkdir(QStringLiteral("a folder"));

    const QString path = folder + QLatin1Char('/') + target;
    TTaskResult result;
    QVERIFY(!TDatabase::extractLocalDatabase(result, path, inBundle, true));
    QCOMPARE(result.code(), int(TTaskResult::DatabaseError));
    QCOMPARE(result.message(), message);
    // arg() is called only if there is a %1 to fill, as Qt prints a warning when the marker is
    // missing.
    QCOMPARE(result.detail(), detail.contains(QLatin1String("%1")) ? detail.arg(path) : detail);
}

// The column schema is what readVersions hands back and schemaRead is what readDatabaseVersion
// returns. They differ when the stored schema version is 0: the first gives -1, the second the 0
// it read.
void TestLocalDatabase::versions_data()
{
    QTest::addColumn<QString>("definition");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("schema");
    QTest::addColumn<int>("content");
    QTest::addColumn<int>("schemaRead");
    QTest::addColumn<QString>("message");

    const QString both = QStringLiteral("VERSION_NUM INTEGER, CONTENT_VERSION_NUM INTEGER");
    const QString schemaOnly = QStringLiteral("VERSION_NUM INTEGER");
    QTest::newRow("both versions") << both << QStringLiteral("114, 11400") << true << 114 << 11400
                                   << 114 << QString();
    // With no content column the content version is derived: schema 100 gives 100 * 100 = 10000,
    // while 99 in the next row gives 0.
    QTest::newRow("older than the content column at 100")
        << schemaOnly << QStringLiteral("100") << true << 100 << 10000 << 100 << QString();
    QTest::newRow("older than the content column at 99")
        << schemaOnly << QStringLiteral("99") << true << 99 << 0 << 99 << QString();
    QTest::newRow("empty table") << both << QString() << false << -1 << -1 << -1
                                 << QStringLiteral("Version table is empty");
    QTest::newRow("schema version 0") << both << QStringLiteral("0, 11400") << false << -1 << -1
                                      << 0 << QStringLiteral("Unexpected database version 0");
    // The schema version was read before the fault was found, so it is handed back as 114 and only
    // the content version is -1. readDatabaseVersion does not look at the content and succeeds.
    QTest::newRow("content version 0") << both << QStringLiteral("114, 0") << false << 114 << -1
                                       << 114 << QStringLiteral("Unexpected content version 0");
}

void TestLocalDatabase::versions()
{
    QFETCH(QString, definition);
    QFETCH(QString, rows);
    QFETCH(bool, ok);
    QFETCH(int, schema);
    QFETCH(int, content);
    QFETCH(int, schemaRead);
    QFETCH(QString, message);

    FirebirdTestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QSqlQuery query(database.database());
    QVERIFY(query.exec(QStringLiteral("CREATE TABLE G_VERSION (%1)").arg(definition)));
    if (!rows.isEmpty())
        QVERIFY(query.exec(QStringLiteral("INSERT INTO G_VERSION VALUES (%1)").arg(rows)));

    TTaskResult result;
    // 7 occurs in no expected result, so an output that readVersions leaves untouched makes the
    // comparison fail.
    int schemaVersion = 7;
    int contentVersion = 7;
    QCOMPARE(TDatabase::readVersions(result, database.database(), schemaVersion, contentVersion), ok);
    QCOMPARE(schemaVersion, schema);
    QCOMPARE(contentVersion, content);
    QCOMPARE(result.message(), message);
    QCOMPARE(result.code(), int(ok ? TTaskResult::NoError : TTaskResult::DatabaseError));

    TTaskResult readResult;
    QCOMPARE(TDatabase::readDatabaseVersion(readResult, database.database()), schemaRead);
    // Where readDatabaseVersion succeeds it leaves no message, even if readVersions complained
    // about the content version.
    QCOMPARE(readResult.message(), schemaRead > 0 ? QString() : message);
}

void TestLocalDatabase::upgradeShowsProgress()
{
    FirebirdTestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    {
        QSqlQuery query(database.database());
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE T (A INTEGER NOT NULL PRIMARY KEY)")));
    }
    // 600 statements with the keys 0 to 599, so the primary key of T accepts each of them once.
    QByteArray script;
    for (int i = 0; i < 600; ++i)
        script += "INSERT INTO T VALUES (" + QByteArray::number(i) + ");\n";
    installDatabaseBundle(m_folder.path(), {{QStringLiteral("database/versions.xml"),
                    "<program_info><db_version version=\"113\" content=\"11300\"/>"
                    "<db_version version=\"114\" content=\"11400\"/></program_info>"},
                   {QStringLiteral("upgrade_114/upgrade/114/tasks.xml"),
                    "<tasks><sql resource=\"rows.sql\"/></tasks>"},
                   {QStringLiteral("upgrade_114/upgrade/114/rows.sql"), script}});

    QWidget window;
    // The form points to the window, so the window is declared first and outlives it.
    TProgressForm progress(&window, QStringLiteral("Database upgrade in progress"), 1, 0);
    QVERIFY(progress.progressBar()->isHidden());
    // Captures the form by reference, which is enough because upgradeLocalDatabase is called while
    // the form still exists.
    const auto showProgress = [&progress](int value, int maximum) {
        progress.setProgressValueMaximum(value, maximum);
    };
    QCOMPARE(TDatabase::upgradeLocalDatabase(database.database(), 113, 114, 11300, 0,
                                             showProgress),
             QString());
    // The bar was hidden before the upgrade, so at least one progress report has arrived.
    QVERIFY(!progress.progressBar()->isHidden());
    QCOMPARE(progress.progressBar()->maximum(), 600);
    // Progress is not reported for every statement: the last value shown is 500 of 600, although
    // the count below finds all 600 rows.
    QCOMPARE(progress.progressBar()->value(), 500);

    QSqlQuery count(database.database());
    QVERIFY(count.exec(QStringLiteral("SELECT COUNT(*) FROM T")));
    QVERIFY(count.next());
    QCOMPARE(count.value(0).toInt(), 600);
}

void TestLocalDatabase::upgradeWithoutBundle()
{
    FirebirdTestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    // The new folder is empty, so database:database.rcc cannot be found.
    QDir::setSearchPaths(QStringLiteral("database"), {newFolder()});
    QCOMPARE(TDatabase::upgradeLocalDatabase(database.database(), 113, 114, 11300, 0, nullptr),
             QStringLiteral("Error registering database resource file.\n\nResource file: "
                            "database:database.rcc"));
    QVERIFY2(database.database().isOpen(), "nothing touched the connection");
}

// The column listed chooses the sha256 attribute in the catalogue: "digest" gives lower case,
// "DIGEST" capitals, and an empty string leaves the attribute out. rows is the number of rows in T
// afterwards, 1 if the update ran and 0 if it was refused.
void TestLocalDatabase::contentUpdates_data()
{
    QTest::addColumn<QString>("listed");
    QTest::addColumn<bool>("altered");
    QTest::addColumn<bool>("bundle");
    QTest::addColumn<QString>("report");
    QTest::addColumn<int>("rows");

    QTest::newRow("listed with its digest") << "digest" << false << true << QString() << 1;
    QTest::newRow("digest in capitals") << "DIGEST" << false << true << QString() << 1;
    QTest::newRow("altered after listing")
        << "digest" << true << true
        << QStringLiteral("Content update 11401 does not match the installed version catalogue "
                          "and is not applied.")
        << 0;
    // The catalogue does have an entry for 11401, but without a digest it counts as not listed.
    QTest::newRow("not listed")
        << QString() << false << true
        << QStringLiteral("Content update 11401 is not listed in the installed version catalogue "
                          "and is not applied.")
        << 0;
    // The digest matches these 12 bytes, so the update passes the catalogue check and fails only
    // when it is registered as a resource.
    QTest::newRow("listed, but not a bundle")
        << "digest" << false << false
        << QStringLiteral("Error registering content update 11401 resource data with length 12.")
        << 0;
}

void TestLocalDatabase::contentUpdates()
{
    QFETCH(QString, listed);
    QFETCH(bool, altered);
    QFETCH(bool, bundle);
    QFETCH(QString, report);
    QFETCH(int, rows);

    FirebirdTestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    {
        QSqlQuery query(database.database());
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE T (A INTEGER NOT NULL PRIMARY KEY)")));
    }

    QByteArray update = "not a bundle";
    if (bundle) {
        QString error;
        const QString path = buildResourceBundle(
            newFolder(), QStringLiteral("content_11401.rcc"),
            {{QStringLiteral("content_11401/upgrade_content/11401/tasks.xml"),
              "<tasks><sql resource=\"rows.sql\"/></tasks>"},
             {QStringLiteral("content_11401/upgrade_content/11401/rows.sql"),
              "INSERT INTO T (A) VALUES (1);"}},
            &error);
        QVERIFY2(!path.isEmpty(), qPrintable(error));
        update = fileBytes(path);
    }
    // Taken before the bytes are altered further down, so the catalogue describes the update as it
    // was listed. toHex gives lower case letters.
    QString digest = QString::fromLatin1(
        QCryptographicHash::hash(update, QCryptographicHash::Sha256).toHex());
    if (listed == QLatin1String("DIGEST"))
        digest = digest.toUpper();
    // Begins with its own blank, so the element stays well-formed XML both with the attribute and
    // without it.
    const QString attribute =
        listed.isEmpty() ? QString() : QStringLiteral(" sha256=\"%1\"").arg(digest);
    installDatabaseBundle(m_folder.path(), {{QStringLiteral("database/versions.xml"),
                    QStringLiteral("<program_info><content_version content=\"11401\"%1>"
                                   "<url_mac>u</url_mac></content_version></program_info>")
                        .arg(attribute)
                        .toUtf8()}});
    // One added byte after the digest was taken is enough to make the update differ from its
    // listing.
    if (altered)
        update.append('\n');

    QCOMPARE(TDatabase::applyContentUpdate(database.database(), 11401, update, nullptr), report);
    QSqlDatabase db = database.database();
    // The connection may be closed after the update, so it is opened again before the rows are
    // counted.
    QVERIFY(db.isOpen() || db.open());
    QSqlQuery count(db);
    QVERIFY(count.exec(QStringLiteral("SELECT COUNT(*) FROM T")));
    QVERIFY(count.next());
    QCOMPARE(count.value(0).toInt(), rows);
}

void TestLocalDatabase::ltiResultsNeedTheCloudDriver()
{
    FirebirdTestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    TTaskResult result;
    // The fixture's connection uses the local driver, so the call is refused with a database error
    // and not a network error.
    QVERIFY(!TDatabase::returnLtiResult(result, database.database(), QStringLiteral("<lti_result/>")));
    QCOMPARE(result.message(), QStringLiteral("Cannot return LTI results with this driver"));
    QCOMPARE(result.code(), int(TTaskResult::DatabaseError));

    QSqlDatabase cloud;
    TDatabase::addCloudConnection(cloud, testConnectionName, QStringLiteral("school"),
                                  QStringLiteral("user"), QStringLiteral("secret"), 443, true,
                                  QStringLiteral("example.invalid"));
    // A result of its own, so the error code of the first call cannot be mistaken for that of the
    // second.
    TTaskResult cloudResult;
    QVERIFY(!TDatabase::returnLtiResult(cloudResult, cloud, QStringLiteral("<lti_result/>")));
    // Sent to the service, which cannot be reached: the grade is not taken as
    // delivered.
    QCOMPARE(cloudResult.code(), int(TTaskResult::NetworkError));
    // The handle is emptied before the connection is removed, for the same reason as in
    // seedIsExtractedIntoAnEmptyDataFolder.
    cloud = QSqlDatabase();
    QSqlDatabase::removeDatabase(testConnectionName);
}

// upgradeShowsProgress creates widgets, and Qt needs a QApplication for those, so a main without
// GUI support does not do here.
KORVEL_TEST_MAIN(TestLocalDatabase)
#include "tst_localdatabase.moc"
