/*
 * Builds the SELECT texts by repetition or nesting around a single 1, with the word and the table
 * shared by the shapes.
 */
#include "support/deepstatements.h"

namespace {

const QString selectWord = QStringLiteral("SELECT ");
const QString fromDual = QStringLiteral(" FROM RDB$DATABASE");

} // namespace

// A sum of n terms has 2n - 1 tokens, and SELECT, FROM and the table add three: 10 tokens give 4
// terms.
QString DeepStatements::sumOfTokens(int tokens)
{
    // SELECT, the terms and their signs, FROM and the table.
    return sumOfTerms((tokens - 2) / 2);
}

QString DeepStatements::sumOfTerms(int terms)
{
    QString sum = QStringLiteral("1");
    sum.reserve(terms * 2);
    for (int term = 1; term < terms; ++term)
        sum += QStringLiteral("+1");
    return selectWord + sum + fromDual;
}

// Four tokens are not signs, so 6 tokens give two signs.
QString DeepStatements::signsOfTokens(int tokens)
{
    // Spaced, since two minus signs together open a comment.
    return selectWord + QStringLiteral("- ").repeated(tokens - 4) + QStringLiteral("1") + fromDual;
}

QString DeepStatements::brackets(int depth)
{
    return selectWord + QString(depth, QLatin1Char('(')) + QStringLiteral("1")
           + QString(depth, QLatin1Char(')')) + fromDual;
}

QString DeepStatements::subselects(int depth)
{
    // Grown from the inside out; depth 0 leaves a plain SELECT 1.
    QString inner = QStringLiteral("1");
    for (int level = 0; level < depth; ++level)
        inner = QLatin1Char('(') + selectWord + inner + fromDual + QLatin1Char(')');
    return selectWord + inner + fromDual;
}
