#ifndef DRILL_FORM_DRILLFORM_H
#define DRILL_FORM_DRILLFORM_H

#include "core/korvelshowform.h"
#include "drill/form/drillservices.h"
#include "drill/instruments/drillbuttonbox.h"

#include <QPointer>
#include <QSize>

#include <functional>

class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QToolButton;
class TDrill;
class TScreenDevices;

// The window in which the student works on one question of a drill; every
// topic's drill form derives from it and is made by the topic's factory for
// the drill it shows. The drill belongs to the runner that made it.
//
// The form drives one question's life: it makes the question through its
// drill, shows it, plays it after the settings' delay, takes replays and
// the submission, and tells the question runner why the question ended
// (questionEnded: 0 answered, 3 closed by the student, 5 and 6 out of
// time, or any code the runner passes to endQuestion). What comes next is
// the runner's choice. While a modal box of the form is up the form is
// not closable: an end asked for meanwhile is carried out when the box
// returns.
//
// A subclass builds its window in code: it passes drillFormFlags, makes
// the chrome every drill form shares with the builders (the help button,
// the instructions label, the drill button box, for a form whose questions
// are heard the notice that there is no sound output and, where the form
// follows the playing file, the player's callback) and lays them out with
// its own widgets. The form keeps what the builders made and wires it:
// help opens the topic's drill help, the box's buttons submit, replay,
// play and clear the answer, Submit is the default button, Replay counts
// the replays left, and the notice shows while the sound facade has no
// output and the question shown is heard; a form may leave any part out.
// Shift+Ctrl+F12 shows a teacher the correct answer, once the
// drill-information password was given.
//
// The form places itself over the anchor widget the runner gives it,
// keeping room for the on-screen controller windows (drillformplacement.cpp).
class TDrillForm : public TKorvelShowForm, public TDrillServices
{
    Q_OBJECT
    Q_INTERFACES(TDrillServices)

public:
    // End reasons the form sets itself.
    enum EndReason { Answered = 0, ClosedByUser = 3, ActivityTimeOut = 5, EntryTimeOut = 6 };

    // A drill form is a fixed-size dialog with a title and a close button.
    static constexpr Qt::WindowFlags drillFormFlags = Qt::Dialog
        | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint
        | Qt::WindowCloseButtonHint;

    // The least size of an expanded form and of an expanded result window.
    static constexpr int expandedWidth = 1120;
    static constexpr int expandedHeight = 800;
    // Between the form, its anchor's edges and the controller windows.
    static constexpr int placementMargin = 20;

