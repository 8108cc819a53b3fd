#ifndef DRILL_RUNNERS_COURSERUNNERSTATE_H
#define DRILL_RUNNERS_COURSERUNNERSTATE_H

#include "data/db/ownedpointerlist.h"
#include "data/topics/drillscore.h"
#include "drill/form/asynctask.h"
#include "theory/pitchrange.h"

#include <QDateTime>
#include <QIcon>
#include <QSet>
#include <QSqlDatabase>
#include <QString>

class TAppSession;
class TCourse;
class TCourseRunnerEntry;
class TCourseUser;
class TEntryAttemptResult;
class TLtiTask;
class TSqlQuery;

// The data half of every run of a course or a test: which course or test
// is taken, by which user, in which attempt and at which entry, how much
// time the attempt has used, and the runner entries with their results.
// It reads the user's restart point from the result tables when a run
// starts and writes the results back after every entry, all in one
// transaction per entry; it shows nothing.
//
// A test run as an entry of a course files its rows under that course and
// entry (parentCourseNum, parentEntryNum).
class TCourseRunnerState : public TAsyncTask
{
    Q_OBJECT

public:
    // The end actions that mean the same to every runner.
    enum EntryAction { CourseTimedOut = 5, EntryTimedOut = 6 };
    // attemptStatus: the attempt at entryNum.
    enum AttemptStatus {
        AttemptRunning = 0,
        AttemptNotPassed = 1,
        AttemptFinished = 2,
        AttemptTimedOut = 3,
        AttemptEntryTimedOut = 4
    };

    TCourseRunnerState(TAppSession *session, TLtiTask *ltiTask, bool attemptLimits,
                       QObject *parent);
    ~TCourseRunnerState() override;

    // Reads the restart point into the members and the entries; the
    // entries and their question plans must exist. False with the reason
    // in taskResult.
    bool loadUserRestart();
    void resetEntries();
    int attemptStatus() const;
    bool isLastEntry() const;
    bool isCourseEntryTest() const;
    // The current entry (and, the first time, the attempt) starts now.
    void markEntryStarted();
    // The library questions still to come: the current entry's remaining
    // ones, then every later entry's. Needs a current entry number.
    void collectContentQuestions(QSet<int> &current, QSet<int> &later) const;
    TDrillScore drillScoreTotal() const;
    QString progressText() const;
    bool showsScores() const;
    // The course navigator's line of the entry at index (from 0).
    void entryTreeItem(int index, QString &text, QIcon &icon) const;

    // Stores the end action on the current entry and writes its results;
    // false with the reason in taskResult.
    bool writeResults(int entryAction);
    virtual bool writeEntryResult(const QDateTime &now);
    virtual bool returnLtiResult();

    // The entry at a 1-based number; null outside the list.
    TCourseRunnerEntry *entryAt(int number) const;

    QSqlDatabase database;
    int courseUserNum = 0;
    int attemptsUsed = 0;
    int attemptNum = 0;
    int nextAttemptNum = 1;
    int entryNum = 0;
    int entryAttemptNum = 0;
    int parentCourseNum = 0;
    int parentEntryNum = 0;
    QString parentCourseName;
    bool parentResume = false;
    int furthestEntryNum = 0;
    QDateTime attemptStarted;
    int priorTimeMs = 0;
    int recordedActivityNum = 0;
    bool previewMode = false;
    bool ltiResultWritten = false;
    bool staleLtiResults = false;
    bool attemptLimits = false;
    int entryCount = 0;
    // Owned; a run fills it or replaces it with the course it loads.
    TCourse *course = nullptr;
    TCourseRunnerEntry *currentEntry = nullptr;
    TOwnedPointerList<TCourseRunnerEntry> entries;
    TAppSession *session = nullptr;
    TLtiTask *ltiTask = nullptr;
    TPitchRange voiceRange;

public slots:
    virtual void activateEntryWindow() = 0;

private:
    bool readCourseUser(TSqlQuery &query, int ltiMax, int ltiCount, bool &found);
    bool readEntryResults(TSqlQuery &query);
    bool readResultQuestions(TSqlQuery &query);
    bool checkQuestionPlans();
    int currentUserNum() const;
    // The user's row of the course or test as the members stand.
    TCourseUser courseUserRow() const;
    bool writeLtiAttempt(TSqlQuery &query);
    bool writeCourseUser(TSqlQuery &query);
    bool writeAttemptTime(TSqlQuery &query, const QDateTime &now);
    bool writeResultQuestions(TSqlQuery &query);
    // The current entry's result row as it stands at now.
    TEntryAttemptResult entryResultRow(const QDateTime &now) const;
};

// The milliseconds from start to end as a 32-bit count: 0 when end lies
// before start or start is null, the largest count when it does not fit.
int elapsedMsecs(const QDateTime &start, const QDateTime &end);

#endif // DRILL_RUNNERS_COURSERUNNERSTATE_H
