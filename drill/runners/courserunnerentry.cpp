#include "drill/runners/courserunnerentry.h"

#include "data/courses/courseentry.h"
#include "data/topics/topic.h"
#include "data/topics/topiclevel.h"
#include "drill/runners/courserunnerbase.h"

TCourseRunnerEntry::TCourseRunnerEntry(TCourseEntry *entry) : entry(entry) {}

TCourseRunnerEntry::~TCourseRunnerEntry()
{
    if (testRunner)
        testRunner->deleteLater();
    delete topicLevel;
}

void TCourseRunnerEntry::setFreshStart(bool value)
{
    freshStart = value;
}

bool TCourseRunnerEntry::prepareEntry(TTaskResult &)
{
    return true;
}

bool TCourseRunnerEntry::setUpDrill(TTaskResult &, TTopicLevelBatch &, const TTopicList &,
                                    QSharedPointer<TSyllabusList>, QSharedPointer<TTopicManager>,
                                    bool &)
{
    return true;
}

bool TCourseRunnerEntry::readLevel(TTaskResult &, TTopicLevelBatch &, const TPitchRange &)
{
    return true;
}

void TCourseRunnerEntry::resetScore() {}

void TCourseRunnerEntry::resetAll() {}

void TCourseRunnerEntry::collectQuestionNumbers(QSet<int> &, QSet<int> &, bool) const {}

int TCourseRunnerEntry::assessmentOutcome() const
{
    return Forward;
}

int TCourseRunnerEntry::completionState() const
{
    return Complete;
}

int TCourseRunnerEntry::entryState() const
{
    return completionState();
}

QString TCourseRunnerEntry::displayTitle(int) const
{
    return QString();
}

QString TCourseRunnerEntry::pagePath() const
{
    return QString();
}

QString TCourseRunnerEntry::testSummary() const
{
    return QString();
}

bool TCourseRunnerEntry::hasLesson() const
{
    return false;
}

bool TCourseRunnerEntry::hasResult() const
{
    return false;
}

int TCourseRunnerEntry::feedback(int, QWidget *)
{
    return ContinueCourse;
}

int TCourseRunnerEntry::entryType() const
{
    return entry ? entry->entryType() : DisplayEntry;
}

int TCourseRunnerEntry::drillQuestionCount() const
{
    const TCourseEntryDrill *part = entry ? entry->drill() : nullptr;
    return part ? part->QUESTIONS : 0;
}

int TCourseRunnerEntry::drillFeedback(int, QWidget *)
{
    return ContinueCourse;
}

int TCourseRunnerEntry::testFeedback(int, QWidget *)
{
    return ContinueCourse;
}
