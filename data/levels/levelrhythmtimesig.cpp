/*
 * Carries one time signature's rhythm settings from the database into the rhythm generator and
 * back. Reading a row fills the plain fields and empties the three lists, so note values and
 * fragments have to be added after readColumns. On the way out bindColumns only binds, leaving the
 * exec to its caller, while writeNotes and writeFragments run their query once per entry. check
 * tests the selections first and then runs the generator through setupRhythm, the same setup a
 * question uses.
 */
#include "data/levels/levelrhythmtimesig.h"

#include "core/base/random.h"
#include "data/db/sqlquery.h"
#include "theory/generators/rhythm/rhythmgenerator.h"
#include "theory/tappingquestion.h"
#include "theory/timesigdata.h"

#include <algorithm>

namespace {

// The first two names identify the level and time signature in all three kinds of row; the last
// four belong to the note and fragment rows alone.
const QString optionsLevelDefNumColumn = QStringLiteral("LEVEL_DEF_NUM");
const QString optionsTimeSigColumn = QStringLiteral("TIME_SIG_NUM");
const QString optionsAnacrusisColumn = QStringLiteral("ANACRUSIS");
const QString optionsSyncopatedColumn = QStringLiteral("SYNCOPATED");
const QString optionsBarsMinColumn = QStringLiteral("NUMBER_BAR");
const QString optionsBarsMaxColumn = QStringLiteral("NUMBER_BAR_MAX");
const QString optionsPercussiveColumn = QStringLiteral("PLAY_PERCUSSIVE");
const QString optionsMelodicColumn = QStringLiteral("PLAY_MELODIC");
const QString optionsTempoMinColumn = QStringLiteral("TEMPO");
const QString optionsTempoMaxColumn = QStringLiteral("TEMPO_MAX");
const QString optionsSpecificColumn = QStringLiteral("USE_SPECIFIC_FRAGMENTS");
const QString optionsAccuracyColumn = QStringLiteral("ACCURACY");
const QString optionsDurationColumn = QStringLiteral("DURATION");
const QString optionsDottedColumn = QStringLiteral("DOTTED");
const QString optionsRestColumn = QStringLiteral("REST");
const QString optionsRhythmColumn = QStringLiteral("RHYTHM_NUM");

// The beat grouping that stands for the time signature's default.
const QString optionsDefaultGrouping = QStringLiteral("S");

} // namespace

void TLevelRhythmTimeSig::readColumns(const TSqlQuery &query)
{
    // The column holds a time signature number, not the enum value, so it is converted here; the
    // writing methods convert back through timeSigItem().timeSigNum.
    timeSig = TTimeSigClass::Type(TTimeSigData::timeSigOfNum(query.valueInt(optionsTimeSigColumn)));
    anacrusis = query.valueBool(optionsAnacrusisColumn);
    syncopated = query.valueBool(optionsSyncopatedColumn);
    barsMin = query.valueInt(optionsBarsMinColumn);
    barsMax = query.valueInt(optionsBarsMaxColumn);
    playPercussive = query.valueBool(optionsPercussiveColumn);
    playMelodic = query.valueBool(optionsMelodicColumn);
    tempoMin = query.valueInt(optionsTempoMinColumn);
    tempoMax = query.valueInt(optionsTempoMaxColumn);
    useSpecificFragments = query.valueBool(optionsSpecificColumn);
    accuracy = query.valueInt(optionsAccuracyColumn);
    // Keeps both ranges in order for the random draws. A row with 4 bars and a maximum of 0 reads
    // as 4 to 4, so the minimum-above-maximum errors in check can only come from values set after
    // reading.
    barsMax = qMax(barsMax, barsMin);
    tempoMax = qMax(tempoMax, tempoMin);
    // The lists come from other tables; without this an object read a second time would add the
    // new row's entries to the old ones.
    noteValues.clear();
    fragments.clear();
    tupletFragments.clear();
}

