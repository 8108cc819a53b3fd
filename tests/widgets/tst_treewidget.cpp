/*
 * Tests TTreeWidget on a small shown tree that is rebuilt for every test: five courses with five
 * entries each, every item known by a key made of its type and the value in its Qt::UserRole data.
 * The tests change the tree through its own methods or through real mouse and key events, then
 * compare items, keys, signals and row geometry. Values repeat under each course on purpose, so
 * that lookups show which of several matching items they choose. Tests with a _data partner run
 * once per data row, each time on a new tree.
 */
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "widgets/htmldelegate.h"
#include "widgets/treewidget.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

// QSignalSpy keeps the arguments of currentItemChanged in QVariants, which needs this pointer type
// known to the meta-type system; initTestCase() also registers it at run time.
Q_DECLARE_METATYPE(QTreeWidgetItem *)

namespace {

// The kinds become item types and thereby half of each key. Neither is 0, the type the tests
// expect when there is no item, so Key(0, -1) can't be confused with a real item.
enum ItemKind { CourseKind = 1, EntryKind = 2 };

using Key = TTreeWidget::Key;

// Puts each value into its own text, so a test can check the text from the value alone: 7 gives
// "Item 7". Order and duplicates are kept.
QList<TIntText> pairs(const QList<int> &values, const QString &format = QStringLiteral("Item %1"))
{
    QList<TIntText> items;
    for (int value : values)
        items.append(TIntText(value, format.arg(value)));
    return items;
}

// Reads the values back in row order from column 0, where setChildItems() is expected to leave
// them. An item without a value counts as 0, which the fixture never uses.
QList<int> childValues(QTreeWidgetItem *parent)
{
    QList<int> values;
    for (int child = 0; child < parent->childCount(); ++child)
        values.append(parent->child(child)->data(0, Qt::UserRole).toInt());
    return values;
}

} // namespace

class TestTreeWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    // QTest calls init() and cleanup() around every test function and also around every data row,
    // so no test sees the changes of another.
    void cleanup();

    void toolTipRules();
    void setChildItemsKeepsTheCurrentItemByKey_data();
    void setChildItemsKeepsTheCurrentItemByKey();
    void setChildItemReusesOrAppends();
    void deleteChildren_data();
    void deleteChildren();
    void findingByKey();
    void keysAndCurrentItem();
    void expandedKeysRestoreTheOpenState();
    void singleClickExpands();
    void refusedCurrentChangeKeepsTheCurrentItem_data();
    void refusedCurrentChangeKeepsTheCurrentItem();
    void unselectedNeighbour_data();
    void unselectedNeighbour();
    void selectedValuesAndKeys();
    void takeSelectedItems_data();
    void takeSelectedItems();
    void rowHeightsAndColumns();
    void refreshRowHeightsFollowsTheDelegate();
    void pictureShowsTheSelectionAcrossTheWholeRow();

private:
    // Rows count from 0 while values count from 1: course(2) is the item with value 3. The item is
    // looked up at each call, so after a clear() or refill this gives the new item, and null for a
    // row that does not exist.
    QTreeWidgetItem *course(int row) const { return m_tree->topLevelItem(row); }
    void clickItem(QTreeWidgetItem *item, int column = 0);
    void selectSiblings(QTreeWidgetItem *parent, const QList<int> &rows, int currentRow);

    // Has no parent widget, so the fixture owns it: made in init(), deleted in cleanup().
    TTreeWidget *m_tree = nullptr;
};

void TestTreeWidget::initTestCase()
{
    qRegisterMetaType<QTreeWidgetItem *>();
}

