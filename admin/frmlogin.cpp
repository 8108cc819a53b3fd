#include "admin/frmlogin.h"

#include "admin/cloudconnecthook.h"
#include "core/base/taskresult.h"
#include "core/formutilities.h"
#include "data/db/database.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "student/longrunningtask.h"
#include "student/progressform.h"
#include "ui_frmlogin.h"

#include <QFontMetrics>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace {

// Field lengths while the main connection is closed and the user table's
// column cannot be asked.
constexpr int loginClosedNameLength = 40;
constexpr int loginClosedPasswordLength = 20;
constexpr int loginSchoolCodeLength = 100;
// The name field is made wide enough for this many characters at most.
constexpr int loginNameWidthCharacters = 40;

const QString loginMainConnection = QStringLiteral("korvel5");
const QString loginKeptConnection = QStringLiteral("korvel5test");

} // namespace

TfrmLogin::TfrmLogin(int userCanChangeCloud, bool modeBoxEnabled, QSqlDatabase &mainDatabase,
                     QSqlDatabase &localDatabase, QWidget *parent)
    : TKorvelForm(parent, fixedDialogFlags | Qt::WindowCloseButtonHint),
      ui(new Ui::frmLogin),
      m_userCanChangeCloud(userCanChangeCloud),
      m_mainDatabase(mainDatabase),
      m_localDatabase(localDatabase)
{
    setWindowTitle(QStringLiteral(" "));
    ui->setupUi(this);
    makeForgottenPasswordLink();

    const TProgramSettings *settings = TProgramSettings::instance();
    ui->useCloud->setEnabled(modeBoxEnabled);
    ui->schoolCodeEdit->setEnabled(settings->cloudUserCanChangeSettings);
    ui->proxyGroup->setEnabled(settings->cloudUserCanChangeSettings);

    const bool open = m_mainDatabase.isOpen();
    ui->nameEdit->setMaxLength(open ? TUser::loginNameMaxLength(m_mainDatabase)
                                    : loginClosedNameLength);
    ui->passwordEdit->setMaxLength(open ? TUser::passwordMaxLength : loginClosedPasswordLength);
    ui->schoolCodeEdit->setMaxLength(loginSchoolCodeLength);
    ui->schoolCodeEdit->setText(settings->cloudSchool);
    const int widthCharacters = std::min(ui->nameEdit->maxLength(), loginNameWidthCharacters);
    ui->nameEdit->setMinimumWidth(
        int(QFontMetricsF(font()).averageCharWidth() * widthCharacters));

    m_proxy = settings->proxy;
    ui->useProxy->setChecked(m_proxy.proxyEnabled);
    ui->proxyGroup->loadSettings(m_proxy);

    // Logins always go through the cloud: the mode box is never offered.
    ui->useCloud->hide();
    ui->useCloud->setChecked(true);
    updateModeControls(true);
    ui->nameEdit->setFocus();
}

TfrmLogin::~TfrmLogin() = default;

void TfrmLogin::retranslate()
{
    ui->retranslateUi(this);
    ui->proxyGroup->retranslate();
    makeForgottenPasswordLink();
}

void TfrmLogin::makeForgottenPasswordLink()
{
    const QString address = tr("https://www.korvel-software.com/cloudsupport/");
    ui->labelForgottenPassword->setText(QStringLiteral("<a href=\"%2\">%1</a>")
                                            .arg(ui->labelForgottenPassword->text().toHtmlEscaped(),
                                                 address.toHtmlEscaped()));
    ui->labelForgottenPassword->setOpenExternalLinks(false);
}

void TfrmLogin::updateModeControls(bool cloud)
{
    ui->labelSchoolCode->setVisible(cloud);
    ui->schoolCodeEdit->setVisible(cloud);
    ui->labelForgottenPassword->setVisible(cloud);
    ui->useProxy->setVisible(cloud);
    ui->proxyGroup->setVisible(cloud && proxyGroupShown());
    ui->btnUserAdd->setVisible(TProgramSettings::instance()->USER_AUTO_ENROL
                               && !ui->useCloud->isChecked());
    adjustSize();
    ui->windowCaption->setText(tr("Cloud Login"));
    setWindowTitle(ui->windowCaption->text());
}

void TfrmLogin::on_useCloud_clicked(bool checked)
{
    updateModeControls(checked);
}

void TfrmLogin::on_useProxy_clicked()
{
    ui->proxyGroup->setVisible(proxyGroupShown());
    adjustSize();
}

bool TfrmLogin::proxyGroupShown() const
{
    return ui->proxyGroup->isEnabled() && !TProgramSettings::instance()->cloudProxyHideDetails
           && ui->useProxy->isChecked();
}

void TfrmLogin::on_btnUserAdd_clicked()
{
    m_loginResult = RegisterWanted;
    close();
}

void TfrmLogin::on_labelForgottenPassword_linkActivated(const QString &link)
{
    QUrl url(link);
    const QString code = ui->schoolCodeEdit->text().trimmed().toUpper();
    if (!code.isEmpty()) {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("school_code"), code);
        url.setQuery(query);
    }
    openExternalUrl(url);
}

