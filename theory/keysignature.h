#ifndef THEORY_KEYSIGNATURE_H
#define THEORY_KEYSIGNATURE_H

#include <QMetaType>
#include <QObject>

// A key signature: 0..7 sharps or flats. With no accidentals the flag still
// selects the table side and the spelling choice of the key.
class TKeySignature
{
    Q_GADGET
    Q_PROPERTY(int accidentals READ getAccidentals WRITE setAccidentals)
    Q_PROPERTY(bool sharps READ getSharps WRITE setSharps)

public:
    TKeySignature(int accidentals = 0, bool sharps = true)
        : accidentals(accidentals), sharps(sharps)
    {}

    int getAccidentals() const { return accidentals; }
    void setAccidentals(int value)
    {
        if (accidentals != value)
            accidentals = value;
    }
    bool getSharps() const { return sharps; }
    void setSharps(bool value)
    {
        if (sharps != value)
            sharps = value;
    }

    bool isValid() const { return accidentals >= 0 && accidentals <= 7; }
    // Sharps count up, flats down: -7..7.
    int signedAccidentals() const { return sharps ? accidentals : -accidentals; }

    bool operator==(const TKeySignature &other) const
    {
        return accidentals == other.accidentals && sharps == other.sharps;
    }
    bool operator!=(const TKeySignature &other) const { return !(*this == other); }

    int accidentals;
    bool sharps;
};

Q_DECLARE_METATYPE(TKeySignature)

#endif // THEORY_KEYSIGNATURE_H
