/*
 * Each test writes a small syllabus or course document to a temporary file, imports it into a
 * fresh SeedDatabase and reads the outcome back with SQL. syllabusDocument builds the XML in the
 * layout of a given file version, importSyllabus stores and imports it, and rowsOf turns query
 * results into one string that is compared exactly. Refused documents are checked by their full
 * message and by row counts of the tables taken before and after. Where the import asks a
 * question, a TMessageBoxRecorder must hold the answers before the import starts.
 */
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "exchange/xmlimportentries.h"
#include "support/databasescripts.h"
#include "support/messageboxrecorder.h"
#include "support/sampletopic.h"
#include "support/seeddatabase.h"
#include "support/tablerows.h"
#include "support/testglobal.h"
#include "support/testregistry.h"

#include <QFile>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

// The import of syllabi and their levels: the detail rows of every level,
// those of older files converted to the current layout, the recognition of
// built-in syllabi, names made unique, the lock and replacement questions
// and the replacement itself, and the tables a syllabus file may write.
class TestXmlImportSyllabus : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the slot of the same name plus _data and runs it once per row
    // defined there, so the two names must change together. The rows are fetched by column name
    // with QFETCH.
    void olderLevelRowsAreConverted_data();
    void olderLevelRowsAreConverted();
    void version49SyllabusMovesItsDrillOptions();
    void importedSyllabusIsTheImportingUsers_data();
    void importedSyllabusIsTheImportingUsers();
    void builtInSyllabusIsRecognised();
    void twinsAskInThePartsOrder_data();
    void twinsAskInThePartsOrder();
    void replacementMovesResultsToTheNewLevels();
    void foreignTablesUnderALevelAreRefused_data();
    void foreignTablesUnderALevelAreRefused();
    void levelSettingsOutsideTheirDomainsAreRefused_data();
    void levelSettingsOutsideTheirDomainsAreRefused();

private:
    // The file is refused with the message and nothing is written.
    static void refusesWholly(const QByteArray &document, const QString &message);
};

// QTest::addColumn and QFETCH carry values through the meta type system, which must know this list
// type for the answers column. The macro has to stand at global scope, so it cannot move into the
// unnamed namespace below.
Q_DECLARE_METATYPE(QList<QMessageBox::StandardButton>)

namespace {

// The sibling product's interval level stands in here under a number of
// its own, with its table made by the test.
constexpr int siblingIntervalTopic = 901;
// As an object at namespace scope it is constructed before main runs, so it exists for every test
// of this program and not just for the data row that uses topic 901.
TTestGlobal<SampleTopic> siblingIntervals(__FILE__, siblingIntervalTopic, "D_INT");

// Detail rows written by hand in the tests repeat this number as LEVEL_DEF_NUM 1000060. Changing
// it here alone would leave those rows pointing at a level that the document does not contain.
constexpr int importedLevel = 1000060;
// Refusals are compared with this prefix plus their own text, character by character. A cancelled
// import is different: its message is the bare "Import cancelled!" without the prefix.
const QString generalMessage =
    QStringLiteral("There was an error when importing the file.\n\nError: ");

// The outcome of one import. An empty message means success, and key is then the number the
// syllabus received, 1000000 or above. After a refusal or a cancelled import the tests expect key
// to be -1, which differs from the 0 it starts with, so the import must have set it.
struct TImport
{
    QString message;
    int key = 0;
};

// Writes the document to disk and runs the real file import on it. An importingUser of 0 stands
// for an import by nobody, as the "imported by none" row uses it.
TImport importSyllabus(const QSqlDatabase &database, const QByteArray &document,
                       int importingUser = 0)
{
    // The directory and its file are deleted when this object goes out of scope, which is after
    // the import has returned.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("syllabus.xml"));
    QFile file(path);
    // QVERIFY cannot be used here because it expands to a return without a value. A failed or
    // short write is reported as a message instead, which matches no expected text and so fails
    // the calling test.
    if (!file.open(QIODevice::WriteOnly) || file.write(document) != document.size())
        return {QStringLiteral("unwritable"), 0};
    // Closing flushes the buffered bytes. Without it the import could read an empty or cut-off
    // file.
    file.close();
    TImport import;
    import.message = ImportSyllabusFile(database, path, import.key, nullptr, importingUser);
    return import;
}

// A syllabus file of the version with one level of the topic holding the
// detail rows, nested in the level or beside it as the version has them.
QByteArray syllabusDocument(int version, int topic, const QByteArray &detailRows,
                            const QByteArray &name = "Old Syllabus",
                            const QByteArray &syllabusAttributes = QByteArray())
{
    // The tag is left open on purpose: the end of the function closes it either around the detail
    // rows or as an empty element. Name, attributes and detail rows are pasted in unescaped, so
    // callers must pass text that is already valid XML.
    const QByteArray level = "<G_LEVEL LEVEL_DEF_NUM=\"" + QByteArray::number(importedLevel)
                             + "\" TOPIC_NUM=\"" + QByteArray::number(topic)
                             + "\" LEVEL_SEQ_NUM=\"1\" LEVEL_NAME=\"First\"";
    // Up to version 65 the detail rows are children of their G_LEVEL and need no level number.
    // From 66 on they follow it as siblings and must name it in LEVEL_DEF_NUM. Version 60, for
    // example, gives a G_LEVEL that encloses L_SCALE, and version 114 an empty G_LEVEL followed by
    // L_SCALE.
    const bool nested = version <= 65;
    QByteArray document = "<KorvelSyllabus DBVersion=\"" + QByteArray::number(version) + "\">";
    // From version 50 on the drill options are a row of their own that the syllabus refers to by
    // number, so both this element and the attribute further down are written. At 49 neither
    // appears, since such files hold the options as attributes of the syllabus itself.
    if (version > 49)
        document += "<G_DRILL_OPTIONS DRILL_OPTIONS_NUM=\"1000050\"/>";
    document += "<G_SYLLABUS SYLLABUS_NUM=\"1000050\" SYLLABUS_NAME=\"" + name + "\" "
                + syllabusAttributes;
    if (version > 49)
        document += " DRILL_OPTIONS_NUM=\"1000050\"";
    document += ">";
    document += nested ? level + ">" + detailRows + "</G_LEVEL>" : level + "/>" + detailRows;
    return document + "</G_SYLLABUS></KorvelSyllabus>";
}

// The rows of the select, values joined by "|" and rows by blanks, with
// the number of the level imported last for %1.
QString rowsOf(const QSqlDatabase &database, const QString &sql)
{
    // The level imported last is taken to be the one with the highest number. This holds for a
    // document with one level whose new number lies above those already stored. A query that needs
    // another number must fill in its %1 before it is passed in.
    const int levelNum = firstNumberOf(database, QStringLiteral("select max(LEVEL_DEF_NUM) from "
                                                                "G_LEVEL"));
    // A query without a placeholder is used as it is, because QString::arg warns when there is
    // nothing to replace.
    return queryRows(database, sql.contains(QLatin1String("%1")) ? sql.arg(levelNum) : sql)
        .join(QLatin1Char(' '));
}

// RDB$DB_KEY is Firebird's physical record position. Ordering by it lists freshly inserted rows as
// they were stored, so the expected strings also fix the order in which the conversion writes
// them.
const QString intervalRows = QStringLiteral(
    "select GROUP_NUM, INTERVAL_NUM from L_INTERVAL where LEVEL_DEF_NUM = %1 order by RDB$DB_KEY");

} // namespace

