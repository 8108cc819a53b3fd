/*
 * Converts the notation enumerations to and from text through one name table per enumeration. Each
 * overloaded pair forwards to the two templates, which use an enumerator's number as the index
 * into its table. Text styles add numbered user styles, mouse modes accept some extra spellings,
 * and play modes are handled as a set of bits. Because files hold these names, changing a string
 * here makes text written earlier unreadable unless the old spelling is still accepted.
 */
#include "notation/geometry/notationnames.h"

#include <QStringList>

namespace {

// A value outside the table gives an empty string instead of reading past the array. N is deduced
// from the table, so adding a name extends the range by itself.
template<typename Enum, int N>
QString notationNameIn(const char *const (&names)[N], Enum value)
{
    const int index = static_cast<int>(value);
    return index >= 0 && index < N ? QString::fromLatin1(names[index]) : QString();
}

// The position of the match becomes the value, so "Natural" at index 3 in the accidental table
// gives 3. value is written only on a match, which the callers rely on to leave their output alone
// after a failure. Enum may also be plain int, as parsePlayModeNames uses it.
template<typename Enum, int N>
bool parseIn(const char *const (&names)[N], const QString &text, Enum &value)
{
    for (int i = 0; i < N; ++i) {
        if (text == QLatin1String(names[i])) {
            value = static_cast<Enum>(i);
            return true;
        }
    }
    return false;
}

// In this and the following tables the order must match the enumerators exactly. Inserting a name
// in the middle shifts the meaning of those after it, and the compiler does not notice.
const char *const accidentalNames[] = {"None", "DoubleFlat", "Flat", "Natural", "Sharp",
                                       "DoubleSharp"};
const char *const barLineNames[] = {"Single", "Double", "DoubleThickLeft", "DoubleThickRight",
                                    "None"};
const char *const clefNames[] = {"Treble", "Bass", "Alto", "Tenor", "None", "Percussion"};
const char *const textStyleNames[] = {"ClefOctaveTop", "ClefOctaveBottom", "PartName",
                                      "PartLabel",     "TupletAbove",      "TupletBelow",
                                      "TupletStem"};
const char *const justificationNames[] = {"SingleNone", "SingleLeft", "SingleMiddle", "Single",
                                          "Multi"};
const char *const editModeNames[] = {"Normal", "Editable", "Highlight"};
// Library questions store these modes by number, so new modes belong at the end, here and in the
// enumeration.
const char *const mouseModeNames[] = {
    "Nothing",           "HighlightEventFG",   "HighlightEventBG",     "EditingNotes",
    "EditingChords",     "EditingBarLines",    "EditingKeySig",        "EditingBeamingHard",
    "EditingBeamingEasy", "SelectTimeSig",     "SelectToPlay",         "SelectToDelete",
    "SelectToClear",     "SelectSticky",       "EditingFiguredChords", "EditingJazzChords",
    "DrillFiguredChords", "DrillJazzChords",   "DrillSelectAnswerPart"};
const char *const positionNames[] = {"None", "Only", "Start", "Middle", "End"};
const char *const stemNames[] = {"Either", "Down", "Up"};
const char *const vAlignNames[] = {"Top", "Middle", "Bottom"};
// Indexed by bit position, not by flag value: "Measure" is at index 3 because pmMeasure is 8, or 1
// << 3.
const char *const playModeNameList[] = {"All",   "Part",  "Bar",  "Measure",
                                        "Voice", "Event", "Note", "Pitch"};

const QLatin1String userStylePrefix("USER");
constexpr int firstUserStyle = static_cast<int>(TNotationTextStyle::FirstUser);

} // namespace

QString notationName(TNotationAccidentalType value) { return notationNameIn(accidentalNames, value); }
bool parseNotationName(const QString &text, TNotationAccidentalType &value)
{
    return parseIn(accidentalNames, text, value);
}

QString notationName(TNotationBarLineType value) { return notationNameIn(barLineNames, value); }
bool parseNotationName(const QString &text, TNotationBarLineType &value)
{
    return parseIn(barLineNames, text, value);
}

