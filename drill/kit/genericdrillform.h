#ifndef DRILL_KIT_GENERICDRILLFORM_H
#define DRILL_KIT_GENERICDRILLFORM_H

#include "drill/runners/drillform.h"

class QLabel;
class TDrillButtonBox;

// The drill form that asks questions from the question library, for every
// drill whose question in hand is a library question (the question runner
// keeps it beside the topic's own form). Each question comes from the
// drill's library-question engine; while the engine can make no question,
// the start fails with the engine's reason and the form stays hidden.
class TGenericDrillForm : public TDrillForm
{
    Q_OBJECT

public:
    TGenericDrillForm(TDrill *drill, QWidget *parent);

    bool startQuestion(TTaskResult &result) override;

protected:
    void retranslate() override;
    void showQuestion() override;

    // ---- h-67f: form, question display and choices (protected) ----
    // ---- end h-67f ----
    // ---- h-67p: playback and tapping (protected) ----
    // Not tapping: a replay restarts the answer. Tapping after playback: the
    // rhythm plays again and the taps start over while replays remain.
    void replayQuestion() override;
    // The starting pitch first, when the question has one, then after a
    // pause the question's own playback.
    void playQuestion() override;
    void startAnswer() override;
    // The question's own playback: the prompt extract or the prompt MIDI file.
    void playQuestionPart();
    // One press of the Tap or Start button, the space bar, a mouse press on
    // the display notation or a note from the MIDI keyboard.
    void tapAction();
    // ---- end h-67p ----

private:
    QLabel *m_question;
    TDrillButtonBox *m_drillButtons;

    // ---- h-67f: form, question display and choices (private) ----
    // ---- end h-67f ----
    // ---- h-67p: playback and tapping (private) ----
private slots:
    void midiPlayStopped(bool aborted);
    void wavePlayStopped(bool aborted);
    void tapDelayedStop();
    void tapMetronomeSlot();

private:
    // A tapping attempt after the music ends this long after it.
    static constexpr int tapStopDelayMs = 1000;

    void startTapMetronome();
    void listenToMidiStops(bool on);
    void listenToWaveStops(bool on);
    // Opens the MIDI keyboard for tapping, without echo to the output.
    void openTappingMidiInput(bool listening);
    // Submits the tapping attempt unless it was submitted already.
    void endTapAttempt();

    // The prompt extract was fetched and loaded while the starting pitch played.
    bool m_prefetched = false;
    // The next playQuestion plays the question's own playback.
    bool m_playQuestionNext = false;
    // Taps are ignored: while a rhythm to imitate plays and once tapping ended.
    bool m_tapsBlocked = true;
    // The attempt in hand was submitted; later ends do nothing.
    bool m_tapAttemptSubmitted = false;
    bool m_listeningMidiStops = false;
    bool m_listeningWaveStops = false;
    // Fires tapDelayedStop after the music of a tapping-during-playback attempt.
    QTimer m_tapStopTimer;
    // ---- end h-67p ----
};

#endif // DRILL_KIT_GENERICDRILLFORM_H
