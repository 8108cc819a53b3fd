/*
 * Coordinates four groups of grid rows (names, passwords, account, voice) so that one frame serves
 * seven kinds of user form. Data goes from a user record through setUser into the groups' widgets
 * and, once validate returns an empty text, back through storeUser. The order of calls matters:
 * setFormType resets visibility and enabling, loadLists fills the lists by form type,
 * setAccessLimits comes before setUser, and setMultipleSelection comes after it. m_updating is
 * shared by the loading methods and the slots, so that filling a control is not passed on as an
 * edit by the user.
 */
#include "student/edituser.h"

#include "cloud/ltilaunchinfo.h"
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "theory/catalogues/instrumentdata.h"
#include "student/edituseraccountrows.h"
#include "student/editusernamerows.h"
#include "student/edituserpasswordrows.h"
#include "student/edituservoicerows.h"
#include "student/editusertexts.h"
#include "student/edituserwidgets.h"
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

// Starting grid rows of the fields. The name and password groups are given just their first row,
// so rows 0 to 2 and 3 to 6 are the room they have before the next group begins. A field added to
// either group needs the later numbers moved up.
enum EditUserRow {
    editUserRowLoginName = 0,
    editUserRowCurPassword = 3,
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

// SECURITY_LEVEL at which the login dialog is required.
constexpr int editUserLoginSecurityLevel = 2;

// Asked anew on each use instead of being stored in the form, so setFormType, setUser and
// setMultipleSelection follow the settings as they are at that moment.
bool loginCameFromLti()
{
    return TProgramSettings::instance()->cloudHasLtiData;
}
} // namespace

// m_updating is true from its initializer until the last line, so signals raised while the widgets
// are built and the default form type is applied reach the slots but are not passed on to the
// host.
TEditUser::TEditUser(QWidget *parent)
    : QFrame(parent)
{
    setupUi();
    // textEdited is emitted for typing but not for setText, so showing a record in these fields
    // sends no nameTextEdited.
    for (TLineEditUpper *edit : m_names->nameEdits())
        connect(edit, &QLineEdit::textEdited, this, &TEditUser::name_textEdited);
    // clicked, unlike toggled, is not emitted when code checks a button, so preselecting a voice
    // does not run voice_changed.
    for (QRadioButton *button : m_voice->voiceButtons())
        connect(button, &QRadioButton::clicked, this, &TEditUser::voice_changed);
    // Connects signal to signal: the host receives the click directly, and this form opens nothing
    // itself.
    connect(m_passwords->btnChangePassword(), &QPushButton::clicked, this,
            &TEditUser::changePasswordClicked);
    connect(m_account->classes(), &TUserClassEditor::detailsChanged, this,
            &TEditUser::on_classes_detailsChanged);
    // currentIndexChanged also fires when code refills or selects in the combo box, so its slot
    // has to test m_updating. The same holds for the voice combo box and for stateChanged of the
    // two check boxes below.
    connect(m_account->comboInstrument(), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TEditUser::on_comboInstrument_currentIndexChanged);
    connect(m_voice->comboVoice(), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TEditUser::on_comboVoice_currentIndexChanged);
    connect(m_account->mustChangePassword(), &QCheckBox::stateChanged, this,
            &TEditUser::on_mustChangePassword_stateChanged);
    connect(m_account->useInstrumentForDrills(), &QCheckBox::stateChanged, this,
            &TEditUser::on_useInstrumentForDrills_stateChanged);
    connect(m_voice->defaultRangeButton(), &QRadioButton::clicked, this,
            &TEditUser::on_rbVoiceRangeDefault_clicked);
    connect(m_voice->customRangeButton(), &QRadioButton::clicked, this,
            &TEditUser::on_rbVoiceRangeCustom_clicked);
    setStyleSheet(QStringLiteral("QLineEdit:disabled { background-color: rgb(235,235,235); }"));
    // Gives the fields a consistent state even if the host never picks a form type. It needs the
    // row groups from setupUi.
    setFormType(FORM_TYPE_DEFAULT);
    m_updating = false;
}

