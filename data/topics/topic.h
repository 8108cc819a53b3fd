#ifndef DATA_TOPICS_TOPIC_H
#define DATA_TOPICS_TOPIC_H

#include "data/db/datarecord.h"
#include "theory/pitchrange.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class QSqlDatabase;
class TTopicColumns;

// A detail table that a topic's levels keep rows in, and the first schema
// version that has it; a writer for an older schema leaves newer tables out.
struct TTopicLinkTable
{
    QString linkTableName;
    int dbVersionFrom = 0;
};

// A topic, one row of G_TOPICS with its detail tables from G_TOPIC_LINK.
// Every registered topic class is one; the topic manager keeps plain records
// for the rows that no class of the program runs. Topics are shared: the
// registry, the manager's lists and the groups hold the same objects.
class TTopic : public TDataRecord
{
    Q_DECLARE_TR_FUNCTIONS(TTopic)

public:
    TTopic() = default;

    static constexpr int defaultMarksOfNewTopic = 5;

    // The next key of G_TOPICS; -1 with the reason in the result.
    static int nextTopicNumber(TTaskResult &result, const QSqlDatabase &database);
    // The length of TOPIC_NAME in characters; 0 when unknown.
    static int nameMaxLength(const QSqlDatabase &database);

    // Empty when the topic is usable, else what to change.
    QString check() const;
    // The label form as shown: "&&" reads "&" and "^" a blank.
    QString labelText() const;
    bool isRegistered() const { return !registeredTable.isEmpty(); }

    // Copies the query's current row in; the record flags stay as they are.
    void readRow(const TSqlQuery &query, const TTopicColumns &columns);

    // A new topic writes its G_TOPIC_LINK rows after its own row.
    bool save(TTaskResult &result, TSqlQuery &query) override;
    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) const override;

    int topicNum = 0;
    // Shown (translated) and stored forms of the name and of its label
    // form, in which "^" marks where the label may break and "&&" stands
    // for "&".
    QString topicName;
    QString storedTopicName;
    QString topicNameFormatted;
    QString storedTopicNameFormatted;
    bool drumNeeded = false;
    bool metronomeNeeded = false;
    int defaultTempoSimple = 0;
    int defaultTempoCompound = 0;
    // The level table, in upper case.
    QString databaseName;
    // The range a new level of the topic starts with.
    TPitchRange defaultRange;
    bool replays = false;
    bool replays2 = false;
    bool expandDrillForm = false;
    bool expandResultForm = false;
    bool usesComplexScoring = false;
    // Made by a school, of library questions only.
    bool customTopic = false;
    bool singing = false;
    int defaultMarks = defaultMarksOfNewTopic;
    // The level table given at registration; set exactly for the topic
    // objects of the registry.
    QString registeredTable;
    // The lessons course (COURSE_TYPE 2) that names this topic; 0 for none.
    int lessonCourseNum = 0;
    QList<TTopicLinkTable> linkTables;
    // The application of the group that holds a custom topic; 0 otherwise.
    int appNum = 0;
};

#endif // DATA_TOPICS_TOPIC_H
