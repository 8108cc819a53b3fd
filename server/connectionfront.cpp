/*
 * Collects requests from many sockets on one reader thread with poll and passes them to a fixed
 * set of workers. add puts a socket in m_incoming and wakes the reader through an eventfd;
 * readHeads receives, sizes and times the pending connections, and handOver queues the ready ones
 * in m_waiting for serveRequests. The pending list and m_heldRoom belong to the reader alone and
 * need no lock; both queues, m_busy and m_stopping are guarded by m_mutex.
 */
#include "server/connectionfront.h"

#include "server/requesthead.h"
#include "server/servedconnection.h"
#include "server/tlscontext.h"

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

TConnectionFront::TConnectionFront(int workerCount, Serve serve, const TTlsContext *tls)
    : m_serve(std::move(serve))
    , m_tls(tls)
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

void TConnectionFront::readWholeBodies(const std::string &path, size_t limit)
{
    // Neither value has a lock, though sizeRequest reads both on the reader's thread. Set before
    // the first add, they reach the reader through the mutex that passes it the socket.
    m_wholeBodyPath = path;
    m_wholeBodyLimit = limit;
}

void TConnectionFront::add(int socket)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_stopping) {
            m_incoming.push_back(socket);
            // -1 marks the socket as taken over; one still set after the block came during
            // stopping and is dropped outside the lock.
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
        // A later call, such as the destructor's after an explicit stop, finds the reader joined
        // and has nothing left to do.
        if (m_stopping && !m_reader.joinable())
            return;
        m_stopping = true;
    }
    m_ready.notify_all();
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_wakeFd, &one, sizeof(one));
    // The reader goes first because it alone fills m_waiting; once the workers have ended too, the
    // queues can be emptied for good.
    if (m_reader.joinable())
        m_reader.join();
    for (std::thread &worker : m_workers)
        worker.join();
    m_workers.clear();
    const std::lock_guard<std::mutex> lock(m_mutex);
    for (const int socket : m_incoming)
        drop(socket);
    m_incoming.clear();
    m_waiting.clear();
}

void TConnectionFront::readHeads()
{
    std::vector<Pending> pending;
    std::vector<pollfd> entries;
    for (;;) {
        // The eventfd takes entry 0, so pending[index] belongs to entries[index + 1] until the
        // list changes.
        entries.assign(1, pollfd{m_wakeFd, POLLIN, 0});
        for (const Pending &connection : pending)
            entries.push_back(pollfd{connection.connection->socket(), connection.events, 0});
        int waitMs = -1;
        if (!pending.empty()) {
            Clock::time_point first = pending.front().deadline;
            for (const Pending &connection : pending)
                first = std::min(first, connection.deadline);
            // Rounded up: with 0.4 ms left, rounding down would give a wait of 0 and spin until
            // the deadline passes.
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(first - Clock::now());
            waitMs = int(std::max<long long>(0, left.count()));
        }
        // An interrupted poll leaves each revents at the 0 set above, so that round receives
        // nothing and only checks deadlines.
        if (::poll(entries.data(), entries.size(), waitMs) < 0 && errno != EINTR)
            break;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stopping)
                break;
        }
        // Reading sets the eventfd's counter back to zero; otherwise each later poll would return
        // at once.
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
            bool going = events != 0 && !receive(connection);
            // wanted is 0 until the request is sized, so sizeRequest runs once for a connection.
            if (!going && connection.wanted == 0
                && (headComplete(connection.received)
                    || connection.received.size() >= maxHeadBytes))
                going = !sizeRequest(connection);
            // Tested before the deadline, so a request completed in this round is served even if
            // its time has just run out.
            if (!going && connection.wanted != 0
                && connection.received.size() >= connection.wanted) {
                release(connection);
                handOver(std::move(connection));
            } else if (!going && now < connection.deadline) {
                kept.push_back(std::move(connection));
            } else {
                release(connection);
            }
        }
        // What is not kept or handed over is dropped with its connection.
        pending.swap(kept);
        // New connections come last: they have no entry in this round's poll and would upset the
        // index pairing above.
        takeIncoming(pending);
    }
}

