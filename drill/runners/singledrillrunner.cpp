#include "drill/runners/singledrillrunner.h"

#include "core/base/taskresult.h"
#include "core/messageroutines.h"
#include "data/courses/courseentry.h"
#include "data/courses/courseentrydrill.h"
#include "data/courses/courseentrytype.h"
#include "data/session/appsession.h"
#include "data/session/class.h"
#include "data/settings/programsettings.h"
#include "data/topics/drill.h"
#include "data/topics/registeredtopic.h"
#include "data/topics/syllabus.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topiclevel.h"
#include "data/topics/topicmanager.h"
#include "drill/kit/genericdrill.h"
#include "drill/runners/activitytoolbar.h"
#include "drill/runners/questionmedia.h"
#include "drill/runners/questionrunner.h"
#include "student/retryform.h"

TSingleDrillRunner::TSingleDrillRunner(TAppSession *session, QWidget *parent, QWidget *anchor,
                                       TActivityToolBar *toolBar)
    : TAsyncTask(parent),
      messageParent(parent),
      runner(new TQuestionRunner(session, parent, anchor, this)),
      session(session),
      toolBar(toolBar)
{
    connect(runner, &TQuestionRunner::questionEnded, this, &TSingleDrillRunner::questionEnded);
    if (toolBar)
        toolBar->setQuestionRunner(runner);
}

TSingleDrillRunner::~TSingleDrillRunner() = default;

bool TSingleDrillRunner::start(const TCourseEntry &entry)
{
    taskResult.clear();
    if (drill) {
        runner->clearDrill();
        drill->deleteLater();
        drill = nullptr;
    }
    return false;
}

bool TSingleDrillRunner::startLibraryQuestion(int questionNum)
{
    TCourseEntry entry;
    entry.setEntryType(LibraryDrillEntry);
    TCourseEntryDrill *part = entry.drill();
    part->QUESTIONS = 1;
    part->questionNums = {questionNum};
    return start(entry);
}

void TSingleDrillRunner::retranslate()
{
}

void TSingleDrillRunner::questionEnded(int reason)
{
    Q_UNUSED(reason)
}

bool TSingleDrillRunner::fetchMedia(const QList<int> &questionNums)
{
    return TQuestionMedia::fetch(taskResult, questionNums, messageParent);
}

void TSingleDrillRunner::runQuestion()
{
}

void TSingleDrillRunner::updateToolBar()
{
}