void TestTreeWidget::init()
{
    m_tree = new TTreeWidget;
    m_tree->setColumnCount(2);
    m_tree->setHeaderLabels({QStringLiteral("Course"), QStringLiteral("Detail")});
    m_tree->setChildItems(pairs({1, 2, 3, 4, 5}, QStringLiteral("Course %1")), 0, nullptr, CourseKind);
    for (int row = 0; row < 5; ++row) {
        // The same five values go under every course, so Key(EntryKind, 3) matches five items and
        // a search has to choose one.
        m_tree->setChildItems(pairs({1, 2, 3, 4, 5}, QStringLiteral("Entry %1")), 0, course(row), EntryKind);
        // Column 1 gets its own values, 100 to 104, so a test can tell which column was read: the
        // entry in row 3 has value 4 in column 0 and 103 in column 1.
        for (int child = 0; child < 5; ++child)
            course(row)->child(child)->setData(1, Qt::UserRole, 100 + child);
    }
    // A current child would keep its parent open.
    m_tree->setCurrentItem(course(0));
    m_tree->collapseAll();
    m_tree->resize(320, 400);
    m_tree->show();
    // Mouse clicks and row rectangles need a window that is really laid out. A failure here makes
    // QTest skip the test function.
    QVERIFY(QTest::qWaitForWindowExposed(m_tree));
}

void TestTreeWidget::cleanup()
{
    delete m_tree;
    m_tree = nullptr;
}

void TestTreeWidget::clickItem(QTreeWidgetItem *item, int column)
{
    // The rectangle of an item spans all its columns, so only its y is used; x comes from the
    // middle of the wanted header section, in viewport coordinates so that scrolling is allowed
    // for. The item must be in an open branch to have a rectangle.
    const QRect rect = m_tree->visualItemRect(item);
    const int x = m_tree->header()->sectionViewportPosition(column) + m_tree->header()->sectionSize(column) / 2;
    QTest::mouseClick(m_tree->viewport(), Qt::LeftButton, {}, QPoint(x, rect.center().y()));
}

// Selects exactly the given rows, with a current row that may lie inside or outside them. The
// order matters: the mode must allow several rows first, NoUpdate moves the current item without
// touching the selection, and clearing comes before the rows are added.
void TestTreeWidget::selectSiblings(QTreeWidgetItem *parent, const QList<int> &rows, int currentRow)
{
    m_tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    parent->setExpanded(true);
    m_tree->setCurrentItem(parent->child(currentRow), 0, QItemSelectionModel::NoUpdate);
    m_tree->clearSelection();
    for (int row : rows)
        parent->child(row)->setSelected(true);
}

// Pins the boundary at twenty characters, where the two ways of setting a tip differ:
// setItemText() gives none to a text of exactly 20 characters but one to 21, while
// updateToolTips() on the branch gives the 20 character text a tip too. The short "Entry 1" stays
// without.
void TestTreeWidget::toolTipRules()
{
    const QString twenty(20, QLatin1Char('a'));
    const QString twentyOne(21, QLatin1Char('b'));
    QTreeWidgetItem *entry = course(0)->child(0);
    m_tree->setItemText(course(0), 0, twenty);
    m_tree->setItemText(entry, 1, twentyOne);
    QCOMPARE(course(0)->toolTip(0), QString());
    QCOMPARE(entry->toolTip(1), twentyOne);

    m_tree->updateToolTips(course(0));
    QCOMPARE(course(0)->toolTip(0), twenty);
    QCOMPARE(entry->toolTip(1), twentyOne);
    QCOMPARE(entry->toolTip(0), QString());

    // Set by name to show that the length is a declared property; an undeclared name would only
    // create a dynamic one and leave toolTipLength() as it was. Length 0 turns tips off and
    // removes those already set.
    m_tree->setProperty("toolTipLength", 0);
    QCOMPARE(m_tree->toolTipLength(), 0);
    QCOMPARE(course(0)->toolTip(0), QString());
    QCOMPARE(entry->toolTip(1), QString());

    // The new length takes effect on existing items at once: "Course 5" has 8 characters, more
    // than 5, and gets its tip with no call to updateToolTips().
    m_tree->setToolTipLength(5);
    QCOMPARE(course(4)->toolTip(0), QStringLiteral("Course 5"));
    // Nothing is compared afterwards; the test only needs the call to return.
    m_tree->updateToolTips(nullptr);
}

