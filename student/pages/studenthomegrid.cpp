/*
 * Fills the home page's tables of course entries, test entries, results, activities and practice
 * totals. A fill switches updating on, sets the columns, empties and refills the rows, writes the
 * totals where it has them, then switches updating off and emits the selection signal. Where score
 * columns occur, a small layout structure says at which index each one sits, and helpers drop the
 * cells of columns the layout lacks, so one row loop serves the different score displays. Course,
 * test and activity tables read objects passed in; the practice tables step through the grid's own
 * query.
 */
#include "student/pages/studenthomegrid.h"

#include "core/base/boundedtextdocument.h"
#include "core/base/contenttranslation.h"
#include "core/base/datetimeformats.h"
#include "core/base/texthelpers.h"
#include "core/i18nsystem.h"
#include "core/updatesblocker.h"
#include "data/courses/course.h"
#include "data/courses/courseentrytype.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabus.h"
#include "data/topics/syllabuslist.h"
#include "student/pages/homeactivity.h"
#include "theory/duration.h"

#include <QHeaderView>
#include <QLocale>
#include <QSqlRecord>
#include <QTableWidget>

namespace {

constexpr Qt::Alignment homeGridLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment homeGridCentred = Qt::AlignHCenter | Qt::AlignVCenter;
// Longer shown names also get a tool tip.
constexpr int homeGridToolTipLength = 30;
constexpr int homeGridNoColumn = -1;

// Where the score columns of a grid sit; -1 for a column it lacks.
struct THomeGridScoreColumns
{
    int question = homeGridNoColumn;
    int questionMarks = homeGridNoColumn;
    int questionPercent = homeGridNoColumn;
    int score = homeGridNoColumn;
    int scoreMarks = homeGridNoColumn;
    int scorePercent = homeGridNoColumn;
    // The grid's total number of columns, including those in front of the score groups. With no
    // score group it equals the index the groups would have started at.
    int count = 0;
    // The question column then holds just the number attempted, with no percentage beside it.
    bool plainQuestion = false;
    // The score group then stands in for the question group and shows question counts;
    // homeGridScore makes that choice.
    bool plainScore = false;
};

// The score columns after `first` for a score display 0 to 3: the question
// group, the question and the detailed group, the detailed group alone
// (titled "Score"), or none. With marks each group has a "Marks" column.
// A display outside 0 to 3 adds no column.
THomeGridScoreColumns homeGridScoreColumns(int scoreDisplay, int first, bool withMarks)
{
    THomeGridScoreColumns columns;
    int next = first;
    // Gives a group the next free indexes. Without marks the marks index stays at -1, which the
    // header and cell helpers take as a missing column.
    const auto place = [&next](int &group, int &marks, int &percent, bool marksToo) {
        group = next++;
        if (marksToo)
            marks = next++;
        percent = next++;
    };
    // Display 1 starting at 3 gives question 3, percent 4, score 5, percent 6 and count 7. With
    // marks it gives question 3 to 5, score 6 to 8 and count 9.
    switch (scoreDisplay) {
    case 0:
        place(columns.question, columns.questionMarks, columns.questionPercent, withMarks);
        break;
    case 1:
        place(columns.question, columns.questionMarks, columns.questionPercent, withMarks);
        place(columns.score, columns.scoreMarks, columns.scorePercent, withMarks);
        break;
    case 2:
        place(columns.score, columns.scoreMarks, columns.scorePercent, withMarks);
        columns.plainScore = true;
        break;
    default:
        break;
    }
    columns.count = next;
    return columns;
}

// Practice grids: display 2 keeps a plain attempted-count column in front
// of the "Score" group.
THomeGridScoreColumns homeGridPracticeColumns(int scoreDisplay, int first)
{
    if (scoreDisplay != 2)
        return homeGridScoreColumns(scoreDisplay, first, false);
    // Starting at 2, this puts the attempted count at 2, the score at 3 and its percentage at 4,
    // with count 5. questionPercent stays at -1, so its header and cells are left out.
    THomeGridScoreColumns columns;
    columns.question = first;
    columns.plainQuestion = true;
    columns.score = first + 1;
    columns.scorePercent = first + 2;
    columns.plainScore = true;
    columns.count = first + 3;
    return columns;
}

// The header flags are derived from which indexes are set, so the titles follow the same layout as
// the cells.
void homeGridSetHeaders(TReportGrid &grid, const THomeGridScoreColumns &columns)
{
    if (columns.question != homeGridNoColumn)
        grid.setQuestionHeaders(columns.question, columns.questionMarks != homeGridNoColumn,
                                columns.plainQuestion,
                                columns.questionPercent != homeGridNoColumn);
    if (columns.score != homeGridNoColumn)
        grid.setScoreHeaders(columns.score, columns.scoreMarks != homeGridNoColumn,
                             columns.plainScore);
}

// Takes over the item in either case: the table owns it once set, and an item for a missing column
// is deleted. Callers can therefore build each item without checking the layout first, but must
// not use it afterwards.
void homeGridSetCell(QTableWidget *table, int row, int column, QTableWidgetItem *item)
{
    if (column == homeGridNoColumn)
        delete item;
    else
        table->setItem(row, column, item);
}

QTableWidgetItem *homeGridTextItem(const QString &text, Qt::Alignment alignment = homeGridLeft)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(int(alignment));
    return item;
}

