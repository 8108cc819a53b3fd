/*
 * Takes levels through the editor's load and store and compares what comes back, first with custom
 * levels made in memory and then with every seeded level down to its database row. A TopicFixture
 * supplies the topic, the drill and the level; the topic creates the editor, setTopic() gives it
 * the drill, loadLevel() fills the controls and storeLevel() puts their values back. The editor
 * works on the fixture's own level object, so the tests read the stored result straight from that
 * object, and the editor has to be destroyed before the fixture.
 */
#include "core/base/taskresult.h"
#include "editors/selectors/selectrhythmelements.h"
#include "support/seeddatabase.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "topics/rhythm/vrhyelelevel.h"
#include "topics/rhythm/vrhyeleleveleditor.h"
#include "topics/rhythm/vrhyeletopic.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace {

constexpr int elementsTopic = TVRhyEleTopic::topicNumber;

// Tells whether Qt runs on a platform other than its offscreen one; pictureOnScreen() is skipped
// there.
bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

QList<int> selected(const TVRhyEleLevel &level)
{
    QList<int> numbers;
    for (int i = 0; i < RhythmElementCount; ++i)
        if (level.elements[i])
            numbers << i;
    return numbers;
}

} // namespace

// The rhythm elements level editor: the tempo box and the element chooser,
// loading and storing every seeded level as it was stored.
class TestVRhyEleLevelEditor : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void topicMakesTheEditor();
    void loadAndStoreKeepTheLevel_data();
    void loadAndStoreKeepTheLevel();
    void tripletAndThreeQuaversExcludeEachOther();
    void seededLevelsStoreUnchanged_data();
    void seededLevelsStoreUnchanged();
    void pictureOnScreen();

private:
    // A fixture whose custom level holds the elements and tempo, loaded into
    // a shown editor.
    void openCustom(const QList<int> &elements, int tempo);
    TSelectRhythmElements *chooser() const;
    QSpinBox *tempoBox() const;

    // Declared before the editor so that it also outlives it if both are destroyed with the test
    // object.
    std::unique_ptr<TopicFixture> m_fixture;
    std::unique_ptr<TLevelEditor> m_editor;
    // Points into the level owned by m_fixture and is set by openCustom() alone; the seeded test
    // keeps a local pointer instead.
    TVRhyEleLevel *m_level = nullptr;
};

void TestVRhyEleLevelEditor::cleanup()
{
    // Runs after every data row. The editor goes first because it still refers to the fixture's
    // drill and level, and m_level is cleared because its target has gone with the fixture.
    m_editor.reset();
    m_fixture.reset();
    m_level = nullptr;
}

void TestVRhyEleLevelEditor::openCustom(const QList<int> &elements, int tempo)
{
    m_fixture = std::make_unique<TopicFixture>(elementsTopic);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    m_level = qobject_cast<TVRhyEleLevel *>(m_fixture->level.get());
    QVERIFY(m_level);
    // Flags are only switched on here, so the fixture's level has to start with none selected; the
    // "nothing selected" row depends on that.
    for (const int element : elements)
        m_level->elements[element] = true;
    m_level->simpleTempo = tempo;
    m_editor.reset(m_fixture->topic->createLevelEditor(nullptr));
    QVERIFY(qobject_cast<TVRhyEleLevelEditor *>(m_editor.get()));
    m_editor->setTopic(m_fixture->drill.get());
    // The editor must hold the very same object, not a copy, or the tests would not see in m_level
    // what storeLevel() writes.
    QCOMPARE(m_editor->level(), m_level);
    m_editor->loadLevel();
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
}

// Found by object name, so renaming the widget in the editor makes this null. The same goes for
// tempoBox().
TSelectRhythmElements *TestVRhyEleLevelEditor::chooser() const
{
    return m_editor->findChild<TSelectRhythmElements *>(QStringLiteral("selectRhythmElements"));
}

QSpinBox *TestVRhyEleLevelEditor::tempoBox() const
{
    return m_editor->findChild<QSpinBox *>(QStringLiteral("tempoBoxSimp"));
}

void TestVRhyEleLevelEditor::topicMakesTheEditor()
{
    std::unique_ptr<TLevelEditor> editor(TVRhyEleTopic::instance().createLevelEditor(nullptr));
    QVERIFY(qobject_cast<TVRhyEleLevelEditor *>(editor.get()));
    QCOMPARE(editor->objectName(), QStringLiteral("TVRhyEleEditForm"));
    QCOMPARE(editor->count(), 1);
    QCOMPARE(editor->tabText(0), QStringLiteral("Custom Level"));
    QCOMPARE(editor->widget(0)->objectName(), QStringLiteral("customPage"));
    QCOMPARE(editor->findChild<QLabel *>(QStringLiteral("simpleTimeTempoLabel"))->text(),
             QStringLiteral("Tempo:"));
    auto *tempo = editor->findChild<QSpinBox *>(QStringLiteral("tempoBoxSimp"));
    // The clamping rows of loadAndStoreKeepTheLevel() rest on these two limits.
    QCOMPARE(tempo->minimum(), 30);
    QCOMPARE(tempo->maximum(), 360);
}

void TestVRhyEleLevelEditor::loadAndStoreKeepTheLevel_data()
{
    QTest::addColumn<QList<int>>("elements");
    QTest::addColumn<int>("tempo");
    QTest::addColumn<int>("storedTempo");
    QTest::newRow("simple and compound") << QList<int>{0, 33, 34, 50} << 72 << 72;
    // Loading sets the boxes without the coupling.
    QTest::newRow("triplet and three quavers") << QList<int>{7, 10} << 360 << 360;
    QTest::newRow("lowest tempo") << QList<int>{1, 2} << 30 << 30;
    // A stored tempo outside the range comes back clamped.
    QTest::newRow("tempo too fast") << QList<int>{1, 2} << 500 << 360;
    QTest::newRow("tempo too slow") << QList<int>{1, 2} << 10 << 30;
    // The editor loads and stores an empty selection as it is, although the level's check() would
    // reject it.
    QTest::newRow("nothing selected") << QList<int>{} << 60 << 60;
}

