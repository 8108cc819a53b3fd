/*
 * Tests the level editor of the pulse-tapping topic: what its controls offer and show, and what
 * they put back into the level. Most tests read a level from the seed database with readLevel(),
 * hand it to open(), which wraps it in a drill and loads it into a visible editor, then change
 * something and call storeLevel(). The editor and drill are rebuilt for each test, while the
 * database stays open for the whole run. Edits reach the database only where a test calls write()
 * itself.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"
#include "editors/panels/leveleditorrhythm.h"
#include "support/databasescripts.h"
#include "support/generatortables.h"
#include "support/seeddatabase.h"
#include "support/shownwhole.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "topics/rhythm/vpultapdrill.h"
#include "topics/rhythm/vpultaplevel.h"
#include "topics/rhythm/vpultapleveleditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace {

constexpr int topicNumber = 243;
const QString levelTable = QStringLiteral("V_PULTAP");

// Queries for the rows of one level, with the level number filled in for %1. The ordering makes
// two snapshots comparable line by line even if rows were deleted and inserted again in between.
const char *const detailSelects[] = {
    "select * from L_RHYTHM_TIME where LEVEL_DEF_NUM = %1 order by TIME_SIG_NUM",
    "select * from L_RHYTHM_NOTE where LEVEL_DEF_NUM = %1 order by TIME_SIG_NUM, DURATION, "
    "DOTTED, REST",
    "select * from L_RHYTHM_FRAGMENT where LEVEL_DEF_NUM = %1 order by 1, 2, 3",
    "select * from V_PULTAP where LEVEL_DEF_NUM = %1"};

bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

} // namespace

class TestVPulTapLevelEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void newEditorForm();
    void seededLevelsStoreUnchanged_data();
    void seededLevelsStoreUnchanged();
    void startByBarShownAndStored_data();
    void startByBarShownAndStored();
    void otherTimeSignaturesAndBarsAreNotOffered();
    void pictureOnScreen();

private:
    // Takes a plain pointer that goes into the drill's level list; callers give up their own
    // ownership with release().
    void open(TVPulTapLevel *level);
    std::unique_ptr<TVPulTapLevel> readLevel(int levelDefNum);
    QComboBox *startByBar() const;

    std::unique_ptr<SeedDatabase> m_seed;
    std::unique_ptr<TVPulTapDrill> m_drill;
    std::unique_ptr<TVPulTapLevelEditor> m_editor;
};

void TestVPulTapLevelEditor::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    QCOMPARE(loadGeneratorTables(m_seed->database(), RhythmFragmentTable), QString());
}

void TestVPulTapLevelEditor::cleanupTestCase()
{
    m_seed.reset();
}

void TestVPulTapLevelEditor::cleanup()
{
    // The editor goes first because it was given a pointer to the drill.
    m_editor.reset();
    m_drill.reset();
}

// Follows a fixed order: the drill needs its level and a current index before setTopic(), so that
// the editor can find the level, and loadLevel() fills the controls from it. A failed check in
// here returns only from this helper, not from the calling test.
void TestVPulTapLevelEditor::open(TVPulTapLevel *level)
{
    m_drill = std::make_unique<TVPulTapDrill>(nullptr, nullptr);
    m_drill->topicLevels.append(level);
    m_drill->currentLevel = 0;
    m_editor = std::make_unique<TVPulTapLevelEditor>(nullptr);
    m_editor->setTopic(m_drill.get());
    QCOMPARE(m_editor->level(), level);
    m_editor->loadLevel();
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
}

// Ends the program through qFatal() on failure, since the QTest checks cannot be used in a
// function that returns a value.
std::unique_ptr<TVPulTapLevel> TestVPulTapLevelEditor::readLevel(int levelDefNum)
{
    TTaskResult result;
    TTopicLevelBatch batch(m_seed->database());
    batch.addLevel(levelDefNum, topicNumber, levelTable);
    auto level = std::make_unique<TVPulTapLevel>();
    level->levelDefNum = levelDefNum;
    level->topicNum = topicNumber;
    if (!batch.execute(result, false) || !level->read(result, batch, levelTable, TPitchRange()))
        qFatal("%s", qPrintable(result.fullText()));
    return level;
}

// Looks the box up by object name on every call, so it always refers to the editor of the current
// test.
QComboBox *TestVPulTapLevelEditor::startByBar() const
{
    return m_editor->findChild<QComboBox *>(QStringLiteral("start_by_bar"));
}

void TestVPulTapLevelEditor::newEditorForm()
{
    TVPulTapLevelEditor editor(nullptr);
    QCOMPARE(editor.objectName(), QStringLiteral("TVPulTapEditForm"));
    QCOMPARE(editor.count(), 1);
    QCOMPARE(editor.tabText(0), QStringLiteral("Custom Level"));
    auto *bars = editor.findChild<QComboBox *>(QStringLiteral("start_by_bar"));
    QVERIFY(bars);
    QStringList items;
    for (int i = 0; i < bars->count(); ++i)
        items << bars->itemText(i);
    // Item i stands for bar i + 2, so index 0 is bar 2 and index 4 is bar 6.
    QCOMPARE(items, (QStringList{"2", "3", "4", "5", "6"}));
    // Retranslating refills the items, keeping the choice.
    bars->setCurrentIndex(3);
    editor.retranslate();
    QCOMPARE(bars->count(), 5);
    QCOMPARE(bars->currentIndex(), 3);
    auto *panel = editor.findChild<TLevelEditorRhythm *>(QStringLiteral("levelEditorRhythm"));
    QVERIFY(panel);
    QCOMPARE(panel->fixedNumBars(), 8);
    QCOMPARE(panel->restsVisible(), TLevelEditorRhythm::hideRests);
    // The page hides this setting, yet a stored anacrusis must survive editing, as
    // otherTimeSignaturesAndBarsAreNotOffered() checks.
    QVERIFY(!panel->showAnacrusis());
    QVERIFY(!panel->showSyncopation());
    // Without a level, loading and storing leave the controls alone.
    editor.loadLevel();
    editor.storeLevel();
}

void TestVPulTapLevelEditor::seededLevelsStoreUnchanged_data()
{
    // Requires at least one row, so the test cannot pass by finding no levels to run on.
    QVERIFY(addSyllabusLevelRows(m_seed->database(), kDefaultSyllabus,
                                 QStringLiteral("TOPIC_NUM = %1").arg(topicNumber))
            > 0);
}

// Loaded and stored back over changed settings, every seeded level writes
// the rows it was read from, its syncopation flags included.
void TestVPulTapLevelEditor::seededLevelsStoreUnchanged()
{
    QFETCH(int, levelDefNum);
    // The snapshot is taken before the level is loaded, so it shows the rows as this test found
    // them.
    QStringList before;
    for (const char *select : detailSelects)
        before << queryRows(m_seed->database(), QString::fromLatin1(select).arg(levelDefNum));

    TVPulTapLevel *seeded = readLevel(levelDefNum).release();
    open(seeded);
    // Changed behind the editor's back after loading. storeLevel() must overwrite all three from
    // the controls; a field it missed would reach the database and show up in the comparison.
    seeded->startByBar = 6;
    seeded->giveFeedback = !seeded->giveFeedback;
    seeded->displayTimeSig = !seeded->displayTimeSig;
    m_editor->storeLevel();
    QCOMPARE(seeded->check(), QString());

    TTaskResult result;
    // Both flags are set by hand so that the level counts as changed and its detail rows are
    // written too.
    seeded->modified = true;
    seeded->detailsModified = true;
    QVERIFY2(seeded->write(result, m_seed->database(), levelTable), qPrintable(result.fullText()));
    QStringList after;
    for (const char *select : detailSelects)
        after << queryRows(m_seed->database(), QString::fromLatin1(select).arg(levelDefNum));
    QCOMPARE(after, before);
}

void TestVPulTapLevelEditor::startByBarShownAndStored_data()
{
    // In each row, level is the bar put into the level, shown the text of the box, chosen an item
    // index and stored the bar expected afterwards.
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("stored");

    QTest::newRow("bar 2, the first item") << 2 << "2" << 0 << 2;
    // Bar 3 is index 1, so reaching index 4 takes three presses of Down and gives bar 6. In the
    // next row bar 6 is index 4, and two presses of Up lead to index 2, bar 4.
    QTest::newRow("bar 3 chosen as 6") << 3 << "3" << 4 << 6;
    QTest::newRow("bar 6 chosen as 4") << 6 << "6" << 2 << 4;
}

void TestVPulTapLevelEditor::startByBarShownAndStored()
{
    QFETCH(int, level);
    QFETCH(QString, shown);
    QFETCH(int, chosen);
    QFETCH(int, stored);
    auto *edited = readLevel(24301).release();
    edited->startByBar = level;
    open(edited);
    QCOMPARE(startByBar()->currentText(), shown);

    // Chosen from the list with the keyboard.
    startByBar()->setFocus();
    // Worked out once before the loop, because every key press moves currentIndex(). If the wanted
    // item is already current the result is 0 and no key is sent.
    const int steps = chosen - startByBar()->currentIndex();
    for (int i = 0; i < qAbs(steps); ++i)
        QTest::keyClick(startByBar(), steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    auto *feedback = m_editor->findChild<QCheckBox *>(QStringLiteral("give_feedback"));
    // Clicks near the left edge, on the box itself; the default position is the widget's centre,
    // which in a wide check box can lie beyond the text.
    QTest::mouseClick(feedback, Qt::LeftButton, {}, QPoint(8, feedback->height() / 2));
    m_editor->storeLevel();
    QCOMPARE(edited->startByBar, stored);
    QVERIFY(!edited->giveFeedback);
    // Only the feedback box was clicked, so the other flag must come through the store unchanged.
    QVERIFY(edited->displayTimeSig);
}

// A level with another time signature and other bar counts shows only the
// six pulse-tapping time signatures and stores eight bars everywhere; its
// anacrusis flag, which the page does not show, is kept.
void TestVPulTapLevelEditor::otherTimeSignaturesAndBarsAreNotOffered()
{
    auto *edited = readLevel(24302).release();
    // Gives each entry a range other than eight bars, so an 8 found later can only have come from
    // the editor.
    for (TLevelRhythmTimeSig &entry : edited->rhythm.items) {
        entry.barsMin = 2;
        entry.barsMax = 4;
    }
    edited->rhythm.items.first().anacrusis = true;
    open(edited);
    QCOMPARE(edited->rhythm.selectable,
             (QList<int>{TTimeSigClass::ts24, TTimeSigClass::ts34, TTimeSigClass::ts44,
                         TTimeSigClass::ts68, TTimeSigClass::ts98, TTimeSigClass::ts128}));
    for (const char *name : {"bars_min", "bars_max"}) {
        auto *bars = m_editor->findChild<QSpinBox *>(QLatin1String(name));
        QVERIFY(bars);
        // The boxes are disabled, so the user cannot move them away from 8. The value is already
        // right after loading, before anything is stored.
        QVERIFY(!bars->isEnabled());
        QCOMPARE(bars->value(), 8);
    }
    m_editor->storeLevel();
    QCOMPARE(edited->rhythm.items.size(), 3);
    // qAsConst keeps the range-for from detaching the Qt container, as the loop only reads.
    for (const TLevelRhythmTimeSig &entry : qAsConst(edited->rhythm.items)) {
        QCOMPARE(entry.barsMin, 8);
        QCOMPARE(entry.barsMax, 8);
    }
    QVERIFY(edited->rhythm.items.first().anacrusis);
}

void TestVPulTapLevelEditor::pictureOnScreen()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    // Level 24305 carries six time signatures, which gives the page plenty to show.
    open(readLevel(24305).release());
    WidgetPicture picture(m_editor.get(), QStringLiteral("vpultapleveleditor"));
    QVERIFY(!picture.image().isNull());
    QList<const QWidget *> controls;
    for (const char *name : {"give_feedback", "display_timesig", "label", "start_by_bar",
                             "levelEditorRhythm"})
        controls << m_editor->findChild<QWidget *>(QLatin1String(name));
    // The helper returns a text about a control that is cut off, so an empty string means that all
    // the listed ones fit.
    QCOMPARE(widgetNotShownWhole(controls), QString());
}

KORVEL_TEST_MAIN(TestVPulTapLevelEditor)
#include "tst_vpultapleveleditor.moc"
