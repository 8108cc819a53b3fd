/*
 * Hosts a topic's level editor over one shared TDrill and moves between its levels. The
 * constructor makes the editor and fills the combo box while m_selecting is still set, then loads
 * the first level by a direct call. A later row change stores, checks and saves the current level
 * before it loads the chosen one. A refused save leaves the drill's currentLevel alone and a timer
 * puts the row back. Closing the window goes through the same save.
 */
#include "admin/leveleditform.h"

#include "core/base/taskresult.h"
#include "core/closebuttonbox.h"
#include "core/formbasehelpers.h"
#include "core/helpsystem.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "data/topics/drill.h"
#include "data/topics/level.h"
#include "data/topics/registeredtopic.h"
#include "data/topics/topiclevel.h"
#include "data/topics/topicmanager.h"
#include "editors/leveleditor.h"
#include "student/leveleditorhosting.h"
#include "student/syllabusoptionswidget.h"

#include "ui_leveleditform.h"
#include "ui_syllabusoptionslevel.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <QTimer>

namespace {
// Used for the row put back after a refused save and for the move after a growth. Both have to
// wait until the event being handled has ended.
constexpr int reselectDelayMs = 10;
} // namespace

TLevelEditForm::TLevelEditForm(QObject *owner, TDrill *drill, bool editable, QWidget *parent)
    : TAdminForm(adminKeyLevelEdit, owner, parent,
                 Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint
                     | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::LevelEditForm>()),
      m_drill(drill),
      m_editable(editable)
{
    // Started before anything else, so that the elapsed time event() passes on counts from the
    // form's construction.
    m_opened.start();
    ui->setupUi(this);
    ui->btnHelp->setVisible(true);
    // Close saves the level as closing the window does.
    addCloseButtonBox(this, ui->horizontalLayout_3);
    // A virtual call in a constructor runs this class's own version. m_editor is still null here,
    // so only the form's texts are set; the tab gets its name in loadLevelAt().
    retranslate();

    // An owner that is no TAppSession gives no manager and so no editor. The form still opens, but
    // loadLevelAt() then does nothing and saveLevel() answers true.
    const auto *session = qobject_cast<const TAppSession *>(owner);
    const QSharedPointer<TTopicManager> manager = session ? session->topicManager() : nullptr;
    const int topicNum = drill->topic ? drill->topic->topicNum : 0;
    m_editor = manager ? manager->createLevelEditor(topicNum, this) : nullptr;
    if (m_editor) {
        m_editor->setObjectName(QStringLiteral("editor"));
        ui->editorWidgetLayout->addWidget(m_editor);
    }

    const bool custom = drill->fixedLevel;
    ui->customLevelLabel->setVisible(!custom);
    ui->customLevelCombo->setVisible(!custom);
    if (custom && m_editor) {
        auto *page = new QWidget;
        // pageUi only holds pointers and may go out of scope: the widgets belong to the page, so
        // m_optionsPage stays valid after this block.
        Ui::syllabusOptionsLevel pageUi;
        pageUi.setupUi(page);
        m_optionsPage = pageUi.syllabus_options;
        m_optionsPage->loadSoundLists();
        // The page edits the drill's own options, which the save writes.
        m_optionsPage->load(drill->options);
        m_editor->addTab(page, tr("Custom user options"));
    }
    if (m_editor)
        nameHostedLevelEditor(this, m_editor);

    ui->customLevelCombo->clear();
    for (const TLevel *level : qAsConst(drill->levels))
        ui->customLevelCombo->addItem(level->levelName);
    // Filling the box and setting its row both emit currentIndexChanged. The slot ignores them
    // because m_selecting starts out true.
    ui->customLevelCombo->setCurrentIndex(drill->currentLevel);

    if (m_editor)
        focusHostedLevelEditor(m_editor);
    // From here on a row change counts as the user's. The first level is loaded directly, since
    // the slot was held off above.
    m_selecting = false;
    loadLevelAt(drill->currentLevel);
}

TLevelEditForm::~TLevelEditForm() = default;

QString TLevelEditForm::title() const
{
    const QString topicName = m_drill->topic ? m_drill->topic->topicName : QString();
    // Viewing is tested first, so a form that isn't editable has the viewing title even for a
    // custom level.
    if (!m_editable)
        return tr("%1 - Level Viewing").arg(topicName);
    if (m_drill->fixedLevel)
        return tr("Custom level edit - %1").arg(currentLevelName());
    return tr("%1 - Level Editing").arg(topicName);
}

// The level's own name, which a switch of language retranslates with the
// syllabus; the topic level keeps the one it was read with.
QString TLevelEditForm::currentLevelName() const
{
    // value() gives null for an index outside the list, and the name then comes from the topic
    // level.
    if (const TLevel *level = m_drill->levels.value(m_drill->currentLevel))
        return level->levelName;
    const TTopicLevel *topicLevel = m_drill->currentTopicLevel();
    return topicLevel ? topicLevel->levelName : QString();
}

