#ifndef ADMIN_FRMADMINNETWORK_H
#define ADMIN_FRMADMINNETWORK_H

#include "admin/adminform.h"

class QCheckBox;
class QLabel;
class TSettingsNetworkProxy;

// The network settings form: the proxy server through which the program
// reaches the cloud service. Closing the form checks the proxy while it is
// used; a changed proxy is put into the program settings and the network,
// and written to the settings file (and the settings row, when changed).
// A refused check keeps the form open with the entries.
class TfrmAdminNetwork : public TAdminForm
{
    Q_OBJECT

public:
    static constexpr int adminKeyNetwork = 12;

    TfrmAdminNetwork(int adminKey, QObject *owner, QWidget *parent);

    QCheckBox *cloudUseProxy() const { return m_cloudUseProxy; }
    TSettingsNetworkProxy *cloudProxy() const { return m_cloudProxy; }

protected:
    void retranslate() override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_cloudUseProxy_clicked();

private:
    bool applyOnClosing();

    QLabel *m_windowCaption;
    QCheckBox *m_cloudUseProxy;
    TSettingsNetworkProxy *m_cloudProxy;
};

#endif // ADMIN_FRMADMINNETWORK_H
