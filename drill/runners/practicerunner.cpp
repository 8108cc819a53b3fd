/*
 * Runs a practice: the student chooses a level, then answers one question after another until the
 * form is closed, an error occurs or the level changes. start opens the chooser;
 * levelChooseFinished starts the level and its first question, and questionEnded assesses, records
 * and carries the loop on from there. endLevel stores the results before a level is left, and
 * startLevel resets score, tempo and metronome for the next. A false from startLevel, endLevel or
 * storeResults means that taskFinished has already been sent.
 */
#include "drill/runners/practicerunner.h"

#include "core/messageroutines.h"
#include "data/session/appsession.h"
#include "data/session/class.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "data/topics/drill.h"
#include "data/topics/registeredtopic.h"
#include "data/topics/topiclevel.h"
#include "data/topics/topicmanager.h"
#include "drill/form/drillform.h"
#include "drill/runners/activitytoolbar.h"
#include "drill/runners/questionmedia.h"
#include "drill/runners/questionrunner.h"
#include "drill/runners/runnerclock.h"
#include "sound/audiosystem.h"
#include "student/frmlevelsyllabuschoose.h"
#include "student/frmmicsetup.h"
#include "student/frmprofessoradvice.h"
#include "student/retryform.h"

namespace {
// The score lines of the toolbar, by the settings' SCORE_DISPLAY. A score
// shown alone counts questions, as the results and Home do.
constexpr int practiceScorePercent = 0;
constexpr int practiceScoreDetailed = 1;
constexpr int practiceScoreCount = 2;
} // namespace

TPractiseRunner::TPractiseRunner(TAppSession *session, QWidget *parent, QWidget *anchor,
                                 QObject *lessonRunner, TActivityToolBar *toolBar)
    : TAsyncTask(parent),
      m_session(session),
      m_messageParent(parent),
      m_questionRunner(new TQuestionRunner(session, parent, anchor, this)),
      m_lessonRunner(lessonRunner),
      m_toolBar(toolBar)
{
    connect(m_questionRunner, &TQuestionRunner::questionEnded, this,
            &TPractiseRunner::questionEnded);
    if (toolBar) {
        toolBar->setQuestionRunner(m_questionRunner);
        if (connect(toolBar, &TActivityToolBar::nextLevel, this, &TPractiseRunner::nextLevel))
            connect(toolBar, &TActivityToolBar::previousLevel, this,
                    &TPractiseRunner::previousLevel);
    }
}

// The chooser was handed m_messageParent, not this runner, so it has to be given up here.
TPractiseRunner::~TPractiseRunner()
{
    if (m_levelChooser)
        m_levelChooser->deleteLater();
}

TfrmLevelSyllabusChoose *TPractiseRunner::levelChooser() const
{
    return m_levelChooser;
}

bool TPractiseRunner::start(int syllabusNum, int topicNum)
{
    taskResult.clear();
    if (m_levelChooser)
        m_levelChooser->deleteLater();
    // The question runner lets go of the drill before the drill is deleted, as setDrill handed it
    // the same pointer.
    if (m_drill) {
        m_questionRunner->clearDrill();
        m_drill->deleteLater();
        m_drill = nullptr;
    }
    m_drill = m_session->topicManager()->createDrill(topicNum, this);
    if (!m_drill)
        return taskResult.setError(tr("Unimplemented drill for topic %1").arg(topicNum),
                                   TTaskResult::GeneralError, QString());

    m_drill->database = m_session->database();
    m_drill->setUser(m_session->currentUser());
    const QSharedPointer<TClass> schoolClass = m_session->currentClass();
    m_drill->setClass(schoolClass);
    // Without a current class the metronome is off and cannot be changed.
    m_drill->metronomeChangeable = schoolClass && schoolClass->USER_CHG_METRO && m_drill->topic
        && m_drill->topic->metronomeNeeded;
    m_drill->metronomeOn = schoolClass && schoolClass->USE_METRO;
    // startLevel puts metronomeOn back to this value, so a change lasts for one level.
    m_drill->metronomeDefault = m_drill->metronomeOn;
    m_drill->tempoAdjustable = true;
    m_questionRunner->setDrill(m_drill);

    m_levelChooser = new TfrmLevelSyllabusChoose(syllabusNum, m_drill, m_lessonRunner, m_session,
                                                 m_messageParent);
    connect(m_levelChooser, &TKorvelShowForm::finished, this,
            &TPractiseRunner::levelChooseFinished);
    // Returning true means only that the chooser is open; the practice itself begins in
    // levelChooseFinished.
    m_levelChooser->show();
    return true;
}