void TLevelEditForm::showCurrentLevelName()
{
    if (!m_editor || !m_drill->currentTopicLevel())
        return;
    const QString name = currentLevelName();
    // The first tab carries the level's name. A level called Intervals reads "Intervals" on a lone
    // tab and "Intervals General" once another tab stands beside it.
    m_editor->setTabText(0, m_editor->count() == 1 ? name : tr("%1 General").arg(name));
}

void TLevelEditForm::retranslate()
{
    ui->retranslateUi(this);
    ui->windowCaption->setText(title());
    setWindowTitle(QStringLiteral(" "));
    if (m_editor)
        m_editor->retranslate();
    // Stops at the shorter of the two, so a call made before the combo box is filled touches no
    // missing row.
    const int shown = qMin(ui->customLevelCombo->count(), m_drill->levels.count());
    for (int index = 0; index < shown; ++index)
        ui->customLevelCombo->setItemText(index, m_drill->levels.at(index)->levelName);
    showCurrentLevelName();
}

void TLevelEditForm::loadLevelAt(int index)
{
    if (index < 0 || index >= m_drill->topicLevels.count() || !m_editor)
        return;
    // Set before the rest, because showCurrentLevelName() finds the level through the drill's
    // currentLevel.
    m_drill->currentLevel = index;
    m_editor->setTopic(m_drill);
    m_editor->loadLevel();
    showCurrentLevelName();
}

bool TLevelEditForm::saveLevel()
{
    stopHostedPlayback();
    TTopicLevel *level = m_drill->currentTopicLevel();
    // With no right to edit, no current level or no editor there is nothing to save, and true lets
    // the form leave.
    if (!m_editable || !level || !m_editor)
        return true;
    // The editor's values go into the level first, since the checks below read the level and not
    // the controls. After a refusal they stay in the level.
    m_editor->storeLevel();
    if (m_optionsPage)
        m_optionsPage->store(m_drill->options);
    level->modified = true;
    level->detailsModified = true;

    // A validation problem stops the save outright, while a failed question generation below can
    // be overruled by the user.
    const QString problem = level->validate(false);
    if (!problem.isEmpty()) {
        showWarning(problem);
        return false;
    }
    TTaskResult result;
    if (!m_drill->testQuestionGeneration(result, TProgramSettings::instance()->appName())
        && !IMessageRoutines::questionWithDetails(this, windowTitle(), QString(), result,
                                                  tr("Ignore and save anyway"),
                                                  tr("Go back to the level"), QMessageBox::No,
                                                  QString()))
        return false;
    // Emptied so that an error from saving isn't shown with what the generation test reported.
    result = TTaskResult();
    if (!m_drill->saveLevel(result, m_drill->database)) {
        showError(tr("Unable to save changes."), result, false);
        return false;
    }
    return true;
}

void TLevelEditForm::on_customLevelCombo_currentIndexChanged(int index)
{
    if (m_selecting || index < 0 || index >= m_drill->levels.count())
        return;
    // A negative currentLevel means that no level is being left, so there is nothing to save
    // first.
    if (m_drill->currentLevel < 0 || saveLevel()) {
        loadLevelAt(index);
        return;
    }
    // The box already shows the refused row while the drill still has the old level. The row goes
    // back once this signal has been dealt with.
    QTimer::singleShot(reselectDelayMs, this, &TLevelEditForm::reselectRow);
}

void TLevelEditForm::reselectRow()
{
    // Without the guard, setting the row back would run the slot, which would try the refused save
    // again.
    m_selecting = true;
    ui->customLevelCombo->setCurrentIndex(m_drill->currentLevel);
    m_selecting = false;
    if (m_editor)
        m_editor->setFocus(Qt::OtherFocusReason);
}

bool TLevelEditForm::event(QEvent *event)
{
    // A growth while the window is shown, before its show placed it over
    // its parent, is placed with it: recentred from where it lay then (the
    // screen's corner), it went off the screen's top left.
    if (event->type() == QEvent::Resize && m_placed
        && recentredPosition(static_cast<QResizeEvent *>(event), m_opened.elapsed(), pos(),
                             m_newPos))
        QTimer::singleShot(reselectDelayMs, this, &TLevelEditForm::moveToNewPos);
    // The base class handles the event before m_placed is set, so a resize sent while the show is
    // being handled still finds it false.
    const bool answer = TAdminForm::event(event);
    if (event->type() == QEvent::Show)
        m_placed = true;
    return answer;
}

void TLevelEditForm::moveToNewPos()
{
    move(m_newPos);
    // Recentred on its growth, it still lies whole on its screen.
    keepWindowOnScreen(this);
}

void TLevelEditForm::closeEvent(QCloseEvent *event)
{
    // An ignored close event keeps the window open on the level that couldn't be saved.
    if (!saveLevel()) {
        event->ignore();
        return;
    }
    TAdminForm::closeEvent(event);
}

void TLevelEditForm::on_btnHelp_clicked()
{
    stopHostedPlayback();
    if (m_drill->topic)
        THelpSystem::instance()->showTopicHelp(m_drill->topic->databaseName);
}
