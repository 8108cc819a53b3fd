/*
 * Runs the import entry functions and single methods of TXmlImport against real databases and
 * compares exact message texts, codes and rows. Tests of whole files write their XML with
 * writeFile and call ImportSyllabusFile, ImportCourseFile or ImportTestFile, which return an empty
 * string on success. Tests of single rows build an element in memory and pass it through
 * insertFailure, which turns a thrown EXmlError into a pair that can be compared. Each test makes
 * its own SeedDatabase, so no rows carry over from one to the next. The program settings belong to
 * the whole process, so a test that changes them has to put them back.
 */
#include "data/db/sqlquery.h"
#include "data/settings/programsettings.h"
#include "exchange/xmlerror.h"
#include "exchange/xmlimport.h"
#include "exchange/xmlimportentries.h"
#include "student/longrunningtask.h"
#include "student/progressform.h"
#include "support/messageboxrecorder.h"
#include "support/seeddatabase.h"
#include "support/tablerows.h"
#include "support/testregistry.h"

#include <QDomDocument>
#include <QFile>
#include <QMap>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The import driver's checks of the file, its root, version and product,
// its messages and codes, and the importer's rows: the statement built only
// from the schema's own names, new keys, the clearing of the school's rows
// and the one transaction of an import, after whose failure every table
// holds the rows it held before.
class TestXmlImport : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot ending in _data first and then the slot of the bare name once for
    // each row that was added, so the two names must stay matched.
    void malformedFilesLeaveTheDatabaseAlone_data();
    void malformedFilesLeaveTheDatabaseAlone();
    void rootWithoutChildrenSucceeds();
    void courseEntryTakesATestFile();
    void foreignProductIsRefused_data();
    void foreignProductIsRefused();
    void rowTakesOnlyTheSchemasNames_data();
    void rowTakesOnlyTheSchemasNames();
    void rowWritesNullForEmptyAndKeepsZero();
    void solfegeRowGoesToTheDrillSolfegeTable();
    void newKeysComeFromTheGenerators();
    void clearingKeepsBuiltInRows();
    void userDataEmptyAsksEveryTable();
    void failedTransferRestoresTheClearedRows();
    void questionHidesNothingWithoutParent();
    void questionHidesTheProgressForm();
};

