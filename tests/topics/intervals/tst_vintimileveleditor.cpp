/*
 * Drives the level editor with real mouse clicks and checks what ends up in the level. Before each
 * test row init() builds a level, a drill that points to it and an editor made by the registered
 * topic. A test then calls edit(), which fills the level, loads it into the controls and shows the
 * window, and clicks what it needs. storeLevel() brings the controls back into the level, where
 * two flags tell whether the level or its intervals changed.
 */
#include "data/topics/registeredtopic.h"
#include "editors/selectors/selectintervalsgrid.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "topics/intervals/vintimidrill.h"
#include "topics/intervals/vintimileveleditor.h"
#include "topics/intervals/vintimilevel.h"
#include "topics/intervals/vintimitopic.h"
#include "widgets/tablewidget.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

Q_DECLARE_METATYPE(TLevelIntervalItem)

namespace {

using I = TIntervalNameClass;
using Items = QList<TLevelIntervalItem>;

constexpr int asc = TLevelIntervalGroup::Ascending;
constexpr int desc = TLevelIntervalGroup::Descending;
constexpr int harm = TLevelIntervalGroup::Harmonic;
// The grid's columns: the interval's name, then Asc., Desc. and Harmonic.
constexpr int harmonicColumn = 3;

// Found by number in the registry, so the editor is created by the topic that is registered there.
// data() hands out a bare pointer, so the reference is good only while the registry keeps the
// topic.
TVIntImiTopic &imitationTopic()
{
    return *dynamic_cast<TVIntImiTopic *>(
        findTopic(TRegisteredTopic::registry(), TVIntImiTopic::topicNumber).data());
}

} // namespace

// The interval-imitation level editor: what it loads and stores, the
// harmonic orders that open only with a harmonic interval ticked, and the
// range dialog that gets the span of the ticked intervals.
class TestVIntImiLevelEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void loadsTheLevel_data();
    void loadsTheLevel();
    void storesWhatWasClicked();
    void naturalStartAloneModifiesTheLevel();
    void harmonicCellOpensTheOrders();
    void rangeButtonOpensTheDialogWithTheSpan_data();
    void rangeButtonOpensTheDialogWithTheSpan();
    void pictureOnScreen();

private:
    void edit(const Items &items, bool intUp, bool intDown, bool displayName,
              bool natural = false);
    void clickCell(int row, int column);
    // Searches the whole widget tree by object name and gives null if no child has both that name
    // and type. The names used in the tests must therefore match those set in the editor.
    template<typename T> T *child(const char *name) const
    {
        return m_editor->findChild<T *>(QLatin1String(name));
    }

    TemporaryHome m_home;
    // Each of these three depends on the one before it: the drill points to the level, and the
    // editor is given the drill.
    std::unique_ptr<TVIntImiLevel> m_level;
    std::unique_ptr<TVIntImiDrill> m_drill;
    std::unique_ptr<TVIntImiLevelEditor> m_editor;
};

// QTest calls this before each data row, so no ticks or flags carry over from one row to the next.
void TestVIntImiLevelEditor::init()
{
    m_level = std::make_unique<TVIntImiLevel>();
    m_drill = std::make_unique<TVIntImiDrill>(&imitationTopic(), nullptr);
    m_drill->setTopicLevel(m_level.get(), {});
    // The cast gives null if the topic creates another kind of editor; the check then fails and
    // QTest skips the row.
    m_editor.reset(
        qobject_cast<TVIntImiLevelEditor *>(imitationTopic().createLevelEditor(nullptr)));
    QVERIFY(m_editor);
}

// Goes from the editor back to the level, so nothing is destroyed while something that points to
// it still exists.
void TestVIntImiLevelEditor::cleanup()
{
    m_editor.reset();
    m_drill.reset();
    m_level.reset();
}

// The level must be filled before loadLevel() copies it into the controls. Assigning the fields
// directly leaves the modified flags off, so a flag seen later comes from the editor.
void TestVIntImiLevelEditor::edit(const Items &items, bool intUp, bool intDown, bool displayName,
                                  bool natural)
{
    m_level->intervals.entries = items;
    m_level->intUp = intUp;
    m_level->intDown = intDown;
    m_level->displayName = displayName;
    m_level->startNoteNatural = natural;
    m_editor->setTopic(m_drill.get());
    m_editor->loadLevel();
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
}

void TestVIntImiLevelEditor::clickCell(int row, int column)
{
    TTableWidget *grid = child<TSelectIntervalsGrid>("intervals")->grid();
    QTableWidgetItem *cell = grid->item(row, column);
    QVERIFY(cell);
    // A cell's rectangle is of use only while the cell is in view, so the grid scrolls first. The
    // click goes to the viewport, because that is the widget that receives an item view's mouse
    // events.
    grid->scrollToItem(cell);
    const Qt::CheckState before = cell->checkState();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid->visualItemRect(cell).center());
    // Proves that the click reached the cell and toggled it, so a later failure is not due to a
    // missed click.
    QVERIFY(cell->checkState() != before);
}

