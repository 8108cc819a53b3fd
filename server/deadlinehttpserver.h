#ifndef SERVER_DEADLINEHTTPSERVER_H
#define SERVER_DEADLINEHTTPSERVER_H

#include "server/connectionfront.h"

#include <httplib.h>

#include <atomic>
#include <memory>

// An HTTP server that gives each connection one request. Its connection
// front reads the request head apart from the workers, within its short
// deadline; a worker then reads the body within the read deadline from the
// moment it takes the request up, which each bodyBytesPerSecond received
// lengthens by a second, so that a large upload arrives while a client
// that trickles a byte now and then is dropped and its worker is free
// again. (The library's own read timeout holds for each read alone.) With a
// TLS context every connection speaks TLS.
class TServedConnection;
class TTlsContext;

class TDeadlineHttpServer : public httplib::Server
{
public:
    static constexpr int defaultReadDeadlineSecs = 10;
    static constexpr long long bodyBytesPerSecond = 256 * 1024;
    // Room for every connection the front holds.
    static constexpr int listenBacklog = TConnectionFront::maxConnections;

    // tls, when given, outlives the server.
    explicit TDeadlineHttpServer(int workerCount, const TTlsContext *tls = nullptr);
    ~TDeadlineHttpServer() override;

    void setReadDeadlineSecs(int secs) { m_readDeadlineSecs = secs; }
    // After a bind: the socket's backlog made listenBacklog (the library
    // listens with 5).
    bool widenBacklog();

private:
    bool process_and_close_socket(socket_t sock) override;
    void serve(std::unique_ptr<TServedConnection> connection, std::string received);

    std::atomic<int> m_readDeadlineSecs{defaultReadDeadlineSecs};
    std::unique_ptr<TConnectionFront> m_front;
};

#endif // SERVER_DEADLINEHTTPSERVER_H
