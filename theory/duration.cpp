/*
 * Computes the lengths of note values and names them. A value is a code, usually the denominator
 * of the note (4 for a crotchet) but 5 for the breve, with dots, a rest flag and an optional
 * tuplet. Lengths come from durationLength in whole ticks, and counting, sorting and fractions
 * build on them. Names come from tables that share one row order, reached through valueIndexOf,
 * and the markup functions put those names into longer texts.
 */
#include "theory/duration.h"

#include "theory/musicconstants.h"
#include "theory/namingpreferences.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace {

// A row's position in kinds is the number passed to fromKind, so rows must not be reordered, and
// inserting one renumbers those after it.
struct KindRow
{
    int duration;
    int dotted;
    bool rest;
};

// Kind 6, for example, is the dotted semibreve and kind 15 the semibreve rest. The last three
// codes, 12, 6 and 3, are not in namedCodes, so durationName gives them an empty name.
const KindRow kinds[] = {
    {1, 0, false}, {2, 0, false}, {4, 0, false}, {8, 0, false}, {16, 0, false}, {32, 0, false},
    {1, 1, false}, {2, 1, false}, {4, 1, false}, {8, 1, false}, {16, 1, false},
    {1, 2, false}, {2, 2, false}, {4, 2, false}, {8, 2, false},
    {1, 0, true}, {2, 0, true}, {4, 0, true}, {8, 0, true}, {16, 0, true}, {32, 0, true},
    {1, 1, true}, {2, 1, true}, {4, 1, true}, {8, 1, true}, {16, 1, true},
    {12, 0, false}, {6, 0, false}, {3, 0, false}};

// The named codes in value-index order (breve first, index -1).
const int namedCodes[] = {5, 1, 2, 4, 8, 16, 32, 64};

// A value's names: the British name of its note and of its rest, each
// alone, with its article and in the plural, as whole phrases, since the
// article and the plural of a translated name follow its own language;
// the American and fractional names are English only.
struct NameRow
{
    const char *british;
    const char *american;
    const char *fractional;
    const char *britishRest;
    const char *britishWithArticle;
    const char *britishPlural;
    const char *britishRestWithArticle;
    const char *britishRestPlural;
};

