#include "app/programstartup.h"

#include "app/contentupdate.h"
#include "app/getsmallfilefromurl.h"

#include "cloud/cloudlogininfo.h"
#include "cloud/httpibase.h"
#include "core/base/programversion.h"
#include "core/base/quitsignals.h"
#include "core/base/taskresult.h"
#include "core/longtaskprogress.h"
#include "core/messageroutines.h"
#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/db/fbdatabase.h"
#include "data/db/fberror.h"
#include "data/settings/programsettings.h"
#include "student/longrunningtask.h"
#include "student/progressform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileOpenEvent>
#include <QLockFile>
#include <QPointer>
#include <QSplashScreen>
#include <QSqlError>
#include <QUrl>
#include <QUrlQuery>
#include <QtConcurrent>

const QString TProgramStartup::mainConnectionName = QStringLiteral("korvel5");
const QString TProgramStartup::localConnectionName = QStringLiteral("korvel5local");

namespace {

// The one schema version the program works with.
constexpr int schemaVersion = 114;
const QString localDatabaseUser = QStringLiteral("SYSDBA");
const QString tokenItem = QStringLiteral("token");
const QString launchScheme = QStringLiteral("https");
// The message with which the service marks an error type without text.
const QString emptyServiceMessage = QStringLiteral("EMPTY");
const QString schoolCodeQuery = QStringLiteral("?schoolcode=");
// The lock file of a running copy, beside the local database file.
const QString dataFolderLockName = QStringLiteral("running.lock");

// The progress form of the upgrade is busy and offers no Cancel.
constexpr int busyWithoutCancel = 1;
// Repaints the splash screen or a progress form without taking user input.
const QEventLoop::ProcessEventsFlags repaintOnly =
    QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers;

// The error types of a refused cloud login.
enum CloudRefusal : int {
    RefusedWithMessage = 1,
    Unreachable = 4,
    UnknownSchool = 8,
    SchoolDisabled = 9,
    ProgramDisabled = 11,
    WrongLogin = 12,
    TimedOutWithMessage = 17,
    SchoolUnavailable = 18,
    NotAuthorised = 21,
    StudentLoginsDisabled = 25,
    AccountDisabled = 28,
    AccountDisabledByOffice = 29
};

// The maker's pages, site settings with the maker's addresses as defaults.
QString supportPageAddress()
{
    return TProgramSettings::instance()->support_url;
}

QString downloadPageAddress()
{
    return TProgramSettings::instance()->download_url;
}

QString laterVersionText(const QString &what)
{
    return what + QLatin1String("\n\n")
           + TProgramStartup::tr("Please download a software update for %1 from:")
                 .arg(TProgramSettings::instance()->appName())
           + QLatin1String("\n\n") + supportPageAddress();
}

// The port a URL reaches, its scheme's default when it names none.
int effectivePort(const QUrl &url)
{
    if (url.port() >= 0)
        return url.port();
    return url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0 ? 80 : 443;
}

// A launch hands its token to the server it names, and every request of
// the run goes there: only a server the program is configured for may take
// it.
bool isConfiguredCloudServer(const QUrl &server)
{
    QStringList configured = THttpIBase::Driver::defaultServerUrls();
    const QString storedHost = TProgramSettings::instance()->cloudHostUrl;
    if (!storedHost.isEmpty())
        configured.prepend(storedHost);
    for (const QString &address : qAsConst(configured)) {
        const QUrl url(address);
        if (!url.host().isEmpty()
            && url.host().compare(server.host(), Qt::CaseInsensitive) == 0
            && effectivePort(url) == effectivePort(server))
            return true;
    }
    return false;
}

// The box of a refused cloud login, chosen by the service's error type.
void showCloudRefusal(QWidget *parent, int type, const TTaskResult &result)
{
    const TProgramSettings *settings = TProgramSettings::instance();
    const QString appName = settings->appName();
    const QString caption = TProgramStartup::tr("Cloud service not available");
    const QString message = result.message();
    switch (type) {
    case RefusedWithMessage:
    case TimedOutWithMessage:
    // The service says why it does not serve the school (an upgrade it could
    // not make, a school newer than itself) and what to run.
    case SchoolUnavailable:
        IMessageRoutines::showError(parent, caption, message, false);
        return;
    case Unreachable:
        IMessageRoutines::showError(
            parent, caption,
            TProgramStartup::tr("%1 couldn't connect to your Cloud service, please check the "
                                "following items and try again later:")
                    .arg(appName)
                + QLatin1String("\n\n")
                + TProgramStartup::tr("- internet connection is working correctly in your "
                                      "browser,")
                + QLatin1Char('\n')
                + TProgramStartup::tr("- firewall or parental controls are allowing %1 access "
                                      "to the internet,")
                      .arg(appName)
                + QLatin1Char('\n')
                + TProgramStartup::tr("- proxy server configuration (generally only on school "
                                      "networks)."),
            result, false);
        return;
    case UnknownSchool:
    case WrongLogin:
        IMessageRoutines::showError(
            parent, TProgramStartup::tr("Login"),
            TProgramStartup::tr("Your school code, user name or password are incorrect!"), false);
        return;
    case SchoolDisabled:
        IMessageRoutines::showError(
            parent, caption,
            message == emptyServiceMessage
                ? TProgramStartup::tr("School code %1 is disabled.").arg(settings->cloudSchool)
                : message,
            false);
        return;
    case ProgramDisabled:
        IMessageRoutines::showError(
            parent, caption,
            message == emptyServiceMessage
                ? TProgramStartup::tr("Program %1 is disabled for school code %2.")
                      .arg(appName, settings->cloudSchool)
                : message,
            false);
        return;
    case NotAuthorised:
        IMessageRoutines::showError(parent, caption,
                                    TProgramStartup::tr("You are not authorised for %1.")
                                        .arg(appName),
                                    false);
        return;
    case StudentLoginsDisabled:
        IMessageRoutines::showError(
            parent, caption,
            QStringLiteral("Student logins disabled at school %1 for program %2.")
                .arg(settings->cloudSchool, appName),
            false);
        return;
    case AccountDisabled:
        IMessageRoutines::showError(parent, caption,
                                    TProgramStartup::tr("Your account is disabled."), false);
        return;
    case AccountDisabledByOffice:
        IMessageRoutines::showError(parent, caption,
                                    TProgramStartup::tr("Your account has been disabled."),
                                    false);
        return;
    default:
        IMessageRoutines::showError(
            parent, caption,
            TProgramStartup::tr("%1 couldn't connect to your Cloud service, please try again "
                                "later.")
                .arg(appName),
            result, false);
        return;
    }
}

// The box of a cloud schema that does not match the program's, as a page.
void showCloudVersionError(QWidget *parent, const QString &body)
{
    IMessageRoutines::showError(parent, TProgramStartup::tr("Cloud Service Error"),
                                QStringLiteral("<html><body>") + body
                                    + QStringLiteral("</body></html>"),
                                false);
}

} // namespace

