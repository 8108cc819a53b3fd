#include "student/edituser.h"

#include "cloud/ltilaunchinfo.h"
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "theory/catalogues/instrumentdata.h"
#include "student/edituservoicerows.h"
#include "widgets/combobox.h"
#include "widgets/lineeditupper.h"
#include "widgets/userclasseditor.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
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
    editUserRowInstrument = 15,
    editUserRowUseInstrument = 16,
    editUserRowClasses = 17,
    editUserRowApp = 18,
    editUserRowOptions = 20,
    editUserRowMustChange = 21,
    editUserRowComboVoice = 22,
    editUserRowGroupVoice = 23,
    editUserRowVocalRange = 24
};

constexpr int editUserLoginMinimumWidth = 240;
constexpr int editUserChangePasswordMaximumWidth = 250;
// The class table shows at most this many rows, and half a row and a
// header's worth more.
constexpr int editUserClassRowsShown = 4;
constexpr double editUserClassRowsExtra = 1.5;
// QLineEdit's own limit, for a column whose length the schema leaves open.
constexpr int editUserUnlimitedLength = 32767;
// SECURITY_LEVEL at which the login dialog is required.
constexpr int editUserLoginSecurityLevel = 2;

void setLengthLimit(QLineEdit *edit, int length)
{
    edit->setMaxLength(length > 0 ? length : editUserUnlimitedLength);
}

bool loginCameFromLti()
{
    return TProgramSettings::instance()->cloudHasLtiData;
}
} // namespace

TEditUser::TEditUser(QWidget *parent)
    : QFrame(parent)
{
    setupUi();
    for (TLineEditUpper *edit : {m_leFirstName, m_leLastName, m_leLoginName})
        connect(edit, &QLineEdit::textEdited, this, &TEditUser::name_textEdited);
    for (QRadioButton *button : m_voice->voiceButtons())
        connect(button, &QRadioButton::clicked, this, &TEditUser::voice_changed);
    connect(m_btnChangePassword, &QPushButton::clicked, this, &TEditUser::changePasswordClicked);
    connect(m_classes, &TUserClassEditor::detailsChanged, this,
            &TEditUser::on_classes_detailsChanged);
    connect(m_comboInstrument, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TEditUser::on_comboInstrument_currentIndexChanged);
    connect(m_voice->comboVoice(), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TEditUser::on_comboVoice_currentIndexChanged);
    connect(m_mustChangePassword, &QCheckBox::stateChanged, this,
            &TEditUser::on_mustChangePassword_stateChanged);
    connect(m_useInstrumentForDrills, &QCheckBox::stateChanged, this,
            &TEditUser::on_useInstrumentForDrills_stateChanged);
    connect(m_voice->defaultRangeButton(), &QRadioButton::clicked, this,
            &TEditUser::on_rbVoiceRangeDefault_clicked);
    connect(m_voice->customRangeButton(), &QRadioButton::clicked, this,
            &TEditUser::on_rbVoiceRangeCustom_clicked);
    for (TLineEditUpper *edit : {m_leCurPassword, m_lePassword, m_lePassword2})
        edit->setEchoMode(QLineEdit::Password);
    for (TLineEditUpper *edit : {m_leFirstName, m_leLastName})
        edit->setForceUpper(false);
    setStyleSheet(QStringLiteral("QLineEdit:disabled { background-color: rgb(235,235,235); }"));
    setFormType(FORM_TYPE_DEFAULT);
    m_updating = false;
}

TLineEditUpper *TEditUser::addLineEdit(int row, QLabel *&label, const char *name,
                                       const char *labelName)
{
    label = addLabel(row, labelName);
    auto *edit = new TLineEditUpper(this);
    edit->setObjectName(QLatin1String(name));
    m_grid->addWidget(edit, row, 1);
    return edit;
}

