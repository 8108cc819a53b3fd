// The values of the last cloud login, the browser content and the proxy.

#include "data/settings/programsettings.h"

#include "cloud/cloudlogininfo.h"
#include "core/base/taskresult.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>

namespace {

// Values of a course's TARGET_PLATFORM.
constexpr int desktopPlatform = 0;
constexpr int browserPlatform = 1;

} // namespace

void TProgramSettings::setCloudLoginInfo(const TCloudLoginInfo &info)
{
    cloudPrograms = info.programs;
    cloudUserNum = info.userNum;
    cloudHostUrl = info.host;
    cloudLoginName = info.loginName;
    cloudPassword = info.password;
    cloudSessionId = info.sessionId;
    cloudContentVersion = info.contentVersion;
    mediaServerUrls = info.downloadUrls;
    cloudMediaSizeLimit = info.mediaItemSizeLimit;
    cloudMediaSizeWarningLimit = info.mediaItemSizeWarningLimit;
    cloudHasLtiData = info.hasLtiData;
    cloudLtiLaunch.readXml(info.ltiData);
    cloudBrowserEnabled = info.browserEnabled;
    cloudLaunchChooser = info.lmsLaunchChooser;

    // Without an entry for this application nothing of an earlier login's
    // entry may stay: its languages and rights go back to the defaults. The
    // audio import switch belongs to the settings file, not to the answer.
    const bool audioImport = currentCloudProgram.enable_audio_import;
    if (!findCloudProgramEntry(m_appNum, currentCloudProgram))
        currentCloudProgram = TCloudProgramEntry();
    currentCloudProgram.enable_audio_import = audioImport;
}

bool TProgramSettings::findCloudProgramEntry(int programId, TCloudProgramEntry &entry) const
{
    for (const TCloudProgramEntry &program : cloudPrograms) {
        if (program.programId == programId) {
            entry = program;
            return true;
        }
    }
    entry.programId = -1;
    return false;
}

bool TProgramSettings::loadBrowserContent(TTaskResult &result, const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (document.isNull()) {
        const int zero = json.indexOf('\0');
        const QString text = QString::fromUtf8(zero < 0 ? json : json.left(zero));
        return result.setError(tr("Error loading browser content at offset %1.").arg(error.offset),
                               TTaskResult::GeneralError,
                               error.errorString() + QStringLiteral("\n\n") + text);
    }
    if (!document.isObject())
        return result.setError(tr("Browser content is not an object."),
                               TTaskResult::GeneralError, QString());

    const QJsonObject content = document.object();
    browserLibrary = content.value(QStringLiteral("library")).toBool(false);
    browserTopicSet.clear();
    const QJsonArray topics = content.value(QStringLiteral("topics")).toArray();
    for (const QJsonValue &topic : topics)
        browserTopicSet.insert(topic.toInt());
    return true;
}

quint32 TProgramSettings::mediaItemSizeLimit() const
{
    return databaseCloud ? quint32(cloudMediaSizeLimit) : media_item_size_limit;
}

quint32 TProgramSettings::mediaItemSizeWarningLimit() const
{
    return databaseCloud ? quint32(cloudMediaSizeWarningLimit) : media_item_size_warning_limit;
}

bool TProgramSettings::helpAllowed() const
{
    const TCloudProgramEntry &program = currentCloudProgram;
    if (databaseCloud && program.programId >= 0 && !program.show_help)
        return false;
    return !LANG_CURRENT.startsWith(QLatin1String("zh_"));
}

bool TProgramSettings::browserModeActive() const
{
    return databaseCloud && cloudBrowserEnabled && (!browserTopicSet.isEmpty() || browserLibrary);
}

bool TProgramSettings::browserContentEmpty() const
{
    return databaseCloud && cloudBrowserEnabled && browserTopicSet.isEmpty() && !browserLibrary;
}

QString TProgramSettings::browserContentFileUrl() const
{
    return browser_content_url + QStringLiteral("browser_content.json");
}

bool TProgramSettings::browserLtiData() const
{
    return browserModeActive() && cloudHasLtiData;
}

bool TProgramSettings::browserShowsLaunchChooser() const
{
    if (!browserModeActive())
        return false;
    return cloudHasLtiData ? cloudLaunchChooser : true;
}

bool TProgramSettings::browserPlatformAvailable() const
{
    return browserPlatformOffered() && (!ltiLaunched() || cloudLaunchChooser);
}

int TProgramSettings::defaultTargetPlatform() const
{
    return browserPlatformOffered() && ltiLaunched() ? browserPlatform : desktopPlatform;
}

bool TProgramSettings::browserPlatformOffered() const
{
    return databaseCloud && cloudBrowserEnabled;
}

bool TProgramSettings::libraryAvailable() const
{
    return !databaseCloud || !cloudBrowserEnabled || browserLibrary;
}

QSet<int> TProgramSettings::browserTopics() const
{
    return databaseCloud && cloudBrowserEnabled ? browserTopicSet : QSet<int>();
}

void TProgramSettings::applyProxy() const
{
    if (!proxy.proxyEnabled) {
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        return;
    }
    QNetworkProxy networkProxy(proxy.proxyType == TProxySettings::Socks5
                                   ? QNetworkProxy::Socks5Proxy
                                   : QNetworkProxy::HttpProxy,
                               proxy.proxyHost, proxy.proxyPort);
    if (proxy.proxyUseAuth) {
        networkProxy.setUser(proxy.proxyUsername);
        networkProxy.setPassword(proxy.proxyPassword);
    }
    QNetworkProxy::setApplicationProxy(networkProxy);
}
