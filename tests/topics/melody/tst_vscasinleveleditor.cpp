#include "core/base/taskresult.h"
#include "editors/panels/leveleditorscale.h"
#include "editors/selectors/selectcontrollers.h"
#include "editors/selectors/selectdirections.h"
#include "student/frminputrangestartnote.h"
#include "support/shownwhole.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "theory/direction.h"
#include "topics/melody/vscasinleveleditor.h"
#include "topics/melody/vscasinlevel.h"
#include "topics/melody/vscasintopic.h"
#include "widgets/checkboxwrap.h"
#include "widgets/listwidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

using N = TNoteNameClass;

constexpr int classical = TVScaSinTopic::classicalTopicNumber;
// The seeded level of the seven modes.
constexpr int modesLevel = 20503;

bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

void clickButton(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
}

} // namespace

// The scale-singing level editor: the controllers it offers and the
// directions the range dialog checks the range against.
class TestVScaSinLevelEditor : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void noMidiInputNorOtherEntryDisabled();
    void rangeDialogChecksTheDirectionsChosen();
    void pictureOnScreen();

private:
    void open(int levelDefNum);
    template <typename T> T *child(const char *name) const
    {
        T *widget = m_editor->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no child %s", name);
        return widget;
    }

    std::unique_ptr<TopicFixture> m_fixture;
    std::unique_ptr<TLevelEditor> m_editor;
    TVScaSinLevel *m_level = nullptr;
};

void TestVScaSinLevelEditor::cleanup()
{
    m_editor.reset();
    m_fixture.reset();
    m_level = nullptr;
}

void TestVScaSinLevelEditor::open(int levelDefNum)
{
    m_fixture = TopicFixture::onSeededLevel(classical, levelDefNum);
    QVERIFY(m_fixture);
    m_level = qobject_cast<TVScaSinLevel *>(m_fixture->drill->currentTopicLevel());
    QVERIFY(m_level);
    QCOMPARE(m_level->levelDefNum, levelDefNum);
    m_editor.reset(m_fixture->topic->createLevelEditor(nullptr));
    QVERIFY(qobject_cast<TVScaSinLevelEditor *>(m_editor.get()));
    m_editor->setTopic(m_fixture->drill.get());
    m_editor->loadLevel();
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
}

// The notes may be shown on the piano, the guitar or the solfege ladder;
// a level the editor stores takes no MIDI input and shuts out nothing,
// even one whose rows said otherwise.
void TestVScaSinLevelEditor::noMidiInputNorOtherEntryDisabled()
{
    open(modesLevel);
    auto *controllers = child<TSelectControllers>("selectControllers");
    QCOMPARE(controllers->title(), QStringLiteral("Show notes on controllers (optional)"));
    for (const int shown :
         {TLevelControllers::Piano, TLevelControllers::Guitar, TLevelControllers::Solfege})
        QVERIFY(controllers->controllerBox(shown)->isVisible());
    QVERIFY(!controllers->controllerBox(TLevelControllers::MidiIn)->isVisible());
    QVERIFY(!controllers->disableOtherEntryBox()->isVisible());

    m_level->controllers.setController(TLevelControllers::MidiIn, true);
    m_level->controllers.setController(TLevelControllers::Guitar, true);
    m_level->controllers.disableOtherEntry = true;
    m_editor->loadLevel();
    m_editor->storeLevel();
    QVERIFY(!m_level->controllers.enabled[TLevelControllers::MidiIn]);
    QVERIFY(!m_level->controllers.disableOtherEntry);
    QVERIFY(m_level->controllers.enabled[TLevelControllers::Guitar]);
}

// Directions changed on the page are those the dialog checks the range
// against: up and descending need two octaves.
void TestVScaSinLevelEditor::rangeDialogChecksTheDirectionsChosen()
{
    open(modesLevel);
    m_level->startNoteRange.range.rangeType = TPitchRange::Custom;
    m_level->startNoteRange.range.bottom = TPitch(N::nnC, 4);
    m_level->startNoteRange.range.top = TPitch(N::nnA, 5);
    auto *directions = child<TSelectDirections>("directionBox");
    QVERIFY(directions->isChecked(TDirectionClass::dirUp));
    clickButton(directions->directionBox(TDirectionClass::dirDown));
    bool shown = false;
    TLevelStartNoteRange checked;
    QString problem;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<TfrmInputRangeStartNote *>(QApplication::activeModalWidget());
        shown = dialog != nullptr;
        if (!dialog)
            return;
        checked = dialog->range();
        problem = dialog->validate();
        dialog->reject();
    });
    QTest::mouseClick(child<QPushButton>("btnRangeStartNote"), Qt::LeftButton);
    QVERIFY(shown);
    QCOMPARE(checked.semis, 12);
    QVERIFY(checked.up && checked.down);
    QVERIFY2(!problem.isEmpty(), "a range of 21 semitones holds no octave each way");
    // The directions reached the level; the cancelled range did not change.
    QVERIFY(m_level->scales.up && m_level->scales.down);
    QCOMPARE(m_level->startNoteRange.range.top, TPitch(N::nnA, 5));
}

// Under Xvfb: the editor over the seeded level of the modes, its boxes and
// their texts whole.
void TestVScaSinLevelEditor::pictureOnScreen()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    open(modesLevel);
    // At the size a host's layout gives it.
    m_editor->adjustSize();
    const WidgetPicture picture(m_editor.get(), QStringLiteral("vscasinleveleditor"));
    QVERIFY(!picture.image().isNull());
    QList<const QWidget *> shown;
    const QRect page = m_editor->rect();
    for (const char *name : {"directionBox", "selectControllers", "btnRangeStartNote",
                             "LMDSimpleLabel1", "selectScales"}) {
        auto *widget = child<QWidget>(name);
        shown << widget;
        QVERIFY2(page.contains(QRect(widget->mapTo(m_editor.get(), QPoint()), widget->size())),
                 name);
    }
    const QString cut = widgetNotShownWhole(shown);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    QCOMPARE(child<TLevelEditorScale>("selectScales")->includedList()->count(), 7);
}

KORVEL_TEST_MAIN(TestVScaSinLevelEditor)
#include "tst_vscasinleveleditor.moc"
