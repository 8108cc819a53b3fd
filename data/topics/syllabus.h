#ifndef DATA_TOPICS_SYLLABUS_H
#define DATA_TOPICS_SYLLABUS_H

#include "data/db/datarecord.h"
#include "data/db/ownedpointerlist.h"
#include "data/topics/levellist.h"
#include "data/topics/drilloptions.h"

#include <QCoreApplication>
#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QWeakPointer>
#include <QStringList>

class QSqlDatabase;
class TLevel;
class TTopicManager;

// The levels of one topic inside a syllabus, in sequence order.
using TSyllabusTopic = TLevelList;

// A named, ordered collection of levels for many topics with the drill
// options its drills use: one row of G_SYLLABUS. Numbers below 1000000
// belong to the syllabi supplied with the program, whose texts are
// translated; the school's own syllabi are numbered from 1000000 up.
class TSyllabus : public TDataRecord
{
    Q_DECLARE_TR_FUNCTIONS(TSyllabus)

public:
    TSyllabus() = default;

    bool translatesTexts() const;
    bool isLocked() const { return lockWhenImported && imported; }

    // Dirty as well while the drill options need writing.
    bool isDirty() const override;
    // Writes the drill options first and then the row; levels are saved
    // with saveLevels.
    bool save(TTaskResult &result, TSqlQuery &query) override;
    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) const override;

    // The first rule the syllabus breaks; empty when valid.
    QString check(const QSqlDatabase &database) const;
    void translate();

    // A list read may leave the levels, which grow with the school's
    // syllabi, to the first need of them: every function below that takes
    // the levels reads them first, once, from that connection and with the
    // topics the manager knows; a failed read is warned of and tried again
    // at the next need.
    void setPendingLevels(const QString &connectionName,
                          const QSharedPointer<TTopicManager> &manager);
    bool levelsPending() const { return !m_pendingLevelsSource.isEmpty(); }

    TSyllabusTopic *findTopic(int topicNum) const;
    TLevel *findLevel(int topicNum, int levelDefNum) const;
    // The topic's list, created empty for a topic the manager knows; null
    // for a topic it does not know.
    TSyllabusTopic *topicLevels(int topicNum, const QSharedPointer<TTopicManager> &manager);
    QList<int> topicNumbersExcept(const QList<int> &excluded) const;
    // Appends the topic's list, or every list when topicNum is 0 or less;
    // returns the number of levels appended.
    int collectTopicLists(QList<TSyllabusTopic *> &out, int topicNum) const;
    bool levelsDirty() const;
    bool saveLevels(TTaskResult &result, TSqlQuery &query);

    // The column lengths of the schema; 0 when it reports none.
    static int nameMaxLength(const QSqlDatabase &database);
    static int maxDescLength(const QSqlDatabase &database);
    static int maxCopyrightLength(const QSqlDatabase &database);

    int syllabusNum = 0;
    QString syllabusName;
    QStringList countries;
    TOwnedPointerList<TSyllabusTopic> topics;
    QString syllabusNameStored;
    QString syllabusCountry;
    QString syllabusDesc;
    QString syllabusDescStored;
    TDrillOptions drillOptions;
    bool editable = true;
    bool allowTerminologyChange = false;
    bool enableUsers = true;
    bool enableAdmin = true;
    QString copyrightMessage;
    QString copyrightMessageStored;
    bool allowSolfegeChange = false;
    bool imported = false;
    bool lockWhenImported = false;
    // The texts are translated like those of a built-in syllabus.
    bool translateTexts = false;
    int createdBy = 0;
    bool hidden = false;
    QString sortKey;
    bool isDeprecated = false;
    bool nameUntranslated = false;

private:
    void readPendingLevels() const;

    // The connection and topics of the levels still to read; empty for
    // none.
    QString m_pendingLevelsSource;
    QWeakPointer<TTopicManager> m_pendingLevelsManager;
};

#endif // DATA_TOPICS_SYLLABUS_H
