// Opening a cloud connection: the login with its server walk and redirect,
// and the start answer taken into the login record.

#include "cloud/httpibase.h"

#include "cloud/cloudprotocol.h"
#include "cloud/httpibasecodec.h"
#include "core/base/numberhelpers.h"
#include "data/settings/programsettings.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QGuiApplication>
#include <QScreen>
#include <QSqlError>
#include <QThread>
#include <QWindow>

namespace THttpIBase {

namespace {

const QString loginSslOption = QStringLiteral("USE_SSL");
const QString loginTokenOption = QStringLiteral("USE_TOKEN");
const QString redirectAttribute = QStringLiteral("redirecturl");
const QString browserEnabledAttribute = QStringLiteral("browser_enabled");
const QString launchChooserAttribute = QStringLiteral("lms_launch_chooser");
const QString allowedLanguagesAttribute = QStringLiteral("allowed_languages");
const QString contentPacksAttribute = QStringLiteral("content_pack_names");
const QString allowedCoursesAttribute = QStringLiteral("allowed_courses");
const QString allowedSyllabiAttribute = QStringLiteral("allowed_syllabi");
const QString allowedTestsAttribute = QStringLiteral("allowed_tests");
const QString downloadUrlsElement = QStringLiteral("download_urls");
const QString downloadValueElement = QStringLiteral("value");
const QString ltiDataElement = QStringLiteral("lti_data");
const QString monitorWidthElement = QStringLiteral("monitor_width");
const QString monitorHeightElement = QStringLiteral("monitor_height");
const QString pixelRatioElement = QStringLiteral("device_pixel_ratio");
// Significant digits of the device pixel ratio.
constexpr int loginPixelRatioDigits = 6;
constexpr int defaultLoginTimeoutSecs = 30;

void appendLoginTextElement(QDomDocument &document, QDomElement &parent, const QString &name,
                            const QString &text)
{
    QDomElement element = document.createElement(name);
    element.appendChild(document.createTextNode(text));
    parent.appendChild(element);
}

// The screen that shows the active window, the primary one without it;
// null in a program without a screen.
QScreen *loginScreen()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return nullptr;
    if (const QWindow *window = QGuiApplication::focusWindow())
        return window->screen();
    return QGuiApplication::primaryScreen();
}

TCloudProgramEntry readProgramEntry(const QDomElement &program)
{
    TCloudProgramEntry entry;
    entry.programId = readIntAttribute(program, CloudProtocol::programIdAttribute, -1);
    entry.setAllowedLanguages(program.attribute(allowedLanguagesAttribute));
    for (const QString &flag : CloudProtocol::programFlags) {
        if (bool *value = entry.permissionFlag(flag))
            *value = readBoolAttribute(program, flag, true);
    }
    entry.contentPackNames = program.attribute(contentPacksAttribute);
    entry.allowedCourses = intVectorFromString(program.attribute(allowedCoursesAttribute));
    entry.allowedSyllabi = intVectorFromString(program.attribute(allowedSyllabiAttribute));
    entry.allowedTests = intVectorFromString(program.attribute(allowedTestsAttribute));
    return entry;
}

} // namespace

QStringList Driver::defaultServerUrls()
{
    QStringList servers;
    const QString list = TProgramSettings::instance()->cloud_servers;
    for (const QString &line : list.split(QLatin1Char('\n'))) {
        const QString address = line.trimmed();
        if (!address.isEmpty())
            servers.append(address);
    }
    return servers;
}

bool Driver::open(const QString &db, const QString &user, const QString &password,
                  const QString &host, int port, const QString &connectOptions)
{
    // A connection opened again ends its session first.
    if (isOpen())
        close();
    clearErrors();
    m_readAhead.clear();
    setOpen(false);
    setOpenError(false);
    serverUrl = host;
    tokenMode = connectOptions.contains(loginTokenOption);
    if (tokenMode) {
        loginToken = db;
    } else {
        loginToken.clear();
        m_loginInfo.school = db;
        m_loginInfo.loginName = user;
        m_loginInfo.password = password;
    }
    programNumber = port;
    useSsl = connectOptions.contains(loginSslOption);

    const bool loggedIn = (!useSsl || trustCertificateAuthority()) && login();
    setOpen(loggedIn);
    setOpenError(!loggedIn);
    return loggedIn;
}

void Driver::close()
{
    clearErrors();
    m_readAhead.clear();
    if (m_inTransaction)
        rollbackTransaction();
    // The session is the logged-in connection's to end.
    if (isOpen() && !m_sharesSession)
        endSession();
    setOpen(false);
    setOpenError(false);
}

void Driver::endSession()
{
    // The network is the driver's thread's, and gone with the application.
    if (m_loginInfo.sessionId.isEmpty() || !QCoreApplication::instance()
        || thread() != QThread::currentThread())
        return;
    // The service forgets the session and its media key at once, rather
    // than hours later; one that cannot be told lets it time out.
    QDomDocument answer;
    sendRequest(newRequest(CloudProtocol::quitOperation), answer);
    m_loginInfo.sessionId.clear();
    clearErrors();
}

void Driver::loginInfo(TCloudLoginInfo &out) const
{
    out = m_loginInfo;
    out.host = serverUrl;
}

