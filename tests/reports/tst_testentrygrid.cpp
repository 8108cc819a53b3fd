/*
 * Feeds made-up report rows to TTestEntryGrid and compares the cells, headers, totals and
 * percentage texts it builds. An EntryRow holds the values of one row, entrySelect writes it as a
 * select, and fill joins the selects, runs them in the grid's own query and has the grid read
 * them. The tables are compared as string lists, so a wrong, missing or extra column shows up in
 * one check. The tests share one seed database, which they use only to run these selects, and each
 * makes a grid of its own.
 */
#include "reports/testentrygrid.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "support/translationfile.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QSqlError>
#include <QTableWidgetItem>
#include <QTest>

// The test entry grid over rows of the test-entry report written as literal
// selects into the grid's query, offscreen.
class TestTestEntryGrid : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void columnsOfTheScoreDisplay_data();
    void columnsOfTheScoreDisplay();
    void rowsAndTotals();
    void plainScoreCountsQuestions();
    void emptyResult();
    void libraryDrillSpansEntryAndLevel();
    void longLevelNameTooltip_data();
    void longLevelNameTooltip();
    void timeTaken_data();
    void timeTaken();
    void translatedOnlyForListedTests();
    void missingColumnsReadAsNothing();

private:
    // Runs the rows into the grid's query and fills the grid.
    void fill(TTestEntryGrid &grid, const QStringList &rows, int scoreDisplay);

    std::unique_ptr<SeedDatabase> m_seed;
};

namespace {

const int quiz = 1000002;
const int otherQuiz = 1000003;

// The defaults form one consistent entry: 4 of 5 questions right for 8 of 10 marks (80%), 3 of 5
// parts right for 6 marks (60%), and 125 seconds taken, 2:05. Tests change only the fields they
// are about.
struct EntryRow
{
    int testNum = quiz;
    int entryType = 0;
    QString title = QStringLiteral("Part");
    QString syllabus = QStringLiteral("Grade One");
    QString topic = QStringLiteral("Intervals");
    QString level = QStringLiteral("Seconds");
    int questions = 5;
    int marks = 10;
    int complexCorrect = 3;
    int complexTotal = 5;
    int complexMarks = 6;
    int correct = 4;
    int attempted = 5;
    int correctMarks = 8;
    int timeSpent = 125;
    // 0 stands for no limit; the grid then shows the time taken alone.
    int timeLimit = 0;
};

QString entrySelect(const EntryRow &row)
{
    // RDB$DATABASE is Firebird's one-row system table, so each select gives exactly one row. The
    // casts give a text column the same type and width in every select of the union, whatever the
    // length of the name. The four texts are filled in by one arg call, so a percent sign inside
    // one of them is not taken for a later placeholder.
    return QStringLiteral(
               "SELECT %1 AS TEST_NUM, %2 AS ENTRY_TYPE, CAST('%3' AS VARCHAR(100)) AS "
               "ENTRY_TITLE, CAST('%4' AS VARCHAR(100)) AS SYLLABUS_NAME, CAST('%5' AS "
               "VARCHAR(60)) AS TOPIC_NAME, CAST('%6' AS VARCHAR(80)) AS LEVEL_NAME, %7 AS "
               "ENTRY_QUESTIONS, %8 AS MARKS, %9 AS COMPLEX_CORRECT, %10 AS COMPLEX_TOTAL, %11 AS "
               "COMPLEX_MARKS, %12 AS CORRECT, %13 AS ATTEMPTED, %14 AS CORRECT_MARKS, %15 AS "
               "ENTRY_TIME_SPENT_SECONDS, %16 AS ENTRY_TIME_LIMIT_SECONDS FROM RDB$DATABASE")
        .arg(row.testNum)
        .arg(row.entryType)
        .arg(row.title, row.syllabus, row.topic, row.level)
        .arg(row.questions)
        .arg(row.marks)
        .arg(row.complexCorrect)
        .arg(row.complexTotal)
        .arg(row.complexMarks)
        .arg(row.correct)
        .arg(row.attempted)
        .arg(row.correctMarks)
        .arg(row.timeSpent)
        .arg(row.timeLimit);
}

QStringList headers(const TTestEntryGrid &grid)
{
    QStringList texts;
    for (int column = 0; column < grid.body()->columnCount(); ++column)
        texts << grid.body()->horizontalHeaderItem(column)->text();
    return texts;
}

// The summary table keeps its totals in the horizontal header, so they are read like headers and
// not like cells.
QStringList totals(const TTestEntryGrid &grid)
{
    QStringList texts;
    for (int column = 0; column < grid.summary()->columnCount(); ++column)
        texts << grid.summary()->horizontalHeaderItem(column)->text();
    return texts;
}

QStringList cells(const TTestEntryGrid &grid, int row)
{
    QStringList texts;
    for (int column = 0; column < grid.body()->columnCount(); ++column) {
        const QTableWidgetItem *item = grid.body()->item(row, column);
        // Tells a cell without an item from one with an empty text.
        texts << (item ? item->text() : QStringLiteral("<none>"));
    }
    return texts;
}

// Contexts are named after the table and column a name is stored in, and the source is the stored
// name. The entry title has a translation too, so a title that was wrongly translated would read
// "Teil" and be noticed.
const QByteArray entryNames = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>g_syllabus.syllabus_name</name>
    <message>
        <source>Grade One</source>
        <translation>Stufe Eins</translation>
    </message>
</context>
<context>
    <name>g_level.level_name</name>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
</context>
<context>
    <name>g_topics.topic_name</name>
    <message>
        <source>Intervals</source>
        <translation>Intervalle</translation>
    </message>
</context>
<context>
    <name>g_course_entry.entry_title</name>
    <message>
        <source>Part</source>
        <translation>Teil</translation>
    </message>
</context>
</TS>
)";

} // namespace

