/*
 * Works the level edit form with mouse and keys and compares the stored level rows before and
 * after, to show which ways of leaving a level write to the database. Each test starts on a new
 * fixture with a drill on the first seeded level and a session using the same database; openForm
 * then builds the form on both. storedLevels takes the snapshots, message boxes go to a recorder,
 * and a signal spy tells whether closing really finished the form. One test swaps in a sample
 * topic whose drill can be told to fail. The form must be destroyed before the session and the
 * fixture it points into.
 */
#include "admin/leveleditform.h"
#include "core/base/taskresult.h"
#include "core/helpsystem.h"
#include "data/session/appsession.h"
#include "data/topics/level.h"
#include "data/topics/topiclevel.h"
#include "data/topics/topicmanager.h"
#include "editors/leveleditor.h"
#include "student/syllabusoptionswidget.h"
#include "support/messageboxrecorder.h"
#include "support/onepageeditor.h"
#include "support/qttool.h"
#include "support/databasescripts.h"
#include "support/helpviewerstandin.h"
#include "support/shownwhole.h"
#include "support/sampledrill.h"
#include "support/sampletopic.h"
#include "support/schoollanguage.h"
#include "support/stylesheetinforce.h"
#include "support/testglobal.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "topics/intervals/vintcomlevel.h"
#include "topics/intervals/vintcomtopic.h"
#include "widgets/combobox.h"

#include <QCheckBox>
#include <QLabel>
#include <QScopeGuard>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

// The level edit form over the interval-comparison levels of the default
// syllabus on a seed copy, with the topic's real editor: what each way of
// leaving a level leaves in the database.
class TestLevelEditForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void switchingLevelsSavesTheEditedLevel();
    void levelThatFailsItsCheckStaysCurrent();
    void viewingStoresNothing();
    void customModeEditsTheDrillsOptions();
    void generationProblemAsksBeforeSaving_data();
    void generationProblemAsksBeforeSaving();
    void helpShowsTheTopicsPage();
    void levelNamesFollowALiveSwitch();
    void pictureOnScreen();

private:
    // The form stays owned by m_form. The returned pointer is valid until the next openForm or
    // until m_form is reset.
    TLevelEditForm *openForm(bool editable);
    // The stored rows of every seeded level.
    QStringList storedLevels() const;
    // Looks the widget up in the open form, so openForm has to come first. The warning names the
    // child that was not found, because the test will usually stop at the null pointer right
    // afterwards.
    template<typename T> T *child(const char *name) const
    {
        T *widget = m_form->findChild<T *>(QLatin1String(name));
        if (!widget)
            qWarning("no child %s", name);
        return widget;
    }

    // Lives as long as the test object, since it is installed once for the whole run.
    HelpViewerStandIn m_helpViewer;
    // The declaration order matters as well: members are destroyed in reverse, so the form goes
    // before the session and the session before the fixture, as in cleanup.
    std::unique_ptr<TopicFixture> m_fixture;
    std::unique_ptr<TAppSession> m_session;
    std::unique_ptr<TLevelEditForm> m_form;
};

namespace {
// These two are the first and second entries of the fixture's level list, at the indexes 0 and 1
// that the combo box and currentLevel use.
constexpr int firstLevel = 20101;
constexpr int secondLevel = 20102;
// The sample stands in for interval singing, whose drill fails to make
// questions when a test says so.
TTestGlobal<SampleTopic> sampleTopic(__FILE__, 203, "V_INTSIN");
constexpr int sampleLevel = 20301;

} // namespace

// Lets the button type be used as a column of the data table and fetched again with QFETCH.
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

void TestLevelEditForm::initTestCase()
{
    // The help viewer is a stand-in that keeps the commands it is sent.
    QVERIFY(m_helpViewer.install());
}

void TestLevelEditForm::cleanupTestCase()
{
    THelpSystem::destroyInstance();
}

