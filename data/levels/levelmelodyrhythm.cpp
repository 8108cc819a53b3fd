/*
 * Loads, stores and checks the settings of a melody question and turns them into the set-up of a
 * generator. Columns of the level row are handled here and by the clef, key signature and starting
 * pitch members, while the detail tables are left to the melody member. The topic number decides
 * whether tempos are read and bound and how the starting pitch is stored, so reading and binding
 * must be given the same one. For each question setupMelody draws a tonality, key signature, clef
 * and time signature in turn, and the time signature then decides which rhythm settings apply.
 */
#include "data/levels/levelmelodyrhythm.h"

#include "core/base/flagarray.h"
#include "data/db/sqlquery.h"
#include "theory/generators/melody/melody.h"
#include "theory/generators/rhythm/rhythmgenerator.h"
#include "theory/musicconstants.h"
#include "theory/timesigdata.h"

namespace {

// The order must match timeSigCodes and the flags in timeSigs, since one index is used for all
// three: index 3 is TIME_6_8, ts68 and the flag for 6/8.
const std::array<QString, TLevelMelodyRhythm::timeSigCount> timeSigColumns{
    {QStringLiteral("TIME_2_4"), QStringLiteral("TIME_3_4"), QStringLiteral("TIME_4_4"),
     QStringLiteral("TIME_6_8"), QStringLiteral("TIME_9_8"), QStringLiteral("TIME_12_8")}};
const QString numberOfBarsColumn = QStringLiteral("NUMBER_BAR");
const QString simpleLevelColumn = QStringLiteral("SIMP_RHYTHM_LEVEL");
const QString simpleRestColumn = QStringLiteral("SIMP_RHYTHM_REST");
const QString simpleTripletsColumn = QStringLiteral("SIMP_RHYTHM_QUAVER_TRIPLETS");
const QString compoundLevelColumn = QStringLiteral("COMP_RHYTHM_LEVEL");
const QString compoundRestColumn = QStringLiteral("COMP_RHYTHM_REST");
const QString simpleTempoColumn = QStringLiteral("SIMP_TEMPO");
const QString compoundTempoColumn = QStringLiteral("COMP_TEMPO");
// The pitches a bar of two half notes gives, and the bars asked for.
constexpr int pitchesPerBar = 2;
// Upper bars for the short and middle sizes, multiplied by pitchesPerBar to give their limits: 2 *
// 2 = 4 pitches and 4 * 2 = 8 pitches.
constexpr int pitchShortBars = 2;
constexpr int pitchMiddleBars = 4;
constexpr int pitchLongBars = 8;
const QString displayFirstNoteColumn = QStringLiteral("DISPLAY_FIRST_NOTE");
const QString playFirstNoteColumn = QStringLiteral("PLAY_FIRST_NOTE");
const QString studentPlaybackColumn = QStringLiteral("STUDENT_PLAYBACK");
// Columns of the level row that this part writes as off and never reads.
const std::array<QString, 3> retiredColumns{{QStringLiteral("TIME_3_8"),
                                             QStringLiteral("SIMP_RHYTHM_ANACRUSIS"),
                                             QStringLiteral("COMP_RHYTHM_ANACRUSIS")}};

// The position of 4/4 in timeSigColumns and timeSigCodes; it has to move if their order changes.
constexpr int fourFourIndex = 2;

} // namespace

// The flags start as all false, so without this a new object would fail check for want of a time
// signature.
TLevelMelodyRhythm::TLevelMelodyRhythm()
{
    timeSigs[fourFourIndex] = true;
}

// Errors are reported one at a time in the order clefs, key signatures, melody content, time
// signatures. The bar count is not covered; checkBars is a separate call.
QString TLevelMelodyRhythm::check() const
{
    if (clefs.count() == 0)
        return tr("You must select at least one clef for your melodies!");
    if (keySignatures.count() == 0)
        return tr("You must select at least one key signature!");
    const QString melodyError = melody.check();
    if (!melodyError.isEmpty())
        return melodyError;
    if (countSetFlags(timeSigs.data(), timeSigCount) == 0)
        return tr("You must select at least one time signature for your melodies!");
    return QString();
}

QString TLevelMelodyRhythm::checkBars() const
{
    // The allowed counts come from the generator itself, and the same list supplies the text of
    // the message, so the two cannot disagree.
    const QList<int> barCounts = TMel_Melody::barCountChoices();
    if (barCounts.contains(numberOfBars))
        return QString();
    QStringList choices;
    for (int bars : barCounts)
        choices.append(QString::number(bars));
    return tr("The number of bars %1 is not one of %2.")
        .arg(numberOfBars)
        .arg(choices.join(QStringLiteral(", ")));
}

void TLevelMelodyRhythm::readColumns(TSqlQuery &query, int topicNum)
{
    for (int i = 0; i < timeSigCount; ++i)
        timeSigs[i] = query.valueBool(timeSigColumns[i]);
    numberOfBars = query.valueInt(numberOfBarsColumn);
    simpleRhythmLevel = query.valueInt(simpleLevelColumn);
    simpleRests = query.valueBool(simpleRestColumn);
    simpleQuaverTriplets = query.valueBool(simpleTripletsColumn);
    compoundRhythmLevel = query.valueInt(compoundLevelColumn);
    compoundRests = query.valueBool(compoundRestColumn);
    // For the two pitch topics the tempo columns are not touched, and both tempos keep the values
    // they had before the read.
    if (hasTempos(topicNum)) {
        simpleTempo = query.valueInt(simpleTempoColumn);
        compoundTempo = query.valueInt(compoundTempoColumn);
    }
    displayFirstNote = query.valueBool(displayFirstNoteColumn);
    playFirstNote = query.valueBool(playFirstNoteColumn);
    studentPlayback = query.valueBool(studentPlaybackColumn);
    clefs.readColumns(query);
    keySignatures.readColumns(query);
    // The swap flag must be the same here as in bindColumns, or the starting pitch would come back
    // differently from how it was stored.
    startingPitch.readColumns(query, swapsStartingPitch(topicNum));
}

