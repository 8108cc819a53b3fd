#ifndef TOPICS_CHORDS_VCHOSINDRILLFORM_H
#define TOPICS_CHORDS_VCHOSINDRILLFORM_H

#include "drill/kit/singingdrillform.h"

class QGroupBox;
class QLabel;
class TVChoSinDrill;

// The window of one chord-singing question: it names the chord and the
// direction, plays its first note only and listens through the note input
// hub (microphone, MIDI keyboard or on-screen instrument) for the chord's
// notes, one progress light per note; the question ends as soon as the
// last note has arrived.
class TVChoSinDrillForm : public TSingingDrillForm
{
    Q_OBJECT

public:
    TVChoSinDrillForm(TDrill *drill, QWidget *parent);

    void retranslate() override;
    void playQuestion() override;
    void showQuestion() override;

protected:
    // No notes sung, the hub waiting for the chord's first note, every
    // chord note marked on the instrument in use.
    void resetAnswer() override;
    bool takeSungNote(TNoteName name, int octave) override;

private:
    TVChoSinDrill *const m_drill;
    QLabel *m_chordName = nullptr;
    QGroupBox *m_progress = nullptr;
};

#endif // TOPICS_CHORDS_VCHOSINDRILLFORM_H
