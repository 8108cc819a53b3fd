#ifndef THEORY_NOTES_MIDIPLAYCOMPAREPITCH_H
#define THEORY_NOTES_MIDIPLAYCOMPAREPITCH_H

#include <QCoreApplication>
#include <QString>

// The outcome of comparing an answered note list with the expected one:
// how many notes were right, respelled, in another octave, wrong or extra.
// The comparisons add to the counters, so compare into a fresh record.
class TMidiPlayComparePitch
{
    Q_DECLARE_TR_FUNCTIONS(TMidiPlayComparePitch)

public:
    bool isRightButSpelling() const;
    bool isRightButOctave() const;
    // How far the answer lies off by octaves; empty when it does not.
    QString octaveErrorText() const;

    bool byMidiNumber = true;
    // The first expected note was given to the student and is not compared.
    bool ignoreFirst = false;
    int respelledCount = 0;
    int extraCount = 0;
    int wrongCount = 0;
    int noteCount = 0;
    int rightCount = 0;
    int otherOctaveCount = 0;
    // Answer octave minus expected octave at the first other-octave note.
    int octaveOffset = 0;
};

#endif // THEORY_NOTES_MIDIPLAYCOMPAREPITCH_H
