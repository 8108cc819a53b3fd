/*
 * Drives a shown TCheckBoxList, including the functions it shares with TListWidget, and reads back
 * rows, values, check marks, tooltips and signals. init() builds a fresh five-row list before a
 * test function or data row runs and cleanup() deletes it afterwards, so tests share the pointer
 * m_list but no widget state. Expected numbers mix rows, counted from 0, with item values, which
 * start at 1 in the default list: value 3 sits in row 2. Mouse tests go through click() or send
 * events to the viewport, which needs the list laid out and exposed first.
 */
#include "support/outsiderichtext.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "widgets/checkboxlist.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

namespace {

// The text is derived from the value, so {5, 9} gives "Item 5" and "Item 9", and a value listed
// twice gives two rows that look alike.
QList<TIntText> pairs(const QList<int> &values)
{
    QList<TIntText> items;
    for (int value : values)
        items.append(TIntText(value, QStringLiteral("Item %1").arg(value)));
    return items;
}

// No test here uses -99 as an item value, so if valueAt() falls back to it, the comparison with
// the expected list fails.
QList<int> valuesOf(const TListWidget &list)
{
    QList<int> values;
    for (int row = 0; row < list.count(); ++row)
        values.append(list.valueAt(row, -99));
    return values;
}

} // namespace

// Q_OBJECT in a .cpp file is the reason for the moc include at the end. Slots ending in _data
// supply the rows for the slot of the same name.
class TestListWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void setItemsMakesARowCurrent_data();
    void setItemsMakesARowCurrent();
    void setItemsReusesRowsAndKeepsCheckMarksByValue();
    void refillsAndCheckingEmitNothing();
    void setCheckedValuesSelectsTheFirstChecked();
    void renamingAnItemReportsItsState();
    void longTextsShowThemselvesAsToolTip_data();
    void longTextsShowThemselvesAsToolTip();
    void toolTipOfMarkupShowsItAsTyped_data();
    void toolTipOfMarkupShowsItAsTyped();
    void lookUpsByValueAndText();
    void neighbourValue_data();
    void neighbourValue();
    void selectedValuesAndMultiRowSelection();
    void moveItemAndHiding();

    void clickChecksAndSecondClickUnchecks();
    void clickOnAnotherCheckedItemOnlySelects();
    void clickOnPartlyCheckedCurrentItemChecks();
    void clicksOnlySelectWithoutCheckOnClickOrWhenDisabled();
    void userChangesAreReported();
    void draggingDoesNotExtendTheSelection();

    void pictureShowsSelectionAndCheckStates();

private:
    void click(int row, Qt::MouseButton button = Qt::LeftButton);

    // The list has no parent, so this fixture owns it; the pointer is valid between init() and
    // cleanup().
    TCheckBoxList *m_list = nullptr;
};

void TestListWidget::init()
{
    m_list = new TCheckBoxList;
    m_list->resize(220, 200);
    // The last argument makes the rows checkable. No item carries value 0, and there was no
    // current row before, so row 0 becomes current.
    m_list->setItems(pairs({1, 2, 3, 4, 5}), 0, 0, true);
    m_list->show();
    // Row rectangles and simulated clicks depend on a laid-out window, so the tests wait for it
    // here.
    QVERIFY(QTest::qWaitForWindowExposed(m_list));
}

void TestListWidget::cleanup()
{
    delete m_list;
    m_list = nullptr;
}

void TestListWidget::click(int row, Qt::MouseButton button)
{
    // visualItemRect() answers in viewport coordinates, so the click has to go to the viewport and
    // not to the list itself. With the list 220 wide, a row's centre is near x = 110 and the click
    // lands near 150.
    const QRect rect = m_list->visualItemRect(m_list->item(row));
    // On the text, away from the check indicator at the left.
    QTest::mouseClick(m_list->viewport(), button, {}, QPoint(rect.center().x() + 40, rect.center().y()));
}