QLabel *TEditUser::addLabel(int row, const char *name, Qt::Alignment alignment)
{
    auto *label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    m_grid->addWidget(label, row, 0, alignment);
    return label;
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
    m_lblChangePassword = addLabel(editUserRowChangePassword, "lblChangePassword");
    m_btnChangePassword = new QPushButton(this);
    m_btnChangePassword->setObjectName(QStringLiteral("btnChangePassword"));
    m_btnChangePassword->setMaximumWidth(editUserChangePasswordMaximumWidth);
    m_btnChangePassword->setProperty("style", QStringLiteral("btnBlank"));
    m_grid->addWidget(m_btnChangePassword, editUserRowChangePassword, 1);
    m_leEmail = addLineEdit(editUserRowEmail, m_lblEmail, "leEmail", "lblEmail");
    m_leExternalID = addLineEdit(editUserRowExternalID, m_lblExternalID, "leExternalID",
                                 "lblExternalID");

    m_lblComboAccess = addLabel(editUserRowAccess, "lblComboAccess");
    m_comboAccess = new TComboBox(this);
    m_comboAccess->setObjectName(QStringLiteral("comboAccess"));
    m_grid->addWidget(m_comboAccess, editUserRowAccess, 1);

    m_lblComboInstrument = addLabel(editUserRowInstrument, "lblComboInstrument");
    m_comboInstrument = new TComboBox(this);
    m_comboInstrument->setObjectName(QStringLiteral("comboInstrument"));
    m_grid->addWidget(m_comboInstrument, editUserRowInstrument, 1);
    m_useInstrumentForDrills = new QCheckBox(this);
    m_useInstrumentForDrills->setObjectName(QStringLiteral("useInstrumentForDrills"));
    m_grid->addWidget(m_useInstrumentForDrills, editUserRowUseInstrument, 1);

    m_labelClasses = addLabel(editUserRowClasses, "labelClasses", Qt::AlignLeft | Qt::AlignTop);
    m_classes = new TUserClassEditor(this);
    m_classes->setObjectName(QStringLiteral("classes"));
    m_grid->addWidget(m_classes, editUserRowClasses, 1);

    m_lblApp = addLabel(editUserRowApp, "lblApp");
    m_groupApp = new QFrame(this);
    m_groupApp->setObjectName(QStringLiteral("groupApp"));
    auto *apps = new QHBoxLayout(m_groupApp);
    apps->setContentsMargins(0, 0, 0, 0);
    m_cbAppVelmora = new QCheckBox(m_groupApp);
    m_cbAppVelmora->setObjectName(QStringLiteral("cbAppVelmora"));
    m_cbAppDravenix = new QCheckBox(m_groupApp);
    m_cbAppDravenix->setObjectName(QStringLiteral("cbAppDravenix"));
    apps->addWidget(m_cbAppVelmora);
    apps->addWidget(m_cbAppDravenix);
    m_grid->addWidget(m_groupApp, editUserRowApp, 1);

    m_labelOptions = addLabel(editUserRowOptions, "labelOptions");
    m_cbShowCorrectFeedback = new QCheckBox(this);
    m_cbShowCorrectFeedback->setObjectName(QStringLiteral("cbShowCorrectFeedback"));
    m_mustChangePassword = new QCheckBox(this);
    m_mustChangePassword->setObjectName(QStringLiteral("mustChangePassword"));
    m_grid->addWidget(m_cbShowCorrectFeedback, editUserRowOptions, 1);
    m_grid->addWidget(m_mustChangePassword, editUserRowMustChange, 1);

    m_voice = new TEditUserVoiceRows(this, m_grid, editUserRowComboVoice, editUserRowGroupVoice,
                                     editUserRowVocalRange);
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
    m_lblComboInstrument->setText(editUserFormText("Instrument:"));
    m_useInstrumentForDrills->setText(editUserFormText("Use instrument clef(s) in drills"));
    m_labelClasses->setText(editUserFormText("Classes:"));
    m_lblApp->setText(editUserFormText("Programs:"));
    m_cbAppVelmora->setText(editUserFormText("Velmora"));
    m_cbAppDravenix->setText(editUserFormText("Dravenix"));
    m_labelOptions->setText(editUserFormText("Options:"));
    m_cbShowCorrectFeedback->setText(editUserFormText("Show message for correct answers"));
    m_mustChangePassword->setText(editUserFormText("Must change password at next login"));
    m_voice->retranslate();
}

