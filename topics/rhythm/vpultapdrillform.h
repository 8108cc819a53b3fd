#ifndef TOPICS_RHYTHM_VPULTAPDRILLFORM_H
#define TOPICS_RHYTHM_VPULTAPDRILLFORM_H

#include "drill/form/drillform.h"

class QFrame;
class QLabel;
class QProgressBar;
class TNotation;
class TVPulTapDrill;
class TVPulTapLevel;

// The window of a pulse tapping question. Play, or a first tap, starts the
// extract; every later press of the Tap button or the space bar, note-on of
// a MIDI key or clap is a tap timed at the player's position, judged at
// once on the feedback line. The progress bar follows the extract's
// callback markers, with a line at the bar by which tapping must have
// begun. The form submits by itself when the extract ends, or early when no
// tap came in time.
class TVPulTapDrillForm : public TDrillForm
{
    Q_OBJECT

public:
    enum TapState { Ready = 0, Tapping = 1, Restarting = 2, Finished = 3 };

    static constexpr int formWidth = 600;
    static constexpr int formHeight = 388;

    TVPulTapDrillForm(TDrill *drill, QWidget *parent);

    int tapState() const { return m_tapState; }
    QProgressBar *progressBar() const { return m_progressBar; }
    QLabel *feedbackLabel() const { return m_feedback; }
    QFrame *barLimitLine() const { return m_barLimitLine; }
    TNotation *timeSigView() const { return m_timesig; }

public slots:
    // One tap from any source.
    void noteOn();
    // The extract's progress callback.
    void progressSlot();

protected:
    void retranslate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    QString checkAnswerComplete() override;
    void startAnswer() override;
    void playQuestion() override;
    void showQuestion() override;
    void storeAnswer() override;

protected slots:
    void replayQuestion() override;
    // The Submit button plays or taps through the event filter; it never
    // submits.
    void submitAnswer() override;
    void connectInput() override;
    void disconnectInput() override;

private slots:
    void delayedReplay();

private:
    void recordTap();
    void playTapSound();
    void showFeedback(const char *colour, const QString &text);
    void setSubmitText();

    TVPulTapDrill *const m_drill;
    const TVPulTapLevel *m_level = nullptr;
    int m_tapState = Ready;
    TNotation *m_timesig = nullptr;
    QLabel *m_extraInstructions = nullptr;
    QLabel *m_barLimitInfo = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QLabel *m_feedback = nullptr;
    QFrame *m_barLimitLine = nullptr;
};

#endif // TOPICS_RHYTHM_VPULTAPDRILLFORM_H