// A name of 30 characters gets no tool tip, one of 31 does.
QTableWidgetItem *homeGridNameItem(const QString &text)
{
    QTableWidgetItem *item = homeGridTextItem(text);
    if (text.length() > homeGridToolTipLength)
        item->setToolTip(TBoundedTextDocument::plainTip(text));
    return item;
}

// The summed counts of a grid's totals row.
struct THomeGridSums
{
    int questions = 0;
    int attempted = 0;
    int correct = 0;
    int complexCorrect = 0;
    int complexTotal = 0;
    int correctMarks = 0;
    int complexMarks = 0;
    int totalMarks = 0;
    int time = 0;
};

// The right and asked counts under a grid's "Score": shown alone, it counts
// questions, which add up across rows; the detailed parts are of each
// topic's kind (beats, notes) and show only beside the question score.
struct THomeGridScore
{
    int right = 0;
    int asked = 0;
};

// With 8 of 10 questions right and 20 of 24 parts right, a score shown alone gives 8 of 10; beside
// a question group it gives 20 of 24. The same rule is applied to the rows and to the totals, so
// the two always count the same kind of thing.
THomeGridScore homeGridScore(const THomeGridScoreColumns &columns, int correct, int attempted,
                             int complexCorrect, int complexTotal)
{
    if (columns.plainScore)
        return {correct, attempted};
    return {complexCorrect, complexTotal};
}

// The item is made only for its text, which gives a total the same format as the cells above it.
// It is deleted here whether or not the column exists.
void homeGridSetTotal(TReportGrid &grid, int column, QTableWidgetItem *cell)
{
    if (column != homeGridNoColumn)
        grid.setTotalText(column, cell->text());
    delete cell;
}

// Callers get a reference they can read without a null check. The static empty result stands in
// when there is no attempt, and for entries beyond the results the attempt holds. It is shared,
// hence const.
const TCourseEntryResult &homeGridEntryResult(const TCourseAttempt *attempt, int index)
{
    static const TCourseEntryResult noResult;
    if (!attempt || index >= attempt->entryResults.size())
        return noResult;
    return attempt->entryResults.at(index);
}

// Lessons and displays are read, not answered, so the course results mark their score cells as
// blank.
bool homeGridIsReading(int entryType)
{
    return entryType == LessonEntry || entryType == DisplayEntry;
}

// An activity whose first and last entry are both 3 reads as "step 3"; one from 3 to 5 reads as
// "steps 3 to 5".
QString homeGridStepsText(const THomeActivity &activity)
{
    if (activity.firstEntry == activity.lastEntry)
        return TStudentHomeGrid::tr("%1 step %2").arg(activity.courseName).arg(activity.firstEntry);
    return TStudentHomeGrid::tr("%1 steps %2 to %3")
        .arg(activity.courseName)
        .arg(activity.firstEntry)
        .arg(activity.lastEntry);
}

} // namespace