bool TEditUser::isShown(const QWidget *widget) const
{
    return !widget->isHidden();
}

void TEditUser::setFormType(int formType)
{
    const auto type = static_cast<TEditUserForm>(formType);
    // The form's own fields and those of its groups; the insides of the
    // combo boxes, the class table and the range view (scroll bars, pop-up
    // lists) keep their own showing.
    for (const QWidget *parent :
         {static_cast<QWidget *>(this), m_voice->voiceGroup(), static_cast<QWidget *>(m_groupApp),
          static_cast<QWidget *>(m_voice->rangeGroup())}) {
        const auto children = parent->findChildren<QWidget *>(QString(),
                                                              Qt::FindDirectChildrenOnly);
        for (QWidget *child : children) {
            child->setVisible(true);
            child->setEnabled(true);
        }
    }
    m_formType = type;
    m_multipleSelection = false;
    m_ownAccount = type != eufAdminEdit && type != eufAdminChangePassword;
    const TProgramSettings &settings = *TProgramSettings::instance();
    const bool lti = loginCameFromLti();
    const bool ownDetails = type == eufChangeOwnDetails;
    const bool adminEdit = type == eufAdminEdit;

    const bool names = type == eufNewUser || ownDetails || type == eufMustChangePassword
        || adminEdit || type == eufSetupWizard;
    m_leLoginName->setVisible(names);
    m_leLoginName->setEnabled(type == eufNewUser || adminEdit || type == eufSetupWizard);
    for (TLineEditUpper *edit : {m_leFirstName, m_leLastName}) {
        edit->setVisible(names);
        edit->setEnabled(type != eufMustChangePassword);
    }
    m_leCurPassword->setVisible(type == eufChangeOwnPassword);
    const bool passwords = type == eufNewUser || type == eufMustChangePassword
        || type == eufSetupWizard || type == eufChangeOwnPassword
        || type == eufAdminChangePassword;
    m_lePassword->setVisible(passwords);
    m_lePassword2->setVisible(passwords);
    // A user changes their own password from the own-details form only where
    // the school lets users change their details.
    m_btnChangePassword->setVisible(adminEdit || (ownDetails && settings.USER_CHANGE_DETAILS));
    // E-mail addresses and programs are kept for cloud accounts only.
    const bool cloudAccount = settings.cloudMode() && !lti;
    m_leEmail->setVisible((ownDetails || adminEdit) && cloudAccount);
    if (ownDetails)
        m_leEmail->setEnabled(settings.USER_CAN_CHANGE_EMAIL);
    m_leExternalID->setVisible(adminEdit);
    m_comboAccess->setVisible(adminEdit);
    if (ownDetails)
        m_comboInstrument->setEnabled(settings.USER_CAN_CHANGE_INSTRUMENT);
    m_comboInstrument->setVisible(false);
    m_useInstrumentForDrills->setVisible(false);
    const bool classes = type == eufNewUser || ownDetails || adminEdit;
    m_classes->setVisible(classes);
    if (ownDetails)
        m_classes->setEnabled(settings.USER_CHANGE_DETAILS_CLASS);
    m_groupApp->setVisible(adminEdit && cloudAccount);
    m_cbShowCorrectFeedback->setVisible(ownDetails || adminEdit);
    m_mustChangePassword->setVisible(adminEdit);
    m_voice->comboVoice()->setVisible(ownDetails || type == eufMustChangePassword || adminEdit);
    if (ownDetails)
        m_voice->comboVoice()->setEnabled(settings.USER_CHANGE_DETAILS);
    m_voice->voiceGroup()->setVisible(type == eufNewUser || type == eufSetupWizard);
    m_voice->rangeGroup()->setVisible(ownDetails || adminEdit);
    if (ownDetails)
        m_voice->rangeGroup()->setEnabled(settings.USER_CHANGE_DETAILS);

    m_lblComboInstrument->setVisible(isShown(m_comboInstrument));
    m_voice->comboLabel()->setVisible(isShown(m_voice->comboVoice()));
    m_voice->groupLabel()->setVisible(isShown(m_voice->voiceGroup()));
    if (lti)
        applyLtiLimits(settings);
    const QList<QPair<QWidget *, const QWidget *>> labels = {
        {m_lblLoginName, m_leLoginName},
        {m_lblFirstName, m_leFirstName},
        {m_lblLastName, m_leLastName},
        {m_lblCurPassword, m_leCurPassword},
        {m_lblPassword, m_lePassword},
        {m_lblPassword2, m_lePassword2},
        {m_lblChangePassword, m_btnChangePassword},
        {m_lblEmail, m_leEmail},
        {m_lblExternalID, m_leExternalID},
        {m_lblComboAccess, m_comboAccess},
        {m_labelClasses, m_classes},
        {m_lblApp, m_groupApp},
        {m_labelOptions, m_cbShowCorrectFeedback},
        {m_voice->rangeLabel(), m_voice->rangeGroup()}};
    for (const auto &pair : labels)
        pair.first->setVisible(isShown(pair.second));
    if (lti)
        m_lblApp->setVisible(false);
    setUpperCasePasswords(settings.notCloudMode());
    retranslateUi();
}

