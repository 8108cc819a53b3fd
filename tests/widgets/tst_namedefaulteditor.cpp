/*
 * Drives a table in which one column marks the included items and the other marks one of them as
 * default, then compares both columns after loading, merging, clicking and storing. init() fills
 * four rows with values 1 to 4, so a value sits one row above its own number. Apart from the
 * layout test, the tests start with loadValues(); mergeValues() lays another record over what is
 * shown, and storeValues() writes the result back into a record. State lists run from the top row
 * down, with None for a row that has no default box.
 */
#include "support/namedefaultprobe.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "widgets/namedefaulteditor.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

using namespace NameDefaultProbe;

class TestNameDefaultEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layoutAfterSetItems();
    void loadingShowsOneRecord();
    void defaultOutsideTheValuesIsPickedAtTheFirstChange();
    void uncheckingTheDefaultRowMovesTheDefault();
    void checkingADefaultBoxClearsTheOthers();
    void mergingShowsWhatTheRecordsShare();
    void storingUnchangedMergeGivesEachRecordItsOwn();
    void settlingAPartlyCheckedRow();
    void loadingAfterAMergeLeavesNoPartialBoxBehind();
    void renamingIsNoUserChange();
    void disabledEditorIgnoresChanges();
    void pictureShowsCentredDefaultBoxesOnIncludedRows();

private:
    // Inside the class the plain name finds this member, which takes no argument, so the call has
    // to name the namespace.
    States includeStates() const { return NameDefaultProbe::includeStates(*m_editor); }
    States defaultStates() const { return NameDefaultProbe::defaultStates(*m_editor); }
    void clickBox(int row, int column) { NameDefaultProbe::clickBox(m_editor, row, column); }

    // Has no parent, so cleanup() must delete it.
    TNameDefaultEditor *m_editor = nullptr;
};

void TestNameDefaultEditor::init()
{
    m_editor = new TNameDefaultEditor;
    m_editor->setItems({TIntText(1, QStringLiteral("Grade one")), TIntText(2, QStringLiteral("Grade two")),
                        TIntText(3, QStringLiteral("Grade three")), TIntText(4, QStringLiteral("Grade four"))},
                       QStringLiteral("Syllabus"));
    m_editor->resize(320, 200);
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor));
}

void TestNameDefaultEditor::cleanup()
{
    delete m_editor;
    m_editor = nullptr;
}

void TestNameDefaultEditor::layoutAfterSetItems()
{
    QCOMPARE(m_editor->columnCount(), 2);
    QCOMPARE(m_editor->rowCount(), 4);
    QCOMPARE(m_editor->horizontalHeaderItem(0)->text(), QStringLiteral("Syllabus"));
    QCOMPARE(m_editor->horizontalHeaderItem(1)->text(), QStringLiteral("Default"));
    QCOMPARE(m_editor->cellValue(2, 0), 3);
    QCOMPARE(m_editor->cellText(2, 1), QString());
    // Before a record is loaded neither column carries a check state, although the default cell is
    // already flagged as checkable.
    QVERIFY(!m_editor->item(0, 0)->data(Qt::CheckStateRole).isValid());
    QVERIFY(!m_editor->item(0, 1)->data(Qt::CheckStateRole).isValid());
    QVERIFY(m_editor->isCellCheckable(0, 1));
    QVERIFY(!m_editor->cellHasFlag(0, 0, Qt::ItemIsEditable));
    QVERIFY(!m_editor->verticalHeader()->isVisible());
    QCOMPARE(m_editor->horizontalHeader()->sectionResizeMode(0), QHeaderView::Stretch);
    QCOMPARE(m_editor->horizontalHeader()->sectionResizeMode(1), QHeaderView::Fixed);
    QVERIFY(m_editor->columnWidth(1) >= 80);
    QVERIFY(m_editor->alternatingRowColors());
}

void TestNameDefaultEditor::loadingShowsOneRecord()
{
    m_editor->loadValues({2, 4}, 4);
    QCOMPARE(includeStates(), (States{Unchecked, Checked, Unchecked, Checked}));
    QCOMPARE(defaultStates(), (States{None, Unchecked, None, Checked}));
    QCOMPARE(m_editor->defaultRow(), 3);

    // No row offers 7, so finding it gone afterwards shows that storing a single record replaces
    // the old contents completely.
    QList<int> values{7};
    int defaultValue = 7;
    m_editor->storeValues(values, defaultValue);
    QCOMPARE(values, (QList<int>{2, 4}));
    QCOMPARE(defaultValue, 4);
}

