#include "drill/runners/courserunnerstate.h"

#include "data/courses/course.h"
#include "data/session/appsession.h"
#include "drill/runners/courserunnerentry.h"

TCourseRunnerState::TCourseRunnerState(TAppSession *session, TLtiTask *ltiTask,
                                       bool attemptLimits, QObject *parent)
    : TAsyncTask(parent),
      database(session->database()),
      attemptLimits(attemptLimits),
      course(new TCourse),
      session(session),
      ltiTask(ltiTask)
{
}

TCourseRunnerState::~TCourseRunnerState()
{
    delete course;
}

bool TCourseRunnerState::loadUserRestart()
{
    return true;
}

void TCourseRunnerState::resetEntries() {}

int TCourseRunnerState::attemptStatus() const
{
    return AttemptRunning;
}

bool TCourseRunnerState::isLastEntry() const
{
    return entryNum >= entryCount;
}

bool TCourseRunnerState::isCourseEntryTest() const
{
    return parentCourseNum > 0;
}

void TCourseRunnerState::markEntryStarted() {}

void TCourseRunnerState::collectContentQuestions(QSet<int> &, QSet<int> &) const {}

TDrillScore TCourseRunnerState::drillScoreTotal() const
{
    return TDrillScore();
}

QString TCourseRunnerState::progressText() const
{
    return tr("%1 / %2").arg(entryNum).arg(entryCount);
}

bool TCourseRunnerState::showsScores() const
{
    return false;
}

void TCourseRunnerState::entryTreeItem(int, QString &, QIcon &) const {}

bool TCourseRunnerState::writeResults(int)
{
    return true;
}

bool TCourseRunnerState::writeEntryResult(const QDateTime &)
{
    return true;
}

bool TCourseRunnerState::returnLtiResult()
{
    return true;
}

TCourseRunnerEntry *TCourseRunnerState::entryAt(int number) const
{
    return entries.value(number - 1);
}

int elapsedMsecs(const QDateTime &, const QDateTime &)
{
    return 0;
}
