#ifndef TOPICS_MELODY_VCOUSINDRILLFORM_H
#define TOPICS_MELODY_VCOUSINDRILLFORM_H

#include "drill/form/drillform.h"
#include "drill/kit/singingprotocol.h"
#include "theory/notename.h"

#include <QMetaObject>

class QGroupBox;
class QLabel;
class TMicrophoneImage;
class TVCouSinDrill;

// The window of one two-part singing question: it names the line to sing,
// plays the two-part progression and listens through the note input hub
// for the line, one progress light per note of it; nothing is judged while
// singing, every note heard lights the next light, and the question ends
// once the line has as many notes as it should.
class TVCouSinDrillForm : public TDrillForm
{
    Q_OBJECT

public:
    static constexpr int formWidth = 500;
    static constexpr int formHeight = 350;
    // One light per chord: a level has at most eight.
    static constexpr int lightCount = 8;
    // The progression's tempo, in crotchets a minute.
    static constexpr int progressionTempo = 60;

    TVCouSinDrillForm(TDrill *drill, QWidget *parent);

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
    // No note sung, the hub waiting for the line's first note in the
    // singer's range.
    void clearSungNotes();

    TVCouSinDrill *const m_drill;
    TSingingProtocol m_singing;
    QGroupBox *m_progress = nullptr;
    QLabel *m_singingInstructions = nullptr;
    TMicrophoneImage *m_microphoneImage = nullptr;
    QMetaObject::Connection m_noteOnConnection;
};

#endif // TOPICS_MELODY_VCOUSINDRILLFORM_H
