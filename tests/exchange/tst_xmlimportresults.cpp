/*
 * Plays the second half of a move from release 3.5: TransferXml brings in users, syllabi and
 * tests, then TransferResults on the same importer copies results out of the old database. The
 * order and the shared object matter, because the first call fills the key maps by which the
 * second translates users, tests and levels. TransferSchools supplies both databases, with rows
 * chosen so that some can be translated and others cannot. One test compares the copied values,
 * the other breaks the old database and expects the school's results unchanged.
 */
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "exchange/xmlimport.h"
#include "support/databasescripts.h"
#include "support/release35database.h"
#include "support/seeddatabase.h"
#include "support/tablerows.h"
#include "support/testregistry.h"

#include <QDomDocument>
#include <QSignalSpy>
#include <QSqlRecord>
#include <QTest>

// The results of a release 3.5 installation copied after its transfer
// document: test results as course results of the tests the transfer
// matched or made, practice progress and statistics with their keys
// translated, the rows of unknown users, tests and levels left out; a
// failure half way leaves the school's results as they were.
class TestXmlImportResults : public QObject
{
    Q_OBJECT

private slots:
    void resultsComeOverTranslated();
    void failureKeepsTheSchoolsResults();
};

namespace {

// A user of release 3.5 (1000005), a syllabus with one level, and a 3.5
// test on it.
const QByteArray transferDocument =
    "<KorvelTransfer DBVersion=\"114\"><USERS><G_USER USER_NUM=\"1000005\" LOGIN_NAME=\"ANNA\" "
    "USER_ACCESS=\"0\" CLASS_NUM=\"1\"/></USERS>"
    "<G_DRILL_OPTIONS DRILL_OPTIONS_NUM=\"1000050\"/>"
    "<G_SYLLABUS SYLLABUS_NUM=\"1000010\" SYLLABUS_NAME=\"Old Syllabus\" "
    "DRILL_OPTIONS_NUM=\"1000050\"><G_LEVEL LEVEL_DEF_NUM=\"1000020\" TOPIC_NUM=\"202\" "
    "LEVEL_SEQ_NUM=\"1\" LEVEL_NAME=\"Thirds\"/></G_SYLLABUS>"
    "<G_TEST TEST_NUM=\"7\" TEST_NAME=\"Old Test\"><G_TESTENTRIES ENTRY_NUM=\"1\" "
    "LEVEL_DEF_NUM=\"1000020\" QUESTIONS=\"5\"/></G_TEST></KorvelTransfer>";

// The rows of the old installation, with the ones to be left out mixed in. User 1000099 is not in
// the transfer document, test 9 shares its name only with a course, and level 29999 is unknown to
// the school. Test 8 is 'named TEST' here and 'Named Test' in the school, so it matches only if
// case is ignored. Of the six test results four remain: three of test 7 and one of test 8.
const QStringList oldRows{
    "INSERT INTO G_SYLLABUS VALUES (1000010, 'Old Syllabus')",
    "INSERT INTO G_SYLLABUS VALUES (600, 'standard syllabus')",
    "INSERT INTO G_LEVEL VALUES (1000020, 1000010, 202, 'Thirds')",
    "INSERT INTO G_LEVEL VALUES (20101, 600, 201, 'Built in')",
    "INSERT INTO G_LEVEL VALUES (29999, 600, 203, 'Gone since')",
    "INSERT INTO G_TEST VALUES (7, 'Old Test')",
    "INSERT INTO G_TEST VALUES (8, 'named TEST')",
    "INSERT INTO G_TEST VALUES (9, 'Only A Course')",
    "INSERT INTO G_TESTRESULT VALUES (7, 1000005, 1, 1, '2026-01-05 10:00', 4, 5)",
    "INSERT INTO G_TESTRESULT VALUES (7, 1000005, 1, 2, '2026-01-05 10:05', 3, 5)",
    "INSERT INTO G_TESTRESULT VALUES (7, 1000005, 2, 1, '2026-01-06 10:00', 5, 5)",
    "INSERT INTO G_TESTRESULT VALUES (8, 1000005, 1, 3, '2026-01-07 10:00', 1, 2)",
    "INSERT INTO G_TESTRESULT VALUES (9, 1000005, 1, 1, '2026-01-07 11:00', 1, 2)",
    "INSERT INTO G_TESTRESULT VALUES (7, 1000099, 1, 1, '2026-01-05 10:00', 1, 5)",
    "INSERT INTO G_PROGRESS VALUES (1000005, 202, 1000010, 1000020)",
    "INSERT INTO G_PROGRESS VALUES (1000005, 201, 600, 20101)",
    "INSERT INTO G_PROGRESS VALUES (1000005, 203, 600, 29999)",
    "INSERT INTO G_PROGRESS VALUES (1000099, 202, 1000010, 1000020)",
    "INSERT INTO G_STATS VALUES (1000020, 1000005, '2026-01-05', 10, 8, 5000)",
    "INSERT INTO G_STATS VALUES (20101, 1000005, '2026-01-06', 6, 3, 2000)",
    "INSERT INTO G_STATS VALUES (29999, 1000005, '2026-01-06', 6, 3, 2000)",
    "INSERT INTO G_STATS VALUES (1000020, 1000099, '2026-01-05', 1, 1, 10)",
};

// The school's own results before the transfer, of a user it keeps.
const char *const schoolRows[] = {
    "INSERT INTO G_USER (USER_NUM, LOGIN_NAME, USER_ACCESS) VALUES (500, 'KEPT', 0)",
    "INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, COURSE_NAME) VALUES (800, 1, 'Named Test')",
    "INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, COURSE_NAME) VALUES (801, 0, 'Only a course')",
    "INSERT INTO G_COURSE_USER (COURSE_USER_NUM, USER_NUM, TEST_NUM) VALUES (900, 500, 800)",
    "INSERT INTO G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, "
    "ENTRY_ATTEMPT_NUM) VALUES (900, 1, 1, 1)",
    "INSERT INTO G_PROGRESS (USER_NUM, TOPIC_NUM, SYLLABUS_NUM, LEVEL_DEF_NUM) VALUES (500, 201, "
    "15, 20101)",
    "INSERT INTO G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE) VALUES (20101, 500, '2025-12-01')",
};

// Puts a whole result set into one string, with a space between rows and a bar between columns in
// the expected values. The order of rows counts, so queries that return several rows need an order
// by.
QString valuesOf(const QSqlDatabase &database, const QString &sql)
{
    return queryRows(database, sql).join(QLatin1Char(' '));
}

// The school with its own results, and the old installation.
struct TransferSchools
{
    // Both databases live as long as this object, so a test must keep it while an importer works
    // on them.
    SeedDatabase seed;
    Release35Database old{oldRows};