void TLevelRhythmTimeSig::bindColumns(TSqlQuery &query, int levelDefNum) const
{
    query.bindInt(optionsLevelDefNumColumn, levelDefNum);
    query.bindInt(optionsTimeSigColumn, TTimeSigData::timeSigItem(timeSig).timeSigNum);
    query.bindBool(optionsAnacrusisColumn, anacrusis);
    query.bindBool(optionsSyncopatedColumn, syncopated);
    query.bindInt(optionsBarsMinColumn, barsMin);
    query.bindInt(optionsBarsMaxColumn, barsMax);
    query.bindBool(optionsPercussiveColumn, playPercussive);
    query.bindBool(optionsMelodicColumn, playMelodic);
    query.bindInt(optionsTempoMinColumn, tempoMin);
    query.bindInt(optionsTempoMaxColumn, tempoMax);
    query.bindInt(optionsSpecificColumn, useSpecificFragments ? 1 : 0);
    query.bindInt(optionsAccuracyColumn, accuracy);
}

// Level and time signature are bound once, before the loop, so the query must keep them from one
// exec to the next. An empty list writes nothing and succeeds. A failed exec stops the loop, and
// rows written before it are not undone here.
bool TLevelRhythmTimeSig::writeNotes(TTaskResult &result, TSqlQuery &query,
                                     int levelDefNum) const
{
    query.bindInt(optionsLevelDefNumColumn, levelDefNum);
    query.bindInt(optionsTimeSigColumn, TTimeSigData::timeSigItem(timeSig).timeSigNum);
    for (const TDuration &value : noteValues) {
        query.bindInt(optionsDurationColumn, value.duration);
        query.bindInt(optionsDottedColumn, value.dotted);
        query.bindBool(optionsRestColumn, value.rest);
        if (!query.exec(result))
            return false;
    }
    return true;
}

// Both lists go into the same column, and nothing that is bound says which list a number came
// from, so a reader has to tell plain from tuplet by the number itself. As in writeNotes, a
// failure leaves the earlier rows written.
bool TLevelRhythmTimeSig::writeFragments(TTaskResult &result, TSqlQuery &query,
                                         int levelDefNum) const
{
    query.bindInt(optionsLevelDefNumColumn, levelDefNum);
    query.bindInt(optionsTimeSigColumn, TTimeSigData::timeSigItem(timeSig).timeSigNum);
    for (const QList<int> *list : {&fragments, &tupletFragments}) {
        for (int number : *list) {
            query.bindInt(optionsRhythmColumn, number);
            if (!query.exec(result))
                return false;
        }
    }
    return true;
}

// The order matters: the generator runs last, once something is selected and the bar and tempo
// ranges are in order. When both ways of playing are chosen, both trials must succeed.
QString TLevelRhythmTimeSig::check(int minNotes) const
{
    const QString timeSigText = TTimeSigData::timeSigText(timeSig);
    // Specific fragments replace the other selections here: minNotes, the note values and the
    // tuplets are not looked at, and one plain fragment is enough.
    if (useSpecificFragments) {
        if (fragments.isEmpty())
            return tr("You have selected to use specific fragments for the time signature of "
                      "%1, but haven't chosen any fragments.")
                .arg(timeSigText);
    } else {
        // Notes, rests and tuplets count alike. With minNotes 2, one note and one tuplet pass,
        // while a single note gets the second message.
        const int count = noteValues.count() + tupletFragments.count();
        if (count < minNotes) {
            if (minNotes == 1)
                return tr("You haven't selected any notes or rests or tuplets for the time "
                          "signature of %1.")
                    .arg(timeSigText);
            return tr("You must select at least %1 notes or rests or tuplets for the time "
                      "signature of %2.")
                .arg(minNotes)
                .arg(timeSigText);
        }
        // all_of is also true for an empty list, but with minNotes at least 1 and no tuplets the
        // count above has already refused that, so the message means rests and nothing else. With
        // minNotes 0 a level of rests alone passes this step.
        const bool onlyRests = std::all_of(noteValues.cbegin(), noteValues.cend(),
                                           [](const TDuration &value) { return value.rest; });
        if (minNotes >= 1 && tupletFragments.isEmpty() && onlyRests)
            return tr("You haven't selected any NOTES for the time signature of %1.  You have "
                      "only chosen rests!")
                .arg(timeSigText);
    }
    if (!playPercussive && !playMelodic)
        return tr("You must select either percussive or melodic rhythms for the time signature "
                  "of %1.")
            .arg(timeSigText);
    if (barsMin > barsMax)
        return tr("The number of bars minimum %1 is greater than the maximum %2 for the time "
                  "signature of %3.")
            .arg(barsMin)
            .arg(barsMax)
            .arg(timeSigText);
    // The minimum is known not to exceed the maximum by now, so this one test bounds both ends: 4
    // to 9 is refused, 4 to 8 passes.
    if (barsMax > maximumBars)
        return tr("The number of bars maximum %1 is more than %2 for the time signature of %3.")
            .arg(barsMax)
            .arg(maximumBars)
            .arg(timeSigText);
    if (tempoMin > tempoMax)
        return tr("The tempo minimum %1 is greater than the maximum %2 for the time signature "
                  "of %3.")
            .arg(tempoMin)
            .arg(tempoMax)
            .arg(timeSigText);
    // The melody trial includes the chosen rests and the percussion trial below leaves them out,
    // so a selection can pass one and fail the other. The generator's log follows the message on a
    // new line.
    if (playMelodic) {
        TRhythmGenerator generator;
        setupRhythm(generator, true);
        if (!generator.generate())
            return tr("Cannot generate a rhythm for melody with these selections for the time "
                      "signature of %1.")
                       .arg(timeSigText)
                + QLatin1Char('\n') + generator.log;
    }
    // Without rests the generator has fewer values to work with: a note and a rest chosen together
    // leave it just the note.
    if (playPercussive) {
        TRhythmGenerator generator;
        setupRhythm(generator, false);
        if (!generator.generate())
            return tr("Cannot generate a rhythm for percussion with these selections for the "
                      "time signature of %1!")
                       .arg(timeSigText)
                + QLatin1Char('\n') + generator.log;
    }
    return QString();
}