// The expected column serves two purposes: it holds either the rows that select must return or the
// text of a refusal. For refusals the select is not run, so intervalRows stands there as a mere
// filler.
void TestXmlImportSyllabus::olderLevelRowsAreConverted_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("topic");
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<QString>("select");
    QTest::addColumn<QString>("expected");

    const QString fragments = QStringLiteral("select TIME_SIG_NUM, RHYTHM_NUM from "
                                             "L_RHYTHM_FRAGMENT where LEVEL_DEF_NUM = %1 order by "
                                             "RDB$DB_KEY");
    const QString rhythmTime = QStringLiteral("select NUMBER_BAR, NUMBER_BAR_MAX, TEMPO_MAX, "
                                              "ACCURACY from L_RHYTHM_TIME where LEVEL_DEF_NUM = %1");
    // Each chosen direction is combined with each chosen interval. INT_UP and INT_CHORD give
    // groups 1 and 3, INT_DOWN is 0 and gives none, and MAJ3 and PERF5 give 24 and 44, so two
    // groups times two intervals make four rows, group by group.
    QTest::newRow("comparison of version 52")
        << 52 << 201
        << QByteArray("<V_INTCOM INT_MELODY=\"1\" INT_UP=\"1\" INT_DOWN=\"0\" INT_CHORD=\"1\" "
                      "MAJ3=\"1\" PERF5=\"1\" STARTNOTE_SAME=\"1\"/>")
        << intervalRows << "1|24 1|44 3|24 3|44";
    // Converting the interval flags must not drop the rest of the V_INTCOM row: STARTNOTE_SAME
    // still arrives in its own table.
    QTest::newRow("comparison row kept whole")
        << 52 << 201 << QByteArray("<V_INTCOM INT_MELODY=\"1\" INT_UP=\"1\" MAJ3=\"1\" STARTNOTE_SAME=\"1\"/>")
        << QStringLiteral("select STARTNOTE_SAME from V_INTCOM where LEVEL_DEF_NUM = %1") << "1";
    // INT_UP counts only together with INT_MELODY. With melody 0 and no chord there is no group
    // left, so no interval row is written although MAJ3 is set.
    QTest::newRow("comparison without melody")
        << 52 << 201 << QByteArray("<V_INTCOM INT_MELODY=\"0\" INT_UP=\"1\" MAJ3=\"1\"/>")
        << intervalRows << "";
    // Marks the upper end of the conversion: 52 is still converted, while at 53 the same attribute
    // is checked against the table's columns and refused.
    QTest::newRow("comparison of version 53 is not converted")
        << 53 << 201 << QByteArray("<V_INTCOM INT_MELODY=\"1\"/>") << intervalRows
        << "Unknown attribute 'INT_MELODY' of 'V_INTCOM'";
    // INT_DOWN gives group 2 here and INT_CHORD group 3. UNISON, which the comparison rows above
    // do not use, becomes interval 4 and is listed after TRI2.
    QTest::newRow("recognition reads the unison")
        << 52 << 202
        << QByteArray("<V_INTREC INT_MELODY=\"1\" INT_DOWN=\"1\" INT_CHORD=\"1\" TRI2=\"1\" "
                      "UNISON=\"1\"/>")
        << intervalRows << "2|148 2|4 3|148 3|4";
    QTest::newRow("imitation")
        << 52 << 208 << QByteArray("<V_INTIMI AS_MELODY_DOWN=\"1\" AS_CHORD=\"1\" TRI=\"1\"/>")
        << intervalRows << "2|147 3|147";
    // This topic has no melody switch, so the directions count by themselves. The value "true" is
    // taken as set just like "1".
    QTest::newRow("singing")
        << 52 << 203 << QByteArray("<V_INTSIN INT_UP=\"1\" INT_DOWN=\"true\" OCT=\"1\"/>")
        << intervalRows << "1|73 2|73";
    // The D_INT table made by the test has START_ columns but none for the INT_ attributes, so
    // those must be turned into L_INTERVAL rows. The four flags give five rows in two groups,
    // which means the mapping is not one row per flag.
    QTest::newRow("sibling's start variants")
        << 52 << siblingIntervalTopic
        << QByteArray("<D_INT START_TONIC=\"1\" START_RANDOM=\"0\" INT_RND_ASC_3=\"1\" "
                      "INT_MAJ_ASC_5=\"1\" INT_MAJ_ASC_17=\"1\" INT_MIN_DESC_0=\"1\"/>")
        << intervalRows << "6|34 6|43 6|103 6|112 9|13";
    // Four of the five tuplet attributes hold some text, yet two fragments come out, so a
    // non-empty value alone does not make a row. Those that do are stored under the time signature
    // of the row, here 5.
    QTest::newRow("tuplets of six-eight")
        << 49 << 243
        << QByteArray("<L_RHYTHM_TIME TIME_SIG_NUM=\"5\" TRIPLET_QUAVER=\"1\" TRIPLET_CROTCHET=\"2\" "
                      "TRIPLET_MINIM=\"true\" DUPLET_QUAVER=\"1\" DUPLET_SEMIQUAVER=\"\" "
                      "NUMBER_BAR=\"3\" TEMPO=\"80\"/>")
        << fragments << "5|67 5|57";
    // The fragment depends on the time signature as well as on the flag: for signature 4 a
    // TRIPLET_QUAVER becomes 165, a number that does not occur in the result for signature 5
    // above.
    QTest::newRow("tuplets of four-four")
        << 49 << 243 << QByteArray("<L_RHYTHM_TIME TIME_SIG_NUM=\"4\" TRIPLET_QUAVER=\"1\"/>")
        << fragments << "4|165";
    // The single values of version 49 become ranges: NUMBER_BAR 3 is also stored as NUMBER_BAR_MAX
    // and TEMPO 80 as TEMPO_MAX. The file gives no accuracy, and 2 is what the row ends up with.
    QTest::newRow("bars and tempo ranges")
        << 49 << 243 << QByteArray("<L_RHYTHM_TIME TIME_SIG_NUM=\"4\" NUMBER_BAR=\"3\" TEMPO=\"80\"/>")
        << rhythmTime << "3|3|80|2";
    QTest::newRow("tuplet flags of version 50 stay columns")
        << 50 << 243 << QByteArray("<L_RHYTHM_TIME TIME_SIG_NUM=\"4\" TRIPLET_QUAVER=\"1\"/>")
        << fragments << "Unknown attribute 'TRIPLET_QUAVER' of 'L_RHYTHM_TIME'";
    // The accuracy of V_PULTAP replaces that of the L_RHYTHM_TIME row beside it, so 5 becomes 0.
    // The file names no bars or tempo here: NUMBER_BAR comes out as 2 and both maximum columns
    // stay empty.
    QTest::newRow("pulse accuracy 0")
        << 49 << 243
        << QByteArray("<V_PULTAP ACCURACY=\"0\"/><L_RHYTHM_TIME TIME_SIG_NUM=\"4\" ACCURACY=\"5\"/>")
        << rhythmTime << "2|||0";
    // An accuracy of 2 in V_PULTAP does not override anything, so the row keeps its own 5. The
    // next case expects the same when the attribute is absent.
    QTest::newRow("pulse accuracy 2 records nothing")
        << 49 << 243
        << QByteArray("<V_PULTAP ACCURACY=\"2\"/><L_RHYTHM_TIME TIME_SIG_NUM=\"4\" ACCURACY=\"5\"/>")
        << rhythmTime << "2|||5";
    QTest::newRow("pulse accuracy absent records nothing")
        << 49 << 243
        << QByteArray("<V_PULTAP/><L_RHYTHM_TIME TIME_SIG_NUM=\"4\" ACCURACY=\"5\"/>")
        << rhythmTime << "2|||5";
    // The file's 1000060 is replaced by the number the level receives on import, and the detail
    // rows must follow it. The select looks them up under that new number.
    QTest::newRow("detail rows beside the levels")
        << 66 << 204
        << QByteArray("<V_SCA LEVEL_DEF_NUM=\"1000060\" SCALE_UP=\"1\"/>"
                      "<L_SCALE LEVEL_DEF_NUM=\"1000060\" SCALE_NUM=\"1\"/>")
        << QStringLiteral("select SCALE_NUM from L_SCALE where LEVEL_DEF_NUM = %1") << "1";
    QTest::newRow("detail row of a level the file did not bring")
        << 66 << 204 << QByteArray("<L_SCALE LEVEL_DEF_NUM=\"1000061\" SCALE_NUM=\"1\"/>")
        << intervalRows
        << "Element 'L_SCALE' (line 1), attribute 'LEVEL_DEF_NUM': 1000061 names no "
            "row that the file or this installation holds.";
    QTest::newRow("custom scale the file did not bring")
        << 114 << 204 << QByteArray("<L_SCALE LEVEL_DEF_NUM=\"1000060\" SCALE_NUM=\"1000077\"/>")
        << intervalRows
        << "Element 'L_SCALE' (line 1), attribute 'SCALE_NUM': 1000077 names no "
            "row that the file or this installation holds.";
    QTest::newRow("sub-node of a detail row")
        << 60 << 204 << QByteArray("<L_SCALE SCALE_NUM=\"1\"><L_SCALE SCALE_NUM=\"2\"/></L_SCALE>")
        << intervalRows << "InsertSubLevel: Node 'L_SCALE' has unexpected sub-nodes";
}

