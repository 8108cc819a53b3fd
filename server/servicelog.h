#ifndef SERVER_SERVICELOG_H
#define SERVER_SERVICELOG_H

#include <QFile>
#include <QRegularExpression>
#include <QString>

#include <mutex>

// The service's log (service.log), one time-stamped line per event, the
// file closed to everyone but its owner. Callers never pass passwords, and
// pass every value a client sent through value(); the engine's texts lose
// their file paths here, and no line holds a control character or runs
// past lineLimit. Once the file would pass its size limit it becomes
// service.log.1 (the one before goes) and a new file begins, so the log
// takes at most twice the limit. Lines may come from any thread.
class TServiceLog
{
    Q_DISABLE_COPY(TServiceLog)

public:
    static constexpr qint64 defaultSizeLimit = 8 * 1024 * 1024;
    // The longest value of a client's that a line quotes, and the longest
    // line.
    static constexpr int valueLimit = 64;
    static constexpr int lineLimit = 1024;

    explicit TServiceLog(const QString &path, qint64 sizeLimit = defaultSizeLimit);

    bool isOpen() const { return m_file.isOpen(); }
    void write(const QString &line);

    // A client's value as a line quotes it: backslashes doubled, control
    // characters and line and paragraph separators written as \xNN or
    // \uNNNN, cut after limit characters with the count of those left out.
    static QString value(const QString &text, int limit = valueLimit);
    // The text with every absolute file path cut to the file's own name,
    // so that an engine's message tells nothing of the service's folders.
    static QString withoutFilePaths(const QString &text);
    // The name of the log's older part beside it.
    static QString olderPath(const QString &path);

private:
    // The text with its control characters escaped, backslashes left.
    static QString withoutControls(const QString &text);
    static QString withFileNamesOnly(const QString &text, const QRegularExpression &pattern);
    bool open();
    // Moves a full file aside; false when no file is open afterwards.
    bool rotate();

    std::mutex m_mutex;
    QFile m_file;
    const qint64 m_sizeLimit;
};

#endif // SERVER_SERVICELOG_H
