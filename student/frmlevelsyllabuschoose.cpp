/*
 * Lets a student pick a level of the drill's topic and hands the choice back through the drill.
 * The constructor builds the widgets, connects the slots by name and fills the list through
 * loadSyllabus(); list rows match m_drill->levels index for index, so a row number finds both the
 * description and the level. The button and the double click both start through
 * on_btnStart_clicked(), which accepts only a level that reports no error. Lessons and the
 * custom-level form each hide the window: taskFinished() brings it back from the first, while the
 * second ends it with its own result.
 */
#include "student/frmlevelsyllabuschoose.h"

#include "core/base/numberhelpers.h"
#include "core/base/taskresult.h"
#include "core/formutilities.h"
#include "core/helpsystem.h"
#include "core/longtaskprogress.h"
#include "data/session/appsession.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "data/topics/drill.h"
#include "data/topics/level.h"
#include "data/topics/registeredtopic.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topiclevel.h"
#include "student/levelcustomform.h"
#include "widgets/listwidget.h"
#include "widgets/textedit.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVariant>
#include <QVBoxLayout>

namespace {
constexpr int chooserWidth = 509;
constexpr int chooserHeight = 380;
constexpr int toolIconSize = 20;
// Least side of both the list and the description, before scaledPixels() is applied.
constexpr int listMinimumSide = 250;
// The list's release after a double click ends before the start runs.
constexpr int doubleClickStartDelayMs = 10;
constexpr int loadingShowDelayMs = 500;

// The static is created at the first call, so a starter can be installed whatever the order in
// which other files initialise. Until then the function is empty and tests false, which
// runTopicLessons() relies on.
TfrmLevelSyllabusChoose::LessonStarter &lessonStarter()
{
    static TfrmLevelSyllabusChoose::LessonStarter starter;
    return starter;
}
} // namespace

// The starter is shared by every form that calls runTopicLessons(); passing an empty function
// turns the lessons off again.
void TfrmLevelSyllabusChoose::setLessonStarter(const LessonStarter &starter)
{
    lessonStarter() = starter;
}

// The drill and the session are held as plain pointers and must outlive the window. The runner may
// be null, and its QPointer turns null if the runner is destroyed first.
TfrmLevelSyllabusChoose::TfrmLevelSyllabusChoose(int syllabusNumber, TDrill *drill,
                                                 QObject *lessonRunner, TAppSession *session,
                                                 QWidget *parent)
    : TKorvelShowForm(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint
                                  | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                                  | Qt::WindowCloseButtonHint),
      m_drill(drill),
      m_session(session),
      m_lessonRunner(lessonRunner),
      m_syllabusNum(syllabusNumber)
{
    // The runner's end shows the chooser again once the runner has cleaned up.
    // By name: the runner comes from the program as any object, and one
    // without the signal is left unconnected.
    if (lessonRunner && lessonRunner->metaObject()->indexOfSignal("taskFinished()") >= 0)
        connect(lessonRunner, SIGNAL(taskFinished()), this, SLOT(topicLessonFinished()),
                Qt::QueuedConnection);
    m_topicNum = m_drill->topic ? m_drill->topic->topicNum : 0;
    if (m_syllabusNum <= 0)
        m_syllabusNum = m_drill->classSyllabusNum();

    setupUi();
    // Has to follow setupUi(), which names the widgets, and to precede loadSyllabus(), so that the
    // first row selected already reaches on_levelListBox_currentRowChanged().
    QMetaObject::connectSlotsByName(this);
    m_levelListBox->setAttribute(Qt::WA_MacShowFocusRect, false);
    loadSyllabus(m_syllabusNum);
    retranslate();
    m_btnLessons->setEnabled(m_drill->topic && m_drill->topic->lessonCourseNum > 0);
    // The student's own topics get no custom level.
    m_btnCustomLevel->setVisible(isBuiltInNumber(m_topicNum));
    m_levelListBox->setFocus(Qt::OtherFocusReason);
}

// The custom form is a child of the chooser's parent, not of the chooser, so it would outlive this
// window if it were not released here.
TfrmLevelSyllabusChoose::~TfrmLevelSyllabusChoose()
{
    if (m_customForm)
        m_customForm->deleteLater();
}

