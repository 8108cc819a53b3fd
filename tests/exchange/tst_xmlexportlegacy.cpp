/*
 * Checks TXmlExport against a seeded database: rows go in as plain SQL, an export runs, and the
 * resulting element tree, files or message are compared with fixed expectations. execAll and the
 * export calls report trouble as text and success as an empty string, so a QCOMPARE with QString()
 * prints the reason when it fails. Tests that need data build their own ExchangeFixture, so a
 * dropped index, a deleted course or a changed schema version does not reach the next test.
 * Element order is compared as well, so a change in sorting or in the sequence of sections fails
 * here.
 */
#include "exchange/xmlexport.h"
#include "exchange/xmlimport.h"
#include "support/exchangefixture.h"
#include "support/testregistry.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The transfer of a school's own data at the schema versions that add
// tables to it, with the release 3.5 tests and their syllabi, the bulk
// exports into folders and the list of duplicated login names.
class TestXmlExportLegacy : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with transfer() by the _data suffix and runs that test once for each
    // row added, so the two names have to change together.
    void transfer_data();
    void transfer();
    void transferWithOldTests();
    void bulkExports();
    void bulkFolderThatCannotBeMade();
    void duplicateLoginNames();
};

namespace {

// Attributes that childRows may use to label an element. The expected lists then read as tag and
// number, such as "G_TEST 1000002", while an element with none of them, such as CLASSES, appears
// as its tag alone.
const QStringList rowKeys{"TEST_NUM", "USER_NUM", "CLASS_NUM", "SYLLABUS_NUM", "CHORD_NUM",
                          "SCALE_NUM", "CONCEPT_NUM", "TERM_NUM", "DRILL_OPTIONS_NUM"};

// Class 1 and a class of the school, a built-in class 2 that stays out,
// and two users, one with a number of the built-in range.
const QStringList schoolRows{
    "INSERT INTO G_CLASS (CLASS_NUM, SYLLABUS_NUM, CLASS_NAME) VALUES (2, 15, 'Another built-in class')",
    "INSERT INTO G_CLASS (CLASS_NUM, SYLLABUS_NUM, CLASS_NAME) VALUES (1000001, 1000001, 'Exchange Class')",
    "INSERT INTO G_CLASS_SYLLABUS (CLASS_NUM, SYLLABUS_NUM) VALUES (2, 15)",
    "INSERT INTO G_CLASS_SYLLABUS (CLASS_NUM, SYLLABUS_NUM) VALUES (1000001, 1000001)",
    "INSERT INTO G_USER (USER_NUM, LOGIN_NAME, DRILL_OPTIONS_NUM) VALUES (1000001, 'zeta', 1000003)",
    "INSERT INTO G_USER (USER_NUM, LOGIN_NAME) VALUES (5, 'alpha')",
    "INSERT INTO G_USER_CLASS (USER_NUM, CLASS_NUM) VALUES (1000001, 1000001)",
    "INSERT INTO G_USER_CLASS (USER_NUM, CLASS_NUM) VALUES (1000001, 1)",
    "INSERT INTO G_USER_CLASS (USER_NUM, CLASS_NUM) VALUES (5, 2)",
};

// The tables of release 3.5 tests, which a database upgraded from it
// still holds.
const QStringList oldTestRows{
    "CREATE TABLE G_TEST (TEST_NUM INTEGER NOT NULL PRIMARY KEY, TEST_NAME VARCHAR(60))",
    "CREATE TABLE G_TESTENTRIES (TEST_NUM INTEGER NOT NULL, ENTRY_NUM INTEGER NOT NULL, "
    "LEVEL_DEF_NUM INTEGER, PRIMARY KEY (TEST_NUM, ENTRY_NUM))",
    "CREATE TABLE G_TESTCLASS (TEST_NUM INTEGER NOT NULL, CLASS_NUM INTEGER NOT NULL, "
    "PRIMARY KEY (TEST_NUM, CLASS_NUM))",
    "INSERT INTO G_TEST (TEST_NUM, TEST_NAME) VALUES (1000001, 'beta test')",
    "INSERT INTO G_TEST (TEST_NUM, TEST_NAME) VALUES (1000002, 'Alpha test')",
    "INSERT INTO G_TEST (TEST_NUM, TEST_NAME) VALUES (7, 'A test of the product')",
    "INSERT INTO G_TESTENTRIES (TEST_NUM, ENTRY_NUM, LEVEL_DEF_NUM) VALUES (1000001, 2, 1000003)",
    "INSERT INTO G_TESTENTRIES (TEST_NUM, ENTRY_NUM, LEVEL_DEF_NUM) VALUES (1000001, 1, 20101)",
    "INSERT INTO G_TESTCLASS (TEST_NUM, CLASS_NUM) VALUES (1000001, 1000001)",
    "INSERT INTO G_TESTCLASS (TEST_NUM, CLASS_NUM) VALUES (1000001, 2)",
    "INSERT INTO G_TESTCLASS (TEST_NUM, CLASS_NUM) VALUES (1000001, 1)",
};

// The elements expected first below the transfer root, in file order. The old-tests case also uses
// the size of this list to skip past them, so an entry added here moves both checks together.
const QStringList dictionaryRows{"C_SCALE 1000001", "C_CHORD 1000001", "C_CONCEPT 1000001",
                                 "C_TERM 1000001", "C_CHORDSCALE_RELATION 1",
                                 "C_CHORDSCALE_RELATION 1000001"};

// Runs the statements in list order and stops at the first failure, returning that statement with
// its error. Later statements may rely on earlier ones, as the inserts into G_TEST rely on its
// CREATE TABLE.
QString execAll(const ExchangeFixture &fixture, const QStringList &statements)
{
    for (const QString &sql : statements) {
        const QString error = fixture.seed.exec(sql);
        if (!error.isEmpty())
            return sql + QLatin1String(": ") + error;
    }
    return QString();
}

// Reads a written file back through the importer, which shows that it can be parsed and not just
// that it exists. The importer gets an unconnected database because only the document is wanted.
// Nothing is reported about the load itself; a bad file shows up as a different root tag in the
// caller's comparison.
QString rootOf(const QString &path)
{
    TXmlImport importer(QSqlDatabase(), nullptr);
    importer.LoadFile(path);
    return importer.document().documentElement().tagName();
}

} // namespace

