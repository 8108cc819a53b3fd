#ifndef THEORY_GENERATORS_HARMONY_HARPHRASEINSTANCE_H
#define THEORY_GENERATORS_HARMONY_HARPHRASEINSTANCE_H

#include "theory/generators/harmony/harpointerlist.h"
#include "theory/generators/harmony/harposition.h"

#include <QString>

class THar_DBPhrase;
class THar_DBSeq;

// One phrase laid into a progression: the phrase record's number, end
// flags and rhythm, where its chords start and end, and the cadence
// assigned to it.
class THar_PhraseInstance
{
    Q_DISABLE_COPY(THar_PhraseInstance)

public:
    THar_PhraseInstance() = default;

    bool endsWithCadence(bool aural) const
    {
        return endExercise || (aural ? endPhraseAural : endPhrase);
    }
    THar_Position startPosition() const { return THar_Position(startBar, startChord); }
    THar_Position endPosition() const { return THar_Position(endBar, endChord); }

    int phraseNum = 0;
    bool endPhrase = false;
    bool endPhraseAural = false;
    bool endExercise = false;
    THar_DBSeq *cadence = nullptr;
    QString rhythm;
    int startBar = -1;
    int startChord = -1;
    int endBar = -1;
    int endChord = -1;
    THar_DBPhrase *phrase = nullptr;
};

using THar_PhraseInstanceList = THar_PointerList<THar_PhraseInstance>;

#endif // THEORY_GENERATORS_HARMONY_HARPHRASEINSTANCE_H
