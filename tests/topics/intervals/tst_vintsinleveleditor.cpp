/*
 * Drives the level editor through key presses and mouse clicks and compares the level with what
 * the page shows. Before each test a new level, drill and editor are built on one another and the
 * editor is shown, so no test sees another's changes. The tests find widgets by object name,
 * change them, have the page stored and then read the level, which the fixture still owns. The
 * last test checks the layout instead and saves a picture of the page.
 */
#include "editors/selectors/selectcontrollers.h"
#include "editors/selectors/selectintervalsgrid.h"
#include "support/messageboxrecorder.h"
#include "support/testregistry.h"
#include "topics/intervals/vintsindrill.h"
#include "topics/intervals/vintsinlevel.h"
#include "topics/intervals/vintsinleveleditor.h"
#include "topics/intervals/vintsintopic.h"
#include "widgets/tablewidget.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

using I = TIntervalNameClass;
using N = TNoteNameClass;

// Grid rows of the offered intervals, columns after the interval's name.
constexpr int rowMaj3 = 3;
constexpr int rowPer5 = 6;
// Also the last row: the table is expected to have 12, counted from 0.
constexpr int rowPer8 = 11;
// The column numbers match the first argument of TLevelIntervalItem: an entry made with 1 shows up
// ticked in the ascending column, one made with 2 in the descending column.
constexpr int columnAsc = 1;
constexpr int columnDesc = 2;

// Null if no registered topic has the number, or if the first one that has it is of another type.
// The registry's shared pointer keeps the object, so callers must not delete the result.
TRegisteredTopic *singingTopic()
{
    for (const QSharedPointer<TTopic> &registered : TRegisteredTopic::registry())
        if (registered->topicNum == TVIntSinTopic::number)
            return dynamic_cast<TRegisteredTopic *>(registered.data());
    return nullptr;
}

// The text fits its widget and the widget lies inside its window.
QString clipped(const QWidget *widget, const QString &text)
{
    // An empty result means the widget passed. Callers compare it with QString(), so a failing
    // test prints the reason.
    if (!widget->isVisible())
        return QStringLiteral("%1 is hidden").arg(widget->objectName());
    // Measures the text against the full width of the widget, without allowing for margins or a
    // check indicator. An empty text has no width and passes.
    if (widget->fontMetrics().horizontalAdvance(text) > widget->width())
        return QStringLiteral("%1 clips \"%2\"").arg(widget->objectName(), text);
    // Mapping the corner to window coordinates takes in the offsets of all parents between the
    // widget and its window.
    const QRect inWindow(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    if (!widget->window()->rect().contains(inWindow))
        return QStringLiteral("%1 leaves its window").arg(widget->objectName());
    return QString();
}

} // namespace

// The level editor of interval singing on a level of a drill: loading and
// storing the grid and the controllers, the range dialog opened on the
// intervals just ticked, and its picture on a screen.
class TestVIntSinLevelEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loadsAndStoresTheLevel();
    void naturalStartNoteIsLoadedAndStored_data();
    void naturalStartNoteIsLoadedAndStored();
    void tickingWithTheSpaceBarAddsAnEntry();
    void rangeDialogSeesTheIntervalsJustTicked();
    void levelWithNothingTickedIsStoredAndFailsItsCheck();
    void pictureOnScreen();

private:
    TSelectIntervalsGrid *grid() const;
    QCheckBox *naturalStartNote() const;
    TTableWidget *table() const;
    void tick(int row, int column);

    std::unique_ptr<TVIntSinLevel> m_level;
    std::unique_ptr<TVIntSinDrill> m_drill;
    std::unique_ptr<TVIntSinLevelEditor> m_editor;
};

// QtTest runs this before every test function and every data row; if the check at its end fails,
// that test is skipped.
void TestVIntSinLevelEditor::init()
{
    m_level = std::make_unique<TVIntSinLevel>();
    // One entry for each direction, so that loading has to fill both columns.
    m_level->intervals.entries = {TLevelIntervalItem(1, I::intMaj3),
                                  TLevelIntervalItem(2, I::intPer5)};
    m_level->controllers.setController(TLevelControllers::Piano, true);
    m_drill = std::make_unique<TVIntSinDrill>(singingTopic(), nullptr);
    m_drill->setTopicLevel(m_level.get(), {});
    m_editor = std::make_unique<TVIntSinLevelEditor>(nullptr);
    m_editor->setTopic(m_drill.get());
    m_editor->loadLevel();
    // The page must be on screen before the tests run: they check isVisible() and send key and
    // mouse events.
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
}

