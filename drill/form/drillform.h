#ifndef DRILL_FORM_DRILLFORM_H
#define DRILL_FORM_DRILLFORM_H

#include "core/korvelshowform.h"
#include "drill/form/drillservices.h"

#include <QPointer>
#include <QSize>

#include <functional>

class QAbstractButton;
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
// Optional widgets, found by object name among the subclass's children:
// "btnDrillSubmit" (the default button), "btnHelp", "btnDrillReplay" and
// the drill button box "drillButtons". Shift+Ctrl+F12 shows a teacher the
// correct answer, once the drill-information password was given.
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
    virtual void on_btnHelp_clicked();
    virtual void on_drillButtons_clicked(QAbstractButton *button);

private slots:
    void delayedPlayQuestionSlot();

protected:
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

#endif // DRILL_FORM_DRILLFORM_H
