/*
 * Opens the number and date editors in a shown QTableView, changes the value, commits with Return
 * and reads the result back from the model. Each test has a model and view of its own and finds
 * the editor among the viewport's children once edit() has created it.
 */
#include "core/datecalendardelegate.h"
#include "core/spinboxdelegate.h"
#include "support/testregistry.h"

#include <QDateEdit>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

// The number and date editors of table cells, opened and committed through
// a real table view.
class TestCellDelegates : public QObject
{
    Q_OBJECT

private slots:
    void spinBoxKeepsItsRange();
    void dateEditOpensACalendar();
};

void TestCellDelegates::spinBoxKeepsItsRange()
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), 4);
    QTableView view;
    view.setModel(&model);
    // A view does not take ownership of its delegate, so the delegate gets the view as parent to
    // be deleted with it.
    view.setItemDelegate(new TSpinBoxDelegate(1, 10, &view));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    view.edit(model.index(0, 0));
    auto *editor = view.viewport()->findChild<QSpinBox *>();
    QVERIFY(editor);
    QCOMPARE(editor->minimum(), 1);
    QCOMPARE(editor->maximum(), 10);
    QCOMPARE(editor->value(), 4);

    // A number above the range is refused as it is typed.
    editor->selectAll();
    // The 7 is accepted, and the 3 that would make it 73 is dropped. So 7 is committed, not the
    // maximum of 10.
    QTest::keyClicks(editor, QStringLiteral("73"));
    QTest::keyClick(editor, Qt::Key_Return);
    // Return commits through a queued call, so the model changes only after the event loop has
    // run; a plain comparison here could still see the 4.
    QTRY_COMPARE(model.data(model.index(0, 0)).toInt(), 7);
}

void TestCellDelegates::dateEditOpensACalendar()
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), QDate(2024, 3, 15));
    QTableView view;
    view.setModel(&model);
    view.setItemDelegate(new TDateCalendarDelegate(&view));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    view.edit(model.index(0, 0));
    auto *editor = view.viewport()->findChild<QDateEdit *>();
    QVERIFY(editor);
    QVERIFY(editor->calendarPopup());
    QCOMPARE(editor->date(), QDate(2024, 3, 15));

    editor->setDate(QDate(2024, 4, 1));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(model.data(model.index(0, 0)).toDate(), QDate(2024, 4, 1));
}

KORVEL_TEST_MAIN(TestCellDelegates)
#include "tst_celldelegates.moc"
