/*
 * Builds HTTP requests by hand, sends each over a new socket and splits the raw answer into
 * headers and body. The post overloads lead through postRequest to send, which joins begin and
 * answer; a test may call those two itself to do something between request and answer. login and
 * startAnswer sit on top and read the body as XML. Failures come back as empty values and not as
 * errors.
 */
#include "support/cloudtestclient.h"

#include <QDomDocument>
#include <QTcpSocket>

namespace {

const int timeoutMs = 30000;
const QByteArray headerEnd = QByteArrayLiteral("\r\n\r\n");

} // namespace

CloudTestClient::CloudTestClient(int port, const QHostAddress &address)
    : m_port(port)
    , m_address(address)
{
}

QByteArray CloudTestClient::serviceHost() const
{
    // This is the loopback address even for a client that connects to another one, so Host and the
    // real target can differ.
    return "127.0.0.1:" + QByteArray::number(m_port);
}

CloudTestClient::Reply CloudTestClient::post(const QByteArray &body) const
{
    return post(body, serviceHost());
}

CloudTestClient::Reply CloudTestClient::post(const QByteArray &body, const QByteArray &host,
                                             const QByteArray &contentType) const
{
    return send(postRequest(body, host, contentType));
}

QByteArray CloudTestClient::postRequest(const QByteArray &body, const QByteArray &host,
                                        const QByteArray &contentType)
{
    QByteArray request = "POST /httpibase/ HTTP/1.1\r\n";
    // An empty host leaves the header out altogether instead of sending it without a value.
    if (!host.isEmpty())
        request += "Host: " + host + "\r\n";
    // The length counts bytes, not characters. "Connection: close" matters to answer, which reads
    // until the service closes the connection.
    request += "Content-Type: " + contentType + "\r\nContent-Length: "
               + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    return request;
}

CloudTestClient::Reply CloudTestClient::send(const QByteArray &request) const
{
    const std::unique_ptr<QTcpSocket> socket = begin(request);
    // A default Reply has connected false, which tells a failed connection from a connection
    // without an answer.
    return socket ? answer(*socket) : Reply();
}

// Returns without reading, so a test can hold several requests open at once; the caller owns the
// socket.
std::unique_ptr<QTcpSocket> CloudTestClient::begin(const QByteArray &request) const
{
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(m_address, quint16(m_port));
    if (!socket->waitForConnected(timeoutMs))
        return nullptr;
    socket->write(request);
    socket->waitForBytesWritten(timeoutMs);
    return socket;
}

CloudTestClient::Reply CloudTestClient::answer(QTcpSocket &socket)
{
    Reply reply;
    reply.connected = true;
    QByteArray received;
    // Ends when the service closes the connection or sends nothing for 30 seconds, so an answer
    // that keeps the connection open costs that wait.
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(timeoutMs))
        received += socket.readAll();
    // Bytes that came together with the close are still in the buffer after the loop.
    received += socket.readAll();

    // The first blank line ends the headers; a later one belongs to the body. Without one,
    // everything received counts as headers, and an empty answer ends with status 0.
    const int split = received.indexOf(headerEnd);
    reply.headers = split < 0 ? received : received.left(split);
    reply.body = split < 0 ? QByteArray() : received.mid(split + headerEnd.size());
    // "HTTP/1.1 200 OK"
    reply.status = reply.headers.split(' ').value(1).toInt();
    return reply;
}

bool CloudTestClient::accepts(const QHostAddress &address, int port)
{
    QTcpSocket socket;
    socket.connectToHost(address, quint16(port));
    // Nothing is sent: the connection is dropped again as the socket goes out of scope.
    return socket.waitForConnected(timeoutMs);
}

QDomElement CloudTestClient::startAnswer(const QString &school, const QString &loginName,
                                         const QString &password) const
{
    // Escaping keeps a quote or an ampersand in the password from breaking the attribute. One arg
    // call fills all three places, so a "%1" inside a value is not replaced in turn.
    const QString start = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<start version=\"1023\" school=\"%1\" "
        "programid=\"1\" userNum=\"-2\" sessionId=\"\" loginName=\"%2\" password=\"%3\"/>\n")
                              .arg(school, loginName, password.toHtmlEscaped());
    QDomDocument answer;
    // A body that is not XML leaves the document empty, and its null root has an empty tag name,
    // which login treats as a failure.
    answer.setContent(post(start.toUtf8()).body);
    return answer.documentElement();
}

CloudTestClient::Session CloudTestClient::login(const QString &school, const QString &loginName,
                                                const QString &password) const
{
    const QDomElement root = startAnswer(school, loginName, password);
    Session session;
    if (root.tagName() == QLatin1String("startResponse")) {
        session.userNum = root.attribute(QStringLiteral("userNum")).toInt();
        session.id = root.attribute(QStringLiteral("sessionId"));
    }
    return session;
}