void TestXmlImportSyllabus::olderLevelRowsAreConverted()
{
    QFETCH(int, version);
    QFETCH(int, topic);
    QFETCH(QByteArray, rows);
    QFETCH(QString, select);
    QFETCH(QString, expected);

    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // The topic is registered for the whole program, so its table and its G_TOPICS row are made
    // for every data row, including those that import another topic.
    QCOMPARE(seed.exec("CREATE TABLE D_INT (LEVEL_DEF_NUM INTEGER NOT NULL PRIMARY KEY, "
                       "START_RANDOM SMALLINT, START_TONIC SMALLINT)"),
             QString());
    QCOMPARE(seed.exec(QStringLiteral("INSERT INTO G_TOPICS (TOPIC_NUM, TOPIC_NAME, DATABASE_NAME) "
                                      "VALUES (%1, 'Sibling Intervals', 'D_INT')")
                           .arg(siblingIntervalTopic)),
             QString());
    // Counted after the table and topic were added, so that the test's own inserts do not show up
    // as changes made by the import.
    const QMap<QString, int> before = everyTableRowCount(seed.database());
    const TImport import = importSyllabus(seed.database(), syllabusDocument(version, topic, rows));
    // Tells refusals from row data by their text: a message begins with "Unknown" or contains a
    // colon and a blank, as in "InsertSubLevel: Node", while row data such as "1|24 1|44" has
    // neither. A new refusal case must fit this pattern or it is treated as a list of rows.
    if (expected.startsWith(QLatin1String("Unknown")) || expected.contains(QLatin1String(": "))) {
        QCOMPARE(import.message, generalMessage + expected);
        QCOMPARE(everyTableRowCount(seed.database()), before);
        return;
    }
    QCOMPARE(import.message, QString());
    QVERIFY(import.key >= 1000000);
    QCOMPARE(rowsOf(seed.database(), select), expected);
}

