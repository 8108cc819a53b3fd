/*
 * Holds a tuning level's settings and moves them to and from its database row. The question and
 * interval flags are arrays, bound and read in loops over lists of column names, while the two
 * variations reach the base class by way of columns(). check rejects a level that leaves nothing
 * to ask.
 */
#include "topics/pitch/vtunlevel.h"

#include "core/base/flagarray.h"
#include "data/db/sqlquery.h"
#include "data/topics/topiclevelcolumn.h"

#include <array>

namespace {

// Both lists of column names are indexed by the enums in the header, so their order has to follow
// the enum values.
const char *const tunQuestionColumns[TVTunLevel::QuestionTypeCount] = {"QUESTION_1",
                                                                       "QUESTION_2"};
const char *const tunIntervalColumns[TVTunLevel::IntervalCount] = {
    "INTERVAL_UNISON", "INTERVAL_FOURTH", "INTERVAL_FIFTH", "INTERVAL_OCTAVE"};

// Upper voice on channel 2, lower on channel 1, so that a bend of channel 2
// detunes the second note alone; the octave's last chord steps back down
// to C5 for its lower note.
const std::array<const char *, TVTunLevel::IntervalCount> tunIntervalStrings{
    {"Z L2O5X1C Z L2O5X2C Z X2O5L0CX1L2C Z", "Z L2O5X1C Z L2O5X2F Z X2O5L0FX1L2C Z",
     "Z L2O5X1C Z L2O5X2G Z X2O5L0GX1L2C Z", "Z L2O5X1C Z L2O6X2C Z X2O6L0CX1L2<C Z"}};

} // namespace

TVTunLevel::TVTunLevel() = default;

QString TVTunLevel::check()
{
    if (countSetFlags(questionTypes, QuestionTypeCount) == 0)
        return tr("You must select at least one question type!");
    if (countSetFlags(intervals, IntervalCount) == 0)
        return tr("You haven't selected any intervals!");
    return QString();
}

void TVTunLevel::setDefaults(TRegisteredTopic *topic)
{
    TTopicLevel::setDefaults(topic);
    questionTypes[SharpOrFlat] = true;
    intervals[Unison] = true;
    // A new level starts at 40 cents, not at the 25 the field is initialised with.
    tuningVariation = newLevelTuningVariation;
    answerVariation = defaultAnswerVariation;
}

const QVector<TTopicLevelColumn> &TVTunLevel::columns() const
{
    // One table serves every level, since it holds pointers to members and not values.
    static const QVector<TTopicLevelColumn> table{
        {"TUNING_VARIATION", &TVTunLevel::tuningVariation},
        {"ANSWER_VARIATION", &TVTunLevel::answerVariation},
    };
    return table;
}

void TVTunLevel::bindColumns(TSqlQuery &query)
{
    for (int i = 0; i < QuestionTypeCount; ++i)
        query.bindBool(QLatin1String(tunQuestionColumns[i]), questionTypes[i]);
    for (int i = 0; i < IntervalCount; ++i)
        query.bindBool(QLatin1String(tunIntervalColumns[i]), intervals[i]);
    TTopicLevel::bindColumns(query);
}

void TVTunLevel::readColumns(TSqlQuery &query)
{
    for (int i = 0; i < QuestionTypeCount; ++i)
        questionTypes[i] = query.valueBool(QLatin1String(tunQuestionColumns[i]));
    for (int i = 0; i < IntervalCount; ++i)
        intervals[i] = query.valueBool(QLatin1String(tunIntervalColumns[i]));
    TTopicLevel::readColumns(query);
}

QString TVTunLevel::intervalMusicString(int interval)
{
    // at() throws for an index outside 0 to 3; -1 becomes a huge size_t and fails the same way.
    return QString::fromLatin1(tunIntervalStrings.at(size_t(interval)));
}
