#ifndef STUDENT_SETTINGSNETWORKPROXY_H
#define STUDENT_SETTINGSNETWORKPROXY_H

#include <QGroupBox>

class IMessageRoutines;
class QComboBox;
class QLabel;
class QLineEdit;
class TProxySettings;

// The proxy server through which the program reaches the cloud service:
// host, port, type and the optional user name and password. The page edits
// a copy of the settings' proxy record; whether the proxy is used at all
// belongs to the host's own check box, so the record's enabled flag is
// never read or written here.
class TSettingsNetworkProxy : public QGroupBox
{
    Q_OBJECT

public:
    explicit TSettingsNetworkProxy(QWidget *parent = nullptr);

    void loadSettings(const TProxySettings &record);
    // Warns about the first faulty entry through the host's messages and
    // puts the focus on it; changes nothing.
    bool validate(const IMessageRoutines &messages);
    void storeSettings(TProxySettings &record) const;
    void retranslate();

    QLineEdit *hostEdit() const { return m_proxyHost; }
    QLineEdit *portEdit() const { return m_proxyPort; }
    QComboBox *typeCombo() const { return m_proxyType; }
    QGroupBox *authenticationBox() const { return m_proxyUseAuthentication; }
    QLineEdit *userNameEdit() const { return m_proxyUsername; }
    QLineEdit *passwordEdit() const { return m_proxyPassword; }
    QLineEdit *repeatPasswordEdit() const { return m_proxyPassword2; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fitPortWidth();
    bool refuse(const IMessageRoutines &messages, QWidget *field, const QString &text);

    QLabel *m_hostLabel;
    QLineEdit *m_proxyHost;
    QLabel *m_portLabel;
    QLineEdit *m_proxyPort;
    QLabel *m_typeLabel;
    QComboBox *m_proxyType;
    QGroupBox *m_proxyUseAuthentication;
    QLabel *m_userNameLabel;
    QLineEdit *m_proxyUsername;
    QLabel *m_passwordLabel;
    QLineEdit *m_proxyPassword;
    QLabel *m_repeatPasswordLabel;
    QLineEdit *m_proxyPassword2;
};

#endif // STUDENT_SETTINGSNETWORKPROXY_H
