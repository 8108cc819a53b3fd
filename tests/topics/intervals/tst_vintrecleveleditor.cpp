/*
 * Drives the interval-recognition level editor through its widgets and checks what it shows and
 * what it stores. Each test gets a new level, drill and editor: the drill is given the level, the
 * editor is given the drill, and loadLevel and storeLevel carry the settings between level and
 * widgets. Settings that should appear on loading must be in the level before load() is called.
 * Message boxes are recorded and the starting-note dialog is cancelled by a timer, so that no test
 * waits for input.
 */
#include "core/base/taskresult.h"
#include "editors/selectors/selectcontrollers.h"
#include "editors/selectors/selectintervalsgrid.h"
#include "student/frminputstartnote.h"
#include "support/messageboxrecorder.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "topics/intervals/vintrecdrill.h"
#include "topics/intervals/vintreclevel.h"
#include "topics/intervals/vintrecleveleditor.h"
#include "topics/intervals/vintrectopic.h"
#include "widgets/tablewidget.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

using I = TIntervalNameClass;
using Entries = QList<TLevelIntervalItem>;

bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

// The cell of an interval's row in a group's column (columns after the
// interval names follow the groups 1, 2, 3).
QTableWidgetItem *cell(TSelectIntervalsGrid *grid, int row, int group)
{
    // item() returns null where there is no cell and the callers use the result at once, so the
    // row must exist: 0 to 12 in the simple grid, 0 to 11 in the compound one.
    return grid->grid()->item(row, group);
}

// Ends the starting-note dialog unaccepted once it shows; records that it
// did.
void cancelWhenShown(bool *shown)
{
    // A modal dialog blocks the click that opens it, so this has to be called before the click;
    // the timer then fires inside the dialog's own event loop. The flag is written at that moment
    // and must still be alive.
    QTimer::singleShot(0, [shown] {
        auto *dialog = qobject_cast<TfrmInputStartNote *>(QApplication::activeModalWidget());
        *shown = dialog != nullptr;
        if (dialog)
            dialog->reject();
    });
}

void clickRadio(QAbstractButton *button)
{
    // QTest clicks the centre of a widget by default, but a radio button stretched wider than its
    // text ignores clicks beyond its contents. Five pixels from the left edge meets the indicator.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
}

} // namespace

// Lets a list of these items be a data column of fixedStartNeedsRoom.
Q_DECLARE_METATYPE(TLevelIntervalItem)

class TestVIntRecLevelEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void topicMakesTheEditor();
    void newLevelLoads();
    void melodyContextClearsWhatAMelodyCannotAsk();
    void simpleEntriesStoreBeforeCompoundOnes();
    void fixedStartNeedsRoom_data();
    void fixedStartNeedsRoom();
    void aloneLevelStoresTheStartOfAMelody();
    void pictureOnScreen();

private:
    template<typename T> T *child(const char *name) const
    {
        T *widget = m_editor->findChild<T *>(QLatin1String(name));
        // The callers use the result without a null check, so a missing child ends the run with
        // its name. The type is part of the search: a widget of the right name but another class
        // also counts as missing.
        if (!widget)
            qFatal("no child %s", name);
        return widget;
    }
    void load();

    std::unique_ptr<TVIntRecDrill> m_drill;
    std::unique_ptr<TVIntRecLevel> m_level;
    std::unique_ptr<TVIntRecLevelEditor> m_editor;
};

void TestVIntRecLevelEditor::init()
{
    m_drill = std::make_unique<TVIntRecDrill>(&TVIntRecTopic::instance(), nullptr);
    m_level = std::make_unique<TVIntRecLevel>();
    m_drill->setTopicLevel(m_level.get(), {});
    // The editor has no topic yet, which leaves each test free to fill m_level before calling
    // load().
    m_editor = std::make_unique<TVIntRecLevelEditor>(nullptr);
}

void TestVIntRecLevelEditor::cleanup()
{
    // Taken down from user to used: the editor before the drill it was given, the drill before its
    // level. Both were passed as plain pointers, which keep nothing alive.
    m_editor.reset();
    m_drill.reset();
    m_level.reset();
}

void TestVIntRecLevelEditor::load()
{
    // loadLevel takes no argument and reaches the level through the drill, so the drill has to be
    // set first.
    m_editor->setTopic(m_drill.get());
    m_editor->loadLevel();
    m_editor->show();
}

