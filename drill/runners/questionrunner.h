#ifndef DRILL_RUNNERS_QUESTIONRUNNER_H
#define DRILL_RUNNERS_QUESTIONRUNNER_H

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;
class TAppSession;
class TDrill;
class TDrillForm;
class TScreenDevices;
class TTaskResult;

// Hosts the drill form of the current question for one running activity
// (a practice, a single drill, a course, lesson or test): it makes the
// topic's form through the session's topic manager once per drill, places
// it against the anchor, starts each question in it and relays the form's
// end of question to its owner through a queued connection, so the owner
// reacts from the event loop after the form's own emission has returned.
// The runner's requests (end, restart, retry, hide) go to the current form;
// the activity toolbar reaches the form through the tempo, metronome and
// sound-settings slots. Every form shares the runner's screen devices.
class TQuestionRunner : public QObject
{
    Q_OBJECT

public:
    TQuestionRunner(TAppSession *session, QWidget *formParent, QWidget *anchor, QObject *parent);
    ~TQuestionRunner() override;

    // Drops the forms of the previous drill (deleted from the event loop).
    void setDrill(TDrill *drill);
    void clearDrill();
    TDrill *currentDrill() const { return drill; }

    // Makes the form when needed and starts the next question in it; false
    // with the reason in result.
    bool run(TTaskResult &result);

    // Each goes to the current form; without one nothing happens (false).
    bool endQuestion(int reason);
    bool showMessageAndEnd(const QString &text);
    void restartAnswer(bool play);
    void retryQuestion();
    void hideToolWindows();
    // The tool windows and the form hidden.
    void hideForms();
    void resetTempo();
    // Shows the result page of the question just answered; true when the
    // student goes on. Without result pages the student always goes on.
    bool showFeedback(const QString &caption, bool playSound, bool closeButton);
    // Every count of the drill's score but its number of questions to 0.
    void resetScore();

    TDrillForm *currentForm() const { return topicForm; }
    TScreenDevices *screenDevices() const { return devices; }
    QWidget *formParent() const { return parentWidget; }
    // The widget the forms, the nested runs and the navigator are placed
    // against.
    QWidget *anchorWidget() const { return anchor; }

public slots:
    void userSetTempo(int tempo);
    // Stores the metronome state in the drill for the next question.
    void setMetronome(bool on);
    void openSoundSettings();

signals:
    void questionEnded(int reason);

private:
    void dropForms();

    TAppSession *const session;
    QPointer<TDrill> drill;
    QPointer<TDrillForm> topicForm;
    QPointer<QWidget> parentWidget;
    QPointer<QWidget> anchor;
    TScreenDevices *const devices;
};

#endif // DRILL_RUNNERS_QUESTIONRUNNER_H
