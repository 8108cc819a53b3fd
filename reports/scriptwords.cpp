/*
 * Picks out the quoted texts of a script that are there to be displayed, and writes a text back as
 * a literal. scriptWords() scans from the left and has readLiteral() decode each literal, then
 * puts all of them through isUsedAsValue() before choosing, so a value used once is dropped
 * everywhere. The tests look only at the characters and brackets around a literal; the script is
 * not parsed. A script whose quotes cannot be placed reliably yields an empty list.
 */
#include "reports/scriptwords.h"

#include <QSet>

namespace {

const QChar singleQuote(QLatin1Char('\''));
const QChar doubleQuote(QLatin1Char('"'));
const QChar backslash(QLatin1Char('\\'));
// The hexadecimal digits of a backslash-u escape.
constexpr int unicodeDigits = 4;

// shown is false when the text holds a null character, which readLiteral() puts in for an escape
// it does not read.
struct Literal
{
    ScriptWord word;
    bool shown = false;
};

// A null character, which charBefore() returns when nothing precedes, is not a name character, so
// a bracket at the very start of a script opens a list or a grouping.
bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// The script's last character before position that is not a space.
QChar charBefore(const QString &script, int position)
{
    for (int i = position - 1; i >= 0; --i) {
        if (!script.at(i).isSpace())
            return script.at(i);
    }
    return QChar();
}

// The character at position itself counts, so a literal's end can be passed as it is.
QChar charAfter(const QString &script, int position)
{
    for (int i = position; i < script.size(); ++i) {
        if (!script.at(i).isSpace())
            return script.at(i);
    }
    return QChar();
}

// The word that ends before position ("case" in "case 'x':").
QString nameBefore(const QString &script, int position)
{
    int end = position;
    while (end > 0 && script.at(end - 1).isSpace())
        --end;
    int start = end;
    while (start > 0 && isNameChar(script.at(start - 1)))
        --start;
    return script.mid(start, end - start);
}

// Whether a bracket or parenthesis at position opens an index or a call
// rather than a list or a grouping.
bool opensIndexOrCall(const QString &script, int position)
{
    // In "f('x')" the name before the parenthesis makes it a call; in "a = ['x']" the equals sign
    // makes the bracket a list.
    const QChar previous = charBefore(script, position);
    return isNameChar(previous) || previous == QLatin1Char(')') || previous == QLatin1Char(']');
}

// Returns at the first sign of use. 'Yes' in "D.DONE == 1 ? 'Yes' : 'No'" shows none: its
// neighbours are "?" and ":", and no bracket is open before it.
bool isUsedAsValue(const QString &script, const Literal &literal)
{
    static const QString comparing = QStringLiteral("=!<>");
    const int start = literal.word.start;
    const int end = start + literal.word.length;
    const QChar previous = charBefore(script, start);
    const QChar next = charAfter(script, end);
    if (comparing.contains(previous) || comparing.contains(next))
        return true;
    if (nameBefore(script, start) == QLatin1String("case")
        || script.mid(end).trimmed().startsWith(QLatin1String("in ")))
        return true;
    if (previous == QLatin1Char('[') || previous == QLatin1Char('(')) {
        // previous was found by skipping the same spaces, so this walk is bound to stop at that
        // bracket.
        int open = start - 1;
        while (script.at(open).isSpace())
            --open;
        if (opensIndexOrCall(script, open))
            return true;
    }
    // An object's key.
    if (next == QLatin1Char(':') && (previous == QLatin1Char('{') || previous == QLatin1Char(',')))
        return true;
    // A later argument of a call: the nearest open parenthesis before it,
    // unless a list or an object opens first.
    int depth = 0;
    for (int i = start - 1; i >= 0; --i) {
        const QChar c = script.at(i);
        if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            // Going backwards, a closing bracket enters a finished group and its opener leaves it
            // again. The first opener met at depth 0 is the one around the literal.
            ++depth;
        } else if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
            if (depth > 0) {
                --depth;
                continue;
            }
            // "f(a, 'x')" gives true. In "f([a, 'x'])" the list's bracket is met first and gives
            // false.
            return c == QLatin1Char('(') && previous == QLatin1Char(',')
                && opensIndexOrCall(script, i);
        }
    }
    return false;
}