// The rows follow namedCodes, as do those of dottedRestNames: code 4 has value index 2 and so row
// 3, the crotchet. A value added to one table has to be added to all three at the same place.
const NameRow names[] = {
    {QT_TRANSLATE_NOOP("TDuration", "breve"), "double-whole", "double-whole",
     QT_TRANSLATE_NOOP("TDuration", "breve rest"), QT_TRANSLATE_NOOP("TDuration", "a breve"),
     QT_TRANSLATE_NOOP("TDuration", "breves"), QT_TRANSLATE_NOOP("TDuration", "a breve rest"),
     QT_TRANSLATE_NOOP("TDuration", "breve rests")},
    {QT_TRANSLATE_NOOP("TDuration", "semibreve"), "whole", "whole",
     QT_TRANSLATE_NOOP("TDuration", "semibreve rest"),
     QT_TRANSLATE_NOOP("TDuration", "a semibreve"), QT_TRANSLATE_NOOP("TDuration", "semibreves"),
     QT_TRANSLATE_NOOP("TDuration", "a semibreve rest"),
     QT_TRANSLATE_NOOP("TDuration", "semibreve rests")},
    {QT_TRANSLATE_NOOP("TDuration", "minim"), "half", "1/2",
     QT_TRANSLATE_NOOP("TDuration", "minim rest"), QT_TRANSLATE_NOOP("TDuration", "a minim"),
     QT_TRANSLATE_NOOP("TDuration", "minims"), QT_TRANSLATE_NOOP("TDuration", "a minim rest"),
     QT_TRANSLATE_NOOP("TDuration", "minim rests")},
    {QT_TRANSLATE_NOOP("TDuration", "crotchet"), "quarter", "1/4",
     QT_TRANSLATE_NOOP("TDuration", "crotchet rest"), QT_TRANSLATE_NOOP("TDuration", "a crotchet"),
     QT_TRANSLATE_NOOP("TDuration", "crotchets"),
     QT_TRANSLATE_NOOP("TDuration", "a crotchet rest"),
     QT_TRANSLATE_NOOP("TDuration", "crotchet rests")},
    {QT_TRANSLATE_NOOP("TDuration", "quaver"), "eighth", "1/8",
     QT_TRANSLATE_NOOP("TDuration", "quaver rest"), QT_TRANSLATE_NOOP("TDuration", "a quaver"),
     QT_TRANSLATE_NOOP("TDuration", "quavers"), QT_TRANSLATE_NOOP("TDuration", "a quaver rest"),
     QT_TRANSLATE_NOOP("TDuration", "quaver rests")},
    {QT_TRANSLATE_NOOP("TDuration", "semiquaver"), "sixteenth", "1/16",
     QT_TRANSLATE_NOOP("TDuration", "semiquaver rest"),
     QT_TRANSLATE_NOOP("TDuration", "a semiquaver"), QT_TRANSLATE_NOOP("TDuration", "semiquavers"),
     QT_TRANSLATE_NOOP("TDuration", "a semiquaver rest"),
     QT_TRANSLATE_NOOP("TDuration", "semiquaver rests")},
    {QT_TRANSLATE_NOOP("TDuration", "demi-semiquaver"), "thirty-second", "1/32",
     QT_TRANSLATE_NOOP("TDuration", "demi-semiquaver rest"),
     QT_TRANSLATE_NOOP("TDuration", "a demi-semiquaver"),
     QT_TRANSLATE_NOOP("TDuration", "demi-semiquavers"),
     QT_TRANSLATE_NOOP("TDuration", "a demi-semiquaver rest"),
     QT_TRANSLATE_NOOP("TDuration", "demi-semiquaver rests")},
    {QT_TRANSLATE_NOOP("TDuration", "hemi-demi-semiquaver"), "sixty-fourth", "1/64",
     QT_TRANSLATE_NOOP("TDuration", "hemi-demi-semiquaver rest"),
     QT_TRANSLATE_NOOP("TDuration", "a hemi-demi-semiquaver"),
     QT_TRANSLATE_NOOP("TDuration", "hemi-demi-semiquavers"),
     QT_TRANSLATE_NOOP("TDuration", "a hemi-demi-semiquaver rest"),
     QT_TRANSLATE_NOOP("TDuration", "hemi-demi-semiquaver rests")}};

// A dotted rest's name as a whole phrase, dotted and double dotted, in
// value-index order: "dotted %1" agrees with a feminine name only, and French
// rests are of both genders ("demi-pause pointée", "soupir pointé").
const char *const dottedRestNames[][2] = {
    {QT_TRANSLATE_NOOP("TDuration", "dotted breve rest"),
     QT_TRANSLATE_NOOP("TDuration", "double dotted breve rest")},
    {QT_TRANSLATE_NOOP("TDuration", "dotted semibreve rest"),
     QT_TRANSLATE_NOOP("TDuration", "double dotted semibreve rest")},
    {QT_TRANSLATE_NOOP("TDuration", "dotted minim rest"),
     QT_TRANSLATE_NOOP("TDuration", "double dotted minim rest")},
    {QT_TRANSLATE_NOOP("TDuration", "dotted crotchet rest"),
     QT_TRANSLATE_NOOP("TDuration", "double dotted crotchet rest")},
    {QT_TRANSLATE_NOOP("TDuration", "dotted quaver rest"),
     QT_TRANSLATE_NOOP("TDuration", "double dotted quaver rest")},
    {QT_TRANSLATE_NOOP("TDuration", "dotted semiquaver rest"),
     QT_TRANSLATE_NOOP("TDuration", "double dotted semiquaver rest")},
    {QT_TRANSLATE_NOOP("TDuration", "dotted demi-semiquaver rest"),
     QT_TRANSLATE_NOOP("TDuration", "double dotted demi-semiquaver rest")},
    {QT_TRANSLATE_NOOP("TDuration", "dotted hemi-demi-semiquaver rest"),
     QT_TRANSLATE_NOOP("TDuration", "double dotted hemi-demi-semiquaver rest")}};

