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

// The connection's socket, read until the deadline and written with the
// server's write timeout.
class DeadlineSocketStream : public httplib::Stream
{
public:
    DeadlineSocketStream(int socket, DeadlineClock::time_point readDeadline,
                         std::chrono::milliseconds writeTimeout)
        : m_socket(socket)
        , m_readDeadline(readDeadline)
        , m_writeTimeout(writeTimeout)
    {
    }

    bool is_readable() const override
    {
        // Rounded up, so the connection is never dropped before its deadline.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            m_readDeadline - DeadlineClock::now());
        return left.count() > 0 && socketReady(m_socket, POLLIN, left);
    }

    bool is_writable() const override { return socketReady(m_socket, POLLOUT, m_writeTimeout); }

    ssize_t read(char *ptr, size_t size) override
    {
        if (m_readFrom == m_buffered) {
            if (!is_readable())
                return -1;
            ssize_t received = 0;
            do {
                received = ::recv(m_socket, m_buffer.data(), m_buffer.size(), 0);
            } while (received < 0 && errno == EINTR);
            if (received <= 0)
                return received;
            m_readFrom = 0;
            m_buffered = size_t(received);
        }
        const size_t count = std::min(size, m_buffered - m_readFrom);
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
    DeadlineClock::time_point m_readDeadline;
    std::chrono::milliseconds m_writeTimeout;
    std::array<char, socketReadChunk> m_buffer = {};
    size_t m_readFrom = 0;
    size_t m_buffered = 0;
};

} // namespace

bool TDeadlineHttpServer::process_and_close_socket(socket_t sock)
{
    const auto writeTimeout = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::seconds(write_timeout_sec_) + std::chrono::microseconds(write_timeout_usec_));
    DeadlineSocketStream stream(sock, DeadlineClock::now() + std::chrono::seconds(m_readDeadlineSecs),
                                writeTimeout);
    bool closed = false;
    const bool served = process_request(stream, true, closed, nullptr);
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return served;
}