void TLevelRhythmTimeSig::setupRhythm(TRhythmGenerator &generator, bool includeRests) const
{
    generator.timeSig = timeSig;
    // A range read from outside may start below one bar; a question plays
    // at least one.
    generator.numBars = qMax(minimumBars, randomBetween(barsMin, barsMax));
    generator.syncopation = syncopated;
    generator.anacrusis = anacrusis;
    generator.useSpecificFragments = useSpecificFragments;
    generator.specificFragments = fragments;
    generator.tupletFragments = tupletFragments;
    generator.grouping = optionsDefaultGrouping;
    // Both lists are built by appending, so a generator that is set up again must start from empty
    // ones.
    generator.noteValues.clear();
    generator.askedValues.clear();
    const TTimeSigItem &metre = TTimeSigData::timeSigItem(timeSig);
    for (const TDuration &value : noteValues) {
        if (includeRests || !value.rest)
            generator.noteValues.append(value);
        // A rest, or a dotted note that is not the beat, comes in few of the
        // fragments, which fill beats and groups: a level that allows one is
        // about it, so most questions hold one.
        const bool rare = value.rest || (value.dotted && value.ticks() != metre.beatTicks);
        // A dotted crotchet is 384 ticks: where the beat is a crotchet of 256 it is asked for,
        // where the beat is itself 384 it is an ordinary value. With includeRests false a rest
        // enters neither list, so the generator is not asked for a value it was not given.
        if (rare && (includeRests || !value.rest))
            generator.askedValues.append(value);
    }
}

// With both ways chosen each call draws again, so a caller must keep the answer for the whole
// question. With neither chosen, which check refuses, the result is percussive.
bool TLevelRhythmTimeSig::isMelodic() const
{
    if (!playMelodic)
        return false;
    if (!playPercussive)
        return true;
    return randomBool();
}

int TLevelRhythmTimeSig::randomTempo() const
{
    return randomBetween(tempoMin, tempoMax);
}

int TLevelRhythmTimeSig::accuracyTicks(int value) const
{
    return tapAccuracyTicks(accuracy, value);
}

bool TLevelRhythmTimeSig::setDefaultTempo()
{
    if (noteValues.isEmpty())
        return false;
    // Finds the shortest duration by durationNotShorter, not by comparing the codes as numbers.
    // Rests count like notes, and dots are ignored.
    int shortest = noteValues.first().duration;
    for (const TDuration &value : noteValues) {
        if (!durationNotShorter(value.duration, shortest))
            shortest = value.duration;
    }
    int from = 0;
    int to = 0;
    // The range goes into local variables first, so a failed lookup leaves the tempos as they
    // were. On success the lower end becomes both tempos: a range of 60 to 80 would give 60 to 60.
    if (!TTimeSigData::defaultTempoRange(timeSig, shortest, from, to))
        return false;
    tempoMin = from;
    tempoMax = from;
    return true;
}
