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
    // "=", and runs to the next blank or closing bracket. The path's second
    // group gives way to its last part.
    static const QRegularExpression quoted(QStringLiteral("([\"'])(/[^\"']*)"));
    static const QRegularExpression bare(QStringLiteral("(^|[\\s(\\[=])(/[^\\s)\\]]*)"));
    return withFileNamesOnly(withFileNamesOnly(text, quoted), bare);
}

QString TServiceLog::withFileNamesOnly(const QString &text, const QRegularExpression &pattern)
{
    QString result;
    int copied = 0;
    QRegularExpressionMatchIterator matches = pattern.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        result += text.midRef(copied, match.capturedStart(2) - copied);
        QString path = match.captured(2);
        while (path.endsWith(QLatin1Char('/')))
            path.chop(1);
        const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        // The root alone names nothing to hide.
        result += name.isEmpty() ? match.captured(2) : name;
        copied = match.capturedEnd(2);
    }
    result += text.midRef(copied);
    return result;
}
