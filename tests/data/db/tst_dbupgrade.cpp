/*
 * Upgrades real Firebird databases from schema 113 to 114 and compares the resulting rows,
 * versions and error text with fixed expectations. upgradeFrom113 creates the old database from a
 * script, installs the bundle and runs the upgrade; the failure test prepares its own small
 * database and bundle. These steps report success as an empty string and failure as text, so a
 * comparison with QString() also prints the reason. Each test has its own database, but m_folder
 * is shared, so a bundle is installed before the first upgrade in each test.
 */
#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "support/databasescripts.h"
#include "support/firebirdtestdatabase.h"
#include "support/testregistry.h"

#include <QTemporaryDir>
#include <QTest>

// A database at schema version 113 upgraded to 114 by a package of the
// database bundle, and a package that fails.
class TestDbUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void version113UpgradesTo114();
    void runningThePackageAgainChangesNothing();
    void contentLimitMinusOneKeepsTheTargetsContent();
    void brokenScriptReportsScriptLineAndStatement();

private:
    QStringList snapshot(FirebirdTestDatabase &database);
    QString upgradeFrom113(FirebirdTestDatabase &database, int contentLimit);

    // Holds the installed bundle and the script text of the failure test. QTemporaryDir deletes
    // the folder when the test object is destroyed.
    QTemporaryDir m_folder;
};

void TestDbUpgrade::initTestCase()
{
    // Runs once, ahead of the first FirebirdTestDatabase, which the test functions construct
    // themselves.
    FirebirdTestDatabase::prepareEnvironment();
    QVERIFY(m_folder.isValid());
}

// Every table's rows and the names of every object, sorted.
QStringList TestDbUpgrade::snapshot(FirebirdTestDatabase &database)
{
    const QSqlDatabase db = database.database();
    QStringList lines;
    // RDB$RELATIONS lists views as well as tables, so the rows a view delivers are part of the
    // snapshot too. The system flag filters out the engine's own relations.
    for (const QString &table : queryRows(db, QStringLiteral(
             "SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0 "
             "ORDER BY 1"))) {
        QStringList rows = queryRows(db, QStringLiteral("SELECT * FROM ") + table);
        // SELECT * without ORDER BY promises no row order, so the rows are sorted to keep two
        // snapshots of equal data equal.
        rows.sort();
        lines << table + QStringLiteral(": ") + rows.join(QStringLiteral("; "));
    }
    // Columns, indices, procedures and generators enter by name, each list in a fixed order, so an
    // object that is added or dropped changes the snapshot.
    lines << queryRows(db, QStringLiteral(
                 "SELECT TRIM(f.RDB$RELATION_NAME) || '.' || TRIM(f.RDB$FIELD_NAME) "
                 "FROM RDB$RELATION_FIELDS f JOIN RDB$RELATIONS r "
                 "ON r.RDB$RELATION_NAME = f.RDB$RELATION_NAME WHERE r.RDB$SYSTEM_FLAG = 0 "
                 "ORDER BY 1"))
          << queryRows(db, QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES "
                                          "WHERE RDB$SYSTEM_FLAG = 0 ORDER BY 1"))
          << queryRows(db, QStringLiteral("SELECT TRIM(RDB$PROCEDURE_NAME) FROM RDB$PROCEDURES "
                                          "WHERE RDB$SYSTEM_FLAG = 0 ORDER BY 1"))
          << queryRows(db, QStringLiteral("SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS "
                                          "WHERE RDB$SYSTEM_FLAG = 0 ORDER BY 1"));
    return lines;
}

// Returns an empty string on success, otherwise the error of the step that failed. contentLimit is
// passed on unchanged: with 0 the content version ends at 11401, with -1 at 11400.
QString TestDbUpgrade::upgradeFrom113(FirebirdTestDatabase &database, int contentLimit)
{
    const QString source = QCoreApplication::applicationDirPath()
        + QStringLiteral("/" KORVEL_TEST_SOURCE_DIR "/upgrade113/");
    const QString created =
        TDatabase::runSqlScript(database.database(), source + QStringLiteral("v113.sql"));
    // Stops before the upgrade, so the caller sees why the old schema could not be built rather
    // than a follow-on error.
    if (!created.isEmpty())
        return created;
    installDatabaseBundle(m_folder.path(), filesUnder(source + QStringLiteral("bundle")));
    return TDatabase::upgradeLocalDatabase(database.database(), 113, 114, 11300, contentLimit,
                                           nullptr);
}

