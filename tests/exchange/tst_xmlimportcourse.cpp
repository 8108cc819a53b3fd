/*
 * Runs the XML importer and exporter against seeded databases and checks the outcome by reading
 * the tables back with SQL. A typical test builds a file, either by exporting the fixture or from
 * literal XML, imports it through the free functions or a TXmlImport object, and compares the
 * returned message, the imported key and the stored rows. Message boxes are answered from a
 * recorder that must exist, with its answers queued, before the import starts. Refusal tests count
 * the rows of every table before and after, so a partly written import shows up. Keys from 1000000
 * up belong to a school, and lower ones are built in.
 */
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "data/topics/topicmanager.h"
#include "exchange/xmlexport.h"
#include "exchange/xmlimport.h"
#include "exchange/xmlimportentries.h"
#include "support/databasescripts.h"
#include "support/exchangefixture.h"
#include "support/messageboxrecorder.h"
#include "support/seeddatabase.h"
#include "support/tablerows.h"
#include "support/testregistry.h"

#include <QDomDocument>
#include <QFile>
#include <QSet>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

// Courses and tests brought in from exchange files: the export-import round
// trip of the fixture's syllabus, test and course, the files' forms, the
// recognition of built-in courses, unique names, the replacement and
// Default Class questions, the conversion of drill entries, the questions
// of library drills, the tests of release 3.5, and a file failing late that
// leaves nothing behind.
class TestXmlImportCourse : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these private slots in the order of declaration. A slot ending in _data is not
    // a test of its own: it fills the rows for the slot of the same name, which then runs once for
    // each row. Each run builds its own databases, so no test depends on what another left behind.
    void roundTripGivesTheSameFile();
    void replacementKeepsEveryRow();
    void badValuesAreRefused_data();
    void badValuesAreRefused();
    void badFilesAreRefused_data();
    void badFilesAreRefused();
    void everyFormOfAFileImportsAlike_data();
    void everyFormOfAFileImportsAlike();
    void builtInCoursesAreRecognised();
    void twinsAndTheDefaultClass_data();
    void twinsAndTheDefaultClass();
    void drillEntriesTakeTheCurrentColumns_data();
    void drillEntriesTakeTheCurrentColumns();
    void libraryDrillQuestionsTravel_data();
    void libraryDrillQuestionsTravel();
    void failureInTheLastEntryLeavesNothing();
    void missingBuiltInRowsRefuseTheCourse_data();
    void missingBuiltInRowsRefuseTheCourse();
    void builtInSyllabusOptionsAreNotCopied();
    void courseOfNoDrillOptionsTravelsAsZero_data();
    void courseOfNoDrillOptionsTravelsAsZero();
    void test35BecomesATest();
    void test35OnAMissingLevelIsRefused_data();
    void test35OnAMissingLevelIsRefused();
};

// QTest::addColumn and QFETCH store values as QVariant, which needs the list type known to the
// meta-type system. The macro has to stand outside any namespace and ahead of the first use of the
// type.
Q_DECLARE_METATYPE(QList<QMessageBox::StandardButton>)

namespace {

// Refusals come back with this text in front of the specific reason. A cancelled import is the
// exception: it returns "Import cancelled!" alone.
const QString generalMessage =
    QStringLiteral("There was an error when importing the file.\n\nError: ");

// The columns whose values are keys of the school's rows, with the key map
// each goes through.
const QHash<QString, QString> keyColumns{
    {"CHORD_NUM", "CHORD_NUM"},     {"SCALE_NUM", "SCALE_NUM"},
    {"CONCEPT_NUM", "CONCEPT_NUM"}, {"TERM_NUM", "TERM_NUM"},
    {"DRILL_OPTIONS_NUM", "DRILL_OPTIONS_NUM"}, {"SYLLABUS_NUM", "SYLLABUS_NUM"},
    {"LEVEL_DEF_NUM", "LEVEL_DEF_NUM"}, {"COURSE_NUM", "COURSE_NUM"},
    {"TEST_NUM", "COURSE_NUM"},     {"LESSON_NUM", "COURSE_NUM"},
    {"SYMBOL_NUM", "SYMBOL_NUM"}};

// Renames the school's keys of the element and its descendants to the keys
// the import gave them.
void renameKeys(QDomElement element, const TXmlImport &importer)
{
    // QDomElement and QDomAttr are handles to shared nodes, so setting an attribute here changes
    // the caller's document although the element is passed by value.
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        QDomAttr attribute = attributes.item(i).toAttr();
        // A column that keyColumns does not list gives an empty map name and keeps its value.
        // TEST_NUM and LESSON_NUM lead to the COURSE_NUM map, because the tests and lessons an
        // entry runs are numbered among the courses.
        const QString map = keyColumns.value(attribute.name());
        // A value that is no number reads as 0, so it falls below 1000000 and stays as it is, just
        // like a built-in key. A school key the import did not map turns negative, 1000070 into
        // -1000070 for example, which makes the later comparison fail on that attribute instead of
        // matching by chance.
        const int key = attribute.value().toInt();
        if (!map.isEmpty() && key >= 1000000)
            attribute.setValue(QString::number(importer.keyMap(map).value(key, -key)));
    }
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        renameKeys(child, importer);
}

// Parses the text and hands back the root element alone, for callers that compare or search the
// content and have no need of the document.
QDomElement rootOf(const QByteArray &text)
{
    QDomDocument document;
    document.setContent(text);
    return document.documentElement();
}

// A's file as B's export of the same rows writes it: A's keys renamed to
// those the import gave them, without the concept and term, which A names
// only in level tables of the sibling product that no topic here names.
QByteArray expectedFile(const QString &fromA, const TXmlImport &importer,
                        const QSqlDatabase &database)
{
    // The expectation is made from A's own file and not from B's rows, so a row the import lost is
    // still present here and the comparison with B's export fails.
    QDomDocument document;
    document.setContent(unscrambledFile(fromA));
    QDomElement root = document.documentElement();
    // The importer must be the one that read this very file: its key maps belong to that single
    // import.
    renameKeys(root, importer);
    for (const QString &name : {QStringLiteral("C_CONCEPT"), QStringLiteral("C_TERM")})
        root.removeChild(root.firstChildElement(name));
    // Writing goes through the exporter's own formatting, with B's database, so that the result
    // can be compared with a real export byte for byte.
    return TXmlExport::documentBytes(document, database);
}

// Every element name of the document.
QSet<QString> tablesIn(const QDomElement &element)
{
    // The root's name enters the set as well. That does no harm to a caller that subtracts the set
    // from a list of tables.
    QSet<QString> names{element.tagName()};
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        names.unite(tablesIn(child));
    return names;
}

// Returns the path of the written file, or an empty string when opening or writing failed. An
// existing file of the same name is overwritten. The file is closed when the function returns, so
// the text is complete on disk before a caller passes the path on.
QString writeText(const QTemporaryDir &folder, const QString &name, const QByteArray &text)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return QString();
    return path;
}

// Imports text as a file through ImportCourseFile, which takes test files too: the tests below
// also pass it a KorvelTest root. Returns the import's message, empty on success, and sets key to
// the new row's number, or to -1 after a refusal.
QString importCourse(const QSqlDatabase &database, const QByteArray &text, int &key)
{
    // The folder is deleted at the end of this function, so it must stay a local that outlives the
    // import call.
    QTemporaryDir folder;
    return ImportCourseFile(database, writeText(folder, "course.xml", text), key, nullptr);
}

// Puts a query's result into one string: columns are separated by '|' as queryRows gives them, and
// rows by a space. Two rows of two columns read "1|5 2|3", and no rows give an empty string. Since
// values may hold spaces themselves, queries of several rows need an ORDER BY to compare reliably.
QString valuesOf(const QSqlDatabase &database, const QString &sql)
{
    return queryRows(database, sql).join(QLatin1Char(' '));
}

// Lists the captions of the boxes in the order they were shown. The recorder keeps them across
// several imports, so a test that imports twice looks at the tail of the list.
QStringList captionsOf(const TMessageBoxRecorder &boxes)
{
    QStringList captions;
    for (const TMessageBoxRecorder::Box &box : boxes.boxes())
        captions << box.caption;
    return captions;
}

} // namespace

