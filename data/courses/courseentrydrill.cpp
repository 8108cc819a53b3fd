/*
 * Checks and stores the drill settings of a course entry and the ordered list of library questions
 * that goes with them. save lets the base class write or delete the drill row, then brings the
 * question rows in line with the list. What it wrote is noted as pending and becomes the saved
 * state at once when no transaction is open, or through transactionEnded after a commit. isDirty
 * compares the current list with that saved state, so the two lists decide whether question rows
 * are written.
 */
#include "data/courses/courseentrydrill.h"

#include "core/base/taskresult.h"
#include "data/courses/courseentrytype.h"
#include "data/db/sqlquery.h"

namespace {

const QString entryQuestionTable = QStringLiteral("G_COURSE_ENTRY_QUESTION");

// The action columns by result and action, in the order they are bound.
struct ActionColumn
{
    // Carries the colon of the placeholder, so it can be passed to the bind call as it is.
    const char *name;
    int result;
    int action;
};

// Each line names its own indexes, so its place in the table does not decide which flag it binds;
// the order here differs from that of the Result values.
const ActionColumn actionColumns[] = {
    {":PERC_F_REPEAT", TCourseEntryDrill::Forward, TCourseEntryDrill::Repeat},
    {":PERC_F_LESSONS", TCourseEntryDrill::Forward, TCourseEntryDrill::Lessons},
    {":PERC_F_CONTINUE", TCourseEntryDrill::Forward, TCourseEntryDrill::Continue},
    {":PERC_B_REPEAT", TCourseEntryDrill::Backward, TCourseEntryDrill::Repeat},
    {":PERC_B_LESSONS", TCourseEntryDrill::Backward, TCourseEntryDrill::Lessons},
    {":PERC_B_CONTINUE", TCourseEntryDrill::Backward, TCourseEntryDrill::Continue},
    {":PERC_S_REPEAT", TCourseEntryDrill::Stationary, TCourseEntryDrill::Repeat},
    {":PERC_S_LESSONS", TCourseEntryDrill::Stationary, TCourseEntryDrill::Lessons},
    {":PERC_S_CONTINUE", TCourseEntryDrill::Stationary, TCourseEntryDrill::Continue},
};

} // namespace

// Stops at the first problem, so the order of the tests decides which message the user sees. With
// requireQuestions false a library drill without questions passes the first test.
QString TCourseEntryDrill::check(int entryType, bool requireQuestions) const
{
    if (entryType == LibraryDrillEntry && requireQuestions && questionNums.isEmpty())
        return tr("You must select one or more library questions!");
    if (entryType == LevelDrillEntry) {
        if (syllabusNum <= 0)
            return tr("You must select a syllabus for each drill entry!");
        if (topicNum <= 0)
            return tr("You must select a topic for each drill entry!");
        if (LEVEL_DEF_NUM < 0)
            return tr("You must select a level for each drill entry!");
    }
    if (QUESTIONS <= 0)
        return tr("The number of questions must be 1 or greater");
    // Percentages and actions that are switched off are not checked and may hold unusable values.
    return USE_ASSESSMENT_PERCENTAGES ? checkPercentages() : QString();
}

QString TCourseEntryDrill::checkPercentages() const
{
    // Equal values are refused as well: 50 and 50 fails, while the defaults of 50 backward and 80
    // forward pass.
    if (PERC_BACKWARD >= PERC_FORWARD)
        return tr("Your backwards percentage must be smaller than your forward pecentage!");
    // Lessons alone do not count: each result needs repeat or continue, whether lessons is set or
    // not.
    const auto offersAWay = [this](int result) {
        return action(result, Repeat) || action(result, Continue);
    };
    if (!offersAWay(Backward))
        return tr("You have not enabled any backward actions!");
    if (!offersAWay(Stationary))
        return tr("You have not enabled any stationary actions!");
    if (!offersAWay(Forward))
        return tr("You have not enabled any forward actions!");
    return QString();
}

// Leaves the modified flag alone, so a caller that wants the copied values stored has to set it.
void TCourseEntryDrill::copyPercentages(const TCourseEntryDrill &other)
{
    PERC_FORWARD = other.PERC_FORWARD;
    PERC_BACKWARD = other.PERC_BACKWARD;
    for (int result = 0; result < resultCount; ++result) {
        for (int action = 0; action < actionCount; ++action)
            actions[result][action] = other.actions[result][action];
    }
}

bool TCourseEntryDrill::isDirty() const
{
    // The comparison takes in the order: 5, 3 against a saved 3, 5 is a change, because the
    // position is stored with each question.
    return TDataRecord::isDirty() || questionNums != savedQuestionNums;
}

