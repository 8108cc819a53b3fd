/*
 * Turns help requests into remote-control commands for a separate viewer process. setCollection()
 * derives the collection file and the namespace from application, language and major version, and
 * setting the file also clears the viewer's cached copy. showPage() builds a page address from the
 * namespace, starts the viewer when none runs and writes the command to its standard input; the
 * topic methods end there too. The collection path reaches the viewer only as a start argument, so
 * setCollection() stops the process and the next request starts a new one.
 */
#include "core/helpsystem.h"

#include "core/base/childprocessfiles.h"
#include "core/base/filehelpers.h"
#include "core/base/languagecode.h"
#include "core/base/programversion.h"
#include "core/messageroutines.h"
#include "data/db/resourcesearchpaths.h"
#include "data/settings/programsettings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>

namespace {

Q_LOGGING_CATEGORY(lcHelp, "help")

TSingleton<THelpSystem> helpSystem;

const QString fallbackLanguage = QStringLiteral("en_US");
// The maker's reverse-domain prefix; the help build gives the collections
// the same namespace.
const QString makerDomainPrefix = QStringLiteral("net.velmora");
const QString makerWebSite = QStringLiteral("https://www.velmora.net");
const QString makerWebHost = QStringLiteral("www.velmora.net");

int majorVersion()
{
    return TProgramVersion::instance()->versionNumbers()[0];
}

// Whether path names an existing entry strictly inside folder, after links
// are resolved.
bool isInsideFolder(const QString &path, const QString &folder)
{
    // canonicalFilePath() is empty for an entry that does not exist, so a missing path or folder
    // gives false.
    const QString canonicalPath = QFileInfo(path).canonicalFilePath();
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    // The slash keeps out siblings that share the prefix: with the folder /a/b, /a/bc fails and
    // /a/b/c passes, while /a/b itself fails too.
    return !canonicalPath.isEmpty() && !canonicalFolder.isEmpty()
           && canonicalPath.startsWith(canonicalFolder + QLatin1Char('/'));
}

} // namespace

// applicationDirPath() needs the application object, so that must exist before the help system is
// made.
THelpSystem::THelpSystem()
    : m_viewerProcess(new QProcess(this)),
      m_viewerProgram(QCoreApplication::applicationDirPath() + QDir::separator()
                      + QStringLiteral("Assistant"))
{
}

THelpSystem::~THelpSystem()
{
    stopViewer();
}

THelpSystem *THelpSystem::instance()
{
    return helpSystem.instance();
}

void THelpSystem::destroyInstance()
{
    helpSystem.destroy();
}

QString THelpSystem::collectionPath(const QString &appName, const QString &language, int major)
{
    // Only the application name is lower-cased: "Demo", 5 and "de_DE" give "demo5-de_DE.qhc".
    return resourcesFolder() + QLatin1Char('/')
           + QStringLiteral("%1%2-%3.qhc").arg(appName.toLower()).arg(major).arg(language);
}

QString THelpSystem::webSiteAddress()
{
    return makerWebSite;
}

QString THelpSystem::viewerCacheFolder()
{
    // clearViewerCache() appends file names directly, so the closing slash has to stay.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/QtProject/Assistant/");
}

void THelpSystem::setCollection(const QString &appName, const QString &language)
{
    const int major = majorVersion();
    // The code becomes part of a file name that is also cleared from the
    // viewer's cache: a malformed one falls back to English.
    const QString code = isWellFormedLanguageCode(language) ? language : fallbackLanguage;
    QString path = collectionPath(appName, code, major);
    // The fallback path is taken without a check of its own; setCollectionFile() records whether
    // it exists.
    if (!QFileInfo::exists(path))
        path = collectionPath(appName, fallbackLanguage, major);
    setCollectionFile(path);
    // The name keeps its case here, unlike in the file name: "Demo" and major version 5 end the
    // namespace in ".Demo.5".
    m_helpNamespace = QStringLiteral("%1.%2.%3").arg(makerDomainPrefix, appName).arg(major);
    stopViewer();
}

void THelpSystem::setCollectionFile(const QString &path)
{
    m_collectionFile = path;
    TProgramSettings::instance()->helpCollectionInstalled = QFileInfo::exists(path);
    clearViewerCache();
}

void THelpSystem::setNamespace(const QString &helpNamespace)
{
    m_helpNamespace = helpNamespace;
}