void TestXmlExportLegacy::transfer_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("classes");
    QTest::addColumn<QStringList>("users");

    // Class 1 is not among schoolRows and comes with the fixture. It travels although its number
    // is low, whereas class 2 and its G_CLASS_SYLLABUS row are expected to be missing.
    const QStringList classes{"G_CLASS 1", "G_CLASS 1000001"};
    const QStringList classSyllabi{"G_CLASS_SYLLABUS 1", "G_CLASS_SYLLABUS 1000001"};
    // Users are not filtered by number as classes are: user 5 is expected too, and ahead of
    // 1000001 although inserted after it.
    const QStringList users{"G_USER 5", "G_USER 1000001"};
    // The same text twice is intended. These rows are labelled by USER_NUM, and user 1000001
    // belongs to classes 1000001 and 1. User 5 has no row here because its only class is 2, which
    // stays out.
    const QStringList userClasses{"G_USER_CLASS 1000001", "G_USER_CLASS 1000001"};
    // The three versions differ by what they add: 49 has neither class syllabi nor the users'
    // drill options, 69 brings both, and 70 adds the class memberships inside USERS.
    QTest::newRow("version 49") << 49 << (dictionaryRows + QStringList({"CLASSES", "USERS"}))
                                << classes << users;
    QTest::newRow("version 69")
        << 69 << (dictionaryRows + QStringList({"CLASSES", "G_DRILL_OPTIONS 1000003", "USERS"}))
        << (classes + classSyllabi) << users;
    QTest::newRow("version 70")
        << 70 << (dictionaryRows + QStringList({"CLASSES", "G_DRILL_OPTIONS 1000003", "USERS"}))
        << (classes + classSyllabi) << (users + userClasses);
}

