/*
 * Merges what the generators of one question report: chord lists are joined without duplicates and
 * timings averaged. Used and offered chords go through one helper that tells chords apart by
 * chordNum, and the unused ones are the difference of the two joined lists, so a chord that one
 * progression leaves out but another uses does not count. The generators are only read here,
 * except by deleteGenerators, which ends their life.
 */
#include "theory/generators/harmony/hargeneratorlist.h"

namespace {

constexpr int kAverageDecimals = 3;

// The chord met first under a number stays. The search covers out as it grows, so repeats within
// chords are dropped too.
void appendDistinct(THar_DBChordList &out, const THar_DBChordList &chords)
{
    for (THar_DBChord *chord : chords) {
        if (!findHarChord(out, chord->chordNum))
            out.append(chord);
    }
}

} // namespace

THar_DBChordList usedChordsOfAll(const THar_GeneratorList &generators)
{
    THar_DBChordList out;
    for (const THar_Generator *generator : generators)
        appendDistinct(out, generator->usedChords());
    return out;
}

THar_DBChordList allChordsOfAll(const THar_GeneratorList &generators)
{
    THar_DBChordList out;
    for (const THar_Generator *generator : generators)
        appendDistinct(out, generator->allChordsCopy());
    return out;
}

THar_DBChordList unusedChordsOfAll(const THar_GeneratorList &generators)
{
    const THar_DBChordList used = usedChordsOfAll(generators);
    THar_DBChordList out;
    for (THar_DBChord *chord : allChordsOfAll(generators)) {
        if (!findHarChord(used, chord->chordNum))
            out.append(chord);
    }
    return out;
}

THar_TimingStats averageStats(const THar_GeneratorList &generators)
{
    THar_TimingStats sum;
    // Without generators the count is zero and the divisions below must not run.
    if (generators.isEmpty())
        return sum;
    for (const THar_Generator *generator : generators) {
        const THar_TimingStats stats = generator->statsCopy();
        sum.totalMs += stats.totalMs;
        sum.frameworkMs += stats.frameworkMs;
        sum.frameworkCount += stats.frameworkCount;
        sum.cadenceMs += stats.cadenceMs;
        sum.cadenceCount += stats.cadenceCount;
        sum.chordMs += stats.chordMs;
        sum.chordCount += stats.chordCount;
        sum.allocationMs += stats.allocationMs;
        sum.allocationCount += stats.allocationCount;
        sum.voiceLeadingMs += stats.voiceLeadingMs;
        sum.voiceLeadingCount += stats.voiceLeadingCount;
    }
    const int n = generators.count();
    // Each sum is truncated on its own, so averaged parts may not add up to the averaged total:
    // two parts summing to 3 ms over two generators give 1 each, while their total of 6 gives 3. A
    // field added to the sums above belongs in this list too.
    for (int *field : {&sum.totalMs, &sum.frameworkMs, &sum.frameworkCount, &sum.cadenceMs,
                       &sum.cadenceCount, &sum.chordMs, &sum.chordCount, &sum.allocationMs,
                       &sum.allocationCount, &sum.voiceLeadingMs, &sum.voiceLeadingCount}) {
        *field /= n;
    }
    return sum;
}

QStringList averageStatsLines(const THar_GeneratorList &generators)
{
    return averageStats(generators).lines();
}

int averageTotalMs(const THar_GeneratorList &generators)
{
    if (generators.isEmpty())
        return 0;
    int sum = 0;
    for (const THar_Generator *generator : generators)
        sum += generator->totalMs();
    return sum / generators.count();
}

QString averageTotalText(const THar_GeneratorList &generators)
{
    // The average is already a whole number, so the decimals are zeros: 10 and 15 ms give 25 / 2 =
    // 12.
    return QStringLiteral("%1 ms").arg(double(averageTotalMs(generators)), 0, 'f', kAverageDecimals);
}

void deleteGenerators(THar_GeneratorList &generators)
{
    qDeleteAll(generators);
    generators.clear();
}
