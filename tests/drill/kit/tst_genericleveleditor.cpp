/*
 * Takes controller settings from a level into the editor's boxes and back, with real mouse clicks
 * in between. A test fills the level first, then attach() hands it to the drill, the drill to the
 * editor, and loads and shows it; storeLevel() brings the boxes back into the level, where the
 * test reads the result. The level object is shared by the tests, while topic, drill and editor
 * are made anew for each run.
 */
#include "data/topics/drill.h"
#include "drill/kit/genericlevel.h"
#include "drill/kit/genericleveleditor.h"
#include "drill/kit/generictopic.h"
#include "editors/selectors/selectcontrollers.h"
#include "support/samplelevel.h"
#include "support/testregistry.h"
#include "widgets/checkboxwrap.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QTest>

#include <memory>

namespace {

const int editorTopicNum = 1000005;
using C = TLevelControllers;

// Gives a path in a folder beside the one that holds the test program: run from build/bin, a
// picture goes to build/screenshots. The folder is made when needed; one that already exists is no
// error for mkpath.
QString editorScreenshotPath(const QString &name)
{
    QDir folder(QCoreApplication::applicationDirPath());
    folder.cdUp();
    folder.mkpath(QStringLiteral("screenshots"));
    return folder.filePath(QStringLiteral("screenshots/") + name);
}

} // namespace

// The level editor of a library-question topic: one tab with the answer
// controllers, MIDI input and the disable switch not offered; what it
// loads from and stores into the level, and a level of another topic left
// alone.
class TestGenericLevelEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void theFormAsMade();
    void clicksAreStored_data();
    void clicksAreStored();
    void hiddenMidiInputIsNeverStored_data();
    void hiddenMidiInputIsNeverStored();
    void anotherLevelIsLeftAlone();
    void pictureOnScreen();

private:
    void attach(TTopicLevel *level);
    // Finds the selector afresh in the current editor, so no pointer is kept from one run to the
    // next. The controller id passed here is also the index into the level's enabled array.
    QAbstractButton *box(int controller) const
    {
        return m_editor->findChild<TSelectControllers *>()->controllerBox(controller);
    }
    QAbstractButton *radio(int controller) const
    {
        return m_editor->findChild<TSelectControllers *>()->defaultRadio(controller);
    }

    // Declared in the order they are built: the topic makes the drill and the editor, and the
    // editor is later given the drill. cleanup() therefore releases them the other way round, user
    // before used.
    std::unique_ptr<TGenericTopic> m_topic;
    std::unique_ptr<TDrill> m_drill;
    TGenericLevel m_level;
    std::unique_ptr<TGenericLevelEditor> m_editor;
};

void TestGenericLevelEditor::init()
{
    m_topic = std::make_unique<TGenericTopic>(editorTopicNum);
    m_topic->customTopic = true;
    m_drill.reset(m_topic->createDrill(nullptr));
    // QTest runs the tests and their data rows on one object, so what the last row left in m_level
    // must be wiped. Otherwise the row "piano kept", which expects no change, could start with the
    // flag already set.
    m_level.controllers = TLevelControllers();
    m_level.detailsModified = false;
    m_editor.reset(qobject_cast<TGenericLevelEditor *>(m_topic->createLevelEditor(nullptr)));
    QVERIFY(m_editor);
}

void TestGenericLevelEditor::cleanup()
{
    m_editor.reset();
    m_drill.reset();
    m_topic.reset();
}

// The order matters: loadLevel() reads the level through the drill, so the level goes into the
// drill and the drill into the editor before it. Waiting for the window gives the boxes their real
// geometry, which the click positions and visibility checks rely on.
void TestGenericLevelEditor::attach(TTopicLevel *level)
{
    m_drill->setTopicLevel(level, {});
    m_editor->setTopic(m_drill.get());
    m_editor->loadLevel();
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
}