void TestXmlExportLegacy::transfer()
{
    QFETCH(int, version);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, classes);
    QFETCH(QStringList, users);
    ExchangeFixture fixture;
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    // The fixture keeps its newer tables at every version, since the G_CLASS_SYLLABUS inserts must
    // succeed even for 49. Only the number in G_VERSION changes, and it is set before the exporter
    // exists, so the differences in the output come from that number alone.
    QCOMPARE(execAll(fixture, schoolRows
                                  + QStringList(QStringLiteral("UPDATE G_VERSION SET VERSION_NUM = %1")
                                                    .arg(version))),
             QString());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("transfer.xml"));

    TXmlExport exporter(fixture.seed.database(), fixture.topics, nullptr);
    QCOMPARE(exporter.loadContentTables(path), QString());
    QCOMPARE(rootOf(path), QStringLiteral("KorvelTransfer"));
    // The content is checked on the exporter's own document, which stays available after the file
    // is written; the file itself is checked by its root tag only.
    const QDomElement root = exporter.document().documentElement();
    QCOMPARE(root.attribute(QStringLiteral("DBVersion")), QString::number(version));
    QCOMPARE(childRows(root, rowKeys), rows);
    const QDomElement classElement = root.firstChildElement(QStringLiteral("CLASSES"));
    QCOMPARE(classElement.attributes().count(), 0);
    QCOMPARE(childRows(classElement, {"CLASS_NUM"}), classes);
    const QDomElement userElement = root.firstChildElement(QStringLiteral("USERS"));
    QCOMPARE(childRows(userElement, {"USER_NUM"}), users);
    // A user of no drill options says 0, as the files always have.
    QStringList userOptions;
    // Stepping by tag name matters at version 70, where G_USER_CLASS elements are siblings of the
    // G_USER ones.
    for (QDomElement user = userElement.firstChildElement(QStringLiteral("G_USER"));
         !user.isNull(); user = user.nextSiblingElement(QStringLiteral("G_USER")))
        userOptions << user.attribute(QStringLiteral("DRILL_OPTIONS_NUM"));
    // User 5 was inserted without drill options and comes first with 0, then user 1000001 with
    // 1000003.
    QCOMPARE(userOptions, (QStringList{"0", "1000003"}));
}

void TestXmlExportLegacy::transferWithOldTests()
{
    ExchangeFixture fixture;
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    QCOMPARE(execAll(fixture, oldTestRows), QString());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("transfer.xml"));

    // Without a document the old tests have no root to go below.
    TXmlExport exporter(fixture.seed.database(), fixture.topics, nullptr);
    QCOMPARE(exporter.loadTests(QString()), QString());
    QVERIFY(exporter.document().documentElement().isNull());

    // The order is fixed: loadContentTables creates the root, and the other two append to it. Only
    // the last call is given the path, so the file holds all three parts.
    QCOMPARE(exporter.loadContentTables(QString()), QString());
    QCOMPARE(exporter.loadTests(QString()), QString());
    QCOMPARE(exporter.loadSyllabi35(path), QString());
    QCOMPARE(rootOf(path), QStringLiteral("KorvelTransfer"));

    // The mid() below skips 6 dictionary rows plus CLASSES and USERS, so comparison starts at
    // index 8. Another element ahead of the tests would shift that start. Test 7 is expected to be
    // missing, as its number lies below the school's range.
    const QDomElement root = exporter.document().documentElement();
    // The school's tests by name, then the syllabi of their levels (the
    // built-in one without its level settings) and every custom syllabus.
    QCOMPARE(childRows(root, rowKeys).mid(dictionaryRows.size() + 2),
             QStringList({"G_TEST 1000002", "G_TEST 1000001", "G_DRILL_OPTIONS 15", "G_SYLLABUS 15",
                          "G_DRILL_OPTIONS 1000001", "G_SYLLABUS 1000001"}));
    // The first G_TEST is 1000002, which has no entries, so the step to its sibling reaches
    // 1000001, the test with entries and classes.
    QDomElement test = root.firstChildElement(QStringLiteral("G_TEST")).nextSiblingElement();
    // TEST_NUM is left out of the keys so that the rows show their own numbers. Entry 1 precedes
    // entry 2 although it was inserted later, and class 2 is dropped while class 1 stays.
    QCOMPARE(childRows(test, {"ENTRY_NUM", "CLASS_NUM"}),
             QStringList({"G_TESTENTRIES 1", "G_TESTENTRIES 2", "G_TESTCLASS 1", "G_TESTCLASS 1000001"}));
    // Counting back from the end: the last element is G_SYLLABUS 1000001, before it
    // G_DRILL_OPTIONS 1000001, and before that G_SYLLABUS 15. With no keys childRows gives bare
    // tags, and removing duplicates leaves one of each kind, which shows that no level settings
    // are among them.
    QStringList standardRows = childRows(root.lastChildElement().previousSiblingElement().previousSiblingElement(), {});
    standardRows.removeDuplicates();
    QCOMPARE(standardRows, QStringList({"G_DRILL_SOLFEGE", "G_LEVEL"}));
    // The custom syllabus, in contrast, does carry a settings element next to its levels.
    QVERIFY(childRows(root.lastChildElement(), {}).contains(QStringLiteral("V_SCA")));
}

