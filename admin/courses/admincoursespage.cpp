// The courses page: its construction and mode texts, the selection in the
// course tree (which TCourseListFilter fills), the class list, and the
// page's help, language and leave handling. The details are in
// admincoursespagedetails.cpp, the forms they open in
// admincoursespageforms.cpp.

#include "admin/courses/admincoursespage.h"

#include "admin/adminpagefactory.h"
#include "admin/courses/coursebrowserplatform.h"
#include "admin/courses/coursedeletion.h"
#include "admin/courses/coursedetailsform.h"
#include "admin/courses/courseexchangefiles.h"
#include "admin/courses/courselistfilter.h"
#include "admin/courses/courseltiattachment.h"
#include "core/base/numberhelpers.h"
#include "core/formutilities.h"
#include "data/courses/courselist.h"
#include "data/session/appsession.h"
#include "data/session/classlist.h"
#include "widgets/buttongroup.h"

#include "ui_admincoursespage.h"

#include <QEvent>
#include <QMenu>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

namespace {

// The wait before a refused change of course is undone, so that the tree
// has finished its own handling of the click.
constexpr int coursesPageReselectDelayMs = 10;

// The three page keys make the same page, in their own mode.
class TAdminCoursesPageFactory : public TAdminPageFactory
{
public:
    using TAdminPageFactory::TAdminPageFactory;
    TAdminPage *create(QObject *owner, QWidget *parent) override
    {
        // The owner passed on here must be the application session, since session() casts it back
        // to that type.
        return new TAdminCoursesPage(adminKey, owner, parent);
    }
};

// The three factories differ in page key, name and caption. QT_TRANSLATE_NOOP marks the caption
// for translation without translating it, because these objects are built before main runs, when
// no translator is installed; the later lookup has to use the context TAdminPage.
class TAdminCoursesPageADMIN_COURSE_FULL : public TAdminCoursesPageFactory
{
public:
    TAdminCoursesPageADMIN_COURSE_FULL()
        : TAdminCoursesPageFactory(TAdminCoursesPage::FullMode,
                                   QStringLiteral("courses - internal"),
                                   QT_TRANSLATE_NOOP("TAdminPage", "Courses\nInternal"))
    {
    }
};

class TAdminCoursesPageADMIN_COURSE_COURSE : public TAdminCoursesPageFactory
{
public:
    TAdminCoursesPageADMIN_COURSE_COURSE()
        : TAdminCoursesPageFactory(TAdminCoursesPage::CoursesMode, QStringLiteral("courses"),
                                   QT_TRANSLATE_NOOP("TAdminPage", "Courses"))
    {
    }
};

class TAdminCoursesPageADMIN_COURSE_TEST : public TAdminCoursesPageFactory
{
public:
    TAdminCoursesPageADMIN_COURSE_TEST()
        : TAdminCoursesPageFactory(TAdminCoursesPage::TestsMode, QStringLiteral("tests"),
                                   QT_TRANSLATE_NOOP("TAdminPage", "Tests"))
    {
    }
};

const TAdminCoursesPageADMIN_COURSE_FULL coursesPageFullFactory;
const TAdminCoursesPageADMIN_COURSE_COURSE coursesPageCourseFactory;
const TAdminCoursesPageADMIN_COURSE_TEST coursesPageTestFactory;

} // namespace

