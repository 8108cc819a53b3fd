#ifndef TESTS_FUZZ_TOPICLEVELANSWER_H
#define TESTS_FUZZ_TOPICLEVELANSWER_H

#include <QDomDocument>
#include <QString>
#include <QStringList>

#include <memory>

class TSqlQuery;

// Helpers of the targets that read level detail rows from a topic-levels
// answer of the cloud service.

// The level number in the first value of the answer's first table.
int firstAnswerLevel(const QDomDocument &document);

// Detail rows are read by column name, and a missing column ends the program
// by design; targets pass over answers whose table lacks one. A table that is
// not in the answer at all has nothing missing.
bool answerTableHasColumns(const QDomDocument &document, const QString &table,
                           const QStringList &columns);

// One level row of text columns as the table element of a cloud answer,
// appended to the document; values holds at least one value per column.
QDomElement levelRowTable(QDomDocument &document, const QStringList &columns,
                          const QStringList &values);

// The row of levelRowTable read as the cloud driver reads an answer, in a
// query standing on it; null when the row is not read.
std::unique_ptr<TSqlQuery> readLevelRow(const QStringList &columns, const QStringList &values);

#endif // TESTS_FUZZ_TOPICLEVELANSWER_H