void TestGenericLevelEditor::theFormAsMade()
{
    QCOMPARE(m_editor->objectName(), QStringLiteral("TGenericEditForm"));
    QCOMPARE(m_editor->minimumSize(), QSize(500, 400));
    QCOMPARE(m_editor->count(), 1);
    QCOMPARE(m_editor->tabText(0), QStringLiteral("Custom Level"));
    QCOMPARE(m_editor->widget(0)->objectName(), QStringLiteral("customPage"));
    auto *controllers = m_editor->findChild<TSelectControllers *>(QStringLiteral("selectControllers"));
    QVERIFY(controllers);
    QCOMPARE(controllers->title(), QStringLiteral("Show notes on controllers (optional)"));
    QVERIFY(controllers->showPiano());
    QVERIFY(controllers->showGuitar());
    QVERIFY(controllers->showSolfege());
    QVERIFY(!controllers->showMidiIn());
    QVERIFY(!controllers->showDisable());
    attach(&m_level);
    QVERIFY(m_editor->isValid());
    // Setting the texts again on a loaded form must give the same title and tab text as the first
    // time.
    m_editor->retranslate();
    QCOMPARE(controllers->title(), QStringLiteral("Show notes on controllers (optional)"));
    QCOMPARE(m_editor->tabText(0), QStringLiteral("Custom Level"));
}

void TestGenericLevelEditor::clicksAreStored_data()
{
    QTest::addColumn<QList<int>>("loaded");
    QTest::addColumn<QList<int>>("clicked");
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<int>("defaultController");
    QTest::addColumn<bool>("changed");

    QTest::newRow("nothing, then the guitar")
        << QList<int>() << QList<int>{C::Guitar} << QList<int>{C::Guitar} << int(C::Guitar)
        << true;
    QTest::newRow("piano kept") << QList<int>{C::Piano} << QList<int>() << QList<int>{C::Piano}
                                << int(C::Piano) << false;
    // A click toggles a box: from piano and guitar, clicking piano and solfege leaves guitar and
    // solfege, and the default is then the guitar.
    QTest::newRow("piano off, solfege on")
        << QList<int>{C::Piano, C::Guitar} << QList<int>{C::Piano, C::Solfege}
        << QList<int>{C::Guitar, C::Solfege} << int(C::Guitar) << true;
    QTest::newRow("everything off") << QList<int>{C::Solfege} << QList<int>{C::Solfege}
                                    << QList<int>() << C::noController << true;
}

// Loaded boxes show the level; clicked boxes are what is stored, and only
// a change marks the controller row for writing.
void TestGenericLevelEditor::clicksAreStored()
{
    QFETCH(QList<int>, loaded);
    QFETCH(QList<int>, clicked);
    QFETCH(QList<int>, stored);
    QFETCH(int, defaultController);
    QFETCH(bool, changed);

    for (int controller : loaded)
        m_level.controllers.setController(controller, true);
    attach(&m_level);
    for (int id = 0; id < C::MidiIn; ++id)
        QCOMPARE(box(id)->isChecked(), loaded.contains(id));
    // The click lands 4 pixels from the left edge at half height, on the check mark. The centre,
    // which QTest takes by default, can lie beyond the text on a wide box.
    for (int controller : clicked)
        QTest::mouseClick(box(controller), Qt::LeftButton, Qt::NoModifier,
                          QPoint(4, box(controller)->height() / 2));
    m_editor->storeLevel();
    // This loop runs past the offered boxes and so also covers the MIDI input entry, which must
    // stay off.
    for (int id = 0; id < C::ControllerCount; ++id)
        QCOMPARE(m_level.controllers.enabled[size_t(id)], stored.contains(id));
    QCOMPARE(m_level.controllers.defaultController, defaultController);
    QVERIFY(!m_level.controllers.disableOtherEntry);
    QCOMPARE(m_level.detailsModified, changed);
}

void TestGenericLevelEditor::hiddenMidiInputIsNeverStored_data()
{
    QTest::addColumn<QList<int>>("enabled");
    QTest::addColumn<int>("defaultController");
    QTest::addColumn<int>("storedDefault");

    QTest::newRow("MIDI input alone, its default")
        << QList<int>{C::MidiIn} << int(C::MidiIn) << C::noController;
    // The default is not passed on: piano stays enabled, but once MIDI input is dropped the level
    // has no default at all.
    QTest::newRow("piano and MIDI input, MIDI the default")
        << QList<int>{C::Piano, C::MidiIn} << int(C::MidiIn) << C::noController;
    QTest::newRow("guitar the default beside MIDI input")
        << QList<int>{C::Guitar, C::MidiIn} << int(C::Guitar) << int(C::Guitar);
}