bool TProgramStartup::lockDataFolder()
{
    if (m_dataFolderLock)
        return true;
    bool perUser = false;
    const QString folder = TProgramSettings::localDatabaseDir(perUser);
    QDir().mkpath(folder);
    auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(dataFolderLockName));
    // A copy holds the lock for as long as it runs: only the lock of a copy
    // that has ended without letting it go (its process is gone) is stale.
    lock->setStaleLockTime(0);
    if (!lock->tryLock())
        return false;
    m_dataFolderLock = std::move(lock);
    return true;
}

void TProgramStartup::startEngineWarmUp()
{
    // Only the embedded engine starts in this process; a first start has
    // no file yet and extracts it in its step.
    const QString path = QDir::toNativeSeparators(TProgramSettings::localDatabaseFilePath());
    if (!TDatabase::localServerHost().isEmpty() || !QFile::exists(path))
        return;
    attachInWorker(path);
}

void TProgramStartup::attachInWorker(const QString &path)
{
    m_warmAttachment = std::make_unique<TFbDatabase>(QString(), path, localDatabaseUser,
                                                     TDatabase::firebirdAdminPassword());
    m_engineWarmUp = QtConcurrent::run([attachment = m_warmAttachment.get()] {
        try {
            attachment->connect();
        } catch (const TFbError &error) {
            // The connection step meets the same fault and reports it.
            qCDebug(lcProgramStartup).noquote() << error.text();
        }
    });
}

