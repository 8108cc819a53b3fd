#ifndef THEORY_KEY_H
#define THEORY_KEY_H

#include "core/base/inttextlist.h"
#include "theory/interval.h"
#include "theory/keysignature.h"
#include "theory/notename.h"
#include "theory/pitch.h"
#include "theory/scadeg.h"
#include "theory/tonality.h"

#include <array>

// A key: tonality and key signature. Its degree tables spell every scale
// degree; the packed key code tonality × 256 + (signed count + 7) is how
// choices, key events and searches carry it.
class TKey
{
    Q_GADGET
    Q_PROPERTY(TKeySignature keySignature READ getKeySignature WRITE setKeySignature)
    Q_PROPERTY(TTonalityClass::Type keyTonality READ getKeyTonality WRITE setKeyTonality)

public:
    using DegreeRow = std::array<TNoteName, 7>;

    TKey() = default;
    TKey(TTonalityClass::Type tonality, const TKeySignature &signature)
        : keySignature(signature), keyTonality(tonality)
    {}
    TKey(TTonalityClass::Type tonality, int accidentals, bool sharps)
        : keySignature(accidentals, sharps), keyTonality(tonality)
    {}

    static TKey cMajor() { return TKey(TTonalityClass::tonMajor, 0, true); }
    static TKey cMinor() { return TKey(TTonalityClass::tonHarmonicMinor, 3, false); }
    static TKey aMinor() { return TKey(TTonalityClass::tonHarmonicMinor, 0, true); }
    static TKey fromSignedAccidentals(int count, TTonalityClass::Type tonality);
    static TKey fromCode(int code);
    static TKey fromTonic(TTonalityClass::Type tonality, TNoteName tonic);
    static TKey randomKey();
    // The fifteen signed key signatures from seven sharps down to seven
    // flats, worded for a choice list.
    static TIntTextList keySignatureChoices();

    const TKeySignature &getKeySignature() const { return keySignature; }
    void setKeySignature(const TKeySignature &value)
    {
        if (keySignature != value)
            keySignature = value;
    }
    TTonalityClass::Type getKeyTonality() const { return keyTonality; }
    void setKeyTonality(TTonalityClass::Type value)
    {
        if (keyTonality != value)
            keyTonality = value;
    }

    int code() const;
    bool isValid() const;
    TKey relativeKey() const;
    void setRandom(bool major, int maxAccidentals);

    // Notes and degrees
    DegreeRow degreeTable() const;
    TNoteName tonicNoteName() const;
    TNoteName degreeNoteName(int degree) const;
    TNoteName noteName(const TScaDeg &degree) const;
    QString tonicDisplayText() const;
    QString name() const;
    int tonicPitchClass() const;
    // Semitones from C up to the tonic of a major key, or from A up to the
    // tonic of a minor one: how far a backing written in C major or A minor
    // moves into this key.
    int semitonesFromC() const;
    int degreeOfNoteName(TNoteName name) const;
    int degreeOfExactNoteName(TNoteName name) const;
    int degreeOfPitchClass(int midi) const;
    TNoteName noteOfLetter(TNoteName name) const;
    TScaDeg scaDegOfNoteName(TNoteName name) const;
    TNoteName spellInKey(TNoteName name) const;
    TIntervalNameClass::Type intervalFromTonic(const TScaDeg &degree) const;
    bool sameDegreePitchClass(const TScaDeg &a, const TScaDeg &b) const;
    TPitch pitchOfDegree(int midi, const TScaDeg &degree) const;
    TPitch pitchOfDegreeNear(const TPitch &start, const TScaDeg &from, const TScaDeg &to) const;
    TNoteName moveNoteByDegrees(TNoteName name, int steps, bool down, int *octaves) const;

    // Key signatures for a given note
    int accidentalsForDegreeNote(TNoteName name, int degree) const;
    int accidentalsForTonic(TNoteName name) const;
    int accidentalsForDegreeLetter(TNoteName name, int degree) const;
    TNoteName setTonic(TNoteName tonic, int degree);
    TKey transposed(TIntervalNameClass::Type interval, TDirectionClass::Type direction,
                    int tonality) const;
    bool useSharps() const;

    bool operator==(const TKey &other) const
    {
        return keySignature == other.keySignature && keyTonality == other.keyTonality;
    }
    bool operator!=(const TKey &other) const { return !(*this == other); }

    TKeySignature keySignature;
    TTonalityClass::Type keyTonality = TTonalityClass::tonNone;

private:
    int numSteps() const;
    // The first of the tonality's degrees whose note matches, 1-based; -1 when none.
    template <typename Predicate>
    int firstDegreeWhere(Predicate matches) const;
};

Q_DECLARE_METATYPE(TKey)

// A key's name in the program language's own system: "Eb Major", "Es-Dur",
// "mi bémol majeur".
QString keyNameText(TNoteName tonic, TTonalityClass::Type tonality);

TIntTextList noteNameChoices();
TIntTextList keyChoices();

#endif // THEORY_KEY_H
