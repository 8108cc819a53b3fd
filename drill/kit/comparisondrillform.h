#ifndef DRILL_KIT_COMPARISONDRILLFORM_H
#define DRILL_KIT_COMPARISONDRILLFORM_H

#include "drill/form/drillform.h"

#include <QList>

class QGroupBox;
class QLabel;
class QLayout;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class TButtonGroup;
class TComparisonDrill;
class TNotation;
class TSMF;
class TfrmNotePalette;

// The window of a two-part comparison question. Both parts play one after
// the other while the two lamps light for the one that sounds, following
// the callbacks of the playing files, which the shared MIDI player reports
// through its queued signal on the GUI thread; a click on a lamp replays
// that part alone, within a test's replay limits. The answer is two radio
// buttons (same or different), highlights on the first part, or a copy of
// the first part corrected with the note palette.
//
// The form makes the lamps, the same-or-different strip, the notation and
// the palette, and lays them out under the top row its topic gives it. A
// topic's form adds its instructions, names the lamps and puts each kind of
// question on the notation.
class TComparisonDrillForm : public TDrillForm
{
    Q_OBJECT

public:
    static constexpr int formMinimumWidth = 550;
    static constexpr int formMinimumHeight = 350;
    // The height of the strip a same-or-different question shrinks to.
    static constexpr int compactHeight = 220;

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
    // Player callbacks since the current playback started.
    int callbackCount() const { return m_callbackCount; }

protected:
    // The palette offers the TNotePaletteOptions of paletteMask in its
    // buttonLayout.
    TComparisonDrillForm(TComparisonDrill *drill, QWidget *parent, int paletteMask,
                         int paletteButtonLayout);

    // The topic's instructions and the help button, above the rest.
    void addTopRow(QLayout *row);
    // The share of the form's height the notation takes.
    void setNotationStretch(int stretch);

    // The texts of the shared parts; a topic's form adds its own.
    void retranslate() override;
    QString checkAnswerComplete() override;
    void startAnswer() override;
    void playQuestion() override;
    void showQuestion() override;
    void storeAnswer() override;

    // The topic's level and key signature on the cleared notation; false
    // shows nothing.
    virtual bool prepareQuestion() = 0;
    // The topic's instructions of a same-or-different question, in
    // multiInstructions.
    virtual void showSameOrDifferentQuestion() = 0;
    // A highlight or notate question on the shown notation.
    virtual void showNotationQuestion(int kind) = 0;

protected slots:
    void updateReplayButton() override;

private slots:
    void midiPlayCallback();

private:
    // In a test with a replay limit: the replays left of each part, the
    // lamps of parts without one disabled, and the Replay button.
    void updateReplayLabels();
    void replayPart(int part);
    void playParts(const QList<TSMF *> &parts, bool firstPlays, bool secondPlays);

    TComparisonDrill *const m_drill;
    TButtonGroup *m_answerGroup;
    QList<TSMF *> m_playList;
    bool m_firstPlaying = false;
    bool m_secondPlaying = false;
    int m_callbackCount = 0;
    QVBoxLayout *m_layout = nullptr;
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

#endif // DRILL_KIT_COMPARISONDRILLFORM_H
