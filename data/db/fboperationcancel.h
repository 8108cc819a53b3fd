#ifndef DATA_DB_FBOPERATIONCANCEL_H
#define DATA_DB_FBOPERATIONCANCEL_H

class QSqlDatabase;

// Cancels what runs on the attachment of an open connection of the toolkit's
// Firebird driver. The handle is read on the connection's own thread; the
// cancel may come from any thread while the connection stays open, and the
// running statement then fails with the engine's "operation was cancelled".
class TFbOperationCancel
{
public:
    TFbOperationCancel() = default;
    explicit TFbOperationCancel(const QSqlDatabase &database);

    bool isValid() const { return m_handle != 0; }
    // False when the engine refused (no such attachment).
    bool cancel() const;
    // On the connection's thread once nothing runs on it: a cancel that came
    // after the statement ended would otherwise fail the next call.
    void clear() const;

private:
    bool send(unsigned short option) const;

    unsigned int m_handle = 0;
};

#endif // DATA_DB_FBOPERATIONCANCEL_H
