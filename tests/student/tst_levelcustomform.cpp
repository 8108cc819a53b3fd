/*
 * Drives the level chooser and the custom-level form in two ways. Some tests let a practice runner
 * open the chooser for interval recognition and click on from there, so that runner, chooser, form
 * and drill are checked together; others build the chooser or the form directly on a sample drill,
 * where the editor, the lessons course and generation errors can be set. init() builds a fresh
 * fixture and runner and puts the topic's custom level into a known state, and cleanup() takes
 * them down in the reverse order. What is expected comes from the seed database, from data rows
 * and from the signals and message boxes counted along the way.
 */
#include "core/base/applicationidentity.h"
#include "core/helpsystem.h"
#include "data/settings/programsettings.h"
#include "data/topics/level.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topiclevel.h"
#include "data/topics/topicmanager.h"
#include "drill/form/asynctask.h"
#include "drill/form/drillform.h"
#include "drill/runners/practicerunner.h"
#include "editors/leveleditor.h"
#include "editors/selectors/selectintervalsgrid.h"
#include "student/frmlevelsyllabuschoose.h"
#include "student/leveleditorhosting.h"
#include "student/levelcustomform.h"
#include "support/courserunnerfixture.h"
#include "support/helpviewerstandin.h"
#include "support/messageboxrecorder.h"
#include "support/onepageeditor.h"
#include "support/qttool.h"
#include "support/sampletopic.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/syllabuslevelrows.h"
#include "support/testglobal.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "topics/intervals/vintreclevel.h"
#include "topics/intervals/vintrecleveleditor.h"
#include "topics/intervals/vintrectopic.h"
#include "widgets/listwidget.h"
#include "widgets/textedit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

// The level chooser of a practice and its custom-level form: the practice
// runner opens the chooser for interval recognition on a seed copy, whose
// real level editor the form hosts; the generation check runs on the
// sample topic's drill, whose failures a test sets. Buttons are clicked,
// boxes read with the recorder.
class TestLevelCustomForm : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase() and cleanupTestCase() once for the class, but init() and
    // cleanup() around each test function and, where there is a _data slot, around each of its
    // rows.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void chooserListsTheRecognitionLevels();
    void doubleClickStartsThatLevel();
    void helpShowsTheTopicsPage();
    void customLevelButtonOnlyForProgramTopics_data();
    void customLevelButtonOnlyForProgramTopics();
    void customLevelHostsTheTopicsEditor();
    void startOnTheCustomLevel_data();
    void startOnTheCustomLevel();
    void closingTheCustomFormEndsThePractice();
    void lessonsHideTheFormUntilTheyEnd();
    void generationProblemAsks_data();
    void generationProblemAsks();
    void recentresWhileTheEditorSettles_data();
    void recentresWhileTheEditorSettles();
    void pictureOnScreen();

private:
    // The runner's chooser for interval recognition in the default syllabus.
    TfrmLevelSyllabusChoose *openChooser();
    // Goes through openChooser() and the Custom Level button. Like openChooser() it returns null
    // when a window does not come up, so callers verify the pointer before using it.
    TLevelCustomForm *openCustomForm();
    // Reads through m_fixture's session, so it may be called only between init() and cleanup().
    TVIntRecLevel *customLevel() const;

    // Installed once and kept for the whole run. Nothing here empties its command list, and
    // helpShowsTheTopicsPage() expects exactly two commands, so another test that asks for help
    // would shift that count.
    HelpViewerStandIn m_helpViewer;
    // Declared before m_runner, which is handed pointers to the fixture's session, anchor and tool
    // bar and so has to be destroyed first.
    std::unique_ptr<CourseRunnerFixture> m_fixture;
    std::unique_ptr<TPractiseRunner> m_runner;
    // How often the runner has emitted taskFinished since init(): 0 while the practice goes on, 1
    // once it has ended.
    int m_finished = 0;
};

