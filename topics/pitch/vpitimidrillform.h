#ifndef TOPICS_PITCH_VPITIMIDRILLFORM_H
#define TOPICS_PITCH_VPITIMIDRILLFORM_H

#include "drill/kit/singingdrillform.h"

#include <QMetaObject>

class QGroupBox;
class QLabel;
class TNotation;
class TVPitImiDrill;
class TVPitImiLevel;

// The window of one pitch-imitation question: it plays the note, shows its
// name and its staff when the level asks for them, and takes the first
// note sung through the note input hub as the answer, which ends the
// question.
//
// Answering follows the singing protocol: the microphone opens when the
// question shows and Submit reads "Start"; Submit (or the space bar)
// starts listening with recording. Replay plays the note again and leaves
// the answer as it is.
class TVPitImiDrillForm : public TSingingDrillForm
{
    Q_OBJECT

public:
    static constexpr int formWidth = 550;
    static constexpr int formHeight = 420;

    TVPitImiDrillForm(TVPitImiDrill *drill, QWidget *parent);

    void retranslate() override;
    void playQuestion() override;
    void showQuestion() override;

protected:
    // No note sung; the hub names sung notes as the question spells its
    // note and listens in the student's voice range.
    void resetAnswer() override;
    bool takeSungNote(TNoteName name, int octave) override;

private:
    void showStaff();

    TVPitImiDrill *const m_drill;
    // The level of the question shown; null before the first.
    TVPitImiLevel *m_level = nullptr;
    QLabel *m_noteName = nullptr;
    QGroupBox *m_staffBox = nullptr;
    TNotation *m_staff = nullptr;
};

#endif // TOPICS_PITCH_VPITIMIDRILLFORM_H