QString notationName(TClefTypeClass::Type value) { return notationNameIn(clefNames, value); }
bool parseNotationName(const QString &text, TClefTypeClass::Type &value)
{
    return parseIn(clefNames, text, value);
}

QString notationName(TNotationTextStyle value)
{
    const int style = static_cast<int>(value);
    // User styles are split off first because they lie beyond the table: 103 becomes "USER3".
    // Numbers between the last built-in style, 6, and 100 have no name and give an empty string.
    if (style >= firstUserStyle)
        return userStylePrefix + QString::number(style - firstUserStyle);
    return notationNameIn(textStyleNames, value);
}

bool parseNotationName(const QString &text, TNotationTextStyle &value)
{
    // No built-in name begins with the prefix, so testing it first hides none of them. "USER3"
    // gives 103, while "USER" alone fails because an empty remainder is not a number.
    if (text.startsWith(userStylePrefix)) {
        bool ok = false;
        const int n = text.mid(userStylePrefix.size()).toInt(&ok);
        if (!ok)
            return false;
        value = static_cast<TNotationTextStyle>(firstUserStyle + n);
        return true;
    }
    return parseIn(textStyleNames, text, value);
}

QString notationName(TNotationJustification value) { return notationNameIn(justificationNames, value); }
bool parseNotationName(const QString &text, TNotationJustification &value)
{
    return parseIn(justificationNames, text, value);
}

QString notationName(TNotationEditMode value) { return notationNameIn(editModeNames, value); }
bool parseNotationName(const QString &text, TNotationEditMode &value)
{
    return parseIn(editModeNames, text, value);
}

QString notationName(TNotationMouseMode value) { return notationNameIn(mouseModeNames, value); }
bool parseNotationName(const QString &text, TNotationMouseMode &value)
{
    // A missing mode counts as a successful parse, unlike in the other overloads, where empty text
    // fails.
    if (text.isEmpty()) {
        value = TNotationMouseMode::Nothing;
        return true;
    }
    // This spelling and the next are accepted for reading only. notationName writes the table's
    // name, so "FiguredEdit" comes back as "EditingFiguredChords" once saved.
    if (text == QLatin1String("FiguredEdit")) {
        value = TNotationMouseMode::EditingFiguredChords;
        return true;
    }
    if (text == QLatin1String("JazzChordEdit")) {
        value = TNotationMouseMode::EditingJazzChords;
        return true;
    }
    return parseIn(mouseModeNames, text, value);
}

QString notationName(TDuration::NotationPosition value) { return notationNameIn(positionNames, value); }
bool parseNotationName(const QString &text, TDuration::NotationPosition &value)
{
    return parseIn(positionNames, text, value);
}

QString notationName(TNotationStemDirection value) { return notationNameIn(stemNames, value); }
bool parseNotationName(const QString &text, TNotationStemDirection &value)
{
    return parseIn(stemNames, text, value);
}

QString notationName(TNotationVAlign value) { return notationNameIn(vAlignNames, value); }
bool parseNotationName(const QString &text, TNotationVAlign &value)
{
    return parseIn(vAlignNames, text, value);
}

QString playModeNames(int modes)
{
    QStringList names;
    // Bits above the eight named ones are ignored, and no set bit gives an empty string. For
    // example, 47 has bits 0, 1, 2, 3 and 5 set and gives "All Part Bar Measure Event".
    for (int bit = 0; bit < 8; ++bit) {
        if (modes & (1 << bit))
            names.append(QString::fromLatin1(playModeNameList[bit]));
    }
    return names.join(QLatin1Char(' '));
}

bool parsePlayModeNames(const QString &text, int &modes)
{
    // The flags are collected in a local so that an unknown name leaves modes untouched, even
    // after valid names before it. Order and repetition do not matter: "Part All Part" gives 3.
    // Empty text succeeds with 0.
    int result = 0;
    const QStringList pieces = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &piece : pieces) {
        int bit = -1;
        if (!parseIn(playModeNameList, piece, bit))
            return false;
        result |= 1 << bit;
    }
    modes = result;
    return true;
}