// Builds the page in a fixed order: widgets, helpers, connections, mode texts, then data. busy
// starts out true, so tree selection signals raised along the way are ignored by
// on_courseList_itemSelectionChanged.
TAdminCoursesPage::TAdminCoursesPage(int adminKey, QObject *owner, QWidget *parent)
    : TAdminPage(adminKey, owner, parent), ui(new Ui::TAdminCoursesPage)
{
    classesMenu = new QMenu(this);
    courseMenu = new QMenu(this);

    // Has to run before the helpers are made, as they are handed *ui and work on its widgets. It
    // also connects the on_ slots by name.
    ui->setupUi(this);
    lti = new TCourseLtiAttachment(this, *ui, session(), isTestMode());

    ui->courseList->setAttribute(Qt::WA_MacShowFocusRect, false);
    ui->classList->setAttribute(Qt::WA_MacShowFocusRect, false);
    ui->courseDetailsContents->installEventFilter(this);
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("fusion"))) {
        // The scroll bar does not own the style it is given.
        fusion->setParent(ui->courseDetails->verticalScrollBar());
        ui->courseDetails->verticalScrollBar()->setStyle(fusion);
    }

    TAppSession *appSession = session();
    details = new TCourseDetailsForm(this, *ui, appSession, isTestMode());
    deletion = new TCourseDeletion(this, appSession, isTestMode());
    exchange = new TCourseExchangeFiles(this, appSession, isTestMode());
    listFilter = new TCourseListFilter(*ui, appSession, this);
    platform = new TCourseBrowserPlatform(this, *ui, appSession);
    connect(platform->buttons(), &QButtonGroup::idClicked, this,
            &TAdminCoursesPage::platformTopicsClicked);

    connect(ui->courseName, &TLineEdit::textEditedDelayed, this,
            &TAdminCoursesPage::nameGroupEditingTimeout);
    connect(ui->groupName, &TLineEdit::textEditedDelayed, this,
            &TAdminCoursesPage::nameGroupEditingTimeout);
    // stateChanged also fires when code sets a box, unlike the idClicked and clicked signals used
    // for the radio buttons below, which report just the user's clicks.
    for (QCheckBox *box : details->optionBoxes())
        connect(box, &QCheckBox::stateChanged, this, &TAdminCoursesPage::checkbox_stateChanged);
    // Only a row's check mark toggles a class, so that selecting a row to
    // read it changes nothing.
    ui->classList->setToggleOnClick(false);
    connect(ui->actionSelectAllClasses, &QAction::triggered, ui->classList,
            &TListWidget::checkAll);
    connect(ui->actionSelectNoClasses, &QAction::triggered, ui->classList,
            &TListWidget::uncheckAll);
    connect(details->typeGroup(), &QButtonGroup::idClicked, this,
            &TAdminCoursesPage::courseTypeClicked);
    // The casts give the braced list a single element type, which the loop needs to deduce it even
    // if the buttons are of different classes.
    for (QAbstractButton *radio : {static_cast<QAbstractButton *>(
                                       ui->rbScoreDisplayQuestionDetailedFull),
                                   static_cast<QAbstractButton *>(
                                       ui->rbScoreDisplayQuestionQtyDetailedFull),
                                   static_cast<QAbstractButton *>(ui->rbScoreDisplayNone)})
        connect(radio, &QAbstractButton::clicked, this, &TAdminCoursesPage::scoreDisplayClicked);
    connect(listFilter->kindBoxes(), &QButtonGroup::idClicked, this,
            &TAdminCoursesPage::courseFilterClicked);
    for (QAction *action : {ui->actionShowKorvelCourses, ui->actionShowCustomCourses,
                            ui->actionShowAllCountries})
        connect(action, &QAction::triggered, this, &TAdminCoursesPage::courseFilterClicked);

    applyModeTexts(adminKey);

    lti->setUpControls();

    addButtonImages(this);
    // Connected before the reloads below, so that a coursesReloaded sent during reloadCourses
    // already reaches refreshCourseList; the constructor never fills the tree directly.
    connect(appSession, &TAppSession::classesReloaded, this,
            &TAdminCoursesPage::refreshClassList);
    connect(appSession, &TAppSession::classRenamed, this, &TAdminCoursesPage::classRenamed);
    connect(appSession, &TAppSession::coursesReloaded, this,
            &TAdminCoursesPage::refreshCourseList);

    // When the classes cannot be read, the courses are not asked for either, and busy stays true
    // until a later refreshCourseList clears it.
    if (!appSession->reloadClasses(false)) {
        showError(tr("We couldn't read class details."), appSession->result(), false);
        return;
    }
    refreshClassList();
    busy = false;
    if (!appSession->reloadCourses(false))
        showError(tr("We couldn't read course details."), appSession->result(), false);
}

