/*
 * Fills the Home page's report grid with courses, tests, activity and practice rows, and compares
 * headers, cells and totals with expected texts. Course and test fills read objects built by the
 * helpers here. Practice fills read the grid's own query, which runRows must run before each of
 * them. What columns appear depends on a score display number, taken from the course or test
 * itself or, for practice, from the program settings. These settings are shared by the whole
 * program, so they are reset before each run.
 */
#include "core/base/datetimeformats.h"
#include "data/courses/course.h"
#include "data/courses/courseentrytype.h"
#include "data/db/resourcesearchpaths.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabus.h"
#include "data/topics/syllabuslist.h"
#include "student/pages/homeactivity.h"
#include "student/pages/studenthomegrid.h"
#include "support/schoollanguage.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "support/translationfile.h"
#include "theory/duration.h"

#include <QHeaderView>
#include <QLocale>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>

// The Home page's grids read back cell by cell: the columns each score
// display gives, the cell texts of every fill, the totals row and the row
// left current.
class TestStudentHomeGrid : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so a score
    // display or rhythm wording set by one run does not reach the next.
    void init();

    void courseEntries_data();
    void courseEntries();
    void courseWithoutEntries();
    void courseResults_data();
    void courseResults();
    void testEntries_data();
    void testEntries();
    void testResults_data();
    void testResults();
    void activity_data();
    void activity();
    void activityDatesFollowTheLanguage_data();
    void activityDatesFollowTheLanguage();
    void practiceTopics_data();
    void practiceTopics();
    void practiceTopicsKeepTheSelectedTopic();
    void practiceLevels_data();
    void practiceLevels();
    void practiceLevelsTranslateListedSyllabi();
    void fillSignalsSelectionOnce();
};

namespace {

// A column without a header item reads as an empty text, so the list keeps one entry per column
// and a missing header shows up in its place.
QStringList gridHeaders(const TReportGrid &grid)
{
    QStringList texts;
    for (int column = 0; column < grid.body()->columnCount(); ++column) {
        const QTableWidgetItem *item = grid.body()->horizontalHeaderItem(column);
        texts << (item ? item->text() : QString());
    }
    return texts;
}

// A missing item and an item without text both read as empty, so the comparisons do not tell them
// apart.
QStringList gridRow(const TReportGrid &grid, int row)
{
    QStringList texts;
    for (int column = 0; column < grid.body()->columnCount(); ++column) {
        const QTableWidgetItem *item = grid.body()->item(row, column);
        texts << (item ? item->text() : QString());
    }
    return texts;
}

// Totals stand in a summary table of their own, not in a last body row, which is why the row
// counts checked below never include them.
QStringList gridTotals(const TReportGrid &grid)
{
    QStringList texts;
    for (int column = 0; column < grid.summary()->columnCount(); ++column)
        texts << grid.totalText(column);
    return texts;
}

TCourseEntrySummary entrySummary(int number, int type, const QString &typeText,
                                 const QString &title, int questions)
{
    TCourseEntrySummary entry;
    entry.entryNum = number;
    entry.entryType = type;
    entry.entryTypeDesc = typeText;
    entry.title = title;
    entry.questions = questions;
    return entry;
}

// The complex total is given as it is, unlike a count of wrong parts: entryResult(8, 6, 14, 20) is
// shown as 6 / 8 and 14 / 20.
TCourseEntryResult entryResult(int attempted, int correct, int complexCorrect, int complexTotal)
{
    TCourseEntryResult result;
    result.attempted = attempted;
    result.correct = correct;
    result.complexCorrect = complexCorrect;
    result.complexTotal = complexTotal;
    return result;
}

// Three entries: a drill with a result, a lesson, and a drill the attempt
// has no result for.
void fillResultCourse(TCourse &course, int scoreDisplay)
{
    // The display number travels with the course, so the same three entries serve every row of
    // courseResults_data.
    course.SCORE_DISPLAY = scoreDisplay;
    course.entrySummaries = {entrySummary(1, LevelDrillEntry, "Drill", "Intervals", 10),
                             entrySummary(2, LessonEntry, "Lesson", "Read", 0),
                             entrySummary(3, LevelDrillEntry, "Drill", "More", 5)};
    // The first attempt has other figures, 1 of 2 and 3 of 4, so a grid that showed the wrong
    // attempt could not read 6 / 8.
    TCourseAttempt first;
    first.attemptNum = 1;
    first.entryResults = {entryResult(2, 1, 3, 4)};
    TCourseAttempt second;
    second.attemptNum = 2;
    // Results belong to entries by position. The lesson has an empty result to keep its place, and
    // the list ends before the third entry, which is how that drill comes to have none.
    second.entryResults = {entryResult(8, 6, 14, 20), TCourseEntryResult()};
    course.attempts = {first, second};
}

// A test with two entries: a level drill and a library drill.
void fillTest(TCourse &test, int scoreDisplay)
{
    test.COURSE_TYPE = TCourse::TestType;
    test.SCORE_DISPLAY = scoreDisplay;
    TCourseEntrySummary drill = entrySummary(1, LevelDrillEntry, QString(), "ignored", 10);
    // The spaces around the topic name must be gone in the grid's entry text. The title given
    // above must not show at all, since a level drill is named by topic, level and syllabus.
    drill.topicName = QStringLiteral("  Interval Recognition ");
    drill.levelName = QStringLiteral("Level 1");
    drill.syllabusName = QStringLiteral("Grade 1");
    drill.plays = 2;
    // Zero plays is shown as N/A. The two entries have it in opposite columns, so a mix-up of
    // plays and secondary plays would be seen.
    drill.secondaryPlays = 0;
    drill.timeLimitSecs = 61;
    drill.totalMarks = 20;
    TCourseEntrySummary library = entrySummary(2, LibraryDrillEntry, QString(), "Listening", 4);
    library.plays = 0;
    library.secondaryPlays = 1;
    library.timeLimitSecs = 0;
    // The marks have a total of their own, apart from the question count: 20 for the 10 questions
    // of the drill and 8 for the 4 of this one, 28 together.
    library.totalMarks = 8;
    test.entrySummaries = {drill, library};
    TCourseAttempt attempt;
    attempt.attemptNum = 1;
    TCourseEntryResult drillResult = entryResult(10, 7, 15, 25);
    drillResult.correctMarks = 14;
    drillResult.complexMarks = 12;
    drillResult.timeSpentSecs = 75;
    // Changes the copy already stored in the test, since drill itself is no longer looked at. Two
    // minutes makes the results cell 1:15 / 2:00; testEntries sets 61 seconds again for its
    // rounding case.
    test.entrySummaries[0].timeLimitSecs = 120;
    TCourseEntryResult libraryResult = entryResult(4, 1, 2, 4);
    libraryResult.correctMarks = 2;
    libraryResult.complexMarks = 4;
    libraryResult.timeSpentSecs = 75;
    attempt.entryResults = {drillResult, libraryResult};
    test.attempts = {attempt};
}

// The context of a translation is the table and column that a name comes from, so the same word in
// another column would stay as it is. Only one name of each kind is translated.
const QByteArray homeGridNames = R"(<?xml version="1.0" encoding="utf-8"?>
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
</TS>
)";

