#ifndef APP_PROGRAMSTARTUP_H
#define APP_PROGRAMSTARTUP_H

#include "app/programstartupbase.h"

#include <QFuture>
#include <QPixmap>
#include <QThreadPool>

#include <functional>
#include <memory>

class QEvent;
class QLockFile;
class QSplashScreen;
class QUrl;
class TFbDatabase;
class TProgressForm;

// The program's start-up: the splash screen with each step's text, the
// failure boxes, the fonts, the sound loading on a worker thread, the
// language, and which databases the program opens (local file, network
// server or cloud service, and launch URLs that carry a cloud token).
// From its making until its own connection to the local database file,
// a worker thread holds an attachment to that file (when it exists), so
// that the embedded engine starts and reads the file while the window and
// the splash screen are made instead of within the connection step.
class TProgramStartup : public TProgramStartupBase
{
    Q_DECLARE_TR_FUNCTIONS(TProgramStartup)

public:
    TProgramStartup();
    ~TProgramStartup() override;

    static QPixmap splashPixmap();

    void showStepMessage(const QString &text) override;
    void stepFailed(TTaskResult &result) override;
    bool connectDatabases(QSqlDatabase &main, QSqlDatabase &local) override;
    bool loadFonts(TTaskResult &result) override;
    bool beginStartup(QWidget *splash, TTaskResult &result) override;
    bool loadLanguageSupport(QSqlDatabase db, TTaskResult &result) override;
    bool loadAdminManager(QSqlDatabase db, TTaskResult &result) override;
    bool startSounds(TTaskResult &result) override;
    bool waitForSounds(TTaskResult &result) override;
    void readLaunchArguments() override;
    void applyLanguage() override;
    bool connectLocalDatabase(TTaskResult &result, const QString &connectionName,
                              QSqlDatabase &db) override;
    bool runStartup() override;
    bool loadData(TAppSession *session, QWidget *parent) override;
    // Joins the sound worker (the "Loading Sounds" step) when the sounds
    // load; a failure is shown over the parent, as the program's end.
    bool finishSounds(QWidget *parent);
    // Calls then, in the context's thread and while the context lives, once
    // the sound worker has ended, or at the next turn of the event loop when
    // there is no worker; nothing waits meanwhile.
    void whenSoundsLoaded(QObject *context, const std::function<void()> &then);

    // Re-reads the translated texts of every catalogue after a language change.
    void retranslateCatalogues(TAppSession *session);

    // True when the local database serves as the main connection because
    // cloud mode is on or the user chose it over an unreachable network one.
    bool serverBypassed() const { return m_serverBypassed; }
    QSplashScreen *splashScreen() const { return m_splashScreen; }

    // Local and network database connection.
    bool connectNetworkDatabase(TTaskResult &result, const QString &connectionName,
                                QSqlDatabase &db);
    bool askUseLocalDatabase(TTaskResult &result);
    bool reconnectDatabases(QSqlDatabase &main, QSqlDatabase &local, QWidget *parent);
    bool restoreDatabases(QSqlDatabase &main, QSqlDatabase &local, QWidget *parent);

    // Cloud connection and launch URLs.
    static bool connectCloud(QSqlDatabase &db, QWidget *parent, const QString &connectionName,
                             const QString &school, const QString &user,
                             const QString &password, QSqlDatabase *updateDb);
    static bool connectCloudToken(QSqlDatabase &db, QWidget *parent,
                                  const QString &connectionName, const QString &serverUrl,
                                  const QString &token, QSqlDatabase *updateDb);
    static bool checkCloudConnection(QSqlDatabase &db, QWidget *parent, QSqlDatabase *updateDb);
    bool parseLaunchUrl(const QUrl &url);
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Names of the program's connections.
    static const QString mainConnectionName;
    static const QString localConnectionName;

private:
    bool loadSoundsInWorker();
    // Takes the lock that one copy of the program holds on the user's data
    // folder for its whole run; false when another running copy holds it.
    bool lockDataFolder();
    void startEngineWarmUp();
    // Attaches the local file from a worker thread and keeps the attachment.
    void attachInWorker(const QString &path);
    // Waits for the worker's attachment and lets it go.
    void finishEngineWarmUp();
    // Releases the administration menu table (the data load's first catalogue).
    void destroyAdminManager();

    TProgressForm *m_progressForm = nullptr;
    QSplashScreen *m_splashScreen = nullptr;
    // The sound loading's thread, lowered for it alone.
    QThreadPool m_soundsThread;
    QFuture<bool> m_soundsFuture;
    TTaskResult *m_soundsResult = nullptr;
    QFuture<void> m_engineWarmUp;
    // Reads the local file's schema while the start-up goes on.
    TCatalogueWorker m_schemaWorker;
    std::unique_ptr<TFbDatabase> m_warmAttachment;
    std::unique_ptr<QLockFile> m_dataFolderLock;
    bool m_serverBypassed = false;


public:
    // Tries each argument as a launch URL, in order, until one is accepted.
    bool parseLaunchArguments(const QStringList &arguments);
};

// Re-reads the translated texts of every loaded catalogue, and of the
// session's lists when there is a session, after a language change.
void retranslateProgramCatalogues(TAppSession *session);

#endif // APP_PROGRAMSTARTUP_H
