/*
 * Checks a drawn score against the times of its taps by painting it on a canvas that records the
 * calls. The x positions of the tap marks are taken from those calls and paired by index with the
 * taps of the first part. Event columns are then mapped from time to x, which gives the spacing
 * check and the place where an expected tap should stand. Recorded taps are measured last, from
 * their nearest expected tap. The first mismatch ends the check and is returned as text.
 */
#include "drawntaps.h"

#include "core/tapcolours.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationbareventdivision.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationscore.h"
#include "notation/paint/notationscorepainter.h"
#include "support/recordingcanvas.h"
#include "theory/musicconstants.h"
#include "theory/tapenums.h"
#include "theory/tapitem.h"

#include <QMap>
#include <QVector>

#include <cstdlib>

namespace {

// The whole score is visible.
constexpr int visibleEnd = 1000000;
// The pens of an expected tap's line: the faint guide, the missed mark.
constexpr int guidePen = 1;
constexpr int missedPen = 3;
constexpr int pixelsPerShortestNote = 24;
// Pixel rounding, and the tick rounding of triplets.
constexpr int slackPixels = 1;
constexpr int slackTicks = 1;
// A tap still points at its note within the half base of its triangle: a
// line justified on the desktop page spreads its last few pixels among the
// notes.
constexpr int noteSlackPixels = 4;

// The x of each mark, split like the taps into expected and recorded; an index here is the index
// in the matching tap list.
struct DrawnTaps
{
    QVector<int> expected;
    QVector<int> recorded;
};

// The x of every tap mark, in drawing order: the order of the tap list.
DrawnTaps drawnTaps(TNotationScore &score)
{
    TRecordingCanvas canvas;
    TNotationScorePainter(score, &canvas).draw(0, visibleEnd, 0, visibleEnd);
    DrawnTaps drawn;
    for (const TRecordingCanvas::Call &call : qAsConst(canvas.calls)) {
        if (call.operation == QLatin1String("drawTriangle")) {
            drawn.recorded.append(call.ints.at(0));
        } else if (call.operation == QLatin1String("drawLine")) {
            const int pen = call.ints.last();
            // Width and colour must both fit, since the painter draws other lines on the same
            // canvas. An expected tap shows as a faint guide or, when missed, as a thicker line in
            // the result colour.
            if ((pen == guidePen && call.colour == tapFaintLineColour())
                || (pen == missedPen && call.colour == tapResultColour(TTapEnums::Tap_Missed)))
                drawn.expected.append(call.ints.at(0));
        }
    }
    return drawn;
}

// Whole-number division drops fractions of a tick, which is why times are compared with a tick of
// slack.
int playTicks(int notationTicks)
{
    return notationTicks * Music::PlayTicksPerWhole / Music::NotationTicksPerWhole;
}

} // namespace

QString tapsOutOfTime(TNotationScore &score, int ticksPerBar, int shortestNoteTicks)
{
    // The bar length is a divisor further down, and a shortest note of zero would make the spacing
    // test meaningless.
    if (score.partCount() == 0 || ticksPerBar <= 0 || shortestNoteTicks <= 0)
        return QStringLiteral("no part or no time grid");
    QList<TTapItem> expected;
    QList<TTapItem> recorded;
    for (const TTapItem &tap : qAsConst(score.part(0)->taps))
        (tap.question ? expected : recorded).append(tap);
    const DrawnTaps drawn = drawnTaps(score);
    // Equal counts are what let the loops below use one index for a tap and its mark.
    if (drawn.expected.size() != expected.size() || drawn.recorded.size() != recorded.size())
        return QStringLiteral("%1 of %2 expected and %3 of %4 recorded taps drawn")
            .arg(drawn.expected.size())
            .arg(expected.size())
            .arg(drawn.recorded.size())
            .arg(recorded.size());

    // The event columns by their time from the first bar, in play ticks.
    QMap<int, int> columns;
    // Column offsets count from their own bar, so the lengths of the bars before are added up
    // here.
    int barStart = 0;
    for (int b = 0; b < score.barCount(); ++b) {
        const TNotationBar *bar = score.barAt(b);
        int lastX = 0;
        int lastTime = 0;
        for (int c = 0; c < bar->eventColumnCount(); ++c) {
            const TNotationBarEventDivision *column = bar->eventColumn(c);
            const int x = bar->position.x + column->position.x;
            const int time = barStart + playTicks(column->offset);
            // Multiplied out to avoid rounding. With a shortest note of 120 ticks, columns 240
            // ticks apart need 48 pixels, and 47 still pass with the slack. The first column of a
            // bar has no neighbour to be measured against.
            if (c > 0 && (x - lastX + slackPixels) * shortestNoteTicks
                             < pixelsPerShortestNote * (time - lastTime))
                return QStringLiteral("the notes at %1 and %2 are %3 pixels apart")
                    .arg(lastTime)
                    .arg(time)
                    .arg(x - lastX);
            columns.insert(time, x);
            lastX = x;
            lastTime = time;
        }
        barStart += playTicks(bar->nominalLength());
    }

    int onNotes = 0;
    for (int i = 0; i < expected.size(); ++i) {
        const int time = expected.at(i).time;
        // Finds the first column not earlier than a tick before the tap; for a tap at 480, columns
        // at 479 to 481 count. A tap between notes is skipped.
        auto column = columns.lowerBound(time - slackTicks);
        if (column == columns.end() || column.key() > time + slackTicks)
            continue;
        if (std::abs(drawn.expected.at(i) - column.value()) > noteSlackPixels)
            return QStringLiteral("the tap at %1 is drawn at %2, its note at %3")
                .arg(time)
                .arg(drawn.expected.at(i))
                .arg(column.value());
        ++onNotes;
    }
    // Without this, a score whose taps all miss the columns would pass unchecked. It also returns
    // when there are no expected taps, so index 0 below exists.
    if (onNotes == 0)
        return QStringLiteral("no expected tap falls on a note");

    for (int r = 0; r < recorded.size(); ++r) {
        const int time = recorded.at(r).time;
        int nearest = 0;
        for (int e = 1; e < expected.size(); ++e) {
            // On a tie the earlier entry in the list stays the nearest.
            if (std::abs(expected.at(e).time - time) < std::abs(expected.at(nearest).time - time))
                nearest = e;
        }
        // The time difference as a share of the bar, in pixels: 96 ticks of 1920 at a spacing of
        // 400 give 20. An early tap gives a negative offset, so its side is checked as well.
        const int offset = (time - expected.at(nearest).time) * score.spacingUnit / ticksPerBar;
        const int drawnOffset = drawn.recorded.at(r) - drawn.expected.at(nearest);
        if (std::abs(drawnOffset - offset) > slackPixels)
            return QStringLiteral("the tap at %1 is drawn %2 pixels off the expected one at %3, "
                                  "not %4")
                .arg(time)
                .arg(drawnOffset)
                .arg(expected.at(nearest).time)
                .arg(offset);
    }
    return QString();
}
