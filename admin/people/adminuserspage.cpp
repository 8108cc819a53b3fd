// The users page: its list of users, the editor beside it, and storing and
// saving what the editor shows. Creating and deleting users has a source
// of its own.

#include "admin/people/adminuserspage.h"

#include "admin/adminpagefactory.h"
#include "admin/frmmustchangepassword.h"
#include "admin/people/usercsvfiles.h"
#include "cloud/ltilaunchinfo.h"
#include "core/base/signalsblocker.h"
#include "core/base/taskresult.h"
#include "core/formutilities.h"
#include "data/db/database.h"
#include "data/db/dbtransaction.h"
#include "data/session/appsession.h"
#include "data/session/classlist.h"
#include "data/session/userlist.h"
#include "data/settings/programsettings.h"
#include "student/edituser.h"

#include "ui_adminuserspage.h"

#include <QActionGroup>
#include <QEvent>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int usersPageKey = 10;
// The main window's key that logs the user out and runs the login again.
constexpr int usersPageLoginAgainKey = 72;
// The pause before a refused user is selected again and before a new
// user's login name takes the focus, so that the event being handled ends
// first.
constexpr int usersPageReselectMs = 100;
// Values below every class and user number: none.
constexpr int usersPageNoValue = 0;
// The security levels of the settings.
constexpr int usersPageNoSecurity = 0;
constexpr int usersPageLoginSecurity = 2;
// A check state of several users that differ.
constexpr int usersPageMixedState = Qt::PartiallyChecked;

// Ties the page to its key, its name and its title. The page itself is built in create().
class TAdminUsersPageADMIN_USER : public TAdminPageFactory
{
public:
    // QT_TRANSLATE_NOOP marks the title for the translation tools but hands over the English text.
    // This object is constructed before main() has installed a translator, so translating the
    // title here would have no effect.
    TAdminUsersPageADMIN_USER()
        : TAdminPageFactory(usersPageKey, QStringLiteral("user"),
                            QT_TRANSLATE_NOOP("TAdminPage", "Users"))
    {
    }
    TAdminPage *create(QObject *owner, QWidget *parent) override
    {
        // The owner passed here is what session() later casts to the application session, so a
        // page created with another kind of owner works without data.
        return new TAdminUsersPage(adminKey, owner, parent);
    }
};

// Nothing refers to this object by name. Its construction during static initialisation is its
// whole effect, so removing it as unused would take the page's factory away.
TAdminUsersPageADMIN_USER usersPageFactory;

} // namespace

// Builds the form, then its menus, then connects the session and fills the lists. Without a
// session the constructor stops after the form, and the methods that may run then test for null.
// The classes are read before the users, because the user list is filtered by the class chosen in
// the filter. A failure to read the classes ends the construction with an error message and leaves
// the users unread.
TAdminUsersPage::TAdminUsersPage(int adminKey, QObject *owner, QWidget *parent)
    : TAdminPage(adminKey, owner, parent), ui(new Ui::adminUsersPage)
{
    ui->setupUi(this);
    ui->editUser->setFormType(TEditUser::eufAdminEdit);
    // Lets eventFilter() see the resizing of the editor's contents, from which it works out the
    // column's minimum width.
    ui->editUserContents->installEventFilter(this);
    ui->editUser->removeMargins();
    TAppSession *session = this->session();
    if (session && session->currentUser())
        m_myAccess = session->currentUser()->USER_ACCESS;
    ui->filterGroup->hide();
    // Has to come before the connection to m_classChoice below, since the action group is created
    // there.
    buildMenus();
    ui->actionShowUsersCurrentClass->setChecked(true);
    connect(m_classChoice, &QActionGroup::triggered, this,
            &TAdminUsersPage::classUserFilterType_triggered);
    addButtonImages(this);
    if (session)
        ui->editUser->loadLists(session->database());
    showLtiMessage();
    const bool lti = TProgramSettings::instance()->ltiLaunched();
    ui->btnNewUser->setVisible(!lti);
    ui->btnDeleteUser->setVisible(!lti);
    // The handlers that return early while this flag is set may react from here on. It is cleared
    // before the session is connected and the lists are filled.
    m_refreshing = false;
    if (!session)
        return;

    // The session's signals are connected ahead of the reloads below, so that a signal sent during
    // a reload already finds its slot. qOverload picks one of the refresh methods, which share a
    // name and differ in their parameters.
    connect(session, &TAppSession::classesReloaded, this,
            qOverload<>(&TAdminUsersPage::refreshClassList));
    connect(session, &TAppSession::usersReloaded, this,
            qOverload<int>(&TAdminUsersPage::refreshUserList));
    connect(session, &TAppSession::classRenamed, this, &TAdminUsersPage::classRenamed);
    connect(session, &TAppSession::userRenamed, this, &TAdminUsersPage::userRenamed);
    if (!session->reloadClasses(false)) {
        showError(tr("We couldn't read class details."), session->result());
        return;
    }
    refreshClassList(0);
    if (!session->reloadUsers(false, -1))
        showError(tr("We couldn't read user details."), session->result());
}

