// The classes page: its list of classes, the details beside it, storing and
// saving what the details show, and the embedded users page that follows
// the selected class.

#include "admin/people/adminclassespage.h"

#include "admin/adminpagefactory.h"
#include "admin/people/adminuserspage.h"
#include "cloud/ltilaunchinfo.h"
#include "core/base/taskresult.h"
#include "core/formutilities.h"
#include "data/session/appsession.h"
#include "data/session/class.h"
#include "data/session/classlist.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabus.h"
#include "data/topics/syllabuslist.h"

#include "ui_adminclassespage.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int classesPageKey = 26;
// The admin key of the users page it embeds.
constexpr int embeddedUsersKey = 10;
// The admin form of the class sub-pages.
constexpr int classSubPageForm = 13;
// The pause before a refused class is selected again, so that the event
// being handled ends first.
constexpr int classesPageReselectMs = 10;
// The access level the results menu needs.
constexpr int resultsAccess = 2;
// The teacher entry of no teacher, and of several classes that differ.
constexpr int noTeacher = 0;
constexpr int mixedTeachers = -1;
// The staff among the users, of every class.
constexpr int staffUsers = 1;
constexpr int allClasses = 0;
// The syllabus rows the heights count, and the half rows added.
constexpr int heightRows = 4;
constexpr double heightExtraRows = 1.5;
// The row height measured while the syllabus table is empty: about three
// lines of text.
constexpr int emptyRowLines = 3;

// The object below is built during static initialisation, before a translator can be installed.
// The page name is therefore only marked for translation here and not translated yet.
class TAdminClassesPageADMIN_USER_CLASS : public TAdminPageFactory
{
public:
    TAdminClassesPageADMIN_USER_CLASS()
        : TAdminPageFactory(classesPageKey, QStringLiteral("people"),
                            QT_TRANSLATE_NOOP("TAdminPage", "People"))
    {
    }
    TAdminPage *create(QObject *owner, QWidget *parent) override
    {
        return new TAdminClassesPage(adminKey, owner, parent);
    }
};

TAdminClassesPageADMIN_USER_CLASS classesPageFactory;

} // namespace

// Builds the widgets first, then connects to the session, then loads syllabi, users and classes in
// that order. Showing a class needs the syllabus table and the teacher list to be filled, so the
// classes come last. A failed load is reported and ends the set-up there.
TAdminClassesPage::TAdminClassesPage(int adminKey, QObject *owner, QWidget *parent)
    : TAdminPage(adminKey, owner, parent), ui(new Ui::adminClassesPage)
{
    m_newClassName = tr(" < NEW CLASS > ");
    TAppSession *session = this->session();
    // The page opens on the class of the current user.
    if (session && session->currentUser())
        m_currentClassNum = session->currentUser()->CLASS_NUM;

    ui->setupUi(this);
    addButtonImages(this);
    buildMenus();

    const TProgramSettings *settings = TProgramSettings::instance();
    // After an LTI launch the launch data decides whether classes may be edited. Otherwise the
    // controls are always there.
    const bool editClasses =
        !settings->ltiLaunched() || settings->ltiLaunchInfo().editClasses();
    ui->btnMiscClassMenu->setVisible(editClasses);
    ui->btnNewClass->setVisible(editClasses);
    ui->btnDeleteClass->setVisible(editClasses);
    ui->btnCopyClass->setVisible(editClasses);

    // The position of a box in this list is used as the flag number of the class in
    // showClassDetails and checkbox_stateChanged. Another box must stand at the index of its flag.
    m_optionBoxes = {ui->hidden};
    m_optionMixed = QVector<bool>(m_optionBoxes.count(), false);
    for (QCheckBox *box : qAsConst(m_optionBoxes))
        connect(box, &QCheckBox::stateChanged, this, &TAdminClassesPage::checkbox_stateChanged);

    m_usersPage = new TAdminUsersPage(embeddedUsersKey, owner, this);
    // As narrow as its list and editor allow: its wish is no least width.
    m_usersPage->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    ui->mainLayout->addWidget(m_usersPage);
    ui->mainLayout->setStretch(0, 1);
    ui->mainLayout->setStretch(1, 2);
    // Connected before the first class is shown, so that the users page also hears of that first
    // selection.
    connect(this, &TAdminClassesPage::classSelected, m_usersPage.data(),
            &TAdminUsersPage::classSelected);
    // Without a session the page keeps its widgets and menus but has nothing to load.
    if (!session)
        return;

    ui->class_name->setMaxLength(TClass::nameMaxLength(session->database()));
    connect(session, &TAppSession::classesReloaded, this, &TAdminClassesPage::refreshClassList);
    connect(session, &TAppSession::syllabiReloaded, this, &TAdminClassesPage::refreshSyllabusList);
    connect(session, &TAppSession::usersReloaded, this, &TAdminClassesPage::refreshUserList);
    connect(session, &TAppSession::classRenamed, this, &TAdminClassesPage::classRenamed);
    connect(session, &TAppSession::syllabusRenamed, this, &TAdminClassesPage::syllabusRenamed);
    connect(session, &TAppSession::userRenamed, this, &TAdminClassesPage::userRenamed);

    if (!session->reloadSyllabi(false)) {
        showError(tr("We couldn't read syllabus details."), session->result());
        return;
    }
    refreshSyllabusList();
    if (!session->reloadUsers(false, -1)) {
        showError(tr("We couldn't read user details."), session->result());
        return;
    }
    refreshUserList();
    m_refreshing = false;
    if (!session->reloadClasses(false)) {
        showError(tr("We couldn't read class details."), session->result());
        return;
    }
    refreshClassList();
}

