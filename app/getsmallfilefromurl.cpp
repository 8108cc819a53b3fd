#include "app/getsmallfilefromurl.h"

#include "core/base/programversion.h"
#include "data/settings/programsettings.h"
#include "student/progressform.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

constexpr int progressMinimumWidth = 300;
// The network reply's content errors (access denied, not found and so on).
constexpr int firstContentError = 200;
constexpr int lastContentError = 299;
constexpr int httpOk = 200;

} // namespace

void showCancellableProgress(TProgressForm *form)
{
    // A Cancel pressed for an earlier transfer must not make this one
    // impossible to cancel.
    form->reset();
    form->setMinimumWidth(progressMinimumWidth);
    form->show();
}

TGetSmallFileFromUrl::TGetSmallFileFromUrl(QWidget *parent, const QString &message)
    : TLongRunningTask(true, parent, message, false, TProgressForm::CloudAnimation, 0),
      m_progressForm(sharedProgressForm)
{
    if (!m_progressForm)
        return;
    showCancellableProgress(m_progressForm);
    connect(m_progressForm.data(), &TProgressForm::cancelled, this,
            &TGetSmallFileFromUrl::get_cancelled);
}

void TGetSmallFileFromUrl::get_cancelled()
{
    m_taskResult.setCancelled();
    if (m_reply && m_reply->isRunning())
        m_reply->abort();
}

void TGetSmallFileFromUrl::fetch(const QString &url)
{
    m_data.clear();
    m_taskResult.clear();
    m_tooLong = false;

    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      TProgramVersion::instance()->userAgent().toUtf8());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);

    QNetworkReply *reply = m_networkAccessManager.get(request);
    m_reply = reply;
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64) {
        if (received > m_maximumBytes && !m_tooLong) {
            m_tooLong = true;
            reply->abort();
        }
    });
    if (m_progressForm) {
        // The window shows byte counts; small files fit an int.
        connect(reply, &QNetworkReply::downloadProgress, m_progressForm.data(),
                [form = m_progressForm](qint64 received, qint64 total) {
                    if (form)
                        form->setProgressValueMaximum(int(received), int(total));
                });
    }

    // A nested wait: windows keep painting and timers run. User input gets
    // through only while the window offers Cancel, so that Cancel can be
    // pressed; otherwise clicks and keys wait for the end of the download.
    if (!reply->isFinished()) {
        const bool offersCancel = m_progressForm && m_progressForm->noCancel() == 0;
        QEventLoop wait;
        connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
        wait.exec(offersCancel ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    }

    m_reply.clear();
    // A cancelled download stays cancelled, whatever the aborted reply says.
    if (m_taskResult.code() != TTaskResult::Cancelled)
        evaluateReply(reply);
    reply->deleteLater();
}

void TGetSmallFileFromUrl::evaluateReply(QNetworkReply *reply)
{
    if (m_tooLong || reply->size() > m_maximumBytes) {
        m_taskResult.setError(tr("The server sent more than %1 bytes.").arg(m_maximumBytes),
                              TTaskResult::GeneralError, QString());
        return;
    }
    const int error = reply->error();
    if (error != QNetworkReply::NoError) {
        // The network's own text and number go to the details.
        const QString detail = tr("%1 (error code %2)").arg(reply->errorString()).arg(error);
        m_taskResult.setError(failureText(error), TTaskResult::GeneralError, detail);
        return;
    }

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // File addresses have no HTTP status.
    const bool fileAddress = reply->request().url().toString().startsWith(QLatin1String("file:"));
    if (status != httpOk && !fileAddress) {
        m_taskResult.setError(tr("Unexpected status %1 returned.").arg(status),
                              TTaskResult::GeneralError, QString());
        return;
    }
    m_data = reply->readAll();
    if (m_data.isEmpty())
        m_taskResult.setError(tr("Returned information is empty."), TTaskResult::GeneralError,
                              QString());
}

QString TGetSmallFileFromUrl::failureText(int error)
{
    if (error >= firstContentError && error <= lastContentError)
        return tr("We couldn't get the information from the server: it refused or does not "
                  "have it.  Please try again later.");
    QString reason;
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        reason = tr("the server refused the connection");
        break;
    case QNetworkReply::RemoteHostClosedError:
        reason = tr("the server closed the connection");
        break;
    case QNetworkReply::HostNotFoundError:
        reason = tr("the server's name could not be found");
        break;
    case QNetworkReply::TimeoutError:
        reason = tr("the server did not answer in time");
        break;
    default:
        reason = tr("the network connection failed");
        break;
    }
    // Without a school's address the program tries the loopback service of
    // the demo, which a computer set up from the plain package lacks: the
    // network is not at fault there.
    if (TProgramSettings::instance()->cloudHostUrl.isEmpty())
        return tr("We couldn't connect to the server (%1): this computer is not set up for a "
                  "school yet.  The school's administrator sets it up with \"velmora-cloud "
                  "configure-client\" (see \"man velmora-cloud\"); the menu entry \"Velmora "
                  "Demo School\" tries the program on a demo school of its own.")
            .arg(reason);
    return tr("We couldn't connect to the server (%1) - check your internet connection and "
              "try again.")
        .arg(reason);
}

bool getSmallFile(TTaskResult &result, QWidget *parent, const QString &message,
                  const QString &url, QByteArray &data)
{
    TGetSmallFileFromUrl download(parent, message);
    download.fetch(url);
    result = download.taskResult();
    data = download.data();
    return result.isOk();
}
