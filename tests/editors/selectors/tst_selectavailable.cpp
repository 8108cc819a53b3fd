/*
 * Checks how TSelectAvailable moves items between its available and included lists, by buttons,
 * double clicks and setters. Most tests start from offerChords(), which offers five chords in
 * shuffled order, and then refer to rows by their sorted position. Each move removes an item from
 * one list and inserts it in text order in the other, so row numbers shift after every move. The
 * tests compare texts, values, current rows, button states and signals to see that these agree.
 */
#include "editors/selectors/selectavailable.h"
#include "support/testregistry.h"
#include "widgets/listwidget.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

// The available and included lists: both sorted by text wherever items
// come from, items moved by the buttons and by double clicks, the buttons
// enabled while their source list has items, the values read back in text
// order and the selector's own tooltip rule.
class TestSelectAvailable : public QObject
{
    Q_OBJECT

private slots:
    void newWidgetIsEmpty();
    void listsKeepTextOrder();
    void buttonsMoveTheCurrentItem();
    void doubleClicksMoveTheClickedItem();
    void includeWithNothingCurrent();
    void selectedValues_data();
    void selectedValues();
    void selectedTexts();
    void selectedValuesThroughTheSetterAnnounceTheRow();
    void titlesAndWidthLimit();
    void toolTips();
};

namespace {

// Gives null when no button has that name. Callers use the result unchecked, so btnInclude and
// btnExclude must keep their object names.
QToolButton *button(const TSelectAvailable &selector, const char *name)
{
    return selector.findChild<QToolButton *>(QLatin1String(name));
}

// Collects the texts in row order, so comparing the result also checks the sorting.
QStringList texts(const TListWidget *list)
{
    QStringList shown;
    for (int row = 0; row < list->count(); ++row)
        shown << list->item(row)->text();
    return shown;
}

// Five chords offered, added out of order.
void offerChords(TSelectAvailable &selector)
{
    // After sorting, the rows are 0 Augmented (9), 1 Diminished (3), 2 Dominant 7th (7), 3 Major
    // (1) and 4 Minor (5). The row numbers and values in the tests below rely on this table.
    selector.clear();
    selector.addItem(5, QStringLiteral("Minor"), false);
    selector.addItem(1, QStringLiteral("Major"), false);
    selector.addItem(9, QStringLiteral("Augmented"), false);
    selector.addItem(3, QStringLiteral("Diminished"), false);
    selector.addItem(7, QStringLiteral("Dominant 7th"), false);
    selector.selectAvailableRow(0);
}

void doubleClickRow(TListWidget *list, int row)
{
    // visualItemRect() uses viewport coordinates, so the clicks must go to the viewport and not to
    // the list itself.
    const QPoint centre = list->visualItemRect(list->item(row)).center();
    // The first click makes the row current, the second is the double click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
}

} // namespace

void TestSelectAvailable::newWidgetIsEmpty()
{
    TSelectAvailable selector;
    QCOMPARE(selector.objectName(), QStringLiteral("formSelectAvailable"));
    QCOMPARE(selector.availableList()->count(), 0);
    QCOMPARE(selector.includedList()->count(), 0);
    QVERIFY(!button(selector, "btnInclude")->isEnabled());
    QVERIFY(!button(selector, "btnExclude")->isEnabled());
    QVERIFY(button(selector, "btnInclude")->text().isEmpty());
    QCOMPARE(button(selector, "btnInclude")->property("style").toString(),
             QStringLiteral("btnTool"));
    QCOMPARE(selector.findChild<QLabel *>(QStringLiteral("availableLabel"))->property("style"),
             QVariant(QStringLiteral("widgetHeading")));
    QCOMPARE(selector.availableTitle(), QStringLiteral("Available"));
    QCOMPARE(selector.selectedTitle(), QStringLiteral("Included"));
    // A row that does not exist gives the value 0, and a value that is not in the list gives row
    // -1. A returned 0 alone therefore cannot be told from an item whose value is 0.
    QCOMPARE(selector.selectedValueAt(0), 0);
    QCOMPARE(selector.availableValueAt(-1), 0);
    QCOMPARE(selector.selectedRowOfValue(1), -1);
}

