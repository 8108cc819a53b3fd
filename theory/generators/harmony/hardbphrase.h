#ifndef THEORY_GENERATORS_HARMONY_HARDBPHRASE_H
#define THEORY_GENERATORS_HARMONY_HARDBPHRASE_H

#include "theory/generators/harmony/harpointerlist.h"
#include "theory/timesig.h"

#include <QString>
#include <QStringList>

// A rhythm template that lays out bars and chord positions (a row of
// C_CHOPRO_PHRASE, or of C_CHOPRO_PHRASE_STANDALONE for a phrase that makes
// a whole progression). Each chord is one of the note values W, M or C of
// the rhythm; "|" is a bar line.
class THar_DBPhrase
{
    Q_DISABLE_COPY(THar_DBPhrase)

public:
    THar_DBPhrase() = default;

    // Bar-line groups less one, plus a half for each open end.
    double barCount() const;
    int countChords() const;
    // Sets bars, chordCount and, unless standalone, the open ends.
    void deriveFromRhythm();
    void check(QStringList &messages) const;

    int phraseNum = 0;
    TTimeSigClass::Type timeSig = TTimeSigClass::tsNone;
    double bars = 0;
    int chordCount = 0;
    QString rhythm;
    bool anacrusis = false;
    bool standalone = false;
    bool startExercise = false;
    bool startExerciseOnlyAural = false;
    bool endExercise = false;
    bool endPhrase = false;
    bool endPhraseAural = false;
    bool openEnd = false;
    bool openStart = false;
};

using THar_DBPhraseList = THar_PointerList<THar_DBPhrase>;

THar_DBPhraseList startingPhrasesFor(const THar_DBPhraseList &phrases, int timeSig,
                                     bool anacrusis);
THar_DBPhraseList internalPhrasesFor(const THar_DBPhraseList &phrases, int timeSig,
                                     bool anacrusis, bool aural);
THar_DBPhraseList standalonePhrasesFor(const THar_DBPhraseList &phrases, int timeSig,
                                       bool anacrusis);
THar_DBPhraseList phrasesMatching(const THar_DBPhraseList &phrases, int timeSig, bool anacrusis,
                                  bool standalone, bool startExercise, bool endExercise,
                                  bool endPhrase, bool endPhraseAural);
double totalBars(const THar_DBPhraseList &phrases);

#endif // THEORY_GENERATORS_HARMONY_HARDBPHRASE_H
