#ifndef TOPICS_MELODY_VCOUSINDRILLFORM_H
#define TOPICS_MELODY_VCOUSINDRILLFORM_H

#include "drill/kit/singingdrillform.h"

#include <QMetaObject>

class QGroupBox;
class QLabel;
class TVCouSinDrill;

// The window of one two-part singing question: it names the line to sing,
// plays the two-part progression and listens through the note input hub
// for the line, one progress light per note of it; nothing is judged while
// singing, every note heard lights the next light, and the question ends
// once the line has as many notes as it should.
class TVCouSinDrillForm : public TSingingDrillForm
{
    Q_OBJECT

public:
    // One light per chord: a level has at most eight.
    static constexpr int lightCount = 8;
    // The progression's tempo, in crotchets a minute.
    static constexpr int progressionTempo = 60;

    TVCouSinDrillForm(TDrill *drill, QWidget *parent);

    void retranslate() override;
    void playQuestion() override;
    void showQuestion() override;

protected:
    // No note sung, the hub waiting for the line's first note in the
    // singer's range.
    void resetAnswer() override;
    bool takeSungNote(TNoteName name, int octave) override;

private:
    TVCouSinDrill *const m_drill;
    QGroupBox *m_progress = nullptr;
};

#endif // TOPICS_MELODY_VCOUSINDRILLFORM_H
