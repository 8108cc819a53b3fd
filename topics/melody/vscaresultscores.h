#ifndef TOPICS_MELODY_VSCARESULTSCORES_H
#define TOPICS_MELODY_VSCARESULTSCORES_H

#include "theory/keysignature.h"
#include "theory/notes/midiplaynote.h"

#include <QList>

class TResultPageMobile;

// The result page of the scale drills: the two-score page with the
// question's scale above and the answer's below, each in whole notes under
// its key signature, both on the question's staff in the octave a teacher
// writes it in; both scores follow the quarter
// notes that play them, and the upper one is the question's notation.
void showScaleScores(TResultPageMobile &page, const QList<TMidiPlayNote> &question,
                     const TKeySignature &questionKey, const QList<TMidiPlayNote> &answer,
                     const TKeySignature &answerKey);

#endif // TOPICS_MELODY_VSCARESULTSCORES_H