void TestLevelEditForm::init()
{
    // The fixture comes first, as it supplies the database that the session and the topic manager
    // are given below.
    m_fixture = TopicFixture::onSeededLevel(TVIntComTopic::number, firstLevel);
    QVERIFY(m_fixture);
    m_session = std::make_unique<TAppSession>(true);
    m_session->database() = m_fixture->seed.database();
    TTaskResult result;
    QVERIFY2(m_session->topicManager()->load(result, m_fixture->seed.database(), 1, false),
             qPrintable(result.fullText()));
    // The tests count on starting at the first level, for example where they expect currentLevel
    // to be 0 after a refused switch.
    QCOMPARE(m_fixture->drill->currentTopicLevel()->levelDefNum, firstLevel);
}

void TestLevelEditForm::cleanup()
{
    // The form holds pointers to the session and to the fixture's drill, so it is destroyed before
    // either of them.
    m_form.reset();
    m_session.reset();
    m_fixture.reset();
}

TLevelEditForm *TestLevelEditForm::openForm(bool editable)
{
    // The editor for the topic is created during this call, so anything that influences its making
    // has to be set beforehand.
    m_form = std::make_unique<TLevelEditForm>(m_session.get(), m_fixture->drill.get(), editable,
                                              nullptr);
    m_form->show();
    if (!QTest::qWaitForWindowExposed(m_form.get()))
        qWarning("The form was not shown");
    return m_form.get();
}

// Joins the rows of the levels into one flat list, in the order of the fixture's level list. Two
// snapshots can be compared as a whole, and the rows of one level can be cut out by position.
QStringList TestLevelEditForm::storedLevels() const
{
    QStringList rows;
    for (const TLevel *level : m_fixture->seededLevels)
        rows << m_fixture->storedRows(level->levelDefNum);
    return rows;
}