void TestListWidget::setItemsMakesARowCurrent_data()
{
    // currentBefore is a row of the default list, while selectValue is an item value; 0 and -1
    // serve as values that match no row.
    QTest::addColumn<int>("currentBefore");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("selectValue");
    QTest::addColumn<int>("expectedRow");

    // With no rows there is nothing to make current, so setItems() returns -1.
    QTest::newRow("empty list") << 2 << QList<int>() << 0 << -1;
    // Row 2 of the default list carries value 3, and the new list has 3 at row 2.
    QTest::newRow("current value kept at another row") << 2 << QList<int>{9, 8, 3} << 0 << 2;
    QTest::newRow("current value gone: row 0") << 2 << QList<int>{9, 8, 7} << 0 << 0;
    QTest::newRow("no current row: row 0") << -1 << QList<int>{9, 8} << 0 << 0;
    // Value 3 was current and is now at row 0, but the asked-for 9 at row 2 takes precedence.
    QTest::newRow("selected value wins over current") << 2 << QList<int>{3, 8, 9} << 9 << 2;
    // Value 4 is at rows 0 and 2; the search settles on the last match, row 2.
    QTest::newRow("later of two rows carrying it") << 0 << QList<int>{4, 7, 4, 6} << 4 << 2;
    // The last match also decides when nothing is selected by value: row 1 carried 2, which is now
    // at rows 0 and 2.
    QTest::newRow("current value twice: later row") << 1 << QList<int>{2, 5, 2} << -1 << 2;
}

void TestListWidget::setItemsMakesARowCurrent()
{
    QFETCH(int, currentBefore);
    QFETCH(QList<int>, values);
    QFETCH(int, selectValue);
    QFETCH(int, expectedRow);

    // This has to come before the refill, because setItems() looks for the value of the row that
    // is current when it is called.
    m_list->setCurrentRow(currentBefore);
    QCOMPARE(m_list->setItems(pairs(values), selectValue, 0, true), expectedRow);
    QCOMPARE(m_list->currentRow(), expectedRow);
    QCOMPARE(valuesOf(*m_list), values);
    if (expectedRow < 0)
        QVERIFY(!m_list->currentItem());
}

void TestListWidget::setItemsReusesRowsAndKeepsCheckMarksByValue()
{
    // Values 3 and 5 are rows 2 and 4. After the refill 5 is in row 0, which was unchecked before,
    // so the marks follow the values and not the rows.
    m_list->setCheckedValues({3, 5});
    QListWidgetItem *firstRow = m_list->item(0);

    m_list->setItems(pairs({5, 9, 3}), 0, 0, true);

    QCOMPARE(m_list->count(), 3);
    // The same item object must serve row 0 after the refill, now with the new text and value.
    QCOMPARE(m_list->item(0), firstRow);
    QCOMPARE(m_list->item(0)->text(), QStringLiteral("Item 5"));
    // checkedValues() lists values from the top row down, hence 5 before 3.
    QCOMPARE(m_list->checkedValues(), (QList<int>{5, 3}));
    QVERIFY(!m_list->isValueChecked(9));

    // Refilled without check boxes, the rows lose the checkable flag.
    m_list->setItems(pairs({5, 9}), 0, 0, false);
    QVERIFY(!TListWidget::hasFlag(m_list->item(1), Qt::ItemIsUserCheckable));
}

void TestListWidget::refillsAndCheckingEmitNothing()
{
    QSignalSpy selected(m_list, &TCheckBoxList::itemSelected);
    QSignalSpy toggled(m_list, &TCheckBoxList::itemToggled);
    QSignalSpy currentRow(m_list, &QListWidget::currentRowChanged);

    // Moving the current row from code may emit, so the spies are cleared before the part that
    // must stay silent.
    m_list->setCurrentRow(1);
    selected.clear();
    currentRow.clear();

    // Value 9 is at row 3, so the current row moves from 1 to 3 during this call, yet not even the
    // base class signal currentRowChanged may come out.
    m_list->setItems(pairs({7, 2, 8, 9, 10, 11}), 9, 0, true);
    QCOMPARE(m_list->currentRow(), 3);
    QCOMPARE(currentRow.count(), 0);
    // From here on the currentRow spy is no longer compared; these calls are held to silence on
    // itemSelected and itemToggled.
    m_list->setRowChecked(0, true);
    m_list->setValueChecked(9, true);
    m_list->checkAll();
    m_list->uncheckAll();
    m_list->hideAll();
    m_list->showAll();
    m_list->addItem(QStringLiteral("Added"), 12, true, true);
    m_list->clear();

    QCOMPARE(selected.count(), 0);
    QCOMPARE(toggled.count(), 0);
}

