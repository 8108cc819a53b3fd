#ifndef NOTATION_MODEL_NOTATIONKEYSIG_H
#define NOTATION_MODEL_NOTATIONKEYSIG_H

#include "notation/model/notationaccidentallist.h"
#include "theory/keysignature.h"

#include <QCoreApplication>

class INotationReader;
class INotationWriter;
struct TNotationHover;

// The key signature of a measure: a standard one built from a count and a
// kind, or a free one whose accidentals a student places one at a time and
// which can then be checked against the expected key.
class TNotationKeySig : public TNotationAccidentalList
{
    Q_DECLARE_TR_FUNCTIONS(TNotationKeySig)

public:
    enum Kind { Sharps = 0, Flats = 1, Free = 2 };
    static constexpr int maxShown = 7;

    TNotationKeySig() = default;
    TNotationKeySig(const TNotationKeySig &other);
    TNotationKeySig &operator=(const TNotationKeySig &) = delete;

    // The background, then the accidentals.
    void draw(TCanvas *canvas, int x, int y) override;
    // The accidentals' bounds widened by the gap on both sides.
    void layout(bool children) override;

    void copyFrom(const TNotationKeySig &other);
    TKeySignature keySignature() const;
    void setKeySignature(const TKeySignature &key);
    void rebuild() { setStandard(keyCount, kind); }
    void setStandard(int count, int newKind);
    // Keeps every accidental's place on the staff and takes its pitch on
    // the clef.
    void moveToClef(TClefTypeClass::Type clef);
    void setAccidentals(int count, int type, const QList<int> &positions);
    // The accidentals in key order when they are standard ones of that
    // kind, else -1.
    int standardCount(int ofKind) const;
    // Adds, changes or (at the same pitch) removes the accidental at the
    // index; false for a pitch more than 40 units from the middle line.
    bool editAccidental(TNoteName name, int octave, int index, bool insert);
    static void clampEditPitch(TNoteName &name, int &octave, TClefTypeClass::Type clef);
    int insertX(TNoteName name, int octave, int index, bool after, bool &samePitch) const;
    // Marks each accidental right (black) or wrong (red).
    bool checkAnswer(const TKeySignature &expected, int &total, int &wrong);
    void hitAccidental(int x, int y, TNotationHover &hit) const;
    void layoutAccidentals();

    // The "keySigEdit" element; empty on success, else the message.
    void write(INotationWriter *writer) const;
    QString read(INotationReader *reader);

    TClefTypeClass::Type clefType = TClefTypeClass::ctTreble;
    // TNotationEditMode.
    int editMode = 0;
    int gap = 0;
    int keyCount = 0;
    int kind = Free;

private:
    TNotationAccidental *addAccidental(int type, int position);
    void setPitchAt(TNotationAccidental *accidental, int type, int position) const;
    int standardPosition(int ofKind, int i) const;
    QString readAccidental(INotationReader *reader);
};

#endif // NOTATION_MODEL_NOTATIONKEYSIG_H