// The tables hold source texts, and the lookup happens here on each call, so names follow the
// language in use at that moment. The context must match the one in the QT_TRANSLATE_NOOP marks,
// or the source text comes back untranslated.
QString translatedDuration(const char *text)
{
    return QCoreApplication::translate("TDuration", text);
}

// The exact lengths setFromWholeNotes recognises, in the order it tries them.
struct WholeNoteValue
{
    float wholeNotes;
    int duration;
    int dotted;
};

// Each length is a sum of powers of two and is held exactly by a float, which is why
// setFromWholeNotes can compare with ==.
const WholeNoteValue wholeNoteValues[] = {
    {1.0f, 1, 0},     {0.5f, 2, 0},      {0.25f, 4, 0},    {0.125f, 8, 0},
    {0.0625f, 16, 0}, {0.03125f, 32, 0}, {1.5f, 1, 1},     {0.75f, 2, 1},
    {0.375f, 4, 1},   {0.1875f, 8, 1},   {0.09375f, 16, 1}, {1.75f, 1, 2},
    {0.875f, 2, 2},   {0.4375f, 4, 2},   {0.21875f, 8, 2}};

constexpr float tickFraction = 1.0f / float(Music::PlayTicksPerWhole);

// A tuplet counts only when all three fields are set; this also keeps the division by tupletLeft
// away from zero.
bool inTuplet(const TDuration &d)
{
    return d.tupletBase != -1 && d.tupletLeft != 0 && d.tupletRight != 0;
}

QString itemTextOf(const QString &inner, int nameStyle)
{
    return durationMarkupItemText(inner, nameStyle);
}

// The pair of overloads lets expandMarkup serve both text types; bytes take a detour through
// QString, where the naming is done.
QByteArray itemTextOf(const QByteArray &inner, int nameStyle)
{
    return durationMarkupItemText(QString::fromUtf8(inner), nameStyle).toUtf8();
}

// One expansion for texts and UTF-8 bytes: replaced text is never scanned
// again, and an item that is not a duration just loses its brackets.
template <class Text>
Text expandMarkup(Text text, int nameStyle)
{
    int position = 0;
    for (;;) {
        const int open = text.indexOf("[[", position);
        if (open < 0)
            break;
        // A "[[" without its "]]" ends the loop, and the rest of the text stays as it is.
        const int close = text.indexOf("]]", open + 2);
        if (close < 0)
            break;
        // In "a [[x]] b", open is 2 and close is 5, so one character is taken from position 4.
        const Text inner = text.mid(open + 2, close - open - 2).trimmed();
        const Text replacement = inner.startsWith("duration") ? itemTextOf(inner, nameStyle)
                                                              : inner;
        // The brackets go too: in that example five characters from position 2 are replaced.
        text.replace(open, close + 2 - open, replacement);
        // Continues behind the inserted text, at 3 in the example, so brackets within a
        // replacement are left alone and the loop moves on.
        position = open + replacement.size();
    }
    return text;
}

} // namespace

TDuration TDuration::fromKind(int kind)
{
    // A number outside the table gives a plain semibreve.
    if (kind < 0 || kind >= int(std::size(kinds)))
        return TDuration(1, 0, false);
    const KindRow &row = kinds[kind];
    return TDuration(row.duration, row.dotted, row.rest);
}

int TDuration::baseTicksOf(int duration, int dotted)
{
    return durationLength(duration, dotted, Music::PlayTicksPerWhole).length;
}