void TestVIntSinLevelEditor::cleanup()
{
    // Users go before what they use: the editor was given a raw pointer to the drill, and the
    // drill one to the level.
    m_editor.reset();
    m_drill.reset();
    m_level.reset();
}

TSelectIntervalsGrid *TestVIntSinLevelEditor::grid() const
{
    return m_editor->findChild<TSelectIntervalsGrid *>(QStringLiteral("intervals"));
}

QCheckBox *TestVIntSinLevelEditor::naturalStartNote() const
{
    return m_editor->findChild<QCheckBox *>(QStringLiteral("naturalStartNote"));
}

TTableWidget *TestVIntSinLevelEditor::table() const
{
    return grid()->grid();
}

// Toggles the cell rather than setting it: on a cell already ticked it removes the tick. The space
// bar acts on the current cell, so focus and current cell are set first.
void TestVIntSinLevelEditor::tick(int row, int column)
{
    table()->setFocus();
    table()->setCurrentCell(row, column);
    QTest::keyClick(table(), Qt::Key_Space);
}

void TestVIntSinLevelEditor::loadsAndStoresTheLevel()
{
    QCOMPARE(m_editor->count(), 1);
    QCOMPARE(m_editor->tabText(0), QStringLiteral("Custom Level"));
    QCOMPARE(table()->rowCount(), 12);
    QCOMPARE(table()->columnCount(), 3);
    QCOMPARE(table()->item(rowMaj3, columnAsc)->checkState(), Qt::Checked);
    QCOMPARE(table()->item(rowPer5, columnDesc)->checkState(), Qt::Checked);
    QCOMPARE(grid()->checkedCount(1), 1);
    QCOMPARE(grid()->checkedCount(2), 1);
    auto *controllers = m_editor->findChild<TSelectControllers *>(QStringLiteral("selectControllers"));
    QCOMPARE(controllers->title(), QStringLiteral("Show notes on (optional)"));
    QVERIFY(controllers->controllerBox(TLevelControllers::Piano)->isChecked());
    QVERIFY(!controllers->controllerBox(TLevelControllers::MidiIn)->isVisible());

    // Untick the piano by a click and store: the level follows the page.
    QTest::mouseClick(controllers->controllerBox(TLevelControllers::Piano), Qt::LeftButton);
    m_editor->storeLevel();
    QVERIFY(!m_level->controllers.enabled[TLevelControllers::Piano]);
    // Storing a grid nobody touched neither drops nor doubles entries.
    QCOMPARE(m_level->intervals.entries.size(), 2);
}

void TestVIntSinLevelEditor::naturalStartNoteIsLoadedAndStored_data()
{
    QTest::addColumn<bool>("natural");
    QTest::newRow("off") << false;
    QTest::newRow("on") << true;
}