// A exports a course, B imports it and exports it again, and B's file must equal A's once A's keys
// are renamed to B's. The database keys are the one difference the comparison allows for, apart
// from the concept and term that expectedFile takes out.
void TestXmlImportCourse::roundTripGivesTheSameFile()
{
    ExchangeFixture a;
    QVERIFY2(a.isValid(), qPrintable(a.errorText()));
    QTemporaryDir folder;
    const QString fromA = folder.filePath(QStringLiteral("a.xml"));
    QCOMPARE(TXmlExport::exportCourse(a.seed.database(), ExchangeFixture::courseNum, fromA,
                                      a.topics, nullptr),
             QString());

    // B is a separate seeded database without the fixture's rows, so what it exports later can
    // come from the import alone.
    SeedDatabase b;
    QVERIFY2(b.isValid(), qPrintable(b.errorText()));
    TMessageBoxRecorder boxes;
    // The recorder has to be alive and primed before the import runs. The answers are used up in
    // the order of the questions: the test's first, then the course's.
    boxes.setAnswers({QMessageBox::No, QMessageBox::No});
    TXmlImport importer(b.database(), nullptr);
    QCOMPARE(importer.ImportExchangeFile(fromA, TXmlImport::courseRoot), QString());
    // The test and the course each offered the Default Class.
    QCOMPARE(captionsOf(boxes), (QStringList{"Assign Default Class", "Assign Default Class"}));
    // The file brings a test as well as the course, each with a new number. The imported key has
    // to be that of the course, which is also what the map gives for A's course number.
    const int courseInB = importer.importedKey();
    QCOMPARE(courseInB, importer.keyMap("COURSE_NUM").value(ExchangeFixture::courseNum));
    // CHECK_REFERENCES lists references whose target row is gone, with a count of orphans, so an
    // empty result means that the imported rows all point at something.
    QCOMPARE(queryRows(b.database(), QStringLiteral("SELECT * FROM CHECK_REFERENCES")),
             QStringList());

    // The topics are loaded after the import, so that the manager reads B with the imported
    // syllabus and levels already in it.
    QSharedPointer<TTopicManager> topicsOfB = QSharedPointer<TTopicManager>::create();
    TTaskResult result;
    QVERIFY(topicsOfB->load(result, b.database(), 0, false));
    const QString fromB = folder.filePath(QStringLiteral("b.xml"));
    QCOMPARE(TXmlExport::exportCourse(b.database(), courseInB, fromB, topicsOfB, nullptr),
             QString());

    // The fixture has a row in every table a course file carries, and B
    // writes every row again, byte for byte.
    QSet<QString> missing;
    // Starts from all the tables the exporter knows and takes away those seen in A's file. A table
    // added to the exporter without a row in the fixture stays in the set and fails the test,
    // which keeps the round trip from passing over it unnoticed.
    for (const QString &table : TXmlExport::exportedTables())
        missing.insert(table);
    missing.subtract(tablesIn(rootOf(unscrambledFile(fromA))));
    QCOMPARE(missing, QSet<QString>());
    const QByteArray expected = expectedFile(fromA, importer, b.database());
    const QByteArray fromBText = unscrambledFile(fromB);
    // QCOMPARE leaves the test on the first failure. With the canonical form compared ahead of the
    // bytes, a difference in content is reported as such, and the byte comparison then catches
    // what is left, such as layout.
    QCOMPARE(canonicalXml(rootOf(fromBText)), canonicalXml(rootOf(expected)));
    QCOMPARE(fromBText, expected);

    // The syllabus file alone brings the same syllabus again, beside the
    // first under a name of its own.
    const QString syllabusFromA = folder.filePath(QStringLiteral("syllabus.xml"));
    QCOMPARE(TXmlExport::exportSyllabus(a.seed.database(), ExchangeFixture::syllabusNum,
                                        syllabusFromA, a.topics, nullptr),
             QString());
    // No to the replacement question keeps the syllabus that came with the course and stores the
    // second one beside it. Yes would have replaced the first.
    boxes.setAnswers({QMessageBox::No});
    int syllabusInB = 0;
    QCOMPARE(ImportSyllabusFile(b.database(), syllabusFromA, syllabusInB, nullptr), QString());
    // The captions of the course import are still in the recorder, so the question of this import
    // is the last one.
    QCOMPARE(captionsOf(boxes).last(), QStringLiteral("Replace existing syllabus?"));
    // The free name is made by adding " <Imported>" to the name in the file.
    QCOMPARE(valuesOf(b.database(),
                      QStringLiteral("select SYLLABUS_NAME from G_SYLLABUS where SYLLABUS_NUM = %1")
                          .arg(syllabusInB)),
             QStringLiteral("Exchange Syllabus <Imported>"));
}

// Imports the same course twice into B and answers Yes to each replacement the second time. The
// export after that must still equal A's file, so replacing loses no rows and doubles none.
void TestXmlImportCourse::replacementKeepsEveryRow()
{
    ExchangeFixture a;
    QVERIFY2(a.isValid(), qPrintable(a.errorText()));
    QTemporaryDir folder;
    const QString fromA = folder.filePath(QStringLiteral("a.xml"));
    QCOMPARE(TXmlExport::exportCourse(a.seed.database(), ExchangeFixture::courseNum, fromA,
                                      a.topics, nullptr),
             QString());
    SeedDatabase b;
    QVERIFY2(b.isValid(), qPrintable(b.errorText()));
    TMessageBoxRecorder boxes;
    // These two answers meet the Default Class questions of the first import, which finds no twins
    // and so asks for no replacement.
    boxes.setAnswers({QMessageBox::No, QMessageBox::No});
    int first = 0;
    QCOMPARE(ImportCourseFile(b.database(), fromA, first, nullptr), QString());

    // The same file again replaces the syllabus, the test and the course,
    // whose chord and scale it finds by name.
    boxes.setAnswers({QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Yes});
    // The second import uses a TXmlImport object and not the free function, because expectedFile
    // needs its key maps afterwards.
    TXmlImport importer(b.database(), nullptr);
    QCOMPARE(importer.ImportExchangeFile(fromA, TXmlImport::courseRoot), QString());
    // The first two captions belong to the first import. The three that follow are the complete
    // list, so a replaced test or course is not offered the Default Class again.
    QCOMPARE(captionsOf(boxes).mid(2), (QStringList{"Replace existing syllabus?",
                                                    "Replace existing test?",
                                                    "Replace existing course?"}));
    // A replacement does not reuse the old number: the row numbered first is gone and the course
    // lives on under importer.importedKey().
    QCOMPARE(valuesOf(b.database(), QStringLiteral("select count(*) from G_COURSE where "
                                                   "COURSE_NUM = %1")
                                        .arg(first)),
             QStringLiteral("0"));

    QSharedPointer<TTopicManager> topicsOfB = QSharedPointer<TTopicManager>::create();
    TTaskResult result;
    QVERIFY(topicsOfB->load(result, b.database(), 0, false));
    const QString fromB = folder.filePath(QStringLiteral("b.xml"));
    QCOMPARE(TXmlExport::exportCourse(b.database(), importer.importedKey(), fromB, topicsOfB,
                                      nullptr),
             QString());
    const QByteArray expected = expectedFile(fromA, importer, b.database());
    const QByteArray fromBText = unscrambledFile(fromB);
    QCOMPARE(canonicalXml(rootOf(fromBText)), canonicalXml(rootOf(expected)));
    QCOMPARE(fromBText, expected);
}

