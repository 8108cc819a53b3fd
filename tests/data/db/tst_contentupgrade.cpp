#include "core/base/filehelpers.h"
#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/db/programinfo.h"
#include "data/db/resourcefile.h"
#include "data/settings/programsettings.h"
#include "support/databasescripts.h"
#include "support/generatedschool.h"
#include "support/seeddatabase.h"
#include "support/tablerows.h"
#include "support/testregistry.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDomDocument>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <utility>

namespace {

const QString installedScript = QStringLiteral("content11400/report_objects.sql");
constexpr int installedContent = 11400;
const QString statsIndex = QStringLiteral("IX_G_STATS_USER_DATE");
// The content version whose package brings the starter library and the
// lessons courses, the one that brings the delete rules, the one that
// brings the re-graded levels of the default syllabus, the one that brings
// the other foreign keys, the one that brings cadence steps 6 and 7 into
// the school's terminology, the one that brings the cadence pieces and the
// one that brings the keys of the levels' settings, the one that brings
// the key of a class level's level, the one that brings the keys of the
// drill options their owners name, the one whose delete rules and check
// keep every entry number, the one that brings what a session learns of
// other users, the one that brings the level descriptions that say what
// their questions do, the one that brings the German tips in the
// program's form of address, the one that keeps each cloud session's
// last transaction and brings the service's role, and the one that keeps a
// library item that questions use.
constexpr int libraryContent = 11402;
constexpr int deleteRulesContent = 11404;
constexpr int regradedLevelsContent = 11406;
constexpr int moreKeysContent = 11407;
constexpr int cadenceStepsContent = 11408;
constexpr int cadencePiecesContent = 11409;
constexpr int levelKeysContent = 11410;
constexpr int classLevelKeyContent = 11411;
constexpr int drillOptionsKeysContent = 11412;
constexpr int entryNumbersContent = 11413;
// The one that brings what a session learns of other users and the guards
// of the topic groups, chord names and default class.
constexpr int readerRightsContent = 11414;
constexpr int levelDescriptionsContent = 11415;
constexpr int germanTipsContent = 11416;
constexpr int sessionTransactionsContent = 11417;
constexpr int itemsInUseContent = 11418;
constexpr int namedLevelsContent = 11419;
constexpr int drillRowsContent = 11420;
constexpr int subjectChordsContent = 11421;

// The classes of the relations, every right on a relation or routine of
// the roles and routines, and the triggers with their kinds and places.
const QString tableClasses = QStringLiteral("SELECT * FROM G_TABLE_CLASS ORDER BY TABLE_NAME");
const QString grantedRights = QStringLiteral(
    "SELECT TRIM(RDB$USER), RDB$USER_TYPE, RDB$PRIVILEGE, TRIM(RDB$RELATION_NAME), "
    "RDB$OBJECT_TYPE, TRIM(COALESCE(RDB$FIELD_NAME, '')), RDB$GRANT_OPTION FROM "
    "RDB$USER_PRIVILEGES WHERE RDB$USER NOT IN ('SYSDBA', 'PUBLIC') ORDER BY 1, 2, 3, 4, 5, 6");
const QString triggers = QStringLiteral(
    "SELECT TRIM(RDB$TRIGGER_NAME), TRIM(RDB$RELATION_NAME), RDB$TRIGGER_TYPE, "
    "RDB$TRIGGER_SEQUENCE, COALESCE(RDB$TRIGGER_INACTIVE, 0) FROM RDB$TRIGGERS WHERE "
    "COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1");

// The statement on the database as a cloud session of the role does it
// (the role's embedded user, its role named); the engine's error text,
// empty when it ran.
QString execAsRole(const SeedDatabase &database, const QString &role, const QStringList &sql)
{
    const QString name = QStringLiteral("upgrade-test-") + role;
    QString error;
    {
        QSqlDatabase session;
        TDatabase::addLocalConnection(session, name, QString(), database.database().databaseName(),
                                      role + QStringLiteral("_SESSION"), QString());
        session.setConnectOptions(session.connectOptions()
                                  + QStringLiteral("; ISC_DPB_SQL_ROLE_NAME=") + role);
        if (!session.open()) {
            error = session.lastError().text();
        } else {
            // One transaction, rolled back: the database stays as it was.
            session.transaction();
            QSqlQuery query(session);
            for (const QString &statement : sql) {
                if (!query.exec(statement)) {
                    error = query.lastError().text();
                    break;
                }
            }
            session.rollback();
            session.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return error;
}

QString execAsRole(const SeedDatabase &database, const QString &role, const QString &sql)
{
    return execAsRole(database, role, QStringList{sql});
}

// Every foreign key with its table, referenced key and rules.
const QString foreignKeys = QStringLiteral(
    "SELECT TRIM(c.RDB$CONSTRAINT_NAME), TRIM(c.RDB$RELATION_NAME), TRIM(r.RDB$CONST_NAME_UQ), "
    "TRIM(r.RDB$UPDATE_RULE), TRIM(r.RDB$DELETE_RULE) FROM RDB$RELATION_CONSTRAINTS c "
    "JOIN RDB$REF_CONSTRAINTS r ON r.RDB$CONSTRAINT_NAME = c.RDB$CONSTRAINT_NAME ORDER BY 1");

// The keys of the levels' settings in the topics' tables, as
// "table|constraint".
const QString levelSettingKeys = QStringLiteral(
    "SELECT TRIM(c.RDB$RELATION_NAME), TRIM(c.RDB$CONSTRAINT_NAME) FROM RDB$RELATION_CONSTRAINTS c "
    "JOIN RDB$REF_CONSTRAINTS r ON r.RDB$CONSTRAINT_NAME = c.RDB$CONSTRAINT_NAME "
    "WHERE r.RDB$CONST_NAME_UQ = 'PK_G_LEVEL' AND c.RDB$RELATION_NAME NOT STARTING WITH 'G_'");

// Drops the keys, each given as "table|constraint"; the first error.
QString dropKeys(const SeedDatabase &database, const QStringList &keys)
{
    for (const QString &key : keys) {
        const QStringList names = key.split(QLatin1Char('|'));
        const QString error =
            database.exec(QStringLiteral("ALTER TABLE \"%1\" DROP CONSTRAINT \"%2\"")
                              .arg(names.at(0), names.at(1)));
        if (!error.isEmpty())
            return error;
    }
    return QString();
}

} // namespace

// A database installed at content 11400, before the practice reports read
// the results through the index by user and date, brought up to date by
// the content package of the program's database bundle and compared with
// the seed database, which holds the package's objects from the start.
class TestContentUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void bundleCataloguesTheSeedsContent();
    void installedDatabaseReachesTheSeed();
    void reportRowsStayTheSame_data();
    void reportRowsStayTheSame();
    void partlyUpgradedDatabaseIsCompleted();
    void installedDatabaseTakesTheStarterLibrary();
    void installedDatabaseTakesTheLessonsCourses();
    void installedOrphansAreRemovedAndLogged();
    void schoolWithTheFirstKeysTakesTheOthers();
    void schoolWithoutTheLevelKeysTakesThem();
    void classLevelsOfNoLevelTakeTheirKey();
    void ownersOfNoDrillOptionsTakeTheirKeys();
    void resultsOfNoEntryAreRemovedAndLogged();
    void installedDatabaseTakesTheRegradedLevels();
    void installedDatabaseTakesTheReaderRights();
    void installedDatabaseTakesTheLevelDescriptions();
    void installedDatabaseTakesTheCadencePieces_data();
    void installedDatabaseTakesTheCadencePieces();
    void installedDatabaseTakesTheCadenceSteps_data();
    void installedDatabaseTakesTheCadenceSteps();
    void installedDatabaseTakesTheGermanTips();
    void installedDatabaseTakesTheServicesObjects();
    void installedDatabaseKeepsTheItemsQuestionsUse();
    void drillEntryOfNoDrillIsRemovedAndLogged();
    void installedDatabaseKeepsDrillRowsWithTheirEntries();
    void installedDatabaseOffersNoDatesToTheCourseReports();
    void installedDatabaseTakesTheNamedLevels();
    void installedDatabaseTakesTheSubjectChords();

private:
    // A copy of the seed turned back into the installed version; empty on
    // success, else the script runner's report.
    static QString install(SeedDatabase &database);
    static QString upgrade(SeedDatabase &database);
    // The indexes with their columns, the procedures and functions with
    // their text, and the procedures' parameters with their types.
    static QStringList schemaObjects(const QSqlDatabase &database);
    static QStringList statsIndexColumns(const QSqlDatabase &database);
    // The starter library's rows, and its media's bytes by key.
    static QStringList libraryRows(const QSqlDatabase &database);
    static QMap<QString, QByteArray> libraryMedia(const QSqlDatabase &database);
    // The topics' built-in lessons courses with their entries and lessons.
    static QStringList lessonsCourseRows(const QSqlDatabase &database);
    // The rows of the re-graded levels of the default syllabus.
    static QStringList regradedLevelRows(const QSqlDatabase &database);
    static QStringList describedLevelRows(const QSqlDatabase &database);
    // The cadence pieces' rows, each with the SHA-1 of its MusicXML.
    static QStringList cadencePieceRows(const QSqlDatabase &database);
    // The level rows of cadence steps 6 and 7.
    static QStringList cadenceStepRows(const QSqlDatabase &database);
    // Takes the database back to the content version before, and runs the
    // upgrade twice, checking each time that rows() reads what the seed
    // holds.
    static QStringList germanTipRows(const QSqlDatabase &database);
    // The classes, roles, rights and objects with the columns of the
    // sessions' transactions.
    static QStringList sessionTransactionObjects(const QSqlDatabase &database);
    // The level rows that content 11419 rewords.
    static QStringList namedLevelRows(const QSqlDatabase &database);
    // The harmony level tables' subject column with its type, the levels
    // that name their subject, the vocabularies of first inversions with
    // the six-four and those of part dictation step 4.
    static QStringList subjectChordRows(const QSqlDatabase &database);
    static void upgradeTwiceReaches(SeedDatabase &installed, int before,
                                    const QStringList &seedRows,
                                    QStringList (*rows)(const QSqlDatabase &));
};

void TestContentUpgrade::initTestCase()
{
    TProgramSettings::instance()->setApplication(1);
}

QString TestContentUpgrade::install(SeedDatabase &database)
{
    const QString script = QCoreApplication::applicationDirPath()
        + QStringLiteral("/" KORVEL_TEST_SOURCE_DIR "/") + installedScript;
    const QString error = TDatabase::runSqlScript(database.database(), script);
    database.database().open();
    return error;
}

QString TestContentUpgrade::upgrade(SeedDatabase &database)
{
    return TDatabase::upgradeLocalDatabase(database.database(), programSchemaVersion,
                                           programSchemaVersion, installedContent, 0, nullptr);
}

QStringList TestContentUpgrade::schemaObjects(const QSqlDatabase &database)
{
    QStringList objects = queryRows(database, QStringLiteral(
        "SELECT TRIM(i.RDB$INDEX_NAME), TRIM(i.RDB$RELATION_NAME), COALESCE(i.RDB$UNIQUE_FLAG, 0), "
        "COALESCE(i.RDB$INDEX_TYPE, 0), COALESCE(i.RDB$INDEX_INACTIVE, 0), "
        "TRIM(s.RDB$FIELD_NAME), s.RDB$FIELD_POSITION "
        "FROM RDB$INDICES i JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = i.RDB$INDEX_NAME "
        "WHERE COALESCE(i.RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1, 7"));
    objects << queryRows(database, QStringLiteral(
        "SELECT TRIM(RDB$PROCEDURE_NAME), RDB$PROCEDURE_SOURCE FROM RDB$PROCEDURES "
        "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"));
    objects << queryRows(database, QStringLiteral(
        "SELECT TRIM(RDB$FUNCTION_NAME), RDB$FUNCTION_SOURCE FROM RDB$FUNCTIONS "
        "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"));
    objects << queryRows(database, QStringLiteral(
        "SELECT TRIM(p.RDB$PROCEDURE_NAME), TRIM(p.RDB$PARAMETER_NAME), p.RDB$PARAMETER_TYPE, "
        "p.RDB$PARAMETER_NUMBER, f.RDB$FIELD_TYPE, f.RDB$FIELD_LENGTH, "
        "COALESCE(f.RDB$FIELD_SCALE, 0), COALESCE(f.RDB$CHARACTER_LENGTH, 0) "
        "FROM RDB$PROCEDURE_PARAMETERS p JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = p.RDB$FIELD_SOURCE "
        "WHERE COALESCE(p.RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1, 3, 4"));
    return objects;
}

QStringList TestContentUpgrade::statsIndexColumns(const QSqlDatabase &database)
{
    return queryColumn(database, QStringLiteral("SELECT RDB$FIELD_NAME FROM RDB$INDEX_SEGMENTS "
                                                "WHERE RDB$INDEX_NAME = '%1' "
                                                "ORDER BY RDB$FIELD_POSITION")
                                     .arg(statsIndex));
}

// The seed is at the content version the program expects, and the bundle's
// catalogue lets a database of the program's schema be brought up to it.
void TestContentUpgrade::bundleCataloguesTheSeedsContent()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QCOMPARE(queryRows(seed.database(), QStringLiteral("SELECT * FROM G_VERSION")),
             QStringList{QStringLiteral("%1|%2").arg(programSchemaVersion).arg(bundledContentVersion)});

    const TResourceFile bundle(databaseResourceBundle);
    QVERIFY(bundle.isRegistered());
    QDomDocument catalogue;
    QVERIFY(parseProgramInfo(catalogue, readFileBytes(QStringLiteral(":/database/versions.xml"))));
    int content = 0;
    int contentUpgradeMax = 0;
    QVERIFY(dbVersionContentRange(catalogue, programSchemaVersion, content, contentUpgradeMax));
    QCOMPARE(content, installedContent);
    QCOMPARE(contentUpgradeMax, bundledContentVersion);
    for (int version = content + 1; version <= contentUpgradeMax; ++version) {
        if (contentUpdateUrl(catalogue, version).isEmpty())
            continue;
        QVERIFY2(QFile::exists(QStringLiteral(":/content_%1/upgrade_content/%1/tasks.xml")
                                   .arg(version)),
                 qPrintable(QString::number(version)));
    }
}

