#ifndef SERVER_SERVICELOG_H
#define SERVER_SERVICELOG_H

#include <QFile>
#include <QRegularExpression>
#include <QString>

#include <mutex>

// The service's log (service.log), one time-stamped line per event, the
// file closed to everyone but its owner. Callers never pass passwords; the
// engine's texts lose their file paths here. Lines may come from any thread.
class TServiceLog
{
    Q_DISABLE_COPY(TServiceLog)

public:
    explicit TServiceLog(const QString &path);

    bool isOpen() const { return m_file.isOpen(); }
    void write(const QString &line);

    // The text with every absolute file path cut to the file's own name,
    // so that an engine's message tells nothing of the service's folders.
    static QString withoutFilePaths(const QString &text);

private:
    static QString withFileNamesOnly(const QString &text, const QRegularExpression &pattern);

    std::mutex m_mutex;
    QFile m_file;
};

#endif // SERVER_SERVICELOG_H