// Defined here, where the Ui class is complete: the unique_ptr member cannot delete a type that is
// merely declared, as it is in the header.
TAdminCoursesPage::~TAdminCoursesPage() = default;

TAppSession *TAdminCoursesPage::session() const
{
    // The cast gives null for an owner of another type, and callers such as currentCourse use the
    // result without a test, so the page must be created with the session as owner.
    return qobject_cast<TAppSession *>(owner());
}

TCourse *TAdminCoursesPage::currentCourse() const
{
    // The page keeps the number and not the pointer, so the lookup goes to the session's present
    // list even after a reload has replaced the records.
    return session()->courses()->findCourse(currentNum);
}

void TAdminCoursesPage::applyModeTexts(int adminKey)
{
    // The three flags by key: 22 gives true, true, true; 23 gives true, false, false; 24 gives
    // false, true, false.
    listFilter->reset(adminKey != TestsMode, adminKey != CoursesMode, adminKey == FullMode);
    // The application choice is switched off first and comes back for FullMode alone, so the other
    // modes need no code for it.
    ui->comboApplication->setEnabled(false);
    ui->comboApplication->hide();
    ui->labelApplication->hide();
    setModeTexts();
    const bool rowsOfTests = adminKey == TestsMode;
    switch (adminKey) {
    case FullMode:
        ui->courseFilterType->show();
        ui->comboApplication->setEnabled(true);
        ui->comboApplication->show();
        ui->labelApplication->show();
        break;
    case CoursesMode:
        ui->courseFilterType->hide();
        ui->labelCourseType->hide();
        ui->groupCourseType->hide();
        break;
    default:
        ui->courseFilterType->hide();
        ui->labelCourseType->hide();
        ui->groupCourseType->hide();
        break;
    }
    // The time limit and timeslot rows appear in the tests mode only; the full editor, though it
    // lists tests too, hides them here.
    for (QWidget *row : {static_cast<QWidget *>(ui->labelTimeLimit),
                         static_cast<QWidget *>(ui->groupTimeLimit),
                         static_cast<QWidget *>(ui->labelTimeslots),
                         static_cast<QWidget *>(ui->groupTimeslots)})
        row->setVisible(rowsOfTests);
    buildMenus();
    // No course is selected at this point, so the details are fitted to none.
    updateLti(nullptr);
}

// Sets the texts that depend on the mode. It must run after retranslateUi, which puts the form's
// own texts back, so retranslate calls it again.
void TAdminCoursesPage::setModeTexts()
{
    switch (adminKey()) {
    case FullMode:
        setWindowTitle(tr("Course Editor"));
        break;
    case CoursesMode:
        setWindowTitle(tr("Course Administration"));
        break;
    default:
        setWindowTitle(tr("Test Administration"));
        break;
    }
    ui->btnEditEntries->setToolTip(tr("Edit Entries"));
    if (!isTestMode()) {
        ui->btnCopyCourse->setToolTip(tr("Copy Course"));
        ui->btnInsertCourse->setToolTip(tr("New Course"));
        ui->btnDeleteCourse->setToolTip(tr("Delete Course"));
        ui->btnRunCourse->setToolTip(tr("Preview Course"));
        ui->actionDisableClassCourses->setText(tr("Disable all courses for selected class"));
        ui->actionResClearCourseAll->setText(tr("Clear Course Results"));
        ui->actionExportCourse->setText(tr("Export Course..."));
        ui->actionImportCourse->setText(tr("Import Course..."));
        ui->btnSettingsCourse->setToolTip(tr("Course Settings"));
        ui->btnMiscCourseMenu->setToolTip(tr("Open Course Menu"));
        ui->labelCourseDetails->setText(tr("Course Details"));
        ui->labelCourseList->setText(tr("Courses"));
        ui->labelCourseType->setText(tr("Course type:"));
        return;
    }
    ui->btnCopyCourse->setToolTip(tr("Copy Test"));
    ui->btnInsertCourse->setToolTip(tr("New Test"));
    ui->btnDeleteCourse->setToolTip(tr("Delete Test"));
    ui->btnRunCourse->setToolTip(tr("Preview Test"));
    ui->actionDisableClassCourses->setText(tr("Disable all tests for selected class"));
    ui->actionResClearCourseAll->setText(tr("Clear Test Results"));
    ui->actionExportCourse->setText(tr("Export Test..."));
    ui->actionImportCourse->setText(tr("Import Test..."));
    ui->btnSettingsCourse->setToolTip(tr("Test Settings"));
    ui->btnMiscCourseMenu->setToolTip(tr("Open Test Menu"));
    ui->labelCourseDetails->setText(tr("Test Details"));
    ui->labelCourseList->setText(tr("Tests"));
    ui->labelCourseType->setText(tr("Test type"));
    // These three texts are replaced for tests only; in the other modes the ones from the form
    // stand.
    ui->actionShowKorvelCourses->setText(tr("Show included tests"));
    ui->actionShowCustomCourses->setText(tr("Show custom tests"));
    ui->actionShowAllCountries->setText(tr("Show tests from all countries"));
}

