/*
 * Hosts a topic's level editor in a dialog and lets it finish only with a level that passes its
 * checks. The constructor loads the drill's level into the editor; Start writes it back, validates
 * it and tries to generate questions, and a failure at any step can leave the window open for
 * changes. Resizes shortly after opening also move the window to keep it centred. The drill and
 * the lesson runner belong to others and are held by QPointer, so the button handlers test them
 * again before use.
 */
#include "student/levelcustomform.h"

#include "core/base/taskresult.h"
#include "core/formbasehelpers.h"
#include "core/helpsystem.h"
#include "data/settings/programsettings.h"
#include "data/topics/drill.h"
#include "data/topics/registeredtopic.h"
#include "data/topics/topiclevel.h"
#include "data/topics/topicmanager.h"
#include "editors/leveleditor.h"
#include "student/frmlevelsyllabuschoose.h"
#include "student/leveleditorhosting.h"

#include "ui_levelcustomform.h"

#include <QResizeEvent>
#include <QTimer>

namespace {
// The window stays this far from the screen's left and top edges while it
// recentres.
constexpr int customFormLeastX = 20;
constexpr int customFormLeastY = 50;
constexpr int moveDelayMs = 10;
} // namespace

// The drill must not be null, as its topic is read without a test. The topic itself may be null:
// its number then counts as 0 and the lessons button stays disabled.
TLevelCustomForm::TLevelCustomForm(TDrill *drill, QObject *lessonRunner,
                                   const QSharedPointer<TTopicManager> &topicManager,
                                   QWidget *parent)
    : TKorvelShowForm(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint
                                  | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::LevelCustomForm>()),
      m_drill(drill),
      m_lessonRunner(lessonRunner)
{
    // By name: the runner comes from the program as any object, and one
    // without the signal is left unconnected.
    if (lessonRunner && lessonRunner->metaObject()->indexOfSignal("taskFinished()") >= 0)
        connect(lessonRunner, SIGNAL(taskFinished()), this, SLOT(topicLessonFinished()),
                Qt::QueuedConnection);
    m_topicNum = drill->topic ? drill->topic->topicNum : 0;
    // Has to run before the first resize is handled, because event() reads the elapsed time and a
    // timer that was never started has no meaningful one.
    m_opened.start();

    ui->setupUi(this);
    ui->btnLessons->setEnabled(drill->topic && drill->topic->lessonCourseNum > 0);
    // Runs before the editor exists, which is one reason retranslate tests m_editor.
    retranslate();

    m_editor = topicManager ? topicManager->createLevelEditor(m_topicNum, this) : nullptr;
    if (m_editor) {
        // The editor learns its drill first, since loadLevel has no argument to say which level to
        // show.
        m_editor->setTopic(drill);
        m_editor->loadLevel();
        m_editor->setCurrentIndex(0);
        // The editor was created with this form as parent, so its tab bar can be found among the
        // form's children even before the layout takes it in.
        nameHostedLevelEditor(this, m_editor);
        ui->verticalLayout->insertWidget(1, m_editor, 0);
        focusHostedLevelEditor(m_editor);
    }
}

TLevelCustomForm::~TLevelCustomForm() = default;

void TLevelCustomForm::retranslate()
{
    ui->retranslateUi(this);
    // Set after retranslateUi, which writes the form's own texts. The topic's heading stands in
    // the label instead of the title bar.
    setWindowTitle(QStringLiteral(" "));
    ui->topicName->setText(tr("%1 Custom Level").arg(m_drill ? m_drill->topicName() : QString()));
    if (m_editor)
        m_editor->retranslate();
}

bool TLevelCustomForm::event(QEvent *event)
{
    QPoint target;
    if (event->type() == QEvent::Resize
        && recentredPosition(static_cast<QResizeEvent *>(event), m_opened.elapsed(), pos(),
                             target)) {
        // A target of (5, 120) becomes (20, 120); an edge already far enough in is left alone.
        m_newPos = QPoint(qMax(target.x(), customFormLeastX), qMax(target.y(), customFormLeastY));
        // The move waits until this resize has been delivered. With the form as context the
        // timer's call is dropped if the form is destroyed first.
        QTimer::singleShot(moveDelayMs, this, &TLevelCustomForm::moveToNewPos);
    }
    return TKorvelShowForm::event(event);
}

void TLevelCustomForm::moveToNewPos()
{
    move(m_newPos);
    // Recentred on its growth, it still lies whole on its screen.
    keepWindowOnScreen(this);
}

void TLevelCustomForm::on_btnStart_clicked()
{
    stopHostedPlayback();
    TTopicLevel *level = m_drill ? m_drill->currentTopicLevel() : nullptr;
    if (!m_editor || !level)
        return;
    // Stored before the checks, because both read the level and not the editor. The edits
    // therefore stay in the level even when a check fails.
    m_editor->storeLevel();
    level->setVoiceRange(m_drill->userVoiceRange());
    const QString problem = level->validate(true);
    if (!problem.isEmpty()) {
        showWarning(problem);
        return;
    }
    // The question comes up only after generation has failed; the form stays open unless the user
    // chooses to start anyway.
    TTaskResult result;
    if (!m_drill->testQuestionGeneration(result, TProgramSettings::instance()->appName())
        && !IMessageRoutines::questionWithDetails(this, windowTitle(), QString(), result,
                                                  tr("Start anyway"),
                                                  tr("Change custom settings"), QMessageBox::No,
                                                  QString()))
        return;
    accept();
}

void TLevelCustomForm::on_btnLessons_clicked()
{
    if (!m_lessonRunner || !m_drill)
        return;
    stopHostedPlayback();
    TfrmLevelSyllabusChoose::runTopicLessons(this, m_lessonRunner, *m_drill);
}

// On a window that is still visible show() changes nothing.
void TLevelCustomForm::topicLessonFinished()
{
    show();
}

void TLevelCustomForm::on_btnHelp_clicked()
{
    stopHostedPlayback();
    if (m_drill && m_drill->topic)
        THelpSystem::instance()->showTopicHelp(m_drill->topic->databaseName);
}
