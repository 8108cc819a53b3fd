#ifndef TOPICS_PITCH_VPITIMIDRILL_H
#define TOPICS_PITCH_VPITIMIDRILL_H

#include "data/topics/drill.h"
#include "theory/notename.h"
#include "theory/notes/midiplaynote.h"

#include <QList>
#include <QString>

class TNotation;
class TVPitImiLevel;

// Pitch imitation: one note of the level's pitch classes is played and the
// student sings it back. The note lies in the student's voice range, or,
// when the level does not keep to it, in that range widened by an octave
// each way, and never outside E3 to A6 (MIDI 40 to 81). The level's
// instrument, when it names one, plays the note in place of the
// syllabus's. The drill form writes the sung note's MIDI number; marking
// tells the right note in the wrong octave, and a higher or lower note,
// apart.
class TVPitImiDrill : public TDrill
{
    Q_OBJECT

public:
    // The window the note is drawn from never leaves these.
    static constexpr int lowestNote = 40;
    static constexpr int highestNote = 81;

    TVPitImiDrill(TRegisteredTopic *topic, QObject *parent);

    QString generateQuestion() override;
    // The note's name and octave.
    QString answerText() override;
    QString isAnswerCorrect() override;
    QWidget *createResultWidget(QWidget *parent) override;

    // Null without a current level.
    TVPitImiLevel *pitImiLevel() const;
    // Back to the state before a question.
    void clearQuestion();

    // The clef of the note's staves: bass below middle C, else treble.
    int bassClef = 0;
    // The one note asked, a whole note.
    QList<TMidiPlayNote> questionNotes;
    TNoteName noteName = TNoteNameClass::nnNone;
    int midiNote = 0;
    // "The name of the note is ..." for the form.
    QString noteText;
    // The window the note was drawn from, in MIDI numbers.
    int lowNote = 0;
    int highNote = 0;
    // Written by the drill form; 0 while nothing was sung.
    int answerNote = 0;

private:
    // One centred staff of the clef holding the notes.
    static void fillResultScore(TNotation *score, const QList<TMidiPlayNote> &notes, int clef);
};

#endif // TOPICS_PITCH_VPITIMIDRILL_H