namespace {
// One object shared by the tests, so what a test sets on it outlives that test. init() puts
// lessonCourseNum back to 0, and the tests that set makeEditor clear it as soon as their form is
// built.
TTestGlobal<SampleTopic> sampleTopic(__FILE__, 201, "V_INTCOM");


} // namespace

// Lets the answer column of generationProblemAsks_data() hold a button. The macro has to stand at
// global scope, outside the unnamed namespace, and ahead of the addColumn and QFETCH that use the
// type.
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {
// Finds a descendant at any depth by object name and class. A widget of that name but another
// class counts as missing too. The callers use the result unchecked, so the warning is what tells
// which name was wrong.
template<typename T> T *child(const QWidget *parent, const char *name)
{
    T *widget = parent->findChild<T *>(QLatin1String(name));
    if (!widget)
        qWarning("no child %s", name);
    return widget;
}
} // namespace

void TestLevelCustomForm::initTestCase()
{
    QVERIFY(m_helpViewer.install());
}

void TestLevelCustomForm::cleanupTestCase()
{
    THelpSystem::destroyInstance();
}

// The order matters: the fixture supplies the session, the settings are in place before the
// syllabi are reloaded, and the runner comes last because it takes pointers into the fixture. A
// failed check returns at once and leaves the later steps undone.
void TestLevelCustomForm::init()
{
    m_fixture = std::make_unique<CourseRunnerFixture>(*sampleTopic);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    TAppSession &session = m_fixture->drillFixture.session;
    // The syllabi hold the levels of the topics of the running application.
    TProgramSettings::instance()->setApplication(TApplicationIdentity::velmoraApplication);
    // The tests compare English captions and messages, so the language is fixed rather than taken
    // from the machine.
    TProgramSettings::instance()->LANG_CURRENT = QStringLiteral("en_US");
    TTaskResult result;
    QVERIFY2(m_fixture->syllabi->reload(result, session.database(), session.topicManager(), false),
             qPrintable(result.fullText()));
    m_runner = std::make_unique<TPractiseRunner>(&session, nullptr, &m_fixture->drillFixture.anchor,
                                                 nullptr, &m_fixture->toolBar);
    m_finished = 0;
    // The lambda has no context object, so the connection lasts as long as the runner, which
    // cleanup() destroys while this object still exists.
    connect(m_runner.get(), &TAsyncTask::taskFinished, [this] { ++m_finished; });
    sampleTopic->lessonCourseNum = 0;
    // The topic keeps its custom level from one practice to the next.
    QVERIFY(customLevel());
    // Without this, rows would depend on each other: "all simple intervals" leaves its selection
    // in the level, and "no interval" after it would then start instead of warning. With
    // melodyStart on and melodyEnd off, a single click on melodyStart leaves a melody with neither
    // end chosen.
    customLevel()->intervals.entries.clear();
    customLevel()->melody = false;
    customLevel()->melodyStart = true;
    customLevel()->melodyEnd = false;
}

void TestLevelCustomForm::cleanup()
{
    // The starter is static, and the one set by lessonsHideTheFormUntilTheyEnd() captures that
    // test's locals by reference. Clearing it here also covers a test that returned early on a
    // failed check.
    TfrmLevelSyllabusChoose::setLessonStarter({});
    m_runner.reset();
    // Widgets waiting on deleteLater() go now, between runner and fixture, while the session they
    // may point to still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_fixture.reset();
}

TVIntRecLevel *TestLevelCustomForm::customLevel() const
{
    // The manager hands out a general level. The cast gives null if it is of another class, which
    // init() checks before it writes to the level.
    return qobject_cast<TVIntRecLevel *>(
        m_fixture->drillFixture.session.topicManager()->customLevel(TVIntRecTopic::topicNumber));
}

TfrmLevelSyllabusChoose *TestLevelCustomForm::openChooser()
{
    if (!m_runner->start(kDefaultSyllabus, TVIntRecTopic::topicNumber))
        return nullptr;
    TfrmLevelSyllabusChoose *chooser = m_runner->levelChooser();
    // The tests click at positions taken from the laid-out list, so the window has to be exposed
    // before they get it.
    if (!chooser || !QTest::qWaitForWindowExposed(chooser))
        return nullptr;
    return chooser;
}