void TestSelectAvailable::listsKeepTextOrder()
{
    TSelectAvailable selector;
    offerChords(selector);
    // The last argument true places the item directly in the included list.
    selector.addItem(2, QStringLiteral("Sus4"), true);
    selector.addItem(4, QStringLiteral("Half diminished"), true);
    QCOMPARE(texts(selector.availableList()),
             (QStringList{"Augmented", "Diminished", "Dominant 7th", "Major", "Minor"}));
    // "Sus4" was added first but comes second, so the included list sorts as well.
    QCOMPARE(texts(selector.includedList()), (QStringList{"Half diminished", "Sus4"}));
    QVERIFY(button(selector, "btnInclude")->isEnabled());
    QVERIFY(button(selector, "btnExclude")->isEnabled());
    // Row 3 is Major, whose value is 1. In the included list below, value 2 is "Sus4" at row 1.
    QCOMPARE(selector.availableValueAt(3), 1);
    QCOMPARE(selector.selectedRowOfValue(2), 1);
    selector.clear();
    QCOMPARE(selector.availableList()->count() + selector.includedList()->count(), 0);
    QVERIFY(!button(selector, "btnInclude")->isEnabled());
    QVERIFY(!button(selector, "btnExclude")->isEnabled());
}

void TestSelectAvailable::buttonsMoveTheCurrentItem()
{
    TSelectAvailable selector;
    offerChords(selector);
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    QSignalSpy includedRows(&selector, &TSelectAvailable::selectedRowChanged);

    // Row 3 is Major. Once it has moved, row 0 is still Augmented, because the rows above the
    // removed one do not shift.
    selector.availableList()->setCurrentRow(3);
    QTest::mouseClick(button(selector, "btnInclude"), Qt::LeftButton);
    selector.availableList()->setCurrentRow(0);
    QTest::mouseClick(button(selector, "btnInclude"), Qt::LeftButton);
    // "Augmented" went in front of "Major" and became the current row.
    QCOMPARE(texts(selector.includedList()), (QStringList{"Augmented", "Major"}));
    QCOMPARE(selector.includedList()->currentRow(), 0);
    // The last signal has to carry the same row as currentRow(), so that a listener ends up in
    // step with the list.
    QCOMPARE(includedRows.last().first().toInt(), 0);
    // Values follow the order of the texts: Augmented is 9 and Major is 1.
    QCOMPARE(selector.selectedValues(), (QList<int>{9, 1}));
    QVERIFY(button(selector, "btnExclude")->isEnabled());

    // Excluding puts it back at its place among the available ones.
    selector.includedList()->setCurrentRow(1);
    QTest::mouseClick(button(selector, "btnExclude"), Qt::LeftButton);
    QCOMPARE(texts(selector.availableList()),
             (QStringList{"Diminished", "Dominant 7th", "Major", "Minor"}));
    // Only Augmented is left, since Major was at row 1 and went back between Dominant 7th and
    // Minor.
    QCOMPARE(selector.selectedValues(), QList<int>{9});

    // The include button is disabled once nothing is left to include.
    selector.setSelectedValues({1, 3, 5, 7, 9});
    QVERIFY(!button(selector, "btnInclude")->isEnabled());
    selector.excludeAll();
    QVERIFY(!button(selector, "btnExclude")->isEnabled());
    // excludeAll() returns all five chords, so nothing was lost on the way.
    QCOMPARE(selector.availableList()->count(), 5);
}