// Reads the quoted text opening at position; false when it is not closed.
bool readLiteral(const QString &script, int position, Literal &literal)
{
    const QChar mark = script.at(position);
    QString text;
    for (int i = position + 1; i < script.size(); ++i) {
        const QChar c = script.at(i);
        if (c == mark) {
            literal.word.start = position;
            literal.word.length = i + 1 - position;
            literal.word.text = text;
            return true;
        }
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            return false;
        if (c != backslash) {
            text += c;
            continue;
        }
        if (++i == script.size())
            return false;
        // Only the plain escapes are read; any other leaves the text unshown.
        const QChar escaped = script.at(i);
        bool read = true;
        if (escaped == singleQuote || escaped == doubleQuote || escaped == backslash)
            text += escaped;
        else if (escaped == QLatin1Char('n'))
            text += QLatin1Char('\n');
        else if (escaped == QLatin1Char('r'))
            text += QLatin1Char('\r');
        else if (escaped == QLatin1Char('u') && i + unicodeDigits < script.size()) {
            const QString digits = script.mid(i + 1, unicodeDigits);
            for (const QChar digit : digits)
                read = read && QStringLiteral("0123456789abcdefABCDEF").contains(digit);
            text += QChar(digits.toUShort(nullptr, 16));
            i += unicodeDigits;
        } else
            read = false;
        if (!read)
            text += QChar(0);
    }
    return false;
}

} // namespace

QVector<ScriptWord> scriptWords(const QString &script)
{
    QVector<Literal> literals;
    for (int i = 0; i < script.size(); ++i) {
        const QChar c = script.at(i);
        if (c == QLatin1Char('/') || c == QLatin1Char('`'))
            return {};
        if (c != singleQuote && c != doubleQuote)
            continue;
        Literal literal;
        if (!readLiteral(script, i, literal))
            return {};
        // Goes to the closing quote, and the loop steps past it. A slash or backquote inside a
        // literal is therefore not seen by the test above.
        i += literal.word.length - 1;
        literal.shown = !literal.word.text.contains(QChar(0));
        literals.append(literal);
    }
    // All literals are judged before any is returned, because a later use also rules out an
    // earlier text: "x == 'Yes' ? 'Yes' : 'No'" gives only 'No'.
    QSet<QString> usedAsValues;
    for (Literal &literal : literals) {
        if (isUsedAsValue(script, literal))
            usedAsValues.insert(literal.word.text);
    }
    QVector<ScriptWord> words;
    for (const Literal &literal : qAsConst(literals)) {
        const QString &text = literal.word.text;
        bool hasLetter = false;
        for (const QChar c : text)
            hasLetter = hasLetter || c.isLetter();
        if (literal.shown && hasLetter && !usedAsValues.contains(text))
            words.append(literal.word);
    }
    return words;
}

QString quotedScriptText(const QString &text)
{
    QString quoted(singleQuote);
    for (const QChar c : text) {
        // Double quotes need no escape between single ones: It's "on" becomes 'It\'s "on"'. Each
        // escape written here is one that readLiteral() reads back.
        if (c == singleQuote || c == backslash)
            quoted += backslash;
        if (c == QLatin1Char('\n'))
            quoted += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            quoted += QLatin1String("\\r");
        else if (c == QChar(0x2028) || c == QChar(0x2029))
            quoted += QStringLiteral("\\u%1").arg(c.unicode(), unicodeDigits, 16, QLatin1Char('0'));
        else
            quoted += c;
    }
    return quoted + singleQuote;
}
