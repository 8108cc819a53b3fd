#ifndef CLOUD_TOPICLEVELSANSWER_H
#define CLOUD_TOPICLEVELSANSWER_H

#include <QDomElement>
#include <QSqlDatabase>

class TTaskResult;

namespace THttpIBase {

constexpr int levelNumbersPerList = 1000;

// Answers a topic-levels request from a database reached directly, in the
// shape the cloud service answers it: for every table of "topic_tables", in
// order, one child of response named with the table in upper case holding
// the table's rows for the levels of "level_nums" as a result set. The level
// numbers must be integers separated by commas. On failure the response
// lacks the failing table's element.
// The statement answerTopicLevels runs for one table: the table's rows of
// the levels, in the answer's order, which is the order of the table's
// primary key in the database or of its first column for a table without
// one. The table must be a plain upper-case identifier and the level
// numbers integers separated by commas; they go into the text as they are,
// in IN lists of at most levelNumbersPerList numbers each, as the engine
// refuses long lists.
QString topicLevelsStatement(const QSqlDatabase &database, const QString &table,
                             const QString &levelNumbers);

bool answerTopicLevels(TTaskResult &result, const QDomElement &request, QDomElement &response,
                       const QSqlDatabase &database);

} // namespace THttpIBase

#endif // CLOUD_TOPICLEVELSANSWER_H
