/*
 * Translates between interval enumerators, the codes 0 to 24 and the codes' column names. Two
 * parallel arrays indexed by code hold the data, so both must keep the same order and length. The
 * int functions wrap the typed ones, and -1, the value of intNone, stands for no match in either
 * direction.
 */
#include "theory/intervalcodes.h"

#include "theory/musicconstants.h"

namespace {

constexpr int kCodeCount = 25;

// The index is the code: entry 6, the perfect fifth, spans 7 semitones, one more than its index.
// The unison breaks that pattern and stays last, so that the first 12 or 24 entries form a closed
// range.
constexpr TIntervalNameClass::Type kCodeIntervals[kCodeCount] = {
    TIntervalNameClass::intMin2, TIntervalNameClass::intMaj2, TIntervalNameClass::intMin3,
    TIntervalNameClass::intMaj3, TIntervalNameClass::intPer4, TIntervalNameClass::intTritone,
    TIntervalNameClass::intPer5, TIntervalNameClass::intMin6, TIntervalNameClass::intMaj6,
    TIntervalNameClass::intMin7, TIntervalNameClass::intMaj7, TIntervalNameClass::intPer8,
    TIntervalNameClass::intMin9, TIntervalNameClass::intMaj9, TIntervalNameClass::intMin10,
    TIntervalNameClass::intMaj10, TIntervalNameClass::intPer11, TIntervalNameClass::intCompTritone,
    TIntervalNameClass::intPer12, TIntervalNameClass::intMin13, TIntervalNameClass::intMaj13,
    TIntervalNameClass::intMin14, TIntervalNameClass::intMaj14, TIntervalNameClass::intPer15,
    TIntervalNameClass::intUnison};

} // namespace

TIntervalNameClass::Type intervalFromDbCode(int code)
{
    if (code < 0 || code >= kCodeCount)
        return TIntervalNameClass::intNone;
    return kCodeIntervals[code];
}

int dbCodeOfInterval(TIntervalNameClass::Type interval)
{
    // Only the exact enumerator matches: intTritone gives 5, while intAug4 gives -1 although it is
    // just as wide.
    for (int code = 0; code < kCodeCount; ++code) {
        if (kCodeIntervals[code] == interval)
            return code;
    }
    return -1;
}

const QString intervalCodeNames[kCodeCount] = {
    QStringLiteral("MIN2"),   QStringLiteral("MAJ2"),   QStringLiteral("MIN3"),
    QStringLiteral("MAJ3"),   QStringLiteral("PERF4"),  QStringLiteral("TRI"),
    QStringLiteral("PERF5"),  QStringLiteral("MIN6"),   QStringLiteral("MAJ6"),
    QStringLiteral("MIN7"),   QStringLiteral("MAJ7"),   QStringLiteral("OCT"),
    QStringLiteral("MIN9"),   QStringLiteral("MAJ9"),   QStringLiteral("MIN10"),
    QStringLiteral("MAJ10"),  QStringLiteral("PERF11"), QStringLiteral("TRI2"),
    QStringLiteral("PERF12"), QStringLiteral("MIN13"),  QStringLiteral("MAJ13"),
    QStringLiteral("MIN14"),  QStringLiteral("MAJ14"),  QStringLiteral("OCT2"),
    QStringLiteral("UNISON")};

int intervalCodeCount(bool compound, bool withUnison)
{
    // Here withUnison has no effect, because code 24 cannot belong to a range that ends at the
    // octave.
    if (!compound)
        return Music::SemitonesPerOctave;
    return withUnison ? kCodeCount : kCodeCount - 1;
}

int intervalFromCode(int code)
{
    return int(intervalFromDbCode(code));
}

int intervalToCode(int interval)
{
    // The cast is defined for every int because the enum's underlying type is fixed; an unknown
    // number simply matches no entry.
    return dbCodeOfInterval(TIntervalNameClass::Type(interval));
}

QString intervalCodeColumn(int code, const QString &prefix)
{
    if (code < 0 || code >= kCodeCount)
        return QString();
    // Code 5 gives "TRI" with an empty prefix and "x5" with the prefix "x".
    if (prefix.isEmpty())
        return intervalCodeNames[code];
    return prefix + QString::number(code);
}
