#ifndef TESTS_SUPPORT_DEEPSTATEMENTS_H
#define TESTS_SUPPORT_DEEPSTATEMENTS_H

#include <QString>

// Selects of one shape grown to a given size, the shapes the engine walks
// by recursion one level a token or a bracket: a chain of additions or of
// signs, nested brackets and nested subselects, each read from
// RDB$DATABASE.
namespace DeepStatements {

// SELECT 1+1+...+1 FROM RDB$DATABASE of that many tokens (even, at least 4).
QString sumOfTokens(int tokens);
// The same with that many terms.
QString sumOfTerms(int terms);
// SELECT - - ... - 1 FROM RDB$DATABASE of that many tokens (at least 5).
QString signsOfTokens(int tokens);
// SELECT ((...(1)...)) FROM RDB$DATABASE with the brackets that deep.
QString brackets(int depth);
// SELECT (SELECT (... 1 FROM RDB$DATABASE) FROM RDB$DATABASE) FROM
// RDB$DATABASE with the subselects that deep.
QString subselects(int depth);

} // namespace DeepStatements

#endif // TESTS_SUPPORT_DEEPSTATEMENTS_H
