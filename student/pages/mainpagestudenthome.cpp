/*
 * Runs the student's home page: a task tree on the left drives a stack of pages on the right. The
 * constructor builds the tree and the practice controls under a busy flag, connects the session's
 * signals and then calls checkReloads to fill in the data. Selecting an item records its type and
 * value and picks the messages, course, practice or explanation page. Start and resume look the
 * selected course or test up again and hand it on through showAdmin. Handlers that react to the
 * tree or the practice controls return early while the busy flag is set, so code that refills
 * those widgets must hold it.
 */
#include "student/pages/mainpagestudenthome.h"

#include "admin/adminpagefactory.h"
#include "core/base/taskresult.h"
#include "core/formutilities.h"
#include "core/i18nsystem.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "editors/selectors/selectallsingle.h"
#include "editors/selectors/selectdaterange.h"
#include "student/pages/courseinfohome.h"
#include "student/pages/schoolmessagewidget.h"
#include "student/pages/studenthomegrid.h"
#include "widgets/combobox.h"
#include "widgets/htmldelegate.h"

#include "ui_mainpagestudenthome.h"

#include <QEvent>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QTimer>
#include <QTreeWidgetItem>
#include <QUrl>

namespace {

constexpr int homePageKey = 60;
constexpr int homePageLogoutKey = 72;
constexpr int homePageStartCourseKey = 73;
constexpr int homePageStartTestKey = 74;

// Only a login that is required (2) or optional (3) can be ended.
constexpr int homePageLoginRequired = 2;
constexpr int homePageLoginOptional = 3;

constexpr int homePageDelegateMargin = 3;
// Lets the page stack finish showing the page before the reads start.
constexpr int homePageShowReloadDelayMs = 100;

// The explanation page shown when an item names no page or its page does not exist.
const char homePageNullPage[] = "home_page_null";

class TMainPageStudentHomeSTUDENT_HOME_PAGE : public TAdminPageFactory
{
public:
    TMainPageStudentHomeSTUDENT_HOME_PAGE()
        : TAdminPageFactory(homePageKey, QStringLiteral("student"),
                            QT_TRANSLATE_NOOP("TAdminPage", "Home"))
    {
    }
    TAdminPage *create(QObject *owner, QWidget *parent) override
    {
        return new TMainPageStudentHome(adminKey, owner, parent);
    }
};

TMainPageStudentHomeSTUDENT_HOME_PAGE mainPageStudentHomeFactory;

} // namespace