void TestNameDefaultEditor::defaultOutsideTheValuesIsPickedAtTheFirstChange()
{
    QSignalSpy changed(m_editor, &TNameDefaultEditor::detailsChanged);
    // Default 9 is not among the values, so no row is marked and loading leaves it that way
    // without emitting anything.
    m_editor->loadValues({2, 3}, 9);
    QCOMPARE(defaultStates(), (States{None, Unchecked, Unchecked, None}));
    QCOMPARE(m_editor->defaultRow(), -1);

    // The click includes row 3, but the missing default goes to row 1, the first checked row, and
    // not to the row clicked. Both changes together give one detailsChanged.
    clickBox(3, 0);
    QCOMPARE(includeStates(), (States{Unchecked, Checked, Checked, Checked}));
    QCOMPARE(defaultStates(), (States{None, Checked, Unchecked, Unchecked}));
    QCOMPARE(changed.count(), 1);
}

void TestNameDefaultEditor::uncheckingTheDefaultRowMovesTheDefault()
{
    m_editor->loadValues({1, 2, 4}, 2);
    // Row 1 was the default. Its successor is the first checked row, 0, and not the next one
    // below.
    clickBox(1, 0);
    QCOMPARE(includeStates(), (States{Checked, Unchecked, Unchecked, Checked}));
    QCOMPARE(defaultStates(), (States{Checked, None, None, Unchecked}));

    // Nothing checked any more: the first partly checked row takes over.
    m_editor->mergeValues({3}, 3);
    QCOMPARE(includeStates(), (States{Partly, Unchecked, Partly, Partly}));
    // The first click turns row 0 from partly to fully checked, the second unchecks it. With no
    // checked row left, row 2 gets fully checked to carry the default, while row 3 stays partly
    // checked.
    clickBox(0, 0);
    clickBox(0, 0);
    QCOMPARE(includeStates(), (States{Unchecked, Unchecked, Checked, Partly}));
    QCOMPARE(defaultStates(), (States{None, None, Checked, Unchecked}));

    // The same happens again: row 3 is the last partly checked row and takes over. Once that is
    // unchecked too, no default remains.
    clickBox(2, 0);
    QCOMPARE(includeStates(), (States{Unchecked, Unchecked, Unchecked, Checked}));
    QCOMPARE(m_editor->defaultRow(), 3);
    clickBox(3, 0);
    QCOMPARE(includeStates(), (States{Unchecked, Unchecked, Unchecked, Unchecked}));
    QCOMPARE(defaultStates(), (States{None, None, None, None}));
    QCOMPARE(m_editor->defaultRow(), -1);
}

void TestNameDefaultEditor::checkingADefaultBoxClearsTheOthers()
{
    m_editor->loadValues({1, 3, 4}, 1);
    // Default boxes exclude each other, so checking row 2 unchecks row 0 while the included rows
    // keep their boxes.
    clickBox(2, 1);
    QCOMPARE(defaultStates(), (States{Unchecked, None, Checked, Unchecked}));
    QCOMPARE(m_editor->defaultRow(), 2);

    // A row that is not included has no box to click.
    clickBox(1, 1);
    QCOMPARE(defaultStates(), (States{Unchecked, None, Checked, Unchecked}));

    // Unchecking the default box puts a default back at once.
    clickBox(2, 1);
    QCOMPARE(m_editor->defaultRow(), 0);
}

void TestNameDefaultEditor::mergingShowsWhatTheRecordsShare()
{
    // Value 2 is in both records, so row 1 is checked; 1 and 3 are in one record each, so they are
    // partly checked. Each of these two is also the default of one record, while 2 is included but
    // default in neither.
    m_editor->loadValues({1, 2}, 1);
    m_editor->mergeValues({2, 3}, 3);
    QCOMPARE(includeStates(), (States{Partly, Checked, Partly, Unchecked}));
    QCOMPARE(defaultStates(), (States{Partly, Unchecked, Partly, None}));
    // Flag 64 goes with the partly checked state: row 0 has it, the settled row 1 does not.
    QVERIFY(m_editor->cellHasFlag(0, 0, Qt::ItemFlag(64)));
    QVERIFY(!m_editor->cellHasFlag(1, 0, Qt::ItemFlag(64)));
}

