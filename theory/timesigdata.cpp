/*
 * Works out the tick lengths, pulse, groupings and beat strengths of time signatures and serves
 * them from one shared catalogue. TTimeSigItem::computeDerived must run before groupings are set,
 * because these are parsed in beats and stored in ticks. The static functions of TTimeSigData read
 * the single instance; a look-up of an item by code falls back to a built-in 4/4 when the
 * catalogue has none. addMixedItem and retranslate complete a catalogue and its texts.
 */
#include "theory/timesigdata.h"

#include "core/base/contenttranslation.h"
#include "theory/duration.h"
#include "theory/grouping.h"
#include "theory/musicconstants.h"

#include <algorithm>

void TMeterItem::translate()
{
    name = translateContentText(ccMeterTypeName, untranslatedName);
}

// Needs code, beats and beatType set first. 6/8 gives beats of 128 ticks, a bar of 768 and two
// pulses of 384; 4/4 gives beats of 256, a bar of 1024 and four pulses of 256.
void TTimeSigItem::computeDerived()
{
    beatTicks = beatType > 0 ? Music::PlayTicksPerWhole / beatType : 0;
    barTicks = beatTicks * beats;
    // Three beats stay simple, so 3/8 has three pulses and not one; counts such as 5 and 7 are
    // irregular.
    compound = beats > 3 && beats % 3 == 0;
    irregular = beats > 3 && beats % 3 != 0 && beats % 2 == 1;
    if (compound) {
        pulseCount = beats / 3;
        pulseTicks = 3 * beatTicks;
        pulseDuration = longerDuration(beatType);
    } else {
        pulseCount = beats;
        pulseTicks = beatTicks;
        pulseDuration = beatType;
    }
    compoundPulse = compound;
    // For beat types 2, 4 and 8 the unit is a quaver: 2/2 has 8 units in a bar, 3/4 and 6/8 both
    // have 6. With beat type 16 the unit is a semiquaver.
    beamUnitsPerBeat = beatType == 4 ? 2 : beatType == 2 ? 4 : 1;
    beamUnitsPerBar = beamUnitsPerBeat * beats;
    if (code == TTimeSigClass::tsCC)
        text = QStringLiteral("CC");
    else if (code == TTimeSigClass::tsC)
        text = QStringLiteral("C");
    else
        text = QStringLiteral("%1/%2").arg(beats).arg(beatType);
}

QString TTimeSigItem::defaultBeaming() const
{
    const int index = defaultGroupingIndex();
    return index < 0 ? QString() : groupings.at(index).beaming;
}

QString TTimeSigItem::defaultGrouping() const
{
    const int index = defaultGroupingIndex();
    return index < 0 ? QString() : groupings.at(index).grouping;
}

QStringList TTimeSigItem::groupingTexts() const
{
    QStringList texts;
    for (const TTimeSigGrouping &grouping : groupings)
        texts << grouping.grouping;
    return texts;
}

TIntTextList TTimeSigItem::groupingChoices(bool markDefault) const
{
    TIntTextList choices;
    for (const TTimeSigGrouping &grouping : groupings) {
        QString text = grouping.beaming;
        if (markDefault && grouping.isDefault)
            text += tr(" (default)");
        choices.append(TIntText(grouping.groupingNum, text));
    }
    return choices;
}

int TTimeSigItem::indexOfGrouping(const QString &grouping) const
{
    // An empty text or "S" selects the default grouping; anything else must match a stored text
    // exactly.
    if (grouping.isEmpty() || grouping == QLatin1String("S"))
        return defaultGroupingIndex();
    for (int i = 0; i < groupings.size(); ++i) {
        if (groupings.at(i).grouping == grouping)
            return i;
    }
    return -1;
}

bool TTimeSigItem::groupingLengths(const QString &grouping, QList<int> &out) const
{
    const int index = indexOfGrouping(grouping);
    // A stored grouping is already in ticks; another text is parsed in beats and has to be scaled
    // here. Read out only when the result is true.
    if (index >= 0) {
        out = groupings.at(index).groupTicks;
        return true;
    }
    const bool parsed = parseGrouping(out, grouping, beats);
    if (parsed)
        multiplyAll(out, beatTicks);
    return parsed;
}

