#include "student/edituser.h"

#include "core/base/taskresult.h"
#include "data/session/classlist.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "widgets/combobox.h"
#include "widgets/lineeditupper.h"
#include "widgets/userclasseditor.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>

namespace {
const char *const editUserFormContext = "formEditUser";

QString editUserFormText(const char *text)
{
    return QCoreApplication::translate(editUserFormContext, text);
}

enum EditUserRow {
    editUserRowLoginName = 0,
    editUserRowFirstName = 1,
    editUserRowLastName = 2,
    editUserRowCurPassword = 3,
    editUserRowPassword = 4,
    editUserRowPassword2 = 5,
    editUserRowChangePassword = 6,
    editUserRowEmail = 7,
    editUserRowExternalID = 8,
    editUserRowAccess = 14,
    editUserRowClasses = 17,
    editUserRowOptions = 20,
    editUserRowMustChange = 21,
    editUserRowComboVoice = 22,
    editUserRowGroupVoice = 23
};

constexpr int editUserLoginMinimumWidth = 240;
constexpr int editUserChangePasswordMaximumWidth = 250;
}

TEditUser::TEditUser(QWidget *parent)
    : QFrame(parent)
{
    setupUi();
    connect(m_btnChangePassword, &QPushButton::clicked, this, &TEditUser::changePasswordClicked);
    for (TLineEditUpper *edit : {m_leCurPassword, m_lePassword, m_lePassword2})
        edit->setEchoMode(QLineEdit::Password);
    setStyleSheet(QStringLiteral("QLineEdit:disabled { background-color: rgb(235,235,235); }"));
    setFormType(FORM_TYPE_DEFAULT);
    m_updating = false;
}

TLineEditUpper *TEditUser::addLineEdit(int row, QLabel *&label, const char *name,
                                       const char *labelName)
{
    label = new QLabel(this);
    label->setObjectName(QLatin1String(labelName));
    auto *edit = new TLineEditUpper(this);
    edit->setObjectName(QLatin1String(name));
    m_grid->addWidget(label, row, 0);
    m_grid->addWidget(edit, row, 1);
    return edit;
}

