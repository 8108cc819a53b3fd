/*
 * Shows the entries of a course, lesson set or test as rows of a flat tree, above a second tree
 * whose header alone serves as the totals line. One of the two column setups has to run before
 * rows are filled: it sets m_test, which decides what a row contains and whether the widths are
 * shared out. Rows are filled one by one from entries the caller holds; for a test, the totals
 * pass then rewrites the shares and fits the columns again. Widths flow one way, from the upper
 * header to the totals header, and a resize of the tree's viewport starts the same fitting.
 */
#include "admin/courses/courseentriestree.h"

#include "admin/courses/coursetimelimiteditor.h"
#include "admin/courses/treecourseentries.h"
#include "core/base/numbertext.h"
#include "data/courses/courseentry.h"
#include "data/courses/courseentrydrill.h"
#include "data/courses/courseentrylist.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabus.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topic.h"
#include "data/topics/topiclist.h"
#include "data/topics/topicmanager.h"
#include "theory/duration.h"
#include "widgets/itemviewsupport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QVBoxLayout>

#include <cstddef>

namespace {

// The tree keeps room for its titles beside the details.
constexpr int entryTreeMinWidth = 320;
// A test's tree asks for its short names' room up to this width.
constexpr int entryTreeMostLeastWidth = 720;

// The totals header is one header row tall.
constexpr int totalsHeaderExtraHeight = 15;

// The columns of a test.
enum TestColumn {
    // The order must match testHeadings. Loops run from SyllabusColumn to LevelColumn and from
    // QuestionsColumn to TimeLimitColumn, so the names and the numbers must each stay together,
    // with TestColumnCount last.
    SyllabusColumn = 0,
    TopicColumn = 1,
    LevelColumn = 2,
    QuestionsColumn = 3,
    MarksColumn = 4,
    PercentColumn = 5,
    PlaysColumn = 6,
    TimeLimitColumn = 7,
    TestColumnCount = 8
};

// The columns of a course or lesson set; the entry number rides in the
// description column's user data in both layouts.
constexpr int numberColumn = 0;
constexpr int descriptionColumn = 1;
// In a test this is the topic column. The number is kept under Qt::UserRole, apart from the shown
// text, so setting the topic's text leaves it alone.
constexpr int entryNumColumn = 1;
constexpr int entryNumberColumnWidth = 60;

constexpr int shareDecimals = 2;

// The list's texts belong to the entries page.
const char *const pageContext = "TCourseEntriesPage";
// The macro just marks the texts for translation; the table keeps the source texts, and
// headingTexts translates them at run time. The context named here must equal pageContext or the
// lookup finds nothing.
const char *const courseHeadings[] = {QT_TRANSLATE_NOOP("TCourseEntriesPage", "Entry #"),
                                      QT_TRANSLATE_NOOP("TCourseEntriesPage", "Description")};
const char *const testHeadings[TestColumnCount] = {
    QT_TRANSLATE_NOOP("TCourseEntriesPage", "Syllabus"),
    QT_TRANSLATE_NOOP("TCourseEntriesPage", "Topic"),
    QT_TRANSLATE_NOOP("TCourseEntriesPage", "Level"),
    QT_TRANSLATE_NOOP("TCourseEntriesPage", "Questions"),
    QT_TRANSLATE_NOOP("TCourseEntriesPage", "Marks"),
    QT_TRANSLATE_NOOP("TCourseEntriesPage", "%"),
    QT_TRANSLATE_NOOP("TCourseEntriesPage", "Plays"),
    QT_TRANSLATE_NOOP("TCourseEntriesPage", "Time Limit")};

// Taking the array by reference lets the compiler deduce its length, so both heading tables can be
// passed without a count.
template <std::size_t Count>
QStringList headingTexts(const char *const (&headings)[Count])
{
    QStringList texts;
    for (const char *heading : headings)
        texts << QCoreApplication::translate(pageContext, heading);
    return texts;
}

// The entry's share of the test's whole score; a test whose stored marks
// add up to nothing has no shares to show.
QString percentageText(int marks, int total)
{
    if (total == 0)
        return QStringLiteral("-");
    // The division is done in floating point, since whole numbers would give 0 for any share below
    // the total: 30 of 120 marks is 0.25, shown as 25 percent.
    const float share = static_cast<float>(marks) / static_cast<float>(total) * 100.0f;
    return formatDecimal(static_cast<double>(share), shareDecimals);
}

// The marks of the whole entry: 10 questions at 2 marks each give 20.
int drillMarks(const TCourseEntryDrill &drill)
{
    return drill.MARKS_PER_QUESTION * drill.QUESTIONS;
}

} // namespace

