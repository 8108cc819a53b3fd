#ifndef DRILL_RUNNERS_PRACTICERUNNER_H
#define DRILL_RUNNERS_PRACTICERUNNER_H

#include "drill/form/asynctask.h"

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
// level buttons. Each level's counts and time are stored for the day when
// the level ends (the form closed, the feedback declined, a level change or
// a question that cannot be run), unless the level is fixed or the student
// is the anonymous user. The runner ends with taskFinished, once.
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

    // Stores the current level's results of the day in one transaction;
    // false with the reason in the result, everything written rolled back.
    bool writeResults();

    // The topic of the last statistics row written; 0 until one is.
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
    bool m_adviceDeclined = false;
    int m_lastResultTopicNum = 0;
};

#endif // DRILL_RUNNERS_PRACTICERUNNER_H
