/*
 * Turns the rows of the test-entry report into a table with a line of totals. setScoreDisplay()
 * decides which score columns exist and where; fill() calls it first, then reads the query row by
 * row, writes the cells and sums the raw figures. The totals go into the header of the summary
 * strip and into public members, which hold both percentages even when a column for them is
 * absent. The report has to be open in the grid's query before fill() is called.
 */
#include "reports/testentrygrid.h"

#include "core/base/boundedtextdocument.h"
#include "core/base/contenttranslation.h"
#include "core/updatesblocker.h"
#include "data/courses/courseentrytype.h"
#include "data/topics/drillscore.h"

#include <QHeaderView>
#include <QSqlRecord>
#include <QTableWidgetItem>

#include <memory>

namespace {

// The width of the two number columns, Questions and Minutes; Entry and Level are given 0 instead.
constexpr int entryGridFixedWidth = 80;
// A level name longer than this also shows whole in its tooltip.
constexpr int entryGridLevelNameLength = 20;
// Room below the totals' header in the strip.
constexpr int entryGridSummaryRoom = 4;
constexpr Qt::Alignment entryGridTextAlignment = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment entryGridCentred = Qt::AlignHCenter | Qt::AlignVCenter;

// The result columns the grid reads, found by name; a column the report
// lacks reads 0 or empty.
struct TTestEntryColumns
{
    // indexOf() gives -1 for a name the record lacks, and entryGridInt() and entryGridText() turn
    // that into 0 or an empty text. Looking the names up once spares a search by name for each
    // cell.
    explicit TTestEntryColumns(const QSqlRecord &record)
        : testNum(record.indexOf(QStringLiteral("TEST_NUM"))),
          entryType(record.indexOf(QStringLiteral("ENTRY_TYPE"))),
          entryTitle(record.indexOf(QStringLiteral("ENTRY_TITLE"))),
          syllabusName(record.indexOf(QStringLiteral("SYLLABUS_NAME"))),
          topicName(record.indexOf(QStringLiteral("TOPIC_NAME"))),
          levelName(record.indexOf(QStringLiteral("LEVEL_NAME"))),
          entryQuestions(record.indexOf(QStringLiteral("ENTRY_QUESTIONS"))),
          marks(record.indexOf(QStringLiteral("MARKS"))),
          complexCorrect(record.indexOf(QStringLiteral("COMPLEX_CORRECT"))),
          complexTotal(record.indexOf(QStringLiteral("COMPLEX_TOTAL"))),
          complexMarks(record.indexOf(QStringLiteral("COMPLEX_MARKS"))),
          correct(record.indexOf(QStringLiteral("CORRECT"))),
          attempted(record.indexOf(QStringLiteral("ATTEMPTED"))),
          correctMarks(record.indexOf(QStringLiteral("CORRECT_MARKS"))),
          timeSpent(record.indexOf(QStringLiteral("ENTRY_TIME_SPENT_SECONDS"))),
          timeLimit(record.indexOf(QStringLiteral("ENTRY_TIME_LIMIT_SECONDS")))
    {
    }

    const int testNum;
    const int entryType;
    const int entryTitle;
    const int syllabusName;
    const int topicName;
    const int levelName;
    const int entryQuestions;
    const int marks;
    const int complexCorrect;
    const int complexTotal;
    const int complexMarks;
    const int correct;
    const int attempted;
    const int correctMarks;
    const int timeSpent;
    const int timeLimit;
};

// The test for a negative column keeps the -1 of an absent column away from the query.
int entryGridInt(const TSqlQuery &query, int column)
{
    return column < 0 ? 0 : query.valueIntAt(column);
}

QString entryGridText(const TSqlQuery &query, int column)
{
    return column < 0 ? QString() : query.valueStringAt(column);
}

// The running totals of the rows.
struct TTestEntryTotals
{
    // Raw counts are summed rather than percentages, so that each entry weighs by its marks: 1 of
    // 2 and 9 of 10 marks make 10 of 12, or 83.33 percent, not the 70 that averaging 50 and 90
    // would give.
    int questions = 0;
    int complexCorrect = 0;
    int complexTotal = 0;
    int complexMarks = 0;
    int correct = 0;
    int attempted = 0;
    int timeSpent = 0;
    int marks = 0;
    int correctMarks = 0;
};

// The item belongs to the caller until it is handed to a table. The alignment is converted because
// the item takes it as an int.
QTableWidgetItem *entryGridTextItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(int(entryGridTextAlignment));
    return item;
}

} // namespace