void TestTestEntryGrid::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
}

void TestTestEntryGrid::cleanupTestCase()
{
    // The grids, with their queries on this database, are local to the tests and gone by now.
    m_seed.reset();
}

void TestTestEntryGrid::fill(TTestEntryGrid &grid, const QStringList &rows, int scoreDisplay)
{
    // The grid's query is replaced by one on the seed's database before it runs; a second fill of
    // the same grid also starts from a new query.
    grid.query() = TSqlQuery(m_seed->database());
    // UNION ALL keeps rows that are equal, which a plain UNION would merge into one. If the
    // statement fails, the method returns here and the grid is not filled.
    QVERIFY2(grid.query().exec(rows.join(QStringLiteral(" UNION ALL "))),
             qPrintable(grid.query().lastError().text()));
    grid.fill(scoreDisplay);
}

void TestTestEntryGrid::columnsOfTheScoreDisplay_data()
{
    // 0 means that this call is left out, which leaves a new grid with its own first columns.
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QStringList>("expected");
    const QStringList both{"Entry",   "Level",    "Questions", "Minutes", "Questions\nScore",
                           "Marks",   "%",        "Detailed\nScore", "Marks", "%"};
    const QStringList detailed{"Entry", "Level", "Questions", "Minutes", "Score", "Marks", "%"};
    QTest::newRow("a new grid") << 0 << 0 << detailed;
    QTest::newRow("question and detailed scores") << 1 << 1 << both;
    QTest::newRow("detailed score") << 1 << 2 << detailed;
    QTest::newRow("scores not shown on a new grid") << 0 << 3 << QStringList{
        "Entry", "Level", "Questions", "Minutes", "Detailed\nScore", "Marks", "%"};
    QTest::newRow("scores not shown keep ten columns") << 1 << 3 << QStringList{
        "Entry", "Level", "Questions", "Minutes", "Questions\nScore", "Marks", "%",
        "Detailed\nScore", "Marks", "%"};
}

