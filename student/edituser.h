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
class TComboBox;
class TLineEditUpper;
class TUser;
class TUserClassEditor;

// The frame in which one user's details are edited: login name, names,
// passwords, e-mail, access level, classes, options and the voice type. Its
// form type decides which fields show; the host loads it, asks it to
// validate, stores it into the user record and saves the record.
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

    // The password rules; current may be null. "Your" texts when own.
    static QString checkPasswords(bool own, QLineEdit *current, QLineEdit *password,
                                  QLineEdit *repeat);

    TLineEditUpper *loginNameEdit() const { return m_leLoginName; }
    TLineEditUpper *firstNameEdit() const { return m_leFirstName; }
    TLineEditUpper *lastNameEdit() const { return m_leLastName; }
    TLineEditUpper *passwordEdit() const { return m_lePassword; }
    TLineEditUpper *passwordRepeatEdit() const { return m_lePassword2; }
    QRadioButton *voiceButton(int voiceType) const;

signals:
    void changePasswordClicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void setupUi();
    void retranslateUi();
    TLineEditUpper *addLineEdit(int row, QLabel *&label, const char *name, const char *labelName);
    void setShown(QWidget *field, bool shown, bool enabled = true);
    bool isShown(const QWidget *widget) const;

    TEditUserForm m_formType = FORM_TYPE_DEFAULT;
    bool m_ownAccount = true;
    bool m_updating = true;
    QSqlDatabase m_database;
    QString m_loadedLoginName;
    int m_userNum = 0;

    QGridLayout *m_grid = nullptr;
    QLabel *m_lblLoginName = nullptr;
    TLineEditUpper *m_leLoginName = nullptr;
    QLabel *m_lblFirstName = nullptr;
    TLineEditUpper *m_leFirstName = nullptr;
    QLabel *m_lblLastName = nullptr;
    TLineEditUpper *m_leLastName = nullptr;
    QLabel *m_lblCurPassword = nullptr;
    TLineEditUpper *m_leCurPassword = nullptr;
    QLabel *m_lblPassword = nullptr;
    TLineEditUpper *m_lePassword = nullptr;
    QLabel *m_lblPassword2 = nullptr;
    TLineEditUpper *m_lePassword2 = nullptr;
    QLabel *m_lblChangePassword = nullptr;
    QPushButton *m_btnChangePassword = nullptr;
    QLabel *m_lblEmail = nullptr;
    TLineEditUpper *m_leEmail = nullptr;
    QLabel *m_lblExternalID = nullptr;
    TLineEditUpper *m_leExternalID = nullptr;
    QLabel *m_lblComboAccess = nullptr;
    TComboBox *m_comboAccess = nullptr;
    QLabel *m_labelClasses = nullptr;
    TUserClassEditor *m_classes = nullptr;
    QLabel *m_labelOptions = nullptr;
    QCheckBox *m_cbShowCorrectFeedback = nullptr;
    QCheckBox *m_mustChangePassword = nullptr;
    QLabel *m_lblComboVoice = nullptr;
    TComboBox *m_comboVoice = nullptr;
    QLabel *m_lblGroupVoice = nullptr;
    QWidget *m_grpVoice = nullptr;
    QRadioButton *m_rbSoprano = nullptr;
    QRadioButton *m_rbAlto = nullptr;
    QRadioButton *m_rbTenor = nullptr;
    QRadioButton *m_rbBass = nullptr;
};

#endif // STUDENT_EDITUSER_H
