/*
 * Exports syllabi, courses and tests from a fixture database and checks the XML that comes out,
 * mainly as flat lists of child rows in document order. Order matters because a row has to follow
 * the rows it refers to: dictionary entries, then drill options before their syllabus or course,
 * and a test before the course that uses it. The expected lists at the top are shared by the
 * tests, so a change to the fixture's custom syllabus has to be made there. Files are read back
 * through fileRoot, except in testFile, which looks at the exporter's document in memory. An empty
 * string from an export means success.
 */
#include "core/base/taskresult.h"
#include "data/topics/topicmanager.h"
#include "exchange/xmlexport.h"
#include "support/exchangefixture.h"
#include "support/testregistry.h"

#include <QDir>
#include <QDomDocument>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

// Syllabi, courses and tests of the fixture exported as exchange files:
// the rows they depend on come first, each once, every row carries every
// column (NULL as an empty value), and the edge cases of the content
// references, the levels' tables and the entries.
class TestXmlExport : public QObject
{
    Q_OBJECT

private slots:
    void syllabusFile();
    void courseFile();
    void testFile();
    void edgeCases_data();
    void edgeCases();
};

namespace {

// The order of the keys counts: a row is labelled with the first key it carries. A G_LEVEL row has
// both a level and a syllabus number and shows the level; a chord-scale relation shows its chord.
// A row with none of the keys appears as its bare name.
const QStringList rowKeys{"LEVEL_DEF_NUM", "SYLLABUS_NUM", "COURSE_NUM", "CHORD_NUM",
                          "SCALE_NUM", "CONCEPT_NUM", "TERM_NUM", "DRILL_OPTIONS_NUM"};

// The dictionary rows of the fixture, as every file of its syllabus starts.
const QStringList dictionaryRows{"C_SCALE 1000001",
                                 "C_CHORD 1000001",
                                 "C_CONCEPT 1000001",
                                 "C_TERM 1000001",
                                 "C_CHORDSCALE_RELATION 1",
                                 "C_CHORDSCALE_RELATION 1000001"};

// The custom syllabus's rows below its element: solfege, countries, the
// levels in topic order, their level rows, then the link tables in the order the
// topics first name them.
const QStringList customSyllabusRows{
    "G_DRILL_SOLFEGE 1000001", "G_DRILL_SOLFEGE 1000001", "G_SYLLABUS_COUNTRY 1000001",
    "G_SYLLABUS_COUNTRY 1000001", "G_LEVEL 1000002",
    "G_LEVEL 1000003",         "G_LEVEL 1000004",         "G_LEVEL 1000001",
    "V_INTREC 1000002",        "V_SCA 1000003",           "V_SCA 1000004",
    "V_CHOREC 1000001",        "L_CONTENT_QUESTION 1000003", "L_CONTROLLER 1000001",
    "L_INTERVAL 1000002",      "L_SCALE 1000003",         "L_SCALE 1000004",
    "L_SCALE 1000004",         "L_CHORD 1000001",         "L_CHORD 1000001",
    "L_CHORD_CONTEXT 1000001", "L_KEY 1000001"};

// Returns the first match in document order, or a null element when there is none.
QDomElement childOf(const QDomElement &parent, const QString &name, const QString &key,
                    const QString &value)
{
    for (QDomElement child = parent.firstChildElement(name); !child.isNull();
         child = child.nextSiblingElement(name)) {
        if (child.attribute(key) == value)
            return child;
    }
    // A null element answers with empty attributes and no children, so a check that something is
    // absent would also pass on a row that was never found. Make sure that the row exists before
    // relying on such a check.
    return QDomElement();
}

// Gives both ends of a relation, as the row lists show the chord number alone: 1/1000001 is chord
// 1 with scale 1000001.
QStringList relations(const QDomElement &root)
{
    QStringList pairs;
    for (QDomElement child = root.firstChildElement(QStringLiteral("C_CHORDSCALE_RELATION"));
         !child.isNull(); child = child.nextSiblingElement(QStringLiteral("C_CHORDSCALE_RELATION")))
        pairs.append(child.attribute(QStringLiteral("CHORD_NUM")) + QLatin1Char('/')
                     + child.attribute(QStringLiteral("SCALE_NUM")));
    return pairs;
}

int columnCount(const QSqlDatabase &database, const QString &table)
{
    // Asks the database itself, so a column added to a table is expected in the export without a
    // change here.
    return database.record(table).count();
}

// The root of the file, read as the scrambled form.
QDomElement fileRoot(const QString &path, QDomDocument &document)
{
    // The caller owns the document and keeps it while it works with the returned root. Content
    // that does not parse leaves a root without a name, which the checks of the tag name then
    // catch.
    document.setContent(unscrambledFile(path));
    return document.documentElement();
}

} // namespace

