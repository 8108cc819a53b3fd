#include "syllabuslevelrows.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

int addSyllabusLevelRows(const QSqlDatabase &database, int syllabus, const QString &topicCondition)
{
    QTest::addColumn<int>("levelDefNum");
    QTest::addColumn<int>("topic");
    QSqlQuery query(database);
    const QString sql = QStringLiteral("select LEVEL_DEF_NUM, TOPIC_NUM from G_LEVEL "
                                       "where SYLLABUS_NUM = %1 and %2 order by 1")
                            .arg(syllabus)
                            .arg(topicCondition);
    if (!query.exec(sql)) {
        qWarning("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
        return 0;
    }
    int rows = 0;
    while (query.next()) {
        const int levelDefNum = query.value(0).toInt();
        QTest::newRow(qPrintable(QString::number(levelDefNum))) << levelDefNum << query.value(1).toInt();
        ++rows;
    }
    return rows;
}
