#ifndef DRILL_KIT_SINGINGPROTOCOL_H
#define DRILL_KIT_SINGINGPROTOCOL_H

#include "theory/notename.h"
#include "theory/notes/midiplaynote.h"

#include <QList>
#include <QVector>

#include <functional>

class QBoxLayout;
class QWidget;
class TDrillForm;
class TLedWidget;

// The answering protocol of the forms in which the student sings notes back:
// starting the answer opens the microphone, relabels the Submit button
// "Start" and plays the question after the play delay; Submit starts
// listening with recording ("Start again" while listening restarts the
// answer); notes are taken until the expected count is reached, then
// listening stops after the settings' stop delay. The form keeps the answer
// and says how it is reset; it ends the question itself once takeNote
// reports the answer complete. A form whose answer is one note takes the
// first note heard with takeFirstNote instead.
//
// A form may show the progress with lights, one per expected note in
// order: a taken note lights the lights up to the answer's count, and
// every reset of the answer darkens them. Notes beyond the last light are
// taken without showing.
class TSingingProtocol
{
public:
    // The progress lights of the chord forms, enough for chords of nine
    // notes.
    static constexpr int chordLightCount = 9;

    // When an arriving note counts as one already in the answer.
    enum RepeatRule {
        SameNameAndOctave, // the same spelling in the same octave
        SameMidiNumber,    // the same pitch, however spelled and wherever it comes
                           // again; the same name in another octave is new
        SameAsLastButTheFinal, // the same spelling in the same octave as the note
                               // taken last (a held or repeated note), unless it is
                               // the one note still missing
        EveryNote              // none: every note heard is the next one of the line
    };

    // resetAnswer puts the form's answer back to its start and tells the
    // hub which expected note comes next.
    TSingingProtocol(TDrillForm *form, std::function<void()> resetAnswer);

    // Makes count lights in the row, children of box, named progress1,
    // progress2, ... in order, and shows the progress on them.
    void addLights(QWidget *box, QBoxLayout *row, int count);
    // For a question of noteCount notes: lights 1 to noteCount are enabled,
    // the others disabled; every light is dark blue when lit.
    void showLights(int noteCount);

    // Opens the microphone (its failure box has a parent of the form's
    // parent); on success stops listening, resets the answer, relabels
    // Submit "Start" with the focus and plays the question after the delay.
    // False when the microphone could not be opened.
    bool startAnswer();
    // Submit or the space bar: while recording the answer restarts, else
    // Submit becomes "Start again"; then listening starts with recording.
    void submitPressed();
    // The note value the sung notes are kept at: whole notes unless set.
    void setAnswerDuration(int duration) { answerDuration = duration; }
    // Adds the sung note to the answer at the answer's note value unless the
    // answer is complete or already holds it under rule; lights the progress and
    // moves the hub to the next expected note. True when this note completed the answer: listening
    // has then stopped after the stop delay and the form ends the question.
    bool takeNote(QList<TMidiPlayNote> &answerNotes, int &answerCount, int expectedCount,
                  TNoteName name, int octave, RepeatRule rule);

    // Single-note answers: true for the first named note since the answer
    // was reset, after listening has stopped with the stop delay; the form
    // then stores the note and ends the question. Every later note, also one
    // arriving during that delay, is ignored.
    bool takeFirstNote(TNoteName name);

    static QString startText();
    static QString startAgainText();

private:
    void relabelSubmit(const QString &text, bool focus);
    void resetAnswer();
    void lightProgress(int count);

    TDrillForm *const form;
    const std::function<void()> reset;
    QVector<TLedWidget *> lights;
    bool firstNoteTaken = false;
    int answerDuration;
};

#endif // DRILL_KIT_SINGINGPROTOCOL_H
