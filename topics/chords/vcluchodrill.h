#ifndef TOPICS_CHORDS_VCLUCHODRILL_H
#define TOPICS_CHORDS_VCLUCHODRILL_H

#include "data/topics/drill.h"
#include "notation/model/notationpart.h"
#include "theory/notes/midiplaynote.h"
#include "theory/pitch.h"

#include <QList>
#include <QString>

class TVCluChoLevel;

// The questions of cluster chords: a starting note and a chain of up to
// four whole-note chords, each adding to the one before a note a second or
// a fourth from the note added last, the fourth moving two notes of the
// third by an octave; the marking of the written chords by MIDI number; the
// result page with the question and the answer on two staves.
//
// The drill form writes answerPart; marking writes answerEvents.
class TVCluChoDrill : public TDrill
{
    Q_OBJECT

public:
    // The note count each chord of the chain must have, chord 1 first.
    static const QList<int> &clusterChordSizes();
    // The starting notes a question may use, in octave 5.
    static const QList<TNoteName> &clusterStartNotes();
    // The octave of the starting notes.
    static constexpr int startOctave = 5;
    // Generation attempts, each from a new starting note.
    static constexpr int generationAttempts = 4;

    TVCluChoDrill(TRegisteredTopic *topic, QObject *parent);

    QString generateQuestion() override;
    QString answerText() override;
    QString isAnswerCorrect() override;
    QWidget *createResultWidget(QWidget *parent) override;

    // Null without a current level.
    TVCluChoLevel *cluChoLevel() const;
    // One attempt at a chain from a random starting note: the failure text,
    // or empty.
    QString generateChain();
    // The notes chord k (1 up to chordCount) must hold.
    QList<TPitch> expectedChord(int k) const;

    int chordCount = 2;
    // The starting note, then the note each chord added, in order.
    QList<TPitch> chordPitches;
    // The fourth chord: the third with two notes moved an octave.
    QList<TPitch> lastChordPitches;
    QList<TMidiPlayNote> startNoteEvents;
    QList<TMidiPlayNote> playEvents;
    QList<TMidiPlayNote> questionEvents;
    QList<TMidiPlayNote> answerEvents;
    // Bar 0 the starting note, bar k the student's chord k.
    TNotationPart answerPart;

private:
    // The octave moves of the fourth chord: the failure text, or empty.
    QString moveTwoNotes();
};

#endif // TOPICS_CHORDS_VCLUCHODRILL_H