    // Writes the school's rows; empty on success, else the error.
    QString setUp() const
    {
        // Either database may have failed to open. The texts are joined, and only if both are
        // empty are the school's rows written.
        QString error = seed.errorText() + old.errorText();
        for (const char *row : schoolRows) {
            // The first error ends the inserts and is the one reported. Later rows build on
            // earlier ones: result 900 belongs to a course user who refers to user 500 and test
            // 800.
            if (error.isEmpty())
                error = seed.exec(QLatin1String(row));
        }
        return error;
    }
};

// Copies of a QDomDocument share one tree, so returning it by value does not copy the nodes.
QDomDocument documentOf(const QByteArray &text)
{
    QDomDocument document;
    document.setContent(text);
    return document;
}

} // namespace

void TestXmlImportResults::resultsComeOverTranslated()
{
    TransferSchools schools;
    const QString setUpError = schools.setUp();
    QVERIFY2(setUpError.isEmpty(), qPrintable(setUpError));
    const SeedDatabase &seed = schools.seed;
    Release35Database &old = schools.old;

    const QSqlDatabase database = seed.database();
    TXmlImport importer(database, nullptr);
    QCOMPARE(importer.TransferXml(documentOf(transferDocument)), QString());
    // Created between the two calls, so it records the messages of TransferResults and none from
    // TransferXml.
    QSignalSpy messages(&importer, &TXmlImport::importMessage);
    QCOMPARE(importer.TransferResults(old.database()), QString());

    // The keys are new on each import, so the expected values are built from the importer's own
    // maps. A key that was not mapped would not reach 1000000 and is caught by the check below.
    const int user = importer.keyMap("USER_NUM").value(1000005);
    const int oldTest = importer.keyMap("TEST_NUM").value(7);
    // The course rows read next hold the place reached in the last attempt. Test 7 gives 2|1|1:
    // attempt 2, entry 1, although attempt 1 had got as far as entry 2. Test 800 sorts first, as
    // the new test key is at least 1000000. The school's row for user 500 is no longer among them,
    // because a transfer replaces the results that were there.
    QVERIFY(user >= 1000000 && oldTest >= 1000000);
    // Test 7 came with the transfer, test 8 is matched by name to a test
    // (not to a course); users not transferred bring nothing.
    QCOMPARE(valuesOf(database, QStringLiteral("select USER_NUM, TEST_NUM, LAST_ATTEMPT_NUM, "
                                               "LAST_ENTRY_NUM, LAST_ENTRY_ATTEMPT_NUM from "
                                               "G_COURSE_USER order by TEST_NUM")),
             QStringLiteral("%1|800|1|3|1 %1|%2|2|1|1").arg(user).arg(oldTest));
    // The old row for attempt 1, entry 2 with 3 of 5 correct becomes 1|2|1|3|5|0. The old rows
    // have no attempt number for a single entry and no action, so these come out as 1 and 0.
    QCOMPARE(valuesOf(database,
                      QStringLiteral("select R.COURSE_ATTEMPT_NUM, R.ENTRY_NUM, "
                                     "R.ENTRY_ATTEMPT_NUM, R.DRILL_CORRECT, R.DRILL_ATTEMPTED, "
                                     "R.ENTRY_ACTION from G_COURSE_RESULT R join G_COURSE_USER U "
                                     "on U.COURSE_USER_NUM = R.COURSE_USER_NUM where U.TEST_NUM "
                                     "= %1 order by 1, 2")
                          .arg(oldTest)),
             QStringLiteral("1|1|1|4|5|0 1|2|1|3|5|0 2|1|1|5|5|0"));
    // Three results of test 7 and one of test 8. The school's own result under course user 900 has
    // gone, or the count would be 5.
    QCOMPARE(firstNumberOf(database, QStringLiteral("select count(*) from G_COURSE_RESULT")), 4);

    // The transferred syllabus by its key, the built-in one by its name;
    // only levels the database has take progress and statistics.
    const int level = importer.keyMap("LEVEL_DEF_NUM").value(1000020);
    // The old syllabus 1000010 has an entry in the map. The old 600 was not in the document, and
    // its progress row must end up under the school's syllabus 15, with level 20101 keeping its
    // number.
    const int syllabus = importer.keyMap("SYLLABUS_NUM").value(1000010);
    QCOMPARE(valuesOf(database, QStringLiteral("select USER_NUM, TOPIC_NUM, SYLLABUS_NUM, "
                                               "LEVEL_DEF_NUM from G_PROGRESS order by TOPIC_NUM")),
             QStringLiteral("%1|201|15|20101 %1|202|%2|%3").arg(user).arg(syllabus).arg(level));
    // Sorting by the attempts puts the row with 6 before the one with 10. The first arg() fills
    // both places marked %1 with the user, the second fills %2 with the level.
    QCOMPARE(valuesOf(database, QStringLiteral("select LEVEL_DEF_NUM, USER_NUM, STATS_DATE, "
                                               "PRAC_ATTEMPTED, PRAC_CORRECT, TIME_SPENT_MSECS "
                                               "from G_STATS order by PRAC_ATTEMPTED")),
             QStringLiteral("20101|%1|2026-01-06|6|3|2000 %2|%1|2026-01-05|10|8|5000")
                 .arg(user)
                 .arg(level));
    QStringList texts;
    for (const QList<QVariant> &signal : qAsConst(messages))
        texts << signal.first().toString();
    // Level 29999 occurs in both progress and statistics, yet the syllabus is reported once. The
    // filter lets other messages pass without comment.
    QCOMPARE(texts.filter("missing"),
             QStringList{"Levels in syllabus standard syllabus are missing. This is typically "
                         "caused by Korvel Software syllabus changes and is not a problem."});
}