int TDuration::ticks() const
{
    // Multiplying before dividing loses less to rounding: a triplet quaver is 128 * 2 / 3 = 85
    // ticks, where dividing first would give 84.
    if (inTuplet(*this))
        return baseTicks() * tupletRight / tupletLeft;
    // Without a complete tuplet the written length is also the sounding length.
    return baseTicks();
}

int TDuration::tupletSpanTicks() const
{
    // The span of the whole group and not of one member: for triplet quavers 128 * 2 = 256 ticks,
    // a crotchet. A tupletRight of 0 counts as 1.
    if (tupletBase == -1 || tupletLeft == 0)
        return baseTicks();
    return baseTicks() * (tupletRight != 0 ? tupletRight : 1);
}

float TDuration::wholeNoteFraction() const
{
    return float(baseTicks()) * tickFraction;
}

float TDuration::wholeNoteFractionWithTuplet() const
{
    // Works in floats, so a tuplet member keeps its fraction here, where ticks rounds down to
    // whole ticks.
    if (inTuplet(*this))
        return wholeNoteFraction() * float(tupletRight) / float(tupletLeft);
    return wholeNoteFraction();
}

void TDuration::setFromWholeNotes(float wholeNotes)
{
    // Only an exact match counts, and a match makes the value a note; the tuplet fields are left
    // as they were.
    for (const WholeNoteValue &value : wholeNoteValues) {
        if (value.wholeNotes == wholeNotes) {
            duration = value.duration;
            dotted = value.dotted;
            rest = false;
            return;
        }
    }
    // With no match only the code changes, to -1; dots and rest flag keep their old values.
    duration = -1;
}

int TDuration::countOf(const TDuration &unit) const
{
    // Whole-note fractions are ticks / 1024, so counting in ticks is exact.
    const int length = baseTicks();
    // Tuplets play no part in the count. A code of -1, as left by setFromWholeNotes, gives a
    // negative length, which the tests below answer with -1.
    const int unitLength = unit.baseTicks();
    if (length == 0)
        return 0;
    // A unit without length would never add up to anything.
    if (length < 0 || unitLength <= 0)
        return -1;
    // A dotted minim of 768 ticks holds three crotchets of 256, but a minim of 512 does not fit
    // evenly and gives -1.
    return length % unitLength == 0 ? length / unitLength : -1;
}

int TDuration::valueIndexOf(int duration)
{
    const int *found = std::find(std::begin(namedCodes), std::end(namedCodes), duration);
    // The position less one, so the breve gives -1 and the semibreve 0. Since -1 is a real index,
    // an unknown code gives -2, and callers test for values from -1 up.
    return found == std::end(namedCodes) ? -2 : int(found - std::begin(namedCodes)) - 1;
}

int durationValueIndex(const TDuration &duration)
{
    return TDuration::valueIndexOf(duration.duration);
}

int TDuration::durationOfValueIndex(int index)
{
    // The accepted range covers the eight entries of namedCodes, so index + 1 stays within 0 to 7.
    if (index < -1 || index > 6)
        return -1;
    return namedCodes[index + 1];
}

QString TDuration::durationName(int duration, bool rest, int dotted, int nameStyle)
{
    QString text;
    const int index = valueIndexOf(duration);
    if (index >= -1) {
        const NameRow &row = names[index + 1];
        const bool otherStyle = nameStyle == American || nameStyle == Fractional;
        // The American and fractional names apply only while the language is English; otherwise
        // the translated British name is used whatever the style.
        const bool englishStyle = otherStyle && TNamingPreferences::current().englishLanguage;
        // Dotted rests leave here with a whole phrase. English style names go on and are put
        // together below, as in "dotted quarter rest".
        if (rest && (dotted == 1 || dotted == 2) && !englishStyle)
            return translatedDuration(dottedRestNames[index + 1][dotted - 1]);
        if (englishStyle) {
            text = QLatin1String(nameStyle == American ? row.american : row.fractional)
                   + QLatin1String(rest ? " rest" : " note");
        } else {
            text = translatedDuration(rest ? row.britishRest : row.british);
        }
    }
    if (dotted == 1)
        return translatedDuration(QT_TRANSLATE_NOOP("TDuration", "dotted %1")).arg(text);
    if (dotted == 2)
        return translatedDuration(QT_TRANSLATE_NOOP("TDuration", "double dotted %1")).arg(text);
    return text;
}

