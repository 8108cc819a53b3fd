#include "admin/frmadminnetwork.h"

#include "admin/registeredadmin.h"
#include "admin/settingsrowsave.h"
#include "core/korvelform.h"
#include "data/settings/programsettings.h"
#include "student/settingsnetworkproxy.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int adminNetworkRegistration = 3;

class TfrmAdminNetworkRegistration : public TRegisteredAdmin
{
public:
    TfrmAdminNetworkRegistration()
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

TfrmAdminNetworkRegistration adminNetworkRegistrationObject;

} // namespace

TfrmAdminNetwork::TfrmAdminNetwork(int adminKey, QObject *owner, QWidget *parent)
    : TAdminForm(adminKey, owner, parent,
                 TKorvelForm::fixedDialogFlags | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAdminNetwork"));
    setWindowTitle(QStringLiteral(" "));
    auto *layout = new QVBoxLayout(this);
    m_windowCaption = new QLabel(this);
    m_windowCaption->setObjectName(QStringLiteral("windowCaption"));
    m_windowCaption->setProperty("style", QStringLiteral("heading1"));
    m_cloudUseProxy = new QCheckBox(this);
    m_cloudUseProxy->setObjectName(QStringLiteral("cloudUseProxy"));
    m_cloudProxy = new TSettingsNetworkProxy(this);
    m_cloudProxy->setObjectName(QStringLiteral("cloudProxy"));
    layout->addWidget(m_windowCaption);
    layout->addWidget(m_cloudUseProxy);
    layout->addWidget(m_cloudProxy);
    layout->addStretch();
    retranslate();

    const TProxySettings &proxy = TProgramSettings::instance()->proxy;
    m_cloudProxy->loadSettings(proxy);
    m_cloudUseProxy->setChecked(proxy.proxyEnabled);
    m_cloudProxy->setEnabled(proxy.proxyEnabled);
    connect(m_cloudUseProxy, &QCheckBox::clicked, this, &TfrmAdminNetwork::on_cloudUseProxy_clicked);
}

void TfrmAdminNetwork::retranslate()
{
    m_cloudUseProxy->setText(tr("Use proxy server"));
    m_cloudProxy->retranslate();
    m_windowCaption->setText(tr("Network Settings"));
}

void TfrmAdminNetwork::on_cloudUseProxy_clicked()
{
    m_cloudProxy->setEnabled(m_cloudUseProxy->isChecked());
}

void TfrmAdminNetwork::closeEvent(QCloseEvent *event)
{
    if (!applyOnClosing()) {
        event->ignore();
        return;
    }
    TAdminForm::closeEvent(event);
}

bool TfrmAdminNetwork::applyOnClosing()
{
    TProgramSettings *settings = TProgramSettings::instance();
    TProxySettings proposed = settings->proxy;
    proposed.proxyEnabled = m_cloudUseProxy->isChecked();
    m_cloudProxy->storeSettings(proposed);
    if (proposed.proxyEnabled && !m_cloudProxy->validate(*this))
        return false;
    if (proposed != settings->proxy) {
        settings->proxy = proposed;
        settings->applyProxy();
        if (!settings->writeIni()) {
            showError(tr("We couldn't save the network settings."));
            return false;
        }
    }
    return !settings->settingsModified || saveSettingsRow(*this, owner());
}
