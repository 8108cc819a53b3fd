#ifndef DRILL_FORM_DRILLSERVICES_H
#define DRILL_FORM_DRILLSERVICES_H

#include "theory/timesig.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

class TAudioSystem;
class TDrill;
class TDrillForm;
class TMidiHub;
class TMidiPlay;
class TMidiPlayNote;
class TSMF;
class TTaskResult;

// The state of answering one question and the services every topic's drill
// form needs: the hooks through which the form shows, plays and stores a
// question, the first playing of a question after the settings' delay,
// play functions that stop what is playing before they start, and the
// tempo the student chose on the toolbar. It is the second base of
// TDrillForm; the question runner reaches it through the form.
//
// Forms, and what they hold, reach sound through the services alone: the
// MIDI player, the note hub through which the on-screen instruments, the
// MIDI keyboard and the microphone's notes arrive, and the microphone.
// soundSystem() is the one place that reaches the process-wide sound
// facade behind them.
class TDrillServices
{
public:
    // The tempo that forms opting in carry from one to the next.
    struct RememberedTempo
    {
        int tempo = defaultTempo;
        int timeSig = TTimeSigClass::ts44;
    };

    static constexpr int defaultTempo = 90;
    // The pause of playQuestionAfterDelay, in milliseconds.
    static constexpr int afterDelayMs = 2000;

    TDrillServices(TDrill *drill, TDrillForm *owner);
    TDrillServices(const TDrillServices &) = delete;
    TDrillServices &operator=(const TDrillServices &) = delete;

    // The hooks; TDrillForm implements the pure ones.
    virtual void updateReplayButton() = 0;
    // Empty when the answer is complete, else what to tell the student.
    virtual QString checkAnswerComplete();
    virtual void playQuestion();
    virtual void showQuestion() = 0;
    // Arms the answer; topic forms end it with playQuestionDelayed.
    virtual void startAnswer();
    virtual void storeAnswer();
    virtual bool startQuestion(TTaskResult &result) = 0;
    virtual ~TDrillServices();
    // The student chose a tempo on the toolbar.
    virtual void userSetTempo(int tempo);

    // The sound facade's parts.
    TMidiPlay &player() const;
    TMidiHub &noteHub() const;
    // The facade itself, for what its parts do not cover: media playback
    // and the wave output's signals.
    TAudioSystem &soundSystem() const;
    // The microphone and the MIDI keyboard; a failure's box has the form's
    // parent as its parent. openMicrophone closes the MIDI input.
    bool openMicrophone() const;
    bool openMidiInput() const;
    // With record the recorder keeps what is heard; afterDelay waits the
    // settings' stop delay, dropping the microphone's notes meanwhile.
    void startListening(bool record) const;
    void stopListening(bool afterDelay) const;

    // Playing; each stops the player first.
    void playNotes(const QList<TMidiPlayNote> &notes);
    void playNote(const TMidiPlayNote &note);
    void playSmf(const TSMF &smf, bool withPercussion, bool fileTempo);
    void playSmfList(const QList<TSMF *> &smfs, bool withPercussion, bool fileTempo);

    // Tempo. A tempo the student chose wins over the question's; chosen in
    // a simple metre it is converted for a compound one and back, so the
    // beat's subdivision keeps its speed.
    void applyTempo(int tempo, int timeSig, const QString &grouping);
    void applySmfTempo(const TSMF &smf, const QString &grouping);
    void applyRememberedTempo();
    void resetTempo();
    int effectiveTempo() const;
    // The settings allow MIDI input and the drill's class uses a MIDI
    // keyboard; false without a class.
    bool midiInputEnabled() const;

    // A new question plays after the settings' delay, a replay or a retry
    // at once; with suppressPlay nothing plays.
    void playQuestionDelayed();
    void playQuestionAfterDelay();
    void stopSound();
    // Stops the delay and the wave output; MIDI playback goes on.
    void stopWaveSound();

    void restartAnswer(bool play);
    void retryQuestion();

    static RememberedTempo rememberedTempo;

    // The form shows a live question and may be closed now.
    bool questionActive = false;
    // Why the current question ended.
    int endReason = 0;
    TDrillForm *const owner;
    QTimer playDelayTimer;
    // userSetTempo also sets the remembered tempo.
    bool rememberTempo = false;
    int questionTempo = defaultTempo;
    int questionTimeSig = TTimeSigClass::ts44;
    // 0 while the student chose none.
    int userTempo = 0;
    int userTimeSig = TTimeSigClass::tsNone;
    TDrill *const drill;
    // Replay restarts the answer rather than only playing again.
    bool replayRestartsAnswer = false;
    // startAnswer must not play the question.
    bool suppressPlay = false;
};

// qt_metacast("TDrillServices") finds the services of a form.
Q_DECLARE_INTERFACE(TDrillServices, "TDrillServices")

#endif // DRILL_FORM_DRILLSERVICES_H