void TestDbUpgrade::version113UpgradesTo114()
{
    FirebirdTestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QCOMPARE(upgradeFrom113(database, 0), QString());

    TTaskResult result;
    // Both start at 0, so a value that readVersions left unset would fail the comparisons below.
    int schema = 0;
    int content = 0;
    QVERIFY(TDatabase::readVersions(result, database.database(), schema, content));
    QCOMPARE(schema, 114);
    QCOMPARE(content, 11401);

    QCOMPARE(queryRows(database.database(), QStringLiteral("SELECT APP_NUM, SCORE_RETRY_WRONG, "
                                             "SCORE_CONTENT_PER_NOTE FROM G_SETTINGS")),
             QStringList{"1|1|1"});
    // With limit 0 the content changes arrive: 14 reads Allegro vivace and 17 exists. With limit
    // -1, tested further down, 14 stays Allegro and 17 is absent.
    QCOMPARE(queryRows(database.database(), QStringLiteral("SELECT * FROM C_TEMPO_RANGE ORDER BY 1")),
             QStringList({"11|Moderato", "14|Allegro vivace", "17|Prestissimo"}));
    QCOMPARE(queryRows(database.database(), QStringLiteral("SELECT * FROM ID_C_TEMPO_RANGE")),
             QStringList{"1000000"});
    // The school's level 1000001: melodic down (group 2) and harmonic
    // (group 3), each with the major third, the tritone and the octave.
    QCOMPARE(queryRows(database.database(), QStringLiteral("SELECT * FROM L_INTERVAL ORDER BY 1, 2, 3")),
             QStringList({"1000001|2|24", "1000001|2|73", "1000001|2|147", "1000001|3|24",
                          "1000001|3|73", "1000001|3|147"}));
    // Counts the columns of V_INTCOM in the system tables. A missing relation would give 0, so 5
    // confirms both its existence and its width.
    QCOMPARE(queryRows(database.database(), QStringLiteral(
                                  "SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE "
                                  "RDB$RELATION_NAME = 'V_INTCOM'")),
             QStringList{"5"});
    // The umlaut and the trailing line breaks check that help text arrives with its encoding and
    // line ends intact.
    QCOMPARE(queryRows(database.database(), QStringLiteral(
                                  "SELECT LANGUAGE_CODE, HELP_TEXT FROM G_LANGUAGE ORDER BY 1")),
             QStringList({"de_DE|Hilfe auf Deutsch: Übungen.\n", "en_US|Help in English.\n"}));
}

void TestDbUpgrade::runningThePackageAgainChangesNothing()
{
    FirebirdTestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QCOMPARE(upgradeFrom113(database, 0), QString());
    const QStringList before = snapshot(database);

    // The start version is an argument, so this asks for 113 to 114 again on a database already at
    // 114. It must succeed and leave the snapshot equal.
    QCOMPARE(TDatabase::upgradeLocalDatabase(database.database(), 113, 114, 11300, 0, nullptr),
             QString());
    QCOMPARE(snapshot(database), before);
}

void TestDbUpgrade::contentLimitMinusOneKeepsTheTargetsContent()
{
    FirebirdTestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QCOMPARE(upgradeFrom113(database, -1), QString());
    QCOMPARE(queryRows(database.database(), QStringLiteral("SELECT * FROM G_VERSION")),
             QStringList{"114|11400"});
    QCOMPARE(queryRows(database.database(), QStringLiteral("SELECT * FROM C_TEMPO_RANGE ORDER BY 1")),
             QStringList({"11|Moderato", "14|Allegro"}));
}

void TestDbUpgrade::brokenScriptReportsScriptLineAndStatement()
{
    FirebirdTestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    // The COMMIT makes the new tables usable by the INSERT, since Firebird does not let statements
    // use a table before its creation is committed.
    QCOMPARE(runScriptText(database, m_folder.path(), QStringLiteral(
                                     "CREATE TABLE G_VERSION (VERSION_NUM INTEGER, "
                                     "CONTENT_VERSION_NUM INTEGER);\n"
                                     "CREATE TABLE T (A INTEGER NOT NULL PRIMARY KEY, B INTEGER);\n"
                                     "COMMIT;\n"
                                     "INSERT INTO G_VERSION VALUES (113, 11300);")),
             QString());

    const QString failing = QStringLiteral("INSERT INTO T (A, B)\nVALUES\n  (2 3)");
    // The engine's own wording is fetched by running the faulty statement alone, so the expected
    // message need not be spelled out here. It must not be empty, or the later comparison would
    // check only the location.
    const QString engineReport = engineReportOf(database, failing);
    QVERIFY(!engineReport.isEmpty());

    const QString folder = QStringLiteral("upgrade_114/upgrade/114/");
    // good.sql is listed first and raises the version to 114 before broken.sql fails, so the test
    // can tell whether work of an earlier script is undone too.
    installDatabaseBundle(
        m_folder.path(),
        {{QStringLiteral("database/versions.xml"),
          "<program_info><db_version version=\"113\" content=\"11300\"/>"
          "<db_version version=\"114\" content=\"11400\"/></program_info>"},
         {folder + QStringLiteral("tasks.xml"),
          "<tasks><sql resource=\"good.sql\"/><sql resource=\"broken.sql\"/></tasks>"},
         {folder + QStringLiteral("good.sql"),
          "UPDATE G_VERSION SET VERSION_NUM = 114;\nINSERT INTO T (A, B) VALUES (1, 1);\n"},
         {folder + QStringLiteral("broken.sql"),
          "/* The third statement line is wrong. */\n\nINSERT INTO T (A, B) VALUES (3, 3);\n"
              + failing.toUtf8() + ";\nINSERT INTO T (A, B) VALUES (4, 4);\n"}});

    QCOMPARE(TDatabase::upgradeLocalDatabase(database.database(), 113, 114, 11300, 0, nullptr),
             QStringLiteral("DBUpgrade: ") + engineReport
                 + QStringLiteral("\nAt :/upgrade_114/upgrade/114/broken.sql:6 (statement "
                                  "starting on line 4)."));
    // The task list is one transaction: nothing of it stays.
    QCOMPARE(queryRows(database.database(), QStringLiteral("SELECT * FROM G_VERSION")), QStringList{"113|11300"});
    // Rows 1 and 3 were inserted before the failure, by different scripts, and both must be gone.
    QCOMPARE(queryRows(database.database(), QStringLiteral("SELECT COUNT(*) FROM T")), QStringList{"0"});
}

KORVEL_TEST_GUILESS_MAIN(TestDbUpgrade)
#include "tst_dbupgrade.moc"