void TestLevelEditForm::switchingLevelsSavesTheEditedLevel()
{
    const QStringList before = storedLevels();
    TLevelEditForm *form = openForm(true);
    QCOMPARE(form->adminKey(), 82);
    QCOMPARE(child<QLabel>("windowCaption")->text(),
             QStringLiteral("Interval Comparison - Level Editing"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Interval Comparison - Level Editing"));
    QCOMPARE(form->editor()->objectName(), QStringLiteral("editorNoTabs"));
    QCOMPARE(form->editor()->tabText(0), m_fixture->seededLevels.at(0)->levelName);
    auto *combo = child<TComboBox>("customLevelCombo");
    QVERIFY(combo->isVisible());
    // The list offers each seeded level once and starts on the one the drill is at.
    QCOMPARE(combo->count(), m_fixture->seededLevels.count());
    QCOMPARE(combo->currentIndex(), 0);

    // Level 1 starts on natural notes; the teacher lifts that.
    auto *natural = child<QCheckBox>("naturalStartNote");
    QVERIFY(natural->isChecked());
    TMessageBoxRecorder boxes;
    QTest::mouseClick(natural, Qt::LeftButton);
    // The Down key moves the combo box to the next entry, and leaving the edited level is what
    // triggers its save.
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(m_fixture->drill->currentLevel, 1);
    QCOMPARE(form->editor()->tabText(0), m_fixture->seededLevels.at(1)->levelName);
    // The box was unticked a moment ago for level 1. Seeing it ticked again shows that the editor
    // now displays the settings of level 2.
    QVERIFY(natural->isChecked());
    const QStringList afterSwitch = storedLevels();
    QVERIFY(afterSwitch != before);
    // Cuts the rows of level 2 out of the earlier snapshot. With 3 rows for each level this would
    // be mid(3, 3), skipping the rows of level 1. It relies on the save leaving level 1 with as
    // many rows as before.
    QCOMPARE(m_fixture->storedRows(secondLevel), before.mid(m_fixture->storedRows(firstLevel).size(),
                                                            m_fixture->storedRows(secondLevel).size()));

    // Closing saves the level in hand too.
    QSignalSpy finished(form, &TKorvelShowForm::finished);
    QTest::mouseClick(natural, Qt::LeftButton);
    form->close();
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(finished.count(), 1);
    // The form is gone before the levels are read again, so the checks below look at what the
    // database holds and no form is left working on them.
    m_form.reset();

    TTaskResult result;
    QVERIFY2(m_fixture->readSeededLevels(result), qPrintable(result.fullText()));
    // Both levels had the box unticked, one before the switch and one before the close. The
    // same-start-note setting was not touched and must have come through both saves.
    for (int levelDefNum : {firstLevel, secondLevel}) {
        const auto *level = qobject_cast<TVIntComLevel *>(m_fixture->seededLevel(levelDefNum));
        QVERIFY(level);
        QVERIFY(!level->STARTNOTE_NATURAL);
        QVERIFY(level->STARTNOTE_SAME);
    }
}

void TestLevelEditForm::levelThatFailsItsCheckStaysCurrent()
{
    const QStringList before = storedLevels();
    TLevelEditForm *form = openForm(true);
    auto *combo = child<TComboBox>("customLevelCombo");
    // Different starting notes need a distance, which level 1 has none of.
    auto *different = child<QRadioButton>("differentStartNote");
    // Clicks 5 pixels from the left edge at half height, on the mark of the radio button, as its
    // centre may lie beyond the text.
    QTest::mouseClick(different, Qt::LeftButton, {}, QPoint(5, different->height() / 2));
    QVERIFY(different->isChecked());

    TMessageBoxRecorder boxes;
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().icon, QMessageBox::Warning);
    QCOMPARE(boxes.last().text, QStringLiteral("You must select a maximum distance apart!"));
    // Retried for a while, because the combo box may go back to the old entry only after the key
    // event has been handled.
    QTRY_COMPARE(combo->currentIndex(), 0);
    QCOMPARE(m_fixture->drill->currentLevel, 0);
    // The refused input stays in the editor, so the teacher can correct it instead of starting
    // again.
    QVERIFY(different->isChecked());
    QCOMPARE(storedLevels(), before);

    // Closing refuses the same way and keeps the form open.
    QSignalSpy finished(form, &TKorvelShowForm::finished);
    form->close();
    // One box more than before: the close ran the same check again and was refused too.
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(finished.count(), 0);
    QVERIFY(form->isVisible());
    QCOMPARE(storedLevels(), before);
}

void TestLevelEditForm::viewingStoresNothing()
{
    const QStringList before = storedLevels();
    TLevelEditForm *form = openForm(false);
    QCOMPARE(child<QLabel>("windowCaption")->text(),
             QStringLiteral("Interval Comparison - Level Viewing"));
    auto *different = child<QRadioButton>("differentStartNote");
    // The two clicks try to alter the level in a form opened for viewing. Any change that got
    // through would appear in the rows or in the level object checked at the end.
    QTest::mouseClick(different, Qt::LeftButton, {}, QPoint(5, different->height() / 2));
    QTest::mouseClick(child<QCheckBox>("naturalStartNote"), Qt::LeftButton);

    TMessageBoxRecorder boxes;
    QTest::keyClick(child<TComboBox>("customLevelCombo"), Qt::Key_Down);
    // Moving to another level must still work when nothing may be edited, and without a box.
    QCOMPARE(m_fixture->drill->currentLevel, 1);
    QSignalSpy finished(form, &TKorvelShowForm::finished);
    form->close();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(storedLevels(), before);
    // This is the object in memory, not read again since the clicks, so the viewing form must have
    // left that unchanged as well as the rows.
    const auto *first = qobject_cast<TVIntComLevel *>(m_fixture->seededLevel(firstLevel));
    QVERIFY(first->STARTNOTE_SAME);
    QVERIFY(first->STARTNOTE_NATURAL);
}

// A drill on a custom level edits the drill's own options on a further
// tab, loaded when the form opens and written with the level.
void TestLevelEditForm::customModeEditsTheDrillsOptions()
{
    TDrill *drill = m_fixture->drill.get();
    // This flag puts the form into its custom mode. It is set before openForm, as are the options
    // below, because the form loads them when it opens.
    drill->fixedLevel = true;
    // A user's level, whose options the save writes.
    m_fixture->seededLevels.first()->userNum = 1;
    // The two options start out different, and the ticked US box further down shows that the page
    // was filled from these values.
    drill->options.rhythmUs = true;
    drill->options.rhythmUk = false;
    TLevelEditForm *form = openForm(true);

    QVERIFY(!child<TComboBox>("customLevelCombo")->isVisible());
    QVERIFY(!child<QLabel>("customLevelLabel")->isVisible());
    const QString levelName = m_fixture->seededLevels.at(0)->levelName;
    QCOMPARE(child<QLabel>("windowCaption")->text(),
             QStringLiteral("Custom level edit - ") + levelName);
    TLevelEditor *editor = form->editor();
    QCOMPARE(editor->objectName(), QStringLiteral("editorTabs"));
    QCOMPARE(editor->count(), 2);
    // With a second tab beside it, the level's tab gets " General" after the name; in the ordinary
    // mode it carries the bare name.
    QCOMPARE(editor->tabText(0), levelName + QStringLiteral(" General"));
    QCOMPARE(editor->tabText(1), QStringLiteral("Custom user options"));
    QVERIFY(form->findChild<QTabBar *>(QStringLiteral("editorTabBar"))->isVisible());

    // The options page becomes visible once its tab is chosen, and the check box has to be visible
    // before it is clicked.
    editor->setCurrentIndex(1);
    auto *rhythmUs = form->optionsPage()->findChild<QCheckBox *>(QStringLiteral("cbRhythmUS"));
    QVERIFY(rhythmUs);
    QTRY_VERIFY(rhythmUs->isVisible());
    QVERIFY(rhythmUs->isChecked());
    QTest::mouseClick(rhythmUs, Qt::LeftButton);
    QVERIFY(!rhythmUs->isChecked());

    TMessageBoxRecorder boxes;
    QSignalSpy finished(form, &TKorvelShowForm::finished);
    form->close();
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!drill->options.rhythmUs);
    // The number is the key for the query that follows, so a save that gave the options no row
    // would be noticed here first.
    QVERIFY(drill->options.number > 0);
    // The row is read straight from the table: the unticked box has to be stored as "0", not just
    // cleared in the drill's own options.
    QCOMPARE(queryRows(m_fixture->seed.database(),
                       QStringLiteral("select RHYTHM_US from G_DRILL_OPTIONS where "
                                      "DRILL_OPTIONS_NUM = %1")
                           .arg(drill->options.number)),
             QStringList{QStringLiteral("0")});
}

