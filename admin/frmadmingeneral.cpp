#include "admin/frmadmingeneral.h"

#include "admin/registeredadmin.h"
#include "admin/settingsrowsave.h"
#include "core/base/scrambler.h"
#include "core/base/taskresult.h"
#include "core/closebuttonbox.h"
#include "core/helpsystem.h"
#include "core/korvelform.h"
#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/session/appsession.h"
#include "data/session/user.h"
#include "data/session/userlist.h"
#include "data/settings/programsettings.h"

#include "ui_frmadmingeneral.h"

#include <QButtonGroup>
#include <QCloseEvent>

namespace {

constexpr int adminSecurityRegistration = 3;

// The security levels of the settings row; the login treats 1 as 0.
enum AdminSecurityLevel { NoSecurityLevel = 0, LoginsLevel = 2, AutomaticLoginLevel = 3 };

const QString adminSecurityHelpPage = QStringLiteral("/admin/security.html");

class TfrmAdminGeneralADMIN_SECURITY : public TRegisteredAdmin
{
public:
    TfrmAdminGeneralADMIN_SECURITY()
        : TRegisteredAdmin(TfrmAdminGeneral::adminKeySecurity, adminSecurityRegistration)
    {
    }

    TAdminForm *create(int subMode, QObject *owner, QWidget *parent, int courseNum) override
    {
        Q_UNUSED(subMode)
        Q_UNUSED(courseNum)
        return new TfrmAdminGeneral(adminKey, owner, parent);
    }
};

TfrmAdminGeneralADMIN_SECURITY adminSecurityRegistrationObject;

} // namespace

TfrmAdminGeneral::TfrmAdminGeneral(int adminKey, QObject *owner, QWidget *parent)
    : TAdminForm(adminKey, owner, parent,
                 TKorvelForm::fixedDialogFlags | Qt::WindowCloseButtonHint),
      ui(new Ui::frmAdminGeneral),
      m_levels(new QButtonGroup(this)),
      m_database(QSqlDatabase::database(mainConnectionName, false))
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral(" "));
    ui->windowCaption->setText(tr("Security & Record Keeping"));
    ui->btnHelp->setVisible(TProgramSettings::instance()->showHelp());
    addCloseButtonBox(this);

    m_levels->addButton(ui->secNone, NoSecurityLevel);
    m_levels->addButton(ui->secLogins, LoginsLevel);
    m_levels->addButton(ui->secAutoLogon, AutomaticLoginLevel);
    connect(m_levels, &QButtonGroup::idClicked, this,
            &TfrmAdminGeneral::securityLevel_clicked);

    loadValues();
}

TfrmAdminGeneral::~TfrmAdminGeneral() = default;

int TfrmAdminGeneral::shownLevel(int level)
{
    return level == LoginsLevel || level == AutomaticLoginLevel ? level : NoSecurityLevel;
}

void TfrmAdminGeneral::loadValues()
{
    auto *session = qobject_cast<TAppSession *>(owner());
    if (!session || !session->reloadUsers(false, 0)) {
        showError(tr("We couldn't get user details."),
                  session ? session->result() : TTaskResult(), false);
        return;
    }
    const TProgramSettings *settings = TProgramSettings::instance();
    ui->userLookupBox->setItems(session->userChoices(true, false, 0, 0), settings->USER_AUTO_NUM,
                                0);
    // The stored password is never shown: an empty field keeps it.
    ui->userPassword->clear();
    if (!settings->USER_AUTO_PASSWORD_ENC.isEmpty())
        ui->userPassword->setPlaceholderText(tr("Leave empty to keep it"));
    ui->singleUserVoiceType->setItems(TUser::voiceTypeChoices(true), settings->USER_SINGLE_VOICE,
                                      -1);
    ui->singleUserShowCorrect->setChecked(settings->USER_SINGLE_SHOW_CORRECT);
    m_initialising = false;
    securityLevel_clicked(shownLevel(settings->SECURITY_LEVEL));
}

void TfrmAdminGeneral::retranslate()
{
    ui->retranslateUi(this);
    setWindowTitle(QStringLiteral(" "));
    ui->windowCaption->setText(tr("Security & Record Keeping"));
    if (!ui->userPassword->placeholderText().isEmpty())
        ui->userPassword->setPlaceholderText(tr("Leave empty to keep it"));
    if (!m_initialising)
        ui->singleUserVoiceType->setItems(TUser::voiceTypeChoices(true),
                                          ui->singleUserVoiceType->currentValue(TUser::Soprano),
                                          -1);
}