void TestVIntImiLevelEditor::loadsTheLevel_data()
{
    QTest::addColumn<Items>("items");
    QTest::addColumn<bool>("intUp");
    QTest::addColumn<bool>("intDown");
    QTest::addColumn<bool>("displayName");
    QTest::addColumn<bool>("natural");

    QTest::newRow("melodic, name shown")
        << Items{{asc, I::intMaj3}, {desc, I::intPer5}} << true << false << true << false;
    // The harmonic items stand before the ascending one on purpose of the comparison below, which
    // does not depend on order.
    QTest::newRow("harmonic, either order, natural starts")
        << Items{{harm, I::intMin3}, {harm, I::intTritone}, {asc, I::intPer8}} << true << true
        << false << true;
    QTest::newRow("harmonic, top to bottom") << Items{{harm, I::intMaj7}} << false << true << false
                                             << false;
    QTest::newRow("nothing, no order") << Items() << false << false << false << false;
}

void TestVIntImiLevelEditor::loadsTheLevel()
{
    QFETCH(Items, items);
    QFETCH(bool, intUp);
    QFETCH(bool, intDown);
    QFETCH(bool, displayName);
    QFETCH(bool, natural);

    edit(items, intUp, intDown, displayName, natural);
    QCOMPARE(child<QCheckBox>("intUp")->isChecked(), intUp);
    QCOMPARE(child<QCheckBox>("intDown")->isChecked(), intDown);
    QCOMPARE(child<QCheckBox>("DisplayNameCB")->isChecked(), displayName);
    QCOMPARE(child<QCheckBox>("naturalStartNote")->isChecked(), natural);
    auto *grid = child<TSelectIntervalsGrid>("intervals");
    int harmonic = 0;
    // The expected count for each group is worked out from the row's items; the harmonic one is
    // kept, because it decides whether the box of orders is open.
    for (const int group : {asc, desc, harm}) {
        const int count = int(std::count_if(items.cbegin(), items.cend(),
                                            [group](const TLevelIntervalItem &item) {
                                                return item.group == group;
                                            }));
        QCOMPARE(grid->checkedCount(group), count);
        if (group == harm)
            harmonic = count;
    }
    QCOMPARE(child<QGroupBox>("DirectionGroup")->isEnabled(), harmonic > 0);

    // Stored straight back, nothing changes.
    m_editor->storeLevel();
    // The same size and every item present mean the same selection, as no row lists an item twice.
    // The order is left open, and detailsModified must stay off whatever it is.
    QCOMPARE(m_level->intervals.entries.size(), items.size());
    for (const TLevelIntervalItem &item : items)
        QVERIFY(m_level->intervals.entries.contains(item));
    QVERIFY(!m_level->modified);
    QVERIFY(!m_level->detailsModified);
}

// The harmonic fifth is needed at the start: it keeps the box of orders enabled, and a disabled
// check box ignores clicks.
void TestVIntImiLevelEditor::storesWhatWasClicked()
{
    edit({{harm, I::intPer5}}, true, false, true);
    // Ticking the second order before clearing the first means that at no point are both off.
    QTest::mouseClick(child<QCheckBox>("intDown"), Qt::LeftButton);
    QTest::mouseClick(child<QCheckBox>("intUp"), Qt::LeftButton);
    QTest::mouseClick(child<QCheckBox>("DisplayNameCB"), Qt::LeftButton);
    QTest::mouseClick(child<QCheckBox>("naturalStartNote"), Qt::LeftButton);
    // Row 0 is the minor second, column 1 ascending.
    clickCell(0, 1);
    m_editor->storeLevel();
    QVERIFY(!m_level->intUp);
    QVERIFY(m_level->intDown);
    QVERIFY(!m_level->displayName);
    QVERIFY(m_level->startNoteNatural);
    // The fifth that was loaded and the second that was clicked.
    QCOMPARE(m_level->intervals.entries.size(), 2);
    QVERIFY(m_level->intervals.entries.contains(TLevelIntervalItem(asc, I::intMin2)));
    QVERIFY(m_level->intervals.entries.contains(TLevelIntervalItem(harm, I::intPer5)));
    QVERIFY(m_level->modified);
    QVERIFY(m_level->detailsModified);
}

// The two flags are separate: a changed option marks the level, but not its intervals.
void TestVIntImiLevelEditor::naturalStartAloneModifiesTheLevel()
{
    edit({{asc, I::intMaj3}}, true, false, true, true);
    QTest::mouseClick(child<QCheckBox>("naturalStartNote"), Qt::LeftButton);
    m_editor->storeLevel();
    QVERIFY(!m_level->startNoteNatural);
    QVERIFY(m_level->modified);
    QVERIFY(!m_level->detailsModified);
}