void TestListWidget::setCheckedValuesSelectsTheFirstChecked()
{
    QSignalSpy selected(m_list, &TCheckBoxList::itemSelected);
    QSignalSpy toggled(m_list, &TCheckBoxList::itemToggled);
    m_list->setCurrentRow(0);
    selected.clear();

    // The unknown 99 is ignored and the order given does not matter: rows 1 and 3 get checked, and
    // row 1, the first of them, becomes current with a single itemSelected(1).
    m_list->setCheckedValues({4, 99, 2});
    QCOMPARE(m_list->checkedValues(), (QList<int>{2, 4}));
    QCOMPARE(m_list->currentRow(), 1);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.first().first().toInt(), 1);
    QCOMPARE(toggled.count(), 0);

    // With nothing checked there is no first checked row, and the current row goes to 0.
    m_list->setCheckedValues({});
    QCOMPARE(m_list->firstCheckedRow(), -1);
    QCOMPARE(m_list->currentRow(), 0);
}

void TestListWidget::renamingAnItemReportsItsState()
{
    m_list->setValueChecked(3, true);
    QSignalSpy toggled(m_list, &TCheckBoxList::itemToggled);
    // Value 3 is in row 2, so the reports must name row 2 and its unchanged state, checked. How
    // many reports arrive is left open; that there is one at least is not.
    m_list->setValueText(3, QStringLiteral("Renamed"));
    QVERIFY(!toggled.isEmpty());
    for (const QList<QVariant> &arguments : qAsConst(toggled)) {
        QCOMPARE(arguments.at(0).toInt(), 2);
        QCOMPARE(arguments.at(1).toBool(), true);
    }
    QCOMPARE(m_list->valueText(3), QStringLiteral("Renamed"));

    toggled.clear();
    // No row carries 42, so nothing changes and nothing is reported.
    m_list->setValueText(42, QStringLiteral("Nobody"));
    QCOMPARE(toggled.count(), 0);
}

void TestListWidget::longTextsShowThemselvesAsToolTip_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("expected");
    // The limit is 20 characters unless set otherwise, and a text of exactly that length already
    // counts as long.
    QTest::newRow("19 characters") << 19 << QString();
    QTest::newRow("20 characters") << 20 << QString(20, QLatin1Char('x'));
    QTest::newRow("21 characters") << 21 << QString(21, QLatin1Char('x'));
}

void TestListWidget::longTextsShowThemselvesAsToolTip()
{
    QFETCH(int, length);
    QFETCH(QString, expected);
    const QString text(length, QLatin1Char('x'));

    // The text arrives by three routes, setItems(), setItemText() and setValueText(), and the
    // tooltip must keep up with each of them, including its removal for a short text.
    m_list->setItems({TIntText(1, text)}, 0, 0);
    QCOMPARE(m_list->item(0)->toolTip(), expected);
    m_list->setItemText(m_list->item(0), QStringLiteral("short"));
    QCOMPARE(m_list->item(0)->toolTip(), QString());
    m_list->setValueText(1, text);
    QCOMPARE(m_list->item(0)->toolTip(), expected);

    // A new limit applies to rows already in the list. Zero turns the tooltips off altogether
    // instead of giving one to every text.
    m_list->setToolTipLength(0);
    QCOMPARE(m_list->item(0)->toolTip(), QString());
    // With a limit of 5 even the 19-character text gets a tooltip, so the comparison is with the
    // text and not with the expected column.
    m_list->setToolTipLength(5);
    QCOMPARE(m_list->item(0)->toolTip(), text);
}