// Display 1 shows both scores, 2 the detailed one; another value keeps
// the columns there are and heads the detailed score on two lines.
void TestTestEntryGrid::columnsOfTheScoreDisplay()
{
    QFETCH(int, first);
    QFETCH(int, second);
    TTestEntryGrid grid;
    if (first)
        grid.setScoreDisplay(first);
    if (second)
        grid.setScoreDisplay(second);
    QTEST(headers(grid), "expected");
    // The totals stand under the columns they sum, so both tables must have the same number of
    // columns.
    QCOMPARE(grid.summary()->columnCount(), grid.body()->columnCount());
    QCOMPARE(totals(grid).value(0), QStringLiteral("Total"));
}

// Two entries of 10 and 3 marks: each row and the totals of both.
void TestTestEntryGrid::rowsAndTotals()
{
    EntryRow second;
    second.topic = QStringLiteral("Chords");
    second.level = QStringLiteral("Triads in root position");
    second.questions = 3;
    second.marks = 3;
    second.complexCorrect = 2;
    second.complexTotal = 3;
    second.complexMarks = 2;
    second.correct = 2;
    second.attempted = 3;
    second.correctMarks = 2;
    second.timeSpent = 60;
    second.timeLimit = 300;
    TTestEntryGrid grid;
    // Listens before the first fill, so that the signal of that fill is counted.
    QSignalSpy selection(&grid, &TReportGrid::itemSelectionChanged);
    fill(grid, {entrySelect(EntryRow()), entrySelect(second)}, 1);
    QCOMPARE(grid.body()->rowCount(), 2);
    QCOMPARE(cells(grid, 0), (QStringList{"Intervals\nGrade One", "Seconds", "5", "2:05",
                                          "4 / 5", "8 / 10", "80.00", "3 / 5", "6 / 10",
                                          "60.00"}));
    QCOMPARE(cells(grid, 1),
             (QStringList{"Chords\nGrade One", "Triads in root position", "3", "1:00 / 5:00",
                          "2 / 3", "2 / 3", "66.67", "2 / 3", "2 / 3", "66.67"}));
    // The percentages come from the summed marks, not from the rows' percentages: 10 of 13 is
    // 76.92, while the mean of 80.00 and 66.67 would be 73.33. The times add up to 125 + 60 = 185
    // seconds, 3:05, and the limit of the second entry is left out.
    QCOMPARE(totals(grid), (QStringList{"Total", "", "8", "3:05", "6 / 8", "10 / 13", "76.92",
                                        "5 / 8", "8 / 13", "61.54"}));
    QCOMPARE(grid.questionPercentText, QStringLiteral("76.92"));
    QCOMPARE(grid.detailedPercentText, QStringLiteral("61.54"));
    QCOMPARE(grid.totalQuestionsText, QStringLiteral("8"));
    QCOMPARE(grid.body()->currentRow(), 0);
    QCOMPARE(grid.body()->currentColumn(), 0);
    // Filling two rows and moving to the first cell may tell listeners of a new selection only
    // once.
    QCOMPARE(selection.count(), 1);
    // The grid has read all it needs, and its query must not stay open after the fill.
    QVERIFY(!grid.query().isActive());
    // Held to the height of its header, where the totals are, plus 4 pixels.
    QCOMPARE(grid.summary()->maximumHeight(),
             grid.summary()->horizontalHeader()->height() + 4);
    // A level name of 23 characters shows whole in its tooltip, one of 7
    // needs none.
    QCOMPARE(grid.body()->item(1, 1)->toolTip(), second.level);
    QCOMPARE(grid.body()->item(0, 1)->toolTip(), QString());
    // Filling again replaces the rows.
    fill(grid, {entrySelect(second)}, 2);
    QCOMPARE(grid.body()->rowCount(), 1);
    QCOMPARE(totals(grid), (QStringList{"Total", "", "3", "1:00", "2 / 3", "2 / 3", "66.67"}));
    // Without its column the question percentage is still kept.
    QCOMPARE(grid.questionPercentText, QStringLiteral("66.67"));
}