TLevelCustomForm *TestLevelCustomForm::openCustomForm()
{
    TfrmLevelSyllabusChoose *chooser = openChooser();
    if (!chooser)
        return nullptr;
    QTest::mouseClick(chooser->customLevelButton(), Qt::LeftButton);
    // Read straight after the click without waiting: the chooser has to create the form while it
    // handles the click.
    TLevelCustomForm *form = chooser->customForm();
    if (!form || !QTest::qWaitForWindowExposed(form))
        return nullptr;
    return form;
}

void TestLevelCustomForm::chooserListsTheRecognitionLevels()
{
    TfrmLevelSyllabusChoose *chooser = openChooser();
    QVERIFY(chooser);
    QCOMPARE(chooser->syllabusNumber(), kDefaultSyllabus);
    QCOMPARE(chooser->topicName()->text(), QStringLiteral("Interval Recognition"));

    // The expected rows come from the database, not from the chooser. The first number of each
    // pair is the LEVEL_DEF_NUM used in the query below.
    const QList<QPair<int, int>> seeded =
        syllabusLevels(m_fixture->database(), kDefaultSyllabus, QStringLiteral("TOPIC_NUM = 202"));
    // With a single level the first and last row would be the same, and the clicks below could not
    // show that the description changes.
    QVERIFY(seeded.size() > 1);
    QStringList names;
    QStringList descriptions;
    for (const QPair<int, int> &level : seeded) {
        // Name and description come back as one string, split at the first bar: "A|b|c" gives the
        // name "A" and the description "b|c". If no row is found, value(0) is an empty string and
        // the comparison fails without an index error.
        const QStringList row = m_fixture->rows(
            QStringLiteral("select LEVEL_NAME || '|' || LEVEL_DESC from G_LEVEL where "
                           "LEVEL_DEF_NUM = %1")
                .arg(level.first));
        names << row.value(0).section(QLatin1Char('|'), 0, 0);
        descriptions << row.value(0).section(QLatin1Char('|'), 1);
    }
    TListWidget *list = chooser->levelList();
    QStringList rows;
    for (int row = 0; row < list->count(); ++row)
        rows << list->item(row)->text();
    // Compares count and order as well as the names, so the list must follow the order of the
    // syllabus.
    QCOMPARE(rows, names);
    // The description follows the row clicked.
    for (int row : {0, int(seeded.size()) - 1}) {
        // Item views take mouse events on their viewport, and visualItemRect() is in the
        // viewport's coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
        QCOMPARE(chooser->levelInfo()->toPlainText(), descriptions.at(row));
    }
    QVERIFY(chooser->customLevelButton()->isVisible());
    QVERIFY(chooser->helpButton()->isVisible());
    QCOMPARE(chooser->customLevelButton()->toolTip(), QStringLiteral("Custom Level"));
    QCOMPARE(chooser->helpButton()->toolTip(), QStringLiteral("Help"));
}

void TestLevelCustomForm::doubleClickStartsThatLevel()
{
    TfrmLevelSyllabusChoose *chooser = openChooser();
    QVERIFY(chooser);
    const QList<QPair<int, int>> seeded =
        syllabusLevels(m_fixture->database(), kDefaultSyllabus, QStringLiteral("TOPIC_NUM = 202"));
    // Guards both item(2) and seeded.at(2) below.
    QVERIFY(seeded.size() > 2);
    QWidget *viewport = chooser->levelList()->viewport();
    const QPoint third = chooser->levelList()->visualItemRect(chooser->levelList()->item(2)).center();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, third);
    // An item view accepts a double click only on the item pressed just before, so a press at the
    // same point precedes the event, and a release follows it as with a real mouse.
    QTest::mousePress(viewport, Qt::LeftButton, {}, third);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, third, viewport->mapToGlobal(third),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &doubleClick);
    // The viewport is used once more after the double click, so the chooser must not be deleted
    // within that event, only later from the event loop.
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, third);

    // The question form opens through the event loop, hence the wait. By then the chooser is gone
    // and the drill is on the third level, with fixedLevel off, unlike a start on the custom
    // level.
    QTRY_VERIFY(m_runner->questionRunner()->currentForm()
                && m_runner->questionRunner()->currentForm()->isVisible());
    QVERIFY(!m_runner->levelChooser());
    QCOMPARE(m_runner->drill()->currentTopicLevel()->levelDefNum, seeded.at(2).first);
    QVERIFY(!m_runner->drill()->fixedLevel);
    QCOMPARE(m_finished, 0);
}