void TestXmlImportCourse::badValuesAreRefused_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");

    // One character more than the 100 the column holds.
    const QString title(101, QLatin1Char('x'));
    QTest::newRow("a word for a number")
        << "G_COURSE_TIMESLOT" << "DAY_OF_WEEK" << "three"
        << "Row 1 of table 'G_COURSE_TIMESLOT' (line 5), column 'DAY_OF_WEEK': 'three' is not a "
           "whole number from 1 to 7.";
    // One past the upper bound of 7, so an off-by-one in the range check is caught, which a value
    // such as 99 would not do.
    QTest::newRow("a day of the week past Sunday")
        << "G_COURSE_TIMESLOT" << "DAY_OF_WEEK" << "8"
        << "Row 1 of table 'G_COURSE_TIMESLOT' (line 5), column 'DAY_OF_WEEK': '8' is not a "
           "whole number from 1 to 7.";
    QTest::newRow("an impossible date")
        << "G_COURSE_TIMESLOT" << "START_DATE" << "2026-02-31"
        << "Row 1 of table 'G_COURSE_TIMESLOT' (line 5), column 'START_DATE': '2026-02-31' is "
           "not a date (YYYY-MM-DD).";
    QTest::newRow("an impossible time")
        << "G_COURSE_TIMESLOT" << "START_TIME_FROM" << "2026-02-01T25:00:00"
        << "Row 1 of table 'G_COURSE_TIMESLOT' (line 5), column 'START_TIME_FROM': "
           "'2026-02-01T25:00:00' is not a date and time (YYYY-MM-DDTHH:MM:SS).";
    QTest::newRow("a negative count")
        << "G_COURSE_ENTRY_DRILL" << "QUESTIONS" << "-5"
        << "Row 1 of table 'G_COURSE_ENTRY_DRILL' (line 4), column 'QUESTIONS': '-5' is not a "
           "whole number from 0 to 2147483647.";
    QTest::newRow("a percentage above 100")
        << "G_COURSE_ENTRY_DRILL" << "PERC_FORWARD" << "101"
        << "Row 1 of table 'G_COURSE_ENTRY_DRILL' (line 4), column 'PERC_FORWARD': '101' is not "
           "a whole number from 0 to 100.";
    // 3000000000 lies above 2147483647, the largest 32-bit signed integer. It has to be refused as
    // out of range and not wrap round to a negative indent.
    QTest::newRow("a number past its type")
        << "G_COURSE_ENTRY" << "ENTRY_INDENT" << "3000000000"
        << "Row 1 of table 'G_COURSE_ENTRY' (line 3), column 'ENTRY_INDENT': '3000000000' is "
           "not a whole number from -2147483648 to 2147483647.";
    QTest::newRow("a flag past 1")
        << "G_COURSE_ENTRY" << "ENTRY_TITLE_IS_AUTO" << "2"
        << "Row 1 of table 'G_COURSE_ENTRY' (line 3), column 'ENTRY_TITLE_IS_AUTO': '2' is not "
           "a whole number from 0 to 1.";
    QTest::newRow("a text longer than its column")
        << "G_COURSE_ENTRY" << "ENTRY_TITLE" << title
        << "Row 1 of table 'G_COURSE_ENTRY' (line 3), column 'ENTRY_TITLE': '" + title
               + "' is not a text of at most 100 characters.";
    QTest::newRow("no marks for a question")
        << "G_COURSE_ENTRY_DRILL" << "MARKS_PER_QUESTION" << "0"
        << "Row 1 of table 'G_COURSE_ENTRY_DRILL' (line 4), column 'MARKS_PER_QUESTION': '0' is "
           "not a whole number from 1 to 2147483647.";
    QTest::newRow("a timer alert past the choices")
        << "G_COURSE_ENTRY" << "TIMER_ALERT_TYPE" << "7"
        << "Row 1 of table 'G_COURSE_ENTRY' (line 3), column 'TIMER_ALERT_TYPE': '7' is not a "
           "whole number from 0 to 3.";
    // The control row: with a valid value the same course imports. This shows that the refusals
    // above come from the changed attribute and not from the course around it. 2026-02-28 is the
    // last valid day of that month, against the refused 2026-02-31.
    QTest::newRow("good values") << "G_COURSE_TIMESLOT" << "START_DATE" << "2026-02-28"
                                 << QString();
}

// Each row is a complete test file with one thing lacking. Row numbers in the messages count the
// rows of the named table, while line numbers count the lines of the file, so the line breaks in
// these literals are part of the expectation.
void TestXmlImportCourse::badFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    const QByteArray head = "<KorvelTest DBVersion=\"114\">\n";
    const QByteArray syllabus =
        " <G_SYLLABUS SYLLABUS_NUM=\"1000050\" SYLLABUS_NAME=\"Half\"/>\n";
    const auto test = [](const QByteArray &name, const QByteArray &entry = QByteArray()) {
        return " <G_COURSE COURSE_NUM=\"1000070\" COURSE_TYPE=\"1\"" + name + ">\n" + entry
               + " </G_COURSE>\n";
    };
    // The syllabus is valid on its own, but the root says that this is a test file. It must not be
    // imported as far as it goes, leaving a syllabus without the test.
    QTest::newRow("a test file without its test")
        << head + syllabus + "</KorvelTest>\n"
        << "The file's element 'KorvelTest' (line 1) holds no 'G_COURSE' element: a test file "
           "brings the test it is named for.";
    QTest::newRow("a test without a name")
        << head + test(QByteArray()) + "</KorvelTest>\n"
        << "Row 1 of table 'G_COURSE' (line 2), column 'COURSE_NAME': '' is not a name of 1 to "
           "100 characters.";
    // Far past the 100 characters allowed. The message quotes the first 70 and then "...", so a
    // huge value in a file cannot fill the message box.
    const QByteArray longName(100000, 'n');
    QTest::newRow("a name of 100,000 characters")
        << head + test(" COURSE_NAME=\"" + longName + "\"") + "</KorvelTest>\n"
        << "Row 1 of table 'G_COURSE' (line 2), column 'COURSE_NAME': '"
               + QString(70, QLatin1Char('n'))
               + "...' is not a name of 1 to 100 characters.";
    // TEST_NUM 0 counts as no number at all, which is why the message quotes '' and not '0'.
    QTest::newRow("a test entry that runs no test")
        << head
               + test(" COURSE_NAME=\"Runs\"",
                      "  <G_COURSE_ENTRY ENTRY_NUM=\"1\" ENTRY_TYPE=\"2\" TEST_NUM=\"0\"/>\n")
               + "</KorvelTest>\n"
        << "Row 1 of table 'G_COURSE_ENTRY' (line 3), column 'TEST_NUM': '' is not the number of "
           "the test the entry runs.";
    QTest::newRow("a level drill entry without its drill")
        << head
               + test(" COURSE_NAME=\"Drills\"",
                      "  <G_COURSE_ENTRY ENTRY_NUM=\"1\" ENTRY_TYPE=\"3\"/>\n"
                      "  <G_COURSE_ENTRY ENTRY_NUM=\"2\" ENTRY_TYPE=\"0\"/>\n"
                      "  <G_COURSE_ENTRY_DRILL ENTRY_NUM=\"1\" QUESTIONS=\"5\"/>\n")
               + "</KorvelTest>\n"
        << "Row 2 of table 'G_COURSE_ENTRY' (line 4) is a drill entry without its drill: a "
           "'G_COURSE_ENTRY_DRILL' element of entry 2 was expected.";
    // ENTRY_TYPE 4 needs a drill element just as type 0 in the row above does, while type 3 is
    // accepted without one.
    QTest::newRow("a library drill entry without its drill")
        << head
               + test(" COURSE_NAME=\"Drills\"",
                      "  <G_COURSE_ENTRY ENTRY_NUM=\"1\" ENTRY_TYPE=\"4\"/>\n")
               + "</KorvelTest>\n"
        << "Row 1 of table 'G_COURSE_ENTRY' (line 3) is a drill entry without its drill: a "
           "'G_COURSE_ENTRY_DRILL' element of entry 1 was expected.";
    // 1000077 is a school's number, so it has a meaning only inside the file that carries the
    // test. As the file does not bring that row, the number cannot be translated and the entry is
    // refused.
    QTest::newRow("an entry running a test the file lacks")
        << head
               + test(" COURSE_NAME=\"Runs\"",
                      "  <G_COURSE_ENTRY ENTRY_NUM=\"1\" ENTRY_TYPE=\"2\" TEST_NUM=\"1000077\"/>\n")
               + "</KorvelTest>\n"
        << "Element 'G_COURSE_ENTRY' (line 3), attribute 'TEST_NUM': 1000077 names no row that "
           "the file or this installation holds.";
}

// A file that lacks what it names or holds a value its column cannot is
// refused as a whole, the message naming the file's element and line and
// what was expected, never the database's words.
void TestXmlImportCourse::badFilesAreRefused()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // Taken after seeding and before the import, so that the comparison below covers tables the
    // test does not name.
    const QMap<QString, int> before = everyTableRowCount(seed.database());
    TMessageBoxRecorder boxes;
    boxes.setAnswers({QMessageBox::No});
    // Starts at 0 so that the -1 checked below must have been set by the import itself.
    int key = 0;
    QCOMPARE(importCourse(seed.database(), file, key), generalMessage + message);
    QCOMPARE(key, -1);
    // Equal counts in every table show that rows accepted ahead of the faulty one, such as the
    // syllabus in the first case, were not left behind.
    QCOMPARE(everyTableRowCount(seed.database()), before);
    QCOMPARE(queryRows(seed.database(), QStringLiteral("SELECT * FROM CHECK_REFERENCES")),
             QStringList());
}

