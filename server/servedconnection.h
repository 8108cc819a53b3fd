#ifndef SERVER_SERVEDCONNECTION_H
#define SERVER_SERVEDCONNECTION_H

#include <cstddef>
#include <memory>

struct ssl_st;

// One accepted connection of the service, plain or under TLS, read and
// written without blocking: a call that cannot go on says whether the
// socket must become readable or writable first. Under TLS the handshake
// runs within the first reads. The destructor ends the connection (a TLS
// close notice when it can go at once) and closes the socket.
class TServedConnection
{
public:
    enum class Io { Done, WantRead, WantWrite, Closed };

    // Takes the socket, and the TLS session on it when there is one.
    TServedConnection(int socket, ssl_st *tls);
    ~TServedConnection();
    TServedConnection(const TServedConnection &) = delete;
    TServedConnection &operator=(const TServedConnection &) = delete;

    int socket() const { return m_socket; }
    bool isTls() const { return m_tls != nullptr; }

    // Done with count > 0 bytes read; Closed at the peer's end or a fault.
    Io receive(char *data, size_t size, size_t &count);
    // Done with count > 0 bytes sent.
    Io send(const char *data, size_t size, size_t &count);
    // Bytes already decrypted and waiting, which no poll of the socket shows.
    bool hasBuffered() const;

private:
    Io tlsOutcome(int returned);

    int m_socket;
    ssl_st *m_tls;
};

#endif // SERVER_SERVEDCONNECTION_H