// m_practice receives m_reads, the form and the busy flag, so the header must keep declaring it
// after them: members are constructed in declaration order. The form's widgets do not exist until
// setupUi runs in the body, so the m_practice constructor cannot use them yet.
TMainPageStudentHome::TMainPageStudentHome(int adminKey, QObject *owner, QWidget *parent)
    : TAdminPage(adminKey, owner, parent),
      ui(new Ui::MainPageStudentHome),
      m_reads(qobject_cast<TAppSession *>(owner)),
      m_practice(m_reads, qobject_cast<TAppSession *>(owner), *ui, m_busyFlag)
{
    ui->setupUi(this);
    ui->stackedWidget->setCurrentWidget(ui->pageMessages);

    // Turns off the focus ring that macOS draws around the tree.
    ui->homeTasks->setAttribute(Qt::WA_MacShowFocusRect, false);
    ui->homeTasks->setWordWrap(false);
    m_miscMenu = new QMenu(this);
    m_miscMenu->addAction(ui->actionRefresh);
    m_miscMenu->addAction(ui->actionLogout);
    ui->btnMiscMenu->setMenu(m_miscMenu);
    m_practiseMenu = new QMenu(this);
    m_practiseMenu->addAction(ui->actionHideTopicsNoResultsPractise);
    ui->btnMiscPracResult->setMenu(m_practiseMenu);
    // Checked before setupPractisePage connects the action's changed signal, so this sets the
    // starting state without loading topics.
    ui->actionHideTopicsNoResultsPractise->setChecked(true);
    addButtonImages(this);
    m_tasks = std::make_unique<TStudentHomeTaskTree>(ui->homeTasks);

    {
        // Filling the tree can change its current item. The flag keeps
        // on_homeTasks_currentItemChanged from acting on a half-built page.
        TBusyGuard busy(&m_busyFlag);
        m_tasks->build();
        const TProgramSettings *settings = TProgramSettings::instance();
        // Level 3 without LTI data shows Logout. Level 2 with LTI data hides it, and so does a
        // level other than 2 or 3.
        ui->actionLogout->setVisible((settings->SECURITY_LEVEL == homePageLoginRequired
                                      || settings->SECURITY_LEVEL == homePageLoginOptional)
                                     && !settings->cloudHasLtiData);
        setupPractisePage();
        ui->labelMessages->hide();
        ui->messages->hide();
        ui->courseGrid->hide();
        m_tasks->applyRights();

        // With an owner that is not a TAppSession the page gets no change signals. Four of the
        // signals share coursesReloaded, so they are handled alike.
        if (TAppSession *appSession = session()) {
            connect(appSession, &TAppSession::activityEnded, this,
                    &TMainPageStudentHome::activityEnded);
            connect(appSession, &TAppSession::coursesReloaded, this,
                    &TMainPageStudentHome::coursesReloaded);
            connect(appSession, &TAppSession::courseDetailsChanged, this,
                    &TMainPageStudentHome::coursesReloaded);
            connect(appSession, &TAppSession::courseEntriesChanged, this,
                    &TMainPageStudentHome::coursesReloaded);
            connect(appSession, &TAppSession::courseNameGroupChanged, this,
                    &TMainPageStudentHome::coursesReloaded);
            connect(appSession, &TAppSession::messagesChanged, this,
                    &TMainPageStudentHome::messagesChanged);
            connect(appSession, &TAppSession::someResultsCleared, this,
                    &TMainPageStudentHome::someResultsCleared);
        }
        connect(ui->homeTasks->header(), &QHeaderView::sectionResized, this,
                &TMainPageStudentHome::sectionResized);
        // The delegate draws column 0 and takes its layout from the item roles and these numbers.
        // The width is set once here because sectionResized reports only later changes.
        m_delegate = new THtmlDelegate(homePageDelegateMargin, ui->homeTasks);
        m_delegate->levelRole = depthRole;
        m_delegate->greyedRole = dimmedRole;
        m_delegate->indentation = ui->homeTasks->indentation();
        m_delegate->textWidth = ui->homeTasks->columnWidth(0);
        ui->homeTasks->setItemDelegateForColumn(0, m_delegate);
    }
    // Outside the busy flag, so that the right side shows the selected item
    // from the start.
    checkReloads();
}

TMainPageStudentHome::~TMainPageStudentHome() = default;

QString TMainPageStudentHome::helpPath() const
{
    return QStringLiteral("/main/home_student.html");
}

// Rebuilds the tree in the new language while the busy flag is held. Everything is then marked
// stale and the selection forgotten before checkReloads, which works from both.
void TMainPageStudentHome::retranslate()
{
    ui->retranslateUi(this);
    ui->courseInfo->retranslate();
    {
        TBusyGuard busy(&m_busyFlag);
        m_tasks->build();
        m_tasks->applyRights();
    }
    m_stale.setAll();
    forgetSelection();
    checkReloads();
}

TAppSession *TMainPageStudentHome::session() const
{
    return qobject_cast<TAppSession *>(owner());
}

// True for the items that stand for one course: types 4, 9, 17 and 26. Section and group headings
// such as 3 or 16 give false.
bool TMainPageStudentHome::isCourseType(int type) const
{
    return type == PriorityCourse || type == UpcomingCourse || type == CourseToDo
           || type == CourseWithResults;
}

// The test counterpart, true for types 6, 11, 20 and 31.
bool TMainPageStudentHome::isTestType(int type) const
{
    return type == PriorityTest || type == UpcomingTest || type == TestToDo
           || type == TestWithResults;
}

// Task types start at 1, so type 0 means that no item is remembered.
void TMainPageStudentHome::forgetSelection()
{
    m_currentTaskType = 0;
    m_currentTaskValue = 0;
}

void TMainPageStudentHome::on_actionLogout_triggered()
{
    emit showAdmin(homePageLogoutKey, 0, 0);
}

void TMainPageStudentHome::on_actionRefresh_triggered()
{
    m_stale.setAll();
    forgetSelection();
    checkReloads();
}