namespace {

// Must stay above versionMessage, which reads it while the constants are initialised in the order
// they are written.
const QString downloadPlace = QStringLiteral("https://www.korvel-software.com/download/");
// The start of the message for a version that does not fit; the data rows append the detail that
// follows "Error: ".
const QString versionMessage = QStringLiteral(
    "The file that you are trying to import was created with a different database version "
    "to your own.  Please ensure that you are running the latest version - it is available "
    "for download from %1.\n\nIf you continue to receive this error, ensure that the person "
    "who has exported the file has also updated to the latest version.\n\nError: ")
                                   .arg(downloadPlace);
// The start of the message for failures that are about neither the root element nor a version
// mismatch.
const QString generalMessage =
    QStringLiteral("There was an error when importing the file.\n\nError: ");

// Returns the path of the written file, or an empty string when it could not be opened or took
// fewer bytes than given. The name is fixed, so a second call with the same folder replaces the
// first file. The QFile closes on return, which flushes the bytes before an importer opens the
// path.
QString writeFile(const QTemporaryDir &folder, const QByteArray &bytes)
{
    const QString path = folder.filePath(QStringLiteral("import.xml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// Builds a row element as a child of the document. The returned QDomElement is a handle on that
// same node, so a test can change attributes later and insert the row again.
QDomElement element(QDomDocument &document, const QString &name,
                    const QList<QPair<QString, QString>> &attributes)
{
    QDomElement row = document.createElement(name);
    // Attributes are set in list order and a repeated name overwrites the earlier value, which
    // rowTakesOnlyTheSchemasNames meets when its column is USER_NUM.
    for (const auto &attribute : attributes)
        row.setAttribute(attribute.first, attribute.second);
    document.appendChild(row);
    return row;
}

// The code and message of the row's failure; code -1 when it was written.
QPair<int, QString> insertFailure(TXmlImport &importer, const QDomElement &row,
                                  bool updateOrInsert = false)
{
    // Only EXmlError is turned into a result; another exception type passes on to the caller. The
    // -1 for success differs from the codes 0 and 3 that the tests expect of failures.
    try {
        importer.InsertRow(row, updateOrInsert);
    } catch (const EXmlError &error) {
        return {error.code(), error.message()};
    }
    return {-1, QString()};
}

// Takes the key first and the login name second. The key decides how clearing treats the user:
// 999999 is kept as built-in, 1000000 and above is the school's own.
const QString customUser = QStringLiteral(
    "INSERT INTO G_USER (USER_NUM, LOGIN_NAME, USER_ACCESS) VALUES (%1, '%2', 1)");

} // namespace

// Each row gives the file's bytes, a statement to run on the database beforehand (empty for none)
// and the whole expected message. The rows move from parsing through the root name and the
// versions to the nodes under the root.
void TestXmlImport::malformedFilesLeaveTheDatabaseAlone_data()
{
    // The values of a row are streamed in the order and types of these columns. A bare literal
    // would arrive as a QString, so the contents are wrapped in QByteArray.
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QString>("message");

    // The message quotes the root as the file spells it, which the row in other case shows.
    const QString wrongRoot = QStringLiteral(
        "The file that you are trying to import is not a valid KorvelSyllabus file.\n\n"
        "Error: XML has root node %1, expected KorvelSyllabus");
    const QString unparsed = generalMessage + "LoadFile: Unable to parse XML: ";
    QTest::newRow("empty file") << QByteArray() << QString()
                                << unparsed + "the file is not an exchange file";
    QTest::newRow("not XML") << QByteArray("just some words") << QString()
                             << unparsed + "the file is not an exchange file";
    QTest::newRow("scrambled garbage")
        << QByteArray("0f3c99ab") << QString()
        << unparsed + "the file was written with another site's key, or it is not an exchange file";
    // Well-formed XML but for one byte: 0xdc opens a two-byte UTF-8 sequence, and the "b" after it
    // is no continuation byte. The literal is split there because a hex escape takes in every hex
    // digit that follows, and "b" is one.
    QTest::newRow("a Latin-1 byte")
        << QByteArray("<KorvelSyllabus DBVersion=\"114\"><G_DRILL_OPTIONS DRILL_OPTIONS_NUM="
                      "\"1000050\"/><G_SYLLABUS SYLLABUS_NUM=\"1000050\" SYLLABUS_NAME=\"\xdc"
                      "bung\" DRILL_OPTIONS_NUM=\"1000050\"/></KorvelSyllabus>")
        << QString()
        << unparsed + "the file is not UTF-8 text; it may have been saved in another encoding, "
                      "cut short or written with another site's key";
    QTest::newRow("wrong root") << QByteArray("<KorvelCourse DBVersion=\"114\"/>") << QString()
                                << wrongRoot.arg("KorvelCourse");
    // Root names are compared with case, unlike the table and column names of a row.
    QTest::newRow("root in other case") << QByteArray("<korvelsyllabus DBVersion=\"114\"/>")
                                        << QString() << wrongRoot.arg("korvelsyllabus");
    QTest::newRow("no DBVersion") << QByteArray("<KorvelSyllabus/>") << QString()
                                  << versionMessage + "XML has incompatible DB version 0, expected 114";
    // Text that is no whole number counts as version 0, so it gives the same message as a missing
    // attribute.
    QTest::newRow("DBVersion not a number") << QByteArray("<KorvelSyllabus DBVersion=\"1x4\"/>")
                                            << QString()
                                            << versionMessage + "XML has incompatible DB version 0, expected 114";
    QTest::newRow("DBVersion 25") << QByteArray("<KorvelSyllabus DBVersion=\"25\"/>") << QString()
                                  << versionMessage + "XML has incompatible DB version 25, expected 114";
    // A newer file is refused just as an older one is.
    QTest::newRow("DBVersion above the database's")
        << QByteArray("<KorvelSyllabus DBVersion=\"115\"/>") << QString()
        << versionMessage + "XML has incompatible DB version 115, expected 114";
    // The database's own version is judged here: the message names its 49 and not the file's 40.
    QTest::newRow("database of version 49")
        << QByteArray("<KorvelSyllabus DBVersion=\"40\"/>")
        << QStringLiteral("UPDATE G_VERSION SET VERSION_NUM = 49")
        << generalMessage + "Connected DBVersion 49 is too old";
    // A comment is a node but no element, so it has no tag name and the message quotes an empty
    // one.
    QTest::newRow("comment top node")
        << QByteArray("<KorvelSyllabus DBVersion=\"114\"><!-- a note --></KorvelSyllabus>")
        << QString() << generalMessage + "Unknown top node ''";
    // A table of the schema is still no valid child of the root, so a file cannot bring in a user
    // row this way.
    QTest::newRow("row at the top")
        << QByteArray("<KorvelSyllabus DBVersion=\"114\"><G_USER USER_NUM=\"1000009\" USER_ACCESS=\"3\"/>"
                      "</KorvelSyllabus>")
        << QString() << generalMessage + "Unknown top node 'G_USER'";
    // The message names the outer level, so the import stops there; a level has its place inside a
    // syllabus.
    QTest::newRow("level at the top")
        << QByteArray("<KorvelSyllabus DBVersion=\"114\"><G_LEVEL LEVEL_DEF_NUM=\"1000001\">"
                      "<G_LEVEL LEVEL_DEF_NUM=\"1000002\"/></G_LEVEL></KorvelSyllabus>")
        << QString() << generalMessage + "Unknown top node 'G_LEVEL'";
}

void TestXmlImport::malformedFilesLeaveTheDatabaseAlone()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, setUp);
    QFETCH(QString, message);

    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // Runs before the rows are counted, so that the comparison below covers the import alone.
    if (!setUp.isEmpty())
        QCOMPARE(seed.exec(setUp), QString());
    const QMap<QString, int> before = everyTableRowCount(seed.database());
    // Guards the final comparison: two empty maps would be equal and prove nothing.
    QVERIFY(before.size() > 50);

    QTemporaryDir folder;
    const QString path = writeFile(folder, contents);
    QVERIFY(!path.isEmpty());
    // Starts at 0 so that the -1 expected below must have been written by the import.
    int importedKey = 0;
    QCOMPARE(ImportSyllabusFile(seed.database(), path, importedKey, nullptr), message);
    QCOMPARE(importedKey, -1);
    QCOMPARE(everyTableRowCount(seed.database()), before);
}

void TestXmlImport::rootWithoutChildrenSucceeds()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QTemporaryDir folder;
    const QString path = writeFile(folder, "<KorvelSyllabus DBVersion=\"114\"/>");
    int importedKey = 0;
    // Having nothing to import is a success, but no syllabus was stored, so the key is still -1.
    QCOMPARE(ImportSyllabusFile(seed.database(), path, importedKey, nullptr), QString());
    QCOMPARE(importedKey, -1);