TAdminUsersPage::~TAdminUsersPage() = default;

// Gives null when the owner is not an application session. Callers that can run without one check
// the result.
TAppSession *TAdminUsersPage::session() const
{
    return qobject_cast<TAppSession *>(owner());
}

// Creates the results menu, the users menu that contains it, and the group of the two list
// choices. The results menu is created even when a learning platform launched the program and it
// is not added to the users menu, because updateUserActions() enables and titles it without a null
// check.
void TAdminUsersPage::buildMenus()
{
    m_resultsMenu = new QMenu(this);
    m_resultsMenu->setObjectName(QStringLiteral("resultsMenu"));
    m_resultsMenu->addAction(ui->actionResClearUserAllCourses);
    m_resultsMenu->addAction(ui->actionResClearUserAllPrac);
    m_resultsMenu->addAction(ui->actionResClearUserAllTests);
    m_resultsMenu->addSeparator();
    m_resultsMenu->addAction(ui->actionResClearUserSelectedCourses);
    m_resultsMenu->addAction(ui->actionResClearUserSelectedTests);

    m_usersMenu = new QMenu(ui->btnMiscUserMenu);
    m_usersMenu->setObjectName(QStringLiteral("usersMenu"));
    // Accounts and results belong to the learning platform that launched
    // the program.
    if (!TProgramSettings::instance()->ltiLaunched()) {
        m_usersMenu->addAction(ui->actionImport);
        m_usersMenu->addAction(ui->actionExport);
        m_usersMenu->addSeparator();
        m_usersMenu->addMenu(m_resultsMenu);
    }
    // With a learning platform this separator is the menu's first entry. QMenu by default does not
    // draw a separator at the start, so no condition is needed.
    m_usersMenu->addSeparator();
    m_usersMenu->addAction(ui->actionShowUsersCurrentClass);
    m_usersMenu->addAction(ui->actionShowUsersAllClasses);
    ui->btnMiscUserMenu->setMenu(m_usersMenu);
    ui->btnMiscUserMenu->setPopupMode(QToolButton::InstantPopup);

    // The exclusive group keeps one of the two choices checked. showsSelectedClass() relies on
    // this by testing one action, and so does classUserFilterType_triggered() when it takes the
    // other action as the choice before the click.
    m_classChoice = new QActionGroup(this);
    m_classChoice->setExclusive(true);
    m_classChoice->addAction(ui->actionShowUsersCurrentClass);
    m_classChoice->addAction(ui->actionShowUsersAllClasses);
}

// Shows which data the learning platform controls and hides the message otherwise. The wording
// depends on whether the launch lets classes be edited here.
void TAdminUsersPage::showLtiMessage()
{
    const TProgramSettings *settings = TProgramSettings::instance();
    ui->ltiMessage->setVisible(settings->ltiLaunched());
    if (!settings->ltiLaunched())
        return;
    const TLtiLaunchInfo &launch = settings->ltiLaunchInfo();
    const QString text =
        launch.editClasses()
            ? tr("User accounts are controlled in %1.\n\nYou may only change user voice types "
                 "and classes within %2. ")
            : tr("Classes and user accounts are controlled in %1.\n\nYou may only change user "
                 "voice types within %2. To allow you to modify 'practise' settings, within %2 "
                 "all students are automatically members of the Default Class.");
    // Both values go into one arg() call, which replaces them in a single pass. A platform name
    // that happened to contain %2 would therefore stay as it is, and each repeated %2 of the text
    // receives the program's name.
    ui->ltiMessage->setText(text.arg(launch.lmsName(), settings->appName()));
}

