#ifndef TESTS_SUPPORT_CLOUDTESTCLIENT_H
#define TESTS_SUPPORT_CLOUDTESTCLIENT_H

#include <QByteArray>
#include <QDomElement>
#include <QHostAddress>
#include <QString>

#include <memory>

class QTcpSocket;

// Posts literal request bytes to the cloud service over a plain TCP
// connection, one connection per request, with every header under the
// test's control. Blocking; usable on any thread.
class CloudTestClient
{
public:
    struct Reply
    {
        bool connected = false;
        int status = 0;
        QByteArray headers;
        QByteArray body;
    };
    // A session the service opened: zero and empty when the login failed.
    struct Session
    {
        int userNum = 0;
        QString id;
    };

    explicit CloudTestClient(int port, const QHostAddress &address = QHostAddress::LocalHost);

    // A POST to the service's path with the given Host (empty: none) and
    // Content-Type.
    Reply post(const QByteArray &body, const QByteArray &host,
               const QByteArray &contentType = "application/octet-stream") const;
    // A POST with the Host and type a real client sends.
    Reply post(const QByteArray &body) const;
    // The bytes of a whole request, as given.
    Reply send(const QByteArray &request) const;
    // The bytes of a POST to the service's path with the given Host (empty:
    // none) and Content-Type.
    static QByteArray postRequest(const QByteArray &body, const QByteArray &host,
                                  const QByteArray &contentType = "application/octet-stream");
    // Sends the request whole and leaves its answer to be read by answer;
    // null when the connection failed.
    std::unique_ptr<QTcpSocket> begin(const QByteArray &request) const;
    // The answer on the socket, read to the end of the connection.
    static Reply answer(QTcpSocket &socket);
    QByteArray serviceHost() const;
    // The root element of the answer to a "start" with the user's login
    // name and password: "startResponse", or "error" with its type.
    QDomElement startAnswer(const QString &school, const QString &loginName,
                            const QString &password) const;
    // A "start" with the user's login name and password.
    Session login(const QString &school, const QString &loginName,
                  const QString &password) const;

    // Whether a TCP connection to the address and port is accepted.
    static bool accepts(const QHostAddress &address, int port);

private:
    int m_port;
    QHostAddress m_address;
};

#endif // TESTS_SUPPORT_CLOUDTESTCLIENT_H