void TPractiseRunner::levelChooseFinished(int result)
{
    if (m_levelChooser)
        m_levelChooser->deleteLater();
    m_levelChooser = nullptr;
    // Nothing has been practised yet, so there are no results to store.
    if (result == 0) {
        emit taskFinished();
        return;
    }
    TAudioSystem::instance()->stopAll();

    const TProgramSettings *settings = TProgramSettings::instance();
    // For a singing topic the microphone setup opens if no volume is stored for the current input
    // device. Whatever the dialog returns, the practice goes on.
    if (m_drill->topic && m_drill->topic->singing
        && !settings->hasMicrophoneVolume(settings->mic_input_device)) {
        const QSharedPointer<TUser> user = m_session->currentUser();
        auto *dialog = new TfrmMicSetup(user ? user->VOICETYPE : 0, m_messageParent,
                                        m_drill->userVoiceRange());
        dialog->exec();
        dialog->deleteLater();
    }
    if (!startLevel())
        return;
    runQuestion();
    // runQuestion returns nothing; a failed question leaves its error in taskResult, and the
    // toolbar is then not asked for.
    if (taskResult.isOk())
        emit showActivityToolBar();
}

bool TPractiseRunner::startLevel()
{
    m_levelStart = TRunnerClock::now();
    m_storedScore = TDrillScore();
    m_storedUntil = m_levelStart;
    m_storedQuestions = 0;
    m_statsDate = QDate();
    m_adviceDeclined = false;
    m_questionRunner->resetScore();
    m_questionRunner->resetTempo();
    m_drill->metronomeOn = m_drill->metronomeDefault;
    updateToolBar();
    TTopicLevel *level = m_drill->currentTopicLevel();
    if (level)
        level->usedQuestionNums.clear();
    if (fetchContent(level))
        return true;
    // A cancelled fetch ends the practice as well, only without the message.
    if (!taskResult.isOkOrCancelled())
        IMessageRoutines::showError(m_messageParent,
                                    tr("Error fetching content for level %1")
                                        .arg(level ? level->levelName : QString()),
                                    QString(), taskResult, false);
    emit taskFinished();
    return false;
}

bool TPractiseRunner::fetchContent(TTopicLevel *level)
{
    // Without a level there is nothing to fetch, which counts as success.
    return !level || TQuestionMedia::fetch(taskResult, level->questionNums, m_messageParent);
}

void TPractiseRunner::runQuestion()
{
    if (m_questionRunner->run(taskResult)) {
        updateToolBar();
        return;
    }
    IMessageRoutines::showError(m_messageParent, tr("Practice error"), QString(), taskResult,
                                false);
    // endLevel returns false when storing failed; storeResults has then sent taskFinished, and a
    // second one must not follow.
    if (endLevel())
        emit taskFinished();
}

void TPractiseRunner::questionEnded(int reason)
{
    if (!m_drill)
        return;
    // Closing the form drops the open question: it is neither assessed nor counted.
    if (reason == TDrillForm::ClosedByUser) {
        if (endLevel())
            emit taskFinished();
        return;
    }
    m_drill->assessAnswer();
    const QSharedPointer<TClass> schoolClass = m_session->currentClass();
    const bool retryOffered = schoolClass && schoolClass->RETRYWRONG && m_drill->mayRetry();
    // With SCORE_RETRY_WRONG on, a wrong try followed by a right one gives two recorded answers;
    // with it off, only the right one is recorded.
    if (retryOffered) {
        m_questionRunner->hideToolWindows();
        if (TRetryForm::askRetry(m_drill, m_drill->usesSpaceBar,
                                 m_questionRunner->currentForm())) {
            // The wrong attempt counts only when the settings say so.
            if (TProgramSettings::instance()->SCORE_RETRY_WRONG) {
                m_drill->recordAnswer();
                if (!storeResults(false))
                    return;
            }
            m_questionRunner->retryQuestion();
            return;
        }
    }
    m_drill->recordAnswer();
    updateToolBar();
    if (!storeResults(false))
        return;

    // A wrong answer gets feedback in any case, a right one only if the drill asks for it. A false
    // from showFeedback ends the practice just as closing the form does.
    if (!m_drill->answerCorrect || m_drill->showCorrectFeedback()) {
        if (!m_questionRunner->showFeedback(tr("Continue"), !retryOffered, false)) {
            if (endLevel())
                emit taskFinished();
            return;
        }
    }

    bool up = false;
    if (!m_adviceDeclined && m_drill->levelChangeDue(up)) {
        const bool allowDecline = schoolClass && schoolClass->IGNORE_PROFESSOR;
        if (TfrmProfessorAdvice::execute(up, allowDecline, m_questionRunner->currentForm())) {
            // changeLevel goes on to the new level's first question, so runQuestion below must not
            // run as well.
            changeLevel(up);
            return;
        }
        // Keeps the advice from coming back after every further question; startLevel clears it.
        m_adviceDeclined = true;
    }
    runQuestion();
}

