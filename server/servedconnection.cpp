/*
 * Moves bytes over one connected socket, plain or through OpenSSL when a TLS session was given,
 * and reduces both to the same outcomes. The object owns the socket and the session and closes
 * both at its end.
 */
#include "server/servedconnection.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Zero counts as Closed, since recv returns it at the peer's end; a call with size 0 would look
// the same. A return of 512 gives Done with count 512, and -1 with EAGAIN gives WantRead.
TServedConnection::Io socketOutcome(ssize_t returned, size_t &count)
{
    if (returned > 0) {
        count = size_t(returned);
        return TServedConnection::Io::Done;
    }
    count = 0;
    if (returned < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
        return TServedConnection::Io::WantRead;
    return TServedConnection::Io::Closed;
}

} // namespace

TServedConnection::TServedConnection(int socket, ssl_st *tls)
    : m_socket(socket)
    , m_tls(tls)
{
}

TServedConnection::~TServedConnection()
{
    if (m_tls) {
        // One try: a peer that does not read its close notice is not waited for.
        SSL_shutdown(m_tls);
        SSL_free(m_tls);
    }
    ::shutdown(m_socket, SHUT_RDWR);
    ::close(m_socket);
}

TServedConnection::Io TServedConnection::receive(char *data, size_t size, size_t &count)
{
    count = 0;
    if (m_tls) {
        size_t read = 0;
        // SSL_get_error also looks at the thread's error queue, where an old entry would make a
        // mere wait look like a fault.
        ERR_clear_error();
        const int returned = SSL_read_ex(m_tls, data, size, &read);
        count = read;
        return returned == 1 ? Io::Done : tlsOutcome(returned);
    }
    ssize_t received = 0;
    do {
        received = ::recv(m_socket, data, size, MSG_DONTWAIT);
    } while (received < 0 && errno == EINTR);
    return socketOutcome(received, count);
}

TServedConnection::Io TServedConnection::send(const char *data, size_t size, size_t &count)
{
    count = 0;
    if (m_tls) {
        size_t written = 0;
        ERR_clear_error();
        const int returned = SSL_write_ex(m_tls, data, size, &written);
        count = written;
        return returned == 1 ? Io::Done : tlsOutcome(returned);
    }
    ssize_t sent = 0;
    do {
        sent = ::send(m_socket, data, size, MSG_DONTWAIT | MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    const Io outcome = socketOutcome(sent, count);
    // socketOutcome calls every wait WantRead, but a send waits for room to write.
    return outcome == Io::WantRead ? Io::WantWrite : outcome;
}

bool TServedConnection::hasBuffered() const
{
    // Bytes that OpenSSL has already decrypted no longer make the socket readable, so waiting on
    // the socket alone would miss them.
    return m_tls && SSL_pending(m_tls) > 0;
}

TServedConnection::Io TServedConnection::tlsOutcome(int returned)
{
    const int error = SSL_get_error(m_tls, returned);
    switch (error) {
    case SSL_ERROR_WANT_READ:
        return Io::WantRead;
    case SSL_ERROR_WANT_WRITE:
        return Io::WantWrite;
    default:
        // A failed handshake, a fault or the peer's end: the session is
        // not to be shut down cleanly after a fault.
        if (error != SSL_ERROR_ZERO_RETURN)
            SSL_set_quiet_shutdown(m_tls, 1);
        return Io::Closed;
    }
}
