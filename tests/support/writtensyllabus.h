#ifndef TESTS_SUPPORT_WRITTENSYLLABUS_H
#define TESTS_SUPPORT_WRITTENSYLLABUS_H

#include <QSqlDatabase>
#include <QString>

#include <functional>

class TSyllabus;
class TTaskResult;

// A school syllabus and its levels written through the records, as the
// syllabus editors write them, each in a transaction of its own; false
// with the reason in result.
namespace WrittenSyllabus {

// A US syllabus of that number and name (its sort key too), adjusted before
// it is written.
bool write(TTaskResult &result, const QSqlDatabase &database, int number, const QString &name,
           const std::function<void(TSyllabus &)> &adjust = {});
// A level of the syllabus's topic at that position, its stored texts those
// shown.
bool writeLevel(TTaskResult &result, const QSqlDatabase &database, int levelDefNum,
                int syllabusNum, int topicNum, int seqNum, const QString &name,
                const QString &description = QString());

} // namespace WrittenSyllabus

#endif // TESTS_SUPPORT_WRITTENSYLLABUS_H
