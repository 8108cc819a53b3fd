#ifndef TOPICS_PITCH_VNOTRECDRILLFORM_H
#define TOPICS_PITCH_VNOTRECDRILLFORM_H

#include "drill/kit/singingdrillform.h"

#include <QMetaObject>

class QFrame;
class QLabel;
class TVNotRecDrill;

// The window of one note-recognition question: it names the chord note to
// sing, plays the chord, and takes the first note sung through the note
// input hub as the answer, which ends the question.
//
// Answering follows the singing protocol: the microphone opens when the
// question shows and Submit reads "Start"; Submit (or the space bar)
// starts listening with recording. Replay plays the chord again and leaves
// the answer as it is.
class TVNotRecDrillForm : public TSingingDrillForm
{
    Q_OBJECT

public:
    TVNotRecDrillForm(TVNotRecDrill *drill, QWidget *parent);

    void retranslate() override;
    void playQuestion() override;
    void showQuestion() override;

protected:
    // No note sung; the hub names sung notes as the chord spells the note
    // to sing and listens in the student's voice range.
    void resetAnswer() override;
    bool takeSungNote(TNoteName name, int octave) override;

private:
    TVNotRecDrill *const m_drill;
    QFrame *m_frame = nullptr;
    QLabel *m_question = nullptr;
};

#endif // TOPICS_PITCH_VNOTRECDRILLFORM_H