// A practice report's rows as literal selects, run into the grid's query.
bool runRows(SeedDatabase &seed, TReportGrid &grid, const QStringList &selects)
{
    // Each fill lets its query go, so the grid needs a new one every time. UNION ALL keeps rows
    // that are equal, where a plain UNION would merge them.
    grid.query() = TSqlQuery(seed.database());
    return grid.query().exec(selects.join(QStringLiteral(" UNION ALL ")));
}

QString topicRow(int topic, const QString &name, int minutes, int correct, int attempted,
                 int complexCorrect, int complexTotal)
{
    // RDB$DATABASE is Firebird's system table with a single row, so each select yields exactly
    // one. The cast gives names of any length up to 60 the same column type across the union.
    return QStringLiteral("SELECT %1 AS TOPIC_NUM, CAST('%2' AS VARCHAR(60)) AS TOPIC_NAME, "
                          "%3 AS TIME_SPENT_MINUTES, %4 AS PRAC_CORRECT, %5 AS PRAC_ATTEMPTED, "
                          "%6 AS COMPLEX_CORRECT, %7 AS COMPLEX_TOTAL FROM RDB$DATABASE")
        .arg(topic)
        .arg(name)
        .arg(minutes)
        .arg(correct)
        .arg(attempted)
        .arg(complexCorrect)
        .arg(complexTotal);
}

QString levelRow(int syllabus, const QString &syllabusName, const QString &level, int minutes,
                 int correct, int attempted)
{
    // The column names are the ones a practice report is read by. The complex counts are fixed at
    // 1 of 2, as no row of practiceLevels_data shows a detailed score.
    return QStringLiteral("SELECT %1 AS SYLLABUS_NUM, CAST('%2' AS VARCHAR(60)) AS SYLLABUS_NAME, "
                          "CAST('%3' AS VARCHAR(60)) AS LEVEL_NAME, %4 AS TIME_SPENT_MINUTES, "
                          "%5 AS PRAC_CORRECT, %6 AS PRAC_ATTEMPTED, 1 AS COMPLEX_CORRECT, "
                          "2 AS COMPLEX_TOTAL FROM RDB$DATABASE")
        .arg(syllabus)
        .arg(syllabusName, level)
        .arg(minutes)
        .arg(correct)
        .arg(attempted);
}

} // namespace