void TestXmlExportLegacy::bulkExports()
{
    ExchangeFixture fixture;
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    // A syllabus holding a school's library question cannot be exported,
    // nor the course that uses it; they leave no file, and the others are
    // written all the same. The school's courses stand without the seed's
    // lessons courses.
    QCOMPARE(execAll(fixture, {"DELETE FROM G_COURSE WHERE COURSE_NUM < 1000000",
                               "INSERT INTO G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME) VALUES (1000002, "
                               "'With library questions')",
                               "INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, "
                               "LEVEL_NAME) VALUES (1000009, 1000002, 204, 'A school question')",
                               "INSERT INTO C_CONTENT_QUESTION (QUESTION_NUM, QUESTION_NAME) VALUES "
                               "(1000000, 'The school''s own')",
                               "INSERT INTO L_CONTENT_QUESTION (LEVEL_DEF_NUM, QUESTION_SEQ_NUM, "
                               "QUESTION_NUM) VALUES (1000009, 1, 1000000)",
                               "INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, COURSE_NAME) VALUES "
                               "(1000003, 0, 'Library course')",
                               "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE) VALUES "
                               "(1000003, 1, 0)",
                               "INSERT INTO G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, LEVEL_DEF_NUM) "
                               "VALUES (1000003, 1, 1000009)"}),
             QString());
    QTemporaryDir folder;
    // Neither school nor exports exists yet, so each export has to create the whole chain of
    // parent folders.
    const QDir nested(folder.filePath(QStringLiteral("school/exports")));
    const QSqlDatabase database = fixture.seed.database();

    // The empty result is part of the check: course 1000003 uses level 1000009 of syllabus
    // 1000002, which holds library question 1000000, and skipping it is not reported as an error.
    QCOMPARE(TXmlExport::exportCourses(database, nested.filePath(QStringLiteral("courses")),
                                       fixture.topics, nullptr),
             QString());
    const QDir courses(nested.filePath(QStringLiteral("courses")));
    QCOMPARE(courses.entryList(QDir::Files), QStringList({"Course_1000001.xml", "Course_1000002.xml"}));
    QCOMPARE(rootOf(courses.filePath(QStringLiteral("Course_1000002.xml"))), QStringLiteral("KorvelCourse"));

    QCOMPARE(TXmlExport::exportTests(database, nested.filePath(QStringLiteral("tests")), fixture.topics,
                                     nullptr),
             QString());
    const QDir tests(nested.filePath(QStringLiteral("tests")));
    // Number 1000002 leaves through both exports, as Course_1000002.xml with the root KorvelCourse
    // and as Test_1000002.xml with KorvelTest.
    QCOMPARE(tests.entryList(QDir::Files), QStringList({"Test_1000002.xml"}));
    QCOMPARE(rootOf(tests.filePath(QStringLiteral("Test_1000002.xml"))), QStringLiteral("KorvelTest"));

    QCOMPARE(TXmlExport::exportSyllabi(database, nested.filePath(QStringLiteral("syllabi")),
                                       fixture.topics, nullptr),
             QString());
    const QDir syllabi(nested.filePath(QStringLiteral("syllabi")));
    // entryList sorts by name and not by number: after "Syllabus_1" the 0 of 1000001 comes before
    // the 5 of 15. Syllabus 1000002 is the one left out for its library question.
    QCOMPARE(syllabi.entryList(QDir::Files),
             QStringList({"Syllabus_1000001.xml", "Syllabus_15.xml"}));
}