bool TTimeSigItem::acceptsLength(int ticks, const QList<int> &lengths) const
{
    if (lengths.contains(ticks))
        return true;
    // In compound time a plain length also passes when its dotted form is listed: 256 passes if
    // 384 is. Odd lengths are refused because ticks * 3 / 2 would lose the half tick.
    return (compound || compoundPulse) && ticks % 2 == 0 && lengths.contains(ticks * 3 / 2);
}

bool TTimeSigItem::fitsGrouping(int ticks, const QList<int> &groupTicks) const
{
    if (groupingSpans(groupTicks, ticks))
        return true;
    return (compound || irregular) && groupingSpans(groupTicks, ticks * 3 / 2);
}

bool TTimeSigItem::anyGroupingHolds(int ticks) const
{
    return std::any_of(groupings.cbegin(), groupings.cend(), [ticks](const TTimeSigGrouping &g) {
        return groupingSpans(g.groupTicks, ticks);
    });
}

bool TTimeSigItem::setGrouping(TTimeSigGrouping &record, const QString &grouping) const
{
    QList<int> groups;
    if (!parseGrouping(groups, grouping, beats))
        return false;
    record.grouping = grouping;
    // Tested while the groups are still in beats; after the scaling a group of three would be 3 *
    // beatTicks.
    record.allThrees = isCompoundGrouping(groups);
    multiplyAll(groups, beatTicks);
    record.groupTicks = groups;
    return true;
}

int TTimeSigItem::defaultGroupingIndex() const
{
    for (int i = 0; i < groupings.size(); ++i) {
        if (groupings.at(i).isDefault)
            return i;
    }
    return -1;
}

int TTimeSigItem::defaultGroupingNum() const
{
    const int index = defaultGroupingIndex();
    return index < 0 ? -1 : groupings.at(index).groupingNum;
}

int TTimeSigItem::indexOfGroupingNum(int groupingNum) const
{
    for (int i = 0; i < groupings.size(); ++i) {
        if (groupings.at(i).groupingNum == groupingNum)
            return i;
    }
    return -1;
}

bool TTimeSigItem::isAllThreesAt(int index) const
{
    return index >= 0 && index < groupings.size() && groupings.at(index).allThrees;
}

int TTimeSigItem::beatStrengthAt(int groupingIndex, int beat) const
{
    if (groupingIndex < 0 || groupingIndex >= groupings.size())
        return 0;
    return groupings.at(groupingIndex).beatStrengths.value(beat, 0);
}

TTimeSigData::TTimeSigData()
{
    m_builtInMeter.meterTypeNum = 4;
    m_builtInMeter.untranslatedName = QStringLiteral("Simple Quadruple");
    m_builtInMeter.name = QCoreApplication::translate("TMeterItem", "Simple Quadruple");

    m_builtInTempoRange = TTempoRange::builtIn();

    m_builtInItem.code = TTimeSigClass::ts44;
    m_builtInItem.beats = 4;
    m_builtInItem.beatType = 4;
    m_builtInItem.timeSigNum = TTimeSigClass::ts44;
    m_builtInItem.meterTypeNum = 4;
    // Must precede setGrouping, which needs beatTicks: with 256 the text "2,2" becomes groups of
    // 512 and 512.
    m_builtInItem.computeDerived();
    TTimeSigGrouping grouping;
    grouping.isDefault = true;
    grouping.beaming = QStringLiteral("4,4");
    m_builtInItem.setGrouping(grouping, QStringLiteral("2,2"));
    grouping.beatStrengthsText = QStringLiteral("1323");
    // The strengths run against the digits of the text above: 1 becomes 5, 2 becomes 4 and 3 stays
    // 3.
    grouping.beatStrengths = {5, 3, 4, 3};
    m_builtInItem.groupings.append(grouping);
}

namespace {

TSingleton<TTimeSigData> timeSigData;

} // namespace

TTimeSigData *TTimeSigData::instance()
{
    return timeSigData.instance();
}