void TestSelectAvailable::doubleClicksMoveTheClickedItem()
{
    TSelectAvailable selector;
    offerChords(selector);
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    QSignalSpy includedRows(&selector, &TSelectAvailable::selectedRowChanged);
    // Row 4 is Minor, the last one, so taking it leaves the other rows unchanged and row 1 below
    // is still Diminished.
    doubleClickRow(selector.availableList(), 4);
    doubleClickRow(selector.availableList(), 1);
    QCOMPARE(texts(selector.includedList()), (QStringList{"Diminished", "Minor"}));
    // Diminished sorts in front of Minor, so the item just moved is current at row 0.
    QCOMPARE(selector.includedList()->currentRow(), 0);
    QCOMPARE(includedRows.last().first().toInt(), 0);
    // Row 1 of the included list is Minor, which goes back and brings the available list from
    // three to four.
    doubleClickRow(selector.includedList(), 1);
    QCOMPARE(texts(selector.includedList()), QStringList{"Diminished"});
    QCOMPARE(selector.availableList()->count(), 4);
}

void TestSelectAvailable::includeWithNothingCurrent()
{
    TSelectAvailable selector;
    offerChords(selector);
    // Row -1 clears the current item. The include button stays enabled because the list still has
    // items, so the click reaches the selector and must move nothing.
    selector.availableList()->setCurrentRow(-1);
    QTest::mouseClick(button(selector, "btnInclude"), Qt::LeftButton);
    QCOMPARE(selector.includedList()->count(), 0);
    QCOMPARE(selector.availableList()->count(), 5);
}

void TestSelectAvailable::selectedValues_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QList<int>>("stored");
    // 5 is Minor, 1 is Major and 9 is Augmented, so text order turns 5, 1, 9 into 9, 1, 5.
    QTest::newRow("text order, not given order") << QList<int>{5, 1, 9} << QList<int>{9, 1, 5};
    // No item has the value 42 or -1, and these are skipped without affecting the 7.
    QTest::newRow("values not offered left out") << QList<int>{7, 42, -1} << QList<int>{7};
    QTest::newRow("duplicates once") << QList<int>{3, 3} << QList<int>{3};
    QTest::newRow("empty excludes all") << QList<int>{} << QList<int>{};
}

void TestSelectAvailable::selectedValues()
{
    QFETCH(QList<int>, values);
    TSelectAvailable selector;
    offerChords(selector);
    // What was included before goes back first.
    selector.setSelectedValues({1, 3, 5});
    // The new values replace the earlier ones instead of adding to them. With 7, 42 and -1 the
    // earlier 1, 3 and 5 must be gone, leaving just 7.
    selector.setSelectedValues(values);
    QTEST(selector.selectedValues(), "stored");
    // The two lists together always hold the five offered chords, so an item is neither lost nor
    // doubled by a move.
    QCOMPARE(selector.availableList()->count() + selector.includedList()->count(), 5);
    QCOMPARE(button(selector, "btnExclude")->isEnabled(), selector.includedList()->count() > 0);
    // No data row includes more than three chords, so something is always left to include.
    QVERIFY(button(selector, "btnInclude")->isEnabled());
}

void TestSelectAvailable::selectedTexts()
{
    TSelectAvailable selector;
    offerChords(selector);
    // Texts match whatever their case, and "Seventh", which is not the text of any item, is
    // ignored.
    selector.setSelectedTexts({"MINOR", "augmented", "Seventh"});
    // The old entry shows that selectedTexts() replaces the contents of the list passed in and
    // does not append to them.
    QStringList out{"stale"};
    selector.selectedTexts(out);
    QCOMPARE(out, (QStringList{"Augmented", "Minor"}));
    QCOMPARE(selector.selectedValues(), (QList<int>{9, 5}));
}

