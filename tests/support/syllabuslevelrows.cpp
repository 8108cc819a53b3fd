/*
 * Turns the levels of a syllabus into QtTest data rows; one function reads them and the other
 * names and adds the rows.
 */
#include "syllabuslevelrows.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

QList<QPair<int, int>> syllabusLevels(const QSqlDatabase &database, int syllabus,
                                      const QString &topicCondition)
{
    QSqlQuery query(database);
    // The condition is pasted in as it stands, so one with an OR needs its own brackets: "and"
    // binds tighter.
    const QString sql = QStringLiteral("select LEVEL_DEF_NUM, TOPIC_NUM from G_LEVEL "
                                       "where SYLLABUS_NUM = %1 and %2 order by 1")
                            .arg(syllabus)
                            .arg(topicCondition);
    QList<QPair<int, int>> levels;
    if (!query.exec(sql)) {
        qWarning("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
        return levels;
    }
    while (query.next())
        levels.append({query.value(0).toInt(), query.value(1).toInt()});
    return levels;
}

int addSyllabusLevelRows(const QSqlDatabase &database, int syllabus, const QString &topicCondition)
{
    // QtTest wants the columns before any row; they are added even when no level matches.
    QTest::addColumn<int>("levelDefNum");
    QTest::addColumn<int>("topic");
    const QList<QPair<int, int>> levels = syllabusLevels(database, syllabus, topicCondition);
    for (const auto &level : levels)
        QTest::newRow(qPrintable(QString::number(level.first))) << level.first << level.second;
    return levels.count();
}
