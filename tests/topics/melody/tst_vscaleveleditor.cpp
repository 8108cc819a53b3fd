/*
 * Opens the level editor on a level prepared in memory or taken from the seed, works its buttons
 * with simulated clicks and looks at both the widgets and the stored level. The fixture owns the
 * drill and the level, while the editor is created by the topic and works on that same level
 * object. Settings go into the level before the editor loads it, and clicks reach the level when
 * storeLevel is called. Clicking Fixed leads either to a warning box or to a modal dialog, and the
 * dialog has to be dismissed from inside the click.
 */
#include "core/base/taskresult.h"
#include "editors/panels/leveleditorscale.h"
#include "editors/selectors/selectcontrollers.h"
#include "editors/selectors/selectdirections.h"
#include "student/frminputstartnote.h"
#include "support/messageboxrecorder.h"
#include "support/shownwhole.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "theory/direction.h"
#include "topics/melody/vscaleveleditor.h"
#include "topics/melody/vscalevel.h"
#include "topics/melody/vscatopic.h"
#include "widgets/listwidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

using N = TNoteNameClass;

constexpr int classical = TVScaTopic::classicalTopicNumber;
constexpr int jazz = TVScaTopic::jazzTopicNumber;
// The seeded level of all the jazz scales.
constexpr int allJazzScales = 20605;

// The offscreen platform has no real window system behind it, so the picture test asks this before
// it tries to judge how the editor looks.
bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

// A check box or radio button answers clicks on its indicator and text, not on the empty space to
// the right of them. Five pixels from the left edge hits the indicator even when the layout has
// stretched the widget well past its text.
void clickButton(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
}

// Ends the starting-note dialog unaccepted once it shows; records that it
// did.
void cancelWhenShown(bool *shown)
{
    // This has to be queued before the click that opens the dialog, because the click does not
    // return while the dialog is open. The zero timer then fires in the dialog's own event loop.
    // The flag is written later through the pointer, so the caller's variable must still exist at
    // that time.
    QTimer::singleShot(0, [shown] {
        auto *dialog = qobject_cast<TfrmInputStartNote *>(QApplication::activeModalWidget());
        *shown = dialog != nullptr;
        // Another modal window, or none, leaves the flag false and is not touched, so the caller's
        // comparison fails in place of a null access here.
        if (dialog)
            dialog->reject();
    });
}

} // namespace

// The scale-recognition level editor over a level of the topic: what it
// shows of a level and writes back, and the Fixed starting note, which
// needs room in the range for the directions chosen.
class TestVScaLevelEditor : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void bothTopicsMakeTheEditor();
    void showsTheLevelAndStoresIt();
    void fixedStartNeedsRoom_data();
    void fixedStartNeedsRoom();
    void pictureOnScreen();

private:
    // A fixture of the topic with its new level in a tenor's range, C4 to
    // A5, and the topic's editor.
    void open(int topic);
    void load();
    // A missing child ends the whole program through qFatal, which lets callers use the result
    // without testing it. The search goes by object name and type, so renaming a widget in the
    // editor breaks the tests at run time and not when they are built.
    template <typename T> T *child(const char *name) const
    {
        T *widget = m_editor->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no child %s", name);
        return widget;
    }

    std::unique_ptr<TopicFixture> m_fixture;
    std::unique_ptr<TLevelEditor> m_editor;
    // Points into the fixture's level and owns nothing. It is valid only as long as m_fixture, and
    // the picture test, which does not go through open, leaves it null.
    TVScaLevel *m_level = nullptr;
};

// Runs after each test row, also a failed one. The editor goes first because it was given the
// fixture's drill and level, which must outlive it.
void TestVScaLevelEditor::cleanup()
{
    m_editor.reset();
    m_fixture.reset();
    m_level = nullptr;
}

void TestVScaLevelEditor::open(int topic)
{
    m_fixture = std::make_unique<TopicFixture>(topic);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    // The fixture holds its level under a general type. The cast gives access to the scale
    // settings and fails if the topic made some other kind of level.
    m_level = qobject_cast<TVScaLevel *>(m_fixture->level.get());
    QVERIFY(m_level);
    m_level->startNoteRange.range.bottom = TPitch(N::nnC, 4);
    m_level->startNoteRange.range.top = TPitch(N::nnA, 5);
    m_editor.reset(m_fixture->topic->createLevelEditor(nullptr));
    QVERIFY(qobject_cast<TVScaLevelEditor *>(m_editor.get()));
}