void THelpSystem::setViewerProgram(const QString &program)
{
    m_viewerProgram = program;
}

void THelpSystem::showPage(const QString &page, const QString &base)
{
    if (!TProgramSettings::instance()->helpAllowed()) {
        const QString text =
            tr("Help not presently available.  Please contact %1.")
                .arg(QCoreApplication::organizationName())
            + QStringLiteral("<br><a href=\"%1\">%2</a>").arg(makerWebSite, makerWebHost);
        IMessageRoutines::showWarning(QApplication::activeWindow(), tr("Show Help"), text);
        return;
    }

    QString address = QStringLiteral("qthelp://") + (base.isEmpty() ? m_helpNamespace : base)
                      + QStringLiteral("/doc");
    // With or without a leading slash, "a.html" ends up as "/doc/a.html".
    if (!page.startsWith(QLatin1Char('/')))
        address += QLatin1Char('/');
    address += page;

    const QString error = ensureViewerStarted();
    if (!error.isEmpty()) {
        IMessageRoutines::showError(QApplication::activeWindow(), tr("Show Help"),
                                    error + QLatin1Char('\n') + m_viewerProcess->errorString(),
                                    false);
        return;
    }
    sendCommand(QStringLiteral("hide index;setSource ") + address);
}

void THelpSystem::showTopicHelp(const QString &topic)
{
    showPage(QStringLiteral("/topics/") + topic.toLower() + QStringLiteral(".html"));
}

void THelpSystem::showTopicDrillHelp(const QString &topic)
{
    showPage(QStringLiteral("/topics/") + topic.toLower() + QStringLiteral("_d.html"));
}

QString THelpSystem::ensureViewerStarted()
{
    if (m_viewerProcess->state() != QProcess::NotRunning)
        return QString();

    m_viewerProcess->setProcessChannelMode(QProcess::ForwardedChannels);
    // Has to precede start(), when the child would inherit the open files.
    keepFilesFromChildProcesses();
    // Without -enableRemoteControl the viewer would not read the commands sendCommand() writes.
    m_viewerProcess->start(m_viewerProgram,
                           {QStringLiteral("-enableRemoteControl"),
                            QStringLiteral("-collectionFile"), m_collectionFile},
                           QIODevice::ReadWrite);
    // Blocks for up to 30 seconds, and only until the process exists; a command written before the
    // viewer reads its input waits in the pipe.
    if (m_viewerProcess->waitForStarted(30000))
        return QString();

    const QString error = tr("Help System.  Could not start Qt Assistant from %1.")
                              .arg(m_viewerProgram);
    qCWarning(lcHelp).noquote() << error << m_viewerProcess->errorString();
    return error;
}

void THelpSystem::sendCommand(const QString &command)
{
    if (m_viewerProcess->state() != QProcess::Running)
        return;
    QByteArray bytes = command.toUtf8();
    // The zero byte ends the command; append() counts it in the size, so write() sends it too.
    bytes.append('\0');
    m_viewerProcess->write(bytes);
}

// The viewer works on a copy of the collection and a search index beside
// it; both go so that the next viewer reads the collection afresh. Nothing
// outside the cache folder is ever touched.
void THelpSystem::clearViewerCache()
{
    const QString folder = viewerCacheFolder();
    const QFileInfo collection(m_collectionFile);
    if (collection.fileName().isEmpty())
        return;
    QFile::remove(folder + collection.fileName());

    const QString baseName = collection.baseName();
    const QString indexFolder = folder + QLatin1Char('.') + baseName;
    // "demo5-de_DE.qhc" has its index in ".demo5-de_DE". An empty base name would leave ".", the
    // cache folder itself, and a link leading elsewhere fails isInsideFolder().
    if (!baseName.isEmpty() && isInsideFolder(indexFolder, folder))
        removeDirectoryContents(indexFolder);
}

void THelpSystem::stopViewer()
{
    if (m_viewerProcess->state() == QProcess::NotRunning)
        return;
    m_viewerProcess->terminate();
    // A viewer that does not quit would keep the next one from starting.
    if (!m_viewerProcess->waitForFinished(3000)) {
        // terminate() is a request the viewer may ignore; kill() is not, and the second wait lets
        // the state reach NotRunning before a new start. The whole stop can block for about 6
        // seconds.
        m_viewerProcess->kill();
        m_viewerProcess->waitForFinished(3000);
    }
}