// A learning platform owns the account: what it names stays as it gave it.
void TEditUser::applyLtiLimits(const TProgramSettings &settings)
{
    for (QWidget *field : {static_cast<QWidget *>(m_leFirstName), static_cast<QWidget *>(m_leLastName),
                           static_cast<QWidget *>(m_comboAccess)})
        field->setEnabled(false);
    for (QWidget *field :
         {static_cast<QWidget *>(m_leLoginName), static_cast<QWidget *>(m_leEmail),
          static_cast<QWidget *>(m_lePassword), static_cast<QWidget *>(m_lePassword2),
          static_cast<QWidget *>(m_leCurPassword), static_cast<QWidget *>(m_btnChangePassword),
          static_cast<QWidget *>(m_leExternalID), static_cast<QWidget *>(m_mustChangePassword),
          static_cast<QWidget *>(m_cbAppVelmora), static_cast<QWidget *>(m_cbAppDravenix)})
        field->setVisible(false);
    if (!settings.cloudLtiLaunch.editClasses())
        m_classes->setVisible(false);
}

void TEditUser::fillAccessCombo(int selectValue)
{
    m_comboAccess->setItems(m_accessLevels.choices(), selectValue, -1);
}

void TEditUser::fillInstrumentCombo(int selectValue)
{
    m_comboInstrument->setItems(instrumentData().keyRangeChoices(true), selectValue, -1);
}