// A level saved elsewhere with MIDI input comes back without it: the box
// is not offered, and a hidden box stores nothing.
void TestGenericLevelEditor::hiddenMidiInputIsNeverStored()
{
    QFETCH(QList<int>, enabled);
    QFETCH(int, defaultController);
    QFETCH(int, storedDefault);

    // The fields are written directly because setController() chooses a default by itself, as the
    // guitar row above shows, and these rows need a default of their own choice.
    for (int controller : enabled)
        m_level.controllers.enabled[size_t(controller)] = true;
    m_level.controllers.defaultController = defaultController;
    attach(&m_level);
    QVERIFY(box(C::MidiIn)->isHidden());
    QVERIFY(radio(C::MidiIn)->isHidden());
    m_editor->storeLevel();
    QVERIFY(!m_level.controllers.enabled[C::MidiIn]);
    QVERIFY(m_level.controllers.defaultController != C::MidiIn);
    QCOMPARE(m_level.controllers.defaultController, storedDefault);
    for (int id = 0; id < C::MidiIn; ++id)
        QCOMPARE(m_level.controllers.enabled[size_t(id)], enabled.contains(id));
    // Dropping the hidden entry counts as a change although nothing was clicked, so the controller
    // row is due for writing.
    QVERIFY(m_level.detailsModified);
}

// The editor is made only for library-question levels; any other level is
// neither read nor written.
void TestGenericLevelEditor::anotherLevelIsLeftAlone()
{
    m_level.controllers.setController(C::Piano, true);
    attach(&m_level);
    QVERIFY(box(C::Piano)->isChecked());

    SampleLevel other;
    other.rangeStart = QStringLiteral("C4");
    attach(&other);
    // Still checked from the first level: loading the other level did not clear the boxes.
    QVERIFY(box(C::Piano)->isChecked());
    // This click gives storeLevel() something it could write. Without a difference between boxes
    // and level, the untouched flags below would prove nothing.
    QTest::mouseClick(box(C::Guitar), Qt::LeftButton, Qt::NoModifier,
                      QPoint(4, box(C::Guitar)->height() / 2));
    m_editor->storeLevel();
    QVERIFY(!other.modified);
    QVERIFY(!other.detailsModified);
    QCOMPARE(other.rangeStart, QStringLiteral("C4"));
    QVERIFY(m_editor->isValid());
    // The library level kept what it had.
    QVERIFY(m_level.controllers.enabled[C::Piano]);
    QVERIFY(!m_level.controllers.enabled[C::Guitar]);
}

// The editor as a teacher sees it, saved as genericleveleditor.png in the
// build folder's screenshots: the controller box whole in the page, its
// three offered rows readable, nothing of MIDI input.
void TestGenericLevelEditor::pictureOnScreen()
{
    m_level.controllers.setController(C::Piano, true);
    m_level.controllers.setController(C::Guitar, true);
    attach(&m_level);
    QCoreApplication::processEvents();
    QCOMPARE(m_editor->size(), QSize(500, 400));
    const QImage picture = m_editor->grab().toImage();
    QVERIFY(picture.save(editorScreenshotPath(QStringLiteral("genericleveleditor.png"))));

    auto *controllers = m_editor->findChild<TSelectControllers *>();
    QVERIFY(controllers->isVisible());
    // The selector's corner is mapped into the editor's coordinates so that both rectangles can be
    // compared. In the editor, 500 pixels wide, the width limit further down comes to 500 / 2 +
    // 100 = 350.
    const QRect area(controllers->mapTo(m_editor.get(), QPoint(0, 0)), controllers->size());
    QVERIFY(m_editor->rect().contains(area));
    for (int id : {C::Piano, C::Guitar, C::Solfege}) {
        QVERIFY(box(id)->isVisible());
        // A box narrower than its size hint would have its text cut off; the text is printed on
        // failure to name the box.
        QVERIFY2(box(id)->width() >= box(id)->sizeHint().width(), qPrintable(box(id)->text()));
    }
    QVERIFY(!box(C::MidiIn)->isVisible());
    QVERIFY(!controllers->disableOtherEntryBox()->isVisible());
    // The spacers keep the box at the top left at its natural size.
    QVERIFY(area.width() < m_editor->width() / 2 + 100);
    QVERIFY(area.top() < 80);
}

KORVEL_TEST_MAIN(TestGenericLevelEditor)
#include "tst_genericleveleditor.moc"