void TTimeSigData::addMixedItem(Catalogue &into)
{
    // Call this after the 4/4 item is in, as the mixed one is a copy of it and otherwise takes the
    // built-in. The copied text stays until retranslate replaces it with the word for mixed.
    TTimeSigItem mixed = into.items.value(TTimeSigClass::ts44, instance()->m_builtInItem);
    mixed.code = TTimeSigClass::tsMixed;
    mixed.timeSigNum = TTimeSigClass::tsMixed;
    mixed.irregular = true;
    mixed.meterTypeNum = 0;
    into.items.insert(mixed.code, mixed);
    into.codeOfNum.insert(mixed.timeSigNum, mixed.code);
}

void TTimeSigData::retranslate()
{
    TTimeSigData &data = *instance();
    data.m_builtInMeter.translate();
    for (TMeterItem &meter : data.m_catalogue.meters)
        meter.translate();
    data.m_builtInTempoRange.translate();
    for (TTempoRange &range : data.m_catalogue.tempoRanges)
        range.translate();
    // The other items are left alone: computeDerived gives them fractions or C symbols, which need
    // no translation.
    const auto mixed = data.m_catalogue.items.find(TTimeSigClass::tsMixed);
    if (mixed != data.m_catalogue.items.end())
        mixed->text = tr("Mixed");
}

const TTimeSigItem &TTimeSigData::timeSigItem(int code)
{
    // The reference points into the catalogue or the built-in item, so do not keep it across a
    // change of the catalogue. An unknown code gives 4/4, not an error.
    const TTimeSigData &data = *instance();
    const auto found = data.m_catalogue.items.constFind(code);
    return found == data.m_catalogue.items.constEnd() ? data.m_builtInItem : found.value();
}

QString TTimeSigData::timeSigText(int code)
{
    return timeSigItem(code).text;
}

int TTimeSigData::timeSigOfNum(int timeSigNum)
{
    return instance()->m_catalogue.codeOfNum.value(timeSigNum, TTimeSigClass::tsNone);
}

int TTimeSigData::timeSigFromBeats(int beats, int beatType)
{
    // Never the C symbols: their plain fractions come first.
    if (beats == 4 && beatType == 4)
        return TTimeSigClass::ts44;
    if (beats == 2 && beatType == 2)
        return TTimeSigClass::ts22;
    // The two answers above hold even with an empty catalogue; other fractions need a loaded item
    // and otherwise give tsNone.
    const QHash<int, TTimeSigItem> &items = instance()->m_catalogue.items;
    for (int code = 0; code < TTimeSigClass::NUM_TIME_SIGS_EXCL_NONE_MIXED; ++code) {
        const auto found = items.constFind(code);
        if (found != items.constEnd() && found->beats == beats && found->beatType == beatType)
            return code;
    }
    return TTimeSigClass::tsNone;
}

QString TTimeSigData::meterName(int code)
{
    const TTimeSigData &data = *instance();
    const auto found = data.m_catalogue.meters.constFind(timeSigItem(code).meterTypeNum);
    return found == data.m_catalogue.meters.constEnd() ? data.m_builtInMeter.name : found->name;
}

int TTimeSigData::beatStrength(int code, int tickInBar)
{
    if (tickInBar == 0)
        return 5;
    if (tickInBar < 0)
        return 0;
    const TTimeSigItem &item = timeSigItem(code);
    if (item.beatTicks <= 0 || tickInBar % item.beatTicks != 0)
        return 0;
    const int beat = tickInBar / item.beatTicks;
    if (beat >= item.beats)
        return 0;
    // The first grouping decides, whichever is the default. In the built-in 4/4, tick 512 is beat
    // 2 with strength 4; tick 128 lies off the beat and has already given 0.
    return item.beatStrengthAt(0, beat);
}

TIntTextList TTimeSigData::timeSigChoices()
{
    TIntTextList choices;
    // Codes run in enumeration order up to tsNone, so tsNone and tsMixed stay out. A code without
    // an item shows the built-in 4/4 text.
    for (int code = 0; code < TTimeSigClass::NUM_TIME_SIGS_EXCL_NONE_MIXED; ++code) {
        if (code == TTimeSigClass::tsC)
            choices.append(TIntText(code, tr("Common")));
        else if (code == TTimeSigClass::tsCC)
            choices.append(TIntText(code, tr("Cut common")));
        else
            choices.append(TIntText(code, timeSigText(code)));
    }
    return choices;
}

TIntTextList TTimeSigData::timeSigChoicesWithMixed()
{
    TIntTextList choices = timeSigChoices();
    choices.append(TIntText(TTimeSigClass::tsMixed, tr("Mixed")));
    return choices;
}