void TAdminCoursesPage::buildMenus()
{
    // Clearing first lets the menus be built again without double entries. The actions belong to
    // the form and survive clear(), while the separators belong to the menu and are deleted with
    // it.
    courseMenu->clear();
    courseMenu->addAction(ui->actionImportCourse);
    courseMenu->addAction(ui->actionExportCourse);
    courseMenu->addSeparator();
    courseMenu->addAction(ui->actionResClearCourseAll);
    courseMenu->addSeparator();
    courseMenu->addAction(ui->actionShowKorvelCourses);
    courseMenu->addAction(ui->actionShowCustomCourses);
    courseMenu->addAction(ui->actionShowAllCountries);
    ui->btnMiscCourseMenu->setMenu(courseMenu);
    ui->btnMiscCourseMenu->setPopupMode(QToolButton::InstantPopup);
    classesMenu->clear();
    classesMenu->addAction(ui->actionSelectAllClasses);
    classesMenu->addAction(ui->actionSelectNoClasses);
    classesMenu->addSeparator();
    classesMenu->addAction(ui->actionDisableClassCourses);
    ui->btnMiscCourseClassesMenu->setMenu(classesMenu);
    ui->btnMiscCourseClassesMenu->setPopupMode(QToolButton::InstantPopup);
}

// Fills the tree again and brings the selection back. A reselectNum set beforehand wins, otherwise
// the current course is kept: with reselectNum 0 and currentNum 12 the fill looks for 12, with
// reselectNum 30 it looks for 30. busy mutes the selection slot while the rows change.
void TAdminCoursesPage::refreshCourseList()
{
    if (reselectNum == 0)
        reselectNum = currentNum;
    busy = true;
    // Has to come before the fill, which is given the number and suffix of the attached course.
    lti->findAttachedCourse();

    QTreeWidgetItem *select =
        listFilter->fill(reselectNum, lti->attachedCourseNum(), lti->attachedSuffix());
    TTreeWidget *tree = ui->courseList;

    busy = false;
    currentNum = 0;
    reselectNum = 0;
    // Setting the item that is already current would raise no selection change, so the details are
    // shown directly. This also covers an empty tree, where both are null. Otherwise
    // setCurrentItem leads to the details through the selection slot, which is why busy is cleared
    // above.
    if (select == tree->currentItem())
        showCourseDetails();
    else
        tree->setCurrentItem(select);
}

// Makes the selected numbers agree with the current row. With 5 and 7 selected, current 7 keeps
// both, while current 9 leaves just 9. A current number of 0 or less, or an empty selection, takes
// the selected values as they are.
void TAdminCoursesPage::readSelection()
{
    const QList<int> values = ui->courseList->selectedValues(0);
    const int cur = TTreeWidget::valueOfItem(ui->courseList->currentItem(), 0, 0);
    if (cur <= 0 || values.isEmpty() || values.contains(cur))
        selectedNums = values;
    else
        selectedNums = {cur};
    currentNum = cur;
}

