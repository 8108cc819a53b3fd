/*
 * Drives the level editor over seeded levels and checks what loading shows and what storing puts
 * back. open() builds a fixture, takes a level from it, has the topic create an editor, hands that
 * editor the fixture's drill and loads it. From then on the test and the editor share one level
 * object, with loadLevel() and storeLevel() carrying values between it and the widgets. Everything
 * is torn down after each test, so an edited level never reaches the next one.
 */
#include "core/base/taskresult.h"
#include "editors/selectors/selectrhythmelements.h"
#include "support/stylesheetinforce.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "topics/rhythm/vrhyelediclevel.h"
#include "topics/rhythm/vrhyeledicleveleditor.h"
#include "topics/rhythm/vrhyeledictopic.h"

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

using T = TTimeSigClass;
using TimeSigs = QList<T::Type>;

constexpr int eleDic = TVRhyEleDicTopic::topicNumber;
// Simple and compound time, four bars.
constexpr int everythingLevel = 22607;

bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

} // namespace

// The rhythm-element-dictation level editor: the element boxes, the bar
// count, the time signatures and the two tempos.
class TestVRhyEleDicLevelEditor : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void seededLevelsStoreUnchanged_data();
    void seededLevelsStoreUnchanged();
    void barCountIsKeptInItsRange_data();
    void barCountIsKeptInItsRange();
    void timeSigsOfAKindWithoutElementsAreDisabledAndDropped();
    void pictureOnScreen();

private:
    // The editor over the seeded level of that number, loaded.
    void open(int levelDefNum);
    // Returns null when the editor has no check box with that object name, so a renamed box has to
    // be renamed in these tests as well.
    QCheckBox *box(const char *name) const
    {
        return m_editor->findChild<QCheckBox *>(QLatin1String(name));
    }

    std::unique_ptr<TopicFixture> m_fixture;
    std::unique_ptr<TLevelEditor> m_editor;
    // Not owned: the level belongs to m_fixture and is valid until that is reset.
    TVRhyEleDicLevel *m_level = nullptr;
};

// Qt Test runs this after every data row. The editor goes first because it refers to the drill and
// level that the fixture holds.
void TestVRhyEleDicLevelEditor::cleanup()
{
    m_editor.reset();
    m_fixture.reset();
    m_level = nullptr;
}

void TestVRhyEleDicLevelEditor::open(int levelDefNum)
{
    m_fixture = TopicFixture::onSeededLevel(eleDic, levelDefNum);
    QVERIFY(m_fixture);
    m_level = qobject_cast<TVRhyEleDicLevel *>(m_fixture->seededLevel(levelDefNum));
    QVERIFY(m_level);
    // Created without a parent, so m_editor is its sole owner.
    m_editor.reset(m_fixture->topic->createLevelEditor(nullptr));
    QVERIFY(qobject_cast<TVRhyEleDicLevelEditor *>(m_editor.get()));
    QCOMPARE(m_editor->objectName(), QStringLiteral("TVRhyEleDicEditForm"));
    m_editor->setTopic(m_fixture->drill.get());
    // The editor finds its level through the drill. It must be the very object in m_level, or the
    // tests would change one level and inspect another.
    QCOMPARE(m_editor->level(), m_level);
    m_editor->loadLevel();
}

void TestVRhyEleDicLevelEditor::seededLevelsStoreUnchanged_data()
{
    // The rows come from a separate database, because m_fixture stays empty until open() runs
    // inside a test. The count of 7 keeps a filter that matches nothing from passing unnoticed.
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QCOMPARE(addSyllabusLevelRows(seed.database(), kDefaultSyllabus,
                                  QStringLiteral("TOPIC_NUM = %1").arg(eleDic)),
             7);
}

// Loaded and stored back, every seeded level writes the rows it was read
// from.
void TestVRhyEleDicLevelEditor::seededLevelsStoreUnchanged()
{
    QFETCH(int, levelDefNum);
    open(levelDefNum);
    const QStringList before = m_fixture->storedRows(levelDefNum);
    // Two empty lists would compare equal at the end, so the level must have rows to begin with.
    QVERIFY(!before.isEmpty());
    m_editor->storeLevel();
    QCOMPARE(m_level->check(), QString());
    // Nothing was edited, so both flags are raised by hand before the write.
    m_level->modified = m_level->detailsModified = true;
    TTaskResult result;
    QVERIFY2(m_level->write(result, m_fixture->seed.database(), m_fixture->topic->tableName()),
             qPrintable(result.fullText()));
    QCOMPARE(m_fixture->storedRows(levelDefNum), before);
}

