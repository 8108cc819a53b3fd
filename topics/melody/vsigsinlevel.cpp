/*
 * Checks, loads and stores the settings of one sight-singing level by joining the base level's
 * columns, the melody part and the controllers. The column functions and the detail functions hand
 * the work on in a fixed order, and topicNum tells the melody part which topic's row it is
 * handling.
 */
#include "topics/melody/vsigsinlevel.h"

#include "data/db/sqlquery.h"
#include "data/topics/topiclevelcolumn.h"

namespace {

// Kept in the row for the older program; always written off.
const QString sigSinRetiredColumn = QStringLiteral("ALLOW_KEYBOARDMIDI");

} // namespace

TVSigSinLevel::TVSigSinLevel()
{
    topicNum = TLevelMelodyRhythm::sightSingingTopic;
    melodyRhythm.clefs.voiceAllowed = true;
}

QString TVSigSinLevel::check()
{
    const QString melodyError = melodyRhythm.check();
    // The melody part's message comes first, so a wrong pitch count is reported only once the part
    // itself passes.
    if (!melodyError.isEmpty())
        return melodyError;
    // Both ends are allowed: 3 and 16 pass, 2 and 17 do not.
    if (numPitches < minPitches || numPitches > maxPitches)
        return tr("Number of pitches must be in the range %1 to %2.").arg(minPitches).arg(maxPitches);
    return QString();
}

const QVector<TTopicLevelColumn> &TVSigSinLevel::columns() const
{
    // Built on the first call and shared by all level objects, which works because it holds member
    // pointers and no values.
    static const QVector<TTopicLevelColumn> table{
        {"DIFFERENT_OCTAVE_OK", &TVSigSinLevel::differentOctaveOk},
        {"GIVE_FEEDBACK", &TVSigSinLevel::giveFeedback},
        {"NUM_PITCHES", &TVSigSinLevel::numPitches},
    };
    return table;
}

void TVSigSinLevel::bindColumns(TSqlQuery &query)
{
    TTopicLevel::bindColumns(query);
    melodyRhythm.bindColumns(query, topicNum);
    query.bindBool(sigSinRetiredColumn, false);
}

void TVSigSinLevel::readColumns(TSqlQuery &query)
{
    TTopicLevel::readColumns(query);
    melodyRhythm.readColumns(query, topicNum);
    // The melody is always in 4/4, whatever the row says.
    melodyRhythm.forceFourFour();
}

bool TVSigSinLevel::readDetails(TTaskResult &result, TTopicLevelBatch &batch)
{
    return melodyRhythm.readDetails(result, batch, levelDefNum)
        && controllers.read(result, batch, levelDefNum);
}

bool TVSigSinLevel::writeDetails(TTaskResult &result, const QSqlDatabase &database)
{
    // A failure in the melody part skips the controllers and returns false.
    return melodyRhythm.writeDetails(result, database, levelDefNum)
        && controllers.write(result, database, levelDefNum);
}

void TVSigSinLevel::setupRhythm(TRhythmGenerator &generator) const
{
    TLevelMelodyRhythm::setupPitchRhythm(generator, numPitches);
}
