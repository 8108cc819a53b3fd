/*
 * Exercises TComboBox, a combo box whose items carry an int beside their text, and
 * TIntTextDelegate, which edits table cells through such a box. The cases fill a box, act on it,
 * then compare its values, its current index and what the signal spies caught. A spy is created
 * after the first fill, so it counts only what the step under test emits. Cases that send key or
 * wheel events to a shown widget, or grab its pixels, wait for the window to be exposed first.
 * Each case builds its own widgets, so no state passes between them.
 */
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "widgets/combobox.h"
#include "widgets/inttextdelegate.h"

#include <QSignalSpy>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTest>

namespace {

// The text follows from the value, so a test can predict it: 8 becomes "Choice 8". Equal values
// stay separate items, in the given order.
QList<TIntText> pairs(const QList<int> &values)
{
    QList<TIntText> items;
    for (int value : values)
        items.append(TIntText(value, QStringLiteral("Choice %1").arg(value)));
    return items;
}

// The loop stays inside the box, so the fallback -99 is not expected; if it did turn up, the
// comparison would fail, as no expected list holds it.
QList<int> valuesOf(const TComboBox &combo)
{
    QList<int> values;
    for (int index = 0; index < combo.count(); ++index)
        values.append(combo.valueAt(index, -99));
    return values;
}

// Counts the wheel events that reach it.
class TWheelCounter : public QWidget
{
public:
    int wheels = 0;

protected:
    // Qt offers a wheel event that a child leaves unaccepted to its parent, which is how an event
    // meant for the combo would be counted here.
    void wheelEvent(QWheelEvent *event) override
    {
        ++wheels;
        event->accept();
    }
};

} // namespace

class TestComboBox : public QObject
{
    Q_OBJECT

private slots:
    void setItemsMakesAnItemCurrent_data();
    void setItemsMakesAnItemCurrent();
    void refillReusesItemsAndEmitsNothing();
    void lookUpsTakeTheFirstItemCarryingAValue();
    void setCurrentValueWithoutMatchLeavesNoItemCurrent();
    void currentIndexChangesAreEmittedTwice();
    void textItemsCarryTheirPositions();
    void noneItem_data();
    void noneItem();
    void valuesByPosition();
    void wheelChangesNothing();
    void delegateEditsACellThroughACombo();
    void pictureShowsTheWholeCurrentText();
};

void TestComboBox::setItemsMakesAnItemCurrent_data()
{
    QTest::addColumn<int>("currentBefore");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("selectValue");
    QTest::addColumn<int>("expectedIndex");

    // With nothing to make current the index is -1, although 7 was current before.
    QTest::newRow("empty list") << 7 << QList<int>() << 0 << -1;
    // Here selectValue equals the third argument of setItems(), 0, and the box keeps the value
    // that was current: 7 is found again at index 2.
    QTest::newRow("current value kept at another position") << 7 << QList<int>{1, 2, 7} << 0 << 2;
    QTest::newRow("current value gone: item 0") << 7 << QList<int>{1, 2} << 0 << 0;
    // A selectValue that differs from the third argument wins over the old current value: 2 sits
    // at index 1.
    QTest::newRow("selected value") << 7 << QList<int>{1, 2, 3} << 2 << 1;
    // Filling takes the last match, index 2 of {4, 5, 4}, whereas the look-ups tested further down
    // take the first.
    QTest::newRow("later of two items carrying it") << 7 << QList<int>{4, 5, 4} << 4 << 2;
}

void TestComboBox::setItemsMakesAnItemCurrent()
{
    QFETCH(int, currentBefore);
    QFETCH(QList<int>, values);
    QFETCH(int, selectValue);
    QFETCH(int, expectedIndex);

    TComboBox combo;
    // Puts currentBefore at index 1, between 3 and 9, so the row that keeps 7 has to find it at
    // index 2 and cannot pass by keeping the old index.
    combo.setItems(pairs({3, currentBefore, 9}), currentBefore, 0);
    QCOMPARE(combo.currentValue(-1), currentBefore);

    QCOMPARE(combo.setItems(pairs(values), selectValue, 0), expectedIndex);
    QCOMPARE(combo.currentIndex(), expectedIndex);
    QCOMPARE(valuesOf(combo), values);
}

