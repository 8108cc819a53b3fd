#ifndef TOPICS_PITCH_VABSPITDRILL_H
#define TOPICS_PITCH_VABSPITDRILL_H

#include "data/topics/drill.h"
#include "theory/cleftype.h"
#include "theory/notes/midiplaynote.h"

#include <QList>
#include <QString>

class TVAbsPitLevel;

// The questions of absolute pitch: one pitch, two pitches or a chord drawn
// from the level's range and pitch classes, to be entered as heard, or one
// named pitch to be sung from memory. A one-pitch question may sound as a
// sine tone; the others sound on the question's instrument (the base's
// instrument: the piano, or a random program per question). The form
// plays questionNotes, expects playedNotes and stores what was entered in
// answerNotes, which is marked by the notes' keys in any order.
class TVAbsPitDrill : public TDrill
{
    Q_OBJECT

public:
    static constexpr int pianoProgram = 1;
    // A sine tone is never below the C an octave under middle C.
    static constexpr int lowestSineMidi = 48;
    // The chord catalogue's numbers of the level's chord types.
    static constexpr int chordNumbers[] = {17, 26, 4, 7, 11};

    TVAbsPitDrill(TRegisteredTopic *topic, QObject *parent);

    QString generateQuestion() override;
    QString answerText() override;
    QString isAnswerCorrect() override;
    QWidget *createResultWidget(QWidget *parent) override;

    // One MIDI number of the range less topReduction at the top, not below
    // lowestMidi, of an allowed pitch class, appended to questionNotes as a
    // half note; -1 when none fits.
    int pickPitch(int topReduction, int lowestMidi);
    QString generateOnePitch();
    QString generateTwoPitches();
    QString generateChord();
    QString generatePitchRecall();

    // Not owned; taken at the start of every generation.
    TVAbsPitLevel *level = nullptr;
    // ctNone before a question; then bass when the first note lies below
    // middle C, else treble.
    int clef = TClefTypeClass::ctNone;
    // The question notes together as a whole-note chord: what the answer
    // input expects and the result page shows.
    QList<TMidiPlayNote> playedNotes;
    // The notes as they sound, lower first.
    QList<TMidiPlayNote> questionNotes;
    QString instructions;
    // The level's question type index.
    int questionType = 0;
    bool useSineWave = false;
    // What the student entered, in the order given.
    QList<TMidiPlayNote> answerNotes;
    // How many sung notes the form has taken, apart from the answers the drill
    // counts (answerCount).
    int sungCount = 0;
    // The answer as the result page plays it back.
    QList<TMidiPlayNote> resultAnswerNotes;
};

#endif // TOPICS_PITCH_VABSPITDRILL_H