// The object names set here are what the on_<name>_<signal> slots are matched by; changing a name
// on one side only drops the connection at run time, without a compile error.
void TfrmLevelSyllabusChoose::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("frmLevelSyllabusChoose"));
    resize(chooserWidth, chooserHeight);
    auto *layout = new QVBoxLayout(this);

    auto *headingRow = new QHBoxLayout;
    m_topicName = new QLabel(this);
    m_topicName->setObjectName(QStringLiteral("topicName"));
    m_topicName->setProperty("style", QStringLiteral("heading1"));
    headingRow->addWidget(m_topicName);
    headingRow->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnLessons = new QToolButton(this);
    m_btnLessons->setObjectName(QStringLiteral("btnLessons"));
    m_btnLessons->setIconSize(QSize(toolIconSize, toolIconSize));
    m_btnLessons->setProperty("style", QStringLiteral("btnTool"));
    headingRow->addWidget(m_btnLessons);
    m_btnCustomLevel = new QToolButton(this);
    m_btnCustomLevel->setObjectName(QStringLiteral("btnCustomLevel"));
    m_btnCustomLevel->setIconSize(QSize(toolIconSize, toolIconSize));
    m_btnCustomLevel->setProperty("style", QStringLiteral("btnTool"));
    headingRow->addWidget(m_btnCustomLevel);
    m_btnHelp = new QToolButton(this);
    m_btnHelp->setObjectName(QStringLiteral("btnHelp"));
    m_btnHelp->setIconSize(QSize(toolIconSize, toolIconSize));
    m_btnHelp->setProperty("style", QStringLiteral("btnTool"));
    headingRow->addWidget(m_btnHelp);
    layout->addLayout(headingRow);

    auto *levelRow = new QHBoxLayout;
    m_levelListBox = new TListWidget(this);
    m_levelListBox->setObjectName(QStringLiteral("levelListBox"));
    m_levelListBox->setSelectionBehavior(QAbstractItemView::SelectRows);
    levelRow->addWidget(m_levelListBox);
    m_memoLevelInfo = new TTextEdit(this);
    m_memoLevelInfo->setObjectName(QStringLiteral("memoLevelInfo"));
    // With no focus and no text interaction the description is for display only, and the keyboard
    // stays with the list and the buttons.
    m_memoLevelInfo->setFocusPolicy(Qt::NoFocus);
    m_memoLevelInfo->setTabChangesFocus(true);
    m_memoLevelInfo->setReadOnly(true);
    m_memoLevelInfo->setTextInteractionFlags(Qt::NoTextInteraction);
    levelRow->addWidget(m_memoLevelInfo);
    layout->addLayout(levelRow);

    auto *startRow = new QHBoxLayout;
    startRow->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnStart = new QPushButton(this);
    m_btnStart->setObjectName(QStringLiteral("btnStart"));
    m_btnStart->setProperty("style", QStringLiteral("btnStart"));
    m_btnStart->setDefault(true);
    startRow->addWidget(m_btnStart);
    layout->addLayout(startRow);

    addButtonImages(this);
}

void TfrmLevelSyllabusChoose::retranslate()
{
    m_btnLessons->setToolTip(QCoreApplication::translate("frmLevelSyllabusChoose", "Lessons"));
    m_btnCustomLevel->setToolTip(
        QCoreApplication::translate("frmLevelSyllabusChoose", "Custom Level"));
    m_btnHelp->setToolTip(QCoreApplication::translate("frmLevelSyllabusChoose", "Help"));
    m_btnStart->setText(QCoreApplication::translate("frmLevelSyllabusChoose", "&Start"));
    // The heading and the title carry the topic's name.
    const QString topicName = m_drill->topicName();
    setWindowTitle(topicName.trimmed().isEmpty()
                       ? QCoreApplication::translate("frmLevelSyllabusChoose", "Choose a Level")
                       : topicName);
    m_topicName->setText(topicName);
}

