#ifndef APP_GETSMALLFILEFROMURL_H
#define APP_GETSMALLFILEFROMURL_H

#include "core/base/taskresult.h"
#include "student/longrunningtask.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QString>

class QNetworkReply;
class TProgressForm;

// One small download from the maker's servers (or a "file:" address) on
// the GUI thread, behind the shared progress window with its byte count.
// While that window offers Cancel, the wait lets user input through, and
// Cancel aborts the transfer: the outcome is then cancelled (code 1). A
// reply longer than the bound is aborted as it arrives and refused.
class TGetSmallFileFromUrl : public TLongRunningTask
{
    Q_OBJECT

public:
    // Above any program information, browser content or content update.
    static constexpr qint64 defaultMaximumBytes = 64 * 1024 * 1024;

    TGetSmallFileFromUrl(QWidget *parent, const QString &message);

    void setMaximumBytes(qint64 bytes) { m_maximumBytes = bytes; }

    // One download; afterwards data and taskResult hold the outcome.
    void fetch(const QString &url);

    const QByteArray &data() const { return m_data; }
    const TTaskResult &taskResult() const { return m_taskResult; }

private slots:
    void get_cancelled();

public:
    // What a user is told of a network reply's error (QNetworkReply's
    // numbers): the server refused or lacks the information, or why it
    // could not be reached.
    static QString failureText(int error);

private:
    void evaluateReply(QNetworkReply *reply);

    QByteArray m_data;
    QNetworkAccessManager m_networkAccessManager;
    QPointer<TProgressForm> m_progressForm;
    TTaskResult m_taskResult;
    // The transfer under way, aborted by Cancel or past the bound.
    QPointer<QNetworkReply> m_reply;
    qint64 m_maximumBytes = defaultMaximumBytes;
    bool m_tooLong = false;
};

// Shows the shared progress form at once for a transfer the user may
// cancel, with an earlier Cancel cleared.
void showCancellableProgress(TProgressForm *form);

// Downloads url under the message; result and data receive the outcome
// (data also on failure). True when the result is OK.
bool getSmallFile(TTaskResult &result, QWidget *parent, const QString &message,
                  const QString &url, QByteArray &data);

#endif // APP_GETSMALLFILEFROMURL_H