// Starting with the columns of display 2 gives the grid a valid layout before the first fill, and
// one to keep if fill() is passed a value without a layout of its own.
TTestEntryGrid::TTestEntryGrid(QWidget *parent) : TReportGrid(parent)
{
    setScoreDisplay(2);
}

TTestEntryGrid::~TTestEntryGrid() = default;

// A column index of -1 means the column is absent; fill() tests for it before writing a cell.
// Columns 0 to 3 are the same in both layouts, and the scores start at 4.
void TTestEntryGrid::setScoreDisplay(int scoreDisplay)
{
    if (scoreDisplay == 1) {
        // Both groups are shown: the question score in columns 4 to 6 and the detailed score in 7
        // to 9.
        m_questionScoreColumn = 4;
        m_questionMarksColumn = 5;
        m_questionPercentColumn = 6;
        m_detailedScoreColumn = 7;
        m_detailedMarksColumn = 8;
        m_detailedPercentColumn = 9;
        setColumnCount(10);
    } else if (scoreDisplay == 2) {
        // The detailed group moves up into 4 to 6, so the question columns have to be cleared, or
        // both groups would write to the same cells after a change from display 1.
        m_questionScoreColumn = -1;
        m_questionMarksColumn = -1;
        m_questionPercentColumn = -1;
        m_detailedScoreColumn = 4;
        m_detailedMarksColumn = 5;
        m_detailedPercentColumn = 6;
        setColumnCount(7);
    }
    setHeaderItem(0, tr("Entry"), 0, entryGridTextAlignment);
    setHeaderItem(1, tr("Level"), 0, entryGridTextAlignment);
    setHeaderItem(2, tr("Questions"), entryGridFixedWidth, entryGridCentred);
    setHeaderItem(3, tr("Minutes"), entryGridFixedWidth, entryGridCentred);
    setQuestionHeaders(m_questionScoreColumn, true, scoreDisplay == 2, true);
    setScoreHeaders(m_detailedScoreColumn, true, scoreDisplay == 2);
    // Read by fill(), which then takes correct and attempted for the score column in place of the
    // complex counts.
    m_plainScore = scoreDisplay == 2;
}