// At version 49 the syllabus row itself carries the drill options and G_SYLLABUS_SOLFEGE hangs on
// the syllabus number. The import must create a G_DRILL_OPTIONS row, link it to the syllabus and
// store the solfege row as G_DRILL_SOLFEGE under the number of those options.
void TestXmlImportSyllabus::version49SyllabusMovesItsDrillOptions()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    const TImport import = importSyllabus(
        seed.database(),
        "<KorvelSyllabus DBVersion=\"49\"><G_SYLLABUS SYLLABUS_NUM=\"1000050\" "
        "SYLLABUS_NAME=\"Old\" RHYTHM_US=\"1\" RHYTHM_UK=\"0\" INSTRUMENT_NUMBER=\"12\" "
        "DRUM_NUMBER=\"3\" METRONOME_START=\"1\" METRONOME_BEAT=\"0\" SOLFEGE=\"1\" "
        "SOLFEGE_FIXED=\"0\" CREATED_BY=\"0\">"
        "<G_SYLLABUS_SOLFEGE SYLLABUS_NUM=\"1000050\" SYLLABLES_MOVABLE=\"1\" BASE1=\"la\"/>"
        "<G_LEVEL LEVEL_DEF_NUM=\"1000060\" TOPIC_NUM=\"202\" LEVEL_SEQ_NUM=\"1\" "
        "LEVEL_NAME=\"First\" USER_NUM=\"0\"/></G_SYLLABUS></KorvelSyllabus>");
    QCOMPARE(import.message, QString());
    const QSqlDatabase database = seed.database();
    const int options = firstNumberOf(
        database, QStringLiteral("select DRILL_OPTIONS_NUM from G_SYLLABUS where SYLLABUS_NUM = %1")
                      .arg(import.key));
    QVERIFY(options > 0);
    // The empty fourth value is RANDOM_INSTRUMENT, which the file does not mention. The others are
    // the attributes moved over unchanged.
    QCOMPARE(rowsOf(database, QStringLiteral("select RHYTHM_US, RHYTHM_UK, INSTRUMENT_NUMBER, "
                                             "RANDOM_INSTRUMENT, DRUM_NUMBER, METRONOME_START, "
                                             "METRONOME_BEAT from G_DRILL_OPTIONS where "
                                             "DRILL_OPTIONS_NUM = %1")
                               .arg(options)),
             QStringLiteral("1|0|12||3|1|0"));
    QCOMPARE(rowsOf(database, QStringLiteral("select SYLLABLES_MOVABLE, BASE1 from G_DRILL_SOLFEGE "
                                             "where DRILL_OPTIONS_NUM = %1")
                               .arg(options)),
             QStringLiteral("1|la"));
    // CREATED_BY 0 in the file means no user and is stored as an empty value rather than as 0.
    // USER_NUM of the level is treated alike in the last check.
    QCOMPARE(rowsOf(database, QStringLiteral("select CREATED_BY, IMPORTED from G_SYLLABUS where "
                                             "SYLLABUS_NUM = %1")
                               .arg(import.key)),
             QStringLiteral("|0"));
    // This %1 is left for rowsOf, which puts in the new level number. The level must belong to the
    // syllabus under its new number, not under 1000050.
    QCOMPARE(rowsOf(database, QStringLiteral("select SYLLABUS_NUM, USER_NUM from G_LEVEL where "
                                             "LEVEL_DEF_NUM = %1")),
             QStringLiteral("%1|").arg(import.key));
}

void TestXmlImportSyllabus::importedSyllabusIsTheImportingUsers_data()
{
    QTest::addColumn<QByteArray>("creator");
    QTest::addColumn<bool>("byUser");
    QTest::newRow("another school's user, imported by a user") << QByteArray("77") << true;
    QTest::newRow("another school's user, imported by none") << QByteArray("77") << false;
    QTest::newRow("none, imported by a user") << QByteArray("0") << true;
}

// The file's creator is a user of the school that exported it.
void TestXmlImportSyllabus::importedSyllabusIsTheImportingUsers()
{
    QFETCH(QByteArray, creator);
    QFETCH(bool, byUser);
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    const QSqlDatabase database = seed.database();
    // User 1000070 is inserted for every row, but passed to the import only when byUser is set.
    // The stored creator must then be 1000070 or empty, and never the file's 77.
    const int user = byUser ? 1000070 : 0;
    QCOMPARE(seed.exec(QStringLiteral("INSERT INTO G_USER (USER_NUM, LOGIN_NAME) VALUES (1000070, "
                                      "'IMPORTER')")),
             QString());
    const TImport import = importSyllabus(
        database,
        syllabusDocument(114, 202, QByteArray(), "Made elsewhere",
                         "CREATED_BY=\"" + creator + "\""),
        user);
    QCOMPARE(import.message, QString());
    QCOMPARE(rowsOf(database, QStringLiteral("select CREATED_BY from G_SYLLABUS where "
                                             "SYLLABUS_NUM = %1")
                                  .arg(import.key)),
             byUser ? QString::number(user) : QString());
    // An import that leaves a reference to a row that does not exist would make this query return
    // rows.
    QCOMPARE(queryRows(database, QStringLiteral("SELECT * FROM CHECK_REFERENCES")), QStringList());
}

