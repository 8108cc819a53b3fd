#include "server/deadlinehttpserver.h"

#include "server/servedconnection.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <string>

namespace {

using DeadlineClock = std::chrono::steady_clock;

// Bytes taken from the socket at once: the library reads a request's head
// one byte at a time.
const size_t socketReadChunk = 4096;

void socketAddress(int socket, bool peer, std::string &ip, int &port)
{
    sockaddr_storage address = {};
    socklen_t length = sizeof(address);
    const int read = peer ? ::getpeername(socket, reinterpret_cast<sockaddr *>(&address), &length)
                          : ::getsockname(socket, reinterpret_cast<sockaddr *>(&address), &length);
    if (read != 0 || address.ss_family != AF_INET)
        return;
    const auto *inet = reinterpret_cast<const sockaddr_in *>(&address);
    std::array<char, INET_ADDRSTRLEN> text = {};
    if (::inet_ntop(AF_INET, &inet->sin_addr, text.data(), socklen_t(text.size())))
        ip = text.data();
    port = ntohs(inet->sin_port);
}

// Waits until the socket is ready for the events or the time is up.
bool socketReady(int socket, short events, std::chrono::milliseconds wait)
{
    pollfd entry = {socket, events, 0};
    for (;;) {
        const int ready = ::poll(&entry, 1, int(std::max<long long>(0, wait.count())));
        if (ready >= 0 || errno != EINTR)
            return ready > 0;
    }
}

// The connection, read from the bytes the front received on until the
// deadline, and written with the server's write timeout.
class DeadlineSocketStream : public httplib::Stream
{
public:
    // whole: the received bytes are all there is to read.
    DeadlineSocketStream(TServedConnection &connection, std::string received, bool whole,
                         std::chrono::seconds readDeadline, std::chrono::milliseconds writeTimeout)
        : m_connection(connection)
        , m_whole(whole)
        , m_start(DeadlineClock::now())
        , m_readDeadline(readDeadline)
        , m_writeTimeout(writeTimeout)
        , m_buffer(std::move(received))
        , m_received(m_buffer.size())
    {
    }

    void grantAllowance() { m_allowance = true; }

    bool is_readable() const override
    {
        if (m_readFrom < m_buffer.size() || m_whole)
            return true;
        if (m_connection.hasBuffered())
            return true;
        return socketReady(m_connection.socket(), POLLIN, readTimeLeft());
    }

    bool is_writable() const override
    {
        return socketReady(m_connection.socket(), POLLOUT, m_writeTimeout);
    }

    ssize_t read(char *ptr, size_t size) override
    {
        if (m_readFrom == m_buffer.size() && m_whole)
            return 0;
        if (m_readFrom == m_buffer.size()) {
            m_buffer.resize(socketReadChunk);
            m_readFrom = 0;
            const ssize_t received = receive();
            m_buffer.resize(size_t(std::max<ssize_t>(0, received)));
            if (received <= 0)
                return received;
            m_received += size_t(received);
        }
        const size_t count = std::min(size, m_buffer.size() - m_readFrom);
        std::memcpy(ptr, m_buffer.data() + m_readFrom, count);
        m_readFrom += count;
        return ssize_t(count);
    }

    ssize_t write(const char *ptr, size_t size) override
    {
        for (;;) {
            size_t sent = 0;
            const TServedConnection::Io outcome = m_connection.send(ptr, size, sent);
            if (outcome == TServedConnection::Io::Done)
                return ssize_t(sent);
            if (outcome == TServedConnection::Io::Closed
                || !socketReady(m_connection.socket(), eventsFor(outcome), m_writeTimeout))
                return -1;
        }
    }

    void get_remote_ip_and_port(std::string &ip, int &port) const override
    {
        socketAddress(m_connection.socket(), true, ip, port);
    }

    void get_local_ip_and_port(std::string &ip, int &port) const override
    {
        socketAddress(m_connection.socket(), false, ip, port);
    }

