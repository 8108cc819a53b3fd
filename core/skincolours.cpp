/*
 * Builds a table from names to colours once and answers lookups from it. Base colours go in first,
 * then role colours, which may name a base colour. A role stores the resolved colour itself, so it
 * keeps no link to the base name.
 */
#include "core/skincolours.h"

#include <QHash>

namespace {

QHash<QString, QColor> buildSkinColours()
{
    QHash<QString, QColor> colours;
    const auto base = [&colours](const char *name, const QColor &colour) {
        colours.insert(QLatin1String(name), colour);
    };
    base("black", Qt::black);
    base("white", Qt::white);
    base("green", QColor(QStringLiteral("#68b619")));
    base("red", QColor(QStringLiteral("#d83333")));
    base("yellow", QColor(QStringLiteral("#ffde00")));
    base("blue", QColor(QStringLiteral("#0099cc")));
    base("purple", QColor(QStringLiteral("#9900cc")));
    base("orange", QColor(QStringLiteral("#ff9900")));
    // Same value as "blue", so Tap_WrongSide and PulTap_Progress look alike.
    base("blue-light", QColor(QStringLiteral("#0099cc")));
    base("red-light", QColor(QStringLiteral("#FFE0E0")));
    base("teal", QColor(QStringLiteral("#08b89d")));

    // A role colour names a base colour or gives its own value.
    const auto role = [&colours](const char *name, const char *value) {
        // A value that starts with '#' is read as a colour; anything else is looked up among the
        // entries made so far. "green" thus gives Tap_OnTime the value #68b619, while a name not
        // yet entered would give an invalid colour.
        const QString text = QLatin1String(value);
        colours.insert(QLatin1String(name),
                       text.startsWith(QLatin1Char('#')) ? QColor(text) : colours.value(text));
    };
    role("Tap_OnTime", "green");
    role("Tap_WrongSide", "blue-light");
    role("Tap_Early", "yellow");
    role("Tap_Late", "orange");
    role("Tap_Missed", "red");
    role("Tap_Extra", "red");
    role("Tap_FaintLine", "#d8d8d8");
    role("PulTap_Medium", "red");
    role("PulTap_Bad", "yellow");
    role("PulTap_Missed", "red");
    role("PulTap_Good", "green");
    role("PulTap_Between", "yellow");
    role("PulTap_Progress", "blue");
    role("Course_Entry_Drill", "black");
    role("Course_Entry_Lesson", "green");
    role("Course_Entry_Test", "red");
    role("Course_Entry_Display", "blue");
    role("Progression_Disabled", "#A0A0A0");
    role("Progression_Current_Border", "#A0A0A0");
    role("Velmora_CourseNavHotspotDark", "#1B7B02");
    role("Velmora_CourseNavHotspotLight", "#C2FA3C");
    role("Dravenix_CourseNavHotspotDark", "#065699");
    role("Dravenix_CourseNavHotspotLight", "#91FBFF");
    return colours;
}

// Built during static initialisation and only read afterwards.
const QHash<QString, QColor> skinColours = buildSkinColours();

} // namespace

// The table must be built before the first call, so this is not for use in the static initialisers
// of other source files.
QColor skinColour(const QString &name)
{
    return skinColours.value(name);
}