void TestXmlImportCourse::badValuesAreRefused()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, value);
    QFETCH(QString, message);

    // The course is a correct one, with one element on each line. It is parsed first and changed
    // afterwards, so each data row needs to give just the table, the column and the value.
    QDomDocument document;
    QVERIFY(document.setContent(QByteArray(
        "<KorvelCourse DBVersion=\"114\">\n"
        " <G_COURSE COURSE_NUM=\"1000070\" COURSE_NAME=\"Checked\">\n"
        "  <G_COURSE_ENTRY ENTRY_NUM=\"1\" ENTRY_TYPE=\"4\" ENTRY_TITLE=\"Library\"/>\n"
        "  <G_COURSE_ENTRY_DRILL ENTRY_NUM=\"1\" LEVEL_DEF_NUM=\"\" QUESTIONS=\"2\"/>\n"
        "  <G_COURSE_TIMESLOT TIMESLOT_SEQ=\"1\" TIMESLOT_TYPE=\"0\" DAY_OF_WEEK=\"2\" "
        "START_DATE=\"2026-02-01\" START_TIME_FROM=\"2026-02-01T09:30:00\"/>\n"
        " </G_COURSE>\n"
        "</KorvelCourse>\n")));
    // The root's first child is the G_COURSE element, and its first child named table is the row
    // to change. The check below stops the test if a data row names a table this course lacks, as
    // a null element would ignore the new value.
    QDomElement row = document.documentElement().firstChildElement().firstChildElement(table);
    QVERIFY(!row.isNull());
    // Replaces the attribute where the course has it, such as QUESTIONS, and adds it where it does
    // not, such as PERC_FORWARD or ENTRY_INDENT.
    row.setAttribute(column, value);

    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    const QMap<QString, int> before = everyTableRowCount(seed.database());
    TMessageBoxRecorder boxes;
    boxes.setAnswers({QMessageBox::No});
    int key = 0;
    // Written out and read back, so that the rows have their lines.
    QCOMPARE(importCourse(seed.database(), document.toByteArray(1), key),
             message.isEmpty() ? QString() : generalMessage + message);
    if (message.isEmpty()) {
        // DAY_OF_WEEK 2 is the course's own value, read back beside the changed date to show that
        // the rest of the row arrived as well.
        QCOMPARE(valuesOf(seed.database(), QStringLiteral("select START_DATE, DAY_OF_WEEK from "
                                                          "G_COURSE_TIMESLOT where COURSE_NUM = %1")
                                               .arg(key)),
                 QStringLiteral("2026-02-28|2"));
        return;
    }
    QCOMPARE(key, -1);
    QCOMPARE(everyTableRowCount(seed.database()), before);
}

// Form 0 is the file just as the exporter writes it. The others are made from it in the test.
void TestXmlImportCourse::everyFormOfAFileImportsAlike_data()
{
    QTest::addColumn<int>("form");
    QTest::newRow("scrambled") << 0;
    QTest::newRow("plain") << 1;
    QTest::newRow("upper case") << 2;
    QTest::newRow("broken into lines") << 3;
}

// Exports the fixture's test, rewrites the text in one of four forms and expects the same rows
// from each.
void TestXmlImportCourse::everyFormOfAFileImportsAlike()
{
    QFETCH(int, form);
    ExchangeFixture a;
    QVERIFY2(a.isValid(), qPrintable(a.errorText()));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("test.xml"));
    QCOMPARE(TXmlExport::exportTest(a.seed.database(), ExchangeFixture::testNum, path, a.topics,
                                    nullptr),
             QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    // Form 1 stores the readable XML, form 2 changes the letter case of the exported text, and
    // form 3 breaks it into lines. The first break goes in at 76 and the next at 153, since each
    // inserted character moves the rest along by one, which leaves 76 characters on every full
    // line. The loop reads text.size() anew each time because the text grows.
    if (form == 1)
        text = unscrambledFile(path);
    else if (form == 2)
        text = text.toUpper();
    else if (form == 3)
        for (int at = 76; at < text.size(); at += 77)
            text.insert(at, '\n');
    const QString changed = writeText(folder, QStringLiteral("changed.xml"), text);

    SeedDatabase b;
    QVERIFY2(b.isValid(), qPrintable(b.errorText()));
    const QMap<QString, int> before = everyTableRowCount(b.database());
    // No answers are queued, so the recorder takes each question's default button.
    TMessageBoxRecorder boxes;
    int key = 0;
    QCOMPARE(ImportTestFile(b.database(), changed, key, nullptr), QString());
    // The name comes back in its original letters even for the upper-case form, so the importer's
    // reading of the exported text does not depend on its case.
    QCOMPARE(valuesOf(b.database(),
                      QStringLiteral("select COURSE_NAME, COURSE_TYPE from G_COURSE where "
                                     "COURSE_NUM = %1")
                          .arg(key)),
             QStringLiteral("Exchange Test|1"));
    // The Default Class question's default, Yes, linked it.
    QCOMPARE(valuesOf(b.database(), QStringLiteral("select CLASS_NUM from G_COURSE_CLASS where "
                                                   "COURSE_NUM = %1")
                                        .arg(key)),
             QStringLiteral("1"));
    // One course, one entry and one drill, counted as differences because the seeded database may
    // hold rows of its own.
    QMap<QString, int> after = everyTableRowCount(b.database());
    QCOMPARE(after.value("G_COURSE") - before.value("G_COURSE"), 1);
    QCOMPARE(after.value("G_COURSE_ENTRY_DRILL") - before.value("G_COURSE_ENTRY_DRILL"), 1);
    QCOMPARE(after.value("G_COURSE_ENTRY") - before.value("G_COURSE_ENTRY"), 1);
}

// A test with a built-in number is known by that number. Alone in a test file it is refused as
// already present, but inside a course file it is skipped and the course that runs it is still
// imported.
void TestXmlImportCourse::builtInCoursesAreRecognised()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // 900 lies below 1000000, so the importer treats it as built in. The seeded database has no
    // such row, which is why the test adds one.
    QCOMPARE(seed.exec("INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, COURSE_NAME) VALUES "
                       "(900, 1, 'Shipped Test')"),
             QString());
    // The file calls it 'Other' while the installation calls it 'Shipped Test'. The message below
    // quotes the installed name, which shows that the number decides and not the name.
    const QByteArray test = "<G_COURSE COURSE_NUM=\"900\" COURSE_TYPE=\"1\" COURSE_NAME=\"Other\"/>";
    QTemporaryDir folder;
    int key = 0;
    // Counted after the built-in test was added, so that the check at the end sees just what the
    // two imports add.
    const QMap<QString, int> before = everyTableRowCount(seed.database());
    QCOMPARE(ImportTestFile(seed.database(),
                            writeText(folder, "t.xml", "<KorvelTest DBVersion=\"114\">" + test
                                                            + "</KorvelTest>"),
                            key, nullptr),
             generalMessage + "A test already exists with name 'Shipped Test' (id 900)");

    // In a course file it is passed over, and the course's entry keeps
    // its number without a mapping.
    TMessageBoxRecorder boxes;
    boxes.setAnswers({QMessageBox::No});
    QCOMPARE(importCourse(seed.database(),
                          "<KorvelCourse DBVersion=\"114\">" + test
                              + "<G_COURSE COURSE_NUM=\"1000040\" COURSE_NAME=\"Runs it\">"
                                "<G_COURSE_ENTRY ENTRY_NUM=\"1\" ENTRY_TYPE=\"2\" TEST_NUM=\"900\" "
                                "LESSON_NUM=\"0\"/></G_COURSE></KorvelCourse>",
                          key),
             QString());
    // The number 900 is stored unchanged. LESSON_NUM came as 0 and is stored as no value, which
    // leaves nothing after the '|'.
    QCOMPARE(valuesOf(seed.database(), QStringLiteral("select TEST_NUM, LESSON_NUM from "
                                                      "G_COURSE_ENTRY where COURSE_NUM = %1")
                                           .arg(key)),
             QStringLiteral("900|"));
    // One more row for the course itself: the file's copy of test 900 was not written as a second
    // course.
    QCOMPARE(everyTableRowCount(seed.database()).value("G_COURSE"), before.value("G_COURSE") + 1);
    QCOMPARE(boxes.last().text,
             QStringLiteral("Would you like to assign the imported course to the Default Class - "
                            "highly recommended!\n\n(if the course is not assigned to any "
                            "classes, then you won't be able to use it)"));
}

