/*
 * Holds, checks and stores a level made of chosen rhythm elements and time signatures. The element
 * flags live in numbered columns of the level's own row, while the time signatures are kept as
 * numbers in a separate table tied to it by levelDefNum. selectedElements turns the flags into a
 * list for one kind of time, and check uses it to make sure that elements and time signatures go
 * together.
 */
#include "topics/rhythm/vrhyelediclevel.h"

#include "data/db/sqlquery.h"
#include "data/topics/topiclevelcolumn.h"
#include "theory/timesigdata.h"

namespace {

const QString eleDicTimeSigTable = QStringLiteral("L_RHYTHM_TIME");
const QString eleDicTimeSigColumn = QStringLiteral("TIME_SIG_NUM");

// Element 3, for example, is stored in ELEMENT_3, so the element numbers are part of the stored
// format and must not be renumbered.
QString eleDicElementColumn(int element)
{
    return QStringLiteral("ELEMENT_%1").arg(element);
}

bool eleDicIsCompound(TTimeSigClass::Type timeSig)
{
    return TTimeSigData::timeSigItem(timeSig).compound;
}

} // namespace

// Returns the message of the first rule broken, or an empty string for a valid level.
QString TVRhyEleDicLevel::check()
{
    const int simpleCount = selectedElements(true).count();
    const int compoundCount = selectedElements(false).count();
    if (simpleCount + compoundCount == 0)
        return tr("You haven't selected any rhythm elements!");
    // A count of zero passes here if the other kind has elements: none simple and three compound
    // is accepted. Exactly one is refused, as it would make all beats of a question alike.
    if (simpleCount == 1)
        return tr("You must select at least two simple time rhythm elements!");
    if (compoundCount == 1)
        return tr("You must select at least two compound time rhythm elements!");
    bool simpleTimeSig = false;
    bool compoundTimeSig = false;
    for (TTimeSigClass::Type timeSig : timeSigs) {
        if (eleDicIsCompound(timeSig))
            compoundTimeSig = true;
        else
            simpleTimeSig = true;
    }
    // Elements of a kind need at least one time signature of that kind to be used in.
    if (simpleCount > 0 && !simpleTimeSig)
        return tr("You haven't selected any simple time signatures!");
    if (compoundCount > 0 && !compoundTimeSig)
        return tr("You haven't selected any compound time signatures!");
    if (numberOfBars > maximumBars)
        return tr("The number of bars %1 is more than %2.").arg(numberOfBars).arg(maximumBars);
    return QString();
}

const QVector<TTopicLevelColumn> &TVRhyEleDicLevel::columns() const
{
    static const QVector<TTopicLevelColumn> table{
        {"NUMBER_BAR", &TVRhyEleDicLevel::numberOfBars},
        {"SIMP_TEMPO", &TVRhyEleDicLevel::simpleTempo},
        {"COMP_TEMPO", &TVRhyEleDicLevel::compoundTempo},
    };
    return table;
}

void TVRhyEleDicLevel::bindColumns(TSqlQuery &query)
{
    // The flags form an array, so they are bound in a loop and not listed in columns();
    // readColumns has to use the same names.
    for (int element = 0; element < RhythmElementCount; ++element)
        query.bindBool(eleDicElementColumn(element), elements[element]);
    TTopicLevel::bindColumns(query);
}

void TVRhyEleDicLevel::readColumns(TSqlQuery &query)
{
    for (int element = 0; element < RhythmElementCount; ++element)
        elements[element] = query.valueBool(eleDicElementColumn(element));
    TTopicLevel::readColumns(query);
}

bool TVRhyEleDicLevel::readDetails(TTaskResult &result, TTopicLevelBatch &batch)
{
    // Cleared before the read, so a failure leaves the level without time signatures and not with
    // old ones.
    timeSigs.clear();
    QList<int> numbers;
    if (!subLevelRead(result, batch, levelDefNum, eleDicTimeSigTable, eleDicTimeSigColumn, numbers))
        return false;
    // The table stores catalogue numbers, which are turned back into time signature codes here;
    // writeDetails does the reverse.
    for (int number : numbers)
        timeSigs.append(TTimeSigClass::Type(TTimeSigData::timeSigOfNum(number)));
    return true;
}

bool TVRhyEleDicLevel::writeDetails(TTaskResult &result, const QSqlDatabase &database)
{
    QList<int> numbers;
    for (TTimeSigClass::Type timeSig : timeSigs) {
        // A time signature the catalogue lacks has no number to store.
        const TTimeSigItem &item = TTimeSigData::timeSigItem(timeSig);
        // A code that differs from the one asked for shows that the lookup returned some other
        // entry, so the time signature is left out.
        if (item.code == timeSig)
            numbers.append(item.timeSigNum);
    }
    return subLevelWrite(result, database, levelDefNum, eleDicTimeSigTable, eleDicTimeSigColumn, numbers);
}

// The result is in ascending element order and is empty if no selected element is of the wanted
// kind.
QList<int> TVRhyEleDicLevel::selectedElements(bool simple) const
{
    QList<int> selected;
    for (int element = 0; element < RhythmElementCount; ++element) {
        if (elements[element] && rhythmElementIsSimple(element) == simple)
            selected.append(element);
    }
    return selected;
}
