/*
 * Converts positions between numbers, typed text and the range columns of an extract, for timed
 * items and for scores. The beat table and the item length are the shared state and must be set
 * first: until then no beat is found and 0 is the only valid time. Lookups by bar and beat go
 * through beatIndex, which relies on the order of the table. notationRange reads what
 * storeNotationStart and storeNotationEnd write, so a change to the coding of a range has to be
 * made on both sides.
 */
#include "admin/library/extractpositions.h"

#include "admin/storechangedvalue.h"
#include "data/content/contentextract.h"

#include <algorithm>

namespace {

constexpr int minuteMs = 60000;
constexpr int secondMs = 1000;
constexpr int maxSeconds = 59;
constexpr int maxMilliseconds = 999;
constexpr int secondsDigits = 2;
constexpr int millisecondsDigits = 3;
constexpr int msPerChartPixel = 10;
// Positions times the chart width stay below this.
constexpr double sliderProductLimit = 2000000000.0;

// Reads a whole number of 0 or more with blanks allowed around it. On text that is no number,
// value becomes 0 and the result is false, so callers must test the result.
bool readCount(const QString &text, int &value)
{
    bool ok = false;
    value = text.trimmed().toInt(&ok, 10);
    return ok && value >= 0;
}

QString barsAndBeats(int bars, int beats)
{
    return QStringLiteral("%1:%2").arg(bars).arg(beats);
}

} // namespace

void TExtractPositions::setBeats(const QVector<TNotationBeat> &beats, bool anacrusis)
{
    m_beats = beats;
    m_anacrusis = anacrusis;
}

// Minutes are not folded into hours: 3723004 ms gives 62 minutes, 3 seconds and 4 ms, shown as
// "62:03.004".
QString TExtractPositions::formatTime(int ms)
{
    return QStringLiteral("%1:%2.%3")
        .arg(ms / minuteMs)
        .arg(ms % minuteMs / secondMs, secondsDigits, 10, QLatin1Char('0'))
        .arg(ms % secondMs, millisecondsDigits, 10, QLatin1Char('0'));
}

QString TExtractPositions::beatText(int index) const
{
    if (index < 0 || index >= m_beats.size())
        return QString();
    return barsAndBeats(m_beats.at(index).bar, m_beats.at(index).beat);
}

bool TExtractPositions::parseTimeText(const QString &text, int &ms) const
{
    const int colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return false;
    const int point = text.indexOf(QLatin1Char('.'), colon + 1);
    int minutes = 0;
    // The point must stand exactly three places after the colon, which forces a two-character
    // seconds field.
    if (point < 0 || !readCount(text.left(colon), minutes) || point != colon + 1 + secondsDigits)
        return false;
    int seconds = 0;
    if (!readCount(text.mid(colon + 1, secondsDigits), seconds) || seconds > maxSeconds)
        return false;
    // Three characters are required after the point, so "1:23.5" is refused and not read as 5 ms
    // or as half a second.
    if (text.mid(point + 1, millisecondsDigits).trimmed().size() != millisecondsDigits)
        return false;
    int milliseconds = 0;
    if (!readCount(text.mid(point + 1), milliseconds) || milliseconds > maxMilliseconds)
        return false;
    ms = minutes * minuteMs + seconds * secondMs + milliseconds;
    return ms >= 0 && ms <= m_itemLength;
}

bool TExtractPositions::parseBeatText(const QString &text, int &index) const
{
    index = -1;
    const int colon = text.indexOf(QLatin1Char(':'));
    int bar = 0;
    int beat = 0;
    if (colon < 0 || !readCount(text.left(colon), bar) || !readCount(text.mid(colon + 1), beat))
        return false;
    index = beatIndex(bar, beat);
    return index >= 0;
}

// The binary search needs the table sorted by bar, then beat. It yields the first entry not before
// the wanted one, so the entry is compared again: asking for 2:5 in a 4/4 score lands on 3:1 and
// returns -1.
int TExtractPositions::beatIndex(int bar, int beat) const
{
    const auto before = [](const TNotationBeat &entry, const QPair<int, int> &wanted) {
        return qMakePair(entry.bar, entry.beat) < wanted;
    };
    const auto found =
        std::lower_bound(m_beats.cbegin(), m_beats.cend(), qMakePair(bar, beat), before);
    if (found == m_beats.cend() || found->bar != bar || found->beat != beat)
        return -1;
    return int(found - m_beats.cbegin());
}

