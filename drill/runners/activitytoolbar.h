#ifndef DRILL_RUNNERS_ACTIVITYTOOLBAR_H
#define DRILL_RUNNERS_ACTIVITYTOOLBAR_H

#include <QPointer>
#include <QWidget>

class QFrame;
class QHBoxLayout;
class QLabel;
class QToolButton;
class TButtonGroup;
class TElidedLabel;
class TQuestionRunner;
class TToolBarTempo;

// The strip above the pages while the student runs an activity: two lines
// about the activity, the level buttons, three text boxes of two lines,
// the tempo with its metronome, one button per on-screen instrument and the
// sound settings. The runners fill and show its groups and hand it their
// question runner, to whose current drill form and screen devices the
// tempo, metronome, instrument and speaker buttons then go.
class TActivityToolBar : public QWidget
{
    Q_OBJECT

public:
    // The instrument buttons' ids in the controller group.
    enum ControllerButton { PianoButton = 0, GuitarButton = 1, SolfegeButton = 2 };

    explicit TActivityToolBar(QWidget *parent = nullptr);

    // Run again by the main pages on a language change.
    void retranslateUi();

    void setActivityText(const QString &line1, const QString &line2, bool timerVisible);
    void setActivityLine1(const QString &text);
    void setActivityLine2(const QString &text, bool timerVisible);
    void setLevelButtonsVisible(bool visible);
    void setLevelButtonsEnabled(bool next, bool previous);
    void setTextBox1(const QString &line1, const QString &line2, bool timerVisible);
    void setTextBox1Line1(const QString &text);
    void setTextBox1Line2(const QString &text, bool timerVisible);
    void setTextBox1Visible(bool visible);
    void setTextBox2(const QString &line1, const QString &line2);
    void setTextBox2Visible(bool visible);
    void setTextBox3(const QString &line1, const QString &line2);
    void setTextBox3Visible(bool visible);
    // Hiding also hides the metronome; showing leaves it as it is.
    void setTempoVisible(bool visible);
    void setTempoEnabled(bool enabled);
    // Shown only while the tempo box is not hidden.
    void setMetronomeVisible(bool visible);
    // Emits nothing.
    void setMetronomeChecked(bool checked);
    void setSpeakerVisible(bool visible);
    // The same runner again does nothing; the previous one, while it lives,
    // is disconnected first.
    void setQuestionRunner(TQuestionRunner *runner);

    TQuestionRunner *questionRunner() const;
    TButtonGroup *controllerGroup() const { return m_controllerGroup; }
    TToolBarTempo *tempo() const { return m_tempo; }

signals:
    void metronomeToggled(bool on);
    void userSetTempo(int tempo);
    void nextLevel();
    void previousLevel();
    void controllerButtonSelected(int controller);
    void speakerButtonClicked();

public slots:
    void setControllerButtons(bool piano, bool guitar, bool solfege, int selected);

private:
    void setupUi();
    void connectSignals();
    void setIcons();
    // A box and its separator line shown or hidden together.
    static void setBoxVisible(QFrame *box, QFrame *line, bool visible);

    TButtonGroup *m_controllerGroup;
    QPointer<TQuestionRunner> m_questionRunner;
    QList<QMetaObject::Connection> m_runnerConnections;

    TElidedLabel *m_activityLine1 = nullptr;
    QLabel *m_activityLine2Timer = nullptr;
    QLabel *m_activityLine2 = nullptr;
    QFrame *m_levelUpDownBox = nullptr;
    QToolButton *m_btnNextLevel = nullptr;
    QToolButton *m_btnPreviousLevel = nullptr;
    QFrame *m_textBox1Line = nullptr;
    QFrame *m_textBox1 = nullptr;
    QLabel *m_textBox1Line1 = nullptr;
    QLabel *m_textBox1Line2Timer = nullptr;
    QLabel *m_textBox1Line2 = nullptr;
    QFrame *m_textBox2Line = nullptr;
    QFrame *m_textBox2 = nullptr;
    QLabel *m_textBox2Line1 = nullptr;
    QLabel *m_textBox2Line2 = nullptr;
    QFrame *m_textBox3Line = nullptr;
    QFrame *m_textBox3 = nullptr;
    QLabel *m_textBox3Line1 = nullptr;
    QLabel *m_textBox3Line2 = nullptr;
    QFrame *m_tempoBoxLine = nullptr;
    QFrame *m_tempoBox = nullptr;
    QLabel *m_tempoLabel = nullptr;
    TToolBarTempo *m_tempo = nullptr;
    QToolButton *m_metronomeButton = nullptr;
    QFrame *m_controllersBoxLine = nullptr;
    QFrame *m_controllersBox = nullptr;
    QToolButton *m_showPiano = nullptr;
    QToolButton *m_showGuitar = nullptr;
    QToolButton *m_showSolfege = nullptr;
    QFrame *m_speakersLine = nullptr;
    QToolButton *m_speakerButton = nullptr;
};

#endif // DRILL_RUNNERS_ACTIVITYTOOLBAR_H
