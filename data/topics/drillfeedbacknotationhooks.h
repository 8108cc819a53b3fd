#ifndef DATA_TOPICS_DRILLFEEDBACKNOTATIONHOOKS_H
#define DATA_TOPICS_DRILLFEEDBACKNOTATIONHOOKS_H

#include "theory/keysignature.h"
#include "theory/notes/midiplaynote.h"

#include <QList>
#include <QSharedPointer>

class TNotationScore;

// What a drill's feedback needs of the notation model, which sits above
// the topic model: filling a score with given notes and emptying one. The
// notation model installs the hooks when the application starts
// (notation/model/notationfeedbackinstaller.cpp); while none is installed
// the feedback's notations stay as they are.
class TDrillFeedbackNotationHooks
{
public:
    // Replaces the score's content (making the score when it is null) by
    // one part holding the notes in the key and time signature, with the
    // clef given (TClefTypeClass::ctNone: chosen from the notes), then lays
    // it out on one centred line.
    void (*fill)(QSharedPointer<TNotationScore> &score, const QList<TMidiPlayNote> &notes,
                 int clef, const TKeySignature &key, int timeSig) = nullptr;
    // Empties the score.
    void (*clear)(TNotationScore &score) = nullptr;

    static const TDrillFeedbackNotationHooks &installed();
    // Returns the hooks it replaces.
    static TDrillFeedbackNotationHooks install(const TDrillFeedbackNotationHooks &hooks);
};

#endif // DATA_TOPICS_DRILLFEEDBACKNOTATIONHOOKS_H
