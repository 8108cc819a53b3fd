#ifndef TOPICS_INTERVALS_VINTIMIDRILLFORM_H
#define TOPICS_INTERVALS_VINTIMIDRILLFORM_H

#include "drill/form/drillform.h"
#include "theory/notename.h"
#include "drill/kit/singingprotocol.h"

#include <QMetaObject>

class QGroupBox;
class QLabel;
class TMicrophoneImage;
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
class TVIntImiDrillForm : public TDrillForm
{
    Q_OBJECT

public:
    static constexpr int formWidth = 500;
    static constexpr int formHeight = 350;

    TVIntImiDrillForm(TVIntImiDrill *drill, QWidget *parent);

    void retranslate() override;
    QString checkAnswerComplete() override;
    void playQuestion() override;
    void startAnswer() override;
    void showQuestion() override;
    void storeAnswer() override;

protected slots:
    void submitAnswer() override;
    void connectInput() override;
    void disconnectInput() override;

private slots:
    void noteOn(TNoteName name, int octave);

private:
    void resetAnswer();

    TVIntImiDrill *const m_drill;
    TSingingProtocol m_singing;
    QLabel *m_intervalName = nullptr;
    QGroupBox *m_progress = nullptr;
    QLabel *m_singingInstructions = nullptr;
    TMicrophoneImage *m_microphoneImage = nullptr;
    QMetaObject::Connection m_noteOnConnection;
};

#endif // TOPICS_INTERVALS_VINTIMIDRILLFORM_H