TCourseEntriesTree::TCourseEntriesTree(TAppSession *session, QWidget *parent)
    : QWidget(parent),
      m_session(session),
      m_tree(new TTreeCourseEntries(this)),
      m_summary(new TTreeWidget(this))
{
    setObjectName(QStringLiteral("entryTreeGroup"));
    m_tree->setObjectName(QStringLiteral("entryTree"));
    m_summary->setObjectName(QStringLiteral("entrySummary"));
    // The cast gives both pointers one type, which the braced list needs. The totals take no
    // focus, so the keyboard can't move into them.
    for (TTreeWidget *view : {static_cast<TTreeWidget *>(m_tree), m_summary}) {
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setAttribute(Qt::WA_MacShowFocusRect, false);
        view->setFocusPolicy(view == m_summary ? Qt::NoFocus : Qt::StrongFocus);
    }
    m_tree->setIndentation(0);
    m_tree->setItemsExpandable(false);
    m_tree->setRootIsDecorated(false);
    // Lets Qt measure one row and use its height for all of them, so every row must stay equally
    // tall.
    m_tree->setUniformRowHeights(true);
    // Only the header row of the totals shows; it scrolls with nothing.
    m_summary->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_summary->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_summary->setFixedHeight(m_summary->fontMetrics().lineSpacing() + totalsHeaderExtraHeight);

    setMinimumWidth(entryTreeMinWidth);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_tree);
    layout->addWidget(m_summary);

    connect(m_tree->header(), &QHeaderView::sectionResized, this,
            &TCourseEntriesTree::sectionResized);
    // The viewport is watched rather than the tree, because its width is the room the columns
    // really have; it also changes when a vertical scroll bar comes or goes.
    m_tree->viewport()->installEventFilter(this);
}

void TCourseEntriesTree::setupCourseColumns()
{
    // Set before the columns change, so that a resize in between doesn't fit them as a test's
    // columns.
    m_test = false;
    m_tree->setColumnCount(2);
    m_tree->setHeaderLabels(headingTexts(courseHeadings));
    QTreeWidgetItem *head = m_tree->headerItem();
    head->setTextAlignment(numberColumn, Qt::AlignHCenter | Qt::AlignVCenter);
    head->setTextAlignment(descriptionColumn, Qt::AlignLeft | Qt::AlignVCenter);
    // The description, as the last section, takes all the width the number column leaves.
    m_tree->header()->setStretchLastSection(true);
    m_tree->header()->setSectionResizeMode(numberColumn, QHeaderView::Fixed);
    m_tree->setColumnWidth(numberColumn, entryNumberColumnWidth);
    m_tree->fitColumnToHeader(numberColumn);
    m_summary->hide();
}

