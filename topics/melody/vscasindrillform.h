#ifndef TOPICS_MELODY_VSCASINDRILLFORM_H
#define TOPICS_MELODY_VSCASINDRILLFORM_H

#include "drill/kit/singingdrillform.h"

class QGroupBox;
class QLabel;
class TVScaSinDrill;

// The window of one scale-singing question: it names the scale and the
// direction, plays the starting note and listens through the note input
// hub (the microphone, or a controller showing the notes) for the scale,
// note by note, one progress light per note: a first row of thirteen and,
// for a longer scale, a second of twelve. A note sung again at once counts
// once, except as the scale's last note; the question ends as soon as the
// last note has been heard.
class TVScaSinDrillForm : public TSingingDrillForm
{
    Q_OBJECT

public:
    static constexpr int formWidth = 550;
    static constexpr int formHeight = 350;
    // The lights of the first row; the second row holds the rest.
    static constexpr int firstRowLights = 13;
    static constexpr int secondRowLights = 12;

    TVScaSinDrillForm(TDrill *drill, QWidget *parent);

    void retranslate() override;
    void playQuestion() override;
    void showQuestion() override;

protected:
    // No notes sung, the hub waiting for the scale's first note in the
    // singer's range, the scale's notes marked on the controller in use.
    void resetAnswer() override;
    bool takeSungNote(TNoteName name, int octave) override;

private:
    TVScaSinDrill *const m_drill;
    QLabel *m_scaleName = nullptr;
    QGroupBox *m_progress = nullptr;
    QWidget *m_secondRow = nullptr;
};

#endif // TOPICS_MELODY_VSCASINDRILLFORM_H
