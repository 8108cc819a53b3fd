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
    // The fixed codes. The numbers are the contract between the places that
    // raise a code and those that test it; the cloud driver also passes the
    // error type of the cloud service through as a code (0 to 33).
    enum Code : int {
        NoError = 0,
        // Cancelled by the user: shown silently, a normal end for runners.
        Cancelled = 1,
        SqlTransactionError = 2,
        // A level read for an unregistered topic, a recursive cloud request,
        // a value that cannot be bound into a cloud request.
        InternalRequestError = 3,
        NetworkError = 4,
        InvalidAnswerData = 6,
        MalformedCloudAnswer = 7,
        // The current password given for a password change is wrong.
        WrongPassword = 12,
        DatabaseError = 15,
        // Files, XML, content, media, devices and most other failures.
        GeneralError = 16,
        CloudRequestTimedOut = 17,
        SqlConnectionError = 18,
        SqlStatementError = 19,
        SqlOtherError = 20,
        // A course or test cannot be run; the message is complete text for
        // the user.
        CannotRun = 22,
        EndOfSoundData = 26,
        TimerExpired = 30,
        EntryTimerExpired = 31
    };

    TTaskResult() = default;
    TTaskResult(const QString &message, int code, const QString &detail);

    bool setError(const QString &message, int code, const QString &detail);
    void clear();

    bool isOk() const { return m_code == NoError; }
    bool isOkOrCancelled() const { return m_code == NoError || m_code == Cancelled; }
    bool isNetworkError() const
    {
        return m_code == NetworkError || m_code == CloudRequestTimedOut;
    }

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
    int m_code = NoError;
    QString m_message;
};

#endif // CORE_BASE_TASKRESULT_H