// Builds the layout and the four row groups. retranslateUi comes last because it uses all four
// pointers.
void TEditUser::setupUi()
{
    setObjectName(QLatin1String(editUserFormContext));
    m_grid = new QGridLayout(this);
    m_names = new TEditUserNameRows(this, m_grid, editUserRowLoginName);
    m_passwords = new TEditUserPasswordRows(this, m_grid, editUserRowCurPassword);
    m_account = new TEditUserAccountRows(
        this, m_grid,
        {editUserRowEmail, editUserRowExternalID, editUserRowAccess, editUserRowInstrument,
         editUserRowUseInstrument, editUserRowClasses, editUserRowApp, editUserRowOptions,
         editUserRowMustChange});
    m_voice = new TEditUserVoiceRows(this, m_grid, editUserRowComboVoice, editUserRowGroupVoice,
                                     editUserRowVocalRange);
    retranslateUi();
}

void TEditUser::retranslateUi()
{
    setWindowTitle(TEditUserTexts::tr("Form"));
    m_names->retranslate();
    // The flag depends on m_formType, so setFormType has to assign the new type before it calls
    // retranslateUi. It is true for the three forms listed and false for the others, such as
    // eufNewUser.
    m_passwords->retranslate(m_formType == eufMustChangePassword
                             || m_formType == eufChangeOwnPassword
                             || m_formType == eufAdminChangePassword);
    m_account->retranslate();
    m_voice->retranslate();
}

// isHidden reports the widget's own hidden state, while isVisible would also be false as long as
// the frame itself is not on screen. That lets setFormType, validate and storeUser ask before the
// form is shown. A field inside a hidden group still counts as shown.
bool TEditUser::isShown(const QWidget *widget) const
{
    return !widget->isHidden();
}