QDomDocument Driver::startDocument() const
{
    QDomDocument document = newRequest(CloudProtocol::startOperation);
    QDomElement root = document.documentElement();
    if (!loginToken.isEmpty()) {
        root.setAttribute(CloudProtocol::loginTokenAttribute, loginToken);
    } else {
        root.setAttribute(CloudProtocol::loginNameAttribute, m_loginInfo.loginName);
        root.setAttribute(CloudProtocol::passwordAttribute, m_loginInfo.password);
    }
    const QScreen *screen = loginScreen();
    const QSize size = screen ? screen->size() : QSize(0, 0);
    const qreal ratio = screen ? qApp->devicePixelRatio() : 1.0;
    appendLoginTextElement(document, root, monitorWidthElement, QString::number(size.width()));
    appendLoginTextElement(document, root, monitorHeightElement, QString::number(size.height()));
    appendLoginTextElement(document, root, pixelRatioElement,
                           QString::number(ratio, 'g', loginPixelRatioDigits));
    return document;
}

bool Driver::sendStartTo(const QString &address, const QDomDocument &request,
                         QDomDocument &answer)
{
    serverUrl = normaliseUrl(address, useSsl);
    return sendRequest(request, answer);
}

bool Driver::login()
{
    m_loginInfo.clear();
    const QDomDocument request = startDocument();
    QDomDocument answer;

    QString tried;
    bool sent = false;
    if (!serverUrl.isEmpty()) {
        tried = normaliseUrl(serverUrl, useSsl);
        sent = sendStartTo(serverUrl, request, answer);
        if (!sent && !m_lastResult.isNetworkError())
            return false;
    }
    if (!sent && tokenMode) {
        // A token belongs to the server of its launch: it never goes to
        // another one.
        if (serverUrl.isEmpty())
            return setError(tr("No cloud server for the login token."),
                            TTaskResult::InternalRequestError, QSqlError::ConnectionError);
        return false;
    }
    if (!sent) {
        bool walked = false;
        for (const QString &entry : qAsConst(serverList)) {
            if (normaliseUrl(entry, useSsl) == tried)
                continue;
            walked = true;
            sent = sendStartTo(entry, request, answer);
            if (sent || !m_lastResult.isNetworkError())
                break;
        }
        if (!sent) {
            if (!walked && tried.isEmpty())
                return setError(tr("No cloud server to log in to."),
                                TTaskResult::InternalRequestError, QSqlError::ConnectionError);
            return false;
        }
    }

    const QString redirect = answer.documentElement().attribute(redirectAttribute);
    if (!redirect.isEmpty() && normaliseUrl(redirect, useSsl) != serverUrl) {
        QDomDocument redirected;
        if (!sendStartTo(redirect, request, redirected))
            return false;
        answer = redirected;
    }

    const QDomElement root = answer.documentElement();
    const QString version = root.attribute(CloudProtocol::versionAttribute);
    if (version < CloudProtocol::lowestStartVersion)
        return setError(QStringLiteral("Server version %1 is too old for this client. "
                                       "Version %2 is required.")
                            .arg(version, CloudProtocol::lowestStartVersion),
                        TTaskResult::MalformedCloudAnswer, QSqlError::ConnectionError);
    takeStartAnswer(root);
    return true;
}

void Driver::takeStartAnswer(const QDomElement &answer)
{
    m_loginInfo.clear();
    m_loginInfo.userNum = readIntAttribute(answer, CloudProtocol::userNumAttribute, -2);
    m_loginInfo.sessionId = answer.attribute(CloudProtocol::sessionIdAttribute);
    if (answer.hasAttribute(CloudProtocol::schoolAttribute))
        m_loginInfo.school = answer.attribute(CloudProtocol::schoolAttribute);
    responseTimeout = qBound(shortestResponseTimeoutSecs,
                             readIntAttribute(answer, CloudProtocol::responseTimeoutAttribute,
                                              defaultLoginTimeoutSecs),
                             longestResponseTimeoutSecs);
    m_loginInfo.mediaItemSizeLimit =
        readIntAttribute(answer, CloudProtocol::mediaItemSizeLimitAttribute, 0);
    m_loginInfo.mediaItemSizeWarningLimit =
        readIntAttribute(answer, CloudProtocol::mediaItemSizeWarningLimitAttribute, 0);
    m_loginInfo.browserEnabled = readBoolAttribute(answer, browserEnabledAttribute, false);
    m_loginInfo.lmsLaunchChooser = readBoolAttribute(answer, launchChooserAttribute, false);

    for (QDomElement program = answer.firstChildElement(CloudProtocol::programElement);
         !program.isNull(); program = program.nextSiblingElement(CloudProtocol::programElement))
        m_loginInfo.programs.append(readProgramEntry(program));

    const QDomElement downloads = answer.firstChildElement(downloadUrlsElement);
    for (QDomElement value = downloads.firstChildElement(downloadValueElement); !value.isNull();
         value = value.nextSiblingElement(downloadValueElement))
        m_loginInfo.downloadUrls.append(value.text());

    const QDomElement lti = answer.firstChildElement(ltiDataElement);
    m_loginInfo.hasLtiData = !lti.isNull();
    m_loginInfo.ltiData = lti.text();
}

} // namespace THttpIBase