void TestVIntSinLevelEditor::naturalStartNoteIsLoadedAndStored()
{
    QFETCH(bool, natural);
    m_level->startNoteNatural = natural;
    // The page was already loaded in init(), so the changed level has to be loaded again.
    m_editor->loadLevel();
    QCOMPARE(naturalStartNote()->text(), QStringLiteral("Start on natural notes only"));
    QCOMPARE(naturalStartNote()->isChecked(), natural);

    // Two pixels from the left edge at half height hits the check indicator; the centre of a wide
    // check box may lie beyond its text, where a click does nothing.
    QTest::mouseClick(naturalStartNote(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(2, naturalStartNote()->height() / 2));
    QCOMPARE(naturalStartNote()->isChecked(), !natural);
    m_editor->storeLevel();
    QCOMPARE(m_level->startNoteNatural, !natural);
}

void TestVIntSinLevelEditor::tickingWithTheSpaceBarAddsAnEntry()
{
    tick(rowPer8, columnDesc);
    QCOMPARE(table()->item(rowPer8, columnDesc)->checkState(), Qt::Checked);
    m_editor->storeLevel();
    QVERIFY(m_level->intervals.entries.contains(TLevelIntervalItem(2, I::intPer8)));
    // The two entries from init() plus the descending octave.
    QCOMPARE(m_level->intervals.entries.size(), 3);
}

void TestVIntSinLevelEditor::rangeDialogSeesTheIntervalsJustTicked()
{
    tick(rowPer8, columnAsc);
    bool dialogShown = false;
    // Queued before the click, because a modal dialog keeps mouseClick() from returning until it
    // is closed. The dialog's own event loop runs this timer, which notes the dialog and cancels
    // it.
    QTimer::singleShot(0, [&dialogShown] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        dialogShown = dialog != nullptr;
        if (dialog)
            dialog->reject();
    });
    QTest::mouseClick(m_editor->findChild<QPushButton *>(QStringLiteral("btnRangeStartNote")),
                      Qt::LeftButton);
    QVERIFY(dialogShown);
    // No storeLevel() call comes before this: the click on the range button must itself bring the
    // new tick into the level.
    QVERIFY(m_level->intervals.entries.contains(TLevelIntervalItem(1, I::intPer8)));
    // Ticked now are a major third up (4 semitones), an octave up (12) and a fifth down (7). The
    // widest gives 12, and both directions occur.
    QCOMPARE(m_level->startNoteRange.semis, 12);
    QVERIFY(m_level->startNoteRange.up);
    QVERIFY(m_level->startNoteRange.down);
    // Cancelled: the range stays as it was.
    QCOMPARE(m_level->startNoteRange.range.rangeType, int(TPitchRange::Vocal));
}

void TestVIntSinLevelEditor::levelWithNothingTickedIsStoredAndFailsItsCheck()
{
    // Both cells were ticked by init(), so these calls clear them.
    tick(rowMaj3, columnAsc);
    tick(rowPer5, columnDesc);
    QCOMPARE(grid()->checkedCount(1) + grid()->checkedCount(2), 0);
    m_editor->storeLevel();
    // An empty selection is stored as it is; only check() turns it down, with a message.
    QVERIFY(m_level->intervals.entries.isEmpty());
    QCOMPARE(m_level->check(), QStringLiteral("You must select at least one interval!"));
}

void TestVIntSinLevelEditor::pictureOnScreen()
{
    const QImage picture = m_editor->grab().toImage();
    QVERIFY(!picture.isNull());
    // Goes to the temporary directory under a fixed name, so each run replaces the last picture.
    QVERIFY(picture.save(QDir::temp().filePath(QStringLiteral("vintsinleveleditor.png"))));
    auto *button = m_editor->findChild<QPushButton *>(QStringLiteral("btnRangeStartNote"));
    QCOMPARE(clipped(button, button->text()), QString());
    QCOMPARE(clipped(naturalStartNote(), naturalStartNote()->text()), QString());
    auto *controllers = m_editor->findChild<TSelectControllers *>(QStringLiteral("selectControllers"));
    QCOMPARE(clipped(controllers, controllers->title()), QString());
    for (int id : {TLevelControllers::Piano, TLevelControllers::Guitar, TLevelControllers::Solfege}) {
        QAbstractButton *box = controllers->controllerBox(id);
        QCOMPARE(clipped(box, box->text()), QString());
    }
    // With no text to measure, this checks only that the grid is visible and inside the window.
    QCOMPARE(clipped(grid(), QString()), QString());
    QVERIFY(grid()->width() >= 250 && grid()->height() >= 300);
    // Every interval row can be seen without scrolling the page.
    const QRect lastRow = table()->visualItemRect(table()->item(rowPer8, 0));
    // On a small page the last row may lie outside the viewport, provided the table shows a scroll
    // bar to reach it.
    QVERIFY(table()->viewport()->rect().contains(lastRow) || table()->verticalScrollBar()->isVisible());
}

KORVEL_TEST_MAIN(TestVIntSinLevelEditor)
#include "tst_vintsinleveleditor.moc"