// Each row imports a course or test over the school's existing 'Own Course' and gives the answers,
// the questions expected and the state afterwards.
void TestXmlImportCourse::twinsAndTheDefaultClass_data()
{
    QTest::addColumn<QByteArray>("course");
    QTest::addColumn<QList<QMessageBox::StandardButton>>("answers");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("courses"); // names afterwards, by name
    QTest::addColumn<QString>("classes"); // classes of the imported one
    QTest::addColumn<bool>("unattended");

    using Buttons = QList<QMessageBox::StandardButton>;
    // Upper case on purpose: the name matches 'Own Course' although the letters differ in case.
    const QByteArray test = "COURSE_TYPE=\"1\" COURSE_NAME=\"OWN COURSE\"";
    // The twin is found across types: a test takes the place of a course of the same name. The new
    // row keeps the old one's class without a question about the Default Class.
    QTest::newRow("test over a course, replacing")
        << test << Buttons{QMessageBox::Yes} << QStringList{"Replace existing test?"} << QString()
        << "OWN COURSE" << "1" << false;
    // Without COURSE_TYPE the file's row counts as a course, as the caption shows. No keeps both
    // rows, and the Yes that follows links the new one to class 1.
    QTest::newRow("course without a type, kept beside")
        << QByteArray("COURSE_NAME=\"own course\"") << Buttons{QMessageBox::No, QMessageBox::Yes}
        << QStringList{"Replace existing course?", "Assign Default Class"} << QString()
        << "Own Course own course <Imported>" << "1" << false;
    // A locked course is not offered as a replacement. Its own question decides whether a copy is
    // brought in beside the existing course, and Yes here leads to such a copy.
    QTest::newRow("locked, copy without a class")
        << QByteArray("COURSE_NAME=\"Own Course\" LOCK_WHEN_IMPORTED=\"1\"")
        << Buttons{QMessageBox::Yes, QMessageBox::No}
        << QStringList{"Import locked course?", "Assign Default Class"} << QString()
        << "Own Course Own Course <Imported>" << "" << false;
    // No to the locked question ends the whole import, unlike No to the replacement question,
    // which merely keeps both rows.
    QTest::newRow("locked, cancelled")
        << QByteArray("COURSE_NAME=\"Own Course\" LOCK_WHEN_IMPORTED=\"1\"")
        << Buttons{QMessageBox::No} << QStringList{"Import locked course?"}
        << "Import cancelled!" << "Own Course" << "" << false;
    // Nobody to ask: every question is answered No without a box.
    QTest::newRow("unattended, kept beside without a class")
        << QByteArray("COURSE_NAME=\"own course\"") << Buttons() << QStringList() << QString()
        << "Own Course own course <Imported>" << "" << true;
    // No is the answer assumed when nobody can be asked, and for a locked course No means
    // cancelling. An unattended import of a locked twin therefore brings in nothing.
    QTest::newRow("unattended, locked copy refused")
        << QByteArray("COURSE_NAME=\"Own Course\" LOCK_WHEN_IMPORTED=\"1\"") << Buttons()
        << QStringList() << "Import cancelled!" << "Own Course" << "" << true;
}

// Sets up a school course with a class and a pupil, imports the row's file over it and checks the
// questions, the names, the class link and whose course the pupil has afterwards.
void TestXmlImportCourse::twinsAndTheDefaultClass()
{
    QFETCH(QByteArray, course);
    QFETCH(QList<QMessageBox::StandardButton>, answers);
    QFETCH(QStringList, questions);
    QFETCH(QString, message);
    QFETCH(QString, courses);
    QFETCH(QString, classes);
    QFETCH(bool, unattended);

    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // The user and the course are inserted ahead of the two links that name them.
    for (const char *row : {
             "INSERT INTO G_USER (USER_NUM, LOGIN_NAME, USER_ACCESS) VALUES (1000001, 'PUPIL', 0)",
             "INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, COURSE_NAME) VALUES (1000001, 0, "
             "'Own Course')",
             "INSERT INTO G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) VALUES (1000001, 1)",
             "INSERT INTO G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM) VALUES (1000001, "
             "1000001, 1000001)",
         })
        QCOMPARE(seed.exec(QLatin1String(row)), QString());
    const QMap<QString, int> before = everyTableRowCount(seed.database());
    TMessageBoxRecorder boxes;
    boxes.setAnswers(answers);
    int key = 0;
    // The root element has to fit the type of the row: a test travels under KorvelTest and the
    // others under KorvelCourse.
    const QByteArray root = course.contains("COURSE_TYPE=\"1\"") ? "KorvelTest" : "KorvelCourse";
    const QByteArray file = "<" + root + " DBVersion=\"114\"><G_COURSE COURSE_NUM=\"1000050\" "
                            + course
                            + "><G_COURSE_TIMESLOT TIMESLOT_SEQ=\"1\" DAY_OF_WEEK=\"2\"/>"
                              "</G_COURSE></"
                            + root + ">";
    // The unattended mode is a setting of the importer object, so this branch cannot go through
    // the importCourse helper.
    if (unattended) {
        QTemporaryDir folder;
        TXmlImport importer(seed.database(), nullptr);
        importer.setUnattended(true);
        QCOMPARE(importer.ImportExchangeFile(writeText(folder, "course.xml", file),
                                             TXmlImport::courseRoot),
                 message);
        key = importer.importedKey();
    } else {
        QCOMPARE(importCourse(seed.database(), file, key), message);
    }
    QCOMPARE(captionsOf(boxes), questions);
    // The limit of 1000000 leaves the built-in courses out. Sorting by the upper-case name puts
    // 'Own Course' ahead of 'own course <Imported>' whatever their letters, as the shorter of two
    // names that begin alike comes first.
    QCOMPARE(valuesOf(seed.database(), QStringLiteral("select COURSE_NAME from G_COURSE where "
                                                      "COURSE_NUM >= 1000000 order by "
                                                      "upper(COURSE_NAME)")),
             courses);
    // After a refusal the imported key is -1 and no table has changed, and there is no new course
    // whose class could be checked.
    if (!message.isEmpty()) {
        QCOMPARE(key, -1);
        QCOMPARE(everyTableRowCount(seed.database()), before);
        return;
    }
    QCOMPARE(valuesOf(seed.database(), QStringLiteral("select CLASS_NUM from G_COURSE_CLASS "
                                                      "where COURSE_NUM = %1")
                                           .arg(key)),
             classes);
    // A '<' in the expected names means that a copy was made beside the old course, and then the
    // pupil stays on 1000001. Without one the old course was replaced, and the pupil's link must
    // have moved to the new number instead of being lost with the old row.
    QCOMPARE(valuesOf(seed.database(), QStringLiteral("select COURSE_NUM from G_COURSE_USER")),
             QString::number(courses.contains("<") ? 1000001 : key));
}

// Older drill entries count replays, current ones count plays, which include the first hearing.
// The rows give the old attributes and the three current columns expected from them.
void TestXmlImportCourse::drillEntriesTakeTheCurrentColumns_data()
{
    QTest::addColumn<QByteArray>("attributes");
    QTest::addColumn<QString>("stored"); // PLAYS:PLAYS_2:USE_ASSESSMENT_PERCENTAGES

    // 2 replays after the first play make PLAYS 3, and 0 replays make PLAYS_2 1.
    QTest::newRow("replays 2") << QByteArray("REPLAYS=\"2\" REPLAYS_2=\"0\"") << "3|1|0";
    // -1 means no limit in both countings, so it is carried over as it is. Adding 1 would turn it
    // into 0.
    QTest::newRow("no limit") << QByteArray("REPLAYS=\"-1\" REPLAYS_2=\"-1\"") << "-1|-1|0";
    // A missing attribute counts as 0 replays, hence one play.
    QTest::newRow("no replays at all") << QByteArray() << "1|1|0";
    // A DRILL_TYPE of 2, like the 1 in the next row, sets USE_ASSESSMENT_PERCENTAGES. Without the
    // attribute the flag is 0.
    QTest::newRow("assessed drill type") << QByteArray("DRILL_TYPE=\"2\"") << "1|1|1";
    QTest::newRow("drill type 1") << QByteArray("DRILL_TYPE=\"1\"") << "1|1|1";
    // Where both kinds are present the current columns win: PLAYS stays 3 and does not become 7 +
    // 1 = 8, and the flag stays 1 although DRILL_TYPE says 0. The drill options 1000009 are not in
    // the file, yet the import succeeds, so this old attribute on a drill is not looked up.
    QTest::newRow("current columns kept")
        << QByteArray("PLAYS=\"3\" PLAYS_2=\"2\" USE_ASSESSMENT_PERCENTAGES=\"1\" REPLAYS=\"7\" "
                      "REPLAYS_2=\"7\" DRILL_TYPE=\"0\" FIXED_LEVEL_DEF_NUM=\"5\" "
                      "DRILL_OPTIONS_NUM=\"1000009\"")
        << "3|2|1";
}