void TestLevelCustomForm::helpShowsTheTopicsPage()
{
    TProgramSettings::instance()->databaseCloud = false;
    TfrmLevelSyllabusChoose *chooser = openChooser();
    QVERIFY(chooser);
    TMessageBoxRecorder boxes;
    QTest::mouseClick(chooser->helpButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!m_helpViewer.commands().isEmpty(), 30000);
    QVERIFY(m_helpViewer.commands().last().endsWith("/doc/topics/v_intrec.html"));
    QCOMPARE(boxes.count(), 0);
    QVERIFY(chooser->isVisible());

    // The custom form's Help shows the same page.
    QTest::mouseClick(chooser->customLevelButton(), Qt::LeftButton);
    QVERIFY(chooser->customForm());
    QTest::mouseClick(child<QToolButton>(chooser->customForm(), "btnHelp"), Qt::LeftButton);
    // The exact count shows that the second click produced a command of its own. The page is the
    // same as before, so the text of the last command alone could not tell.
    QTRY_COMPARE_WITH_TIMEOUT(m_helpViewer.commands().size(), 2, 30000);
    QVERIFY(m_helpViewer.commands().last().endsWith("/doc/topics/v_intrec.html"));
}

void TestLevelCustomForm::customLevelButtonOnlyForProgramTopics_data()
{
    QTest::addColumn<int>("topicNum");
    QTest::addColumn<bool>("shown");

    // The two numbers sit on either side of the limit: 999999 is the last topic that gets the
    // button, 1000000 the first that does not.
    QTest::newRow("topic of the program") << 999999 << true;
    QTest::newRow("school's own topic") << 1000000 << false;
}

void TestLevelCustomForm::customLevelButtonOnlyForProgramTopics()
{
    QFETCH(int, topicNum);
    QFETCH(bool, shown);

    // No level table: the sample stays out of the registry.
    SampleTopic topic(topicNum, "");
    SampleDrill drill(&topic, nullptr);
    // Built without a runner, since only the buttons matter here. Being declared after topic and
    // drill, the chooser is destroyed before them.
    TfrmLevelSyllabusChoose chooser(kDefaultSyllabus, &drill, nullptr,
                                    &m_fixture->drillFixture.session, nullptr);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    QCOMPARE(chooser.customLevelButton()->isVisible(), shown);
    QVERIFY(chooser.helpButton()->isVisible());
    QVERIFY(!chooser.lessonsButton()->isEnabled());
}

