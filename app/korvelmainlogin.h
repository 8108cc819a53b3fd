#ifndef APP_KORVELMAINLOGIN_H
#define APP_KORVELMAINLOGIN_H

#include <QCoreApplication>
#include <QString>

class QStringList;
class QWidget;
class TAppSession;
class TKorvelMain;
class TProgramSettings;
class TProgramStartup;
class TTaskResult;

// The main window's login: identification by the security level, the cloud
// connection with its retry box, the data load, the current user and class,
// the agreements and the password checks, and the switch to new database
// settings, which logs in again. Its texts are the main window's.
class TKorvelMainLogin
{
    Q_DECLARE_TR_FUNCTIONS(TKorvelMain)

public:
    // Reasons of loadUserInformation: after a login or own details, and
    // after the current class changed.
    static constexpr int userReason = 10;
    static constexpr int classReason = 13;

    explicit TKorvelMainLogin(TKorvelMain &main);

    // Login (at start-up, after a logout, after a form that asks for it and
    // after new database settings).
    bool login(QWidget *parent, bool fatal);
    bool loadAfterLogin(QWidget *parent, bool fatal, const QString &caption);
    bool loadUserInformation(int reason, QWidget *parent, bool fatal, int arg);
    void completeLogin(QWidget *parent);
    // Writes the practice answers that an ended program left in the user's
    // journal; a failure is shown and the journal kept.
    void storeKeptPracticeResults(QWidget *parent);
    // A store of practice answers failed; they stay kept for the next one.
    static void showPracticeResultsError(QWidget *parent, const TTaskResult &result);
    // One connection dump of the cloud retry box's details.
    static void appendDatabaseInfo(QStringList &list, const QString &label,
                                   const QString &session);
    // The new settings with their connections and a login under them; the
    // old ones back, logged in again, when any of it fails.
    bool applyDatabaseSettings(const TProgramSettings &newSettings, QWidget *parent);

    bool isComplete() const { return m_complete; }
    // The window is going: closing it asks nothing any more.
    void abandon() { m_complete = false; }

private:
    bool loginUser(QWidget *parent, bool fatal);
    bool showLoginDialog(TTaskResult &result, QWidget *parent, bool fatal);
    // Offers to retry until the main cloud connection is open; the details
    // of each box hold the connection dumps gathered so far.
    bool confirmCloudConnection(QWidget *parent, QStringList &info);

    TKorvelMain &m_main;
    TAppSession &m_session;
    TProgramStartup &m_startup;
    // Kept in memory until the strength check only; never shown or logged.
    QString m_enteredPassword;
    bool m_complete = false;
};

#endif // APP_KORVELMAINLOGIN_H