void TProgramStartup::finishEngineWarmUp()
{
    m_engineWarmUp.waitForFinished();
    m_warmAttachment.reset();
}

bool TProgramStartup::connectLocalDatabase(TTaskResult &result, const QString &connectionName,
                                           QSqlDatabase &db)
{
    TProgramSettings *settings = TProgramSettings::instance();
    const QString host = TDatabase::localServerHost();
    const QString path = QDir::toNativeSeparators(TProgramSettings::localDatabaseFilePath());
    // A second copy is found before it touches the file or the settings: the
    // first may hold neither the file nor the engine while it logs in.
    if (!lockDataFolder())
        return result.setError(tr("%1 is already running.").arg(settings->appName()),
                               TTaskResult::GeneralError, QString());
    TDatabase::addLocalConnection(db, connectionName, host, path, localDatabaseUser,
                                  TDatabase::firebirdAdminPassword());

    if (!QFile::exists(path)) {
        setStep(QStringLiteral("Extracting database"));
        // The file holds the school's rows: it stays its owner's alone.
        const bool extracted =
            TDatabase::extractLocalDatabase(result, db.databaseName(), localDatabaseFileName, true);
        logStepTime();
        if (!extracted) {
            result.wrap(tr("Extract local database failed."));
            return false;
        }
        if (settings->programRunOnce) {
            settings->programRunOnce = false;
            settings->writeIni();
        }
    }
    // The extraction is whole; a quit signal that came during it ends the
    // start-up before the engine opens the file.
    if (TQuitSignals::quitPending())
        return false;

    // A user who has a settings file of their own keeps to the local
    // database, unless a launch asked for the cloud; writing the file forces
    // cloud mode, so it is switched off after the write.
    if (!m_tokenLaunch && !settings->programRunOnce && settings->databaseCloud
        && QFile::exists(settings->userIniFilePath())) {
        settings->writeCloudSettings(false);
        settings->databaseCloud = false;
    }

    setStep(QStringLiteral("Connecting to local database"));
    // Two first attachments of the file at once wait on each other in the
    // engine: this one follows the worker's and finds the engine started.
    m_engineWarmUp.waitForFinished();
    const bool opened = db.open();
    // In cloud mode the login closes this connection and opens the file
    // again under the local name. With no attachment left in between, the
    // engine would shut the database down at the close and start it again
    // at the opening: the start-up's own attachment keeps it open until then.
    if (opened && settings->databaseCloud && connectionName == mainConnectionName) {
        if (!m_warmAttachment && host.isEmpty())
            attachInWorker(path);
    } else {
        finishEngineWarmUp();
    }
    if (!opened) {
        // A second copy of the program finds the first one's engine on the file.
        if (TDatabase::isHeldByAnotherProgram(db))
            return result.setError(tr("%1 is already running.").arg(settings->appName()),
                                   TTaskResult::GeneralError, QString());
        const QSqlError error = db.lastError();
        return result.setDatabaseError(
            QStringLiteral("%1 (code %2)").arg(error.text(), error.nativeErrorCode()), QString());
    }

    int schema = -1;
    int content = -1;
    if (!TDatabase::readVersions(result, db, schema, content)) {
        result.wrap(tr("Cannot get local database version."));
        return false;
    }

    // A file of the program's schema made before the bundle's content takes
    // the content packages that the bundle carries.
    if (schema < schemaVersion || (schema == schemaVersion && content < bundledContentVersion)) {
        logStepTime();
        setStep(QStringLiteral("Upgrading local database"));
        QString upgradeError;
        if (m_splashScreen) {
            auto *form = new TProgressForm(m_splashScreen, tr("Database upgrade in progress"),
                                           busyWithoutCancel, TLongTaskProgress::animationHourglass);
            form->show();
            QCoreApplication::processEvents(repaintOnly);
            upgradeError = TDatabase::upgradeLocalDatabase(
                db, schema, schemaVersion, content, 0, [form](int value, int maximum) {
                    form->setProgressValueMaximum(value, maximum);
                    QCoreApplication::processEvents(repaintOnly);
                });
            form->close();
            QCoreApplication::processEvents(repaintOnly);
            form->deleteLater();
        } else {
            const QPointer<TProgressForm> shared = TLongRunningTask::sharedProgressForm;
            upgradeError = TDatabase::upgradeLocalDatabase(
                db, schema, schemaVersion, content, 0, [shared](int value, int maximum) {
                    if (shared)
                        shared->setProgressValueMaximum(value, maximum);
                });
        }
        if (!upgradeError.isEmpty())
            return result.setDatabaseError(tr("Local database upgrade failed."), upgradeError);
        if (!TDatabase::readVersions(result, db, schema, content)) {
            result.wrap(tr("Cannot get local database version after upgrade."));
            return false;
        }
    }

    if (schema <= schemaVersion) {
        settings->localDatabaseVersion = schema;
        settings->localContentVersion = content;
        return true;
    }
    return result.setDatabaseError(
        laterVersionText(tr("Your local database is a later version than this version of the "
                            "software supports.")),
        QString());
}