TAdminClassesPage::~TAdminClassesPage() = default;

TAppSession *TAdminClassesPage::session() const
{
    // Gives null when the owner is not a session, so callers test the result before they use it.
    return qobject_cast<TAppSession *>(owner());
}

void TAdminClassesPage::buildMenus()
{
    // Built first because the class menu takes it in as a submenu. It is kept in a member since
    // showClassDetails enables it and changes its title with the selection.
    m_resultsMenu = new QMenu(this);
    m_resultsMenu->setObjectName(QStringLiteral("resultsMenu"));
    m_resultsMenu->addAction(ui->actionResClearPractice);
    m_resultsMenu->addAction(ui->actionResClearTests);
    m_resultsMenu->addAction(ui->actionResClearCourses);

    m_classMenu = new QMenu(ui->btnMiscClassMenu);
    m_classMenu->setObjectName(QStringLiteral("classMenu"));
    m_classMenu->addMenu(m_resultsMenu);
    ui->btnMiscClassMenu->setMenu(m_classMenu);
    // The menu opens on a plain press, without the delay of the default mode.
    ui->btnMiscClassMenu->setPopupMode(QToolButton::InstantPopup);

    m_classSettingsMenu = new QMenu(ui->btnSettingsClassMenu);
    m_classSettingsMenu->setObjectName(QStringLiteral("classSettingsMenu"));
    m_classSettingsMenu->addAction(ui->actionClassMetro);
    m_classSettingsMenu->addAction(ui->actionClassTopics);
    m_classSettingsMenu->addAction(ui->actionClassProfessor);
    ui->btnSettingsClassMenu->setMenu(m_classSettingsMenu);
    ui->btnSettingsClassMenu->setPopupMode(QToolButton::InstantPopup);

    m_detailsMenu = new QMenu(ui->btnMiscClassDetailsMenu);
    m_detailsMenu->setObjectName(QStringLiteral("detailsMenu"));
    m_detailsMenu->addAction(ui->actionClassSyllabusDefault);
    m_detailsMenu->addAction(ui->actionClassSyllabusAll);
    ui->btnMiscClassDetailsMenu->setMenu(m_detailsMenu);
    ui->btnMiscClassDetailsMenu->setPopupMode(QToolButton::InstantPopup);
}

QSize TAdminClassesPage::sizeHint() const
{
    // The page asks for no more room than its minimum.
    return minimumSizeHint();
}

QString TAdminClassesPage::helpPath() const
{
    return QStringLiteral("/main/people.html");
}

void TAdminClassesPage::retranslate()
{
    ui->retranslateUi(this);
    if (m_usersPage)
        m_usersPage->retranslate();
    refreshSyllabusList();
    // Ends in showClassDetails, which writes the delete tool tip and the title of the results menu
    // in the new language to suit the number of selected classes.
    refreshClassList();
    m_newClassName = tr(" < NEW CLASS > ");
    ui->comboTeacher->replaceValueName(noTeacher, tr("Not selected"));
}