TStudentHomeGrid::TStudentHomeGrid(QWidget *parent) : TReportGrid(parent) {}

TStudentHomeGrid::~TStudentHomeGrid() = default;

// Going through zero rows deletes the old items. Setting the new count directly would keep them,
// and a cell the new fill leaves unset would still show its former text.
void TStudentHomeGrid::beginFill(int rowCount)
{
    body()->setRowCount(0);
    body()->setRowCount(rowCount);
}

// The first row becomes current while updating is still on. The selection signal is then emitted
// by hand after updating is off, so that listeners find the finished rows. It is also sent for an
// empty grid, where no row becomes current, so that they can drop what they showed for the old
// selection.
void TStudentHomeGrid::endFill(bool fitRows)
{
    if (body()->rowCount() > 0)
        body()->setCurrentCell(0, 0);
    if (fitRows)
        resizeRowsToContents();
    setUpdating(false);
    emit itemSelectionChanged();
    if (fitRows)
        show();
}

// The row is also the index into the course's entry summaries, so the table must already have its
// rows. Shared by the entry and result tables, which keeps their first two columns alike.
void TStudentHomeGrid::setCourseEntryCells(int row, const TCourse *course)
{
    const TCourseEntrySummary &entry = course->entrySummaries.at(row);
    body()->setItem(row, 0,
                    homeGridTextItem(QStringLiteral("%1 - %2")
                                         .arg(entry.entryNum)
                                         .arg(entry.entryTypeDesc)));
    body()->setItem(row, 1, homeGridTextItem(entry.title));
}

void TStudentHomeGrid::showCourseEntries(const TCourse *course,
                                         const QSharedPointer<TSyllabusList> &syllabi)
{
    setUpdating(true);
    setColumnCount(3);
    setHeaderItem(0, tr("Entry"), -1, homeGridLeft);
    setHeaderItem(1, tr("Description"), 0, homeGridLeft);
    setHeaderItem(2, tr("Details"), 0, homeGridLeft);
    TUpdatesBlocker blocker(this);
    const int count = course->entrySummaries.size();
    beginFill(count);
    // Anything but the American setting counts as British. This is the fallback for entries whose
    // syllabus is not found.
    const int settingsStyle = TProgramSettings::instance()->LANG_RHYTHM == TDuration::American
                                  ? TDuration::American
                                  : TDuration::British;
    for (int i = 0; i < count; ++i) {
        const TCourseEntrySummary &entry = course->entrySummaries.at(i);
        setCourseEntryCells(i, course);
        QString details;
        // The kinds without a case of their own leave the details empty, which gives a blank cell
        // and skips the markup step below.
        switch (entry.entryType) {
        case LevelDrillEntry:
            details = tr("Questions: %1 - Syllabus: %2 - Level: %3")
                          .arg(entry.questions)
                          .arg(entry.syllabusName, entry.levelName);
            break;
        case TestEntry:
            details = tr("Test: %1 - Entries: %2 - Questions: %3")
                          .arg(entry.testName)
                          .arg(entry.testEntryCount)
                          .arg(entry.questions);
            break;
        case LibraryDrillEntry:
            details = tr("Questions: %1 - %2").arg(entry.questions).arg(entry.title);
            break;
        default:
            break;
        }
        if (!details.isEmpty()) {
            // The syllabus' own choice of note names comes before the program setting. The list
            // may be null, and an entry's syllabus may be absent from it; both lead to the
            // setting.
            const TSyllabus *syllabus = syllabi ? syllabi->findSyllabus(entry.syllabusNum)
                                                : nullptr;
            const int style = syllabus ? (syllabus->drillOptions.rhythmUS() ? TDuration::American
                                                                           : TDuration::British)
                                       : settingsStyle;
            details = expandDurationMarkup(details, style);
        }
        body()->setItem(i, 2, homeGridTextItem(details));
    }
    // The source language's "%n entries" has no singular without a
    // translation.
    setTotalText(1, count == 1 ? tr("1 entry") : tr("%n entries", nullptr, count));
    endFill(true);
}

