// A modulation level row as a school's levels or a cloud answer may hold
// it, read, bound back and checked: the check passes exactly when the row
// asks a question kind and allows two modulations, and every modulation
// it allows reaches a key from every starting key its limits and the
// recordings give. A drill without a database refuses its question with a
// message and offers nothing.
// One row a line, fields separated by ";": ASK_MODTYPE;ASK_FINALKEY; the
// nine modulation columns in type order; SHARPS;FLATS

#include "core/base/random.h"
#include "data/db/sqlquery.h"
#include "fuzzinput.h"
#include "theory/catalogues/modulation.h"
#include "topiclevelanswer.h"
#include "topics/modulation/vmoddrill.h"
#include "topics/modulation/vmodlevel.h"

#include <QStringList>

#include <memory>

namespace {

const QStringList kColumns{"ASK_MODTYPE",         "ASK_FINALKEY",      "MOD_MAJTON_MAJSUB",
                           "MOD_MAJTON_MAJDOM",   "MOD_MAJTON_RELMIN", "MOD_MAJTON_MINSUPER",
                           "MOD_MINTON_MINDOM",   "MOD_MINTON_MINSUB", "MOD_MINTON_MAJTON",
                           "MOD_MINOR_RELMAJ",    "MOD_MINTON_MAJNAT7", "SHARPS",
                           "FLATS"};
// The most accidentals a key signature has.
constexpr int kMostAccidentals = 7;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList values = TFuzzInput(data, size).text().split(QLatin1Char(';'));
    if (values.size() != kColumns.size())
        return 0;
    const std::unique_ptr<TSqlQuery> row = readLevelRow(kColumns, values);
    if (!row)
        return 0;

    TVModLevel level;
    level.readColumns(*row);
    TSqlQuery binding;
    level.bindColumns(binding);
    const bool asks = level.flags[TLevelModulation::AskModulationType] || level.flags[TLevelModulation::AskFinalKey];
    fuzzCheck(level.check().isEmpty() == (asks && level.modulationCount() >= 2),
              "the check asks for a question kind and two modulations");
    if (!level.check().isEmpty())
        return 0;

    for (const TModulation *type : modulations()) {
        if (!level.flags[size_t(TLevelModulation::firstModulation + type->number)])
            continue;
        const int lowest = qMax(type->lowestKeySignature, -qBound(0, level.flats, kMostAccidentals));
        const int highest = qMin(type->highestKeySignature, qBound(0, level.sharps, kMostAccidentals));
        for (int signature = lowest; signature <= highest; ++signature) {
            const TKey start = type->fromKey(signature);
            fuzzCheck(start.getKeySignature().signedAccidentals() == signature, "the start key has its signature");
            fuzzCheck(type->toKey(start).isValid(), "a modulation reaches a key");
        }
    }

    TVModDrill drill(nullptr, nullptr);
    drill.setTopicLevel(&level, {});
    seedRandom(static_cast<quint32>(size));
    fuzzCheck(!drill.generateQuestion().isEmpty(), "without recordings the question is refused");
    fuzzCheck(drill.choices.isEmpty() && drill.correctIndex < 0, "a refused question offers nothing");
    return 0;
}
