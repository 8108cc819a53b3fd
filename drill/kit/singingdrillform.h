#ifndef DRILL_KIT_SINGINGDRILLFORM_H
#define DRILL_KIT_SINGINGDRILLFORM_H

#include "drill/form/drillform.h"
#include "drill/kit/singingprotocol.h"
#include "theory/notename.h"
#include "theory/notes/midiplaynote.h"

#include <QList>

class QLabel;
class TMicrophoneImage;

// The window of a question the student sings back: the notes come through
// the note input hub (the microphone, a MIDI keyboard or an on-screen
// instrument) and the singing protocol runs the answer. Starting the answer
// opens the microphone and Submit reads "Start"; Submit (or the space bar)
// starts listening and reads "Start again", and pressing it again resets
// the answer and listens afresh.
//
// The form makes the singing instructions, the microphone picture and the
// label naming what is sung for its topic to lay out; a topic's form says
// how its answer is reset and takes each note that arrives.
class TSingingDrillForm : public TDrillForm
{
    Q_OBJECT

public:
    // The usual window of a singing question, also its least size; a form
    // of another size declares its own.
    static constexpr int formWidth = 500;
    static constexpr int formHeight = 350;

    void startAnswer() override;

protected:
    TSingingDrillForm(TDrill *drill, QWidget *parent);

    TSingingProtocol &singing() { return m_singing; }
    // Centred and word-wrapped, in the style sheet's second instructions
    // look; made once, a child of the form.
    QLabel *makeSingingInstructions();
    TMicrophoneImage *makeMicrophoneImage();
    // The label naming what is to be sung (the chord, the interval):
    // framed, centred, with a small margin, at least minimumWidth wide.
    QLabel *makeNameLabel(const char *name, int minimumWidth);
    QLabel *singingInstructions() const { return m_singingInstructions; }
    // The protocol's words on how to sing, under the question.
    void showSingingInstructions();

    // The hub names the sung notes as expected spells them and listens in
    // the student's voice range.
    void expectSungNotes(const QList<TMidiPlayNote> &expected, bool useSharps);
    // The notes marked on the on-screen piano, guitar or solfege buttons,
    // when the level gives the student one of them.
    void markOnScreen(const QList<TMidiPlayNote> &notes);

    // The protocol's answer reset.
    virtual void resetAnswer() = 0;
    // A note the hub heard; true when it completed the answer, which ends
    // the question.
    virtual bool takeSungNote(TNoteName name, int octave) = 0;

protected slots:
    void submitAnswer() override;
    void connectInput() override;
    void disconnectInput() override;

private slots:
    void noteOn(TNoteName name, int octave);

private:
    TSingingProtocol m_singing;
    QLabel *m_singingInstructions = nullptr;
    QMetaObject::Connection m_noteOnConnection;
};

#endif // DRILL_KIT_SINGINGDRILLFORM_H
