#ifndef TOPICS_CHORDS_VCHOSINDRILLFORM_H
#define TOPICS_CHORDS_VCHOSINDRILLFORM_H

#include "drill/form/drillform.h"
#include "drill/kit/singingprotocol.h"
#include "theory/notename.h"

class QGroupBox;
class QLabel;
class TMicrophoneImage;
class TVChoSinDrill;

// The window of one chord-singing question: it names the chord and the
// direction, plays its first note only and listens through the note input
// hub (microphone, MIDI keyboard or on-screen instrument) for the chord's
// notes, one progress light per note; the question ends as soon as the
// last note has arrived.
class TVChoSinDrillForm : public TDrillForm
{
    Q_OBJECT

public:
    static constexpr int formWidth = 500;
    static constexpr int formHeight = 350;

    TVChoSinDrillForm(TDrill *drill, QWidget *parent);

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
    // No notes sung, the hub waiting for the chord's first note, every
    // chord note marked on the instrument in use.
    void clearSungNotes();

    TVChoSinDrill *const m_drill;
    TSingingProtocol m_singing;
    QLabel *m_chordName = nullptr;
    QGroupBox *m_progress = nullptr;
    QLabel *m_singingInstructions = nullptr;
    TMicrophoneImage *m_microphoneImage = nullptr;
    QMetaObject::Connection m_noteOnConnection;
};

#endif // TOPICS_CHORDS_VCHOSINDRILLFORM_H
