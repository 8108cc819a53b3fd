#ifndef DATA_SESSION_PRACTICEDAYSTATS_H
#define DATA_SESSION_PRACTICEDAYSTATS_H

#include "data/db/datarecord.h"

#include "data/topics/drillscore.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QtGlobal>

// A user's practice of one level on one day, a row of G_STATS: the running
// totals of every practice of the level that day, and the library questions
// asked in them (G_STATS_QUESTION). The practice runner adds to the row;
// reports and exchange files read it back.
class TPracticeDayStats : public TDataRecord
{
public:
    TPracticeDayStats() = default;
    TPracticeDayStats(int levelDefNum, int userNum, const QDate &statsDate)
        : LEVEL_DEF_NUM(levelDefNum), USER_NUM(userNum), STATS_DATE(statsDate)
    {
    }

    // What a practice adds to the row of its key.
    struct Practice
    {
        TDrillScore score;
        qint64 elapsedMsecs = 0;
        QList<int> questionNums;
    };

    // Reads the totals of the key; without a row they are 0, found is false
    // and the record is new, so that a save inserts it.
    bool read(TTaskResult &result, TSqlQuery &query, bool &found);
    // Adds a practice to the stored totals of the key, making the row when
    // there is none, in one statement that reads nothing back: the totals
    // in memory stay as they are. A time below 0 adds nothing, and the time
    // spent stops at the largest 32-bit count.
    bool addPractice(TTaskResult &result, TSqlQuery &query, const TDrillScore &score,
                     qint64 elapsedMsecs) const;
    // Records the library questions asked on the key's day; a question
    // recorded before stays one row.
    bool writeQuestions(TTaskResult &result, TSqlQuery &query,
                        const QList<int> &questionNums) const;

    // The same for many rows, a statement for up to rowsAStatement keys or
    // questionsAStatement questions of a key in place of one a row: a
    // level's store prepares, and sends through the service, a few
    // statements whatever its answers. The counts keep each statement well
    // inside the service's cap on a student's statements (2,000 words and
    // signs: a key's row is about 80, a question's 12).
    static bool readRows(TTaskResult &result, TSqlQuery &query, QList<TPracticeDayStats> &rows);
    static bool addPractices(TTaskResult &result, TSqlQuery &query,
                             const QList<TPracticeDayStats> &keys,
                             const QList<Practice> &practices);
    static bool writeQuestionRows(TTaskResult &result, TSqlQuery &query,
                                  const QList<TPracticeDayStats> &keys,
                                  const QList<Practice> &practices);
    static constexpr int rowsAStatement = 16;
    static constexpr int questionsAStatement = 100;

    // A user's practice from the first to the last day, both included,
    // added up per level (LEVEL_DEF_NUM): the attempted, correct and complex
    // counts. An invalid day matches no row.
    static bool readLevelTotals(TTaskResult &result, TSqlQuery &query, int userNum,
                                const QDate &first, const QDate &last,
                                QMap<int, TDrillScore> &totals);

    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) const override;

    int LEVEL_DEF_NUM = 0;
    int USER_NUM = 0;
    QDate STATS_DATE;
    int PRAC_ATTEMPTED = 0;
    int PRAC_CORRECT = 0;
    int COMPLEX_EXPECTED = 0;
    int COMPLEX_CORRECT = 0;
    int COMPLEX_INCORRECT = 0;
    int TIME_SPENT_MSECS = 0;

private:
    void bindKey(TSqlQuery &query) const;
};

#endif // DATA_SESSION_PRACTICEDAYSTATS_H