bool TAdminUsersPage::eventFilter(QObject *watched, QEvent *event)
{
    // The editor's column is never narrower than the editor.
    if (watched == ui->editUserContents && event->type() == QEvent::Resize) {
        const QScrollArea *area = ui->editUserScrollArea;
        // The width is the sum of the contents' hint, the scroll bar's width and the style's
        // scroll bar extent. With a hint of 400 and 16 for each of the other two, the area gets at
        // least 432 pixels.
        ui->editUserScrollArea->setMinimumWidth(
            ui->editUserContents->minimumSizeHint().width() + area->verticalScrollBar()->width()
            + area->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    }
    // The resize event is observed and not consumed, so it still reaches the contents.
    return TAdminPage::eventFilter(watched, event);
}

// Setting the form's texts again puts back those of the designer, so the texts computed at run
// time have to follow. The label is refreshed separately because refreshClassList() reaches it
// through the user list, which it refills only while the list is limited to a class.
void TAdminUsersPage::retranslate()
{
    ui->retranslateUi(this);
    ui->editUser->retranslate();
    showLtiMessage();
    refreshClassList(0);
    refreshListLabel();
}

bool TAdminUsersPage::saveBeforeLeaving()
{
    return saveCurrentUser();
}

// discardChanges() uses the session without a check, so this condition has to hold before it is
// called.
bool TAdminUsersPage::canDiscardChanges() const
{
    return session() != nullptr;
}

void TAdminUsersPage::discardChanges()
{
    // The users as the database holds them, the current one shown again.
    TAppSession *session = this->session();
    if (!session->reloadUsers(true, m_currentUserNum))
        showError(tr("We couldn't read user details."), session->result());
}

bool TAdminUsersPage::showsSelectedClass() const
{
    return ui->actionShowUsersCurrentClass->isChecked();
}

// The class a blank user starts in: the filter's class while the list is limited to it, otherwise
// the default class. showSelection() puts it into m_blankUser.
int TAdminUsersPage::startingClass() const
{
    return showsSelectedClass() ? ui->userClassFilter->currentValue(TUser::defaultClassNum)
                                : TUser::defaultClassNum;
}

// The page remembers users by number and looks them up here for each use, so a reload of the
// session's list leaves it with no old pointers. Null means no session or no such user.
TUser *TAdminUsersPage::findUser(int userNum) const
{
    TAppSession *session = this->session();
    return session ? session->users().findUser(userNum) : nullptr;
}

void TAdminUsersPage::setFocusToLoginName()
{
    ui->editUser->focusLoginName();
}

// Takes over a class chosen elsewhere. The page is disabled while several classes are selected,
// but the filter still follows the given class.
void TAdminUsersPage::classSelected(int classNum, bool multipleClasses)
{
    setEnabled(!multipleClasses);
    if (classNum != ui->userClassFilter->currentValue(usersPageNoValue)) {
        // The index change brings the filter's own handling.
        ui->userClassFilter->setCurrentValue(classNum);
        return;
    }
    // The filter already shows this class, so no index change will come. The handler is called
    // directly to save the current user and refill the list.
    on_userClassFilter_currentIndexChanged(ui->userClassFilter->currentIndex());
}

// Switches between the users of one class and those of all classes. The current user is saved
// first, and its number is taken before the reload so that it can be selected again in the new
// list.
void TAdminUsersPage::classUserFilterType_triggered(QAction *action)
{
    if (m_refreshing || m_updating)
        return;
    // Keeps on_userClassFilter_currentIndexChanged() from saving and refilling a second time while
    // this switch is in progress.
    m_updating = true;
    if (saveCurrentUser()) {
        const int current = ui->userList->currentValue();
        ui->userClassFilter->setEnabled(showsSelectedClass());
        refreshListLabel();
        saveAndReload(current);
    } else {
        // The choice before the click is checked again.
        QAction *before = action == ui->actionShowUsersCurrentClass
                              ? ui->actionShowUsersAllClasses
                              : ui->actionShowUsersCurrentClass;
        // setChecked() does not emit triggered(), so restoring the choice does not call this slot
        // again.
        before->setChecked(true);
    }
    m_updating = false;
}

// One selected user in a list limited to a class goes through the full check of saveCurrentUser().
// In the other cases only the classes are stored. The list is refilled when it shows a single
// class, as a user may just have joined or left it.
void TAdminUsersPage::on_editUser_userClassChanged(const QList<int> &classes, int mainClass)
{
    Q_UNUSED(classes)
    Q_UNUSED(mainClass)
    if (m_refreshing || m_selectedUsers.isEmpty())
        return;
    const bool refill =
        showsSelectedClass() && ui->userClassFilter->currentValue(usersPageNoValue) > 0;
    if (m_selectedUsers.count() == 1 && refill) {
        if (saveCurrentUser())
            refreshUserList(-1);
        return;
    }
    // Each user takes the fully checked classes and keeps those it has of
    // the partly checked ones, which belong to some of the users only.
    for (int userNum : qAsConst(m_selectedUsers)) {
        if (TUser *user = findUser(userNum))
            ui->editUser->storeClasses(user);
    }
    if (saveUsers() && refill)
        refreshUserList(-1);
}

// Runs the setter on each selected user that is still found, then saves once for the whole
// selection. The setters mark a user as modified only when its value differs. If three users are
// selected and two already have the value, one is marked.
template <typename Setter>
void TAdminUsersPage::applyToSelection(Setter setter)
{
    for (int userNum : qAsConst(m_selectedUsers)) {
        if (TUser *user = findUser(userNum))
            setter(*user);
    }
    saveUsers();
}

void TAdminUsersPage::on_editUser_userInstrumentChanged(int instrument)
{
    // One user's instrument is stored with the rest of the editor; the
    // empty entry of users that differ changes nothing.
    if (m_refreshing || m_selectedUsers.count() < 2 || instrument < 0)
        return;
    applyToSelection([instrument](TUser &user) {
        if (user.instrumentKeyRange != instrument) {
            user.instrumentKeyRange = instrument;
            user.modified = true;
        }
    });
}

void TAdminUsersPage::on_editUser_mustChangePasswordStateChanged(int state)
{
    // The mixed state has to be left out before the comparison below, which would read it as
    // unchecked and clear the setting for users that have it.
    if (state == usersPageMixedState || m_refreshing || m_selectedUsers.count() < 2)
        return;
    const bool checked = state == Qt::Checked;
    applyToSelection([checked](TUser &user) {
        if (user.MUST_CHANGE_PASSWORD != checked) {
            user.MUST_CHANGE_PASSWORD = checked;
            user.modified = true;
        }
    });
}

void TAdminUsersPage::on_editUser_useInstrumentForDrillsStateChanged(int state)
{
    if (state == usersPageMixedState || m_refreshing || m_selectedUsers.count() < 2)
        return;
    const bool checked = state == Qt::Checked;
    applyToSelection([checked](TUser &user) {
        if (user.USE_INSTRUMENT_FOR_DRILLS != checked) {
            user.USE_INSTRUMENT_FOR_DRILLS = checked;
            user.modified = true;
        }
    });
}

// Announces the name as it is typed. The session's signal brings userRenamed(), which updates the
// row in the list. A blank user has no number and so no row to rename.
void TAdminUsersPage::on_editUser_nameTextEdited(const QString &text)
{
    if (m_refreshing)
        return;
    if (m_currentUserNum > 0)
        session()->notifyUserRenamed(m_currentUserNum, text);
}

void TAdminUsersPage::on_editUser_changePasswordClicked()
{
    if (m_refreshing || m_selectedUsers.isEmpty())
        return;
    // The password is changed for the first selected user, also when several are selected.
    TUser *user = findUser(m_selectedUsers.first());
    if (!user)
        return;
    // The new password reaches the database with the user's next save.
    if (TfrmMustChangePassword::run(session()->database(), user,
                                    TEditUser::eufAdminChangePassword, false, this))
        ui->editUser->clearMustChangePassword();
}

// Changing the class leaves the current user, so that user has to be saved first. If this fails,
// the filter goes back to the last accepted index.
void TAdminUsersPage::on_userClassFilter_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    if (m_refreshing || m_updating)
        return;
    m_updating = true;
    if (saveCurrentUser()) {
        m_previousClassIndex = ui->userClassFilter->currentIndex();
        refreshUserList(-1);
    } else {
        // This sends the index signal again, and m_updating makes that nested call return at once.
        ui->userClassFilter->setCurrentIndex(m_previousClassIndex);
    }
    m_updating = false;
}

