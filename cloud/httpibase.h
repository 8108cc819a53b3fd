#ifndef CLOUD_HTTPIBASE_H
#define CLOUD_HTTPIBASE_H

#include "cloud/cloudlogininfo.h"
#include "cloud/readahead.h"
#include "cloud/sessionshare.h"
#include "core/base/taskresult.h"

#include <QDomDocument>
#include <QEventLoop>
#include <QList>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QSqlDriver>
#include <QSqlError>
#include <QSslError>
#include <QTimer>

#include <QString>
#include <QStringList>
#include <QUuid>

class QDomElement;
class QNetworkReply;
class TTopicLevelBatch;

namespace THttpIBase {

class MediaServerUploadParams;
class Result;

// The SQL driver of the cloud service, registered under "HTTPIBASE". Every
// exchange with the service is one request document sent by sendRequest,
// which waits for the answer in a nested event loop.
class Driver : public QSqlDriver
{
    Q_OBJECT

public:
    explicit Driver(QObject *parent = nullptr);
    // A connection open at once in the session of a logged-in one, for a
    // thread without windows: it shows and asks nothing, leaves a session
    // that timed out to the logged-in connection to report, and does not
    // end the session at close.
    explicit Driver(const SessionShare &session, QObject *parent = nullptr);

    // The site's cloud servers (the setting "program/cloud_servers", one
    // address a line), which a login walks in order when the given server
    // cannot be reached or none is given.
    static QStringList defaultServerUrls();

    bool hasFeature(DriverFeature feature) const override;
    bool open(const QString &db, const QString &user, const QString &password,
              const QString &host, int port, const QString &connectOptions) override;
    // Ends the session: an open connection tells the service ("quit"),
    // which refuses its identifier and media key from then on.
    void close() override;
    QSqlResult *createResult() const override;

    // Sends the result of an LTI launch to the service; false with the
    // driver's error in the result.
    bool sendLtiResult(TTaskResult &result, const QString &xml);
    // Asks the service to change a user's password; an empty new password
    // only checks the current one. False with the driver's error in result.
    bool changePassword(TTaskResult &result, int userNum, const QString &currentPassword,
                        const QString &newPassword);
    // Asks the service for the rows of every table of the batch for all its
    // levels and gives the batch the answer, empty after a failure; the
    // outcome of the request is returned.
    TTaskResult requestTopicLevels(TTopicLevelBatch &batch);
    // Reads the selects (statements without bound values) in one read
    // batch and keeps their answers for their executions on this
    // connection, each once: the rows or the error the single request
    // would have had. A statement that is not a select (also one held in
    // a transaction), a password change, a media upload, a login and
    // closing drop what is kept. False with the driver's error
    // in result when the batch failed; nothing is kept then, and the
    // statements go to the service singly.
    bool readAhead(TTaskResult &result, const QStringList &statements);
    // Drops the answers read ahead that no execution took.
    void dropReadAhead() { m_readAhead.clear(); }
    // The requests posted to the service on this connection, never reset:
    // each is a round trip a user waits for.
    int requestCount() const { return m_requestCount; }
    // Announces a new media item (its UUID left out when null) and fills
    // params with the service's upload address, token and the item's UUID
    // as registered. Virtual so that a test can stand in for the service.
    virtual bool requestMediaUpload(TTaskResult &result, const QUuid &uuid,
                                    const QString &fileName, const QString &checksum,
                                    MediaServerUploadParams *params);

    // The outcome of the last exchange with the service, kept after open
    // so that the start-up can tell why a login was refused: the service's
    // error type as the code (0 success), its message ("EMPTY" for types
    // without a text of their own) and a detail.
    const TTaskResult &lastResult() const { return m_lastResult; }
    // What a connection of this session on another thread needs; invalid
    // before a login.
    SessionShare shareSession() const;
    // Copies the login record; its host is the server the login reached
    // after any fail-over and redirect.
    void loginInfo(TCloudLoginInfo &out) const;
    // Takes the root of a start answer into the login record and the
    // response time-out; an "lti_data" child carries the launch
    // description of a learning platform as its text.
    void takeStartAnswer(const QDomElement &answer);

    // The response time-outs a start answer may set, in seconds: a smaller
    // one would fail every request at once, a larger one would overflow the
    // timer's milliseconds; a value outside is taken as the nearest bound.
    static constexpr int shortestResponseTimeoutSecs = 1;
    static constexpr int longestResponseTimeoutSecs = 600;

    // Seconds to wait for an answer of the service.
    int responseTimeout = 30;

protected:
    void setLastResult(const TTaskResult &result) { m_lastResult = result; }

public:
    // Schedules the driver's own progress window for deletion.
    ~Driver() override;

    // Sends the request document to serverUrl and fills answer with the
    // checked answer. False on any failure, with lastResult and the
    // toolkit's error set; codes 4 and 17 are network failures.
    bool sendRequest(const QDomDocument &request, QDomDocument &answer);
    // A request document for the operation: the XML declaration and a root
    // named after the operation that carries the session's header.
    QDomDocument newRequest(const QString &operation) const;

