#ifndef SOUND_SPELLEDINSTRUMENT_H
#define SOUND_SPELLEDINSTRUMENT_H

#include "sound/noteinstrument.h"
#include "theory/notename.h"

#include <QMap>

// An on-screen instrument that labels its notes: the hub hands it the
// spelling of the expected notes by pitch class and whether notes outside
// that spelling take sharps.
class TSpelledInstrument : public TNoteInstrument
{
public:
    virtual void setNoteLabels(const QMap<int, TNoteName> &spelling) = 0;
    virtual void setTreatAsSharp(bool sharp) = 0;
};

#endif // SOUND_SPELLEDINSTRUMENT_H
