#ifndef TOPICS_CHORDS_VCHOIMIDRILLFORM_H
#define TOPICS_CHORDS_VCHOIMIDRILLFORM_H

#include "drill/kit/singingdrillform.h"

#include <QMetaObject>

class QGroupBox;
class QLabel;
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
class TVChoImiDrillForm : public TSingingDrillForm
{
    Q_OBJECT

public:
    static constexpr int formWidth = 566;
    static constexpr int formHeight = 350;
    static constexpr int formMinimumWidth = 520;

    TVChoImiDrillForm(TVChoImiDrill *drill, QWidget *parent);

    void retranslate() override;
    void playQuestion() override;
    // The hub expects the question's notes again on every start.
    void startAnswer() override;
    void showQuestion() override;

protected:
    void resetAnswer() override;
    bool takeSungNote(TNoteName name, int octave) override;

private:
    TVChoImiDrill *const m_drill;
    QLabel *m_chordName = nullptr;
    QGroupBox *m_progress = nullptr;
};

#endif // TOPICS_CHORDS_VCHOIMIDRILLFORM_H