void TestContentUpgrade::installedDatabaseReachesTheSeed()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    const QStringList seedObjects = schemaObjects(seed.database());
    const QStringList columns{QStringLiteral("USER_NUM"), QStringLiteral("STATS_DATE")};
    QCOMPARE(statsIndexColumns(seed.database()), columns);

    SeedDatabase installed;
    QVERIFY2(installed.isValid(), qPrintable(installed.errorText()));
    QCOMPARE(install(installed), QString());
    QCOMPARE(statsIndexColumns(installed.database()), QStringList());
    QVERIFY(schemaObjects(installed.database()) != seedObjects);

    QCOMPARE(upgrade(installed), QString());
    QCOMPARE(queryRows(installed.database(), QStringLiteral("SELECT * FROM G_VERSION")),
             QStringList{QStringLiteral("%1|%2").arg(programSchemaVersion).arg(bundledContentVersion)});
    QCOMPARE(statsIndexColumns(installed.database()), columns);
    QCOMPARE(schemaObjects(installed.database()), seedObjects);
}

void TestContentUpgrade::reportRowsStayTheSame_data()
{
    QTest::addColumn<QString>("call");
    const int student = GeneratedSchool::firstUserNum + 3;
    const QString names = QStringLiteral("0, 'First', 'Last'");
    QTest::newRow("class by topic")
        << QStringLiteral("RES_PRAC_TOPIC(1, NULL, NULL, 0, %1, 0, 0, 0, %2, 0, 0)")
               .arg(GeneratedSchool::classNum)
               .arg(names);
    QTest::newRow("class by topic, dates, detailed scores of 40 % and more")
        << QStringLiteral("RES_PRAC_TOPIC(0, DATE '2026-09-10', DATE '2026-10-10', 0, %1, 0, 0, 0, "
                          "%2, 40, 1)")
               .arg(GeneratedSchool::classNum)
               .arg(names);
    QTest::newRow("one student with the topics left to practise")
        << QStringLiteral("RES_PRAC_TOPIC(1, NULL, NULL, %1, 0, -2, 15, 0, %2, 0, 0)")
               .arg(student)
               .arg(names);
    QTest::newRow("class detailed")
        << QStringLiteral("RES_PRAC_DETAILED(1, NULL, NULL, 0, %1, 0, 0, %2, 0, 0)")
               .arg(GeneratedSchool::classNum)
               .arg(names);
    QTest::newRow("class detailed from a date, under 50 %")
        << QStringLiteral("RES_PRAC_DETAILED(0, DATE '2026-10-01', NULL, 0, %1, 0, 0, 1, "
                          "'First', 'Last', -50, 0)")
               .arg(GeneratedSchool::classNum);
    QTest::newRow("one student's syllabus")
        << QStringLiteral("RES_PRAC_DETAILED(1, NULL, NULL, %1, 0, 0, 15, %2, 0, 0)")
               .arg(student)
               .arg(names);
    QTest::newRow("class activity summary")
        << QStringLiteral("RES_CLASS_ACTIVITY_SUMMARY(%1, 1, NULL, NULL, %2, 0, 0)")
               .arg(GeneratedSchool::classNum)
               .arg(names);
    QTest::newRow("class activity by date from a date")
        << QStringLiteral("RES_CLASS_ACTIVITY_BY_DATE(%1, 0, DATE '2026-10-01', NULL, %2)")
               .arg(GeneratedSchool::classNum)
               .arg(names);
}

// The same school's results give the same rows in the same order through
// the upgraded procedures as through the seed's: the packages rewrote them
// to go student by student (11401), round their percentages (11403) and
// read a class's activity in one statement (11422).
void TestContentUpgrade::reportRowsStayTheSame()
{
    QFETCH(QString, call);
    const GeneratedSchool school(12, 30);
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QString made = seed.exec(school.statement());
    QVERIFY2(made.isEmpty(), qPrintable(made));
    SeedDatabase installed;
    QVERIFY2(installed.isValid(), qPrintable(installed.errorText()));
    QCOMPARE(install(installed), QString());
    made = installed.exec(school.statement());
    QVERIFY2(made.isEmpty(), qPrintable(made));

    const QString sql = QStringLiteral("SELECT * FROM ") + call;
    const QStringList expected = queryRows(seed.database(), sql);
    QVERIFY2(expected.size() > 1, qPrintable(expected.join(QLatin1Char('\n'))));
    QCOMPARE(upgrade(installed), QString());
    QCOMPARE(queryRows(installed.database(), sql), expected);
}

// A package cut short after its index leaves a database whose index is
// there and whose procedures are old: the package passes over the index
// and completes the rest.
void TestContentUpgrade::partlyUpgradedDatabaseIsCompleted()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    SeedDatabase installed;
    QVERIFY2(installed.isValid(), qPrintable(installed.errorText()));
    QCOMPARE(install(installed), QString());
    QCOMPARE(installed.exec(QStringLiteral("CREATE INDEX %1 ON G_STATS (USER_NUM, STATS_DATE)")
                                .arg(statsIndex)),
             QString());

    QCOMPARE(upgrade(installed), QString());
    QCOMPARE(schemaObjects(installed.database()), schemaObjects(seed.database()));
}

QStringList TestContentUpgrade::libraryRows(const QSqlDatabase &database)
{
    QStringList rows;
    for (const char *sql :
         {"SELECT * FROM C_CONTENT_FILE WHERE FILE_NUM < 1000000 ORDER BY FILE_NUM",
          "SELECT FILE_NUM, EXTRACT_NUM, EXTRACT_NAME, TAGS, START_POS, END_POS, IS_DEFAULT, "
          "START_TONALITY, START_KEY_SIG, START_TIME_SIG_NUM, NUM_PARTS FROM C_CONTENT_EXTRACT "
          "WHERE EXTRACT_NUM < 1000000 ORDER BY EXTRACT_NUM",
          "SELECT * FROM C_CONTENT_QUESTION WHERE QUESTION_NUM < 1000000 ORDER BY QUESTION_NUM",
          "SELECT * FROM C_QUESTION_CHOICE WHERE QUESTION_NUM < 1000000 ORDER BY 1, 2",
          "SELECT * FROM C_QUESTION_EXTRACT WHERE QUESTION_NUM < 1000000 ORDER BY 1, 2, 3",
          "SELECT * FROM C_QUESTION_CATEGORY WHERE QUESTION_NUM < 1000000 ORDER BY 1, 2",
          "SELECT * FROM C_QUESTION_RATING WHERE QUESTION_NUM < 1000000 ORDER BY 1, 2"})
        rows << queryRows(database, QLatin1String(sql));
    return rows;
}

QMap<QString, QByteArray> TestContentUpgrade::libraryMedia(const QSqlDatabase &database)
{
    QMap<QString, QByteArray> media;
    QSqlQuery query(database);
    query.exec(QStringLiteral("SELECT d.UUID, d.FILE_BLOB FROM C_CONTENT_FILE_DATA d JOIN "
                              "C_CONTENT_FILE f ON f.UUID = d.UUID WHERE f.FILE_NUM < 1000000"));
    while (query.next())
        media.insert(query.value(0).toString(), query.value(1).toByteArray());
    return media;
}

// A database installed before the starter library takes its files,
// extracts, media and questions from the bundle's package, and the package
// run once more changes nothing.
void TestContentUpgrade::installedDatabaseTakesTheStarterLibrary()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    const QStringList seedRows = libraryRows(seed.database());
    const QMap<QString, QByteArray> seedMedia = libraryMedia(seed.database());
    QVERIFY(seedMedia.size() >= 120);
    QVERIFY(!seedMedia.first().isEmpty());

    SeedDatabase installed;
    QVERIFY2(installed.isValid(), qPrintable(installed.errorText()));
    QCOMPARE(installed.clearStarterLibrary(), QString());
    upgradeTwiceReaches(installed, libraryContent - 1, seedRows, libraryRows);
    QVERIFY(libraryMedia(installed.database()) == seedMedia);
}

QStringList TestContentUpgrade::lessonsCourseRows(const QSqlDatabase &database)
{
    QStringList rows;
    for (const char *sql :
         {"SELECT * FROM G_COURSE WHERE COURSE_TYPE = 2 AND COURSE_NUM < 1000000 ORDER BY COURSE_NUM",
          "SELECT e.COURSE_NUM, e.ENTRY_NUM, e.ENTRY_TYPE, e.LESSON_NUM FROM G_COURSE_ENTRY e "
          "JOIN G_COURSE c ON c.COURSE_NUM = e.COURSE_NUM WHERE c.COURSE_TYPE = 2 "
          "AND c.COURSE_NUM < 1000000 ORDER BY 1, 2",
          "SELECT * FROM G_LESSON WHERE LESSON_NUM IN (SELECT e.LESSON_NUM FROM G_COURSE_ENTRY e "
          "JOIN G_COURSE c ON c.COURSE_NUM = e.COURSE_NUM WHERE c.COURSE_TYPE = 2 "
          "AND c.COURSE_NUM < 1000000) ORDER BY LESSON_NUM"})
        rows << queryRows(database, QLatin1String(sql));
    return rows;
}

// A database installed before the lessons courses takes every topic's
// course, its entries and its lessons from the bundle's package.
void TestContentUpgrade::installedDatabaseTakesTheLessonsCourses()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    const QStringList seedRows = lessonsCourseRows(seed.database());
    QVERIFY(seedRows.size() > 43 * 3);

    SeedDatabase installed;
    QVERIFY2(installed.isValid(), qPrintable(installed.errorText()));
    for (const char *sql :
         {"DELETE FROM G_COURSE_ENTRY WHERE COURSE_NUM IN "
          "(SELECT COURSE_NUM FROM G_COURSE WHERE COURSE_TYPE = 2 AND COURSE_NUM < 1000000)",
          "DELETE FROM G_LESSON WHERE LESSON_NUM NOT IN "
          "(SELECT LESSON_NUM FROM G_COURSE_ENTRY WHERE LESSON_NUM IS NOT NULL)",
          "DELETE FROM G_COURSE WHERE COURSE_TYPE = 2 AND COURSE_NUM < 1000000"})
        QCOMPARE(installed.exec(QLatin1String(sql)), QString());
    QCOMPARE(lessonsCourseRows(installed.database()).size(), 0);
    upgradeTwiceReaches(installed, libraryContent - 1, seedRows, lessonsCourseRows);
}

void TestContentUpgrade::upgradeTwiceReaches(SeedDatabase &installed, int before,
                                             const QStringList &seedRows,
                                             QStringList (*rows)(const QSqlDatabase &))
{
    // The packages after before run, the one of these rows among them.
    QCOMPARE(installed.exec(QStringLiteral("UPDATE G_VERSION SET CONTENT_VERSION_NUM = %1")
                                .arg(before)),
             QString());
    for (int run = 0; run < 2; ++run) {
        QCOMPARE(TDatabase::upgradeLocalDatabase(installed.database(), programSchemaVersion,
                                                 programSchemaVersion, before, 0, nullptr),
                 QString());
        QCOMPARE(queryRows(installed.database(), QStringLiteral("SELECT * FROM G_VERSION")),
                 QStringList{QStringLiteral("%1|%2").arg(programSchemaVersion).arg(bundledContentVersion)});
        QCOMPARE(rows(installed.database()), seedRows);
    }
}

