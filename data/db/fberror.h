#ifndef DATA_DB_FBERROR_H
#define DATA_DB_FBERROR_H

#include <QByteArray>
#include <QString>
#include <QVector>

#include <cstdint>
#include <exception>

// A failure of the Firebird session layer (TFbDatabase, TFbTransaction,
// TFbStatement, TFbBlob), thrown by the operation that failed. An engine
// error carries the engine's error code and its message lines, which name
// the line and column of a faulty statement; a refusal of the layer itself
// (no such column, parameter not set) has engine code 0.
class TFbError : public std::exception
{
public:
    // A refusal of the layer: the operation and what went wrong.
    TFbError(const QString &operation, const QString &message);
    // An engine error from a client library status vector.
    static TFbError fromStatus(const QString &operation, const std::intptr_t *status);
    // Throws the engine error that the status vector holds, if any.
    static void check(const QString &operation, const std::intptr_t *status);

    bool isEngineError() const { return m_engineCode != 0; }
    // The first error code of the engine's status; 0 for the layer's own errors.
    long engineCode() const { return m_engineCode; }
    // Whether the engine refused the database because another program's
    // engine holds it open (a second copy of a program on the same file).
    bool isDatabaseInUse() const;
    // Whether the attachment is gone (the server restarted, or the
    // network or the database was shut down): only a new one will serve.
    bool isConnectionLost() const;
    // The SQL code the engine maps its status to; 0 for the layer's own errors.
    int sqlCode() const { return m_sqlCode; }
    // The operation, then the engine's message lines or the layer's message.
    const QString &text() const { return m_text; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    TFbError() = default;

    QString m_text;
    QByteArray m_utf8;
    long m_engineCode = 0;
    // Every error code of the engine's status, the first one included.
    QVector<long> m_engineCodes;
    int m_sqlCode = 0;
};

#endif // DATA_DB_FBERROR_H