void TestXmlExport::syllabusFile()
{
    ExchangeFixture fixture;
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("syllabus.xml"));
    // The static form takes the database and the topics with the call; testFile and edgeCases make
    // an exporter object instead.
    QCOMPARE(TXmlExport::exportSyllabus(fixture.seed.database(), ExchangeFixture::syllabusNum, path,
                                        fixture.topics, nullptr),
             QString());

    QDomDocument document;
    const QDomElement root = fileRoot(path, document);
    QCOMPARE(root.tagName(), QStringLiteral("KorvelSyllabus"));
    QCOMPARE(root.attributes().count(), 1);
    // The version of the seed's database, as text. It is fixed here and in courseFile, so both
    // have to follow when the database version moves.
    QCOMPARE(root.attribute(QStringLiteral("DBVersion")), QStringLiteral("114"));
    QCOMPARE(childRows(root, rowKeys),
             dictionaryRows + QStringList({"G_DRILL_OPTIONS 1000001", "G_SYLLABUS 1000001"}));
    // Both relations join one custom row to a built-in one, the scale's relation first. The
    // built-in partner is named by its number only and has no row of its own in the file.
    QCOMPARE(relations(root), QStringList({"1/1000001", "1000001/1"}));

    const QDomElement scale = root.firstChildElement(QStringLiteral("C_SCALE"));
    QStringList homeKeys = childRows(scale, {"DEGREE"});
    // Sorted before the comparison, so the order of the home keys among themselves is left open.
    homeKeys.sort();
    QCOMPARE(homeKeys, QStringList({"C_SCALE_HOMEKEYS 1", "C_SCALE_HOMEKEYS 4"}));
    QCOMPARE(scale.attribute(QStringLiteral("SCALE_NAME")), QStringLiteral("Exchange Scale"));
    const QDomElement chord = root.firstChildElement(QStringLiteral("C_CHORD"));
    // C_CHORD_USER carries none of the three keys and so shows without a number.
    QCOMPARE(childRows(chord, {"CHORD_CONTEXT_NUM", "VOICING_NUM", "SYMBOL_NUM"}),
             QStringList({"C_CHORD_CONTEXT_L 1", "C_CHORD_CONTEXT_L 3", "C_CHORD_USER",
                          "C_CHORD_VOICING 1000001", "C_CHORD_VOICING 1000002",
                          "C_CHORD_SYMBOL 1000001", "C_CHORD_SYMBOL 1000002"}));
    // Symbol 1 is built in and 1000002 belongs to the custom chord; the options list both.
    QCOMPARE(childRows(root.firstChildElement(QStringLiteral("G_DRILL_OPTIONS")),
                       {"SYMBOL_NUM", "TIME_SIG_NUM"}),
             QStringList({"G_DRILL_CHORD_SYMBOL 1", "G_DRILL_CHORD_SYMBOL 1000002",
                          "G_DRILL_TIME_SIG_GROUPING 7"}));

    const QDomElement syllabus = root.firstChildElement(QStringLiteral("G_SYLLABUS"));
    QCOMPARE(childRows(syllabus, rowKeys), customSyllabusRows);
    // Every column, NULL as an empty value.
    const QSqlDatabase database = fixture.seed.database();
    // Equal counts show that no column is left out, null ones included.
    QCOMPARE(syllabus.attributes().count(), columnCount(database, QStringLiteral("G_SYLLABUS")));
    // Needed beside the next check, because attribute() gives an empty string both for a null
    // column and for an attribute that is not there.
    QVERIFY(syllabus.hasAttribute(QStringLiteral("CREATED_BY")));
    QCOMPARE(syllabus.attribute(QStringLiteral("CREATED_BY")), QString());
    QCOMPARE(syllabus.attribute(QStringLiteral("SYLLABUS_DESC")), QStringLiteral("Levels to take along"));
    const QDomElement level = childOf(syllabus, QStringLiteral("G_LEVEL"),
                                      QStringLiteral("LEVEL_DEF_NUM"), QStringLiteral("1000004"));
    QCOMPARE(level.attributes().count(), columnCount(database, QStringLiteral("G_LEVEL")));
    QCOMPARE(level.attribute(QStringLiteral("LEVEL_NAME")), QStringLiteral("Scales two"));
    QCOMPARE(level.attribute(QStringLiteral("USER_NUM")), QString());
    // A zero is written as 0, and so stays distinct from null, which is written as empty.
    QCOMPARE(root.firstChildElement(QStringLiteral("G_DRILL_OPTIONS")).attribute(QStringLiteral("RHYTHM_US")),
             QStringLiteral("0"));
}

