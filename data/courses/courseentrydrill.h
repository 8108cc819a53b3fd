#ifndef DATA_COURSES_COURSEENTRYDRILL_H
#define DATA_COURSES_COURSEENTRYDRILL_H

#include "data/db/datarecord.h"

#include <QCoreApplication>
#include <QList>

// The drill part of a drill entry of a course: a row of
// G_COURSE_ENTRY_DRILL with the library questions of a library drill, in
// order, as its G_COURSE_ENTRY_QUESTION rows.
//
// The question rows are rewritten only when the question list differs from
// the list as last read or written. A rewrite inside a transaction guard
// counts as written only when the guard commits, so a save retried after a
// rollback writes the rows again.
class TCourseEntryDrill : public TDataRecord
{
    Q_DECLARE_TR_FUNCTIONS(TCourseEntryDrill)

public:
    // The action flags in the order the runner picks them: by result
    // (backward, stationary, forward), each as repeat, lessons, continue.
    enum Result { Backward = 0, Stationary = 1, Forward = 2 };
    enum Action { Repeat = 0, Lessons = 1, Continue = 2 };
    static constexpr int actionCount = 3;
    static constexpr int resultCount = 3;

    TCourseEntryDrill() = default;
    TCourseEntryDrill(const TCourseEntryDrill &other) = default;
    TCourseEntryDrill &operator=(const TCourseEntryDrill &other) = default;

    // Empty when the drill part of an entry of that type may be stored,
    // else what is wrong.
    QString check(int entryType, bool requireQuestions) const;
    QString checkPercentages() const;
    // The two percentages and the nine actions, not whether they are used.
    void copyPercentages(const TCourseEntryDrill &other);

    bool action(int result, int action) const { return actions[result][action]; }
    void setAction(int result, int action, bool value) { actions[result][action] = value; }

    // Dirty as well when the question list differs from the saved one.
    bool isDirty() const override;
    // The row, then the question rows when the list changed. A drill part
    // marked deleted takes its question rows with its row.
    bool save(TTaskResult &result, TSqlQuery &query) override;
    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) const override;

    int COURSE_NUM = 0;
    int ENTRY_NUM = 0;
    int PLAYS = 1;
    int PLAYS_2 = 0;
    int QUESTIONS = 1;
    // 0 is stored as NULL.
    int LEVEL_DEF_NUM = 0;
    int MARKS_PER_QUESTION = 1;
    bool CONTENT_QUESTIONS_RANDOM = true;
    bool USE_ASSESSMENT_PERCENTAGES = false;
    bool actions[resultCount][actionCount] = {
        {true, true, false}, {true, true, false}, {true, true, true}};
    int PERC_FORWARD = 80;
    int PERC_BACKWARD = 50;
    // The library questions of a library drill, in order.
    QList<int> questionNums;
    // The list as last read or written.
    QList<int> savedQuestionNums;
    // Of the drill's level, read with the entry or set by the editor.
    int syllabusNum = 0;
    int topicNum = 0;
    int levelContentPercentage = 0;

protected:
    void transactionEnded(bool committed) override;

private:
    bool writeQuestions(TTaskResult &result, TSqlQuery &query) const;
    bool deleteQuestionsFrom(TTaskResult &result, TSqlQuery &query, int count) const;
    void takeWrittenState();

    // What a save waiting for its commit wrote; a copy waits for none.
    struct PendingWrite
    {
        PendingWrite() = default;
        PendingWrite(const PendingWrite &) {}
        PendingWrite &operator=(const PendingWrite &) { return *this; }

        bool questions = false;
        QList<int> questionNums;
        bool rowDeleted = false;
    };
    PendingWrite m_pending;
};

#endif // DATA_COURSES_COURSEENTRYDRILL_H