void TestTreeWidget::setChildItemsKeepsTheCurrentItemByKey_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("itemType");
    QTest::addColumn<int>("expectedRow");

    // The current entry has key (EntryKind, 3) before the refill. expectedRow is the row that must
    // be current afterwards, -1 for none: in {7, 8, 3, 9} the value 3 is in row 2.
    QTest::newRow("current value at another position") << QList<int>{7, 8, 3, 9} << int(EntryKind) << 2;
    QTest::newRow("two matching: the later") << QList<int>{3, 6, 3} << int(EntryKind) << 2;
    QTest::newRow("no match: the first") << QList<int>{7, 8} << int(EntryKind) << 0;
    // Row 1 has the value 3, but as a CourseKind its key differs from the old one, so the choice
    // falls back to row 0.
    QTest::newRow("value matches, type does not") << QList<int>{7, 3} << int(CourseKind) << 0;
    QTest::newRow("empty: none current") << QList<int>() << int(EntryKind) << -1;
}

void TestTreeWidget::setChildItemsKeepsTheCurrentItemByKey()
{
    QFETCH(QList<int>, values);
    QFETCH(int, itemType);
    QFETCH(int, expectedRow);

    QTreeWidgetItem *parent = course(1);
    m_tree->setCurrentItem(parent->child(2));
    QCOMPARE(m_tree->currentKey(), Key(EntryKind, 3));
    // Made after the current item is set, so that the setup is not counted. The count below must
    // be exactly 0 or 1, which also rules out signals for items that are current only for a moment
    // during the refill.
    QSignalSpy currentChanged(m_tree, &QTreeWidget::currentItemChanged);

    m_tree->setChildItems(pairs(values), 0, parent, itemType);

    QCOMPARE(childValues(parent), values);
    if (expectedRow < 0) {
        QVERIFY(!m_tree->currentItem());
    } else {
        QCOMPARE(m_tree->currentItem(), parent->child(expectedRow));
        QCOMPARE(m_tree->currentText(), QStringLiteral("Item %1").arg(values.at(expectedRow)));
    }
    // The same item object staying current is no change; any other is signalled.
    QCOMPARE(currentChanged.count(), expectedRow == 2 ? 0 : 1);
}

void TestTreeWidget::setChildItemReusesOrAppends()
{
    QTreeWidgetItem *parent = course(2);
    // Row 1 exists, so its item is reused. It stays an EntryKind although CourseKind is asked for,
    // because the type of a QTreeWidgetItem is fixed when it is made. The last argument sends the
    // text to column 1, while the value 42 still goes to column 0.
    QTreeWidgetItem *reused = m_tree->setChildItem(parent, 1, QStringLiteral("Renamed"), 42, CourseKind, 1);
    QCOMPARE(reused, parent->child(1));
    QCOMPARE(reused->type(), int(EntryKind));
    QCOMPARE(reused->text(1), QStringLiteral("Renamed"));
    QCOMPARE(reused->data(0, Qt::UserRole).toInt(), 42);

    // Row 9 is past the end, so the item is appended as row 5 with no gap, and being new it does
    // take the type asked for.
    QTreeWidgetItem *appended = m_tree->setChildItem(parent, 9, QStringLiteral("New"), 43, CourseKind);
    QCOMPARE(parent->childCount(), 6);
    QCOMPARE(parent->child(5), appended);
    QCOMPARE(appended->type(), int(CourseKind));
    QCOMPARE(appended->text(0), QStringLiteral("New"));

    // A null parent stands for the top level.
    QTreeWidgetItem *topLevel = m_tree->setChildItem(nullptr, 5, QStringLiteral("Course 6"), 6, CourseKind);
    QCOMPARE(m_tree->topLevelItem(5), topLevel);
}