void TfrmLogin::on_btnStart_clicked()
{
    m_loginResult = NotLoggedIn;
    const bool cloud = ui->useCloud->isChecked();
    m_loginName = ui->nameEdit->text().trimmed().toUpper();
    m_enteredPassword = ui->passwordEdit->text().trimmed();
    m_schoolCode = ui->schoolCodeEdit->text().trimmed().toUpper();

    m_proxy.proxyEnabled = ui->useProxy->isChecked();
    ui->proxyGroup->storeSettings(m_proxy);

    // The mode, the school code and the proxy are kept even when the fields
    // turn out to be incomplete.
    TProgramSettings *settings = TProgramSettings::instance();
    if (cloud != settings->databaseCloud || m_schoolCode != settings->cloudSchool
        || m_proxy != settings->proxy) {
        settings->databaseCloud = cloud;
        settings->cloudSchool = m_schoolCode;
        settings->proxy = m_proxy;
        settings->writeCloudSettings(false);
    }

    if (!fieldsAreComplete(cloud))
        return;
    if (cloud && m_proxy.proxyEnabled && !ui->proxyGroup->validate(*this))
        return;

    if (cloud) {
        const TLongRunningTask task(true, this, tr("Connecting to cloud"), true,
                                    TProgressForm::connectionAnimation(true), 0);
        cloudLogin();
    } else {
        localLogin();
    }
    ++m_attempts;

    if (m_loginResult == LoggedIn) {
        accept();
        return;
    }
    if (m_attempts < m_maxAttempts)
        return;
    if (m_maxAttempts >= 2)
        showError(tr("Too many login attempts."), true);
    m_loginResult = NotLoggedIn;
    close();
}

bool TfrmLogin::fieldsAreComplete(bool cloud)
{
    QLineEdit *missing = nullptr;
    QString message;
    if (m_loginName.isEmpty()) {
        missing = ui->nameEdit;
        message = tr("You must enter a name!");
    } else if (m_enteredPassword.isEmpty()) {
        missing = ui->passwordEdit;
        message = tr("You must enter a password!");
    } else if (cloud && m_schoolCode.isEmpty()) {
        missing = ui->schoolCodeEdit;
        message = tr("You must enter a cloud school code!");
    }
    if (!missing)
        return true;
    showWarning(message);
    missing->setFocus();
    return false;
}

void TfrmLogin::cloudLogin()
{
    TProgramSettings *settings = TProgramSettings::instance();
    const QString previousHost = settings->cloudHostUrl;

    // The previous connection is kept under another name, to come back
    // when the cloud refuses the login.
    m_mainDatabase.close();
    QSqlDatabase kept = m_mainDatabase.isValid()
                            ? QSqlDatabase::cloneDatabase(m_mainDatabase, loginKeptConnection)
                            : QSqlDatabase();
    m_mainDatabase = QSqlDatabase();
    QSqlDatabase updateDatabase =
        m_localDatabase.databaseName().isEmpty() ? kept : m_localDatabase;

    if (TCloudConnectHook::connectCloud(m_mainDatabase, this, loginMainConnection, m_schoolCode,
                                        m_loginName, m_enteredPassword, &updateDatabase)) {
        m_userNum = settings->cloudUserNum;
        if (m_userNum <= 0) {
            showError(tr("Sorry.  Internal error during login."), true);
        } else {
            m_loginResult = LoggedIn;
            if (settings->cloudHostUrl != previousHost || !settings->databaseCloud) {
                settings->databaseCloud = true;
                settings->writeCloudSettings(false);
            }
        }
    }

    if (m_loginResult != LoggedIn) {
        m_mainDatabase.close();
        m_mainDatabase = QSqlDatabase();
        // A connection that did not exist cannot be reopened.
        if (kept.isValid() && !TDatabase::isCloud(kept)) {
            m_mainDatabase = QSqlDatabase::cloneDatabase(kept, loginMainConnection);
            if (!m_mainDatabase.open())
                showError(tr("Sorry.  Unable to reopen previous database."), true);
        }
    }

    updateDatabase = QSqlDatabase();
    if (kept.isValid()) {
        kept = QSqlDatabase();
        QSqlDatabase::removeDatabase(loginKeptConnection);
    }
}

void TfrmLogin::localLogin()
{
    TTaskResult result;
    int userNum = 0;
    int access = 0;
    QString firstName;
    QString lastName;
    if (!TDatabase::checkLogin(result, m_mainDatabase, m_loginName, m_enteredPassword, userNum,
                               access, firstName, lastName)) {
        showError(tr("Your login could not be checked."), result);
        return;
    }
    if (userNum > 0) {
        // The inactive-student report reads the last login; a database that
        // cannot keep it still lets the user in.
        TTaskResult loginRecord;
        TUser::recordLogin(loginRecord, m_mainDatabase, userNum);
        m_userNum = userNum;
        m_loginResult = LoggedIn;
        return;
    }

    const bool unknownUser = userNum < 0;
    if (!TProgramSettings::instance()->USER_LOGIN_FRIENDLY) {
        showWarning(tr("Your name or password are incorrect!"));
    } else if (unknownUser) {
        const bool mayRegister = ui->btnUserAdd->isEnabled() && ui->btnUserAdd->isVisible();
        showWarning(mayRegister
                        ? tr("You are not a known user!\n\nIf you have logged in previously, you "
                             "might have spelt your name incorrectly, so you should try again."
                             "\n\nOtherwise, click on the 'Register' button to enrol in the "
                             "software.")
                        : tr("You are not a known user!\n\nIf you have logged in previously, you "
                             "might have spelt your name incorrectly, so you should try again."
                             "\n\nOtherwise, please see your Teacher or Administrator for "
                             "access."));
        ui->nameEdit->setFocus();
        return;
    } else {
        showWarning(tr("Your password was incorrect!"));
    }
    ui->passwordEdit->selectAll();
    ui->passwordEdit->setFocus();
}