void TestXmlImportSyllabus::builtInSyllabusIsRecognised()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    const QSqlDatabase database = seed.database();
    // The file calls the syllabus "Anything", so finding the stored name in the message proves
    // that it was recognised by its number 15 and not by name.
    const QString storedName =
        rowsOf(database, QStringLiteral("select SYLLABUS_NAME from G_SYLLABUS where SYLLABUS_NUM "
                                        "= 15"));
    QVERIFY(!storedName.isEmpty());
    const QByteArray syllabus = "<G_SYLLABUS SYLLABUS_NUM=\"15\" SYLLABUS_NAME=\"Anything\">"
                                "<G_LEVEL LEVEL_DEF_NUM=\"20101\"/></G_SYLLABUS>";
    const QMap<QString, int> before = everyTableRowCount(database);

    // In a syllabus file the syllabus is what the file was made for.
    TImport import = importSyllabus(database, "<KorvelSyllabus DBVersion=\"114\">" + syllabus
                                                  + "</KorvelSyllabus>");
    QCOMPARE(import.message,
             generalMessage
                 + QStringLiteral("A syllabus already exists with name '%1' (imported id 15)")
                       .arg(storedName));
    QCOMPARE(import.key, -1);

    // In a course file its levels map to themselves for the drill entries.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("course.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<KorvelCourse DBVersion=\"114\">" + syllabus
               + "<G_COURSE COURSE_NUM=\"1000090\" COURSE_NAME=\"On the standard level\">"
                 "<G_COURSE_ENTRY ENTRY_NUM=\"1\" ENTRY_TYPE=\"0\"/>"
                 "<G_COURSE_ENTRY_DRILL ENTRY_NUM=\"1\" LEVEL_DEF_NUM=\"20101\"/>"
                 "</G_COURSE></KorvelCourse>");
    file.close();
    TMessageBoxRecorder boxes;
    boxes.setAnswers({QMessageBox::No});
    QCOMPARE(ImportCourseFile(database, path, import.key, nullptr), QString());
    // The sum of both tables is unchanged, so neither the syllabus nor its level was copied. From
    // here on import.key holds the number of the imported course.
    QCOMPARE(rowCountOf(database, {QStringLiteral("G_SYLLABUS"), QStringLiteral("G_LEVEL")}),
             before.value("G_SYLLABUS") + before.value("G_LEVEL"));
    QCOMPARE(rowsOf(database, QStringLiteral("select LEVEL_DEF_NUM from G_COURSE_ENTRY_DRILL "
                                             "where COURSE_NUM = %1")
                               .arg(import.key)),
             QStringLiteral("20101"));

    // A level the database lacks is reported, and a drill entry on it fails.
    file.open(QIODevice::WriteOnly);
    file.write("<KorvelCourse DBVersion=\"114\"><G_SYLLABUS SYLLABUS_NUM=\"15\">"
               "<G_LEVEL LEVEL_DEF_NUM=\"29999\"/></G_SYLLABUS>"
               "<G_COURSE COURSE_NUM=\"1000091\" COURSE_NAME=\"Lost\">"
               "<G_COURSE_ENTRY_DRILL ENTRY_NUM=\"1\" LEVEL_DEF_NUM=\"29999\"/>"
               "</G_COURSE></KorvelCourse>");
    file.close();
    // The file does contain a G_LEVEL 29999, yet the entry is refused: under a built-in syllabus a
    // level is matched against the database instead of being added from the file.
    QCOMPARE(ImportCourseFile(database, path, import.key, nullptr),
             generalMessage
                 + "Element 'G_COURSE_ENTRY_DRILL' (line 1), attribute 'LEVEL_DEF_NUM': 29999 names no "
            "row that the file or this installation holds.");
}

// The four combinations of a locked file and an imported twin decide which question comes. The
// lock question is asked when the file is locked and the twin is not an import, and the other
// three ask about replacing. The names differ in letter case to show that twins are matched
// without regard to it.
void TestXmlImportSyllabus::twinsAskInThePartsOrder_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("twinImported");
    QTest::addColumn<QList<QMessageBox::StandardButton>>("answers");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("syllabi"); // the names afterwards

    using Buttons = QList<QMessageBox::StandardButton>;
    const QString replace = QStringLiteral("Replace existing syllabus?");
    const QString lock = QStringLiteral("Import locked syllabus?");
    QTest::newRow("unlocked, kept beside")
        << "own syllabus" << false << false << Buttons{QMessageBox::No} << QStringList{replace}
        << QString() << QStringList{"Own Syllabus", "own syllabus <Imported>"};
    // After a replacement the spelling of the file wins: the stored "Own Syllabus" becomes "OWN
    // SYLLABUS".
    QTest::newRow("unlocked, replacing")
        << "OWN SYLLABUS" << false << true << Buttons{QMessageBox::Yes} << QStringList{replace}
        << QString() << QStringList{"OWN SYLLABUS"};
    // Here Yes leads to a copy under a name with a suffix and leaves the user's own syllabus
    // alone. Under the replace question it is No that gives this result.
    QTest::newRow("locked over own, copy")
        << "Own Syllabus" << true << false << Buttons{QMessageBox::Yes} << QStringList{lock}
        << QString() << QStringList{"Own Syllabus", "Own Syllabus <Imported>"};
    QTest::newRow("locked over own, cancelled")
        << "Own Syllabus" << true << false << Buttons{QMessageBox::No} << QStringList{lock}
        << "Import cancelled!" << QStringList{"Own Syllabus"};
    QTest::newRow("locked over locked import")
        << "Own Syllabus" << true << true << Buttons{QMessageBox::No} << QStringList{replace}
        << QString() << QStringList{"Own Syllabus", "Own Syllabus <Imported>"};
}