void TEditUser::loadLists(const QSqlDatabase &database)
{
    const QScopedValueRollback<bool> guard(m_updating, true);
    m_database = database;
    const int access = m_comboAccess->currentValue(-1);
    m_accessLevels.loadBuiltIn();
    fillAccessCombo(access >= 0 ? access : int(TUser::Student));
    TTaskResult ignored;
    m_classList.read(ignored, database, false, {}, nullptr);
    m_classes->setClasses(m_classList.classChoices(m_formType == eufAdminEdit));
    if (m_shownOnce)
        adjustClassesHeight();
    m_voice->fillVoiceCombo(TUser::Soprano);
    setLengthLimit(m_leLoginName, TUser::loginNameMaxLength(database));
    setLengthLimit(m_leFirstName, TUser::firstNameMaxLength(database));
    setLengthLimit(m_leLastName, TUser::lastNameMaxLength(database));
    setLengthLimit(m_leEmail, TUser::emailMaxLength(database));
    setLengthLimit(m_leExternalID, TUser::externalIdMaxLength(database));
    m_lePassword->setMaxLength(TUser::passwordMaxLength);
    m_lePassword2->setMaxLength(m_lePassword->maxLength());
    m_leCurPassword->setMaxLength(m_lePassword->maxLength());
    fillInstrumentCombo(qMax(m_comboInstrument->currentValue(0), 0));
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
    // The own-details table offers no hidden classes; the memberships in
    // them are kept aside so that storing does not drop them.
    m_hiddenClasses.clear();
    if (m_formType == eufChangeOwnDetails) {
        for (int classNum : qAsConst(user->classes)) {
            const TClass *found = m_classList.findClass(classNum);
            if (found && found->HIDDEN)
                m_hiddenClasses.append(classNum);
        }
    }
    m_comboAccess->setCurrentValue(user->USER_ACCESS);
    if (isShown(m_comboInstrument))
        m_comboInstrument->selectValue(user->instrumentKeyRange);
    if (isShown(m_useInstrumentForDrills))
        m_useInstrumentForDrills->setChecked(user->USE_INSTRUMENT_FOR_DRILLS);
    // A new account must choose its voice; nothing is preselected.
    m_voice->showUser(*user, m_formType != eufNewUser && m_formType != eufSetupWizard);
    m_cbAppVelmora->setChecked(user->hasApplication(TUser::ThisApplication));
    m_cbAppDravenix->setChecked(user->hasApplication(TUser::SiblingApplication));
    m_cbShowCorrectFeedback->setChecked(user->SHOW_CORRECT_FEEDBACK);
    m_mustChangePassword->setChecked(user->MUST_CHANGE_PASSWORD);
    if (m_formType == eufChangeOwnDetails) {
        const bool names = TProgramSettings::instance()->USER_CAN_CHANGE_NAME && !loginCameFromLti();
        m_leFirstName->setEnabled(names);
        m_leLastName->setEnabled(names);
    }
}

void TEditUser::setAccessLimits(int editorAccess, int userAccess, bool protect)
{
    const QScopedValueRollback<bool> guard(m_updating, true);
    const bool loginRequired =
        TProgramSettings::instance()->SECURITY_LEVEL == editUserLoginSecurityLevel;
    bool changed = m_accessLevels.setPresent(userAccess == TUser::SystemAdministrator
                                                 || editorAccess == TUser::SystemAdministrator
                                                 || !loginRequired,
                                             TUser::SystemAdministrator);
    if (m_accessLevels.setPresent(userAccess > TUser::Teacher || editorAccess > TUser::Teacher
                                      || !loginRequired,
                                  TUser::Administrator))
        changed = true;
    if (changed)
        fillAccessCombo(-1);
    m_accessLocked = loginRequired && (editorAccess < userAccess || protect);
}

void TEditUser::setMultipleSelection(bool multiple, bool mustChangeMixed, bool instrumentMixed,
                                     bool useInstrumentMixed)
{
    if (m_formType != eufAdminEdit)
        return;
    m_multipleSelection = multiple;
    const bool lti = loginCameFromLti();
    m_leLoginName->setEnabled(!multiple);
    m_leFirstName->setEnabled(!multiple && !lti);
    m_leLastName->setEnabled(!multiple && !lti);
    for (QWidget *field :
         {static_cast<QWidget *>(m_btnChangePassword), static_cast<QWidget *>(m_leExternalID),
          static_cast<QWidget *>(m_cbAppVelmora), static_cast<QWidget *>(m_cbAppDravenix),
          static_cast<QWidget *>(m_cbShowCorrectFeedback), static_cast<QWidget *>(m_leEmail),
          static_cast<QWidget *>(m_voice->comboVoice())})
        field->setEnabled(!multiple);
    m_comboAccess->setEnabled(!multiple && !m_accessLocked && !lti);

    const QScopedValueRollback<bool> guard(m_updating, true);
    if (isShown(m_comboInstrument))
        m_comboInstrument->setNoneItem(instrumentMixed, -1);
    m_mustChangePassword->setTristate(mustChangeMixed);
    if (mustChangeMixed)
        m_mustChangePassword->setCheckState(Qt::PartiallyChecked);
    if (isShown(m_useInstrumentForDrills)) {
        m_useInstrumentForDrills->setTristate(useInstrumentMixed);
        if (useInstrumentMixed)
            m_useInstrumentForDrills->setCheckState(Qt::PartiallyChecked);
    }
}

