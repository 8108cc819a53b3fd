#ifndef ADMIN_PEOPLE_ADMINUSERSPAGE_H
#define ADMIN_PEOPLE_ADMINUSERSPAGE_H

#include "admin/adminpage.h"
#include "admin/people/userresultsclearing.h"
#include "data/session/user.h"

#include <QList>

#include <memory>

class QAction;
class QActionGroup;
class QMenu;
class TAppSession;

namespace Ui {
class adminUsersPage;
}

// The school's user accounts: the users of the selected class (or of all
// classes) on the left, the user editor on the right. With one user
// selected the editor edits that user, stored and saved when the teacher
// leaves the user; with several, a change of the classes, the instrument
// or the two options is applied to all of them and saved at once. The
// users menu exports and imports students as CSV (TUserCsvFiles) and
// clears stored results (TUserResultsClearing), once the user being left
// is saved; the tool buttons create and delete users. The users are the
// session's cached list, saved through the session in one transaction.
class TAdminUsersPage : public TAdminPage
{
    Q_OBJECT

public:
    // owner is the application session.
    TAdminUsersPage(int adminKey, QObject *owner, QWidget *parent);
    ~TAdminUsersPage() override;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void retranslate() override;
    bool saveBeforeLeaving() override;

protected:
    bool canDiscardChanges() const override;
    void discardChanges() override;

public slots:
    void setFocusToLoginName();
    // From the classes page: its current class and whether several classes
    // are selected, which disables the page.
    void classSelected(int classNum, bool multipleClasses);

private slots:
    void on_btnDeleteUser_clicked();
    void on_btnNewUser_clicked();
    void on_actionExport_triggered();
    void on_actionImport_triggered();
    void on_actionResClearUserAllPrac_triggered();
    void on_actionResClearUserSelectedTests_triggered();
    void on_actionResClearUserAllTests_triggered();
    void on_actionResClearUserSelectedCourses_triggered();
    void on_actionResClearUserAllCourses_triggered();
    void classUserFilterType_triggered(QAction *action);
    void on_editUser_userClassChanged(const QList<int> &classes, int mainClass);
    void on_editUser_userInstrumentChanged(int instrument);
    void on_editUser_nameTextEdited(const QString &text);
    void on_editUser_mustChangePasswordStateChanged(int state);
    void on_editUser_useInstrumentForDrillsStateChanged(int state);
    void on_editUser_changePasswordClicked();
    void on_userClassFilter_currentIndexChanged(int index);
    void on_userList_itemSelectionChanged();
    void classRenamed(int classNum, const QString &name);
    void userRenamed(int userNum, const QString &name);
    void refreshClassList();
    void refreshClassList(int selectNum);
    void refreshUserList(int selectNum);
    void refreshUserList();
    void refreshListLabel();
    void reselectUser();

private:
    TAppSession *session() const;
    void buildMenus();
    void showLtiMessage();
    // Whether the list shows the selected class, not all classes.
    bool showsSelectedClass() const;
    // The class a new or blank user starts in.
    int startingClass() const;
    TUser *findUser(int userNum) const;

    void showSelection();
    bool saveCurrentUser();
    bool saveUsers();
    void saveAndReload(int selectNum);
    void updateUserActions(bool multiple, const TUser *user, bool isLoggedInUser);
    bool offerFullSecurity();
    // After security is switched on: the administrator becomes the
    // logged-in user once its password is given, else the login runs.
    void logInAs(const TUser &administrator);
    // Sets the flag of every selected user through setter, then saves.
    template <typename Setter>
    void applyToSelection(Setter setter);

    void clearAllResults(TUserResultsClearing::ResultKind kind);
    void clearChosenResults(bool tests);

    std::unique_ptr<Ui::adminUsersPage> ui;
    TUser m_blankUser;
    int m_previousClassIndex = 0;
    bool m_updating = false;
    int m_myAccess = TUser::Student;
    bool m_noAdministrator = false;
    QList<int> m_selectedUsers;
    int m_currentUserNum = 0;
    bool m_refreshing = true;
    int m_reselectNum = 0;
    QActionGroup *m_classChoice = nullptr;
    // A sub-menu of the users menu.
    QMenu *m_resultsMenu = nullptr;
    QMenu *m_usersMenu = nullptr;
};

#endif // ADMIN_PEOPLE_ADMINUSERSPAGE_H
