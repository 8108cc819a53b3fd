/*
 * Drives the rhythmic dictation level editor over real syllabus levels. A test calls open(), which
 * builds a fixture on one seeded level and loads the editor with it; cleanup() tears both down
 * afterwards. The tests then compare what the editor shows, what storeLevel() puts back into the
 * level, and which rows the level writes. The picture test needs a visible screen and is skipped
 * on the offscreen platform.
 */
#include "core/base/taskresult.h"
#include "editors/panels/leveleditorrhythm.h"
#include "support/stylesheetinforce.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "topics/rhythm/vrhydiclevel.h"
#include "topics/rhythm/vrhydicleveleditor.h"
#include "topics/rhythm/vrhydictopic.h"

#include <QTest>

#include <memory>

namespace {

constexpr int dictation = TVRhyDicTopic::topicNumber;
// Four bars with a pickup, played as a melody.
constexpr int pickupLevel = 22110;

bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

} // namespace

// The rhythmic-dictation level editor: the rhythm panel on one tab, its
// anacrusis and accuracy controls hidden.
class TestVRhyDicLevelEditor : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void pageHoldsThePanelOnly();
    void seededLevelsStoreUnchanged_data();
    void seededLevelsStoreUnchanged();
    void hiddenAnacrusisIsKept();
    void pictureOnScreen();

private:
    // The editor over the seeded level of that number, loaded.
    void open(int levelDefNum);

    // Owns the topic, drill and level that the editor works on. It is declared before the editor
    // so that the editor is destroyed first.
    std::unique_ptr<TopicFixture> m_fixture;
    std::unique_ptr<TLevelEditor> m_editor;
    // Borrowed from the fixture, and the same object the editor loads from and stores to.
    TVRhyDicLevel *m_level = nullptr;
};

// Runs after each test and each data row. The editor goes before the fixture because it works on
// the fixture's drill and level.
void TestVRhyDicLevelEditor::cleanup()
{
    m_editor.reset();
    m_fixture.reset();
    m_level = nullptr;
}

void TestVRhyDicLevelEditor::open(int levelDefNum)
{
    m_fixture = TopicFixture::onSeededLevel(dictation, levelDefNum);
    QVERIFY(m_fixture);
    m_level = qobject_cast<TVRhyDicLevel *>(m_fixture->seededLevel(levelDefNum));
    QVERIFY(m_level);
    m_editor.reset(m_fixture->topic->createLevelEditor(nullptr));
    QVERIFY(qobject_cast<TVRhyDicLevelEditor *>(m_editor.get()));
    // The editor gets its level through the drill, so the topic has to be set before loadLevel().
    // The comparison in between proves that m_level is the very object being edited, not a copy.
    m_editor->setTopic(m_fixture->drill.get());
    QCOMPARE(m_editor->level(), m_level);
    m_editor->loadLevel();
}

void TestVRhyDicLevelEditor::pageHoldsThePanelOnly()
{
    open(pickupLevel);
    QCOMPARE(m_editor->objectName(), QStringLiteral("TVRhyDicEditForm"));
    QCOMPARE(m_editor->count(), 1);
    QCOMPARE(m_editor->tabText(0), QStringLiteral("Custom Level"));
    QCOMPARE(m_editor->widget(0)->objectName(), QStringLiteral("customPage"));
    const auto panels = m_editor->findChildren<TLevelEditorRhythm *>();
    QCOMPARE(panels.count(), 1);
    TLevelEditorRhythm *panel = panels.first();
    QCOMPARE(panel->objectName(), QStringLiteral("levelEditorRhythm"));
    QVERIFY(!panel->showAnacrusis());
    QVERIFY(!panel->showAccuracy());
    QVERIFY(panel->showSyncopation());
    QVERIFY(panel->showPlay());
    QCOMPARE(panel->fixedNumBars(), 0);
}

// Uses a database of its own, because the fixture is made only later, by open(), for each row. The
// helper supplies the levelDefNum column along with the rows, and finding no rows counts as a
// failure.
void TestVRhyDicLevelEditor::seededLevelsStoreUnchanged_data()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QVERIFY(addSyllabusLevelRows(seed.database(), kDefaultSyllabus,
                                 QStringLiteral("TOPIC_NUM = %1").arg(dictation))
            > 0);
}

// Loaded and stored back, every seeded level writes the rows it was read
// from.
void TestVRhyDicLevelEditor::seededLevelsStoreUnchanged()
{
    QFETCH(int, levelDefNum);
    open(levelDefNum);
    // Taken before the editor stores anything, and checked not to be empty, since two empty lists
    // would compare equal at the end and prove nothing.
    const QStringList before = m_fixture->storedRows(levelDefNum);
    QVERIFY(!before.isEmpty());
    m_editor->storeLevel();
    QCOMPARE(m_level->check(), QString());
    // Both flags are raised so that write() has a changed level to store even when the editor
    // altered nothing.
    m_level->modified = m_level->detailsModified = true;
    TTaskResult result;
    QVERIFY2(m_level->write(result, m_fixture->seed.database(), m_fixture->topic->tableName()),
             qPrintable(result.fullText()));
    QCOMPARE(m_fixture->storedRows(levelDefNum), before);
}

// The hidden anacrusis and accuracy controls carry the loaded values back.
void TestVRhyDicLevelEditor::hiddenAnacrusisIsKept()
{
    open(pickupLevel);
    QCOMPARE(m_level->rhythm.items.count(), 3);
    // Only the middle signature gets 4. After the round trip the first must still have 2 and the
    // second 4, which shows that values are kept per signature and not spread from one to all.
    m_level->rhythm.items[1].accuracy = 4;
    // open() has already loaded the level, so it is loaded again for the editor to pick up the
    // changed accuracy.
    m_editor->loadLevel();
    m_editor->storeLevel();
    QCOMPARE(m_level->rhythm.items.count(), 3);
    for (const TLevelRhythmTimeSig &item : m_level->rhythm.items)
        QVERIFY(item.anacrusis);
    QCOMPARE(m_level->rhythm.items.at(0).accuracy, 2);
    QCOMPARE(m_level->rhythm.items.at(1).accuracy, 4);
}

// Under Xvfb: the page with the level of four bars as a host shows it.
void TestVRhyDicLevelEditor::pictureOnScreen()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    // Made before the editor and kept in scope to the end, so the style applies while the page is
    // laid out and pictured.
    const StyleSheetInForce styleSheet;
    open(pickupLevel);
    m_editor->adjustSize();
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    const WidgetPicture picture(m_editor.get(), QStringLiteral("vrhydicleveleditor"));
    QVERIFY(!picture.image().isNull());
    auto *panel = m_editor->findChild<TLevelEditorRhythm *>();
    QVERIFY(panel->isVisible());
    QVERIFY(m_editor->rect().contains(QRect(panel->mapTo(m_editor.get(), QPoint()), panel->size())));
    // isHidden() is true only for a widget that was itself hidden, so this tells a switched-off
    // control from one whose parent is merely not shown.
    QVERIFY(panel->findChild<QWidget *>(QStringLiteral("anacrusis"))->isHidden());
    QVERIFY(panel->findChild<QWidget *>(QStringLiteral("selectRhythmAccuracy"))->isHidden());
}

KORVEL_TEST_MAIN(TestVRhyDicLevelEditor)
#include "tst_vrhydicleveleditor.moc"
