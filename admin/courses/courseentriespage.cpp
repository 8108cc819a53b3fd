#include "admin/courses/courseentriespage.h"

#include "admin/adminformgeneric.h"
#include "admin/courses/courseentrydrillparams.h"
#include "admin/courses/courseentrylessonparams.h"
#include "admin/courses/courseentrytestparams.h"
#include "admin/courses/courseentrytextparams.h"
#include "admin/courses/coursetimelimiteditor.h"
#include "admin/courses/treecourseentries.h"
#include "core/base/taskresult.h"
#include "core/updatesblocker.h"
#include "data/courses/course.h"
#include "data/courses/courselist.h"
#include "data/db/dbtransaction.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabus.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topic.h"
#include "data/topics/topiclist.h"
#include "data/topics/topicmanager.h"
#include "theory/duration.h"
#include "widgets/buttongroup.h"
#include "widgets/combobox.h"
#include "widgets/itemviewsupport.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The window of the entries is at least this wide, and as tall as the
// screen allows.
constexpr int entriesFormMinWidth = 1000;
constexpr int entriesFormHeight = 10000;

// The admin keys of the courses and of the tests; the internal courses
// have no help page of their own.
constexpr int entriesCourseKey = 23;
constexpr int entriesTestKey = 24;

// The program edits every topic when it runs as this application.
constexpr int fullEditingAppNum = 3;

// A refused change of row is taken back once the tree's own handling ended.
constexpr int entryReselectDelayMs = 10;

// The tree keeps room for its titles beside the details.
constexpr int entryTreeMinWidth = 320;
// Room beyond what each half needs goes mostly to the tree's columns.
constexpr int treeStretch = 3;
constexpr int detailsStretch = 2;

// The totals header is one header row tall.
constexpr int totalsHeaderExtraHeight = 15;

// The columns of a test.
enum TestColumn {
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
constexpr int entryNumColumn = 1;
constexpr int entryNumberColumnWidth = 60;

constexpr int shareDecimals = 2;

} // namespace

TCourseEntriesPage::TCourseEntriesPage(int adminKey, QObject *owner, QWidget *parent, int courseNum)
    : TAdminPage(adminKey, owner, parent),
      m_courseNum(courseNum),
      fullEditing(TProgramSettings::instance()->appNum() == fullEditingAppNum),
      entryTreeGroup(new QWidget(this)),
      entryTree(new TTreeCourseEntries(entryTreeGroup)),
      entrySummary(new TTreeWidget(entryTreeGroup)),
      entryDetailsOuterBox(new QGroupBox(this)),
      entryHasResults(new QLabel(entryDetailsOuterBox)),
      entryTypeGroup(new TButtonGroup(this)),
      btnInsertEntry(new QToolButton(this)),
      btnDeleteEntry(new QToolButton(this)),
      btnUpEntry(new QToolButton(this)),
      btnDownEntry(new QToolButton(this)),
      btnCopyEntry(new QToolButton(this)),
      btnRunEntry(new QToolButton(this))
{
    buildWidgets();
    entryTree->page = this;
    connect(entryTree->header(), &QHeaderView::sectionResized, this,
            &TCourseEntriesPage::entrySectionResized);
    entryTree->viewport()->installEventFilter(this);
    if (auto *session = qobject_cast<TAppSession *>(owner)) {
        connect(session, &TAppSession::someResultsCleared, this,
                &TCourseEntriesPage::someResultsCleared);
        connect(session, &TAppSession::questionsChanged, this,
                &TCourseEntriesPage::contentQuestionsChanged);
        connect(session, &TAppSession::questionRenamed, this,
                &TCourseEntriesPage::contentQuestionRenamed);
    }
    retranslate();
    QMetaObject::connectSlotsByName(this);
    setupDetails();
    updating = false;
    setupForCourse();
}

