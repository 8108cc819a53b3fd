/*
 * Builds the cloud connection dialog and registers a factory for it under its admin key. The
 * constructor creates the widgets, sets their texts and loads the shared TProgramSettings into
 * them; after that the edits live in the widgets alone. Closing gathers them into a copy of the
 * settings, checks the copy and compares it with the live settings. A changed copy goes to
 * TConnectionChangeHook, whose answer decides whether the form closes. A false result at any step
 * makes closeEvent ignore the event, and the entries stay.
 */
#include "admin/frmadminnetwork.h"

#include "admin/connectionchangehook.h"
#include "admin/admincaptionrow.h"
#include "admin/registeredadmin.h"
#include "core/closebuttonbox.h"
#include "core/helpsystem.h"
#include "core/korvelform.h"
#include "data/settings/programsettings.h"
#include "student/settingsnetworkproxy.h"
#include "widgets/lineeditupper.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

constexpr int adminNetworkRegistration = 3;
constexpr int adminNetworkCloudButtonMinWidth = 300;
// The security level of a cloud connection: every user logs in.
constexpr int adminNetworkCloudSecurityLevel = 2;

const QString adminNetworkHelpPage = QStringLiteral("/admin/network.html");

// Binds the form's key and registration number to a factory for TRegisteredAdmin; create ignores
// the sub mode and the course number because the form has one variant.
class TfrmAdminNetworkADMIN_NETWORK : public TRegisteredAdmin
{
public:
    TfrmAdminNetworkADMIN_NETWORK()
        : TRegisteredAdmin(TfrmAdminNetwork::adminKeyNetwork, adminNetworkRegistration)
    {
    }

    TAdminForm *create(int subMode, QObject *owner, QWidget *parent, int courseNum) override
    {
        Q_UNUSED(subMode)
        Q_UNUSED(courseNum)
        return new TfrmAdminNetwork(adminKey, owner, parent);
    }
};

// The object exists for its constructor, which runs during static initialisation and passes on
// nothing but compile-time constants.
TfrmAdminNetworkADMIN_NETWORK adminNetworkRegistrationObject;

} // namespace

// The button group is made in the initialiser list because buildTypeWidget adds the radio buttons
// to it.
TfrmAdminNetwork::TfrmAdminNetwork(int adminKey, QObject *owner, QWidget *parent)
    : TAdminForm(adminKey, owner, parent,
                 TKorvelForm::fixedDialogFlags | Qt::WindowCloseButtonHint),
      m_connectionTypes(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("frmAdminNetwork"));
    setWindowTitle(QStringLiteral(" "));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));

    const TAdminCaptionRow top(this, "horizontalLayout_5");
    m_windowCaption = top.caption();
    m_btnHelp = top.helpButton();
    grid->addLayout(top.layout(), 0, 0, 1, 2);

    auto *typeWidget = new QWidget(this);
    typeWidget->setObjectName(QStringLiteral("typeWidget"));
    buildTypeWidget(typeWidget);
    grid->addWidget(typeWidget, 2, 0, Qt::AlignTop);

    m_tabWidgetRemoteCloud = new QTabWidget(this);
    m_tabWidgetRemoteCloud->setObjectName(QStringLiteral("tabWidgetRemoteCloud"));
    m_tabCloud = new QWidget(m_tabWidgetRemoteCloud);
    m_tabCloud->setObjectName(QStringLiteral("tabCloud"));
    buildCloudTab(m_tabCloud);
    // The tab starts without a title; retranslate supplies it and finds the tab by its widget
    // rather than by a fixed index.
    m_tabWidgetRemoteCloud->addTab(m_tabCloud, QString());
    grid->addWidget(m_tabWidgetRemoteCloud, 2, 1);
    grid->setRowStretch(3, 1);
    addCloseButtonBox(this);

    // retranslate touches widgets from both build functions, so it has to follow them. Called from
    // a constructor, it runs this class's version even if a subclass overrides it.
    retranslate();
    loadValues();
    connect(m_btnHelp, &QToolButton::clicked, this, &TfrmAdminNetwork::on_btnHelp_clicked);
    // clicked reports user clicks but not setChecked, so loadValues has to set the proxy panel's
    // enabled state itself.
    connect(m_cloudUseProxy, &QCheckBox::clicked, this, &TfrmAdminNetwork::on_cloudUseProxy_clicked);
}

