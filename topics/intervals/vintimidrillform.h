#ifndef TOPICS_INTERVALS_VINTIMIDRILLFORM_H
#define TOPICS_INTERVALS_VINTIMIDRILLFORM_H

#include "drill/kit/singingdrillform.h"

#include <QMetaObject>

class QGroupBox;
class QLabel;
class TVIntImiDrill;

// The form of one interval-imitation question: it plays the interval,
// listens through the note input hub for the two notes sung back, lights
// one lamp per note and ends the question when the second has arrived.
//
// Answering follows the singing protocol: the microphone opens when the
// question shows and Submit reads "Start"; Submit (or the space bar) starts
// listening and reads "Start again", and pressing it again clears the
// notes and listens afresh; Replay plays the question again and restarts
// the answer.
class TVIntImiDrillForm : public TSingingDrillForm
{
    Q_OBJECT

public:
    TVIntImiDrillForm(TVIntImiDrill *drill, QWidget *parent);

    void retranslate() override;
    void playQuestion() override;
    // The hub expects the question's notes again on every start.
    void startAnswer() override;
    void showQuestion() override;

protected:
    void resetAnswer() override;
    bool takeSungNote(TNoteName name, int octave) override;

private:
    TVIntImiDrill *const m_drill;
    QLabel *m_intervalName = nullptr;
    QGroupBox *m_progress = nullptr;
};

#endif // TOPICS_INTERVALS_VINTIMIDRILLFORM_H