bool TCourseEntryDrill::save(TTaskResult &result, TSqlQuery &query)
{
    // Both flags are read before the base class saves, since it may change them while the steps
    // below still need the earlier state.
    const bool rowExists = !isNew;
    const bool removing = deleted;
    if (!TDataRecord::save(result, query))
        return false;
    if (removing) {
        // A part that never had a row has no question rows to remove either.
        if (!rowExists)
            return true;
        if (!deleteQuestionsFrom(result, query, 0))
            return false;
        m_pending.rowDeleted = true;
    } else {
        if (questionNums == savedQuestionNums)
            return true;
        if (!writeQuestions(result, query))
            return false;
        m_pending.questions = true;
        // The list is noted as it was written, since questionNums may be edited again before the
        // commit.
        m_pending.questionNums = questionNums;
    }
    // Inside an open transaction the saved state has to wait for its end. Without one the write
    // already stands and is taken over now.
    if (!joinOpenTransaction(query.database()))
        takeWrittenState();
    return true;
}

// Writes positions 1 to n first and removes the higher ones afterwards. Going from five questions
// to three writes rows 1 to 3 and then deletes 4 and 5; an empty list skips the insert and deletes
// them all.
bool TCourseEntryDrill::writeQuestions(TTaskResult &result, TSqlQuery &query) const
{
    if (!questionNums.isEmpty()) {
        if (!query.prepareInsert(result, entryQuestionTable, true))
            return false;
        for (int i = 0; i < questionNums.size(); ++i) {
            query.bindInt(QStringLiteral(":COURSE_NUM"), COURSE_NUM);
            query.bindInt(QStringLiteral(":ENTRY_NUM"), ENTRY_NUM);
            // Positions start at 1, which is why a count of 0 in deleteQuestionsFrom matches every
            // row of the entry.
            query.bindInt(QStringLiteral(":QUESTION_SEQ_NUM"), i + 1);
            query.bindInt(QStringLiteral(":QUESTION_NUM"), questionNums.at(i));
            if (!query.exec(result))
                return false;
        }
    }
    // Rows beyond the list go, whatever the saved list held: the reader
    // leaves out questions the library lacks, so the table may hold more.
    return deleteQuestionsFrom(result, query, questionNums.size());
}

bool TCourseEntryDrill::deleteQuestionsFrom(TTaskResult &result, TSqlQuery &query,
                                            int count) const
{
    // The three arguments are integers, so putting them into the text needs no quoting.
    return query.exec(result, QStringLiteral("delete from G_COURSE_ENTRY_QUESTION where "
                                             "course_num = %1 and entry_num = %2 and "
                                             "question_seq_num > %3")
                                  .arg(COURSE_NUM)
                                  .arg(ENTRY_NUM)
                                  .arg(count));
}

void TCourseEntryDrill::takeWrittenState()
{
    // If 4, 9 was written and 12 added before the commit, 4, 9 becomes the saved list and the part
    // stays dirty for the 12.
    if (m_pending.questions)
        savedQuestionNums = m_pending.questionNums;
    if (m_pending.rowDeleted) {
        // The row is gone: taken back into a drill type, the part is
        // inserted again with all its questions.
        isNew = true;
        savedQuestionNums.clear();
    }
    m_pending = PendingWrite();
}

void TCourseEntryDrill::transactionEnded(bool committed)
{
    TDataRecord::transactionEnded(committed);
    if (committed)
        takeWrittenState();
    else
        m_pending = PendingWrite();
}

QString TCourseEntryDrill::keyText() const
{
    return QStringLiteral("%1,%2").arg(COURSE_NUM).arg(ENTRY_NUM);
}

QString TCourseEntryDrill::tableName() const
{
    return QStringLiteral("G_COURSE_ENTRY_DRILL");
}

void TCourseEntryDrill::bindValues(TSqlQuery &query, bool keyOnly) const
{
    query.bindInt(QStringLiteral(":COURSE_NUM"), COURSE_NUM);
    query.bindInt(QStringLiteral(":ENTRY_NUM"), ENTRY_NUM);
    if (keyOnly)
        return;
    query.bindInt(QStringLiteral(":PLAYS"), PLAYS);
    query.bindInt(QStringLiteral(":PLAYS_2"), PLAYS_2);
    query.bindInt(QStringLiteral(":QUESTIONS"), QUESTIONS);
    query.bindInt(QStringLiteral(":LEVEL_DEF_NUM"), LEVEL_DEF_NUM, true, 0);
    query.bindInt(QStringLiteral(":MARKS_PER_QUESTION"), MARKS_PER_QUESTION);
    query.bindBool(QStringLiteral(":CONTENT_QUESTIONS_RANDOM"), CONTENT_QUESTIONS_RANDOM);
    query.bindBool(QStringLiteral(":USE_ASSESSMENT_PERCENTAGES"), USE_ASSESSMENT_PERCENTAGES);
    query.bindInt(QStringLiteral(":PERC_FORWARD"), PERC_FORWARD);
    query.bindInt(QStringLiteral(":PERC_BACKWARD"), PERC_BACKWARD);
    // No member stands behind this column; each full write stores true.
    query.bindBool(QStringLiteral(":PERC_RESET_QUESTIONS"), true);
    // The flags are bound as the integers 1 and 0, unlike the boolean columns above.
    for (const ActionColumn &column : actionColumns)
        query.bindInt(QLatin1String(column.name), action(column.result, column.action) ? 1 : 0);
}
