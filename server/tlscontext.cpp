/*
 * Builds one OpenSSL server context from a certificate chain and its private key, then turns
 * accepted sockets into TLS sessions made from it. Loading must succeed before sessions can be
 * made; until then each accepted socket is closed and null comes back. The certificate's host
 * names are gathered in the same load and double as its success flag: an empty list means that the
 * new context is dropped.
 */
#include "server/tlscontext.h"

#include "server/servedconnection.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Takes the newest entry of the thread's OpenSSL error queue and empties the queue, so that a
// later failure is not explained by a leftover of this one. Empty when nothing was queued.
QString lastTlsError()
{
    const unsigned long code = ERR_peek_last_error();
    ERR_clear_error();
    if (code == 0)
        return QString();
    char text[256] = {};
    ERR_error_string_n(code, text, sizeof(text));
    return QString::fromLatin1(text);
}

QString asn1Text(const ASN1_STRING *text)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(ASN1_STRING_get0_data(text)),
                             ASN1_STRING_length(text));
}

// An IP subject name in the text a Host header carries.
QString ipText(const ASN1_OCTET_STRING *address)
{
    const int length = ASN1_STRING_length(address);
    const unsigned char *bytes = ASN1_STRING_get0_data(address);
    const int ipv4Length = 4;
    if (length != ipv4Length)
        return QString();
    return QStringLiteral("%1.%2.%3.%4").arg(bytes[0]).arg(bytes[1]).arg(bytes[2]).arg(bytes[3]);
}

QStringList certificateNames(X509 *certificate)
{
    QStringList names;
    auto *alternatives = static_cast<GENERAL_NAMES *>(
        X509_get_ext_d2i(certificate, NID_subject_alt_name, nullptr, nullptr));
    // The extension pointer is null when the certificate has none, and the loop then does not run.
    // Entries of other kinds, such as mail addresses, leave the text empty and are skipped.
    for (int index = 0; alternatives && index < sk_GENERAL_NAME_num(alternatives); ++index) {
        const GENERAL_NAME *name = sk_GENERAL_NAME_value(alternatives, index);
        QString text;
        if (name->type == GEN_DNS)
            text = asn1Text(name->d.dNSName);
        else if (name->type == GEN_IPADD)
            text = ipText(name->d.iPAddress);
        // Compared in lower case, so "Example.org" and "example.org" make one entry, at the place
        // of the first.
        if (!text.isEmpty() && !names.contains(text.toLower()))
            names.append(text.toLower());
    }
    GENERAL_NAMES_free(alternatives);
    if (!names.isEmpty())
        return names;
    // Clients match the common name only when there are no alternative names.
    const X509_NAME *subject = X509_get_subject_name(certificate);
    const int entry = X509_NAME_get_index_by_NID(subject, NID_commonName, -1);
    if (entry >= 0)
        names.append(asn1Text(X509_NAME_ENTRY_get_data(X509_NAME_get_entry(subject, entry)))
                         .toLower());
    return names;
}

} // namespace

TTlsContext::TTlsContext() = default;

TTlsContext::~TTlsContext()
{
    SSL_CTX_free(m_context);
}

bool TTlsContext::load(const QString &certificateFile, const QString &keyFile, QString &error)
{
    // The former context goes first, so a failed load leaves nothing loaded rather than the old
    // certificate. Sessions already made hold their own reference to the context and live on.
    SSL_CTX_free(m_context);
    m_context = nullptr;
    m_names.clear();
    SSL_CTX *context = SSL_CTX_new(TLS_server_method());
    if (!context) {
        error = QStringLiteral("Cannot start TLS: %1").arg(lastTlsError());
        return false;
    }
    SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION);
    // The answer of a request goes out while its connection lives; a
    // session is never resumed, since a connection carries one request.
    SSL_CTX_set_session_cache_mode(context, SSL_SESS_CACHE_OFF);
    // A write may report fewer bytes than it was given, so whoever writes to the session must go
    // on from the count returned.
    SSL_CTX_set_mode(context, SSL_MODE_ENABLE_PARTIAL_WRITE);
    const QByteArray certificatePath = QFile::encodeName(certificateFile);
    const QByteArray keyPath = QFile::encodeName(keyFile);
    if (SSL_CTX_use_certificate_chain_file(context, certificatePath.constData()) != 1) {
        error = QStringLiteral("Cannot read the certificate %1: %2")
                    .arg(certificateFile, lastTlsError());
    } else if (SSL_CTX_use_PrivateKey_file(context, keyPath.constData(), SSL_FILETYPE_PEM) != 1) {
        // With the certificate already in the context, OpenSSL compares the key while reading it,
        // so a mismatch shows up here as a read failure. It is told apart before lastTlsError()
        // empties the queue.
        error = ERR_GET_REASON(ERR_peek_last_error()) == X509_R_KEY_VALUES_MISMATCH
                    ? QStringLiteral("The private key %1 does not belong to the certificate %2.")
                          .arg(keyFile, certificateFile)
                    : QStringLiteral("Cannot read the private key %1: %2")
                          .arg(keyFile, lastTlsError());
        ERR_clear_error();
    } else if (SSL_CTX_check_private_key(context) != 1) {
        error = QStringLiteral("The private key %1 does not belong to the certificate %2.")
                    .arg(keyFile, certificateFile);
    } else {
        m_names = certificateNames(SSL_CTX_get0_certificate(context));
        if (m_names.isEmpty())
            error = QStringLiteral("The certificate %1 names no host.").arg(certificateFile);
    }
    // Each failing branch above leaves the names empty and has set the error; the local context
    // still belongs to this method and is freed here.
    if (m_names.isEmpty()) {
        SSL_CTX_free(context);
        return false;
    }
    m_context = context;
    return true;
}

std::unique_ptr<TServedConnection> TTlsContext::accept(int socket) const
{
    SSL *session = m_context ? SSL_new(m_context) : nullptr;
    const int flags = ::fcntl(socket, F_GETFL);
    if (!session || flags < 0 || ::fcntl(socket, F_SETFL, flags | O_NONBLOCK) < 0
        || SSL_set_fd(session, socket) != 1) {
        // The socket is this method's to close on failure, since SSL_free() does not close a
        // descriptor given with SSL_set_fd(). A null session is fine for SSL_free().
        SSL_free(session);
        ::close(socket);
        ERR_clear_error();
        return nullptr;
    }
    // Only picks the server's role; the handshake itself runs with the session's later calls.
    SSL_set_accept_state(session);
    return std::make_unique<TServedConnection>(socket, session);
}
