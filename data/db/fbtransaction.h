#ifndef DATA_DB_FBTRANSACTION_H
#define DATA_DB_FBTRANSACTION_H

#include <QString>

#include <cstdint>

class TFbDatabase;

// A transaction of a Firebird session: read-write, concurrency isolation,
// waiting on lock conflicts. A transaction still started when the object
// goes, or when its session disconnects, is rolled back. Failures are
// thrown as TFbError.
class TFbTransaction
{
    Q_DISABLE_COPY(TFbTransaction)

public:
    explicit TFbTransaction(TFbDatabase &database);
    ~TFbTransaction();

    void start();
    void commit();
    void rollback();
    bool isStarted() const { return m_handle != 0; }

private:
    friend class TFbBlob;
    friend class TFbDatabase;
    friend class TFbStatement;

    // The client library's commit or rollback.
    using EndFunction = std::intptr_t (*)(std::intptr_t *, unsigned int *);
    void end(const QString &operation, EndFunction function);
    void rollbackQuietly();

    TFbDatabase *m_database;
    unsigned int m_handle = 0;
};

#endif // DATA_DB_FBTRANSACTION_H
