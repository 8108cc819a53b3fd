/*
 * Tests the editor page of the rhythm styles level: its layout, the way from level to boxes and
 * back, and its look on a real screen. Each test calls open, which builds a fixture on one seeded
 * level, has the topic make the editor, hands it the drill and loads the level into the boxes.
 * Changes then go from the boxes to the level with storeLevel, and from the level to the database
 * with write. cleanup takes editor and fixture down after each test, so no state passes from one
 * to the next.
 */
#include "core/base/taskresult.h"
#include "support/stylesheetinforce.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "topics/rhythm/vrhystylevel.h"
#include "topics/rhythm/vrhystyleveleditor.h"
#include "topics/rhythm/vrhystytopic.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QTest>

#include <memory>

namespace {

constexpr int topicNum = TVRhyStyTopic::topicNumber;
// Rock (even 8ths), Waltz and Swing.
constexpr int firstLevel = 22401;
constexpr int allStylesLevel = 22404;

// The offscreen platform draws without a display, so the picture test uses this to skip itself
// there.
bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

} // namespace

// The rhythm-styles level editor: a check box per style, two to a row.
class TestVRhyStyLevelEditor : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void pageHoldsTheStyleBoxes();
    void seededLevelsStoreUnchanged_data();
    void seededLevelsStoreUnchanged();
    void clickedBoxesSelectTheirStyles();
    void pictureOnScreen();

private:
    // The editor over the seeded level of that number, loaded.
    void open(int levelDefNum);

    // Declared before the editor, so that the editor, which works on the fixture's drill and
    // level, is also destroyed first when the test object goes.
    std::unique_ptr<TopicFixture> m_fixture;
    std::unique_ptr<TLevelEditor> m_editor;
    // A typed view of the object m_editor owns; like m_level below it must never be deleted here.
    TVRhyStyLevelEditor *m_styleEditor = nullptr;
    TVRhyStyLevel *m_level = nullptr;
};

void TestVRhyStyLevelEditor::cleanup()
{
    // The editor goes first because it still refers to the drill and level of the fixture. The two
    // plain pointers are cleared last, as both point into what has just been destroyed.
    m_editor.reset();
    m_fixture.reset();
    m_styleEditor = nullptr;
    m_level = nullptr;
}

void TestVRhyStyLevelEditor::open(int levelDefNum)
{
    m_fixture = TopicFixture::onSeededLevel(topicNum, levelDefNum);
    QVERIFY(m_fixture);
    m_level = qobject_cast<TVRhyStyLevel *>(m_fixture->seededLevel(levelDefNum));
    QVERIFY(m_level);
    m_editor.reset(m_fixture->topic->createLevelEditor(nullptr));
    m_styleEditor = qobject_cast<TVRhyStyLevelEditor *>(m_editor.get());
    QVERIFY(m_styleEditor);
    // The editor finds its level through the drill, so setTopic has to come before level() and
    // loadLevel(); the comparison shows that it took the level the fixture opened.
    m_editor->setTopic(m_fixture->drill.get());
    QCOMPARE(m_editor->level(), m_level);
    m_editor->loadLevel();
}

void TestVRhyStyLevelEditor::pageHoldsTheStyleBoxes()
{
    open(firstLevel);
    QCOMPARE(m_editor->objectName(), QStringLiteral("TVRhyStyEditForm"));
    QCOMPARE(m_editor->count(), 1);
    QCOMPARE(m_editor->tabText(0), QStringLiteral("Custom Level"));
    QCOMPARE(m_editor->widget(0)->objectName(), QStringLiteral("customPage"));
    auto *group = m_editor->findChild<QGroupBox *>(QStringLiteral("LMDGroupBox1"));
    QVERIFY(group);
    QCOMPARE(group->title(), QStringLiteral("Rhythm Styles"));
    auto *grid = qobject_cast<QGridLayout *>(group->layout());
    QVERIFY(grid);
    const QList<QCheckBox *> &boxes = m_styleEditor->styleBoxes();
    QCOMPARE(boxes.count(), TVRhyStyLevel::styleCount);
    const QStringList names{"Rock (ballad 12/8)", "Rock (even 8ths)", "Waltz", "Disco / Dance",
                            "Reggae", "Rock (shuffle)", "Early Jazz", "Rap / Hiphop", "Swing",
                            "Bossa Nova", "Cha-Cha", "Tango", "Jazz Waltz", "Samba", "Rhumba",
                            "Carribbean", "Mambo"};
    for (int style = 0; style < boxes.count(); ++style) {
        QCheckBox *box = boxes.at(style);
        QCOMPARE(box->objectName(), QStringLiteral("style%1").arg(style));
        QCOMPARE(box->text(), names.at(style));
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(box), &row, &column, &rowSpan, &columnSpan);
        // Numbers run along the rows: style 7 sits in row 3, column 1, and style 16 stands alone
        // in row 8, column 0.
        QCOMPARE(row, style / 2);
        QCOMPARE(column, style % 2);
        // Level 22401 selects styles 1, 2 and 8, so just these boxes are ticked after loading.
        QCOMPARE(box->isChecked(), style == 1 || style == 2 || style == 8);
    }
}