// Puts default settings in place of whatever the last run left there. A test that needs a setting
// must therefore change it in its own body, before the grid is filled.
void TestStudentHomeGrid::init()
{
    TProgramSettings::setInstance(TProgramSettings());
}

void TestStudentHomeGrid::courseEntries_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("cells");
    // The level name holds a duration marker. The drill's syllabus asks for American rhythm names,
    // so it becomes quarter notes although the program setting is British.
    QTest::newRow("level drill, syllabus wording") << 0
        << QStringList{"1 - Drill", "Seconds", "Questions: 10 - Syllabus: Grade One - Level: Two "
                                               "quarter notes"};
    QTest::newRow("lesson") << 1 << QStringList{"2 - Lesson", "Read", ""};
    // A test entry has two counts: its 4 entries, and the 12 questions they hold.
    QTest::newRow("test") << 2
                          << QStringList{"3 - Test", "Check", "Test: Final - Entries: 4 - "
                                                              "Questions: 12"};
    QTest::newRow("display") << 3 << QStringList{"4 - Display", "Look", ""};
    // The syllabus of this entry is not in the list, so the program setting decides and the marker
    // becomes quavers. The description column keeps the marker as written; only the details are
    // worded.
    QTest::newRow("library drill, settings wording")
        << 4 << QStringList{"5 - Library", "Hear [[duration=8 plural]]",
                            "Questions: 3 - Hear quavers"};
}

void TestStudentHomeGrid::courseEntries()
{
    QFETCH(int, row);
    QFETCH(QStringList, cells);

    // The opposite of the listed syllabus below, so that each of the two drills shows which source
    // its wording came from.
    TProgramSettings::instance()->LANG_RHYTHM = TDuration::British;
    auto syllabi = QSharedPointer<TSyllabusList>::create();
    auto *american = new TSyllabus;
    american->syllabusNum = 21;
    american->drillOptions.rhythmUs = true;
    syllabi->append(american);

    TCourse course;
    TCourseEntrySummary drill = entrySummary(1, LevelDrillEntry, "Drill", "Seconds", 10);
    drill.syllabusNum = 21;
    drill.syllabusName = QStringLiteral("Grade One");
    drill.levelName = QStringLiteral("Two [[duration=4 plural]]");
    TCourseEntrySummary test = entrySummary(3, TestEntry, "Test", "Check", 12);
    test.testName = QStringLiteral("Final");
    test.testEntryCount = 4;
    TCourseEntrySummary library =
        entrySummary(5, LibraryDrillEntry, "Library", "Hear [[duration=8 plural]]", 3);
    library.syllabusNum = 99;
    course.entrySummaries = {drill, entrySummary(2, LessonEntry, "Lesson", "Read", 0), test,
                             entrySummary(4, DisplayEntry, "Display", "Look", 0), library};

    TStudentHomeGrid grid;
    // Hidden on purpose, as a fill must show the grid again. The last check of this test depends
    // on it.
    grid.hide();
    grid.showCourseEntries(&course, syllabi);
    QCOMPARE(gridHeaders(grid), (QStringList{"Entry", "Description", "Details"}));
    // All five entries are filled in on every run and one row of them is compared, so an entry can
    // also be caught disturbing its neighbours.
    QCOMPARE(grid.body()->rowCount(), 5);
    QCOMPARE(gridRow(grid, row), cells);
    // The total counts entries, not questions: there are 5 rows, while their questions would add
    // up to 25.
    QCOMPARE(gridTotals(grid), (QStringList{"Total", "5 entries", ""}));
    QCOMPARE(grid.body()->currentRow(), 0);
    QVERIFY(grid.body()->wordWrap());
    QVERIFY(!grid.isHidden());
}

void TestStudentHomeGrid::courseWithoutEntries()
{
    // Nothing to show must still be a valid fill: no rows, a count of 0, and 0 as the value of a
    // current row that does not exist. A null syllabus list is accepted as well.
    TCourse course;
    TStudentHomeGrid grid;
    grid.showCourseEntries(&course, QSharedPointer<TSyllabusList>());
    QCOMPARE(grid.body()->rowCount(), 0);
    QCOMPARE(grid.totalText(1), QStringLiteral("0 entries"));
    QCOMPARE(grid.currentRowValue(0), 0);
}

