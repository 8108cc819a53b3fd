#ifndef TOPICS_PITCH_VPITIMIDRILLFORM_H
#define TOPICS_PITCH_VPITIMIDRILLFORM_H

#include "drill/form/drillform.h"
#include "drill/kit/singingprotocol.h"
#include "theory/notename.h"

#include <QMetaObject>

class QGroupBox;
class QLabel;
class TMicrophoneImage;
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
class TVPitImiDrillForm : public TDrillForm
{
    Q_OBJECT

public:
    static constexpr int formWidth = 550;
    static constexpr int formHeight = 420;

    TVPitImiDrillForm(TVPitImiDrill *drill, QWidget *parent);

    void retranslate() override;
    void playQuestion() override;
    void startAnswer() override;
    void showQuestion() override;

protected slots:
    void submitAnswer() override;
    void connectInput() override;
    void disconnectInput() override;

private slots:
    void noteOn(TNoteName name, int octave);

private:
    // No note sung; the hub names sung notes as the question spells its
    // note and listens in the student's voice range.
    void resetAnswer();
    void showStaff();

    TVPitImiDrill *const m_drill;
    // The level of the question shown; null before the first.
    TVPitImiLevel *m_level = nullptr;
    TSingingProtocol m_singing;
    TMicrophoneImage *m_microphoneImage = nullptr;
    QLabel *m_noteName = nullptr;
    QGroupBox *m_staffBox = nullptr;
    TNotation *m_staff = nullptr;
    QLabel *m_singingInstructions = nullptr;
    QMetaObject::Connection m_noteOnConnection;
};

#endif // TOPICS_PITCH_VPITIMIDRILLFORM_H