    // Sets the toolkit's error and lastResult (code as given, no detail)
    // without the error mapping; always false.
    bool setError(const QString &text, int code, QSqlError::ErrorType type);
    // Clears lastResult, the toolkit's error and the SSL errors met.
    void clearErrors();
    void setTransactionError(const QString &text);

    // The address with the scheme of the connection: "https:" with SSL,
    // else "http:", in front of "//", host and path.
    static QString normaliseUrl(const QString &address, bool useSsl);
    // True for 127.0.0.0/8, ::1 and "localhost": the only hosts that a
    // connection without SSL may reach, since its bodies are merely
    // scrambled.
    static bool isLoopbackUrl(const QString &url);

    // The root name of the request in flight, or of the last one sent.
    QString lastOperation;
    // Sent as the header's "programid".
    int programNumber = 0;
    // The current server, normalised.
    QString serverUrl;
    // HTTPS and plain bodies; without it HTTP and scrambled bodies.
    bool useSsl = true;
    // The SSL errors met during the current request.
    QStringList sslErrors;

protected:
    // Maps the toolkit error's type to lastResult's code, then stores it.
    void setLastError(const QSqlError &error) override;

private slots:
    void networkCancelled();
    void networkShowProgress();
    void networkFinished();
    void networkKill();
    void networkSslErrors(QNetworkReply *reply, const QList<QSslError> &errors);

private:
    // Timers, network and certificates of a new driver.
    void setUpTransport();
    // Adds the certificate authorities of the setting
    // "database/cloudCertificateAuthority" to those the program's
    // connections trust; false with the error set when its file holds none.
    bool trustCertificateAuthority();
    // Sends "quit" for the session of the login, whatever the answer, on
    // the driver's own thread while the application runs.
    void endSession();
    // Sets the failure as setError does and keeps the detail.
    bool setFailure(const TTaskResult &failure, QSqlError::ErrorType type);
    // Prepares the wait: all events with the shared form's Cancel, else
    // without user input and with the driver's own window after a second.
    QEventLoop::ProcessEventsFlags prepareWait();
    // Reads the finished reply's body; false with lastResult set.
    bool takeReply(QByteArray &body);
    QString sslReport() const;

    QEventLoop *m_eventLoop = nullptr;
    QTimer m_killTimer;
    QTimer m_progressTimer;
    QNetworkAccessManager m_network;
    QPointer<QObject> m_progressForm;
    QPointer<QObject> m_sharedProgressForm;
    // The shared form's Cancel to networkCancelled.
    QMetaObject::Connection m_cancelConnection;
    QPointer<QNetworkReply> m_reply;

protected:
    // The start document, sent to the given server or, after a network
    // failure or without one, to the site's servers in turn; one redirect
    // is followed. False with lastResult set.
    bool login();
    QDomDocument startDocument() const;
    // Makes the address the current server and sends the start document.
    bool sendStartTo(const QString &address, const QDomDocument &request,
                     QDomDocument &answer);

    QStringList serverList = defaultServerUrls();
    // A token login: the token goes to the given server only.
    QString loginToken;
    bool tokenMode = false;
public:
    // A transaction holds the statements issued while it is open, selects
    // aside, and sends them together at commit; nothing is sent at rollback.
    bool beginTransaction() override;
    bool commitTransaction() override;
    bool rollbackTransaction() override;

    // Sends the statement of result (or adds it to the open transaction)
    // and reads a select's rows into result; empty on success, else the
    // reason, whose code stays in lastResult.
    QString execQuery(Result &result, const QString &text);
    // Sends the select of result as a page request for its page size of
    // rows from firstRow on and reads them into result, with more set to
    // whether rows follow; empty on success, else the reason. A first page
    // read ahead is the whole answer: its rows are all held, none follow.
    QString execPage(Result &result, const QString &text, int firstRow, bool &more);
    // Writes the statement and the bound values of result into parent.
    bool writeQuery(Result &result, const QString &text, QDomElement &parent);

protected:
    // Also stores the error of a result of this driver.
    friend class Result;

private:
    bool readQueryAnswer(Result &result, const QDomDocument &answer);
    // Sets the transaction error; always false.
    bool failTransaction(const QString &text);
    // Sends the request; a failure, a network failure included, is copied
    // into result.
    bool sendOrCopyFailure(TTaskResult &result, const QDomDocument &request);
    // Asks the user whether to send the request that failed on the network
    // again; never on a connection that shares another's session.
    bool retryAsked(const char *caption) const;

    // Answers a select from the read-ahead; false when none is kept.
    bool answerFromReadAhead(Result &result, const QString &text);

    ReadAhead m_readAhead;
    QDomDocument m_transactionDocument;
    bool m_inTransaction = false;
    // Counts every transaction begun in the session, on this connection or
    // on one sharing its session; never reset.
    std::shared_ptr<std::atomic<int>> m_transactionNumbers =
        std::make_shared<std::atomic<int>>(0);
    // Works in the session of another connection, which logged in.
    bool m_sharesSession = false;

private:
    int m_requestCount = 0;
    TTaskResult m_lastResult;
    TCloudLoginInfo m_loginInfo;
};

} // namespace THttpIBase

#endif // CLOUD_HTTPIBASE_H
