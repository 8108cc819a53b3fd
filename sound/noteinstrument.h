#ifndef SOUND_NOTEINSTRUMENT_H
#define SOUND_NOTEINSTRUMENT_H

#include "theory/notename.h"

#include <QMetaObject>

#include <functional>

class QObject;
class TPitch;

// An on-screen instrument as the note input hub sees it: a widget of a
// higher layer that shows the notes played elsewhere as sounding and tells
// the hub the notes played on it.
class TNoteInstrument
{
public:
    // A note went down (on) or up on the instrument.
    using NoteHandler = std::function<void(TNoteName name, int octave, bool on)>;

    virtual ~TNoteInstrument() = default;

    // The widget itself, which the hub holds while it lives.
    virtual QObject *instrumentObject() = 0;
    // Connects the widget's note signal by function pointer to the handler,
    // which runs in the context's thread while the context lives; the hub
    // subscribes through this, so the signal's name stays the widget's own.
    virtual QMetaObject::Connection connectNotes(QObject *context, NoteHandler handler) = 0;
    // Shows the note as sounding in the given state, or clears it.
    virtual void showNoteOn(const TPitch &pitch, int state) = 0;
    virtual void showNoteOff(const TPitch &pitch) = 0;

protected:
    TNoteInstrument() = default;
    TNoteInstrument(const TNoteInstrument &) = default;
    TNoteInstrument &operator=(const TNoteInstrument &) = default;
};

#endif // SOUND_NOTEINSTRUMENT_H
