#ifndef TOPICS_CHORDS_VCHOIMIDRILLFORM_H
#define TOPICS_CHORDS_VCHOIMIDRILLFORM_H

#include "drill/form/drillform.h"
#include "drill/kit/singingprotocol.h"
#include "theory/notename.h"

#include <QMetaObject>

class QGroupBox;
class QLabel;
class TMicrophoneImage;
class TVChoImiDrill;

// The form of one chord-imitation question: it shows the instruction and,
// when the level asks for it, the chord's name, plays the chord, listens
// through the note input hub for the chord's notes sung back one by one,
// lights one of nine lamps per note and ends the question when the last
// note has arrived. A pitch already sung is ignored.
//
// Answering follows the singing protocol: the microphone opens when the
// question shows and Submit reads "Start"; Submit (or the space bar) starts
// listening and reads "Start again", and pressing it again clears the
// notes and listens afresh; Replay plays the chord again and restarts the
// answer.
class TVChoImiDrillForm : public TDrillForm
{
    Q_OBJECT

public:
    static constexpr int formWidth = 566;
    static constexpr int formHeight = 350;
    static constexpr int formMinimumWidth = 520;

    TVChoImiDrillForm(TVChoImiDrill *drill, QWidget *parent);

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

    TVChoImiDrill *const m_drill;
    TSingingProtocol m_singing;
    QLabel *m_chordName = nullptr;
    QGroupBox *m_progress = nullptr;
    QLabel *m_singingInstructions = nullptr;
    TMicrophoneImage *m_microphoneImage = nullptr;
    QMetaObject::Connection m_noteOnConnection;
};

#endif // TOPICS_CHORDS_VCHOIMIDRILLFORM_H