void TestXmlImportCourse::drillEntriesTakeTheCurrentColumns()
{
    QFETCH(QByteArray, attributes);
    QFETCH(QString, stored);
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // With no answers queued the Default Class question gets its default. The test does not look
    // at the link.
    TMessageBoxRecorder boxes;
    int key = 0;
    QCOMPARE(importCourse(seed.database(),
                          "<KorvelCourse DBVersion=\"114\"><G_SYLLABUS SYLLABUS_NUM=\"15\">"
                          "<G_LEVEL LEVEL_DEF_NUM=\"20101\"/></G_SYLLABUS>"
                          "<G_COURSE COURSE_NUM=\"1000050\" COURSE_NAME=\"Drills\">"
                          "<G_COURSE_ENTRY ENTRY_NUM=\"1\" ENTRY_TYPE=\"0\"/>"
                          "<G_COURSE_ENTRY_DRILL ENTRY_NUM=\"1\" LEVEL_DEF_NUM=\"20101\" "
                              + attributes + "/></G_COURSE></KorvelCourse>",
                          key),
             QString());
    QCOMPARE(valuesOf(seed.database(),
                      QStringLiteral("select PLAYS, PLAYS_2, USE_ASSESSMENT_PERCENTAGES from "
                                     "G_COURSE_ENTRY_DRILL where COURSE_NUM = %1")
                          .arg(key)),
             stored);
}

// Questions numbered below 1000000 are built in and may travel by number. A school's own question
// may not, and is stopped both when exporting and when importing.
void TestXmlImportCourse::libraryDrillQuestionsTravel_data()
{
    QTest::addColumn<QList<int>>("questions"); // the drill's, in order
    QTest::addColumn<int>("fileQuestion");     // put in the file for the first, 0 none
    QTest::addColumn<QString>("exportError");
    QTest::addColumn<QString>("importError");
    QTest::addColumn<QStringList>("stored"); // ENTRY_NUM|QUESTION_SEQ_NUM|QUESTION_NUM

    // The placeholder takes "exporting" or "importing", as both directions refuse with the same
    // sentence.
    const QString refusal = QStringLiteral("The item that you are %1 contains custom library "
                                           "content or questions, which are not currently "
                                           "supported.");
    // 5 comes before 3 so that the order is tested too: it must survive as QUESTION_SEQ_NUM 1 and
    // 2 and not be sorted by question number.
    QTest::newRow("built-in questions") << QList<int>{5, 3} << 0 << QString() << QString()
                                        << QStringList{"1|1|5", "1|2|3"};
    QTest::newRow("a school's own question stays home")
        << QList<int>{5, 1000001} << 0 << refusal.arg(QStringLiteral("exporting")) << QString()
        << QStringList();
    // The export is done with built-in questions and the number is changed in the file afterwards,
    // since the exporter would not write such a file itself.
    QTest::newRow("a file naming one is refused")
        << QList<int>{5, 3} << 1000001 << QString()
        << generalMessage + refusal.arg(QStringLiteral("importing")) << QStringList();
    // 999998 is below 1000000 and so counts as built in. It cannot be brought along by the file,
    // and the import must find it in the installation.
    QTest::newRow("a built-in question missing here is refused")
        << QList<int>{5, 3} << 999998 << QString()
        << generalMessage + "Entry 1 of 'Library Course' names the built-in library question "
                            "999998, which this installation does not have."
        << QStringList();
}

void TestXmlImportCourse::libraryDrillQuestionsTravel()
{
    QFETCH(QList<int>, questions);
    QFETCH(int, fileQuestion);
    QFETCH(QString, exportError);
    QFETCH(QString, importError);
    QFETCH(QStringList, stored);

    SeedDatabase a;
    QVERIFY2(a.isValid(), qPrintable(a.errorText()));
    QStringList rows{
        "INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) VALUES (1000001, 0, "
        "1, 'Library Course')",
        "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) VALUES "
        "(1000001, 1, 4, 'From the library')",
        "INSERT INTO G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, QUESTIONS) VALUES (1000001, 1, "
        "2)"};
    // A school's own question needs its row in C_CONTENT_QUESTION before an entry can name it. The
    // built-in 5 and 3 are expected in the seeded database.
    for (const int question : qAsConst(questions)) {
        if (question >= 1000000)
            rows << QStringLiteral("INSERT INTO C_CONTENT_QUESTION (QUESTION_NUM, APP_NUM) VALUES "
                                   "(%1, 1)")
                        .arg(question);
    }
    // Sequence numbers start at 1, so the list's position i is stored as i + 1.
    for (int i = 0; i < questions.size(); ++i)
        rows << QStringLiteral("INSERT INTO G_COURSE_ENTRY_QUESTION (COURSE_NUM, ENTRY_NUM, "
                               "QUESTION_SEQ_NUM, QUESTION_NUM) VALUES (1000001, 1, %1, %2)")
                    .arg(i + 1)
                    .arg(questions.at(i));
    for (const QString &row : qAsConst(rows))
        QCOMPARE(a.exec(row), QString());
    QSharedPointer<TTopicManager> topics = QSharedPointer<TTopicManager>::create();
    TTaskResult result;
    QVERIFY(topics->load(result, a.database(), 0, false));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("library.xml"));
    const QString exported = TXmlExport::exportCourse(a.database(), 1000001, path, topics, nullptr);
    // The beginning of the message is compared, so that the exporter may add text after the
    // reason. A refused export must also leave no file at the path.
    if (!exportError.isEmpty()) {
        QVERIFY2(exported.startsWith(QStringLiteral("There was an error when exporting your "
                                                    "course.\n\nError: ")
                                     + exportError),
                 qPrintable(exported));
        QVERIFY(!QFile::exists(path));
        return;
    }
    QCOMPARE(exported, QString());

    QDomDocument document;
    QVERIFY(document.setContent(unscrambledFile(path)));
    // Changes the first question element of the document, the one with sequence number 1. 0 leaves
    // the file as exported.
    if (fileQuestion)
        document.elementsByTagName(QStringLiteral("G_COURSE_ENTRY_QUESTION"))
            .at(0)
            .toElement()
            .setAttribute(QStringLiteral("QUESTION_NUM"), fileQuestion);
    SeedDatabase b;
    QVERIFY2(b.isValid(), qPrintable(b.errorText()));
    const QMap<QString, int> before = everyTableRowCount(b.database());
    TXmlImport importer(b.database(), nullptr);
    // Answers the Default Class question with No without showing a box, so this test needs no
    // recorder.
    importer.setUnattended(true);
    QCOMPARE(importer.ImportExchangeFile(writeText(folder, QStringLiteral("plain.xml"),
                                                   document.toByteArray()),
                                         TXmlImport::courseRoot),
             importError);
    if (!importError.isEmpty()) {
        QCOMPARE(everyTableRowCount(b.database()), before);
        return;
    }
    // ORDER BY 2 sorts by the second selected column, QUESTION_SEQ_NUM.
    QCOMPARE(queryRows(b.database(), QStringLiteral("SELECT ENTRY_NUM, QUESTION_SEQ_NUM, "
                                                    "QUESTION_NUM FROM G_COURSE_ENTRY_QUESTION "
                                                    "WHERE COURSE_NUM = %1 ORDER BY 2")
                                         .arg(importer.importedKey())),
             stored);
}

// Takes the fixture's full course file and spoils its very last element, so that the fault lies
// behind all the correct rows. No table may have changed afterwards.
void TestXmlImportCourse::failureInTheLastEntryLeavesNothing()
{
    ExchangeFixture a;
    QVERIFY2(a.isValid(), qPrintable(a.errorText()));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("a.xml"));
    QCOMPARE(TXmlExport::exportCourse(a.seed.database(), ExchangeFixture::courseNum, path,
                                      a.topics, nullptr),
             QString());
    QDomDocument document;
    QVERIFY(document.setContent(unscrambledFile(path)));
    // The last child of the course names a user test the file lacks.
    QDomElement course = document.documentElement().lastChildElement(QStringLiteral("G_COURSE"));
    // The new entry goes behind the last existing child of the course. The last G_COURSE is chosen
    // because the test that the course runs stands ahead of it in the file.
    QDomElement entry = document.createElement(QStringLiteral("G_COURSE_ENTRY"));
    entry.setAttribute(QStringLiteral("ENTRY_NUM"), QStringLiteral("9"));
    entry.setAttribute(QStringLiteral("TEST_NUM"), QStringLiteral("1000077"));
    course.appendChild(entry);

    SeedDatabase b;
    QVERIFY2(b.isValid(), qPrintable(b.errorText()));
    const QMap<QString, int> before = everyTableRowCount(b.database());
    TMessageBoxRecorder boxes;
    int key = 0;
    QCOMPARE(importCourse(b.database(), document.toByteArray(), key),
             generalMessage
                 + "Element 'G_COURSE_ENTRY' (line 363), attribute 'TEST_NUM': 1000077 names no "
            "row that the file or this installation holds.");
    QCOMPARE(key, -1);
    QCOMPARE(everyTableRowCount(b.database()), before);

    // A sub-node of another table fails before it is written.
    QDomElement other = document.createElement(QStringLiteral("G_COURSE_CLASS"));
    // Puts the class element in the entry's place, so that the first fault is gone and the second
    // is the one reported.
    course.replaceChild(other, entry);
    QCOMPARE(importCourse(b.database(), document.toByteArray(), key),
             generalMessage + "Unexpected course sub-node 'G_COURSE_CLASS'");
    QCOMPARE(everyTableRowCount(b.database()), before);
}