void TestStudentHomeGrid::courseResults_data()
{
    QTest::addColumn<int>("scoreDisplay");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QStringList>("drill");
    QTest::addColumn<QStringList>("lesson");
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<QStringList>("totals");

    const QStringList first{"Entry", "Description", "Questions"};
    const QStringList drill{"1 - Drill", "Intervals", "10"};
    const QStringList lesson{"2 - Lesson", "Read", ""};
    const QStringList missing{"3 - Drill", "More", "5"};
    // The lesson has no questions and shows an empty cell, so the total is 10 + 5.
    const QStringList totals{"Total", "", "15"};
    // The lesson cannot be scored and gets dashes. The drill without a result counts as 0 / 0 with
    // 0.00 percent, so it leaves the totals at those of the first drill.
    QTest::newRow("question score")
        << 0 << first + QStringList{"Questions\nScore", "%"}
        << drill + QStringList{"6 / 8", "75.00"} << lesson + QStringList{"-", "-"}
        << missing + QStringList{"0 / 0", "0.00"} << totals + QStringList{"6 / 8", "75.00"};
    // The detailed score comes from the complex counts, 14 of 20, and stands beside the question
    // score without replacing it.
    QTest::newRow("question and detailed score")
        << 1 << first + QStringList{"Questions\nScore", "%", "Detailed\nScore", "%"}
        << drill + QStringList{"6 / 8", "75.00", "14 / 20", "70.00"}
        << lesson + QStringList{"-", "-", "-", "-"}
        << missing + QStringList{"0 / 0", "0.00", "0 / 0", "0.00"}
        << totals + QStringList{"6 / 8", "75.00", "14 / 20", "70.00"};
    // Shown alone, the score and its percentage count questions, which add
    // up across topics.
    QTest::newRow("score only")
        << 2 << first + QStringList{"Score", "%"} << drill + QStringList{"6 / 8", "75.00"}
        << lesson + QStringList{"-", "-"} << missing + QStringList{"0 / 0", "0.00"}
        << totals + QStringList{"6 / 8", "75.00"};
    QTest::newRow("no score") << 3 << first << drill << lesson << missing << totals;
    // A number without a meaning gives the same grid as 3: no score columns, but the entries and
    // their questions.
    QTest::newRow("unknown display") << 7 << first << drill << lesson << missing << totals;
}

void TestStudentHomeGrid::courseResults()
{
    QFETCH(int, scoreDisplay);
    QFETCH(QStringList, headers);
    QFETCH(QStringList, drill);
    QFETCH(QStringList, lesson);
    QFETCH(QStringList, missing);
    QFETCH(QStringList, totals);

    TCourse course;
    fillResultCourse(course, scoreDisplay);
    TStudentHomeGrid grid;
    // The 2 is the attempt's own number, not a position in the list, which holds only positions 0
    // and 1.
    grid.showCourseResults(&course, 2);
    QCOMPARE(gridHeaders(grid), headers);
    QCOMPARE(grid.body()->rowCount(), 3);
    QCOMPARE(gridRow(grid, 0), drill);
    QCOMPARE(gridRow(grid, 1), lesson);
    QCOMPARE(gridRow(grid, 2), missing);
    QCOMPARE(gridTotals(grid), totals);
    // Only this display has two score groups. Columns 3 and 5 are the two score headers, whose
    // different backgrounds tell the groups apart.
    if (scoreDisplay == 1) {
        QCOMPARE(grid.body()->horizontalHeaderItem(3)->background().color(), QColor("#D7ECFA"));
        QCOMPARE(grid.body()->horizontalHeaderItem(5)->background().color(), QColor("#F0F0F0"));
        // The mask takes the vertical part out of the alignment, so only right or not right is
        // compared.
        QCOMPARE(grid.body()->item(0, 4)->textAlignment() & Qt::AlignHorizontal_Mask,
                 int(Qt::AlignRight));
    }
}

void TestStudentHomeGrid::testEntries_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("cells");
    // Time limits are rounded up to whole minutes: 61 seconds need a second minute. The syllabus
    // goes on a line of its own after the topic and level.
    QTest::newRow("level drill: trimmed topic, 61 seconds as 2 minutes, no secondary plays")
        << 0 << QStringList{"Interval Recognition, Level 1 \nGrade 1", "10", "2", "N/A", "2"};
    // A library drill has no topic or level, so its title names it. A limit of 0 seconds means no
    // limit and reads N/A, like a count of 0 plays.
    QTest::newRow("library drill: its title, no plays, no limit")
        << 1 << QStringList{"Listening", "4", "N/A", "1", "N/A"};
}

void TestStudentHomeGrid::testEntries()
{
    QFETCH(int, row);
    QFETCH(QStringList, cells);

    TCourse test;
    fillTest(test, 0);
    // One second over a minute, the smallest limit that tells rounding up from rounding down or to
    // the nearest minute.
    test.entrySummaries[0].timeLimitSecs = 61;
    TStudentHomeGrid grid;
    grid.showTestEntries(&test);
    QCOMPARE(gridHeaders(grid),
             (QStringList{"Entry", "Questions", "Plays", "Secondary\nPlays", "Time"}));
    QCOMPARE(gridRow(grid, row), cells);
    // Only questions are added up, 10 + 4. Plays and time limits get no total.
    QCOMPARE(gridTotals(grid), (QStringList{"Total", "14", "", "", ""}));
}

