#ifndef DRILL_KIT_GENERICDRILLFORM_H
#define DRILL_KIT_GENERICDRILLFORM_H

#include "drill/form/drillform.h"
#include "theory/notename.h"

#include <QRect>

class QEvent;
class QFrame;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QTextEdit;
class QVBoxLayout;
class TChoProButtons;
class TContentQuestion;
class TGenericDrillFormChoiceGrid;
class TGenericDrillInfo;
class TJazChoProButtons;
class TLabelWidget;
class TNotation;
class TNotationController;
class TStackedWidget;
class TfrmNotePalette;

// The drill form that asks questions from the question library, for every
// drill whose question in hand is a library question (the question runner
// keeps it beside the topic's own form). Each question comes from the
// drill's library-question engine; while the engine can make no question,
// the start fails with the engine's reason and the form stays hidden.
//
// It shows the question's title, instructions, image, display notation and
// text above the answer area of the question's type: a grid of choices,
// free text, notation entry (with the note palette or one of the two chord
// palettes) or tapping. The answer goes back into the engine. Each shown
// question sums the size it wishes for, which the form's size hint gives.
class TGenericDrillForm : public TDrillForm
{
    Q_OBJECT

public:
    // The pages of the answer area and of the chord palettes.
    enum InputPage { PageChoices = 0, PageNotationEnter = 1, PageTextEnter = 2 };
    enum PalettePage { PageFiguredPalette = 0, PageJazzPalette = 1 };

    TGenericDrillForm(TDrill *drill, QWidget *parent);

    bool startQuestion(TTaskResult &result) override;
    // The summed wish of the question shown, within the least form size.
    QSize sizeHint() const override;

protected:
    void retranslate() override;
    void showQuestion() override;

    // Refuses a text question without text and a choice question without
    // a choice; stores the answer first.
    QString checkAnswerComplete() override;
    // The text, or a copy of the entered notation, into the engine.
    void storeAnswer() override;
    // Submit does nothing while tapping: the button is the tap key then.
    void submitAnswer() override;
    // Plays the entered notation at the player's current tempo.
    void playMyAnswer() override;
    // Empties the text, or brings the question notation back as given.
    void clearMyAnswer() override;
    // Notes from the hub and the player's callbacks reach the form.
    void connectInput() override;
    void disconnectInput() override;
    // Presses on the Submit button and the display notation tap.
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The answer area of the notation types 2, 3, 4 and 7.
    void setupNotationEntry();
    // The Submit button's text; "Tap" and "Start" also take the focus.
    void setTapButton();
    void setStartButton();
    void setSubmitButton();
    // Not tapping: a replay restarts the answer. Tapping after playback: the
    // rhythm plays again and the taps start over while replays remain.
    void replayQuestion() override;
    // The starting pitch first, when the question has one, then after a
    // pause the question's own playback.
    void playQuestion() override;
    void startAnswer() override;
    // The question's own playback: the prompt extract or the prompt MIDI file.
    void playQuestionPart();
    // A question with a starting pitch or a prompt to hear, or a rhythm to
    // tap that plays.
    bool questionNeedsSound() const override;
    // One press of the Tap or Start button, the space bar, a mouse press on
    // the display notation or a note from the MIDI keyboard.
    void tapAction();

private slots:
    // Any note played acts as the Submit button, or taps while tapping.
    void noteOn(TNoteName noteName, int octave);

private:
    void buildForm();
    // The drill's library-question engine, made with the first library question.
    TGenericDrillInfo *engine() const;
    // The library question shown; null while the engine poses none of its
    // own (another kind of engine only gives the drill's question text).
    const TContentQuestion *libraryQuestion() const;
    void showPlainQuestion();
    // The summed wish becomes the size the placement gives the form.
    void updatePreferredSize();
    void setSubmitText(const QString &text, bool focus);
    // Steps of showQuestion.
    void showInstructions();
    void showImage();
    void showDisplayNotation();
    void showQuestionText();
    // The rectangle the display notation may fill: the anchor's contents,
    // or without an anchor the available geometry of the form's screen.
    QRect displayArea() const;
    // The chord-symbol palettes of a type 7 question; the palette height.
    int setupChordPalette();

    QScrollArea *m_scrollArea = nullptr;
    QFrame *m_main = nullptr;
    QVBoxLayout *m_scrollLayout = nullptr;
    TLabelWidget *m_drillImage = nullptr;
    TNotation *m_notationShow = nullptr;
    QLabel *m_questionText = nullptr;
    TStackedWidget *m_input = nullptr;
    QWidget *m_pageChoices = nullptr;
    TNotation *m_notationEnter = nullptr;
    QTextEdit *m_textEdit = nullptr;
    TStackedWidget *m_chordPalettes = nullptr;
    TChoProButtons *m_figuredPalette = nullptr;
    TJazChoProButtons *m_jazzPalette = nullptr;
    TfrmNotePalette *m_notePalette = nullptr;
    TGenericDrillFormChoiceGrid *m_choiceGrid = nullptr;
    TNotationController *m_notationController = nullptr;
    // The stretch of the answer area, which is also its height wish.
    int m_inputStretch = 1;
    // The size the question shown asks for.
    int m_wantedHeight = 0;
    int m_wantedWidth = 0;
    // The question shown is a tapping question.
    bool m_tapping = false;
private slots:
    void midiPlayStopped(bool aborted);
    void wavePlayStopped(bool aborted);
    void tapDelayedStop();
    void tapMetronomeSlot();

private:
    // A tapping attempt after the music ends this long after it.
    static constexpr int tapStopDelayMs = 1000;

    // TAP_DRILL_TYPE of the question in hand.
    int tapDrillType() const;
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
};

#endif // DRILL_KIT_GENERICDRILLFORM_H