// The box follows the number of harmonic ticks, which goes 1, 2, 1, 0 over the four clicks. It
// must stay open at the third, when one tick is removed and another remains, and the ascending
// third never counts.
void TestVIntImiLevelEditor::harmonicCellOpensTheOrders()
{
    edit({{asc, I::intMaj3}}, false, true, false);
    auto *directions = child<QGroupBox>("DirectionGroup");
    QVERIFY(!directions->isEnabled());
    clickCell(0, harmonicColumn);
    QVERIFY(directions->isEnabled());
    clickCell(5, harmonicColumn);
    clickCell(0, harmonicColumn);
    QVERIFY(directions->isEnabled());
    clickCell(5, harmonicColumn);
    QVERIFY(!directions->isEnabled());
    // Closing the box leaves its ticks as they were.
    QVERIFY(!child<QCheckBox>("intUp")->isChecked());
    QVERIFY(child<QCheckBox>("intDown")->isChecked());
}

void TestVIntImiLevelEditor::rangeButtonOpensTheDialogWithTheSpan_data()
{
    QTest::addColumn<Items>("items");
    QTest::addColumn<bool>("intUp");
    QTest::addColumn<bool>("intDown");
    QTest::addColumn<int>("span");
    QTest::addColumn<bool>("needsUp");
    QTest::addColumn<bool>("needsDown");

    // A major third is 4 semitones and a minor sixth 8, so the span is 8. Both directions are
    // needed because of the two melodic groups, not because of the order flags.
    QTest::newRow("melodic") << Items{{asc, I::intMaj3}, {desc, I::intMin6}} << true << false
                             << 8 << true << true;
    QTest::newRow("harmonic, top to bottom") << Items{{harm, I::intPer8}} << false << true << 12
                                             << false << true;
}

void TestVIntImiLevelEditor::rangeButtonOpensTheDialogWithTheSpan()
{
    QFETCH(Items, items);
    QFETCH(bool, intUp);
    QFETCH(bool, intDown);
    QFETCH(int, span);
    QFETCH(bool, needsUp);
    QFETCH(bool, needsDown);

    edit(items, intUp, intDown, false);
    bool shown = false;
    // Must be queued before the click: the modal dialog holds up the click until it closes, and
    // only its own event loop can run this timer. Rejecting the dialog lets the click return, and
    // shown is still in scope by then.
    QTimer::singleShot(0, this, [&shown] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        shown = dialog != nullptr;
        if (dialog)
            dialog->reject();
    });
    QTest::mouseClick(child<QPushButton>("btnRangeStartNote"), Qt::LeftButton);
    QVERIFY(shown);
    // The button itself brings the span up to date, without storeLevel(). These values are derived
    // from the intervals and the dialog was cancelled, so the level must not count as modified.
    QCOMPARE(m_level->startNoteRange.semis, span);
    QCOMPARE(m_level->startNoteRange.up, needsUp);
    QCOMPARE(m_level->startNoteRange.down, needsDown);
    QVERIFY(!m_level->modified);
}

// The editor as a teacher sees it, saved as vintimileveleditor.png in
// KORVEL_TEST_PICTURES (else the temporary home): every control shows
// whole inside the page, and no text is cut off.
void TestVIntImiLevelEditor::pictureOnScreen()
{
    edit({{asc, I::intMaj3}, {harm, I::intPer5}}, true, false, true);
    // Takes the larger value of each dimension: a size hint of 480 by 400 would give 510 by 400.
    m_editor->resize(m_editor->sizeHint().expandedTo(QSize(510, 385)));
    // Lets the resize and the layout take effect before the picture is taken and the positions are
    // measured.
    QCoreApplication::processEvents();
    const QImage picture = m_editor->grab().toImage();
    // The temporary home is used only when the variable is not set. The folder has to exist, as
    // saving an image does not create it.
    const QString folder = qEnvironmentVariable("KORVEL_TEST_PICTURES", m_home.path());
    QVERIFY(picture.save(folder + QStringLiteral("/vintimileveleditor.png")));

    QCOMPARE(m_editor->count(), 1);
    QCOMPARE(m_editor->tabText(0), QStringLiteral("Custom Level"));
    for (const char *name : {"intervals", "DirectionGroup", "intUp", "intDown", "OptionGroup",
                             "DisplayNameCB", "naturalStartNote", "btnRangeStartNote"}) {
        auto *part = child<QWidget>(name);
        QVERIFY2(part && part->isVisible(), name);
        // Maps the control's corner into the editor's coordinates, since a nested control's own
        // position is relative to its parent.
        const QRect area(part->mapTo(m_editor.get(), QPoint(0, 0)), part->size());
        QVERIFY2(m_editor->rect().contains(area), name);
    }
    // Covers check boxes and push buttons alike. A button narrower than its size hint would have
    // its caption cut, while hidden ones and those without text have none to lose.
    for (auto *check : m_editor->findChildren<QAbstractButton *>()) {
        if (check->isVisible() && !check->text().isEmpty())
            QVERIFY2(check->width() >= check->sizeHint().width(), qPrintable(check->text()));
    }
    QCOMPARE(child<QGroupBox>("DirectionGroup")->title(),
             QStringLiteral("Harmonic intervals can be sung..."));
    QVERIFY(child<QGroupBox>("DirectionGroup")->isEnabled());
    QVERIFY(child<QWidget>("intervals")->width() >= 300);
}

KORVEL_TEST_MAIN(TestVIntImiLevelEditor)
#include "tst_vintimileveleditor.moc"