// A school installed before the delete rules and the foreign keys, holding
// what deletes left behind then: the upgrade removes exactly those rows (or
// empties the reference where the row stays), logs each kind with its
// count, and brings the delete rules and the keys; every other table keeps
// its rows.
void TestContentUpgrade::installedOrphansAreRemovedAndLogged()
{
    SeedDatabase installed;
    QVERIFY2(installed.isValid(), qPrintable(installed.errorText()));
    const QStringList seedKeys = queryRows(installed.database(), foreignKeys);
    // The installed version has neither the rules nor the check nor the
    // keys of the references they keep: those to courses, entries, levels,
    // syllabi and lessons (but a syllabus's countries', which it always
    // had), the entries' and levels' library questions and the questions'
    // extracts.
    const QStringList laterKeys = queryRows(installed.database(), QStringLiteral(
        "SELECT TRIM(c.RDB$RELATION_NAME), TRIM(c.RDB$CONSTRAINT_NAME) "
        "FROM RDB$RELATION_CONSTRAINTS c "
        "JOIN RDB$REF_CONSTRAINTS r ON r.RDB$CONSTRAINT_NAME = c.RDB$CONSTRAINT_NAME "
        "WHERE (r.RDB$CONST_NAME_UQ IN ('PK_G_COURSE', 'PK_G_COURSE_ENTRY', 'PK_G_LEVEL', "
        "'PK_G_SYLLABUS', 'PK_G_LESSON') AND c.RDB$RELATION_NAME <> 'G_SYLLABUS_COUNTRY') "
        "OR c.RDB$CONSTRAINT_NAME IN ('FK_G_COURSE_ENTRY_QUEST_QUEST', "
        "'FK_L_CONTENT_QUESTION_QUESTION', 'FK_C_QUESTION_EXTRACT_EXTRACT')"));
    // Besides the keys of the courses, tests and results, every level
    // table and detail table names its level.
    const int levelKeys = queryRows(installed.database(), levelSettingKeys).size();
    QVERIFY(levelKeys > 40);
    QCOMPARE(laterKeys.size(), 26 + levelKeys);
    QCOMPARE(dropKeys(installed, laterKeys), QString());
    for (const char *sql :
         {"DROP TRIGGER G_COURSE_BD_REFERENCES", "DROP TRIGGER G_COURSE_AD_DEPENDANTS",
          "DROP TRIGGER G_LEVEL_BD_DEPENDANTS", "DROP TRIGGER G_SYLLABUS_BD_DEPENDANTS",
          "DROP TRIGGER G_SYLLABUS_AD_OPTIONS", "DROP PROCEDURE CHECK_REFERENCES"})
        QCOMPARE(installed.exec(QLatin1String(sql)), QString());
    // A deleted test's entry in a course, a deleted course's entries, class
    // link and drill options, a deleted level's results and settings, a
    // deleted syllabus's class links and default, an unreferenced blob; an
    // entry of a missing lesson and a drill of a missing level, a platform
    // task of a missing course, test and level, a level's missing library
    // question and a question's missing extract.
    const QStringList leftovers{
        "INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) VALUES (1000700, 0, "
        "1, 'Kept course')",
        "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, TEST_NUM) VALUES (1000700, "
        "1, 2, 1000799)",
        "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) VALUES "
        "(1000700, 2, 3, 'Kept entry')",
        "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE) VALUES (1000798, 1, 0)",
        "INSERT INTO G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, LEVEL_DEF_NUM) VALUES (1000798, "
        "1, 20101)",
        "INSERT INTO G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) VALUES (1000798, 1)",
        "INSERT INTO G_DRILL_OPTIONS (DRILL_OPTIONS_NUM) VALUES (1000797)",
        "INSERT INTO G_USER (USER_NUM, LOGIN_NAME) VALUES (1000793, 'PRACTISED')",
        "INSERT INTO G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE) VALUES (1000796, 1000793, "
        "CURRENT_DATE)",
        "INSERT INTO L_INTERVAL (LEVEL_DEF_NUM, GROUP_NUM, INTERVAL_NUM) VALUES (1000796, 1, 14)",
        "INSERT INTO G_CLASS (CLASS_NUM, SYLLABUS_NUM, CLASS_NAME) VALUES (1000795, 1000794, "
        "'Kept class')",
        "INSERT INTO G_CLASS_SYLLABUS (CLASS_NUM, SYLLABUS_NUM) VALUES (1000795, 1000794)",
        "INSERT INTO C_CONTENT_FILE_DATA (UUID) VALUES ('{00000000-0000-4000-8000-0000000a0793}')",
        "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES "
        "(1000700, 3, 1, 987654)",
        "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE) VALUES (1000700, 4, 0)",
        "INSERT INTO G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, LEVEL_DEF_NUM) VALUES (1000700, "
        "4, 1000796)",
        "INSERT INTO G_LTI_TASK (LTI_RESOURCE_LINK_ID, COURSE_NUM, TEST_NUM, LEVEL_DEF_NUM) "
        "VALUES ('kept-task', 1000799, 1000799, 1000796)",
        "INSERT INTO L_CONTENT_QUESTION (LEVEL_DEF_NUM, QUESTION_SEQ_NUM, QUESTION_NUM) VALUES "
        "(20101, 99, 1000792)",
        "INSERT INTO C_QUESTION_EXTRACT (QUESTION_NUM, EXTRACT_USAGE, CHOICE_SEQ_NUM, "
        "EXTRACT_NUM) VALUES (1, 99, 0, 1000791)"};
    for (const QString &sql : leftovers)
        QCOMPARE(installed.exec(sql), QString());
    QCOMPARE(installed.exec(QStringLiteral("UPDATE G_VERSION SET CONTENT_VERSION_NUM = %1")
                                .arg(deleteRulesContent - 1)),
             QString());
    QMap<QString, int> expected = everyTableRowCount(installed.database());
    expected["G_COURSE_ENTRY"] -= 4;
    expected["G_COURSE_ENTRY_DRILL"] -= 2;
    expected["L_CONTENT_QUESTION"] -= 1;
    expected["C_QUESTION_EXTRACT"] -= 1;
    expected["G_COURSE_CLASS"] -= 1;
    expected["G_DRILL_OPTIONS"] -= 1;
    expected["G_STATS"] -= 1;
    expected["L_INTERVAL"] -= 1;
    expected["G_CLASS_SYLLABUS"] -= 1;
    expected["C_CONTENT_FILE_DATA"] -= 1;

    for (int run = 0; run < 2; ++run) {
        QCOMPARE(TDatabase::upgradeLocalDatabase(installed.database(), programSchemaVersion,
                                                 programSchemaVersion, deleteRulesContent - 1,
                                                 0, nullptr),
                 QString());
        QCOMPARE(installed.exec(QStringLiteral("UPDATE G_VERSION SET CONTENT_VERSION_NUM = %1")
                                    .arg(deleteRulesContent - 1)),
                 QString());
    }
    QCOMPARE(queryRows(installed.database(), QStringLiteral("SELECT * FROM CHECK_REFERENCES")),
             QStringList());
    QMap<QString, int> after = everyTableRowCount(installed.database());
    QCOMPARE(after.take(QStringLiteral("G_ORPHAN_LOG")), 18);
    expected.remove(QStringLiteral("G_ORPHAN_LOG"));
    QCOMPARE(after, expected);
    QCOMPARE(queryRows(installed.database(),
                       QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME, TARGET_NAME, ORPHANS FROM "
                                      "G_ORPHAN_LOG ORDER BY 1, 2")),
             (QStringList{"C_CONTENT_FILE_DATA|UUID|C_CONTENT_FILE|1",
                          "C_QUESTION_EXTRACT|EXTRACT_NUM|C_CONTENT_EXTRACT|1",
                          "G_CLASS|SYLLABUS_NUM|G_SYLLABUS|1",
                          "G_CLASS_SYLLABUS|SYLLABUS_NUM|G_SYLLABUS|1",
                          "G_COURSE_CLASS|COURSE_NUM|G_COURSE|1",
                          "G_COURSE_ENTRY|COURSE_NUM|G_COURSE|1",
                          "G_COURSE_ENTRY|LESSON_NUM|G_LESSON|1",
                          "G_COURSE_ENTRY|TEST_NUM|G_COURSE|1",
                          // The drill of the entry removed for its missing
                          // level goes in the next round.
                          "G_COURSE_ENTRY_DRILL|ENTRY_NUM|G_COURSE_ENTRY|1",
                          "G_COURSE_ENTRY_DRILL|ENTRY_NUM|G_COURSE_ENTRY|1",
                          "G_COURSE_ENTRY_DRILL|LEVEL_DEF_NUM|G_LEVEL|1",
                          "G_DRILL_OPTIONS|DRILL_OPTIONS_NUM|an owner|1",
                          "G_LTI_TASK|COURSE_NUM|G_COURSE|1", "G_LTI_TASK|LEVEL_DEF_NUM|G_LEVEL|1",
                          "G_LTI_TASK|TEST_NUM|G_COURSE|1", "G_STATS|LEVEL_DEF_NUM|G_LEVEL|1",
                          "L_CONTENT_QUESTION|QUESTION_NUM|C_CONTENT_QUESTION|1",
                          "L_INTERVAL|LEVEL_DEF_NUM|G_LEVEL|1"}));
    QCOMPARE(queryRows(installed.database(),
                       QStringLiteral("SELECT LTI_RESOURCE_LINK_ID, COURSE_NUM, TEST_NUM, "
                                      "LEVEL_DEF_NUM FROM G_LTI_TASK")),
             QStringList{"kept-task|||"});
    // The kept course's display entry closes the gap; the class stays
    // without a default syllabus; the rules are in place.
    QCOMPARE(queryRows(installed.database(),
                       QStringLiteral("SELECT ENTRY_NUM, ENTRY_TITLE FROM G_COURSE_ENTRY WHERE "
                                      "COURSE_NUM = 1000700")),
             QStringList{"1|Kept entry"});
    QCOMPARE(queryRows(installed.database(),
                       QStringLiteral("SELECT CLASS_NAME, SYLLABUS_NUM FROM G_CLASS WHERE "
                                      "CLASS_NUM = 1000795")),
             QStringList{"Kept class|"});
    QCOMPARE(queryRows(installed.database(),
                       QStringLiteral("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME "
                                      "IN ('G_COURSE_BD_REFERENCES', 'G_LEVEL_BD_DEPENDANTS', "
                                      "'G_SYLLABUS_BD_DEPENDANTS')")),
             QStringList{"3"});
    QCOMPARE(queryRows(installed.database(), foreignKeys), seedKeys);
}

// A school that has the first keys (content 11405) but not those of the
// lessons, a drill's level, a class's syllabi, the platforms' tasks and the
// library's links, holding what those left behind (and a level setting):
// content 11407 removes it, logs it and declares the keys, and drops the
// extracts' trigger that the key makes needless.
void TestContentUpgrade::schoolWithTheFirstKeysTakesTheOthers()
{
    SeedDatabase installed;
    QVERIFY2(installed.isValid(), qPrintable(installed.errorText()));
    const QStringList seedKeys = queryRows(installed.database(), foreignKeys);
    QStringList laterKeys = queryRows(installed.database(), QStringLiteral(
        "SELECT TRIM(RDB$RELATION_NAME), TRIM(RDB$CONSTRAINT_NAME) FROM RDB$RELATION_CONSTRAINTS "
        "WHERE RDB$CONSTRAINT_NAME IN ('FK_G_COURSE_ENTRY_LESSON', "
        "'FK_G_COURSE_ENTRY_DRILL_LEVEL', 'FK_G_CLASS_DEFAULT_SYLLABUS', "
        "'FK_G_CLASS_SYLLABUS_SYLLABUS', 'FK_G_LTI_TASK_COURSE', 'FK_G_LTI_TASK_TEST', "
        "'FK_G_LTI_TASK_LEVEL', 'FK_L_CONTENT_QUESTION_QUESTION', "
        "'FK_C_QUESTION_EXTRACT_EXTRACT')"));
    QCOMPARE(laterKeys.size(), 9);
    // Nor those of the level settings, which came later still.
    laterKeys << queryRows(installed.database(), levelSettingKeys);
    QCOMPARE(dropKeys(installed, laterKeys), QString());
    // The trigger of content 11404 that the extract's key replaces.
    QCOMPARE(installed.exec(QStringLiteral(
                 "CREATE TRIGGER C_CONTENT_EXTRACT_AD_LINKS FOR C_CONTENT_EXTRACT ACTIVE AFTER "
                 "DELETE POSITION 10 AS BEGIN UPDATE C_QUESTION_EXTRACT SET EXTRACT_NUM = NULL "
                 "WHERE EXTRACT_NUM = OLD.EXTRACT_NUM; END")),
             QString());
    for (const char *sql :
         {"INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) VALUES (1000700, 0, "
          "1, 'Kept course')",
          "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES "
          "(1000700, 1, 1, 987654)",
          "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) VALUES "
          "(1000700, 2, 3, 'Kept entry')",
          "INSERT INTO G_CLASS (CLASS_NUM, SYLLABUS_NUM, CLASS_NAME) VALUES (1000795, 1000794, "
          "'Kept class')",
          "INSERT INTO G_LTI_TASK (LTI_RESOURCE_LINK_ID, LEVEL_DEF_NUM) VALUES ('kept-task', "
          "1000796)",
          "INSERT INTO L_INTERVAL (LEVEL_DEF_NUM, GROUP_NUM, INTERVAL_NUM) VALUES (1000796, 1, 14)",
          "INSERT INTO C_QUESTION_EXTRACT (QUESTION_NUM, EXTRACT_USAGE, CHOICE_SEQ_NUM, "
          "EXTRACT_NUM) VALUES (1, 99, 0, 1000791)"})
        QCOMPARE(installed.exec(QLatin1String(sql)), QString());
    QCOMPARE(installed.exec(QStringLiteral("UPDATE G_VERSION SET CONTENT_VERSION_NUM = %1")
                                .arg(moreKeysContent - 1)),
             QString());
    QMap<QString, int> expected = everyTableRowCount(installed.database());
    expected["G_COURSE_ENTRY"] -= 1;
    expected["L_INTERVAL"] -= 1;
    expected["C_QUESTION_EXTRACT"] -= 1;
    expected["G_ORPHAN_LOG"] += 5;

    QCOMPARE(TDatabase::upgradeLocalDatabase(installed.database(), programSchemaVersion,
                                             programSchemaVersion, moreKeysContent - 1, 0,
                                             nullptr),
             QString());
    QCOMPARE(queryRows(installed.database(), QStringLiteral("SELECT * FROM G_VERSION")),
             QStringList{
                 QStringLiteral("%1|%2").arg(programSchemaVersion).arg(bundledContentVersion)});
    QCOMPARE(queryRows(installed.database(), QStringLiteral("SELECT * FROM CHECK_REFERENCES")),
             QStringList());
    QCOMPARE(everyTableRowCount(installed.database()), expected);
    QCOMPARE(queryRows(installed.database(),
                       QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME, ORPHANS FROM G_ORPHAN_LOG "
                                      "ORDER BY 1, 2")),
             (QStringList{"C_QUESTION_EXTRACT|EXTRACT_NUM|1", "G_CLASS|SYLLABUS_NUM|1",
                          "G_COURSE_ENTRY|LESSON_NUM|1", "G_LTI_TASK|LEVEL_DEF_NUM|1",
                          "L_INTERVAL|LEVEL_DEF_NUM|1"}));
    // The kept entry closes the gap; the class and the task stay emptied.
    QCOMPARE(queryRows(installed.database(),
                       QStringLiteral("SELECT ENTRY_NUM, ENTRY_TITLE FROM G_COURSE_ENTRY WHERE "
                                      "COURSE_NUM = 1000700")),
             QStringList{"1|Kept entry"});
    QCOMPARE(queryRows(installed.database(),
                       QStringLiteral("SELECT COUNT(*) FROM G_CLASS WHERE CLASS_NUM = 1000795 AND "
                                      "SYLLABUS_NUM IS NULL")),
             QStringList{"1"});
    QCOMPARE(queryRows(installed.database(),
                       QStringLiteral("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = "
                                      "'C_CONTENT_EXTRACT_AD_LINKS'")),
             QStringList{"0"});
    QCOMPARE(queryRows(installed.database(), foreignKeys), seedKeys);
}