void TCourseEntriesPage::buildWidgets()
{
    setObjectName(QStringLiteral("CourseEntriesPage"));
    entryTreeGroup->setObjectName(QStringLiteral("entryTreeGroup"));
    entryTree->setObjectName(QStringLiteral("entryTree"));
    entrySummary->setObjectName(QStringLiteral("entrySummary"));
    entryDetailsOuterBox->setObjectName(QStringLiteral("entryDetailsOuterBox"));
    entryHasResults->setObjectName(QStringLiteral("entryHasResults"));

    for (TTreeWidget *tree : {static_cast<TTreeWidget *>(entryTree), entrySummary}) {
        tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
        tree->setAttribute(Qt::WA_MacShowFocusRect, false);
        tree->setFocusPolicy(tree == entrySummary ? Qt::NoFocus : Qt::StrongFocus);
    }
    entryTree->setIndentation(0);
    entryTree->setItemsExpandable(false);
    entryTree->setRootIsDecorated(false);
    entryTree->setUniformRowHeights(true);
    // Only the header row of the totals shows; it scrolls with nothing.
    entrySummary->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    entrySummary->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    entrySummary->setFixedHeight(entrySummary->fontMetrics().lineSpacing() +
                                 totalsHeaderExtraHeight);

    QFont bold = entryHasResults->font();
    bold.setWeight(QFont::Bold);
    entryHasResults->setFont(bold);
    QPalette palette = entryHasResults->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, QColor(255, 0, 0));
    palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(255, 0, 0));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(96, 96, 96));
    entryHasResults->setPalette(palette);
    entryHasResults->hide();

    entryTreeGroup->setMinimumWidth(entryTreeMinWidth);
    auto *treeLayout = new QVBoxLayout(entryTreeGroup);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    treeLayout->setSpacing(0);
    treeLayout->addWidget(entryTree);
    treeLayout->addWidget(entrySummary);

    auto *detailsLayout = new QVBoxLayout(entryDetailsOuterBox);
    detailsLayout->addWidget(buildDetailsPanel());
    detailsLayout->addWidget(entryParamsStack, 1);
    orderTabs();

    auto *buttonRow = new QHBoxLayout;
    const QStringList names = {QStringLiteral("btnInsertEntry"), QStringLiteral("btnDeleteEntry"),
                               QStringLiteral("btnUpEntry"),     QStringLiteral("btnDownEntry"),
                               QStringLiteral("btnCopyEntry"),   QStringLiteral("btnRunEntry")};
    const QList<QToolButton *> buttons = entryButtons();
    for (int i = 0; i < buttons.size(); ++i) {
        buttons[i]->setObjectName(names[i]);
        buttons[i]->setProperty("style", QStringLiteral("btnTool"));
        buttonRow->addWidget(buttons[i]);
    }
    buttonRow->addStretch();

    auto *left = new QVBoxLayout;
    left->addWidget(entryTreeGroup);
    left->addLayout(buttonRow);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, treeStretch);
    layout->addWidget(entryDetailsOuterBox, detailsStretch);
}

TAdminFormGeneric *TCourseEntriesPage::createEntriesForm(int adminKey, TAppSession *session,
                                                         QWidget *parent, int courseNum)
{
    auto *page = new TCourseEntriesPage(adminKey, session, nullptr, courseNum);
    auto *form = new TAdminFormGeneric(page, parent, TAdminFormGeneric::sizeableWindowFlags);
    const TCourse *course = page->course();
    if (course == nullptr)
        return form;
    form->setWindowCaption(tr("Entries - %1").arg(course->COURSE_NAME));
    for (QToolButton *button : page->entryButtons())
        form->addButton(button);
    const QScreen *screen = page->screen() ? page->screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 0;
    form->setPreferredSize(qMax(entriesFormMinWidth, screenWidth / 3), entriesFormHeight);
    return form;
}

TCourse *TCourseEntriesPage::course() const
{
    const auto *session = qobject_cast<TAppSession *>(owner());
    if (session == nullptr || session->courses() == nullptr)
        return nullptr;
    return session->courses()->findCourse(m_courseNum);
}

TCourseEntry *TCourseEntriesPage::entryAtRow(int row) const
{
    return row >= 0 && row < entries.size() ? entries.at(row) : nullptr;
}

bool TCourseEntriesPage::isTest() const
{
    const TCourse *shown = course();
    return shown != nullptr && shown->COURSE_TYPE == TCourse::TestType;
}

QList<QToolButton *> TCourseEntriesPage::entryButtons() const
{
    return {btnInsertEntry, btnDeleteEntry, btnUpEntry, btnDownEntry, btnCopyEntry, btnRunEntry};
}

QString TCourseEntriesPage::helpPath() const
{
    switch (adminKey()) {
    case entriesCourseKey:
        return QStringLiteral("/admin/course_entries.html");
    case entriesTestKey:
        return QStringLiteral("/admin/test_entries.html");
    default:
        return QString();
    }
}