void TestLevelCustomForm::customLevelHostsTheTopicsEditor()
{
    TfrmLevelSyllabusChoose *chooser = openChooser();
    QVERIFY(chooser);
    QSignalSpy chooserFinished(chooser, &TKorvelShowForm::finished);
    QTest::mouseClick(chooser->customLevelButton(), Qt::LeftButton);
    TLevelCustomForm *form = chooser->customForm();
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // The chooser only hides behind the form. It must not finish yet, because the runner would
    // take that as the end of the choice.
    QVERIFY(!chooser->isVisible());
    QCOMPARE(chooserFinished.count(), 0);

    TDrill *drill = m_runner->drill();
    QVERIFY(drill->fixedLevel);
    // Compares pointers: the drill works on the topic's own custom level, not on a copy, so what
    // the editor changes is what the practice uses.
    QCOMPARE(drill->currentTopicLevel(), customLevel());
    auto *editor = qobject_cast<TVIntRecLevelEditor *>(form->editor());
    QVERIFY(editor);
    QCOMPARE(editor->parentWidget(), form);
    // One tab: no tab bar, and the name the style sheet knows.
    QCOMPARE(editor->objectName(), QStringLiteral("editorNoTabs"));
    auto *tabBar = form->findChild<QTabBar *>(QStringLiteral("editorTabBar"));
    QVERIFY(tabBar);
    QVERIFY(!tabBar->isVisible());
    // The editor itself takes no focus; one of the controls inside it has to hold it.
    QCOMPARE(editor->focusPolicy(), Qt::NoFocus);
    QVERIFY(editor->isAncestorOf(QApplication::focusWidget()));

    auto *heading = child<QLabel>(form, "topicName");
    QCOMPARE(heading->text(), QStringLiteral("Interval Recognition Custom Level"));
    QCOMPARE(form->windowTitle(), QStringLiteral(" "));
    // A language change makes the form set its texts again. The heading must still carry the
    // topic's name and the title must stay a single space.
    QEvent languageChange(QEvent::LanguageChange);
    QApplication::sendEvent(form, &languageChange);
    QCOMPARE(heading->text(), QStringLiteral("Interval Recognition Custom Level"));
    QCOMPARE(form->windowTitle(), QStringLiteral(" "));
    // The topic has its lessons course in the seed.
    QVERIFY(child<QToolButton>(form, "btnLessons")->isEnabled());
}

void TestLevelCustomForm::startOnTheCustomLevel_data()
{
    QTest::addColumn<bool>("selectIntervals");
    QTest::addColumn<bool>("melodyWithoutEnds");
    // An empty warning means that the start is expected to succeed.
    QTest::addColumn<QString>("warning");

    QTest::newRow("all simple intervals") << true << false << QString();
    QTest::newRow("no interval")
        << false << false << QStringLiteral("You must select at least two distinct intervals!");
    QTest::newRow("melody neither at start nor at end")
        << true << true
        << QStringLiteral("You need to select whether your intervals will be identified at the "
                          "START or the END of a melody!");
}

void TestLevelCustomForm::startOnTheCustomLevel()
{
    QFETCH(bool, selectIntervals);
    QFETCH(bool, melodyWithoutEnds);
    QFETCH(QString, warning);

    TLevelCustomForm *form = openCustomForm();
    QVERIFY(form);
    QSignalSpy finished(form, &TKorvelShowForm::finished);
    if (selectIntervals) {
        auto *simple = child<TSelectIntervalsGrid>(form, "intervalsSimple");
        // Searched from the grid, not from the form, so that a button of the same name elsewhere
        // cannot be taken instead.
        QTest::mouseClick(child<QPushButton>(simple, "bSelect"), Qt::LeftButton);
    }
    if (melodyWithoutEnds) {
        auto *melody = child<QRadioButton>(form, "contextMelody");
        // A radio button reacts only on its indicator and text, and the default click goes to the
        // middle of the widget, which can lie beyond the text when the layout stretches it. Five
        // pixels from the left edge hits the indicator.
        QTest::mouseClick(melody, Qt::LeftButton, {}, QPoint(5, melody->height() / 2));
        QTest::mouseClick(child<QCheckBox>(form, "melodyStart"), Qt::LeftButton);
    }

    // Made once the form is open and before the click, so it counts just the boxes that the start
    // brings up.
    TMessageBoxRecorder boxes;
    QTest::mouseClick(child<QPushButton>(form, "btnStart"), Qt::LeftButton);
    // A refused start changes nothing: the form stays open, the chooser stays hidden behind it,
    // and neither the form nor the practice finishes.
    if (!warning.isEmpty()) {
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().icon, QMessageBox::Warning);
        QCOMPARE(boxes.last().text, warning);
        QCOMPARE(finished.count(), 0);
        QVERIFY(form->isVisible());
        QVERIFY(!m_runner->levelChooser()->isVisible());
        QCOMPARE(m_finished, 0);
        return;
    }
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(finished.count(), 1);
    // 1 is the result for a start; closing the form gives 0, as
    // closingTheCustomFormEndsThePractice() checks on the chooser.
    QCOMPARE(finished.at(0).at(0).toInt(), 1);
    // The chooser finished with the form, and the practice runs on the
    // custom level as the editor left it, nothing of it saved.
    QTRY_VERIFY(m_runner->questionRunner()->currentForm()
                && m_runner->questionRunner()->currentForm()->isVisible());
    QVERIFY(!m_runner->levelChooser());
    QCOMPARE(m_runner->drill()->currentTopicLevel(), customLevel());
    // init() emptied the selection, so all 13 intervals come from the one click on the simple
    // grid's select button.
    QCOMPARE(customLevel()->intervals.distinctIntervalCount(), 13);
    QCOMPARE(m_finished, 0);
}

