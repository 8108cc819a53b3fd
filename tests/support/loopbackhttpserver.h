#ifndef TESTS_SUPPORT_LOOPBACKHTTPSERVER_H
#define TESTS_SUPPORT_LOOPBACKHTTPSERVER_H

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>

// One part of a multipart form as it arrived.
struct LoopbackFormPart
{
    QByteArray name;
    QByteArray fileName;
    QByteArray body;
};

// A request as the server received it; header names in lower case.
struct LoopbackRequest
{
    QByteArray method;
    QByteArray path;
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
    // The parts of a multipart form in the order they arrived.
    QList<LoopbackFormPart> parts;

    // The body as document text: a body that does not begin with "<" is
    // taken as scrambled with the cloud key and unscrambled.
    QByteArray plainBody() const;
};

// What the server does with a request: answer it, close the connection
// after announcing a body (cut), or send nothing until the server stops;
// an answer or a cut waits delayMs first.
struct LoopbackResponse
{
    enum Behaviour { Answer, Drop, Stall };

    int status = 200;
    QByteArray body;
    QMap<QByteArray, QByteArray> headers;
    Behaviour behaviour = Answer;
    int delayMs = 0;

    // A literal document as the body, scrambled with the cloud key when
    // asked (as the service answers a scrambled request).
    static LoopbackResponse document(const QByteArray &text, bool scrambled = false);
    // An HTTP redirect to the address.
    static LoopbackResponse redirect(const QByteArray &address);
};

// An HTTP server on 127.0.0.1 and a free port, running in threads of its
// own inside the test process. A handler that the test sets answers every
// GET and POST; the server records every request. Stalled requests end
// when the server stops.
class LoopbackHttpServer
{
public:
    using Handler = std::function<LoopbackResponse(const LoopbackRequest &)>;

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer &) = delete;
    LoopbackHttpServer &operator=(const LoopbackHttpServer &) = delete;

    bool isListening() const;
    // "http://127.0.0.1:<port>" followed by path.
    QString url(const QString &path) const;

    void setHandler(Handler handler);
    QList<LoopbackRequest> requests() const;
    void clearRequests();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

#endif // TESTS_SUPPORT_LOOPBACKHTTPSERVER_H