bool TProgramStartup::connectNetworkDatabase(TTaskResult &result, const QString &connectionName,
                                             QSqlDatabase &db)
{
    TProgramSettings *settings = TProgramSettings::instance();
    TDatabase::addNetworkConnection(db, connectionName, settings->databaseServer,
                                    settings->databaseName, settings->databaseLoginName,
                                    settings->databasePassword, settings->databasePort);
    if (!db.open())
        return result.setDatabaseError(tr("Connect to network database has failed."),
                                       db.lastError().text());

    const int version = TDatabase::readDatabaseVersion(result, db);
    if (!result.isOk()) {
        result.wrap(tr("Getting the network database version has failed."));
        return false;
    }
    if (version == schemaVersion) {
        settings->serverLogin = true;
        return true;
    }
    if (version < schemaVersion) {
        // A school's server is upgraded by its administrator, never from here.
        return result.setDatabaseError(
            tr("Your network database needs to be upgraded to suit this version of %1.")
                    .arg(settings->appName())
                + QLatin1String("\n\n")
                + tr("Your system administrator will need to download the dbUpgrade utility for "
                     "your server from:")
                + QLatin1String("\n\n") + supportPageAddress(),
            QString());
    }
    return result.setDatabaseError(
        laterVersionText(tr("Your network database is a later version than this version of the "
                            "software supports.")),
        QString());
}

bool TProgramStartup::askUseLocalDatabase(TTaskResult &result)
{
    return IMessageRoutines::questionWithDetails(
        m_splashScreen, tr("Network Database Error"),
        tr("%1 can't connect to your network database.  Do you wish to use the local database "
           "on this computer?")
            .arg(TProgramSettings::instance()->appName()),
        result, QString(), QString(), QMessageBox::No, QString());
}

namespace {

// The texts that tell a changed connection from a restored one.
struct ReconnectTexts
{
    QString network;
    QString local;
};

bool reconnect(TProgramStartup &startup, QSqlDatabase &main, QSqlDatabase &local,
               QWidget *parent, const ReconnectTexts &texts)
{
    TTaskResult result;
    QString localName = TProgramStartup::mainConnectionName;
    const TProgramSettings *settings = TProgramSettings::instance();
    if (!settings->databaseCloud && settings->databaseRemote) {
        if (!startup.connectNetworkDatabase(result, TProgramStartup::mainConnectionName, main)) {
            IMessageRoutines::showError(parent, TProgramStartup::tr("Network Database Error"),
                                        texts.network, result, false);
            return false;
        }
        localName = TProgramStartup::localConnectionName;
    }
    if (!startup.connectLocalDatabase(result, localName, local)) {
        IMessageRoutines::showError(parent, TProgramStartup::tr("Local Database Error"),
                                    texts.local, result, true);
        return false;
    }
    if (localName == TProgramStartup::mainConnectionName)
        main = local;
    return true;
}

} // namespace

