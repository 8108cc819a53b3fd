#ifndef TOPICS_RHYTHM_VRHYIMIDRILLFORM_H
#define TOPICS_RHYTHM_VRHYIMIDRILLFORM_H

#include "drill/form/drillform.h"

class QLabel;
class TNotation;
class TVRhyImiDrill;

// The window of a rhythm-imitation question. The question plays after the
// usual delay while taps are ignored; once it has finished the metronome
// loops and the student taps the rhythm back on the Tap button, the space
// bar, a MIDI key or by clapping (claps reach the hub as note-ons). The
// first tap sets the answer's start at the start of its bar; a metronome
// click that finds no tap for the drill's stop delay ends the answer and
// submits it. The Submit button never submits by itself.
class TVRhyImiDrillForm : public TDrillForm
{
    Q_OBJECT

public:
    TVRhyImiDrillForm(TDrill *drill, QWidget *parent);

    TNotation *timeSigNotation() const { return m_timesig; }
    QLabel *extraInstructionsLabel() const { return m_extraInstructions; }
    // Taps are ignored now.
    bool tapsClosed() const { return m_tapsClosed; }

protected:
    void retranslate() override;
    QString checkAnswerComplete() override;
    void storeAnswer() override;
    void startAnswer() override;
    void playQuestion() override;
    void showQuestion() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

protected slots:
    void replayQuestion() override;
    void submitAnswer() override;
    void connectInput() override;
    void disconnectInput() override;

private slots:
    void noteOn();
    void metronomeSlot();
    void midiPlayStopped(bool aborted);

private:
    // One tap from any source, unless taps are closed.
    void tap();
    void watchStops(bool watch);
    void setSubmitText(const QString &text);

    TVRhyImiDrill *const m_drill;
    TNotation *m_timesig = nullptr;
    QLabel *m_extraInstructions = nullptr;
    bool m_tapsClosed = true;
    bool m_stopWatched = false;
};

#endif // TOPICS_RHYTHM_VRHYIMIDRILLFORM_H