void TStudentHomeGrid::showCourseResults(const TCourse *course, int attemptNum)
{
    // The score columns start at 3, behind the entry, description and question columns set below.
    // This is the course's own display setting, whereas the practice tables use the program's.
    const THomeGridScoreColumns columns = homeGridScoreColumns(course->SCORE_DISPLAY, 3, false);
    setUpdating(true);
    setColumnCount(qMax(columns.count, 3));
    setHeaderItem(0, tr("Entry"), -1, homeGridLeft);
    setHeaderItem(1, tr("Description"), 0, homeGridLeft);
    setHeaderItem(2, tr("Questions"), 100, homeGridCentred);
    homeGridSetHeaders(*this, columns);
    TUpdatesBlocker blocker(this);
    const int count = course->entrySummaries.size();
    beginFill(count);
    // Attempts are numbered from 1, so number 2 is at index 1. A number out of range, such as 0,
    // leaves the pointer null, and the entries are then listed with empty results.
    const TCourseAttempt *attempt =
        attemptNum >= 1 && attemptNum <= course->attempts.size() ? &course->attempts.at(attemptNum - 1)
                                                                 : nullptr;
    THomeGridSums sums;
    for (int i = 0; i < count; ++i) {
        const TCourseEntrySummary &entry = course->entrySummaries.at(i);
        const TCourseEntryResult &result = homeGridEntryResult(attempt, i);
        // Passed to each score item of this row. The totals pass false, so they are written even
        // when the course has nothing but reading entries.
        const bool blank = homeGridIsReading(entry.entryType);
        setCourseEntryCells(i, course);
        body()->setItem(i, 2,
                        homeGridTextItem(entry.questions > 0 ? QString::number(entry.questions)
                                                             : QString(),
                                         homeGridCentred));
        QTableWidget *table = body();
        // The four score items are built for each row whatever the display; homeGridSetCell
        // discards those without a column.
        homeGridSetCell(table, i, columns.question,
                        fractionItem(result.correct, result.attempted, blank));
        homeGridSetCell(table, i, columns.questionPercent,
                        percentItem(result.correct, result.attempted, blank));
        const THomeGridScore score = homeGridScore(columns, result.correct, result.attempted,
                                                   result.complexCorrect, result.complexTotal);
        homeGridSetCell(table, i, columns.score, fractionItem(score.right, score.asked, blank));
        homeGridSetCell(table, i, columns.scorePercent, percentItem(score.right, score.asked, blank));
        // The sums cover both kinds of counts, as the choice between them is made only when the
        // totals are written.
        sums.questions += entry.questions;
        sums.correct += result.correct;
        sums.attempted += result.attempted;
        sums.complexCorrect += result.complexCorrect;
        sums.complexTotal += result.complexTotal;
    }
    setTotalText(2, QString::number(sums.questions));
    homeGridSetTotal(*this, columns.question, fractionItem(sums.correct, sums.attempted, false));
    // Worked out from the summed counts, not as the mean of the rows: 1 of 2 and 9 of 10 add up to
    // 10 of 12, about 83 per cent, where the mean of the two rows would be 70.
    homeGridSetTotal(*this, columns.questionPercent,
                     percentItem(sums.correct, sums.attempted, false));
    // The rule for the rows is applied to the finished sums, so a score shown alone totals
    // questions and one beside the question group totals the detailed parts.
    const THomeGridScore score = homeGridScore(columns, sums.correct, sums.attempted,
                                               sums.complexCorrect, sums.complexTotal);
    homeGridSetTotal(*this, columns.score, fractionItem(score.right, score.asked, false));
    homeGridSetTotal(*this, columns.scorePercent, percentItem(score.right, score.asked, false));
    endFill(true);
}

// Library entries have no topic line and show their title. Others take two lines, with topic and
// level above the syllabus, which is one reason the rows are fitted to their contents after the
// fill.
QString TStudentHomeGrid::testEntryText(const TCourse *test, int row)
{
    const TCourseEntrySummary &entry = test->entrySummaries.at(row);
    if (entry.entryType == LibraryDrillEntry)
        return entry.title;
    return entry.topicName.trimmed() + QStringLiteral(", ") + entry.levelName
           + QStringLiteral(" \n") + entry.syllabusName;
}

