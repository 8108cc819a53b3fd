#ifndef TOPICS_PITCH_VNOTRECDRILL_H
#define TOPICS_PITCH_VNOTRECDRILL_H

#include "data/topics/drill.h"
#include "theory/notes/midiplaynote.h"

#include <QList>
#include <QString>
#include <QVector>

class TVNotRecLevel;

// Note recognition: a two-note chord or a triad of the level is played as
// one block chord inside the level's range, and one of its notes is named
// (upper or lower; top, middle, bottom or the tonic); the student sings
// that note. The drill form writes the sung note; marking asks for the
// exact pitch and otherwise says which chord note was sung, in or out of
// its octave. The result page shows the chord with the asked note marked
// green above the sung note marked red.
//
// The question is drawn among the chords that fit the range, each with
// equal chance; a level that leaves nothing to draw (no chord size, no
// note to ask for, no triad, or a range narrower than every chord) gets an
// error text in place of a question.
class TVNotRecDrill : public TDrill
{
    Q_OBJECT

public:
    // The notes a chord may have: MIDI 0 stands for nothing sung, and MIDI
    // numbers end at 127.
    static constexpr int lowestNote = 1;
    static constexpr int highestNote = 127;

    TVNotRecDrill(TRegisteredTopic *topic, QObject *parent);

    QString generateQuestion() override;
    // Nothing to show a teacher beyond the question itself.
    QString answerText() override;
    QString isAnswerCorrect() override;
    QWidget *createResultWidget(QWidget *parent) override;

    // Null without a current level.
    TVNotRecLevel *notRecLevel() const;
    // Back to the state before a question.
    void clearQuestion();

    // The spelling of sung notes that are no chord note.
    bool spellSharps = false;
    // The chord, lowest note first, as one block chord of a half note.
    QList<TMidiPlayNote> questionNotes;
    // Added to a wrong answer: which note was to be sung.
    QString explanationText;
    // Of the note to sing in questionNotes; 0 is the lowest.
    int targetIndex = 0;
    TMidiPlayNote targetNote;
    // Written by the drill form; MIDI number 0 while nothing was sung.
    TMidiPlayNote answerNote;
    // The sung note for the result page, spelled as the chord note it
    // matches; empty when nothing was sung.
    QList<TMidiPlayNote> answerNotes;

private:
    // One chord the range holds: a row of the two-note intervals or a
    // triad, and its bottom note.
    struct Chord
    {
        int shape;
        int bottom;
    };

    QVector<Chord> twoNoteChords(int low, int high) const;
    QVector<Chord> threeNoteChords(const TVNotRecLevel &level, int low, int high) const;
    // The chord and, among the level's, the note to sing; the level has
    // one for the chord's size.
    void generateTwoNoteQuestion(const TVNotRecLevel &level, const Chord &chord);
    void generateThreeNoteQuestion(const TVNotRecLevel &level, const Chord &chord);
    // The message of a wrong note: which chord note it is, if any,
    // respelling the answer as that note.
    QString wrongNoteText();
};

#endif // TOPICS_PITCH_VNOTRECDRILL_H