void TestXmlExportLegacy::bulkFolderThatCannotBeMade()
{
    QTemporaryDir folder;
    // An ordinary file stands where the target path needs a folder, so creating "file/courses"
    // must fail. Opening it for writing is enough to create it.
    QFile blocker(folder.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString target = folder.filePath(QStringLiteral("file/courses"));
    // The unconnected database shows that the folder is dealt with first: the message names the
    // folder, not the connection.
    QCOMPARE(TXmlExport::exportCourses(QSqlDatabase(), target, {}, nullptr),
             QStringLiteral("There was an error when exporting all of your courses.\n\nError: "
                            "exportCourses: Unable to ensure folder '%1' exists.")
                 .arg(target));
    QCOMPARE(TXmlExport::exportSyllabi(QSqlDatabase(), target, {}, nullptr),
             QStringLiteral("There was an error when exporting all of your syllabi.\n\nError: "
                            "exportSyllabi: Unable to ensure folder '%1' exists.")
                 .arg(target));
}

void TestXmlExportLegacy::duplicateLoginNames()
{
    ExchangeFixture fixture;
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    // An empty result means that no login name occurs twice. Names and errors come back through
    // the same string, so a caller has to treat any text as a reason to stop and look.
    QCOMPARE(TXmlExport::checkDuplicateLoginNames(fixture.seed.database()), QString());
    // Databases before the unique login names could hold the same twice.
    QCOMPARE(execAll(fixture, {"DROP INDEX UX_G_USER_LOGIN_NAME",
                               "INSERT INTO G_USER (USER_NUM, LOGIN_NAME) VALUES (1000001, 'zeta')",
                               "INSERT INTO G_USER (USER_NUM, LOGIN_NAME) VALUES (1000002, 'zeta')",
                               "INSERT INTO G_USER (USER_NUM, LOGIN_NAME) VALUES (1000003, 'Bob')",
                               "INSERT INTO G_USER (USER_NUM, LOGIN_NAME) VALUES (1000004, 'carl')",
                               "INSERT INTO G_USER (USER_NUM, LOGIN_NAME) VALUES (1000005, 'Bob')",
                               "INSERT INTO G_USER (USER_NUM, LOGIN_NAME) VALUES (1000006, 'bob')"}),
             QString());
    // Each repeated name is listed once, sorted and ended by a newline. Neither 'carl', used once,
    // nor the lower-case 'bob' gets a line.
    QCOMPARE(TXmlExport::checkDuplicateLoginNames(fixture.seed.database()),
             QStringLiteral("Bob\nzeta\n"));
    QVERIFY(TXmlExport::checkDuplicateLoginNames(QSqlDatabase())
                .startsWith(QLatin1String("checkDuplicateLoginNames: Unable to execute select on G_USER; ")));
}

// The class is declared with Q_OBJECT in a .cpp file, so the moc output has to be included after
// its definition; without it the meta-object code would be missing at link time.
KORVEL_TEST_MAIN(TestXmlExportLegacy)
#include "tst_xmlexportlegacy.moc"