// A school at content 11409, whose level settings went with their level
// through its delete trigger alone, holding settings of levels deleted
// before the trigger: content 11410, run twice, removes and logs them
// once, declares the keys of every level table and detail table, and the
// trigger and procedures that deleted the settings become the seed's.
void TestContentUpgrade::schoolWithoutTheLevelKeysTakesThem()
{
    SeedDatabase installed;
    QVERIFY2(installed.isValid(), qPrintable(installed.errorText()));
    const QStringList seedKeys = queryRows(installed.database(), foreignKeys);
    const QStringList seedObjects = schemaObjects(installed.database());
    const QString levelTrigger = QStringLiteral(
        "SELECT RDB$TRIGGER_SOURCE FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = "
        "'G_LEVEL_BD_DEPENDANTS'");
    const QStringList seedTrigger = queryRows(installed.database(), levelTrigger);
    const QStringList levelKeys = queryRows(installed.database(), levelSettingKeys);
    QCOMPARE(levelKeys.size(),
             queryRows(installed.database(), QStringLiteral(
                 "SELECT r.RDB$RELATION_NAME FROM RDB$RELATIONS r JOIN RDB$RELATION_FIELDS f "
                 "ON f.RDB$RELATION_NAME = r.RDB$RELATION_NAME WHERE COALESCE(r.RDB$SYSTEM_FLAG, "
                 "0) = 0 AND r.RDB$VIEW_BLR IS NULL AND TRIM(f.RDB$FIELD_NAME) = 'LEVEL_DEF_NUM' "
                 "AND r.RDB$RELATION_NAME NOT STARTING WITH 'G_'")).size());
    QCOMPARE(dropKeys(installed, levelKeys), QString());
    for (const char *sql :
         {"CREATE PROCEDURE PROC_LEVEL_TABLE_DELETE (TABLE_NAME VARCHAR(63), LEVEL_NUM INTEGER) "
          "AS BEGIN EXECUTE STATEMENT ('DELETE FROM \"' || TABLE_NAME || '\" WHERE "
          "LEVEL_DEF_NUM = ?') (LEVEL_NUM); END",
          "CREATE PROCEDURE PROC_LEVEL_SETTINGS_DELETE (LEVEL_NUM INTEGER, TOPIC INTEGER) AS "
          "BEGIN EXECUTE PROCEDURE PROC_LEVEL_TABLE_DELETE ('L_CONTENT_QUESTION', :LEVEL_NUM); END",
          "ALTER PROCEDURE PROC_LEVEL_DELETE (LEVEL_NUM INTEGER) AS BEGIN EXECUTE PROCEDURE "
          "PROC_LEVEL_SETTINGS_DELETE (:LEVEL_NUM, 0); DELETE FROM G_LEVEL WHERE LEVEL_DEF_NUM = "
          ":LEVEL_NUM; END",
          "ALTER TRIGGER G_LEVEL_BD_DEPENDANTS AS BEGIN EXECUTE PROCEDURE "
          "PROC_LEVEL_SETTINGS_DELETE (OLD.LEVEL_DEF_NUM, OLD.TOPIC_NUM); END",
          "INSERT INTO V_INTCOM (LEVEL_DEF_NUM) VALUES (1000796)",
          "INSERT INTO L_INTERVAL (LEVEL_DEF_NUM, GROUP_NUM, INTERVAL_NUM) VALUES (1000796, 1, 14)",
          "INSERT INTO L_INTERVAL (LEVEL_DEF_NUM, GROUP_NUM, INTERVAL_NUM) VALUES (1000796, 1, 15)",
          "INSERT INTO L_CONTENT_QUESTION (LEVEL_DEF_NUM, QUESTION_SEQ_NUM, QUESTION_NUM) VALUES "
          "(1000796, 1, 1)",
          "INSERT INTO D_CAD (LEVEL_DEF_NUM, TERMINOLOGY) VALUES (1000796, 0)"})
        QCOMPARE(installed.exec(QLatin1String(sql)), QString());
    QVERIFY(queryRows(installed.database(), levelTrigger) != seedTrigger);
    QMap<QString, int> expected = everyTableRowCount(installed.database());
    expected["V_INTCOM"] -= 1;
    expected["L_INTERVAL"] -= 2;
    expected["L_CONTENT_QUESTION"] -= 1;
    expected["D_CAD"] -= 1;
    expected["G_ORPHAN_LOG"] += 4;

    for (int run = 0; run < 2; ++run) {
        QCOMPARE(installed.exec(QStringLiteral("UPDATE G_VERSION SET CONTENT_VERSION_NUM = %1")
                                    .arg(levelKeysContent - 1)),
                 QString());
        QCOMPARE(TDatabase::upgradeLocalDatabase(installed.database(), programSchemaVersion,
                                                 programSchemaVersion, levelKeysContent - 1, 0,
                                                 nullptr),
                 QString());
        QCOMPARE(queryRows(installed.database(), QStringLiteral("SELECT * FROM G_VERSION")),
                 QStringList{QStringLiteral("%1|%2").arg(programSchemaVersion).arg(bundledContentVersion)});
    }
    QCOMPARE(queryRows(installed.database(), QStringLiteral("SELECT * FROM CHECK_REFERENCES")),
             QStringList());
    QCOMPARE(everyTableRowCount(installed.database()), expected);
    QCOMPARE(queryRows(installed.database(),
                       QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME, TARGET_NAME, ORPHANS FROM "
                                      "G_ORPHAN_LOG ORDER BY 1")),
             (QStringList{"D_CAD|LEVEL_DEF_NUM|G_LEVEL|1",
                          "L_CONTENT_QUESTION|LEVEL_DEF_NUM|G_LEVEL|1",
                          "L_INTERVAL|LEVEL_DEF_NUM|G_LEVEL|2", "V_INTCOM|LEVEL_DEF_NUM|G_LEVEL|1"}));
    QCOMPARE(queryRows(installed.database(), foreignKeys), seedKeys);
    QCOMPARE(schemaObjects(installed.database()), seedObjects);
    QCOMPARE(queryRows(installed.database(), levelTrigger), seedTrigger);
}

// A school from before the key of a class level's level, whose class
// levels of none hold 0 (given or by the column's default) and one of
// which names a deleted level: content 11411, run twice, empties the
// zeros, removes and logs the one naming nothing, and brings the key
// without the default; every other table keeps its rows.
void TestContentUpgrade::classLevelsOfNoLevelTakeTheirKey()
{
    SeedDatabase installed;
    QVERIFY2(installed.isValid(), qPrintable(installed.errorText()));
    const QStringList seedKeys = queryRows(installed.database(), foreignKeys);
    const QString levelDefault = QStringLiteral(
        "SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'G_CLASSLEVELS' AND "
        "RDB$FIELD_NAME = 'LEVEL_DEF_NUM' AND RDB$DEFAULT_SOURCE IS NOT NULL");
    QCOMPARE(queryRows(installed.database(), levelDefault), QStringList{"0"});
    for (const char *sql :
         {"ALTER TABLE G_CLASSLEVELS DROP CONSTRAINT FK_G_CLASSLEVELS_LEVEL",
          "ALTER TABLE G_CLASSLEVELS ALTER COLUMN LEVEL_DEF_NUM SET DEFAULT 0",
          "INSERT INTO G_CLASSLEVELS (CLASS_NUM, TOPIC_NUM, SYLLABUS_NUM, LEVEL_DEF_NUM) VALUES "
          "(1, 201, 15, 0)",
          "INSERT INTO G_CLASSLEVELS (CLASS_NUM, TOPIC_NUM, SYLLABUS_NUM) VALUES (1, 202, 15)",
          "INSERT INTO G_CLASSLEVELS (CLASS_NUM, TOPIC_NUM, SYLLABUS_NUM, LEVEL_DEF_NUM) VALUES "
          "(1, 203, 15, 20301)",
          "INSERT INTO G_CLASSLEVELS (CLASS_NUM, TOPIC_NUM, SYLLABUS_NUM, LEVEL_DEF_NUM) VALUES "
          "(1, 204, 15, 1000796)"})
        QCOMPARE(installed.exec(QLatin1String(sql)), QString());
    const QString classLevels = QStringLiteral(
        "SELECT CLASS_NUM, TOPIC_NUM, SYLLABUS_NUM, LEVEL_DEF_NUM FROM G_CLASSLEVELS ORDER BY 1, 2");
    QCOMPARE(queryRows(installed.database(), classLevels),
             (QStringList{"1|201|15|0", "1|202|15|0", "1|203|15|20301", "1|204|15|1000796"}));
    QMap<QString, int> expected = everyTableRowCount(installed.database());
    expected["G_CLASSLEVELS"] -= 1;
    expected["G_ORPHAN_LOG"] += 1;

    for (int run = 0; run < 2; ++run) {
        QCOMPARE(installed.exec(QStringLiteral("UPDATE G_VERSION SET CONTENT_VERSION_NUM = %1")
                                    .arg(classLevelKeyContent - 1)),
                 QString());
        QCOMPARE(TDatabase::upgradeLocalDatabase(installed.database(), programSchemaVersion,
                                                 programSchemaVersion, classLevelKeyContent - 1,
                                                 0, nullptr),
                 QString());
        QCOMPARE(queryRows(installed.database(), QStringLiteral("SELECT * FROM G_VERSION")),
                 QStringList{QStringLiteral("%1|%2").arg(programSchemaVersion).arg(bundledContentVersion)});
    }
    QCOMPARE(queryRows(installed.database(), classLevels),
             (QStringList{"1|201|15|", "1|202|15|", "1|203|15|20301"}));
    QCOMPARE(everyTableRowCount(installed.database()), expected);
    QCOMPARE(queryRows(installed.database(),
                       QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME, TARGET_NAME, ORPHANS FROM "
                                      "G_ORPHAN_LOG")),
             QStringList{"G_CLASSLEVELS|LEVEL_DEF_NUM|G_LEVEL|1"});
    QCOMPARE(queryRows(installed.database(), QStringLiteral("SELECT * FROM CHECK_REFERENCES")),
             QStringList());
    QCOMPARE(queryRows(installed.database(), foreignKeys), seedKeys);
    QCOMPARE(queryRows(installed.database(), levelDefault), QStringList{"0"});
}

// A school from before the keys of the drill options, whose courses,
// syllabi and users of none hold 0 (given or, for a user, by the column's
// default) and two of which name deleted options: content 11412, run
// twice, empties the zeros, empties and logs once what names nothing,
// brings the keys without the default and the trigger by which a deleted
// user takes its drill options; every other table keeps its rows.
void TestContentUpgrade::ownersOfNoDrillOptionsTakeTheirKeys()
{
    SeedDatabase installed;
    QVERIFY2(installed.isValid(), qPrintable(installed.errorText()));
    const QStringList seedKeys = queryRows(installed.database(), foreignKeys);
    const QString userDefault = QStringLiteral(
        "SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'G_USER' AND "
        "RDB$FIELD_NAME = 'DRILL_OPTIONS_NUM' AND RDB$DEFAULT_SOURCE IS NOT NULL");
    QCOMPARE(queryRows(installed.database(), userDefault), QStringList{"0"});
    for (const char *sql :
         {"ALTER TABLE G_COURSE DROP CONSTRAINT FK_G_COURSE_OPTIONS",
          "ALTER TABLE G_SYLLABUS DROP CONSTRAINT FK_G_SYLLABUS_OPTIONS",
          "ALTER TABLE G_USER DROP CONSTRAINT FK_G_USER_OPTIONS",
          "ALTER TABLE G_USER ALTER COLUMN DRILL_OPTIONS_NUM SET DEFAULT 0",
          "DROP TRIGGER G_USER_AD_OPTIONS",
          "INSERT INTO G_DRILL_OPTIONS (DRILL_OPTIONS_NUM) VALUES (1000801)",
          "INSERT INTO G_COURSE (COURSE_NUM, COURSE_NAME, DRILL_OPTIONS_NUM) VALUES (1000802, "
          "'None', 0)",
          "INSERT INTO G_COURSE (COURSE_NUM, COURSE_NAME, DRILL_OPTIONS_NUM) VALUES (1000803, "
          "'Own', 1000801)",
          "INSERT INTO G_COURSE (COURSE_NUM, COURSE_NAME, DRILL_OPTIONS_NUM) VALUES (1000804, "
          "'Gone', 1000899)",
          "INSERT INTO G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME, DRILL_OPTIONS_NUM) VALUES "
          "(1000805, 'None', 0)",
          "INSERT INTO G_USER (USER_NUM, LOGIN_NAME) VALUES (1000806, 'NONE')",
          "INSERT INTO G_USER (USER_NUM, LOGIN_NAME, DRILL_OPTIONS_NUM) VALUES (1000807, 'GONE', "
          "1000898)"})
        QCOMPARE(installed.exec(QLatin1String(sql)), QString());
    const QString owners = QStringLiteral(
        "SELECT COURSE_NUM, DRILL_OPTIONS_NUM FROM G_COURSE WHERE COURSE_NUM > 1000800 "
        "UNION ALL SELECT SYLLABUS_NUM, DRILL_OPTIONS_NUM FROM G_SYLLABUS WHERE SYLLABUS_NUM > "
        "1000800 UNION ALL SELECT USER_NUM, DRILL_OPTIONS_NUM FROM G_USER WHERE USER_NUM > 1000800 "
        "ORDER BY 1");
    QCOMPARE(queryRows(installed.database(), owners),
             (QStringList{"1000802|0", "1000803|1000801", "1000804|1000899", "1000805|0",
                          "1000806|0", "1000807|1000898"}));
    QMap<QString, int> expected = everyTableRowCount(installed.database());
    expected["G_ORPHAN_LOG"] += 2;

    for (int run = 0; run < 2; ++run) {
        QCOMPARE(installed.exec(QStringLiteral("UPDATE G_VERSION SET CONTENT_VERSION_NUM = %1")
                                    .arg(drillOptionsKeysContent - 1)),
                 QString());
        QCOMPARE(TDatabase::upgradeLocalDatabase(installed.database(), programSchemaVersion,
                                                 programSchemaVersion, drillOptionsKeysContent - 1,
                                                 0, nullptr),
                 QString());
        QCOMPARE(queryRows(installed.database(), QStringLiteral("SELECT * FROM G_VERSION")),
                 QStringList{QStringLiteral("%1|%2").arg(programSchemaVersion).arg(bundledContentVersion)});
    }
    QCOMPARE(queryRows(installed.database(), owners),
             (QStringList{"1000802|", "1000803|1000801", "1000804|", "1000805|", "1000806|",
                          "1000807|"}));
    QCOMPARE(everyTableRowCount(installed.database()), expected);
    QCOMPARE(queryRows(installed.database(),
                       QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME, TARGET_NAME, ORPHANS FROM "
                                      "G_ORPHAN_LOG ORDER BY 1")),
             (QStringList{"G_COURSE|DRILL_OPTIONS_NUM|G_DRILL_OPTIONS|1",
                          "G_USER|DRILL_OPTIONS_NUM|G_DRILL_OPTIONS|1"}));
    QCOMPARE(queryRows(installed.database(), QStringLiteral("SELECT * FROM CHECK_REFERENCES")),
             QStringList());
    QCOMPARE(queryRows(installed.database(), foreignKeys), seedKeys);
    QCOMPARE(queryRows(installed.database(), userDefault), QStringList{"0"});
    QCOMPARE(queryRows(installed.database(),
                       QStringLiteral("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = "
                                      "'G_USER_AD_OPTIONS'")),
             QStringList{"1"});
}

