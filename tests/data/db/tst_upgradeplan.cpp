/*
 * Builds small resource bundles in memory, registers them and lets TDBUpgrade work on a Firebird
 * test database, then compares the returned report and the rows left behind. An empty report
 * stands for success throughout. Packages made by addLoggingPackage write their own version into a
 * log table, so the log shows which packages ran and in what order. Each test must create its
 * tables and register its bundle before the upgrade starts, because the upgrade looks up its
 * catalogue and task lists under resource paths such as :/upgrade_111/upgrade/111/tasks.xml.
 */
#include "data/db/dbupgrade.h"
#include "data/db/resourcefile.h"
#include "support/databasescripts.h"
#include "support/firebirdtestdatabase.h"
#include "support/resourcebundle.h"
#include "support/testregistry.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Wraps task elements in a complete tasks.xml. An empty argument gives a tasks element without
// children, which the upgrade reports as an empty list, so a package that should do nothing needs
// at least a comment inside.
QByteArray tasksWith(const QString &tasks)
{
    return QStringLiteral("<?xml version=\"1.0\"?>\n<tasks>%1</tasks>\n").arg(tasks).toUtf8();
}

// A package whose one script logs its version into UPGRADE_LOG.
void addLoggingPackage(BundleFiles &files, const QString &folder, int version)
{
    // The folder must end with a slash, since the file names are simply appended. The task names
    // log.sql without a path and the script is stored beside tasks.xml, so SQL resources are found
    // relative to the task list.
    files[folder + QStringLiteral("tasks.xml")] =
        tasksWith(QStringLiteral("<sql resource=\"log.sql\"/>"));
    files[folder + QStringLiteral("log.sql")] =
        QStringLiteral("INSERT INTO UPGRADE_LOG (VERSION, STEP) VALUES (%1, NEXT VALUE FOR GEN_STEP);")
            .arg(version)
            .toUtf8();
}

// The primary key on VERSION makes a second run of the same package fail instead of passing
// unnoticed. STEP takes its number from the sequence at insert time, so sorting by it gives the
// order of execution, not the order of the version numbers.
const char *const upgradeLog = "CREATE TABLE UPGRADE_LOG (VERSION INTEGER NOT NULL PRIMARY KEY, "
                               "STEP INTEGER);\nCREATE SEQUENCE GEN_STEP;";

} // namespace

// The upgrade plan: which packages run on the way from one version to
// another, its failures, and the blob task, from real bundles against real
// databases.
class TestUpgradePlan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void planRunsEveryPackageOnTheWay();
    void contentPackagesOnOneSchemaVersion_data();
    void contentPackagesOnOneSchemaVersion();
    void failures_data();
    void failures();
    void blobTaskLoadsFilesByKeyAndLanguage();

private:
    QString bundle(const BundleFiles &files);
    QString runScript(FirebirdTestDatabase &database, const QString &text);

    // Holds the bundle files and is handed to the script runner as its folder. It is removed
    // together with the test object, so paths returned by bundle() are usable only while that
    // object lives.
    QTemporaryDir m_folder;
    // Numbers the bundle files across all tests and data rows, so that none overwrites a file that
    // an earlier row has registered.
    int m_bundles = 0;
    // The failures change nothing, so they share one database.
    std::unique_ptr<FirebirdTestDatabase> m_failureDatabase;
};

void TestUpgradePlan::initTestCase()
{
    FirebirdTestDatabase::prepareEnvironment();
    QVERIFY(m_folder.isValid());
}

QString TestUpgradePlan::bundle(const BundleFiles &files)
{
    QString error;
    const QString path = buildResourceBundle(
        m_folder.path(), QStringLiteral("bundle%1.rcc").arg(++m_bundles), files, &error);
    // QVERIFY contains a bare return and cannot be used in a function with a result, so a bundle
    // that cannot be built ends the whole run here with the builder's message.
    if (path.isEmpty())
        qFatal("%s", qPrintable(error));
    return path;
}

// Runs SQL text against the database and hands back the error text; callers compare it with an
// empty string to see that their setup worked.
QString TestUpgradePlan::runScript(FirebirdTestDatabase &database, const QString &text)
{
    return runScriptText(database, m_folder.path(), text);
}

