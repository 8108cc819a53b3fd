#ifndef SERVER_CONNECTIONFRONT_H
#define SERVER_CONNECTIONFRONT_H

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The accepted connections of an HTTP server before and while they are
// served. One thread reads every connection's request head as it comes,
// without a worker; a connection whose head is not complete within the
// head deadline is dropped. A complete head (with whatever of the body came
// with it) waits in turn for one of the workers, so the workers bound the
// requests served at once, not the connections held. Open connections are
// bounded: a new one beyond the bound drops the oldest connection still
// sending its head (or a body the front reads), or is dropped itself when
// every open one has sent its request. Under TLS the handshake is part of the head's time.
//
// A POST to the path whose bodies are read whole (the service's documents)
// waits in the front, too, until its body has come, within the body
// deadline counted from the accept: the read deadline and a second for each
// bodyBytesPerSecond the head declares, fixed once the head is read. So no
// request that has not fully arrived holds a worker. Its worker reads
// nothing more from the connection: a body without a length reads as empty.
// A body over the path's limit goes to a worker at once, which refuses it
// unread; bodies over heldBodyBytes share the front's room of
// heldBodyRoom, and a connection that finds it full is dropped.
class TServedConnection;
class TTlsContext;

class TConnectionFront
{
public:
    // On a worker: serves the request of the connection, whose first bytes
    // were received already; the connection ends with it.
    // whole: the received bytes are the request whole.
    using Serve = std::function<void(std::unique_ptr<TServedConnection> connection,
                                     std::string received, bool whole)>;

    static constexpr std::chrono::milliseconds headDeadline{2000};
    static constexpr int maxConnections = 512;
    // A head this long goes to a worker unfinished, whose reader refuses it.
    static constexpr size_t maxHeadBytes = 64 * 1024;
    static constexpr long long bodyBytesPerSecond = 256 * 1024;
    // Bodies up to this size are always read (at most maxConnections of
    // them), the larger ones within heldBodyRoom together.
    static constexpr size_t heldBodyBytes = 64 * 1024;
    static constexpr size_t heldBodyRoom = 128 * 1024 * 1024;

    // tls, when given, outlives the front; its connections speak TLS only.
    TConnectionFront(int workerCount, Serve serve, const TTlsContext *tls = nullptr);
    // Stops.
    ~TConnectionFront();
    TConnectionFront(const TConnectionFront &) = delete;
    TConnectionFront &operator=(const TConnectionFront &) = delete;

    // Before the first connection: the path whose POST bodies the front
    // reads whole, up to the limit, and the seconds of the read deadline.
    void readWholeBodies(const std::string &path, size_t limit);
    void setReadDeadlineSecs(int secs) { m_readDeadlineSecs = secs; }

    // Takes an accepted socket, from any thread.
    void add(int socket);
    // Drops the connections not yet served and waits for the requests
    // being served; later sockets are closed at once.
    void stop();

private:
    using Clock = std::chrono::steady_clock;

    struct Pending
    {
        std::unique_ptr<TServedConnection> connection;
        Clock::time_point accepted;
        Clock::time_point deadline;
        std::string received;
        // What the connection waits for: a TLS handshake may wait to write.
        short events = 0;
        // Once the head is read: the bytes of the request the front
        // reads, whether that is the request whole, and the front's room
        // it holds.
        size_t wanted = 0;
        bool whole = false;
        size_t held = 0;
    };

    void readHeads();
    void takeIncoming(std::vector<Pending> &pending);
    // Receives what the socket has, up to the bytes wanted; false when the
    // connection is to go.
    static bool receive(Pending &connection);
    // Once the head is complete: what more to read of the request; false
    // when the connection is to go.
    bool sizeRequest(Pending &connection);
    static bool headComplete(const std::string &received);
    void release(Pending &connection);
    void handOver(Pending connection);
    void serveRequests();
    std::unique_ptr<TServedConnection> connectionOf(int socket) const;
    static void drop(int socket);

    const Serve m_serve;
    const TTlsContext *const m_tls;
    std::string m_wholeBodyPath;
    size_t m_wholeBodyLimit = 0;
    std::atomic<int> m_readDeadlineSecs{10};
    // Used on the reader's thread only.
    size_t m_heldRoom = 0;
    const int m_wakeFd;
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<int> m_incoming;
    std::deque<Pending> m_waiting;
    // Requests being served.
    int m_busy = 0;
    bool m_stopping = false;
    std::thread m_reader;
    std::vector<std::thread> m_workers;
};

#endif // SERVER_CONNECTIONFRONT_H