void TLevelMelodyRhythm::bindColumns(TSqlQuery &query, int topicNum) const
{
    for (int i = 0; i < timeSigCount; ++i)
        query.bindBool(timeSigColumns[i], timeSigs[i]);
    query.bindInt(numberOfBarsColumn, numberOfBars);
    query.bindInt(simpleLevelColumn, simpleRhythmLevel);
    query.bindBool(simpleRestColumn, simpleRests);
    query.bindBool(simpleTripletsColumn, simpleQuaverTriplets);
    query.bindInt(compoundLevelColumn, compoundRhythmLevel);
    query.bindBool(compoundRestColumn, compoundRests);
    // The same condition as in readColumns, so a topic binds the tempo columns exactly when it
    // reads them.
    if (hasTempos(topicNum)) {
        query.bindInt(simpleTempoColumn, simpleTempo);
        query.bindInt(compoundTempoColumn, compoundTempo);
    }
    query.bindBool(displayFirstNoteColumn, displayFirstNote);
    query.bindBool(playFirstNoteColumn, playFirstNote);
    query.bindBool(studentPlaybackColumn, studentPlayback);
    clefs.bindColumns(query);
    keySignatures.bindColumns(query);
    startingPitch.bindColumns(query, swapsStartingPitch(topicNum));
    for (const QString &column : retiredColumns)
        query.bindBool(column, false);
}

bool TLevelMelodyRhythm::readDetails(TTaskResult &result, TTopicLevelBatch &batch,
                                     int levelDefNum)
{
    return melody.readDetails(result, batch, levelDefNum);
}

bool TLevelMelodyRhythm::writeDetails(TTaskResult &result, const QSqlDatabase &database,
                                      int levelDefNum) const
{
    return melody.writeDetails(result, database, levelDefNum);
}

// Adds 4/4 without clearing the other flags, so a later random choice in setupMelody may still
// fall on another time signature that is selected.
void TLevelMelodyRhythm::forceFourFour()
{
    timeSigs[fourFourIndex] = true;
}

// The values are assigned in steps, so an early return leaves a generator that is partly set: with
// no clef, for example, the tonality, note set, interval limit and key signature are new while the
// clef, time signature and rhythm are the old ones.
void TLevelMelodyRhythm::setupMelody(TMel_Melody &generator) const
{
    // The set-up stops where a level that failed its check has nothing to
    // choose from.
    if (!melody.setupGenerator(generator))
        return;
    // Drawn independently of the tonality that setupGenerator has just put into the same key.
    generator.outputKey.setKeySignature(keySignatures.randomKeySignature());
    const TClefTypeClass::Type clef = clefs.randomClef();
    if (clef == TClefTypeClass::ctNone)
        return;
    generator.clef = clef;
    // Picks among the set flags and gives an index, negative when none is set; the index is valid
    // for timeSigCodes because both follow flag order.
    const int flag = randomSetFlag(timeSigs.data(), timeSigCount);
    if (flag < 0)
        return;
    generator.timeSig = timeSigCodes[flag];
    generator.barCount = numberOfBars;
    // Compound time has its own level and rests. With 6/8 drawn, compoundRhythmLevel is used and
    // simpleRhythmLevel has no effect on this question.
    if (TTimeSigData::timeSigItem(generator.timeSig).compound) {
        generator.rhythmLevel = compoundRhythmLevel;
        generator.rests = compoundRests;
        // Compound time has no triplet setting, so the flag is cleared explicitly; otherwise a
        // generator used before for simple time could keep it on.
        generator.triplets = false;
    } else {
        generator.rhythmLevel = simpleRhythmLevel;
        generator.rests = simpleRests;
        generator.triplets = simpleQuaverTriplets;
    }
}

// True for each topic except pitch dictation and sight-singing.
bool TLevelMelodyRhythm::hasTempos(int topicNum)
{
    return topicNum != pitchDictationTopic && topicNum != sightSingingTopic;
}

// The topics without tempos are also the ones that swap the starting pitch, so a change to
// hasTempos changes this storage rule as well.
bool TLevelMelodyRhythm::swapsStartingPitch(int topicNum)
{
    return !hasTempos(topicNum);
}

// Rounds up to 2, 4 or 8 bars. Five pitches exceed 2 * 2 but fit in 4 * 2, giving 4 bars; nine
// give 8. The result stays at 8 however many pitches are asked, and 0 gives 2.
int TLevelMelodyRhythm::pitchRhythmBars(int pitchCount)
{
    if (pitchCount <= pitchShortBars * pitchesPerBar)
        return pitchShortBars;
    if (pitchCount <= pitchMiddleBars * pitchesPerBar)
        return pitchMiddleBars;
    return pitchLongBars;
}

void TLevelMelodyRhythm::setupPitchRhythm(TRhythmGenerator &generator, int pitchCount)
{
    generator.timeSig = TTimeSigClass::ts44;
    generator.numBars = pitchRhythmBars(pitchCount);
    generator.anacrusis = false;
    generator.syncopation = false;
    generator.grouping = QStringLiteral("S");
    // Appended to the list, so note values already in the generator remain beside the half note.
    generator.noteValues.append(TDuration(Music::HalfNote, 0, false));
}
