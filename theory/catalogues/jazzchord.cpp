/*
 * Builds the display text of a jazz chord and swaps its catalogue chord for a related one. The
 * text joins the root's name, the quality and an optional bass; the quality comes from the
 * caller's symbol map if it has one for the chord, otherwise from the chord's tonality and
 * extension. The setters replace one of these two and look the pair up again, so the next text
 * follows the new chord.
 */
#include "theory/catalogues/jazzchord.h"

#include "theory/catalogues/chordcatalogue.h"
#include "theory/namingpreferences.h"
#include "theory/notename.h"

namespace {

enum JazzTonality { jtNone = 0, jtMajor = 1, jtMinor = 2, jtDiminished = 3, jtAugmented = 4,
                    jtSuspended = 5 };

constexpr int kNoExtension = 0;
constexpr int kMajorSeventhExtension = 5;
constexpr int kMajorNinthExtension = 6;
const QLatin1String kMajorPrefix("Maj");
const QLatin1String kAlteredText("7alt");
const QLatin1Char kSeparator('|');
const QLatin1Char kSuperscript('!');

QString jazzDegreeText(const TKey &key, const TScaDeg &degree)
{
    return noteNameText(key.noteName(degree), TNamingPreferences::current().germanNotation);
}

} // namespace

QString TJazzChord::symbolText(const TKey &key, const QMap<int, QString> &symbolMap,
                               bool compact) const
{
    // The empty text marks a chord as incomplete; TJazzProgression::isComplete relies on it.
    if (!root.isValid() || !chord)
        return QString();
    QString text = jazzDegreeText(key, root);
    if (!compact)
        text += kSeparator;
    text += qualityText(symbolMap);
    if (slash.scaleDegree > 0) {
        if (!compact)
            text += kSeparator;
        text += QLatin1Char('/') + jazzDegreeText(key, slash);
    }
    return text;
}

QString TJazzChord::qualityText(const QMap<int, QString> &symbolMap) const
{
    if (!chord)
        return QString();
    // A symbol from the map wins and is returned as it stands, so it has to bring its own "!"
    // marks.
    QString text = symbolMap.value(chord->CHORD_NUM);
    if (!text.isEmpty() || chord->CHORD_NUM == RootAloneChordNumber)
        return text;
    text = TChordCatalogue::instance()->jazzExtensions.value(chord->JAZZ_EXTENSION);
    switch (chord->JAZZ_TONALITY) {
    case jtNone:
        return tr("()");
    case jtMajor:
        if (chord->JAZZ_EXTENSION == kNoExtension)
            return kMajorPrefix;
        // The mark goes in after the three letters of the prefix: Maj7 becomes Maj!7, which raises
        // the 7 alone.
        if (text.startsWith(kMajorPrefix))
            return text.insert(kMajorPrefix.size(), kSuperscript);
        // The second mark ends the superscript, so that "alt" returns to the base line.
        if (text == kAlteredText)
            return QStringLiteral("!7!alt");
        return kSuperscript + text;
    case jtMinor:
        if (chord->JAZZ_EXTENSION == kMajorSeventhExtension
            || chord->JAZZ_EXTENSION == kMajorNinthExtension)
            text = QLatin1Char('(') + text + QLatin1Char(')');
        return QStringLiteral("min!") + text;
    case jtDiminished:
        return QStringLiteral("dim!") + text;
    case jtAugmented:
        return QStringLiteral("aug!") + text;
    case jtSuspended:
        if (chord->JAZZ_EXTENSION == kNoExtension)
            return QStringLiteral("sus4");
        return kSuperscript + text + QStringLiteral("sus");
    default:
        return text;
    }
}

// Points the chord at another catalogue entry instead of editing the present one, which other
// chords may share. The changed flag is left to the caller.
void TJazzChord::setExtension(int extension)
{
    if (chord)
        chord = TChordCatalogue::instance()->chords.findJazzChord(chord->JAZZ_TONALITY, extension);
}

void TJazzChord::setTonality(int tonality)
{
    if (chord)
        chord = TChordCatalogue::instance()->chords.findJazzChord(tonality, chord->JAZZ_EXTENSION);
}
