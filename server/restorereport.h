#ifndef SERVER_RESTOREREPORT_H
#define SERVER_RESTOREREPORT_H

#include <QMap>
#include <QString>
#include <QStringList>

// The rows of each table that the engine's restore reports it read from a
// backup file: "restoring data for table NAME", then "N records restored",
// each after the tool's name ("gbak:").
// A table without rows has no such lines; a large one's count comes every
// so many rows, the last the whole.
class TRestoreReport
{
public:
    // Reads the report's lines; false when a table's data has no count, a
    // count is not a number or a table comes twice.
    bool read(const QStringList &lines);
    // Each table's rows by its name.
    const QMap<QString, qint64> &rows() const { return m_rows; }

private:
    QMap<QString, qint64> m_rows;
};

#endif // SERVER_RESTOREREPORT_H
