/*
 * Tests the metre level editor against real levels, from the topic's factory to the rows in the
 * database. A test sets a drill on the editor, loads its level into the panel and stores it back,
 * then looks at the level, the list or the written rows. The fixture owns the drill and the level
 * while the editor works on them, so the editor must go first. Levels are either built by
 * openCustom with chosen time signatures or taken from the seeded syllabus. The picture test needs
 * a real screen and is skipped on the offscreen platform.
 */
#include "core/base/taskresult.h"
#include "editors/panels/leveleditorrhythm.h"
#include "support/seeddatabase.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "theory/timesigdata.h"
#include "topics/rhythm/vmetreclevel.h"
#include "topics/rhythm/vmetrecleveleditor.h"
#include "topics/rhythm/vmetrectopic.h"
#include "widgets/checkboxlist.h"

#include <QGuiApplication>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

using T = TTimeSigClass;

constexpr int metre = TVMetRecTopic::topicNumber;

bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

// The panel's list as "text" for unchecked and "[text]" for checked rows.
QStringList listedTimeSigs(const TLevelEditor &editor)
{
    // The list is found by its object name. If the panel has none, the loop does not run and the
    // result is empty, which fails the comparison instead of following a null pointer.
    const auto *list = editor.findChild<TCheckBoxList *>(QStringLiteral("timesigs"));
    QStringList texts;
    for (int row = 0; list && row < list->count(); ++row) {
        const QString text = TTimeSigData::timeSigText(list->valueAt(row, T::tsNone));
        // A checked 3/4 becomes "[3/4]", so one list comparison covers the rows, their order and
        // their check marks.
        texts << (list->isRowChecked(row) ? QLatin1Char('[') + text + QLatin1Char(']') : text);
    }
    return texts;
}

} // namespace

// The metre level editor: the rhythm panel with twelve time signatures,
// loading and storing every seeded level as it was stored.
class TestVMetRecLevelEditor : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this after each test function and after each data row, also when one has failed,
    // so every run starts without an editor or a fixture.
    void cleanup();
    void topicMakesTheEditor();
    void panelOffersTwelveTimeSignatures();
    void storedTimeSignatureOutsideTheListIsKept();
    void seededLevelsStoreUnchanged_data();
    void seededLevelsStoreUnchanged();
    void pictureOnScreen();

private:
    // A fixture whose custom level holds the time signatures, loaded into a
    // shown editor.
    void openCustom(const QList<T::Type> &timeSigs = {T::ts34, T::ts68});

    std::unique_ptr<TopicFixture> m_fixture;
    std::unique_ptr<TLevelEditor> m_editor;
    // Borrowed from the fixture's level, so it must not be deleted here and is invalid once the
    // fixture is gone.
    TVMetRecLevel *m_level = nullptr;
};

void TestVMetRecLevelEditor::cleanup()
{
    // The editor goes before the fixture, because it was given the fixture's drill and level and
    // must not outlive them.
    m_editor.reset();
    m_fixture.reset();
    m_level = nullptr;
}

void TestVMetRecLevelEditor::openCustom(const QList<T::Type> &timeSigs)
{
    m_fixture = std::make_unique<TopicFixture>(metre);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    m_level = qobject_cast<TVMetRecLevel *>(m_fixture->level.get());
    QVERIFY(m_level);
    for (const T::Type timeSig : timeSigs) {
        TLevelRhythmTimeSig entry;
        entry.timeSig = timeSig;
        // Each entry gets crotchets and quavers, since the level's check rejects a time signature
        // without note values.
        entry.noteValues = {TDuration(4), TDuration(8)};
        m_level->rhythm.items << entry;
    }
    m_editor.reset(m_fixture->topic->createLevelEditor(nullptr));
    QVERIFY(qobject_cast<TVMetRecLevelEditor *>(m_editor.get()));
    // The editor reaches its level through the drill, so the topic has to be set before loadLevel.
    // The comparison below confirms that it edits the fixture's own level and not another.
    m_editor->setTopic(m_fixture->drill.get());
    QCOMPARE(m_editor->level(), m_level);
    m_editor->loadLevel();
    m_editor->show();
    // Showing a window is asynchronous; waiting until it is exposed makes the later checks of
    // visibility and geometry meaningful.
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
}

void TestVMetRecLevelEditor::topicMakesTheEditor()
{
    std::unique_ptr<TLevelEditor> editor(TVMetRecTopic::instance().createLevelEditor(nullptr));
    auto *metRec = qobject_cast<TVMetRecLevelEditor *>(editor.get());
    QVERIFY(metRec);
    QCOMPARE(editor->objectName(), QStringLiteral("TVMetRecEditForm"));
    QCOMPARE(editor->count(), 1);
    QCOMPARE(editor->tabText(0), QStringLiteral("Custom Level"));
    QCOMPARE(editor->widget(0)->objectName(), QStringLiteral("customPage"));
    QCOMPARE(metRec->rhythmPanel()->objectName(), QStringLiteral("levelEditorRhythm"));
}

