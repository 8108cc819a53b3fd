#ifndef SOUND_NOTEINSTRUMENT_H
#define SOUND_NOTEINSTRUMENT_H

class QObject;
class TPitch;

// An on-screen instrument as the note input hub sees it: a widget of a
// higher layer that shows the notes played elsewhere as sounding. The hub
// connects to the note signal of its object by signature.
class TNoteInstrument
{
public:
    virtual ~TNoteInstrument() = default;

    // The widget itself, whose note signal the hub connects.
    virtual QObject *instrumentObject() = 0;
    // Shows the note as sounding in the given state, or clears it.
    virtual void showNoteOn(const TPitch &pitch, int state) = 0;
    virtual void showNoteOff(const TPitch &pitch) = 0;

protected:
    TNoteInstrument() = default;
    TNoteInstrument(const TNoteInstrument &) = default;
    TNoteInstrument &operator=(const TNoteInstrument &) = default;
};

#endif // SOUND_NOTEINSTRUMENT_H