// Shown alone, the score counts questions: two chord questions, one right
// (notes 1 of 2), and two rhythm questions, none right (beats 0 of 14),
// total 1 of 4 questions, not 1 of 16 parts of two kinds; the detailed
// display keeps each entry's parts.
void TestTestEntryGrid::plainScoreCountsQuestions()
{
    EntryRow chords;
    chords.topic = QStringLiteral("Chords");
    chords.questions = 2;
    chords.attempted = 2;
    chords.correct = 1;
    chords.complexTotal = 2;
    chords.complexCorrect = 1;
    EntryRow rhythm;
    rhythm.topic = QStringLiteral("Rhythm");
    rhythm.questions = 2;
    rhythm.attempted = 2;
    rhythm.correct = 0;
    rhythm.complexTotal = 14;
    rhythm.complexCorrect = 0;
    TTestEntryGrid grid;
    // Column 4 is the only score in this display and reads CORRECT of ATTEMPTED, so the 14 beats
    // of the rhythm entry carry no extra weight.
    fill(grid, {entrySelect(chords), entrySelect(rhythm)}, 2);
    QCOMPARE(grid.body()->item(0, 4)->text(), QStringLiteral("1 / 2"));
    QCOMPARE(grid.body()->item(1, 4)->text(), QStringLiteral("0 / 2"));
    QCOMPARE(totals(grid).value(4), QStringLiteral("1 / 4"));
    // With both scores shown, column 7 is the detailed one and reads COMPLEX_CORRECT of
    // COMPLEX_TOTAL.
    fill(grid, {entrySelect(chords), entrySelect(rhythm)}, 1);
    QCOMPARE(grid.body()->item(1, 7)->text(), QStringLiteral("0 / 14"));
}

void TestTestEntryGrid::emptyResult()
{
    TTestEntryGrid grid;
    EntryRow none;
    // The condition keeps the columns but lets no row through. The totals must then read 0.00
    // without a division by zero, and the time is left empty rather than shown as 0:00.
    fill(grid, {entrySelect(none) + QStringLiteral(" WHERE 1 = 0")}, 1);
    QCOMPARE(grid.body()->rowCount(), 0);
    QCOMPARE(totals(grid), (QStringList{"Total", "", "0", "", "0 / 0", "0 / 0", "0.00", "0 / 0",
                                        "0 / 0", "0.00"}));
    QCOMPARE(grid.questionPercentText, QStringLiteral("0.00"));
    QCOMPARE(grid.detailedPercentText, QStringLiteral("0.00"));
}

void TestTestEntryGrid::libraryDrillSpansEntryAndLevel()
{
    EntryRow library;
    // An entry of type 4 shows its title in place of topic and syllabus, over two columns. The
    // ordinary entry after it checks that the span stays with its own row.
    library.entryType = 4;
    library.title = QStringLiteral("Listening quiz");
    TTestEntryGrid grid;
    fill(grid, {entrySelect(library), entrySelect(EntryRow())}, 2);
    QCOMPARE(grid.body()->item(0, 0)->text(), library.title);
    QCOMPARE(grid.body()->columnSpan(0, 0), 2);
    // The level cell under the span gets no item at all, so code that reads column 1 has to expect
    // null here.
    QVERIFY(!grid.body()->item(0, 1));
    QCOMPARE(grid.body()->columnSpan(1, 0), 1);
    QCOMPARE(grid.body()->item(1, 1)->text(), QStringLiteral("Seconds"));
}

void TestTestEntryGrid::longLevelNameTooltip_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("tooltip");
    // The limit lies between these rows: 20 characters still do without a tooltip, 21 get one.
    QTest::newRow("20 characters") << 20 << false;
    QTest::newRow("21 characters") << 21 << true;
}

