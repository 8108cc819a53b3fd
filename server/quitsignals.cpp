/*
 * Moves SIGTERM and SIGINT out of the signal handler and into the event loop through a socket
 * pair. The pair is global because a handler gets no object. It is created before the handlers are
 * installed, and they are removed before it is closed, so no handler writes to a closed end.
 */
#include "server/quitsignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const int quitSignals[] = {SIGTERM, SIGINT};
// The pipe's ends: the handler writes into 0, the notifier reads 1.
int signalPipe[2] = {-1, -1};

// write() is allowed in a signal handler, while emitting a Qt signal is not.
extern "C" void writeQuitByte(int)
{
    const char byte = 1;
    const ssize_t written = ::write(signalPipe[0], &byte, sizeof(byte));
    static_cast<void>(written);
}

void setHandler(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : quitSignals)
        sigaction(signal, &action, nullptr);
}

} // namespace

TQuitSignals::TQuitSignals(QObject *parent)
    : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    ::fcntl(signalPipe[0], F_SETFL, O_NONBLOCK);
    m_notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TQuitSignals::readSignal);
    setHandler(writeQuitByte);
}

TQuitSignals::~TQuitSignals()
{
    if (!m_notifier)
        return;
    setHandler(SIG_DFL);
    m_notifier->setEnabled(false);
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void TQuitSignals::readSignal()
{
    char byte = 0;
    // Takes one byte for each activation, so two signals that arrive together lead to two
    // quitRequested.
    const ssize_t read = ::read(signalPipe[1], &byte, sizeof(byte));
    static_cast<void>(read);
    emit quitRequested();
}
