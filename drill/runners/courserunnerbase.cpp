/*
 * Keeps the pieces a run through course entries shares and takes them down again: the question
 * runner, the navigator window, the timer, the drill and the two media sets. The constructor
 * builds the question runner and then the navigator, which needs its anchor. A drill passes from
 * the drill member through handDrillToQuestionRunner to the question runner, and releaseDrill
 * undoes this in reverse order. levelProblems reads from a batch that must have been executed, and
 * restoreRestartPoint picks the entry that a resumed run continues with. Qt objects go through
 * deleteLater, so one that is still handling an event can finish it.
 */
#include "drill/runners/courserunnerbase.h"

#include "cloud/topiclevelbatch.h"
#include "data/content/contentquestiondata.h"
#include "data/courses/course.h"
#include "data/courses/courseentrytype.h"
#include "data/session/appsession.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "data/topics/drill.h"
#include "data/topics/syllabus.h"
#include "data/topics/syllabuslist.h"
#include "drill/form/drillform.h"
#include "drill/runners/courserunnerentry.h"
#include "drill/runners/coursetimer.h"
#include "drill/runners/coursetree.h"
#include "drill/runners/questionrunner.h"
#include "student/frmmicsetup.h"

namespace {

// The navigator opens this far below the anchor's top-left corner.
constexpr int courseTreeDropPixels = 10;
// The library reports media sizes in bytes.
constexpr int mediaBytesPerKilobyte = 1024;

} // namespace

TCourseRunnerBase::TCourseRunnerBase(TAppSession *session, QWidget *parentWidget,
                                     QWidget *anchor, TLtiTask *ltiTask, bool attemptLimits)
    : TCourseRunnerState(session, ltiTask, attemptLimits, parentWidget),
      parentWidget(parentWidget),
      questionRunner(new TQuestionRunner(session, parentWidget, anchor, this))
{
    ensureCourseTree();
}

TCourseRunnerBase::~TCourseRunnerBase()
{
    // The navigator was created with parentWidget as its parent, so it would outlive the runner if
    // it were not dropped here. The QPointer is null when that parent has already destroyed it.
    if (courseTree) {
        courseTree->deleteLater();
        courseTree = nullptr;
    }
}

void TCourseRunnerBase::ensureCourseTree()
{
    if (courseTree)
        return;
    courseTree = new TCourseTree(parentWidget);
    // Without an anchor the navigator keeps its default position. Otherwise it is placed in screen
    // coordinates.
    if (QWidget *anchor = questionRunner->anchorWidget())
        courseTree->move(anchor->mapToGlobal(QPoint(0, courseTreeDropPixels)));
    courseTree->hide();
    // Queued, so activateEntryWindow runs after the navigator has finished handling its own
    // closing.
    connect(courseTree.data(), &TCourseTree::closed, this,
            &TCourseRunnerBase::activateEntryWindow, Qt::QueuedConnection);
}

void TCourseRunnerBase::retranslate()
{
    if (courseTree)
        courseTree->retranslate();
}

void TCourseRunnerBase::releaseDrill()
{
    // The question runner lets go of the drill first; otherwise it would still hold a drill that
    // is about to be deleted.
    questionRunner->clearDrill();
    if (drill) {
        drill->deleteLater();
        drill = nullptr;
    }
}

void TCourseRunnerBase::deleteTimer()
{
    if (!courseTimer)
        return;
    // deleteLater leaves the timer alive until control returns to the event loop, so it is stopped
    // first to keep it from ticking in between.
    courseTimer->stop();
    courseTimer->deleteLater();
    courseTimer = nullptr;
}

void TCourseRunnerBase::ensureMicrophoneSetup()
{
    const TProgramSettings *settings = TProgramSettings::instance();
    if (settings->hasMicrophoneVolume(settings->mic_input_device))
        return;
    const QSharedPointer<TUser> user = session->currentUser();
    if (!user)
        return;
    auto *dialog = new TfrmMicSetup(user->VOICETYPE, parentWidget, user->voiceRange());
    // Blocks until the dialog is closed. Its result is not read, so the caller goes on either way.
    dialog->exec();
    dialog->deleteLater();
}

int TCourseRunnerBase::mediaDownloadKb(bool withAnswerMedia)
{
    QSet<int> currentQuestions;
    QSet<int> laterQuestions;
    collectContentQuestions(currentQuestions, laterQuestions);
    currentEntryMedia.clear();
    laterEntriesMedia.clear();
    int totalBytes = 0;
    const TContentQuestionData *library = TContentQuestionData::instance();
    // One byte total runs through both calls, and the second call is given the set that the first
    // one filled.
    library->collectMediaFiles(currentQuestions, laterEntriesMedia, withAnswerMedia,
                               currentEntryMedia, totalBytes);
    library->collectMediaFiles(laterQuestions, currentEntryMedia, withAnswerMedia,
                               laterEntriesMedia, totalBytes);
    // Whole kilobytes, rounded down: 2047 bytes give 1, and 1023 bytes give 0.
    return totalBytes / mediaBytesPerKilobyte;
}

QString TCourseRunnerBase::levelProblems(TTopicLevelBatch &batch)
{
    QString problems;
    int problemCount = 0;
    for (int i = 0; i < entries.size(); ++i) {
        TCourseRunnerEntry *runnerEntry = entries.at(i);
        if (!isDrillEntryType(runnerEntry->entryType()))
            continue;
        TTaskResult levelResult;
        // A library drill passes here at once, because readLevel reads content for level drills
        // alone.
        if (runnerEntry->readLevel(levelResult, batch, voiceRange))
            continue;
        problems += tr("Entry %1:").arg(i + 1) + QLatin1Char(' ') + levelResult.fullText()
            + QLatin1Char('\n');
        if (++problemCount >= maxLevelProblems) {
            problems += tr("Too many problems in the entries, not checking the remainder.");
            break;
        }
    }
    return problems;
}

bool TCourseRunnerBase::restoreRestartPoint(const QString &restartError,
                                            const QString &changedError,
                                            TTaskResult::Code changedCode)
{
    // Cleared first, so a failed restore leaves no entry of an earlier run as the current one.
    currentEntry = nullptr;
    if (!loadUserRestart()) {
        taskResult.wrap(restartError);
        return false;
    }
    // Below 1 there is no attempt to resume: the method succeeds and currentEntry stays null. With
    // 5 entries, a stored entry number of 6 is refused.
    if (attemptNum >= 1) {
        if (entryNum > entryCount) {
            taskResult.setError(changedError.arg(course->COURSE_NAME).arg(entryNum), changedCode, QString());
            return false;
        }
        currentEntry = entryAt(entryNum);
    }
    return true;
}

void TCourseRunnerBase::handDrillToQuestionRunner()
{
    if (drill->options.chordSymbolsEnabled.isEmpty() && session->syllabi()) {
        if (const TSyllabus *standard =
                session->syllabi()->findSyllabus(TDrill::defaultSyllabusNum))
            drill->options.chordSymbolsEnabled = standard->drillOptions.chordSymbolsEnabled;
    }
    // The first set-up after a resume keeps the counts of the restart point.
    if (currentEntry->isFreshStart())
        currentEntry->resetScore();
    else
        currentEntry->setFreshStart(true);
    // Follows the reset above, so the drill starts from the counts the entry has settled on, for
    // instance 4 attempted after a resume and 0 on a repeat.
    drill->score = currentEntry->score;
    questionRunner->setDrill(drill);
}
