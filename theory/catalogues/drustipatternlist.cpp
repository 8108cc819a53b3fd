/*
 * Loads the sticking patterns, selects and sorts them, and joins random ones into a sticking of a
 * wanted length. Loading gives an unnamed pattern its own strokes as name, and sortByName()
 * recognises it by that. The list's note value steers generatePattern() alone; selectPatterns()
 * filters by its argument.
 */
#include "theory/catalogues/drustipatternlist.h"

#include "core/base/random.h"
#include "data/db/sqlquery.h"
#include "theory/timesigdata.h"

#include <algorithm>

namespace {

constexpr int MaxRestarts = 1000;
constexpr int NullTimeSigNumber = -1;

} // namespace

TDruStiPattern *TDruStiPatternList::findPattern(int number) const
{
    for (TDruStiPattern *pattern : *this) {
        if (pattern->number == number)
            return pattern;
    }
    return nullptr;
}

void TDruStiPatternList::selectPatterns(TDruStiPatternList &out, QChar hand, int noteValue) const
{
    // out must be another list than this one, and one that does not own its items: it receives
    // this list's own pointers, and nothing here changes its ownership.
    out.clear();
    for (TDruStiPattern *pattern : *this) {
        const bool handMatches = pattern->pattern.isEmpty() ? hand.isNull()
                                                            : pattern->pattern.at(0) == hand;
        if (handMatches && pattern->noteValue == noteValue)
            out.append(pattern);
    }
    out.sortByName();
    // The member goes over, not the argument. generatePattern() on out draws by the member, so set
    // it there first when the two differ.
    out.setNoteValue(m_noteValue);
}

void TDruStiPatternList::sortByName()
{
    QList<TDruStiPattern *> items;
    // The pointers move to a plain list for sorting and come back below; takeAt() has to give them
    // up without deleting the patterns.
    while (!isEmpty())
        items.append(takeAt(0));
    std::stable_sort(items.begin(), items.end(), [](const TDruStiPattern *a, const TDruStiPattern *b) {
        // A name equal to the strokes means unnamed. Such patterns come first and, among
        // themselves, are ordered by their strokes.
        const bool aUnnamed = a->name == a->pattern;
        const bool bUnnamed = b->name == b->pattern;
        if (aUnnamed != bUnnamed)
            return aUnnamed;
        return a->name < b->name;
    });
    for (TDruStiPattern *item : items)
        append(item);
}

bool TDruStiPatternList::generatePattern(TDruStiPattern &out, int timeSig, int bars) const
{
    const int barTicks = TTimeSigData::timeSigItem(timeSig).barTicks;
    if (barTicks == 0)
        return false;
    const TDuration stroke = TDruStiPattern::noteValueDuration(m_noteValue);
    const int strokeTicks = stroke.baseTicks();
    if (strokeTicks == 0)
        return false;
    // If a bar has 96 ticks and a stroke 12, two bars take 2 * 8 = 16 strokes; triplets make that
    // 16 * 3 / 2 = 24.
    int strokes = bars * (barTicks / strokeTicks);
    if (stroke.tupletBase != -1)
        strokes = strokes * 3 / 2;

    // From here on out is changed even when the result is false, so its pattern counts only after
    // true. Its time signature is left to the caller.
    out.noteValue = m_noteValue;
    out.name.clear();
    out.pattern.clear();
    QList<const TDruStiPattern *> candidates;
    for (const TDruStiPattern *pattern : *this) {
        if (pattern->noteValue == m_noteValue)
            candidates.append(pattern);
    }
    // Empty patterns never lengthen the sticking.
    if (std::none_of(candidates.cbegin(), candidates.cend(),
                     [](const TDruStiPattern *pattern) { return !pattern->pattern.isEmpty(); }))
        return false;

    int restarts = 0;
    // An overshoot drops the whole join, not just the last piece. With only 6-stroke patterns and
    // 16 strokes wanted, 12 grows to 18 every time, and the 1001st overshoot gives up. For 0 bars
    // the loop is not entered and the empty pattern is the answer.
    while (out.pattern.length() != strokes) {
        out.pattern += candidates.at(randomInt(candidates.size()))->pattern;
        if (out.pattern.length() > strokes) {
            if (restarts == MaxRestarts)
                return false;
            ++restarts;
            out.pattern.clear();
        }
    }
    return true;
}

bool TDruStiPatternList::hasLongQuaverPattern() const
{
    return std::any_of(begin(), end(), [](const TDruStiPattern *pattern) {
        return pattern->isLongQuaverPattern();
    });
}

TDruStiPatternList &drumStickingPatterns()
{
    static TDruStiPatternList list;
    return list;
}

bool loadDrumStickingPatterns(TDruStiPatternList &list, TTaskResult &result, const QSqlDatabase &database)
{
    list.clear();
    TSqlQuery query(database);
    if (!query.exec(result, QStringLiteral("SELECT * FROM C_DRUSTI_PATTERN")))
        return false;
    while (query.next()) {
        auto *pattern = new TDruStiPattern;
        pattern->number = query.valueInt(QStringLiteral("PATTERN_NUM"));
        pattern->pattern = query.valueString(QStringLiteral("PATTERN"));
        pattern->name = query.valueString(QStringLiteral("PATTERN_NAME"));
        pattern->noteValue = query.valueInt(QStringLiteral("NV"));
        // The null test keeps a NULL column apart from a stored 0, since toInt() would give 0 for
        // both.
        const QVariant timeSigNumber = query.valueVariant(QStringLiteral("TIME_SIG_NUM"));
        pattern->timeSig = TTimeSigData::timeSigOfNum(timeSigNumber.isNull() ? NullTimeSigNumber
                                                                             : timeSigNumber.toInt());
        if (pattern->name.isEmpty())
            pattern->name = pattern->pattern;
        list.append(pattern);
    }
    return true;
}