    // A missing file fails like an unreadable one.
    QCOMPARE(ImportSyllabusFile(seed.database(), folder.filePath("none.xml"), importedKey, nullptr),
             generalMessage + "LoadFile: Unable to open file");
}

// Shows which roots each entry function takes: the course entry accepts a course or a test, the
// test entry a test alone. The three files share one path, so each must be imported before the
// next is written.
void TestXmlImport::courseEntryTakesATestFile()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QTemporaryDir folder;
    int importedKey = 0;
    // A test file without its test is refused, not imported as nothing.
    const QString test = writeFile(folder, "<KorvelTest DBVersion=\"114\"/>");
    // The test root passes the root check here, since the failure is about the missing child and
    // begins with the general text.
    QCOMPARE(ImportCourseFile(seed.database(), test, importedKey, nullptr),
             generalMessage + "The file's element 'KorvelTest' (line 1) holds no 'G_COURSE' "
                              "element: a test file brings the test it is named for.");

    const QString course = writeFile(folder, "<KorvelCourse DBVersion=\"114\"/>");
    QCOMPARE(ImportTestFile(seed.database(), course, importedKey, nullptr),
             QStringLiteral("The file that you are trying to import is not a valid KorvelTest "
                            "file.\n\nError: XML has root node KorvelCourse, expected KorvelTest"));
    const QString syllabus = writeFile(folder, "<KorvelSyllabus DBVersion=\"114\"/>");
    QCOMPARE(ImportCourseFile(seed.database(), syllabus, importedKey, nullptr),
             QStringLiteral("The file that you are trying to import is not a valid KorvelCourse "
                            "file.\n\nError: XML has root node KorvelSyllabus, expected "
                            "KorvelCourse or KorvelTest"));
}