void TAdminUsersPage::on_userList_itemSelectionChanged()
{
    if (m_refreshing)
        return;
    // Without a current row there is nobody to leave for, so the selection is shown without
    // saving.
    if (ui->userList->currentRow() < 0 || saveCurrentUser()) {
        showSelection();
        return;
    }
    // The user being left is invalid or was not saved: it is selected
    // again, with the editor keeping what was typed.
    m_refreshing = true;
    // m_refreshing stays set until reselectUser() runs. Selection changes in between are therefore
    // ignored, and the editor is not loaded with another user.
    m_reselectNum = m_currentUserNum;
    QTimer::singleShot(usersPageReselectMs, this, &TAdminUsersPage::reselectUser);
}

// The filter is renamed before the label is refreshed, because the label is built from the
// filter's current text.
void TAdminUsersPage::classRenamed(int classNum, const QString &name)
{
    ui->userClassFilter->replaceValueName(classNum, name);
    ui->editUser->class_name_edited(classNum, name);
    refreshListLabel();
}

void TAdminUsersPage::userRenamed(int userNum, const QString &name)
{
    ui->userList->setValueText(userNum, name, 0);
}

void TAdminUsersPage::refreshClassList()
{
    refreshClassList(0);
}

// Refills the class filter and the editor's class lists. A number below 1 keeps the class now
// chosen, and a class that no longer exists gives way to the default class. In the list of all
// users the filter has no influence, so that list is left alone.
void TAdminUsersPage::refreshClassList(int selectNum)
{
    TAppSession *session = this->session();
    if (!session)
        return;
    m_refreshing = true;
    if (selectNum < 1)
        selectNum = ui->userClassFilter->currentValue(usersPageNoValue);
    const TIntTextList classes = session->classes()->classChoices(true);
    if (classes.indexOfNumber(selectNum) < 0)
        selectNum = TUser::defaultClassNum;
    // Filled while m_refreshing is set, so that the index change is not taken for a choice by the
    // teacher and does not save the current user.
    ui->userClassFilter->setItems(classes, selectNum, usersPageNoValue);
    m_previousClassIndex = ui->userClassFilter->currentIndex();
    m_refreshing = false;
    ui->editUser->refresh_class_combos(*session->classes());
    if (showsSelectedClass())
        refreshUserList(-1);
}

