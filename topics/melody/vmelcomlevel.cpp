/*
 * Checks a melody comparison level and moves it to and from the database. The level itself keeps
 * the question types and the alteration settings; everything about the melody and its rhythm,
 * detail tables included, is passed on to melodyRhythm.
 */
#include "topics/melody/vmelcomlevel.h"

#include "core/base/flagarray.h"
#include "data/db/sqlquery.h"
#include "data/topics/topiclevelcolumn.h"

namespace {

// Paired with questionTypes by index, so the names must stay in the order of the question type
// enum; otherwise flags are stored under another type.
const char *const melComTypeColumns[TVMelComLevel::QuestionTypeCount] = {
    "QTYPE_HIGHLIGHT", "QTYPE_SAMEORDIFF", "QTYPE_NOTATE"};

} // namespace

QString TVMelComLevel::check()
{
    if (countSetFlags(questionTypes, QuestionTypeCount) == 0)
        return tr("You must select at least one question type!");
    const QString bars = melodyRhythm.checkBars();
    if (!bars.isEmpty())
        return bars;
    // At most one pitch is altered per bar, so 4 bars allow 4 alterations and 5 are refused. The
    // bar count is checked first because this test relies on it.
    if (numAlterations > melodyRhythm.numberOfBars)
        return tr("Your number of alterations must not exceed the number of bars.");
    return melodyRhythm.check();
}

const QVector<TTopicLevelColumn> &TVMelComLevel::columns() const
{
    static const QVector<TTopicLevelColumn> table{
        {"DISPLAY_NUMBER_ALTERATIONS", &TVMelComLevel::displayNumberAlterations},
        {"NUM_ALTERATIONS", &TVMelComLevel::numAlterations},
        {"MAX_INTERVAL", &TVMelComLevel::maxInterval},
    };
    return table;
}

void TVMelComLevel::bindColumns(TSqlQuery &query)
{
    for (int i = 0; i < QuestionTypeCount; ++i)
        query.bindBool(QLatin1String(melComTypeColumns[i]), questionTypes[i]);
    TTopicLevel::bindColumns(query);
    melodyRhythm.bindColumns(query, topicNum);
}

void TVMelComLevel::readColumns(TSqlQuery &query)
{
    for (int i = 0; i < QuestionTypeCount; ++i)
        questionTypes[i] = query.valueBool(QLatin1String(melComTypeColumns[i]));
    TTopicLevel::readColumns(query);
    melodyRhythm.readColumns(query, topicNum);
}

bool TVMelComLevel::readDetails(TTaskResult &result, TTopicLevelBatch &batch)
{
    return melodyRhythm.readDetails(result, batch, levelDefNum);
}

bool TVMelComLevel::writeDetails(TTaskResult &result, const QSqlDatabase &database)
{
    return melodyRhythm.writeDetails(result, database, levelDefNum);
}

void TVMelComLevel::setupMelody(TMel_Melody &melody) const
{
    melodyRhythm.setupMelody(melody);
}

// A stored 0 gives 1 and a stored 3 stays 3: with no alteration at all, a "different" melody would
// equal the first.
int TVMelComLevel::alterationsForDifferent() const
{
    return qMax(1, numAlterations);
}