    TDrillForm(TDrill *drill, QWidget *parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~TDrillForm() override;

    // Called by the question runner.
    void setAnchorWidget(QWidget *widget);
    QWidget *anchorWidget() const { return anchor; }
    void setScreenDevices(TScreenDevices *devices);
    // The runner's on-screen instruments; null when it has none.
    TScreenDevices *devices() const;
    void setInputConnected(bool connected);
    bool isInputConnected() const { return inputConnected; }
    bool isPlaced() const { return placed; }
    bool startQuestion(TTaskResult &result) override;
    void restartAnswer(bool play);
    void retryQuestion();
    // True when the form was open and will close.
    bool endQuestion(int reason);
    bool showMessageAndEnd(const QString &text);
    void hideToolWindows();
    // The sound settings over the anchor (soundsettingshook.h), modal; the
    // form is not closable while they are up.
    void openSoundSettings();

    // Placement.
    void positionForm();
    void placeForm(int width, int height);
    // The comparison forms switch between a compact strip and a large form.
    void setLayoutMode(int mode, bool compact, int compactHeight);
    void setBottomControllerWindow(QWidget *window, bool clearSide);
    void setSideControllerWindow(QWidget *window);
    void clearControllerWindows();
    void placeResultWindow(QWidget *window);
    void fitResultWindow(QWidget *window, const QSize &maxSize);

    // What the builders made; null for a part the form has not.
    QToolButton *helpButton() const { return help; }
    QLabel *instructionsLabel() const { return instructions; }
    QLabel *noSoundNotice() const { return noSound; }
    TDrillButtonBox *drillButtonBox() const { return buttonBox; }
    // The box's Submit and Replay, null while it shows none.
    QPushButton *submitButton() const;
    QPushButton *replayButton() const;

signals:
    void questionEnded(int reason);

public slots:
    void userSetTempo(int tempo) override;

protected slots:
    void updateReplayButton() override;
    virtual void replayQuestion();
    virtual void submitAnswer();
    virtual void playMyAnswer();
    virtual void clearMyAnswer();
    virtual void questionFinished();
    virtual void connectInput();
    virtual void disconnectInput();
    virtual void showHelp();
    virtual void drillButtonClicked(QAbstractButton *button);

private slots:
    void delayedPlayQuestionSlot();
    // Shows the no-sound notice while the sound facade has no output and
    // the question shown needs sound.
    void updateNoSoundNotice();

protected:
    // The shared chrome, each made once by the subclass's constructor, a
    // child of the form that the subclass lays out.
    QToolButton *makeHelpButton();
    // Word-wrapped, in the style sheet's instructions look.
    QLabel *makeInstructionsLabel(Qt::Alignment alignment = Qt::AlignCenter);
    // The top row of a form whose instructions are rich text: the
    // instructions, left-aligned and taking the width, and the help button
    // at their top right.
    QHBoxLayout *makeInstructionsRow();
    // The usual spacers of a form's layout: one that shares a row's free
    // width, one that shares a column's free height.
    static QSpacerItem *rowSpacer();
    static QSpacerItem *columnSpacer();
    // The widget centred between two row spacers.
    static QHBoxLayout *centredRow(QWidget *widget);
    // In a test whose first part has a replay limit, each part's lamp
    // says how many of its replays remain and is enabled while some do,
    // and Replay counts the part with fewest; without a limit the labels
    // stay empty.
    void updatePartReplayLabels(QLabel *firstLabel, QLabel *secondLabel, QPushButton *firstLamp,
                                QPushButton *secondLamp);
    TDrillButtonBox *makeDrillButtons(TDrillButtonBox::DrillButtons shown);
    // Says that the question cannot be heard; hidden while there is sound.
    QLabel *makeNoSoundNotice();
    // Whether the question shown is heard; every question by default.
    virtual bool questionNeedsSound() const;
    // Stops the player and has each callback marker of the playing file
    // call slot on the form, queued to the GUI thread.
    void connectPlayerCallback(const char *slot);

    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Opens the password box and, once it is accepted, the drill's
    // information box; the form is not closable meanwhile.
    void showDrillInformation();
    // Runs a modal box with the question marked not active, so an end asked
    // for meanwhile only records its reason; the form closes when the box
    // returns.
    void runWhileNotClosable(const std::function<void()> &box);
    // Back to a live question after a box or a restart.
    void resumeQuestion();
    void reselectController();

    QToolButton *help = nullptr;
    QLabel *instructions = nullptr;
    QLabel *noSound = nullptr;
    TDrillButtonBox *buttonBox = nullptr;
    QPointer<QWidget> anchor;
    QPointer<TScreenDevices> screenDevices;
    bool inputConnected = false;
    bool placed = false;
    QPointer<QWidget> sideControllerWindow;
    QPointer<QWidget> bottomControllerWindow;
    QSize savedSize{-1, -1};
    int layoutMode = -1;
};

// The comparison forms mark the label of the part being played.
void highlightIndicator(QWidget *widget);
void clearIndicatorHighlight(QWidget *widget);
// The two lamps of a comparison as the playing file's callback markers
// arrive, counted from 0: the first marker lights the first lamp, the
// second the second, and any later one neither.
void followIndicatorMarker(int marker, QWidget *first, QWidget *second);

#endif // DRILL_FORM_DRILLFORM_H