void TestStudentHomeGrid::testResults_data()
{
    QTest::addColumn<int>("scoreDisplay");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QStringList>("drill");
    QTest::addColumn<QStringList>("totals");

    const QStringList first{"Entry", "Questions", "Minutes"};
    // The time spent stands before the limit. For the total only the time spent is added, 75 + 75
    // seconds, which gives 2:30.
    const QStringList drill{"Interval Recognition, Level 1 \nGrade 1", "10", "1:15 / 2:00"};
    const QStringList totals{"Total", "14", "2:30"};
    // With marks present the percentage comes from them, not from the question count: 14 of 20 is
    // 70, and in the total 14 + 2 of 20 + 8 is 57.14, while 8 of 14 questions would give the same
    // figure only by chance.
    QTest::newRow("question score")
        << 0 << first + QStringList{"Questions\nScore", "Marks", "%"}
        << drill + QStringList{"7 / 10", "14 / 20", "70.00"}
        << totals + QStringList{"8 / 14", "16 / 28", "57.14"};
    // Both scores are marked out of the same total, 20 for the drill. Detailed marks are 12 + 4 of
    // 28, so the two totals agree even though the drill's own marks differ, 14 and 12.
    QTest::newRow("both scores")
        << 1 << first + QStringList{"Questions\nScore", "Marks", "%", "Detailed\nScore", "Marks", "%"}
        << drill + QStringList{"7 / 10", "14 / 20", "70.00", "15 / 25", "12 / 20", "60.00"}
        << totals + QStringList{"8 / 14", "16 / 28", "57.14", "17 / 29", "16 / 28", "57.14"};
    // Shown alone, the score counts questions, which add up across topics;
    // the marks and the percentage stay the detailed ones.
    QTest::newRow("detailed score only")
        << 2 << first + QStringList{"Score", "Marks", "%"}
        << drill + QStringList{"7 / 10", "12 / 20", "60.00"}
        << totals + QStringList{"8 / 14", "16 / 28", "57.14"};
    QTest::newRow("no score") << 3 << first << drill << totals;
}

void TestStudentHomeGrid::testResults()
{
    QFETCH(int, scoreDisplay);
    QFETCH(QStringList, headers);
    QFETCH(QStringList, drill);
    QFETCH(QStringList, totals);

    TCourse test;
    fillTest(test, scoreDisplay);
    TStudentHomeGrid grid;
    // The second argument is the attempt number set in fillTest, which counts from 1.
    grid.showTestResults(&test, 1);
    QCOMPARE(gridHeaders(grid), headers);
    QCOMPARE(gridRow(grid, 0), drill);
    // Without a time limit only the time spent shows.
    QCOMPARE(grid.body()->item(1, 2)->text(), QStringLiteral("1:15"));
    QCOMPARE(gridTotals(grid), totals);
}

void TestStudentHomeGrid::activity_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("completed");
    QTest::addColumn<int>("firstEntry");
    QTest::addColumn<int>("lastEntry");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("activity");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("time");

    // Minutes are written as hours and minutes, with the minutes filled up to two digits: 130 is
    // 2:10 and 1 is 0:01.
    QTest::newRow("practice, 130 minutes") << 1 << false << 0 << 0 << 130 << "Practice"
                                           << "Interval Recognition" << "2:10";
    QTest::newRow("practice, 1 minute") << 1 << false << 0 << 0 << 1 << "Practice"
                                        << "Interval Recognition" << "0:01";
    // A completed test needs no steps, so 1 to 3 is not mentioned. A time of 0 minutes leaves the
    // cell empty and does not show 0:00.
    QTest::newRow("completed test") << 2 << true << 1 << 3 << 0 << "Test"
                                    << "Final Test.  (Completed)" << "";
    // An unfinished test names its steps and says that it was not completed. An unfinished course,
    // in the next row, names the steps only.
    QTest::newRow("test not completed") << 2 << false << 2 << 4 << 5 << "Test"
                                        << "Final Test steps 2 to 4.  Not completed" << "0:05";
    QTest::newRow("course not completed") << 3 << false << 2 << 4 << 60 << "Course"
                                          << "Final Test steps 2 to 4" << "1:00";
    // When the first and last step are the same, one number is written and no range. Unlike a
    // test, a completed course still names its steps.
    QTest::newRow("completed course, one step") << 3 << true << 3 << 3 << 59 << "Course"
                                                << "Final Test step 3.  (Completed)" << "0:59";
    // An unknown kind gives a row with every cell empty, even the time, although the record has 61
    // minutes. The row itself stays, so rows and records keep the same order.
    QTest::newRow("unknown kind") << 9 << true << 1 << 1 << 61 << "" << "" << "";
}

