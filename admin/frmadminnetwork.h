#ifndef ADMIN_FRMADMINNETWORK_H
#define ADMIN_FRMADMINNETWORK_H

#include "admin/adminform.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QRadioButton;
class QTabWidget;
class QToolButton;
class TLineEditUpper;
class TSettingsNetworkProxy;

// The database connection form: the program always uses the cloud
// service, and the form offers that connection with its school code and
// proxy server. Closing it with a changed connection asks, then has the
// main window (the form's parent) reconnect, read the settings again and
// log the user in again; a refused check, a No or a failed reconnection
// keeps the form open with the entries. An unchanged connection closes it
// without any of that.
class TfrmAdminNetwork : public TAdminForm
{
    Q_OBJECT

public:
    static constexpr int adminKeyNetwork = 12;
    // The connection types' ids in the type group; only the cloud service
    // is offered, the other two stay hidden and disabled.
    enum ConnectionType { LocalDatabase = 0, CloudDatabase = 1, RemoteDatabase = 2 };

    TfrmAdminNetwork(int adminKey, QObject *owner, QWidget *parent);

    TLineEditUpper *cloudSchoolCode() const { return m_cloudSchoolCode; }
    QCheckBox *cloudUseProxy() const { return m_cloudUseProxy; }
    TSettingsNetworkProxy *cloudProxy() const { return m_cloudProxy; }

protected:
    void retranslate() override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_btnHelp_clicked();
    void on_cloudUseProxy_clicked();

private:
    void buildTypeWidget(QWidget *typeWidget);
    void buildCloudTab(QWidget *tab);
    void loadValues();
    // Whether the form may close.
    bool checkAndApply();

    QButtonGroup *m_connectionTypes;
    QLabel *m_windowCaption;
    QToolButton *m_btnHelp;
    QRadioButton *m_useLocalDatabase;
    QRadioButton *m_useCloudDatabase;
    QRadioButton *m_useRemoteDatabase;
    QCheckBox *m_cloudUserCanChangeSettings;
    QTabWidget *m_tabWidgetRemoteCloud;
    QWidget *m_tabCloud;
    QLabel *m_schoolCodeLabel;
    TLineEditUpper *m_cloudSchoolCode;
    QCheckBox *m_cloudUseProxy;
    TSettingsNetworkProxy *m_cloudProxy;
};

#endif // ADMIN_FRMADMINNETWORK_H