void TEditUser::setupUi()
{
    setObjectName(QLatin1String(editUserFormContext));
    m_grid = new QGridLayout(this);
    m_leLoginName = addLineEdit(editUserRowLoginName, m_lblLoginName, "leLoginName",
                                "lblLoginName");
    m_leLoginName->setMinimumWidth(editUserLoginMinimumWidth);
    m_leFirstName = addLineEdit(editUserRowFirstName, m_lblFirstName, "leFirstName",
                                "lblFirstName");
    m_leLastName = addLineEdit(editUserRowLastName, m_lblLastName, "leLastName", "lblLastName");
    m_leCurPassword = addLineEdit(editUserRowCurPassword, m_lblCurPassword, "leCurPassword",
                                  "lblCurPassword");
    m_lePassword = addLineEdit(editUserRowPassword, m_lblPassword, "lePassword", "lblPassword");
    m_lePassword2 = addLineEdit(editUserRowPassword2, m_lblPassword2, "lePassword2",
                                "lblPassword2");
    m_lblChangePassword = new QLabel(this);
    m_lblChangePassword->setObjectName(QStringLiteral("lblChangePassword"));
    m_btnChangePassword = new QPushButton(this);
    m_btnChangePassword->setObjectName(QStringLiteral("btnChangePassword"));
    m_btnChangePassword->setMaximumWidth(editUserChangePasswordMaximumWidth);
    m_btnChangePassword->setProperty("style", QStringLiteral("btnBlank"));
    m_grid->addWidget(m_lblChangePassword, editUserRowChangePassword, 0);
    m_grid->addWidget(m_btnChangePassword, editUserRowChangePassword, 1);
    m_leEmail = addLineEdit(editUserRowEmail, m_lblEmail, "leEmail", "lblEmail");
    m_leExternalID = addLineEdit(editUserRowExternalID, m_lblExternalID, "leExternalID",
                                 "lblExternalID");

    m_lblComboAccess = new QLabel(this);
    m_lblComboAccess->setObjectName(QStringLiteral("lblComboAccess"));
    m_comboAccess = new TComboBox(this);
    m_comboAccess->setObjectName(QStringLiteral("comboAccess"));
    m_grid->addWidget(m_lblComboAccess, editUserRowAccess, 0);
    m_grid->addWidget(m_comboAccess, editUserRowAccess, 1);

    m_labelClasses = new QLabel(this);
    m_labelClasses->setObjectName(QStringLiteral("labelClasses"));
    m_classes = new TUserClassEditor(this);
    m_classes->setObjectName(QStringLiteral("classes"));
    m_grid->addWidget(m_labelClasses, editUserRowClasses, 0, Qt::AlignLeft | Qt::AlignTop);
    m_grid->addWidget(m_classes, editUserRowClasses, 1);

    m_labelOptions = new QLabel(this);
    m_labelOptions->setObjectName(QStringLiteral("labelOptions"));
    m_cbShowCorrectFeedback = new QCheckBox(this);
    m_cbShowCorrectFeedback->setObjectName(QStringLiteral("cbShowCorrectFeedback"));
    m_mustChangePassword = new QCheckBox(this);
    m_mustChangePassword->setObjectName(QStringLiteral("mustChangePassword"));
    m_grid->addWidget(m_labelOptions, editUserRowOptions, 0);
    m_grid->addWidget(m_cbShowCorrectFeedback, editUserRowOptions, 1);
    m_grid->addWidget(m_mustChangePassword, editUserRowMustChange, 1);

    m_lblComboVoice = new QLabel(this);
    m_lblComboVoice->setObjectName(QStringLiteral("lblComboVoice"));
    m_comboVoice = new TComboBox(this);
    m_comboVoice->setObjectName(QStringLiteral("comboVoice"));
    m_grid->addWidget(m_lblComboVoice, editUserRowComboVoice, 0);
    m_grid->addWidget(m_comboVoice, editUserRowComboVoice, 1);

    m_lblGroupVoice = new QLabel(this);
    m_lblGroupVoice->setObjectName(QStringLiteral("lblGroupVoice"));
    m_grpVoice = new QWidget(this);
    m_grpVoice->setObjectName(QStringLiteral("grpVoice"));
    auto *voices = new QGridLayout(m_grpVoice);
    voices->setContentsMargins(0, 0, 0, 0);
    auto makeVoice = [this](const char *name) {
        auto *button = new QRadioButton(m_grpVoice);
        button->setObjectName(QLatin1String(name));
        return button;
    };
    m_rbSoprano = makeVoice("rbSoprano");
    m_rbAlto = makeVoice("rbAlto");
    m_rbTenor = makeVoice("rbTenor");
    m_rbBass = makeVoice("rbBass");
    voices->addWidget(m_rbSoprano, 0, 0);
    voices->addWidget(m_rbAlto, 0, 1);
    voices->addWidget(m_rbTenor, 1, 0);
    voices->addWidget(m_rbBass, 1, 1);
    m_grid->addWidget(m_lblGroupVoice, editUserRowGroupVoice, 0, Qt::AlignLeft | Qt::AlignTop);
    m_grid->addWidget(m_grpVoice, editUserRowGroupVoice, 1);
    retranslateUi();
}

void TEditUser::retranslateUi()
{
    setWindowTitle(editUserFormText("Form"));
    m_lblLoginName->setText(editUserFormText("User Name:"));
    m_lblFirstName->setText(editUserFormText("First Name:"));
    m_lblLastName->setText(editUserFormText("Last Name:"));
    m_lblCurPassword->setText(editUserFormText("Current Password:"));
    const bool newPassword = m_formType == eufMustChangePassword
        || m_formType == eufChangeOwnPassword || m_formType == eufAdminChangePassword;
    m_lblPassword->setText(newPassword ? editUserFormText("New Password:")
                                       : editUserFormText("Password:"));
    m_lblPassword2->setText(newPassword ? editUserFormText("New Password (repeated):")
                                        : editUserFormText("Password (repeated):"));
    m_lblChangePassword->setText(editUserFormText("Password:"));
    m_btnChangePassword->setText(editUserFormText("Change password..."));
    m_lblEmail->setText(editUserFormText("email:"));
    m_lblExternalID->setText(editUserFormText("External ID:"));
    m_lblComboAccess->setText(editUserFormText("Access:"));
    m_labelClasses->setText(editUserFormText("Classes:"));
    m_labelOptions->setText(editUserFormText("Options:"));
    m_cbShowCorrectFeedback->setText(editUserFormText("Show message for correct answers"));
    m_mustChangePassword->setText(editUserFormText("Must change password at next login"));
    m_lblComboVoice->setText(editUserFormText("Voice Type:"));
    m_lblGroupVoice->setText(editUserFormText("Voice Type:"));
    m_rbSoprano->setText(editUserFormText("Soprano"));
    m_rbAlto->setText(editUserFormText("Alto"));
    m_rbTenor->setText(editUserFormText("Tenor"));
    m_rbBass->setText(editUserFormText("Bass"));
}

