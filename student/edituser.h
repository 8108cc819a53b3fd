#ifndef STUDENT_EDITUSER_H
#define STUDENT_EDITUSER_H

#include <QFrame>
#include <QList>
#include <QSqlDatabase>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class TComboBox;
class TLineEditUpper;
class TUser;

// The frame in which one user's details are edited: login name, names,
// passwords, e-mail, access level, options and the voice type. Its form
// type decides which fields show; the host loads it, asks it to validate,
// stores it into the user record and saves the record.
class TEditUser : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(TEditUserForm formType READ formType WRITE setFormType)

public:
    enum TEditUserForm {
        eufNewUser = 0,
        eufChangeOwnDetails = 1,
        eufMustChangePassword = 2,
        eufAdminEdit = 3,
        eufSetupWizard = 4,
        eufChangeOwnPassword = 5,
        eufAdminChangePassword = 6,
        FORM_TYPE_DEFAULT = eufChangeOwnDetails
    };
    Q_ENUM(TEditUserForm)

    explicit TEditUser(QWidget *parent = nullptr);

    TEditUserForm formType() const { return m_formType; }
    void setFormType(int formType);

    // Fills the access and voice lists and the field lengths of the user
    // table.
    void loadLists(const QSqlDatabase &database);
    // Shows the record; with merge it joins what is already shown.
    void setUser(TUser *user, bool isLoggedInUser, int selectionIndex, bool merge);
    // Copies the controls back into the record.
    void storeUser(TUser *user) const;
    // The first problem as a message, empty when the entries may be stored;
    // with focusField the field concerned takes the focus.
    QString validate(bool focusField);
    void retranslate();

    void focusLoginName();
    void clearMustChangePassword();
    QString currentPassword() const;
    void disableChangePassword();
    void removeMargins();
    void setUpperCasePasswords(bool upper);

    // The voice chosen: the VOICETYPE code, -1 when none is chosen.
    int voiceType() const;

signals:
    void changePasswordClicked();

private:
    TEditUserForm m_formType = FORM_TYPE_DEFAULT;
    QSqlDatabase m_database;
    QString m_loadedLoginName;
    int m_userNum = 0;
};

#endif // STUDENT_EDITUSER_H
