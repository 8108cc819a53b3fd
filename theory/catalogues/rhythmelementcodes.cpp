/*
 * Answers two questions about a rhythm element, its music string and whether it fills a crotchet,
 * from two constant tables that share the element number as index. A change to the order or number
 * of elements has to be made in both tables alike.
 */
#include "theory/catalogues/rhythmelementcodes.h"

#include <array>

namespace {

// Element 1, "L8^EL16EE", is an eighth and two sixteenths: 1/8 + 1/16 + 1/16 = 1/4, one crotchet.
// An entry too many does not compile, but one too few does and leaves a null pointer at the end.
constexpr std::array<const char *, RhythmElementCount> RhythmElementCodes = {
    "L8^EE",           "L8^EL16EE",      "L16^EEL8E",      "L16^EEEE",        "L8^E.L16E",
    "L16^EL8E.",       "L16^EL8EL16E",   "T8:3:2^EEE",     "T16:5:4^EEEEE",   "T16:7:4^EEEEEEE",
    "L8^EEE",          "L4^EL8E",        "L8^E.L16EL8E",   "L8^EL16EEL8E",    "L8^EEL16EE",
    "L16^EEL8EE",      "L16^EEL8EL16EE", "L16^EEEEEE",     "L8^EL4E",         "L8^EE.L16E",
    "L16^EL8EL16EL8E", "L8^EL16EL8EL16E", "L16^EEEEl8E",   "L8^EL16EEEE",     "L8^E.L16EEE",
    "L16^EEEl8E.",     "L8RE",           "L8RL16EE",       "L16RL8E.",        "L16REL8E",
    "L16REEE",         "L16RL8EL16E",    "L8R.L16E",       "T8:3:2REE",       "L4RL8E",
    "L4RL16EE",        "L8R.L16EL8E",    "L8R.EL16E",      "L8R.L16EEE",      "L8RL4E",
    "L8REE",           "L8RL16EEEE",     "L8REL16EE",      "L8RL16EEL8E",     "L8RL16EL8EL16E",
    "L16REL4E",        "L16REL8EE",      "L16REEEEE",      "L16REL8EL16EE",   "L16REEEL8E",
    "L16REEL8EL16E",
};

// Elements 0-9 and 26-33 last a crotchet, the others a dotted crotchet.
constexpr std::array<bool, RhythmElementCount> SimpleElements = {
    true,  true,  true,  true,  true,  true,  true,  true,  true,  true,  false, false, false,
    false, false, false, false, false, false, false, false, false, false, false, false, false,
    true,  true,  true,  true,  true,  true,  true,  true,  false, false, false, false, false,
    false, false, false, false, false, false, false, false, false, false, false, false,
};

} // namespace

QString rhythmElementCode(int element)
{
    // at() throws for an index outside the table, and a negative element would turn into a huge
    // one in the cast.
    if (element < 0 || element >= RhythmElementCount)
        return QString();
    return QString::fromLatin1(RhythmElementCodes.at(std::size_t(element)));
}

bool rhythmElementIsSimple(int element)
{
    // The range tests come first so that at() is not reached for a bad element: 33 gives true, 34
    // false from the table, 51 false from the range test.
    return element >= 0 && element < RhythmElementCount && SimpleElements.at(std::size_t(element));
}
