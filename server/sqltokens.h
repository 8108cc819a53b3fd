#ifndef SERVER_SQLTOKENS_H
#define SERVER_SQLTOKENS_H

#include <QString>
#include <QStringList>

// The leading tokens of an SQL statement, read past white space and
// comments ("--" to the end of the line, "/*" to "*/"): words (letters,
// digits, "_" and "$") in upper case, quoted identifiers as written between
// their double quotes, and any other character as a token of its own.
class TSqlTokens
{
public:
    static constexpr int defaultCount = 5;

    explicit TSqlTokens(const QString &sql, int count = defaultCount);

    // False when a comment or a quoted identifier among the leading tokens
    // is not closed.
    bool isValid() const { return m_valid; }
    // Token i when it is a word, else empty.
    QString word(int index) const;
    // Token i when it is a word or a quoted identifier, else empty.
    QString identifier(int index) const;

private:
    enum Kind { Word, Quoted, Other };

    // Moves past white space and comments; false at an unclosed comment.
    bool skipSpace(const QString &sql, int &position);
    void readToken(const QString &sql, int &position);

    QStringList m_tokens;
    QList<Kind> m_kinds;
    bool m_valid = true;
};

#endif // SERVER_SQLTOKENS_H