void TestStudentHomeGrid::activity()
{
    QFETCH(int, kind);
    QFETCH(bool, completed);
    QFETCH(int, firstEntry);
    QFETCH(int, lastEntry);
    QFETCH(int, minutes);
    QFETCH(QString, activity);
    QFETCH(QString, description);
    QFETCH(QString, time);

    TOwnedPointerList<THomeActivity> activities;
    // Stands before the record under test, so that a fill which reversed or sorted the list would
    // not leave that record in row 1.
    auto *earlier = new THomeActivity;
    earlier->kind = THomeActivity::Practice;
    earlier->topicName = QStringLiteral("Earlier");
    activities.append(earlier);
    auto *record = new THomeActivity;
    record->date = QDateTime(QDate(2026, 4, 7), QTime(14, 5));
    record->kind = kind;
    record->completed = completed;
    record->firstEntry = firstEntry;
    record->lastEntry = lastEntry;
    record->minutes = minutes;
    record->topicName = QStringLiteral("Interval Recognition");
    record->courseName = QStringLiteral("Final Test");
    activities.append(record);

    TStudentHomeGrid grid;
    grid.showActivity(activities);
    QCOMPARE(gridHeaders(grid), (QStringList{"Date", "Activity", "Description", "Time"}));
    // Activity has nothing to add up, so its totals row is hidden, not filled with empty texts.
    QVERIFY(grid.summary()->isHidden());
    QCOMPARE(grid.body()->rowCount(), 2);
    QCOMPARE(grid.body()->item(0, 2)->text(), QStringLiteral("Earlier"));
    const QStringList cells = gridRow(grid, 1);
    QCOMPARE(cells.at(1), activity);
    QCOMPARE(cells.at(2), description);
    QCOMPARE(cells.at(3), time);
    const QLocale locale;
    QString date;
    // Practice is listed by day and shows no time of day, while tests and courses do. For an
    // unknown kind the date stays empty, which is what the cell must hold.
    if (kind == THomeActivity::Practice)
        date = locale.toString(record->date.date(), dateFormatWithWeekday(QLocale()));
    else if (kind == THomeActivity::Test || kind == THomeActivity::Course)
        date = locale.toString(record->date,
                               dateFormatWithWeekday(QLocale()) + ' ' + timeFormatWithoutSeconds(QLocale()));
    QCOMPARE(cells.at(0), date);
}

void TestStudentHomeGrid::activityDatesFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("dates");
    // 7 April 2026 is a Tuesday. The German short form has a two-digit year and the French one
    // four digits, so the format follows the language and not just the weekday's name.
    QTest::newRow("German") << "de_DE" << QStringList{"Di. 07.04.26", "Di. 07.04.26 14:05"};
    QTest::newRow("French") << "fr_FR"
                            << QStringList{"mar. 07/04/2026", "mar. 07/04/2026 14:05"};
}

// A fill after a change of language writes the practice day and a test's
// time as the language writes them.
void TestStudentHomeGrid::activityDatesFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, dates);
    // Where the program's translations are found.
    initResourceSearchPaths();
    // Made before the language changes, so English comes back even when a check below fails and
    // leaves the function early.
    const auto english = qScopeGuard([] { switchSchoolLanguage(QStringLiteral("en_US")); });
    QVERIFY(switchSchoolLanguage(language));
    TOwnedPointerList<THomeActivity> activities;
    // One record of each form of date: row 0 shows the day alone and row 1 the day with its time.
    for (const THomeActivity::Kind kind : {THomeActivity::Practice, THomeActivity::Test}) {
        auto *record = new THomeActivity;
        record->date = QDateTime(QDate(2026, 4, 7), QTime(14, 5));
        record->kind = kind;
        record->topicName = QStringLiteral("Interval Recognition");
        record->courseName = QStringLiteral("Final Test");
        activities.append(record);
    }
    // Built and filled after the switch, since the dates are written into the cells as text at the
    // time of the fill.
    TStudentHomeGrid grid;
    grid.showActivity(activities);
    QCOMPARE((QStringList{gridRow(grid, 0).at(0), gridRow(grid, 1).at(0)}), dates);
}

