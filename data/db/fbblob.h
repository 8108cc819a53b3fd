#ifndef DATA_DB_FBBLOB_H
#define DATA_DB_FBBLOB_H

#include <QByteArray>
#include <QtGlobal>

class TFbDatabase;
class TFbTransaction;

// A blob of a Firebird session. A new blob is created, written in as many
// pieces as needed (each write may be of any size) and closed, and then set
// as a statement parameter. The session and the transaction must outlive
// the blob. Failures are thrown as TFbError.
class TFbBlob
{
    Q_DISABLE_COPY(TFbBlob)

public:
    TFbBlob(TFbDatabase &database, TFbTransaction &transaction);
    // A blob still open is cancelled (written) or closed (read).
    ~TFbBlob();

    void create();
    void write(const QByteArray &data);
    void close();
    bool isOpen() const { return m_handle != 0; }

    // Reads a stored blob whole, by the identifier a statement column holds.
    QByteArray readAll(quint64 id);
    // The identifier of the created blob, valid after close.
    quint64 id() const { return m_id; }

private:
    TFbDatabase &m_database;
    TFbTransaction &m_transaction;
    unsigned int m_handle = 0;
    quint64 m_id = 0;
    bool m_writing = false;
};

#endif // DATA_DB_FBBLOB_H
