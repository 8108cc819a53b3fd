#ifndef TOPICS_INTERVALS_VINTSINDRILLFORM_H
#define TOPICS_INTERVALS_VINTSINDRILLFORM_H

#include "drill/kit/singingdrillform.h"

class QLabel;
class TVIntSinDrill;

// The window of one interval-singing question: it names the interval and
// its direction, plays the given note and listens through the note input
// hub (microphone, MIDI keyboard or on-screen instrument) for the sung
// note; the question ends as soon as it has arrived.
class TVIntSinDrillForm : public TSingingDrillForm
{
    Q_OBJECT

public:
    TVIntSinDrillForm(TDrill *drill, QWidget *parent);

    void retranslate() override;
    void playQuestion() override;
    void showQuestion() override;

protected:
    // The answer back to the given note alone, the hub waiting for the
    // second note, both notes marked on the instrument in use.
    void resetAnswer() override;
    bool takeSungNote(TNoteName name, int octave) override;

private:
    TVIntSinDrill *const m_drill;
    QLabel *m_intervalName = nullptr;
};

#endif // TOPICS_INTERVALS_VINTSINDRILLFORM_H