// Pairs the running program's number with a course or test node that names the product it came
// from. The kind is the word the refusal uses for the node.
void TestXmlImport::foreignProductIsRefused_data()
{
    QTest::addColumn<int>("appNum");
    QTest::addColumn<QByteArray>("node");
    QTest::addColumn<QString>("kind"); // empty: the check lets it pass

    QTest::newRow("course") << 1 << QByteArray("<G_COURSE APP_NUM=\"2\"/>") << "Course";
    // The same element is called a test once COURSE_TYPE is 1, while a G_TEST needs no type for
    // that.
    QTest::newRow("course of type 1") << 1 << QByteArray("<G_COURSE APP_NUM=\"2\" COURSE_TYPE=\"1\"/>")
                                      << "Test";
    QTest::newRow("3.5 test") << 2 << QByteArray("<G_TEST APP_NUM=\"1\"/>") << "Test";
    QTest::newRow("own product") << 1 << QByteArray("<G_COURSE APP_NUM=\"1\"/>") << QString();
    // An APP_NUM that is not a number names no product, so there is nothing to refuse.
    QTest::newRow("no number") << 1 << QByteArray("<G_COURSE APP_NUM=\"x\"/>") << QString();
    // Program 3 takes a course of product 2, which program 1 refuses.
    QTest::newRow("program without the check") << 3 << QByteArray("<G_COURSE APP_NUM=\"2\"/>")
                                               << QString();
}

void TestXmlImport::foreignProductIsRefused()
{
    QFETCH(int, appNum);
    QFETCH(QByteArray, node);
    QFETCH(QString, kind);

    // The settings object is shared by the process, so its application number is kept for putting
    // back.
    TProgramSettings *settings = TProgramSettings::instance();
    const int ownApp = settings->appNum();
    settings->setApplication(appNum);
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QTemporaryDir folder;
    const QString path = writeFile(folder, "<KorvelCourse DBVersion=\"114\">" + node + "</KorvelCourse>");
    int importedKey = 0;
    const QString message = ImportCourseFile(seed.database(), path, importedKey, nullptr);
    // The refused rows name the other one of products 1 and 2: program 1 meets a file of 2, and
    // program 2 a file of 1. For the rows that pass, this name is not used.
    const QString fileApp = TProgramSettings::appNameOf(appNum == 1 ? 2 : 1);
    // Comes before the comparisons because a failing QCOMPARE returns at once and would leave the
    // changed number to later tests.
    settings->setApplication(ownApp);

    if (kind.isEmpty()) {
        // Past the check the course reaches its handler, which passes
        // over a course without a number of the school's as built-in.
        QCOMPARE(message, QString());
        return;
    }
    // The arguments fill %1 with the kind, %2 with the running program and %3, which occurs twice,
    // with the file's product.
    QCOMPARE(message,
             generalMessage
                 + QStringLiteral("The %1 that you are wanting to import uses topics from %3, "
                                  "which are not in this program %2.  Please import it using %3.")
                       .arg(kind, TProgramSettings::appNameOf(appNum), fileApp));
}