bool TProgramStartup::reconnectDatabases(QSqlDatabase &main, QSqlDatabase &local, QWidget *parent)
{
    return reconnect(*this, main, local, parent,
                     {tr("We couldn't connect to the network database using the information "
                         "specified.  Please check your settings."),
                      tr("We couldn't connect to the local database!")});
}

bool TProgramStartup::restoreDatabases(QSqlDatabase &main, QSqlDatabase &local, QWidget *parent)
{
    return reconnect(*this, main, local, parent,
                     {tr("We couldn't reconnect to the network database!"),
                      tr("We couldn't reconnect to the local database!")});
}

bool TProgramStartup::connectCloud(QSqlDatabase &db, QWidget *parent,
                                   const QString &connectionName, const QString &school,
                                   const QString &user, const QString &password,
                                   QSqlDatabase *updateDb)
{
    TProgramSettings *settings = TProgramSettings::instance();
    settings->serverLogin = true;
    TDatabase::addCloudConnection(db, connectionName, school, user, password, settings->appNum(),
                                  settings->cloudV2UseSSL, settings->cloudHostUrl);
    return checkCloudConnection(db, parent, updateDb);
}

bool TProgramStartup::connectCloudToken(QSqlDatabase &db, QWidget *parent,
                                        const QString &connectionName, const QString &serverUrl,
                                        const QString &token, QSqlDatabase *updateDb)
{
    TProgramSettings *settings = TProgramSettings::instance();
    settings->serverLogin = true;
    TDatabase::addCloudTokenConnection(db, connectionName, serverUrl, token, settings->appNum(),
                                       settings->cloudV2UseSSL);
    return checkCloudConnection(db, parent, updateDb);
}

namespace {

// Brings the local content up to the version the cloud service requires.
bool updateCloudContent(QWidget *parent, const QSqlDatabase &database, int cloudContent)
{
    TContentUpdate update(parent, database);
    const TTaskResult result = update.run(cloudContent);
    if (result.isOk())
        return true;
    IMessageRoutines::showError(parent, TProgramStartup::tr("Cloud Service Error"),
                                TProgramStartup::tr("An error has occurred while updating content."),
                                result, true);
    return false;
}

// Fetches the browser content when the settings want it.
bool fetchBrowserContent(QWidget *parent)
{
    TProgramSettings *settings = TProgramSettings::instance();
    if (!settings->wantsBrowserContent())
        return true;
    TTaskResult result;
    QByteArray json;
    if (getSmallFile(result, parent, TProgramStartup::tr("Checking browser content"),
                     settings->browserContentFileUrl(), json)) {
        settings->loadBrowserContent(result, json);
    }
    if (result.isOk())
        return true;
    IMessageRoutines::showError(parent, TProgramStartup::tr("Cloud Service Error"),
                                TProgramStartup::tr("An error has occurred while fetching browser content."),
                                true);
    return false;
}

} // namespace

