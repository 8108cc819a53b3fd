#ifndef DATA_COURSES_ENTRYATTEMPTRESULT_H
#define DATA_COURSES_ENTRYATTEMPTRESULT_H

#include <QCoreApplication>
#include <QDateTime>
#include <QList>

class TSqlQuery;
class TTaskResult;

// The result of one attempt at one entry of a course or test attempt, a row
// of G_COURSE_RESULT: the score, the action that ended the entry, when it
// started and the time spent, with the library questions it asked
// (G_COURSE_RESULT_QUESTION). The messages of its reads and writes are the
// course runner's.
class TEntryAttemptResult
{
    Q_DECLARE_TR_FUNCTIONS(TEntryAttemptResult)

public:
    // A library question at its place in an entry attempt; 0 for a
    // generated question.
    struct Question
    {
        int entryNum = 0;
        int entryAttemptNum = 0;
        int drillQuestionNum = 0;
        int questionNum = 0;
    };

    // The results of one attempt of a course user, in entry and entry
    // attempt order.
    static bool readAttempt(TTaskResult &result, TSqlQuery &query, int courseUserNum,
                            int attemptNum, QList<TEntryAttemptResult> &results);
    // The questions of one attempt of a course user, in entry, entry
    // attempt and place order.
    static bool readQuestions(TTaskResult &result, TSqlQuery &query, int courseUserNum,
                              int attemptNum, QList<Question> &questions);
    // The highest attempt number among the course user's results, 0
    // without any.
    static bool readLastAttemptNum(TTaskResult &result, TSqlQuery &query, int courseUserNum,
                                   int &attemptNum);

    // Whether the row of the key is stored.
    bool exists(TTaskResult &result, TSqlQuery &query, bool &found) const;
    // Updates the stored row of the key, or inserts it.
    bool write(TTaskResult &result, TSqlQuery &query, bool stored) const;
    // Records the library questions of the key's entry attempt at places
    // 1, 2, ...; a place recorded before is updated.
    bool writeQuestions(TTaskResult &result, TSqlQuery &query,
                        const QList<int> &questionNums) const;

    int COURSE_USER_NUM = 0;
    int COURSE_ATTEMPT_NUM = 0;
    int ENTRY_NUM = 0;
    int ENTRY_ATTEMPT_NUM = 0;
    QDateTime RESULT_DATE;
    int DRILL_CORRECT = 0;
    int DRILL_ATTEMPTED = 0;
    int COMPLEX_EXPECTED = 0;
    int COMPLEX_CORRECT = 0;
    int COMPLEX_INCORRECT = 0;
    QDateTime ENTRY_ATTEMPT_STARTED;
    int TIME_SPENT_MSECS = 0;
    int ENTRY_ACTION = 0;

private:
    void bindKey(TSqlQuery &query) const;
};

#endif // DATA_COURSES_ENTRYATTEMPTRESULT_H