void TestXmlImport::rowTakesOnlyTheSchemasNames_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("message");

    QTest::newRow("system table") << "RDB$RELATIONS" << "RDB$RELATION_NAME"
                                  << "Unknown table 'RDB$RELATIONS'";
    // A parser would not accept this as an element name, but createElement keeps it under QDom's
    // default policy, so the text reaches InsertRow whole and must be refused as a name.
    QTest::newRow("statement in the name") << "G_USER(USER_NUM) select 1 from G_USER; --"
                                           << "USER_NUM"
                                           << "Unknown table 'G_USER(USER_NUM) select 1 from G_USER; --'";
    QTest::newRow("unknown column") << "G_USER" << "PASS_WORD2"
                                    << "Unknown attribute 'PASS_WORD2' of 'G_USER'";
    // CLASS_NAME is a real column of G_CLASS, so this shows that columns are looked up for the
    // row's own table.
    QTest::newRow("column of another table") << "G_USER" << "CLASS_NAME"
                                             << "Unknown attribute 'CLASS_NAME' of 'G_USER'";
}

void TestXmlImport::rowTakesOnlyTheSchemasNames()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, message);

    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    const QMap<QString, int> before = everyTableRowCount(seed.database());
    TXmlImport importer(seed.database(), nullptr);
    QDomDocument document;
    // Two good columns come first, so a row is refused whole for one bad name. Where the column is
    // USER_NUM, the "x" replaces 1000005, and the table name is what fails.
    const QDomElement row = element(document, table,
                                    {{"USER_NUM", "1000005"}, {"LOGIN_NAME", "mallory"},
                                     {column, "x"}});
    QCOMPARE(insertFailure(importer, row), qMakePair(0, message));
    QCOMPARE(everyTableRowCount(seed.database()), before);
}

// Follows one row through insert, repeated insert and update. An empty attribute is stored as NULL
// and "0" as the number, until ClearZeroAttribute turns "0" into an empty one.
void TestXmlImport::rowWritesNullForEmptyAndKeepsZero()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TXmlImport importer(seed.database(), nullptr);
    QDomDocument document;
    // Names in lower case are the schema's names all the same.
    QDomElement row = element(document, "g_class", {{"class_num", "1000007"},
                                                    {"CLASS_NAME", "Choir"},
                                                    {"EXTERNAL_ID", ""}, {"PERC_UP", ""}});
    QCOMPARE(insertFailure(importer, row), qMakePair(-1, QString()));
    QCOMPARE(firstNumberOf(seed.database(), "SELECT COUNT(*) FROM G_CLASS WHERE CLASS_NUM = 1000007 "
                                      "AND CLASS_NAME = 'Choir' AND EXTERNAL_ID IS NULL AND PERC_UP IS NULL"),
             1);

    // The same key again fails as an insert and updates in the other mode.
    QCOMPARE(insertFailure(importer, row).first, 0);
    // Worded as the file's row, without the database's own words.
    QCOMPARE(insertFailure(importer, row).second,
             QStringLiteral("Row 3 of table 'g_class' could not be stored: it names a row that "
                            "neither the file nor this installation holds, or repeats the key of "
                            "another row."));
    row.setAttribute("CLASS_NAME", "Band");
    row.setAttribute("PERC_UP", "0");
    // With the flag set, the existing row 1000007 is updated: its name becomes Band and PERC_UP
    // goes from NULL to 0.
    QCOMPARE(insertFailure(importer, row, true), qMakePair(-1, QString()));
    QCOMPARE(firstNumberOf(seed.database(), "SELECT PERC_UP FROM G_CLASS WHERE CLASS_NAME = 'Band'"), 0);
    // Works on the element alone; the column becomes NULL only when the row is written again
    // below.
    TXmlImport::ClearZeroAttribute(row, "PERC_UP");
    QCOMPARE(row.attribute("PERC_UP"), QString());
    QCOMPARE(insertFailure(importer, row, true), qMakePair(-1, QString()));
    QCOMPARE(firstNumberOf(seed.database(), "SELECT COUNT(*) FROM G_CLASS WHERE CLASS_NAME = 'Band' "
                                      "AND PERC_UP IS NULL"),
             1);
}