void TestLevelCustomForm::closingTheCustomFormEndsThePractice()
{
    TLevelCustomForm *form = openCustomForm();
    QVERIFY(form);
    // A guarded pointer, because the chooser is deleted during the test: it turns null at that
    // moment, which the wait below looks for.
    QPointer<TfrmLevelSyllabusChoose> chooser = m_runner->levelChooser();
    QSignalSpy chooserFinished(chooser.data(), &TKorvelShowForm::finished);
    // Escape closes it as its close button does.
    QTest::keyClick(form, Qt::Key_Escape);
    // The key press is passed on at once, from the form to the chooser and from there to the
    // runner, so these counts need no wait. Only the deletion of the chooser comes later.
    QCOMPARE(chooserFinished.count(), 1);
    QCOMPARE(chooserFinished.at(0).at(0).toInt(), 0);
    QCOMPARE(m_finished, 1);
    QTRY_VERIFY(!chooser);
    QVERIFY(!m_runner->questionRunner()->currentForm());
}

void TestLevelCustomForm::lessonsHideTheFormUntilTheyEnd()
{
    // A course number other than 0 gives the topic lessons and so enables the button; init() takes
    // it back for the next test.
    sampleTopic->lessonCourseNum = 7;
    sampleTopic->makeEditor = [](QWidget *parent) { return new OnePageEditor(parent); };
    SampleDrill &drill = m_fixture->drillFixture.drill;
    // Called before the form is built, so that the form finds the custom level as the drill's
    // current one.
    drill.useCustomLevel();
    TAsyncTask lessonRunner;
    int askedTopic = 0;
    TfrmLevelSyllabusChoose::setLessonStarter(
        [&](QObject *runner, int topicNum, int, const QSqlDatabase &, TTaskResult &) {
            // One number checks two things: askedTopic equals the sample's topic number only if
            // the form passed on both the runner it was given and the right topic. Another runner
            // gives -1, no call at all leaves 0.
            askedTopic = runner == &lessonRunner ? topicNum : -1;
            return true;
        });
    TLevelCustomForm form(&drill, &lessonRunner, m_fixture->drillFixture.session.topicManager(),
                          nullptr);
    sampleTopic->makeEditor = nullptr;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *lessons = child<QToolButton>(&form, "btnLessons");
    QVERIFY(lessons->isEnabled());

    QTest::mouseClick(lessons, Qt::LeftButton);
    QCOMPARE(askedTopic, sampleTopic->topicNum);
    QVERIFY(!form.isVisible());
    // Plays the end of the lessons. The form must still be hidden straight after the signal and
    // return only through the event loop.
    emit lessonRunner.taskFinished();
    // The form comes back once the runner has cleaned up.
    QVERIFY(!form.isVisible());
    QTRY_VERIFY(form.isVisible());
}

