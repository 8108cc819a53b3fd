#include "server/servicelog.h"

#include "server/servicepaths.h"

#include <QDateTime>
#include <QRegularExpression>

TServiceLog::TServiceLog(const QString &path)
    : m_file(path)
{
    if (m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        m_file.setPermissions(TServicePaths::filePermissions);
}

void TServiceLog::write(const QString &line)
{
    if (!m_file.isOpen())
        return;
    const QString stamp = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_file.write((stamp + QLatin1Char(' ') + withoutFilePaths(line) + QLatin1Char('\n')).toUtf8());
    m_file.flush();
}

QString TServiceLog::withoutFilePaths(const QString &text)
{
    // A quoted path runs to its closing quote, blanks and all; any other
    // begins at a "/" that starts the text or follows a blank, a bracket or
    // "=", and runs to the next blank or closing bracket.
    static const QRegularExpression quoted(QStringLiteral("([\"'])/[^\"']*"));
    static const QRegularExpression bare(QStringLiteral("(^|[\\s(\\[=])/[^\\s)\\]]*"));
    QString result = text;
    result.replace(quoted, QStringLiteral("\\1<file>"));
    result.replace(bare, QStringLiteral("\\1<file>"));
    return result;
}