// Counts whole bars and adds the loose beats at both ends. In 4/4 from 1:3 to 3:3 there are 2
// beats before bar 2, one whole bar and 3 beats after it; the 5 loose beats make another bar, so
// the result is "2:1". An empty or reversed range gives "0:0".
QString TExtractPositions::beatLengthText(int first, int last) const
{
    if (first < 0 || last >= m_beats.size() || first > last)
        return barsAndBeats(0, 0);
    // The anacrusis is a single entry at index 0, so stepping to index 1 drops it from the count;
    // alone it counts as one bar.
    if (first == 0 && m_beats.first().bar == 0) {
        if (last == 0)
            return barsAndBeats(1, 0);
        first = 1;
    }
    const TNotationBeat &from = m_beats.at(first);
    const TNotationBeat &to = m_beats.at(last);
    if (from.bar == to.bar) {
        const int beats = to.beat - from.beat + 1;
        return beats >= from.beats ? barsAndBeats(1, beats - from.beats) : barsAndBeats(0, beats);
    }
    int bars = 0;
    int lead = 0;
    int at = first;
    // A start on beat 2 or later leaves an incomplete first bar. Its beats go into lead, and at
    // moves on to the first beat of the next bar.
    if (from.beat >= 2) {
        lead = from.beats - from.beat + 1;
        at += lead;
        if (at > last)
            return barsAndBeats(0, lead);
    }
    while (at + m_beats.at(at).beats - 1 <= last) {
        ++bars;
        at += m_beats.at(at).beats;
        if (at > last)
            return barsAndBeats(bars, lead);
    }
    const int tail = last - at + 1;
    if (lead == 0)
        return barsAndBeats(bars, tail);
    int beats = lead + tail;
    // If the metre differs between the first and last bar, the longer of the two decides when
    // loose beats make a bar: with 3 and 4 beats, 4 are needed.
    const int fullBar = std::max(from.beats, to.beats);
    if (beats >= fullBar) {
        ++bars;
        beats -= fullBar;
    }
    return barsAndBeats(bars, beats);
}

void TExtractPositions::notationRange(const TContentExtract &extract, int &start, int &end) const
{
    const int last = lastBeatIndex();
    start = 0;
    // A start beat of 0 means beat 1, and a start that is not in the table falls back to index 0.
    if (extract.START_POS != 0)
        start = std::max(0, beatIndex(extract.START_POS, extract.START_BEAT == 0 ? 1 : extract.START_BEAT));
    end = last;
    if (extract.END_POS > 0 && extract.END_AFTER_BEAT != 0) {
        const int index = beatIndex(extract.END_POS, extract.END_AFTER_BEAT);
        if (index >= 0)
            end = index;
    } else if (extract.END_POS > 0) {
        // An end beat of 0 means the whole bar, found as the entry before beat 1 of the next bar.
        // With end bar 2 in 4/4 and no anacrusis, 3:1 is index 8, so the end is 7. Without a next
        // bar the end stays at the last entry.
        const int nextBar = beatIndex(extract.END_POS + 1, 1);
        if (nextBar >= 0)
            end = nextBar - 1;
    } else if (extract.END_POS == 0 && extract.END_AFTER_BEAT > 0 && m_anacrusis) {
        // End bar 0 with a beat above 0 stands for the anacrusis alone, while 0 in both columns
        // leaves the range open to the end of the score.
        start = 0;
        end = 0;
    }
}

void TExtractPositions::storeNotationStart(TContentExtract &extract, int index) const
{
    if (index < 0 || index >= m_beats.size())
        return;
    const TNotationBeat &entry = m_beats.at(index);
    storeChangedValue(extract.START_POS, entry.bar, extract.modified);
    storeChangedValue(extract.START_BEAT, entry.beat, extract.modified);
}

void TExtractPositions::storeNotationEnd(TContentExtract &extract, int index) const
{
    if (index < 0 || index >= m_beats.size())
        return;
    const TNotationBeat &entry = m_beats.at(index);
    // The anacrusis keeps its beat, since 0 in both columns would read back as the whole score.
    // The last bar of the score keeps its beat as well.
    const bool endsItsBar = entry.bar > 0 && index + 1 < m_beats.size()
        && m_beats.at(index + 1).bar > entry.bar;
    storeChangedValue(extract.END_POS, entry.bar, extract.modified);
    storeChangedValue(extract.END_AFTER_BEAT, endsItsBar ? 0 : entry.beat, extract.modified);
}

void TExtractPositions::storeTimeStart(TContentExtract &extract, int ms) const
{
    storeChangedValue(extract.START_POS, ms, extract.modified);
}

void TExtractPositions::storeTimeEnd(TContentExtract &extract, int ms) const
{
    storeChangedValue(extract.END_POS, std::min(ms, m_itemLength), extract.modified);
}

int TExtractPositions::maxChartWidth(int itemLength)
{
    // A 5-minute item of 300000 ms gets 30000 pixels, while 5 seconds would give 500 and is raised
    // to 1000.
    return std::clamp(itemLength / msPerChartPixel, minChartWidth, maxChartWidthLimit);
}

int TExtractPositions::sliderUnit(int itemLength, int chartWidth)
{
    // The product is taken in floating point because it can exceed an int. For 300000 ms and 30000
    // pixels it is 9000000000, which divided by the limit is 4.5, plus 1 is 5.5, cut to 5. Adding
    // 1 before the cut keeps the unit at 1 or more and the quotient below the limit.
    const float product = float(itemLength) * float(chartWidth);
    return int(double(product) / sliderProductLimit + 1.0);
}