void TestXmlExport::courseFile()
{
    ExchangeFixture fixture;
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("course.xml"));
    QCOMPARE(TXmlExport::exportCourse(fixture.seed.database(), ExchangeFixture::courseNum, path,
                                      fixture.topics, nullptr),
             QString());

    QDomDocument document;
    const QDomElement root = fileRoot(path, document);
    QCOMPARE(root.tagName(), QStringLiteral("KorvelCourse"));
    QCOMPARE(root.attribute(QStringLiteral("DBVersion")), QStringLiteral("114"));
    // The syllabi of the course's and its test's entries in number order,
    // the test, then the course.
    QCOMPARE(childRows(root, rowKeys),
             dictionaryRows
                 + QStringList({"G_DRILL_OPTIONS 15", "G_SYLLABUS 15", "G_DRILL_OPTIONS 1000001",
                                "G_SYLLABUS 1000001", "G_DRILL_OPTIONS 1000003", "G_COURSE 1000002",
                                "G_DRILL_OPTIONS 1000002", "G_COURSE 1000001"}));

    // The built-in syllabus only to its levels, the custom one in full.
    const QDomElement standard = childOf(root, QStringLiteral("G_SYLLABUS"),
                                         QStringLiteral("SYLLABUS_NUM"), QStringLiteral("15"));
    // Without keys childRows gives bare names, so removing the duplicates leaves the kinds of rows
    // in the order they first appear. The lack of any V_ or L_ name shows that a built-in syllabus
    // stops at its levels.
    QStringList standardNames;
    for (const QString &row : childRows(standard, {}))
        standardNames.append(row);
    standardNames.removeDuplicates();
    QCOMPARE(standardNames, QStringList({"G_DRILL_SOLFEGE", "G_LEVEL"}));
    QVERIFY(childOf(standard, QStringLiteral("G_LEVEL"), QStringLiteral("LEVEL_DEF_NUM"),
                    QString::number(ExchangeFixture::builtInLevel))
                .isElement());
    QCOMPARE(childRows(childOf(root, QStringLiteral("G_SYLLABUS"), QStringLiteral("SYLLABUS_NUM"),
                               QStringLiteral("1000001")),
                       rowKeys),
             customSyllabusRows);

    const QDomElement course = childOf(root, QStringLiteral("G_COURSE"), QStringLiteral("COURSE_NUM"),
                                       QStringLiteral("1000001"));
    // Entry 3 is the one on a test and has no drill row. There is no entry 4 in the fixture, and
    // an edge case below uses that free number.
    QCOMPARE(childRows(course, {"ENTRY_NUM", "TIMESLOT_SEQ", "SYLLABLES_MOVABLE"}),
             QStringList({"G_COURSE_ENTRY 1", "G_COURSE_ENTRY 2", "G_COURSE_ENTRY 3",
                          "G_COURSE_ENTRY 5", "G_COURSE_ENTRY_DRILL 1", "G_COURSE_ENTRY_DRILL 2",
                          "G_COURSE_ENTRY_DRILL 5", "G_COURSE_TIMESLOT 1", "G_COURSE_TIMESLOT 2",
                          "G_COURSE_ENTRY_QUESTION 5", "G_COURSE_COUNTRY", "G_DRILL_SOLFEGE 1"}));
    // The course's drill options carry their symbols and groupings; the
    // built-in ones of the standard syllabus do not.
    QCOMPARE(childRows(childOf(root, QStringLiteral("G_DRILL_OPTIONS"),
                               QStringLiteral("DRILL_OPTIONS_NUM"), QStringLiteral("1000002")),
                       {"SYMBOL_NUM", "TIME_SIG_NUM"}),
             QStringList({"G_DRILL_CHORD_SYMBOL 1000001", "G_DRILL_TIME_SIG_GROUPING 7"}));
    // The row list above has already shown that options 15 are in the file, so a null first child
    // here really means a row without children.
    QVERIFY(childOf(root, QStringLiteral("G_DRILL_OPTIONS"), QStringLiteral("DRILL_OPTIONS_NUM"),
                    QStringLiteral("15"))
                .firstChildElement()
                .isNull());
    const QDomElement timeslot = course.firstChildElement(QStringLiteral("G_COURSE_TIMESLOT"));
    QCOMPARE(timeslot.attributes().count(),
             columnCount(fixture.seed.database(), QStringLiteral("G_COURSE_TIMESLOT")));
    // An empty value for a null date; the attribute count above shows that the attribute itself is
    // there.
    QCOMPARE(timeslot.attribute(QStringLiteral("START_DATE")), QString());
    QCOMPARE(timeslot.attribute(QStringLiteral("DAY_OF_WEEK")), QStringLiteral("3"));
    // Steps from entry 1 to entry 3. The steps name no tag, so they rely on the entries standing
    // next to each other, as the list above has them.
    QCOMPARE(course.firstChildElement(QStringLiteral("G_COURSE_ENTRY")).nextSiblingElement()
                 .nextSiblingElement().attribute(QStringLiteral("TEST_NUM")),
             QStringLiteral("1000002"));
}