// The order matters: the totals need their columns and texts before the fitting, which measures
// the totals header too.
void TCourseEntriesTree::setupTestColumns()
{
    m_test = true;
    m_tree->setColumnCount(TestColumnCount);
    m_tree->setHeaderLabels(headingTexts(testHeadings));
    QTreeWidgetItem *head = m_tree->headerItem();
    head->setToolTip(MarksColumn,
                     QCoreApplication::translate("TCourseEntriesPage", "Marks for test entry"));
    head->setToolTip(PercentColumn,
                     QCoreApplication::translate("TCourseEntriesPage", "% of whole test score"));
    setupFixedColumns(m_tree->header());
    for (int column = QuestionsColumn; column <= TimeLimitColumn; ++column)
        head->setTextAlignment(column, Qt::AlignHCenter | Qt::AlignVCenter);

    m_summary->show();
    m_summary->setColumnCount(TestColumnCount);
    // The remaining columns get empty texts, because Qt shows a column number in header sections
    // that were given none.
    QStringList totals{QCoreApplication::translate("TCourseEntriesPage", "Totals")};
    while (totals.size() < TestColumnCount)
        totals << QString();
    m_summary->setHeaderLabels(totals);
    setupFixedColumns(m_summary->header());
    for (int column = QuestionsColumn; column <= TimeLimitColumn; ++column)
        m_summary->headerItem()->setTextAlignment(column, Qt::AlignHCenter | Qt::AlignVCenter);
    fitTestColumns();
    // sectionResized passes on just the widths that change, so a column that already had its right
    // width would leave the one below at its default. Copying all the widths once lines up both
    // headers.
    for (int column = 0; column < TestColumnCount; ++column)
        m_summary->setColumnWidth(column, m_tree->columnWidth(column));
}

// Fixed sections can't be dragged by the user but still obey resizeSection from code. Both headers
// of a test get the same settings, so that their columns stay in line.
void TCourseEntriesTree::setupFixedColumns(QHeaderView *header)
{
    header->setStretchLastSection(false);
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
}

// Just keeps the values; rows filled earlier show the old state until they are filled again.
void TCourseEntriesTree::setPlatform(const QSet<int> &topics, bool libraryAllowed)
{
    m_platformTopics = topics;
    m_libraryAllowed = libraryAllowed;
}

// An empty topic set means no limit, and topic number 0, also used when there is no drill, is not
// reported. With topics 1 and 2 on the platform, a level drill of topic 5 is off it. Library
// drills give false here; fillItem checks m_libraryAllowed for them.
bool TCourseEntriesTree::isOffPlatform(const TCourseEntry &entry) const
{
    const TCourseEntryDrill *drill = entry.drill();
    const int topicNum = drill ? drill->topicNum : 0;
    return entry.entryType() == LevelDrillEntry && topicNum >= 1 && !m_platformTopics.isEmpty() &&
           !m_platformTopics.contains(topicNum);
}

// Each number column as wide as its heading, its values and its total
// need; the syllabus, topic and level share the rest of the tree's width,
// the level giving way first, else a short one keeping its width while
// longer ones are cut.
void TCourseEntriesTree::fitTestColumns()
{
    // A resize can arrive before the test columns exist, or while the course layout is in use.
    if (!m_test || m_tree->columnCount() != TestColumnCount)
        return;
    const auto needed = [this](int column) {
        // QTreeView makes sizeHintForColumn protected, while the base class has it public, hence
        // the call through a base pointer.
        const QAbstractItemView *view = m_tree;
        return qMax(
            qMax(view->sizeHintForColumn(column), m_tree->header()->sectionSizeHint(column)),
            m_summary->header()->sectionSizeHint(column));
    };
    QHeaderView *header = m_tree->header();
    int numbersWidth = 0;
    for (int column = QuestionsColumn; column <= TimeLimitColumn; ++column) {
        const int width = needed(column);
        header->resizeSection(column, width);
        numbersWidth += width;
    }
    // The syllabus and the topic, short names, are shown whole where the
    // level's heading still fits beside them; the level's long name gives
    // way first.
    const int room = m_tree->viewport()->width() - numbersWidth;
    const int syllabusWidth = needed(SyllabusColumn);
    const int topicWidth = needed(TopicColumn);
    // The level counts with its heading alone, not its longest name, so long level names don't
    // push the syllabus and topic into being cut.
    const int levelLeast = m_tree->header()->sectionSizeHint(LevelColumn);
    // The tree asks for that room, so that the details beside it give way.
    const int frame = m_tree->width() - m_tree->viewport()->width();
    // Columns that need 610 pixels set a minimum of 610; a need of 900 is held at 720, and one of
    // 250 is raised to 320.
    setMinimumWidth(qBound(entryTreeMinWidth,
                           numbersWidth + syllabusWidth + topicWidth + levelLeast + frame,
                           entryTreeMostLeastWidth));
    // With a room of 400, a syllabus of 90, a topic of 110 and a level heading of 50, the 250
    // needed fit, and the level gets the remaining 200.
    if (syllabusWidth + topicWidth + levelLeast <= room) {
        header->resizeSection(SyllabusColumn, syllabusWidth);
        header->resizeSection(TopicColumn, topicWidth);
        header->resizeSection(LevelColumn,
                              qMax(levelLeast, room - syllabusWidth - topicWidth));
        return;
    }
    // Here the names don't fit, so the level now asks for its full width too and all three share
    // the room.
    QVector<int> wanted;
    for (int column = SyllabusColumn; column <= LevelColumn; ++column)
        wanted << needed(column);
    const QVector<int> widths = sharedColumnWidths(wanted, room);
    for (int column = SyllabusColumn; column <= LevelColumn; ++column)
        header->resizeSection(column, widths.at(column - SyllabusColumn));
}