void TestLevelEditForm::generationProblemAsksBeforeSaving_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("saved");

    QTest::newRow("save anyway") << QMessageBox::Yes << true;
    QTest::newRow("back to the level") << QMessageBox::No << false;
}

void TestLevelEditForm::generationProblemAsksBeforeSaving()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, saved);

    // Replaces the fixture made by init with one on the sample topic, whose drill can be given an
    // error on demand.
    m_fixture = TopicFixture::onSeededLevel(sampleTopic->topicNum, sampleLevel);
    QVERIFY(m_fixture);
    auto *drill = qobject_cast<SampleDrill *>(m_fixture->drill.get());
    QVERIFY(drill);
    // With this text set, the drill fails to make questions, which is what leads the form to ask
    // before it saves.
    drill->generationError = QStringLiteral("No note fits the range.");
    // The topic object is shared by the whole program run. The editor maker is therefore set just
    // for the opening of this form and taken away right after it.
    sampleTopic->makeEditor = [](QWidget *parent) { return new OnePageEditor(parent); };
    TLevelEditForm *form = openForm(true);
    sampleTopic->makeEditor = nullptr;
    // The save writes the level's row whether or not it changed.
    QCOMPARE(m_fixture->seed.exec(QStringLiteral("update V_INTSIN set RANGE_START = 'N50' where "
                                                 "LEVEL_DEF_NUM = %1")
                                      .arg(sampleLevel)),
             QString());
    // Taken after the direct update, so it holds the changed range start. A save writes the level
    // from memory over that row and makes the rows differ, while going back leaves them equal.
    const QStringList before = m_fixture->storedRows(sampleLevel);

    TMessageBoxRecorder boxes;
    // The answer has to be waiting before the close, which asks its question while it runs.
    boxes.setAnswers({answer});
    QSignalSpy finished(form, &TKorvelShowForm::finished);
    form->close();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().icon, QMessageBox::Question);
    QCOMPARE(boxes.last().detail, QStringLiteral("No note fits the range."));
    QVERIFY(boxes.last().buttonTexts.contains(QStringLiteral("Ignore and save anyway")));
    QVERIFY(boxes.last().buttonTexts.contains(QStringLiteral("Go back to the level")));
    // The default is to go back, so pressing Enter without reading does not store a level that
    // cannot make questions.
    QCOMPARE(boxes.last().defaultButton, QMessageBox::No);
    // Yes gives one finished signal, a closed form and changed rows. No gives no signal, an open
    // form and the rows as they were.
    QCOMPARE(finished.count(), saved ? 1 : 0);
    QCOMPARE(form->isVisible(), !saved);
    QCOMPARE(m_fixture->storedRows(sampleLevel) != before, saved);
}