void TestVIntRecLevelEditor::topicMakesTheEditor()
{
    // Without a parent widget, the unique_ptr is the editor's only owner.
    std::unique_ptr<TLevelEditor> editor(TVIntRecTopic::instance().createLevelEditor(nullptr));
    QVERIFY(qobject_cast<TVIntRecLevelEditor *>(editor.get()));
    QCOMPARE(editor->tabText(0), QStringLiteral("Custom Level"));
}

void TestVIntRecLevelEditor::newLevelLoads()
{
    load();
    auto *simple = child<TSelectIntervalsGrid>("intervalsSimple");
    auto *compound = child<TSelectIntervalsGrid>("intervalsCompound");
    // The simple grid runs from the unison to the octave and the compound one from the minor ninth
    // to the fifteenth; 13 and 12 rows make up the 25 offered intervals.
    QCOMPARE(simple->grid()->rowCount(), 13);
    QCOMPARE(compound->grid()->rowCount(), 12);
    QCOMPARE(simple->property("title").toString(), QStringLiteral("Simple intervals"));
    for (int group : {1, 2, 3}) {
        QCOMPARE(simple->checkedCount(group), 0);
        QCOMPARE(compound->checkedCount(group), 0);
    }
    QVERIFY(cell(simple, 0, 3)->flags() & Qt::ItemIsEnabled);
    QVERIFY(cell(compound, 0, 1)->flags() & Qt::ItemIsEnabled);
    QVERIFY(child<TSelectControllers>("selectControllers")
                ->controllerBox(TLevelControllers::Solfege)
                ->isEnabled());
    QVERIFY(child<QRadioButton>("contextAlone")->isChecked());
    QVERIFY(child<QRadioButton>("startRandom")->isChecked());
    QVERIFY(child<QRadioButton>("startFixed")->isEnabled());
    QVERIFY(!child<QCheckBox>("melodyStart")->isEnabled());
    QVERIFY(!child<QCheckBox>("melodyEnd")->isEnabled());
    // The box is checked although it is disabled and a new level has melodyStart false. Storing an
    // untouched editor therefore changes that field to true.
    QVERIFY(child<QCheckBox>("melodyStart")->isChecked());
}

void TestVIntRecLevelEditor::melodyContextClearsWhatAMelodyCannotAsk()
{
    // One entry that a melody can ask, the ascending third, beside two that it cannot: a harmonic
    // interval and a compound one.
    m_level->intervals.entries = {{1, I::intMaj3}, {3, I::intPer5}, {1, I::intMaj10}};
    m_level->controllers.setController(TLevelControllers::Solfege, true);
    load();
    auto *simple = child<TSelectIntervalsGrid>("intervalsSimple");
    auto *compound = child<TSelectIntervalsGrid>("intervalsCompound");
    auto *controllers = child<TSelectControllers>("selectControllers");
    QCOMPARE(simple->checkedCount(3), 1);
    QCOMPARE(compound->checkedCount(1), 1);
    QVERIFY(controllers->controllerBox(TLevelControllers::Solfege)->isChecked());

    // The click itself must clear the widgets, as the checks below look at them before storeLevel
    // is called.
    clickRadio(child<QRadioButton>("contextMelody"));
    QCOMPARE(simple->checkedCount(1), 1);
    QCOMPARE(simple->checkedCount(3), 0);
    QCOMPARE(compound->checkedCount(1), 0);
    QVERIFY(!controllers->controllerBox(TLevelControllers::Solfege)->isChecked());
    QVERIFY(!child<QRadioButton>("startFixed")->isEnabled());
    QVERIFY(child<QRadioButton>("startRandom")->isChecked());
    QVERIFY(child<QCheckBox>("melodyStart")->isEnabled());
    QVERIFY(child<QCheckBox>("melodyEnd")->isEnabled());

    m_editor->storeLevel();
    QVERIFY(m_level->melody);
    // Three entries were loaded and one comes back, because the other two cells are no longer
    // checked.
    QCOMPARE(m_level->intervals.entries, (Entries{{1, I::intMaj3}}));
}

void TestVIntRecLevelEditor::simpleEntriesStoreBeforeCompoundOnes()
{
    load();
    auto *simple = child<TSelectIntervalsGrid>("intervalsSimple");
    auto *compound = child<TSelectIntervalsGrid>("intervalsCompound");
    // Row 4 of the simple grid is the major third, row 3 of the compound
    // grid the major tenth.
    cell(compound, 3, 2)->setCheckState(Qt::Checked);
    // The compound cell was checked first, so entries stored in the order of the clicks would put
    // the tenth before the third and fail below.
    cell(simple, 4, 1)->setCheckState(Qt::Checked);
    m_editor->storeLevel();
    QCOMPARE(m_level->intervals.entries, (Entries{{1, I::intMaj3}, {2, I::intMaj10}}));
}

