/*
 * Runs one course drill entry, or a single library question, as a loop of questions. start builds
 * the drill, gives it user, class, syllabus and its level or questions, hands it to the question
 * runner, fetches the media and asks the first question. From then on questionEnded drives the
 * loop: it marks the answer, may offer a retry, records, shows the feedback and asks the next
 * question or ends the run. taskResult carries the outcome of start, and taskFinished tells the
 * owner that a run has ended.
 */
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
#include "drill/form/drillform.h"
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
    // The end of start judges success by this result, so an error from an earlier run must be
    // cleared.
    taskResult.clear();
    if (drill) {
        // The forms work on the drill, so their deletion is queued ahead of the drill's.
        runner->clearDrill();
        drill->deleteLater();
        drill = nullptr;
    }
    const TCourseEntryDrill *part = entry.drill();
    // From here until the drill is handed to the runner a failure only returns false; a failure
    // after that also emits taskFinished.
    if (!part)
        return taskResult.setError(tr("Course entry %1 is not a drill.").arg(entry.ENTRY_NUM),
                                   TTaskResult::GeneralError, QString());

    const bool libraryDrill = entry.entryType() == LibraryDrillEntry;
    if (libraryDrill) {
        drill = new TGenericDrill(nullptr, this);
    } else {
        const QSharedPointer<TTopicManager> manager = session->topicManager();
        drill = manager ? manager->createDrill(part->topicNum, this) : nullptr;
        if (!drill)
            return taskResult.setError(tr("Unimplemented drill for topic %1").arg(part->topicNum),
                                       TTaskResult::GeneralError, QString());
    }

    drill->database = session->database();
    drill->setUser(session->currentUser());
    const QSharedPointer<TClass> schoolClass = session->currentClass();
    drill->setClass(schoolClass);
    // Needs the class's permission and a topic that uses a metronome; without a class it is false.
    drill->metronomeChangeable = schoolClass && schoolClass->USER_CHG_METRO && drill->topic
        && drill->topic->metronomeNeeded;
    drill->metronomeDefault = schoolClass && schoolClass->USE_METRO;
    drill->metronomeOn = drill->metronomeDefault;
    drill->tempoAdjustable = true;

    const int syllabusNum = part->syllabusNum > 0 ? part->syllabusNum : drill->classSyllabusNum();
    const QSharedPointer<TSyllabusList> syllabi = session->syllabi();
    const TSyllabus *syllabus = syllabi ? syllabi->findSyllabus(syllabusNum) : nullptr;
    // If an entry names syllabus 7, say, and the list lacks it, the default one is used; if that
    // is missing too, the error still names 7.
    if (!syllabus && syllabi && syllabusNum != TDrill::defaultSyllabusNum)
        syllabus = syllabi->findSyllabus(TDrill::defaultSyllabusNum);
    if (!syllabus)
        return taskResult.setError(tr("Unknown syllabus number %1.").arg(syllabusNum),
                                   TTaskResult::GeneralError, QString());
    drill->setSyllabus(*syllabus);

    QList<int> questionNums;
    if (libraryDrill) {
        drill->setLibraryQuestions(part->questionNums);
        questionNums = part->questionNums;
    } else {
        // Looked up in the syllabus finally chosen, so after a fallback the level must exist in
        // the default one.
        TLevel *level = syllabus->findLevel(part->topicNum, part->LEVEL_DEF_NUM);
        if (!level)
            return taskResult.setError(
                tr("Unknown level %1 for topic %2").arg(part->LEVEL_DEF_NUM).arg(part->topicNum),
                TTaskResult::GeneralError, QString());
        const QString problem = drill->setSingleLevel(session->database(), level);
        if (!problem.isEmpty()) {
            taskResult.setError(problem, TTaskResult::GeneralError, QString());
            return taskResult.wrap(tr("Unable to load level %1 for topic %2")
                                       .arg(part->LEVEL_DEF_NUM)
                                       .arg(part->topicNum));
        }
        if (const TTopicLevel *topicLevel = drill->currentTopicLevel())
            questionNums = topicLevel->questionNums;
    }

    // The runner must have the drill before the resets, since resetScore works on the runner's
    // drill and does nothing without one.
    runner->setDrill(drill);
    runner->resetScore();
    runner->resetTempo();
    drill->metronomeOn = drill->metronomeDefault;
    updateToolBar();

    if (!fetchMedia(questionNums)) {
        // A cancelled fetch ends the run without a message.
        if (!taskResult.isOkOrCancelled())
            IMessageRoutines::showError(messageParent, tr("Error fetching content"), QString(),
                                        taskResult, false);
        emit taskFinished();
        return false;
    }
    // On a failure runQuestion has already shown the error and emitted taskFinished, so only the
    // return value is left to settle.
    runQuestion();
    if (taskResult.isOk())
        emit showActivityToolBar();
    return taskResult.isOk();
}

