/*
 * Gives an instrument's names, sample bytes and preferred key range. The choice of a range starts
 * from the first one flagged COMMON and falls back to others where there is none. Samples come
 * from one resource bundle shared by all instruments, which sampleData() registers when it is
 * first needed.
 */
#include "theory/catalogues/instrument.h"

#include "core/base/random.h"
#include "data/db/mappedresourcefile.h"

#include <QFile>

#include <algorithm>

namespace {

// The instrument samples' bundle, registered by the first sample asked
// for and kept until exit.
TMappedResourceFile &instrumentSampleBundle()
{
    static TMappedResourceFile bundle;
    return bundle;
}

const QString &instrumentSampleBundlePath()
{
    static const QString path = QStringLiteral("instruments:instruments.rcc");
    return path;
}

} // namespace

TInstrument::~TInstrument()
{
    // The catalogue's index by number points at these same ranges, so it must be emptied whenever
    // instruments are deleted.
    qDeleteAll(keyRanges);
}

QString TInstrument::displayName(const TInstrumentKeyRange *range) const
{
    if (!range || !range->ADD_KEY_TO_NAME)
        return name;
    // The whole phrase is translated, so a language may reorder its two parts; partName() always
    // puts the key first.
    return tr("%1 in %2", "instrument in keyname").arg(name, range->key.tonicDisplayText());
}

QString TInstrument::partName(const TInstrumentKeyRange *range) const
{
    if (!range || !range->ADD_KEY_TO_NAME)
        return name;
    return range->key.tonicDisplayText() + QLatin1Char(' ') + name;
}

int TInstrument::randomSampleNumber() const
{
    return NUMBER_WAVE_FILES <= 0 ? 0 : randomBetween(1, NUMBER_WAVE_FILES);
}

bool TInstrument::sampleData(int n, QByteArray &out) const
{
    // Also turns away the 0 that randomSampleNumber() gives for an instrument without samples.
    if (n < 1 || n > NUMBER_WAVE_FILES)
        return false;
    TMappedResourceFile &bundle = instrumentSampleBundle();
    // Has to precede the opening of the file, whose ":/" path is found only once the bundle is
    // registered.
    if (!bundle.isRegistered() && !bundle.registerFile(instrumentSampleBundlePath()))
        return false;
    QFile file(QStringLiteral(":/topics/instruments/%1%2.ogg").arg(WAVE_FILE_PREFIX).arg(n));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    out = file.readAll();
    return true;
}

bool TInstrument::hasKnowledge() const
{
    // Position 0 is a real answer, so only negative values count as none.
    return std::any_of(knowledge.cbegin(), knowledge.cend(), [](int answer) { return answer >= 0; });
}

TInstrumentKeyRange *TInstrument::commonKeyRange() const
{
    const int index = commonKeyRangeIndex();
    return index < 0 ? nullptr : keyRanges.at(index);
}

int TInstrument::commonKeyRangeNumber() const
{
    if (const TInstrumentKeyRange *common = commonKeyRange())
        return common->INSTRUMENT_KEY_RANGE_NUM;
    // Without a common range the first in the list stands in, and 0 means that there are no
    // ranges.
    return keyRanges.isEmpty() ? 0 : keyRanges.first()->INSTRUMENT_KEY_RANGE_NUM;
}

int TInstrument::commonKeyRangeIndex() const
{
    for (int i = 0; i < keyRanges.count(); ++i) {
        if (keyRanges.at(i)->COMMON)
            return i;
    }
    return -1;
}

TInstrumentKeyRange *TInstrument::randomFullKeyRange() const
{
    TInstrumentKeyRange *common = commonKeyRange();
    // A full common range is returned without a draw; chance decides only when it is absent or not
    // full.
    if (common && common->hasAllRanges())
        return common;
    // Borrows the pointers for the draw; the instrument goes on owning the ranges.
    TInstrumentKeyRanges full;
    std::copy_if(keyRanges.cbegin(), keyRanges.cend(), std::back_inserter(full),
                 [](const TInstrumentKeyRange *range) { return range->hasAllRanges(); });
    return randomKeyRange(full);
}
