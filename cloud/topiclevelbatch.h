#ifndef CLOUD_TOPICLEVELBATCH_H
#define CLOUD_TOPICLEVELBATCH_H

#include <QDomDocument>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class TSqlQuery;
class TTaskResult;

// Reads the level settings of many levels at once. A reader adds its levels,
// executes the batch once, and then takes the rows of one table for one
// level at a time as an ordinary query. Every table of every added level is
// fetched in one go: one topic-levels request to the cloud service, or one
// statement per table on a database reached directly.
class TTopicLevelBatch : public QObject
{
    Q_OBJECT

public:
    explicit TTopicLevelBatch(const QSqlDatabase &database, QObject *parent = nullptr);

    // Records the level with its topic's own level table (empty for a topic
    // without one) and the topic's detail tables. A level added twice is
    // listed twice.
    void addLevel(int levelNum, int topicNum, const QString &topicTableName);
    // Appends the detail tables that the topic's levels use; a group of
    // tables is appended only when its first table is not listed yet.
    static void appendTopicTables(int topicNum, QStringList &tables);

    // Fetches the rows of every table for every added level. With
    // useLocalStockData a batch of built-in levels only is answered by the
    // local embedded database, and one holding a school's level by the cloud
    // service when the batch runs on a cloud connection; otherwise the
    // batch's own connection answers.
    bool execute(TTaskResult &result, bool useLocalStockData);

    // Points query at the rows of the table (its name in upper case) that
    // belong to the level, before the first row.
    bool selectTableRows(TTaskResult &result, TSqlQuery &query, int levelNum,
                         const QString &tableName) const;

    // The added level numbers, separated by "," without blanks.
    const QString &levelNumbersText() const { return m_levelNumbers; }
    // The tables to fetch, separated by ",".
    QString tablesText() const;
    // The answer the rows are selected from, as the cloud request received it.
    void setAnswer(const QDomDocument &answer);

private:
    bool answerLocally(TTaskResult &result, const QSqlDatabase &database);

    bool m_allBuiltIn = true;
    QSqlDatabase m_database;
    QString m_levelNumbers;
    QStringList m_tables;
    QDomDocument m_answer;
};

#endif // CLOUD_TOPICLEVELBATCH_H
