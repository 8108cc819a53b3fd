#ifndef SOUND_MIDI_PRIORITYINHERITINGMUTEX_H
#define SOUND_MIDI_PRIORITYINHERITINGMUTEX_H

#include <pthread.h>

// A mutex whose holder runs at the priority of the highest thread waiting
// for it (PTHREAD_PRIO_INHERIT). A real-time thread that waits for a lock
// an ordinary thread holds then waits only for the holder's work, not for
// the other threads of a loaded machine that the holder would queue
// behind. Where the system refuses inheritance it is an ordinary mutex.
// It meets the standard's Lockable requirements (std::lock_guard,
// std::unique_lock); like std::mutex, a failing lock throws
// std::system_error.
class TPriorityInheritingMutex
{
public:
    TPriorityInheritingMutex();
    ~TPriorityInheritingMutex();
    TPriorityInheritingMutex(const TPriorityInheritingMutex &) = delete;
    TPriorityInheritingMutex &operator=(const TPriorityInheritingMutex &) = delete;

    void lock();
    bool try_lock();
    void unlock();

    bool inheritsPriority() const { return m_inheritsPriority; }

private:
    pthread_mutex_t m_mutex;
    bool m_inheritsPriority = false;
};

#endif // SOUND_MIDI_PRIORITYINHERITINGMUTEX_H
