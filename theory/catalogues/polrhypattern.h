#ifndef THEORY_CATALOGUES_POLRHYPATTERN_H
#define THEORY_CATALOGUES_POLRHYPATTERN_H

#include <QByteArray>
#include <QString>

// A polyrhythm: a two-part rhythm in notation, one part per hand, with a
// default tempo range in beats per minute.
class TPolRhyPattern
{
public:
    static constexpr int DefaultTempo = 90;
    // The parts of the score: the right hand, then the left.
    static constexpr int HandCount = 2;
    // The General MIDI percussion keys the hands sound as: hand clap for
    // the right, cowbell for the left.
    static constexpr int RightHandDrum = 39;
    static constexpr int LeftHandDrum = 56;

    // The shown name becomes the translation of the stored name.
    void retranslate();

    int number = 0;
    QString shownName;
    QString storedName;
    int defaultTempoMin = DefaultTempo;
    int defaultTempoMax = DefaultTempo;
    // The score in any form that the notation model loads.
    QByteArray notation;
};

#endif // THEORY_CATALOGUES_POLRHYPATTERN_H
