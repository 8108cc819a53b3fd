#ifndef NOTATION_GEOMETRY_STAFFARITHMETIC_H
#define NOTATION_GEOMETRY_STAFFARITHMETIC_H

#include "notation/geometry/notationrecords.h"
#include "theory/cleftype.h"
#include "theory/keysignature.h"
#include "theory/musicconstants.h"
#include "theory/notename.h"

// Shared arithmetic of the notation model. Staff positions count 5 units
// per diatonic step, 0 on the middle line, smaller upwards.

// The clef table; ctNone has the zero row (the position rules use the
// treble row in its place).
int clefGlyph(TClefTypeClass::Type clef);
int clefGlyphY(TClefTypeClass::Type clef);
int clefMiddleC(TClefTypeClass::Type clef);
// Key-signature accidental i (0..6) in key order.
int clefFlatPosition(TClefTypeClass::Type clef, int i);
int clefSharpPosition(TClefTypeClass::Type clef, int i);
TClefTypeClass::Type clefForTables(TClefTypeClass::Type clef);

// Unpitched notes sit at 20 (place 1), -20 (place 2) or on the middle line.
int staffPosition(TNoteName name, int octave, bool unpitched, TClefTypeClass::Type clef,
                  int unpitchedPlace);
// The natural note at a height (the negated staff position), clamped to
// C octave 1 .. B octave 9.
void noteAtHeight(int height, TClefTypeClass::Type clef, TNoteName &name, int &octave);
int diatonicStep(int octave, TNoteName name);
inline int letterIndex(int name) { return name / 5; }
inline int alterationIndex(int name) { return name % 5; }
inline int accidentalTypeOf(int name) { return name % 5 + 1; }
inline TNoteName noteNameWithAccidental(int name, int alteration)
{
    return static_cast<TNoteName>(alteration + (name / 5) * 5);
}
// A MusicXML step ("A".."G") and alter (-2..2); nnNone for any other step.
TNoteName noteFromLetter(const QString &step, int alteration);
inline bool isOnSpace(int position) { return position % 10 != 0; }

// The alteration index (0 double flat .. 4 double sharp) in force per octave
// (1..9) and letter within one bar.
struct TNotationAccidentalState
{
    static constexpr int firstOctave = 1;
    static constexpr int lastOctave = 9;
    int cells[lastOctave + 1][Music::LettersPerOctave] = {};

    static bool holdsOctave(int octave) { return octave >= firstOctave && octave <= lastOctave; }
};
// kind: 0 sharps, 1 flats, 2 none.
void initAccidentalState(TNotationAccidentalState &state, int kind, int count);
void copyAccidentalState(const TNotationAccidentalState &from, TNotationAccidentalState &to);

// The code and dots of a length in ticks; false when no plain, dotted or
// double-dotted value has it.
bool durationFromLength(int ticks, int &code, int &dots);
// Lengths of a time signature of the catalogue (ts44 for tsNone callers).
int barTicks(int timeSig, int *remainder = nullptr);
int beatCount(int timeSig);
int beatType(int timeSig);
int beatTicks(int timeSig);

TKeySignature toKeySignature(int count, int kind);
void fromKeySignature(const TKeySignature &key, int &count, int &kind);
int signedKeyCount(int count, int kind);
// False (and the pair untouched) outside -7..7.
bool fromSignedKeyCount(int value, int &count, int &kind);

// The stem direction (1 Down, 2 Up) and length for a chord; the caller adds
// the chord's span.
void stemDirectionAndLength(int requested, const TPositionStats &stats, bool fixed, int code,
                            bool hasFlag, int &direction, int &length);

int zoomIn(int zoom);
int zoomOut(int zoom);
// The zoom step nearest to the zoom (the lower of two as near); 100 for a
// zoom outside the steps.
int nearestZoomStep(int zoom);
inline int compareSign(int d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

#endif // NOTATION_GEOMETRY_STAFFARITHMETIC_H