void TestTreeWidget::deleteChildren_data()
{
    QTest::addColumn<int>("keep");
    QTest::addColumn<QList<int>>("remaining");
    // keep counts the children left at the front: 0 and negative numbers remove all, and a number
    // above the child count removes none.
    QTest::newRow("keep 0") << 0 << QList<int>();
    QTest::newRow("keep -3") << -3 << QList<int>();
    QTest::newRow("keep 2") << 2 << QList<int>{1, 2};
    QTest::newRow("keep more than there are") << 9 << QList<int>{1, 2, 3, 4, 5};
}

void TestTreeWidget::deleteChildren()
{
    QFETCH(int, keep);
    QFETCH(QList<int>, remaining);
    // The branch has to come first: the second call works on the top level and, with keep 0,
    // removes course(3) itself. Courses have the same values 1 to 5 as entries, so one expected
    // list serves both.
    m_tree->deleteChildren(course(3), keep);
    QCOMPARE(childValues(course(3)), remaining);
    m_tree->deleteChildren(nullptr, keep);
    QCOMPARE(childValues(m_tree->invisibleRootItem()), remaining);
}

void TestTreeWidget::findingByKey()
{
    // Without a start item the whole tree is searched and the first match from the top wins, so
    // entry 3 is found under course(0). With a start item only that branch counts.
    QCOMPARE(m_tree->findItem(3, CourseKind), course(2));
    QCOMPARE(m_tree->findItem(3, EntryKind), course(0)->child(2));
    QCOMPARE(m_tree->findItem(3, EntryKind, course(4)), course(4)->child(2));
    QVERIFY(!m_tree->findItem(3, 7));
    QVERIFY(!m_tree->findItem(42, CourseKind));
    // The start item itself can be the match, but its siblings can't: course 3 is not found from
    // course(1), though it is in the tree.
    QCOMPARE(m_tree->findItemByKey(Key(CourseKind, 2), course(1)), course(1));
    QCOMPARE(m_tree->findItemByKey(Key(EntryKind, 5), course(1)), course(1)->child(4));
    QVERIFY(!m_tree->findItemByKey(Key(CourseKind, 3), course(1)));
}

void TestTreeWidget::keysAndCurrentItem()
{
    // The default value fills the value half of the key when there is no item, with type 0. The
    // static keyOfItem() gets its default as an argument instead, hence the 9 below.
    m_tree->setDefaultValue(-1);
    m_tree->setCurrentItem(nullptr);
    QCOMPARE(m_tree->currentKey(), Key(0, -1));
    QCOMPARE(m_tree->currentType(), 0);
    QCOMPARE(m_tree->currentText(), QString());
    QCOMPARE(m_tree->itemKey(nullptr), Key(0, -1));
    QCOMPARE(TTreeWidget::keyOfItem(nullptr, 0, 9), Key(0, 9));

    // Of the five entries with value 4 the one under course(0) becomes current. Its column 1 has
    // 103, and the column passed to currentKey() changes only the value, not the type.
    m_tree->setCurrentKey(Key(EntryKind, 4));
    QCOMPARE(m_tree->currentItem(), course(0)->child(3));
    QCOMPARE(m_tree->currentValue(1), 103);
    QCOMPARE(m_tree->currentKey(1), Key(EntryKind, 103));

    // Both calls below name the item that is already current. Qt itself would send no selection
    // signal for that, so each count shows that the widget sends one of its own.
    QSignalSpy selection(m_tree, &QTreeWidget::itemSelectionChanged);
    m_tree->setCurrentKey(Key(EntryKind, 4));
    QCOMPARE(selection.count(), 1);
    m_tree->setCurrentItemOrNotify(course(0)->child(3));
    QCOMPARE(selection.count(), 2);
    m_tree->setCurrentItemOrNotify(course(2));
    QCOMPARE(m_tree->currentItem(), course(2));

    // An unknown key leaves no current item rather than the previous one.
    m_tree->setCurrentKey(Key(EntryKind, 42));
    QVERIFY(!m_tree->currentItem());
}

