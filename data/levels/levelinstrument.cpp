/*
 * Loads, saves and checks the instruments of a level and draws a random key range from them. The
 * table holds instrument numbers, which reading turns into catalogue entries and writing takes
 * back from the list.
 */
#include "data/levels/levelinstrument.h"

#include "core/base/random.h"
#include "data/topics/topiclevel.h"
#include "theory/catalogues/instrumentdata.h"

#include <QSqlDatabase>

namespace {

const QString levelInstrumentTable = QStringLiteral("L_INSTRUMENT");
const QString levelInstrumentColumn = QStringLiteral("INSTRUMENT_NUM");

} // namespace

QString TLevelInstrument::check(int minimum) const
{
    if (instruments.count() >= minimum)
        return QString();
    if (minimum == 1)
        return tr("You must select at least one instrument!");
    return tr("You must select at least %1 instruments!").arg(minimum);
}

bool TLevelInstrument::readDetails(TTaskResult &result, TTopicLevelBatch &batch, int levelDefNum)
{
    QList<int> numbers;
    // The numbers go into a local list first, so a failed read leaves the instruments as they
    // were.
    if (!TTopicLevel::subLevelRead(result, batch, levelDefNum, levelInstrumentTable, levelInstrumentColumn,
                                   numbers))
        return false;
    instrumentData().instrumentsByNumbers(instruments, numbers);
    return true;
}

bool TLevelInstrument::writeDetails(TTaskResult &result, const QSqlDatabase &database,
                                    int levelDefNum) const
{
    return TTopicLevel::subLevelWrite(result, database, levelDefNum, levelInstrumentTable,
                                      levelInstrumentColumn, instruments.instrumentNumbers());
}

const TInstrumentKeyRange *TLevelInstrument::randomOtherKeyRange(const TKey &current) const
{
    if (instruments.isEmpty())
        return nullptr;
    // Instrument and range are drawn afresh on each try, and a try that meets an instrument
    // without ranges is used up. The limit ends the search when every range is in the current key,
    // so callers must handle null even for a filled list.
    for (int i = 0; i < maxTries; ++i) {
        const TInstrument *instrument = instruments.at(randomInt(instruments.count()));
        if (instrument->keyRanges.isEmpty())
            continue;
        const TInstrumentKeyRange *range =
            instrument->keyRanges.at(randomInt(instrument->keyRanges.count()));
        if (range->key != current)
            return range;
    }
    return nullptr;
}