// Reads the redirected table from the error text: the unknown column is reported for
// G_DRILL_SOLFEGE although the element is named G_SYLLABUS_SOLFEGE. No row needs to be written for
// this.
void TestXmlImport::solfegeRowGoesToTheDrillSolfegeTable()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TXmlImport importer(seed.database(), nullptr);
    QDomDocument document;
    const QDomElement row = element(document, "G_SYLLABUS_SOLFEGE", {{"NO_SUCH_COLUMN", "1"}});
    QCOMPARE(insertFailure(importer, row),
             qMakePair(0, QStringLiteral("Unknown attribute 'NO_SUCH_COLUMN' of 'G_DRILL_SOLFEGE'")));
}

void TestXmlImport::newKeysComeFromTheGenerators()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TXmlImport importer(seed.database(), nullptr);
    // Two draws must rise, and the first must be at least 1000000, where the school's own keys
    // begin.
    const int first = importer.GetID("G_CLASS");
    QVERIFY(first >= 1000000);
    QVERIFY(importer.GetID("G_CLASS") > first);
    const int options = importer.GetID("G_DRILL_OPTIONS");
    QVERIFY(options > 0);
    // Drawing a key stores nothing; the number is free until the caller inserts a row with it.
    QCOMPARE(firstNumberOf(seed.database(),
                     QStringLiteral("SELECT COUNT(*) FROM G_DRILL_OPTIONS WHERE DRILL_OPTIONS_NUM = %1")
                         .arg(options)),
             0);
    try {
        importer.GetID("NO_SUCH_TABLE");
        QFAIL("a table without a generator gave a key");
    } catch (const EXmlError &error) {
        QCOMPARE(error.code(), 0);
        // Just the first line of the message is compared; the text after the line break is left
        // open.
        QVERIFY2(error.message().startsWith("GetID: Unexpected result -1 for 'NO_SUCH_TABLE'\n"),
                 qPrintable(error.message()));
    }
}

void TestXmlImport::clearingKeepsBuiltInRows()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // The two keys lie on either side of the border, so a comparison off by one would keep or
    // clear the wrong user.
    QCOMPARE(seed.exec(customUser.arg(999999).arg("shipped")), QString());
    QCOMPARE(seed.exec(customUser.arg(1000000).arg("school")), QString());
    TXmlImport importer(seed.database(), nullptr);
    // A spy records only what is emitted after it is made, so it has to exist before the clearing
    // starts.
    QSignalSpy messages(&importer, &TXmlImport::importMessage);
    importer.ClearUserData();
    QCOMPARE(firstNumberOf(seed.database(), "SELECT COUNT(*) FROM G_USER WHERE USER_NUM = 999999"), 1);
    QCOMPARE(firstNumberOf(seed.database(), "SELECT COUNT(*) FROM G_USER WHERE USER_NUM >= 1000000"), 0);
    QCOMPARE(messages.count(), 4);
    // The outer list holds the signals in order and the inner one the arguments, so this is the
    // text of the first message.
    QCOMPARE(messages.first().first().toString(), QStringLiteral("Clearing table G_USER"));
}

void TestXmlImport::userDataEmptyAsksEveryTable()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QVERIFY(TXmlImport::IsUserDataEmpty(seed.database()));
    QCOMPARE(seed.exec(customUser.arg(999999).arg("shipped")), QString());
    // The practice row belongs to a built-in user. RowsExist therefore finds it in G_STATS, while
    // CustomRowsExist, which looks for the school's keys, does not.
    QCOMPARE(seed.exec("INSERT INTO G_STATS (USER_NUM, LEVEL_DEF_NUM, STATS_DATE) "
                       "VALUES (999999, 20101, CURRENT_DATE)"),
             QString());
    QVERIFY(!TXmlImport::IsUserDataEmpty(seed.database()));

    // A table that is not there finds no row.
    TSqlQuery query(seed.database());
    QVERIFY(!TXmlImport::RowsExist(query, "NO_SUCH_TABLE", "USER_NUM"));
    QVERIFY(TXmlImport::RowsExist(query, "G_STATS", "USER_NUM"));
    QVERIFY(!TXmlImport::CustomRowsExist(query, "G_STATS", "USER_NUM"));
}