void TAdminUsersPage::refreshUserList()
{
    refreshUserList(-1);
}

// Refills the list for the filter's class, or for all classes with class number 0. A selectNum of
// 0 or below, such as the -1 many callers pass, keeps the current user.
void TAdminUsersPage::refreshUserList(int selectNum)
{
    TAppSession *session = this->session();
    if (!session)
        return;
    const int classNum =
        showsSelectedClass() ? ui->userClassFilter->currentValue(usersPageNoValue) : 0;
    m_refreshing = true;
    refreshListLabel();
    const TProgramSettings *settings = TProgramSettings::instance();
    const bool lti = settings->ltiLaunched();
    const TIntTextList users =
        session->userChoices(settings->FORMS_ONLY_LOGIN_NAME && !lti, lti, classNum, 0);
    if (selectNum <= 0)
        selectNum = m_currentUserNum;
    const int row = ui->userList->setItems(users, selectNum, usersPageNoValue, false, 0);
    // Remembered from the last filling of the list. offerFullSecurity() compares it with the list
    // after a save to notice that an administrator has appeared.
    m_noAdministrator = !session->users().findAdministrator(settings->appNum());
    m_refreshing = false;
    // If the wanted row is already current, setting it again would bring no selection signal, so
    // the selection is shown directly. Otherwise moving the cell brings the handler that shows it,
    // which is why m_refreshing has to be cleared first.
    if (ui->userList->currentRow() == row)
        showSelection();
    else
        ui->userList->setCurrentCell(row, 0);
}

void TAdminUsersPage::refreshListLabel()
{
    // isHidden() is true only for a label that was hidden explicitly. One whose page has not been
    // shown yet still gets its text.
    if (ui->labelUserList->isHidden())
        return;
    QString className = ui->userClassFilter->currentText();
    if (className.isEmpty())
        className = tr("Class");
    ui->labelUserList->setText(showsSelectedClass() ? tr("%1 Users").arg(className)
                                                    : tr("All Users"));
}

// Runs from a timer, after the event that asked for it has ended. m_reselectNum names the user to
// select, and the current user stands in when it is not set.
void TAdminUsersPage::reselectUser()
{
    const int userNum = m_reselectNum >= 1 ? m_reselectNum : m_currentUserNum;
    m_reselectNum = 0;
    {
        // The blocker covers the clearing alone, so that the moment without a selection is not
        // handled as a selection of nobody.
        const TSignalsBlocker blocker(ui->userList->selectionModel());
        ui->userList->selectionModel()->clear();
    }
    ui->userList->setCurrentCell(ui->userList->rowOfValue(userNum, 0), 0);
    // Cleared after the cell is set. When a refused user is selected again, the selection handler
    // therefore does nothing and the typed text stays in the editor.
    m_refreshing = false;
    ui->userList->clearHover();
}