namespace {

// The toolkit's tooltip window while it shows.
QLabel *shownToolTip()
{
    // QToolTip gives no access to its label, so it is found by the object name Qt gives it.
    // Visibility counts too, since a closed label can linger until its deferred deletion.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("qtooltip_label") && widget->isVisible())
            return qobject_cast<QLabel *>(widget);
    }
    return nullptr;
}

} // namespace

// A long name from outside that looks like rich text: its tooltip, shown by
// the view's own tooltip event, shows it as typed and no picture it names.
void TestListWidget::toolTipOfMarkupShowsItAsTyped_data()
{
    // Kept for the whole run: the rows name its picture.
    static const TOutsideRichText outside;
    // The string must agree with the name in QFETCH of the test body, which Qt Test looks up at
    // run time.
    outside.addNameRows("name");
}

void TestListWidget::toolTipOfMarkupShowsItAsTyped()
{
    QFETCH(QString, name);
    // A low limit set before the items arrive lets short names get a tooltip too.
    m_list->setToolTipLength(5);
    m_list->setItems({TIntText(1, name)}, 0, 0);
    m_list->resize(300, 200);
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list));
    const QPoint at = m_list->visualItemRect(m_list->item(0)).center();
    // The view finds the item from the local position and places the tip by the global one, so
    // both must describe the same point.
    QHelpEvent help(QEvent::ToolTip, at, m_list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(m_list->viewport(), &help);
    QLabel *tip = nullptr;
    // The assignment inside the condition keeps the label that the polling finally found.
    QTRY_VERIFY((tip = shownToolTip()) != nullptr);
    QTextDocument shown;
    // Reading the text back through an HTML document gives what a reader sees: an escaped tag
    // returns as typed characters, while a live tag would vanish and make the comparison fail.
    shown.setHtml(tip->text());
    QCOMPARE(shown.toPlainText(), name);
    QVERIFY(!TOutsideRichText::showsRed(tip->grab().toImage()));
    QToolTip::hideText();
}

void TestListWidget::lookUpsByValueAndText()
{
    // A value without a row still gets a text made from its number.
    QCOMPARE(m_list->valueText(7), QStringLiteral("Value 7"));
    // The search by text ignores case: "item 4" finds "Item 4" in row 3.
    QCOMPARE(m_list->rowOfText(QStringLiteral("item 4")), 3);
    QCOMPARE(m_list->rowOfText(QStringLiteral("nothing")), -1);
    // The OrFirst variants fall back to row 0, as selectValue() does for an unknown value; the
    // plain search answers -1.
    QCOMPARE(m_list->rowOfTextOrFirst(QStringLiteral("nothing")), 0);
    QCOMPARE(m_list->rowOfValueOrFirst(42), 0);
    QCOMPARE(m_list->valueAt(9, -5), -5);
    QCOMPARE(m_list->selectValue(4), 3);
    QCOMPARE(m_list->currentValue(-1), 4);
    QCOMPARE(m_list->currentText(), QStringLiteral("Item 4"));
    QCOMPARE(m_list->selectValue(42), 0);

    // This item belongs to no list, so it has no row; a null item is accepted and treated the same
    // way.
    QListWidgetItem outsider(QStringLiteral("Outsider"));
    QCOMPARE(m_list->rowOfItem(&outsider), -1);
    QCOMPARE(m_list->rowOfItem(nullptr), -1);
    QCOMPARE(TListWidget::itemValue(nullptr, 6), 6);
    QVERIFY(!TListWidget::isItemChecked(nullptr));

    // In an empty list there is no first row either, so the fallbacks give -1 instead of 0.
    m_list->clear();
    QCOMPARE(m_list->rowOfValueOrFirst(1), -1);
    QCOMPARE(m_list->selectValue(1), -1);
    QCOMPARE(m_list->currentValue(-3), -3);
    QCOMPARE(m_list->currentText(), QString());
    QCOMPARE(m_list->selectFirstChecked(), -1);
}