void TStudentHomeGrid::showTestEntries(const TCourse *test)
{
    setUpdating(true);
    setColumnCount(5);
    setHeaderItem(0, tr("Entry"), 0, homeGridLeft);
    setHeaderItem(1, tr("Questions"), 80, homeGridCentred);
    setHeaderItem(2, tr("Plays"), 60, homeGridCentred);
    setHeaderItem(3, tr("Secondary\nPlays"), 80, homeGridCentred);
    setHeaderItem(4, tr("Time"), 60, homeGridCentred);
    TUpdatesBlocker blocker(this);
    const int count = test->entrySummaries.size();
    beginFill(count);
    const QString notApplicable = tr("N/A");
    // Counts below 1 are shown as not applicable, so 0 plays reads "N/A" and not "0".
    const auto countText = [&notApplicable](int value) {
        return value >= 1 ? QString::number(value) : notApplicable;
    };
    int questions = 0;
    for (int i = 0; i < count; ++i) {
        const TCourseEntrySummary &entry = test->entrySummaries.at(i);
        body()->setItem(i, 0, homeGridTextItem(testEntryText(test, i)));
        body()->setItem(i, 1, homeGridTextItem(QString::number(entry.questions), homeGridCentred));
        body()->setItem(i, 2, homeGridTextItem(countText(entry.plays), homeGridCentred));
        body()->setItem(i, 3, homeGridTextItem(countText(entry.secondaryPlays), homeGridCentred));
        // Whole minutes, a started minute counting in full.
        const int minutes = (entry.timeLimitSecs + 59) / 60;
        // The integer division rounds up through the added 59: 60 seconds give 119 / 60 = 1
        // minute, 61 give 120 / 60 = 2. A limit below 1 second shows "N/A" instead.
        body()->setItem(i, 4,
                        homeGridTextItem(entry.timeLimitSecs >= 1 ? QString::number(minutes)
                                                                  : notApplicable,
                                         homeGridCentred));
        questions += entry.questions;
    }
    // Only the questions are totalled; the other columns describe single entries.
    setTotalText(1, QString::number(questions));
    endFill(true);
}