void TestTreeWidget::expandedKeysRestoreTheOpenState()
{
    course(1)->setExpanded(true);
    course(3)->setExpanded(true);
    // The entry gets a child so that it has something to open.
    course(3)->child(0)->addChild(new QTreeWidgetItem(EntryKind));
    course(3)->child(0)->setExpanded(true);
    // A child of a collapsed item is found too.
    course(4)->child(1)->addChild(new QTreeWidgetItem(EntryKind));
    course(4)->child(1)->setExpanded(true);

    // Keys are not tied to item objects, so the set outlives the clear() below. They also don't
    // name the parent: Key(EntryKind, 2) comes from an open entry under course(4), which is itself
    // closed and not in the set.
    const QSet<Key> keys = m_tree->expandedKeys();
    QCOMPARE(keys, (QSet<Key>{Key(CourseKind, 2), Key(CourseKind, 4), Key(EntryKind, 1), Key(EntryKind, 2)}));

    m_tree->clear();
    // The courses come back in another order, and 6 is new. Rows 0 and 1, with values 4 and 2, are
    // in the set and open again; row 2 stays closed.
    m_tree->setChildItems(pairs({4, 2, 6}, QStringLiteral("Course %1")), 0, nullptr, CourseKind);
    for (int row = 0; row < m_tree->topLevelItemCount(); ++row) {
        QTreeWidgetItem *item = m_tree->topLevelItem(row);
        item->addChild(new QTreeWidgetItem(EntryKind));
        item->setExpanded(keys.contains(m_tree->itemKey(item, -1)));
    }
    QVERIFY(course(0)->isExpanded());
    QVERIFY(course(1)->isExpanded());
    QVERIFY(!course(2)->isExpanded());

    QTreeWidgetItem *deep = course(2)->child(0);
    // Opens the closed course above the entry. The null call after it has nothing to open and only
    // has to return.
    m_tree->expandParents(deep);
    QVERIFY(course(2)->isExpanded());
    m_tree->expandParents(nullptr);
}

