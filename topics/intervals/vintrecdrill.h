#ifndef TOPICS_INTERVALS_VINTRECDRILL_H
#define TOPICS_INTERVALS_VINTRECDRILL_H

#include "data/topics/drill.h"
#include "drill/kit/nameorplayanswer.h"
#include "theory/interval.h"
#include "theory/key.h"
#include "theory/notes/midiplaynote.h"
#include "theory/timesig.h"

#include <QList>
#include <QString>

class TNotation;
class TVIntRecLevel;

// The questions of interval recognition: an interval of the level's
// selection, alone (two notes one after the other or together) or as the
// first or last two notes of a generated melody; the marking of an
// interval chosen on the form's buttons or of the second note played; and
// the result page with the question and a wrong answer in notation.
//
// The drill form fills answer (the interval chosen, or the note played);
// marking reads it and writes the interval the answer names and its notes.
class TVIntRecDrill : public TDrill
{
    Q_OBJECT

public:
    enum Context { Alone = 0, MelodyStart = 1, MelodyEnd = 2 };

    TVIntRecDrill(TRegisteredTopic *topic, QObject *parent);

    QString generateQuestion() override;
    QString isAnswerCorrect() override;
    QWidget *createResultWidget(QWidget *parent) override;

    // Null without a current level.
    TVIntRecLevel *intRecLevel() const;

    QString controllersText;
    int octaveCount = 0;
    bool questionPlayMelodic = true;
    int questionDirection = TDirectionClass::dirUp;
    TIntervalNameClass::Type questionInterval = TIntervalNameClass::intNone;
    TKey questionKey = TKey::cMajor();
    int questionContext = Alone;
    // The two notes of the interval, the first first.
    QList<TMidiPlayNote> questionNotes;
    QList<TMidiPlayNote> questionNotesPlay;
    bool questionNotesSeparate = false;
    QList<TMidiPlayNote> questionNotesShow;
    QString instructionText;
    QString melodyMessage;
    TTimeSigClass::Type questionTimeSig = TTimeSigClass::ts44;
    // The choice's id is the interval; of the notes only the first counts.
    TNameOrPlayAnswer answer;
    // The interval the answer names, as marked.
    TIntervalNameClass::Type answerInterval = TIntervalNameClass::intNone;
    // The note played, or the answer's two notes when it is wrong.
    QList<TMidiPlayNote> answerNotes;
    bool answerNotesSeparate = false;
    QList<TMidiPlayNote> answerNotesPlay;
    QList<TMidiPlayNote> answerNotesShow;

private:
    void resetQuestion();
    void buildAloneQuestion(const TVIntRecLevel &level);
    QString buildMelodyQuestion(const TVIntRecLevel &level);
    // The answer's two notes from the question's first one, shown and
    // played like the question.
    void buildAnswerNotes(const TPitch &second, bool below);
    void fillResultScore(TNotation *score, const QList<TMidiPlayNote> &notes, bool separate,
                         bool melodyLayout) const;
};

#endif // TOPICS_INTERVALS_VINTRECDRILL_H