void TestSelectAvailable::selectedValuesThroughTheSetterAnnounceTheRow()
{
    TSelectAvailable selector;
    offerChords(selector);
    QSignalSpy includedRows(&selector, &TSelectAvailable::selectedRowChanged);
    QSignalSpy availableRows(&selector, &TSelectAvailable::availableRowChanged);
    selector.setSelectedValues({5, 3});
    QVERIFY(!includedRows.isEmpty());
    // Diminished (3) sorts before Minor (5), and the setter leaves the first included row current
    // and announces it.
    QCOMPARE(includedRows.last().first().toInt(), 0);
    QCOMPARE(selector.includedList()->currentRow(), 0);
    // Augmented, Dominant 7th and Major are still available, so row 2 is the last valid one.
    selector.selectAvailableRow(2);
    QCOMPARE(availableRows.last().first().toInt(), 2);
}

void TestSelectAvailable::titlesAndWidthLimit()
{
    TSelectAvailable selector;
    selector.setProperty("availableTitle", QStringLiteral("Scales"));
    selector.setProperty("selectedTitle", QStringLiteral("In the level"));
    // The label shows the title with two spaces on either side, while the title getters return it
    // without them.
    QCOMPARE(selector.findChild<QLabel *>(QStringLiteral("availableLabel"))->text(),
             QStringLiteral("  Scales  "));
    QCOMPARE(selector.property("selectedTitle").toString(), QStringLiteral("In the level"));
    selector.setTableMaxWidth(150);
    QCOMPARE(selector.availableList()->maximumWidth(), 150);
    QCOMPARE(selector.includedList()->maximumWidth(), 150);
    // Zero and negative widths mean no limit. Both lists go back to Qt's largest widget size,
    // undoing the 150 set above, while tableMaxWidth() still returns the number that was given.
    for (const int unlimited : {0, -4}) {
        selector.setTableMaxWidth(unlimited);
        QCOMPARE(selector.availableList()->maximumWidth(), QWIDGETSIZE_MAX);
        QCOMPARE(selector.includedList()->maximumWidth(), QWIDGETSIZE_MAX);
        QCOMPARE(selector.tableMaxWidth(), unlimited);
    }
}

void TestSelectAvailable::toolTips()
{
    const QString longText = QStringLiteral("Dominant seventh with a flat ninth"); // 34
    const QString mediumText = QStringLiteral("Minor major seventh chord"); // 25
    TSelectAvailable selector;
    QCOMPARE(selector.toolTipLength(), 30);
    selector.addItem(1, longText, false);
    selector.addItem(2, mediumText, true);
    selector.addItem(3, QStringLiteral("Major"), false);
    // Finds an item's tooltip in whichever list holds it now, trying the available list first. The
    // value must be in one of the two, as the item is used without a check.
    const auto tip = [&selector](int value) {
        TListWidget *list = selector.availableList();
        int row = list->rowOfValue(value);
        if (row < 0) {
            list = selector.includedList();
            row = list->rowOfValue(value);
        }
        return list->item(row)->toolTip();
    };
    // 34 characters exceed the default length of 30, so the whole text becomes the tooltip, while
    // the five letters of "Major" get none.
    QCOMPARE(tip(1), longText);
    QCOMPARE(tip(3), QString());
    // Changing the length updates items that are already in the lists: 34 is below 40, so the
    // tooltip goes away.
    selector.setToolTipLength(40);
    QCOMPARE(tip(1), QString());
    selector.setToolTipLength(25);
    QCOMPARE(tip(1), longText);
    // A text of exactly the set length also gets a tooltip, as 25 characters at a length of 25
    // show.
    QCOMPARE(tip(2), mediumText);
    QCOMPARE(tip(3), QString());
    // Zero switches the tooltips off instead of giving one to every item.
    selector.setToolTipLength(0);
    QCOMPARE(tip(1), QString());
    QCOMPARE(tip(2), QString());
    // Moved items take the lists' own long-text rule again.
    selector.setSelectedValues({1});
    // The item is now in the included list and has a tooltip again although the length is still 0,
    // so setToolTipLength(0) does not last for items moved later.
    QVERIFY(!tip(1).isEmpty());
}

KORVEL_TEST_MAIN(TestSelectAvailable)
#include "tst_selectavailable.moc"
