#ifndef DATA_DB_SQLSCRIPTREADER_H
#define DATA_DB_SQLSCRIPTREADER_H

#include <QChar>
#include <QString>
#include <QStringList>

// Splits the lines of an SQL script into statements the way the engine's
// interactive tool does: statements end with a terminator that the script
// may change (SET TERM), and comment blocks between statements are passed
// over. Inside a statement a comment is part of its text.
class TSqlScriptReader
{
public:
    explicit TSqlScriptReader(const QStringList &lines);

    bool atEnd() const { return m_next >= m_lines.size(); }
    // The index of the next line to read, counted from 0.
    int nextLine() const { return m_next; }
    int lineCount() const { return m_lines.size(); }

    QChar terminator() const { return m_terminator; }
    void setTerminator(QChar terminator) { m_terminator = terminator; }

    // Reads the next statement: its text, trimmed and without its
    // terminator, and the number of its first line, counted from 1. False
    // when only blank lines and comments were left.
    bool readStatement(QString &text, int &firstLine);

private:
    QStringList m_lines;
    int m_next = 0;
    QChar m_terminator = QLatin1Char(';');
    bool m_inComment = false;
};

#endif // DATA_DB_SQLSCRIPTREADER_H