void TestComboBox::refillReusesItemsAndEmitsNothing()
{
    TComboBox combo;
    // Makes the last of five items current. The refill below has three items, so both index 4 and
    // value 5 are gone and the box must move to index 0 without emitting.
    combo.setItems(pairs({1, 2, 3, 4, 5}), 5, 0);
    // QOverload names the int signal, since Qt 5 also has a QString overload and a bare member
    // pointer would be ambiguous.
    QSignalSpy changed(&combo, QOverload<int>::of(&QComboBox::currentIndexChanged));
    QSignalSpy changedInt(&combo, &TComboBox::currentIndexChangedInt);

    QCOMPARE(combo.setItems({TIntText(11, QStringLiteral("Eleven")), TIntText(12, QStringLiteral("Twelve")),
                             TIntText(13, QStringLiteral("Thirteen"))},
                            0, 0),
             0);
    QCOMPARE(combo.count(), 3);
    QCOMPARE(combo.itemText(2), QStringLiteral("Thirteen"));
    QCOMPARE(valuesOf(combo), (QList<int>{11, 12, 13}));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(changedInt.count(), 0);
    // Signals and updates must be on after a refill, or the box would stay silent or stop
    // repainting.
    QVERIFY(!combo.signalsBlocked());
    QVERIFY(combo.updatesEnabled());
}

void TestComboBox::lookUpsTakeTheFirstItemCarryingAValue()
{
    TComboBox combo;
    // The fill chooses the later 6, at index 2, so the move to index 0 by setCurrentValue() is
    // visible.
    QCOMPARE(combo.setItems(pairs({6, 8, 6}), 6, 0), 2);
    combo.setCurrentValue(6);
    QCOMPARE(combo.currentIndex(), 0);
    // Goes back to the later 6, or selectValue() would have nothing to change.
    combo.setCurrentIndex(2);
    QCOMPARE(combo.selectValue(6), 0);
    QCOMPARE(combo.indexOfValue(6), 0);
    QCOMPARE(combo.indexOfValue(42), -1);
    QCOMPARE(combo.indexOfValueOrFirst(42), 0);
    QCOMPARE(combo.valueName(8), QStringLiteral("Choice 8"));
    QCOMPARE(combo.valueName(42), QString());

    // Only the first item carrying the value is renamed; a value that no item carries, such as 42
    // below, adds no item.
    combo.replaceValueName(6, QStringLiteral("Sixth"));
    QCOMPARE(combo.itemText(0), QStringLiteral("Sixth"));
    QCOMPARE(combo.itemText(2), QStringLiteral("Choice 6"));
    combo.replaceValueName(42, QStringLiteral("Nothing"));
    QCOMPARE(combo.count(), 3);

    // An empty box has no first item to fall back on, so both calls give -1.
    TComboBox empty;
    QCOMPARE(empty.indexOfValueOrFirst(1), -1);
    QCOMPARE(empty.selectValue(1), -1);
}

void TestComboBox::setCurrentValueWithoutMatchLeavesNoItemCurrent()
{
    TComboBox combo;
    combo.setItems(pairs({1, 2, 3}), 2, 0);
    QSignalSpy changedInt(&combo, &TComboBox::currentIndexChangedInt);

    // Without a match the box ends with no current item. currentValue() then returns the caller's
    // fallback, and the move from index 1 to -1 is emitted once.
    combo.setCurrentValue(42);
    QCOMPARE(combo.currentIndex(), -1);
    QCOMPARE(combo.currentValue(-5), -5);
    QCOMPARE(changedInt.count(), 1);
    QCOMPARE(changedInt.first().first().toInt(), -1);

    // selectValue() differs from setCurrentValue() here: without a match it goes to item 0, and
    // that change is emitted too.
    QCOMPARE(combo.selectValue(42), 0);
    QCOMPARE(changedInt.last().first().toInt(), 0);
}