// Gives an empty path and reads the result from the exporter's document instead of a file.
void TestXmlExport::testFile()
{
    ExchangeFixture fixture;
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    TXmlExport exporter(fixture.seed.database(), fixture.topics, nullptr);
    QCOMPARE(exporter.exportTest(ExchangeFixture::testNum, QString()), QString());
    const QDomElement root = exporter.document().documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("KorvelTest"));
    // No dictionary rows come first this time: the test leads only to the built-in syllabus 15, so
    // nothing custom has to travel with it.
    QCOMPARE(childRows(root, rowKeys),
             QStringList({"G_DRILL_OPTIONS 15", "G_SYLLABUS 15", "G_DRILL_OPTIONS 1000003",
                          "G_COURSE 1000002"}));
    // The test is the last child of the root, as the list above shows.
    QCOMPARE(childRows(root.lastChildElement(), {"ENTRY_NUM"}),
             QStringList({"G_COURSE_ENTRY 1", "G_COURSE_ENTRY_DRILL 1"}));
}

void TestXmlExport::edgeCases_data()
{
    // Setup holds statements run before the export, and error the beginning of the expected
    // message, empty for success. An empty pairs list means that the relations are not compared,
    // not that there are none.
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("pairs");

    const QStringList syllabusRows =
        dictionaryRows + QStringList({"G_DRILL_OPTIONS 1000001", "G_SYLLABUS 1000001"});
    // Question 1000000 is refused as custom, so the boundary itself already counts. The level is
    // pointed at a question that exists, which leaves its number as the only reason to refuse.
    QTest::newRow("custom library question refused")
        << QStringList{"INSERT INTO C_CONTENT_QUESTION (QUESTION_NUM) VALUES (1000000)",
                       "UPDATE L_CONTENT_QUESTION SET QUESTION_NUM = 1000000 WHERE LEVEL_DEF_NUM = 1000003"}
        << "syllabus" << ExchangeFixture::syllabusNum
        << "There was an error when exporting your syllabus.\n\nError: The item that you are "
           "exporting contains custom library content or questions, which are not currently "
           "supported.\nXML file: "
        << QStringList() << QStringList();
    // The course reaches the same level through its custom syllabus, and the message speaks of the
    // course being exported, not of the syllabus.
    QTest::newRow("refused in a course too")
        << QStringList{"INSERT INTO C_CONTENT_QUESTION (QUESTION_NUM) VALUES (1000000)",
                       "UPDATE L_CONTENT_QUESTION SET QUESTION_NUM = 1000000 WHERE LEVEL_DEF_NUM = 1000003"}
        << "course" << ExchangeFixture::courseNum
        << "There was an error when exporting your course.\n\nError: The item that you are "
           "exporting contains custom library content or questions, which are not currently "
           "supported.\nXML file: "
        << QStringList() << QStringList();
    // The procedure gets a body without any table before the drop, so that it no longer refers to
    // G_DRILL_SOLFEGE when the table goes. The statement text follows the expected beginning, so
    // the path comes later in the message.
    QTest::newRow("a failing statement names its step")
        << QStringList{"ALTER PROCEDURE PROC_DRILL_OPTIONS_COPY (OLD_OPTIONS INTEGER) RETURNS "
                       "(NEW_OPTIONS INTEGER) AS BEGIN NEW_OPTIONS = NULL; END",
                       "DROP TABLE G_DRILL_SOLFEGE"}
        << "syllabus" << ExchangeFixture::syllabusNum
        << "There was an error when exporting your syllabus.\n\nError: OutputSyllabus: Unable to "
           "prepare select on G_DRILL_SOLFEGE\nPreparing query: "
        << QStringList() << QStringList();
    // The tables are still those of the current database; only the stored number says 49. The
    // missing G_DRILL_OPTIONS row thus comes from the exporter looking at the version.
    QTest::newRow("a database before version 50")
        << QStringList{"UPDATE G_VERSION SET VERSION_NUM = 49"} << "syllabus"
        << ExchangeFixture::syllabusNum << QString()
        << (dictionaryRows + QStringList({"G_SYLLABUS 1000001"})) << QStringList();
    // An unknown number is no error: the export succeeds and the root has no rows.
    QTest::newRow("a syllabus with no row") << QStringList() << "syllabus" << 4242 << QString()
                                            << QStringList() << QStringList();
    // The added relation has a custom row at both ends and is written from both sides: the scale
    // gives 1/1000001 and 1000001/1000001, then the chord gives 1000001/1 and 1000001/1000001
    // again.
    QTest::newRow("custom chord and scale related twice")
        << QStringList{"INSERT INTO C_CHORDSCALE_RELATION (CHORD_NUM, SCALE_NUM) VALUES (1000001, 1000001)"}
        << "syllabus" << ExchangeFixture::syllabusNum << QString()
        << (dictionaryRows + QStringList({"C_CHORDSCALE_RELATION 1000001", "C_CHORDSCALE_RELATION 1000001",
                                          "G_DRILL_OPTIONS 1000001", "G_SYLLABUS 1000001"}))
        << QStringList({"1/1000001", "1000001/1000001", "1000001/1", "1000001/1000001"});
    // The level now names only the built-in chord 1. Its relation to scale 1000001 brings that
    // scale along, after the concept and the term, while the chord itself gets no row. Symbol
    // 1000002 is deleted from the drill options because it would bring the custom chord back.
    QTest::newRow("a relation's built-in chord adds only its custom scale")
        << QStringList{"DELETE FROM L_SCALE WHERE SCALE_NUM = 1000001",
                       "DELETE FROM L_CHORD WHERE CHORD_NUM = 1000001",
                       "DELETE FROM D_CHOSCAREL_RELATION",
                       "DELETE FROM G_DRILL_CHORD_SYMBOL WHERE SYMBOL_NUM = 1000002",
                       "INSERT INTO D_CHOSCAREL_RELATION (LEVEL_DEF_NUM, CHORD_NUM) VALUES (1000001, 1)"}
        << "syllabus" << ExchangeFixture::syllabusNum << QString()
        << QStringList({"C_CONCEPT 1000001", "C_TERM 1000001", "C_SCALE 1000001",
                        "C_CHORDSCALE_RELATION 1", "G_DRILL_OPTIONS 1000001", "G_SYLLABUS 1000001"}) << QStringList();
    // The same setup with symbol 1000002 left in the drill options. It belongs to chord 1000001,
    // so that chord travels too, ahead of the scale, and its relation comes before the scale's.
    QTest::newRow("a chord only the drill options name travels for its symbol")
        << QStringList{"DELETE FROM L_SCALE WHERE SCALE_NUM = 1000001",
                       "DELETE FROM L_CHORD WHERE CHORD_NUM = 1000001",
                       "DELETE FROM D_CHOSCAREL_RELATION",
                       "INSERT INTO D_CHOSCAREL_RELATION (LEVEL_DEF_NUM, CHORD_NUM) VALUES (1000001, 1)"}
        << "syllabus" << ExchangeFixture::syllabusNum << QString()
        << QStringList({"C_CONCEPT 1000001", "C_TERM 1000001", "C_CHORD 1000001", "C_SCALE 1000001",
                        "C_CHORDSCALE_RELATION 1000001", "C_CHORDSCALE_RELATION 1",
                        "G_DRILL_OPTIONS 1000001", "G_SYLLABUS 1000001"})
        << QStringList();
    // As a school held it before the keys refused it.
    QTest::newRow("a test entry on a missing test")
        << QStringList{"ALTER TABLE G_COURSE_ENTRY DROP CONSTRAINT FK_G_COURSE_ENTRY_TEST",
                       "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, TEST_NUM) "
                       "VALUES (1000001, 4, 2, 1000099)"}
        << "course" << ExchangeFixture::courseNum << QString()
        << (dictionaryRows
            + QStringList({"G_DRILL_OPTIONS 15", "G_SYLLABUS 15", "G_DRILL_OPTIONS 1000001",
                           "G_SYLLABUS 1000001", "G_DRILL_OPTIONS 1000003", "G_COURSE 1000002",
                           "G_DRILL_OPTIONS 1000002", "G_COURSE 1000001"})) << QStringList();
    // Like the unknown syllabus: an empty file and no error.
    QTest::newRow("a course with no row")
        << QStringList() << "course" << 4242 << QString() << QStringList() << QStringList();
}