void TfrmLevelSyllabusChoose::loadSyllabus(int syllabusNumber)
{
    // Holding the shared pointer for the whole method keeps the list alive while the plain
    // syllabus pointer found in it is in use.
    const QSharedPointer<TSyllabusList> syllabi = m_session->syllabi();
    const TSyllabus *syllabus = syllabi ? syllabi->findSyllabus(syllabusNumber) : nullptr;
    // On failure the drill and the list keep what they had; the -1 is what on_btnStart_clicked()
    // tests to refuse a start.
    if (!syllabus || syllabusNumber <= 0) {
        m_syllabusNum = -1;
        return;
    }
    m_syllabusNum = syllabusNumber;
    m_drill->setSyllabus(*syllabus);
    // The drill must load its levels before the list is filled from them. The call also returns
    // the row to select.
    const int selectRow = m_drill->loadSyllabusLevels(*syllabus);

    m_levelListBox->clear();
    for (const TLevel *level : qAsConst(m_drill->levels))
        m_levelListBox->addItem(level->levelName, 0);
    // Selecting the row that is already current is no change, so no signal can be counted on to
    // fill the description. With both at 0, for example, the slot is called directly; with 0
    // current and 3 wanted, selectRow() brings the signal.
    if (m_levelListBox->currentRow() == selectRow)
        on_levelListBox_currentRowChanged(selectRow);
    else
        m_levelListBox->selectRow(selectRow);
    // Before the window is shown, showEvent() does the fitting; only a reload in an open window
    // needs it here.
    if (isVisible())
        fitLevelList();
}

// The sizes are worked out at each show, so a return from the lessons measures them again.
void TfrmLevelSyllabusChoose::showEvent(QShowEvent *event)
{
    const int side = scaledPixels(listMinimumSide);
    m_levelListBox->setMinimumSize(side, side);
    m_memoLevelInfo->setMinimumSize(side, side);
    fitLevelList();
    // The style sheet gives Start a least height below the height its
    // image border needs, and the window opens at its least size.
    m_btnStart->setMinimumHeight(m_btnStart->sizeHint().height());
    TKorvelShowForm::showEvent(event);
}

void TfrmLevelSyllabusChoose::fitLevelList()
{
    // Every level's name shows whole: the list is as wide as the longest,
    // with room for its scroll bar, as far as the screen leaves room beside
    // the description.
    const int side = scaledPixels(listMinimumSide);
    const int names = m_levelListBox->sizeHintForColumn(0) + 2 * m_levelListBox->frameWidth()
                      + m_levelListBox->verticalScrollBar()->sizeHint().width();
    // Without a screen to measure, room equals names and so sets no limit.
    int room = names;
    if (const QScreen *screen = this->screen()) {
        const QMargins margins = layout()->contentsMargins();
        // A screen 1280 wide, a side of 250, margins of 9 and a spacing of 6 leave 1280 - 250 - 18
        // - 12 = 1000.
        room = screen->availableGeometry().width() - side - margins.left() - margins.right()
               - 2 * layout()->spacing();
    }
    // With a side of 250, names of 400 give 400 when room is 1000 and 300 when room is 300, while
    // names of 180 give 250. qMax keeps the upper bound from falling below the lower one, as
    // qBound requires: a room of 200 still gives 250.
    m_levelListBox->setMinimumWidth(qBound(side, names, qMax(side, room)));
}

// Clearing the double-clicked row here cancels a pending start when the student moves to another
// row within the delay.
void TfrmLevelSyllabusChoose::on_levelListBox_currentRowChanged(int row)
{
    m_memoLevelInfo->setPlainText(m_drill->levelDescription(row));
    m_doubleClickedRow = -1;
}

void TfrmLevelSyllabusChoose::on_levelListBox_itemDoubleClicked()
{
    // The list emits no click for the release after a double click, so the
    // start follows the double click itself, once the list's mouse handling
    // is over, and only while the row stays current.
    m_doubleClickedRow = m_levelListBox->currentRow();
    QTimer::singleShot(doubleClickStartDelayMs, this,
                       &TfrmLevelSyllabusChoose::startDoubleClickedRow);
}

void TfrmLevelSyllabusChoose::startDoubleClickedRow()
{
    if (m_doubleClickedRow < 0 || m_doubleClickedRow != m_levelListBox->currentRow())
        return;
    // Cleared before the start, so that a second timer still waiting finds nothing pending and
    // does not start again.
    m_doubleClickedRow = -1;
    on_btnStart_clicked();
}