void TestComboBox::currentIndexChangesAreEmittedTwice()
{
    TComboBox combo;
    combo.setItems(pairs({1, 2, 3}), 1, 0);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    QSignalSpy changed(&combo, QOverload<int>::of(&QComboBox::currentIndexChanged));
    QSignalSpy changedInt(&combo, &TComboBox::currentIndexChangedInt);

    // Down moves from index 0 to 1. The value becomes 2, while the signal carries the index 1.
    QTest::keyClick(&combo, Qt::Key_Down);
    QCOMPARE(combo.currentValue(0), 2);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changedInt.count(), 1);
    QCOMPARE(changedInt.first().first().toInt(), 1);
}

void TestComboBox::textItemsCarryTheirPositions()
{
    TComboBox combo;
    const QStringList texts = {QStringLiteral("Slow"), QStringLiteral("Medium"), QStringLiteral("Fast")};
    QCOMPARE(combo.setTextItems(texts, 2, -1), 2);
    QCOMPARE(valuesOf(combo), (QList<int>{0, 1, 2}));
    // Passing -1 both as the selection and as the third argument asks for no particular item, so
    // value 2 stays current.
    QCOMPARE(combo.setTextItems(texts, -1, -1), 2);
    // The value is the position: after dropping the first text, value 2 is gone.
    QCOMPARE(combo.setTextItems(texts.mid(1), -1, -1), 0);
    QCOMPARE(combo.currentText(), QStringLiteral("Medium"));
}

void TestComboBox::noneItem_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QList<bool>>("shows");
    QTest::addColumn<int>("noneValue");
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("shown twice: one entry") << QList<int>{1, 2} << QList<bool>{true, true} << -1
                                            << QList<int>{-1, 1, 2};
    QTest::newRow("shown then hidden") << QList<int>{1, 2} << QList<bool>{true, false} << -1
                                       << QList<int>{1, 2};
    // The first value is 1, not -1, so hiding the none item must not remove a real entry.
    QTest::newRow("hiding another first value") << QList<int>{1, 2} << QList<bool>{false} << -1
                                                << QList<int>{1, 2};
    // An empty box already answers firstValueIs(0) with true, as valuesByPosition() checks, and
    // showing a none item of value 0 leaves it empty.
    QTest::newRow("empty box reads 0") << QList<int>() << QList<bool>{true} << 0 << QList<int>();
}

void TestComboBox::noneItem()
{
    QFETCH(QList<int>, values);
    QFETCH(QList<bool>, shows);
    QFETCH(int, noneValue);
    QFETCH(QList<int>, expected);

    TComboBox combo;
    combo.setItems(pairs(values), 2, 0);
    for (bool show : shows)
        combo.setNoneItem(show, noneValue);
    QCOMPARE(valuesOf(combo), expected);
    // Runs only where a none item should exist. It stands first with an empty text and has become
    // current, although value 2 was current before.
    if (shows.last() && !expected.isEmpty()) {
        QCOMPARE(combo.currentIndex(), 0);
        QCOMPARE(combo.currentText(), QString());
        QVERIFY(combo.firstValueIs(noneValue));
    }
}

void TestComboBox::valuesByPosition()
{
    TComboBox combo;
    QVERIFY(combo.firstValueIs(0));
    combo.setItems(pairs({4, 5}), 0, 0);
    // A negative position returns the fallback, while one past the end returns 0 whatever the
    // fallback is.
    QCOMPARE(combo.valueAt(-1, 5), 5);
    QCOMPARE(combo.valueAt(7, 5), 0);
    combo.setValueAt(1, 50);
    QCOMPARE(combo.valueAt(1, 0), 50);
    // Writing to position -1 changes no item.
    combo.setValueAt(-1, 60);
    QCOMPARE(valuesOf(combo), (QList<int>{4, 50}));
    // QComboBox::addItem() without data stores no value; such an item reads as 0, not as the
    // fallback 9.
    combo.addItem(QStringLiteral("No value"));
    QCOMPARE(combo.valueAt(2, 9), 0);
}

