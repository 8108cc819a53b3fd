#ifndef TOPICS_MELODY_VMELCOMDRILLFORM_H
#define TOPICS_MELODY_VMELCOMDRILLFORM_H

#include "drill/form/drillform.h"

#include <QList>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TButtonGroup;
class TNotation;
class TSMF;
class TVMelComDrill;
class TVMelComLevel;
class TfrmNotePalette;

// The window of a melody comparison question. Both melodies play one after
// the other while the lamps "Melody 1" and "Melody 2" light for the one
// that sounds, following the callbacks of the playing files, which the
// shared MIDI player reports through its queued signal on the GUI thread;
// a click on a lamp replays that melody alone, within a test's replay
// limits. The answer is two radio buttons (same or different), highlights
// on the first melody, or a copy of the first melody corrected with the
// note palette.
class TVMelComDrillForm : public TDrillForm
{
    Q_OBJECT

public:
    static constexpr int formWidth = 620;
    static constexpr int formHeight = 521;
    static constexpr int formMinimumWidth = 550;
    static constexpr int formMinimumHeight = 350;
    // The height of the strip a same-or-different question shrinks to.
    static constexpr int compactHeight = 220;

    TVMelComDrillForm(TDrill *drill, QWidget *parent);

    QLabel *multiInstructions() const { return m_multiInstructions; }
    QPushButton *indicator1() const { return m_indicator1; }
    QPushButton *indicator2() const { return m_indicator2; }
    QLabel *replaysLabel1() const { return m_replays1; }
    QLabel *replaysLabel2() const { return m_replays2; }
    QRadioButton *answerSame() const { return m_answerSame; }
    QRadioButton *answerDiff() const { return m_answerDiff; }
    QWidget *sameDiffWidget() const { return m_sameDiffWidget; }
    TNotation *notation() const { return m_notation; }
    TfrmNotePalette *notePalette() const { return m_notePalette; }
    TVMelComLevel *currentLevel() const { return m_level; }
    // Player callbacks since the current playback started.
    int callbackCount() const { return m_callbackCount; }

protected:
    void retranslate() override;
    QString checkAnswerComplete() override;
    void startAnswer() override;
    void playQuestion() override;
    void showQuestion() override;
    void storeAnswer() override;

protected slots:
    void updateReplayButton() override;

private slots:
    void midiPlayCallback();
    void on_indicator1_clicked();
    void on_indicator2_clicked();

private:
    // In a test with a replay limit: the replays left of each melody, the
    // lamps of melodies without one disabled, and the Replay button.
    void updateReplayLabels();
    void replayMelody(int part);
    void showHighlightQuestion();
    void showNotateQuestion();

    TVMelComDrill *const m_drill;
    TVMelComLevel *m_level = nullptr;
    TButtonGroup *m_answerGroup;
    QList<TSMF *> m_smfList;
    bool m_melody1Playing = false;
    bool m_melody2Playing = false;
    int m_callbackCount = 0;
    TNotation *m_notation = nullptr;
    QWidget *m_multiInstructionsGroup = nullptr;
    QLabel *m_multiInstructions = nullptr;
    QPushButton *m_indicator1 = nullptr;
    QPushButton *m_indicator2 = nullptr;
    QLabel *m_replays1 = nullptr;
    QLabel *m_replays2 = nullptr;
    QWidget *m_sameDiffWidget = nullptr;
    QGroupBox *m_sameDiffAnswerGroup = nullptr;
    QRadioButton *m_answerSame = nullptr;
    QRadioButton *m_answerDiff = nullptr;
    TfrmNotePalette *m_notePalette = nullptr;
};

#endif // TOPICS_MELODY_VMELCOMDRILLFORM_H