void TestLevelCustomForm::generationProblemAsks_data()
{
    QTest::addColumn<int>("contentPercentage");
    QTest::addColumn<QString>("generationError");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QString>("warning");
    // The result that finished carries, or -1 where the form must not finish and stays open.
    QTest::addColumn<int>("result");

    QTest::newRow("start anyway") << 0 << "No interval fits." << QMessageBox::Yes << QString()
                                  << 1;
    QTest::newRow("change the settings")
        << 0 << "No interval fits." << QMessageBox::No << QString() << -1;
    // With 30 percent library questions and no question chosen, the form refuses before any
    // generation problem comes up. The other rows ask for 0 percent, so the empty question list
    // does not matter and the generation check is reached.
    QTest::newRow("no library question")
        << 30 << QString() << QMessageBox::NoButton
        << QStringLiteral("You must specify at least one library question.") << -1;
}

void TestLevelCustomForm::generationProblemAsks()
{
    QFETCH(int, contentPercentage);
    QFETCH(QString, generationError);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QString, warning);
    QFETCH(int, result);

    sampleTopic->makeEditor = [](QWidget *parent) { return new OnePageEditor(parent); };
    SampleDrill &drill = m_fixture->drillFixture.drill;
    drill.useCustomLevel();
    drill.currentTopicLevel()->contentPercentage = contentPercentage;
    // The level may hold question numbers already, and any of them would spare the "no library
    // question" row its warning.
    drill.currentTopicLevel()->questionNums.clear();
    drill.generationError = generationError;
    TLevelCustomForm form(&drill, nullptr, m_fixture->drillFixture.session.topicManager(),
                          nullptr);
    // The editor is made while the form is constructed, so the factory on the shared topic can be
    // cleared here. The check of editor() shows that it was used.
    sampleTopic->makeEditor = nullptr;
    QVERIFY(form.editor());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QSignalSpy finished(&form, &TKorvelShowForm::finished);

    TMessageBoxRecorder boxes;
    // The answer is set before the click because the box is asked and answered while the click is
    // handled. NoButton goes with the row that gets a plain warning.
    boxes.setAnswers({answer});
    QTest::mouseClick(child<QPushButton>(&form, "btnStart"), Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    if (!warning.isEmpty()) {
        QCOMPARE(boxes.last().icon, QMessageBox::Warning);
        QCOMPARE(boxes.last().text, warning);
    } else {
        QCOMPARE(boxes.last().icon, QMessageBox::Question);
        QVERIFY(boxes.last().text.startsWith(
            QStringLiteral("Velmora is having problems reliably generating a question")));
        QVERIFY(boxes.last().text.endsWith(QStringLiteral("You may need to adjust the settings.")));
        QCOMPARE(boxes.last().detail, generationError);
        QVERIFY(boxes.last().buttonTexts.contains(QStringLiteral("Start anyway")));
        QVERIFY(boxes.last().buttonTexts.contains(QStringLiteral("Change custom settings")));
        // The default is the careful choice: Enter leads back to the settings instead of starting.
        QCOMPARE(boxes.last().defaultButton, QMessageBox::No);
    }
    // For example, Yes gives result 1: one finished signal and a hidden form. No gives -1: no
    // signal, and the form still visible.
    QCOMPARE(finished.count(), result < 0 ? 0 : 1);
    QCOMPARE(form.isVisible(), result < 0);
    if (result >= 0)
        QCOMPARE(finished.at(0).at(0).toInt(), result);
}

void TestLevelCustomForm::recentresWhileTheEditorSettles_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("moved");

    // The form grows from 369x77 to 469x117, by 100 and 40, and moves back by half of that: 300 -
    // 50 = 250 and 300 - 20 = 280. In the second row the same step would give -10 and 40, but the
    // position is held at 20 from the left and 50 from the top.
    QTest::newRow("half the growth") << QPoint(300, 300) << QPoint(250, 280);
    QTest::newRow("kept off the edges") << QPoint(40, 60) << QPoint(20, 50);
}

