/*
 * Opens, creates, closes and deletes a Firebird database through the client library. Connection
 * settings are packed into a parameter block and the resulting attachment is kept in m_handle,
 * which statements, transactions and blobs of the session work through. Before the attachment is
 * given up, the registered statements and transactions are released, and the destructor also cuts
 * their links to this object. Client errors are thrown as TFbError.
 */
#include "data/db/fbdatabase.h"

#include "core/base/childsignal.h"
#include "data/db/fberror.h"
#include "data/db/fbstatement.h"
#include "data/db/fbtransaction.h"

#include <QFile>

#include <ibase.h>

// With the threshold at info, the debug messages below stay hidden unless logging rules enable
// them.
Q_LOGGING_CATEGORY(lcIbaseClient, "ibase.client", QtInfoMsg)

static_assert(sizeof(isc_db_handle) == sizeof(unsigned int), "client handles are 32-bit");

namespace {

// A database parameter block: a version byte, then tag, length, value items.
class TParameterBlock
{
public:
    TParameterBlock() { m_bytes.append(char(isc_dpb_version1)); }

    // Empty text adds no item, which leaves the setting to the engine's default. The length is
    // stored in one byte, hence the limit of 255, counted in UTF-8 bytes and not in characters.
    void addText(char tag, const QString &text)
    {
        if (text.isEmpty())
            return;
        const QByteArray value = text.toUtf8();
        if (value.size() > 255)
            throw TFbError(QStringLiteral("Connecting"),
                           QStringLiteral("A connection parameter is longer than 255 bytes."));
        m_bytes.append(tag);
        m_bytes.append(char(value.size()));
        m_bytes.append(value);
    }

    void addInt(char tag, qint32 value)
    {
        m_bytes.append(tag);
        m_bytes.append(char(4));
        // Lowest byte first, whatever the machine's byte order: 8192 (0x2000) is stored as 00 20
        // 00 00.
        for (int shift = 0; shift < 32; shift += 8)
            m_bytes.append(char((value >> shift) & 0xff));
    }

    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

} // namespace

TFbDatabase::TFbDatabase(const QString &server, const QString &databasePath, const QString &user,
                         const QString &password, const QString &role,
                         const QString &characterSet)
    : m_server(server),
      m_databasePath(databasePath),
      m_user(user),
      m_password(password),
      m_role(role),
      m_characterSet(characterSet)
{
}

TFbDatabase::~TFbDatabase()
{
    // An exception must not leave a destructor, so a failed disconnect is only logged.
    try {
        disconnect();
    } catch (const TFbError &error) {
        qCWarning(lcIbaseClient).noquote() << error.text();
    }
    // Transactions and statements may outlive the session object, so their references to it are
    // cleared.
    for (TFbTransaction *transaction : qAsConst(m_transactions))
        transaction->m_database = nullptr;
    for (TFbStatement *statement : qAsConst(m_statements))
        statement->detachFromDatabase();
}

// With a server the form is "server:path"; without one the path stands alone.
QString TFbDatabase::connectionString() const
{
    if (m_server.isEmpty())
        return m_databasePath;
    return m_server + QLatin1Char(':') + m_databasePath;
}

QByteArray TFbDatabase::parameterBlock() const
{
    TParameterBlock block;
    block.addText(isc_dpb_user_name, m_user);
    block.addText(isc_dpb_password, m_password);
    block.addText(isc_dpb_lc_ctype, m_characterSet);
    block.addText(isc_dpb_sql_role_name, m_role);
    return block.bytes();
}

void TFbDatabase::create(int pageSize, const QString &defaultCharacterSet, int dialect)
{
    const QString operation = QStringLiteral("Creating database %1").arg(connectionString());
    if (isConnected())
        throw TFbError(operation, QStringLiteral("The session is connected."));

    // Unlike parameterBlock(), this one names no role and adds the properties of the new file:
    // page size, default character set and dialect.
    TParameterBlock block;
    block.addText(isc_dpb_user_name, m_user);
    block.addText(isc_dpb_password, m_password);
    block.addText(isc_dpb_lc_ctype, m_characterSet);
    block.addInt(isc_dpb_page_size, pageSize);
    block.addText(isc_dpb_set_db_charset, defaultCharacterSet);
    block.addInt(isc_dpb_sql_dialect, dialect);

    // The engine starts its threads from the thread that attaches.
    moveChildSignalOffThisThread();
    const QByteArray path = QFile::encodeName(connectionString());
    ISC_STATUS_ARRAY status = {};
    isc_create_database(status, 0, path.constData(), &m_handle, short(block.bytes().size()),
                        block.bytes().constData(), 0);
    TFbError::check(operation, status);
    qCDebug(lcIbaseClient) << "Created" << connectionString();
    // The new file is attached; the session starts disconnected all the same.
    disconnect();
}

void TFbDatabase::connect()
{
    if (isConnected())
        return;
    moveChildSignalOffThisThread();
    // At most 1 + 4 * (2 + 255) = 1029 bytes, so the length fits the short the client call takes.
    const QByteArray block = parameterBlock();
    const QByteArray path = QFile::encodeName(connectionString());
    ISC_STATUS_ARRAY status = {};
    isc_attach_database(status, 0, path.constData(), &m_handle, short(block.size()),
                        block.constData());
    // Reset before the check throws, so that isConnected() is false after a failed attempt and
    // connect() can be called again.
    if (status[1] != 0)
        m_handle = 0;
    TFbError::check(QStringLiteral("Connecting to %1").arg(connectionString()), status);
    qCDebug(lcIbaseClient) << "Connected to" << connectionString();
}

// Statements go before the transactions they ran in. Work not committed by now is rolled back, so
// callers must commit what they want to keep.
void TFbDatabase::releaseChildren()
{
    for (TFbStatement *statement : qAsConst(m_statements))
        statement->releaseHandle();
    for (TFbTransaction *transaction : qAsConst(m_transactions))
        transaction->rollbackQuietly();
}

void TFbDatabase::disconnect()
{
    if (!isConnected())
        return;
    // The engine refuses to detach while transactions are active, so they are ended first.
    releaseChildren();
    ISC_STATUS_ARRAY status = {};
    isc_detach_database(status, &m_handle);
    // If detaching fails, this throws before the handle is cleared and the session still counts as
    // connected.
    TFbError::check(QStringLiteral("Disconnecting from %1").arg(connectionString()), status);
    m_handle = 0;
    qCDebug(lcIbaseClient) << "Disconnected from" << connectionString();
}

// Deletes the database file itself through the current attachment, which ends with it. Statements
// and transactions are released first, as for a disconnect.
void TFbDatabase::drop()
{
    releaseChildren();
    ISC_STATUS_ARRAY status = {};
    isc_drop_database(status, &m_handle);
    TFbError::check(QStringLiteral("Deleting %1").arg(connectionString()), status);
    m_handle = 0;
}