void TestXmlImportSyllabus::twinsAskInThePartsOrder()
{
    QFETCH(QString, fileName);
    QFETCH(bool, locked);
    QFETCH(bool, twinImported);
    QFETCH(QList<QMessageBox::StandardButton>, answers);
    QFETCH(QStringList, questions);
    QFETCH(QString, message);
    QFETCH(QStringList, syllabi);

    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // The twin exists before the import, and its IMPORTED flag is what separates a syllabus of the
    // user's own from one that arrived by import.
    QCOMPARE(seed.exec(QStringLiteral("INSERT INTO G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME, "
                                      "IMPORTED) VALUES (1000001, 'Own Syllabus', %1)")
                           .arg(twinImported ? 1 : 0)),
             QString());
    const QMap<QString, int> before = everyTableRowCount(seed.database());
    TMessageBoxRecorder boxes;
    boxes.setAnswers(answers);
    const TImport import = importSyllabus(
        seed.database(),
        syllabusDocument(114, 204, QByteArray(), fileName.toUtf8(),
                         locked ? "LOCK_WHEN_IMPORTED=\"1\"" : "LOCK_WHEN_IMPORTED=\"0\""));
    QCOMPARE(import.message, message);
    QStringList captions;
    for (const TMessageBoxRecorder::Box &box : boxes.boxes())
        captions << box.caption;
    QCOMPARE(captions, questions);
    // The caption check above returns on a mismatch, so at least one box exists when last() is
    // called. The text must quote the name as the file spells it, not as the database does.
    QVERIFY(boxes.last().text.contains(QStringLiteral("'%1'").arg(fileName)));
    // Sorting by the upper-case name keeps the order independent of the file's letter case: the
    // plain name comes before the same name with the suffix. The lower limit leaves out built-in
    // syllabi such as 15.
    QCOMPARE(rowsOf(seed.database(), QStringLiteral("select SYLLABUS_NAME from G_SYLLABUS where "
                                                    "SYLLABUS_NUM >= 1000000 order by "
                                                    "upper(SYLLABUS_NAME)")),
             syllabi.join(QLatin1Char(' ')));
    if (!message.isEmpty()) {
        QCOMPARE(import.key, -1);
        QCOMPARE(everyTableRowCount(seed.database()), before);
        return;
    }
    // LOCK_WHEN_IMPORTED of the file decides the IMPORTED flag of the new row, whatever the flag
    // of the twin was.
    QCOMPARE(rowsOf(seed.database(), QStringLiteral("select IMPORTED from G_SYLLABUS where "
                                                    "SYLLABUS_NUM = %1")
                                         .arg(import.key)),
             locked ? QStringLiteral("1") : QStringLiteral("0"));
}

// Sets up a syllabus with two levels and rows that depend on them, then replaces it by a file that
// has one level. The file's "First" of topic 204 matches 'FIRST' (1000001), while 'Gone' (1000002)
// has no counterpart, so each kind of dependent row can be followed through one of the two
// outcomes.
void TestXmlImportSyllabus::replacementMovesResultsToTheNewLevels()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // Keep the order: users, syllabus and levels come before the statistics, progress, course and
    // class rows that name them. A failing insert ends the test at once, because QCOMPARE returns
    // from the function.
    for (const char *row : {
             "INSERT INTO G_USER (USER_NUM, LOGIN_NAME, USER_ACCESS) VALUES (1000001, 'PUPIL', 0)",
             "INSERT INTO G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME) VALUES (1000001, 'Own Syllabus')",
             "INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, "
             "LEVEL_NAME) VALUES (1000001, 1000001, 204, 1, 'FIRST')",
             "INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, "
             "LEVEL_NAME) VALUES (1000002, 1000001, 204, 2, 'Gone')",
             "INSERT INTO V_SCA (LEVEL_DEF_NUM, SCALE_UP) VALUES (1000001, 1)",
             "INSERT INTO G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE, PRAC_ATTEMPTED, "
             "PRAC_CORRECT) VALUES (1000001, 1000001, '2026-03-01', 10, 7)",
             "INSERT INTO G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE, PRAC_ATTEMPTED, "
             "PRAC_CORRECT) VALUES (1000002, 1000001, '2026-03-02', 4, 1)",
             "INSERT INTO G_PROGRESS (USER_NUM, TOPIC_NUM, SYLLABUS_NUM, LEVEL_DEF_NUM) VALUES "
             "(1000001, 204, 1000001, 1000001)",
             "INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, COURSE_NAME) VALUES (1000001, 1, 'T')",
             "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE) VALUES (1000001, 1, 0)",
             "INSERT INTO G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, LEVEL_DEF_NUM) VALUES "
             "(1000001, 1, 1000001)",
             "INSERT INTO G_CLASSLEVELS (CLASS_NUM, TOPIC_NUM, SYLLABUS_NUM, LEVEL_DEF_NUM) VALUES "
             "(1, 204, 1000001, 1000002)",
         })
        QCOMPARE(seed.exec(QLatin1String(row)), QString());
    TMessageBoxRecorder boxes;
    boxes.setAnswers({QMessageBox::Yes});
    const TImport import = importSyllabus(
        seed.database(),
        syllabusDocument(114, 204, "<V_SCA LEVEL_DEF_NUM=\"1000060\" SCALE_UP=\"0\"/>",
                         "Own Syllabus"));
    QCOMPARE(import.message, QString());
    const QSqlDatabase database = seed.database();
    const int newLevel = firstNumberOf(
        database, QStringLiteral("select LEVEL_DEF_NUM from G_LEVEL where SYLLABUS_NUM = %1")
                      .arg(import.key));
    // The new level must have a number of its own. If it took over 1000001, the checks below could
    // pass without any row having been moved.
    QVERIFY(newLevel >= 1000000 && newLevel != 1000001 && newLevel != 1000002);
    // The level of the same topic and name (in any letter case) takes the
    // results; those of the unmatched level are lost with it.
    QCOMPARE(rowsOf(database, QStringLiteral("select LEVEL_DEF_NUM, PRAC_ATTEMPTED from G_STATS "
                                             "where USER_NUM = 1000001")),
             QStringLiteral("%1|10").arg(newLevel));
    // Both numbers must change together, otherwise the progress row would join the new level to a
    // syllabus that no longer exists.
    QCOMPARE(rowsOf(database, QStringLiteral("select SYLLABUS_NUM, LEVEL_DEF_NUM from G_PROGRESS "
                                             "where USER_NUM = 1000001")),
             QStringLiteral("%1|%2").arg(import.key).arg(newLevel));
    QCOMPARE(rowsOf(database, QStringLiteral("select LEVEL_DEF_NUM from G_COURSE_ENTRY_DRILL "
                                             "where COURSE_NUM = 1000001")),
             QString::number(newLevel));
    // A class level of the unmatched level follows the syllabus with none.
    QCOMPARE(rowsOf(database, QStringLiteral("select SYLLABUS_NUM, COALESCE(CAST(LEVEL_DEF_NUM AS "
                                             "VARCHAR(11)), 'none') from G_CLASSLEVELS where "
                                             "CLASS_NUM = 1")),
             QStringLiteral("%1|none").arg(import.key));
    // The replacement carries the plain name without a suffix, so the old row must have stopped
    // counting as a twin when the new name was settled.
    QCOMPARE(rowsOf(database, QStringLiteral("select SYLLABUS_NAME from G_SYLLABUS where "
                                             "SYLLABUS_NUM >= 1000000")),
             QStringLiteral("Own Syllabus"));
    // A sum of 0 shows that the old levels are gone together with the V_SCA settings of level
    // 1000001.
    QCOMPARE(rowCountOf(database, {QStringLiteral("G_LEVEL where SYLLABUS_NUM = 1000001"),
                                   QStringLiteral("V_SCA where LEVEL_DEF_NUM = 1000001")}),
             0);
}

