/*
 * Splits the start of an SQL statement, or all of it, into tokens in one pass from left to right.
 * The constructor alternates skipSpace() and readToken(), which move a shared position forward,
 * and each token adds one entry to m_tokens and one to m_kinds, so both lists must grow together.
 * The accessors then answer by index and kind. Something left unclosed ends the pass and clears
 * m_valid, with the tokens before it kept.
 */
#include "server/sqltokens.h"

namespace {

const QChar identifierQuote = QLatin1Char('"');
const QChar literalQuote = QLatin1Char('\'');
// q'<delimiter>text<closing delimiter>': a bracket closes with its pair,
// any other delimiter with itself.
const QString alternativeLiteralMark = QStringLiteral("Q");
// Each bracket pairs with the one at the same index in closingBrackets, so the two strings must
// keep the same order.
const QString openingBrackets = QStringLiteral("([{<");
const QString closingBrackets = QStringLiteral(")]}>");

bool isWordCharacter(QChar character)
{
    return character.isLetterOrNumber() || character == QLatin1Char('_')
           || character == QLatin1Char('$');
}

} // namespace

TSqlTokens::TSqlTokens(const QString &sql, int count)
{
    int position = 0;
    // Text after the last token asked for is not looked at: with the default count an unclosed
    // literal further on leaves the object valid.
    while (m_tokens.size() < count) {
        if (!skipSpace(sql, position)) {
            m_valid = false;
            return;
        }
        if (position >= sql.size())
            return;
        readToken(sql, position);
        if (!m_valid)
            return;
    }
}

// An index out of range and a token of another kind both give an empty string, so callers need not
// check count(). An empty literal looks the same.
QString TSqlTokens::tokenOf(int index, Kind kind) const
{
    return index >= 0 && index < m_tokens.size() && m_kinds.at(index) == kind ? m_tokens.at(index)
                                                                              : QString();
}

QString TSqlTokens::word(int index) const
{
    return tokenOf(index, Word);
}

QString TSqlTokens::identifier(int index) const
{
    return index >= 0 && index < m_tokens.size() && m_kinds.at(index) == Quoted
               ? m_tokens.at(index)
               : word(index);
}

QString TSqlTokens::literal(int index) const
{
    return tokenOf(index, Literal);
}

QString TSqlTokens::symbol(int index) const
{
    return tokenOf(index, Other);
}

bool TSqlTokens::skipSpace(const QString &sql, int &position)
{
    while (position < sql.size()) {
        if (sql.at(position).isSpace()) {
            ++position;
        } else if (sql.midRef(position, 2) == QLatin1String("--")) {
            // A line comment on the last line has no newline and runs to the end of the text.
            const int end = sql.indexOf(QLatin1Char('\n'), position);
            position = end < 0 ? sql.size() : end + 1;
        } else if (sql.midRef(position, 2) == QLatin1String("/*")) {
            const int end = sql.indexOf(QLatin1String("*/"), position + 2);
            if (end < 0)
                return false;
            position = end + 2;
        } else {
            return true;
        }
    }
    return true;
}

void TSqlTokens::readToken(const QString &sql, int &position)
{
    const QChar first = sql.at(position);
    if (first == identifierQuote) {
        readQuoted(sql, ++position, identifierQuote, Quoted);
    } else if (first == literalQuote) {
        readQuoted(sql, ++position, literalQuote, Literal);
    } else if (isWordCharacter(first)) {
        // Numbers are read as words as well: "1.5" gives the word "1", the symbol "." and the word
        // "5".
        const int start = position;
        while (position < sql.size() && isWordCharacter(sql.at(position)))
            ++position;
        // A Q opens an alternative literal only when the quote follows directly; in "q 'x'" it is
        // a plain word and 'x' an ordinary literal.
        const QString word = sql.mid(start, position - start).toUpper();
        if (word == alternativeLiteralMark && position < sql.size()
            && sql.at(position) == literalQuote) {
            readAlternativeLiteral(sql, ++position);
            return;
        }
        m_tokens << word;
        m_kinds << Word;
    } else {
        m_tokens << QString(first);
        m_kinds << Other;
        ++position;
    }
}

void TSqlTokens::readQuoted(const QString &sql, int &position, QChar quote, Kind kind)
{
    QString text;
    // Each round copies up to the next quote and goes on only if that quote is doubled: for
    // 'it''s' the first adds "it" and one quote, the second adds "s", giving it's.
    for (;;) {
        const int end = sql.indexOf(quote, position);
        if (end < 0) {
            m_valid = false;
            return;
        }
        text += sql.midRef(position, end - position);
        position = end + 1;
        if (position >= sql.size() || sql.at(position) != quote)
            break;
        text += quote;
        ++position;
    }
    m_tokens << text;
    m_kinds << kind;
}

void TSqlTokens::readAlternativeLiteral(const QString &sql, int &position)
{
    if (position >= sql.size()) {
        m_valid = false;
        return;
    }
    // The literal ends at the closing delimiter with a quote right after it, so a quote alone may
    // stand inside: q'{it's}' looks for "}'" and yields it's, and q'!a!' looks for "!'" and yields
    // a.
    const QChar opening = sql.at(position);
    const int bracket = openingBrackets.indexOf(opening);
    const QString closing =
        QString(bracket < 0 ? opening : closingBrackets.at(bracket)) + literalQuote;
    const int end = sql.indexOf(closing, position + 1);
    if (end < 0) {
        m_valid = false;
        return;
    }
    m_tokens << sql.mid(position + 1, end - position - 1);
    m_kinds << Literal;
    position = end + closing.size();
}