bool TCourseEntriesTree::eventFilter(QObject *watched, QEvent *event)
{
    // The resize is noticed but not consumed; the base class result lets the viewport handle it as
    // usual.
    if (watched == m_tree->viewport() && event->type() == QEvent::Resize)
        fitTestColumns();
    return QWidget::eventFilter(watched, event);
}

// Keeps the totals in line with the columns above. The two trees can differ in column count, as
// when the upper one has been given a test's columns and the totals not yet, so an index the
// totals lack is skipped.
void TCourseEntriesTree::sectionResized(int logicalIndex, int oldSize, int newSize)
{
    Q_UNUSED(oldSize)
    if (logicalIndex < m_summary->columnCount())
        m_summary->header()->resizeSection(logicalIndex, newSize);
}

// Returns -1 without a current item. Rows are top-level items, so the index is also that of the
// entry in the page's list.
int TCourseEntriesTree::currentRow() const
{
    QTreeWidgetItem *item = m_tree->currentItem();
    return item ? m_tree->indexOfTopLevelItem(item) : -1;
}

// Gives 0 for no item and also for a row not yet filled, as an unset value converts to 0; entry
// numbers start at 1.
int TCourseEntriesTree::itemEntryNum(const QTreeWidgetItem *item)
{
    return item ? item->data(entryNumColumn, Qt::UserRole).toInt() : 0;
}