QRadioButton *TEditUser::voiceButton(int voiceType) const
{
    return m_voice->voiceButton(voiceType);
}

int TEditUser::voiceType() const
{
    return m_voice->voiceType();
}

bool TEditUser::isVoiceComboShown() const
{
    return m_voice->isVoiceComboShown();
}

void TEditUser::setDefaultVoiceRange(int voiceType)
{
    m_voice->setDefaultVoiceRange(voiceType);
}

void TEditUser::showVoiceRange()
{
    m_voice->showVoiceRange();
}

int TEditUser::voiceRangeZoom() const
{
    return m_voice->voiceRangeZoom();
}

void TEditUser::setVoiceRangeZoom(int percent)
{
    m_voice->setVoiceRangeZoom(percent);
}

TNotation *TEditUser::voiceRangeView() const
{
    return m_voice->voiceRangeView();
}

void TEditUser::adjustClassesHeight()
{
    const int rows = m_classes->rowCount();
    if (rows == 0) {
        m_classes->setMinimumHeight(0);
        return;
    }
    m_classes->setMinimumHeight(
        int((qMin(rows, editUserClassRowsShown) + editUserClassRowsExtra) * m_classes->rowHeight(0)));
}

void TEditUser::storeUser(TUser *user)
{
    const auto assign = [user](auto &field, const auto &value) {
        if (field != value) {
            field = value;
            user->modified = true;
        }
    };
    // Over several users the fields that belong to one of them are
    // disabled and show the last user's values: each record keeps its own.
    // The login name is typed in capitals; one stored in other letters is
    // kept until it is changed, so that showing a user does not rewrite it (a
    // session may not change its own login name, nor anything of a higher
    // level). First and last names are kept as typed.
    const auto assignLogin = [user](QString &field, const QString &typed) {
        const QString value = typed.trimmed().toUpper();
        if (field.compare(value, Qt::CaseInsensitive) != 0) {
            field = value;
            user->modified = true;
        }
    };
    const bool single = !m_multipleSelection;
    if (single) {
        assignLogin(user->LOGIN_NAME, m_leLoginName->text());
        assign(user->FIRST_NAME, m_leFirstName->text().trimmed());
        assign(user->LAST_NAME, m_leLastName->text().trimmed());
        assign(user->EMAIL, m_leEmail->text().trimmed());
        assign(user->EXTERNAL_ID, m_leExternalID->text().trimmed());
    }
    // A table the form hides holds only what the host's record gave it.
    if (isShown(m_classes))
        m_classes->storeUser(*user, &m_hiddenClasses);
    if (single && m_comboAccess->currentIndex() >= 0)
        assign(user->USER_ACCESS, m_comboAccess->currentValue(user->USER_ACCESS));
    if (single)
        assign(user->VOICETYPE, voiceType());
    m_voice->storeRange(user, assign);
    if (single && isShown(m_cbShowCorrectFeedback))
        assign(user->SHOW_CORRECT_FEEDBACK, m_cbShowCorrectFeedback->isChecked());
    // A box still partly checked over several users counts as checked.
    if (isShown(m_mustChangePassword))
        assign(user->MUST_CHANGE_PASSWORD,
               m_mustChangePassword->checkState() != Qt::Unchecked);
    if (isShown(m_useInstrumentForDrills))
        assign(user->USE_INSTRUMENT_FOR_DRILLS,
               m_useInstrumentForDrills->checkState() != Qt::Unchecked);
    const bool velmora = m_cbAppVelmora->isChecked();
    const bool dravenix = m_cbAppDravenix->isChecked();
    if (single
        && (velmora != user->hasApplication(TUser::ThisApplication)
            || dravenix != user->hasApplication(TUser::SiblingApplication))) {
        user->applicationsChanged = true;
        user->applications.clear();
        if (velmora)
            user->applications.append(TUser::ThisApplication);
        if (dravenix)
            user->applications.append(TUser::SiblingApplication);
    }
    if (isShown(m_comboInstrument))
        user->instrumentKeyRange = qMax(m_comboInstrument->currentValue(0), 0);
    if (isShown(m_lePassword)) {
        user->newPassword = m_lePassword->text().trimmed();
        if (!user->newPassword.isEmpty())
            user->hasPassword = true;
    }
}

