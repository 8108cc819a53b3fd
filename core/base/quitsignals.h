#ifndef CORE_BASE_QUITSIGNALS_H
#define CORE_BASE_QUITSIGNALS_H

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM and SIGINT into the signal quitRequested on the thread
// that made the object. The two signals are blocked in that thread and
// read from a signal descriptor that a socket notifier watches, so no
// handler runs inside another thread: the database engine's threads are
// never interrupted by them. A thread started before the object exists
// does not inherit the block; a program whose libraries start threads early
// calls blockQuitSignals first in main(). One object per process.
class TQuitSignals : public QObject
{
    Q_OBJECT

public:
    // Blocks the two signals in the calling thread and every thread it
    // starts from now on; they wait until an object reads them.
    static void blockQuitSignals();
    // Whether a quit signal has come to the process: one still waiting to be
    // read, as while a long step keeps the event loop from the descriptor,
    // or one an object has read. Steps that run before the event loop turns
    // look here between their parts.
    static bool quitPending();

    explicit TQuitSignals(QObject *parent = nullptr);
    // Closes the descriptor and puts the calling thread's mask back.
    ~TQuitSignals() override;

    bool isValid() const { return m_notifier != nullptr; }

signals:
    void quitRequested();

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
    int m_descriptor = -1;
    bool m_wereBlocked = false;
};

#endif // CORE_BASE_QUITSIGNALS_H