void TestVRhyEleDicLevelEditor::barCountIsKeptInItsRange_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("written");
    QTest::newRow("none") << 0 << 1;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("four") << 4 << 4;
    QTest::newRow("five") << 5 << 4;
}

// A stored bar count outside 1-4 shows and is written back at the nearer
// end of the range.
void TestVRhyEleDicLevelEditor::barCountIsKeptInItsRange()
{
    QFETCH(int, stored);
    QFETCH(int, written);
    open(everythingLevel);
    // The count is put into the level after the first load, so a second loadLevel() is needed to
    // bring it to the spin box. A stored 5 shows as 4, and storeLevel() then writes 4 into the
    // level.
    m_level->numberOfBars = stored;
    m_editor->loadLevel();
    QCOMPARE(m_editor->findChild<QSpinBox *>(QStringLiteral("number_bar"))->value(), written);
    m_editor->storeLevel();
    QCOMPARE(m_level->numberOfBars, written);
}

// Unticking the last compound element disables and clears the compound
// time signatures and tempo; the ticked 6/8 is not stored, and a level of
// simple elements alone still passes.
void TestVRhyEleDicLevelEditor::timeSigsOfAKindWithoutElementsAreDisabledAndDropped()
{
    open(everythingLevel);
    auto *elements = m_editor->findChild<TSelectRhythmElements *>();
    QVERIFY(elements);
    // Confirms the starting state, so that a disabled or cleared box further down is the result of
    // the clicks.
    QVERIFY(box("time_6_8")->isEnabled() && box("time_6_8")->isChecked());
    const auto *compoundTempo = m_editor->findChild<QSpinBox *>(QStringLiteral("tempoBoxComp"));
    QVERIFY(compoundTempo->isEnabled());
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    // The compound boxes are on the second tab, which has to be current for them to be visible
    // when clicked.
    elements->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(1);
    for (int element = 0; element < RhythmElementCount; ++element) {
        if (rhythmElementIsSimple(element))
            continue;
        QCheckBox *elementBox = elements->elementBox(element);
        // Aims at the indicator at the left end of the box instead of the widget's centre, which
        // can miss the clickable part of a wide box. A height of 20 gives the point (10, 10).
        QTest::mouseClick(elementBox, Qt::LeftButton, {},
                          QPoint(elementBox->height() / 2, elementBox->height() / 2));
    }
    // A click toggles, so this relies on the level starting with every compound element ticked.
    // One that began unticked would now be ticked and make the count 1.
    QCOMPARE(elements->compoundCheckedCount(), 0);
    for (const char *name : {"time_6_8", "time_9_8", "time_12_8"})
        QVERIFY(!box(name)->isEnabled() && !box(name)->isChecked());
    QVERIFY(!compoundTempo->isEnabled());
    QVERIFY(!m_editor->findChild<QLabel *>(QStringLiteral("compoundTimeTempoLabel"))->isEnabled());
    QVERIFY(box("time_2_4")->isEnabled() && box("time_2_4")->isChecked());
    // A box ticked while disabled is still left out.
    box("time_9_8")->setChecked(true);
    m_editor->storeLevel();
    QCOMPARE(m_level->timeSigs, (TimeSigs{T::ts24, T::ts34, T::ts44}));
    QCOMPARE(m_level->selectedElements(false), QList<int>());
    QCOMPARE(m_level->check(), QString());
}

// Under Xvfb: the page with the level of every element.
void TestVRhyEleDicLevelEditor::pictureOnScreen()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    const StyleSheetInForce styleSheet;
    open(everythingLevel);
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    const WidgetPicture picture(m_editor.get(), QStringLiteral("vrhyeledicleveleditor"));
    QVERIFY(!picture.image().isNull());
    for (const char *name : {"selectRhythmElements", "number_bar", "time_12_8", "tempoBoxComp"}) {
        auto *widget = m_editor->findChild<QWidget *>(QLatin1String(name));
        QVERIFY(widget && widget->isVisible());
        // mapTo() turns the widget's origin into editor coordinates. The whole rectangle must fit
        // inside the editor, so a control cut off at an edge fails even though it counts as
        // visible.
        QVERIFY(m_editor->rect().contains(
            QRect(widget->mapTo(m_editor.get(), QPoint()), widget->size())));
    }
}

KORVEL_TEST_MAIN(TestVRhyEleDicLevelEditor)
#include "tst_vrhyeledicleveleditor.moc"
