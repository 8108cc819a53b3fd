/*
 * Serves tap result colours from a table that is filled from the skin on first need, and registers
 * the look-up with the theory types when the application object is created.
 */
#include "core/tapcolours.h"

#include "core/skincolours.h"
#include "theory/tapitem.h"

#include <QCoreApplication>

#include <array>

namespace {

constexpr int tapResultColourCount = TTapEnums::NUM_TAP_RESULT;

using TapResultColourTable = std::array<QColor, tapResultColourCount>;

// Invalid until the skin answers; read and written on the GUI thread only.
TapResultColourTable tapResultColourTable;

void lookUpTapResultColours()
{
    // The names stand in index order, because the loop stores each colour under its position.
    static const char *const roles[tapResultColourCount] = {
        "Tap_FaintLine", "Tap_OnTime", "Tap_WrongSide", "Tap_Early",
        "Tap_Late",      "Tap_Missed", "Tap_Extra"};
    for (int i = 0; i < tapResultColourCount; ++i)
        tapResultColourTable[i] = skinColour(QLatin1String(roles[i]));
}

void installTapResultColours()
{
    installTapColourLookup(tapResultColour);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installTapResultColours)

QColor tapResultColour(int index)
{
    // Index 1 answers for the whole table: once it is valid, other roles that came back invalid
    // are not retried.
    if (!tapResultColourTable[TTapEnums::Tap_OnTime].isValid())
        lookUpTapResultColours();
    if (index < 0 || index >= tapResultColourCount)
        return QColor();
    return tapResultColourTable[index];
}

QColor tapFaintLineColour()
{
    return tapResultColour(0);
}
