#ifndef SERVER_STATEMENTTIMEOUT_H
#define SERVER_STATEMENTTIMEOUT_H

#include "data/db/fboperationcancel.h"

#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

// The limit on a request's statements: a watch begun before a session's
// statements run cancels them on their attachment once they have run longer
// than the limit, a student's at its own lower limit (never above the
// other). Its own thread waits for the earliest limit; begin and end may be
// called from any thread.
class TStatementTimeout
{
    Q_DISABLE_COPY(TStatementTimeout)

public:
    static constexpr int defaultLimitSecs = 30;
    static constexpr int defaultStudentLimitSecs = 5;

    TStatementTimeout();
    ~TStatementTimeout();

    // Apply to the watches begun from now on.
    void setLimitSecs(int secs);
    void setStudentLimitSecs(int secs);
    // The limit of a student's statements or of the others'.
    int limitSecs(bool student) const;

    // A watch of the attachment until end.
    quint64 begin(const TFbOperationCancel &cancel, bool student);
    // Ends the watch; true when it cancelled the attachment's statement.
    bool end(quint64 watch);

private:
    using Clock = std::chrono::steady_clock;

    struct Watch
    {
        Clock::time_point deadline;
        TFbOperationCancel cancel;
        bool cancelled = false;
    };

    void watchDeadlines();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::map<quint64, Watch> m_watches;
    quint64 m_lastWatch = 0;
    int m_limitSecs = defaultLimitSecs;
    int m_studentLimitSecs = defaultStudentLimitSecs;
    bool m_stopping = false;
    std::thread m_thread;
};

#endif // SERVER_STATEMENTTIMEOUT_H
