#include "data/topics/drill.h"
#include "data/topics/topiclevel.h"
#include "editors/leveleditor.h"
#include "support/sampletopic.h"
#include "support/testglobal.h"
#include "support/testregistry.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>

namespace {

TTestGlobal<SampleTopic> editorTopic(__FILE__, 936, nullptr);

// An editor with one control that shows and takes the level's number of
// repetitions, as a topic's editor does with its own level class.
class CountingEditor : public TLevelEditor
{
public:
    explicit CountingEditor(QWidget *parent) : TLevelEditor(parent) {}

    void retranslate() override { ++retranslated; }
    void loadLevel() override
    {
        if (level())
            shown = level()->levelDefNum;
    }
    void storeLevel() override
    {
        if (level())
            level()->levelDefNum = shown;
    }

    int retranslated = 0;
    int shown = -1;
};

} // namespace

// The level editor base: the level it edits follows the drill's current
// level at each setTopic, and the subclass's load and store work on that
// same level object.
class TestLevelEditor : public QObject
{
    Q_OBJECT

private slots:
    void levelFollowsTheDrillsCurrentLevel();
    void storeWritesIntoTheDrillsLevelObject();
    void baseIsValidAndOwnsNothing();
    void customFollowsTheDrill();
    void buttonsFollowTheFlagsOfTheirIds_data();
    void buttonsFollowTheFlagsOfTheirIds();
};

void TestLevelEditor::levelFollowsTheDrillsCurrentLevel()
{
    std::unique_ptr<TDrill> drill(editorTopic->createDrill(nullptr));
    auto *first = new TTopicLevel;
    first->levelDefNum = 101;
    auto *second = new TTopicLevel;
    second->levelDefNum = 102;
    drill->topicLevels.append(first);
    drill->topicLevels.append(second);

    CountingEditor editor(nullptr);
    QCOMPARE(editor.level(), nullptr);
    drill->currentLevel = -1;
    editor.setTopic(drill.get());
    QCOMPARE(editor.drill(), drill.get());
    QCOMPARE(editor.level(), nullptr);

    drill->currentLevel = 1;
    editor.setTopic(drill.get());
    QCOMPARE(editor.level(), second);
    editor.loadLevel();
    QCOMPARE(editor.shown, 102);

    // The host changes the level, then attaches the drill again.
    drill->setCurrentLevel(101);
    QCOMPARE(editor.level(), second);
    editor.setTopic(drill.get());
    QCOMPARE(editor.level(), first);

    drill->currentLevel = 5;
    editor.setTopic(drill.get());
    QCOMPARE(editor.level(), nullptr);
}

void TestLevelEditor::storeWritesIntoTheDrillsLevelObject()
{
    std::unique_ptr<TDrill> drill(editorTopic->createDrill(nullptr));
    auto *level = new TTopicLevel;
    level->levelDefNum = 7;
    drill->topicLevels.append(level);
    drill->currentLevel = 0;

    CountingEditor editor(nullptr);
    editor.setTopic(drill.get());
    editor.loadLevel();
    editor.shown = 8;
    editor.storeLevel();
    QCOMPARE(drill->currentTopicLevel()->levelDefNum, 8);
}

void TestLevelEditor::baseIsValidAndOwnsNothing()
{
    QPointer<TDrill> drill = editorTopic->createDrill(nullptr);
    {
        CountingEditor editor(nullptr);
        QSignalSpy valid(&editor, &TLevelEditor::valid);
        QVERIFY(valid.isValid());
        editor.setTopic(drill);
        QVERIFY(editor.isValid());
        editor.retranslate();
        QCOMPARE(editor.retranslated, 1);
        QCOMPARE(valid.count(), 0);
    }
    // The editor leaves the drill (and its levels) to their owner.
    QVERIFY(drill);
    delete drill;
}

void TestLevelEditor::customFollowsTheDrill()
{
    CountingEditor editor(nullptr);
    QVERIFY(!editor.isCustom());
    std::unique_ptr<TDrill> drill(editorTopic->createDrill(nullptr));
    editor.setTopic(drill.get());
    QVERIFY(!editor.isCustom());

    // The student turns to the topic's custom level; the host attaches the
    // drill again to edit it.
    drill->useCustomLevel();
    QVERIFY(editor.isCustom());
    editor.setTopic(drill.get());
    QCOMPARE(editor.level(), editorTopic->customLevel());
    QVERIFY(editor.isCustom());
}

// Each row's buttons start checked; the flags are written into the buttons
// and read back into flags that start as their opposites.
void TestLevelEditor::buttonsFollowTheFlagsOfTheirIds_data()
{
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QList<bool>>("flags");

    QTest::newRow("every id") << QList<int>{0, 1, 2} << QList<bool>{false, true, false};
    QTest::newRow("gap in the ids") << QList<int>{0, 2, 3} << QList<bool>{true, false, false, true};
    QTest::newRow("count beyond the highest id")
        << QList<int>{0, 1} << QList<bool>{false, true, true, false, true};
    QTest::newRow("ids from the count on") << QList<int>{0, 3, 7} << QList<bool>{false, false};
    QTest::newRow("no buttons") << QList<int>() << QList<bool>{true, false};
}

void TestLevelEditor::buttonsFollowTheFlagsOfTheirIds()
{
    QFETCH(QList<int>, ids);
    QFETCH(QList<bool>, flags);
    const int count = flags.count();

    QWidget host;
    QButtonGroup group;
    group.setExclusive(false);
    for (const int id : ids) {
        auto *box = new QCheckBox(&host);
        box->setChecked(true);
        group.addButton(box, id);
    }

    const QVector<bool> shown = flags.toVector();
    TLevelEditor::setButtonsChecked(shown.constData(), count, &group);
    for (const int id : ids)
        QCOMPARE(group.button(id)->isChecked(), id < count ? flags.at(id) : true);

    QVector<bool> read(count);
    for (int i = 0; i < count; ++i)
        read[i] = !flags.at(i);
    TLevelEditor::readButtonsChecked(read.data(), count, &group);
    for (int i = 0; i < count; ++i)
        QCOMPARE(read.at(i), ids.contains(i) ? flags.at(i) : !flags.at(i));
}

KORVEL_TEST_MAIN(TestLevelEditor)
#include "tst_leveleditor.moc"