void TestVRhyEleLevelEditor::loadAndStoreKeepTheLevel()
{
    QFETCH(QList<int>, elements);
    QFETCH(int, tempo);
    QFETCH(int, storedTempo);
    openCustom(elements, tempo);
    // Looks at every box, so one that is checked without being in the level fails as well.
    for (int i = 0; i < RhythmElementCount; ++i)
        QCOMPARE(chooser()->isChecked(i), elements.contains(i));
    // A spin box clamps the value it is given to its range: a level tempo of 500 shows as 360, and
    // storing then writes 360 into the level.
    QCOMPARE(tempoBox()->value(), storedTempo);
    m_editor->storeLevel();
    QCOMPARE(selected(*m_level), elements);
    QCOMPARE(m_level->simpleTempo, storedTempo);
}

// Clicking the triplet clears and disables three quavers, and unclicking
// it frees them again; the other way round likewise.
void TestVRhyEleLevelEditor::tripletAndThreeQuaversExcludeEachOther()
{
    // Three quavers, element 10, starts selected so that the click on the triplet, element 7, has
    // something to clear: the stored selection goes from 0 and 10 to 0 and 7.
    openCustom({0, 10}, 60);
    QCheckBox *triplet = chooser()->elementBox(TSelectRhythmElements::tripletElement);
    QCheckBox *threeQuavers = chooser()->elementBox(TSelectRhythmElements::threeQuaversElement);
    QVERIFY(triplet->isVisible());
    // A check box reacts only to clicks on its indicator and label, and the middle of a wide box
    // can lie beyond both, so the click goes near the left edge at half height.
    QTest::mouseClick(triplet, Qt::LeftButton, {}, QPoint(4, triplet->height() / 2));
    QVERIFY(triplet->isChecked());
    QVERIFY(!threeQuavers->isChecked());
    QVERIFY(!threeQuavers->isEnabled());
    m_editor->storeLevel();
    QCOMPARE(selected(*m_level), (QList<int>{0, 7}));
    QTest::mouseClick(triplet, Qt::LeftButton, {}, QPoint(4, triplet->height() / 2));
    QVERIFY(!triplet->isChecked());
    QVERIFY(threeQuavers->isEnabled());
}

void TestVRhyEleLevelEditor::seededLevelsStoreUnchanged_data()
{
    // Serves only to list the levels as data rows and closes when this function returns; each test
    // row then works on the database of its own fixture.
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // A count of zero fails here, so a filter that matches no level cannot leave the test with
    // nothing to do.
    QVERIFY(addSyllabusLevelRows(seed.database(), kDefaultSyllabus,
                                 QStringLiteral("TOPIC_NUM = %1").arg(elementsTopic))
            > 0);
}

// Loaded and stored back, every seeded level writes the row it was read
// from, the one that selects all elements with 7 and 10 too.
void TestVRhyEleLevelEditor::seededLevelsStoreUnchanged()
{
    QFETCH(int, levelDefNum);
    m_fixture = TopicFixture::onSeededLevel(elementsTopic, levelDefNum);
    QVERIFY(m_fixture);
    auto *level = qobject_cast<TVRhyEleLevel *>(m_fixture->seededLevel(levelDefNum));
    QVERIFY(level);
    QCOMPARE(level->check(), QString());
    // Taken before the editor touches the level, as the text to compare with after the write. A
    // level has exactly one row in the topic's table.
    const QStringList before = m_fixture->storedRows(levelDefNum);
    QCOMPARE(before.size(), 1);

    m_editor.reset(m_fixture->topic->createLevelEditor(nullptr));
    m_editor->setTopic(m_fixture->drill.get());
    QCOMPARE(m_editor->level(), level);
    // If loading let the triplet and three quavers act on each other, a level that holds both
    // would lose one of them here, and the row written below would differ.
    m_editor->loadLevel();
    m_editor->storeLevel();
    QCOMPARE(level->check(), QString());

    // Marks the level as changed so that write() has something to save; equal rows prove something
    // only if the row was written again.
    level->modified = true;
    TTaskResult result;
    QVERIFY2(level->write(result, m_fixture->seed.database(), m_fixture->topic->tableName()),
             qPrintable(result.fullText()));
    QCOMPARE(m_fixture->storedRows(levelDefNum), before);
}

void TestVRhyEleLevelEditor::pictureOnScreen()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    openCustom({0, 1, 2, 3, 7, 26}, 66);
    // Brings the shown editor to its preferred size, so the checks below judge whether the
    // controls fit into that size.
    m_editor->adjustSize();
    WidgetPicture picture(m_editor.get(), QStringLiteral("vrhyeleleveleditor"));
    QVERIFY(!picture.image().isNull());
    // The casts give both entries the same type, which the initializer list needs.
    for (QWidget *widget : {static_cast<QWidget *>(chooser()), static_cast<QWidget *>(tempoBox())}) {
        QVERIFY(widget->isVisible());
        // Maps each control's corner into the editor's coordinates, since the control may sit
        // several parents deep, and requires the whole control to lie inside.
        QVERIFY(m_editor->rect().contains(
            QRect(widget->mapTo(m_editor.get(), QPoint()), widget->size())));
    }
}

KORVEL_TEST_MAIN(TestVRhyEleLevelEditor)
#include "tst_vrhyeleleveleditor.moc"
