#ifndef NOTATION_GEOMETRY_NOTATIONNAMES_H
#define NOTATION_GEOMETRY_NOTATIONNAMES_H

#include "theory/cleftype.h"
#include "theory/duration.h"

#include <QString>

// The enumerations of the notation model. Those with names are written to
// and read from notation files and the score's settings by these names;
// parsing is exact and case-sensitive and leaves the value alone on failure.

enum class TNotationAccidentalType : int { None, DoubleFlat, Flat, Natural, Sharp, DoubleSharp };
enum class TNotationBarLineType : int { Single, Double, DoubleThickLeft, DoubleThickRight, None };
enum class TNotationDivisionKind : int {
    InstrumentName, Brace, Bracket, SystemLine, RepeatLeft, Clef, KeySig, TimeSig, Event,
    ClefChange, RepeatRight, BarLine, KeySigChange
};
// 100 + n is the user style n.
enum class TNotationTextStyle : int {
    ClefOctaveTop, ClefOctaveBottom, PartName, PartLabel, TupletAbove, TupletBelow, TupletStem,
    FirstUser = 100
};
enum class TNotationHAlign : int { Left, Center, Right };
enum class TNotationVAlign : int { Top, Middle, Bottom };
enum class TNotationJustification : int { SingleNone, SingleLeft, SingleMiddle, Single, Multi };
enum class TNotationEditMode : int { Normal, Editable, Highlight };
// The library questions store modes by number. 1 (HighlightEventFG) toggles
// the clicked event's highlight in the highlight colour, as the key of a
// highlight question is marked; 2 (HighlightEventBG) toggles it over a
// background of that colour, as the student answers; 10 (SelectToPlay)
// hovers the selection levels that the score's play mode allows and plays
// the hovered selection on a click.
enum class TNotationMouseMode : int {
    Nothing, HighlightEventFG, HighlightEventBG, EditingNotes, EditingChords, EditingBarLines,
    EditingKeySig, EditingBeamingHard, EditingBeamingEasy, SelectTimeSig, SelectToPlay,
    SelectToDelete, SelectToClear, SelectSticky, EditingFiguredChords, EditingJazzChords,
    DrillFiguredChords, DrillJazzChords, DrillSelectAnswerPart
};
enum class TNotationStemDirection : int { Either, Down, Up };
// Bit flags; a set of them is written as a list of names. The play modes the
// library questions give a score: 3 the whole score or one part, 15 also a
// bar or one measure, 47 also a single event.
enum TNotationPlayMode : int {
    pmAll = 1, pmPart = 2, pmBar = 4, pmMeasure = 8, pmVoice = 16, pmEvent = 32, pmNote = 64,
    pmPitch = 128
};

QString notationName(TNotationAccidentalType value);
bool parseNotationName(const QString &text, TNotationAccidentalType &value);
QString notationName(TNotationBarLineType value);
bool parseNotationName(const QString &text, TNotationBarLineType &value);
QString notationName(TClefTypeClass::Type value);
bool parseNotationName(const QString &text, TClefTypeClass::Type &value);
// "USER" followed by n for the user style n.
QString notationName(TNotationTextStyle value);
bool parseNotationName(const QString &text, TNotationTextStyle &value);
QString notationName(TNotationJustification value);
bool parseNotationName(const QString &text, TNotationJustification &value);
QString notationName(TNotationEditMode value);
bool parseNotationName(const QString &text, TNotationEditMode &value);
// Parsing also takes an empty text as Nothing and the two older names of
// the chord editing modes.
QString notationName(TNotationMouseMode value);
bool parseNotationName(const QString &text, TNotationMouseMode &value);
QString notationName(TDuration::NotationPosition value);
bool parseNotationName(const QString &text, TDuration::NotationPosition &value);
QString notationName(TNotationStemDirection value);
bool parseNotationName(const QString &text, TNotationStemDirection &value);
QString notationName(TNotationVAlign value);
bool parseNotationName(const QString &text, TNotationVAlign &value);

// The set bits' names in ascending order, separated by single spaces.
QString playModeNames(int modes);
// Any run of spaces separates names; fails on the first unknown one.
bool parsePlayModeNames(const QString &text, int &modes);

#endif // NOTATION_GEOMETRY_NOTATIONNAMES_H
