/*
 * Turns the style and part numbers of a drum groove into translated names and a General MIDI note.
 * The answers sit in two constant tables indexed directly by those numbers. The range is tested
 * before either table is read, so a number outside it gives an empty text or 0.
 */
#include "theory/catalogues/drumfile.h"

#include <array>

namespace {

// The position is the style number, so the order must stay: style 4 is Waltz. The texts are only
// marked for translation here; styleNameOf() translates them at the time of the call.
constexpr std::array<const char *, TDrumFile::StyleCount> DrumStyleNames = {
    QT_TRANSLATE_NOOP("TDrumFile", "Rock"),      QT_TRANSLATE_NOOP("TDrumFile", "Shuffle"),
    QT_TRANSLATE_NOOP("TDrumFile", "Jazz"),      QT_TRANSLATE_NOOP("TDrumFile", "Dance"),
    QT_TRANSLATE_NOOP("TDrumFile", "Waltz"),     QT_TRANSLATE_NOOP("TDrumFile", "Bossa Nova"),
    QT_TRANSLATE_NOOP("TDrumFile", "Cha Cha"),   QT_TRANSLATE_NOOP("TDrumFile", "Mambo"),
    QT_TRANSLATE_NOOP("TDrumFile", "Samba"),     QT_TRANSLATE_NOOP("TDrumFile", "Calypso"),
    QT_TRANSLATE_NOOP("TDrumFile", "16th Note"), QT_TRANSLATE_NOOP("TDrumFile", "12/8"),
    QT_TRANSLATE_NOOP("TDrumFile", "Hip Hop"),   QT_TRANSLATE_NOOP("TDrumFile", "Merengue"),
};

struct DrumPart
{
    int gmNote;
    const char *name;
};

// Part 0 features no drum.
constexpr std::array<DrumPart, TDrumFile::PartCount> DrumParts = {{
    {0, ""},
    {44, QT_TRANSLATE_NOOP("TDrumFile", "Hihat pedal")},
    {42, QT_TRANSLATE_NOOP("TDrumFile", "Hihat closed")},
    {38, QT_TRANSLATE_NOOP("TDrumFile", "Snare")},
    {36, QT_TRANSLATE_NOOP("TDrumFile", "Kick")},
    {59, QT_TRANSLATE_NOOP("TDrumFile", "Ride")},
    {49, QT_TRANSLATE_NOOP("TDrumFile", "Crash")},
    {56, QT_TRANSLATE_NOOP("TDrumFile", "Cowbell")},
    {50, QT_TRANSLATE_NOOP("TDrumFile", "Tom")},
    {37, QT_TRANSLATE_NOOP("TDrumFile", "Cross-stick")},
}};

bool isPart(int part)
{
    return part >= 0 && part < TDrumFile::PartCount;
}

} // namespace

int TDrumFile::gmNote() const
{
    // Part 3 gives 38, the snare; part 0 gives its table entry 0, the same answer as an unknown
    // part.
    return isPart(part) ? DrumParts.at(std::size_t(part)).gmNote : 0;
}

QString TDrumFile::partName() const
{
    // Part 0 is in range but features no drum, so it leaves before tr() sees its empty name.
    if (!isPart(part) || part == 0)
        return QString();
    return tr(DrumParts.at(std::size_t(part)).name);
}

QString TDrumFile::styleNameOf(int style)
{
    if (style < 0 || style >= StyleCount)
        return QString();
    return tr(DrumStyleNames.at(std::size_t(style)));
}
