#ifndef DRILL_RUNNERS_PRACTICERUNNER_H
#define DRILL_RUNNERS_PRACTICERUNNER_H

#include "data/topics/drillscore.h"
#include "drill/form/asynctask.h"

#include <QDate>
#include <QDateTime>
#include <QPointer>

class QWidget;
class TActivityToolBar;
class TAppSession;
class TDrill;
class TQuestionRunner;
class TTopicLevel;
class TfrmLevelSyllabusChoose;

// Runs the practice of one topic: the student picks a level in the level
// chooser, answers one question after another in the topic's drill form and
// moves up or down a level, on the class's advice or with the toolbar's
// level buttons. Each answer is kept in the user's practice journal as soon
// as it is marked, before its feedback shows, so that a program ended then
// loses nothing; the level's results go to the database in one transaction
// when the level ends (the form closed, the feedback declined, a level
// change or a question that cannot be run), with the time spent since the
// last answer. Nothing is stored when the level is fixed or the student is
// the anonymous user. The runner ends with taskFinished, once.
class TPractiseRunner : public TAsyncTask
{
    Q_OBJECT

public:
    // The lesson runner made beside the practice is handed to the level
    // chooser, which starts the topic's lessons on it; it may be null.
    TPractiseRunner(TAppSession *session, QWidget *parent, QWidget *anchor,
                    QObject *lessonRunner, TActivityToolBar *toolBar);
    ~TPractiseRunner() override;

    // Makes the topic's drill and opens the level chooser; false with the
    // reason in the result when the topic has no drill.
    bool start(int syllabusNum, int topicNum);

    // Keeps what the current level added since its last record (counts,
    // time and library questions asked) in the user's practice journal, on
    // the day of the level's first record; false with the reason in the
    // result and the same left to record next time.
    bool recordResults();
    // Records as recordResults does, then hands the journal (this
    // practice's and what an ended program left) to the session's results
    // writer, which writes it into the database in one transaction and
    // removes it, on a thread of its own where it can; false with the
    // reason in the result, everything written rolled back and the journal
    // kept. A store on the thread that fails is told by the writer.
    bool writeResults();

    // The topic of the last answer recorded; 0 until one is.
    int lastResultTopicNum() const { return m_lastResultTopicNum; }

    TDrill *drill() const { return m_drill; }
    TQuestionRunner *questionRunner() const { return m_questionRunner; }
    // The level chooser while it is open.
    TfrmLevelSyllabusChoose *levelChooser() const;

    void retranslate() override;

signals:
    void showActivityToolBar();

private slots:
    void levelChooseFinished(int result);
    bool fetchContent(TTopicLevel *level);
    void nextLevel();
    void previousLevel();
    void questionEnded(int reason);

private:
    // Both report false when they have ended the practice themselves.
    bool startLevel();
    bool endLevel();
    // Records the level's results, and with toDatabase writes them into the
    // database; on a failure shows it, ends the practice and reports false.
    bool storeResults(bool toDatabase);
    void runQuestion();
    void changeLevel(bool up);
    void updateToolBar();
    QWidget *formOrMessageParent() const;

    TAppSession *const m_session;
    QWidget *const m_messageParent;
    TQuestionRunner *const m_questionRunner;
    QPointer<QObject> m_lessonRunner;
    QPointer<TActivityToolBar> m_toolBar;
    TDrill *m_drill = nullptr;
    QPointer<TfrmLevelSyllabusChoose> m_levelChooser;
    QDateTime m_levelStart;
    // What the level's records so far hold: the counts, the time up to
    // which its time is recorded, the asked questions at the front of the
    // level's list, and the day of its row (invalid before the first).
    TDrillScore m_storedScore;
    QDateTime m_storedUntil;
    int m_storedQuestions = 0;
    QDate m_statsDate;
    bool m_adviceDeclined = false;
    int m_lastResultTopicNum = 0;
};

#endif // DRILL_RUNNERS_PRACTICERUNNER_H