void TestLevelEditForm::helpShowsTheTopicsPage()
{
    // Set explicitly so that the page expected below does not depend on the language an earlier
    // test left behind.
    TProgramSettings::instance()->LANG_CURRENT = QStringLiteral("en_US");
    openForm(true);
    QTest::mouseClick(child<QToolButton>("btnHelp"), Qt::LeftButton);
    // The command may take a while to reach the viewer, hence the repeated check with a limit of
    // 30 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(m_helpViewer.received("/doc/topics/v_intcom.html"), 30000);
}

// Under Xvfb: the edit form on the first level, its editor and the level
// row whole.
// A switch of language while the form is open: the level list and the
// level's tab read the names the syllabus's levels now have, and closing
// stores no name.
void TestLevelEditForm::levelNamesFollowALiveSwitch()
{
    const QStringList before = storedLevels();
    TLevelEditForm *form = openForm(false);
    auto *combo = child<TComboBox>("customLevelCombo");
    QCOMPARE(combo->currentText(), QStringLiteral("Small and Large Intervals"));
    // A failed check returns from the test at once. The guard still puts the language and the
    // level names back to English, so later tests find the names they expect.
    const auto english = qScopeGuard([this] {
        switchSchoolLanguage(QStringLiteral("en_US"));
        m_fixture->seededLevels.translate();
    });
    // As the session retranslates its syllabi's levels at the switch.
    QVERIFY(switchSchoolLanguage(QStringLiteral("de_DE")));
    // The names are translated after the switch, so that the form finds the new ones when it reads
    // them again.
    m_fixture->seededLevels.translate();
    // The form may react to the switch later, through the event loop, so the text is checked
    // repeatedly.
    QTRY_COMPARE(combo->currentText(), QStringLiteral("Kleine und große Intervalle"));
    QCOMPARE(combo->itemText(1), m_fixture->seededLevels.at(1)->levelName);
    // Shows that the combo box holds the translated name and not the stored one. Without this, the
    // line above would also pass if nothing had been translated.
    QVERIFY(combo->itemText(1) != m_fixture->seededLevels.at(1)->levelNameStored);
    QCOMPARE(form->editor()->tabText(0), QStringLiteral("Kleine und große Intervalle"));
    form->close();
    // The shown names have changed, but the rows must be the same as before the switch.
    QCOMPARE(storedLevels(), before);
}

void TestLevelEditForm::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs a real screen (run under Xvfb)");
    // Comes before the form so that its sizes are worked out with the style sheet applied.
    const StyleSheetInForce sheet;
    TLevelEditForm *form = openForm(true);
    const WidgetPicture picture(form, QStringLiteral("leveleditform"));
    QVERIFY(!picture.image().isNull());
    QList<const QWidget *> shown{child<QLabel>("windowCaption"), child<QToolButton>("btnHelp"),
                                 child<QLabel>("customLevelLabel"),
                                 child<TComboBox>("customLevelCombo")};
    // Looked up as plain widgets because the list mixes kinds, among them check boxes and radio
    // buttons, and only their place on screen matters here.
    for (const char *name : {"intervals", "intervalShouldBox", "directionBox", "sameStartNote",
                             "differentStartNote", "naturalStartNote", "dirSame", "dirEither"})
        shown << child<QWidget>(name);
    // The result is empty when no listed widget is cut off. Otherwise the text serves as the
    // failure message.
    const QString cut = widgetNotShownWhole(shown);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    QVERIFY(!child<QToolButton>("btnHelp")->icon().isNull());
    // The window is measured with its frame, and has to fit into the part of the screen left free
    // for windows.
    QVERIFY(form->screen()->availableGeometry().contains(form->frameGeometry()));
}

KORVEL_TEST_MAIN(TestLevelEditForm)
#include "tst_leveleditform.moc"