void TestStudentHomeGrid::practiceTopics_data()
{
    QTest::addColumn<int>("scoreDisplay");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("totals");

    // 59 minutes is the last value below an hour. With 60 and 61 in the other rows the total is
    // 180 minutes, 3:00.
    const QStringList first{"Intervals", "0:59"};
    const QStringList totals{"Total", "3:00"};
    // The three topics have 3 + 2 + 0 correct of 4 + 4 + 0 attempted, 5 / 8. The percentage in the
    // total is made from these sums, not averaged over the rows.
    QTest::newRow("question score")
        << 0 << QStringList{"Topic", "Minutes", "Questions\nScore", "%"}
        << first + QStringList{"3 / 4", "75.00"} << totals + QStringList{"5 / 8", "62.50"};
    // The detailed parts add up to 1 + 2 + 0 of 3 + 6 + 0, which is 3 / 9 or 33.33.
    QTest::newRow("both scores")
        << 1 << QStringList{"Topic", "Minutes", "Questions\nScore", "%", "Detailed\nScore", "%"}
        << first + QStringList{"3 / 4", "75.00", "1 / 3", "33.33"}
        << totals + QStringList{"5 / 8", "62.50", "3 / 9", "33.33"};
    // The attempted count totals as a count; the score shown alone counts
    // questions, not each topic's detailed parts.
    QTest::newRow("attempted count, score")
        << 2 << QStringList{"Topic", "Minutes", "Questions", "Score", "%"}
        << first + QStringList{"4", "3 / 4", "75.00"}
        << totals + QStringList{"8", "5 / 8", "62.50"};
    QTest::newRow("no score") << 3 << QStringList{"Topic", "Minutes"} << first << totals;
}

void TestStudentHomeGrid::practiceTopics()
{
    QFETCH(int, scoreDisplay);
    QFETCH(QStringList, headers);
    QFETCH(QStringList, first);
    QFETCH(QStringList, totals);

    TProgramSettings::instance()->SCORE_DISPLAY = scoreDisplay;
    // Declared before the grid and so destroyed after it, because the grid holds a query on this
    // database.
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TStudentHomeGrid grid;
    // One character more than edgeName. A name of 31 characters gets a tooltip with its full text
    // and one of 30 gets none, which fixes the limit from both sides.
    const QString longName(31, QLatin1Char('x'));
    const QString edgeName(30, QLatin1Char('y'));
    QVERIFY(runRows(seed, grid,
                    {topicRow(5, "Intervals", 59, 3, 4, 1, 3), topicRow(6, longName, 60, 2, 4, 2, 6),
                     topicRow(7, edgeName, 61, 0, 0, 0, 0)}));
    grid.showPracticeTopics();
    QCOMPARE(gridHeaders(grid), headers);
    QCOMPARE(grid.body()->rowCount(), 3);
    QCOMPARE(gridRow(grid, 0), first);
    QCOMPARE(grid.body()->item(1, 1)->text(), QStringLiteral("1:00"));
    QCOMPARE(grid.body()->item(2, 1)->text(), QStringLiteral("1:01"));
    QCOMPARE(gridTotals(grid), totals);
    QCOMPARE(grid.body()->item(1, 0)->toolTip(), longName);
    QCOMPARE(grid.body()->item(2, 0)->toolTip(), QString());
    // The value is the topic's number from the query, although the first visible column shows its
    // name. Callers can find the topic this way whatever language the name is in.
    QCOMPARE(grid.currentRowValue(0), 5);
    // The fill is done with its rows: the query is let go.
    QVERIFY(!grid.query().isActive());
}

void TestStudentHomeGrid::practiceTopicsKeepTheSelectedTopic()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TStudentHomeGrid grid;
    const QStringList rows{topicRow(5, "Five", 1, 0, 0, 0, 0), topicRow(6, "Six", 1, 0, 0, 0, 0),
                           topicRow(7, "Seven", 1, 0, 0, 0, 0)};
    QVERIFY(runRows(seed, grid, rows));
    grid.showPracticeTopics();
    // The last row is made current, so the topic's place must change in the next fill, which has
    // only two rows.
    grid.body()->setCurrentCell(2, 0);
    QCOMPARE(grid.currentRowValue(0), 7);

    // Topic 7 moves from row 2 to row 0. The selection has to follow its number, as the old row no
    // longer exists.
    QVERIFY(runRows(seed, grid, {rows.at(2), rows.at(0)}));
    grid.showPracticeTopics();
    QCOMPARE(grid.body()->currentRow(), 0);
    QCOMPARE(grid.currentRowValue(0), 7);

    // Topic 7 is gone now, so the first row becomes current, whatever topic it holds.
    QVERIFY(runRows(seed, grid, {rows.at(1), rows.at(0)}));
    grid.showPracticeTopics();
    QCOMPARE(grid.body()->currentRow(), 0);
    QCOMPARE(grid.currentRowValue(0), 6);
}

void TestStudentHomeGrid::practiceLevels_data()
{
    QTest::addColumn<int>("scoreDisplay");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QStringList>("totals");
    // 120 + 10 minutes is 2:10, and 3 + 1 correct of 4 + 2 attempted is 4 / 6. The syllabus takes
    // the first column here, and the level beside it has no total.
    QTest::newRow("question score")
        << 0 << QStringList{"Syllabus", "Level", "Minutes", "Questions\nScore", "%"}
        << QStringList{"Total", "", "2:10", "4 / 6", "66.67"};
    QTest::newRow("attempted count, score")
        << 2 << QStringList{"Syllabus", "Level", "Minutes", "Questions", "Score", "%"}
        << QStringList{"Total", "", "2:10", "6", "4 / 6", "66.67"};
    QTest::newRow("no score") << 3 << QStringList{"Syllabus", "Level", "Minutes"}
                              << QStringList{"Total", "", "2:10"};
}

