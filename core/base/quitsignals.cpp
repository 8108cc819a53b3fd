/*
 * Receives SIGTERM and SIGINT through a descriptor instead of a handler. Blocking keeps them
 * pending until the event loop reports the descriptor readable; readSignal then takes them,
 * records that in a process-wide flag and emits quitRequested.
 */
#include "core/base/quitsignals.h"

#include <QSocketNotifier>

#include <atomic>
#include <csignal>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

sigset_t quitSignalSet()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    return set;
}

// Whether the calling thread already blocks both signals.
bool quitSignalsBlocked()
{
    sigset_t current;
    // With a null set this only queries the mask and changes nothing.
    pthread_sigmask(SIG_BLOCK, nullptr, &current);
    return sigismember(&current, SIGTERM) == 1 && sigismember(&current, SIGINT) == 1;
}

// Set once an object has read a quit signal; never cleared, as the program
// is on its way out.
std::atomic<bool> quitSignalRead{false};

} // namespace

bool TQuitSignals::quitPending()
{
    // Reading the descriptor consumes the signal, so sigpending alone would miss one already
    // taken.
    if (quitSignalRead.load())
        return true;
    sigset_t pending;
    sigemptyset(&pending);
    if (sigpending(&pending) != 0)
        return false;
    return sigismember(&pending, SIGTERM) == 1 || sigismember(&pending, SIGINT) == 1;
}

void TQuitSignals::blockQuitSignals()
{
    const sigset_t set = quitSignalSet();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

TQuitSignals::TQuitSignals(QObject *parent)
    : QObject(parent)
    , m_wereBlocked(quitSignalsBlocked())
{
    blockQuitSignals();
    const sigset_t set = quitSignalSet();
    // Non-blocking mode lets the loop in readSignal end once the descriptor is drained.
    m_descriptor = ::signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    if (m_descriptor < 0)
        return;
    m_notifier = new QSocketNotifier(m_descriptor, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TQuitSignals::readSignal);
}

TQuitSignals::~TQuitSignals()
{
    // The notifier must stop watching before its descriptor is closed.
    if (m_notifier)
        m_notifier->setEnabled(false);
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    if (!m_wereBlocked) {
        const sigset_t set = quitSignalSet();
        pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    }
}

void TQuitSignals::readSignal()
{
    signalfd_siginfo info = {};
    bool any = false;
    // Signals that arrived together are drained here and lead to one quitRequested.
    while (::read(m_descriptor, &info, sizeof(info)) == static_cast<ssize_t>(sizeof(info)))
        any = true;
    if (!any)
        return;
    // Set before emitting, so that slots already see quitPending() as true.
    quitSignalRead.store(true);
    emit quitRequested();
}