void TCourseEntriesTree::fillItem(int row, const TCourseEntry &entry, int totalMarks)
{
    // The row must have been created before; a row the tree lacks is ignored.
    QTreeWidgetItem *item = m_tree->topLevelItem(row);
    if (item == nullptr)
        return;
    // Stored before the layouts part, so that even a test row without a drill, which gets no texts
    // below, can be found by its number.
    item->setData(entryNumColumn, Qt::UserRole, entry.ENTRY_NUM);
    if (!m_test) {
        item->setText(numberColumn, QString::number(entry.ENTRY_NUM));
        item->setTextAlignment(numberColumn, Qt::AlignHCenter);
        m_tree->setItemText(
            item, descriptionColumn,
            expandDurationMarkup(entry.ENTRY_TITLE, TProgramSettings::instance()->LANG_RHYTHM));
        const QColor colour = entry.colour();
        item->setForeground(numberColumn, colour);
        item->setForeground(descriptionColumn, colour);
        return;
    }
    const TCourseEntryDrill *drill = entry.drill();
    if (drill == nullptr)
        return;
    // A library drill has no syllabus, topic or level to show, so its title stands in the syllabus
    // column and the topic column is free for the platform notice.
    if (entry.entryType() == LibraryDrillEntry) {
        item->setText(SyllabusColumn,
                      QCoreApplication::translate("TCourseEntriesPage", "Library - ")
                          + entry.ENTRY_TITLE);
        item->setText(TopicColumn, m_libraryAllowed
                                       ? QString()
                                       : QCoreApplication::translate("TCourseEntriesPage",
                                                                     "* Not allowed on platform"));
        item->setText(LevelColumn, QString());
    } else {
        // Each name is looked up on its own, and one that isn't found shows the title of a new
        // entry instead. The level is searched within the syllabus, so without a syllabus there is
        // no level either. A star before the topic marks a drill its platform doesn't run.
        const int topicNum = drill->topicNum;
        const TSyllabus *syllabus = m_session->syllabi()
            ? m_session->syllabi()->findSyllabus(drill->syllabusNum)
            : nullptr;
        const QSharedPointer<TTopic> topic = m_session->topicManager()
            ? findTopic(m_session->topicManager()->topics(), topicNum)
            : QSharedPointer<TTopic>();
        const TLevel *level =
            syllabus ? syllabus->findLevel(topicNum, drill->LEVEL_DEF_NUM) : nullptr;
        item->setText(SyllabusColumn,
                      syllabus ? syllabus->syllabusName : TCourseEntry::newEntryTitle());
        item->setText(TopicColumn,
                      topic ? (isOffPlatform(entry) ? QStringLiteral("* ") : QString()) +
                                  topic->topicName
                            : TCourseEntry::newEntryTitle());
        item->setText(LevelColumn, level ? level->levelName : TCourseEntry::newEntryTitle());
    }
    const int marks = drillMarks(*drill);
    item->setText(QuestionsColumn, QString::number(drill->QUESTIONS));
    item->setText(MarksColumn, QString::number(marks));
    // A change of one entry's marks shifts the shares of the others as well; filling this row
    // doesn't update them, showTestTotals does.
    item->setText(PercentColumn, percentageText(marks, totalMarks));
    item->setText(PlaysColumn, drill->PLAYS < 1
                                   ? QCoreApplication::translate("TCourseEntriesPage", "NA")
                                   : QString::number(drill->PLAYS));
    // An entry without a time limit stays blank rather than showing 0.
    item->setText(TimeLimitColumn,
                  entry.TIME_LIMIT_SECS < 1
                      ? QString()
                      : QString::number(entry.TIME_LIMIT_SECS
                                        / TCourseTimeLimitEditor::minuteSeconds));
    for (int column : {QuestionsColumn, MarksColumn, PlaysColumn})
        item->setTextAlignment(column, Qt::AlignHCenter | Qt::AlignVCenter);
    for (int column : {PercentColumn, TimeLimitColumn})
        item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
}

// Every drill in the list must already have its row, as the row is used without a null check.
// Entries that aren't drills add nothing and keep their texts.
int TCourseEntriesTree::showTestTotals(const TCourseEntryList &entries)
{
    int questionCount = 0;
    int marks = 0;
    int totalTime = 0;
    for (const TCourseEntry *entry : entries) {
        if (!entry->isDrill() || entry->drill() == nullptr)
            continue;
        questionCount += entry->drill()->QUESTIONS;
        marks += drillMarks(*entry->drill());
        totalTime += entry->TIME_LIMIT_SECS;
    }
    QTreeWidgetItem *head = m_summary->headerItem();
    head->setText(QuestionsColumn, QString::number(questionCount));
    head->setText(MarksColumn, QString::number(marks));
    // The seconds are added up first and converted to minutes once; the caller gets the sum in
    // seconds.
    head->setText(TimeLimitColumn,
                  QString::number(totalTime / TCourseTimeLimitEditor::minuteSeconds));
    // The shares are measured against the list's own total, not against the marks added up above,
    // so a change in how marks are counted has to keep the two in agreement.
    const int totalMarks = entries.totalMarks();
    for (int row = 0; row < entries.size(); ++row) {
        const TCourseEntry *entry = entries.at(row);
        if (!entry->isDrill() || entry->drill() == nullptr)
            continue;
        m_tree->topLevelItem(row)->setText(PercentColumn,
                                           percentageText(drillMarks(*entry->drill()), totalMarks));
    }
    // Comes last, since the new totals and shares can need wider columns than the old ones.
    fitTestColumns();
    return totalTime;
}