void TestXmlImportResults::failureKeepsTheSchoolsResults()
{
    TransferSchools schools;
    const QString setUpError = schools.setUp();
    QVERIFY2(setUpError.isEmpty(), qPrintable(setUpError));
    const SeedDatabase &seed = schools.seed;
    Release35Database &old = schools.old;
    // The practice step fails at its last table, after the test results
    // and the progress were replaced.
    QCOMPARE(old.exec(QStringLiteral("DROP TABLE G_STATS")), QString());

    const QSqlDatabase database = seed.database();
    TXmlImport importer(database, nullptr);
    QCOMPARE(importer.TransferXml(documentOf(transferDocument)), QString());
    // Taken after TransferXml, because the people and tests it wrote are to stay. Only what
    // TransferResults did has to be undone.
    const QMap<QString, int> before = everyTableRowCount(database);
    const QString results = valuesOf(database, QStringLiteral("select USER_NUM, TEST_NUM from "
                                                              "G_COURSE_USER"));
    const QString message = importer.TransferResults(old.database());
    // Only the beginning is compared, since the text of the database error follows and depends on
    // the driver.
    QVERIFY2(message.startsWith(QStringLiteral("There was an error during transfer results:\n\n"
                                               "Error: Cannot execute select old stats\n")),
             qPrintable(message));
    // Equal counts show that no table gained or lost rows overall. The two queries after it
    // compare values, which would also reveal the school's rows having been exchanged for others.
    QCOMPARE(everyTableRowCount(database), before);
    QCOMPARE(valuesOf(database, QStringLiteral("select USER_NUM, TEST_NUM from G_COURSE_USER")),
             results);
    QCOMPARE(valuesOf(database, QStringLiteral("select USER_NUM, LEVEL_DEF_NUM from G_STATS")),
             QStringLiteral("500|20101"));
}

KORVEL_TEST_MAIN(TestXmlImportResults)
#include "tst_xmlimportresults.moc"