void TestXmlExport::edgeCases()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, kind);
    QFETCH(int, number);
    QFETCH(QString, error);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, pairs);
    ExchangeFixture fixture;
    // The fixture is made anew for each data row, so a dropped table or constraint does not reach
    // the next one.
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    // The order of the statements matters: for the missing test, the foreign key has to go before
    // entry 4 can name test 1000099. qAsConst keeps the loop from detaching the list.
    for (const QString &sql : qAsConst(setup))
        QCOMPARE(fixture.seed.exec(sql), QString());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("export.xml"));

    TXmlExport exporter(fixture.seed.database(), fixture.topics, nullptr);
    // A kind other than syllabus or course exports a test.
    const QString text = kind == QLatin1String("syllabus") ? exporter.exportSyllabus(number, path)
                         : kind == QLatin1String("course") ? exporter.exportCourse(number, path)
                                                           : exporter.exportTest(number, path);
    if (!error.isEmpty()) {
        // Only the beginning is compared, as the end holds the path of the temporary folder.
        QVERIFY2(text.startsWith(error), qPrintable(text));
        // An expected text that ends in the label must be followed by the path as the last thing
        // in the message. Otherwise a statement stands between them, and the label with the path
        // is looked for anywhere.
        QVERIFY(error.endsWith(QLatin1String("XML file: ")) ? text.endsWith(path)
                                                            : text.contains(QLatin1String("\nXML file: ") + path));
        // A refused export must leave no file behind, not even a partial one.
        QVERIFY(!QFile::exists(path));
        return;
    }
    QCOMPARE(text, QString());
    QDomDocument document;
    const QDomElement root = fileRoot(path, document);
    QCOMPARE(childRows(root, rowKeys), rows);
    if (!pairs.isEmpty())
        QCOMPARE(relations(root), pairs);
    if (root.attribute(QStringLiteral("DBVersion")) == QLatin1String("49")) {
        // No chord contexts, drill options or solfege yet (the countries
        // are there), and no link table is as old as the database.
        QVERIFY(root.firstChildElement(QStringLiteral("C_CHORD")).firstChildElement().isNull());
        // Takes 10 rows from index 2: the two countries, the four levels and their four level
        // rows. That skips the two solfege rows in front and cuts off the link tables, which start
        // at index 12. A change to customSyllabusRows has to keep these two numbers in step.
        QCOMPARE(childRows(root.firstChildElement(QStringLiteral("G_SYLLABUS")), rowKeys),
                 customSyllabusRows.mid(2, 10));
    }
}

KORVEL_TEST_MAIN(TestXmlExport)
#include "tst_xmlexport.moc"
