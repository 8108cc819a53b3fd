#include "core/base/taskresult.h"

#include <QCoreApplication>

Q_LOGGING_CATEGORY(lcTaskResult, "TaskResult")

TTaskResult::TTaskResult(const QString &message, int code, const QString &detail)
    : m_detail(detail), m_code(code), m_message(message)
{
}

bool TTaskResult::setError(const QString &message, int code, const QString &detail)
{
    m_message = message;
    m_code = code;
    m_detail = detail;
    return isOk();
}

void TTaskResult::clear()
{
    m_message.clear();
    m_code = NoError;
    m_detail.clear();
}

bool TTaskResult::setDatabaseError(const QString &message, const QString &detail)
{
    return setError(message, DatabaseError, detail);
}

QString TTaskResult::fullText() const
{
    if (m_detail.isEmpty())
        return m_message;
    return m_message + QLatin1Char('\n') + m_detail;
}

bool TTaskResult::wrap(const QString &message)
{
    return wrap(message, m_code);
}

bool TTaskResult::wrap(const QString &message, int code)
{
    // The detail grows into a stack of messages, newest first.
    if (m_detail.isEmpty())
        m_detail = m_message;
    else if (!m_message.isEmpty())
        m_detail = m_message + QLatin1Char('\n') + m_detail;
    m_code = code;
    m_message = message;
    return isOk();
}

bool TTaskResult::assign(const TTaskResult &other)
{
    *this = other;
    return isOk();
}

bool TTaskResult::setCancelled()
{
    return setError(QString(), Cancelled, QString());
}

bool TTaskResult::setTimerExpired()
{
    return setError(QCoreApplication::translate("TTaskResult", "Timer has expired."), TimerExpired,
                    QString());
}

bool TTaskResult::setEntryTimerExpired()
{
    return setError(QCoreApplication::translate("TTaskResult", "Entry timer has expired."),
                    EntryTimerExpired, QString());
}