// A school from before the entry deletes kept every entry number and the
// keys of a class's teacher, a syllabus's creator and a user's classes:
// its entry delete took only a course's own
// results, and a test place holds a result and a resume position past the
// test's one entry, a test place of a course names an entry that runs no
// test, a platform result names no task, a class has no teacher as 0 and
// one a deleted teacher, a syllabus a deleted creator, a user and a
// user-class row a deleted class and a practice result a deleted question.
// Content 11413, run twice, brings the seed's delete rules (a question
// that results name stays), check and keys, and removes (or, for a reference that may be empty, empties) and
// logs each of those once; every other table keeps its rows, and the
// report definitions that printed a time spent as minutes in rows and as
// hours in totals take the seed's.
void TestContentUpgrade::resultsOfNoEntryAreRemovedAndLogged()
{
    SeedDatabase installed;
    QVERIFY2(installed.isValid(), qPrintable(installed.errorText()));
    const QString removeProcedure = QStringLiteral(
        "SELECT RDB$PROCEDURE_SOURCE FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = "
        "'PROC_COURSE_ENTRY_REMOVE'");
    const QStringList seedRemove = queryRows(installed.database(), removeProcedure);
    const QStringList seedKeys = queryRows(installed.database(), foreignKeys);
    const QString reportDefinitions = QStringLiteral(
        "SELECT REPORT_TYPE_NUM, REPORT_TYPE_INDEX, HASH(REPORT_XML) FROM G_REPORT_XML ORDER BY 1, 2");
    const QStringList seedDefinitions = queryRows(installed.database(), reportDefinitions);
    QCOMPARE(installed.exec(QStringLiteral(
                 "UPDATE G_REPORT_XML SET REPORT_XML = 'korvel.formatTime(D.TIME_SPENT_MSECS)' "
                 "WHERE REPORT_TYPE_NUM IN (7, 8, 11, 23, 24) OR (REPORT_TYPE_NUM = 13 AND "
                 "REPORT_TYPE_INDEX = 1)")),
             QString());
    QVERIFY(queryRows(installed.database(), reportDefinitions) != seedDefinitions);
    QCOMPARE(dropKeys(installed, {"G_CLASS|FK_G_CLASS_TEACHER", "G_SYLLABUS|FK_G_SYLLABUS_CREATOR",
                                  "G_USER|FK_G_USER_MAIN_CLASS", "G_USER_CLASS|FK_G_USER_CLASS_CLASS"}),
             QString());
    for (const char *sql :
         {"ALTER TABLE G_CLASS ALTER COLUMN USER_NUM SET DEFAULT 0",
          "INSERT INTO G_CLASS (CLASS_NUM, CLASS_NAME) VALUES (1000860, 'Untaught')",
          "INSERT INTO G_CLASS (CLASS_NUM, CLASS_NAME, USER_NUM) VALUES (1000861, 'Left', 1000869)",
          "INSERT INTO G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME, CREATED_BY) VALUES (1000862, "
          "'Made', 1000869)",
          "INSERT INTO G_USER (USER_NUM, LOGIN_NAME, CLASS_NUM) VALUES (1000863, 'CLASSLESS', "
          "1000868)",
          "INSERT INTO G_USER_CLASS (USER_NUM, CLASS_NUM) VALUES (1000863, 1000868)",
          "INSERT INTO G_STATS_QUESTION (LEVEL_DEF_NUM, USER_NUM, STATS_DATE, QUESTION_NUM) VALUES "
          "(20101, 1000863, CURRENT_DATE, 1000867)",
          "CREATE OR ALTER PROCEDURE PROC_COURSE_ENTRY_REMOVE (COURSE_NUM INTEGER, ENTRY_NUM "
          "INTEGER) AS BEGIN EXECUTE PROCEDURE COURSE_ENTRY_DELETE (:COURSE_NUM, :ENTRY_NUM); END",
          "INSERT INTO G_USER (USER_NUM, LOGIN_NAME) VALUES (1000850, 'TESTED')",
          "INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) VALUES (1000851, "
          "1, 1, 'Test')",
          "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE) VALUES (1000851, 1, 3)",
          "INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) VALUES (1000852, "
          "0, 1, 'Course')",
          "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE) VALUES (1000852, 1, 3)",
          "INSERT INTO G_COURSE_USER (COURSE_USER_NUM, USER_NUM, TEST_NUM, LAST_ATTEMPT_NUM, "
          "LAST_ENTRY_NUM, LAST_ENTRY_ATTEMPT_NUM) VALUES (1000853, 1000850, 1000851, 1, 3, 2)",
          "INSERT INTO G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, "
          "ENTRY_ATTEMPT_NUM) VALUES (1000853, 1, 1, 1)",
          "INSERT INTO G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, "
          "ENTRY_ATTEMPT_NUM) VALUES (1000853, 1, 2, 1)",
          "INSERT INTO G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM, COURSE_ENTRY_NUM, "
          "TEST_NUM) VALUES (1000854, 1000850, 1000852, 1, 1000851)",
          "INSERT INTO G_LTI_RESULT (USER_NUM, LTI_RESOURCE_LINK_ID, ATTEMPT_NUM) VALUES "
          "(1000850, 'no-task', 1)"})
        QCOMPARE(installed.exec(QLatin1String(sql)), QString());
    const QString references = QStringLiteral(
        "SELECT CLASS_NUM, USER_NUM FROM G_CLASS WHERE CLASS_NUM > 1000800 UNION ALL SELECT "
        "SYLLABUS_NUM, CREATED_BY FROM G_SYLLABUS WHERE SYLLABUS_NUM > 1000800 UNION ALL SELECT "
        "USER_NUM, CLASS_NUM FROM G_USER WHERE USER_NUM > 1000800 ORDER BY 1");
    QCOMPARE(queryRows(installed.database(), references),
             (QStringList{"1000850|", "1000860|0", "1000861|1000869", "1000862|1000869",
                          "1000863|1000868"}));
    QMap<QString, int> expected = everyTableRowCount(installed.database());
    expected["G_COURSE_RESULT"] -= 1;
    expected["G_COURSE_USER"] -= 1;
    expected["G_LTI_RESULT"] -= 1;
    expected["G_USER_CLASS"] -= 1;
    expected["G_STATS_QUESTION"] -= 1;
    expected["G_ORPHAN_LOG"] += 9;

    for (int run = 0; run < 2; ++run) {
        QCOMPARE(installed.exec(QStringLiteral("UPDATE G_VERSION SET CONTENT_VERSION_NUM = %1")
                                    .arg(entryNumbersContent - 1)),
                 QString());
        QCOMPARE(TDatabase::upgradeLocalDatabase(installed.database(), programSchemaVersion,
                                                 programSchemaVersion, entryNumbersContent - 1,
                                                 0, nullptr),
                 QString());
        QCOMPARE(queryRows(installed.database(), QStringLiteral("SELECT * FROM G_VERSION")),
                 QStringList{QStringLiteral("%1|%2").arg(programSchemaVersion).arg(bundledContentVersion)});
    }
    QCOMPARE(everyTableRowCount(installed.database()), expected);
    QCOMPARE(queryRows(installed.database(),
                       QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME, TARGET_NAME, ORPHANS FROM "
                                      "G_ORPHAN_LOG ORDER BY 1, 2")),
             (QStringList{"G_CLASS|USER_NUM|G_USER|1",
                          "G_COURSE_RESULT|ENTRY_NUM|G_COURSE_ENTRY|1",
                          "G_COURSE_USER|COURSE_ENTRY_NUM|G_COURSE_ENTRY|1",
                          "G_COURSE_USER|LAST_ENTRY_NUM|G_COURSE_ENTRY|1",
                          "G_LTI_RESULT|LTI_RESOURCE_LINK_ID|G_LTI_TASK|1",
                          "G_STATS_QUESTION|QUESTION_NUM|C_CONTENT_QUESTION|1",
                          "G_SYLLABUS|CREATED_BY|G_USER|1", "G_USER|CLASS_NUM|G_CLASS|1",
                          "G_USER_CLASS|CLASS_NUM|G_CLASS|1"}));
    QCOMPARE(queryRows(installed.database(), references),
             (QStringList{"1000850|", "1000860|", "1000861|", "1000862|", "1000863|"}));
    QCOMPARE(queryRows(installed.database(), foreignKeys), seedKeys);
    QCOMPARE(queryRows(installed.database(),
                       QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE "
                                      "RDB$RELATION_NAME = 'G_CLASS' AND RDB$FIELD_NAME = "
                                      "'USER_NUM' AND RDB$DEFAULT_SOURCE IS NOT NULL")),
             QStringList{"0"});
    QCOMPARE(queryRows(installed.database(),
                       QStringLiteral("SELECT COURSE_USER_NUM, LAST_ENTRY_NUM, "
                                      "LAST_ENTRY_ATTEMPT_NUM FROM G_COURSE_USER WHERE "
                                      "USER_NUM = 1000850")),
             QStringList{"1000853|1|1"});
    QCOMPARE(queryRows(installed.database(), QStringLiteral("SELECT * FROM CHECK_REFERENCES")),
             QStringList());
    QCOMPARE(queryRows(installed.database(), removeProcedure), seedRemove);
    QCOMPARE(queryRows(installed.database(), reportDefinitions), seedDefinitions);
}

QStringList TestContentUpgrade::regradedLevelRows(const QSqlDatabase &database)
{
    const QLatin1String levels(
        "21108, 21602, 21604, 21701, 22201, 22204, 22508, 22606, 22607, 24301, 24302");
    QStringList rows;
    for (const auto &[table, order] :
         {std::pair{"G_LEVEL", "1"}, std::pair{"L_RHYTHM_TIME", "1, 2"},
          std::pair{"L_CHORD", "1, 2"}, std::pair{"L_CHORD_CONTEXT", "1, 2, 3"},
          std::pair{"V_RHYELE", "1"}, std::pair{"V_RHYELEDIC", "1"},
          std::pair{"V_JAZCHOPRO", "1"}, std::pair{"L_JAZHARMONY_PROG", "1, 2"}})
        rows << queryRows(database, QStringLiteral("SELECT * FROM %1 WHERE LEVEL_DEF_NUM IN (%2) "
                                                   "ORDER BY %3")
                                        .arg(QLatin1String(table), levels, QLatin1String(order)));
    return rows;
}

// A school installed before the default syllabus was re-graded takes its
// levels' new names, steps, chords, beats, tempi, tolerances and
// progressions, and the package run once more changes nothing.
// A school from before the reader rights: students read every message
// and add copies of them, a learning-platform result may be deleted, the
// password question answers anyone, and the program's topic groups, chord
// names and default class are a teacher's to delete. Content 11414, run
// twice, brings the classes, rights, triggers and routines of the seed,
// and the roles meet them.
void TestContentUpgrade::installedDatabaseTakesTheReaderRights()
{
    SeedDatabase installed;
    QVERIFY2(installed.isValid(), qPrintable(installed.errorText()));
    const QStringList seedClasses = queryRows(installed.database(), tableClasses);
    const QStringList seedRights = queryRows(installed.database(), grantedRights);
    const QStringList seedTriggers = queryRows(installed.database(), triggers);
    const QStringList seedObjects = schemaObjects(installed.database());
    const QStringList staff{QStringLiteral("VELMORA_TEACHER"), QStringLiteral("VELMORA_ADMIN")};
    const QString deleteGroups = QStringLiteral("DELETE FROM G_GROUPS WHERE CUSTOM_GROUP = 0");
    for (const char *sql :
         {"DROP VIEW V_SCHOOL_MESSAGE", "DROP FUNCTION SESSION_UTC_NOW",
          "DROP TRIGGER G_USER_MESSAGE_VIEWED", "DROP TRIGGER G_GROUPS_BUILT_IN",
          "DROP TRIGGER G_TOPIC_GROUPS_BUILT_IN", "DROP TRIGGER C_CHORD_USER_BUILT_IN",
          "DROP TRIGGER G_CLASS_BUILT_IN",
          "ALTER FUNCTION USER_HAS_PASSWORD (USER_NUMBER INTEGER) RETURNS SMALLINT AS BEGIN "
          "RETURN IIF(EXISTS(SELECT 1 FROM G_USER_PASSWORD WHERE USER_NUM = :USER_NUMBER), 1, 0); "
          "END",
          "REVOKE SELECT ON G_USER FROM FUNCTION USER_HAS_PASSWORD",
          "DROP EXCEPTION E_SESSION_MESSAGE", "DROP EXCEPTION E_SESSION_USER_PASSWORD",
          "DELETE FROM G_TABLE_CLASS WHERE TABLE_NAME = 'V_SCHOOL_MESSAGE'",
          "UPDATE G_TABLE_CLASS SET BUILT_IN = NULL, OPEN_COLUMNS = NULL WHERE TABLE_NAME IN "
          "('C_CHORD_USER', 'G_CLASS', 'G_GROUPS', 'G_TOPIC_GROUPS')",
          "UPDATE G_TABLE_CLASS SET TABLE_CLASS = 'CONTENT' WHERE TABLE_NAME = 'G_SCHOOL_MESSAGE'",
          "UPDATE G_TABLE_CLASS SET STUDENT_WRITES = 'IU' WHERE TABLE_NAME = 'G_USER_MESSAGE'",
          "UPDATE G_TABLE_CLASS SET STUDENT_WRITES = 'IUD' WHERE TABLE_NAME = 'G_LTI_RESULT'",
          "GRANT SELECT ON G_SCHOOL_MESSAGE TO ROLE VELMORA_STUDENT",
          "GRANT INSERT ON V_USER_MESSAGE TO ROLE VELMORA_STUDENT",
          "GRANT DELETE ON V_LTI_RESULT TO ROLE VELMORA_STUDENT, ROLE VELMORA_TEACHER, ROLE "
          "VELMORA_ADMIN"})
        QCOMPARE(installed.exec(QLatin1String(sql)), QString());
    QVERIFY(queryRows(installed.database(), grantedRights) != seedRights);
    QCOMPARE(execAsRole(installed, QStringLiteral("VELMORA_STUDENT"),
                        QStringLiteral("SELECT COUNT(*) FROM G_SCHOOL_MESSAGE")),
             QString());
    QCOMPARE(execAsRole(installed, staff.first(), deleteGroups), QString());

    for (int run = 0; run < 2; ++run) {
        QCOMPARE(installed.exec(QStringLiteral("UPDATE G_VERSION SET CONTENT_VERSION_NUM = %1")
                                    .arg(readerRightsContent - 1)),
                 QString());
        QCOMPARE(TDatabase::upgradeLocalDatabase(installed.database(), programSchemaVersion,
                                                 programSchemaVersion, readerRightsContent - 1,
                                                 0, nullptr),
                 QString());
        QCOMPARE(queryRows(installed.database(), QStringLiteral("SELECT * FROM G_VERSION")),
                 QStringList{QStringLiteral("%1|%2").arg(programSchemaVersion).arg(bundledContentVersion)});
    }
    QCOMPARE(queryRows(installed.database(), tableClasses), seedClasses);
    QCOMPARE(queryRows(installed.database(), grantedRights), seedRights);
    QCOMPARE(queryRows(installed.database(), triggers), seedTriggers);
    QCOMPARE(schemaObjects(installed.database()), seedObjects);

    // The roles as the service's sessions meet them.
    const auto refused = [&installed](const QString &role, const QString &sql,
                                      const QString &refusal) {
        const QString error = execAsRole(installed, role, sql);
        return error.contains(refusal) ? QString() : sql + QStringLiteral(": ") + error;
    };
    const QString student = QStringLiteral("VELMORA_STUDENT");
    const QString builtIn = QStringLiteral("E_SESSION_BUILT_IN");
    QCOMPARE(refused(student, QStringLiteral("SELECT COUNT(*) FROM G_SCHOOL_MESSAGE"),
                     QStringLiteral("no permission for SELECT")),
             QString());
    QCOMPARE(refused(student,
                     QStringLiteral("INSERT INTO V_USER_MESSAGE (USER_NUM, MESSAGE_NUM) VALUES "
                                    "(1, 1)"),
                     QStringLiteral("no permission for INSERT")),
             QString());
    QCOMPARE(execAsRole(installed, student,
                        QStringLiteral("SELECT COUNT(*) FROM V_SCHOOL_MESSAGE")),
             QString());
    for (const QString &role : staff) {
        QCOMPARE(refused(role, deleteGroups, builtIn), QString());
        QCOMPARE(refused(role, QStringLiteral("DELETE FROM V_LTI_RESULT"),
                         QStringLiteral("no permission for DELETE")),
                 QString());
        QCOMPARE(refused(role, QStringLiteral("DELETE FROM G_TOPIC_GROUPS WHERE GROUP_NUM = 1"),
                         builtIn),
                 QString());
        QCOMPARE(refused(role, QStringLiteral("DELETE FROM C_CHORD_USER"), builtIn), QString());
        QCOMPARE(refused(role,
                         QStringLiteral("UPDATE G_CLASS SET CLASS_NAME = 'Ours' WHERE "
                                        "CLASS_NUM = 1"),
                         builtIn),
                 QString());
        QCOMPARE(execAsRole(installed, role,
                            QStringLiteral("UPDATE C_CHORD_USER SET CHORD_NAME_JAZZ = 'x' WHERE "
                                           "CHORD_NUM = 1")),
                 QString());
        QCOMPARE(execAsRole(installed, role,
                            QStringLiteral("UPDATE G_CLASS SET PERC_UP = 90 WHERE CLASS_NUM = 1")),
                 QString());
    }
}