bool TProgramStartup::checkCloudConnection(QSqlDatabase &db, QWidget *parent,
                                           QSqlDatabase *updateDb)
{
    TProgramSettings *settings = TProgramSettings::instance();
    settings->applyProxy();
    const QString errorCaption = tr("Cloud Service Error");

    TTaskResult result;
    TCloudLoginInfo loginInfo;
    if (auto *driver = qobject_cast<THttpIBase::Driver *>(db.driver())) {
        db.open();
        result = driver->lastResult();
        driver->loginInfo(loginInfo);
    } else {
        result.setError(tr("No database driver for cloud connection."),
                        TTaskResult::SqlConnectionError, QString());
    }

    if (result.isOk()) {
        int schema = -1;
        int content = -1;
        if (!TDatabase::readVersions(result, db, schema, content)) {
            IMessageRoutines::showError(parent, errorCaption,
                                        tr("Cannot get cloud service version."), result, true);
            return false;
        }
        const QString appName = settings->appName();
        const QString download = downloadPageAddress();
        const QString schoolDownload = download + schoolCodeQuery + settings->cloudSchool;
        if (schema < schemaVersion) {
            showCloudVersionError(
                parent, tr("You have a later version of %1 than your cloud service supports.<p>"
                           "Your cloud service needs to be upgraded to suit this version of %1 "
                           "(%2).<p>Download the correct version of %1 for your cloud service "
                           "from <a href=\"%3\">%4</a>.<p>")
                            .arg(appName, TProgramVersion::instance()->version(), schoolDownload,
                                 download));
            return false;
        }
        if (schema > schemaVersion) {
            showCloudVersionError(
                parent, tr("Your cloud service requires a later version of %1.<p>Download the "
                           "correct version of %1 for your cloud service from "
                           "<a href=\"%2\">%3</a>.<p>")
                            .arg(appName, schoolDownload, download));
            return false;
        }
        loginInfo.contentVersion = content;
        settings->setCloudLoginInfo(loginInfo);
        if (content < settings->localContentVersion) {
            IMessageRoutines::showError(
                parent, errorCaption,
                tr("Cloud content version %1, precedes local content version %2.")
                    .arg(content)
                    .arg(settings->localContentVersion),
                true);
            return false;
        }
        if (settings->localContentVersion < content
            && !updateCloudContent(parent, updateDb ? *updateDb : db, content)) {
            return false;
        }
        return fetchBrowserContent(parent);
    }

    if (!settings->cloudHostUrl.isEmpty()) {
        settings->cloudHostUrl.clear();
        settings->writeCloudSettings(false);
    }
    const int type = result.code();
    if (result.message().isEmpty())
        result.setError(tr("Error type %1 received without error message.").arg(type),
                        TTaskResult::GeneralError, result.detail());
    showCloudRefusal(parent, type, result);
    return false;
}

void TProgramStartup::readLaunchArguments()
{
    parseLaunchArguments(QCoreApplication::arguments());
}

bool TProgramStartup::parseLaunchArguments(const QStringList &arguments)
{
    // The URL type writes every scheme in lower case, so the scheme's case
    // is checked on the argument's own text.
    const QString appName = TProgramSettings::instance()->appNameLower();
    for (const QString &argument : arguments) {
        if (argument.startsWith(appName) && parseLaunchUrl(QUrl(argument, QUrl::TolerantMode)))
            return true;
    }
    return false;
}

bool TProgramStartup::parseLaunchUrl(const QUrl &url)
{
    if (!url.isValid())
        return false;
    TProgramSettings *settings = TProgramSettings::instance();
    const QString appName = settings->appNameLower();
    if (appName.isEmpty() || !url.scheme().startsWith(appName))
        return false;
    const QUrlQuery query(url);
    if (!query.hasQueryItem(tokenItem))
        return false;

    QUrl server = url;
    server.setScheme(launchScheme);
    server.setQuery(QString());
    if (!isConfiguredCloudServer(server)) {
        qCWarning(lcProgramStartup) << "Launch URL for a server that is not configured:"
                                    << server.host();
        return false;
    }

    m_launchToken = query.queryItemValue(tokenItem, QUrl::PrettyDecoded);
    m_tokenLaunch = true;
    settings->databaseCloud = true;
    m_launchServerUrl = server.toString();
    return true;
}

bool TProgramStartup::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qApp && event->type() == QEvent::FileOpen)
        return parseLaunchUrl(static_cast<QFileOpenEvent *>(event)->url());
    return TProgramStartupBase::eventFilter(watched, event);
}