void TEditUser::setShown(QWidget *field, bool shown, bool enabled)
{
    field->setVisible(shown);
    field->setEnabled(enabled);
}

bool TEditUser::isShown(const QWidget *widget) const
{
    return !widget->isHidden();
}

void TEditUser::setFormType(int formType)
{
    const auto type = static_cast<TEditUserForm>(formType);
    for (QWidget *child : findChildren<QWidget *>()) {
        child->setVisible(true);
        child->setEnabled(true);
    }
    m_formType = type;
    m_ownAccount = type != eufAdminEdit && type != eufAdminChangePassword;
    const TProgramSettings *settings = TProgramSettings::instance();

    const bool names = type == eufNewUser || type == eufChangeOwnDetails
        || type == eufMustChangePassword || type == eufAdminEdit || type == eufSetupWizard;
    setShown(m_leLoginName, names,
             type == eufNewUser || type == eufAdminEdit || type == eufSetupWizard);
    setShown(m_leFirstName, names, type != eufMustChangePassword);
    setShown(m_leLastName, names, type != eufMustChangePassword);
    setShown(m_leCurPassword, type == eufChangeOwnPassword);
    const bool passwords = type == eufNewUser || type == eufMustChangePassword
        || type == eufSetupWizard || type == eufChangeOwnPassword
        || type == eufAdminChangePassword;
    setShown(m_lePassword, passwords);
    setShown(m_lePassword2, passwords);
    // A user changes their own password from the own-details form only where
    // the school lets users change their details.
    setShown(m_btnChangePassword, type == eufAdminEdit
             || (type == eufChangeOwnDetails && settings->USER_CHANGE_DETAILS));
    setShown(m_leEmail, type == eufAdminEdit && settings->cloudMode());
    setShown(m_leExternalID, type == eufAdminEdit);
    setShown(m_comboAccess, type == eufAdminEdit);
    const bool classes = type == eufNewUser || type == eufChangeOwnDetails || type == eufAdminEdit;
    setShown(m_classes, classes);
    setShown(m_labelClasses, classes);
    const bool options = type == eufChangeOwnDetails || type == eufAdminEdit;
    setShown(m_labelOptions, options);
    setShown(m_cbShowCorrectFeedback, options);
    setShown(m_mustChangePassword, type == eufAdminEdit);
    setShown(m_comboVoice, type == eufChangeOwnDetails || type == eufMustChangePassword
                               || type == eufAdminEdit);
    setShown(m_grpVoice, type == eufNewUser || type == eufSetupWizard);

    const QList<QPair<QLabel *, QWidget *>> labels = {
        {m_lblLoginName, m_leLoginName},     {m_lblFirstName, m_leFirstName},
        {m_lblLastName, m_leLastName},       {m_lblCurPassword, m_leCurPassword},
        {m_lblPassword, m_lePassword},       {m_lblPassword2, m_lePassword2},
        {m_lblChangePassword, m_btnChangePassword}, {m_lblEmail, m_leEmail},
        {m_lblExternalID, m_leExternalID},   {m_lblComboAccess, m_comboAccess},
        {m_lblComboVoice, m_comboVoice},     {m_lblGroupVoice, m_grpVoice}};
    for (const auto &pair : labels)
        pair.first->setVisible(isShown(pair.second));
    setUpperCasePasswords(!settings->cloudMode());
    retranslateUi();
}