const QList<TTempoRange> &TTimeSigData::tempoRanges()
{
    return instance()->m_catalogue.tempoRanges;
}

const TTempoRange &TTimeSigData::builtInTempoRange()
{
    return instance()->m_builtInTempoRange;
}

int TTimeSigData::tempoRangeOf(int bpm)
{
    // The first range holding the tempo wins; the built-in range takes no part, so an empty list
    // gives 0.
    for (const TTempoRange &range : tempoRanges()) {
        if (range.contains(bpm))
            return range.tempoRangeNum;
    }
    return 0;
}

QString TTimeSigData::tempoRangeName(int tempoRangeNum)
{
    for (const TTempoRange &range : tempoRanges()) {
        if (range.tempoRangeNum == tempoRangeNum)
            return range.name;
    }
    return QString();
}

TIntTextList TTimeSigData::tempoRangeChoices()
{
    TIntTextList choices;
    for (const TTempoRange &range : tempoRanges())
        choices.append(TIntText(range.tempoRangeNum, range.name));
    return choices;
}

TIntTextList TTimeSigData::tempoRangeChoicesWithBpm()
{
    TIntTextList choices;
    for (const TTempoRange &range : tempoRanges())
        choices.append(TIntText(range.tempoRangeNum, range.text()));
    return choices;
}

bool TTimeSigData::defaultTempo(int code, int shortestDuration, int &tempo, int &notesPerMinute)
{
    // The quaver column also serves every value longer than a quaver.
    int column = 0;
    if (shortestDuration == 0 || shortestDuration == 8 || !durationNotLonger(shortestDuration, 8))
        column = 0;
    else if (shortestDuration == 16)
        column = 1;
    else if (shortestDuration == 32)
        column = 2;
    else
        return false;
    static const int notesPerMinuteOf[] = {160, 280, 300};
    notesPerMinute = notesPerMinuteOf[column];

    // Tempos by the quaver, semiquaver and demisemiquaver columns.
    static const int tempos[][3] = {{40, 35, 18}, {80, 70, 35}, {27, 23, 12}, {160, 140, 70},
                                    {53, 47, 23}};
    // The rows differ in the quavers per counted beat, which makes the quaver column come to about
    // 160 a minute: 40 * 4, 80 * 2, 27 * 6, 160 * 1 and 53 * 3.
    int row = -1;
    switch (code) {
    case TTimeSigClass::ts22:
    case TTimeSigClass::ts32:
    case TTimeSigClass::ts42:
        row = 0;
        break;
    case TTimeSigClass::ts24:
    case TTimeSigClass::ts34:
    case TTimeSigClass::ts44:
    case TTimeSigClass::ts54:
    case TTimeSigClass::ts74:
        row = 1;
        break;
    case TTimeSigClass::ts64:
        row = 2;
        break;
    case TTimeSigClass::ts38:
    case TTimeSigClass::ts58:
    case TTimeSigClass::ts78:
        row = 3;
        break;
    case TTimeSigClass::ts68:
    case TTimeSigClass::ts98:
    case TTimeSigClass::ts128:
        row = 4;
        break;
    default:
        // Signatures without a row, tsC and tsCC among them, leave tempo unchanged, though
        // notesPerMinute is already set.
        return false;
    }
    // 4/4 with semiquavers takes row 1, column 1: tempo 70, with 280 notes a minute.
    tempo = tempos[row][column];
    return true;
}

bool TTimeSigData::defaultTempoRange(int code, int shortestDuration, int &from, int &to)
{
    int tempo = 0;
    int notesPerMinute = 0;
    if (!defaultTempo(code, shortestDuration, tempo, notesPerMinute))
        return false;
    // Both ends get the one tempo, so 4/4 in quavers gives 80 to 80; on failure neither is
    // written.
    from = tempo;
    to = tempo;
    return true;
}

bool timeSigLessThan(const TTimeSigItem &a, const TTimeSigItem &b)
{
    // Sorts 3/2 before 2/4. The code takes no part, so items with the same fraction are equivalent
    // and a stable sort keeps their order.
    return a.beatType < b.beatType || (a.beatType == b.beatType && a.beats < b.beats);
}
