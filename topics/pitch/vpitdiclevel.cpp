/*
 * Checks, saves and loads the settings of a pitch-dictation level and hands them to the rhythm and
 * melody generators. The bind and read methods mirror each other column by column, apart from the
 * retired one, and the detail methods pass levelDefNum on to the melody settings and the
 * controllers. Most of the work is delegated to melodyRhythm, which is told the topic through the
 * topicNum set in the constructor.
 */
#include "topics/pitch/vpitdiclevel.h"

#include "core/base/flagarray.h"
#include "data/db/sqlquery.h"
#include "data/topics/topiclevelcolumn.h"
#include "theory/generators/melody/melody.h"

namespace {

// Entry i names the column of questionTypes[i] for both saving and loading, so the order must
// follow the question type values.
const char *const pitDicQuestionColumns[TVPitDicLevel::QuestionTypeCount] = {
    "QTYPE_PLACE_ON_STAFF", "QTYPE_SCALE_DEGREE"};
// Kept in the row for the older program; always written off.
const QString pitDicRetiredColumn = QStringLiteral("ALLOW_KEYBOARDMIDI");

} // namespace

TVPitDicLevel::TVPitDicLevel()
{
    topicNum = TLevelMelodyRhythm::pitchDictationTopic;
}

// Returns the first problem found, or an empty string when the level is valid. Both limits of the
// pitch count are themselves allowed.
QString TVPitDicLevel::check()
{
    const QString melodyError = melodyRhythm.check();
    if (!melodyError.isEmpty())
        return melodyError;
    if (countSetFlags(questionTypes, QuestionTypeCount) == 0)
        return tr("You must select at least one question type!");
    if (numPitches < minPitches || numPitches > maxPitches)
        return tr("Number of pitches must be in the range %1 to %2.").arg(minPitches).arg(maxPitches);
    return QString();
}

const QVector<TTopicLevelColumn> &TVPitDicLevel::columns() const
{
    static const QVector<TTopicLevelColumn> table{
        {"NUM_PITCHES", &TVPitDicLevel::numPitches},
    };
    return table;
}

void TVPitDicLevel::bindColumns(TSqlQuery &query)
{
    for (int i = 0; i < QuestionTypeCount; ++i)
        query.bindBool(QLatin1String(pitDicQuestionColumns[i]), questionTypes[i]);
    TTopicLevel::bindColumns(query);
    melodyRhythm.bindColumns(query, topicNum);
    query.bindBool(pitDicRetiredColumn, false);
}

void TVPitDicLevel::readColumns(TSqlQuery &query)
{
    for (int i = 0; i < QuestionTypeCount; ++i)
        questionTypes[i] = query.valueBool(QLatin1String(pitDicQuestionColumns[i]));
    TTopicLevel::readColumns(query);
    melodyRhythm.readColumns(query, topicNum);
    // The questions are always in 4/4, whatever the row says.
    melodyRhythm.forceFourFour();
}

bool TVPitDicLevel::readDetails(TTaskResult &result, TTopicLevelBatch &batch)
{
    // A failure in the melody details ends the expression, so the controllers are then not read.
    return melodyRhythm.readDetails(result, batch, levelDefNum)
           && controllers.read(result, batch, levelDefNum);
}

bool TVPitDicLevel::writeDetails(TTaskResult &result, const QSqlDatabase &database)
{
    return melodyRhythm.writeDetails(result, database, levelDefNum)
           && controllers.write(result, database, levelDefNum);
}

void TVPitDicLevel::setupRhythm(TRhythmGenerator &generator) const
{
    TLevelMelodyRhythm::setupPitchRhythm(generator, numPitches);
}

void TVPitDicLevel::setupMelody(TMel_Melody &melody) const
{
    melodyRhythm.setupMelody(melody);
}
