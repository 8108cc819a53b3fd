/*
 * Puts levels through the editor that the topic itself creates and compares widgets, level and
 * stored rows around loadLevel and storeLevel. Each test builds its own fixture and editor, then
 * binds the editor with setTopic before loading. Child widgets are found by object name, so
 * renaming one in the editor makes the lookups here fail. The layout test runs only on a real
 * screen.
 */
#include "core/base/taskresult.h"
#include "editors/panels/leveleditorrhythm.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "topics/rhythm/vrhycomlevel.h"
#include "topics/rhythm/vrhycomleveleditor.h"
#include "topics/rhythm/vrhycomtopic.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace {

constexpr int comparison = TVRhyComTopic::topicNumber;

// Any platform plugin other than "offscreen" counts as a screen.
bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

// The level's own columns as "hsn d n": the question types, the display
// flag and the alterations.
QString columnsText(const TVRhyComLevel &level)
{
    // Level 24603, with all three types, the display flag on and 2 alterations, gives "111 1 2".
    QString text;
    for (const bool flag : level.questionTypes)
        text += flag ? '1' : '0';
    return text + QStringLiteral(" %1 %2").arg(level.displayNumberAlterations ? 1 : 0).arg(
               level.numAlterations);
}

} // namespace

// The rhythm-comparison level editor: the question types, the alterations
// and the rhythm panel load and store back; the alterations stay within
// the longest rhythm's bars.
class TestVRhyComLevelEditor : public QObject
{
    Q_OBJECT

private slots:
    void newLevel();
    void seededLevelsStoreUnchanged_data();
    void seededLevelsStoreUnchanged();
    void alterationsFollowTheLongestRhythm_data();
    void alterationsFollowTheLongestRhythm();
    void pictureOnScreen();

private:
    // A fixture whose new level the editor shows.
    void open();
    QSpinBox *alterations() const
    {
        // Looked up on each call, because the editor is replaced from test to test and a kept
        // pointer would dangle.
        return m_editor->findChild<QSpinBox *>(QStringLiteral("numAlterations"));
    }

    // Declared before the editor, so it is destroyed after it: members go in reverse order, and
    // the editor works on the fixture's drill and level.
    std::unique_ptr<TopicFixture> m_fixture;
    std::unique_ptr<TLevelEditor> m_editor;
};

void TestVRhyComLevelEditor::open()
{
    // The old editor has to go before the assignment below destroys the fixture it was bound to.
    m_editor.reset();
    m_fixture = std::make_unique<TopicFixture>(comparison);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    // Created without a parent, so m_editor is its sole owner.
    m_editor.reset(m_fixture->topic->createLevelEditor(nullptr));
    QVERIFY(qobject_cast<TVRhyComLevelEditor *>(m_editor.get()));
    m_editor->setTopic(m_fixture->drill.get());
    QCOMPARE(m_editor->level(), m_fixture->level.get());
    m_editor->loadLevel();
}

void TestVRhyComLevelEditor::newLevel()
{
    open();
    QCOMPARE(m_editor->objectName(), QStringLiteral("TVRhyComEditForm"));
    QCOMPARE(m_editor->count(), 1);
    QCOMPARE(m_editor->tabText(0), QStringLiteral("Custom Level"));
    for (const char *name : {"qtypeHighlight", "qtypeSameOrDiff", "qtypeNotate"}) {
        auto *box = m_editor->findChild<QCheckBox *>(QLatin1String(name));
        // The pointer is tested first, so a missing box fails with its name instead of being
        // dereferenced.
        QVERIFY2(box && !box->isChecked(), name);
    }
    QVERIFY(m_editor->findChild<QCheckBox *>(QStringLiteral("displayNumberAlterations"))
                ->isChecked());
    QCOMPARE(alterations()->value(), 1);
    // Zero must stay selectable, since a level with same-or-different alone is valid without
    // alterations.
    QCOMPARE(alterations()->minimum(), 0);
    auto *panel = m_editor->findChild<TLevelEditorRhythm *>(QStringLiteral("selectRhythm"));
    QVERIFY(panel);
    QVERIFY(!panel->showAnacrusis());
    QVERIFY(!panel->showAccuracy());
    // The new level still needs a question type.
    m_editor->storeLevel();
    QCOMPARE(m_fixture->level->check(),
             QStringLiteral("You must select at least one question type!"));
}

void TestVRhyComLevelEditor::seededLevelsStoreUnchanged_data()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // Adds a data row for each seeded level of this topic and returns how many. The expected count
    // has to change when a level is added to the syllabus or removed from it.
    QCOMPARE(addSyllabusLevelRows(seed.database(), kDefaultSyllabus,
                                  QStringLiteral("TOPIC_NUM = %1").arg(comparison)),
             7);
}