void TfrmAdminGeneral::on_btnHelp_clicked()
{
    THelpSystem::instance()->showPage(adminSecurityHelpPage, QString());
}

void TfrmAdminGeneral::securityLevel_clicked(int level)
{
    if (m_initialising)
        return;
    ui->secNone->setChecked(level == NoSecurityLevel);
    ui->secLogins->setChecked(level == LoginsLevel);
    ui->secAutoLogon->setChecked(level == AutomaticLoginLevel);
    ui->userLookupBox->setEnabled(level == AutomaticLoginLevel);
    ui->userPassword->setEnabled(level == AutomaticLoginLevel);
    ui->singleUserOptions->setEnabled(level < LoginsLevel);
}

void TfrmAdminGeneral::closeEvent(QCloseEvent *event)
{
    if (!checkAndSave()) {
        event->ignore();
        return;
    }
    TAdminForm::closeEvent(event);
}

bool TfrmAdminGeneral::checkAndSave()
{
    // Without the users the form holds no values to store.
    if (m_initialising)
        return true;
    const TProgramSettings *settings = TProgramSettings::instance();
    const int level = shownLevel(m_levels->checkedId());
    reloginRequested = level != settings->SECURITY_LEVEL;

    if (level == LoginsLevel) {
        auto *session = qobject_cast<TAppSession *>(owner());
        const int appNum = settings->cloudMode() ? settings->appNum() : -1;
        if (session->users().systemAdministratorCount(appNum) == 0) {
            showWarning(tr("You must create a System Administrator user in the User editor "
                           "before enabling full security.  You do not presently have a "
                           "System Administrator."));
            securityLevel_clicked(NoSecurityLevel);
            return false;
        }
        if (settings->SECURITY_LEVEL != LoginsLevel
            && !question(tr("You have selected to use full security.  You will be prompted to "
                            "enter a user name and password.  If you don't know a System "
                            "Administrator user name and password, you will not be able to "
                            "change the security setting again.  Are you sure you wish to "
                            "continue changing the security setting?"),
                         QMessageBox::Yes)) {
            securityLevel_clicked(shownLevel(settings->SECURITY_LEVEL));
            return false;
        }
        return save(level, 0, QString());
    }

    if (level == AutomaticLoginLevel) {
        auto *session = qobject_cast<TAppSession *>(owner());
        const int userNum = ui->userLookupBox->currentValue(0);
        if (!session->users().findUser(userNum)) {
            showWarning(tr("You haven't selected a user to automatically login!"));
            ui->userLookupBox->setFocus();
            return false;
        }
        const QString typed = ui->userPassword->text().trimmed();
        QString encoded = settings->USER_AUTO_PASSWORD_ENC;
        const bool keepStored =
            typed.isEmpty() && userNum == settings->USER_AUTO_NUM && !encoded.isEmpty();
        if (!keepStored) {
            TTaskResult result;
            if (!TDatabase::checkCurrentPassword(result, m_database, userNum, typed)) {
                showWarning(tr("Your user password is incorrect!"));
                ui->userPassword->setFocus();
                return false;
            }
            encoded = scrambleToHex(typed, settings->settingsKey);
        }
        if (userNum != settings->USER_AUTO_NUM || encoded != settings->USER_AUTO_PASSWORD_ENC)
            reloginRequested = true;
        return save(level, userNum, encoded);
    }

    return save(NoSecurityLevel, 0, QString());
}

bool TfrmAdminGeneral::save(int level, int userNum, const QString &encodedPassword)
{
    // Asked before the level changes, which the answer depends on.
    const bool administrator = mayWriteSettingsRow(owner());
    TProgramSettings *settings = TProgramSettings::instance();
    settings->SECURITY_LEVEL = level;
    settings->ADMIN_PASSWORD_ENC.clear();
    settings->USER_AUTO_NUM = userNum;
    settings->USER_AUTO_PASSWORD_ENC = encodedPassword;
    settings->USER_SINGLE_VOICE = ui->singleUserVoiceType->currentValue(TUser::Soprano);
    settings->USER_SINGLE_SHOW_CORRECT = ui->singleUserShowCorrect->isChecked();
    settings->databaseSettingsChanged = true;
    return !administrator
           || writeSettingsRow(*this, owner(), tr("We couldn't save security details."),
                               tr("We couldn't commit security details."));
}