// Loads the editor from the list's selection and records the selected and the current user numbers
// that the saving methods work with. m_refreshing is set throughout, so that values put into the
// editor are not treated as edits and written back to the users.
void TAdminUsersPage::showSelection()
{
    TAppSession *session = this->session();
    m_selectedUsers = ui->userList->selectedValues(0);
    m_currentUserNum = ui->userList->currentValue();
    m_refreshing = true;
    TUser *user = findUser(m_currentUserNum);
    // With no current user the editor shows m_blankUser, so the code below has a user to work with
    // in this case too.
    if (!user) {
        m_blankUser.CLASS_NUM = startingClass();
        user = &m_blankUser;
    }
    const int loggedInNum = session ? session->currentUser()->USER_NUM : 0;
    const bool isLoggedInUser = user->isLoggedInUser(loggedInNum);
    const int appNum = TProgramSettings::instance()->appNum();
    // True when the shown user is the one remaining system administrator and the person logged in
    // is a system administrator. With two of them the count is 2 and the limit does not apply.
    const bool lastAdministrator =
        m_myAccess == TUser::SystemAdministrator
        && user->USER_ACCESS == TUser::SystemAdministrator && session
        && session->users().systemAdministratorCount(appNum) == 1;
    ui->editUser->setAccessLimits(m_myAccess, user->USER_ACCESS, lastAdministrator);

    const bool multiple = m_selectedUsers.count() > 1;
    bool mustChangeMixed = false;
    bool instrumentMixed = false;
    bool useInstrumentMixed = false;
    if (!multiple) {
        ui->editUser->setUser(user, isLoggedInUser, 0, false);
    } else {
        // The first user found is set with position 0 and false, the following ones with 1, 2 and
        // so on and true. Users that are not found do not use up a position.
        int shown = 0;
        for (int userNum : qAsConst(m_selectedUsers)) {
            TUser *selected = findUser(userNum);
            if (!selected)
                continue;
            // Each user is compared with the current one, and one difference is enough to make the
            // setting mixed. If the current user must change the password and one of the others
            // need not, the box is shown as mixed.
            mustChangeMixed |= selected->MUST_CHANGE_PASSWORD != user->MUST_CHANGE_PASSWORD;
            instrumentMixed |= selected->instrumentKeyRange != user->instrumentKeyRange;
            useInstrumentMixed |=
                selected->USE_INSTRUMENT_FOR_DRILLS != user->USE_INSTRUMENT_FOR_DRILLS;
            ui->editUser->setUser(selected, selected->isLoggedInUser(loggedInNum), shown,
                                  shown > 0);
            ++shown;
        }
    }
    ui->editUser->setMultipleSelection(multiple, mustChangeMixed, instrumentMixed,
                                       useInstrumentMixed);
    updateUserActions(multiple, user, isLoggedInUser);
    m_refreshing = false;
}

// Sets which actions are available for the selection, using the access of the person logged in and
// the rank of the shown user. logInAs() calls it as well, since that access changes there without
// a new selection.
void TAdminUsersPage::updateUserActions(bool multiple, const TUser *user, bool isLoggedInUser)
{
    TAppSession *session = this->session();
    const bool hasRows = ui->userList->rowCount() > 0;
    m_resultsMenu->setEnabled(hasRows && session
                              && session->currentUserHasAccess(TUser::Administrator));
    ui->actionResClearUserSelectedCourses->setEnabled(hasRows && !multiple);
    ui->actionResClearUserSelectedTests->setEnabled(hasRows && !multiple);

    const bool outranks = user->outranks(m_myAccess);
    const bool untouchable = outranks || !hasRows;
    // Deleting needs a listed user who does not outrank the person logged in, has no stored
    // results from before the cut-off and is not that person.
    ui->btnDeleteUser->setEnabled(
        !untouchable && !user->hasStoredResultsBefore(TUser::storedResultsCutOff())
        && !isLoggedInUser);
    ui->btnDeleteUser->setToolTip(multiple ? tr("Delete Users") : tr("Delete User"));
    // The person logged in may still edit the own details in cases where the rank or an empty list
    // would prevent it.
    ui->userDetailsGroup->setEnabled(!untouchable || isLoggedInUser);

    const int appNum = TProgramSettings::instance()->appNum();
    ui->actionExport->setEnabled(
        !multiple && session && session->users().hasStudentFor(appNum));
    ui->btnNewUser->setEnabled(!multiple);
    ui->actionImport->setEnabled(!multiple);
    m_resultsMenu->setTitle(multiple ? tr("Clear results for these users")
                                     : tr("Clear results for this user"));
}

