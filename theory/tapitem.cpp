/*
 * Supplies a tap's sort order, result name and result colour. Names come from two fixed tables
 * looked up by result; colours come through one function pointer shared by every tap, which the
 * user-interface layer installs.
 */
#include "theory/tapitem.h"

#include <QCoreApplication>

#include <tuple>

namespace {

TTapColourLookup tapItemColourLookup = nullptr;

} // namespace

QString TTapItem::resultName() const
{
    return tapResultName(result, false);
}

QColor TTapItem::colour() const
{
    return tapItemColourLookup ? tapItemColourLookup(result) : QColor();
}

// With equal times, an expected right-hand tap still precedes a recorded left-hand one, as
// question is compared before key.
bool operator<(const TTapItem &a, const TTapItem &b)
{
    // An expected tap (question true) sorts first, hence the negation.
    return std::make_tuple(a.time, !a.question, a.key) < std::make_tuple(b.time, !b.question, b.key);
}

QString tapResultName(int result, bool shortNames)
{
    // Both tables are indexed by TTapResult, so their entries must keep the enumeration's order; a
    // blank entry yields an empty QString.
    static const char *const fullNames[TTapEnums::NUM_TAP_RESULT] = {
        "",
        QT_TRANSLATE_NOOP("TTapItem", "In time"),
        QT_TRANSLATE_NOOP("TTapItem", "Wrong side"),
        QT_TRANSLATE_NOOP("TTapItem", "Early"),
        QT_TRANSLATE_NOOP("TTapItem", "Late"),
        QT_TRANSLATE_NOOP("TTapItem", "Missed"),
        QT_TRANSLATE_NOOP("TTapItem", "Extra")};
    static const char *const shortNameTexts[TTapEnums::NUM_TAP_RESULT] = {
        "",
        QT_TRANSLATE_NOOP("TTapItem", "Correct"),
        "",
        QT_TRANSLATE_NOOP("TTapItem", "Missed"),
        "",
        "",
        QT_TRANSLATE_NOOP("TTapItem", "Extra")};
    if (result < 0 || result >= TTapEnums::NUM_TAP_RESULT)
        return QString();
    const char *text = shortNames ? shortNameTexts[result] : fullNames[result];
    if (!*text)
        return QString();
    return QCoreApplication::translate("TTapItem", text);
}

void installTapColourLookup(TTapColourLookup lookup)
{
    tapItemColourLookup = lookup;
}