void TfrmAdminNetwork::buildTypeWidget(QWidget *typeWidget)
{
    auto *grid = new QGridLayout(typeWidget);
    grid->setObjectName(QStringLiteral("gridLayout_4"));
    grid->setContentsMargins(0, 0, 0, 0);
    m_useLocalDatabase = new QRadioButton(typeWidget);
    m_useLocalDatabase->setObjectName(QStringLiteral("useLocalDatabase"));
    m_useCloudDatabase = new QRadioButton(typeWidget);
    m_useCloudDatabase->setObjectName(QStringLiteral("useCloudDatabase"));
    m_useRemoteDatabase = new QRadioButton(typeWidget);
    m_useRemoteDatabase->setObjectName(QStringLiteral("useRemoteDatabase"));
    m_cloudUserCanChangeSettings = new QCheckBox(typeWidget);
    m_cloudUserCanChangeSettings->setObjectName(QStringLiteral("cloudUserCanChangeSettings"));
    grid->addWidget(m_useLocalDatabase, 0, 0);
    grid->addWidget(m_useCloudDatabase, 1, 0);
    grid->addWidget(m_useRemoteDatabase, 2, 0);
    grid->addWidget(m_cloudUserCanChangeSettings, 3, 0);
    setTabOrder(m_useLocalDatabase, m_useCloudDatabase);
    setTabOrder(m_useCloudDatabase, m_useRemoteDatabase);

    // The ids given here are what checkedId returns in checkAndApply, where they are turned into
    // the two database flags.
    m_connectionTypes->addButton(m_useLocalDatabase, LocalDatabase);
    m_connectionTypes->addButton(m_useCloudDatabase, CloudDatabase);
    m_connectionTypes->addButton(m_useRemoteDatabase, RemoteDatabase);
    // The program always uses the cloud service; the option that passes
    // the users' choice of it at login through stays as it is stored.
    for (QWidget *unused : {static_cast<QWidget *>(m_useLocalDatabase),
                            static_cast<QWidget *>(m_useRemoteDatabase)}) {
        unused->hide();
        unused->setEnabled(false);
    }
    m_cloudUserCanChangeSettings->hide();
    // The group is exclusive and the other two buttons are hidden and disabled, so the user cannot
    // move the choice away and checkedId gives CloudDatabase, which is 1.
    m_useCloudDatabase->setChecked(true);
    m_useCloudDatabase->setMinimumWidth(adminNetworkCloudButtonMinWidth);
}

void TfrmAdminNetwork::buildCloudTab(QWidget *tab)
{
    auto *grid = new QGridLayout(tab);
    grid->setObjectName(QStringLiteral("gridLayout_6"));
    m_schoolCodeLabel = new QLabel(tab);
    m_schoolCodeLabel->setObjectName(QStringLiteral("label"));
    m_cloudSchoolCode = new TLineEditUpper(tab);
    m_cloudSchoolCode->setObjectName(QStringLiteral("cloudSchoolCode"));
    m_schoolCodeLabel->setBuddy(m_cloudSchoolCode);
    m_cloudUseProxy = new QCheckBox(tab);
    m_cloudUseProxy->setObjectName(QStringLiteral("cloudUseProxy"));
    m_cloudProxy = new TSettingsNetworkProxy(tab);
    m_cloudProxy->setObjectName(QStringLiteral("cloudProxy"));
    grid->addWidget(m_schoolCodeLabel, 0, 0);
    grid->addWidget(m_cloudSchoolCode, 0, 1);
    grid->addWidget(m_cloudUseProxy, 1, 0, 1, 2);
    grid->addWidget(m_cloudProxy, 2, 0, 1, 2);
    // Row 3 is empty and takes the spare height, which keeps the fields together at the top of the
    // tab.
    grid->setRowStretch(3, 1);
}

// Runs once, from the constructor. retranslate does not call it, so a language change while the
// form is open keeps entries that have not been applied.
void TfrmAdminNetwork::loadValues()
{
    const TProgramSettings *settings = TProgramSettings::instance();
    m_cloudSchoolCode->setText(settings->cloudSchool);
    m_cloudUseProxy->setChecked(settings->proxy.proxyEnabled);
    m_cloudProxy->loadSettings(settings->proxy);
    m_cloudProxy->setEnabled(m_cloudUseProxy->isChecked());
    // The box is hidden, yet it carries the stored value through to checkAndApply, which reads it
    // back; without this line the option would be cleared in the copy.
    m_cloudUserCanChangeSettings->setChecked(settings->cloudUserCanChangeSettings);
    m_tabWidgetRemoteCloud->setCurrentWidget(m_tabCloud);
}