void TestContentUpgrade::installedDatabaseTakesTheRegradedLevels()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    const QStringList seedRows = regradedLevelRows(seed.database());

    SeedDatabase installed;
    QVERIFY2(installed.isValid(), qPrintable(installed.errorText()));
    // The levels as they were graded before.
    QStringList before{
        "UPDATE G_LEVEL SET LEVEL_NAME = 'Primary Chords in Major Keys', LEVEL_DESC = 'Chords "
        "I, IV and V and the dominant seventh V7, heard in major keys with up to two sharps or "
        "flats: name the chord as major or dominant seventh.' WHERE LEVEL_DEF_NUM = 21108",
        "DELETE FROM L_CHORD_CONTEXT WHERE LEVEL_DEF_NUM = 21108 AND CHORD_NUM IN (7, 26)",
        "DELETE FROM L_CHORD WHERE LEVEL_DEF_NUM = 21108 AND CHORD_NUM IN (7, 26)",
        "UPDATE G_LEVEL SET LEVEL_SEQ_NUM = 4 WHERE LEVEL_DEF_NUM = 21604",
        "UPDATE G_LEVEL SET LEVEL_SEQ_NUM = 3 WHERE LEVEL_DEF_NUM = 21602",
        "UPDATE L_RHYTHM_TIME SET ACCURACY = 4 WHERE LEVEL_DEF_NUM IN (22201, 22204, 24301)",
        "UPDATE L_RHYTHM_TIME SET ACCURACY = 3 WHERE LEVEL_DEF_NUM = 24302",
        "UPDATE G_LEVEL SET LEVEL_NAME = 'All Simple and Compound Beats', LEVEL_DESC = 'Every "
        "crotchet and dotted-crotchet beat, with and without rests.' WHERE LEVEL_DEF_NUM = 22508",
        "UPDATE V_RHYELE SET ELEMENT_8 = 1, ELEMENT_9 = 1 WHERE LEVEL_DEF_NUM = 22508",
        "UPDATE V_RHYELEDIC SET ELEMENT_8 = 1, ELEMENT_9 = 1, SIMP_TEMPO = 80, COMP_TEMPO = 54 "
        "WHERE LEVEL_DEF_NUM = 22607",
        "UPDATE G_LEVEL SET LEVEL_DESC = 'Four bars of 2/4, 3/4, 4/4, 6/8 or 9/8 from every "
        "rhythm element.' WHERE LEVEL_DEF_NUM = 22607",
        "UPDATE G_LEVEL SET LEVEL_NAME = 'Compound Beats with Semiquavers and Rests' WHERE "
        "LEVEL_DEF_NUM = 22606",
        "UPDATE V_JAZCHOPRO SET PROG_LENGTH = 4 WHERE LEVEL_DEF_NUM = 21701",
        "DELETE FROM L_JAZHARMONY_PROG WHERE LEVEL_DEF_NUM = 21701 AND MIDIFILE = "
        "'jazz_251_major_4.mid'",
        "INSERT INTO L_JAZHARMONY_PROG (LEVEL_DEF_NUM, MIDIFILE) VALUES (21701, "
        "'jazz_251_major_2.mid')"};
    QStringList compoundRests;
    for (int element = 34; element <= 50; ++element)
        compoundRests << QStringLiteral("ELEMENT_%1 = 1").arg(element);
    before << QStringLiteral("UPDATE V_RHYELEDIC SET %1 WHERE LEVEL_DEF_NUM = 22606")
                  .arg(compoundRests.join(QStringLiteral(", ")));
    for (const QString &sql : before)
        QCOMPARE(installed.exec(sql), QString());
    QVERIFY(regradedLevelRows(installed.database()) != seedRows);
    upgradeTwiceReaches(installed, regradedLevelsContent - 1, seedRows, regradedLevelRows);
}

QStringList TestContentUpgrade::describedLevelRows(const QSqlDatabase &database)
{
    return queryRows(database, QStringLiteral("SELECT * FROM G_LEVEL WHERE LEVEL_DEF_NUM IN "
                                              "(22107, 23604) ORDER BY 1"));
}

// A school installed before the level descriptions said what their
// questions do takes the new ones, and the package run once more changes
// nothing.
void TestContentUpgrade::installedDatabaseTakesTheLevelDescriptions()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    const QStringList seedRows = describedLevelRows(seed.database());
    QVERIFY(seedRows.join(QString()).contains(QLatin1String("the melodies have rests too")));

    SeedDatabase installed;
    QVERIFY2(installed.isValid(), qPrintable(installed.errorText()));
    QCOMPARE(installed.exec(QStringLiteral(
                 "UPDATE G_LEVEL SET LEVEL_DESC = 'Rests and semiquavers in 6/8 and 9/8, played "
                 "on a drum or as a melody.' WHERE LEVEL_DEF_NUM = 22107")),
             QString());
    QCOMPARE(installed.exec(QStringLiteral(
                 "UPDATE G_LEVEL SET LEVEL_DESC = 'Is the last note of a two-bar melody higher, "
                 "lower or the same as its first? Notes of C, D, E, G and A.' WHERE "
                 "LEVEL_DEF_NUM = 23604")),
             QString());
    QVERIFY(describedLevelRows(installed.database()) != seedRows);
    upgradeTwiceReaches(installed, levelDescriptionsContent - 1, seedRows, describedLevelRows);
}

QStringList TestContentUpgrade::cadenceStepRows(const QSqlDatabase &database)
{
    return queryRows(database, QStringLiteral("SELECT * FROM G_LEVEL WHERE LEVEL_DEF_NUM IN "
                                              "(21807, 21808) ORDER BY 1"));
}

void TestContentUpgrade::installedDatabaseTakesTheCadenceSteps_data()
{
    QTest::addColumn<int>("terminology");
    QTest::addColumn<QStringList>("names");
    const QStringList fourAndThree{"21807|0", "21807|1", "21807|2", "21807|3",
                                   "21808|0", "21808|2", "21808|3"};
    QTest::newRow("first terminology") << 0 << fourAndThree;
    QTest::newRow("authentic, plagal, half, deceptive") << 2 << fourAndThree;
    QTest::newRow("perfect and imperfect authentic")
        << 1
        << QStringList{"21807|0", "21807|1", "21807|2", "21807|3", "21807|4",
                       "21808|0", "21808|1", "21808|3", "21808|4"};
}

// A school installed with steps 6 and 7 graded in two other terminologies,
// whose set-up then set every cadence level to its own terminology, takes
// the new steps: in that terminology, with the names of its list, and the
// package run once more changes nothing.
void TestContentUpgrade::installedDatabaseTakesTheCadenceSteps()
{
    QFETCH(int, terminology);
    QFETCH(QStringList, names);
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    const QStringList seedRows = cadenceStepRows(seed.database());

    SeedDatabase installed;
    QVERIFY2(installed.isValid(), qPrintable(installed.errorText()));
    const QStringList before{
        "UPDATE G_LEVEL SET LEVEL_SEQ_NUM = 6, LEVEL_NAME = 'Authentic, Plagal, Half and "
        "Deceptive', LEVEL_DESC = 'The American names of the four cadences, alone or at the end "
        "of a melody.' WHERE LEVEL_DEF_NUM = 21807",
        "UPDATE G_LEVEL SET LEVEL_SEQ_NUM = 7, LEVEL_NAME = 'Perfect and Imperfect Authentic "
        "Cadences', LEVEL_DESC = 'Tell a perfect authentic cadence from an imperfect authentic "
        "one.' WHERE LEVEL_DEF_NUM = 21808",
        "DELETE FROM L_CAD_NAME WHERE LEVEL_DEF_NUM = 21808",
        "INSERT INTO L_CAD_NAME (LEVEL_DEF_NUM, NAME_INDEX) SELECT 21808, NAME_INDEX FROM "
        "L_CAD_NAME WHERE LEVEL_DEF_NUM = 21807 AND NAME_INDEX <> 2",
        "INSERT INTO L_CAD_NAME (LEVEL_DEF_NUM, NAME_INDEX) VALUES (21808, 4)",
        QStringLiteral("UPDATE V_CAD SET TERMINOLOGY = %1 WHERE LEVEL_DEF_NUM IN (SELECT "
                       "LEVEL_DEF_NUM FROM G_LEVEL WHERE TOPIC_NUM = 218)")
            .arg(terminology)};
    for (const QString &sql : before)
        QCOMPARE(installed.exec(sql), QString());
    QVERIFY(cadenceStepRows(installed.database()) != seedRows);
    upgradeTwiceReaches(installed, cadenceStepsContent - 1, seedRows, cadenceStepRows);
    QCOMPARE(queryRows(installed.database(),
                       QStringLiteral("SELECT LEVEL_DEF_NUM, NAME_INDEX FROM L_CAD_NAME WHERE "
                                      "LEVEL_DEF_NUM IN (21807, 21808) ORDER BY 1, 2")),
             names);
    QCOMPARE(queryRows(installed.database(),
                       QStringLiteral("SELECT DISTINCT TERMINOLOGY FROM V_CAD WHERE LEVEL_DEF_NUM "
                                      "IN (21801, 21807, 21808)")),
             QStringList{QString::number(terminology)});
    QCOMPARE(queryRows(installed.database(),
                       QStringLiteral("SELECT MAJOR, MINOR, CADENCE_NAMES, CADENCE_NUMS, PLAY_ONE, "
                                      "PLAY_ONE_MELODY, PLAY_TWO_MELODY FROM V_CAD WHERE "
                                      "LEVEL_DEF_NUM IN (21807, 21808)")),
             (QStringList{"1|1|1|0|1|1|0", "1|1|1|0|1|1|0"}));
}


QStringList TestContentUpgrade::cadencePieceRows(const QSqlDatabase &database)
{
    QStringList rows;
    QSqlQuery query(database);
    query.exec(QStringLiteral("SELECT FILENAME, UK_ID_1, UK_ID_2, USA_PERF_AUTH_ID_1, "
                              "USA_PERF_AUTH_ID_2, USA_AUTH_ID_1, USA_AUTH_ID_2, CHORD_NUM_ID_1, "
                              "CHORD_NUM_ID_2, MAJOR, MELODY, IS_PIANO, XML_BLOB "
                              "FROM C_CADENCE_MIDI_FILES ORDER BY FILENAME"));
    const int blobColumn = 12;
    while (query.next()) {
        QStringList row;
        for (int column = 0; column < blobColumn; ++column)
            row << query.value(column).toString();
        row << QString::fromLatin1(
            QCryptographicHash::hash(query.value(blobColumn).toByteArray(), QCryptographicHash::Sha1)
                .toHex());
        rows << row.join(QLatin1Char('|'));
    }
    return rows;
}