void TCourseEntriesPage::retranslate()
{
    entryDetailsOuterBox->setTitle(tr("Entry Details"));
    entryHasResults->setText(tr("This entry has results recorded against it."));
    retranslateDetails();
    btnInsertEntry->setToolTip(tr("Insert entry"));
    btnDeleteEntry->setToolTip(tr("Delete entry"));
    btnUpEntry->setToolTip(tr("Move entry up"));
    btnDownEntry->setToolTip(tr("Move entry down"));
    btnCopyEntry->setToolTip(tr("Copy entry"));
    btnRunEntry->setToolTip(tr("Run entry"));
}

bool TCourseEntriesPage::saveBeforeLeaving()
{
    if (!storeCurrentEntry(true) || !saveEntries())
        return false;
    if (libraryQuestionsUsed && course() != nullptr)
        showWarning(isTest() ? tr("Note that your test contains library questions with media "
                                  "that will be downloaded before your students can begin "
                                  "their first attempt.")
                             : tr("Note that your course contains library questions with media "
                                  "that will be downloaded before your students can begin "
                                  "their first attempt."));
    return true;
}

void TCourseEntriesPage::setupForCourse()
{
    currentEntryNum = 0;
    updating = true;
    vezAdozorOnPlatform = true;
    platformTopics.clear();
    const TCourse *shown = course();
    if (shown == nullptr || shown->COURSE_NUM < 1)
        readOnly = true;
    else if (fullEditing)
        readOnly = false;
    else
        readOnly = !shown->CAN_DELETE || shown->isLocked();

    if (isTest()) {
        const TProgramSettings *settings = TProgramSettings::instance();
        if (shown->TARGET_PLATFORM != 0 && !settings->browserTopics().isEmpty()) {
            vezAdozorOnPlatform = settings->browserLibrary;
            platformTopics = settings->browserTopics();
        }
        blankEntry.setEntryType(LevelDrillEntry);
        setupTestColumns();
        entryParamDrill->thresholdBox->hide();
        entryTypeTitleGroup->show();
        for (QRadioButton *type : {entryTypeDisplay, entryTypeLesson, entryTypeTest})
            type->hide();
    } else {
        entryTree->setColumnCount(2);
        entryTree->setHeaderLabels({tr("Entry #"), tr("Description")});
        QTreeWidgetItem *head = entryTree->headerItem();
        head->setTextAlignment(numberColumn, Qt::AlignHCenter | Qt::AlignVCenter);
        head->setTextAlignment(descriptionColumn, Qt::AlignLeft | Qt::AlignVCenter);
        entryTree->header()->setStretchLastSection(true);
        entryTree->header()->setSectionResizeMode(numberColumn, QHeaderView::Fixed);
        entryTree->setColumnWidth(numberColumn, entryNumberColumnWidth);
        entryTree->fitColumnToHeader(numberColumn);
        entrySummary->hide();
        entryParamDrill->marksLabel->hide();
        entryParamDrill->marksPerQuestion->hide();
        if (shown != nullptr && shown->COURSE_TYPE == TCourse::LessonsType) {
            blankEntry.setEntryType(LessonEntry);
            entryTypeTitleGroup->hide();
        } else {
            blankEntry.setEntryType(DisplayEntry);
        }
    }
    if (shown == nullptr) {
        updating = false;
        updateEnabling();
        return;
    }
    updating = false;
    fillTestLookup();
    updating = true;
    readEntries(0);
    updating = false;
    showCurrentEntry();
}

void TCourseEntriesPage::setupTestColumns()
{
    entryTree->setColumnCount(TestColumnCount);
    entryTree->setHeaderLabels({tr("Syllabus"), tr("Topic"), tr("Level"), tr("Questions"),
                                tr("Marks"), tr("%"), tr("Plays"), tr("Time Limit")});
    QTreeWidgetItem *head = entryTree->headerItem();
    head->setToolTip(MarksColumn, tr("Marks for test entry"));
    head->setToolTip(PercentColumn, tr("% of whole test score"));
    setupTreeColumns(entryTree->header());
    for (int column = QuestionsColumn; column <= TimeLimitColumn; ++column)
        head->setTextAlignment(column, Qt::AlignHCenter | Qt::AlignVCenter);

    entrySummary->show();
    entrySummary->setColumnCount(TestColumnCount);
    QStringList totals{tr("Totals")};
    while (totals.size() < TestColumnCount)
        totals << QString();
    entrySummary->setHeaderLabels(totals);
    setupTreeColumns(entrySummary->header());
    for (int column = QuestionsColumn; column <= TimeLimitColumn; ++column)
        entrySummary->headerItem()->setTextAlignment(column, Qt::AlignHCenter | Qt::AlignVCenter);
    fitTestColumns();
    for (int column = 0; column < TestColumnCount; ++column)
        entrySummary->setColumnWidth(column, entryTree->columnWidth(column));
}