void TEditUser::storeClasses(TUser *user) const
{
    m_classes->storeUser(*user, &m_hiddenClasses);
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
            m_voice->focusVoice();
        return m_ownAccount ? tr("You must specify your voice type!")
                            : tr("You must specify the voice type!");
    }
    const QString range = m_voice->checkRange();
    if (!range.isEmpty())
        return range;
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
    const int access = m_comboAccess->currentValue(-1);
    const int voice = m_voice->comboVoice()->currentValue(-1);
    const int instrument = qMax(m_comboInstrument->currentValue(0), 0);
    retranslateUi();
    const QScopedValueRollback<bool> guard(m_updating, true);
    m_accessLevels.retranslate();
    fillAccessCombo(access);
    m_classList.retranslate();
    // The marks stay; a hidden class is offered where loadLists offered it.
    m_classes->refreshClasses(m_classList.classChoices(m_formType == eufAdminEdit));
    m_voice->fillVoiceCombo(voice);
    fillInstrumentCombo(instrument);
}

void TEditUser::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QFrame::changeEvent(event);
}

void TEditUser::showEvent(QShowEvent *event)
{
    m_shownOnce = true;
    adjustClassesHeight();
    QFrame::showEvent(event);
}

void TEditUser::name_textEdited()
{
    m_nameUser.LOGIN_NAME = m_leLoginName->text().trimmed();
    m_nameUser.FIRST_NAME = m_leFirstName->text().trimmed();
    m_nameUser.LAST_NAME = m_leLastName->text().trimmed();
    emit nameTextEdited(
        m_nameUser.displayName(TProgramSettings::instance()->FORMS_ONLY_LOGIN_NAME, false));
}

void TEditUser::on_classes_detailsChanged()
{
    TUser scratch;
    m_classes->storeUser(scratch);
    if (!m_updating)
        emit userClassChanged(scratch.classes, scratch.CLASS_NUM);
}

void TEditUser::class_name_edited(int classNum, const QString &name)
{
    m_classes->setClassName(classNum, name);
}

void TEditUser::refresh_class_combos(const TClassList &classes)
{
    const QScopedValueRollback<bool> guard(m_updating, true);
    m_classList.clear();
    for (const TClass *schoolClass : classes) {
        auto *copy = new TClass;
        copy->copyFrom(*schoolClass);
        m_classList.append(copy);
    }
    m_classes->refreshClasses(m_classList.classChoices(true));
    if (m_shownOnce)
        adjustClassesHeight();
}

void TEditUser::on_comboInstrument_currentIndexChanged(int index)
{
    if (!m_updating)
        emit userInstrumentChanged(index < 0 ? -1 : m_comboInstrument->valueAt(index, -1));
}

void TEditUser::on_comboVoice_currentIndexChanged(int /*index*/)
{
    if (!m_updating)
        voice_changed();
}

void TEditUser::on_mustChangePassword_stateChanged(int state)
{
    if (m_updating)
        return;
    m_mustChangePassword->setTristate(false);
    emit mustChangePasswordStateChanged(state);
}

void TEditUser::on_useInstrumentForDrills_stateChanged(int state)
{
    if (m_updating)
        return;
    m_useInstrumentForDrills->setTristate(false);
    emit useInstrumentForDrillsStateChanged(state);
}

void TEditUser::on_rbVoiceRangeDefault_clicked()
{
    m_voice->useDefaultRange();
}

void TEditUser::on_rbVoiceRangeCustom_clicked()
{
    m_voice->useCustomRange();
}

void TEditUser::voice_changed()
{
    if (!m_updating)
        m_voice->voiceChanged();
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
