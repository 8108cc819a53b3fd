#ifndef DRILL_RUNNERS_QUESTIONRUNNER_H
#define DRILL_RUNNERS_QUESTIONRUNNER_H

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;
class TAppSession;
class TDrill;
class TDrillForm;
class TGenericDrillForm;
class TScreenDevices;
class TTaskResult;

// Hosts the drill form of the current question for one running activity
// (a practice, a single drill, a course, lesson or test). It keeps up to
// two forms for the activity's drill, each made on first need and kept
// until the drill changes: the topic's own form, made through the session's
// topic manager, and the library-question form. Before each question the
// drill says which of the two asks it; the other one stays hidden and deaf
// to input. The runner places the forms against the anchor, gives them its
// screen devices and relays their end of question to its owner through a
// queued connection, so the owner reacts from the event loop after the
// form's own emission has returned. The runner's requests (end, restart,
// retry, feedback, hide) go to the current form; the activity toolbar
// reaches it through the tempo, metronome and sound-settings slots.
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

    // Makes the form the next question needs and starts the question in
    // it; false with the reason in result.
    bool run(TTaskResult &result);

    // Each goes to the current form; without one nothing happens (false).
    bool endQuestion(int reason);
    bool showMessageAndEnd(const QString &text);
    void restartAnswer(bool play);
    void retryQuestion();
    void hideToolWindows();
    // The tool windows and both forms hidden.
    void hideForms();
    void resetTempo();
    // Shows the result page of the question just answered in a modal
    // dialog over the current form; true when the student goes on. Without
    // a result page the student always goes on.
    bool showFeedback(const QString &caption, bool playSound, bool closeButton);
    // Every count of the drill's score but its number of questions to 0.
    void resetScore();

    // The library-question form while it asks, else the topic's form;
    // either may be null.
    TDrillForm *currentForm() const;
    TDrillForm *topicDrillForm() const { return topicForm; }
    TGenericDrillForm *libraryDrillForm() const;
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
    // Hides a form that does not ask the next question and cuts its input.
    static void setAside(TDrillForm *form);
    void adoptForm(TDrillForm *form);
    void dropForms();

    TAppSession *const session;
    QPointer<TDrill> drill;
    QPointer<TDrillForm> topicForm;
    QPointer<TGenericDrillForm> genericForm;
    bool genericCurrent = false;
    QPointer<QWidget> parentWidget;
    QPointer<QWidget> anchor;
    TScreenDevices *const devices;
};

#endif // DRILL_RUNNERS_QUESTIONRUNNER_H
