#ifndef SERVER_DEADLINEHTTPSERVER_H
#define SERVER_DEADLINEHTTPSERVER_H

#include <httplib.h>

#include <atomic>

// An HTTP server that gives each connection one request, to be read whole,
// head and body, within the read deadline from the moment a worker takes it
// up; a client still sending then is dropped and its worker is free again.
// The library's own read timeout holds for each read alone, so a client
// that trickles a byte now and then would keep a worker for ever.
class TDeadlineHttpServer : public httplib::Server
{
public:
    static constexpr int defaultReadDeadlineSecs = 10;

    void setReadDeadlineSecs(int secs) { m_readDeadlineSecs = secs; }

private:
    bool process_and_close_socket(socket_t sock) override;

    std::atomic<int> m_readDeadlineSecs{defaultReadDeadlineSecs};
};

#endif // SERVER_DEADLINEHTTPSERVER_H