// Upgrades from 48 to 114 with a package ready for each version from 40 to 114. The expected log
// holds 24 versions from 50 to 73 and 15 from 100 to 114, so 39 rows; 49 and 74 to 99 must stay
// out although their packages exist.
void TestUpgradePlan::planRunsEveryPackageOnTheWay()
{
    FirebirdTestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QCOMPARE(runScript(database, QLatin1String(upgradeLog)), QString());

    QString catalogue = QStringLiteral("<program_info>");
    BundleFiles files;
    QStringList expected;
    for (int version = 40; version <= 114; ++version) {
        // Packages lie ready for every version; only 50 to 73 and 100 on run.
        addLoggingPackage(files, QStringLiteral("upgrade_%1/upgrade/%1/").arg(version), version);
        // The catalogue begins at 101, where the content version is 10100, and rises by 100 for
        // each version up to 11400 for 114. The packages before that have to run without an entry.
        if (version >= 101)
            catalogue += QStringLiteral("<db_version version=\"%1\" content=\"%2\"/>")
                             .arg(version)
                             .arg(version * 100);
        if ((version >= 50 && version <= 73) || version >= 100)
            expected << QString::number(version);
    }
    files[QStringLiteral("database/versions.xml")] = (catalogue + QStringLiteral("</program_info>")).toUtf8();
    // A named object, so that the registration lasts until the end of the test; a temporary would
    // be gone before DBUpgrade reads from the bundle.
    const TResourceFile registration(bundle(files));
    QVERIFY(registration.isRegistered());

    TDBUpgrade upgrade;
    // The arguments are the database, the present and the wanted schema version, the present
    // content version and the content limit. A content version of 0 is accepted on this way from
    // 48, while the failure rows show it refused when starting from 110.
    QCOMPARE(upgrade.DBUpgrade(database.database(), 48, 114, 0, 0), QString());
    QVERIFY(database.database().isOpen());
    QCOMPARE(queryRows(database.database(), QStringLiteral("SELECT VERSION FROM UPGRADE_LOG ORDER BY STEP")),
             expected);
}

void TestUpgradePlan::contentPackagesOnOneSchemaVersion_data()
{
    // The limit has two special values: -1 turns content packages on the target version off, and 0
    // leaves only the catalogue's maximum as the bound. With 10502 as limit, 10501 runs and 10503
    // is beyond it.
    QTest::addColumn<int>("contentLimit");
    QTest::addColumn<QStringList>("run");
    QTest::newRow("-1 runs none on the target") << -1 << QStringList();
    QTest::newRow("0 runs every package up to the maximum")
        << 0 << QStringList({"10501", "10503"});
    QTest::newRow("a limit stops there") << 10502 << QStringList({"10501"});
}

void TestUpgradePlan::contentPackagesOnOneSchemaVersion()
{
    QFETCH(int, contentLimit);
    QFETCH(QStringList, run);

    FirebirdTestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QCOMPARE(runScript(database, QLatin1String(upgradeLog)), QString());

    // 10502 has no entry and 10504 lies above the maximum.
    BundleFiles files;
    // Schema 105 starts at content 10500 and allows upgrades up to 10503. A package runs only if
    // it has a content_version entry and lies within that maximum, so 10501 and 10503 remain of
    // the four packages built below.
    files[QStringLiteral("database/versions.xml")] = QByteArrayLiteral(
        "<program_info><db_version version=\"105\" content=\"10500\" content_upg_max=\"10503\"/>"
        "<content_version content=\"10501\"><url_mac>c1</url_mac></content_version>"
        "<content_version content=\"10503\"><url_mac>c3</url_mac></content_version>"
        "<content_version content=\"10504\"><url_mac>c4</url_mac></content_version>"
        "</program_info>");
    for (int version : {10501, 10502, 10503, 10504})
        addLoggingPackage(files, QStringLiteral("content_%1/upgrade_content/%1/").arg(version),
                          version);
    const TResourceFile registration(bundle(files));

    TDBUpgrade upgrade;
    // Start and target are both schema 105, so no schema package is due and the log can only come
    // from content packages.
    QCOMPARE(upgrade.DBUpgrade(database.database(), 105, 105, 10500, contentLimit), QString());
    QCOMPARE(queryRows(database.database(), QStringLiteral("SELECT VERSION FROM UPGRADE_LOG ORDER BY STEP")), run);
}

