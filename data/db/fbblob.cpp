/*
 * Moves blob content between byte arrays and a Firebird session in segments. Writing takes
 * create(), any number of write() calls and close(), while readAll() opens, reads and closes in
 * one call. Both directions share one handle: a non-zero value means open, and m_writing tells the
 * destructor how to end a blob left open.
 */
#include "data/db/fbblob.h"

#include "data/db/fbdatabase.h"
#include "data/db/fberror.h"
#include "data/db/fbtransaction.h"

#include <cstring>

#include <ibase.h>

namespace {

// The client library takes at most 65535 bytes per segment.
const int segmentSize = 32768;

// Copies the bits unchanged, so an identifier survives the round trip through idFromQuad()
// whatever the layout of the two halves.
ISC_QUAD quadFromId(quint64 id)
{
    ISC_QUAD quad;
    static_assert(sizeof quad == sizeof id, "blob identifiers are 64-bit");
    std::memcpy(&quad, &id, sizeof quad);
    return quad;
}

quint64 idFromQuad(const ISC_QUAD &quad)
{
    quint64 id;
    std::memcpy(&id, &quad, sizeof id);
    return id;
}

} // namespace

TFbBlob::TFbBlob(TFbDatabase &database, TFbTransaction &transaction)
    : m_database(database), m_transaction(transaction)
{
}

TFbBlob::~TFbBlob()
{
    if (!isOpen())
        return;
    // The status is not checked, since a destructor must not throw. Cancelling discards a
    // half-written blob.
    ISC_STATUS_ARRAY status = {};
    if (m_writing)
        isc_cancel_blob(status, &m_handle);
    else
        isc_close_blob(status, &m_handle);
}

void TFbBlob::create()
{
    const QString operation = QStringLiteral("Creating a blob");
    if (isOpen())
        throw TFbError(operation, QStringLiteral("The blob is open."));
    if (!m_transaction.isStarted())
        throw TFbError(operation, QStringLiteral("The transaction is not started."));
    ISC_QUAD quad = {};
    ISC_STATUS_ARRAY status = {};
    isc_create_blob2(status, &m_database.m_handle, &m_transaction.m_handle, &m_handle, &quad, 0,
                     nullptr);
    // Cleared before the check throws, so a failed call leaves the object closed and the
    // destructor has nothing to end.
    if (status[1] != 0)
        m_handle = 0;
    TFbError::check(operation, status);
    m_id = idFromQuad(quad);
    m_writing = true;
}

void TFbBlob::write(const QByteArray &data)
{
    const QString operation = QStringLiteral("Writing a blob");
    if (!isOpen() || !m_writing)
        throw TFbError(operation, QStringLiteral("The blob is not created."));
    // 70000 bytes go out as segments of 32768, 32768 and 4464; empty data writes none.
    for (int offset = 0; offset < data.size(); offset += segmentSize) {
        const int length = qMin(segmentSize, data.size() - offset);
        ISC_STATUS_ARRAY status = {};
        isc_put_segment(status, &m_handle, static_cast<unsigned short>(length),
                        data.constData() + offset);
        TFbError::check(operation, status);
    }
}

void TFbBlob::close()
{
    const QString operation = QStringLiteral("Closing a blob");
    if (!isOpen())
        throw TFbError(operation, QStringLiteral("The blob is not open."));
    ISC_STATUS_ARRAY status = {};
    isc_close_blob(status, &m_handle);
    // On failure this throws with the handle still set, so the blob counts as open and the
    // destructor makes another attempt.
    TFbError::check(operation, status);
    m_handle = 0;
}

QByteArray TFbBlob::readAll(quint64 id)
{
    const QString operation = QStringLiteral("Reading a blob");
    if (isOpen())
        throw TFbError(operation, QStringLiteral("The blob is open."));
    ISC_QUAD quad = quadFromId(id);
    ISC_STATUS_ARRAY status = {};
    isc_open_blob2(status, &m_database.m_handle, &m_transaction.m_handle, &m_handle, &quad, 0,
                   nullptr);
    if (status[1] != 0)
        m_handle = 0;
    TFbError::check(operation, status);
    m_id = id;
    // Set before the first read, so that an exception in the loop makes the destructor close the
    // blob, not cancel it.
    m_writing = false;

    QByteArray data;
    char buffer[segmentSize];
    for (;;) {
        unsigned short length = 0;
        const ISC_STATUS result =
            isc_get_segment(status, &m_handle, &length, sizeof buffer, buffer);
        if (result == isc_segstr_eof)
            break;
        // isc_segment means the segment was larger than the buffer. It is no error: the part
        // received is appended and the next call delivers more of the same segment.
        if (result != 0 && result != isc_segment)
            TFbError::check(operation, status);
        data.append(buffer, length);
    }
    close();
    return data;
}