// Loading gives the level the twelve time signatures without the
// half-note metres; the level's own are checked.
void TestVMetRecLevelEditor::panelOffersTwelveTimeSignatures()
{
    openCustom();
    QCOMPARE(listedTimeSigs(*m_editor),
             (QStringList{"2/4", "[3/4]", "4/4", "5/4", "6/4", "7/4", "3/8", "5/8", "[6/8]",
                          "7/8", "9/8", "12/8"}));
    // Loading also writes to the level: its selectable list is filled with the twelve time
    // signatures that the panel offers.
    QCOMPARE(m_level->rhythm.selectable, TVMetRecLevelEditor::selectableTimeSigs());
    auto *panel = qobject_cast<TVMetRecLevelEditor *>(m_editor.get())->rhythmPanel();
    QVERIFY(panel->isVisible());
    m_editor->storeLevel();
    QList<int> stored;
    m_level->rhythm.timeSigs(stored);
    // No sorting here: 3/4 and 6/8 must come back in the order in which they were put in.
    QCOMPARE(stored, (QList<int>{T::ts34, T::ts68}));
    QCOMPARE(m_level->check(), QString());
}

// A level written elsewhere with a half-note metre shows it after the
// twelve, checked, and stores it back.
void TestVMetRecLevelEditor::storedTimeSignatureOutsideTheListIsKept()
{
    openCustom({T::ts22, T::ts34});
    QCOMPARE(listedTimeSigs(*m_editor),
             (QStringList{"2/4", "[3/4]", "4/4", "5/4", "6/4", "7/4", "3/8", "5/8", "6/8", "7/8",
                          "9/8", "12/8", "[2/2]"}));
    m_editor->storeLevel();
    QList<int> stored;
    m_level->rhythm.timeSigs(stored);
    // The list shows 2/2 after 3/4 although it was given first, so the stored order is left open
    // and only the content is compared.
    std::sort(stored.begin(), stored.end());
    QCOMPARE(stored, (QList<int>{T::ts22, T::ts34}));
}

void TestVMetRecLevelEditor::seededLevelsStoreUnchanged_data()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // The helper adds one data row for each matching level and returns their number. Demanding
    // more than zero keeps the test from passing with nothing tested.
    QVERIFY(addSyllabusLevelRows(seed.database(), kDefaultSyllabus,
                                 QStringLiteral("TOPIC_NUM = %1").arg(metre))
            > 0);
}

// Loaded and stored back, the level writes the rows it was read from; the
// level row's three columns stay false, false and 0.
void TestVMetRecLevelEditor::seededLevelsStoreUnchanged()
{
    QFETCH(int, levelDefNum);
    m_fixture = TopicFixture::onSeededLevel(metre, levelDefNum);
    QVERIFY(m_fixture);
    auto *level = qobject_cast<TVMetRecLevel *>(m_fixture->seededLevel(levelDefNum));
    QVERIFY(level);
    QCOMPARE(level->check(), QString());
    const QStringList before = m_fixture->storedRows(levelDefNum);
    // Confirms the starting point: the level row already holds 0, 0 and 0, so an unchanged result
    // also means that the constants are stored.
    QVERIFY(before.contains(QStringLiteral("V_METREC: %1|0|0|0").arg(levelDefNum)));

    m_editor.reset(m_fixture->topic->createLevelEditor(nullptr));
    m_editor->setTopic(m_fixture->drill.get());
    // The editor must hold the same object that is written below, or the comparison would say
    // nothing about what storeLevel did.
    QCOMPARE(m_editor->level(), level);
    m_editor->loadLevel();
    m_editor->storeLevel();
    QCOMPARE(level->check(), QString());

    // The marks are set by hand, because a load and store without an edit is not relied on to set
    // them.
    level->modified = level->detailsModified = true;
    TTaskResult result;
    QVERIFY2(level->write(result, m_fixture->seed.database(), m_fixture->topic->tableName()),
             qPrintable(result.fullText()));
    QCOMPARE(m_fixture->storedRows(levelDefNum), before);
}

void TestVMetRecLevelEditor::pictureOnScreen()
{
    // QSKIP leaves the function at once, so no fixture or window is made on the offscreen
    // platform.
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    openCustom();
    m_editor->adjustSize();
    WidgetPicture picture(m_editor.get(), QStringLiteral("vmetrecleveleditor"));
    QVERIFY(!picture.image().isNull());
    auto *panel = qobject_cast<TVMetRecLevelEditor *>(m_editor.get())->rhythmPanel();
    QVERIFY(panel->isVisible());
    // The panel's top left corner is mapped into the editor's coordinates. A panel of 300 by 200
    // at (10, 40) covers (10, 40) to (309, 239), and the whole of it must lie within the editor.
    QVERIFY(m_editor->rect().contains(
        QRect(panel->mapTo(m_editor.get(), QPoint()), panel->size())));
}

KORVEL_TEST_MAIN(TestVMetRecLevelEditor)
#include "tst_vmetrecleveleditor.moc"
