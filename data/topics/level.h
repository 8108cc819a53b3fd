#ifndef DATA_TOPICS_LEVEL_H
#define DATA_TOPICS_LEVEL_H

#include "data/db/datarecord.h"

#include <QCoreApplication>
#include <QString>

class QSqlDatabase;
struct TLevelColumns;

// A level, one row of G_LEVEL: one graded step of a topic in a syllabus (or
// a user's private level), its name, description and place among the
// topic's levels. Its musical settings live in the topic's level table and
// detail tables under the same LEVEL_DEF_NUM (see TTopicLevel).
class TLevel : public TDataRecord
{
    Q_DECLARE_TR_FUNCTIONS(TLevel)

public:
    TLevel() = default;

    // Loads the row with that key; "Level %1 not on file" (code 16) when
    // there is none.
    bool read(TTaskResult &result, const QSqlDatabase &database, int levelDefNum, bool translate);
    // Fills every field from the query's current row; the stored texts equal
    // the shown ones until translate replaces the shown ones.
    void readRow(const TSqlQuery &query, const TLevelColumns &columns, bool translate);
    // The shown name and description become the translations of the stored
    // ones.
    void translate();

    // Empty when the level is usable, else what to change.
    QString check(const QSqlDatabase &database) const;

    QString keyText() const override;
    QString tableName() const override;
    // A level of a built-in syllabus (or of none) keeps its stored texts.
    void bindValues(TSqlQuery &query, bool keyOnly) const override;

    // The next key of G_LEVEL; -1 with the reason in the result.
    static int newLevelNumber(TTaskResult &result, const QSqlDatabase &database);
    // A copy of the level and its settings at position newSeqNum of its
    // syllabus and topic: the new level's number, or -1 when the copy
    // failed (or the failed key when no key could be taken). The caller
    // commits or rolls back.
    static int copyLevel(TTaskResult &result, int levelDefNum, int newSeqNum,
                         const QSqlDatabase &database);
    // The same into another syllabus under a new name.
    static int copyLevelToSyllabus(TTaskResult &result, int levelDefNum, int newSeqNum,
                                   int newSyllabusNum, const QString &newLevelName,
                                   const QSqlDatabase &database);
    // Exchange the position of the level at levelSeqNum with its nearest
    // neighbour before or after it among the syllabus's levels of the
    // topic; at either end nothing changes.
    static bool moveUp(TTaskResult &result, int syllabusNum, int topicNum, int levelSeqNum,
                       const QSqlDatabase &database);
    static bool moveDown(TTaskResult &result, int syllabusNum, int topicNum, int levelSeqNum,
                         const QSqlDatabase &database);
    // The characters LEVEL_DESC and LEVEL_NAME hold; 0 when no limit is known.
    static int maxDescLength(const QSqlDatabase &database);
    static int nameMaxLength(const QSqlDatabase &database);

    int levelDefNum = -1;
    // 0 for none (stored as NULL).
    int syllabusNum = 0;
    // The owner of a private level; 0 for none (stored as NULL).
    int userNum = 0;
    int topicNum = 0;
    // The position among the levels of its syllabus and topic, from 1.
    int levelSeqNum = 0;
    // Shown (translated for translated syllabi) and stored texts.
    QString levelName;
    QString levelNameStored;
    QString levelDesc;
    QString levelDescStored;
    // Used in tests only, never in the practice sequence.
    bool testOnly = false;
    // The percentage of questions taken from the question library.
    int useContentPercentage = 0;
    bool isDeprecated = false;
};

#endif // DATA_TOPICS_LEVEL_H
