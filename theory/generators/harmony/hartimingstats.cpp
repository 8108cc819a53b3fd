/*
 * Formats the collected times as text, each phase as its label, its milliseconds and its count in
 * brackets.
 */
#include "theory/generators/harmony/hartimingstats.h"

namespace {

constexpr int kStatsDecimals = 3;

QString millis(int ms)
{
    // The input is whole milliseconds, so the decimals are zeros: 12 becomes "12.000".
    return QString::number(double(ms), 'f', kStatsDecimals);
}

QString phaseLine(const char *label, int ms, int count)
{
    return QLatin1String(label) + millis(ms) + QStringLiteral("(%1)").arg(count);
}

} // namespace

QStringList THar_TimingStats::lines() const
{
    return {phaseLine("Frmwrk: ", frameworkMs, frameworkCount),
            phaseLine("Cad: ", cadenceMs, cadenceCount),
            phaseLine("Cho: ", chordMs, chordCount),
            phaseLine("VL Alloc: ", allocationMs, allocationCount),
            phaseLine("VL: ", voiceLeadingMs, voiceLeadingCount),
            QStringLiteral("TOTAL: ") + millis(totalMs)};
}