void TestContentUpgrade::installedDatabaseTakesTheCadencePieces_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::newRow("installed before the pieces came")
        << QStringList{QStringLiteral("DELETE FROM C_CADENCE_MIDI_FILES")};
    // The eight V6 - I pieces named perfect in the UK names, without the
    // two perfect-and-plagal pieces that took their place there.
    const QString perfect = QStringLiteral(
        "UPDATE C_CADENCE_MIDI_FILES SET UK_ID_1 = 0 WHERE FILENAME IN ("
        "'major_bare_imperfectauthentic_2.musicxml', 'major_melody_imperfectauthentic_2.musicxml', "
        "'major_twocadences_imperfectauthentic_imperfectauthentic_1.musicxml', "
        "'major_twocadences_imperfectauthentic_plagal_1.musicxml', "
        "'minor_bare_imperfectauthentic_2.musicxml', 'minor_melody_imperfectauthentic_2.musicxml', "
        "'minor_twocadences_imperfectauthentic_imperfectauthentic_1.musicxml', "
        "'minor_twocadences_imperfectauthentic_plagal_1.musicxml')");
    QTest::newRow("V6 - I named perfect")
        << QStringList{perfect,
                       QStringLiteral("DELETE FROM C_CADENCE_MIDI_FILES WHERE FILENAME IN ("
                                      "'major_twocadences_perfect_plagal_2.musicxml', "
                                      "'minor_twocadences_perfect_plagal_2.musicxml')")};
    QTest::newRow("a piece's notation missing")
        << QStringList{QStringLiteral("UPDATE C_CADENCE_MIDI_FILES SET XML_BLOB = NULL WHERE "
                                      "FILENAME = 'minor_bare_plagal_1.musicxml'")};
}

// A school installed before the cadence pieces, or before the UK names left
// V6 - I unnamed, takes the seed's pieces, rows and notation alike, and the
// package run once more changes nothing.
void TestContentUpgrade::installedDatabaseTakesTheCadencePieces()
{
    QFETCH(QStringList, before);
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    const QStringList seedRows = cadencePieceRows(seed.database());
    QVERIFY(seedRows.size() > 100);

    SeedDatabase installed;
    QVERIFY2(installed.isValid(), qPrintable(installed.errorText()));
    for (const QString &sql : before)
        QCOMPARE(installed.exec(sql), QString());
    QVERIFY(cadencePieceRows(installed.database()) != seedRows);
    upgradeTwiceReaches(installed, cadencePiecesContent - 1, seedRows, cadencePieceRows);
}

QStringList TestContentUpgrade::germanTipRows(const QSqlDatabase &database)
{
    return queryRows(database, QStringLiteral("SELECT TIP_GROUP, TIP_SEQ, TIP FROM G_TIPS WHERE "
                                              "LANGUAGE_CODE = 'de_DE' ORDER BY 1, 2"));
}

// A school installed with the German tips that said "du" and "Harmonisch
// Moll" takes the seed's tips, in "Sie" and the glossary's words; the other
// languages' tips stay as they were.
void TestContentUpgrade::installedDatabaseTakesTheGermanTips()
{
    SeedDatabase installed;
    QVERIFY2(installed.isValid(), qPrintable(installed.errorText()));
    const QStringList seedRows = germanTipRows(installed.database());
    const QString others =
        QStringLiteral("SELECT LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP FROM G_TIPS WHERE "
                       "LANGUAGE_CODE <> 'de_DE' ORDER BY 1, 2, 3");
    const QStringList otherRows = queryRows(installed.database(), others);
    for (const char *sql :
         {"UPDATE G_TIPS SET TIP = 'Übe jeden Tag ein wenig: Das hilft deinem Gehör mehr als eine "
          "lange Übungsstunde pro Woche.' WHERE LANGUAGE_CODE = 'de_DE' AND TIP_GROUP = 1 AND "
          "TIP_SEQ = 1",
          "UPDATE G_TIPS SET TIP = 'Harmonisch Moll hat zwischen der 6. und 7. Stufe eine "
          "übermäßige Sekunde; achte auf diesen weiten, fremdartigen Schritt.' WHERE "
          "LANGUAGE_CODE = 'de_DE' AND TIP_GROUP = 3 AND TIP_SEQ = 2"})
        QCOMPARE(installed.exec(QString::fromUtf8(sql)), QString());
    QVERIFY(germanTipRows(installed.database()) != seedRows);
    upgradeTwiceReaches(installed, germanTipsContent - 1, seedRows, germanTipRows);
    QCOMPARE(queryRows(installed.database(), others), otherRows);
    const QRegularExpression informal(QStringLiteral("\\b(du|dein\\w*|dir|achte)\\b"));
    for (const QString &row : seedRows)
        QVERIFY2(!row.contains(informal), qPrintable(row));
}

// A school of the delete rules before, where a library item's delete
// left its questions' links naming no extract: content 11418, run twice,
// brings the seed's trigger, exception and rights, and an administrator's
// delete of an item or extract that a question uses is refused, naming the
// question.
void TestContentUpgrade::installedDatabaseKeepsTheItemsQuestionsUse()
{
    SeedDatabase installed;
    QVERIFY2(installed.isValid(), qPrintable(installed.errorText()));
    const QStringList seedRights = queryRows(installed.database(), grantedRights);
    const QStringList seedTriggers = queryRows(installed.database(), triggers);
    for (const char *sql :
         {"DROP TRIGGER C_CONTENT_EXTRACT_BD_QUESTIONS", "DROP EXCEPTION E_EXTRACT_IN_USE",
          "INSERT INTO C_CONTENT_FILE (FILE_NUM, FILE_NAME, CONTENT_TYPE) VALUES (1000900, "
          "'cadence.korml', 3)",
          "INSERT INTO C_CONTENT_EXTRACT (FILE_NUM, EXTRACT_NUM, IS_DEFAULT) VALUES (1000900, "
          "1000901, 1)",
          "INSERT INTO C_CONTENT_QUESTION (QUESTION_NUM, QUESTION_NAME) VALUES (1000902, "
          "'Which cadence?')",
          "INSERT INTO C_QUESTION_EXTRACT (QUESTION_NUM, EXTRACT_USAGE, CHOICE_SEQ_NUM, "
          "EXTRACT_NUM) VALUES (1000902, 22, 0, 1000901)"})
        QCOMPARE(installed.exec(QLatin1String(sql)), QString());
    const QString admin = QStringLiteral("VELMORA_ADMIN");
    const QString deleteItem = QStringLiteral("DELETE FROM C_CONTENT_FILE WHERE FILE_NUM = 1000900");
    QCOMPARE(execAsRole(installed, admin, deleteItem), QString());
    QVERIFY(queryRows(installed.database(), triggers) != seedTriggers);

    for (int run = 0; run < 2; ++run) {
        QCOMPARE(installed.exec(QStringLiteral("UPDATE G_VERSION SET CONTENT_VERSION_NUM = %1")
                                    .arg(itemsInUseContent - 1)),
                 QString());
        QCOMPARE(TDatabase::upgradeLocalDatabase(installed.database(), programSchemaVersion,
                                                 programSchemaVersion, itemsInUseContent - 1,
                                                 0, nullptr),
                 QString());
        QCOMPARE(queryRows(installed.database(), QStringLiteral("SELECT * FROM G_VERSION")),
                 QStringList{QStringLiteral("%1|%2").arg(programSchemaVersion).arg(bundledContentVersion)});
    }
    QCOMPARE(queryRows(installed.database(), grantedRights), seedRights);
    QCOMPARE(queryRows(installed.database(), triggers), seedTriggers);
    for (const QString &sql :
         {deleteItem, QStringLiteral("DELETE FROM C_CONTENT_EXTRACT WHERE EXTRACT_NUM = 1000901")}) {
        const QString refusal = execAsRole(installed, admin, sql);
        QVERIFY2(refusal.contains(
                     QStringLiteral("This library item is used by 1 question: Which cadence?")),
                 qPrintable(sql + QStringLiteral(": ") + refusal));
    }
}

// A drill entry without its drill row runs nothing: content 11418, run
// twice, makes it a display entry, so that its results and the later
// entries stay, and logs it once.
void TestContentUpgrade::drillEntryOfNoDrillIsRemovedAndLogged()
{
    SeedDatabase installed;
    QVERIFY2(installed.isValid(), qPrintable(installed.errorText()));
    for (const char *sql :
         {"INSERT INTO G_USER (USER_NUM, LOGIN_NAME) VALUES (1000880, 'DRILLED')",
          "INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) VALUES (1000881, "
          "0, 1, 'Drills')",
          "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE) VALUES (1000881, 1, 0)",
          "INSERT INTO G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, LEVEL_DEF_NUM) VALUES "
          "(1000881, 1, 20101)",
          "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE) VALUES (1000881, 2, 0)",
          "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE) VALUES (1000881, 3, 3)",
          "INSERT INTO G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM, LAST_ATTEMPT_NUM, "
          "LAST_ENTRY_NUM, LAST_ENTRY_ATTEMPT_NUM) VALUES (1000882, 1000880, 1000881, 1, 3, 1)",
          "INSERT INTO G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, "
          "ENTRY_ATTEMPT_NUM, DRILL_ATTEMPTED) VALUES (1000882, 1, 1, 1, 5)",
          "INSERT INTO G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, "
          "ENTRY_ATTEMPT_NUM, DRILL_ATTEMPTED) VALUES (1000882, 1, 2, 1, 4)",
          "INSERT INTO G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, "
          "ENTRY_ATTEMPT_NUM, DRILL_ATTEMPTED) VALUES (1000882, 1, 3, 1, 0)"})
        QCOMPARE(installed.exec(QLatin1String(sql)), QString());
    const QString log = QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME, TARGET_NAME, ORPHANS FROM "
                                       "G_ORPHAN_LOG ORDER BY 1, 2");
    const QStringList logged = queryRows(installed.database(), log);

    for (int run = 0; run < 2; ++run) {
        QCOMPARE(installed.exec(QStringLiteral("UPDATE G_VERSION SET CONTENT_VERSION_NUM = %1")
                                    .arg(itemsInUseContent - 1)),
                 QString());
        QCOMPARE(TDatabase::upgradeLocalDatabase(installed.database(), programSchemaVersion,
                                                 programSchemaVersion, itemsInUseContent - 1,
                                                 0, nullptr),
                 QString());
    }
    QCOMPARE(queryRows(installed.database(), log),
             logged + QStringList{"G_COURSE_ENTRY|ENTRY_TYPE|G_COURSE_ENTRY_DRILL|1"});
    QCOMPARE(queryRows(installed.database(),
                       QStringLiteral("SELECT ENTRY_NUM, ENTRY_TYPE FROM G_COURSE_ENTRY WHERE "
                                      "COURSE_NUM = 1000881 ORDER BY 1")),
             (QStringList{"1|0", "2|3", "3|3"}));
    QCOMPARE(queryRows(installed.database(),
                       QStringLiteral("SELECT ENTRY_NUM, DRILL_ATTEMPTED FROM G_COURSE_RESULT "
                                      "WHERE COURSE_USER_NUM = 1000882 ORDER BY 1")),
             (QStringList{"1|5", "2|4", "3|0"}));
    QCOMPARE(queryRows(installed.database(),
                       QStringLiteral("SELECT LAST_ENTRY_NUM FROM G_COURSE_USER WHERE "
                                      "COURSE_USER_NUM = 1000882")),
             QStringList{"3"});
    QCOMPARE(queryRows(installed.database(), QStringLiteral("SELECT * FROM CHECK_REFERENCES")),
             QStringList());
}

// A school of the rules before, where a session could write a drill entry
// without its drill row: content 11420, run twice, brings the seed's
// triggers, exception and rights. A teacher's statement that would leave
// a drill entry without its drill row is refused in its transaction, the
// order the program writes in passes, and the course copy keeps its drill
// entries.
void TestContentUpgrade::installedDatabaseKeepsDrillRowsWithTheirEntries()
{
    SeedDatabase installed;
    QVERIFY2(installed.isValid(), qPrintable(installed.errorText()));
    const auto rulesOf = [](const QSqlDatabase &database) {
        return queryRows(database, grantedRights) + queryRows(database, triggers);
    };
    const QStringList seedRules = rulesOf(installed.database());
    for (const char *sql :
         {"DROP TRIGGER G_COURSE_ENTRY_BIU_DRILL", "DROP TRIGGER G_COURSE_ENTRY_DRILL_BUD_ENTRY",
          "DROP EXCEPTION E_DRILL_ENTRY_DRILL",
          "INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) VALUES (1000891, "
          "0, 1, 'Drills')",
          "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE) VALUES (1000891, 1, 0)",
          "INSERT INTO G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, LEVEL_DEF_NUM) VALUES "
          "(1000891, 1, 20101)"})
        QCOMPARE(installed.exec(QLatin1String(sql)), QString());
    const QString teacher = QStringLiteral("VELMORA_TEACHER");
    const QString loneEntry = QStringLiteral("INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, "
                                             "ENTRY_TYPE) VALUES (1000891, 2, 4)");
    QCOMPARE(execAsRole(installed, teacher, loneEntry), QString());
    upgradeTwiceReaches(installed, drillRowsContent - 1, seedRules, rulesOf);

    const QString becomes = QStringLiteral("Entry 2 of course 1000891 becomes a drill entry only "
                                           "after its drill row");
    const QString keeps = QStringLiteral("Entry 2 of course 1000891 is a drill entry and keeps "
                                         "its drill row");
    const QStringList ordered{
        QStringLiteral("INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE) VALUES "
                       "(1000891, 2, 3)"),
        QStringLiteral("INSERT INTO G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM) VALUES (1000891, "
                       "2)"),
        QStringLiteral("UPDATE G_COURSE_ENTRY SET ENTRY_TYPE = 4 WHERE COURSE_NUM = 1000891 AND "
                       "ENTRY_NUM = 2")};
    const QString deleteDrill = QStringLiteral("DELETE FROM G_COURSE_ENTRY_DRILL WHERE COURSE_NUM "
                                               "= 1000891 AND ENTRY_NUM = 2");
    QVERIFY2(execAsRole(installed, teacher, loneEntry).contains(becomes),
             qPrintable(execAsRole(installed, teacher, loneEntry)));
    QVERIFY(execAsRole(installed, teacher, {ordered.at(0), ordered.at(2)}).contains(becomes));
    QCOMPARE(execAsRole(installed, teacher, ordered), QString());
    QVERIFY(execAsRole(installed, teacher, ordered + QStringList{deleteDrill}).contains(keeps));
    // Moved, an entry moves its drill row; made a display entry, it lets
    // it go; deleted, it takes it.
    const QStringList kept{
        QStringLiteral("EXECUTE PROCEDURE COURSE_ENTRY_MOVEUP (1000891, 2)"),
        QStringLiteral("UPDATE G_COURSE_ENTRY SET ENTRY_TYPE = 3 WHERE COURSE_NUM = 1000891 AND "
                       "ENTRY_NUM = 1"),
        QStringLiteral("DELETE FROM G_COURSE_ENTRY_DRILL WHERE COURSE_NUM = 1000891 AND ENTRY_NUM "
                       "= 1"),
        QStringLiteral("DELETE FROM G_COURSE_ENTRY WHERE COURSE_NUM = 1000891 AND ENTRY_NUM = 2"),
        QStringLiteral("EXECUTE BLOCK AS BEGIN IF (EXISTS (SELECT 1 FROM G_COURSE_ENTRY_DRILL "
                       "WHERE COURSE_NUM = 1000891)) THEN EXCEPTION E_DRILL_ENTRY_DRILL 'A drill "
                       "row stayed.'; END")};
    QCOMPARE(execAsRole(installed, teacher, ordered + kept), QString());
    // The copy's first entry is a level drill with its level.
    QCOMPARE(execAsRole(installed, teacher,
                        {QStringLiteral("EXECUTE PROCEDURE PROC_COURSE_COPY (1000891, 1000892)"),
                         QStringLiteral("EXECUTE BLOCK AS BEGIN IF (NOT EXISTS (SELECT 1 FROM "
                                        "G_COURSE_ENTRY E JOIN G_COURSE_ENTRY_DRILL D ON "
                                        "D.COURSE_NUM = E.COURSE_NUM AND D.ENTRY_NUM = "
                                        "E.ENTRY_NUM WHERE E.COURSE_NUM = 1000892 AND "
                                        "E.ENTRY_NUM = 1 AND E.ENTRY_TYPE = 0 AND "
                                        "D.LEVEL_DEF_NUM = 20101)) THEN EXCEPTION "
                                        "E_DRILL_ENTRY_DRILL 'The copy lost its drill entry.'; "
                                        "END")}),
             QString());
    QCOMPARE(queryRows(installed.database(), QStringLiteral("SELECT * FROM CHECK_REFERENCES")),
             QStringList());
}