void TestLevelCustomForm::recentresWhileTheEditorSettles()
{
    QFETCH(QPoint, start);
    QFETCH(QPoint, moved);

    sampleTopic->makeEditor = [](QWidget *parent) { return new OnePageEditor(parent); };
    SampleDrill &drill = m_fixture->drillFixture.drill;
    drill.useCustomLevel();
    TLevelCustomForm form(&drill, nullptr, m_fixture->drillFixture.session.topicManager(),
                          nullptr);
    sampleTopic->makeEditor = nullptr;
    form.move(start);
    // Sent right after the form is built, so it falls within the time in which the editor settles.
    QResizeEvent grown(QSize(469, 117), QSize(369, 77));
    QApplication::sendEvent(&form, &grown);
    // Waits because the move need not happen within the resize event itself.
    QTRY_COMPARE(form.pos(), moved);

    // The first size of a window has no old one; nothing moves.
    QResizeEvent first(QSize(469, 117), QSize(-1, -1));
    QPoint target;
    QVERIFY(!recentredPosition(&first, 0, start, target));
    // Once the editor has settled, a resize is the user's.
    QVERIFY(!recentredPosition(&grown, 1200, start, target));
    // The same event counts at 999 but not at 1200, so the limit lies between the two. Only the
    // answer is checked here; the position was compared on the form above.
    QVERIFY(recentredPosition(&grown, 999, start, target));
}

// Under Xvfb: the chooser and the custom form for interval recognition,
// their buttons and the editor's controls whole.
void TestLevelCustomForm::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs a real screen (run under Xvfb)");
    // Set before the chooser opens and kept to the end of the function, so both windows are laid
    // out and pictured with the style sheet.
    const StyleSheetInForce sheet;
    TfrmLevelSyllabusChoose *chooser = openChooser();
    QVERIFY(chooser);
    const WidgetPicture chooserPicture(chooser, QStringLiteral("levelchooser-recognition"));
    QVERIFY(!chooserPicture.image().isNull());
    // The helper returns a text about a widget that is cut off, or an empty one if all are whole;
    // the text then serves as the failure message.
    QString cut = widgetNotShownWhole({chooser->topicName(), chooser->lessonsButton(),
                                       chooser->customLevelButton(), chooser->helpButton(),
                                       chooser->levelList(), chooser->levelInfo(),
                                       chooser->startButton()});
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    for (const QToolButton *button :
         {chooser->lessonsButton(), chooser->customLevelButton(), chooser->helpButton()})
        QVERIFY2(!button->icon().isNull(), qPrintable(button->objectName()));

    QTest::mouseClick(chooser->customLevelButton(), Qt::LeftButton);
    TLevelCustomForm *form = chooser->customForm();
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // Selects the simple intervals first, so the picture shows the form with a selection in it.
    QTest::mouseClick(
        child<QPushButton>(child<TSelectIntervalsGrid>(form, "intervalsSimple"), "bSelect"),
        Qt::LeftButton);
    const WidgetPicture formPicture(form, QStringLiteral("levelcustomform"));
    QVERIFY(!formPicture.image().isNull());
    QList<const QWidget *> shown{child<QLabel>(form, "topicName"),
                                 child<QToolButton>(form, "btnLessons"),
                                 child<QToolButton>(form, "btnHelp"),
                                 child<QPushButton>(form, "btnStart")};
    // These controls are of several classes. Asking for QWidget matches them all by name alone.
    for (const char *name : {"intervalsSimple", "intervalsCompound", "selectControllers",
                             "contextBox", "startNoteBox", "contextAlone", "contextMelody",
                             "melodyStart", "melodyEnd", "startRandom", "startFixed"})
        shown << child<QWidget>(form, name);
    cut = widgetNotShownWhole(shown);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    const QRect screen = form->screen()->availableGeometry();
    // frameGeometry() includes the window's frame, so the title bar has to fit on the screen as
    // well.
    QVERIFY(screen.contains(form->frameGeometry()));
}

// The class with Q_OBJECT is declared in a .cpp, so its .moc has to be included here, after the
// class.
KORVEL_TEST_MAIN(TestLevelCustomForm)
#include "tst_levelcustomform.moc"
