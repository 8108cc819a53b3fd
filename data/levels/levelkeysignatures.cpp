/*
 * Holds which key signatures a level allows, as one flag per number of accidentals on the sharp
 * and the flat side, and turns the flags into keys. Reading and binding use the same column names,
 * built from the number of accidentals.
 */
#include "data/levels/levelkeysignatures.h"

#include "core/base/random.h"
#include "data/db/sqlquery.h"

namespace {

const QString showKeySignatureColumn = QStringLiteral("SHOW_KEY_SIGNATURE");

QString keySharpColumn(int accidentals)
{
    return QStringLiteral("KEY_SHARP_%1").arg(accidentals);
}

QString keyFlatColumn(int accidentals)
{
    return QStringLiteral("KEY_FLAT_%1").arg(accidentals);
}

} // namespace

void TLevelKeySignatures::readColumns(const TSqlQuery &query)
{
    showKeySignature = query.valueBool(showKeySignatureColumn);
    // The upper bound is included, so both arrays need maxAccidentals + 1 elements.
    for (int accidentals = 0; accidentals <= maxAccidentals; ++accidentals) {
        sharps[accidentals] = query.valueBool(keySharpColumn(accidentals));
        flats[accidentals] = query.valueBool(keyFlatColumn(accidentals));
    }
}

void TLevelKeySignatures::bindColumns(TSqlQuery &query) const
{
    for (int accidentals = 0; accidentals <= maxAccidentals; ++accidentals) {
        query.bindBool(keySharpColumn(accidentals), sharps[accidentals]);
        query.bindBool(keyFlatColumn(accidentals), flats[accidentals]);
    }
    query.bindBool(showKeySignatureColumn, showKeySignature);
}

int TLevelKeySignatures::count() const
{
    // The tonality doesn't affect the number of keys, so major serves for the count.
    return keys(TTonalityClass::tonMajor).count();
}

QList<TKey> TLevelKeySignatures::keys(TTonalityClass::Type tonality) const
{
    QList<TKey> result;
    // Zero sharps and zero flats are the same signature, so the two flags give one key. With both
    // set and sharps[2] as well, the list has 2 keys, not 3.
    if (sharps[0] || flats[0])
        result.append(TKey(tonality, 0, true));
    for (int accidentals = 1; accidentals <= maxAccidentals; ++accidentals) {
        if (sharps[accidentals])
            result.append(TKey(tonality, accidentals, true));
        if (flats[accidentals])
            result.append(TKey(tonality, accidentals, false));
    }
    return result;
}

TKeySignature TLevelKeySignatures::randomKeySignature() const
{
    const QList<TKey> selected = keys(TTonalityClass::tonMajor);
    // With nothing selected the result is the signature without accidentals, so callers can't tell
    // this case from a real choice of it.
    if (selected.isEmpty())
        return TKeySignature(0, true);
    // Keys without accidentals are listed on the sharps side already.
    return selected.at(randomInt(selected.count())).keySignature;
}