void TPractiseRunner::nextLevel()
{
    changeLevel(true);
}

void TPractiseRunner::previousLevel()
{
    changeLevel(false);
}

void TPractiseRunner::changeLevel(bool up)
{
    TAudioSystem::instance()->stopAll();
    if (!m_drill || !(up ? m_drill->canLevelUp() : m_drill->canLevelDown()))
        return;
    // Ends the old level while the drill is still on it, so that the results are stored and shown
    // for that level; startLevel then resets the score.
    if (!endLevel())
        return;
    if (up)
        m_drill->levelUp();
    else
        m_drill->levelDown();
    if (!startLevel())
        return;
    runQuestion();
}

// Storing comes first, so a failure leaves without a score message. With no question attempted
// there is no message either.
bool TPractiseRunner::endLevel()
{
    if (!storeResults(true))
        return false;
    m_questionRunner->hideForms();
    if (m_drill->score.attempted > 0)
        IMessageRoutines::showInformation(m_questionRunner->formParent(), tr("Practice Score"),
                                          m_drill->scoreText());
    return true;
}

bool TPractiseRunner::storeResults(bool toDatabase)
{
    const QSharedPointer<TUser> user = m_session->currentUser();
    // The condition lists the ways to succeed: a custom level, no user, or a user number of 0 or
    // less has nothing to store and returns true; otherwise the method picked by toDatabase must
    // succeed.
    if (m_drill->fixedLevel || !user || user->USER_NUM <= 0
        || (toDatabase ? writeResults() : recordResults()))
        return true;
    IMessageRoutines::showError(formOrMessageParent(), tr("Write practice results"),
                                tr("An error has occured while saving your practice score."),
                                taskResult, false);
    // After a failed store the practice ends here, so callers that get false just return.
    m_questionRunner->hideForms();
    emit taskFinished();
    return false;
}

QWidget *TPractiseRunner::formOrMessageParent() const
{
    QWidget *form = m_questionRunner->currentForm();
    return form ? form : m_messageParent;
}

void TPractiseRunner::retranslate()
{
    // The toolbar's texts are built with tr() on each update, so one update is enough to change
    // their language.
    updateToolBar();
}

void TPractiseRunner::updateToolBar()
{
    if (!m_toolBar || !m_drill)
        return;
    m_toolBar->setLevelButtonsEnabled(m_drill->canLevelUp(), m_drill->canLevelDown());
    m_toolBar->setLevelButtonsVisible(true);
    m_toolBar->setTextBox2Visible(false);
    m_toolBar->setTextBox3Visible(false);

    const TTopicLevel *level = m_drill->currentTopicLevel();
    const QString levelLine = m_drill->fixedLevel ? tr("Custom Level")
        : level                                   ? level->levelName
                                                  : QString();
    m_toolBar->setActivityText(m_drill->topicName(), levelLine, false);

    const TDrillScore &score = m_drill->score;
    QString line1;
    QString line2;
    // SCORE_DISPLAY picks the lines: 0 gives the question score alone, 1 adds the detailed score
    // for topics with complex scoring, 2 puts the attempted count and the score on separate lines,
    // and any other value leaves both lines empty.
    switch (TProgramSettings::instance()->SCORE_DISPLAY) {
    case practiceScorePercent:
        line1 = tr("Questions: %1").arg(score.scoreText(false));
        break;
    case practiceScoreDetailed:
        line1 = tr("Questions: %1").arg(score.scoreText(false));
        if (m_drill->topic && m_drill->topic->usesComplexScoring)
            line2 = tr("Detailed Score: %1").arg(score.complexScoreText(false));
        break;
    case practiceScoreCount:
        line1 = tr("Questions: %1").arg(score.attemptedText());
        line2 = tr("Score: %1").arg(score.scoreText(false));
        break;
    default:
        break;
    }
    m_toolBar->setTextBox1(line1, line2, false);

    m_toolBar->setTempoVisible(m_drill->tempoAdjustable);
    m_toolBar->setTempoEnabled(m_drill->tempoAdjustable);
    m_toolBar->setMetronomeVisible(m_drill->metronomeChangeable);
    m_toolBar->setMetronomeChecked(m_drill->metronomeOn);
    m_toolBar->setSpeakerVisible(!(m_drill->topic && m_drill->topic->singing));
}
