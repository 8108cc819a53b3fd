/*
 * Lets a teacher or administrator pick a report, set its filters and run it. Selecting a report in
 * the tree copies its definition into m_currentReport, from which applyReportSelectors decides
 * which selectors are shown, enabled and preset. Viewing the report gathers those selectors into
 * m_reportParams and hands them to runReport. The lists come from the session and are refilled on
 * its signals; while m_updating is set, the selection handlers return at once, so a half-filled
 * list triggers nothing.
 */
#include "reports/adminreportspage.h"
#include "ui_adminreportspage.h"

#include "admin/adminpagefactory.h"
#include "admin/people/sessionclasschoices.h"
#include "admin/settingsrowsave.h"
#include "core/base/numberhelpers.h"
#include "core/formutilities.h"
#include "core/base/taskresult.h"
#include "core/updatesblocker.h"
#include "data/courses/course.h"
#include "data/courses/coursefilter.h"
#include "data/courses/courselist.h"
#include "data/session/appsession.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topiclist.h"
#include "data/topics/topicmanager.h"
#include "reports/reportdata.h"
#include "reports/reportrun.h"
#include "reports/reporttypelist.h"
#include "widgets/buttongroup.h"

#include <algorithm>

namespace {

// The report groups the tree heads, and those shown open.
constexpr int firstGroup = 0;
constexpr int lastGroup = 8;
// Groups 0 to 3 start open and 4 to 8 closed, though refreshReportTree also opens the group of the
// report it selects.
constexpr int lastExpandedGroup = 3;

// Presets of the date range selector.
constexpr int allDatesPreset = 0;
constexpr int lastSevenDaysPreset = 6;
constexpr int lastFourteenDaysPreset = 7;

// Ids of the buttons of the incomplete-test grading group.
constexpr int incompleteAttempted = 0;
constexpr int incompleteTotal = 1;

// Value of a fixed item and of the "All" rows.
constexpr int allValue = 0;
constexpr int everyKindOfUser = 0;
constexpr int usersOfEveryClass = 0;

class TAdminReportsPageADMIN_REPORT : public TAdminPageFactory
{
public:
    // The title is only marked for translation here: this constructor runs during static
    // initialisation, when no translator is installed yet.
    TAdminReportsPageADMIN_REPORT()
        : TAdminPageFactory(TAdminReportsPage::reportsAdminKey, QStringLiteral("reports"),
                            QT_TRANSLATE_NOOP("TAdminPage", "Reports"))
    {
    }
    TAdminPage *create(QObject *owner, QWidget *parent) override
    {
        return new TAdminReportsPage(adminKey, owner, parent);
    }
};

TAdminReportsPageADMIN_REPORT reportsPageFactory;

// Null for a null owner and for one that is not a session, so the callers test the result. The
// next two helpers turn that into an empty list and an empty country, which lets the page's
// initialiser list build m_reportParams without a session.
TAppSession *sessionOf(QObject *owner)
{
    return qobject_cast<TAppSession *>(owner);
}

QSharedPointer<TSyllabusList> syllabiOf(QObject *owner)
{
    const TAppSession *session = sessionOf(owner);
    return session ? session->syllabi() : QSharedPointer<TSyllabusList>();
}

QString countryOf(QObject *owner)
{
    const TAppSession *session = sessionOf(owner);
    return session ? session->countryCode() : QString();
}

// Shown when any of its own child widgets is not hidden.
void showIfAnyChildShown(QWidget *widget)
{
    const QList<QWidget *> children =
        widget->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    // isHidden reads each child's own flag. isVisible would be false for every child of a hidden
    // parent, so a group once hidden could not come back.
    const bool anyShown = std::any_of(children.cbegin(), children.cend(),
                                      [](const QWidget *child) { return !child->isHidden(); });
    widget->setVisible(anyShown);
}

bool isReportOf(int number, std::initializer_list<int> numbers)
{
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

} // namespace

// The constructor may stop early: without a session, without teacher access or when a list cannot
// be loaded. In the first two cases the fixed user items are not created, and applyReportSelectors
// and retranslate test for that. The paper settings are filled in before these exits, so they show
// in each case.
TAdminReportsPage::TAdminReportsPage(int adminKey, QObject *owner, QWidget *parent)
    : TAdminPage(adminKey, owner, parent),
      ui(new Ui::adminReportsPage),
      m_courseAttemptGroup(new TButtonGroup(this)),
      m_testAttemptGroup(new TButtonGroup(this)),
      m_incompleteGroup(new TButtonGroup(this)),
      m_reportParams(syllabiOf(owner), countryOf(owner))
{
    // Besides creating the widgets, this connects the on_... slots by object name, so those
    // handlers can already run while the rest of the constructor fills the lists.
    ui->setupUi(this);
    ui->rbTestAttemptLast->setChecked(true);
    ui->rbCourseAttemptLast->setChecked(true);
    for (QWidget *tree : {ui->reportTree, ui->testSelect, ui->courseSelect})
        tree->setAttribute(Qt::WA_MacShowFocusRect, false);
    ui->selectPercentage->showAllResults();
    ui->selectDateRange->showPresets();
    addButtonImages(this);

    const TProgramSettings *settings = TProgramSettings::instance();
    ui->inactiveLogIn->setVisible(settings->databaseCloud);

    // The button ids are the attempt types themselves, so fillReportParams can pass checkedId()
    // straight on. The course group gets just two of them, and applyReportSelectors hides the
    // course buttons for all and combined attempts.
    m_testAttemptGroup->addButton(ui->rbTestAttemptLast, TReportParams::LatestAttempt);
    m_testAttemptGroup->addButton(ui->rbTestAttemptAll, TReportParams::AllAttempts);
    m_testAttemptGroup->addButton(ui->rbTestAttemptCombined, TReportParams::CombinedAttempts);
    m_testAttemptGroup->addButton(ui->rbTestAttemptSingle, TReportParams::SingleAttempt);
    m_testAttemptGroup->addButton(ui->rbTestAttemptBest, TReportParams::BestAttempt);
    m_testAttemptGroup->addButton(ui->rbTestAttemptWorst, TReportParams::WorstAttempt);
    m_courseAttemptGroup->addButton(ui->rbCourseAttemptLast, TReportParams::LatestAttempt);
    m_courseAttemptGroup->addButton(ui->rbCourseAttemptSingle, TReportParams::SingleAttempt);
    // idClicked reports clicks, not setChecked calls. Code that checks a radio button itself, or
    // changes what depends on one, therefore calls the matching ...TypeClicked method afterwards.
    connect(m_testAttemptGroup, &QButtonGroup::idClicked, this,
            &TAdminReportsPage::testAttemptTypeClicked);
    connect(m_courseAttemptGroup, &QButtonGroup::idClicked, this,
            &TAdminReportsPage::courseAttemptTypeClicked);
    ui->btnViewReport->setDefault(true);

    // Shown as stored; nothing is written back until the user changes it.
    ui->settingsPaperSize->setEndlessPage(settings->isEndlessPage());
    ui->settingsPaperSize->setPaperName(settings->paperName());
    ui->settingsPaperSize->setOnlyLoginName(settings->REPORTS_ONLY_LOGIN_NAME);
    retranslateTitle();

    TAppSession *session = this->session();
    if (!session)
        return;
    if (!session->currentUserHasAccess(TUser::Teacher)) {
        showWarning(tr("Report"), tr("Reports are for teachers and administrators."));
        return;
    }

    refreshTopicLists();
    m_incompleteGroup->addButton(ui->testIncompleteUseAttempted, incompleteAttempted);
    m_incompleteGroup->addButton(ui->testIncompleteUseTotal, incompleteTotal);

    // Three fixed top-level items share the value 0 and differ by type. Classes and users are
    // added below the second and third with the same type as their parent, so type ClassItem or
    // UserItem with value 0 means the heading itself, which fillReportParams refuses.
    m_allUsersItem = ui->selectUsers->setChildItem(nullptr, -1, tr("All users"), allValue,
                                                   AllUsersItem);
    m_classesItem = ui->selectUsers->setChildItem(nullptr, -1, tr("Class"), allValue, ClassItem);
    m_singleUserItem =
        ui->selectUsers->setChildItem(nullptr, -1, tr("Single user"), allValue, UserItem);

    connect(session, &TAppSession::classesReloaded, this, &TAdminReportsPage::refreshClassLists);
    connect(session, &TAppSession::coursesReloaded, this, &TAdminReportsPage::refreshCourseLists);
    connect(session, &TAppSession::syllabiReloaded, this,
            &TAdminReportsPage::refreshSyllabusLists);
    connect(session, &TAppSession::topicsReloaded, this, &TAdminReportsPage::refreshTopicLists);
    connect(session, &TAppSession::usersReloaded, this, &TAdminReportsPage::refreshUserLists);
    connect(session, &TAppSession::classRenamed, this, &TAdminReportsPage::classRenamed);
    connect(session, &TAppSession::courseNameGroupChanged, this,
            &TAdminReportsPage::refreshCourseLists);
    connect(session, &TAppSession::syllabusRenamed, this, &TAdminReportsPage::syllabusRenamed);
    connect(session, &TAppSession::userRenamed, this, &TAdminReportsPage::userRenamed);
    m_updating = false;

    // On failure the report tree stays empty, which is what retranslate looks for before it
    // refills any list.
    if (!loadSessionLists())
        return;
    connect(ui->selectSyllabi, &QTableWidget::currentCellChanged, this,
            &TAdminReportsPage::syllabus_changed);
    syllabus_changed();
    // Comes last because applyReportSelectors, which it ends in, looks at the class items and
    // syllabus rows loaded above.
    refreshReportTree();
}

TAdminReportsPage::~TAdminReportsPage() = default;

TAppSession *TAdminReportsPage::session() const
{
    return sessionOf(owner());
}

TSettingsPaperSize *TAdminReportsPage::settingsPaperSize() const
{
    return ui->settingsPaperSize;
}

// Loads classes, courses, syllabi and users in turn, and fills the widgets after each step. The
// first failure is shown and ends the sequence, leaving the later lists unfilled. The session is
// used without a test, so callers must have made sure there is one, as the constructor does.
bool TAdminReportsPage::loadSessionLists()
{
    TAppSession *session = this->session();
    if (!session->reloadClasses(false)) {
        showError(tr("We couldn't read class details."), session->result());
        return false;
    }
    refreshClassLists();
    if (!session->reloadCourses(false)) {
        showError(tr("We couldn't read test and course details."), session->result());
        return false;
    }
    // Courses and tests come from the same session list, so a single reload serves both trees.
    refreshCourseTestList(CourseItem);
    refreshCourseTestList(TestItem);
    if (!session->reloadSyllabi(false)) {
        showError(tr("We couldn't read syllabus details."), session->result());
        return false;
    }
    refreshSyllabusLists();
    if (!session->reloadUsers(false, -1)) {
        showError(tr("We couldn't read user details."), session->result());
        return false;
    }
    refreshUserLists();
    return true;
}

QSize TAdminReportsPage::sizeHint() const
{
    // Keeps the usual width but asks for no more than the minimum height.
    return QSize(TAdminPage::sizeHint().width(), minimumSizeHint().height());
}

QString TAdminReportsPage::helpPath() const
{
    return QStringLiteral("/main/reports.html");
}

void TAdminReportsPage::retranslateTitle()
{
    setWindowTitle(tr("Reports"));
    emit setFormTitle(windowTitle());
}

// retranslateUi reaches the texts of the form, but not list rows such as \"All\" that were added
// in code, so the lists are built again. The fixed user items get new texts from
// applyReportSelectors, reached through refreshReportTree, when the selected report picks users or
// classes.
void TAdminReportsPage::retranslate()
{
    ui->retranslateUi(this);
    ui->selectPercentage->retranslate();
    retranslateTitle();
    if (!m_allUsersItem || !ui->reportTree->topLevelItemCount())
        return;
    refreshClassLists();
    refreshCourseLists();
    refreshSyllabusLists();
    refreshTopicLists();
    refreshUserLists();
    refreshReportTree();
}

// Rebuilds the tree and keeps the selection by number, since clear() deletes the items. If the
// wanted number is not in the list, the first report is selected. The handler is muted during the
// rebuild and then called once, so the page is adapted a single time and even when the same report
// is selected again.
void TAdminReportsPage::refreshReportTree()
{
    m_updating = true;
    TTreeWidget *tree = ui->reportTree;
    int wanted = tree->currentItem() ? tree->currentValue() : 0;
    if (wanted == 0)
        wanted = defaultReport;
    tree->clear();
    QHash<int, QTreeWidgetItem *> headings;
    for (int group = firstGroup; group <= lastGroup; ++group) {
        QTreeWidgetItem *heading =
            tree->setChildItem(nullptr, -1, TReportData::groupName(group), group, ReportGroupItem);
        heading->setExpanded(group <= lastExpandedGroup);
        headings.insert(group, heading);
    }
    QTreeWidgetItem *chosen = nullptr;
    QTreeWidgetItem *first = nullptr;
    for (const TReportType *report : reportTypeList()) {
        QTreeWidgetItem *item = tree->setChildItem(headings.value(report->group), -1,
                                                   report->title, report->number, ReportItem);
        if (!first)
            first = item;
        if (!chosen && report->number == wanted)
            chosen = item;
    }
    if (!chosen)
        chosen = first;
    if (chosen && chosen->parent())
        chosen->parent()->setExpanded(true);
    tree->setCurrentItem(chosen);
    m_updating = false;
    on_reportTree_itemSelectionChanged();
}

void TAdminReportsPage::on_reportTree_itemSelectionChanged()
{
    if (m_updating)
        return;
    const TUpdatesBlocker blocker(parentWidget() ? parentWidget() : this);
    const QTreeWidgetItem *item = ui->reportTree->currentItem();
    // The type has to be checked as well as the value: a heading carries its group number, which
    // could equal the number of some report.
    const TReportType *found =
        item && item->type() == ReportItem ? reportTypeList().find(ui->reportTree->currentValue())
                                           : nullptr;
    if (found) {
        // Stores the dates chosen for the report being left, so this must happen before
        // m_currentReport is overwritten. applyReportSelectors brings the preset back when that
        // report is selected again.
        if (m_currentReport.number > 0)
            m_datePresets.insert(m_currentReport.number, ui->selectDateRange->preset());
        m_currentReport = *found;
    } else {
        // Number 0 stands for no report. applyReportSelectors then returns early, so the selectors
        // keep their last layout but are disabled, and fillReportParams asks for a report.
        m_currentReport.number = 0;
        m_currentReport.description.clear();
    }
    const bool chosen = m_currentReport.number > 0;
    ui->params->setEnabled(chosen);
    ui->btnViewReport->setEnabled(chosen);
    ui->reportDesc->setPlainText(m_currentReport.description);
    applyReportSelectors();
}

// Used for a report that has no remembered preset. The range tests include both ends and rely on
// the numeric order of the TReportParams constants, so a new report number placed inside a range
// takes that range's default.
int TAdminReportsPage::defaultDatePreset() const
{
    const int report = m_currentReport.number;
    if ((report >= TReportParams::PracticeOverallReport
         && report <= TReportParams::PracticeDetailedReport)
        || report == TReportParams::ActivitySummaryReport
        || report == TReportParams::ActivityByDateReport)
        return lastFourteenDaysPreset;
    if ((report >= TReportParams::TestEntryResultsReport
         && report <= TReportParams::TestOverallReport)
        || report == TReportParams::InactiveStudentsReport)
        return allDatesPreset;
    return lastSevenDaysPreset;
}

// Moves the completed-only box and the incomplete-test group between the test options and the date
// column. The activity summary needs this because groupTestAttempts, the usual parent of the box,
// is hidden for it. Adding a widget to another layout also changes its parent, and that parent is
// the record of where the pair is now, so a repeated call does nothing.
void TAdminReportsPage::placeTestChoices(bool besideDates)
{
    auto *dates = qobject_cast<QBoxLayout *>(ui->dateGroup->layout());
    if (besideDates) {
        if (ui->groupTestIncompleteUse->parentWidget() == ui->dateGroup)
            return;
        // Above the spacer that keeps the column at its top.
        dates->insertWidget(dates->count() - 1, ui->cbTestResultsCompletedOnly);
        // count() has grown by one since the previous insertion. With 3 entries the box goes to
        // index 2 and this group to index 3, so the box stays above the group and the spacer stays
        // last.
        dates->insertWidget(dates->count() - 1, ui->groupTestIncompleteUse);
        return;
    }
    if (ui->groupTestIncompleteUse->parentWidget() != ui->dateGroup)
        return;
    ui->groupTestAttempts->layout()->addWidget(ui->cbTestResultsCompletedOnly);
    auto *options = qobject_cast<QBoxLayout *>(ui->testOptionsPage->layout());
    options->insertWidget(options->count() - 1, ui->groupTestIncompleteUse);
}

// Adapts the page to m_currentReport. General visibility comes from the flags of the report type;
// the blocks after that refine it for single report numbers and may override it. The enclosing
// groups are handled at the very end, because their visibility follows from what was decided for
// their children.
void TAdminReportsPage::applyReportSelectors()
{
    const int report = m_currentReport.number;
    if (m_updating || report == 0 || !m_allUsersItem)
        return;
    const TReportType &chosen = m_currentReport;
    ui->selectSyllabiGroup->setVisible(chosen.selectSyllabus);
    ui->selectTopicsGroup->setVisible(chosen.selectTopics);
    ui->selectPercentage->setVisible(chosen.selectPercentage);
    ui->selectUsersGroup->setVisible(chosen.selectUsers || chosen.selectClasses);

    if (chosen.selectUsers) {
        ui->selectUsersGroup->setTitle(tr("Users"));
        m_allUsersItem->setText(0, tr("All"));
        m_classesItem->setText(0, tr("Class"));
        m_singleUserItem->setText(0, tr("Single user"));
        m_singleUserItem->setHidden(false);
    } else if (chosen.selectClasses) {
        // The same three items serve reports on classes: the first two are renamed and the user
        // branch is hidden. Both texts are set again on each switch, since the previous report may
        // have used the other wording.
        ui->selectUsersGroup->setTitle(tr("Classes"));
        m_allUsersItem->setText(0, tr("All classes"));
        m_classesItem->setText(0, tr("Single class"));
        m_singleUserItem->setHidden(true);
    }

    ui->selectDateRange->setVisible(chosen.selectDates);
    ui->selectDateRange->setAllowAll(!isReportOf(report, {TReportParams::ActivitySummaryReport,
                                                       TReportParams::ActivityByDateReport}));
    ui->selectDateRange->scrollToPreset();
    // The remembered preset wins over the default for this kind of report.
    ui->selectDateRange->setPreset(m_datePresets.value(report, defaultDatePreset()));

    ui->courseTestOptions->setVisible(chosen.selectTests || chosen.selectCourses);
    if (chosen.selectTests)
        ui->courseTestOptions->setCurrentWidget(ui->testOptionsPage);
    else if (chosen.selectCourses)
        ui->courseTestOptions->setCurrentWidget(ui->courseOptionsPage);

    placeTestChoices(report == TReportParams::ActivitySummaryReport);

    const bool testResults =
        isReportOf(report, {TReportParams::TestEntryResultsReport, TReportParams::TestOverallReport});
    ui->groupTestAttempts->setVisible(testResults);
    ui->groupTestDetail->setVisible(testResults);
    ui->groupTestIncompleteUse->setVisible(
        testResults || report == TReportParams::ActivitySummaryReport);
    const bool overall = report == TReportParams::TestOverallReport;
    ui->lineUser->setVisible(overall);
    ui->cbTestIncludeNotAttempted->setVisible(overall);
    // The box is hidden for these reports, yet fillReportParams reads it without asking whether it
    // is shown. Its state is therefore set here: checked for the test status report, cleared for
    // the others.
    if (!overall)
        ui->cbTestIncludeNotAttempted->setChecked(report == TReportParams::TestStatusReport);

    if (report >= TReportParams::TestEntryResultsReport && report <= TReportParams::TestOverallReport) {
        ui->rbTestAttemptAll->setEnabled(report != TReportParams::TestEntryResultsReport);
        ui->rbTestAttemptSingle->setEnabled(!overall);
        ui->comboTestAttempts->setEnabled(!overall);
        m_singleUserItem->setDisabled(!chosen.selectUsers);
        updateAllItemEnabled(CourseItem);
        updateAllItemEnabled(TestItem);
        testAttemptTypeClicked();
    }

    const bool entryResults = report == TReportParams::CourseEntryResultsReport;
    ui->groupCourseAttempts->setVisible(entryResults
                                        || report == TReportParams::CourseOverallReport);
    ui->groupCourseAttempts->setEnabled(entryResults);
    ui->groupCourseEntries->setVisible(entryResults);
    if (report >= TReportParams::CourseEntryResultsReport
        && report <= TReportParams::CourseOverallReport) {
        m_singleUserItem->setDisabled(!chosen.selectUsers);
        // The percentage filter is reset and hidden here whatever the report type's flag said
        // above; fillReportParams skips a hidden filter.
        ui->selectPercentage->showAllResults();
        ui->selectPercentage->setVisible(false);
        ui->groupCourseEntries->setEnabled(entryResults);
        ui->rbCourseAttemptAll->setVisible(false);
        ui->rbCourseAttemptCombined->setVisible(false);
        updateAllItemEnabled(CourseItem);
        updateAllItemEnabled(TestItem);
    }

    m_allUsersItem->setDisabled(isReportOf(report, {TReportParams::PracticeDetailedReport,
                                                 TReportParams::ActivitySummaryReport,
                                                 TReportParams::ActivityByDateReport}));
    // A disabled item can still be the current one, so the selection is moved to the first class.
    // Without any class it lands on the \"Class\" heading, and fillReportParams then asks for a
    // class or user.
    if (m_allUsersItem->isDisabled() && ui->selectUsers->currentItem() == m_allUsersItem)
        ui->selectUsers->setCurrentItem(
            m_classesItem->childCount() ? m_classesItem->child(0) : m_classesItem);

    const bool levels = report == TReportParams::SyllabusLevelsReport;
    // Row 0 is the \"All\" row that refreshSyllabusLists puts first. The levels report needs one
    // particular syllabus, so that row is disabled and, if it was current, the selection moves to
    // row 1 when there is one.
    if (QTableWidgetItem *allRow = ui->selectSyllabi->item(0, 0)) {
        TTableWidget::setItemFlag(allRow, Qt::ItemIsEnabled, !levels);
        if (levels && ui->selectSyllabi->currentRow() == 0 && ui->selectSyllabi->rowCount() > 1)
            ui->selectSyllabi->setCurrentCell(1, 0);
    }

    ui->groupInactive->setVisible(report == TReportParams::InactiveStudentsReport);

    // Reads whether the syllabus group is hidden, so it has to follow the visibility changes
    // above.
    syllabus_changed();
    // A group that contains another one must come after it in this list, because its own result
    // depends on whether the inner group is shown.
    for (QWidget *group : {ui->userSyllabusGroup, ui->dateGroup, ui->userSyllabusDateGroup,
                           ui->userSyllabusDatePercentageGroup})
        showIfAnyChildShown(group);
}

TTreeWidget *TAdminReportsPage::courseTestTree(int itemType) const
{
    return itemType == CourseItem ? ui->courseSelect : ui->testSelect;
}

// Rebuilds the course or the test tree from the session's list, keeping the selected number if
// that entry is still listed. Hidden, filtered and untranslated entries are left out. The
// selection handler is muted while items are added and runs once at the end for the final choice.
void TAdminReportsPage::refreshCourseTestList(int itemType)
{
    TAppSession *session = this->session();
    if (!session || !session->courses())
        return;
    TTreeWidget *tree = courseTestTree(itemType);
    const int remembered = tree->currentValue();
    m_updating = true;
    tree->deleteChildren(nullptr);
    QTreeWidgetItem *allItem = tree->setChildItem(nullptr, -1, tr("All"), allValue, itemType);
    allItem->setDisabled(!isAllItemAllowed(itemType));

    TCourseFilter filter(session->countryCode());
    filter.includeCourses = itemType == CourseItem;
    filter.includeTests = itemType == TestItem;
    filter.hideHiddenForApp();
    QTreeWidgetItem *heading = nullptr;
    QTreeWidgetItem *firstCourse = nullptr;
    QTreeWidgetItem *rememberedItem = nullptr;
    bool anyShown = false;
    bool previousBuiltIn = false;
    for (const TCourse *course : *session->courses()) {
        if (!course->matchesFilter(filter) || course->missingTranslation)
            continue;
        const bool builtIn = isBuiltInNumber(course->COURSE_NUM);
        QTreeWidgetItem *parent = nullptr;
        QString text = course->COURSE_NAME;
        if (!course->GROUP_NAME.isEmpty()) {
            // Same-named groups of the product and of the school stay apart.
            if (!heading || heading->text(0) != course->GROUP_NAME
                || (anyShown && builtIn != previousBuiltIn))
                heading = tree->setChildItem(nullptr, -1, course->GROUP_NAME, allValue,
                                             CourseGroupItem);
            parent = heading;
            text = course->nameWithoutGroup();
        }
        QTreeWidgetItem *item = tree->setChildItem(parent, -1, text, course->COURSE_NUM, itemType);
        // A course below a heading shows its name without the group, so the full name is kept in
        // the item for the texts of the report.
        item->setData(0, fullNameRole, course->COURSE_NAME);
        if (!firstCourse)
            firstCourse = item;
        if (course->COURSE_NUM == remembered && remembered != allValue)
            rememberedItem = item;
        anyShown = true;
        previousBuiltIn = builtIn;
    }

    QTreeWidgetItem *chosen = rememberedItem;
    // Without the remembered entry the choice is \"All\" if it is allowed, otherwise the first
    // course. If nothing else is listed, \"All\" is chosen even though it is disabled.
    if (!chosen)
        chosen = !allItem->isDisabled() || !firstCourse ? allItem : firstCourse;
    if (chosen->parent())
        chosen->parent()->setExpanded(true);
    tree->resizeColumnToContents(0);
    m_updating = false;
    if (tree->currentItem() == chosen) {
        if (itemType == CourseItem)
            on_courseSelect_currentItemChanged();
        else
            on_testSelect_currentItemChanged();
    } else {
        tree->setCurrentItem(chosen);
    }
}

// The two entry results reports cover all courses or all tests just for a single user; for a class
// or for all users one course or test must be picked. Other reports have no such limit.
bool TAdminReportsPage::isAllItemAllowed(int itemType) const
{
    const int report = m_currentReport.number;
    if ((itemType == CourseItem && report == TReportParams::CourseEntryResultsReport)
        || (itemType == TestItem && report == TReportParams::TestEntryResultsReport))
        return ui->selectUsers->currentType() == UserItem;
    return true;
}

void TAdminReportsPage::updateAllItemEnabled(int itemType)
{
    if (m_updating)
        return;
    TTreeWidget *tree = courseTestTree(itemType);
    QTreeWidgetItem *allItem = tree->topLevelItem(0);
    if (!allItem)
        return;
    allItem->setDisabled(!isAllItemAllowed(itemType));
    if (!allItem->isDisabled() || tree->currentItem() != allItem)
        return;
    // \"All\" has just become unavailable while selected. The next top-level item is either a
    // course or test, taken as it is, or a group heading, whose first child is taken instead. With
    // nothing below it, \"All\" stays current.
    QTreeWidgetItem *below = tree->topLevelItem(1);
    if (below && below->type() == CourseGroupItem && below->childCount()) {
        below->setExpanded(true);
        below = below->child(0);
    }
    if (below)
        tree->setCurrentItem(below);
}

const TCourse *TAdminReportsPage::refillAttempts(TTreeWidget *tree, TComboBox *attempts)
{
    const TAppSession *session = this->session();
    const TCourse *course = session && session->courses()
                                ? session->courses()->findCourse(tree->currentValue())
                                : nullptr;
    setCopyright(course ? course->COPYRIGHT_MESSAGE : QString());
    TIntTextList numbers;
    numbers.fillNumbered(1, course ? course->RETAKE : 1, tr("Attempt %1"));
    attempts->setItems(numbers, 0, 0);
    return course;
}

void TAdminReportsPage::on_testSelect_currentItemChanged()
{
    if (m_updating)
        return;
    const TCourse *test = refillAttempts(ui->testSelect, ui->comboTestAttempts);
    // Users without an attempt can be included for one particular test, not for \"All\": the box
    // is then disabled and cleared.
    ui->cbTestIncludeNotAttempted->setEnabled(test);
    ui->cbTestIncludeNotAttempted->setChecked(test);
}

void TAdminReportsPage::on_courseSelect_currentItemChanged()
{
    if (m_updating)
        return;
    if (refillAttempts(ui->courseSelect, ui->comboCourseAttempts)) {
        ui->groupCourseAttempts->setEnabled(m_currentReport.number
                                            == TReportParams::CourseEntryResultsReport);
    } else {
        ui->groupCourseAttempts->setEnabled(false);
        // Goes back to the last attempt, as there is no course whose attempts could be numbered.
        // The direct call below then disables the attempt box, since setChecked does not emit
        // idClicked.
        ui->rbCourseAttemptLast->setChecked(true);
    }
    courseAttemptTypeClicked();
}

void TAdminReportsPage::testAttemptTypeClicked()
{
    const bool single = ui->rbTestAttemptSingle->isChecked();
    ui->comboTestAttempts->setEnabled(single);
    ui->cbTestResultsCompletedOnly->setEnabled(!single);
    // Disabling alone is not enough: fillReportParams reads the check mark of this box even when
    // it is disabled.
    if (single)
        ui->cbTestResultsCompletedOnly->setChecked(false);
}

void TAdminReportsPage::courseAttemptTypeClicked()
{
    ui->comboCourseAttempts->setEnabled(ui->rbCourseAttemptSingle->isChecked());
}

void TAdminReportsPage::on_selectUsers_itemSelectionChanged()
{
    if (m_updating)
        return;
    // Whether \"All\" is allowed can depend on a single user being selected, so both trees are
    // checked again.
    updateAllItemEnabled(CourseItem);
    updateAllItemEnabled(TestItem);
}

void TAdminReportsPage::syllabus_changed()
{
    const TAppSession *session = this->session();
    if (ui->selectSyllabiGroup->isHidden() || !session || !session->syllabi()) {
        setCopyright(QString());
        return;
    }
    setCopyright(session->syllabi()->copyrightMessage(ui->selectSyllabi->currentValue()));
}

void TAdminReportsPage::refreshClassLists()
{
    if (!m_classesItem)
        return;
    // The old value is restored instead of cleared, so this can run inside a larger update. In
    // that case the handler call at the end returns without effect, and the outer update has to
    // take care of it.
    const bool wasUpdating = m_updating;
    m_updating = true;
    ui->selectUsers->setChildItems(sessionClassChoices(session()), 0, m_classesItem, ClassItem);
    m_classesItem->setExpanded(true);
    m_updating = wasUpdating;
    on_selectUsers_itemSelectionChanged();
}

void TAdminReportsPage::refreshUserLists()
{
    const TAppSession *session = this->session();
    if (!m_singleUserItem || !session)
        return;
    const TProgramSettings *settings = TProgramSettings::instance();
    // After an LTI launch login names are left out of the list, and this takes precedence over the
    // setting that shows login names alone.
    const bool omitLoginNames = settings->ltiLaunched();
    const bool wasUpdating = m_updating;
    m_updating = true;
    ui->selectUsers->setChildItems(
        session->userChoices(settings->FORMS_ONLY_LOGIN_NAME && !omitLoginNames, omitLoginNames,
                             usersOfEveryClass, everyKindOfUser),
        0, m_singleUserItem, UserItem);
    m_singleUserItem->setExpanded(true);
    m_updating = wasUpdating;
    on_selectUsers_itemSelectionChanged();
}

void TAdminReportsPage::refreshCourseLists()
{
    refreshCourseTestList(CourseItem);
    refreshCourseTestList(TestItem);
}

void TAdminReportsPage::refreshSyllabusLists()
{
    const TAppSession *session = this->session();
    if (!session || !session->syllabi())
        return;
    TIntTextList rows{TIntText(allValue, tr("All"))};
    rows += session->syllabi()->availableSyllabi(session->countryCode(), 0, 0, true);
    ui->selectSyllabi->setItems(rows, -1, 0);
}

void TAdminReportsPage::refreshTopicLists()
{
    const TAppSession *session = this->session();
    if (!session || !session->topicManager())
        return;
    const bool wasUpdating = m_updating;
    m_updating = true;
    TIntTextList rows{TIntText(allValue, tr("All"))};
    rows += topicIntTextList(session->topicManager()->topics(), false);
    ui->selectTopics->setItems(rows, -1, 0);
    m_updating = wasUpdating;
}

void TAdminReportsPage::classRenamed(int classNum, const QString &name)
{
    // Changes the text in place, which keeps the selection and the expanded branches. The type is
    // part of the search because a class and a user may have the same number.
    if (QTreeWidgetItem *item = ui->selectUsers->findItem(classNum, ClassItem))
        ui->selectUsers->setItemText(item, 0, name);
}

void TAdminReportsPage::userRenamed(int userNum, const QString &name)
{
    if (QTreeWidgetItem *item = ui->selectUsers->findItem(userNum, UserItem))
        ui->selectUsers->setItemText(item, 0, name);
}

void TAdminReportsPage::syllabusRenamed(int syllabusNum, const QString &name)
{
    ui->selectSyllabi->setValueText(syllabusNum, name);
}

// Collects the choices for the selected report and returns a message for the user if one is
// missing, or an empty text on success. Starting from reset() keeps filters of an earlier run out.
// Most selectors count only when shown, tested with isHidden on the group itself. After a message
// the parameters are only partly filled and must not be used.
QString TAdminReportsPage::fillReportParams()
{
    const int report = m_currentReport.number;
    if (report == 0)
        return tr("Please select a report!");
    TAppSession *session = this->session();
    TReportParams &params = m_reportParams;
    params.reset();
    params.reportType = report;
    params.loginNamesOnly = ui->settingsPaperSize->isOnlyLoginName();
    if (session && session->currentUser())
        params.userAccess = session->currentUser()->USER_ACCESS;
    if (session && session->courses())
        session->courses()->translatedNumbers(params.translations.contentNums,
                                              TProgramSettings::instance()->appNum());

    if (!ui->selectDateRange->isHidden() && !ui->selectDateRange->isAll()) {
        // Remembers the preset at this point too, so it is kept even if another report has not
        // been selected in between. For all dates nothing is stored and both dates keep their
        // reset values.
        m_datePresets.insert(report, ui->selectDateRange->preset());
        params.dateFrom = ui->selectDateRange->startDate();
        params.dateTo = ui->selectDateRange->finishDate();
    }

    if (!ui->selectUsersGroup->isHidden()) {
        const TTreeWidget::Key current = ui->selectUsers->currentKey();
        const int type = current.first;
        const int value = current.second;
        const QString text = ui->selectUsers->currentText();
        // In a report on classes, a user or the bare \"Class\" heading is refused. \"All classes\"
        // has its own item type, passes this test and gives class number 0 without a text.
        if (m_currentReport.selectClasses && !m_currentReport.selectUsers) {
            if (type == UserItem || (type == ClassItem && value == allValue))
                return tr("Please select a class!");
            params.classNum = value;
            if (value > 0)
                params.texts.schoolClass = text;
        } else {
            // Refuses the two headings. \"All\" matches neither type below, so both numbers keep
            // their reset values; a class with number 12 sets just classNum to 12, and a user just
            // userNum.
            if ((type == ClassItem || type == UserItem) && value == allValue)
                return tr("Please select a class or user!");
            if (type == UserItem) {
                params.userNum = value;
                params.texts.user = text;
            } else if (type == ClassItem) {
                params.classNum = value;
                params.texts.schoolClass = text;
            }
        }
    }

    if (!ui->groupInactive->isHidden()) {
        if (ui->inactivePractise->isChecked())
            params.inactiveKind = TReportParams::NoPracticeResults;
        else if (ui->inactiveTests->isChecked())
            params.inactiveKind = TReportParams::NoTestResults;
        else if (ui->inactiveCourses->isChecked())
            params.inactiveKind = TReportParams::NoCourseResults;
        else if (ui->inactiveLogIn->isChecked())
            params.inactiveKind = TReportParams::NeverLoggedIn;
    }

    if (!ui->selectSyllabiGroup->isHidden()) {
        params.syllabusNum = ui->selectSyllabi->currentValue();
        // The \"All\" row has the value 0, so its text is passed on as well; tests and courses
        // below pass a name only for a number above 0.
        if (params.syllabusNum >= 0)
            params.texts.syllabus = ui->selectSyllabi->currentText();
    }
    params.listSyllabusLevels = report == TReportParams::SyllabusLevelsReport;
    if (!ui->selectTopicsGroup->isHidden()) {
        params.topicNum = ui->selectTopics->currentValue();
        if (params.topicNum >= 0)
            params.texts.topic = ui->selectTopics->currentText();
    }
    if (ui->selectPercentage->isEnabled() && !ui->selectPercentage->isHidden())
        ui->selectPercentage->storeReportParams(params);

    if (m_currentReport.selectTests) {
        params.testNum = ui->testSelect->currentValue();
        if (params.testNum > 0) {
            // Takes the stored full name, because the visible text may lack the group. A value
            // above 0 comes from a real entry, so there is a current item.
            params.texts.test = ui->testSelect->currentItem()->data(0, fullNameRole).toString();
            if (report == TReportParams::TestOverallReport)
                params.reportIndex = 1;
        }
        params.setTestAttempt(m_testAttemptGroup->checkedId(),
                              ui->comboTestAttempts->currentValue(0), params.detailed);
    }
    // These boxes are read for every report, shown or not. That is why the handlers and
    // applyReportSelectors clear or set boxes that do not apply.
    params.includeRegular = ui->cbTestResultsRegular->isChecked();
    params.completedOnly = ui->cbTestResultsCompletedOnly->isChecked();
    params.includeCourse = ui->cbTestResultsCourse->isChecked();
    params.incompleteUse = m_incompleteGroup->checkedId();
    params.includeNotAttempted =
        ui->cbTestIncludeNotAttempted->isEnabled() && ui->cbTestIncludeNotAttempted->isChecked();

    if (m_currentReport.selectCourses) {
        params.courseNum = ui->courseSelect->currentValue();
        if (params.courseNum > 0)
            params.texts.course = ui->courseSelect->currentItem()->data(0, fullNameRole).toString();
        params.setCourseAttempt(m_courseAttemptGroup->checkedId(),
                                ui->comboCourseAttempts->currentValue(0));
    }
    params.hideLessons = ui->courseEntriesHideLessons->isChecked();
    return QString();
}

void TAdminReportsPage::on_btnViewReport_clicked()
{
    // A missing choice gives a warning and stops before anything runs; a failure during the run is
    // shown as an error with its result.
    const QString message = fillReportParams();
    if (!message.isEmpty()) {
        showWarning(tr("Report"), message);
        return;
    }
    TTaskResult result;
    if (!runReport(&m_reportParams, result, this))
        showError(tr("Report Error"), result);
}

bool TAdminReportsPage::saveBeforeLeaving()
{
    return savePaperSettings();
}

bool TAdminReportsPage::savePaperSettings()
{
    // Without a changed setting there is nothing to write, and leaving the page succeeds without
    // touching the database.
    if (!TProgramSettings::instance()->databaseSettingsChanged)
        return true;
    // A teacher's choice stays in memory for the run: the settings row is
    // the school's and only administrators write it.
    return saveSettingsRow(*this, owner(), tr("We couldn't save page size details."),
                           tr("We couldn't commit page size details."));
}