void TestTreeWidget::singleClickExpands()
{
    clickItem(course(1));
    QVERIFY(course(1)->isExpanded());
    // A second click must leave the item open: a click opens but does not toggle.
    clickItem(course(1));
    QVERIFY(course(1)->isExpanded());

    // A double click: press, release, double click, release.
    for (QTreeWidgetItem *item : {course(0), course(1)}) {
        // One item starts closed and the other open, and both must end open, so the double click
        // may not close what the first click opened. The position is taken anew for each item,
        // since opening course(0) moves course(1) down.
        const QPoint centre = m_tree->visualItemRect(item).center();
        QTest::mouseClick(m_tree->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(m_tree->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseRelease(m_tree->viewport(), Qt::LeftButton, {}, centre);
        QVERIFY(item->isExpanded());
    }

    // Outside the tree column only when whole rows are selected.
    m_tree->setSelectionBehavior(QAbstractItemView::SelectItems);
    clickItem(course(2), 1);
    QVERIFY(!course(2)->isExpanded());
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    clickItem(course(2), 1);
    QVERIFY(course(2)->isExpanded());

    // A disabled item, and below a tree whose items are not expandable, must not open by a click.
    course(3)->setFlags(course(3)->flags() & ~Qt::ItemIsEnabled);
    clickItem(course(3));
    QVERIFY(!course(3)->isExpanded());
    m_tree->setItemsExpandable(false);
    clickItem(course(4));
    QVERIFY(!course(4)->isExpanded());
}

void TestTreeWidget::refusedCurrentChangeKeepsTheCurrentItem_data()
{
    QTest::addColumn<bool>("allow");
    QTest::newRow("allowed") << true;
    QTest::newRow("refused") << false;
}

void TestTreeWidget::refusedCurrentChangeKeepsTheCurrentItem()
{
    QFETCH(bool, allow);
    int asked = 0;
    // The slot answers through the bool reference, so it must run before the emit returns; a
    // direct connection ensures that. The flag has to arrive as true, so that a tree nobody
    // objects to changes freely.
    connect(m_tree, &TTreeWidget::scrapeCurrentItem, this, [&](bool &allowed) {
        ++asked;
        QVERIFY(allowed);
        allowed = allow;
    }, Qt::DirectConnection);
    // Changes made by code go through even when the slot refuses, as the refused row relies on
    // course(1) being current from here on. Only clicks and keys are turned down.
    m_tree->setCurrentItem(course(1));
    m_tree->setFocus();

    // A refused click must also not open the item it landed on.
    clickItem(course(3));
    QCOMPARE(m_tree->currentItem(), allow ? course(3) : course(1));
    QCOMPARE(course(3)->isExpanded(), allow);
    // Brings both data rows back to the same closed tree before the keys are tried.
    m_tree->collapseAll();

    m_tree->setCurrentItem(course(1));
    QTest::keyClick(m_tree, Qt::Key_Down);
    QCOMPARE(m_tree->currentItem(), allow ? course(2) : course(1));

    m_tree->setCurrentItem(course(1));
    // Keyboard search moves along while the text is typed, and "Course " fits several rows, so the
    // slot may be asked more than once. That is why the last check wants at least 3, one for each
    // kind of input.
    QTest::keyClicks(m_tree, QStringLiteral("Course 5"));
    QCOMPARE(m_tree->currentItem(), allow ? course(4) : course(1));
    QVERIFY(asked >= 3);
}

void TestTreeWidget::unselectedNeighbour_data()
{
    QTest::addColumn<QList<int>>("selectedRows");
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<int>("expectedValue");

    // expectedValue is the value of a child, its row plus 1, and 0 stands for the parent. With
    // rows 1 to 3 selected, row 4 is the first free one below and has value 5.
    QTest::newRow("middle three: the sibling below") << QList<int>{1, 2, 3} << 1 << 5;
    QTest::newRow("last two: nearest above") << QList<int>{3, 4} << 3 << 3;
    QTest::newRow("every sibling: the parent") << QList<int>{0, 1, 2, 3, 4} << 2 << 0;
    QTest::newRow("nothing selected: the current") << QList<int>() << 2 << 3;
}

void TestTreeWidget::unselectedNeighbour()
{
    QFETCH(QList<int>, selectedRows);
    QFETCH(int, currentRow);
    QFETCH(int, expectedValue);

    selectSiblings(course(2), selectedRows, currentRow);
    // The 0 is needed because the parent, course(2), has the value 3 itself, the same as its third
    // child.
    QTreeWidgetItem *expected = expectedValue ? course(2)->child(expectedValue - 1) : course(2);
    QCOMPARE(m_tree->unselectedNeighbour(), expected);
    // The key and the value to return to after a removal must describe the very item that
    // unselectedNeighbour() names.
    QCOMPARE(m_tree->keyAfterRemoval(), m_tree->itemKey(expected));
    QCOMPARE(m_tree->valueAfterRemoval(), m_tree->itemValue(expected));
}

void TestTreeWidget::selectedValuesAndKeys()
{
    m_tree->setDefaultValue(-5);
    m_tree->setCurrentItem(nullptr);
    QCOMPARE(m_tree->valueAfterRemoval(), -5);
    QCOMPARE(m_tree->keyAfterRemoval(), Key(0, -5));

    selectSiblings(course(0), {1, 3}, 1);
    // Two rows of two columns make four selected indexes, yet the lists below must name each row
    // once.
    QCOMPARE(m_tree->selectionModel()->selectedIndexes().size(), 4);
    QCOMPARE(m_tree->selectedValues(), (QList<int>{2, 4}));
    QCOMPARE(m_tree->selectedValues(1), (QList<int>{101, 103}));
    QCOMPARE(m_tree->selectedKeys(), (QVector<Key>{Key(EntryKind, 2), Key(EntryKind, 4)}));
    QCOMPARE(m_tree->selectedKeys(1), (QVector<Key>{Key(EntryKind, 101), Key(EntryKind, 103)}));

    // A current row outside the selection stands alone.
    m_tree->setCurrentItem(course(0)->child(4), 0, QItemSelectionModel::NoUpdate);
    // Without a column the answer is the current row alone, while asking for column 1 in the same
    // state gives an empty list.
    QCOMPARE(m_tree->selectedKeys(), (QVector<Key>{Key(EntryKind, 5)}));
    QCOMPARE(m_tree->selectedKeys(1), QVector<Key>());
}

void TestTreeWidget::takeSelectedItems_data()
{
    QTest::addColumn<QList<int>>("selectedRows");
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<int>("expectedCurrentValue");

    // Removing rows 1 and 2 makes row 3, value 4, current. -1 means that no item is left to be
    // current.
    QTest::newRow("below the current row") << QList<int>{1, 2} << 1 << 4;
    QTest::newRow("nearest above") << QList<int>{3, 4} << 4 << 3;
    QTest::newRow("every row: the top row") << QList<int>{0, 1, 2, 3, 4} << 2 << -1;
}

void TestTreeWidget::takeSelectedItems()
{
    QFETCH(QList<int>, selectedRows);
    QFETCH(int, currentRow);
    QFETCH(int, expectedCurrentValue);

    m_tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tree->setCurrentItem(course(currentRow), 0, QItemSelectionModel::NoUpdate);
    m_tree->clearSelection();
    QList<QTreeWidgetItem *> expectedTaken;
    for (int row : selectedRows) {
        course(row)->setSelected(true);
        expectedTaken.append(course(row));
    }

    const QList<QTreeWidgetItem *> taken = m_tree->takeSelectedItems();
    // The items must come back from top to bottom, the order in which they were selected above.
    QCOMPARE(taken, expectedTaken);
    QCOMPARE(m_tree->topLevelItemCount(), 5 - selectedRows.size());
    if (expectedCurrentValue < 0)
        QVERIFY(!m_tree->currentItem());
    else
        QCOMPARE(m_tree->currentKey(), Key(CourseKind, expectedCurrentValue));
    // Taken items no longer belong to the tree, so the caller has to delete them.
    qDeleteAll(taken);
}

void TestTreeWidget::rowHeightsAndColumns()
{
    const int role = Qt::UserRole + 4;
    course(0)->setExpanded(true);
    m_tree->refreshRowHeights(role);
    const int height = m_tree->visualItemRect(course(0)).height();
    QCOMPARE(course(0)->data(0, role).toInt(), height);
    // Only course(0) is open, so this entry shows that items in closed branches get a height as
    // well. The invisible root must not.
    QCOMPARE(course(4)->child(4)->data(0, role).toInt(), height);
    QVERIFY(!m_tree->invisibleRootItem()->data(0, role).isValid());

    m_tree->setHeaderLabels({QStringLiteral("Course"), QStringLiteral("A detail column with a long title")});
    // Measured in the font the header draws with.
    const int needed = QFontMetrics(m_tree->header()->font())
                           .horizontalAdvance(QStringLiteral("A detail column with a long title"))
                       + 6;
    // At 20 pixels the section is too narrow and grows to exactly the needed width; 40 pixels more
    // than needed is left alone, so fitting only ever widens.
    m_tree->header()->resizeSection(1, 20);
    m_tree->fitColumnToHeader(1);
    QCOMPARE(m_tree->header()->sectionSize(1), needed);
    m_tree->header()->resizeSection(1, needed + 40);
    m_tree->fitColumnToHeader(1);
    QCOMPARE(m_tree->header()->sectionSize(1), needed + 40);

    // QTreeView makes this method protected, but it is public in QAbstractItemView, hence the
    // cast. The cells of column 1 are empty, so the width must come from the header title.
    QVERIFY(static_cast<QAbstractItemView *>(m_tree)->sizeHintForColumn(1)
            >= QFontMetrics(m_tree->font()).horizontalAdvance(QStringLiteral("A detail column with a long title")) + 6);
    QCOMPARE(m_tree->sizeHint(), QSize(20, 20));
}

// Rows drawn by the HTML delegate grow when their text must wrap into a
// narrower width, deeper rows (by their level) more; a refresh stores the
// new heights and leaves unchanged ones alone.
void TestTreeWidget::refreshRowHeightsFollowsTheDelegate()
{
    const int heightRole = Qt::UserRole + 4;
    const int levelRole = Qt::UserRole + 2;
    TTreeWidget tree;
    // setItemDelegate() does not take ownership; the tree deletes the delegate as its parent.
    auto *delegate = new THtmlDelegate(2, &tree);
    delegate->levelRole = levelRole;
    delegate->indentation = 40;
    delegate->textWidth = 1200;
    tree.setItemDelegate(delegate);
    const QString words = QStringLiteral("Recognise the interval between two notes played one "
                                         "after the other");
    auto *top = new QTreeWidgetItem(&tree, {words});
    auto *child = new QTreeWidgetItem(top, {words});
    // Only the child gets a level; the top item has no data under this role, which reads as 0.
    child->setData(0, levelRole, 1);
    top->setExpanded(true);
    tree.resize(1300, 400);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));

    tree.refreshRowHeights(heightRole);
    const int wide = top->data(0, heightRole).toInt();
    QVERIFY(wide > 0);
    // At 1200 the words need no more lines in the child than in its parent, so the heights agree.
    // At 200 the child, one level deeper with an indentation of 40, has less room and becomes the
    // higher one.
    QCOMPARE(child->data(0, heightRole).toInt(), wide);

    delegate->textWidth = 200;
    // Changing the delegate's field does not touch the stored heights; they follow only with this
    // call.
    tree.refreshRowHeights(heightRole);
    const int narrow = top->data(0, heightRole).toInt();
    QVERIFY2(narrow > wide, qPrintable(QStringLiteral("%1 %2").arg(narrow).arg(wide)));
    QVERIFY(child->data(0, heightRole).toInt() > narrow);

    // From a start item only that branch is refreshed.
    delegate->textWidth = 1200;
    // The child returns to its wide height, while its parent keeps the narrow one although the
    // delegate would now give it less.
    tree.refreshRowHeights(heightRole, child);
    QCOMPARE(child->data(0, heightRole).toInt(), wide);
    QCOMPARE(top->data(0, heightRole).toInt(), narrow);
}

void TestTreeWidget::pictureShowsTheSelectionAcrossTheWholeRow()
{
    m_tree->setItemText(course(0), 1, QStringLiteral("Intervals"));
    m_tree->setItemText(course(1), 1, QStringLiteral("Chords and cadences"));
    course(1)->setExpanded(true);
    QTreeWidgetItem *entry = course(1)->child(2);
    m_tree->setCurrentItem(entry);
    const WidgetPicture picture(m_tree, QStringLiteral("treewidget"));
    const QColor highlight = m_tree->palette().color(QPalette::Highlight);
    const QRect row = m_tree->visualItemRect(entry);
    const int right = m_tree->viewport()->width() - 3;
    // From the branch and indent area to the last column.
    for (const int x : {2, row.left() - 2, right})
        QCOMPARE(picture.colourAt(m_tree->viewport(), QPoint(x, row.center().y())), highlight);
    // The row above, at the same x, must not be highlighted; otherwise a picture filled with that
    // colour would pass.
    const int above = m_tree->visualItemRect(course(1)->child(1)).center().y();
    QVERIFY(picture.colourAt(m_tree->viewport(), QPoint(2, above)) != highlight);
}

KORVEL_TEST_MAIN(TestTreeWidget)
#include "tst_treewidget.moc"