void TestUpgradePlan::failures_data()
{
    QTest::addColumn<BundleFiles>("files");
    QTest::addColumn<int>("contentVersion");
    QTest::addColumn<QString>("report");

    // Version 110 accepts content versions from 11000 to 11005, and 111 has an entry too, so each
    // row that uses this catalogue fails only for the reason it is named after.
    const QByteArray catalogue =
        "<program_info><db_version version=\"110\" content=\"11000\" content_upg_max=\"11005\"/>"
        "<db_version version=\"111\" content=\"11100\"/></program_info>";
    const QString folder = QStringLiteral("upgrade_111/upgrade/111/");
    // Captures the catalogue and the folder by reference, which is fine because it is only called
    // while this function builds its rows.
    const auto withTasks = [&](const QByteArray &tasks) {
        return BundleFiles{{QStringLiteral("database/versions.xml"), catalogue},
                     {folder + QStringLiteral("tasks.xml"), tasks}};
    };

    QTest::newRow("no catalogue") << BundleFiles{{QStringLiteral("database/other.xml"), "<x/>"}} << 11000
                                  << QStringLiteral("DBUpgrade: versions.xml missing in database upgrade.");
    QTest::newRow("catalogue of another kind")
        << BundleFiles{{QStringLiteral("database/versions.xml"), "<versions/>"}} << 11000
        << QStringLiteral("DBUpgrade: versions.xml invalid in database upgrade.");
    // The task list here is empty, which would itself be an error, yet the report is about the
    // content version: that check comes before the task list is opened. The next row relies on the
    // same order, with 11006 just one above the maximum.
    QTest::newRow("no content version") << withTasks(tasksWith(QString())) << 0
                                        << QStringLiteral("DBUpgrade: Content version not specified for database upgrade.");
    QTest::newRow("content version out of range")
        << withTasks(tasksWith(QString())) << 11006
        << QStringLiteral("DBUpgrade: Content version 11006 specified for database upgrade does not "
                          "match the range of 11000 to 11005 for database version 110.");
    // Without an entry for 110 both bounds are 0, so the range message appears with 0 to 0 rather
    // than a message of its own.
    QTest::newRow("schema version not in the catalogue")
        << BundleFiles{{QStringLiteral("database/versions.xml"), "<program_info/>"}} << 11000
        << QStringLiteral("DBUpgrade: Content version 11000 specified for database upgrade does not "
                          "match the range of 0 to 0 for database version 110.");
    // The package for 111 is present and its task list is valid, so the missing catalogue entry
    // for 111 is all that can fail. The entry for 110 has no content_upg_max and still accepts its
    // own content version 11000.
    QTest::newRow("reached version not in the catalogue")
        << BundleFiles{{QStringLiteral("database/versions.xml"),
                  "<program_info><db_version version=\"110\" content=\"11000\"/></program_info>"},
                 {folder + QStringLiteral("tasks.xml"), tasksWith(QStringLiteral("<!-- -->"))}}
        << 11000 << QStringLiteral("DBUpgrade: Unable to get content version for upgrade version 111.");
    QTest::newRow("no task list")
        << BundleFiles{{QStringLiteral("database/versions.xml"), catalogue}} << 11000
        << QStringLiteral("DBUpgrade: Cannot open task xml file :/upgrade_111/upgrade/111/tasks.xml");
    QTest::newRow("task list not XML") << withTasks("<tasks><sql>") << 11000
                                       << QStringLiteral("DBUpgrade: Cannot parse task xml file "
                                                         ":/upgrade_111/upgrade/111/tasks.xml");
    // A tasks element without any child is an error, whereas the next row shows that a single
    // comment is enough to count as a list with nothing to do.
    QTest::newRow("empty task list") << withTasks("<tasks/>") << 11000
                                     << QStringLiteral("DBUpgrade: Task xml file "
                                                       ":/upgrade_111/upgrade/111/tasks.xml is empty");
    QTest::newRow("task list of one comment runs nothing")
        << withTasks(tasksWith(QStringLiteral("<!-- nothing -->"))) << 11000 << QString();
    QTest::newRow("unknown tasks are passed over")
        << withTasks(tasksWith(QStringLiteral("<later/>text"))) << 11000 << QString();
    // Blob files are looked up in the blobs folder at the root of the package, upgrade_111/blobs,
    // and not beside tasks.xml as SQL scripts are.
    QTest::newRow("missing blob file")
        << withTasks(tasksWith(QStringLiteral(
               "<blob table=\"T\" key1_field=\"A\" blob_field=\"B\">"
               "<item key1_value=\"1\" resource=\"missing.bin\"/></blob>")))
        << 11000 << QStringLiteral("DBUpgrade: Couldn't find resource :/upgrade_111/blobs/missing.bin");
}

void TestUpgradePlan::failures()
{
    QFETCH(BundleFiles, files);
    QFETCH(int, contentVersion);
    QFETCH(QString, report);

    // Created by the first row that runs and kept for the others, which saves building a database
    // per row. Table T has the columns that the blob row names, so that row can fail only on its
    // missing file.
    if (!m_failureDatabase) {
        m_failureDatabase = std::make_unique<FirebirdTestDatabase>();
        QVERIFY2(m_failureDatabase->isValid(), qPrintable(m_failureDatabase->errorText()));
        QCOMPARE(runScript(*m_failureDatabase, QStringLiteral("CREATE TABLE T (A INTEGER, B BLOB);")),
                 QString());
    }
    const TResourceFile registration(bundle(files));

    TDBUpgrade upgrade;
    // Rows with an empty report expect success, the others the exact text. Whatever the outcome,
    // the caller must get its connection back open, which the next check covers.
    QCOMPARE(upgrade.DBUpgrade(m_failureDatabase->database(), 110, 111, contentVersion, 0), report);
    QVERIFY2(m_failureDatabase->database().isOpen(), "the connection is open again");
}