void TTestEntryGrid::fill(int scoreDisplay)
{
    // Comes first because the cells below are placed by the column numbers it sets.
    setScoreDisplay(scoreDisplay);
    TSqlQuery &rows = query();
    const TTestEntryColumns columns(rows.record());
    // The totals are header items of the strip, so it needs no more height than its header and a
    // little room.
    summary()->setMaximumHeight(summary()->horizontalHeader()->height() + entryGridSummaryRoom);

    TUpdatesBlocker blocker(this);
    // Stays on until the totals are in place; the matching call near the end turns it off.
    setUpdating(true);
    TTableWidget *table = body();
    // Drops the rows of an earlier fill together with their items, so a second call does not add
    // to the first.
    table->setRowCount(0);
    TTestEntryTotals totals;
    for (int row = 0; rows.next(); ++row) {
        const int testNum = entryGridInt(rows, columns.testNum);
        const int entryType = entryGridInt(rows, columns.entryType);
        const QString entryTitle = entryGridText(rows, columns.entryTitle);
        QString syllabusName = entryGridText(rows, columns.syllabusName);
        QString topicName = entryGridText(rows, columns.topicName);
        QString levelName = entryGridText(rows, columns.levelName);
        const int questions = entryGridInt(rows, columns.entryQuestions);
        const int marks = entryGridInt(rows, columns.marks);
        const int complexCorrect = entryGridInt(rows, columns.complexCorrect);
        const int complexTotal = entryGridInt(rows, columns.complexTotal);
        const int complexMarks = entryGridInt(rows, columns.complexMarks);
        const int correct = entryGridInt(rows, columns.correct);
        const int attempted = entryGridInt(rows, columns.attempted);
        const int correctMarks = entryGridInt(rows, columns.correctMarks);
        const int timeSpent = entryGridInt(rows, columns.timeSpent);
        const int timeLimit = entryGridInt(rows, columns.timeLimit);
        // Matched by the row's test number, despite the list's name. The names are replaced before
        // any cell is made; the entry's own title is left as stored.
        if (translatedCourses.contains(testNum)) {
            syllabusName = translateContentText(ccSyllabusName, syllabusName);
            levelName = translateContentText(ccLevelName, levelName);
            topicName = translateContentText(ccTopicName, topicName);
        }

        table->setRowCount(row + 1);
        // A library drill is known by its title alone, so that cell also covers the Level column,
        // which gets no item in this row.
        if (entryType == LibraryDrillEntry) {
            table->setItem(row, 0, entryGridTextItem(entryTitle));
            table->setSpan(row, 0, 1, 2);
        } else {
            // Two lines in one cell, the topic above its syllabus, which is why the rows are
            // fitted to their contents at the end.
            table->setItem(row, 0,
                           entryGridTextItem(topicName + QLatin1Char('\n') + syllabusName));
            QTableWidgetItem *level = entryGridTextItem(levelName);
            // A name of exactly 20 characters gets no tooltip; one of 21 does.
            if (levelName.size() > entryGridLevelNameLength)
                level->setToolTip(TBoundedTextDocument::plainTip(levelName));
            table->setItem(row, 1, level);
        }
        QTableWidgetItem *questionCount = entryGridTextItem(QString::number(questions));
        // Replaces the left alignment that entryGridTextItem() sets.
        questionCount->setTextAlignment(int(entryGridCentred));
        table->setItem(row, 2, questionCount);
        table->setItem(row, 3, marksItem(timeSpent, timeLimit, false));
        if (m_questionScoreColumn >= 0)
            table->setItem(row, m_questionScoreColumn, fractionItem(correct, attempted, false));
        if (m_questionMarksColumn >= 0)
            table->setItem(row, m_questionMarksColumn, fractionItem(correctMarks, marks, false));
        // Percentages are taken from marks, not from the score beside them: 3 of 4 questions right
        // with 5 of 10 marks is shown as 50 percent.
        if (m_questionPercentColumn >= 0)
            table->setItem(row, m_questionPercentColumn, percentItem(correctMarks, marks, false));
        if (m_detailedScoreColumn >= 0)
            table->setItem(row, m_detailedScoreColumn,
                           m_plainScore ? fractionItem(correct, attempted, false)
                                        : fractionItem(complexCorrect, complexTotal, false));
        if (m_detailedMarksColumn >= 0)
            table->setItem(row, m_detailedMarksColumn, fractionItem(complexMarks, marks, false));
        if (m_detailedPercentColumn >= 0)
            table->setItem(row, m_detailedPercentColumn, percentItem(complexMarks, marks, false));

        // Each row counts, library drills included, and also the figures whose column is absent,
        // since the totals below are worked out for both groups.
        totals.questions += questions;
        totals.complexCorrect += complexCorrect;
        totals.complexTotal += complexTotal;
        totals.complexMarks += complexMarks;
        totals.correct += correct;
        totals.attempted += attempted;
        totals.timeSpent += timeSpent;
        totals.marks += marks;
        totals.correctMarks += correctMarks;
    }

    // The totals row is the strip's header; a cell of an absent column is
    // made for its text alone.
    const auto setTotal = [this](int column, QTableWidgetItem *item) {
        // Holds the item until a header takes it over, so one made for an absent column is deleted
        // on return.
        std::unique_ptr<QTableWidgetItem> owned(item);
        // Read before the release, after which owned is null.
        const QString text = owned->text();
        if (column >= 0 && column < summary()->columnCount())
            summary()->setHorizontalHeaderItem(column, owned.release());
        return text;
    };
    totalQuestionsText = QString::number(totals.questions);
    QTableWidgetItem *questionTotal = entryGridTextItem(totalQuestionsText);
    questionTotal->setTextAlignment(int(entryGridCentred));
    setTotal(2, questionTotal);
    setTotal(3, numberItem(totals.timeSpent, false));
    setTotal(m_questionScoreColumn, fractionItem(totals.correct, totals.attempted, false));
    setTotal(m_questionMarksColumn, fractionItem(totals.correctMarks, totals.marks, false));
    // With display 2 the column is -1 and no header is set, but the text is still returned, so the
    // member is filled in either layout.
    questionPercentText = setTotal(m_questionPercentColumn,
                                   percentItem(totals.correctMarks, totals.marks, false));
    // The number behind the text, worked out from the same two sums, for a caller that rounds it
    // in its own way.
    questionPercent = hundredthsPercent(totals.correctMarks, totals.marks);
    setTotal(m_detailedScoreColumn,
             m_plainScore ? fractionItem(totals.correct, totals.attempted, false)
                          : fractionItem(totals.complexCorrect, totals.complexTotal, false));
    setTotal(m_detailedMarksColumn, fractionItem(totals.complexMarks, totals.marks, false));
    detailedPercentText = setTotal(m_detailedPercentColumn,
                                   percentItem(totals.complexMarks, totals.marks, false));
    detailedPercent = hundredthsPercent(totals.complexMarks, totals.marks);

    // Selects the first entry; a report without rows has no such cell.
    table->setCurrentCell(0, 0);
    resizeRowsToContents();
    setUpdating(false);
    // Sent last, with updating off and the totals set, so that a listener reads finished figures.
    emit itemSelectionChanged();
}