// Works by first showing and enabling everything and then taking away what the type does not
// allow, so switching types leaves nothing over from the previous one. The reset also undoes the
// enabling done by setUser, setMultipleSelection and disableChangePassword, so those have to be
// called after this.
void TEditUser::setFormType(int formType)
{
    const auto type = static_cast<TEditUserForm>(formType);
    // The form's own fields and those of its groups; the insides of the
    // combo boxes, the class table and the range view (scroll bars, pop-up
    // lists) keep their own showing.
    for (const QWidget *parent : {static_cast<QWidget *>(this), m_voice->voiceGroup(),
                                  static_cast<QWidget *>(m_account->groupApp()),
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
    // Selects between the "your" and the "the" wording of the messages in validate.
    m_ownAccount = type != eufAdminEdit && type != eufAdminChangePassword;
    const TProgramSettings &settings = *TProgramSettings::instance();
    const bool lti = loginCameFromLti();
    const bool ownDetails = type == eufChangeOwnDetails;
    const bool adminEdit = type == eufAdminEdit;

    const bool names = type == eufNewUser || ownDetails || type == eufMustChangePassword
        || adminEdit || type == eufSetupWizard;
    m_names->leLoginName()->setVisible(names);
    // In the own-details and must-change forms the login name is shown but cannot be edited;
    // validate then skips its duplicate check.
    m_names->leLoginName()->setEnabled(type == eufNewUser || adminEdit || type == eufSetupWizard);
    for (TLineEditUpper *edit : {m_names->leFirstName(), m_names->leLastName()}) {
        edit->setVisible(names);
        edit->setEnabled(type != eufMustChangePassword);
    }
    m_passwords->leCurPassword()->setVisible(type == eufChangeOwnPassword);
    // Five forms have the two password fields. The own-details and admin edit forms have none and
    // use the button below instead.
    const bool passwords = type == eufNewUser || type == eufMustChangePassword
        || type == eufSetupWizard || type == eufChangeOwnPassword
        || type == eufAdminChangePassword;
    m_passwords->lePassword()->setVisible(passwords);
    m_passwords->lePassword2()->setVisible(passwords);
    // A user changes their own password from the own-details form only where
    // the school lets users change their details.
    m_passwords->btnChangePassword()->setVisible(adminEdit
                                                 || (ownDetails && settings.USER_CHANGE_DETAILS));
    // E-mail addresses and programs are kept for cloud accounts only.
    const bool cloudAccount = settings.cloudMode() && !lti;
    m_account->leEmail()->setVisible((ownDetails || adminEdit) && cloudAccount);
    // The school's settings restrict the own-details form alone. Other types keep the enabled
    // state from the reset above, which is why these calls stand behind the test and do not set
    // the state for every type.
    if (ownDetails)
        m_account->leEmail()->setEnabled(settings.USER_CAN_CHANGE_EMAIL);
    m_account->leExternalID()->setVisible(adminEdit);
    m_account->comboAccess()->setVisible(adminEdit);
    if (ownDetails)
        m_account->comboInstrument()->setEnabled(settings.USER_CAN_CHANGE_INSTRUMENT);
    // Both instrument controls are hidden for every form type. Their label, and the parts of
    // setMultipleSelection that deal with them, follow this through isShown.
    m_account->comboInstrument()->setVisible(false);
    m_account->useInstrumentForDrills()->setVisible(false);
    const bool classes = type == eufNewUser || ownDetails || adminEdit;
    m_account->classes()->setVisible(classes);
    if (ownDetails)
        m_account->classes()->setEnabled(settings.USER_CHANGE_DETAILS_CLASS);
    m_account->groupApp()->setVisible(adminEdit && cloudAccount);
    m_account->cbShowCorrectFeedback()->setVisible(ownDetails || adminEdit);
    m_account->mustChangePassword()->setVisible(adminEdit);
    // The voice is chosen either in this combo box or in the radio button group below, never in
    // both: the group belongs to the new user and setup wizard forms, which are not in this
    // condition.
    m_voice->comboVoice()->setVisible(ownDetails || type == eufMustChangePassword || adminEdit);
    if (ownDetails)
        m_voice->comboVoice()->setEnabled(settings.USER_CHANGE_DETAILS);
    m_voice->voiceGroup()->setVisible(type == eufNewUser || type == eufSetupWizard);
    m_voice->rangeGroup()->setVisible(ownDetails || adminEdit);
    if (ownDetails)
        m_voice->rangeGroup()->setEnabled(settings.USER_CHANGE_DETAILS);

    m_account->lblComboInstrument()->setVisible(isShown(m_account->comboInstrument()));
    m_voice->comboLabel()->setVisible(isShown(m_voice->comboVoice()));
    m_voice->groupLabel()->setVisible(isShown(m_voice->voiceGroup()));
    // Has to come before the label loop, because the labels copy the visibility of their fields.
    // For example, applyLtiLimits hides the login name field and the loop then hides its label
    // too.
    if (lti)
        applyLtiLimits(settings);
    // Each label is paired with the field that decides whether it shows. A new field needs its
    // pair here, or its label stays visible from the reset above.
    const QList<QPair<QWidget *, const QWidget *>> labels = {
        {m_names->lblLoginName(), m_names->leLoginName()},
        {m_names->lblFirstName(), m_names->leFirstName()},
        {m_names->lblLastName(), m_names->leLastName()},
        {m_passwords->lblCurPassword(), m_passwords->leCurPassword()},
        {m_passwords->lblPassword(), m_passwords->lePassword()},
        {m_passwords->lblPassword2(), m_passwords->lePassword2()},
        {m_passwords->lblChangePassword(), m_passwords->btnChangePassword()},
        {m_account->lblEmail(), m_account->leEmail()},
        {m_account->lblExternalID(), m_account->leExternalID()},
        {m_account->lblComboAccess(), m_account->comboAccess()},
        {m_account->labelClasses(), m_account->classes()},
        {m_account->lblApp(), m_account->groupApp()},
        {m_account->labelOptions(), m_account->cbShowCorrectFeedback()},
        {m_voice->rangeLabel(), m_voice->rangeGroup()}};
    for (const auto &pair : labels)
        pair.first->setVisible(isShown(pair.second));
    if (lti)
        m_account->lblApp()->setVisible(false);
    // Replaces whatever an earlier call to setUpperCasePasswords chose, so a host with a different
    // wish has to call it again after setting the form type.
    setUpperCasePasswords(settings.notCloudMode());
    retranslateUi();
}

// A learning platform owns the account: what it names stays as it gave it.
void TEditUser::applyLtiLimits(const TProgramSettings &settings)
{
    // These stay visible for information but cannot be changed; the fields in the next list
    // disappear altogether. The method just takes away and never shows or enables, so it must run
    // after the rules of the form type.
    for (QWidget *field : {static_cast<QWidget *>(m_names->leFirstName()),
                           static_cast<QWidget *>(m_names->leLastName()),
                           static_cast<QWidget *>(m_account->comboAccess())})
        field->setEnabled(false);
    for (QWidget *field : {static_cast<QWidget *>(m_names->leLoginName()),
                           static_cast<QWidget *>(m_account->leEmail()),
                           static_cast<QWidget *>(m_passwords->lePassword()),
                           static_cast<QWidget *>(m_passwords->lePassword2()),
                           static_cast<QWidget *>(m_passwords->leCurPassword()),
                           static_cast<QWidget *>(m_passwords->btnChangePassword()),
                           static_cast<QWidget *>(m_account->leExternalID()),
                           static_cast<QWidget *>(m_account->mustChangePassword()),
                           static_cast<QWidget *>(m_account->cbAppVelmora()),
                           static_cast<QWidget *>(m_account->cbAppDravenix())})
        field->setVisible(false);
    if (!settings.cloudLtiLaunch.editClasses())
        m_account->classes()->setVisible(false);
}

// selectValue is the level to choose after the refill, -1 for none.
void TEditUser::fillAccessCombo(int selectValue)
{
    m_account->comboAccess()->setItems(m_accessLevels.choices(), selectValue, -1);
}

// Refilling can fire currentIndexChanged, so callers keep m_updating set; otherwise the host would
// be told of an instrument the user did not choose.
void TEditUser::fillInstrumentCombo(int selectValue)
{
    m_account->comboInstrument()->setItems(instrumentData().keyRangeChoices(true), selectValue, -1);
}

// Needs the form type to be set already, since that decides whether hidden classes are offered. It
// also has to come before setUser, which looks up classes in m_classList, and before validate,
// which uses the database kept here.
void TEditUser::loadLists(const QSqlDatabase &database)
{
    // Restores the previous value on leaving, not simply false, so guards can be nested and an
    // outer one stays in force.
    const QScopedValueRollback<bool> guard(m_updating, true);
    m_database = database;
    // Read before the refill, which would lose it. On the first call the combo box is empty, the
    // value is -1 and Student is chosen below; on a later call the chosen level is kept.
    const int access = m_account->comboAccess()->currentValue(-1);
    m_accessLevels.loadBuiltIn();
    fillAccessCombo(access >= 0 ? access : int(TUser::Student));
    TTaskResult ignored;
    m_classList.read(ignored, database, false, {}, nullptr);
    m_account->classes()->setClasses(m_classList.classChoices(m_formType == eufAdminEdit));
    // Before the first showing this is left to showEvent, which adjusts the height in any case.
    if (m_shownOnce)
        adjustClassesHeight();
    // Unlike the access level and the instrument, the voice is not carried over: loading the lists
    // again selects soprano until a user is shown.
    m_voice->fillVoiceCombo(TUser::Soprano);
    m_names->setLengthLimits(database);
    m_account->setLengthLimits(database);
    m_passwords->setLengthLimits();
    // The entry for differing instruments has the value -1. qMax turns it into 0, so a reload
    // never tries to select that entry.
    fillInstrumentCombo(qMax(m_account->comboInstrument()->currentValue(0), 0));
}

// When several users are shown in turn, the classes are combined if merge is set, but the names
// and the other fields are shown afresh by each call and end up as those of the last user.
void TEditUser::setUser(TUser *user, bool isLoggedInUser, int selectionIndex, bool merge)
{
    Q_UNUSED(isLoggedInUser)
    Q_UNUSED(selectionIndex)
    const QScopedValueRollback<bool> guard(m_updating, true);
    // Kept for validate: a login name that still equals this one is not looked up in the database.
    m_loadedLoginName = user->LOGIN_NAME;
    m_userNum = user->USER_NUM;
    m_names->showUser(*user);
    m_account->showUser(*user);
    if (merge)
        m_account->classes()->mergeUser(*user);
    else
        m_account->classes()->loadUser(*user);
    // The own-details table offers no hidden classes; the memberships in
    // them are kept aside so that storing does not drop them.
    m_hiddenClasses.clear();
    // Example: for a user in classes 3 and 8, where 8 is hidden, the table shows 3 and
    // m_hiddenClasses becomes {8}. storeUser hands that list to the table together with the
    // record. The other forms leave the list empty.
    if (m_formType == eufChangeOwnDetails) {
        for (int classNum : qAsConst(user->classes)) {
            const TClass *found = m_classList.findClass(classNum);
            if (found && found->HIDDEN)
                m_hiddenClasses.append(classNum);
        }
    }
    // A new account must choose its voice; nothing is preselected.
    m_voice->showUser(*user, m_formType != eufNewUser && m_formType != eufSetupWizard);
    // Overrides the enabling done by setFormType, which does not look at USER_CAN_CHANGE_NAME.
    // Names can be edited here if the setting allows it and the login did not come from a learning
    // platform.
    if (m_formType == eufChangeOwnDetails) {
        const bool names = TProgramSettings::instance()->USER_CAN_CHANGE_NAME && !loginCameFromLti();
        m_names->leFirstName()->setEnabled(names);
        m_names->leLastName()->setEnabled(names);
    }
}

// A level is offered if the editor or the user already has it, or if no login is required.
// Example: with login required and both at Teacher, neither condition holds and both administrator
// levels are withdrawn.
void TEditUser::setAccessLimits(int editorAccess, int userAccess, bool protect)
{
    const QScopedValueRollback<bool> guard(m_updating, true);
    const bool loginRequired =
        TProgramSettings::instance()->SECURITY_LEVEL == editUserLoginSecurityLevel;
    bool changed = m_accessLevels.setPresent(userAccess == TUser::SystemAdministrator
                                                 || editorAccess == TUser::SystemAdministrator
                                                 || !loginRequired,
                                             TUser::SystemAdministrator);
    // Called as a separate statement and not joined to the first call with ||, which would skip
    // this one whenever the first had already returned true.
    if (m_accessLevels.setPresent(userAccess > TUser::Teacher || editorAccess > TUser::Teacher
                                      || !loginRequired,
                                  TUser::Administrator))
        changed = true;
    // The refill drops the selection, so it is done just when the choices changed, and setUser has
    // to follow to select the user's level.
    if (changed)
        fillAccessCombo(-1);
    // With login required, an editor at Teacher cannot change the level of an Administrator, and
    // protect locks it whatever the levels are. Without required login both are ignored. The value
    // is merely stored here; setMultipleSelection disables the combo box by it, so that call is
    // needed for a single user as well.
    m_accessLocked = loginRequired && (editorAccess < userAccess || protect);
}

// Other form types return at once and keep m_multipleSelection false, as setFormType left it.
void TEditUser::setMultipleSelection(bool multiple, bool mustChangeMixed, bool instrumentMixed,
                                     bool useInstrumentMixed)
{
    if (m_formType != eufAdminEdit)
        return;
    m_multipleSelection = multiple;
    const bool lti = loginCameFromLti();
    m_names->leLoginName()->setEnabled(!multiple);
    m_names->leFirstName()->setEnabled(!multiple && !lti);
    m_names->leLastName()->setEnabled(!multiple && !lti);
    // These hold one person's own data. With several users selected they are locked, since the
    // form could show the values of just one of them.
    for (QWidget *field : {static_cast<QWidget *>(m_passwords->btnChangePassword()),
                           static_cast<QWidget *>(m_account->leExternalID()),
                           static_cast<QWidget *>(m_account->cbAppVelmora()),
                           static_cast<QWidget *>(m_account->cbAppDravenix()),
                           static_cast<QWidget *>(m_account->cbShowCorrectFeedback()),
                           static_cast<QWidget *>(m_account->leEmail()),
                           static_cast<QWidget *>(m_voice->comboVoice())})
        field->setEnabled(!multiple);
    m_account->comboAccess()->setEnabled(!multiple && !m_accessLocked && !lti);

    // Set before the mixed states below, whose signals would otherwise reach the host as changes
    // made by the user.
    const QScopedValueRollback<bool> guard(m_updating, true);
    if (isShown(m_account->comboInstrument()))
        m_account->comboInstrument()->setNoneItem(instrumentMixed, -1);
    // A partly checked box stands for users who differ. If they agree, the third state is switched
    // off and the box keeps what setUser showed.
    m_account->mustChangePassword()->setTristate(mustChangeMixed);
    if (mustChangeMixed)
        m_account->mustChangePassword()->setCheckState(Qt::PartiallyChecked);
    if (isShown(m_account->useInstrumentForDrills())) {
        m_account->useInstrumentForDrills()->setTristate(useInstrumentMixed);
        if (useInstrumentMixed)
            m_account->useInstrumentForDrills()->setCheckState(Qt::PartiallyChecked);
    }
}

TLineEditUpper *TEditUser::loginNameEdit() const
{
    return m_names->leLoginName();
}

TLineEditUpper *TEditUser::firstNameEdit() const
{
    return m_names->leFirstName();
}

TLineEditUpper *TEditUser::lastNameEdit() const
{
    return m_names->leLastName();
}

TLineEditUpper *TEditUser::passwordEdit() const
{
    return m_passwords->lePassword();
}

TLineEditUpper *TEditUser::passwordRepeatEdit() const
{
    return m_passwords->lePassword2();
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
    m_account->adjustClassesHeight();
}

// Call it after validate has returned an empty text, as the entries are not checked again here.
// With several users selected it is called for one record at a time and leaves out what belongs to
// a single person.
void TEditUser::storeUser(TUser *user)
{
    // Generic over the field type, so that texts and numbers alike go through assignUserField with
    // the same user. Assigning to a field directly would bypass that function.
    const auto assign = [user](auto &field, const auto &value) {
        assignUserField(user, field, value);
    };
    // A session may not change its own login name, nor anything of a
    // higher level.
    const bool single = !m_multipleSelection;
    // Without this test, storing three selected users would give all three the same login name.
    if (single)
        m_names->storeNames(user, assign);
    // A table the form hides holds only what the host's record gave it.
    if (isShown(m_account->classes()))
        m_account->classes()->storeUser(*user, &m_hiddenClasses);
    m_account->storeUser(user, single);
    // voiceType() is -1 when no voice is chosen. validate reports that case, so it has to run
    // first to keep -1 out of the record.
    if (single)
        assign(user->VOICETYPE, voiceType());
    m_voice->storeRange(user, assign);
    m_passwords->storePassword(user);
}

// Unlike storeUser it does not ask whether the table is shown, so the caller decides when the
// classes are to be copied.
void TEditUser::storeClasses(TUser *user) const
{
    m_account->classes()->storeUser(*user, &m_hiddenClasses);
}

// Checks in a fixed order (login name, duplicate, passwords, voice, range) and stops at the first
// problem, so one message is shown at a time and the later checks can rely on the earlier ones.
QString TEditUser::validate(bool focusField)
{
    // A disabled or hidden field cannot take the focus, and its name cannot have been changed
    // here. An empty name is still refused in that case.
    const bool loginEditable =
        isShown(m_names->leLoginName()) && m_names->leLoginName()->isEnabled();
    const QString name = m_names->typedLoginName();
    if (name.isEmpty()) {
        if (focusField && loginEditable)
            m_names->leLoginName()->setFocus();
        return tr("You must enter a user name!");
    }
    // A name left as loaded would be found as the user's own, so the database is asked just for a
    // new one. For a new account the loaded name is normally empty and whatever is typed is looked
    // up.
    if (loginEditable && name != m_loadedLoginName) {
        TTaskResult ignored;
        if (TUser::loginNameExists(ignored, m_database, name, m_userNum)) {
            if (focusField)
                m_names->leLoginName()->setFocus();
            return tr("Please enter a different user name.\n\n"
                      "The user name that you have entered is already in use.");
        }
    }
    // Tests the field, not the form type, so a form that hides the passwords can be stored without
    // any. The null argument leaves out the questions about the current password.
    if (isShown(m_passwords->lePassword())) {
        const QString problem = checkPasswords(m_ownAccount, nullptr, m_passwords->lePassword(),
                                               m_passwords->lePassword2());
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

// Compares the texts without surrounding spaces, and moves the focus to the field to be corrected
// before returning the message. An empty result means that the passwords passed every check.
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
        // old is not empty at this point, so an empty new password cannot match it and gets its
        // own message further down. Example: old "abc" and new " abc " count as the same.
        if (old == p1) {
            password->setFocus();
            return own ? tr("Your new password must be different to your old password.")
                       : tr("The new password must be different to your old password.");
        }
    }
    const QString bothFields = own
        ? tr("You must enter your password in BOTH password fields!")
        : tr("You must enter the same password in BOTH password fields!");
    // With both fields empty the message says that no password was entered; with just one empty it
    // asks for both. The focus goes to the empty field, the first one if both are.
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
    // The comparison is case-sensitive: "Cello1" and "cello1" do not match.
    if (p1 != p2) {
        password->setFocus();
        return own ? tr("Your password must be entered in both fields identically!")
                   : tr("The password must be entered in both fields identically!");
    }
    // Comes last, so the strength rules are applied to a password that is present and entered
    // twice alike. The text returned is appended to the heading as it is.
    const QString weaknesses = TUser::passwordProblems(p1, *TProgramSettings::instance());
    if (!weaknesses.isEmpty()) {
        password->setFocus();
        return (own ? tr("Your password is not strong enough:\n\n")
                    : tr("The password is not strong enough:\n\n"))
            + weaknesses;
    }
    return QString();
}

// The selections are read before the lists are refilled, because new texts mean new entries.
// Unlike loadLists, an access level of -1 stays unselected here and does not become Student.
void TEditUser::retranslate()
{
    const int access = m_account->comboAccess()->currentValue(-1);
    const int voice = m_voice->comboVoice()->currentValue(-1);
    const int instrument = qMax(m_account->comboInstrument()->currentValue(0), 0);
    retranslateUi();
    const QScopedValueRollback<bool> guard(m_updating, true);
    m_accessLevels.retranslate();
    fillAccessCombo(access);
    m_classList.retranslate();
    // The marks stay; a hidden class is offered where loadLists offered it.
    m_account->classes()->refreshClasses(m_classList.classChoices(m_formType == eufAdminEdit));
    m_voice->fillVoiceCombo(voice);
    fillInstrumentCombo(instrument);
}

// Qt sends LanguageChange when a translator is installed or removed, so the texts follow without a
// call from the host. The event is passed on to QFrame in either case.
void TEditUser::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QFrame::changeEvent(event);
}

// From the first showing on, loadLists and refresh_class_combos adjust the table height
// themselves. It is also adjusted at each later showing.
void TEditUser::showEvent(QShowEvent *event)
{
    m_shownOnce = true;
    adjustClassesHeight();
    QFrame::showEvent(event);
}

void TEditUser::name_textEdited()
{
    emit nameTextEdited(m_names->displayName());
}

// The table writes into a temporary user, so the signal can carry the current choice before
// anything is stored in the real record. Hidden classes kept aside are not passed and so are not
// part of the signal.
void TEditUser::on_classes_detailsChanged()
{
    TUser scratch;
    m_account->classes()->storeUser(scratch);
    if (!m_updating)
        emit userClassChanged(scratch.classes, scratch.CLASS_NUM);
}

// Renames the class in the table alone; m_classList keeps its own name until refresh_class_combos
// replaces the list.
void TEditUser::class_name_edited(int classNum, const QString &name)
{
    m_account->classes()->setClassName(classNum, name);
}

// Makes its own copies, so the form does not depend on the caller's class objects afterwards. The
// argument must not be m_classList itself, which is emptied before the loop reads it.
void TEditUser::refresh_class_combos(const TClassList &classes)
{
    const QScopedValueRollback<bool> guard(m_updating, true);
    m_classList.clear();
    for (const TClass *schoolClass : classes) {
        auto *copy = new TClass;
        copy->copyFrom(*schoolClass);
        m_classList.append(copy);
    }
    m_account->classes()->refreshClasses(m_classList.classChoices(true));
    if (m_shownOnce)
        adjustClassesHeight();
}

void TEditUser::on_comboInstrument_currentIndexChanged(int index)
{
    // An empty selection is reported as -1, the same value as the entry for differing instruments.
    if (!m_updating)
        emit userInstrumentChanged(index < 0 ? -1
                                             : m_account->comboInstrument()->valueAt(index, -1));
}

void TEditUser::on_comboVoice_currentIndexChanged(int /*index*/)
{
    if (!m_updating)
        voice_changed();
}

// Example: a mixed box is partly checked (1) and the first click makes it checked (2). Switching
// off the third state then lets further clicks alternate between checked and unchecked, so the
// user cannot return to mixed.
void TEditUser::on_mustChangePassword_stateChanged(int state)
{
    if (m_updating)
        return;
    m_account->mustChangePassword()->setTristate(false);
    emit mustChangePasswordStateChanged(state);
}

void TEditUser::on_useInstrumentForDrills_stateChanged(int state)
{
    if (m_updating)
        return;
    // As with the other check box, the user's first choice ends the mixed state.
    m_account->useInstrumentForDrills()->setTristate(false);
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

// Shared by the radio buttons and the voice combo box, so both ways of choosing a voice have the
// same effect.
void TEditUser::voice_changed()
{
    if (!m_updating)
        m_voice->voiceChanged();
}

// Selecting the text lets the user replace a refused name by typing. A locked field is left alone,
// and the focus stays where it was.
void TEditUser::focusLoginName()
{
    if (!m_names->leLoginName()->isEnabled())
        return;
    m_names->leLoginName()->setFocus();
    m_names->leLoginName()->selectAll();
}

// If the box was checked, this emits mustChangePasswordStateChanged just as a click would, since
// m_updating is not set here.
void TEditUser::clearMustChangePassword()
{
    m_account->mustChangePassword()->setChecked(false);
}

// Trimmed in the same way as in checkPasswords, so the host gets the text that was checked there.
QString TEditUser::currentPassword() const
{
    return m_passwords->leCurPassword()->text().trimmed();
}

// Lasts until setFormType, or setMultipleSelection for a single user in admin edit, enables the
// button again.
void TEditUser::disableChangePassword()
{
    m_passwords->btnChangePassword()->setEnabled(false);
}

void TEditUser::removeMargins()
{
    m_grid->setContentsMargins(0, 0, 0, 0);
}

void TEditUser::setUpperCasePasswords(bool upper)
{
    m_passwords->setUpperCase(upper);
}
