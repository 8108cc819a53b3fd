#include "server/connectionfront.h"

#include <cerrno>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace {

const char headEnd[] = "\r\n\r\n";
const size_t headEndLength = sizeof(headEnd) - 1;
const size_t receiveChunk = 4096;

} // namespace

TConnectionFront::TConnectionFront(int workerCount, Serve serve)
    : m_serve(std::move(serve))
    , m_wakeFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    m_reader = std::thread([this] { readHeads(); });
    for (int index = 0; index < workerCount; ++index)
        m_workers.emplace_back([this] { serveRequests(); });
}

TConnectionFront::~TConnectionFront()
{
    stop();
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

void TConnectionFront::add(int socket)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_stopping) {
            m_incoming.push_back(socket);
            socket = -1;
        }
    }
    if (socket >= 0) {
        drop(socket);
        return;
    }
    const uint64_t one = 1;
    // A full counter wakes the reader all the same.
    [[maybe_unused]] const ssize_t written = ::write(m_wakeFd, &one, sizeof(one));
}

void TConnectionFront::stop()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping && !m_reader.joinable())
            return;
        m_stopping = true;
    }
    m_ready.notify_all();
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_wakeFd, &one, sizeof(one));
    if (m_reader.joinable())
        m_reader.join();
    for (std::thread &worker : m_workers)
        worker.join();
    m_workers.clear();
    const std::lock_guard<std::mutex> lock(m_mutex);
    for (const int socket : m_incoming)
        drop(socket);
    m_incoming.clear();
    for (const Pending &waiting : m_waiting)
        drop(waiting.socket);
    m_waiting.clear();
}

void TConnectionFront::readHeads()
{
    std::vector<Pending> pending;
    std::vector<pollfd> entries;
    for (;;) {
        entries.assign(1, pollfd{m_wakeFd, POLLIN, 0});
        for (const Pending &connection : pending)
            entries.push_back(pollfd{connection.socket, POLLIN, 0});
        // The oldest connection's deadline comes first.
        int waitMs = -1;
        if (!pending.empty()) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(
                pending.front().accepted + headDeadline - Clock::now());
            waitMs = int(std::max<long long>(0, left.count()));
        }
        if (::poll(entries.data(), entries.size(), waitMs) < 0 && errno != EINTR)
            break;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stopping)
                break;
        }
        if (entries.front().revents != 0) {
            uint64_t count = 0;
            [[maybe_unused]] const ssize_t read = ::read(m_wakeFd, &count, sizeof(count));
        }
        const Clock::time_point now = Clock::now();
        std::vector<Pending> kept;
        kept.reserve(pending.size());
        for (size_t index = 0; index < pending.size(); ++index) {
            Pending &connection = pending[index];
            const short events = entries[index + 1].revents;
            if (events != 0 && !receive(connection)) {
                drop(connection.socket);
            } else if (headComplete(connection.received)
                       || connection.received.size() >= maxHeadBytes) {
                handOver(std::move(connection));
            } else if (now >= connection.accepted + headDeadline) {
                drop(connection.socket);
            } else {
                kept.push_back(std::move(connection));
            }
        }
        pending.swap(kept);
        takeIncoming(pending);
    }
    for (const Pending &connection : pending)
        drop(connection.socket);
}

void TConnectionFront::takeIncoming(std::vector<Pending> &pending)
{
    std::deque<int> incoming;
    int others = 0;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        incoming.swap(m_incoming);
        others = int(m_waiting.size()) + m_busy;
    }
    const Clock::time_point now = Clock::now();
    for (const int socket : incoming) {
        if (others + int(pending.size()) >= maxConnections) {
            if (pending.empty()) {
                drop(socket);
                continue;
            }
            drop(pending.front().socket);
            pending.erase(pending.begin());
        }
        pending.push_back(Pending{socket, now, std::string()});
    }
}

bool TConnectionFront::receive(Pending &connection)
{
    std::array<char, receiveChunk> buffer = {};
    ssize_t received = 0;
    do {
        received = ::recv(connection.socket, buffer.data(), buffer.size(), MSG_DONTWAIT);
    } while (received < 0 && errno == EINTR);
    if (received < 0)
        return errno == EAGAIN || errno == EWOULDBLOCK;
    if (received == 0)
        return false;
    connection.received.append(buffer.data(), size_t(received));
    return true;
}

bool TConnectionFront::headComplete(const std::string &received)
{
    return received.find(headEnd, 0, headEndLength) != std::string::npos;
}

void TConnectionFront::handOver(Pending connection)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_waiting.push_back(std::move(connection));
    }
    m_ready.notify_one();
}

void TConnectionFront::serveRequests()
{
    for (;;) {
        Pending connection;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_ready.wait(lock, [this] { return m_stopping || !m_waiting.empty(); });
            if (m_stopping)
                return;
            connection = std::move(m_waiting.front());
            m_waiting.pop_front();
            ++m_busy;
        }
        m_serve(connection.socket, std::move(connection.received));
        const std::lock_guard<std::mutex> lock(m_mutex);
        --m_busy;
    }
}

void TConnectionFront::drop(int socket)
{
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
}
