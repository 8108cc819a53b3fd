#include "topics/melody/vsigsinlevel.h"

#include "data/db/sqlquery.h"
#include "data/topics/topiclevelcolumn.h"
#include "theory/duration.h"
#include "theory/generators/rhythm/rhythmgenerator.h"
#include "theory/musicconstants.h"
#include "theory/timesig.h"

namespace {

// Kept in the row for the older program; always written off.
const QString sigSinRetiredColumn = QStringLiteral("ALLOW_KEYBOARDMIDI");
// The notes a bar of two half notes gives, and the bars asked for.
constexpr int sigSinNotesPerBar = 2;
constexpr int sigSinShortBars = 2;
constexpr int sigSinMiddleBars = 4;
constexpr int sigSinLongBars = 8;

} // namespace

TVSigSinLevel::TVSigSinLevel()
{
    topicNum = TLevelMelodyRhythm::sightSingingTopic;
    melodyRhythm.clefs.voiceAllowed = true;
}

QString TVSigSinLevel::check()
{
    const QString melodyError = melodyRhythm.check();
    if (!melodyError.isEmpty())
        return melodyError;
    if (numPitches < minPitches || numPitches > maxPitches)
        return tr("Number of pitches must be in the range %1 to %2.").arg(minPitches).arg(maxPitches);
    return QString();
}

const QVector<TTopicLevelColumn> &TVSigSinLevel::columns() const
{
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
    return melodyRhythm.writeDetails(result, database, levelDefNum)
        && controllers.write(result, database, levelDefNum);
}

int TVSigSinLevel::rhythmBars() const
{
    if (numPitches <= sigSinShortBars * sigSinNotesPerBar)
        return sigSinShortBars;
    if (numPitches <= sigSinMiddleBars * sigSinNotesPerBar)
        return sigSinMiddleBars;
    return sigSinLongBars;
}

void TVSigSinLevel::setupRhythm(TRhythmGenerator &generator) const
{
    generator.timeSig = TTimeSigClass::ts44;
    generator.numBars = rhythmBars();
    generator.anacrusis = false;
    generator.syncopation = false;
    generator.grouping = QStringLiteral("S");
    generator.noteValues.append(TDuration(Music::HalfNote, 0, false));
}