// Loaded and stored back, the level writes the rows it was read from.
void TestVRhyComLevelEditor::seededLevelsStoreUnchanged()
{
    QFETCH(int, levelDefNum);
    QFETCH(int, topic);
    m_editor.reset();
    m_fixture = TopicFixture::onSeededLevel(topic, levelDefNum);
    QVERIFY(m_fixture);
    auto *level = qobject_cast<TVRhyComLevel *>(m_fixture->seededLevel(levelDefNum));
    QVERIFY(level);
    // An empty rhythm would store back unchanged without showing anything about the panel.
    QVERIFY(!level->rhythm.items.isEmpty());
    // Both snapshots are taken before an editor exists, so they hold the level as it was read.
    const QString columns = columnsText(*level);
    const QStringList before = m_fixture->storedRows(levelDefNum);

    m_editor.reset(m_fixture->topic->createLevelEditor(nullptr));
    m_editor->setTopic(m_fixture->drill.get());
    QCOMPARE(m_editor->level(), level);
    m_editor->loadLevel();
    // Spoils the level after loading, so that storeLevel has to restore it from the widgets; a
    // store that did nothing would otherwise pass. Level 24601 goes from "010 1 1" to "101 0 0"
    // and must come back.
    for (bool &flag : level->questionTypes)
        flag = !flag;
    level->numAlterations = 0;
    level->displayNumberAlterations = !level->displayNumberAlterations;
    m_editor->storeLevel();
    QCOMPARE(columnsText(*level), columns);
    QCOMPARE(level->check(), QString());

    level->modified = true;
    level->detailsModified = true;
    TTaskResult result;
    QVERIFY2(level->write(result, m_fixture->seed.database(), QStringLiteral("V_RHYCOM")),
             qPrintable(result.fullText()));
    QCOMPARE(m_fixture->storedRows(levelDefNum), before);
}

void TestVRhyComLevelEditor::alterationsFollowTheLongestRhythm_data()
{
    QTest::addColumn<int>("bars");
    QTest::addColumn<int>("maximum");
    QTest::newRow("four bars") << 4 << 4;
    QTest::newRow("one bar") << 1 << 1;
    // The maximum does not follow the bars down to 0 but stops at 1, so a new level's single
    // alteration stays in range.
    QTest::newRow("no bars") << 0 << 1;
}

void TestVRhyComLevelEditor::alterationsFollowTheLongestRhythm()
{
    QFETCH(int, bars);
    QFETCH(int, maximum);
    open();
    auto *panel = m_editor->findChild<TLevelEditorRhythm *>(QStringLiteral("selectRhythm"));
    QVERIFY(panel);
    // Emitted from here in place of editing the panel. The slot runs within the emit, as both
    // objects live in the same thread, so the new maximum can be read at once.
    emit panel->numBarsMaxChanged(bars);
    QCOMPARE(alterations()->maximum(), maximum);
}

// Under Xvfb: the editor as the teacher sees it, its parts inside it.
void TestVRhyComLevelEditor::pictureOnScreen()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    m_editor.reset();
    // This level uses all three question types.
    m_fixture = TopicFixture::onSeededLevel(comparison, 24603);
    QVERIFY(m_fixture);
    m_editor.reset(m_fixture->topic->createLevelEditor(nullptr));
    m_editor->setTopic(m_fixture->drill.get());
    m_editor->loadLevel();
    m_editor->show();
    // The size and visibility checks below need a window that is really showing.
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    m_editor->adjustSize();
    WidgetPicture picture(m_editor.get(), QStringLiteral("vrhycomleveleditor"));
    QVERIFY(!picture.image().isNull());
    // Taken after adjustSize, which may change the editor's size.
    const QRect page = m_editor->rect();
    for (const char *name : {"qtypeHighlight", "qtypeSameOrDiff", "qtypeNotate", "label",
                             "numAlterations", "displayNumberAlterations", "selectRhythm"}) {
        auto *widget = m_editor->findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(widget && widget->isVisible(), name);
        // The widgets may be nested, so each origin is mapped to the editor's coordinates; a plain
        // position would be relative to the direct parent.
        QVERIFY2(page.contains(QRect(widget->mapTo(m_editor.get(), QPoint()), widget->size())),
                 name);
    }
}

KORVEL_TEST_MAIN(TestVRhyComLevelEditor)
#include "tst_vrhycomleveleditor.moc"
