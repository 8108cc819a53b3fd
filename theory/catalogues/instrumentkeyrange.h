#ifndef THEORY_CATALOGUES_INSTRUMENTKEYRANGE_H
#define THEORY_CATALOGUES_INSTRUMENTKEYRANGE_H

#include "theory/cleftype.h"
#include "theory/interval.h"
#include "theory/key.h"
#include "theory/pitch.h"
#include "theory/pitchrange.h"

#include <QList>
#include <QString>

class TInstrument;

// The pitch of a compass text: a note text ("Bb", "F#") followed by one
// octave digit, with C4 as middle C. The note name stays nnNone when the
// text before the digit names no note; a last character that is no digit
// counts as 0, and an empty text gives (nnNone, octave 1).
TPitch pitchFromRangeText(const QString &text);

// One key an instrument is built in (the B flat clarinet, the A clarinet):
// its clefs, its professional and regular compass in sounding pitch and
// how its written part lies above the sounding one.
class TInstrumentKeyRange
{
public:
    TPitch rangePitch(bool professional, bool start) const;
    int rangeMidiNumber(bool professional, bool start) const;
    TPitchRange pitchRange(bool professional) const;
    bool hasAllRanges() const;
    bool sameRanges() const;

    TClefTypeClass::Type defaultClef() const;
    TClefTypeClass::Type upperClef() const;
    TClefTypeClass::Type lowerClef() const;
    // Upper and lower clef, both treble when either is missing; answers
    // whether the range reads treble clef.
    bool clefPair(TClefTypeClass::Type &upper, TClefTypeClass::Type &lower) const;
    QList<TClefTypeClass::Type> clefs() const;
    TClefTypeClass::Type randomClef() const;
    // The key the part is written in for music sounding in concertKey.
    TKey writtenKey(const TKey &concertKey) const;

    // The interval from the key's tonic below middle C up to middle C.
    static TIntervalNameClass::Type transpositionOf(const TKey &key);

    TKey key = TKey::cMajor();
    int INSTRUMENT_KEY_RANGE_NUM = 0;
    int INSTRUMENT_NUM = 0;
    bool CLEF_TREBLE = false;
    bool CLEF_ALTO = false;
    bool CLEF_TENOR = false;
    bool CLEF_BASS = false;
    bool COMMON = false;
    QString RANGE_PRO_START;
    QString RANGE_PRO_FINISH;
    QString RANGE_REG_START;
    QString RANGE_REG_FINISH;
    int OCTAVE = 0;
    QString LESSON_SOUNDS_NOTE;
    bool ADD_KEY_TO_NAME = false;
    TIntervalNameClass::Type transposition = TIntervalNameClass::intNone;
    TInstrument *owner = nullptr;
};

using TInstrumentKeyRanges = QList<TInstrumentKeyRange *>;

// Look-ups over an instrument's key ranges.
TInstrumentKeyRange *findKeyRange(const TInstrumentKeyRanges &ranges, int number);
TInstrumentKeyRange *randomKeyRange(const TInstrumentKeyRanges &ranges);
bool hasKeyWithTonic(const TInstrumentKeyRanges &ranges, TNoteName tonic);
bool hasFullRanges(const TInstrumentKeyRanges &ranges);
bool hasKeyAccidentals(const TInstrumentKeyRanges &ranges);
bool hasOctaveShift(const TInstrumentKeyRanges &ranges);

#endif // THEORY_CATALOGUES_INSTRUMENTKEYRANGE_H