void TStudentHomeGrid::showTestResults(const TCourse *test, int attemptNum)
{
    // Tests also get the marks columns: display 0 gives question 3, marks 4, percent 5 and count
    // 6.
    const THomeGridScoreColumns columns = homeGridScoreColumns(test->SCORE_DISPLAY, 3, true);
    setUpdating(true);
    setColumnCount(qMax(columns.count, 3));
    setHeaderItem(0, tr("Entry"), 0, homeGridLeft);
    setHeaderItem(1, tr("Questions"), 80, homeGridCentred);
    setHeaderItem(2, tr("Minutes"), 80, homeGridCentred);
    homeGridSetHeaders(*this, columns);
    TUpdatesBlocker blocker(this);
    const int count = test->entrySummaries.size();
    beginFill(count);
    // The same numbering from 1 as in the course results; without a matching attempt the rows
    // still show the entries and their total marks.
    const TCourseAttempt *attempt =
        attemptNum >= 1 && attemptNum <= test->attempts.size() ? &test->attempts.at(attemptNum - 1)
                                                               : nullptr;
    THomeGridSums sums;
    QTableWidget *table = body();
    for (int i = 0; i < count; ++i) {
        const TCourseEntrySummary &entry = test->entrySummaries.at(i);
        const TCourseEntryResult &result = homeGridEntryResult(attempt, i);
        table->setItem(i, 0, homeGridTextItem(testEntryText(test, i)));
        table->setItem(i, 1, homeGridTextItem(QString::number(entry.questions), homeGridCentred));
        table->setItem(i, 2, marksItem(result.timeSpentSecs, entry.timeLimitSecs, false));
        homeGridSetCell(table, i, columns.question,
                        fractionItem(result.correct, result.attempted, false));
        homeGridSetCell(table, i, columns.questionMarks,
                        fractionItem(result.correctMarks, entry.totalMarks, false));
        // In a test the percentage follows the marks, not the number of right answers: 8 of 10
        // questions right but 12 of 20 marks shows 60 per cent. The total comes from the entry, so
        // it is known before the test is taken.
        homeGridSetCell(table, i, columns.questionPercent,
                        percentItem(result.correctMarks, entry.totalMarks, false));
        const THomeGridScore score = homeGridScore(columns, result.correct, result.attempted,
                                                   result.complexCorrect, result.complexTotal);
        homeGridSetCell(table, i, columns.score, fractionItem(score.right, score.asked, false));
        // The detailed marks are measured against the same entry total as the question marks,
        // which is why totalMarks is summed just once per row below.
        homeGridSetCell(table, i, columns.scoreMarks,
                        fractionItem(result.complexMarks, entry.totalMarks, false));
        homeGridSetCell(table, i, columns.scorePercent,
                        percentItem(result.complexMarks, entry.totalMarks, false));
        sums.questions += entry.questions;
        sums.time += result.timeSpentSecs;
        sums.correct += result.correct;
        sums.attempted += result.attempted;
        sums.correctMarks += result.correctMarks;
        sums.complexCorrect += result.complexCorrect;
        sums.complexTotal += result.complexTotal;
        sums.complexMarks += result.complexMarks;
        sums.totalMarks += entry.totalMarks;
    }
    setTotalText(1, QString::number(sums.questions));
    homeGridSetTotal(*this, 2, numberItem(sums.time, false));
    homeGridSetTotal(*this, columns.question, fractionItem(sums.correct, sums.attempted, false));
    homeGridSetTotal(*this, columns.questionMarks,
                     fractionItem(sums.correctMarks, sums.totalMarks, false));
    // As in the rows, the overall percentage compares marks, so an entry with more marks weighs
    // more than one with few.
    homeGridSetTotal(*this, columns.questionPercent,
                     percentItem(sums.correctMarks, sums.totalMarks, false));
    const THomeGridScore score = homeGridScore(columns, sums.correct, sums.attempted,
                                               sums.complexCorrect, sums.complexTotal);
    homeGridSetTotal(*this, columns.score, fractionItem(score.right, score.asked, false));
    homeGridSetTotal(*this, columns.scoreMarks,
                     fractionItem(sums.complexMarks, sums.totalMarks, false));
    homeGridSetTotal(*this, columns.scorePercent,
                     percentItem(sums.complexMarks, sums.totalMarks, false));
    endFill(true);
}

void TStudentHomeGrid::showActivity(const TOwnedPointerList<THomeActivity> &activities)
{
    setUpdating(true);
    setColumnCount(4);
    setHeaderItem(0, tr("Date"), 140, homeGridLeft);
    setHeaderItem(1, tr("Activity"), 60, homeGridLeft);
    setHeaderItem(2, tr("Description"), 0, homeGridLeft);
    setHeaderItem(3, tr("Time"), 60, homeGridCentred);
    summary()->hide();
    TUpdatesBlocker blocker(this);
    // One row per activity is made up front, so the row number is also the index into the list.
    beginFill(activities.size());
    const QLocale locale = Ti18nSystem::instance()->locale();
    const QString dateFormat = dateFormatWithWeekday(locale);
    const QString dateTimeFormat = dateTimeFormatWithWeekday(locale);
    const QString separator = QStringLiteral(".  ");
    for (int row = 0; row < activities.size(); ++row) {
        const THomeActivity &activity = *activities.at(row);
        QString date;
        QString kind;
        QString description;
        // Practice shows the day alone, while tests and courses show the time as well. A completed
        // test is named without its steps and an unfinished one with them; a course names its
        // steps in both cases.
        switch (activity.kind) {
        case THomeActivity::Practice:
            date = locale.toString(activity.date.date(), dateFormat);
            kind = tr("Practice");
            description = activity.topicName;
            break;
        case THomeActivity::Test:
            date = locale.toString(activity.date, dateTimeFormat);
            kind = tr("Test");
            description = (activity.completed ? activity.courseName : homeGridStepsText(activity))
                          + separator
                          + (activity.completed ? tr("(Completed)") : tr("Not completed"));
            break;
        case THomeActivity::Course:
            date = locale.toString(activity.date, dateTimeFormat);
            kind = tr("Course");
            description = homeGridStepsText(activity);
            if (activity.completed)
                description += separator + tr("(Completed)");
            break;
        // An unknown kind leaves its row empty instead of removing it, so the later rows keep
        // matching their activities.
        default:
            continue;
        }
        body()->setItem(row, 0, homeGridTextItem(date));
        body()->setItem(row, 1, homeGridTextItem(kind));
        body()->setItem(row, 2, homeGridTextItem(description));
        body()->setItem(row, 3, numberItem(activity.minutes, false));
    }
    endFill(true);
}