// Topic 204 is used for most rows here. The allowed tables depend on the topic of the level, so a
// table that exists and is valid elsewhere is still refused, and the wording is the same for rows
// nested in the level and rows beside it.
void TestXmlImportSyllabus::foreignTablesUnderALevelAreRefused_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("message");

    const QString foreign =
        QStringLiteral("InputLevel: Invalid syllabus sub-node '%1', expected G_LEVEL");
    QTest::newRow("user under a level")
        << syllabusDocument(60, 204, "<G_USER USER_NUM=\"1000009\" LOGIN_NAME=\"X\" USER_ACCESS=\"3\"/>")
        << foreign.arg("G_USER");
    QTest::newRow("settings under a level")
        << syllabusDocument(60, 204, "<G_SETTINGS APP_NUM=\"1\"/>") << foreign.arg("G_SETTINGS");
    QTest::newRow("settings beside the levels")
        << syllabusDocument(114, 204, "<G_SETTINGS APP_NUM=\"1\" LEVEL_DEF_NUM=\"1000060\"/>")
        << foreign.arg("G_SETTINGS");
    QTest::newRow("another topic's level table")
        << syllabusDocument(60, 204, "<V_INTCOM STARTNOTE_SAME=\"1\"/>") << foreign.arg("V_INTCOM");
    // L_CHORD is a proper detail table under topic 211, where the settings test below gets as far
    // as the check of its CHORD_NUM. Under 204 the table itself is refused.
    QTest::newRow("a detail table the topic does not name")
        << syllabusDocument(114, 204, "<L_CHORD LEVEL_DEF_NUM=\"1000060\" CHORD_NUM=\"1\"/>")
        << foreign.arg("L_CHORD");
    QTest::newRow("course in an old syllabus")
        << QByteArray("<KorvelSyllabus DBVersion=\"60\"><G_DRILL_OPTIONS DRILL_OPTIONS_NUM=\"1000051\"/>"
                      "<G_SYLLABUS SYLLABUS_NUM=\"1000050\" SYLLABUS_NAME=\"Old\" DRILL_OPTIONS_NUM=\"1000051\">"
                      "<G_COURSE COURSE_NUM=\"1000001\"/></G_SYLLABUS></KorvelSyllabus>")
        << foreign.arg("G_COURSE");
    QTest::newRow("solfege row with a sub-node")
        << QByteArray("<KorvelSyllabus DBVersion=\"114\"><G_DRILL_OPTIONS DRILL_OPTIONS_NUM=\"1000051\"/>"
                      "<G_SYLLABUS SYLLABUS_NUM=\"1000050\" SYLLABUS_NAME=\"Old\" DRILL_OPTIONS_NUM=\"1000051\">"
                      "<G_DRILL_SOLFEGE SYLLABLES_MOVABLE=\"1\"><G_USER/></G_DRILL_SOLFEGE>"
                      "</G_SYLLABUS></KorvelSyllabus>")
        << "InputLevel: Node 'G_DRILL_SOLFEGE' has unexpected sub-nodes";
    // A library question travels by its number, which only a built-in one
    // keeps.
    QTest::newRow("a built-in library question this installation lacks")
        << syllabusDocument(114, 204,
                            "<L_CONTENT_QUESTION LEVEL_DEF_NUM=\"1000060\" QUESTION_SEQ_NUM=\"1\" "
                            "QUESTION_NUM=\"999998\"/>")
        << "A level of 'Old Syllabus' names the built-in library question 999998, which this "
           "installation does not have.";
    QTest::newRow("the same in an old file")
        << syllabusDocument(60, 204,
                            "<L_CONTENT_QUESTION QUESTION_SEQ_NUM=\"1\" QUESTION_NUM=\"999998\"/>")
        << "A level of 'Old Syllabus' names the built-in library question 999998, which this "
           "installation does not have.";
    // The number decides which refusal applies: 999998 lies below 1000000 and is reported as a
    // missing built-in question, while 1000001 is custom content and is refused as unsupported.
    QTest::newRow("a school's own library question")
        << syllabusDocument(114, 204,
                            "<L_CONTENT_QUESTION LEVEL_DEF_NUM=\"1000060\" QUESTION_SEQ_NUM=\"1\" "
                            "QUESTION_NUM=\"1000001\"/>")
        << "The item that you are importing contains custom library content or questions, "
           "which are not currently supported.";
    // Version 49 keeps the document short, as it needs no drill options. The second syllabus
    // repeats the old number 1000050, which may be mapped to a new number just once. The expected
    // text ends with a blank that must stay, since the comparison is exact.
    QTest::newRow("one syllabus twice")
        << QByteArray("<KorvelSyllabus DBVersion=\"49\"><G_SYLLABUS SYLLABUS_NUM=\"1000050\" "
                      "SYLLABUS_NAME=\"A\"/><G_SYLLABUS SYLLABUS_NUM=\"1000050\" "
                      "SYLLABUS_NAME=\"B\"/></KorvelSyllabus>")
        << "Old key 1000050 already in map for field 'G_SYLLABUS.SYLLABUS_NUM' ";
}

