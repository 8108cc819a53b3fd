#ifndef DATA_TOPICS_TOPICLEVEL_H
#define DATA_TOPICS_TOPICLEVEL_H

#include "data/db/dbtransactionparticipant.h"
#include "data/levels/levelstartnoterange.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

class QSqlDatabase;
class TLevel;
class TPitchRange;
class TRegisteredTopic;
class TSqlQuery;
class TTaskResult;
class TTopicLevelBatch;
class TTopicLevelColumn;

// The settings of one level of one topic: the base of every topic's level
// class. It holds what all levels share (the library-question settings and
// the note range) and runs the protocol of reading a level from a batch and
// writing it back in one transaction; a topic's level class adds its own
// columns of the topic's level table and its own detail tables through the
// virtual operations. A level class lists the columns of its row once, in
// its column table (columns()), which binding and reading walk.
//
// The flags and the saved question list follow a write only when it
// stands: at its commit. A write that fails or rolls back leaves them as
// they were, so writing again writes everything again.
class TTopicLevel : public QObject, public TDbTransactionParticipant
{
    Q_OBJECT

public:
    TTopicLevel() = default;

    // Empty when the level's own settings are usable, else what to change.
    virtual QString check();
    // The class's own columns of the topic's level table, in the order they
    // are bound and read (topiclevelcolumn.h); none for the base.
    virtual const QVector<TTopicLevelColumn> &columns() const;
    // Binds the columns of the table, a colon and the column name.
    virtual void bindColumns(TSqlQuery &query);
    // The settings of a new custom level of the topic.
    virtual void setDefaults(TRegisteredTopic *topic);
    // Reads the columns of the table from the query's current row.
    virtual void readColumns(TSqlQuery &query);
    virtual bool readDetails(TTaskResult &result, TTopicLevelBatch &batch);
    virtual bool writeDetails(TTaskResult &result, const QSqlDatabase &database);

    // Takes the number, name and content percentage of the G_LEVEL row.
    void setLevel(const TLevel &level);
    // Takes the topic's number and default note range.
    void setTopic(const TRegisteredTopic *topic);
    // A Vocal range takes the bounds of the voice range; another kind stays.
    void setVoiceRange(const TPitchRange &voiceRange);

    // The level's check, unless it asks library questions only, and with
    // checkQuestions the rule that a level asking library questions lists
    // at least one. Empty when valid.
    QString validate(bool checkQuestions);
    // The note range's parse error, else the text of the last validation.
    QString errorText() const;
    bool isDirty() const;

    // Reads the level's row of the level table (none when the name is
    // empty), its library questions and its detail tables from the batch,
    // then validates; an invalid level still reads successfully.
    bool read(TTaskResult &result, TTopicLevelBatch &batch, const QString &levelTable,
              const TPitchRange &voiceRange);
    // Writes what changed, in one transaction.
    bool write(TTaskResult &result, const QSqlDatabase &database, const QString &levelTable);

    // The values of a one-column detail table for the level, in the
    // batch's row order.
    static bool subLevelRead(TTaskResult &result, TTopicLevelBatch &batch, int levelDefNum,
                             const QString &table, const QString &field, QList<int> &out);
    static bool subLevelDelete(TTaskResult &result, const QSqlDatabase &database, int levelDefNum,
                               const QString &table);
    // Makes the table hold exactly one row per value for the level.
    static bool subLevelWrite(TTaskResult &result, const QSqlDatabase &database, int levelDefNum,
                              const QString &table, const QString &field,
                              const QList<int> &values);
    // Stores the list in L_CONTENT_QUESTION over the oldCount rows stored
    // before: rows 1..n in place, the rows past n deleted.
    static bool writeLibraryQuestions(TTaskResult &result, TSqlQuery &query, int levelDefNum,
                                      int oldCount, const QList<int> &questionNums);
    static bool readLibraryQuestions(TTaskResult &result, const QSqlDatabase &database,
                                     int levelDefNum, QList<int> &out);
    // Copies the level-table row and the detail rows of one level to another.
    static bool copyTopicLevel(TTaskResult &result, int oldNum, int newNum,
                               const QSqlDatabase &database);

    // The detail tables must be written.
    bool detailsModified = false;
    // The row of the level table must be updated.
    bool modified = false;
    // LEVEL_DEF_NUM; -1 for no level.
    int levelDefNum = -1;
    QString levelName;
    // The chance in percent (0 to 100) that a question is a library question.
    int contentPercentage = 0;
    int topicNum = 0;
    // The library questions, in their stored order; editors change this.
    QList<int> questionNums;
    // The list as last read or written.
    QList<int> savedQuestionNums;
    // Library questions are picked at random, else in list order.
    bool randomQuestionOrder = true;
    QString validationError;
    TLevelStartNoteRange startNoteRange;
    // A forced run of questions: element k (modulo the length) decides the
    // k-th question, a number above 0 naming a library question.
    QList<int> questionSequence;
    // Library questions already asked at this level, each once.
    QList<int> usedQuestionNums;

protected:
    void transactionEnded(bool committed) override;

private:
    bool updateRow(TTaskResult &result, TSqlQuery &query, const QString &levelTable);

    // What a write in an open transaction wrote, applied at its commit.
    bool m_rowWritten = false;
    bool m_detailsWritten = false;
    bool m_questionsWritten = false;
    QList<int> m_writtenQuestionNums;
};

#endif // DATA_TOPICS_TOPICLEVEL_H