void TStudentHomeGrid::showPracticeTopics()
{
    showPracticeRows(false);
}

void TStudentHomeGrid::showPracticeLevels()
{
    showPracticeRows(true);
}

// Serves both practice tables from the grid's query, which must have been run before the call.
// Rows are appended as they are read, since their number is not known beforehand. A query that is
// not active gives an empty table, and the totals are then written from zero sums.
void TStudentHomeGrid::showPracticeRows(bool levels)
{
    // Setting the columns clears the current cell, so the topic is taken first.
    const int rememberedTopic = levels ? 0 : currentRowValue(0);
    // The levels table has two name columns and the topics table one; the minutes follow and the
    // scores start after them. So minutes sit at 2 for levels and at 1 for topics.
    const int first = levels ? 3 : 2;
    const int minutesColumn = first - 1;
    const THomeGridScoreColumns columns =
        homeGridPracticeColumns(TProgramSettings::instance()->SCORE_DISPLAY, first);
    setUpdating(true);
    setColumnCount(qMax(columns.count, first));
    if (levels) {
        setHeaderItem(0, tr("Syllabus"), 0, homeGridLeft);
        setHeaderItem(1, tr("Level"), 0, homeGridLeft);
    } else {
        setHeaderItem(0, tr("Topic"), 0, homeGridLeft);
    }
    setHeaderItem(minutesColumn, tr("Minutes"), 60, homeGridCentred);
    homeGridSetHeaders(*this, columns);
    summary()->setMaximumHeight(summary()->horizontalHeader()->sizeHint().height() + 4);
    TUpdatesBlocker blocker(this);
    // Clears the old rows only; the loop adds the new ones.
    beginFill(0);

    TSqlQuery &rows = query();
    // The positions are looked up once, ahead of the loop. The two tables can run different
    // queries: a field missing from the result has position -1, which the two helpers below read
    // as 0 or an empty text.
    const QSqlRecord record = rows.record();
    const int topicNumColumn = record.indexOf(QStringLiteral("TOPIC_NUM"));
    const int topicNameColumn = record.indexOf(QStringLiteral("TOPIC_NAME"));
    const int syllabusNumColumn = record.indexOf(QStringLiteral("SYLLABUS_NUM"));
    const int syllabusNameColumn = record.indexOf(QStringLiteral("SYLLABUS_NAME"));
    const int levelNameColumn = record.indexOf(QStringLiteral("LEVEL_NAME"));
    const int complexCorrectColumn = record.indexOf(QStringLiteral("COMPLEX_CORRECT"));
    const int complexTotalColumn = record.indexOf(QStringLiteral("COMPLEX_TOTAL"));
    const int correctColumn = record.indexOf(QStringLiteral("PRAC_CORRECT"));
    const int attemptedColumn = record.indexOf(QStringLiteral("PRAC_ATTEMPTED"));
    const int minutesValueColumn = record.indexOf(QStringLiteral("TIME_SPENT_MINUTES"));
    const auto intAt = [&rows](int column) { return column < 0 ? 0 : rows.valueIntAt(column); };
    const auto textAt = [&rows](int column) {
        return column < 0 ? QString() : rows.valueStringAt(column);
    };

    QTableWidget *table = body();
    THomeGridSums sums;
    int currentRow = 0;
    while (rows.isActive() && rows.next()) {
        const int row = table->rowCount();
        table->setRowCount(row + 1);
        if (levels) {
            // Syllabus and level names are translated only for the syllabi listed in
            // translatedSyllabi; names from others appear as stored. Topic names, in the other
            // branch, always go through the translation.
            const bool translated = translatedSyllabi.contains(intAt(syllabusNumColumn));
            const QString syllabus = textAt(syllabusNameColumn);
            const QString level = textAt(levelNameColumn);
            table->setItem(row, 0,
                           homeGridNameItem(translated
                                                ? translateContentText(ccSyllabusName, syllabus)
                                                : syllabus));
            table->setItem(row, 1,
                           homeGridNameItem(translated ? translateContentText(ccLevelName, level)
                                                       : level));
        } else {
            const int topicNum = intAt(topicNumColumn);
            QTableWidgetItem *topic =
                homeGridNameItem(translateContentText(ccTopicName, textAt(topicNameColumn)));
            // The number is kept with the item because the text shown is translated and cannot
            // identify the topic.
            topic->setData(Qt::UserRole, topicNum);
            table->setItem(row, 0, topic);
            // Finds the remembered topic again at whatever row it has now. If it is gone from the
            // results, currentRow stays 0 and the first row is chosen.
            if (rememberedTopic != 0 && topicNum == rememberedTopic)
                currentRow = row;
        }
        const int minutes = intAt(minutesValueColumn);
        const int complexCorrect = intAt(complexCorrectColumn);
        const int complexTotal = intAt(complexTotalColumn);
        const int correct = intAt(correctColumn);
        const int attempted = intAt(attemptedColumn);
        table->setItem(row, minutesColumn, numberItem(minutes, false));
        const THomeGridScore score =
            homeGridScore(columns, correct, attempted, complexCorrect, complexTotal);
        homeGridSetCell(table, row, columns.score, fractionItem(score.right, score.asked, false));
        homeGridSetCell(table, row, columns.scorePercent,
                        percentItem(score.right, score.asked, false));
        // With 8 of 10 right, display 2 shows just 10 here and leaves 8 of 10 to the score column;
        // the other displays that have this column show the fraction here.
        homeGridSetCell(table, row, columns.question,
                        columns.plainQuestion
                            ? homeGridTextItem(QString::number(attempted), homeGridCentred)
                            : fractionItem(correct, attempted, false));
        homeGridSetCell(table, row, columns.questionPercent, percentItem(correct, attempted, false));
        // Summed from the raw values and not from the cells, so counts without a column in this
        // layout are included as well.
        sums.time += minutes;
        sums.complexCorrect += complexCorrect;
        sums.complexTotal += complexTotal;
        sums.correct += correct;
        sums.attempted += attempted;
    }

    // The totals pass through the same item makers and the same plain or fraction choice as the
    // rows, so a change to the format of a row cell has to be made here too.
    homeGridSetTotal(*this, minutesColumn, numberItem(sums.time, false));
    homeGridSetTotal(*this, columns.question,
                     columns.plainQuestion
                         ? homeGridTextItem(QString::number(sums.attempted), homeGridCentred)
                         : fractionItem(sums.correct, sums.attempted, false));
    homeGridSetTotal(*this, columns.questionPercent,
                     percentItem(sums.correct, sums.attempted, false));
    const THomeGridScore score = homeGridScore(columns, sums.correct, sums.attempted,
                                               sums.complexCorrect, sums.complexTotal);
    homeGridSetTotal(*this, columns.score, fractionItem(score.right, score.asked, false));
    homeGridSetTotal(*this, columns.scorePercent, percentItem(score.right, score.asked, false));
    // The end of the fill is written out here because endFill would make the first row current and
    // lose the remembered topic. The order is the same: choose the row, switch updating off, then
    // tell the listeners. Row heights are not fitted, and the grid is not shown from here.
    if (table->rowCount() > 0)
        table->setCurrentCell(currentRow, 0);
    setUpdating(false);
    emit itemSelectionChanged();
}
