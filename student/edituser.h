#ifndef STUDENT_EDITUSER_H
#define STUDENT_EDITUSER_H

#include "data/session/accesslevellist.h"
#include "data/session/classlist.h"
#include "data/session/user.h"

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
class TEditUserAccountRows;
class TEditUserNameRows;
class TEditUserPasswordRows;
class TEditUserVoiceRows;
class TLineEditUpper;
class TNotation;
class TUserClassEditor;

// The frame in which one user's details are edited: login name, names,
// passwords, e-mail, external identifier, access level, instrument, classes,
// programs, options, the voice type and the vocal range. Its form type
// decides which fields show; the host loads it, asks it to validate, stores
// it into the user record and saves the record.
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

    // Fills the access, class, voice and instrument lists and the field
    // lengths of the user table.
    void loadLists(const QSqlDatabase &database);
    // Shows the record; with merge its classes join those already shown
    // (the second and later users of a selection).
    void setUser(TUser *user, bool isLoggedInUser, int selectionIndex, bool merge);
    // Admin edit, before the users are shown: the access levels the editor
    // may give and whether the user's level is locked.
    void setAccessLimits(int editorAccess, int userAccess, bool protect);
    // Admin edit, after the selected users were shown.
    void setMultipleSelection(bool multiple, bool mustChangeMixed, bool instrumentMixed,
                              bool useInstrumentMixed);
    // Copies the controls back into the record.
    void storeUser(TUser *user);
    // Copies the class table alone into the record: the fully checked
    // classes, and of those partly checked over several users the ones the
    // record already has.
    void storeClasses(TUser *user) const;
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
    bool isVoiceComboShown() const;
    // The voice's default range as the range notes; other values leave
    // both notes without a name.
    void setDefaultVoiceRange(int voiceType);
    // The high note on the treble staff, the low one on the bass staff.
    void showVoiceRange();
    void adjustClassesHeight();
    int voiceRangeZoom() const;
    void setVoiceRangeZoom(int percent);

    // The password rules; current may be null. "Your" texts when own.
    static QString checkPasswords(bool own, QLineEdit *current, QLineEdit *password,
                                  QLineEdit *repeat);

    TLineEditUpper *loginNameEdit() const;
    TLineEditUpper *firstNameEdit() const;
    TLineEditUpper *lastNameEdit() const;
    TLineEditUpper *passwordEdit() const;
    TLineEditUpper *passwordRepeatEdit() const;
    QRadioButton *voiceButton(int voiceType) const;
    TNotation *voiceRangeView() const;
    bool isAccessLocked() const { return m_accessLocked; }

signals:
    void nameTextEdited(const QString &displayName);
    void userClassChanged(const QList<int> &classNumbers, int defaultClass);
    void userInstrumentChanged(int instrumentKeyRange);
    void mustChangePasswordStateChanged(int checkState);
    void useInstrumentForDrillsStateChanged(int checkState);
    void changePasswordClicked();

public slots:
    void class_name_edited(int classNum, const QString &name);
    // Offers copies of the classes given, hidden ones as well, keeping the
    // marks of the classes still offered.
    void refresh_class_combos(const TClassList &classes);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void name_textEdited();
    void on_classes_detailsChanged();
    void on_comboInstrument_currentIndexChanged(int index);
    void on_comboVoice_currentIndexChanged(int index);
    void on_mustChangePassword_stateChanged(int state);
    void on_useInstrumentForDrills_stateChanged(int state);
    void on_rbVoiceRangeDefault_clicked();
    void on_rbVoiceRangeCustom_clicked();
    void voice_changed();

private:
    void setupUi();
    void retranslateUi();
    void applyLtiLimits(const TProgramSettings &settings);
    void fillAccessCombo(int selectValue);
    void fillInstrumentCombo(int selectValue);
    bool isShown(const QWidget *widget) const;

    bool m_shownOnce = false;
    bool m_accessLocked = true;
    TEditUserForm m_formType = FORM_TYPE_DEFAULT;
    bool m_ownAccount = true;
    QString m_loadedLoginName;
    int m_userNum = 0;
    bool m_updating = true;
    TClassList m_classList;
    QSqlDatabase m_database;
    TAccessLevelList m_accessLevels;
    QList<int> m_hiddenClasses;
    bool m_multipleSelection = false;

    QGridLayout *m_grid = nullptr;
    TEditUserNameRows *m_names = nullptr;
    TEditUserPasswordRows *m_passwords = nullptr;
    TEditUserAccountRows *m_account = nullptr;
    // The voice type and the vocal range.
    TEditUserVoiceRows *m_voice = nullptr;
};

#endif // STUDENT_EDITUSER_H
