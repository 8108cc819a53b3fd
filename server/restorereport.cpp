#include "server/restorereport.h"

namespace {

// Each line begins with the name of the engine's backup tool.
const QString toolPrefix = QStringLiteral("gbak:");
const QString tableDataPrefix = QStringLiteral("restoring data for table ");
const QString restoredSuffix = QStringLiteral(" records restored");

} // namespace

bool TRestoreReport::read(const QStringList &lines)
{
    m_rows.clear();
    // A large table's count comes every so many rows, its last count last.
    QString table;
    bool counted = true;
    for (const QString &line : lines) {
        QString text = line.trimmed();
        if (text.startsWith(toolPrefix))
            text = text.mid(toolPrefix.size()).trimmed();
        if (text.startsWith(tableDataPrefix)) {
            table = text.mid(tableDataPrefix.size()).trimmed();
            if (!counted || table.isEmpty() || m_rows.contains(table))
                return false;
            counted = false;
        } else if (text.endsWith(restoredSuffix) && !table.isEmpty()) {
            bool numeric = false;
            const qint64 rows =
                text.left(text.size() - restoredSuffix.size()).toLongLong(&numeric);
            if (!numeric || rows < 0)
                return false;
            m_rows.insert(table, rows);
            counted = true;
        }
    }
    return counted;
}
