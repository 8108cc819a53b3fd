#ifndef CORE_BASE_SCOPEDDURATIONLOG_H
#define CORE_BASE_SCOPEDDURATIONLOG_H

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QString>

// Logs how long a block took, as "<name> duration: <ms> ms", through its
// own category under the name of a given one ("default" when none).
class TScopedDurationLog
{
    Q_DISABLE_COPY(TScopedDurationLog)

public:
    TScopedDurationLog(const QString &name, const QLoggingCategory *category = nullptr,
                       bool enabled = true);
    ~TScopedDurationLog();

private:
    QString m_name;
    QElapsedTimer m_timer;
    QByteArray m_categoryName;
    QLoggingCategory m_category;
    bool m_enabled;
};

// The operating system's identifier of the calling thread, for trace lines.
quint64 currentThreadId();

#endif // CORE_BASE_SCOPEDDURATIONLOG_H