// The course reports' statements take no date range, which the previous
// release still offered them: content 11420 takes it away.
void TestContentUpgrade::installedDatabaseOffersNoDatesToTheCourseReports()
{
    SeedDatabase installed;
    QVERIFY2(installed.isValid(), qPrintable(installed.errorText()));
    const auto dated = [](const QSqlDatabase &database) {
        return queryRows(database, QStringLiteral("SELECT REPORT_TYPE_NUM FROM G_REPORT_TYPE "
                                                  "WHERE SELECT_DATES = 1 ORDER BY 1"));
    };
    const QStringList seedDated = dated(installed.database());
    QVERIFY(!seedDated.contains(QStringLiteral("18")));
    QCOMPARE(installed.exec(QStringLiteral("UPDATE G_REPORT_TYPE SET SELECT_DATES = 1 WHERE "
                                           "REPORT_TYPE_NUM IN (17, 18, 19)")),
             QString());
    upgradeTwiceReaches(installed, drillRowsContent - 1, seedDated, dated);
}

QStringList TestContentUpgrade::sessionTransactionObjects(const QSqlDatabase &database)
{
    return queryRows(database, tableClasses) + queryRows(database, grantedRights)
        + queryRows(database, QStringLiteral("SELECT TRIM(RDB$ROLE_NAME) FROM RDB$ROLES ORDER BY 1"))
        + schemaObjects(database)
        + queryRows(database, QStringLiteral(
              "SELECT TRIM(r.RDB$FIELD_NAME), r.RDB$FIELD_POSITION, f.RDB$FIELD_TYPE, "
              "COALESCE(f.RDB$FIELD_SUB_TYPE, 0), COALESCE(f.RDB$CHARACTER_LENGTH, 0), "
              "COALESCE(f.RDB$CHARACTER_SET_ID, 0), COALESCE(r.RDB$NULL_FLAG, 0) "
              "FROM RDB$RELATION_FIELDS r JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = "
              "r.RDB$FIELD_SOURCE WHERE r.RDB$RELATION_NAME = 'G_SESSION_TRANSACTION' ORDER BY 2"));
}

// A school installed before each cloud session's last transaction was kept
// and before the service's role takes the table, class and procedure, and
// the role with the procedure of the password check, also when the package
// runs again. Every session's role runs the transactions' procedure and
// neither reads the table nor runs the check; the service's role runs the
// check and reads neither the passwords nor makes a table.
void TestContentUpgrade::installedDatabaseTakesTheServicesObjects()
{
    SeedDatabase installed;
    QVERIFY2(installed.isValid(), qPrintable(installed.errorText()));
    const QStringList seedRows = sessionTransactionObjects(installed.database());
    for (const char *sql :
         {"DROP PROCEDURE REMEMBER_SESSION_TRANSACTION", "DROP TABLE G_SESSION_TRANSACTION",
          "DELETE FROM G_TABLE_CLASS WHERE TABLE_NAME = 'G_SESSION_TRANSACTION'",
          "DROP PROCEDURE STORED_PASSWORD", "DROP ROLE VELMORA_SERVICE"})
        QCOMPARE(installed.exec(QLatin1String(sql)), QString());
    QVERIFY(sessionTransactionObjects(installed.database()) != seedRows);
    upgradeTwiceReaches(installed, sessionTransactionsContent - 1, seedRows,
                        sessionTransactionObjects);
    for (const char *role : {"VELMORA_STUDENT", "VELMORA_TEACHER", "VELMORA_ADMIN"}) {
        QCOMPARE(execAsRole(installed, QLatin1String(role),
                            QStringLiteral("EXECUTE PROCEDURE REMEMBER_SESSION_TRANSACTION("
                                           "'digest', '000001', x'3C612F3E')")),
                 QString());
        const QString read = execAsRole(installed, QLatin1String(role),
                                        QStringLiteral("SELECT COUNT(*) FROM "
                                                       "G_SESSION_TRANSACTION"));
        QVERIFY2(read.contains(QLatin1String("no permission for SELECT")), qPrintable(read));
        const QString check = execAsRole(installed, QLatin1String(role),
                                         QStringLiteral("SELECT * FROM STORED_PASSWORD(1)"));
        QVERIFY2(check.contains(QLatin1String("no permission for EXECUTE")), qPrintable(check));
    }
    // The embedded engine takes a role its user was granted.
    const QString service = QStringLiteral("VELMORA_SERVICE");
    QCOMPARE(installed.exec(QStringLiteral("GRANT VELMORA_SERVICE TO USER VELMORA_SERVICE_SESSION")),
             QString());
    QCOMPARE(execAsRole(installed, service, QStringLiteral("SELECT * FROM STORED_PASSWORD(1)")),
             QString());
    QCOMPARE(execAsRole(installed, service, QStringLiteral("UPDATE G_SETTINGS SET APP_NUM = APP_NUM")),
             QString());
    for (const char *sql : {"SELECT COUNT(*) FROM G_USER_PASSWORD", "CREATE TABLE INTRUDER (N INTEGER)"})
        QVERIFY(!execAsRole(installed, service, QLatin1String(sql)).isEmpty());
}

QStringList TestContentUpgrade::namedLevelRows(const QSqlDatabase &database)
{
    return queryRows(database, QStringLiteral("SELECT * FROM G_LEVEL WHERE LEVEL_DEF_NUM IN "
                                              "(22101, 23402, 24601, 24804) ORDER BY 1"));
}

// A school installed with the descriptions that named more than their
// levels' questions hold takes those that name what they hold, and the
// package run once more changes nothing.
void TestContentUpgrade::installedDatabaseTakesTheNamedLevels()
{
    SeedDatabase installed;
    QVERIFY2(installed.isValid(), qPrintable(installed.errorText()));
    const QStringList seedRows = namedLevelRows(installed.database());
    QVERIFY(seedRows.join(QString()).contains(QLatin1String("borrowed chords, leading-note")));
    for (const char *sql :
         {"UPDATE G_LEVEL SET LEVEL_DESC = 'Write two bars of crotchets, minims and semibreves "
          "in 4/4, played on a drum.' WHERE LEVEL_DEF_NUM = 22101",
          "UPDATE G_LEVEL SET LEVEL_DESC = 'Four bars in 4/4 on the whole major scale, with "
          "skips between the notes of the tonic triad, in C, G or F major.' WHERE "
          "LEVEL_DEF_NUM = 23402",
          "UPDATE G_LEVEL SET LEVEL_DESC = 'Two bars in 4/4 on a drum: are the two rhythms the "
          "same?' WHERE LEVEL_DEF_NUM = 24601",
          "UPDATE G_LEVEL SET LEVEL_DESC = 'Write all four voices and name the chords of "
          "progressions with the chromatic chords and augmented sixths.' WHERE "
          "LEVEL_DEF_NUM = 24804"})
        QCOMPARE(installed.exec(QString::fromUtf8(sql)), QString());
    QVERIFY(namedLevelRows(installed.database()) != seedRows);
    upgradeTwiceReaches(installed, namedLevelsContent - 1, seedRows, namedLevelRows);
}

QStringList TestContentUpgrade::subjectChordRows(const QSqlDatabase &database)
{
    QStringList rows = queryRows(
        database, QStringLiteral(
                      "SELECT TRIM(r.RDB$RELATION_NAME), r.RDB$FIELD_POSITION, f.RDB$FIELD_TYPE, "
                      "f.RDB$CHARACTER_LENGTH, CAST(r.RDB$DEFAULT_SOURCE AS VARCHAR(40)) "
                      "FROM RDB$RELATION_FIELDS r JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = "
                      "r.RDB$FIELD_SOURCE WHERE r.RDB$FIELD_NAME = 'SUBJECT_CHORDS' ORDER BY 1"));
    for (const char *table : {"V_CHOPRO", "V_ADVCHOPRO", "V_PARDIC", "V_ADVPARDIC"}) {
        rows << queryRows(database, QStringLiteral("SELECT TRIM('%1'), LEVEL_DEF_NUM, "
                                                   "COALESCE(SUBJECT_CHORDS, 'null') FROM %1 "
                                                   "WHERE COALESCE(SUBJECT_CHORDS, 'null') <> '' "
                                                   "ORDER BY 2")
                                        .arg(QLatin1String(table)));
    }
    return rows
           + queryRows(database, QStringLiteral(
                                     "SELECT v.VOCAB_NUM, v.MAJOR, v.MINOR, v.ALLOWREPEATPAIRS, "
                                     "LIST(c.CHORD_NUM) FROM C_CHOPRO_VOCAB v JOIN "
                                     "C_CHOPRO_VOCAB_CHORD c ON c.VOCAB_NUM = v.VOCAB_NUM "
                                     "WHERE v.VOCAB_NUM IN (10017, 20014) GROUP BY 1, 2, 3, 4 "
                                     "ORDER BY 1"))
           + queryRows(database, QStringLiteral("SELECT TONALITY, VOCAB_NUM FROM L_HARMONY_VOCAB "
                                                "WHERE LEVEL_DEF_NUM = 24905 ORDER BY 1, 2"))
           + queryRows(database, QStringLiteral("SELECT TRIM(RDB$TRIGGER_NAME), RDB$TRIGGER_SOURCE "
                                                "FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME IN "
                                                "('V_CHOPRO_BUILT_IN', 'V_ADVCHOPRO_BUILT_IN', "
                                                "'V_PARDIC_BUILT_IN', 'V_ADVPARDIC_BUILT_IN') "
                                                "ORDER BY 1"));
}

// A school installed before the harmony levels named their subject chords
// takes the column in each of the four level tables, where the seed has it,
// the subjects of the four levels, every other level row none, and the
// vocabularies of first inversions with the six-four that part dictation
// step 4 takes; the package run once more changes nothing.
void TestContentUpgrade::installedDatabaseTakesTheSubjectChords()
{
    SeedDatabase installed;
    QVERIFY2(installed.isValid(), qPrintable(installed.errorText()));
    const QStringList seedRows = subjectChordRows(installed.database());
    QCOMPARE(seedRows.mid(4, 4),
             (QStringList{"V_CHOPRO|21305|2 11 14", "V_CHOPRO|21306|31 32 33",
                          "V_PARDIC|24905|2 11 14; 3", "V_ADVPARDIC|24804|63 64 65 66 67 68"}));
    QCOMPARE(seedRows.mid(10, 6),
             (QStringList{"1|10007", "1|10011", "1|10017", "2|20009", "2|20010", "2|20014"}));
    // The guard of the supplied rows names the column.
    QCOMPARE(seedRows.mid(16).join(QString()).count(QLatin1String("NEW.SUBJECT_CHORDS")), 4);
    for (const char *table : {"V_CHOPRO", "V_ADVCHOPRO", "V_PARDIC", "V_ADVPARDIC"}) {
        QCOMPARE(installed.exec(QStringLiteral("DROP TRIGGER %1_BUILT_IN").arg(QLatin1String(table))),
                 QString());
        QCOMPARE(installed.exec(QStringLiteral("ALTER TABLE %1 DROP SUBJECT_CHORDS")
                                    .arg(QLatin1String(table))),
                 QString());
    }
    for (const char *sql :
         {"DELETE FROM L_HARMONY_VOCAB WHERE VOCAB_NUM IN (10017, 20014)",
          "DELETE FROM C_CHOPRO_VOCAB_CHORD WHERE VOCAB_NUM IN (10017, 20014)",
          "DELETE FROM C_CHOPRO_VOCAB WHERE VOCAB_NUM IN (10017, 20014)"})
        QCOMPARE(installed.exec(QLatin1String(sql)), QString());
    QCOMPARE(queryRows(installed.database(),
                       QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE "
                                      "RDB$FIELD_NAME = 'SUBJECT_CHORDS'")),
             QStringList{"0"});
    upgradeTwiceReaches(installed, subjectChordsContent - 1, seedRows, subjectChordRows);
    // A teacher's session changes no supplied level's subject.
    QVERIFY(execAsRole(installed, QStringLiteral("VELMORA_TEACHER"),
                       QStringLiteral("UPDATE V_CHOPRO SET SUBJECT_CHORDS = '1' WHERE "
                                      "LEVEL_DEF_NUM = 21305"))
                .contains(QLatin1String("E_SESSION_BUILT_IN")));
}

KORVEL_TEST_GUILESS_MAIN(TestContentUpgrade)
#include "tst_contentupgrade.moc"