void TestXmlImport::failedTransferRestoresTheClearedRows()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QCOMPARE(seed.exec(customUser.arg(1000003).arg("kept")), QString());
    const QMap<QString, int> before = everyTableRowCount(seed.database());

    QDomDocument document;
    // TransferXml takes a parsed document and not a path, so no file is written. The unknown node
    // makes it fail after the school's rows were cleared.
    QVERIFY(document.setContent(QByteArray("<KorvelTransfer DBVersion=\"114\"><NOTHING/></KorvelTransfer>")));
    TXmlImport importer(seed.database(), nullptr);
    // A transfer has its own opening words, unlike generalMessage.
    QCOMPARE(importer.TransferXml(document),
             QStringLiteral("There was an error during transfer xml:\n\nError: Unknown top node 'NOTHING'"));
    QCOMPARE(everyTableRowCount(seed.database()), before);

    // An empty transfer clears the school's users and keeps them cleared.
    QVERIFY(document.setContent(QByteArray("<KorvelTransfer DBVersion=\"114\"/>")));
    // A new importer, so that no state of the failed run takes part in the second one.
    TXmlImport second(seed.database(), nullptr);
    QCOMPARE(second.TransferXml(document), QString());
    QCOMPARE(firstNumberOf(seed.database(), "SELECT COUNT(*) FROM G_USER WHERE USER_NUM = 1000003"), 0);
}

// Without a parent window the question is still asked, and the result follows the button pressed
// and not the default button: the first call offers Yes as default and is answered No.
void TestXmlImport::questionHidesNothingWithoutParent()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TXmlImport importer(seed.database(), nullptr);
    TMessageBoxRecorder boxes;
    // The recorder stands in for the user and gives these answers in turn, one for each box.
    boxes.setAnswers({QMessageBox::No, QMessageBox::Yes});
    QVERIFY(!importer.AskQuestion("Replace", "Replace the syllabus?", QMessageBox::Yes));
    QVERIFY(importer.AskQuestion("Replace", "Replace the syllabus?", QMessageBox::No));
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.last().defaultButton, QMessageBox::No);
    QCOMPARE(boxes.last().text, QStringLiteral("Replace the syllabus?"));
    try {
        importer.ThrowCancelled();
        QFAIL("no cancel was thrown");
    } catch (const EXmlError &error) {
        // Code 3 sets a cancel apart from the failures above, which carry 0.
        QCOMPARE(error.code(), 3);
        QCOMPARE(error.message(), QStringLiteral("Cancelled by user"));
    }
}

void TestXmlImport::questionHidesTheProgressForm()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QWidget window;
    // Empty until the importer below, which has a parent window, brings up the shared form. A
    // QPointer turns null when the form is deleted, so the last check can allow for that.
    QPointer<TProgressForm> form;
    {
        TXmlImport importer(seed.database(), &window);
        form = TLongRunningTask::sharedProgressForm;
        QVERIFY(form);
        QCOMPARE(form->progressMessage(), QStringLiteral("Importing"));
        importer.ReportProgress(QStringLiteral("Importing classes"));
        QCOMPARE(form->progressMessage(), QStringLiteral("Importing classes"));
        // Shown by hand, so that hiding it during the question is a change that can be seen.
        form->show();

        TMessageBoxRecorder boxes;
        bool hiddenDuringTheBox = false;
        // Looks at the form while the box is up; after AskQuestion returns, the form is visible
        // again and the hiding could no longer be observed.
        boxes.onShow([&](QMessageBox *) { hiddenDuringTheBox = form->isHidden(); });
        boxes.setAnswers({QMessageBox::Yes});
        QVERIFY(importer.AskQuestion("Replace", "Replace the syllabus?", QMessageBox::No));
        QVERIFY(hiddenDuringTheBox);
        QCOMPARE(boxes.last().parent.data(), &window);
        QVERIFY(form->isVisible());
    }
    // The importer's end takes the progress form down.
    QVERIFY(!form || form->isHidden());
}

// The moc output is included below because the class with Q_OBJECT is defined in this source file.
KORVEL_TEST_MAIN(TestXmlImport)
#include "tst_xmlimport.moc"