void TestVScaLevelEditor::load()
{
    // The topic comes first, since it tells the editor which level to edit, and loadLevel then
    // copies that level into the widgets. Waiting for the window to be exposed gives the widgets
    // their final places before a click is aimed at them.
    m_editor->setTopic(m_fixture->drill.get());
    QCOMPARE(m_editor->level(), m_level);
    m_editor->loadLevel();
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
}

void TestVScaLevelEditor::bothTopicsMakeTheEditor()
{
    // No topic or level is set here, so the editor must be able to exist, and name its single tab,
    // before it has anything to edit.
    for (TVScaTopic *topic : {&TVScaTopic::classical(), &TVScaTopic::jazz()}) {
        std::unique_ptr<TLevelEditor> editor(topic->createLevelEditor(nullptr));
        QVERIFY(qobject_cast<TVScaLevelEditor *>(editor.get()));
        QCOMPARE(editor->count(), 1);
        QCOMPARE(editor->tabText(0), QStringLiteral("Custom Level"));
    }
}

// Reopened, a level with a fixed starting note shows Fixed; what the
// teacher changes is written back.
void TestVScaLevelEditor::showsTheLevelAndStoresIt()
{
    open(classical);
    // The level is filled before load, because loadLevel is what brings these values into the
    // widgets. Up is switched off and up-then-down on, so the boxes cannot pass by showing a
    // default.
    m_level->scales.scales.assignByNumbers({1, 4});
    m_level->scales.up = false;
    m_level->scales.upDown = true;
    m_level->startNoteRange.fixedStart = true;
    m_level->startNoteRange.startNote = TPitch(N::nnD, 5);
    m_level->controllers.setController(TLevelControllers::Piano, true);
    load();
    QVERIFY(child<QRadioButton>("startFixed")->isChecked());
    QVERIFY(!child<QRadioButton>("startRandom")->isChecked());
    auto *directions = child<TSelectDirections>("directionBox");
    QVERIFY(!directions->isChecked(TDirectionClass::dirUp));
    QVERIFY(!directions->isChecked(TDirectionClass::dirDown));
    QVERIFY(directions->isChecked(TDirectionClass::dirUpDown));
    QCOMPARE(child<TLevelEditorScale>("selectScales")->includedList()->count(), 2);
    QVERIFY(child<TSelectControllers>("selectControllers")
                ->controllerBox(TLevelControllers::Piano)
                ->isChecked());

    // One direction is added and the start is switched to random. The level is not looked at until
    // storeLevel has run.
    clickButton(directions->directionBox(TDirectionClass::dirDown));
    clickButton(child<QRadioButton>("startRandom"));
    m_editor->storeLevel();
    // Down was added by the click, while up-then-down and the cleared up flag came back from the
    // widgets unchanged.
    QVERIFY(m_level->scales.down && m_level->scales.upDown && !m_level->scales.up);
    QVERIFY(!m_level->startNoteRange.fixedStart);
    // Choosing Random clears the fixed flag but leaves the earlier note in the level.
    QCOMPARE(m_level->startNoteRange.startNote, TPitch(N::nnD, 5));
    QVERIFY(m_level->controllers.enabled[TLevelControllers::Piano]);
    // Two scales, a direction and a random start satisfy the level's own check, so what the editor
    // wrote is a complete level.
    QCOMPARE(m_level->check(), QString());
}

void TestVScaLevelEditor::fixedStartNeedsRoom_data()
{
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("upDown");
    QTest::addColumn<bool>("fixedBefore");
    QTest::addColumn<bool>("warning");
    // An octave up and an octave down need two octaves; the tenor has 21
    // semitones.
    QTest::newRow("ascending and descending") << true << true << false << false << true;
    // Up then down still needs its octave above the start, and descending needs one below, so this
    // pair asks for 24 semitones out of 21 just as the row before does.
    QTest::newRow("up then down and descending") << false << true << true << false << true;
    QTest::newRow("ascending, cancelled") << true << false << false << false << false;
    // The scale goes up an octave and returns to its start, so it takes 12 semitones and not 24,
    // and the dialog may open.
    QTest::newRow("up then down, cancelled") << false << false << true << false << false;
    // Clicked again to change the fixed note; cancelled, the note stays.
    QTest::newRow("fixed already, cancelled") << true << false << false << true << false;
}