bool TAdminClassesPage::saveBeforeLeaving()
{
    return storeCurrentClass();
}

bool TAdminClassesPage::canDiscardChanges() const
{
    // discardChanges uses the session without testing it, so it may be called only when this
    // returned true.
    return session() != nullptr;
}

void TAdminClassesPage::discardChanges()
{
    // The classes and their users as the database holds them, the current
    // class shown again.
    TAppSession *session = this->session();
    // The users are read first. If that fails, the classes are not read again and the error of the
    // first step is shown.
    if (!session->reloadUsers(true, -1) || !session->reloadClasses(true))
        showError(tr("We couldn't read class details."), session->result());
}

void TAdminClassesPage::showEvent(QShowEvent *event)
{
    // The refresh methods measure rows only from now on. Until the first show they leave the
    // heights alone, and this call makes up for it.
    m_shown = true;
    adjustHeights();
    TAdminPage::showEvent(event);
}

// Gives both tables a least height of at most four rows plus one and a half. With rows of 20
// pixels, 10 entries give (4 + 1.5) * 20 = 110 and 2 entries give (2 + 1.5) * 20 = 70.
void TAdminClassesPage::adjustHeights()
{
    const int syllabusRows = ui->classSyllabus->rowCount();
    // An empty syllabus table has no row to measure: three text lines stand
    // in for it.
    const int rowHeight = syllabusRows > 0 ? ui->classSyllabus->rowHeight(0)
                                           : emptyRowLines * fontMetrics().lineSpacing();
    ui->classSyllabus->setMinimumHeight(
        syllabusRows > 0 ? int((std::min(syllabusRows, heightRows) + heightExtraRows) * rowHeight)
                         : 0);
    const int classRows = ui->classList->rowCount();
    if (classRows > 0) {
        ui->classList->setMinimumHeight(
            int((std::min(classRows, heightRows) + heightExtraRows) * rowHeight));
        // The largest height takes the greater of the two counts, so it is never below the least
        // height. At 20 pixels a row, 2 classes may grow to 110 and 10 classes to 230.
        ui->classList->setMaximumHeight(
            int((std::max(classRows, heightRows) + heightExtraRows) * rowHeight));
    }
}

// Fills the list again and returns to the class that was current, as far as it is still there. It
// also runs when the session reports reloaded classes.
void TAdminClassesPage::refreshClassList()
{
    TAppSession *session = this->session();
    if (!session)
        return;
    // Filling the list changes its selection. Without the guard each such change would be taken
    // for the user leaving a class and would store the details.
    m_refreshing = true;
    const int row = ui->classList->setItems(session->classes()->classChoices(true),
                                            m_currentClassNum, 0);
    for (int i = 0; i < ui->classList->rowCount(); ++i) {
        if (QTableWidgetItem *item = ui->classList->item(i, 0))
            item->setForeground(Qt::black);
    }
    if (m_shown)
        adjustHeights();
    // Lifted before the row is set, because the selection handler ignores changes while the guard
    // is up.
    m_refreshing = false;
    // Moving to another row raises the selection signal, which shows the details. If the row is
    // already current no signal comes, so they are shown directly.
    if (row != ui->classList->currentRow() && row < ui->classList->rowCount())
        ui->classList->setCurrentCell(row, 0);
    else
        showClassDetails();
}

void TAdminClassesPage::refreshSyllabusList()
{
    TAppSession *session = this->session();
    if (!session || !session->syllabi())
        return;
    ui->classSyllabus->refreshSyllabi(
        session->syllabi()->availableSyllabi(session->countryCode(), 0, 0, true));
    // The number of syllabus rows may have changed, and the class list borrows its row height from
    // this table.
    if (m_shown)
        adjustHeights();
}

void TAdminClassesPage::refreshUserList()
{
    TAppSession *session = this->session();
    if (!session)
        return;
    const TProgramSettings *settings = TProgramSettings::instance();
    const bool lti = settings->ltiLaunched();
    // The setting for login names counts only outside an LTI launch.
    TIntTextList teachers = session->userChoices(settings->FORMS_ONLY_LOGIN_NAME && !lti, lti,
                                                 allClasses, staffUsers);
    // The entry for no teacher goes in front of the staff, with the value a class without a
    // teacher carries in USER_NUM.
    teachers.prepend(TIntText(noTeacher, tr("Not selected")));
    ui->comboTeacher->setItems(teachers, noTeacher, noTeacher);
}