// Stores the editor in the current user, checks it and saves. True means that the caller may go
// on, which includes having nothing to save. Several selected users count as that, because their
// changes are saved as they are made.
bool TAdminUsersPage::saveCurrentUser()
{
    if (m_currentUserNum <= 0 || m_selectedUsers.count() != 1 || m_refreshing)
        return true;
    TUser *user = findUser(m_currentUserNum);
    if (!user)
        return true;
    // The edits reach the user in memory before they are checked. After a refusal the user
    // therefore still holds them, and discardChanges() gets rid of them by reading the users from
    // the database again.
    ui->editUser->storeUser(user);
    QString error = ui->editUser->validate(true);
    if (!error.isEmpty()) {
        showWarning(error);
        return false;
    }
    // A learning platform keeps the accounts: names and passwords are its.
    if (!TProgramSettings::instance()->ltiLaunched()) {
        error = user->check();
        // The search for another user of the same name runs only after the user's own check has
        // passed. A negative result means that there is none.
        if (error.isEmpty() && session()->users().findOtherUserNamed(user->USER_NUM) >= 0)
            error = tr("You cannot have two users with the same User Name.");
        if (!error.isEmpty()) {
            showWarning(error);
            ui->editUser->focusLoginName();
            return false;
        }
    }
    return saveUsers();
}

// Writes the session's changed users, not just the current one. With none changed it succeeds
// without touching the database.
bool TAdminUsersPage::saveUsers()
{
    TAppSession *session = this->session();
    if (!session)
        return true;
    TUserList &users = session->users();
    if (std::none_of(users.cbegin(), users.cend(),
                     [](const TUser *user) { return user->isDirty(); }))
        return true;
    // Asked before the save, so that it describes the changes about to be written.
    const bool membershipChanged = users.classMembershipChanged();
    if (!session->saveUsers()) {
        showError(tr("We couldn't modify user details."), session->result());
        return false;
    }
    // A user moved out of the class leaves the list.
    if (membershipChanged && showsSelectedClass()
        && ui->userClassFilter->currentValue(usersPageNoValue) > 0) {
        session->notifyUsersReloaded(-1);
        m_reselectNum = m_currentUserNum;
        QTimer::singleShot(usersPageReselectMs, this, &TAdminUsersPage::reselectUser);
    }
    // A false result from the security offer is passed on to the caller, although the users have
    // been written by then.
    return offerFullSecurity();
}

// Saves, then reads the users again and asks for the given one to be selected. A number of 0 or
// below falls back on the list's current user and then on the page's. If the save fails there is
// no reload, which would replace the unsaved changes.
void TAdminUsersPage::saveAndReload(int selectNum)
{
    if (selectNum <= 0)
        selectNum = ui->userList->currentValue();
    if (!saveUsers())
        return;
    if (selectNum <= 0)
        selectNum = m_currentUserNum;
    else
        m_currentUserNum = selectNum;
    TAppSession *session = this->session();
    if (!session->reloadUsers(true, selectNum))
        showError(tr("We couldn't read user details."), session->result());
}