void TestXmlImportSyllabus::foreignTablesUnderALevelAreRefused()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, message);
    refusesWholly(document, message);
}

// A level's settings and its drill options take what the program writes
// and the catalogue rows this installation holds: a choice just beside
// them, or a built-in scale or chord missing here, is refused where it
// stands.
void TestXmlImportSyllabus::levelSettingsOutsideTheirDomainsAreRefused_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("message");

    // Checks of a value name the row, table and column, whereas checks of a reference name the
    // element and attribute. The choice used here is the first one past the allowed end: 3 where 0
    // to 2 is valid.
    QTest::newRow("cadence terminology")
        << syllabusDocument(114, 218, "<V_CAD LEVEL_DEF_NUM=\"1000060\" TERMINOLOGY=\"3\"/>")
        << "Row 1 of table 'V_CAD' (line 1), column 'TERMINOLOGY': '3' is not a whole number "
           "from 0 to 2.";
    QTest::newRow("range type")
        << syllabusDocument(114, 205, "<V_SCASIN LEVEL_DEF_NUM=\"1000060\" RANGE=\"X\"/>")
        << "Row 1 of table 'V_SCASIN' (line 1), column 'RANGE': 'X' is not one of U, D, V, C.";
    // The value 14 lies between the allowed 13 and 19, so a check of lower and upper bounds would
    // let it through. The column needs a list of single values.
    QTest::newRow("applied chord slot")
        << syllabusDocument(114, 213,
                            "<L_HARMONY_APPCHORD LEVEL_DEF_NUM=\"1000060\" TONALITY=\"1\" "
                            "APPLIED_CHORD=\"14\" CHORD_NUM=\"1\"/>")
        << "Row 1 of table 'L_HARMONY_APPCHORD' (line 1), column 'APPLIED_CHORD': '14' is not "
           "one of 13, 19, 30.";
    // Accuracy 5 is the highest valid value and is imported by the pulse accuracy rows above, so 6
    // is the first to be refused.
    QTest::newRow("tapping accuracy")
        << syllabusDocument(114, 243,
                            "<L_RHYTHM_TIME LEVEL_DEF_NUM=\"1000060\" TIME_SIG_NUM=\"8\" "
                            "ACCURACY=\"6\"/>")
        << "Row 1 of table 'L_RHYTHM_TIME' (line 1), column 'ACCURACY': '6' is not a whole "
           "number from 0 to 5.";
    QTest::newRow("settings flag")
        << syllabusDocument(114, 218, "<V_CAD LEVEL_DEF_NUM=\"1000060\" MAJOR=\"2\"/>")
        << "Row 1 of table 'V_CAD' (line 1), column 'MAJOR': '2' is not a whole number from 0 "
           "to 1.";
    // The number 999 lies in the built-in range, so the file is not expected to bring the row
    // itself. It gets the same message as the custom scale 1000077 in the conversion test.
    QTest::newRow("a built-in scale this installation lacks")
        << syllabusDocument(114, 204, "<L_SCALE LEVEL_DEF_NUM=\"1000060\" SCALE_NUM=\"999\"/>")
        << "Element 'L_SCALE' (line 1), attribute 'SCALE_NUM': 999 names no row that the file "
           "or this installation holds.";
    QTest::newRow("a built-in chord this installation lacks")
        << syllabusDocument(114, 211, "<L_CHORD LEVEL_DEF_NUM=\"1000060\" CHORD_NUM=\"999\"/>")
        << "Element 'L_CHORD' (line 1), attribute 'CHORD_NUM': 999 names no row that the file "
           "or this installation holds.";
    // The document has no level at all, which shows that the drill options are checked on their
    // own account.
    QTest::newRow("do style of the drill options")
        << QByteArray("<KorvelSyllabus DBVersion=\"114\"><G_DRILL_OPTIONS DRILL_OPTIONS_NUM="
                      "\"1000051\" SOLFEGE_DO_STYLE=\"3\"/><G_SYLLABUS SYLLABUS_NUM=\"1000050\" "
                      "SYLLABUS_NAME=\"Old\" DRILL_OPTIONS_NUM=\"1000051\"/></KorvelSyllabus>")
        << "Row 1 of table 'G_DRILL_OPTIONS' (line 1), column 'SOLFEGE_DO_STYLE': '3' is not a "
           "whole number from 0 to 2.";
}

void TestXmlImportSyllabus::levelSettingsOutsideTheirDomainsAreRefused()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, message);
    refusesWholly(document, message);
}

// The checks inside return from this helper only, not from the calling slot. Callers should
// therefore do nothing after it that relies on success; the failure itself is still recorded for
// the running test.
void TestXmlImportSyllabus::refusesWholly(const QByteArray &document, const QString &message)
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    const QMap<QString, int> before = everyTableRowCount(seed.database());
    const TImport import = importSyllabus(seed.database(), document);
    QCOMPARE(import.message, generalMessage + message);
    QCOMPARE(import.key, -1);
    // Compares the row count of every table, so a refusal that comes late, after some rows were
    // already inserted, must have undone them.
    QCOMPARE(everyTableRowCount(seed.database()), before);
}

// The moc include that follows is required because a class with Q_OBJECT is defined in a source
// file instead of a header. Without it the meta object code of the class would be missing at link
// time.
KORVEL_TEST_MAIN(TestXmlImportSyllabus)
#include "tst_xmlimportsyllabus.moc"