void TConnectionFront::takeIncoming(std::vector<Pending> &pending)
{
    std::deque<int> incoming;
    int others = 0;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        incoming.swap(m_incoming);
        // Only this thread adds to m_waiting, and a worker moves a connection from there to m_busy
        // under the lock, so the sum can only fall while the loop below runs.
        others = int(m_waiting.size()) + m_busy;
    }
    const Clock::time_point now = Clock::now();
    for (const int socket : incoming) {
        // With 500 waiting or being served and 12 pending, the bound of 512 is met: the front of
        // pending, its oldest, goes and the new one takes its place.
        if (others + int(pending.size()) >= maxConnections) {
            if (pending.empty()) {
                drop(socket);
                continue;
            }
            // The oldest still sending its head or body gives way.
            release(pending.front());
            pending.erase(pending.begin());
        }
        std::unique_ptr<TServedConnection> connection = connectionOf(socket);
        if (connection) {
            Pending added;
            added.connection = std::move(connection);
            added.accepted = now;
            added.deadline = now + headDeadline;
            added.events = POLLIN;
            pending.push_back(std::move(added));
        }
    }
}

std::unique_ptr<TServedConnection> TConnectionFront::connectionOf(int socket) const
{
    if (m_tls)
        return m_tls->accept(socket);
    return std::make_unique<TServedConnection>(socket, nullptr);
}

bool TConnectionFront::receive(Pending &connection)
{
    // Read until the socket has nothing more: bytes TLS has decrypted
    // already would wake no poll.
    std::array<char, receiveChunk> buffer = {};
    // Never reading past wanted keeps a sized request from growing beyond the length it declared.
    const size_t limit = connection.wanted == 0 ? maxHeadBytes : connection.wanted;
    while (connection.received.size() < limit) {
        size_t count = 0;
        switch (connection.connection->receive(
            buffer.data(), std::min(buffer.size(), limit - connection.received.size()), count)) {
        case TServedConnection::Io::Done:
            connection.received.append(buffer.data(), count);
            break;
        case TServedConnection::Io::WantRead:
            connection.events = POLLIN;
            return true;
        case TServedConnection::Io::WantWrite:
            connection.events = POLLOUT;
            return true;
        case TServedConnection::Io::Closed:
            return false;
        }
    }
    return true;
}

bool TConnectionFront::sizeRequest(Pending &connection)
{
    const std::string &received = connection.received;
    const size_t headEndAt = received.find(headEnd, 0, headEndLength);
    // A head that does not end goes to its worker unfinished, as does a
    // request the front does not read whole.
    connection.wanted = received.size();
    if (headEndAt == std::string::npos)
        return true;
    const size_t headLength = headEndAt + headEndLength;
    const long long length =
        TRequestHead::bodyLength(received.substr(0, headLength), "POST", m_wholeBodyPath);
    // wanted still equals what has come, so the caller hands the connection over in the same
    // round, with whole left false.
    if (length < 0 || size_t(length) > m_wholeBodyLimit)
        return true;
    if (size_t(length) > heldBodyBytes) {
        // With 120 MiB held, a 10 MiB body does not fit in the 128 MiB and its connection goes; a
        // 60 KiB body never gets to this test.
        if (m_heldRoom + size_t(length) > heldBodyRoom)
            return false;
        connection.held = size_t(length);
        m_heldRoom += connection.held;
    }
    connection.wanted = headLength + size_t(length);
    connection.whole = true;
    // A 1 MiB body adds 4000 ms, so with a read deadline of 10 s it has 14 s from the accept.
    // Multiplying first keeps parts of a second: 64 KiB adds 250 ms.
    connection.deadline = connection.accepted + std::chrono::seconds(m_readDeadlineSecs)
                          + std::chrono::milliseconds(length * 1000 / bodyBytesPerSecond);
    return true;
}

void TConnectionFront::release(Pending &connection)
{
    // Runs for each connection leaving the pending list, also those holding nothing; zeroing held
    // makes a second call harmless.
    m_heldRoom -= connection.held;
    connection.held = 0;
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
            // Stopping wins over a filled queue: connections still waiting are left for stop to
            // clear.
            if (m_stopping)
                return;
            connection = std::move(m_waiting.front());
            m_waiting.pop_front();
            // Counted under the lock that took it from the queue, so takeIncoming never misses a
            // connection between the two.
            ++m_busy;
        }
        // Called without the lock, so that workers serve side by side and the reader can go on
        // queueing.
        m_serve(std::move(connection.connection), std::move(connection.received),
                connection.whole);
        const std::lock_guard<std::mutex> lock(m_mutex);
        --m_busy;
    }
}

void TConnectionFront::drop(int socket)
{
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
}
