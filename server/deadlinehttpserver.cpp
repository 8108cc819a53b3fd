#include "server/deadlinehttpserver.h"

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

// The connection's socket, read from the bytes the front received on until
// the deadline, and written with the server's write timeout.
class DeadlineSocketStream : public httplib::Stream
{
public:
    DeadlineSocketStream(int socket, std::string received, std::chrono::seconds readDeadline,
                         std::chrono::milliseconds writeTimeout)
        : m_socket(socket)
        , m_start(DeadlineClock::now())
        , m_readDeadline(readDeadline)
        , m_writeTimeout(writeTimeout)
        , m_buffer(std::move(received))
        , m_received(m_buffer.size())
    {
    }

    bool is_readable() const override
    {
        if (m_readFrom < m_buffer.size())
            return true;
        const auto allowance = std::chrono::milliseconds(
            static_cast<long long>(m_received) * 1000 / TDeadlineHttpServer::bodyBytesPerSecond);
        // Rounded up, so the connection is never dropped before its deadline.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            m_start + m_readDeadline + allowance - DeadlineClock::now());
        return left.count() > 0 && socketReady(m_socket, POLLIN, left);
    }

    bool is_writable() const override { return socketReady(m_socket, POLLOUT, m_writeTimeout); }

    ssize_t read(char *ptr, size_t size) override
    {
        if (m_readFrom == m_buffer.size()) {
            if (!is_readable())
                return -1;
            m_buffer.resize(socketReadChunk);
            ssize_t received = 0;
            do {
                received = ::recv(m_socket, &m_buffer[0], m_buffer.size(), 0);
            } while (received < 0 && errno == EINTR);
            m_buffer.resize(size_t(std::max<ssize_t>(0, received)));
            m_readFrom = 0;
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
        if (!is_writable())
            return -1;
        ssize_t sent = 0;
        do {
            sent = ::send(m_socket, ptr, size, MSG_NOSIGNAL);
        } while (sent < 0 && errno == EINTR);
        return sent;
    }

    void get_remote_ip_and_port(std::string &ip, int &port) const override
    {
        socketAddress(m_socket, true, ip, port);
    }

    void get_local_ip_and_port(std::string &ip, int &port) const override
    {
        socketAddress(m_socket, false, ip, port);
    }

    socket_t socket() const override { return m_socket; }

private:
    int m_socket;
    DeadlineClock::time_point m_start;
    std::chrono::seconds m_readDeadline;
    std::chrono::milliseconds m_writeTimeout;
    std::string m_buffer;
    size_t m_readFrom = 0;
    size_t m_received = 0;
};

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

TDeadlineHttpServer::TDeadlineHttpServer(int workerCount)
    : m_front(std::make_unique<TConnectionFront>(
          workerCount, [this](int socket, std::string received) {
              serve(socket, std::move(received));
          }))
{
    // The library owns and deletes the queue it is given.
    new_task_queue = [this] { return new FrontTaskQueue(*m_front); };
}

TDeadlineHttpServer::~TDeadlineHttpServer()
{
    m_front->stop();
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

void TDeadlineHttpServer::serve(int socket, std::string received)
{
    const auto writeTimeout = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::seconds(write_timeout_sec_) + std::chrono::microseconds(write_timeout_usec_));
    DeadlineSocketStream stream(socket, std::move(received),
                                std::chrono::seconds(m_readDeadlineSecs), writeTimeout);
    bool closed = false;
    process_request(stream, true, closed, nullptr);
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
}
