/*
 * Shows the program-wide user and password settings in check boxes and a spin box, and copies them
 * back when the page is left. The constructor loads every control from the TProgramSettings
 * instance; saveBeforeLeaving takes over the values that differ and writes the settings row only
 * if there was at least one. Unticking allowUserChanges clears the boxes that depend on it, and a
 * click on onlyLoginName saves at once and notifies the session.
 */
#include "admin/usersystemsettings.h"

#include "admin/adminformgeneric.h"
#include "admin/settingsrowsave.h"
#include "data/session/appsession.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"

#include "ui_usersystemsettings.h"

#include <QCheckBox>

namespace {

// The shortest password the rules may ask for.
constexpr int userSettingsMinPasswordLength = 6;

// Copies the control's value into the setting when they differ; true when
// it did.
template <typename T>
bool userSettingsTake(T &setting, const T &shown)
{
    if (setting == shown)
        return false;
    setting = shown;
    return true;
}

} // namespace

TUserSystemSettings::TUserSystemSettings(int adminKey, QObject *owner, QWidget *parent)
    : TAdminPage(adminKey, owner, parent), ui(new Ui::UserSystemSettings)
{
    loading = true;
    ui->setupUi(this);
    // The range has to be set before the value is loaded, because a spin box clamps to it. A
    // stored length of 4 appears as 6 and counts as a change at the next save.
    ui->sbPasswordLength->setRange(userSettingsMinPasswordLength, TUser::passwordMaxLength);

    // Only a system administrator sets the password rules.
    const auto *session = qobject_cast<TAppSession *>(owner);
    const QSharedPointer<TUser> user = session ? session->currentUser() : QSharedPointer<TUser>();
    // Without a session or a signed-in user the group is disabled as well.
    ui->grpPasswordStrength->setEnabled(user && user->USER_ACCESS == TUser::SystemAdministrator);

    // allowUserChanges comes before the boxes it governs, so that they show
    // their stored marks even while it disables them.
    const TProgramSettings *settings = TProgramSettings::instance();
    ui->allowNewUsers->setChecked(settings->USER_AUTO_ENROL);
    ui->allowUserChanges->setChecked(settings->USER_CHANGE_DETAILS);
    ui->allowUserChangesClass->setChecked(settings->USER_CHANGE_DETAILS_CLASS);
    ui->user_can_change_name->setChecked(settings->USER_CAN_CHANGE_NAME);
    ui->user_can_change_email->setChecked(settings->USER_CAN_CHANGE_EMAIL);
    ui->user_can_change_instrument->setChecked(settings->USER_CAN_CHANGE_INSTRUMENT);
    ui->onlyLoginName->setChecked(settings->FORMS_ONLY_LOGIN_NAME);
    ui->sbPasswordLength->setValue(settings->PWS_LENGTH);
    ui->cbPasswordNumbers->setChecked(settings->PWS_NUMBERS);
    ui->cbPasswordPunctuation->setChecked(settings->PWS_PUNCTUATION);
    ui->cbPasswordUpperLower->setChecked(settings->PWS_UPPERLOWER);
    loading = false;
}

TUserSystemSettings::~TUserSystemSettings() = default;

QString TUserSystemSettings::helpPath() const
{
    return QStringLiteral("/admin/user_system_settings.html");
}

void TUserSystemSettings::retranslate()
{
    ui->retranslateUi(this);
    emit setFormTitle(windowTitle());
}

bool TUserSystemSettings::saveBeforeLeaving()
{
    TProgramSettings *settings = TProgramSettings::instance();
    bool changed = false;
    // Each call must run, since it also copies its value. The |= operator evaluates its right side
    // every time, whereas a chain of || would stop at the first difference and leave the later
    // settings untaken.
    changed |= userSettingsTake(settings->USER_AUTO_ENROL, ui->allowNewUsers->isChecked());
    changed |= userSettingsTake(settings->USER_CHANGE_DETAILS, ui->allowUserChanges->isChecked());
    changed |= userSettingsTake(settings->USER_CHANGE_DETAILS_CLASS,
                                ui->allowUserChangesClass->isChecked());
    changed |= userSettingsTake(settings->USER_CAN_CHANGE_NAME,
                                ui->user_can_change_name->isChecked());
    changed |= userSettingsTake(settings->USER_CAN_CHANGE_EMAIL,
                                ui->user_can_change_email->isChecked());
    changed |= userSettingsTake(settings->USER_CAN_CHANGE_INSTRUMENT,
                                ui->user_can_change_instrument->isChecked());
    changed |= userSettingsTake(settings->FORMS_ONLY_LOGIN_NAME, ui->onlyLoginName->isChecked());
    changed |= userSettingsTake(settings->PWS_LENGTH, ui->sbPasswordLength->value());
    changed |= userSettingsTake(settings->PWS_NUMBERS, ui->cbPasswordNumbers->isChecked());
    changed |= userSettingsTake(settings->PWS_PUNCTUATION, ui->cbPasswordPunctuation->isChecked());
    changed |= userSettingsTake(settings->PWS_UPPERLOWER, ui->cbPasswordUpperLower->isChecked());
    if (!changed)
        return true;
    // The flag is raised before the row is saved, and the result of that save decides whether the
    // page may be left.
    settings->databaseSettingsChanged = true;
    return saveSettingsRow(*this, owner());
}

// Unticking does more than disable: the three boxes lose their marks, so the next save stores them
// as false, and ticking allowUserChanges again does not bring them back. The instrument box is not
// governed by this one.
void TUserSystemSettings::on_allowUserChanges_stateChanged(int state)
{
    const bool allowed = state == Qt::Checked;
    for (QCheckBox *box : {ui->allowUserChangesClass, ui->user_can_change_name,
                           ui->user_can_change_email}) {
        box->setEnabled(allowed);
        if (!allowed)
            box->setChecked(false);
    }
}

// clicked comes from the user's action and not from setChecked. The save covers every setting on
// the page, not just this one, and the session is notified only if it succeeded.
void TUserSystemSettings::on_onlyLoginName_clicked()
{
    if (loading || !saveBeforeLeaving())
        return;
    if (auto *session = qobject_cast<TAppSession *>(owner()))
        session->notifyUsersReloaded(0);
}

TAdminFormGeneric *createUserSettingsForm(int adminKey, QObject *owner, QWidget *parent)
{
    // The page is created without a parent widget and handed to the form, while the owner stays
    // reachable for the session lookup.
    return new TAdminFormGeneric(new TUserSystemSettings(adminKey, owner, nullptr), parent,
                                 TAdminFormGeneric::fixedWindowFlags);
}
