#ifndef CORE_BASE_TASKRESULT_H
#define CORE_BASE_TASKRESULT_H

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcTaskResult)

// The result and error carrier of every load, save and start-up step.
// Functions return a bool and leave the reason for a failure here; a layer
// that adds context wraps the result, pushing the lower message into the
// detail. Success is decided by the code alone.
class TTaskResult
{
public:
    TTaskResult() = default;
    TTaskResult(const QString &message, int code, const QString &detail);

    bool setError(const QString &message, int code, const QString &detail);
    void clear();

    bool isOk() const { return m_code == 0; }
    bool isOkOrCancelled() const { return m_code == 0 || m_code == 1; }
    bool isNetworkError() const { return m_code == 4 || m_code == 17; }

    bool setDatabaseError(const QString &message, const QString &detail);
    QString fullText() const;

    bool wrap(const QString &message);
    bool wrap(const QString &message, int code);
    bool assign(const TTaskResult &other);

    bool setCancelled();
    bool setTimerExpired();
    bool setEntryTimerExpired();

    const QString &detail() const { return m_detail; }
    int code() const { return m_code; }
    const QString &message() const { return m_message; }

private:
    QString m_detail;
    int m_code = 0;
    QString m_message;
};

#endif // CORE_BASE_TASKRESULT_H