void TestVIntRecLevelEditor::fixedStartNeedsRoom_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<bool>("warning");
    // 13 semitones on both sides of the starting note take up 26, more than the 24 between a new
    // level's bottom 48 and top 72.
    QTest::newRow("13 semitones up and down")
        << Entries{{1, I::intMin9}, {2, I::intMin9}, {1, I::intMaj3}} << true;
    // Upwards alone the widest entry needs 13 semitones, which leaves room for a fixed note, for
    // example 48 to 61.
    QTest::newRow("13 semitones up") << Entries{{1, I::intMin9}, {1, I::intMaj3}} << false;
}

void TestVIntRecLevelEditor::fixedStartNeedsRoom()
{
    QFETCH(Entries, entries);
    QFETCH(bool, warning);
    m_level->intervals.entries = entries;
    load();
    // Must exist before the click, or the warning would not be recorded.
    TMessageBoxRecorder boxes;
    bool dialogShown = false;
    if (!warning)
        cancelWhenShown(&dialogShown);
    clickRadio(child<QRadioButton>("startFixed"));
    QCOMPARE(boxes.count(), warning ? 1 : 0);
    if (warning) {
        QCOMPARE(boxes.last().caption, QStringLiteral("Interval selection"));
        QVERIFY(boxes.last().text.startsWith(
            QStringLiteral("You can't select a fixed starting note or change your fixed starting "
                           "note, as the options you've chosen will result in a range that is "
                           "too large.")));
        QCOMPARE(boxes.last().parent.data(), m_editor->window());
    }
    // Just one of the two may appear: the warning keeps the dialog from opening, and the dialog
    // opens without a warning.
    QCOMPARE(dialogShown, !warning);
    // Cancelled without an earlier fixed note, or refused: random again.
    QVERIFY(child<QRadioButton>("startRandom")->isChecked());
}

void TestVIntRecLevelEditor::aloneLevelStoresTheStartOfAMelody()
{
    m_level->intervals.entries = {{1, I::intMaj3}, {1, I::intPer5}};
    load();
    // The melody boxes are disabled for intervals on their own, yet their state is still stored,
    // and the level passes its check with melodyStart set.
    m_editor->storeLevel();
    QVERIFY(!m_level->melody);
    QVERIFY(m_level->melodyStart);
    QVERIFY(!m_level->melodyEnd);
    QVERIFY(m_level->check().isEmpty());
}

// Under Xvfb: the editor as the teacher sees it, its boxes and texts whole.
void TestVIntRecLevelEditor::pictureOnScreen()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    m_level->intervals.entries = {{1, I::intMaj3}, {3, I::intPer5}, {2, I::intMaj10}};
    load();
    // Positions and sizes can be relied on only after the window has been shown and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    WidgetPicture picture(m_editor.get(), QStringLiteral("vintrecleveleditor"));
    QVERIFY(!picture.image().isNull());
    const QRect page = m_editor->rect();
    for (const char *name : {"intervalsSimple", "intervalsCompound", "selectControllers",
                             "contextBox", "startNoteBox"}) {
        auto *box = child<QWidget>(name);
        QVERIFY2(box->isVisible(), name);
        // A box may sit inside other containers, so its corner is mapped into the editor's
        // coordinates before it is compared with the editor's rectangle.
        const QRect area(box->mapTo(m_editor.get(), QPoint()), box->size());
        QVERIFY2(page.contains(area), name);
    }
    for (const char *name : {"contextAlone", "contextMelody", "melodyStart", "melodyEnd",
                             "startRandom", "startFixed"}) {
        auto *button = child<QAbstractButton>(name);
        // A button narrower than its size hint would cut off its text.
        QVERIFY2(button->isVisible() && button->width() >= button->sizeHint().width(), name);
    }
    // Every row of the simple grid shows, none scrolled away.
    auto *simple = child<TSelectIntervalsGrid>("intervalsSimple")->grid();
    // Row 12 is the octave, the last of 13 rows. The rectangle is in viewport coordinates, so a
    // bottom edge beyond the viewport's height means the row is cut off or scrolled out.
    const int lastRowBottom = simple->visualItemRect(simple->item(12, 0)).bottom();
    QVERIFY(lastRowBottom <= simple->viewport()->height());
}

KORVEL_TEST_MAIN(TestVIntRecLevelEditor)
#include "tst_vintrecleveleditor.moc"
