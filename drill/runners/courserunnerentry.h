#ifndef DRILL_RUNNERS_COURSERUNNERENTRY_H
#define DRILL_RUNNERS_COURSERUNNERENTRY_H

#include "data/topics/drillscore.h"
#include "data/topics/topiclist.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QSharedPointer>
#include <QVector>

class QWidget;
class TCourseEntry;
class TCourseRunnerBase;
class TLesson;
class TPitchRange;
class TSyllabus;
class TSyllabusList;
class TTaskResult;
class TTopic;
class TTopicLevel;
class TTopicLevelBatch;
class TTopicManager;

// The running state of one entry of a course, test or lessons course: what
// the entry needs while it runs (the level of a level drill, the library
// questions of a drill, the lesson, the nested run of a test entry) and
// the student's progress on it (score, attempt, time spent, how the attempt
// ended). The runners keep one per course entry, in entry order.
class TCourseRunnerEntry
{
    Q_DECLARE_TR_FUNCTIONS(TCourseRunnerEntry)

public:
    // assessmentOutcome
    enum Outcome { Backward = 0, Stationary = 1, Forward = 2 };
    // entryState; completionState leaves out the two time-outs.
    enum State { Incomplete = 0, NotPassed = 1, Complete = 2, ActivityExpired = 3,
                 EntryExpired = 4 };
    // feedback: what the runner does next.
    enum FeedbackAction { ContinueCourse = 0, RepeatEntry = 1, ReviewLessons = 2,
                          LeaveCourse = 3 };

    explicit TCourseRunnerEntry(TCourseEntry *entry);
    TCourseRunnerEntry(const TCourseRunnerEntry &) = delete;
    TCourseRunnerEntry &operator=(const TCourseRunnerEntry &) = delete;
    ~TCourseRunnerEntry();

    bool isFreshStart() const { return freshStart; }
    // A resumed start (false) plays the stored questions when there are as
    // many as the entry has.
    void setFreshStart(bool value);

    // Set-up of lesson, test and display entries.
    bool load(TTaskResult &result);
    // Set-up of drill entries: the level drill's topic, syllabus and level
    // (added to the batch), the library drill's questions; singing is set
    // for a singing topic and never cleared.
    bool setUpDrill(TTaskResult &result, TTopicLevelBatch &batch, const TTopicList &topics,
                    QSharedPointer<TSyllabusList> syllabi, QSharedPointer<TTopicManager> manager,
                    bool &singing);
    // After the batch has run: the level drill's settings and questions.
    bool readLevel(TTaskResult &result, TTopicLevelBatch &batch, const TPitchRange &voiceRange);

    void resetScore();
    void resetAll();

    // The library questions whose media the run still needs: the remaining
    // ones of the current entry into current, all of a later one into
    // later; a test entry recurses into its nested run.
    void collectQuestionNumbers(QSet<int> &current, QSet<int> &later, bool isCurrent) const;

    int assessmentOutcome() const;
    int completionState() const;
    int entryState() const;

    // The entry's title wherever it is shown, the navigator and the entry's
    // own window alike, from the program's own texts where the entry has
    // one (a lesson's name, a level drill's topic) and else the entry's
    // title, each as loaded in the program's language.
    QString displayTitle(int rhythmLanguage) const;
    QString htmlPath() const;
    QString testSummary() const;

    bool hasLesson() const;
    // Whether the result writer stores a row for the entry.
    bool hasResult() const;

    // Asks what comes next after the entry ended (FeedbackAction);
    // lessonIndex is the first entry (from 1) of the nearest run of lessons
    // before this one, 0 when there is none.
    int feedback(int lessonIndex, QWidget *parent);

    // ENTRY_TYPE of the course entry.
    int entryType() const;
    // The drill part's QUESTIONS; 0 without a drill part.
    int drillQuestionCount() const;

    bool freshStart = true;
    TCourseEntry *entry = nullptr;
    int endReason = 0;
    int attemptNum = 0;
    QDateTime attemptStarted;
    TDrillScore score;
    int timeSpentMs = 0;
    TLesson *lesson = nullptr;
    // The nested run of a test entry (a course-test runner), owned;
    // released through deleteLater.
    TCourseRunnerBase *testRunner = nullptr;
    TSyllabus *syllabus = nullptr;
    QSharedPointer<TTopic> topic;
    TTopicLevel *topicLevel = nullptr;
    // The library question of each drill question in play order; 0 for a
    // question generated from the level.
    QList<int> questionNumbers;
    // The question numbers of a stored attempt.
    QList<int> storedQuestionNumbers;
    QVector<QByteArray> answerData;

private:
    int drillFeedback(int lessonIndex, QWidget *parent);
    int testFeedback(int lessonIndex, QWidget *parent);
};

#endif // DRILL_RUNNERS_COURSERUNNERENTRY_H