void TAdminCoursesPage::on_courseList_itemSelectionChanged()
{
    if (busy)
        return;
    // currentNum still names the course being left, so that is the one saved before the new one is
    // shown. With no current item the save is skipped and the details are shown at once.
    if (!ui->courseList->currentItem() || saveBeforeLeaving()) {
        showCourseDetails();
        return;
    }
    // Stays set until reselectCourse has run, so that selection signals during the wait start no
    // second save.
    busy = true;
    QTimer::singleShot(coursesPageReselectDelayMs, this, &TAdminCoursesPage::reselectCourse);
}

// Puts the tree back on the course whose edits could not be left. If the user moved from 12 to 15
// and was refused, currentNum is still 12, and 12 becomes current again.
void TAdminCoursesPage::reselectCourse()
{
    TTreeWidget *tree = ui->courseList;
    // The reset clears selection and current item without sending signals, so currentItem() is
    // null in the comparison below; a course no longer in the tree also gives null and leads to
    // showCourseDetails.
    tree->selectionModel()->reset();
    QTreeWidgetItem *item = tree->findItem(currentNum, 0);
    if (item == tree->currentItem())
        showCourseDetails();
    else
        tree->setCurrentItem(item);
    // Cleared after setCurrentItem, whose signal is thus ignored: the panel is not loaded again
    // and keeps the edits that were refused.
    busy = false;
    tree->clearHover();
}

void TAdminCoursesPage::courseFilterClicked()
{
    // Turns away a further click that arrives while an earlier one is still being handled.
    if (filterBusy)
        return;
    filterBusy = true;
    if (saveBeforeLeaving()) {
        listFilter->takeOrigin();
        saveAndReloadCourses(0);
    } else {
        // The edits could not be left, so the filter choice goes back and the courses are not
        // reloaded, which keeps the filters in step with the tree.
        listFilter->restoreOrigin();
    }
    filterBusy = false;
}

void TAdminCoursesPage::refreshClassList()
{
    ui->classList->setItems(session()->classes()->classChoices(true), 0, 0, true);
    // The check marks are taken from the course record once the new rows are in. Without a current
    // course the rows are filled and no marks are set.
    if (const TCourse *course = currentCourse())
        ui->classList->checkValues(course->classNums);
}

void TAdminCoursesPage::classRenamed(int classNum, const QString &name)
{
    // Changes the text of the one row in place, so the list need not be refilled and its marks set
    // again.
    ui->classList->setValueText(classNum, name);
}

// Watches the contents of the details panel, where the constructor installed it, and widens the
// panel on each resize. With a contents hint of 400 and 16 each for the scroll bar and the style's
// extent, the minimum becomes 432. The event is always passed on, never swallowed.
bool TAdminCoursesPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->courseDetailsContents && event->type() == QEvent::Resize) {
        // Wide enough that the panel never needs a horizontal scroll bar.
        const int width = ui->courseDetailsContents->minimumSizeHint().width()
            + ui->courseDetails->verticalScrollBar()->width()
            + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        ui->courseDetails->setMinimumWidth(width);
    }
    return QObject::eventFilter(watched, event);
}

QString TAdminCoursesPage::helpPath() const
{
    switch (adminKey()) {
    case CoursesMode:
        return QStringLiteral("/main/courses.html");
    case TestsMode:
        return QStringLiteral("/main/tests.html");
    // The full editor has no help page of its own and answers with an empty path.
    default:
        return QString();
    }
}

// The order matters: the form's texts come first and the mode's texts replace some of them. The
// lists are filled again because their rows hold texts as well, and refreshCourseList returns to
// the current course.
void TAdminCoursesPage::retranslate()
{
    ui->retranslateUi(this);
    lti->retranslate();
    setModeTexts();
    refreshClassList();
    refreshCourseList();
}

// False means the user has to stay: the selection slot then goes back to the old course, and
// courseFilterClicked restores the filters.
bool TAdminCoursesPage::saveBeforeLeaving()
{
    return storeCourseDetails(true);
}
