#include "support/slowclients.h"

#include <QDeadlineTimer>
#include <QThread>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstring>
#include <vector>

namespace {

const char requestLine[] = "POST /httpibase/ HTTP/1.1\r\n";
const char trickleLine[] = "X-Trickle: 1\r\n";
const char bodyByte[] = "x";
// Far more than the body bytes trickled before the test ends.
const int trickledBodyLength = 100000;
const std::chrono::milliseconds tricklePause(200);
// How often the thread looks at the stop flag.
const int pollMs = 20;
const int connectedPollMs = 5;

int connectTo(int port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return -1;
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(quint16(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

void sendText(int socket, const char *text)
{
    [[maybe_unused]] const ssize_t sent = ::send(socket, text, std::strlen(text), MSG_NOSIGNAL);
}

} // namespace

SlowClients::SlowClients(int port, int count, Kind kind, bool reconnect)
    : m_port(port)
    , m_count(count)
    , m_kind(kind)
    , m_reconnect(reconnect)
    , m_started(std::chrono::steady_clock::now())
    , m_thread([this] { run(); })
{
}

SlowClients::~SlowClients()
{
    stop();
}

bool SlowClients::waitConnected(int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    while (m_firstConnections < m_count) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(connectedPollMs);
    }
    return true;
}

void SlowClients::stop()
{
    m_stopping = true;
    if (m_thread.joinable())
        m_thread.join();
}

std::string SlowClients::opening() const
{
    switch (m_kind) {
    case Kind::Idle:
        return std::string();
    case Kind::TrickleHead:
        return requestLine;
    case Kind::TrickleBody:
        return std::string(requestLine) + "Host: 127.0.0.1:" + std::to_string(m_port)
               + "\r\nContent-Type: application/octet-stream\r\nContent-Length: "
               + std::to_string(trickledBodyLength) + "\r\n\r\n";
    }
    return std::string();
}

const char *SlowClients::trickled() const
{
    return m_kind == Kind::TrickleBody ? bodyByte : trickleLine;
}

void SlowClients::run()
{
    struct Client
    {
        int socket = -1;
        int reconnects = 0;
    };
    std::vector<Client> clients(static_cast<size_t>(m_count));
    for (Client &client : clients) {
        if (m_stopping)
            break;
        client.socket = connectTo(m_port);
        if (client.socket < 0)
            continue;
        ++m_connected;
        ++m_firstConnections;
        sendText(client.socket, opening().c_str());
    }
    auto nextTrickle = std::chrono::steady_clock::now() + tricklePause;
    std::vector<pollfd> entries;
    while (!m_stopping) {
        entries.clear();
        for (const Client &client : clients)
            entries.push_back(pollfd{client.socket, POLLIN, 0});
        ::poll(entries.data(), entries.size(), pollMs);
        for (size_t index = 0; index < clients.size(); ++index) {
            Client &client = clients[index];
            if (client.socket < 0 || entries[index].revents == 0)
                continue;
            std::array<char, 512> answer = {};
            const ssize_t got = ::recv(client.socket, answer.data(), answer.size(), MSG_DONTWAIT);
            if (got > 0 || (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)))
                continue;
            ::close(client.socket);
            client.socket = -1;
            --m_connected;
            if (m_cuts++ == 0) {
                m_firstCutMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now() - m_started)
                                   .count();
                m_firstCut = int(index);
            }
            if (!m_reconnect || client.reconnects == maxReconnects)
                continue;
            ++client.reconnects;
            client.socket = connectTo(m_port);
            if (client.socket < 0)
                continue;
            ++m_connected;
            sendText(client.socket, opening().c_str());
        }
        if (m_kind != Kind::Idle && std::chrono::steady_clock::now() >= nextTrickle) {
            for (const Client &client : clients) {
                if (client.socket >= 0)
                    sendText(client.socket, trickled());
            }
            nextTrickle += tricklePause;
        }
    }
    for (const Client &client : clients) {
        if (client.socket >= 0)
            ::close(client.socket);
    }
    m_connected = 0;
}
