#include "drill/runners/courserunnerbase.h"

#include "data/content/contentquestiondata.h"
#include "data/session/appsession.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "data/topics/drill.h"
#include "drill/runners/coursetimer.h"
#include "drill/runners/coursetree.h"
#include "drill/runners/drillform.h"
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
    if (QWidget *anchor = questionRunner->anchorWidget())
        courseTree->move(anchor->mapToGlobal(QPoint(0, courseTreeDropPixels)));
    courseTree->hide();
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
    courseTimer->stop();
    courseTimer->deleteLater();
    courseTimer = nullptr;
}

void TCourseRunnerBase::ensureMicrophoneSetup()
{
    const TProgramSettings *settings = TProgramSettings::instance();
    if (settings->hasMicrophoneSettings(settings->mic_input_device))
        return;
    const QSharedPointer<TUser> user = session->currentUser();
    if (!user)
        return;
    auto *dialog = new TfrmMicSetup(user->VOICETYPE, parentWidget, user->voiceRange());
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
    library->collectMediaFiles(currentQuestions, laterEntriesMedia, withAnswerMedia,
                               currentEntryMedia, totalBytes);
    library->collectMediaFiles(laterQuestions, currentEntryMedia, withAnswerMedia,
                               laterEntriesMedia, totalBytes);
    return totalBytes / mediaBytesPerKilobyte;
}