void TAdminClassesPage::classRenamed(int classNum, const QString &name)
{
    ui->classList->setValueText(classNum, name, 0);
}

void TAdminClassesPage::syllabusRenamed(int syllabusNum, const QString &name)
{
    ui->classSyllabus->renameSyllabus(syllabusNum, name);
}

void TAdminClassesPage::userRenamed(int userNum, const QString &name)
{
    ui->comboTeacher->replaceValueName(userNum, name);
}

void TAdminClassesPage::selectClassNum(int classNum)
{
    selectClassRow(ui->classList->rowOfValue(classNum, 0));
}

// Setting the row that is already current would raise no signal, so the details are shown directly
// then, and also for a row past the end.
void TAdminClassesPage::selectClassRow(int row)
{
    if (row == ui->classList->currentRow() || row >= ui->classList->rowCount())
        showClassDetails();
    else
        ui->classList->setCurrentCell(row, 0);
}

void TAdminClassesPage::on_classList_itemSelectionChanged()
{
    if (m_refreshing)
        return;
    // m_currentClassNum still names the class being left, since showClassDetails changes it only
    // afterwards. The details are thus stored in the old class before the new one replaces them on
    // the page. With no current row nothing is stored.
    if (ui->classList->currentRow() < 0 || storeCurrentClass()) {
        showClassDetails();
        return;
    }
    // The class being left is invalid or was not saved: it is selected
    // again once this event has ended.
    m_refreshing = true;
    QTimer::singleShot(classesPageReselectMs, this, &TAdminClassesPage::reselectClass);
}

void TAdminClassesPage::reselectClass()
{
    // Resetting the selection model emits no signal and leaves no current row, so the next call
    // really moves the selection. The guard is still up, so the handler ignores that move and what
    // the user typed stays in the fields to be corrected.
    ui->classList->selectionModel()->reset();
    selectClassNum(m_currentClassNum);
    m_refreshing = false;
    ui->classList->clearHover();
}

