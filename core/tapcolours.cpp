#include "core/tapcolours.h"

#include "core/skincolours.h"

#include <array>

namespace {

constexpr int tapColourCount = 7;

const std::array<QColor, tapColourCount> &tapColourTable()
{
    static const std::array<QColor, tapColourCount> table = [] {
        const char *const roles[tapColourCount] = {"Tap_FaintLine", "Tap_OnTime",
                                                   "Tap_WrongSide", "Tap_Early",
                                                   "Tap_Late",      "Tap_Missed",
                                                   "Tap_Extra"};
        std::array<QColor, tapColourCount> colours;
        for (int i = 0; i < tapColourCount; ++i)
            colours[i] = skinColour(QLatin1String(roles[i]));
        return colours;
    }();
    return table;
}

} // namespace

QColor tapColour(int index)
{
    if (index < 0 || index >= tapColourCount)
        return QColor();
    return tapColourTable()[index];
}
