#ifndef SERVER_TLSCONTEXT_H
#define SERVER_TLSCONTEXT_H

#include <QString>
#include <QStringList>

#include <memory>

struct ssl_ctx_st;
class TServedConnection;

// The service's TLS side: its certificate chain and private key, read from
// PEM files, and the names the certificate holds (its DNS and IP subject
// alternative names, else its common name), which are the host names the
// service answers to. TLS 1.2 is the least version spoken.
class TTlsContext
{
public:
    TTlsContext();
    ~TTlsContext();
    TTlsContext(const TTlsContext &) = delete;
    TTlsContext &operator=(const TTlsContext &) = delete;

    // False with the reason in error when a file cannot be read, the key
    // does not belong to the certificate or the certificate names nothing.
    bool load(const QString &certificateFile, const QString &keyFile, QString &error);
    bool isLoaded() const { return m_context != nullptr; }
    // Lower case, in the certificate's order.
    const QStringList &names() const { return m_names; }

    // A server-side session on the accepted socket, made non-blocking; the
    // socket closed and null when no session can be made.
    std::unique_ptr<TServedConnection> accept(int socket) const;

private:
    ssl_ctx_st *m_context = nullptr;
    QStringList m_names;
};

#endif // SERVER_TLSCONTEXT_H
