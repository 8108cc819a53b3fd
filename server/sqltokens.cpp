#include "server/sqltokens.h"

namespace {

const QChar quote = QLatin1Char('"');

bool isWordCharacter(QChar character)
{
    return character.isLetterOrNumber() || character == QLatin1Char('_')
           || character == QLatin1Char('$');
}

} // namespace

TSqlTokens::TSqlTokens(const QString &sql, int count)
{
    int position = 0;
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

QString TSqlTokens::word(int index) const
{
    return index < m_tokens.size() && m_kinds.at(index) == Word ? m_tokens.at(index) : QString();
}

QString TSqlTokens::identifier(int index) const
{
    return index < m_tokens.size() && m_kinds.at(index) != Other ? m_tokens.at(index)
                                                                  : QString();
}

bool TSqlTokens::skipSpace(const QString &sql, int &position)
{
    while (position < sql.size()) {
        if (sql.at(position).isSpace()) {
            ++position;
        } else if (sql.midRef(position, 2) == QLatin1String("--")) {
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
    if (first == quote) {
        // A doubled quote stands for one quote inside the identifier.
        QString name;
        ++position;
        for (;;) {
            const int end = sql.indexOf(quote, position);
            if (end < 0) {
                m_valid = false;
                return;
            }
            name += sql.midRef(position, end - position);
            position = end + 1;
            if (position >= sql.size() || sql.at(position) != quote)
                break;
            name += quote;
            ++position;
        }
        m_tokens << name;
        m_kinds << Quoted;
    } else if (isWordCharacter(first)) {
        const int start = position;
        while (position < sql.size() && isWordCharacter(sql.at(position)))
            ++position;
        m_tokens << sql.mid(start, position - start).toUpper();
        m_kinds << Word;
    } else {
        m_tokens << QString(first);
        m_kinds << Other;
        ++position;
    }
}