void TestUpgradePlan::blobTaskLoadsFilesByKeyAndLanguage()
{
    FirebirdTestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    // Key 1 exists in two languages, so a match by number alone would hit both rows. DATA starts
    // as NULL everywhere, which lets an untouched row be told from one that got an empty file.
    // Firebird needs the COMMIT before rows can go into the new table.
    QCOMPARE(runScript(database, QStringLiteral(
                                     "CREATE TABLE SOUNDS (NUM INTEGER, NAME VARCHAR(20), "
                                     "LANGUAGE_CODE VARCHAR(10), DATA BLOB);\nCOMMIT;\n"
                                     "INSERT INTO SOUNDS VALUES (1, 'one', 'en_US', NULL);\n"
                                     "INSERT INTO SOUNDS VALUES (1, 'one', 'de_DE', NULL);\n"
                                     "INSERT INTO SOUNDS VALUES (2, 'two', 'en_US', NULL);\n"
                                     "INSERT INTO SOUNDS VALUES (3, 'three', 'en_US', NULL);")),
             QString());

    // Larger than one segment of the client library, and empty.
    QByteArray large(100000, '\0');
    // The pattern repeats every 251 bytes, a prime, so pieces of the blob that are lost, doubled
    // or swapped at a power-of-two boundary do not line up again and show in the comparison.
    for (int i = 0; i < large.size(); ++i)
        large[i] = char(i % 251);
    const QString folder = QStringLiteral("content_7/upgrade_content/7/");
    // The first task narrows by number, name and language and so reaches only the German row. The
    // second uses a text key and contains an element that is not an item, which must be ignored.
    // The third leaves out key1_type and still has to find the integer key 3.
    const TResourceFile registration(bundle(
        {{folder + QStringLiteral("tasks.xml"),
          tasksWith(QStringLiteral(
              "<blob table=\"SOUNDS\" key1_field=\"NUM\" blob_field=\"DATA\" lang_code=\"de_DE\""
              " key2_field=\"NAME\">"
              "<item key1_value=\"1\" key1_type=\"int\" key2_value=\"one\" key2_type=\"string\""
              " resource=\"german.bin\"/></blob>"
              "<blob table=\"SOUNDS\" key1_field=\"NAME\" blob_field=\"DATA\">"
              "<item key1_value=\"two\" key1_type=\"string\" resource=\"large.bin\"/>"
              "<skipped key1_value=\"three\" key1_type=\"string\" resource=\"german.bin\"/>"
              "</blob>"
              "<blob table=\"SOUNDS\" key1_field=\"NUM\" blob_field=\"DATA\">"
              "<item key1_value=\"3\" resource=\"empty.bin\"/></blob>"))},
         {QStringLiteral("content_7/blobs/german.bin"), "Guten Tag"},
         {QStringLiteral("content_7/blobs/large.bin"), large},
         {QStringLiteral("content_7/blobs/empty.bin"), QByteArray()}}));

    TDBUpgrade upgrade;
    // Runs the content package 7 directly, so the bundle needs no versions.xml.
    QCOMPARE(upgrade.update_content(database.database(), 7), QString());
    // The length of a NULL blob is NULL and is turned into the word null, while an empty blob
    // gives 0. The German row holds the 9 bytes of its text, and the English row with the same
    // number stays untouched.
    QCOMPARE(queryRows(database.database(), QStringLiteral(
                                  "SELECT NUM, LANGUAGE_CODE, COALESCE(CAST(OCTET_LENGTH(DATA) "
                                  "AS VARCHAR(10)), 'null') FROM SOUNDS ORDER BY 1, 2")),
             QStringList({"1|de_DE|9", "1|en_US|null", "2|en_US|100000", "3|en_US|0"}));
    // Lengths alone do not prove the bytes, so the contents are compared as well. AND binds
    // tighter than OR, so the query yields the German row 1 and then row 2.
    QSqlQuery query(database.database());
    QVERIFY(query.exec(QStringLiteral("SELECT DATA FROM SOUNDS WHERE NUM < 3 AND "
                                      "LANGUAGE_CODE = 'de_DE' OR NUM = 2 ORDER BY NUM")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toByteArray(), QByteArray("Guten Tag"));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toByteArray(), large);
}

KORVEL_TEST_GUILESS_MAIN(TestUpgradePlan)
#include "tst_upgradeplan.moc"