void TestListWidget::neighbourValue_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");

    QTest::newRow("middle row: the one below") << QList<int>{1, 2, 3} << 2 << 3;
    QTest::newRow("last row: the one above") << QList<int>{1, 2, 3} << 3 << 2;
    QTest::newRow("only row: no value") << QList<int>{1} << 1 << -1;
    // Below value 2 stands -1, which equals the fallback passed in and so counts as no value; the
    // answer is 1 from the row above.
    QTest::newRow("below carries no value: above") << QList<int>{1, 2, -1} << 2 << 1;
    // 42 has no row, so the search starts at current row 0 and takes the 2 below it.
    QTest::newRow("absent value: from the current row") << QList<int>{1, 2, 3} << 42 << 2;
}

void TestListWidget::neighbourValue()
{
    QFETCH(QList<int>, values);
    QFETCH(int, value);
    QFETCH(int, expected);
    // Selecting the first value fixes row 0 as current, which the absent-value case relies on.
    // values.first() needs a list that is not empty.
    m_list->setItems(pairs(values), values.first(), -2);
    QCOMPARE(m_list->neighbourValue(value, -1), expected);
}

void TestListWidget::selectedValuesAndMultiRowSelection()
{
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setCurrentRow(1);
    QVERIFY(!m_list->isMultiRowSelection());
    QCOMPARE(m_list->selectedValues(0), (QList<int>{2}));

    // setSelected() adds row 3 to the selection and leaves row 1 in it, giving values 2 and 4.
    m_list->item(3)->setSelected(true);
    QVERIFY(m_list->isMultiRowSelection());
    QCOMPARE(m_list->selectedValues(0), (QList<int>{2, 4}));

    // Clearing the selection leaves the current row in place, so selectedValues() must not fall
    // back to that row.
    m_list->clearSelection();
    QVERIFY(!m_list->isMultiRowSelection());
    QCOMPARE(m_list->selectedValues(0), QList<int>());
}

void TestListWidget::moveItemAndHiding()
{
    // The target row counts after the item is taken out: without 1 the list is 2, 3, 4, 5, and
    // inserting at row 3 puts it between 4 and 5.
    m_list->moveItem(0, 3);
    QCOMPARE(valuesOf(*m_list), (QList<int>{2, 3, 4, 1, 5}));
    m_list->moveItem(2, 2);
    QCOMPARE(valuesOf(*m_list), (QList<int>{2, 3, 4, 1, 5}));

    m_list->hideAll();
    for (int row = 0; row < m_list->count(); ++row)
        QVERIFY(m_list->item(row)->isHidden());
    m_list->showAll();
    QVERIFY(!m_list->item(4)->isHidden());
}

void TestListWidget::clickChecksAndSecondClickUnchecks()
{
    QSignalSpy selected(m_list, &TCheckBoxList::itemSelected);
    QSignalSpy toggled(m_list, &TCheckBoxList::itemToggled);

    // One click on an unchecked row that is not current does both things: it makes the row current
    // and checks it.
    click(2);
    QCOMPARE(m_list->currentRow(), 2);
    QVERIFY(m_list->isRowChecked(2));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.last().first().toInt(), 2);
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(toggled.last(), (QList<QVariant>{2, true}));

    // The row is already current now, so further clicks flip its mark without another
    // itemSelected.
    click(2);
    QVERIFY(!m_list->isRowChecked(2));
    QCOMPARE(toggled.last(), (QList<QVariant>{2, false}));

    click(2);
    QVERIFY(m_list->isRowChecked(2));
    QCOMPARE(selected.count(), 1);
}

void TestListWidget::clickOnAnotherCheckedItemOnlySelects()
{
    m_list->setCheckedValues({1, 4});
    m_list->setCurrentRow(0);

    // Row 3 is checked but not current. The click just moves there, so it takes a further click to
    // uncheck it.
    click(3);
    QCOMPARE(m_list->currentRow(), 3);
    QVERIFY(m_list->isRowChecked(3));
    QVERIFY(m_list->isRowChecked(0));

    // A right click makes the row current but never changes a check box.
    click(1, Qt::RightButton);
    QCOMPARE(m_list->currentRow(), 1);
    QVERIFY(!m_list->isRowChecked(1));
}

