#ifndef SERVER_CONNECTIONFRONT_H
#define SERVER_CONNECTIONFRONT_H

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
// sending its head, or is dropped itself when every open one has sent its
// head. Under TLS the handshake is part of the head's time.
class TServedConnection;
class TTlsContext;

class TConnectionFront
{
public:
    // On a worker: serves the request of the connection, whose first bytes
    // were received already; the connection ends with it.
    using Serve =
        std::function<void(std::unique_ptr<TServedConnection> connection, std::string received)>;

    static constexpr std::chrono::milliseconds headDeadline{2000};
    static constexpr int maxConnections = 512;
    // A head this long goes to a worker unfinished, whose reader refuses it.
    static constexpr size_t maxHeadBytes = 64 * 1024;

    // tls, when given, outlives the front; its connections speak TLS only.
    TConnectionFront(int workerCount, Serve serve, const TTlsContext *tls = nullptr);
    // Stops.
    ~TConnectionFront();
    TConnectionFront(const TConnectionFront &) = delete;
    TConnectionFront &operator=(const TConnectionFront &) = delete;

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
        std::string received;
        // What the connection waits for: a TLS handshake may wait to write.
        short events = 0;
    };

    void readHeads();
    void takeIncoming(std::vector<Pending> &pending);
    // Receives what the socket has; false when the connection is to go.
    static bool receive(Pending &connection);
    static bool headComplete(const std::string &received);
    void handOver(Pending connection);
    void serveRequests();
    std::unique_ptr<TServedConnection> connectionOf(int socket) const;
    static void drop(int socket);

    const Serve m_serve;
    const TTlsContext *const m_tls;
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
