#ifndef SERVER_SQLTOKENS_H
#define SERVER_SQLTOKENS_H

#include <QString>
#include <QStringList>

#include <limits>

// The tokens of an SQL statement, read past white space and comments ("--"
// to the end of the line, "/*" to "*/"): words (letters, digits, "_" and
// "$") in upper case, quoted identifiers as written between their double
// quotes, string literals ('...' or q'{...}' with a delimiter of its own)
// as their text, and any other character as a token of its own.
class TSqlTokens
{
public:
    static constexpr int defaultCount = 5;
    static constexpr int allTokens = std::numeric_limits<int>::max();

    explicit TSqlTokens(const QString &sql, int count = defaultCount);

    // False when a comment, a quoted identifier or a string literal among
    // the tokens read is not closed.
    bool isValid() const { return m_valid; }
    int count() const { return int(m_tokens.size()); }
    // Token i when it is a word, else empty.
    QString word(int index) const;
    // Token i when it is a word or a quoted identifier, else empty.
    QString identifier(int index) const;
    // Token i when it is a string literal, else empty.
    QString literal(int index) const;
    // Token i when it is a character of its own, else empty.
    QString symbol(int index) const;

private:
    enum Kind { Word, Quoted, Literal, Other };

    // Moves past white space and comments; false at an unclosed comment.
    bool skipSpace(const QString &sql, int &position);
    void readToken(const QString &sql, int &position);
    // The text up to the closing quote (a doubled one stands for itself)
    // of a quoted identifier or a literal whose opening quote is just
    // before the position.
    void readQuoted(const QString &sql, int &position, QChar quote, Kind kind);
    // A q'...' literal; the position is at its opening delimiter.
    void readAlternativeLiteral(const QString &sql, int &position);
    QString tokenOf(int index, Kind kind) const;

    QStringList m_tokens;
    QList<Kind> m_kinds;
    bool m_valid = true;
};

#endif // SERVER_SQLTOKENS_H