// Offers the login security when the list had no administrator at its last filling, has one now
// and security is off. In other cases, and when the offer is declined, it returns true so that the
// save counts as done.
bool TAdminUsersPage::offerFullSecurity()
{
    TAppSession *session = this->session();
    TProgramSettings *settings = TProgramSettings::instance();
    const TUser *administrator = session->users().findAdministrator(settings->appNum());
    if (!administrator || !m_noAdministrator || settings->SECURITY_LEVEL != usersPageNoSecurity)
        return true;
    const QString caption = tr("Enable security?");
    if (!question(caption,
                  tr("You do not currently have security enabled.  Do you want to enable full "
                     "security where each user will be required to login?\n\nIf you enable full "
                     "security then %1 will immediately login as %2.")
                      .arg(settings->appName(), administrator->displayName(false, false)),
                  QMessageBox::Yes))
        return true;

    // The level in memory stays what the database holds when it cannot be
    // stored.
    const int storedLevel = settings->SECURITY_LEVEL;
    settings->SECURITY_LEVEL = usersPageLoginSecurity;
    TTaskResult result;
    TDbTransaction transaction(session->database());
    if (!settings->writeDatabaseSettings(result, session->database())) {
        settings->SECURITY_LEVEL = storedLevel;
        showError(caption, tr("Unable to update security level."), result, false);
        return false;
    }
    if (!transaction.commit(result)) {
        settings->SECURITY_LEVEL = storedLevel;
        // The row went back with the rollback: a later save writes it again.
        settings->databaseWriteRolledBack();
        showError(tr("We couldn't commit security level."), result);
        return false;
    }
    // The login follows the commit, so nobody is asked for a password while the new level could
    // still be refused by the database.
    logInAs(*administrator);
    return true;
}

// Makes the administrator the current user once the password is confirmed. Cancelling, an empty
// password and a wrong one all lead to the warning and the login.
void TAdminUsersPage::logInAs(const TUser &administrator)
{
    TAppSession *session = this->session();
    const QString name = administrator.displayName(false, false);
    bool given = false;
    const QString password = QInputDialog::getText(
        this, tr("Enable security?"), tr("Please enter the password of %1:").arg(name),
        QLineEdit::Password, QString(), &given);
    TTaskResult result;
    if (given && !password.isEmpty()
        && TDatabase::checkCurrentPassword(result, session->database(), administrator.USER_NUM,
                                           password)) {
        session->setCurrentUser(administrator, true, true);
        // The access kept by the page belongs to the previous user, so it is read again before the
        // actions are updated from it.
        m_myAccess = session->currentUser()->USER_ACCESS;
        if (session->currentUser()->USER_NUM == administrator.USER_NUM)
            updateUserActions(false, &administrator, true);
        return;
    }
    // Nobody is logged in as the administrator without its password: the
    // main window runs the login once this page's work is done.
    showWarning(tr("Enable security?"),
                tr("Security is now enabled, but %1 was not logged in. Please log in.").arg(name));
    // The zero delay runs the signal after control has returned to the event loop. With the page
    // as context, the call is dropped if the page is destroyed first.
    QTimer::singleShot(0, this, [this] { emit showAdmin(usersPageLoginAgainKey, 0, 0); });
}

// ---- The users menu ----

void TAdminUsersPage::on_actionExport_triggered()
{
    if (saveCurrentUser())
        TUserCsvFiles(this, session()).exportStudents();
}

void TAdminUsersPage::on_actionImport_triggered()
{
    if (!saveCurrentUser())
        return;
    const int selectNum = ui->userList->currentValue();
    // The number was taken before the import, so the same user can be shown again once the
    // imported ones have been read.
    if (TUserCsvFiles(this, session()).importStudents())
        saveAndReload(selectNum);
}

void TAdminUsersPage::on_actionResClearUserAllPrac_triggered()
{
    clearAllResults(TUserResultsClearing::PracticeResults);
}

void TAdminUsersPage::on_actionResClearUserSelectedTests_triggered()
{
    clearChosenResults(true);
}

void TAdminUsersPage::on_actionResClearUserAllTests_triggered()
{
    clearAllResults(TUserResultsClearing::TestResults);
}

void TAdminUsersPage::on_actionResClearUserSelectedCourses_triggered()
{
    clearChosenResults(false);
}

void TAdminUsersPage::on_actionResClearUserAllCourses_triggered()
{
    clearAllResults(TUserResultsClearing::CourseResults);
}

// Clears one kind of result for the whole selection. An invalid current user stops it before
// anything is cleared. The first user's name, as listed, is passed along with the numbers.
void TAdminUsersPage::clearAllResults(TUserResultsClearing::ResultKind kind)
{
    if (m_selectedUsers.isEmpty() || !saveCurrentUser())
        return;
    TUserResultsClearing(this, session())
        .clearAll(kind, m_selectedUsers, ui->userList->textOfValue(m_selectedUsers.first(), 0));
}

// Works on the current user alone, in keeping with updateUserActions(), which disables both
// actions while several users are selected.
void TAdminUsersPage::clearChosenResults(bool tests)
{
    if (m_currentUserNum > 0 && saveCurrentUser())
        TUserResultsClearing(this, session()).clearChosen(tests, m_currentUserNum);
}