void TEditUser::loadLists(const QSqlDatabase &database)
{
    const QScopedValueRollback<bool> guard(m_updating, true);
    m_database = database;
    retranslate();
    TClassList classes;
    TTaskResult ignored;
    classes.read(ignored, database, false, {}, nullptr);
    m_classes->setClasses(classes.classChoices(m_formType == eufAdminEdit));
    m_leLoginName->setMaxLength(TUser::loginNameMaxLength(database));
    m_leFirstName->setMaxLength(TUser::firstNameMaxLength(database));
    m_leLastName->setMaxLength(TUser::lastNameMaxLength(database));
    m_leEmail->setMaxLength(TUser::emailMaxLength(database));
    m_leExternalID->setMaxLength(TUser::externalIdMaxLength(database));
    m_lePassword->setMaxLength(TUser::passwordMaxLength);
    m_lePassword2->setMaxLength(m_lePassword->maxLength());
    m_leCurPassword->setMaxLength(m_lePassword->maxLength());
}

void TEditUser::setUser(TUser *user, bool isLoggedInUser, int selectionIndex, bool merge)
{
    Q_UNUSED(isLoggedInUser)
    Q_UNUSED(selectionIndex)
    const QScopedValueRollback<bool> guard(m_updating, true);
    m_loadedLoginName = user->LOGIN_NAME;
    m_userNum = user->USER_NUM;
    m_leLoginName->setText(user->LOGIN_NAME);
    m_leFirstName->setText(user->FIRST_NAME);
    m_leLastName->setText(user->LAST_NAME);
    m_leEmail->setText(user->EMAIL);
    m_leExternalID->setText(user->EXTERNAL_ID);
    if (merge)
        m_classes->mergeUser(*user);
    else
        m_classes->loadUser(*user);
    m_comboAccess->setCurrentValue(user->USER_ACCESS);
    m_comboVoice->setCurrentValue(user->VOICETYPE);
    // A new account must choose its voice; nothing is preselected.
    if (m_formType != eufNewUser && m_formType != eufSetupWizard)
        voiceButton(user->VOICETYPE)->setChecked(true);
    m_cbShowCorrectFeedback->setChecked(user->SHOW_CORRECT_FEEDBACK);
    m_mustChangePassword->setChecked(user->MUST_CHANGE_PASSWORD);
}

QRadioButton *TEditUser::voiceButton(int voiceType) const
{
    switch (voiceType) {
    case TUser::Bass:
        return m_rbBass;
    case TUser::Tenor:
        return m_rbTenor;
    case TUser::Alto:
        return m_rbAlto;
    default:
        return m_rbSoprano;
    }
}

int TEditUser::voiceType() const
{
    if (isShown(m_comboVoice))
        return qMax(m_comboVoice->currentValue(0), 0);
    if (m_rbSoprano->isChecked())
        return TUser::Soprano;
    if (m_rbAlto->isChecked())
        return TUser::Alto;
    if (m_rbTenor->isChecked())
        return TUser::Tenor;
    if (m_rbBass->isChecked())
        return TUser::Bass;
    return -1;
}

void TEditUser::storeUser(TUser *user) const
{
    const auto assign = [user](auto &field, const auto &value) {
        if (field != value) {
            field = value;
            user->modified = true;
        }
    };
    assign(user->LOGIN_NAME, m_leLoginName->text().trimmed().toUpper());
    assign(user->FIRST_NAME, m_leFirstName->text().trimmed().toUpper());
    assign(user->LAST_NAME, m_leLastName->text().trimmed().toUpper());
    assign(user->EMAIL, m_leEmail->text().trimmed());
    assign(user->EXTERNAL_ID, m_leExternalID->text().trimmed());
    if (isShown(m_classes))
        m_classes->storeUser(*user);
    if (m_comboAccess->currentIndex() >= 0)
        assign(user->USER_ACCESS, m_comboAccess->currentValue(user->USER_ACCESS));
    assign(user->VOICETYPE, voiceType());
    if (isShown(m_cbShowCorrectFeedback))
        assign(user->SHOW_CORRECT_FEEDBACK, m_cbShowCorrectFeedback->isChecked());
    if (isShown(m_mustChangePassword))
        assign(user->MUST_CHANGE_PASSWORD, m_mustChangePassword->isChecked());
    if (isShown(m_lePassword)) {
        user->newPassword = m_lePassword->text().trimmed();
        if (!user->newPassword.isEmpty())
            user->hasPassword = true;
    }
}

