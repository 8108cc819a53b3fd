#ifndef TOPICS_INTERVALS_VINTSINDRILLFORM_H
#define TOPICS_INTERVALS_VINTSINDRILLFORM_H

#include "drill/form/drillform.h"
#include "theory/notename.h"
#include "drill/kit/singingprotocol.h"

class QLabel;
class TMicrophoneImage;
class TVIntSinDrill;

// The window of one interval-singing question: it names the interval and
// its direction, plays the given note and listens through the note input
// hub (microphone, MIDI keyboard or on-screen instrument) for the sung
// note; the question ends as soon as it has arrived.
class TVIntSinDrillForm : public TDrillForm
{
    Q_OBJECT

public:
    static constexpr int formWidth = 500;
    static constexpr int formHeight = 350;

    TVIntSinDrillForm(TDrill *drill, QWidget *parent);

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
    // The answer back to the given note alone, the hub waiting for the
    // second note, both notes marked on the instrument in use.
    void resetAnswer();

    TVIntSinDrill *const m_drill;
    TSingingProtocol m_singing;
    QLabel *m_intervalName = nullptr;
    QLabel *m_singingInstructions = nullptr;
    TMicrophoneImage *m_microphoneImage = nullptr;
    QMetaObject::Connection m_noteOnConnection;
};

#endif // TOPICS_INTERVALS_VINTSINDRILLFORM_H