void TCourseEntriesPage::setupTreeColumns(QHeaderView *header)
{
    header->setStretchLastSection(false);
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
}

// Each number column as wide as its heading, its values and its total
// need; the syllabus, topic and level share the rest of the tree's width,
// a short one keeping its width while longer ones are cut.
void TCourseEntriesPage::fitTestColumns()
{
    if (!isTest() || entryTree->columnCount() != TestColumnCount)
        return;
    const auto needed = [this](int column) {
        const QAbstractItemView *tree = entryTree;
        return qMax(
            qMax(tree->sizeHintForColumn(column), entryTree->header()->sectionSizeHint(column)),
            entrySummary->header()->sectionSizeHint(column));
    };
    QHeaderView *header = entryTree->header();
    int numbersWidth = 0;
    for (int column = QuestionsColumn; column <= TimeLimitColumn; ++column) {
        const int width = needed(column);
        header->resizeSection(column, width);
        numbersWidth += width;
    }
    QVector<int> wanted;
    for (int column = SyllabusColumn; column <= LevelColumn; ++column)
        wanted << needed(column);
    const QVector<int> widths =
        sharedColumnWidths(wanted, entryTree->viewport()->width() - numbersWidth);
    for (int column = SyllabusColumn; column <= LevelColumn; ++column)
        header->resizeSection(column, widths.at(column - SyllabusColumn));
}

bool TCourseEntriesPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == entryTree->viewport() && event->type() == QEvent::Resize)
        fitTestColumns();
    return TAdminPage::eventFilter(watched, event);
}

void TCourseEntriesPage::entrySectionResized(int logicalIndex, int oldSize, int newSize)
{
    Q_UNUSED(oldSize)
    if (logicalIndex < entrySummary->columnCount())
        entrySummary->header()->resizeSection(logicalIndex, newSize);
}

void TCourseEntriesPage::readEntries(int selectNum)
{
    TUpdatesBlocker blocker(entryTree);
    entries.clear();
    entryTree->clear();
    currentEntryNum = 0;
    TCourse *shown = course();
    if (shown == nullptr)
        return;
    auto *session = qobject_cast<TAppSession *>(owner());
    TTaskResult result;
    TSqlQuery query(session->database());
    if (!entries.read(result, query, shown->COURSE_NUM, shown->translateTexts())) {
        showError(tr("We couldn't read entry details."), result, false);
        return;
    }
    shown->initialEntryCount = entries.size();
    if (!entries.readEntriesWithResults(result, query, shown->COURSE_NUM, shown->COURSE_TYPE)) {
        showError(tr("We couldn't read entry result details."), result, false);
        return;
    }
    for (int row = 0; row < entries.size(); ++row) {
        new QTreeWidgetItem(entryTree);
        fillEntryItem(row);
    }
    updateTotals();
    int row = selectNum > 0 ? entries.indexOfEntry(selectNum) : -1;
    if (row < 0 && !entries.isEmpty())
        row = 0;
    selectEntryRow(row);
}

void TCourseEntriesPage::selectEntryRow(int row)
{
    if (row == currentRow() || row < 0 || row >= entryTree->topLevelItemCount()) {
        showCurrentEntry();
        return;
    }
    entryTree->setCurrentItem(entryTree->topLevelItem(row));
}

int TCourseEntriesPage::currentRow() const
{
    QTreeWidgetItem *item = entryTree->currentItem();
    return item ? entryTree->indexOfTopLevelItem(item) : -1;
}

int TCourseEntriesPage::itemEntryNum(const QTreeWidgetItem *item)
{
    return item ? item->data(entryNumColumn, Qt::UserRole).toInt() : 0;
}