void TestListWidget::clickOnPartlyCheckedCurrentItemChecks()
{
    // A partly checked row does not count as checked, so clicking it as the current row completes
    // the mark instead of removing it.
    m_list->item(1)->setCheckState(Qt::PartiallyChecked);
    QVERIFY(!m_list->isRowChecked(1));
    m_list->setCurrentRow(1);
    click(1);
    QCOMPARE(m_list->item(1)->checkState(), Qt::Checked);
}

void TestListWidget::clicksOnlySelectWithoutCheckOnClickOrWhenDisabled()
{
    m_list->setToggleOnClick(false);
    QVERIFY(!m_list->toggleOnClick());
    // Two clicks cover both paths: the first makes the row current, the second hits the current
    // row.
    click(2);
    click(2);
    QCOMPARE(m_list->currentRow(), 2);
    QCOMPARE(m_list->checkedValues(), QList<int>());

    // Toggling is switched on again so that the disabled state alone accounts for the missing
    // check mark.
    m_list->setToggleOnClick(true);
    m_list->setEnabled(false);
    click(3);
    QCOMPARE(m_list->checkedValues(), QList<int>());
}

void TestListWidget::userChangesAreReported()
{
    QSignalSpy toggled(m_list, &TCheckBoxList::itemToggled);
    m_list->setCurrentRow(4);
    // Keys go to the list itself, unlike mouse events. Space checks the current row and is
    // reported once, like a click.
    QTest::keyClick(m_list, Qt::Key_Space);
    QVERIFY(m_list->isRowChecked(4));
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(toggled.last(), (QList<QVariant>{4, true}));
}

void TestListWidget::draggingDoesNotExtendTheSelection()
{
    m_list->setToggleOnClick(false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    const QPoint from = m_list->visualItemRect(m_list->item(0)).center();
    const QPoint to = m_list->visualItemRect(m_list->item(3)).center();
    QTest::mousePress(m_list->viewport(), Qt::LeftButton, {}, from);
    // The move names no button as its cause but the left one as held, which is what makes it a
    // drag for the view. Plain extended selection would take in rows 0 to 3 here; the result must
    // stay at value 1.
    QMouseEvent move(QEvent::MouseMove, to, m_list->viewport()->mapToGlobal(to), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_list->viewport(), &move);
    QTest::mouseRelease(m_list->viewport(), Qt::LeftButton, {}, to);
    QCOMPARE(m_list->selectedValues(0), (QList<int>{1}));
}

void TestListWidget::pictureShowsSelectionAndCheckStates()
{
    m_list->setItems({TIntText(1, QStringLiteral("Major second")),
                      TIntText(2, QStringLiteral("Minor third")),
                      TIntText(3, QStringLiteral("Perfect fourth")),
                      TIntText(4, QStringLiteral("A rather long name of an interval"))},
                     0, 0, true);
    m_list->setCheckedValues({2, 3});
    // Set after setCheckedValues(), which decides the marks for the list as a whole.
    m_list->item(0)->setCheckState(Qt::PartiallyChecked);
    const WidgetPicture picture(m_list, QStringLiteral("checkboxlist"));
    const auto row = [&](int index) {
        return picture.part(m_list->viewport(), m_list->visualItemRect(m_list->item(index)));
    };
    // The first checked row is the selected one.
    const QColor highlight = m_list->palette().color(QPalette::Highlight);
    QVERIFY(WidgetPicture::shows(row(1), highlight));
    QVERIFY(!WidgetPicture::shows(row(0), highlight));
    QVERIFY(!WidgetPicture::shows(row(2), highlight));
    // Partly checked, checked and unchecked boxes look different.
    const int boxWidth = m_list->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 4;
    const auto box = [&](int index) { return row(index).copy(0, 0, boxWidth, row(index).height()); };
    // Row 1 is left out of these comparisons: its highlight would make it differ whatever its box
    // looked like.
    QVERIFY(box(0) != box(2));
    QVERIFY(box(0) != box(3));
    QVERIFY(box(2) != box(3));
}

KORVEL_TEST_MAIN(TestListWidget)
#include "tst_listwidget.moc"