void TestVRhyStyLevelEditor::seededLevelsStoreUnchanged_data()
{
    // This database serves only to list the levels; each row of the test then opens a fixture of
    // its own.
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QVERIFY(addSyllabusLevelRows(seed.database(), kDefaultSyllabus,
                                 QStringLiteral("TOPIC_NUM = %1").arg(topicNum))
            > 0);
}

// Loaded and stored back, every seeded level writes the row it was read
// from.
void TestVRhyStyLevelEditor::seededLevelsStoreUnchanged()
{
    QFETCH(int, levelDefNum);
    open(levelDefNum);
    // Taken before storeLevel and write, so that it holds the row as seeded.
    const QStringList before = m_fixture->storedRows(levelDefNum);
    QVERIFY(!before.isEmpty());
    m_editor->storeLevel();
    QCOMPARE(m_level->check(), QString());
    // Nothing was changed by hand, so the level is marked as modified here to have write store it.
    m_level->modified = true;
    TTaskResult result;
    QVERIFY2(m_level->write(result, m_fixture->seed.database(), m_fixture->topic->tableName()),
             qPrintable(result.fullText()));
    QCOMPARE(m_fixture->storedRows(levelDefNum), before);
}

// The teacher's clicks decide the stored styles; one style left fails the
// level's check.
void TestVRhyStyLevelEditor::clickedBoxesSelectTheirStyles()
{
    open(firstLevel);
    m_editor->show();
    // The clicks below are sent to a window, so it has to be up before the first one.
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    const QList<QCheckBox *> &boxes = m_styleEditor->styleBoxes();
    // The level opens with 1, 2 and 8 ticked, so these two clicks untick 1 and 8 and leave the
    // waltz alone. One style fails the check; the later click on 16 makes it two.
    QTest::mouseClick(boxes.at(1), Qt::LeftButton);
    QTest::mouseClick(boxes.at(8), Qt::LeftButton);
    m_editor->storeLevel();
    QCOMPARE(m_level->check(), QStringLiteral("You must select at least two rhythm styles!"));
    QTest::mouseClick(boxes.at(16), Qt::LeftButton);
    m_editor->storeLevel();
    QCOMPARE(m_level->check(), QString());
    for (int style = 0; style < TVRhyStyLevel::styleCount; ++style)
        QCOMPARE(m_level->styles[style], style == 2 || style == 16);
}

// Under Xvfb: the page of the level of all seventeen styles.
void TestVRhyStyLevelEditor::pictureOnScreen()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    const StyleSheetInForce styleSheet;
    open(allStylesLevel);
    m_editor->adjustSize();
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    const WidgetPicture picture(m_editor.get(), QStringLiteral("vrhystyleveleditor"));
    QVERIFY(!picture.image().isNull());
    for (QCheckBox *box : m_styleEditor->styleBoxes()) {
        QVERIFY(box->isVisible());
        QVERIFY(box->isChecked());
        // The box's corner is mapped into the editor's coordinates before the rectangles are
        // compared; a box cut off by the page's edge fails here although isVisible holds for it.
        QVERIFY(m_editor->rect().contains(QRect(box->mapTo(m_editor.get(), QPoint()), box->size())));
    }
}

KORVEL_TEST_MAIN(TestVRhyStyLevelEditor)
#include "tst_vrhystyleveleditor.moc"
