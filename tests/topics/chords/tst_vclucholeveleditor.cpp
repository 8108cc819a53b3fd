/*
 * Opens the level editor on a fixture's level and checks that the chord count makes the round trip
 * from the level into the spin box and back. The order is fixed: setTopic gives the editor its
 * level through the drill, loadLevel fills the box, and storeLevel puts the box's value into the
 * level. The seeded cases go on to write the level and compare the database row with the one read
 * at the start.
 */
#include "core/base/taskresult.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "topics/chords/vclucholevel.h"
#include "topics/chords/vclucholeveleditor.h"
#include "topics/chords/vcluchotopic.h"

#include <QGuiApplication>
#include <QLabel>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace {

constexpr int cluster = TVCluChoTopic::topicNumber;

// False on Qt's offscreen platform, where the picture test is skipped.
bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

} // namespace

// The cluster-chord level editor: the count of chords loads and stores
// back, typed entries stay within 1 to 4.
class TestVCluChoLevelEditor : public QObject
{
    Q_OBJECT

private slots:
    void newLevelShowsThreeChords();
    void seededLevelsStoreUnchanged_data();
    void seededLevelsStoreUnchanged();
    void countStaysWithinOneToFour_data();
    void countStaysWithinOneToFour();
    void pictureOnScreen();

private:
    // A fixture whose new level the editor shows.
    void open();

    std::unique_ptr<TopicFixture> m_fixture;
    // Declared after m_fixture and so destroyed before it, because the editor works on the
    // fixture's drill and level.
    std::unique_ptr<TLevelEditor> m_editor;
};

void TestVCluChoLevelEditor::open()
{
    // The old editor must go before its fixture is replaced, or it would outlive the level it
    // shows.
    m_editor.reset();
    m_fixture = std::make_unique<TopicFixture>(cluster);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    m_editor.reset(m_fixture->topic->createLevelEditor(nullptr));
    QVERIFY(qobject_cast<TVCluChoLevelEditor *>(m_editor.get()));
    m_editor->setTopic(m_fixture->drill.get());
    QCOMPARE(m_editor->level(), m_fixture->level.get());
    m_editor->loadLevel();
}

void TestVCluChoLevelEditor::newLevelShowsThreeChords()
{
    open();
    QCOMPARE(m_editor->objectName(), QStringLiteral("TVCluChoEditForm"));
    QCOMPARE(m_editor->count(), 1);
    QCOMPARE(m_editor->tabText(0), QStringLiteral("Custom Level"));
    auto *box = m_editor->findChild<QSpinBox *>(QStringLiteral("num_chords"));
    QVERIFY(box);
    // The new level's default, which reaches the box through loadLevel.
    QCOMPARE(box->value(), 3);
    QCOMPARE(box->minimum(), 1);
    QCOMPARE(box->maximum(), 4);
}

void TestVCluChoLevelEditor::seededLevelsStoreUnchanged_data()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // Adds one row for each seeded level of the topic, along with the levelDefNum and topic
    // columns that the test fetches, and returns the number of rows.
    QCOMPARE(addSyllabusLevelRows(seed.database(), kDefaultSyllabus,
                                  QStringLiteral("TOPIC_NUM = %1").arg(cluster)),
             4);
}

// Loaded and stored back, the level writes the row it was read from.
void TestVCluChoLevelEditor::seededLevelsStoreUnchanged()
{
    QFETCH(int, levelDefNum);
    QFETCH(int, topic);
    m_editor.reset();
    m_fixture = TopicFixture::onSeededLevel(topic, levelDefNum);
    QVERIFY(m_fixture);
    auto *level = qobject_cast<TVCluChoLevel *>(m_fixture->seededLevel(levelDefNum));
    QVERIFY(level);
    const int chords = level->chordCount;
    const QStringList before = m_fixture->storedRows(levelDefNum);

    m_editor.reset(m_fixture->topic->createLevelEditor(nullptr));
    m_editor->setTopic(m_fixture->drill.get());
    // The editor holds this very object, not a copy, so the checks below can read the result
    // straight from level.
    QCOMPARE(m_editor->level(), level);
    m_editor->loadLevel();
    QCOMPARE(m_editor->findChild<QSpinBox *>(QStringLiteral("num_chords"))->value(), chords);
    // Wipes the count after loading, so the value found after storeLevel must have come from the
    // box.
    level->chordCount = 0;
    m_editor->storeLevel();
    QCOMPARE(level->chordCount, chords);
    QCOMPARE(level->check(), QString());

    level->modified = true;
    TTaskResult result;
    QVERIFY2(level->write(result, m_fixture->seed.database(), QStringLiteral("V_CLUCHO")),
             qPrintable(result.fullText()));
    QCOMPARE(m_fixture->storedRows(levelDefNum), before);
}

void TestVCluChoLevelEditor::countStaysWithinOneToFour_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    // 0 and 5 lie outside the range, so the box keeps or returns to the 3 that open() loaded.
    QTest::newRow("zero") << "0" << 3;
    QTest::newRow("one") << "1" << 1;
    QTest::newRow("four") << "4" << 4;
    QTest::newRow("five") << "5" << 3;
}

// Typed into the box: what lies outside 1 to 4 is not taken.
void TestVCluChoLevelEditor::countStaysWithinOneToFour()
{
    QFETCH(QString, typed);
    QFETCH(int, stored);
    open();
    auto *box = m_editor->findChild<QSpinBox *>(QStringLiteral("num_chords"));
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    box->setFocus();
    // The typed digit has to replace the 3 already there; without the selection it would join it,
    // and 1 would become 13 or 31.
    box->selectAll();
    QTest::keyClicks(box, typed);
    // Enter makes the box take the typed text as its value before storeLevel reads it.
    QTest::keyClick(box, Qt::Key_Enter);
    m_editor->storeLevel();
    QCOMPARE(qobject_cast<TVCluChoLevel *>(m_fixture->level.get())->chordCount, stored);
}

// Under Xvfb: the editor as the teacher sees it, its texts whole.
void TestVCluChoLevelEditor::pictureOnScreen()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    open();
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    m_editor->adjustSize();
    WidgetPicture picture(m_editor.get(), QStringLiteral("vclucholeveleditor"));
    QVERIFY(!picture.image().isNull());
    const QRect page = m_editor->rect();
    for (const char *name : {"labelNum_chords", "num_chords", "LMDSimpleLabel1"}) {
        auto *widget = m_editor->findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(widget && widget->isVisible(), name);
        // The widget's rectangle is moved into the editor's coordinates and must lie wholly
        // inside, so a control cut off at an edge fails under its own name.
        QVERIFY2(page.contains(QRect(widget->mapTo(m_editor.get(), QPoint()), widget->size())),
                 name);
    }
}

KORVEL_TEST_MAIN(TestVCluChoLevelEditor)
#include "tst_vclucholeveleditor.moc"
