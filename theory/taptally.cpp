/*
 * Keeps and totals the counts per tap result and turns them into legend lines. TTappingQuestion
 * fills the counts during analyse; a tally may also gather others through add.
 */
#include "theory/taptally.h"

#include "theory/tapitem.h"

void TTapTally::clear()
{
    // Filling keeps the vector's length, so indexing by result stays valid.
    counts.fill(0);
    shortNames = false;
}

void TTapTally::add(const TTapTally &other)
{
    for (int i = 0; i < TTapEnums::NUM_TAP_RESULT; ++i)
        counts[i] += other.counts.value(i);
}

int TTapTally::errorCount() const
{
    return counts[TTapEnums::Tap_WrongSide] + counts[TTapEnums::Tap_Early]
           + counts[TTapEnums::Tap_Late] + counts[TTapEnums::Tap_Missed]
           + counts[TTapEnums::Tap_Extra];
}

QList<TTapCount> TTapTally::countTexts() const
{
    // Extra before missed, so the missed taps close the legend.
    static const TTapEnums::TTapResult order[] = {TTapEnums::Tap_OnTime, TTapEnums::Tap_WrongSide,
                                                  TTapEnums::Tap_Early,  TTapEnums::Tap_Late,
                                                  TTapEnums::Tap_Extra,  TTapEnums::Tap_Missed};
    const QString separator = QStringLiteral("   ");
    QList<TTapCount> lines;
    for (const TTapEnums::TTapResult result : order) {
        const int count = counts[result];
        if (count <= 0)
            continue;
        TTapCount line;
        line.result = result;
        line.text = QStringLiteral("%1: %2 ").arg(tapResultName(result, shortNames), QString::number(count));
        // Each later line brings its own gap, so the texts can be set end to end: "In time: 3 "
        // then "   Missed: 1 ".
        if (!lines.isEmpty())
            line.text.prepend(separator);
        lines.append(line);
    }
    return lines;
}