void TestVScaLevelEditor::fixedStartNeedsRoom()
{
    QFETCH(bool, up);
    QFETCH(bool, down);
    QFETCH(bool, upDown);
    QFETCH(bool, fixedBefore);
    QFETCH(bool, warning);
    open(classical);
    m_level->scales.scales.assignByNumbers({1, 2});
    m_level->scales.up = up;
    m_level->scales.down = down;
    m_level->scales.upDown = upDown;
    m_level->startNoteRange.fixedStart = fixedBefore;
    m_level->startNoteRange.startNote = TPitch(N::nnC, 5);
    load();
    QCOMPARE(child<QRadioButton>("startFixed")->isChecked(), fixedBefore);
    // Created after the editor is loaded, so the count covers what the click brings up and nothing
    // from loading.
    TMessageBoxRecorder boxes;
    bool dialogShown = false;
    // Where a warning is expected no dialog should open, so no timer is queued, and the flag stays
    // false for the comparison below.
    if (!warning)
        cancelWhenShown(&dialogShown);
    clickButton(child<QRadioButton>("startFixed"));
    QCOMPARE(boxes.count(), warning ? 1 : 0);
    if (warning) {
        QCOMPARE(boxes.last().caption, QStringLiteral("Scales selection"));
        QCOMPARE(boxes.last().text,
                 QStringLiteral("You can't select a fixed starting note or change your fixed "
                                "starting note, as the options you've chosen will result in a "
                                "range that is too large.\n\nYou will need to select a different "
                                "combination of Ascending and Descending."));
        QCOMPARE(boxes.last().parent.data(), m_editor->window());
    }
    QCOMPARE(dialogShown, !warning);
    // Refused, or cancelled without an earlier fixed note: random again.
    QCOMPARE(child<QRadioButton>("startRandom")->isChecked(), !fixedBefore);
    QCOMPARE(child<QRadioButton>("startFixed")->isChecked(), fixedBefore);
    m_editor->storeLevel();
    QCOMPARE(m_level->startNoteRange.fixedStart, fixedBefore);
    // The dialog was given the octave and the directions to check.
    QCOMPARE(m_level->startNoteRange.semis, 12);
    // Up then down counts as up for the room needed, but not as down. With upDown alone the level
    // gets up true and down false, which asks for an octave above the starting note only.
    QCOMPARE(m_level->startNoteRange.up, up || upDown);
    QCOMPARE(m_level->startNoteRange.down, down);
}

// Under Xvfb: the editor over the seeded level of every jazz scale, as the
// teacher sees it, its boxes and their texts whole.
void TestVScaLevelEditor::pictureOnScreen()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    // The fixture is made on an existing level, so the usual open helper is bypassed and the level
    // is reached through the editor.
    m_fixture = TopicFixture::onSeededLevel(jazz, allJazzScales);
    QVERIFY(m_fixture);
    m_editor.reset(m_fixture->topic->createLevelEditor(nullptr));
    m_editor->setTopic(m_fixture->drill.get());
    QCOMPARE(m_editor->level()->levelDefNum, allJazzScales);
    m_editor->loadLevel();
    // At the size a host's layout gives it.
    m_editor->adjustSize();
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    const WidgetPicture picture(m_editor.get(), QStringLiteral("vscaleveleditor"));
    QVERIFY(!picture.image().isNull());
    // Collects the widgets in the loop so that one later call can look for cut text in them
    // together.
    QList<const QWidget *> shown;
    const QRect page = m_editor->rect();
    for (const char *name : {"selectControllers", "startGroup", "startRandom", "startFixed",
                             "directionBox", "LMDSimpleLabel1", "selectScales"}) {
        auto *widget = child<QWidget>(name);
        shown << widget;
        // The widget's corner is translated to the editor's coordinates, since its own position
        // counts from its direct parent. Its full rectangle must lie inside the page, so a part
        // hanging over an edge fails with the widget's name.
        QVERIFY2(page.contains(QRect(widget->mapTo(m_editor.get(), QPoint()), widget->size())),
                 name);
    }
    // An empty text means nothing is cut off. Otherwise the text itself becomes the failure
    // message.
    const QString cut = widgetNotShownWhole(shown);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    QCOMPARE(child<TLevelEditorScale>("selectScales")->includedList()->count(), 18);
}

KORVEL_TEST_MAIN(TestVScaLevelEditor)
#include "tst_vscaleveleditor.moc"
