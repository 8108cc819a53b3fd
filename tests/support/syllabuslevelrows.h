#ifndef TESTS_SUPPORT_SYLLABUSLEVELROWS_H
#define TESTS_SUPPORT_SYLLABUSLEVELROWS_H

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>

// The syllabus the seed database ships as the default one.
constexpr int kDefaultSyllabus = 15;

// The level number and topic of every level of the syllabus whose topic
// meets topicCondition (an SQL condition on TOPIC_NUM), by level number;
// empty after a failed query.
QList<QPair<int, int>> syllabusLevels(const QSqlDatabase &database, int syllabus,
                                      const QString &topicCondition);

// Adds the int columns "levelDefNum" and "topic" to the current _data
// function and one row, named by its level number, for every level of the
// syllabus whose topic meets topicCondition (an SQL condition on TOPIC_NUM).
// Returns the number of rows added; a failed query adds none.
int addSyllabusLevelRows(const QSqlDatabase &database, int syllabus, const QString &topicCondition);

#endif // TESTS_SUPPORT_SYLLABUSLEVELROWS_H
