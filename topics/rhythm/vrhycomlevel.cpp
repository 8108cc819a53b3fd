/*
 * Checks, loads and saves the settings of a rhythm-comparison level. Question types are stored in
 * one column each through a name array, the plain settings go through the column table that the
 * base class reads, and the rhythm content is delegated to the rhythm member under the level's
 * levelDefNum.
 */
#include "topics/rhythm/vrhycomlevel.h"

#include "core/base/flagarray.h"
#include "data/db/sqlquery.h"
#include "data/topics/topiclevelcolumn.h"

namespace {

// Indexed by QuestionType, so the names must stay in the enum's order; otherwise flags are saved
// and loaded under the wrong type.
const char *const rhyComTypeColumns[TVRhyComLevel::QuestionTypeCount] = {
    "QTYPE_HIGHLIGHT", "QTYPE_SAMEORDIFF", "QTYPE_NOTATE"};

// The rhythm content wants a time signature with two note values or more.
constexpr int minimumTimeSigs = 1;
constexpr int minimumNoteValues = 2;

} // namespace

QString TVRhyComLevel::check()
{
    if (countSetFlags(questionTypes, QuestionTypeCount) == 0)
        return tr("You must select at least one question type!");
    // A level with only same-or-different questions may keep 0 alterations, because
    // alterationsForDifferent() raises it to 1. The other two types need a stored number above 0.
    if (numAlterations == 0 && (questionTypes[Highlight] || questionTypes[Notate]))
        return tr("You must select at least one alteration for highlight or notate question "
                  "types.");
    return rhythm.check(minimumTimeSigs, minimumNoteValues);
}

const QVector<TTopicLevelColumn> &TVRhyComLevel::columns() const
{
    // Built once, on the first call, and shared by every level; it holds member pointers, not
    // values.
    static const QVector<TTopicLevelColumn> table{
        {"DISPLAY_NUMBER_ALTERATIONS", &TVRhyComLevel::displayNumberAlterations},
        {"NUM_ALTERATIONS", &TVRhyComLevel::numAlterations},
    };
    return table;
}

void TVRhyComLevel::bindColumns(TSqlQuery &query)
{
    for (int i = 0; i < QuestionTypeCount; ++i)
        query.bindBool(QLatin1String(rhyComTypeColumns[i]), questionTypes[i]);
    TTopicLevel::bindColumns(query);
}

void TVRhyComLevel::readColumns(TSqlQuery &query)
{
    for (int i = 0; i < QuestionTypeCount; ++i)
        questionTypes[i] = query.valueBool(QLatin1String(rhyComTypeColumns[i]));
    TTopicLevel::readColumns(query);
}

bool TVRhyComLevel::readDetails(TTaskResult &result, TTopicLevelBatch &batch)
{
    return rhythm.readDetails(result, batch, levelDefNum);
}

bool TVRhyComLevel::writeDetails(TTaskResult &result, const QSqlDatabase &database)
{
    return rhythm.writeDetails(result, database, levelDefNum);
}

int TVRhyComLevel::alterationsForDifferent() const
{
    return qMax(1, numAlterations);
}