int TDuration::settingsNameStyle()
{
    // A negative preference is raised to 0.
    return qMax(0, TNamingPreferences::current().durationNameStyle);
}

namespace {

// A value's name as a text's markup asks for it: alone, with its article
// or in the plural (the plural wins over the article).
QString durationPhrase(int code, bool rest, int nameStyle, bool article, bool plural)
{
    const int index = TDuration::valueIndexOf(code);
    const bool otherStyle = nameStyle == TDuration::American || nameStyle == TDuration::Fractional;
    // English style names have no phrase tables, so article and plural are added by hand. Unknown
    // codes must take this branch too, as they have no row in names.
    if (index < -1 || (otherStyle && TNamingPreferences::current().englishLanguage)) {
        QString text = TDuration::durationName(code, rest, 0, nameStyle);
        // "quarter note" becomes "quarter notes"; an empty name stays empty and gains no lone "s".
        if (plural)
            return text.isEmpty() ? text : text + QLatin1Char('s');
        // "eighth" is the one name in these styles that begins with an e, which gives "an eighth
        // note" beside "a quarter note".
        if (article && !text.isEmpty())
            return (text.startsWith(QLatin1Char('e')) ? QStringLiteral("an ") : QStringLiteral("a "))
                   + text;
        return text;
    }
    const NameRow &row = names[index + 1];
    if (plural)
        return translatedDuration(rest ? row.britishRestPlural : row.britishPlural);
    if (article)
        return translatedDuration(rest ? row.britishRestWithArticle : row.britishWithArticle);
    return translatedDuration(rest ? row.britishRest : row.british);
}

} // namespace

QString durationMarkupItemText(const QString &item, int nameStyle)
{
    int code = 0;
    bool plural = false;
    bool rest = false;
    bool article = false;
    int letterCase = 0;
    const QString durationKey = QStringLiteral("duration=");
    // The words may come in any order, and unknown ones are ignored. If several letter cases are
    // given, the last one wins.
    for (const QString &part : item.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString word = part.toLower();
        // A number that cannot be read becomes 0, which is no named code, so the resulting text is
        // empty.
        if (word.startsWith(durationKey))
            code = word.mid(durationKey.size()).toInt();
        else if (word == QLatin1String("plural"))
            plural = true;
        else if (word == QLatin1String("rest"))
            rest = true;
        else if (word == QLatin1String("number")) {
            // Only the American style changes, from "quarter note" to "1/4 note".
            if (nameStyle == TDuration::American)
                nameStyle = TDuration::Fractional;
        } else if (word == QLatin1String("upper"))
            letterCase = 1;
        else if (word == QLatin1String("sentence"))
            letterCase = 2;
        else if (word == QLatin1String("heading"))
            letterCase = 3;
        else if (word == QLatin1String("an_prefix"))
            article = true;
    }

    // "duration=4 plural" gives "quarter notes" in the American style with English, and otherwise
    // the translation of "crotchets".
    QString text = durationPhrase(code, rest, nameStyle, article, plural);
    if (letterCase == 1) {
        text = text.toUpper();
    } else if (letterCase >= 2 && !text.isEmpty()) {
        // Needs a first character, hence the test for an empty text above.
        text[0] = text.at(0).toUpper();
        // A heading also raises the second word, so "quarter note" becomes "Quarter Note".
        if (letterCase == 3 && nameStyle > 0)
            text.replace(QLatin1String(" n"), QLatin1String(" N"));
    }
    return text;
}

QString expandDurationMarkup(const QString &text, int nameStyle)
{
    return expandMarkup(text, nameStyle);
}

QByteArray expandDurationMarkupUtf8(const QByteArray &text, int nameStyle)
{
    return expandMarkup(text, nameStyle);
}