QString TEditUser::validate(bool focusField)
{
    const bool loginEditable = isShown(m_leLoginName) && m_leLoginName->isEnabled();
    const QString name = m_leLoginName->text().trimmed().toUpper();
    if (name.isEmpty()) {
        if (focusField && loginEditable)
            m_leLoginName->setFocus();
        return tr("You must enter a user name!");
    }
    if (loginEditable && name != m_loadedLoginName) {
        TTaskResult ignored;
        if (TUser::loginNameExists(ignored, m_database, name, m_userNum)) {
            if (focusField)
                m_leLoginName->setFocus();
            return tr("Please enter a different user name.\n\n"
                      "The user name that you have entered is already in use.");
        }
    }
    if (isShown(m_lePassword)) {
        const QString problem = checkPasswords(m_ownAccount, nullptr, m_lePassword, m_lePassword2);
        if (!problem.isEmpty())
            return problem;
    }
    if (voiceType() < 0) {
        if (focusField)
            (isShown(m_comboVoice) ? static_cast<QWidget *>(m_comboVoice) : m_rbSoprano)
                ->setFocus();
        return m_ownAccount ? tr("You must specify your voice type!")
                            : tr("You must specify the voice type!");
    }
    return QString();
}

QString TEditUser::checkPasswords(bool own, QLineEdit *current, QLineEdit *password,
                                  QLineEdit *repeat)
{
    const QString p1 = password->text().trimmed();
    const QString p2 = repeat->text().trimmed();
    if (current) {
        const QString old = current->text().trimmed();
        if (old.isEmpty()) {
            current->setFocus();
            return own ? tr("You must enter your current password.")
                       : tr("You must enter the current password.");
        }
        if (old == p1) {
            password->setFocus();
            return own ? tr("Your new password must be different to your old password.")
                       : tr("The new password must be different to your old password.");
        }
    }
    const QString bothFields = own
        ? tr("You must enter your password in BOTH password fields!")
        : tr("You must enter the same password in BOTH password fields!");
    if (p1.isEmpty()) {
        password->setFocus();
        if (p2.isEmpty())
            return tr("You have not entered a password!  "
                      "Remember to enter it in BOTH password fields.");
        return bothFields;
    }
    if (p2.isEmpty()) {
        repeat->setFocus();
        return bothFields;
    }
    if (p1 != p2) {
        password->setFocus();
        return own ? tr("Your password must be entered in both fields identically!")
                   : tr("The password must be entered in both fields identically!");
    }
    const QString weaknesses = TUser::passwordProblems(p1, *TProgramSettings::instance());
    if (!weaknesses.isEmpty()) {
        password->setFocus();
        return (own ? tr("Your password is not strong enough:\n\n")
                    : tr("The password is not strong enough:\n\n"))
            + weaknesses;
    }
    return QString();
}

void TEditUser::retranslate()
{
    const QScopedValueRollback<bool> guard(m_updating, true);
    const int access = m_comboAccess->currentValue(-1);
    const int voice = m_comboVoice->currentValue(-1);
    retranslateUi();
    m_comboAccess->setItems({{TUser::Student, tr("Student")},
                             {TUser::Teacher, tr("Teacher")},
                             {TUser::Administrator, tr("Administrator")},
                             {TUser::SystemAdministrator, tr("System Administrator")}},
                            access < 0 ? TUser::Student : access, -1);
    m_comboVoice->setItems(TUser::voiceTypeChoices(true), voice < 0 ? TUser::Soprano : voice, -1);
}

void TEditUser::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QFrame::changeEvent(event);
}

void TEditUser::focusLoginName()
{
    if (!m_leLoginName->isEnabled())
        return;
    m_leLoginName->setFocus();
    m_leLoginName->selectAll();
}

void TEditUser::clearMustChangePassword()
{
    m_mustChangePassword->setChecked(false);
}

QString TEditUser::currentPassword() const
{
    return m_leCurPassword->text().trimmed();
}

void TEditUser::disableChangePassword()
{
    m_btnChangePassword->setEnabled(false);
}

void TEditUser::removeMargins()
{
    m_grid->setContentsMargins(0, 0, 0, 0);
}

void TEditUser::setUpperCasePasswords(bool upper)
{
    for (TLineEditUpper *edit : {m_leCurPassword, m_lePassword, m_lePassword2})
        edit->setForceUpper(upper);
}
