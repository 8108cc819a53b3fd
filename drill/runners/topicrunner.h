#ifndef DRILL_RUNNERS_TOPICRUNNER_H
#define DRILL_RUNNERS_TOPICRUNNER_H

#include "drill/form/asynctask.h"
#include "theory/timesig.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>

class TAppSession;
class TDrill;
class TMidiPlayNote;
class TPitchList;
class TRetryPageMobile;
class TSMF;
class TSyllabus;

// Tempo, time signature and beat grouping of what a topic runner plays.
struct TPlaybackTempo
{
    static constexpr int defaultTempo = 90;

    int tempo = defaultTempo;
    TTimeSigClass::Type timeSig = TTimeSigClass::ts44;
    QString grouping = QStringLiteral("S");
    // The student chose the tempo; it then outlasts the questions' own.
    bool userTempo = false;
};

// Drives one drill's question cycle on a drill page: plays the question
// after the set delay, handles replays, checks and submits the answer,
// keeps the playback tempo, and shows the result and retry pages. What a
// question shows, plays and stores comes from a subclass; the page that
// hosts the drill follows the signals.
class TTopicRunner : public TAsyncTask
{
    Q_OBJECT

public:
    explicit TTopicRunner(QObject *parent);
    ~TTopicRunner() override;

    // A drill of the topic for the session's current user and class; null
    // when no drill is registered for the topic.
    static TDrill *createDrill(int topicNum, const TSyllabus &syllabus, TAppSession *session,
                               QObject *parent);

    const TPlaybackTempo &playbackTempo() const { return playback; }
    TDrill *currentDrill() const { return drill; }
    QTimer &playDelayTimer() { return playTimer; }

    // Playback: the defaults again; a question's tempo, which a tempo the
    // student chose overrides (converted between simple and compound time).
    void resetPlayback();
    void setTempo(int tempo, TTimeSigClass::Type timeSig, const QString &grouping);
    void setSmfTempo(const TSMF &smf);

    // The question cycle.
    void presentQuestion();
    void playQuestionDelayed();
    void restartAnswer(bool playAgain);
    void retryQuestion();
    void stopQuestion();

    // The drill's result page of the answered question, its Continue text
    // and feedback sound set; its finished becomes resultFinished. False
    // when the drill has no such page.
    bool showResult(const QString &continueText, bool playSound);
    // The retry question, full-window; retryFinished tells the answer.
    void showRetry(QWidget *parent);

    bool midiInputEnabled() const;
    void clearController(const TPitchList *notes, bool a, bool b);
    void showDrillPage();

    void playNotes(const QList<TMidiPlayNote> &notes);
    void playNote(const TMidiPlayNote &note);
    void playSmf(const TSMF &smf, bool metronome);
    void playSmfList(const QList<TSMF *> &files, bool metronome);

    static void highlightLabel(QWidget *label);
    static void normalLabel(QWidget *label);

    virtual void setDrill(TDrill *value) { drill = value; }

signals:
    void activateDrillPage();
    void answerIncomplete(const QString &message);
    void answerSubmitted();
    void updateReplayButton(int replaysRemaining);
    void resultFinished();
    void retryFinished(bool retry);
    void clearControllerSignal(const TPitchList *notes, bool a, bool b);
    void setDrillPageVisible();
    void submitStartEnabled(bool enabled);

public slots:
    void replayQuestion();
    void submitAnswer();
    void userSetTempo(int tempo);
    void startAnswer();

protected:
    virtual void showQuestion() = 0;
    virtual void playQuestion() {}
    virtual void beginAnswer() {}
    // Empty when the answer may be submitted, else what is missing.
    virtual QString checkAnswerComplete() { return QString(); }
    virtual void storeAnswer() {}
    virtual void questionFinished() {}

    // A replay restarts answering instead of playing the question again.
    bool restartsAnswerOnReplay = false;
    // Set while an answer restarts without playing the question again.
    bool restarting = false;

private slots:
    void delayedPlayQuestionSlot();

private:
    void applyPlayback();

    QTimer playTimer;
    TDrill *drill = nullptr;
    // A child of the widget given to showRetry, made on first use.
    QPointer<TRetryPageMobile> retryPage;
    TPlaybackTempo playback;
};

#endif // DRILL_RUNNERS_TOPICRUNNER_H