void TDuration::sortByLength(QList<TDuration> &durations)
{
    // The sort is stable, so entries equal in length and in rest flag keep their order.
    std::stable_sort(durations.begin(), durations.end(),
                     [](const TDuration &a, const TDuration &b) {
                         const int aTicks = a.baseTicks();
                         const int bTicks = b.baseTicks();
                         // At equal length a note goes before a rest.
                         return aTicks < bTicks || (aTicks == bTicks && !a.rest && b.rest);
                     });
}

void exactDivisors(const QList<TDuration> &from, QList<TDuration> &out, const TDuration &d)
{
    // The out list must not be the same object as from, which would be emptied before it is read.
    out.clear();
    for (const TDuration &candidate : from) {
        // The limit of 1 shuts out both the -1 for an uneven fit and the 0 for a d without length.
        // A count of 1 passes, so a different duration of equal length is kept.
        if (candidate != d && d.countOf(candidate) >= 1)
            out.append(candidate);
    }
}

bool durationNotLonger(int a, int b)
{
    // Codes grow as notes get shorter, so 8 against 4 is true by a >= b. The breve's code breaks
    // that rule and is handled by name; equal codes are settled first, so that a breve is not
    // longer than itself.
    if (a == b)
        return true;
    if (a == Music::Breve)
        return false;
    return a >= b || b == Music::Breve;
}

int longerDuration(int code)
{
    switch (code) {
    case Music::Breve:
        return 0;
    case Music::WholeNote:
        return Music::Breve;
    default:
        // Halving the code doubles the length: 8 becomes 4. The semibreve needs its own case,
        // since 1 / 2 would give 0, the answer for "nothing longer".
        return code / 2;
    }
}

bool durationNotShorter(int a, int b)
{
    // The mirror of durationNotLonger, with the breve again set apart because its code does not
    // fit the order.
    if (a == Music::Breve || a == b)
        return true;
    return b != Music::Breve && b >= a;
}

int durationCount(int longer, int shorter)
{
    if (longer == shorter)
        return 1;
    // A breve is two semibreves, so it holds 2 * 4 = 8 crotchets.
    if (longer == Music::Breve)
        return 2 * shorter;
    // A crotchet holds 16 / 4 = 4 semiquavers. The arguments must be in the named order, as 4 / 16
    // would give 0.
    return shorter / longer;
}

int shorterDuration(int code)
{
    switch (code) {
    // The demi-semiquaver ends the sequence with 0, although namedCodes goes on to 64.
    case Music::ThirtySecondNote:
        return 0;
    // Doubling the breve's code would not give a note value, so its successor is named.
    case Music::Breve:
        return Music::WholeNote;
    default:
        return code * 2;
    }
}

TDurationLength durationLength(int code, int dots, int whole)
{
    TDurationLength result;
    // Code 0 has no length, and leaving here also keeps it out of the division below.
    if (code == 0)
        return result;
    result.length = code == Music::Breve ? whole * 2 : whole / code;
    result.lastAddition = result.length;
    // Each dot adds half of what was added before: code 4 with two dots and a whole of 1024 gives
    // 256 + 128 + 64 = 448. The loop ends early once the halves reach 0.
    for (int dot = 0; dot < dots && result.lastAddition != 0; ++dot) {
        result.lastAddition /= 2;
        result.length += result.lastAddition;
    }
    return result;
}

int notationToPlayTicks(int ticks)
{
    // The product is formed in 64 bits so that a large tick count does not overflow, and the
    // division comes last to keep precision; a remainder is cut off.
    return int(qint64(ticks) * Music::PlayTicksPerWhole / Music::NotationTicksPerWhole);
}

int playToNotationTicks(int ticks)
{
    // The same steps in reverse. Because remainders are cut off, a value converted there and back
    // can come out smaller in size.
    return int(qint64(ticks) * Music::NotationTicksPerWhole / Music::PlayTicksPerWhole);
}