void TestComboBox::wheelChangesNothing()
{
    TWheelCounter page;
    auto *combo = new TComboBox(&page);
    combo->setItems(pairs({1, 2, 3}), 2, 0);
    page.resize(200, 80);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QSignalSpy changedInt(combo, &TComboBox::currentIndexChangedInt);

    const QPoint centre = combo->rect().center();
    // One step up and one down could cancel out, so a second step down follows: a box that obeyed
    // the wheel would go 2, 1, 2, 3 and fail the check for 2.
    for (int delta : {120, -120, -120}) {
        QWheelEvent wheel(centre, combo->mapToGlobal(centre), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &wheel);
        // An accepted event is not offered to the parent, so page.wheels stays 0.
        QVERIFY(wheel.isAccepted());
    }
    QCOMPARE(combo->currentValue(0), 2);
    QCOMPARE(changedInt.count(), 0);
    QCOMPARE(page.wheels, 0);
}

void TestComboBox::delegateEditsACellThroughACombo()
{
    QTableWidget table(2, 1);
    auto *delegate = new TIntTextDelegate(&table);
    QVERIFY(delegate->items().isEmpty());
    delegate->setItems(pairs({10, 20, 30}));
    table.setItemDelegate(delegate);
    auto *cell = new QTableWidgetItem(QStringLiteral("Choice 20"));
    // The number lives in Qt::UserRole and the shown text in the item itself; the delegate has to
    // keep the two in step.
    cell->setData(Qt::UserRole, 20);
    table.setItem(0, 0, cell);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));

    table.setCurrentCell(0, 0);
    table.editItem(cell);
    auto *editor = table.findChild<TComboBox *>();
    QVERIFY(editor);
    QCOMPARE(editor->currentValue(0), 20);

    QTest::keyClick(editor, Qt::Key_Down);
    QCOMPARE(editor->currentValue(0), 30);
    QTest::keyClick(editor, Qt::Key_Return);
    // Retries while the event loop runs, since the commit after Return may arrive later than the
    // key event.
    QTRY_COMPARE(cell->data(Qt::UserRole).toInt(), 30);
    QCOMPARE(cell->text(), QStringLiteral("Choice 30"));

    // A cell whose value no pair carries: no item current, value 0 written.
    cell->setData(Qt::UserRole, 99);
    // This box has no parent and is handed straight to the delegate's two transfer methods, hence
    // the delete at the end.
    auto *combo = new TComboBox;
    combo->setItems(pairs({10, 20}), 10, 0);
    delegate->setEditorData(combo, table.model()->index(0, 0));
    QCOMPARE(combo->currentIndex(), -1);
    delegate->setModelData(combo, table.model(), table.model()->index(0, 0));
    QCOMPARE(cell->data(Qt::UserRole).toInt(), 0);
    QCOMPARE(cell->text(), QString());
    delete combo;
}

void TestComboBox::pictureShowsTheWholeCurrentText()
{
    QWidget page;
    auto *combo = new TComboBox(&page);
    combo->setItems({TIntText(1, QStringLiteral("Treble clef")), TIntText(2, QStringLiteral("Bass clef"))},
                    2, 0);
    combo->setGeometry(10, 10, 180, combo->sizeHint().height());
    page.resize(200, 50);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const WidgetPicture picture(&page, QStringLiteral("combobox"));
    QCOMPARE(combo->currentText(), QStringLiteral("Bass clef"));
    // The text, in the field left of the arrow, ends before the field does.
    QStyleOptionComboBox option;
    // Repeats the state the combo would be drawn with, so that the style returns the real
    // rectangle of its text field.
    option.initFrom(combo);
    option.editable = false;
    option.currentText = combo->currentText();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo);
    const QImage shown = picture.part(combo, field);
    // The pixel at the right end of the field, at mid-height, serves as background; whatever
    // differs from it counts as text.
    const QRect text = WidgetPicture::inkBounds(shown, shown.pixelColor(shown.width() - 1, shown.height() / 2));
    QVERIFY(!text.isNull());
    // Demands at least the width of a space between the text and the end of the field.
    QVERIFY(text.right() + combo->fontMetrics().horizontalAdvance(QLatin1Char(' ')) < field.width());
    // Not shortened: as wide as the whole text.
    QVERIFY(qAbs(text.width() - combo->fontMetrics().boundingRect(combo->currentText()).width()) <= 2);
}

// The moc include after this line is needed because the Q_OBJECT class is defined in a source
// file, not in a header.
KORVEL_TEST_MAIN(TestComboBox)
#include "tst_combobox.moc"
