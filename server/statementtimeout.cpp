/*
 * Cancels statements that outlast their limit, from one thread that sleeps until the earliest
 * deadline. begin files a watch and wakes the thread, which cancels what is due; end removes the
 * watch and tells whether that happened. One mutex guards the watches, the limits and the stop
 * flag.
 */
#include "server/statementtimeout.h"

#include <algorithm>

// The thread uses the other members at once, so m_thread has to stay the last one declared.
TStatementTimeout::TStatementTimeout()
    : m_thread([this] { watchDeadlines(); })
{
}

TStatementTimeout::~TStatementTimeout()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void TStatementTimeout::setLimitSecs(int secs)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_limitSecs = secs;
}

void TStatementTimeout::setStudentLimitSecs(int secs)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_studentLimitSecs = secs;
}

int TStatementTimeout::limitSecs(bool student) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return student ? std::min(m_studentLimitSecs, m_limitSecs) : m_limitSecs;
}

quint64 TStatementTimeout::begin(const TFbOperationCancel &cancel, bool student)
{
    // Read before the lock below: limitSecs takes the same mutex, which cannot be locked twice by
    // one thread.
    const int secs = limitSecs(student);
    quint64 id = 0;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        id = ++m_lastWatch;
        Watch &watch = m_watches[id];
        watch.deadline = Clock::now() + std::chrono::seconds(secs);
        watch.cancel = cancel;
    }
    // The new deadline may be earlier than the one the thread is sleeping towards.
    m_wake.notify_all();
    return id;
}

bool TStatementTimeout::end(quint64 watch)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_watches.find(watch);
    if (found == m_watches.end())
        return false;
    const bool cancelled = found->second.cancelled;
    m_watches.erase(found);
    return cancelled;
}

void TStatementTimeout::watchDeadlines()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopping) {
        const Clock::time_point now = Clock::now();
        Clock::time_point next = Clock::time_point::max();
        for (auto &entry : m_watches) {
            Watch &watch = entry.second;
            // Cancelled under the lock: the watch's attachment stays open
            // until its end, which waits for the lock. A watch is cancelled
            // once, whatever the engine says.
            if (watch.deadline <= now) {
                watch.cancelled = watch.cancel.cancel();
                // The farthest time keeps the watch from falling due again and from setting the
                // next wake-up.
                watch.deadline = Clock::time_point::max();
            }
            next = std::min(next, watch.deadline);
        }
        if (next == Clock::time_point::max())
            m_wake.wait(lock);
        else
            m_wake.wait_until(lock, next);
    }
}
