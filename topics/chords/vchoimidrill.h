#ifndef TOPICS_CHORDS_VCHOIMIDRILL_H
#define TOPICS_CHORDS_VCHOIMIDRILL_H

#include "data/topics/drill.h"
#include "theory/key.h"
#include "theory/notes/midiplaynote.h"

#include <QList>
#include <QString>

class TChord;
class TChordContext;
class TVChoImiLevel;

// The questions of chord imitation: one chord of the level, played as an
// arpeggio or a block chord, to be sung back note by note from the bottom
// or from the top, starting inside the level's range or placed in one of
// its keys; the marking of the sung notes position by position, with the
// octave they were sung in; and the result page with both chords in
// notation and the recorded singing to replay.
//
// The drill form writes sungNoteCount and sungNotes; marking writes
// octaveError.
class TVChoImiDrill : public TDrill
{
    Q_OBJECT

public:
    TVChoImiDrill(TRegisteredTopic *topic, QObject *parent);

    QString generateQuestion() override;
    QString answerText() override;
    QString isAnswerCorrect() override;
    QWidget *createResultWidget(QWidget *parent) override;

    // Null without a current level.
    TVChoImiLevel *choImiLevel() const;
    // Sets every question and answer field to its state before a question.
    void resetQuestion();

    // The level's chord and the context it is used in; neither is owned.
    TChord *questionChord = nullptr;
    TChordContext *questionContext = nullptr;
    // Played as an arpeggio; false: as a block chord.
    bool melodic = false;
    // Sung (and, as an arpeggio, played) from the bottom note up.
    bool ascending = true;
    TKey questionKey = TKey::cMajor();
    QString chordTitle;
    QString instructionText;
    bool showChordName = true;
    int questionNoteCount = 0;
    // The chord's notes in singing order, one whole note each.
    QList<TMidiPlayNote> questionNotes;
    QList<TMidiPlayNote> questionPlayNotes;
    int sungNoteCount = 0;
    QList<TMidiPlayNote> sungNotes;
    // Every note was sung right or right in another octave, and at least
    // one in another octave.
    bool octaveError = false;

private:
    // Places the question's notes in a key of the level; the failure text
    // when no key has the context's tonality.
    QString placeInKey(const TVChoImiLevel &level);
    // The chord's name in the drill's terminology; empty without a chord.
    QString chordName() const;
};

#endif // TOPICS_CHORDS_VCHOIMIDRILL_H