// Returns true when the user may leave the class, which includes the cases with nothing to store.
// With several classes selected the change handlers have already saved each edit, so nothing is
// collected here.
bool TAdminClassesPage::storeCurrentClass()
{
    TAppSession *session = this->session();
    if (!session || m_currentClassNum < 1 || m_selectedClasses.count() != 1 || m_refreshing)
        return true;
    // The embedded users page goes first. If it refuses, the class is left untouched.
    if (m_usersPage && !m_usersPage->saveBeforeLeaving())
        return false;
    TClass *schoolClass = session->classes()->findClass(m_currentClassNum);
    if (!schoolClass)
        return true;

    const QString name = ui->class_name->text();
    if (schoolClass->CLASS_NAME != name) {
        schoolClass->CLASS_NAME = name;
        schoolClass->modified = true;
    }
    schoolClass->setFlag(TClass::HiddenFlag, ui->hidden->isChecked());
    // The mixed entry has the value -1, which is raised to 0, so a class never stores it as its
    // teacher.
    const int teacher = std::max(ui->comboTeacher->currentValue(noTeacher), noTeacher);
    if (schoolClass->USER_NUM != teacher) {
        schoolClass->USER_NUM = teacher;
        schoolClass->modified = true;
    }
    ui->classSyllabus->storeClass(*schoolClass);

    // The values are in the class before they are checked. A refused class keeps them in memory
    // until they are corrected or discardChanges reads the classes again.
    QString error = schoolClass->check();
    if (error.isEmpty() && session->classes()->duplicateNameIndex(m_currentClassNum, name) >= 0)
        error = QStringLiteral("You cannot have two classes with the same Class Name");
    if (!error.isEmpty()) {
        showWarning(error);
        ui->class_name->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return saveClassDetails();
}

bool TAdminClassesPage::saveClassDetails()
{
    TAppSession *session = this->session();
    if (!session)
        return false;
    if (session->saveClasses())
        return true;
    showError(tr("We couldn't save class details."), session->result());
    return false;
}

// Saves first and reads again only if that worked, since reading would replace unsaved changes
// with the state in the database.
void TAdminClassesPage::saveAndReloadClasses(int selectNum)
{
    if (!saveClassDetails())
        return;
    // Set between saving and reading, because the refreshed list selects m_currentClassNum. A
    // number of 0 or less keeps the current class.
    if (selectNum > 0)
        m_currentClassNum = selectNum;
    TAppSession *session = this->session();
    if (!session->reloadClasses(true))
        showError(tr("We couldn't read class details."), session->result());
}

// Takes the selection from the list, fills all the fields from it and tells the users page. With
// several classes the name comes from the current one, while teacher, syllabi and options show
// where the selected classes differ.
void TAdminClassesPage::showClassDetails()
{
    TAppSession *session = this->session();
    if (!session)
        return;
    m_selectedClasses = ui->classList->selectedValues(0);
    m_currentClassNum = ui->classList->currentValue();
    // The fields below raise change signals as they are filled. The guard keeps their handlers
    // from saving these values into the selected classes.
    m_refreshing = true;

    const QSharedPointer<TClassList> classes = session->classes();
    // Stands in when no class is current, so the fields can be filled without testing for null
    // each time.
    const TClass blank;
    const TClass *shown = classes->findClass(m_currentClassNum);
    if (!shown)
        shown = &blank;
    std::fill(m_optionMixed.begin(), m_optionMixed.end(), false);

    const int selected = m_selectedClasses.count();
    bool teachersMixed = false;
    if (selected < 2) {
        ui->classSyllabus->showClass(*shown);
    } else {
        bool first = true;
        for (int classNum : qAsConst(m_selectedClasses)) {
            const TClass *schoolClass = classes->findClass(classNum);
            if (!schoolClass)
                continue;
            // Each class is compared with the current one. Teachers 5, 5 and 8 with 5 as the
            // current one count as mixed, and once set the flag stays set.
            teachersMixed = teachersMixed || schoolClass->USER_NUM != shown->USER_NUM;
            // The first class found replaces what the table showed before, and the following ones
            // are merged into it.
            if (first)
                ui->classSyllabus->showClass(*schoolClass);
            else
                ui->classSyllabus->mergeClass(*schoolClass);
            first = false;
            for (int option = 0; option < m_optionMixed.count(); ++option) {
                if (schoolClass->flag(option) != shown->flag(option))
                    m_optionMixed[option] = true;
            }
        }
    }
    ui->classSyllabus->ensureDefault();

    ui->class_name->setText(shown->CLASS_NAME);
    // A name belongs to one class, as duplicates are refused, so it cannot be edited for several
    // at once.
    ui->class_name->setEnabled(shown->CAN_DELETE && selected < 2);
    // A class that still has the placeholder name gets it selected, so the first key typed
    // replaces it.
    if (ui->class_name->isEnabled() && shown->CLASS_NAME == m_newClassName) {
        ui->class_name->selectAll();
        ui->class_name->setFocus(Qt::OtherFocusReason);
    }

    ui->comboTeacher->setCurrentValue(shown->USER_NUM);
    ui->comboTeacher->setNoneItem(teachersMixed, mixedTeachers);

    for (int option = 0; option < m_optionBoxes.count(); ++option) {
        QCheckBox *box = m_optionBoxes.at(option);
        // The third state is allowed only while the classes differ. A single class can then only
        // be switched on or off.
        box->setTristate(m_optionMixed.at(option));
        box->setCheckState(m_optionMixed.at(option)
                               ? Qt::PartiallyChecked
                               : (shown->flag(option) ? Qt::Checked : Qt::Unchecked));
        box->repaint();
    }

    const int rows = ui->classList->rowCount();
    // New, copy and settings work from one class and are off for a larger selection. Deleting
    // works for several, so it needs only a row in the list.
    ui->btnNewClass->setEnabled(selected < 2);
    ui->btnCopyClass->setEnabled(rows >= 1 && selected < 2);
    ui->btnDeleteClass->setEnabled(rows >= 1);
    m_resultsMenu->setEnabled(rows >= 1 && session->currentUserHasAccess(resultsAccess));
    ui->btnSettingsClassMenu->setEnabled(rows >= 1 && selected < 2);
    ui->btnDeleteClass->setToolTip(selected < 2 ? tr("Delete Class") : tr("Delete Classes"));
    m_resultsMenu->setTitle(selected < 2 ? tr("Clear results for this class")
                                         : tr("Clear results for these classes"));

    // Lifted before the signal, so that whatever answers it finds the page ready and
    // storeCurrentClass working again.
    m_refreshing = false;
    emit classSelected(m_currentClassNum, selected >= 2);
}

void TAdminClassesPage::on_class_name_textEdited(const QString &text)
{
    TAppSession *session = this->session();
    if (m_refreshing || m_currentClassNum <= 0 || !session)
        return;
    // Announces the name while it is being typed, so the list can follow. The class itself gets
    // the name only in storeCurrentClass. Setting the text from code does not raise textEdited.
    session->notifyClassRenamed(m_currentClassNum, text);
}

void TAdminClassesPage::on_comboTeacher_currentIndexChanged(int index)
{
    // For a single class the choice stays in the box until storeCurrentClass collects it. Only a
    // larger selection is written at once.
    if (m_refreshing || !severalSelected())
        return;
    const int teacher = ui->comboTeacher->valueAt(index, mixedTeachers);
    // Neither "Not selected" nor the mixed entry is given to several classes.
    if (teacher < 1)
        return;
    const QSharedPointer<TClassList> classes = session()->classes();
    for (int classNum : qAsConst(m_selectedClasses)) {
        TClass *schoolClass = classes->findClass(classNum);
        if (schoolClass && schoolClass->USER_NUM != teacher) {
            schoolClass->USER_NUM = teacher;
            schoolClass->modified = true;
        }
    }
    // All selected classes now share the teacher, so the mixed entry goes. Removing it can change
    // the current index, hence the guard around it. After a failed save the entry stays.
    if (saveClassDetails()) {
        m_refreshing = true;
        ui->comboTeacher->setNoneItem(false, mixedTeachers);
        m_refreshing = false;
    }
}

void TAdminClassesPage::on_classSyllabus_detailsChanged()
{
    if (m_refreshing || !severalSelected())
        return;
    const QSharedPointer<TClassList> classes = session()->classes();
    for (int classNum : qAsConst(m_selectedClasses)) {
        if (TClass *schoolClass = classes->findClass(classNum))
            ui->classSyllabus->storeClass(*schoolClass);
    }
    // A failure is shown by saveClassDetails itself, so the result is not needed here.
    saveClassDetails();
}

void TAdminClassesPage::checkbox_stateChanged(int state)
{
    // The sender tells which box changed. An index of -1 means that the call did not come from one
    // of the option boxes.
    const int option = m_optionBoxes.indexOf(qobject_cast<QCheckBox *>(sender()));
    // A box with three states passes through the partial one when clicked repeatedly. That state
    // stands for differing classes and is no value to store, so nothing is written for it.
    if (m_refreshing || !severalSelected() || option < 0 || state == Qt::PartiallyChecked)
        return;
    const QSharedPointer<TClassList> classes = session()->classes();
    for (int classNum : qAsConst(m_selectedClasses)) {
        if (TClass *schoolClass = classes->findClass(classNum))
            schoolClass->setFlag(option, state == Qt::Checked);
    }
    saveClassDetails();
}

void TAdminClassesPage::on_classSyllabus_itemSelectionChanged()
{
    TAppSession *session = this->session();
    if (!session || !session->syllabi())
        return;
    // The message follows the syllabus highlighted in the table, whether or not the class uses it.
    const TSyllabus *syllabus =
        session->syllabi()->findSyllabus(ui->classSyllabus->currentSyllabus());
    setCopyright(syllabus ? syllabus->copyrightMessage : QString());
}

void TAdminClassesPage::openSubPage(ClassSubPage subPage)
{
    // The class is stored before the page is left. If it is refused, the user stays here with the
    // warning and the sub-page does not open.
    if (m_currentClassNum > 0 && storeCurrentClass())
        emit showAdmin(classSubPageForm, qulonglong(subPage), m_currentClassNum);
}

void TAdminClassesPage::on_actionClassMetro_triggered()
{
    openSubPage(MetroSubPage);
}

void TAdminClassesPage::on_actionClassTopics_triggered()
{
    openSubPage(TopicsSubPage);
}

void TAdminClassesPage::on_actionClassProfessor_triggered()
{
    openSubPage(ProfessorSubPage);
}