    socket_t socket() const override { return m_connection.socket(); }

private:
    static short eventsFor(TServedConnection::Io outcome)
    {
        return outcome == TServedConnection::Io::WantWrite ? POLLOUT : POLLIN;
    }

    std::chrono::milliseconds readTimeLeft() const
    {
        const auto allowance = std::chrono::milliseconds(
            m_allowance ? static_cast<long long>(m_received) * 1000
                              / TDeadlineHttpServer::bodyBytesPerSecond
                        : 0);
        // Rounded up, so the connection is never dropped before its deadline.
        return std::chrono::ceil<std::chrono::milliseconds>(m_start + m_readDeadline + allowance
                                                            - DeadlineClock::now());
    }

    // Into m_buffer; the bytes read, 0 at the peer's end, -1 past the deadline.
    ssize_t receive()
    {
        for (;;) {
            size_t count = 0;
            const TServedConnection::Io outcome =
                m_connection.receive(&m_buffer[0], m_buffer.size(), count);
            if (outcome == TServedConnection::Io::Done)
                return ssize_t(count);
            if (outcome == TServedConnection::Io::Closed)
                return 0;
            const std::chrono::milliseconds left = readTimeLeft();
            if (left.count() <= 0 || !socketReady(m_connection.socket(), eventsFor(outcome), left))
                return -1;
        }
    }

    TServedConnection &m_connection;
    const bool m_whole;
    bool m_allowance = false;
    DeadlineClock::time_point m_start;
    std::chrono::seconds m_readDeadline;
    std::chrono::milliseconds m_writeTimeout;
    std::string m_buffer;
    size_t m_readFrom = 0;
    size_t m_received = 0;
};

// The stream of the request the thread serves, for its handler's grant.
thread_local DeadlineSocketStream *servedStream = nullptr;

// The library's queue of accepted sockets, which hands each to the front
// at once; its end stops the front.
class FrontTaskQueue : public httplib::TaskQueue
{
public:
    explicit FrontTaskQueue(TConnectionFront &front)
        : m_front(front)
    {
    }

    void enqueue(std::function<void()> fn) override { fn(); }
    void shutdown() override { m_front.stop(); }

private:
    TConnectionFront &m_front;
};

} // namespace

TDeadlineHttpServer::TDeadlineHttpServer(int workerCount, const TTlsContext *tls)
    : m_front(std::make_unique<TConnectionFront>(
          workerCount,
          [this](std::unique_ptr<TServedConnection> connection, std::string received,
                 bool whole) { serve(std::move(connection), std::move(received), whole); },
          tls))
{
    // The library owns and deletes the queue it is given.
    new_task_queue = [this] { return new FrontTaskQueue(*m_front); };
}

TDeadlineHttpServer::~TDeadlineHttpServer()
{
    m_front->stop();
}

void TDeadlineHttpServer::setReadDeadlineSecs(int secs)
{
    m_readDeadlineSecs = secs;
    m_front->setReadDeadlineSecs(secs);
}

void TDeadlineHttpServer::readWholeBodies(const std::string &path, size_t limit)
{
    m_front->readWholeBodies(path, limit);
}

void TDeadlineHttpServer::grantBodyAllowance()
{
    if (servedStream)
        servedStream->grantAllowance();
}

bool TDeadlineHttpServer::widenBacklog()
{
    // Listening again on a listening socket changes only its backlog.
    return ::listen(svr_sock_, listenBacklog) == 0;
}

bool TDeadlineHttpServer::process_and_close_socket(socket_t sock)
{
    m_front->add(sock);
    return true;
}

void TDeadlineHttpServer::serve(std::unique_ptr<TServedConnection> connection,
                                std::string received, bool whole)
{
    const auto writeTimeout = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::seconds(write_timeout_sec_) + std::chrono::microseconds(write_timeout_usec_));
    DeadlineSocketStream stream(*connection, std::move(received), whole,
                                std::chrono::seconds(m_readDeadlineSecs), writeTimeout);
    servedStream = &stream;
    bool closed = false;
    process_request(stream, true, closed, nullptr);
    servedStream = nullptr;
}