// Every number here is below 1000000 and so built in: the file is not expected to carry the row,
// and the installation has to have it. The messages name the entry or timeslot and the course, not
// the element and line as for a school's number missing from a file.
void TestXmlImportCourse::missingBuiltInRowsRefuseTheCourse_data()
{
    QTest::addColumn<QByteArray>("courseOptions");
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<QString>("message");
    // The seeded database has no test 900. The fault is in the second entry, so the message must
    // take its number from ENTRY_NUM and not stop at the first.
    QTest::newRow("test") << QByteArray()
                          << QByteArray("<G_COURSE_ENTRY ENTRY_NUM=\"1\" ENTRY_TYPE=\"3\"/>"
                                        "<G_COURSE_ENTRY ENTRY_NUM=\"2\" ENTRY_TYPE=\"2\" "
                                        "TEST_NUM=\"900\"/>")
                          << "Entry 2 of 'Runs it' names the built-in test 900, which this "
                             "installation does not have.";
    QTest::newRow("lesson") << QByteArray()
                            << QByteArray("<G_COURSE_ENTRY ENTRY_NUM=\"1\" ENTRY_TYPE=\"1\" "
                                          "LESSON_NUM=\"999997\"/>")
                            << "Entry 1 of 'Runs it' names the built-in lesson 999997, which "
                               "this installation does not have.";
    QTest::newRow("time zone") << QByteArray()
                               << QByteArray("<G_COURSE_TIMESLOT TIMESLOT_SEQ=\"1\" "
                                             "TIMESLOT_TYPE=\"0\" TIME_ZONE_NUM=\"9999\"/>")
                               << "Timeslot 1 of 'Runs it' names the built-in time zone 9999, "
                                  "which this installation does not have.";
    // The drill options hang on the course itself, so the message gives the course's name without
    // an entry.
    QTest::newRow("drill options") << QByteArray(" DRILL_OPTIONS_NUM=\"999997\"")
                                   << QByteArray("<G_COURSE_ENTRY ENTRY_NUM=\"1\" "
                                                 "ENTRY_TYPE=\"3\"/>")
                                   << "'Runs it' names the built-in drill options 999997, which "
                                      "this installation does not have.";
}

void TestXmlImportCourse::missingBuiltInRowsRefuseTheCourse()
{
    QFETCH(QByteArray, courseOptions);
    QFETCH(QByteArray, entries);
    QFETCH(QString, message);
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    const QMap<QString, int> before = everyTableRowCount(seed.database());
    TMessageBoxRecorder boxes;
    int key = 0;
    QCOMPARE(importCourse(seed.database(),
                          "<KorvelCourse DBVersion=\"114\"><G_COURSE COURSE_NUM=\"1000040\" "
                          "COURSE_NAME=\"Runs it\""
                              + courseOptions + ">" + entries + "</G_COURSE></KorvelCourse>",
                          key),
             generalMessage + message);
    QCOMPARE(everyTableRowCount(seed.database()), before);
    // The refusal comes ahead of any question: the user is not asked about the Default Class for a
    // course that cannot be imported.
    QCOMPARE(boxes.count(), 0);
}

// Imports one test file twice and counts the drill options, which must grow by the test's own row
// each time and not by those of the built-in syllabus.
void TestXmlImportCourse::builtInSyllabusOptionsAreNotCopied()
{
    // The fixture's test drills a level of the built-in syllabus 15, so its
    // file carries that syllabus with its drill options.
    ExchangeFixture a;
    QVERIFY2(a.isValid(), qPrintable(a.errorText()));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("test.xml"));
    QCOMPARE(TXmlExport::exportTest(a.seed.database(), ExchangeFixture::testNum, path, a.topics,
                                    nullptr),
             QString());
    QDomDocument document;
    QVERIFY(document.setContent(unscrambledFile(path)));
    QStringList optionRows;
    const QDomNodeList options = document.elementsByTagName(QStringLiteral("G_DRILL_OPTIONS"));
    for (int i = 0; i < options.size(); ++i)
        optionRows << options.at(i).toElement().attribute(QStringLiteral("DRILL_OPTIONS_NUM"));
    // Makes sure that the file does carry the built-in options numbered 15. Without them the
    // counts below would be right for no reason.
    QVERIFY2(optionRows.contains(QStringLiteral("15")), qPrintable(optionRows.join(' ')));
    SeedDatabase b;
    QVERIFY2(b.isValid(), qPrintable(b.errorText()));
    const int before = everyTableRowCount(b.database()).value(QStringLiteral("G_DRILL_OPTIONS"));
    // The second round finds the test of the first by name, so the two queued answers cover both a
    // replacement question and the Default Class question. A No to the former keeps both tests,
    // hence before + 1 and then before + 2.
    for (int import = 1; import <= 2; ++import) {
        TMessageBoxRecorder boxes;
        boxes.setAnswers({QMessageBox::No, QMessageBox::No});
        int key = 0;
        QCOMPARE(ImportTestFile(b.database(), path, key, nullptr), QString());
        // Each import adds the test's own options alone.
        QCOMPARE(everyTableRowCount(b.database()).value(QStringLiteral("G_DRILL_OPTIONS")),
                 before + import);
    }
    QCOMPARE(queryRows(b.database(), QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME, ORPHANS "
                                                    "FROM CHECK_REFERENCES")),
             QStringList());
}

// An explicit 0 and a missing attribute both mean that there are no options, and they must be
// stored alike.
void TestXmlImportCourse::courseOfNoDrillOptionsTravelsAsZero_data()
{
    QTest::addColumn<QByteArray>("options");
    QTest::newRow("said by 0") << QByteArray(" DRILL_OPTIONS_NUM=\"0\"");
    QTest::newRow("said by nothing") << QByteArray();
}

// A course of no drill options is stored with NULL, which their key
// accepts, and its file says 0 again, as files always have.
void TestXmlImportCourse::courseOfNoDrillOptionsTravelsAsZero()
{
    QFETCH(QByteArray, options);
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TMessageBoxRecorder boxes;
    int key = 0;
    QCOMPARE(importCourse(seed.database(),
                          "<KorvelCourse DBVersion=\"114\"><G_COURSE COURSE_NUM=\"1000050\" "
                          "COURSE_NAME=\"Bare\""
                              + options + "/></KorvelCourse>",
                          key),
             QString());
    // COALESCE turns NULL into the word 'null', which cannot be mistaken for an empty result of a
    // query that found no row. The cast is there because the number and the word need a common
    // type.
    QCOMPARE(valuesOf(seed.database(),
                      QStringLiteral("select COALESCE(CAST(DRILL_OPTIONS_NUM AS VARCHAR(11)), "
                                     "'null') from G_COURSE where COURSE_NUM = %1")
                          .arg(key)),
             QStringLiteral("null"));

    // Loaded after the import, as the exporter works from the topics of the same database.
    QSharedPointer<TTopicManager> topics = QSharedPointer<TTopicManager>::create();
    TTaskResult result;
    QVERIFY(topics->load(result, seed.database(), 0, false));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bare.xml"));
    QCOMPARE(TXmlExport::exportCourse(seed.database(), key, path, topics, nullptr), QString());
    const QDomElement course =
        rootOf(unscrambledFile(path)).firstChildElement(QStringLiteral("G_COURSE"));
    // The name is checked first to prove that the course element was found, since a null element
    // would answer with an empty attribute.
    QCOMPARE(course.attribute(QStringLiteral("COURSE_NAME")), QStringLiteral("Bare"));
    QCOMPARE(course.attribute(QStringLiteral("DRILL_OPTIONS_NUM")), QStringLiteral("0"));
}

