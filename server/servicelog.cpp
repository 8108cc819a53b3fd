/*
 * Turns each event into one time-stamped line and appends it to a file that is moved aside when
 * the next line would take it past the limit. write() does its cleaning on local text and takes
 * the mutex only for the size check, the move and the writing. value() is meant for single values,
 * before a caller builds them into a line. It doubles backslashes, which write() leaves alone, so
 * the escapes made by value() pass through write() unchanged.
 */
#include "server/servicelog.h"

#include "server/servicepaths.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

const QString olderSuffix = QStringLiteral(".1");
const QString cutMark = QStringLiteral("...(%1 more)");

// Line feeds count as control characters, so no text can begin a log line of its own. Format
// characters, such as those that reverse the writing direction, count because they change how a
// line looks without being seen.
bool isControl(QChar character)
{
    const QChar::Category category = character.category();
    return category == QChar::Other_Control || category == QChar::Other_Format
           || category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
}

} // namespace

TServiceLog::TServiceLog(const QString &path, qint64 sizeLimit)
    : m_file(path)
    , m_sizeLimit(sizeLimit)
{
    // A failure shows only in isOpen(); write() drops its lines while no file is open.
    open();
}

void TServiceLog::write(const QString &line)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    // Paths go first, because the bare pattern looks for a blank before the "/": a tab already
    // turned into \x09 would leave the path after it whole.
    QString text = withoutControls(withoutFilePaths(line));
    if (text.size() > lineLimit)
        text = text.left(lineLimit) + cutMark.arg(text.size() - lineLimit);
    const QByteArray bytes = (stamp + QLatin1Char(' ') + text + QLatin1Char('\n')).toUtf8();
    const std::lock_guard<std::mutex> lock(m_mutex);
    // The sizes are in UTF-8 bytes, not characters. With a limit of 100 and 90 bytes in the file,
    // a line of 10 still fits and one of 11 moves the file aside first.
    if (!m_file.isOpen() || (m_file.size() + bytes.size() > m_sizeLimit && !rotate()))
        return;
    m_file.write(bytes);
    m_file.flush();
}

QString TServiceLog::value(const QString &text, int limit)
{
    // The cut comes first, so limit counts the client's own characters and not the escapes.
    // Backslashes are doubled before any escape is added: a real line feed becomes \x0a, while a
    // typed \x0a becomes \\x0a, and the two stay distinct.
    QString kept = text.left(limit);
    kept.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    kept = withoutControls(kept);
    if (text.size() > limit)
        kept += cutMark.arg(text.size() - limit);
    return kept;
}

QString TServiceLog::olderPath(const QString &path)
{
    return path + olderSuffix;
}

QString TServiceLog::withoutControls(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar character : text) {
        if (!isControl(character))
            result += character;
        else if (character.unicode() < 0x100)
            result += QStringLiteral("\\x%1").arg(character.unicode(), 2, 16, QLatin1Char('0'));
        else
            result += QStringLiteral("\\u%1").arg(character.unicode(), 4, 16, QLatin1Char('0'));
    }
    return result;
}

bool TServiceLog::open()
{
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    // Set at every opening, since the new file begun after a move would otherwise keep the
    // system's default permissions.
    m_file.setPermissions(TServicePaths::filePermissions);
    return true;
}

// The caller holds m_mutex. The older part is removed first because QFile::rename does not
// overwrite, and the static call leaves m_file's own name as it was, so open() begins a new file
// under the old name.
bool TServiceLog::rotate()
{
    m_file.close();
    const QString older = olderPath(m_file.fileName());
    QFile::remove(older);
    QFile::rename(m_file.fileName(), older);
    return open();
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

// In "open /srv/db/school.fdb failed" the second group spans 5 to 23: the text before it is
// copied, "school.fdb" stands for the path, and copying goes on from 23. Trailing slashes are
// dropped first, so "/srv/data/" gives "data" and not an empty name.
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