// Keeps the type and value rather than the item pointer, because a rebuilt tree has new items. A
// null item stores 0 for both and leads to the fallback explanation page.
void TMainPageStudentHome::on_homeTasks_currentItemChanged(QTreeWidgetItem *item)
{
    if (m_busyFlag.isSet())
        return;
    m_currentTaskType = item ? item->type() : 0;
    m_currentTaskValue = item ? item->data(0, valueRole).toInt() : 0;
    const int type = m_currentTaskType;
    if (type == ActivityMessagesSection) {
        ui->stackedWidget->setCurrentWidget(ui->pageMessages);
    } else if (isCourseType(type)) {
        // A course number that is no longer in the list leaves the right side as it was.
        if (TCourse *course = m_reads.courses().findCourse(m_currentTaskValue))
            showCourseOrTest(course, false);
    } else if (isTestType(type)) {
        if (TCourse *test = m_reads.tests().findCourse(m_currentTaskValue))
            showCourseOrTest(test, true);
    } else if (type == ResultsPractiseSection) {
        ui->stackedWidget->setCurrentWidget(ui->pagePractise);
    } else {
        showExplanationPage(item ? item->data(0, pageNameRole).toString() : QString());
    }
}

void TMainPageStudentHome::showExplanationPage(const QString &pageName)
{
    const Ti18nSystem *languages = Ti18nSystem::instance();
    const QString folder = QStringLiteral("html-display/");
    const QString suffix = QStringLiteral(".html");
    // A page the language lacks comes from the English pack.
    QString url = languages->lessonPageUrl(folder + pageName + suffix);
    // The test maps a resource URL to a resource file name: qrc:/a/b.html has the path /a/b.html,
    // which is looked up as :/a/b.html. An empty name goes straight to the fallback page.
    if (pageName.isEmpty() || !QFile::exists(QLatin1Char(':') + QUrl(url).path()))
        url = languages->lessonPageUrl(folder + QLatin1String(homePageNullPage) + suffix);
    ui->lessonNull->setSource(url);
    ui->stackedWidget->setCurrentWidget(ui->pageNull);
}

// Fills the course page for a course or a test. Without attempts the grid lists the entries,
// otherwise the results, and each of the two has its own permission on the course.
void TMainPageStudentHome::showCourseOrTest(TCourse *course, bool test)
{
    const QSet<int> &resultOnly = m_reads.resultOnly(test);
    // Passes false for a course or test listed as result only, true for the others.
    ui->courseInfo->setCourse(course, !resultOnly.contains(course->COURSE_NUM));
    QLabel *hiddenLabel = test ? ui->labelTestEntriesHidden : ui->labelCourseEntriesHidden;
    QLabel *otherLabel = test ? ui->labelCourseEntriesHidden : ui->labelTestEntriesHidden;
    // Both labels are on the same page, so the one for the other kind may still show from the
    // previous selection.
    otherLabel->hide();
    const bool noAttempts = course->attempts.isEmpty();
    // Only the permission for the current state counts. With three attempts and RESULTS_USER_VIEW
    // false the hidden label shows, even if ENTRIES_USER_VIEW is true.
    const bool visible = noAttempts ? course->ENTRIES_USER_VIEW : course->RESULTS_USER_VIEW;
    if (visible) {
        hiddenLabel->hide();
        TStudentHomeGrid *grid = ui->courseGrid;
        if (noAttempts && test)
            grid->showTestEntries(course);
        else if (noAttempts)
            grid->showCourseEntries(course, session() ? session()->syllabi()
                                                      : QSharedPointer<TSyllabusList>());
        else if (test)
            grid->showTestResults(course, course->attempts.size());
        else
            grid->showCourseResults(course, course->attempts.size());
    } else {
        ui->courseGrid->hide();
        hiddenLabel->show();
    }
    ui->stackedWidget->setCurrentWidget(ui->pageCourse);
    setCopyright(course->COPYRIGHT_MESSAGE);
}

// Starts the tree's current item, or resumes it when resume is true. Headings, and numbers no
// longer in the list, do nothing.
void TMainPageStudentHome::startSelectedTask(bool resume)
{
    QTreeWidgetItem *item = ui->homeTasks->currentItem();
    if (!item || item->type() >= TaskTypeCount)
        return;
    const bool test = isTestType(item->type());
    if (!test && !isCourseType(item->type()))
        return;
    const TCourseList &list = test ? m_reads.tests() : m_reads.courses();
    TCourse *course = list.findCourse(item->data(0, valueRole).toInt());
    if (!course)
        return;
    // Checked at the click, because the page may have been open for some time since it was filled.
    if (!course->timeslots.isAvailableNow()) {
        // The window closed since the page was shown: show it as it is now.
        on_homeTasks_currentItemChanged(item);
        return;
    }
    // With attempts 1, 2 and 3, resume sends 3. A fresh start sends 0, and so does a resume when
    // there are no attempts.
    const int attempt = resume && !course->attempts.isEmpty()
                            ? course->attempts.last().attemptNum
                            : 0;
    emit showAdmin(test ? homePageStartTestKey : homePageStartCourseKey,
                   static_cast<qulonglong>(attempt), course->COURSE_NUM);
}

