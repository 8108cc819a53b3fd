// The road on which every request of the cloud driver travels: the request
// document out, the nested wait with its progress window, cancel and
// time-out, and the checked answer back.
#include "cloud/httpibase.h"

#include "cloud/answercheck.h"
#include "cloud/cloudprotocol.h"
#include "cloud/driverui.h"
#include "core/base/programversion.h"
#include "core/base/scrambler.h"
#include "data/settings/programsettings.h"

#include <QCoreApplication>
#include <QDomElement>
#include <QDomProcessingInstruction>
#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QThread>
#include <QUrl>

namespace THttpIBase {

namespace {

constexpr int transportMsPerSecond = 1000;
// A request answered within this time shows no progress window of the driver's own.
constexpr int transportProgressDelayMs = 1000;
constexpr int transportIndent = 1;
const QString transportHttpScheme = QStringLiteral("http:");
const QString transportHttpsScheme = QStringLiteral("https:");
const QString transportSchemeSeparator = QStringLiteral("//");
const QString transportLocalHost = QStringLiteral("localhost");

// False as well when there is no application object, so no window is made then.
bool isMainThread()
{
    return QCoreApplication::instance()
           && QThread::currentThread() == QCoreApplication::instance()->thread();
}

QString joined(const QStringList &names)
{
    return names.join(QStringLiteral(", "));
}

} // namespace

void Driver::setUpTransport()
{
    // Qt can pass a list of this type through a queued connection only once it is registered.
    qRegisterMetaType<QList<QSslError>>("QList<QSslError>");
    m_killTimer.setSingleShot(true);
    // sendRequest gives the interval anew at each start, so a responseTimeout changed later, in
    // seconds, takes effect with the next request.
    m_killTimer.setInterval(responseTimeout * transportMsPerSecond);
    m_progressTimer.setSingleShot(true);
    m_progressTimer.setInterval(transportProgressDelayMs);
    connect(&m_killTimer, &QTimer::timeout, this, &Driver::networkKill);
    connect(&m_progressTimer, &QTimer::timeout, this, &Driver::networkShowProgress);
    connect(&m_network, &QNetworkAccessManager::sslErrors, this, &Driver::networkSslErrors);
    // Loaded now, so that the first request does not wait for them.
    QSslConfiguration::defaultConfiguration().caCertificates();
}

// Adds the certificates of the configured file to those trusted by default. An empty path is no
// error and leaves the defaults alone.
bool Driver::trustCertificateAuthority()
{
    const QString path = TProgramSettings::instance()->cloudCertificateAuthority;
    if (path.isEmpty())
        return true;
    // FixedString takes the path literally; as a wildcard, characters such as "*" or "[" in a file
    // name would be read as a pattern.
    const QList<QSslCertificate> authorities =
        QSslCertificate::fromPath(path, QSsl::Pem, QSslCertificate::PatternSyntax::FixedString);
    // A missing file and one without PEM certificates both give an empty list, hence one message
    // for both.
    if (authorities.isEmpty()) {
        return setError(tr("The cloud server's certificate authority %1 cannot be read: it must "
                           "be a file of PEM certificates.")
                            .arg(path),
                        TTaskResult::SqlConnectionError, QSqlError::ConnectionError);
    }
    // The default configuration, so that the media downloads of the
    // session trust the same server.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // The default configuration outlives the driver, so certificates added by an earlier call are
    // found here and not added twice.
    const QList<QSslCertificate> trusted = configuration.caCertificates();
    for (const QSslCertificate &authority : authorities)
        if (!trusted.contains(authority))
            configuration.addCaCertificate(authority);
    QSslConfiguration::setDefaultConfiguration(configuration);
    return true;
}

// The driver deletes only the form it had made for itself, not the shared one. The form lives on
// the main thread, and deleteLater leaves the deletion to that thread's event loop.
Driver::~Driver()
{
    if (m_progressForm)
        m_progressForm->deleteLater();
}

// The tag name of the root is the operation; sendRequest reads it back from there to check the
// answer. The login values are copied now, so a transaction carries those that held at its begin,
// not at its commit.
QDomDocument Driver::newRequest(const QString &operation) const
{
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = document.createElement(operation);
    root.setAttribute(CloudProtocol::versionAttribute, CloudProtocol::version);
    root.setAttribute(CloudProtocol::schoolAttribute, m_loginInfo.school);
    root.setAttribute(CloudProtocol::programIdAttribute, programNumber);
    root.setAttribute(CloudProtocol::userNumAttribute, m_loginInfo.userNum);
    root.setAttribute(CloudProtocol::sessionIdAttribute, m_loginInfo.sessionId);
    document.appendChild(root);
    return document;
}

// Calls the base class's setLastError on purpose: the override below would replace code by the
// general one for the error's type. Returns false so that a caller can return the call itself.
bool Driver::setError(const QString &text, int code, QSqlError::ErrorType type)
{
    QSqlDriver::setLastError(QSqlError(text, QString(), type));
    m_lastResult.setError(text, code, QString());
    return false;
}

// setError stores no detail text, so the whole failure is put in place afterwards.
bool Driver::setFailure(const TTaskResult &failure, QSqlError::ErrorType type)
{
    setError(failure.message(), failure.code(), type);
    m_lastResult = failure;
    return false;
}

// An error of type NoError makes the override clear m_lastResult along with the toolkit's error.
void Driver::clearErrors()
{
    setLastError(QSqlError());
    sslErrors.clear();
}

void Driver::setTransactionError(const QString &text)
{
    setLastError(QSqlError(text, QString(), QSqlError::TransactionError));
}

// Keeps the toolkit's error and m_lastResult in step, with the code chosen by the error's type: a
// StatementError becomes SqlStatementError, a type without a case SqlOtherError.
void Driver::setLastError(const QSqlError &error)
{
    // The driver's own errors carry their text as the driver text only.
    const QString text =
        error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
    switch (error.type()) {
    case QSqlError::NoError:
        m_lastResult.clear();
        break;
    case QSqlError::ConnectionError:
        m_lastResult.setError(text, TTaskResult::SqlConnectionError, QString());
        break;
    case QSqlError::StatementError:
        m_lastResult.setError(text, TTaskResult::SqlStatementError, QString());
        break;
    case QSqlError::TransactionError:
        m_lastResult.setError(text, TTaskResult::SqlTransactionError, QString());
        break;
    default:
        m_lastResult.setError(text, TTaskResult::SqlOtherError, QString());
        break;
    }
    QSqlDriver::setLastError(error);
}

QString Driver::normaliseUrl(const QString &address, bool useSsl)
{
    QString rest = address;
    if (rest.startsWith(transportHttpScheme))
        rest.remove(0, transportHttpScheme.size());
    else if (rest.startsWith(transportHttpsScheme))
        rest.remove(0, transportHttpsScheme.size());
    if (!rest.startsWith(transportSchemeSeparator))
        rest.prepend(transportSchemeSeparator);
    return (useSsl ? transportHttpsScheme : transportHttpScheme) + rest;
}

bool Driver::isLoopbackUrl(const QString &url)
{
    const QString host = QUrl(url, QUrl::TolerantMode).host();
    if (host.compare(transportLocalHost, Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// Chooses the progress window for the coming wait and returns which events the nested loop may
// handle. User input is let through only when a shared form offers a cancel; otherwise it is held
// back, so that a click cannot start a second request inside the first.
QEventLoop::ProcessEventsFlags Driver::prepareWait()
{
    // The windows are the logged-in connection's, on the main thread.
    if (m_sharesSession)
        return QEventLoop::ExcludeUserInputEvents;
    const DriverUi *ui = DriverUi::installed();
    QObject *shared = ui ? ui->sharedProgressForm() : nullptr;
    if (shared && ui->offersCancel(shared)) {
        // Connected once per form. Without this test each request would add a connection, and one
        // click would call networkCancelled several times.
        if (m_sharedProgressForm != shared) {
            disconnect(m_cancelConnection);
            m_sharedProgressForm = shared;
            m_cancelConnection = ui->connectCancel(shared, this, [this] { networkCancelled(); });
        }
        return QEventLoop::AllEvents;
    }
    if (ui && !shared && isMainThread()) {
        // Made once and kept for later requests. It is only prepared here; networkShowProgress
        // shows it if the wait lasts long enough.
        if (!m_progressForm)
            m_progressForm = ui->createProgressForm(tr("Accessing server"));
        ui->rearm(m_progressForm);
        m_progressTimer.start(transportProgressDelayMs);
    }
    return QEventLoop::ExcludeUserInputEvents;
}

// Sends one request and returns only when it is answered, timed out, cancelled or refused, running
// a nested event loop meanwhile. True means that answer holds a parsed document whose root passed
// the check for this operation; false means that lastResult tells why not.
bool Driver::sendRequest(const QDomDocument &request, QDomDocument &answer)
{
    const QString operation = request.documentElement().tagName();
    // m_eventLoop is set just while a request waits. Code run by the nested loop can get here
    // again, and lastOperation then still names the waiting request.
    if (m_eventLoop) {
        // The waiting request shares lastResult and so fails with this one.
        return setError(tr("Recursive cloud request with %1, last %2").arg(operation, lastOperation),
                        TTaskResult::InternalRequestError, QSqlError::StatementError);
    }
    m_lastResult.clear();
    sslErrors.clear();
    lastOperation = operation;
    if (!useSsl && !isLoopbackUrl(serverUrl)) {
        // Without SSL the body is merely scrambled with a key every client
        // holds; only the local service may be reached that way.
        return setError(tr("SSL is required to reach the cloud server %1.").arg(serverUrl),
                        TTaskResult::SqlConnectionError, QSqlError::ConnectionError);
    }

    const QEventLoop::ProcessEventsFlags flags = prepareWait();
    QByteArray body = request.toByteArray(transportIndent);
    answer.clear();
    if (!useSsl)
        scrambleBytes(body, cloudScrambleKey());

    QNetworkRequest httpRequest(QUrl(serverUrl, QUrl::TolerantMode));
    httpRequest.setRawHeader(QByteArrayLiteral("User-Agent"),
                             TProgramVersion::instance()->userAgent().toUtf8());
    httpRequest.setHeader(QNetworkRequest::ContentTypeHeader, CloudProtocol::contentType);
    if (m_reply)
        m_reply->deleteLater();
    m_reply = m_network.post(httpRequest, body);
    ++m_requestCount;
    connect(m_reply, &QNetworkReply::finished, this, &Driver::networkFinished);
    m_killTimer.start(responseTimeout * transportMsPerSecond);

    {
        QEventLoop loop;
        // The pointer lets the slots end the wait. It is set back to null before the loop goes out
        // of scope, so no slot can reach a destroyed loop.
        m_eventLoop = &loop;
        // The reply may have finished (refused at once) before the loop ran.
        if (!m_reply->isFinished())
            loop.exec(flags);
        m_eventLoop = nullptr;
    }
    m_killTimer.stop();
    m_progressTimer.stop();
    const DriverUi *ui = DriverUi::installed();
    if (ui && m_progressForm && isMainThread())
        ui->hideNow(m_progressForm);

    QByteArray received;
    // A time-out or cancel has already left its error in m_lastResult. The reply is then not read,
    // so that the error of the aborted transfer does not take the place of "User cancelled".
    if (m_lastResult.isOk())
        takeReply(received);
    if (m_reply)
        m_reply->deleteLater();
    m_reply = nullptr;
    if (!m_lastResult.isOk())
        return false;

    TTaskResult check;
    // A cancel during parsing writes to m_lastResult, which is handed in for that reason. The
    // parser's own failure is stored only when no such error is there already.
    if (!AnswerCheck::parse(check, received, answer, m_lastResult, flags)) {
        if (m_lastResult.isOk())
            setFailure(check, QSqlError::StatementError);
        return false;
    }
    // A cancel that came while the last piece was parsed still counts.
    if (!m_lastResult.isOk())
        return false;
    if (!AnswerCheck::checkRoot(check, answer, operation)) {
        setFailure(check, QSqlError::StatementError);
        // A session that timed out before its quit has ended as asked.
        if (check.code() == CloudProtocol::SessionTimeout
            && operation != CloudProtocol::quitOperation && !m_sharesSession) {
            if (ui)
                ui->showFatalError(tr("Cloud session timeout"), check.message());
            else
                QCoreApplication::quit();
        }
        return false;
    }
    return true;
}

bool Driver::takeReply(QByteArray &body)
{
    if (m_reply->error() != QNetworkReply::NoError) {
        // The toolkit says only that the handshake failed; the user is told why.
        const QString message =
            sslErrors.isEmpty()
                ? m_reply->errorString()
                : tr("The cloud server's certificate is refused: %1").arg(sslErrors.join(
                      QStringLiteral("; ")));
        // The user reads the message, while the SSL errors and the trusted certificates go into
        // the detail.
        TTaskResult failure(message, TTaskResult::NetworkError, sslReport());
        return setFailure(failure, QSqlError::ConnectionError);
    }
    body = AnswerCheck::plainBody(m_reply->readAll());
    // The headers are collected before the check, so that it can quote them when the body is
    // refused.
    QString headers = QStringLiteral("HTTP headers:\n");
    for (const QNetworkReply::RawHeaderPair &header : m_reply->rawHeaderPairs())
        headers += QString::fromUtf8(header.first) + QStringLiteral(": ")
                   + QString::fromUtf8(header.second) + QLatin1Char('\n');
    TTaskResult check;
    if (!AnswerCheck::checkBody(check, body, headers)) {
        // Message and code stay as the check gave them; only the detail grows, and by nothing when
        // there were no SSL errors.
        check.setError(check.message(), check.code(), check.detail() + sslReport());
        return setFailure(check, QSqlError::ConnectionError);
    }
    return true;
}

// Empty without SSL errors, so callers append it unasked. The certificates listed are those
// trusted by default, including the ones trustCertificateAuthority added, which shows whether the
// expected authority was loaded.
QString Driver::sslReport() const
{
    if (sslErrors.isEmpty())
        return QString();
    QString report = QStringLiteral("\nSSL errors:\n") + sslErrors.join(QLatin1Char('\n'))
                     + QStringLiteral("\n\nCertificates:\n");
    const QList<QSslCertificate> certificates =
        QSslConfiguration::defaultConfiguration().caCertificates();
    for (const QSslCertificate &certificate : certificates) {
        QString suffix;
        if (certificate.isBlacklisted())
            suffix += tr(" blacklisted");
        if (certificate.isNull())
            suffix += tr(" null");
        // One call with several arguments fills all places at once, so a "%1" inside a
        // certificate's name is not taken for a place.
        report += QStringLiteral("O=%1, CN=%2 (%3 - %4)%5\n")
                      .arg(joined(certificate.issuerInfo(QSslCertificate::Organization)),
                           joined(certificate.issuerInfo(QSslCertificate::CommonName)),
                           certificate.effectiveDate().date().toString(Qt::TextDate),
                           certificate.expiryDate().date().toString(Qt::TextDate), suffix);
    }
    return report;
}

// Only ends the wait; sendRequest reads the reply afterwards. The loop pointer is null when the
// reply finishes outside the wait.
void Driver::networkFinished()
{
    if (m_eventLoop)
        m_eventLoop->quit();
}

void Driver::networkKill()
{
    // Without a waiting request there is nothing to time out, and an error set now would belong to
    // no request.
    if (!m_eventLoop)
        return;
    setError(tr("Request has timed-out"), TTaskResult::CloudRequestTimedOut,
             QSqlError::ConnectionError);
    m_eventLoop->quit();
}

void Driver::networkCancelled()
{
    // Set even when no loop is running, unlike in networkKill: a cancel during parsing comes after
    // the wait has ended, and sendRequest finds it by this error.
    setError(tr("User cancelled"), TTaskResult::Cancelled, QSqlError::ConnectionError);
    if (!m_eventLoop)
        return;
    m_eventLoop->quit();
    // Aborting makes the reply finish, which calls networkFinished and a second quit; that changes
    // nothing.
    if (m_reply)
        m_reply->abort();
}

void Driver::networkShowProgress()
{
    const DriverUi *ui = DriverUi::installed();
    // Tested again because things may have changed since the timer was started: a shared form may
    // have appeared, or the wait may be over.
    if (ui && !ui->sharedProgressForm() && m_progressForm && m_eventLoop)
        ui->show(m_progressForm);
}

// Only notes the errors for takeReply and sslReport. As they are not ignored here, the handshake
// fails and the request ends with a network error.
void Driver::networkSslErrors(QNetworkReply *, const QList<QSslError> &errors)
{
    for (const QSslError &error : errors) {
        const QSslCertificate certificate = error.certificate();
        sslErrors.append(QStringLiteral("%1 [O: %2, CN: %3]")
                             .arg(error.errorString(),
                                  joined(certificate.issuerInfo(QSslCertificate::Organization)),
                                  joined(certificate.issuerInfo(QSslCertificate::CommonName))));
    }
}

} // namespace THttpIBase