bool TSingleDrillRunner::startLibraryQuestion(int questionNum)
{
    TCourseEntry entry;
    // This type sends start down its library branch, where no topic or level is looked up.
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
    // A closed form ends the run before any marking, so the open question does not count.
    if (reason == TDrillForm::ClosedByUser) {
        runner->hideForms();
        emit taskFinished();
        return;
    }
    drill->assessAnswer();
    const QSharedPointer<TClass> schoolClass = session->currentClass();
    // Without a class no retry is offered. The value is kept because the feedback further down
    // plays its sound only if no retry was offered.
    const bool retryOffered = schoolClass && schoolClass->RETRYWRONG && drill->mayRetry();
    if (retryOffered) {
        runner->hideToolWindows();
        if (TRetryForm::askRetry(drill, drill->usesSpaceBar, runner->currentForm())) {
            // With the setting on, a wrong answer followed by one retry is recorded as two
            // answers; with it off, only the last one is.
            if (TProgramSettings::instance()->SCORE_RETRY_WRONG)
                drill->recordAnswer();
            runner->retryQuestion();
            return;
        }
    }
    drill->recordAnswer();
    // Comes after recordAnswer so that the toolbar shows the score with this answer in it.
    updateToolBar();
    // Right answers are shown too: the teacher trying the drill sees them.
    if (runner->showFeedback(tr("Run again"), !retryOffered, false)) {
        runQuestion();
        return;
    }
    runner->hideForms();
    emit taskFinished();
}

bool TSingleDrillRunner::fetchMedia(const QList<int> &questionNums)
{
    return TQuestionMedia::fetch(taskResult, questionNums, messageParent);
}

void TSingleDrillRunner::runQuestion()
{
    // The question may change what the toolbar offers, such as the tempo.
    if (runner->run(taskResult)) {
        updateToolBar();
        return;
    }
    IMessageRoutines::showError(messageParent, tr("Drill error"), QString(), taskResult, false);
    emit taskFinished();
}

void TSingleDrillRunner::updateToolBar()
{
    if (!toolBar || !drill)
        return;
    toolBar->setLevelButtonsEnabled(drill->canLevelUp(), drill->canLevelDown());
    toolBar->setLevelButtonsVisible(true);
    toolBar->setTextBox2Visible(false);
    toolBar->setTextBox3Visible(false);
    if (drill->fixedLevel) {
        toolBar->setActivityText(tr("Custom Level"), QString(), false);
    } else {
        const TTopicLevel *level = drill->currentTopicLevel();
        toolBar->setActivityText(drill->syllabusName, level ? level->levelName : QString(), false);
    }
    const TDrillScore &score = drill->score;
    const int scoreDisplay = TProgramSettings::instance()->SCORE_DISPLAY;
    // 0 and 1 put the score in one box, 1 adding the detailed score for topics with complex
    // scoring; other values show the number attempted apart from the score.
    if (scoreDisplay == 0 || scoreDisplay == 1) {
        const bool detailed = scoreDisplay == 1 && drill->topic && drill->topic->usesComplexScoring;
        toolBar->setTextBox1(tr("Questions: %1").arg(score.scoreText(false)),
                             detailed ? tr("Detailed Score: %1").arg(score.complexScoreText(false))
                                      : QString(),
                             false);
    } else {
        toolBar->setTextBox1(tr("Questions: %1").arg(score.attemptedText()),
                             tr("Score: %1").arg(score.scoreText(false)), false);
    }
    toolBar->setTempoVisible(drill->tempoAdjustable);
    toolBar->setTempoEnabled(drill->tempoAdjustable);
    toolBar->setMetronomeVisible(drill->metronomeChangeable);
    toolBar->setMetronomeChecked(drill->metronomeOn);
    // Hidden only for singing topics; a drill without a topic shows it.
    toolBar->setSpeakerVisible(!(drill->topic && drill->topic->singing));
}
