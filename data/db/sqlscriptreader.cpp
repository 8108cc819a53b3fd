#include "data/db/sqlscriptreader.h"

TSqlScriptReader::TSqlScriptReader(const QStringList &lines) : m_lines(lines) {}

bool TSqlScriptReader::readStatement(QString &text, int &firstLine)
{
    if (atEnd())
        return false;

    // Find the first line of the statement. The last line of the file is not
    // tested for comments: it ends the script when it is blank or closes a
    // comment, and is a statement otherwise.
    QString line = m_lines.at(m_next++).trimmed();
    bool found = false;
    while (!atEnd()) {
        if (!line.isEmpty() && !m_inComment && !line.startsWith(QLatin1String("/*"))) {
            found = true;
            break;
        }
        if (!line.isEmpty())
            m_inComment = !line.endsWith(QLatin1String("*/"));
        line = m_lines.at(m_next++).trimmed();
    }
    if (!found && (line.isEmpty() || line.endsWith(QLatin1String("*/"))))
        return false;

    firstLine = m_next;
    text.clear();
    while (!atEnd() && !line.endsWith(m_terminator)) {
        text += m_lines.at(m_next - 1) + QLatin1Char('\n');
        line = m_lines.at(m_next++).trimmed();
    }
    text += m_lines.at(m_next - 1);
    text = text.trimmed();
    if (text.endsWith(m_terminator))
        text.chop(1);
    return true;
}