void TestStudentHomeGrid::practiceLevels()
{
    QFETCH(int, scoreDisplay);
    QFETCH(QStringList, headers);
    QFETCH(QStringList, totals);

    TProgramSettings::instance()->SCORE_DISPLAY = scoreDisplay;
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TStudentHomeGrid grid;
    // The tooltip limit of 30 characters holds for the syllabus name too: this name is over it and
    // the one in the second row is exactly on it.
    const QString longName(31, QLatin1Char('s'));
    QVERIFY(runRows(seed, grid,
                    {levelRow(3, longName, "Level A", 120, 3, 4),
                     levelRow(4, QString(30, QLatin1Char('t')), "Level B", 10, 1, 2)}));
    grid.showPracticeLevels();
    QCOMPARE(gridHeaders(grid), headers);
    QCOMPARE(gridRow(grid, 0).mid(0, 3), (QStringList{longName, "Level A", "2:00"}));
    QCOMPARE(grid.body()->item(0, 0)->toolTip(), longName);
    QCOMPARE(grid.body()->item(1, 0)->toolTip(), QString());
    QCOMPARE(gridTotals(grid), totals);
    QCOMPARE(grid.body()->currentRow(), 0);
    // A row of levels carries no number to be found by, so the value is 0 even though a row is
    // current.
    QCOMPARE(grid.currentRowValue(0), 0);
}

void TestStudentHomeGrid::practiceLevelsTranslateListedSyllabi()
{
    QTemporaryDir folder;
    QString error;
    // An empty path means that the names could not be compiled; the reason is then in error.
    const QString path = compileTranslation(folder.path(), "grid.qm", homeGridNames, &error);
    QVERIFY2(!path.isEmpty(), qPrintable(error));
    QTranslator translator;
    QVERIFY(translator.load(path));
    // Must be in place before the grids are filled, because names are translated as they are
    // written into the cells.
    QCoreApplication::installTranslator(&translator);

    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TStudentHomeGrid levels;
    // Rows are translated only if their syllabus number is in this list. Both rows below hold the
    // same words, so the number alone makes the difference.
    levels.translatedSyllabi = {15};
    QVERIFY(runRows(seed, levels,
                    {levelRow(15, "Grade One", "Seconds", 1, 0, 0),
                     levelRow(1000001, "Grade One", "Seconds", 1, 0, 0)}));
    levels.showPracticeLevels();
    // Topic names are translated without any such list; this grid leaves its own empty.
    TStudentHomeGrid topics;
    QVERIFY(runRows(seed, topics, {topicRow(5, "Intervals", 1, 0, 0, 0, 0)}));
    topics.showPracticeTopics();
    // Taken out before the comparisons, which leave the function when they fail. The cells keep
    // the texts they were given during the fill.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(gridRow(levels, 0).mid(0, 2), (QStringList{"Stufe Eins", "Sekunden"}));
    QCOMPARE(gridRow(levels, 1).mid(0, 2), (QStringList{"Grade One", "Seconds"}));
    QCOMPARE(topics.body()->item(0, 0)->text(), QStringLiteral("Intervalle"));
}

void TestStudentHomeGrid::fillSignalsSelectionOnce()
{
    TCourse course;
    fillResultCourse(course, 1);
    TStudentHomeGrid grid;
    QSignalSpy spy(&grid, &TReportGrid::itemSelectionChanged);
    // Filling changes rows and the current row several times over, but listeners must hear of it
    // once, when the grid is complete.
    grid.showCourseResults(&course, 2);
    QCOMPARE(spy.count(), 1);
    // The grid now has rows and a current row from the first fill. Replacing them must again count
    // as a single change.
    grid.showCourseEntries(&course, QSharedPointer<TSyllabusList>());
    QCOMPARE(spy.count(), 2);
    // A row chosen by the user is signalled.
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // The rectangle is in the coordinates of the viewport, so the click has to go there and not to
    // the table. The grid must be on screen by then for the cell to have its place.
    const QRect cell = grid.body()->visualItemRect(grid.body()->item(2, 1));
    QTest::mouseClick(grid.body()->viewport(), Qt::LeftButton, {}, cell.center());
    // The fill left row 0 current, so a click on row 2 is a real change and adds exactly one
    // signal.
    QCOMPARE(grid.body()->currentRow(), 2);
    QCOMPARE(spy.count(), 3);
}

KORVEL_TEST_MAIN(TestStudentHomeGrid)
#include "tst_studenthomegrid.moc"