void TfrmAdminNetwork::retranslate()
{
    m_btnHelp->setToolTip(tr("Help"));
    m_useLocalDatabase->setText(tr("Local Database"));
    m_useCloudDatabase->setText(tr("Cloud Service"));
    m_useRemoteDatabase->setText(tr("Shared Database (LAN)"));
    m_cloudUserCanChangeSettings->setText(tr("Allow users to select Cloud connection at Login"));
    m_tabWidgetRemoteCloud->setTabText(m_tabWidgetRemoteCloud->indexOf(m_tabCloud),
                                       tr("Cloud Service Settings"));
    m_schoolCodeLabel->setText(tr("School Code:"));
    m_cloudUseProxy->setText(tr("Use proxy server"));
    m_cloudProxy->retranslate();
    m_windowCaption->setText(tr("Network Settings"));
}

void TfrmAdminNetwork::on_btnHelp_clicked()
{
    THelpSystem::instance()->showPage(adminNetworkHelpPage, QString());
}

void TfrmAdminNetwork::on_cloudUseProxy_clicked()
{
    // The panel is disabled, not emptied, so unticking the box and ticking it again brings the
    // same proxy entries back.
    m_cloudProxy->setEnabled(m_cloudUseProxy->isChecked());
}

void TfrmAdminNetwork::closeEvent(QCloseEvent *event)
{
    if (!checkAndApply()) {
        event->ignore();
        return;
    }
    TAdminForm::closeEvent(event);
}

// Returns whether the form may close. All edits go into a copy and the live settings are only read
// here, so a refusal leaves nothing to undo.
bool TfrmAdminNetwork::checkAndApply()
{
    const TProgramSettings *settings = TProgramSettings::instance();
    TProgramSettings proposed(*settings);
    const int type = m_connectionTypes->checkedId();
    // With the id 1 the cloud flag is true and the remote flag false; the id 0 for a local
    // database would leave both false.
    proposed.databaseCloud = type == CloudDatabase;
    proposed.databaseRemote = type == RemoteDatabase;
    proposed.cloudUserCanChangeSettings = m_cloudUserCanChangeSettings->isChecked();
    // Trimming comes before the check for an empty code, so a code made only of spaces is refused,
    // and " AB " is taken as "AB".
    proposed.cloudSchool = m_cloudSchoolCode->text().trimmed();
    proposed.proxy.proxyEnabled = m_cloudUseProxy->isChecked();
    // The proxy fields are copied whether or not the proxy is ticked; only their validation
    // depends on the tick.
    m_cloudProxy->storeSettings(proposed.proxy);
    // Set on the copy only, so it is dropped with the copy when the connection turns out to be
    // unchanged.
    proposed.SECURITY_LEVEL = adminNetworkCloudSecurityLevel;

    // Where users choose the connection at login, they bring the school
    // code and proxy themselves.
    if (!proposed.cloudUserCanChangeSettings) {
        // The checks come before the comparison with the live settings, so an empty code keeps the
        // form open even when nothing was edited. The focus moves to the field that needs filling.
        if (proposed.cloudSchool.isEmpty()) {
            showWarning(tr("You must specify a school code for your cloud service!"));
            m_cloudSchoolCode->setFocus();
            return false;
        }
        // Proxy fields left incomplete do not block closing while the proxy is unticked.
        if (proposed.proxy.proxyEnabled && !m_cloudProxy->validate(*this))
            return false;
    }

    if (proposed.sameConnectionSettings(*settings))
        return true;

    QWidget *mainWindow = parentWidget();
    // The reconnection is carried out on the main window, so with any other parent there is
    // nothing to apply to: the error is shown and the form closes with its entries discarded.
    if (!TConnectionChangeHook::isMainWindow(mainWindow)) {
        showError(tr("Internal error.  Unable to get main screen."));
        return true;
    }
    // Asked only for a changed connection that passed the checks. Anything but agreement returns
    // false, before the hook is called, so the current connection is left as it was.
    if (!question(tr("You have chosen a cloud database and will be asked to login.\n\nAre you "
                     "ready to continue?"),
                  QMessageBox::Yes))
        return false;
    // The hook receives the whole copy, not just the edited fields, and its result is passed on:
    // false keeps the form open for another try.
    return TConnectionChangeHook::apply(mainWindow, proposed, this);
}
