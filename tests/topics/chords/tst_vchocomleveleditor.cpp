/*
 * Drives the level editor as a user would, with real mouse events on its controls, and compares
 * the level it stores with a text form of the settings. Most tests prepare a level, open an editor
 * on it through a drill, click or change something, store, and compare. Loading copies the level
 * into the controls and storing copies the controls into the level, so a change on one side stays
 * unseen on the other until one of the two is called. Drill and editor are made anew for each test
 * row and torn down after it, while the seeded database lives through the whole run.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/shownwhole.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "topics/chords/vchocomdrill.h"
#include "topics/chords/vchocomlevel.h"
#include "topics/chords/vchocomleveleditor.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QTest>

#include <memory>

namespace {

constexpr int topicNumber = 241;
const QString levelTable = QStringLiteral("V_CHOCOM");

// The check boxes and radio buttons in tab order.
const char *const settingButtons[] = {
    "questionTypeSameDiff", "questionTypeEnter", "Mutation1", "Mutation2", "playMel", "playHar",
    "maj0", "maj1", "maj2", "min0", "min1", "min2", "aug", "dim", "dom7"};
// The last nine of settingButtons, in the same order as the nine chord digits of settingsText:
// maj0 is the first digit, dom7 the last.
const char *const chordBoxes[] = {"maj0", "maj1", "maj2", "min0", "min1",
                                  "min2", "aug",  "dim",  "dom7"};

// Every platform other than Qt's "offscreen" counts as a screen, a virtual one included.
bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

// The flags of a level: question types, melody, chord, the number of
// changes, then the nine chord types, as in "1001 1 100100000".
QString settingsText(const TVChoComLevel &level)
{
    QString text;
    for (const bool flag : level.questionTypes)
        text += flag ? '1' : '0';
    text += level.playMelodically ? '1' : '0';
    text += level.playHarmonically ? '1' : '0';
    text += QStringLiteral(" %1 ").arg(level.numMutations);
    for (const bool flag : level.chordTypes)
        text += flag ? '1' : '0';
    return text;
}

// The reverse of settingsText. It needs three parts with a single space between them: "0101 1
// 100100001" splits into question types and styles, the number of changes, and the chords. Unlike
// the flags, the number is read as a whole and may be any integer.
void setSettings(TVChoComLevel &level, const QString &text)
{
    const QStringList parts = text.split(' ');
    for (int i = 0; i < TVChoComLevel::QuestionTypeCount; ++i)
        level.questionTypes[i] = parts.at(0).at(i) == '1';
    level.playMelodically = parts.at(0).at(2) == '1';
    level.playHarmonically = parts.at(0).at(3) == '1';
    level.numMutations = parts.at(1).toInt();
    for (int i = 0; i < TVChoComLevel::ChordTypeCount; ++i)
        level.chordTypes[i] = parts.at(2).at(i) == '1';
}

// Clicks where a check box or radio button has its indicator.
void clickButton(QAbstractButton *button)
{
    // A check box or radio button reacts only over its indicator and label. In a layout it can be
    // much wider than that, so a click at its centre, the default of mouseClick, could land on
    // empty space and change nothing.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
}

} // namespace

// The chord-comparison level editor: every setting loads and stores back
// through its own control, All and None touch only the chords, and the
// editor leaves judging the level to the level's check.
class TestVChoComLevelEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void newEditorForm();
    void seededLevelsStoreUnchanged_data();
    void seededLevelsStoreUnchanged();
    void changeCountsLoad_data();
    void changeCountsLoad();
    void clickStoresItsSetting_data();
    void clickStoresItsSetting();
    void allAndNoneTouchOnlyTheChords_data();
    void allAndNoneTouchOnlyTheChords();
    void levelWithoutQuestionTypeIsLeftToTheCheck();
    void pictureOnScreen();

private:
    // An editor, shown, over a drill whose current level is level.
    void open(TVChoComLevel *level);
    QAbstractButton *button(const char *name) const;
    TVChoComLevel *level() const;

    std::unique_ptr<SeedDatabase> m_seed;
    std::unique_ptr<TVChoComDrill> m_drill;
    // Declared after m_drill so that it is destroyed first, the same order as in cleanup().
    std::unique_ptr<TVChoComLevelEditor> m_editor;
};

void TestVChoComLevelEditor::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
}

void TestVChoComLevelEditor::cleanupTestCase()
{
    m_seed.reset();
}

// Runs after every test function and data row, also after a failed one. The editor goes first
// because setTopic() gave it a plain pointer to the drill. For tests that never call open() both
// pointers are null and this does nothing.
void TestVChoComLevelEditor::cleanup()
{
    m_editor.reset();
    m_drill.reset();
}

// The level needs its settings before this call, because loadLevel() fills the controls from it
// here. The drill must hold the level and point to it by index before setTopic(), as the editor
// finds its level through the drill. Waiting for the window to be exposed lets the clicks that
// follow reach a visible widget.
void TestVChoComLevelEditor::open(TVChoComLevel *level)
{
    m_drill = std::make_unique<TVChoComDrill>(nullptr, nullptr);
    m_drill->topicLevels.append(level);
    m_drill->currentLevel = 0;
    m_editor = std::make_unique<TVChoComLevelEditor>(nullptr);
    m_editor->setTopic(m_drill.get());
    QCOMPARE(m_editor->level(), level);
    m_editor->loadLevel();
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
}

// Never returns null. QVERIFY cannot be used here, as it returns without a value, so a misspelt
// name ends the whole program through qFatal.
QAbstractButton *TestVChoComLevelEditor::button(const char *name) const
{
    auto *found = m_editor->findChild<QAbstractButton *>(QLatin1String(name));
    if (!found)
        qFatal("no button %s", name);
    return found;
}

TVChoComLevel *TestVChoComLevelEditor::level() const
{
    return qobject_cast<TVChoComLevel *>(m_editor->level());
}

void TestVChoComLevelEditor::newEditorForm()
{
    // A local editor that is given no topic, so it has no level and open() is not involved.
    TVChoComLevelEditor editor(nullptr);
    QCOMPARE(editor.objectName(), QStringLiteral("TVChoComEditForm"));
    QCOMPARE(editor.count(), 1);
    QCOMPARE(editor.tabText(0), QStringLiteral("Custom Level"));
    QVERIFY(editor.isValid());
    // Without a level, loading and storing leave the controls alone.
    editor.loadLevel();
    editor.storeLevel();

    // Tab walks the settings, then All and None.
    QStringList expected;
    for (const char *name : settingButtons)
        expected << QLatin1String(name);
    expected << QStringLiteral("btnChordSelect") << QStringLiteral("btnChordClear");
    QStringList order;
    // The focus chain is a ring, so the walk can begin at the first setting wherever that lies in
    // the chain. Widgets that are not buttons, such as group boxes, are stepped over. The walk
    // ends when it is back at the start or has collected 17 names, the 15 settings plus All and
    // None. The size limit also ends it if the ring holds more buttons than expected.
    const QWidget *first = editor.findChild<QWidget *>(expected.first());
    const QWidget *widget = first;
    do {
        if (qobject_cast<const QAbstractButton *>(widget))
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != first && order.size() < expected.size());
    QCOMPARE(order, expected);
}

void TestVChoComLevelEditor::seededLevelsStoreUnchanged_data()
{
    // Adds a data row for each level of the topic. The count must be above zero, or the test would
    // have no seeded level to run on.
    QVERIFY(addSyllabusLevelRows(m_seed->database(), kDefaultSyllabus,
                                 QStringLiteral("TOPIC_NUM = %1").arg(topicNumber)) > 0);
}

// Loaded and stored back over a level of opposite settings, every seeded
// level writes the row it was read from.
void TestVChoComLevelEditor::seededLevelsStoreUnchanged()
{
    QFETCH(int, levelDefNum);
    const QString select =
        QStringLiteral("select * from V_CHOCOM where LEVEL_DEF_NUM = %1").arg(levelDefNum);
    // The whole row as text, so the comparison at the end also covers columns that the editor has
    // no control for.
    const QStringList before = queryRows(m_seed->database(), select);
    QCOMPARE(before.size(), 1);

    TTaskResult result;
    TTopicLevelBatch batch(m_seed->database());
    batch.addLevel(levelDefNum, topicNumber, levelTable);
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));
    auto read = std::make_unique<TVChoComLevel>();
    read->levelDefNum = levelDefNum;
    read->topicNum = topicNumber;
    QVERIFY2(read->read(result, batch, levelTable, TPitchRange()), qPrintable(result.fullText()));
    const QString settings = settingsText(*read);
    // Up to here the unique_ptr frees the level if a check above leaves the test early. Now it
    // gives up ownership, and the plain pointer goes into the drill's list.
    TVChoComLevel *seeded = read.release();
    open(seeded);

    // Flips the 0s and 1s and keeps the rest: "1001 1 100100000" becomes "0110 0 011011111".
    QString opposite = settings;
    for (QChar &flag : opposite)
        flag = flag == '1' ? '0' : flag == '0' ? '1' : flag;
    // Done after open(), so the controls still show the old settings while the level holds the
    // opposite. Any setting that storeLevel() failed to write would stay flipped and show in the
    // comparison.
    setSettings(*seeded, opposite);
    // The flip turns a count of 1 into 0 but leaves a 2 as it is, so without this line a level
    // with two changes would pass even if its count were never stored.
    seeded->numMutations = 0;
    m_editor->storeLevel();
    QCOMPARE(settingsText(*seeded), settings);
    QCOMPARE(seeded->check(), QString());

    seeded->modified = true;
    QVERIFY2(seeded->write(result, m_seed->database(), levelTable), qPrintable(result.fullText()));
    QCOMPARE(queryRows(m_seed->database(), select), before);
}

void TestVChoComLevelEditor::changeCountsLoad_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("twoShown");
    QTest::addColumn<int>("storedBack");

    // Not chosen yet: shown and stored as one change.
    QTest::newRow("none chosen") << 0 << false << 1;
    QTest::newRow("one") << 1 << false << 1;
    QTest::newRow("two") << 2 << true << 2;
    // Any other number means one change to the drill.
    QTest::newRow("three") << 3 << false << 1;
}

void TestVChoComLevelEditor::changeCountsLoad()
{
    QFETCH(int, stored);
    QFETCH(bool, twoShown);
    QFETCH(int, storedBack);
    auto *edited = new TVChoComLevel;
    edited->numMutations = stored;
    open(edited);
    // Both buttons are checked for, so a form with neither or both of them chosen fails as well.
    QCOMPARE(button("Mutation1")->isChecked(), !twoShown);
    QCOMPARE(button("Mutation2")->isChecked(), twoShown);
    // Nothing was clicked, yet the level can change: a stored 0 or 3 comes back as 1, because the
    // two buttons can only express one or two.
    m_editor->storeLevel();
    QCOMPARE(edited->numMutations, storedBack);
}

// Each row expects the starting text "0000 1 000000000" with one thing changed. The row for
// Mutation1 expects no change, as that button is already chosen when the level is loaded.
void TestVChoComLevelEditor::clickStoresItsSetting_data()
{
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("settings");

    // From a level with nothing ticked and one change.
    QTest::newRow("same or different") << "questionTypeSameDiff" << "1000 1 000000000";
    QTest::newRow("enter the chord") << "questionTypeEnter" << "0100 1 000000000";
    QTest::newRow("two changes") << "Mutation2" << "0000 2 000000000";
    QTest::newRow("one change") << "Mutation1" << "0000 1 000000000";
    QTest::newRow("melodically") << "playMel" << "0010 1 000000000";
    QTest::newRow("harmonically") << "playHar" << "0001 1 000000000";
    QTest::newRow("major") << "maj0" << "0000 1 100000000";
    QTest::newRow("major, 1st inversion") << "maj1" << "0000 1 010000000";
    QTest::newRow("major, 2nd inversion") << "maj2" << "0000 1 001000000";
    QTest::newRow("minor") << "min0" << "0000 1 000100000";
    QTest::newRow("minor, 1st inversion") << "min1" << "0000 1 000010000";
    QTest::newRow("minor, 2nd inversion") << "min2" << "0000 1 000001000";
    QTest::newRow("augmented") << "aug" << "0000 1 000000100";
    QTest::newRow("diminished") << "dim" << "0000 1 000000010";
    QTest::newRow("dominant 7th") << "dom7" << "0000 1 000000001";
}

// A click on one control changes its own setting and no other.
void TestVChoComLevelEditor::clickStoresItsSetting()
{
    QFETCH(QString, clicked);
    QFETCH(QString, settings);
    auto *edited = new TVChoComLevel;
    // A new level has no changes chosen. Starting from 1 keeps the count out of the comparison, as
    // loading and storing a 0 would turn it into 1 without a click.
    edited->numMutations = 1;
    open(edited);
    clickButton(button(qPrintable(clicked)));
    m_editor->storeLevel();
    QCOMPARE(settingsText(*edited), settings);

    // A second click takes a box back; a radio button stays chosen.
    clickButton(button(qPrintable(clicked)));
    m_editor->storeLevel();
    // For maj0 the first click gives "0000 1 100000000" and the second goes back to "0000 1
    // 000000000". For Mutation2 both give "0000 2 000000000", since a click on a chosen radio
    // button in a group does not clear it.
    const bool radio = clicked.startsWith(QLatin1String("Mutation"));
    QCOMPARE(settingsText(*edited), radio ? settings : QStringLiteral("0000 1 000000000"));
}

// The digits before the chords differ from row to row and must come out as they went in. The rows
// with a few chords on would expose a button that toggles the boxes instead of setting them all
// alike.
void TestVChoComLevelEditor::allAndNoneTouchOnlyTheChords_data()
{
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("settings");

    QTest::newRow("None, everything on")
        << "1111 2 111111111" << "btnChordClear" << "1111 2 000000000";
    QTest::newRow("None, a few on") << "0101 1 100100001" << "btnChordClear" << "0101 1 000000000";
    QTest::newRow("All, none on") << "1010 2 000000000" << "btnChordSelect" << "1010 2 111111111";
    QTest::newRow("All, a few on") << "0001 1 010000100" << "btnChordSelect" << "0001 1 111111111";
}

void TestVChoComLevelEditor::allAndNoneTouchOnlyTheChords()
{
    QFETCH(QString, loaded);
    QFETCH(QString, clicked);
    QFETCH(QString, settings);
    auto *edited = new TVChoComLevel;
    setSettings(*edited, loaded);
    open(edited);
    // All and None are clicked at their centre, without the offset that clickButton uses for check
    // boxes.
    QTest::mouseClick(button(qPrintable(clicked)), Qt::LeftButton);
    const bool all = clicked == QLatin1String("btnChordSelect");
    // Looks at the boxes before anything is stored, so a fault in the buttons can be told from one
    // in storeLevel().
    for (const char *name : chordBoxes)
        QVERIFY2(button(name)->isChecked() == all, name);
    m_editor->storeLevel();
    QCOMPARE(settingsText(*edited), settings);
}

// The editor takes any settings; the level's check names what is missing.
void TestVChoComLevelEditor::levelWithoutQuestionTypeIsLeftToTheCheck()
{
    auto *edited = new TVChoComLevel;
    // On a new level the defaults give "1001 1 111111111", so unticking the one question type that
    // is on leaves "0001 1 111111111".
    edited->setDefaults(nullptr);
    open(edited);
    QVERIFY(button("questionTypeSameDiff")->isChecked());
    clickButton(button("questionTypeSameDiff"));
    m_editor->storeLevel();
    QVERIFY(m_editor->isValid());
    QCOMPARE(settingsText(*edited), QStringLiteral("0001 1 111111111"));
    QCOMPARE(edited->check(), QStringLiteral("You must select at least one question type!"));
}

// Under Xvfb: the editor as a host lays it out, at the size it asks for,
// every control shown whole.
void TestVChoComLevelEditor::pictureOnScreen()
{
    // QSKIP leaves the function, so no editor is opened without a screen.
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    auto *edited = new TVChoComLevel;
    edited->setDefaults(nullptr);
    edited->playMelodically = true;
    edited->chordTypes[TVChoComLevel::Augmented] = false;
    open(edited);
    // Comes before the picture and before rect() is read, as both depend on the final size.
    m_editor->adjustSize();
    WidgetPicture picture(m_editor.get(), QStringLiteral("vchocomleveleditor"));
    QVERIFY(!picture.image().isNull());
    const QRect page = m_editor->rect();
    QList<const QWidget *> controls;
    for (const char *name : {"QuestionGroup", "MutationGroup", "StyleGroup", "ChordGroup"})
        controls << m_editor->findChild<QWidget *>(QLatin1String(name));
    for (const char *name : settingButtons)
        controls << button(name);
    controls << button("btnChordSelect") << button("btnChordClear");
    QCOMPARE(widgetNotShownWhole(controls), QString());
    // The controls sit inside groups, so their own positions are relative to a parent. mapTo()
    // brings the top left corner into the editor's coordinates, where the whole rectangle must lie
    // within the page.
    for (const QWidget *control : controls)
        QVERIFY2(page.contains(QRect(control->mapTo(m_editor.get(), QPoint()), control->size())),
                 qPrintable(control->objectName()));
}

KORVEL_TEST_MAIN(TestVChoComLevelEditor)
#include "tst_vchocomleveleditor.moc"
