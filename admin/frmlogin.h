#ifndef ADMIN_FRMLOGIN_H
#define ADMIN_FRMLOGIN_H

#include "core/korvelform.h"
#include "data/settings/proxysettings.h"

#include <QSqlDatabase>
#include <QString>

#include <memory>

namespace Ui {
class frmLogin;
}

// The modal login dialog of start-up and of every new login. It is built in
// its cloud mode, whatever the settings say: the user gives a school code, a
// user name and a password, and the cloud connection routine (through
// TCloudConnectHook) opens and checks the connection and shows the
// service's refusals. The proxy box edits the form's copy of the settings'
// proxy; a start stores a changed proxy with the school code and checks it
// before connecting through it. The local mode checks the name and password
// against the user table of the open database and may offer
// self-registration.
//
// After exec() the caller reads loginResult(), userNum() and
// enteredPassword(). The password stays in memory only.
class TfrmLogin : public TKorvelForm
{
    Q_OBJECT

public:
    enum LoginResult { NotLoggedIn = 0, LoggedIn = 1, RegisterWanted = 2 };

    static constexpr int defaultMaxAttempts = 3;

    // userCanChangeCloud is kept for the caller and not used; modeBoxEnabled
    // (the main connection is not a cloud connection) enables the mode box,
    // which is hidden in any case. The handles are copied.
    TfrmLogin(int userCanChangeCloud, bool modeBoxEnabled, QSqlDatabase &mainDatabase,
              QSqlDatabase &localDatabase, QWidget *parent);
    ~TfrmLogin() override;

    int loginResult() const { return m_loginResult; }
    int userNum() const { return m_userNum; }
    const QString &enteredPassword() const { return m_enteredPassword; }
    const QString &loginName() const { return m_loginName; }
    const QString &schoolCode() const { return m_schoolCode; }
    int attempts() const { return m_attempts; }
    int maxAttempts() const { return m_maxAttempts; }
    void setMaxAttempts(int attempts) { m_maxAttempts = attempts; }
    int userCanChangeCloud() const { return m_userCanChangeCloud; }
    // The form's main handle: after a cloud login the new cloud connection.
    const QSqlDatabase &mainDatabase() const { return m_mainDatabase; }

protected:
    void retranslate() override;

private slots:
    void on_btnStart_clicked();
    void on_btnUserAdd_clicked();
    void on_useCloud_clicked(bool checked);
    void on_useProxy_clicked();
    void on_labelForgottenPassword_linkActivated(const QString &link);

private:
    void updateModeControls(bool cloud);
    bool proxyGroupShown() const;
    void makeForgottenPasswordLink();
    bool fieldsAreComplete(bool cloud);
    void cloudLogin();
    void localLogin();

    std::unique_ptr<Ui::frmLogin> ui;
    const int m_userCanChangeCloud;
    QSqlDatabase m_mainDatabase;
    QSqlDatabase m_localDatabase;
    int m_loginResult = NotLoggedIn;
    int m_userNum = 0;
    int m_attempts = 0;
    int m_maxAttempts = defaultMaxAttempts;
    QString m_loginName;
    QString m_enteredPassword;
    QString m_schoolCode;
    // The form's copy of the settings' proxy record, applied on a start.
    TProxySettings m_proxy;
};

#endif // ADMIN_FRMLOGIN_H
