/*
 * Clicks, types into and renders a table whose delegate centres check boxes, to check where a
 * click counts and where the box is drawn. init() builds a fresh 2 x 2 table for each test: column
 * 0 holds bare check boxes, and column 1 holds check boxes beside a text, which the delegate
 * leaves to its base class. Mouse events go to the viewport, at points taken from visualRect(),
 * which uses the same coordinates.
 */
#include "core/centeredcheckbox.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

class TestCenteredCheckBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void clickOnTheCentredBoxToggles();
    void clickBesideTheBoxDoesNothing();
    void spaceToggles();
    void tristateCycles();
    void doubleClickIsConsumedWithoutChange();
    void cellWithTextIsLeftToTheBase();
    void pictureShowsTheBoxCentred();

private:
    QPoint cellCentre(int row, int column) const;

    QTableWidget *m_table = nullptr;
};

void TestCenteredCheckBox::init()
{
    m_table = new QTableWidget(2, 2);
    m_table->setItemDelegate(new TCenteredCheckBox(m_table));
    m_table->horizontalHeader()->setDefaultSectionSize(120);
    for (int row = 0; row < 2; ++row) {
        auto *check = new QTableWidgetItem;
        // This replaces the default flags, and ItemIsEditable is left out, so the cells offer no
        // text editor that a click or key could open instead of toggling.
        check->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        // A table item has a check box only once a check state is set; the flag alone shows none.
        check->setCheckState(Qt::Unchecked);
        m_table->setItem(row, 0, check);
        auto *named = new QTableWidgetItem(QStringLiteral("Named %1").arg(row));
        named->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        named->setCheckState(Qt::Unchecked);
        m_table->setItem(row, 1, named);
    }
    m_table->resize(300, 120);
    m_table->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_table));
}

void TestCenteredCheckBox::cleanup()
{
    // The table has no parent, so it is deleted here. The next init() overwrites the pointer
    // before anything uses it again.
    delete m_table;
}

QPoint TestCenteredCheckBox::cellCentre(int row, int column) const
{
    return m_table->visualRect(m_table->model()->index(row, column)).center();
}

void TestCenteredCheckBox::clickOnTheCentredBoxToggles()
{
    QTest::mouseClick(m_table->viewport(), Qt::LeftButton, {}, cellCentre(0, 0));
    QCOMPARE(m_table->item(0, 0)->checkState(), Qt::Checked);
    QTest::mouseClick(m_table->viewport(), Qt::LeftButton, {}, cellCentre(0, 0));
    QCOMPARE(m_table->item(0, 0)->checkState(), Qt::Unchecked);
}

void TestCenteredCheckBox::clickBesideTheBoxDoesNothing()
{
    const QRect cell = m_table->visualRect(m_table->model()->index(0, 0));
    // The column is 120 pixels wide, so this point is more than 50 pixels from the centred box. It
    // lies at the left end, where the base delegate puts its indicator.
    QTest::mouseClick(m_table->viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 6, cell.center().y()));
    QCOMPARE(m_table->item(0, 0)->checkState(), Qt::Unchecked);
}

void TestCenteredCheckBox::spaceToggles()
{
    m_table->setCurrentCell(1, 0);
    // Key presses go to the table and act on its current cell, which is why that cell is set
    // first.
    QTest::keyClick(m_table, Qt::Key_Space);
    QCOMPARE(m_table->item(1, 0)->checkState(), Qt::Checked);
}

void TestCenteredCheckBox::tristateCycles()
{
    // The flag is added to the ones set in init(). Starting from unchecked, three clicks go
    // through partial and checked and end at the start again.
    m_table->item(0, 0)->setFlags(m_table->item(0, 0)->flags() | Qt::ItemIsUserTristate);
    const Qt::CheckState expected[] = {Qt::PartiallyChecked, Qt::Checked, Qt::Unchecked};
    for (Qt::CheckState state : expected) {
        QTest::mouseClick(m_table->viewport(), Qt::LeftButton, {}, cellCentre(0, 0));
        QCOMPARE(m_table->item(0, 0)->checkState(), state);
    }
}

void TestCenteredCheckBox::doubleClickIsConsumedWithoutChange()
{
    QTest::mouseDClick(m_table->viewport(), Qt::LeftButton, {}, cellCentre(0, 0));
    QCOMPARE(m_table->item(0, 0)->checkState(), Qt::Unchecked);
    QVERIFY(!m_table->isPersistentEditorOpen(m_table->item(0, 0)));
}

void TestCenteredCheckBox::cellWithTextIsLeftToTheBase()
{
    // The base delegate keeps the indicator at the left of a named cell.
    const QRect cell = m_table->visualRect(m_table->model()->index(0, 1));
    // In a named cell the centre holds no check box, so a click that would toggle column 0 has to
    // do nothing here.
    QTest::mouseClick(m_table->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(m_table->item(0, 1)->checkState(), Qt::Unchecked);
    QStyleOptionViewItem option;
    option.initFrom(m_table);
    option.rect = cell;
    // The two features tell the style that the item has both a check box and a text. With the cell
    // as its rectangle, the style then returns the box's place in viewport coordinates, and the
    // test need not assume any margin.
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    const QRect box = m_table->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator,
                                                       &option, m_table);
    QTest::mouseClick(m_table->viewport(), Qt::LeftButton, {}, box.center());
    QCOMPARE(m_table->item(0, 1)->checkState(), Qt::Checked);
}

void TestCenteredCheckBox::pictureShowsTheBoxCentred()
{
    m_table->item(0, 0)->setCheckState(Qt::Checked);
    const WidgetPicture picture(m_table, QStringLiteral("centeredcheckbox"));
    const QColor base = m_table->palette().color(QPalette::Base);
    // Cuts one cell out of the picture and returns the bounds of whatever differs from the
    // background. The result is relative to the cell, so its left edge is directly the gap on the
    // left.
    const auto ink = [&](int row, int column) {
        const QRect cell = m_table->visualRect(m_table->model()->index(row, column));
        return WidgetPicture::inkBounds(picture.part(m_table->viewport(), cell), base);
    };
    // The grid line takes the last pixel of the column, so a 120 pixel column leaves 119 for the
    // cell.
    const int cellWidth = m_table->columnWidth(0) - 1;
    const QRect box = ink(1, 0);
    QVERIFY(!box.isNull());
    // Compares the gaps on both sides. In a cell of 119, a box from 52 to 66 leaves 52 on the left
    // and 118 - 66 = 52 on the right. A box one pixel narrower cannot be centred exactly, hence
    // the tolerance of 1.
    QVERIFY2(qAbs(box.left() - (cellWidth - 1 - box.right())) <= 1,
             qPrintable(QStringLiteral("%1..%2 of %3").arg(box.left()).arg(box.right()).arg(cellWidth)));
    // A box beside a text stays at the left.
    QVERIFY(ink(1, 1).left() < cellWidth / 4);
}

KORVEL_TEST_MAIN(TestCenteredCheckBox)
#include "tst_centeredcheckbox.moc"