void TestNameDefaultEditor::storingUnchangedMergeGivesEachRecordItsOwn()
{
    m_editor->loadValues({1, 2}, 1);
    m_editor->mergeValues({2, 3}, 3);
    QList<int> first{1, 2};
    int firstDefault = 1;
    QList<int> second{2, 3};
    int secondDefault = 3;
    // The arguments are read as well as written. A partly checked row leaves the record as it was:
    // the first keeps 1 and does not gain 3, the second the reverse, and an unsettled default
    // keeps its old value.
    m_editor->storeValues(first, firstDefault);
    m_editor->storeValues(second, secondDefault);
    QCOMPARE(first, (QList<int>{1, 2}));
    QCOMPARE(firstDefault, 1);
    QCOMPARE(second, (QList<int>{2, 3}));
    QCOMPARE(secondDefault, 3);
}

void TestNameDefaultEditor::settlingAPartlyCheckedRow()
{
    m_editor->loadValues({1, 2}, 1);
    m_editor->mergeValues({2, 3}, 3);

    // Checking a row whose default box is partly checked makes it the default.
    clickBox(2, 0);
    QCOMPARE(includeStates(), (States{Partly, Checked, Checked, Unchecked}));
    QCOMPARE(defaultStates(), (States{Unchecked, Unchecked, Checked, None}));
    QVERIFY(!m_editor->cellHasFlag(2, 0, Qt::ItemFlag(64)));

    QList<int> first{1, 2};
    int firstDefault = 1;
    // Row 0 is still partly checked, so the record keeps its own 1. Row 2 is checked, so 3 is
    // added, and the settled default 3 replaces 1.
    m_editor->storeValues(first, firstDefault);
    QCOMPARE(first, (QList<int>{1, 2, 3}));
    QCOMPARE(firstDefault, 3);
}

void TestNameDefaultEditor::loadingAfterAMergeLeavesNoPartialBoxBehind()
{
    m_editor->loadValues({1, 2}, 1);
    m_editor->mergeValues({2, 3}, 3);
    // Rows 0 and 2 had partly checked default boxes after the merge; loading a single record must
    // reset both, to unchecked and checked.
    m_editor->loadValues({1, 3}, 3);
    QCOMPARE(defaultStates(), (States{Unchecked, None, Checked, None}));

    // One click on a default box of a single record makes that row the
    // default; it never stops at a partly checked box.
    clickBox(0, 1);
    QCOMPARE(defaultStates(), (States{Checked, None, Unchecked, None}));
    QCOMPARE(m_editor->defaultRow(), 0);
}

void TestNameDefaultEditor::renamingIsNoUserChange()
{
    m_editor->loadValues({1}, 1);
    QSignalSpy changed(m_editor, &TNameDefaultEditor::detailsChanged);
    // Changing a cell's text alters the table item just as a check does, so the editor has to tell
    // the two apart and emit nothing.
    m_editor->setValueText(1, QStringLiteral("Grade one (new)"));
    m_editor->setValueText(42, QStringLiteral("Nobody"));
    QCOMPARE(m_editor->cellText(0, 0), QStringLiteral("Grade one (new)"));
    QCOMPARE(includeStates(), (States{Checked, Unchecked, Unchecked, Unchecked}));
    QCOMPARE(changed.count(), 0);

    m_editor->setCurrentCell(2, 0);
    QCOMPARE(m_editor->currentValue(), 3);
    // Without a current cell, currentValue() answers with the default value.
    m_editor->setCurrentCell(-1, -1);
    QCOMPARE(m_editor->currentValue(), m_editor->defaultValue());
}

void TestNameDefaultEditor::disabledEditorIgnoresChanges()
{
    m_editor->loadValues({1}, 1);
    QSignalSpy changed(m_editor, &TNameDefaultEditor::detailsChanged);
    m_editor->setEnabled(false);
    // The item is changed directly, since Qt delivers no mouse clicks to a disabled widget. The
    // editor must not react: row 1 gets no default box and no signal follows.
    m_editor->item(1, 0)->setCheckState(Qt::Checked);
    QCOMPARE(defaultStates(), (States{Checked, None, None, None}));
    QCOMPARE(changed.count(), 0);
}

void TestNameDefaultEditor::pictureShowsCentredDefaultBoxesOnIncludedRows()
{
    m_editor->loadValues({1, 2}, 1);
    m_editor->mergeValues({2, 3}, 3);
    m_editor->setCurrentCell(1, 0);
    const WidgetPicture picture(m_editor, QStringLiteral("namedefaulteditor"));
    // Rows 0 to 2 belong to at least one record and must show their box without an offset; row 3
    // belongs to neither and has none.
    QCOMPARE(defaultBoxOffsets(picture, *m_editor), (QList<int>{0, 0, 0, None}));
}

KORVEL_TEST_MAIN(TestNameDefaultEditor)
#include "tst_namedefaulteditor.moc"
