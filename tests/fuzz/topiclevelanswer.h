#ifndef TESTS_FUZZ_TOPICLEVELANSWER_H
#define TESTS_FUZZ_TOPICLEVELANSWER_H

#include <QDomDocument>
#include <QString>
#include <QStringList>

// Helpers of the targets that read level detail rows from a topic-levels
// answer of the cloud service.

// The level number in the first value of the answer's first table.
int firstAnswerLevel(const QDomDocument &document);

// Detail rows are read by column name, and a missing column ends the program
// by design; targets pass over answers whose table lacks one. A table that is
// not in the answer at all has nothing missing.
bool answerTableHasColumns(const QDomDocument &document, const QString &table,
                           const QStringList &columns);

#endif // TESTS_FUZZ_TOPICLEVELANSWER_H
