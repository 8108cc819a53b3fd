#ifndef THEORY_GENERATORS_MELODY_MELNOTE_H
#define THEORY_GENERATORS_MELODY_MELNOTE_H

#include "theory/duration.h"
#include "theory/generators/melody/melscadeg.h"
#include "theory/notename.h"

#include <QString>

// One note or rest of a generated melody or rhythm: its duration, its
// pitch as a scale degree, and the note name and octave it sounds as.
class TMel_Note : public TDuration
{
public:
    static constexpr int DefaultOctave = 5;

    TMel_Note() : TDuration(1, 0, false) {}
    // A note made from a parsed rhythm: the duration part, no pitch yet.
    TMel_Note(const TDuration &duration, int fragmentIndex)
        : TDuration(duration), scaDeg(-1, 0, -1), fragmentIndex(fragmentIndex)
    {}

    TDuration durationPart() const { return *this; }
    void setDurationPart(const TDuration &duration) { TDuration::operator=(duration); }
    void setPitch(TNoteName name, int octave)
    {
        noteName = name;
        noteOctave = octave;
    }

    TMel_ScaDeg scaDeg;
    // Index of the rhythm fragment the note came from in the bar.
    int fragmentIndex = 0;
    TNoteName noteName = TNoteNameClass::nnNone;
    int noteOctave = DefaultOctave;
    // How the pitch generation chose the pitch.
    QString marker;
};

#endif // THEORY_GENERATORS_MELODY_MELNOTE_H