// Release 3.5 keeps a test in G_TEST with its entries in G_TESTENTRIES. The import turns them into
// a G_COURSE row of type 1 with course entries, drills and a class link, and the test follows each
// of these parts.
void TestXmlImportCourse::test35BecomesATest()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // Occupies the name 'Aural Test' beforehand, so that both tests of the file need new names.
    QCOMPARE(seed.exec("INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, COURSE_NAME) VALUES "
                       "(1000090, 0, 'Aural Test')"),
             QString());
    // Entry titles for level drills start with the topic's name and the level's. The built-in
    // level's title is read from the database, so the expectation does not depend on the seeded
    // wording.
    const QString builtInTitle = valuesOf(
        seed.database(), QStringLiteral("select T.TOPIC_NAME || ': ' || L.LEVEL_NAME from G_LEVEL "
                                        "L, G_TOPICS T where L.LEVEL_DEF_NUM = 20101 and "
                                        "T.TOPIC_NUM = L.TOPIC_NUM"));
    QVERIFY(!builtInTitle.isEmpty());
    TMessageBoxRecorder boxes;
    int key = 0;
    // Three kinds of entry: a drill on a level the file brings, an entry without a level, and a
    // drill on the built-in level 20101. The class element replaces the Default Class question.
    const QByteArray entries =
        "<G_TESTENTRIES ENTRY_NUM=\"1\" LEVEL_DEF_NUM=\"1000060\" QUESTIONS=\"10\" REPLAYS=\"2\" "
        "REPLAYS2=\"1\"/>"
        "<G_TESTENTRIES ENTRY_NUM=\"2\" QUESTIONS=\"5\"/>"
        "<G_TESTENTRIES ENTRY_NUM=\"3\" LEVEL_DEF_NUM=\"20101\" QUESTIONS=\"4\"/>"
        "<G_TESTCLASS CLASS_NUM=\"1\"/>";
    QTemporaryDir folder;
    const QString path = writeText(
        folder, "test35.xml",
        "<KorvelTest DBVersion=\"114\"><G_DRILL_OPTIONS DRILL_OPTIONS_NUM=\"1000050\"/>"
        "<G_SYLLABUS SYLLABUS_NUM=\"1000050\" SYLLABUS_NAME=\"Old\" DRILL_OPTIONS_NUM=\"1000050\">"
        "<G_LEVEL LEVEL_DEF_NUM=\"1000060\" TOPIC_NUM=\"202\" LEVEL_SEQ_NUM=\"1\" "
        "LEVEL_NAME=\"Thirds\"/></G_SYLLABUS>"
        "<G_TEST TEST_NUM=\"7\" TEST_NAME=\"Aural Test\" RETAKE=\"3\" TELLANSWER=\"0\">"
            + entries + "</G_TEST><G_TEST TEST_NUM=\"8\" TEST_NAME=\"Aural Test\"/></KorvelTest>");
    // The No stays unused, since the list of captions below is expected to be empty. Neither the
    // twin names nor the classes lead to a question for tests of this release.
    boxes.setAnswers({QMessageBox::No});
    QCOMPARE(ImportTestFile(seed.database(), path, key, nullptr), QString());
    // No question but the syllabus's; the second test is the imported key.
    QCOMPARE(captionsOf(boxes), QStringList());
    const QString first = valuesOf(seed.database(),
                                   QStringLiteral("select COURSE_NUM from G_COURSE where "
                                                  "COURSE_NAME = 'Aural Test <Imported>'"));
    // The new name ends in " <Imported>" while COURSE_DESC keeps the original one. RETAKE 3 and
    // TELLANSWER 0 arrive in RETAKE and TEST_TELLANSWER.
    QCOMPARE(valuesOf(seed.database(), QStringLiteral("select COURSE_NAME, COURSE_DESC, "
                                                      "COURSE_TYPE, RETAKE, TEST_TELLANSWER from "
                                                      "G_COURSE where COURSE_NUM = %1")
                                           .arg(first)),
             QStringLiteral("Aural Test <Imported>|Aural Test|1|3|0"));
    // The file holds two tests of the same name. The first took "<Imported>", so the second counts
    // on to "<Imported 2>", and key refers to this last one.
    QCOMPARE(valuesOf(seed.database(), QStringLiteral("select COURSE_NAME from G_COURSE where "
                                                      "COURSE_NUM = %1")
                                           .arg(key)),
             QStringLiteral("Aural Test <Imported 2>"));
    // The level got a new number in the import, so it is looked up by its name before the drills
    // are compared.
    const int level = firstNumberOf(seed.database(),
                                    QStringLiteral("select LEVEL_DEF_NUM from G_LEVEL where "
                                                   "LEVEL_NAME = 'Thirds'"));
    // A title is made of topic, level and question count: "Interval Recognition: Thirds" with 10
    // questions gives "Interval Recognition: Thirds, 10". The entry without a level becomes type
    // 3, with "Entry 2" as both title and description.
    QCOMPARE(valuesOf(seed.database(), QStringLiteral("select ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE, "
                                                      "DISPLAY_DESC from G_COURSE_ENTRY where "
                                                      "COURSE_NUM = %1 order by ENTRY_NUM")
                                           .arg(first)),
             QStringLiteral("1|0|Interval Recognition: Thirds, 10| 2|3|Entry 2|Entry 2 "
                            "3|0|%1, 4|")
                 .arg(builtInTitle));
    // Entry 2 has no drill row. REPLAYS 2 and REPLAYS2 1 are stored as PLAYS 2 and PLAYS_2 1
    // without adding 1, unlike the REPLAYS of a G_COURSE_ENTRY_DRILL element. Entry 3 gave
    // neither, so both columns stay empty.
    QCOMPARE(valuesOf(seed.database(), QStringLiteral("select ENTRY_NUM, LEVEL_DEF_NUM, QUESTIONS, "
                                                      "PLAYS, PLAYS_2 from G_COURSE_ENTRY_DRILL "
                                                      "where COURSE_NUM = %1 order by ENTRY_NUM")
                                           .arg(first)),
             QStringLiteral("1|%1|10|2|1 3|20101|4||").arg(level));
    QCOMPARE(valuesOf(seed.database(), QStringLiteral("select CLASS_NUM from G_COURSE_CLASS where "
                                                      "COURSE_NUM = %1")
                                           .arg(first)),
             QStringLiteral("1"));
}

// One number from the built-in range and one from a school's range. Both get the same message.
void TestXmlImportCourse::test35OnAMissingLevelIsRefused_data()
{
    QTest::addColumn<QByteArray>("level");
    QTest::newRow("built-in level") << QByteArray("29999");
    QTest::newRow("level the file does not carry") << QByteArray("1000061");
}

// An old test's drill on a level that neither this installation nor the
// file has could never run: the whole file is refused, naming the entry,
// and nothing is written.
void TestXmlImportCourse::test35OnAMissingLevelIsRefused()
{
    QFETCH(QByteArray, level);
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    const QMap<QString, int> before = everyTableRowCount(seed.database());
    TMessageBoxRecorder boxes;
    int key = 0;
    QTemporaryDir folder;
    // Entry 1 uses the existing level 20101, so the refusal must come from entry 2 and still keep
    // the good entry and its test out of the database.
    const QString path = writeText(
        folder, "test35.xml",
        "<KorvelTest DBVersion=\"114\"><G_TEST TEST_NUM=\"7\" TEST_NAME=\"Aural Test\">"
        "<G_TESTENTRIES ENTRY_NUM=\"1\" LEVEL_DEF_NUM=\"20101\" QUESTIONS=\"4\"/>"
        "<G_TESTENTRIES ENTRY_NUM=\"2\" LEVEL_DEF_NUM=\""
            + level + "\" QUESTIONS=\"4\"/></G_TEST></KorvelTest>");
    QCOMPARE(ImportTestFile(seed.database(), path, key, nullptr),
             generalMessage
                 + QStringLiteral("Entry 2 of 'Aural Test' names the level %1, which this "
                                  "installation does not have.")
                       .arg(QString::fromLatin1(level)));
    QCOMPARE(everyTableRowCount(seed.database()), before);
    // No box was shown: the file is refused before there is anything to ask.
    QCOMPARE(boxes.count(), 0);
}

// The class has Q_OBJECT but is defined in a source file, so the code moc generates for it must be
// included here, after the class definition.
KORVEL_TEST_MAIN(TestXmlImportCourse)
#include "tst_xmlimportcourse.moc"
