#ifndef SERVER_DEADLINEHTTPSERVER_H
#define SERVER_DEADLINEHTTPSERVER_H

#include "server/connectionfront.h"

#include <httplib.h>

#include <atomic>
#include <memory>

// An HTTP server that gives each connection one request. Its connection
// front reads the request head apart from the workers, within its short
// deadline, and the whole request of the path set by readWholeBodies. A
// worker reads any other body within the read deadline from the moment it
// takes the request up; once the request's handler grants the body its
// allowance (an upload whose token it has checked), each
// bodyBytesPerSecond received lengthens that by a second, so that a large
// upload arrives while a client that trickles a byte now and then is
// dropped and its worker is free again. (The library's own read timeout
// holds for each read alone.) With a TLS context every connection speaks
// TLS.
class TServedConnection;
class TTlsContext;

class TDeadlineHttpServer : public httplib::Server
{
public:
    static constexpr int defaultReadDeadlineSecs = 10;
    static constexpr long long bodyBytesPerSecond = TConnectionFront::bodyBytesPerSecond;
    // Room for every connection the front holds.
    static constexpr int listenBacklog = TConnectionFront::maxConnections;

    // tls, when given, outlives the server.
    explicit TDeadlineHttpServer(int workerCount, const TTlsContext *tls = nullptr);
    ~TDeadlineHttpServer() override;

    void setReadDeadlineSecs(int secs);
    // Before the server starts: the path whose POST requests the front
    // reads whole, with the largest body it reads.
    void readWholeBodies(const std::string &path, size_t limit);
    // From a handler, on its worker: the body of the request being served
    // earns its allowance from here on.
    static void grantBodyAllowance();
    // After a bind: the socket's backlog made listenBacklog (the library
    // listens with 5).
    bool widenBacklog();

private:
    bool process_and_close_socket(socket_t sock) override;
    void serve(std::unique_ptr<TServedConnection> connection, std::string received, bool whole);

    std::atomic<int> m_readDeadlineSecs{defaultReadDeadlineSecs};
    std::unique_ptr<TConnectionFront> m_front;
};

#endif // SERVER_DEADLINEHTTPSERVER_H