void TCourseEntriesPage::fillEntryItem(int row)
{
    QTreeWidgetItem *item = entryTree->topLevelItem(row);
    const TCourseEntry *entry = entryAtRow(row);
    if (item == nullptr || entry == nullptr)
        return;
    item->setData(entryNumColumn, Qt::UserRole, entry->ENTRY_NUM);
    const TCourseEntryDrill *drill = entry->drill();
    const int topicNum = drill ? drill->topicNum : 0;
    const bool notOnPlatform = entry->entryType() == LevelDrillEntry && topicNum >= 1 &&
                               !platformTopics.isEmpty() && !platformTopics.contains(topicNum);
    entryParamDrill->platformTopicMissing->setVisible(notOnPlatform);
    const int durationNames = TProgramSettings::instance()->LANG_RHYTHM;

    if (!isTest()) {
        item->setText(numberColumn, QString::number(entry->ENTRY_NUM));
        item->setTextAlignment(numberColumn, Qt::AlignHCenter);
        entryTree->setItemText(item, descriptionColumn,
                               expandDurationMarkup(entry->ENTRY_TITLE, durationNames));
        const QColor colour = entry->colour();
        item->setForeground(numberColumn, colour);
        item->setForeground(descriptionColumn, colour);
        return;
    }
    if (drill == nullptr)
        return;
    const auto *session = qobject_cast<TAppSession *>(owner());
    if (entry->entryType() == LibraryDrillEntry) {
        item->setText(SyllabusColumn, tr("Library - ") + entry->ENTRY_TITLE);
        item->setText(TopicColumn,
                      vezAdozorOnPlatform ? QString() : tr("* Not allowed on platform"));
        item->setText(LevelColumn, QString());
    } else {
        const TSyllabus *syllabus =
            session->syllabi() ? session->syllabi()->findSyllabus(drill->syllabusNum) : nullptr;
        const QSharedPointer<TTopic> topic =
            session->topicManager() ? findTopic(session->topicManager()->topics(), topicNum)
                                    : QSharedPointer<TTopic>();
        const TLevel *level =
            syllabus ? syllabus->findLevel(topicNum, drill->LEVEL_DEF_NUM) : nullptr;
        item->setText(SyllabusColumn,
                      syllabus ? syllabus->syllabusName : TCourseEntry::newEntryTitle());
        item->setText(TopicColumn, topic ? (notOnPlatform ? QStringLiteral("* ") : QString()) +
                                               topic->topicName
                                         : TCourseEntry::newEntryTitle());
        item->setText(LevelColumn, level ? level->levelName : TCourseEntry::newEntryTitle());
    }
    const int marks = drill->MARKS_PER_QUESTION * drill->QUESTIONS;
    item->setText(QuestionsColumn, QString::number(drill->QUESTIONS));
    item->setText(MarksColumn, QString::number(marks));
    item->setText(PercentColumn, testPercentageText(marks));
    item->setText(PlaysColumn, drill->PLAYS < 1 ? tr("NA") : QString::number(drill->PLAYS));
    item->setText(TimeLimitColumn, entry->TIME_LIMIT_SECS < 1
                                       ? QString()
                                       : QString::number(entry->TIME_LIMIT_SECS /
                                                         TCourseTimeLimitEditor::minuteSeconds));
    for (int column : {QuestionsColumn, MarksColumn, PlaysColumn})
        item->setTextAlignment(column, Qt::AlignHCenter | Qt::AlignVCenter);
    for (int column : {PercentColumn, TimeLimitColumn})
        item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
}

QString TCourseEntriesPage::testPercentageText(int marks) const
{
    // A test whose stored marks add up to nothing has no shares to show.
    const int total = entries.totalMarks();
    if (total == 0)
        return QStringLiteral("-");
    const float share = static_cast<float>(marks) / static_cast<float>(total) * 100.0f;
    return QString::number(static_cast<double>(share), 'f', shareDecimals);
}

void TCourseEntriesPage::updateTotals()
{
    TCourse *shown = course();
    if (shown == nullptr)
        return;
    int totalTime = 0;
    if (isTest()) {
        int questionCount = 0;
        int marks = 0;
        for (const TCourseEntry *entry : entries) {
            if (!entry->isDrill() || entry->drill() == nullptr)
                continue;
            questionCount += entry->drill()->QUESTIONS;
            marks += entry->drill()->MARKS_PER_QUESTION * entry->drill()->QUESTIONS;
            totalTime += entry->TIME_LIMIT_SECS;
        }
        QTreeWidgetItem *head = entrySummary->headerItem();
        head->setText(QuestionsColumn, QString::number(questionCount));
        head->setText(MarksColumn, QString::number(marks));
        head->setText(TimeLimitColumn, QString::number(totalTime / TCourseTimeLimitEditor::minuteSeconds));
    } else {
        totalTime = entries.totalTimeLimit();
    }
    shown->setTotalEntryTime(totalTime);
    if (!isTest())
        return;
    for (int row = 0; row < entries.size(); ++row) {
        const TCourseEntry *entry = entries.at(row);
        if (!entry->isDrill() || entry->drill() == nullptr)
            continue;
        entryTree->topLevelItem(row)->setText(
            PercentColumn,
            testPercentageText(entry->drill()->MARKS_PER_QUESTION * entry->drill()->QUESTIONS));
    }
    fitTestColumns();
}