void TestTestEntryGrid::longLevelNameTooltip()
{
    QFETCH(int, length);
    QFETCH(bool, tooltip);
    EntryRow row;
    row.level = QString(length, QLatin1Char('x'));
    TTestEntryGrid grid;
    fill(grid, {entrySelect(row)}, 2);
    QCOMPARE(grid.body()->item(0, 1)->text(), row.level);
    QCOMPARE(grid.body()->item(0, 1)->toolTip(), tooltip ? row.level : QString());
}

void TestTestEntryGrid::timeTaken_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("total");
    QTest::newRow("no limit") << 125 << 0 << "2:05" << "2:05";
    QTest::newRow("a limit of five minutes") << 125 << 300 << "2:05 / 5:00" << "2:05";
    // With no time taken the part before the slash is empty, and so is the total.
    QTest::newRow("nothing yet") << 0 << 300 << " / 5:00" << "";
    // More than 60000 seconds, or 1000 minutes, shows as six stars in both the row and the total.
    QTest::newRow("past 60000 seconds") << 60001 << 0 << "******" << "******";
}

void TestTestEntryGrid::timeTaken()
{
    QFETCH(int, seconds);
    QFETCH(int, limit);
    EntryRow row;
    row.timeSpent = seconds;
    row.timeLimit = limit;
    TTestEntryGrid grid;
    fill(grid, {entrySelect(row)}, 2);
    QTEST(grid.body()->item(0, 3)->text(), "shown");
    QTEST(totals(grid).at(3), "total");
}

// The syllabus, level and topic names of a listed test are translated, the
// entry title never; another test's names are shown as stored.
void TestTestEntryGrid::translatedOnlyForListedTests()
{
    EntryRow other;
    other.testNum = otherQuiz;
    EntryRow library;
    library.entryType = 4;
    TTestEntryGrid grid;
    grid.translatedCourses = {quiz};
    {
        // The translation is installed only inside this block, so the names must be translated
        // while the grid is filled. The cells read afterwards keep the texts they got then.
        InstalledTranslation german(entryNames);
        QVERIFY2(german.errorText().isEmpty(), qPrintable(german.errorText()));
        fill(grid, {entrySelect(EntryRow()), entrySelect(other), entrySelect(library)}, 2);
    }
    QCOMPARE(grid.body()->item(0, 0)->text(), QStringLiteral("Intervalle\nStufe Eins"));
    QCOMPARE(grid.body()->item(0, 1)->text(), QStringLiteral("Sekunden"));
    QCOMPARE(grid.body()->item(1, 0)->text(), QStringLiteral("Intervals\nGrade One"));
    QCOMPARE(grid.body()->item(1, 1)->text(), QStringLiteral("Seconds"));
    // The library entry belongs to the listed test and still shows its stored title.
    QCOMPARE(grid.body()->item(2, 0)->text(), QStringLiteral("Part"));
}

// A report without the time columns reads them as nothing.
void TestTestEntryGrid::missingColumnsReadAsNothing()
{
    TTestEntryGrid grid;
    fill(grid, {QStringLiteral("SELECT 4 AS CORRECT, 5 AS ATTEMPTED, 10 AS MARKS FROM "
                               "RDB$DATABASE")},
         1);
    // Missing texts read as empty, which leaves just the line break between topic and syllabus,
    // and missing numbers read as 0. The columns that are there still count: 4 / 5 questions, and
    // 10 as the marks to earn on both sides.
    QCOMPARE(cells(grid, 0), (QStringList{"\n", "", "0", "", "4 / 5", "0 / 10", "0.00", "0 / 0",
                                          "0 / 10", "0.00"}));
}

KORVEL_TEST_MAIN(TestTestEntryGrid)
#include "tst_testentrygrid.moc"
