#ifndef TESTS_SUPPORT_SLOWCLIENTS_H
#define TESTS_SUPPORT_SLOWCLIENTS_H

#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

// Connections to a loopback port that never finish a request, held on a
// thread of their own until stop: each sits idle, sends a request line
// and then a header line every 200 ms, or sends a whole head of a service
// request and then a byte of its body every 200 ms; with reconnect it connects again as
// soon as the other end cuts it (at most maxReconnects times each, so the
// loop is bounded).
class SlowClients
{
public:
    enum class Kind { Idle, TrickleHead, TrickleBody };

    static constexpr int maxReconnects = 100;

    SlowClients(int port, int count, Kind kind, bool reconnect = false);
    // Stops.
    ~SlowClients();
    SlowClients(const SlowClients &) = delete;
    SlowClients &operator=(const SlowClients &) = delete;

    // Whether every client is connected (the first time) within the time.
    bool waitConnected(int timeoutMs) const;
    // Connections open now.
    int connected() const { return m_connected; }
    // Connections the other end cut so far.
    int cuts() const { return m_cuts; }
    // The first client cut (in the order they connected first) and when,
    // in milliseconds from the construction; -1 while none was.
    int firstCut() const { return m_firstCut; }
    qint64 firstCutMs() const { return m_firstCutMs; }
    // Closes every connection and ends the thread.
    void stop();

private:
    void run();
    // What a client sends first and every 200 ms; empty for none.
    std::string opening() const;
    const char *trickled() const;

    const int m_port;
    const int m_count;
    const Kind m_kind;
    const bool m_reconnect;
    std::atomic<int> m_connected{0};
    std::atomic<int> m_firstConnections{0};
    std::atomic<int> m_cuts{0};
    std::atomic<int> m_firstCut{-1};
    std::atomic<qint64> m_firstCutMs{-1};
    const std::chrono::steady_clock::time_point m_started;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};

#endif // TESTS_SUPPORT_SLOWCLIENTS_H