void TCourseEntriesPage::updateEnabling()
{
    const int row = currentRow();
    const TCourseEntry *current = entryAtRow(row);
    const int count = entries.size();
    const bool editable = !readOnly && !entries.hasResults();
    btnInsertEntry->setEnabled(editable && course() != nullptr);
    btnDeleteEntry->setEnabled(editable && count > 0);
    btnCopyEntry->setEnabled(editable && count > 0);
    btnDownEntry->setEnabled(editable && count > 0 && row >= 0 && row <= count - 2);
    btnUpEntry->setEnabled(editable && count > 0 && row > 0);
    if (count == 0 || current == nullptr) {
        entryDetailsOuterBox->setEnabled(false);
        entryHasResults->hide();
        btnRunEntry->setEnabled(false);
        return;
    }
    entryDetailsOuterBox->setEnabled(true);
    entryHasResults->setVisible(current->hasResults);
    btnRunEntry->setEnabled(current->entryType() != TestEntry);
    entryTypeDrillLibrary->setEnabled(
        editable && (current->entryType() == LibraryDrillEntry || vezAdozorOnPlatform));
    // An entry that may not change still shows its questions, read-only.
    entryParamDrill->btnSelectQuestions->setEnabled(true);
    const QList<QWidget *> parts{entryTypeTitleGroup,
                                 entryParamLesson,
                                 entryParamTest,
                                 entryParamText,
                                 entryParamDrill->drillQuestionsGroup,
                                 entryParamDrill->drillStackThresholdGroup};
    for (QWidget *part : parts)
        part->setEnabled(editable);
    // The browser runs no entry time limits.
    const TCourse *shown = course();
    entryParamDrill->drillTimeLimitGroup->setEnabled(
        editable && (shown == nullptr || shown->TARGET_PLATFORM == 0));
}

void TCourseEntriesPage::on_entryTree_currentItemChanged(QTreeWidgetItem *current,
                                                         QTreeWidgetItem *previous)
{
    if (current == previous || updating)
        return;
    if (itemEntryNum(previous) != currentEntryNum ||
        (storeCurrentEntry(true) && saveEntries())) {
        showCurrentEntry();
        return;
    }
    QTimer::singleShot(entryReselectDelayMs, this, &TCourseEntriesPage::reselectEntryNum);
}

void TCourseEntriesPage::reselectEntryNum()
{
    if (updating)
        return;
    updating = true;
    const int row = entries.indexOfEntry(currentEntryNum);
    if (row >= 0)
        entryTree->setCurrentItem(entryTree->topLevelItem(row));
    updating = false;
}

void TCourseEntriesPage::someResultsCleared()
{
    updating = true;
    readEntries(currentEntryNum);
    updating = false;
    showCurrentEntry();
}

void TCourseEntriesPage::contentQuestionsChanged()
{
    if (entries.hasSelectedQuestions())
        someResultsCleared();
}

void TCourseEntriesPage::contentQuestionRenamed()
{
    if (entries.hasSelectedQuestions())
        showCurrentEntry();
}

bool TCourseEntriesPage::saveEntries()
{
    const bool dirty = std::any_of(entries.begin(), entries.end(),
                                   [](const TCourseEntry *entry) { return entry->isDirty(); });
    if (entries.isEmpty() || !dirty)
        return true;
    auto *session = qobject_cast<TAppSession *>(owner());
    TDbTransaction transaction(session->database());
    TSqlQuery query(session->database());
    TTaskResult result;
    if (!entries.save(result, query)) {
        showError(tr("We couldn't save entry details."), result, false);
        return false;
    }
    if (!transaction.commit(result)) {
        showError(tr("We couldn't commit entry details."), result, false);
        return false;
    }
    if (course() != nullptr) {
        checkLibraryQuestions(query);
        announceEntriesChanged();
    }
    return true;
}

void TCourseEntriesPage::checkLibraryQuestions(TSqlQuery &query)
{
    libraryQuestionsUsed = false;
    TTaskResult result;
    bool holds = false;
    if (course()->holdsLibraryQuestions(result, query, holds))
        libraryQuestionsUsed = holds;
}

void TCourseEntriesPage::announceEntriesChanged()
{
    auto *session = qobject_cast<TAppSession *>(owner());
    emit session->courseEntriesChanged(m_courseNum);
}