// A click on a collapsed heading opens it. A click on an open one changes nothing here.
void TMainPageStudentHome::on_homeTasks_itemClicked(QTreeWidgetItem *item)
{
    if (item && item->childCount() > 0 && item->treeWidget() == ui->homeTasks
        && !item->isExpanded())
        item->setExpanded(true);
}

void TMainPageStudentHome::on_courseInfo_resumeClicked()
{
    startSelectedTask(true);
}

void TMainPageStudentHome::on_courseInfo_startClicked()
{
    startSelectedTask(false);
}

// Keeps the delegate's text width equal to column 0, so that wrapping follows the column. The
// signal is connected before the delegate is created, hence the null check. Row heights wait for
// the first show, when event computes them.
void TMainPageStudentHome::sectionResized(int logicalIndex, int oldSize, int newSize)
{
    Q_UNUSED(oldSize)
    if (logicalIndex != 0 || !m_delegate)
        return;
    m_delegate->textWidth = newSize;
    if (m_shownOnce)
        ui->homeTasks->refreshRowHeights(rowHeightRole);
}

// Connects the practice controls to one slot, and only when setup succeeds. Connecting after setup
// keeps the initial filling from starting a load.
void TMainPageStudentHome::setupPractisePage()
{
    if (!m_practice.setup())
        return;
    connect(ui->selectSyllabusPractise, &TSelectAllSingle::radioClicked, this,
            &TMainPageStudentHome::practisePageChanged);
    connect(ui->selectSyllabusPractise->comboBox1(),
            QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TMainPageStudentHome::practisePageChanged);
    connect(ui->selectDateRangePractise, &TSelectDateRange::dateRangeChanged, this,
            &TMainPageStudentHome::practisePageChanged);
    // QAction emits changed for its text and visibility as well as its check mark, so the slot can
    // also run when the action is retranslated.
    connect(ui->actionHideTopicsNoResultsPractise, &QAction::changed, this,
            &TMainPageStudentHome::practisePageChanged);
}

// A new syllabus, date range or topic filter loads the topics again. A failure is reported and the
// page stays open.
void TMainPageStudentHome::practisePageChanged()
{
    if (m_busyFlag.isSet())
        return;
    TTaskResult result;
    if (!m_practice.loadTopics(result))
        showError(tr("Unable to reload topic information."), result);
}

// The second step of the practice page: the selected topics decide which levels are loaded.
void TMainPageStudentHome::on_pracTopics_itemSelectionChanged()
{
    if (m_busyFlag.isSet())
        return;
    TTaskResult result;
    if (!m_practice.loadLevels(result))
        showError(tr("Unable to reload level information."), result);
}

bool TMainPageStudentHome::event(QEvent *event)
{
    if (event->type() == QEvent::Show) {
        // A spontaneous show comes from the window system, for example when a minimised window is
        // restored, and starts no reload. The timer is bound to this page, so it does not fire
        // after the page is destroyed.
        if (!event->spontaneous())
            QTimer::singleShot(homePageShowReloadDelayMs, this,
                               &TMainPageStudentHome::checkReloads);
        // Every sub-heading as tall as the page's own, so that they line up.
        setStyleSheet(QStringLiteral("*[style=\"pageSubHeading\"] { min-height: %1px; }")
                          .arg(ui->labelHome->height()));
        // Done at the first show only. Later changes of the column width reach the rows through
        // sectionResized, which relies on this flag.
        if (!m_shownOnce) {
            m_shownOnce = true;
            ui->homeTasks->refreshRowHeights(rowHeightRole);
        }
    }
    // The base class still has to handle the event, whatever was done here.
    return TAdminPage::event(event);
}

void TMainPageStudentHome::resizeEvent(QResizeEvent *event)
{
    TAdminPage::resizeEvent(event);
}
