#ifndef DATA_DB_FBSTATEMENT_H
#define DATA_DB_FBSTATEMENT_H

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <memory>

class TFbBlob;
class TFbDatabase;
class TFbTransaction;

// A statement of a Firebird session, run in the given transaction, which
// must be started. Texts are sent as they are, in UTF-8: the engine alone
// reads them, so ":name" inside a PSQL block is left alone. Parameters are
// question marks; parameters and columns are counted from 1, as the engine
// numbers them. Parameter values stay set from one execution to the next
// until the next prepare. The transaction must outlive the statement's use.
// Failures are thrown as TFbError.
class TFbStatement
{
    Q_DISABLE_COPY(TFbStatement)

public:
    TFbStatement(TFbDatabase &database, TFbTransaction &transaction);
    ~TFbStatement();

    void prepare(const QString &sql);
    // Runs the prepared statement; a select's rows are then read with fetch.
    void execute();
    void execute(const QString &sql);
    // Runs a text without preparing it and without parameters (DDL, PSQL).
    void executeImmediate(const QString &sql);
    // Moves to the next row; false after the last.
    bool fetch();

    int parameterCount() const;
    void setNull(int parameter);
    void setInt(int parameter, qint64 value);
    void setString(int parameter, const QString &text);
    // A closed blob of the same session.
    void setBlob(int parameter, const TFbBlob &blob);

    int columnCount() const;
    QString columnName(int column) const;
    // The column with exactly that name; 0 when the result has none.
    int columnIndex(const QString &name) const;
    bool hasColumn(const QString &name) const { return columnIndex(name) > 0; }

    // Readers of the current row; NULL reads as 0, an empty text or bytes,
    // and blobs are read whole. A name the result lacks is thrown.
    bool isNull(int column) const;
    bool isNull(const QString &name) const;
    QVariant value(int column) const;
    QVariant value(const QString &name) const;
    int valueInt(int column) const;
    int valueInt(const QString &name) const;
    QString valueString(int column) const;
    QString valueString(const QString &name) const;
    QByteArray valueBytes(int column) const;
    QByteArray valueBytes(const QString &name) const;

private:
    friend class TFbDatabase;
    struct Private;

    void releaseHandle();
    void detachFromDatabase();
    int checkedColumn(const QString &name) const;

    std::unique_ptr<Private> d;
};

#endif // DATA_DB_FBSTATEMENT_H
