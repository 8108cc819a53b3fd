#ifndef SOUND_ALSA_THREADWAKE_H
#define SOUND_ALSA_THREADWAKE_H

#include <QtGlobal>

#include <chrono>

// Wakes a thread that waits for work, from any thread, without a lock and
// without allocating: an event counter of the kernel counts the wake-ups
// and a wait takes them all. Its descriptor can join a poll set, so a
// device thread waits for its device and for requests at once.
class TThreadWake
{
    Q_DISABLE_COPY(TThreadWake)

public:
    TThreadWake();
    ~TThreadWake();

    void wake();
    // Waits at most timeoutMs for a wake-up; true when one came.
    bool wait(int timeoutMs);
    // Takes the wake-ups that came, without waiting.
    void clear();
    int descriptor() const { return m_descriptor; }

    // Waits on this wake until done() holds, at most timeoutMs; done() is
    // looked at again after every wake-up. Whether it held.
    template <class Done>
    bool waitUntil(Done done, int timeoutMs)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!done()) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return done();
            wait(int(left.count()) + 1);
        }
        return true;
    }

private:
    int m_descriptor;
};

#endif // SOUND_ALSA_THREADWAKE_H