// The checks run from cheap to costly: syllabus, levels, row, then the read and the content. A
// failed read rejects the window; the other refusals leave it open for another choice.
void TfrmLevelSyllabusChoose::on_btnStart_clicked()
{
    if (m_syllabusNum < 0) {
        showWarning(tr("You must pick a syllabus before you can start practising!"));
        return;
    }
    if (m_drill->levels.isEmpty()) {
        showWarning(tr("There are no levels defined for this syllabus and topic to practise "
                       "with!"));
        return;
    }
    const int row = m_levelListBox->currentRow();
    if (row < 0) {
        showWarning(tr("You must pick a level before you can start practising!"));
        return;
    }
    const int levelDefNum = m_drill->levels.at(row)->levelDefNum;

    TTaskResult result;
    bool read = false;
    {
        const bool cloud = TProgramSettings::instance()->cloudMode();
        // The surrounding braces destroy the progress object as soon as the read is over, ahead of
        // any error message.
        const std::unique_ptr<QObject> loading = TLongTaskProgress::begin(
            cloud, this, tr("Loading information"), true, TLongTaskProgress::animationHourglass,
            loadingShowDelayMs);
        read = m_drill->readTopicLevel(result, m_session->database());
    }
    if (!read) {
        showError(tr("There was a problem loading the level information for this topic.\nYou "
                     "may be able to use other topics though."),
                  result, false);
        reject();
        return;
    }

    QString problem;
    // The list was filled earlier, so the chosen level may be absent from what has just been read.
    // It is looked up by number before it is made current, because errorText() is asked of the
    // current topic level.
    if (m_drill->hasLevel(levelDefNum)) {
        m_drill->setCurrentLevel(levelDefNum);
        problem = m_drill->currentTopicLevel()->errorText();
    } else {
        problem = tr("Start level number %1 no longer on file.").arg(levelDefNum);
    }
    if (!problem.isEmpty()) {
        showError(tr("The level you have chosen has been created, but does not contain enough "
                     "content.\n\nIt is most likely that the level hasn't yet had its content "
                     "added.  It is also possible that customisable content (such as chords and "
                     "scales) that has been added to this level, might have been deleted using "
                     "one of the editors.")
                      + QStringLiteral("\n\n") + problem,
                  TTaskResult(), false);
        return;
    }
    accept();
}

void TfrmLevelSyllabusChoose::on_btnLessons_clicked()
{
    // The QPointer is null both when no runner was given and when the runner has since been
    // destroyed.
    if (m_lessonRunner)
        runTopicLessons(this, m_lessonRunner, *m_drill);
}

void TfrmLevelSyllabusChoose::runTopicLessons(TKorvelShowForm *form, QObject *lessonRunner,
                                              const TDrill &drill)
{
    if (!lessonStarter())
        return;
    // A missing topic or user is passed to the starter as 0.
    const int topicNum = drill.topic ? drill.topic->topicNum : 0;
    const int userNum = drill.user ? drill.user->USER_NUM : 0;
    TTaskResult result;
    // The form hides only after the starter reports success. Showing it again when the lessons end
    // is left to the form itself, here through topicLessonFinished().
    if (lessonStarter()(lessonRunner, topicNum, userNum, drill.database, result)) {
        form->hide();
        return;
    }
    IMessageRoutines::showError(form, tr("Start lesson"), tr("Problem in start lesson."), result,
                                false);
    form->show();
}

void TfrmLevelSyllabusChoose::on_btnCustomLevel_clicked()
{
    // The drill is switched to its custom level before the form is built on that same drill.
    m_drill->useCustomLevel();
    m_customForm = new TLevelCustomForm(m_drill, m_lessonRunner, m_session->topicManager(),
                                        parentWidget());
    connect(m_customForm, &TKorvelShowForm::finished, this,
            &TfrmLevelSyllabusChoose::customFormFinished);
    m_customForm->show();
    m_customForm->activateWindow();
    // Hidden only after the form is up, so there is no moment with neither window on screen.
    hide();
}

TLevelCustomForm *TfrmLevelSyllabusChoose::customForm() const
{
    return m_customForm;
}

// Runs inside the form's own finished signal, so the form is released with deleteLater() rather
// than deleted while it is still emitting. The pointer is cleared at once, and customForm() then
// answers null.
void TfrmLevelSyllabusChoose::customFormFinished(int result)
{
    if (m_customForm)
        m_customForm->deleteLater();
    m_customForm = nullptr;
    // Ends the hidden chooser with the form's result, so whoever opened the chooser gets one
    // outcome for both windows.
    done(result);
}

void TfrmLevelSyllabusChoose::on_btnHelp_clicked()
{
    if (m_drill->topic)
        THelpSystem::instance()->showTopicHelp(m_drill->topic->databaseName);
}

// Reverses the hide() of runTopicLessons(). It is reached through a queued connection, so the
// runner's emitting code has returned first.
void TfrmLevelSyllabusChoose::topicLessonFinished()
{
    show();
}
