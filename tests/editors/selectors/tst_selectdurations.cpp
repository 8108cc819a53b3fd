#include "editors/selectors/durationsheader.h"
#include "editors/selectors/selectdurations.h"
#include "editors/selectors/selectdurationsgridcontroller.h"
#include "core/skinning.h"
#include "notation/view/notationduration.h"
#include "support/testregistry.h"
#include "widgets/tablewidget.h"

#include <QHeaderView>
#include <QTest>

namespace {

// Durations written as short texts: the code, a dot per dot, "r" for a
// rest, "t" for a triplet and "c" followed by the companion's index, such
// as "4.c3" or "8r".
using Texts = QStringList;

TDuration durationOf(const QString &text)
{
    int at = 0;
    while (at < text.size() && text.at(at).isDigit())
        ++at;
    TDuration duration(text.left(at).toInt(), 0, false);
    for (; at < text.size(); ++at) {
        const QChar ch = text.at(at);
        if (ch == QLatin1Char('.')) {
            ++duration.dotted;
        } else if (ch == QLatin1Char('r')) {
            duration.rest = true;
        } else if (ch == QLatin1Char('t')) {
            duration.tupletBase = duration.duration;
            duration.tupletLeft = 3;
            duration.tupletRight = 2;
        } else if (ch == QLatin1Char('c')) {
            duration.companionIndex = text.mid(at + 1).toInt();
            break;
        }
    }
    return duration;
}

QList<TDuration> durationsOf(const Texts &texts)
{
    QList<TDuration> out;
    for (const QString &text : texts)
        out.append(durationOf(text));
    return out;
}

// The companion index is left out: it belongs to the available list.
Texts textsOf(const QList<TDuration> &durations)
{
    Texts out;
    for (const TDuration &duration : durations) {
        QString text = QString::number(duration.duration) + QString(duration.dotted, '.');
        if (duration.rest)
            text += QLatin1Char('r');
        if (duration.tupletBase > 0)
            text += QLatin1Char('t');
        out.append(text);
    }
    return out;
}

// Every value from the breve to the thirty-second, plain, dotted and
// double dotted, as notes and as rests: one for each of the 42 cells.
Texts everyCell()
{
    Texts out;
    for (const QString &rest : {QString(), QStringLiteral("r")}) {
        for (int dots = 0; dots <= 2; ++dots) {
            for (const char *code : {"5", "1", "2", "4", "8", "16", "32"})
                out.append(QLatin1String(code) + QString(dots, '.') + rest);
        }
    }
    return out;
}

const Texts plainNotes{"5", "1", "2", "4", "8", "16", "32"};

bool isCheckCell(const QTableWidgetItem *item)
{
    return item && (item->flags() & Qt::ItemIsUserCheckable) && (item->flags() & Qt::ItemIsEnabled);
}

bool isChecked(const QTableWidgetItem *item)
{
    return isCheckCell(item) && item->checkState() == Qt::Checked;
}

int checkCellCount(const QTableWidget *table)
{
    int count = 0;
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column)
            count += isCheckCell(table->item(row, column)) ? 1 : 0;
    }
    return count;
}

struct SelectorWindow
{
    SelectorWindow()
    {
        selector.resize(520, 320);
        selector.show();
        QVERIFY(QTest::qWaitForWindowExposed(&selector));
    }

    QTableWidgetItem *cell(const QString &text) const { return selector.cellOf(durationOf(text)); }

    void click(const QString &text) const
    {
        TTableWidget *table = selector.table();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table->visualItemRect(cell(text)).center());
    }

    Texts stored() const
    {
        QList<TDuration> out;
        selector.store(out);
        return textsOf(out);
    }

    TSelectDurations selector;
};

} // namespace

// The durations selectors: the cells that offered durations get, the
// durations a selection checks and store reports, the companion rule, the
// click rule, the heading toggles and the value pictures of the headings.
class TestSelectDurations : public QObject
{
    Q_OBJECT

private slots:
    void loadThenStore_data();
    void loadThenStore();
    void everyOfferedValueHasItsCell();
    void hiddenRestsAreIgnored();
    void headerShowsOnePicturePerColumn();
    void clickChecksAtOnceAndUnchecksOnlyTheCurrentCell();
    void companionIsCheckedOneWayOnly();
    void headingDoubleClickFollowsTheFirstCell();
    void cornerDoubleClickTogglesEverything();
    void controllerHidesRowsWithoutDurations();
    void controllerHeadingClickChecksUnlessAllAreChecked();
};

void TestSelectDurations::loadThenStore_data()
{
    QTest::addColumn<Texts>("available");
    QTest::addColumn<Texts>("selected");
    QTest::addColumn<Texts>("stored");
    QTest::newRow("nothing checked") << everyCell() << Texts() << Texts();
    // Row by row, column by column, whatever the order of the selection.
    QTest::newRow("cell order") << everyCell() << Texts{"8r", "32", "4.", "5"}
                                << Texts{"5", "32", "4.", "8r"};
    QTest::newRow("not offered") << plainNotes << Texts{"2.", "4r", "4"} << Texts{"4"};
    QTest::newRow("no cell for a sixty-fourth or three dots")
        << everyCell() << Texts{"64", "4...", "16"} << Texts{"16"};
    // A tuplet checks the cell of its value; store gives the offered one.
    QTest::newRow("tuplet") << everyCell() << Texts{"8t"} << Texts{"8"};
    QTest::newRow("selected twice") << plainNotes << Texts{"2", "2"} << Texts{"2"};
    // Two offered durations on one cell: the later one is the cell's.
    QTest::newRow("later offer wins") << Texts{"4t", "4"} << Texts{"4"} << Texts{"4"};
    // The selection's companions are checked with it, one step only.
    QTest::newRow("companion of a selected duration")
        << Texts{"4.c1", "8c2", "16"} << Texts{"4."} << Texts{"8", "4."};
    QTest::newRow("companion not offered as a cell")
        << Texts{"4.c1", "64"} << Texts{"4."} << Texts{"4."};
    QTest::newRow("companion index out of the list")
        << Texts{"4.c7", "8"} << Texts{"4."} << Texts{"4."};
}

void TestSelectDurations::loadThenStore()
{
    QFETCH(Texts, available);
    QFETCH(Texts, selected);
    QFETCH(Texts, stored);
    SelectorWindow window;
    window.selector.load(durationsOf(available), durationsOf(selected));
    QCOMPARE(window.stored(), stored);

    TTableWidget table;
    TSelectDurationsGridController controller(&table);
    controller.load(durationsOf(available), durationsOf(selected));
    QList<TDuration> out{durationOf("1")};
    controller.store(out);
    QCOMPARE(textsOf(out), stored);
}

void TestSelectDurations::everyOfferedValueHasItsCell()
{
    SelectorWindow window;
    TTableWidget *table = window.selector.table();
    window.selector.load(durationsOf(everyCell()), {});
    QCOMPARE(checkCellCount(table), 42);
    // The cell's value is the duration's place in the offered list.
    const Texts all = everyCell();
    for (int k = 0; k < all.size(); ++k) {
        const QTableWidgetItem *item = window.cell(all.at(k));
        QVERIFY2(item, qPrintable(all.at(k)));
        QCOMPARE(item->data(Qt::UserRole).toInt(), k);
        QCOMPARE(table->row(item), k / 7);
        QCOMPARE(table->column(item), k % 7);
    }
    QCOMPARE(window.cell("64"), nullptr);
    QCOMPARE(window.cell("4..."), nullptr);
    QCOMPARE(table->verticalHeaderItem(2)->text(), QStringLiteral("Double dotted note"));

    // Offering fewer values again leaves the others inactive; the rest rows
    // stay on show.
    window.selector.load(durationsOf(plainNotes), {});
    QCOMPARE(checkCellCount(table), 7);
    QCOMPARE(window.cell("8r")->flags(), Qt::NoItemFlags);
    QVERIFY(!window.cell("8r")->data(Qt::CheckStateRole).isValid());
    QVERIFY(!table->isRowHidden(4));
    QVERIFY(window.selector.showRests());
}

void TestSelectDurations::hiddenRestsAreIgnored()
{
    SelectorWindow window;
    window.selector.setShowRests(false);
    QVERIFY(!window.selector.showRests());
    for (int row = 3; row < 6; ++row)
        QVERIFY(window.selector.table()->isRowHidden(row));
    window.selector.load(durationsOf(everyCell()), durationsOf({"4", "4r", "8.r"}));
    QCOMPARE(checkCellCount(window.selector.table()), 21);
    QCOMPARE(window.cell("4r"), nullptr);
    QCOMPARE(window.stored(), Texts{"4"});
}

void TestSelectDurations::headerShowsOnePicturePerColumn()
{
    SelectorWindow window;
    TDurationsHeader *header = window.selector.header();
    QCOMPARE(window.selector.table()->horizontalHeader(), header);
    QCOMPARE(header->zoom(), 60);
    const QList<int> codes{5, 1, 2, 4, 8, 16, 32};
    for (int column = 0; column < 7; ++column) {
        const TNotationDuration *picture = header->picture(column);
        QVERIFY(picture);
        QCOMPARE(picture->duration(), codes.at(column));
        QCOMPARE(picture->dots(), 0);
        QVERIFY(!picture->size().isEmpty());
        // Painted: shown inside its section, clear of the section's foot.
        QTRY_VERIFY(picture->isVisible());
        const int left = header->sectionViewportPosition(column);
        const QRect section(left, 0, header->sectionSize(column), header->height());
        QVERIFY(section.contains(picture->geometry().center()));
        QVERIFY(picture->geometry().bottom() < header->height() - 4);
    }
    QCOMPARE(header->picture(7), nullptr);

    const TNotationDuration *before = header->picture(3);
    const int width = before->width();
    header->setZoom(120);
    QVERIFY(header->picture(3) != before);
    QCOMPARE(header->picture(3)->zoom(), 120);
    QVERIFY(header->picture(3)->width() > width);
}

void TestSelectDurations::clickChecksAtOnceAndUnchecksOnlyTheCurrentCell()
{
    SelectorWindow window;
    window.selector.load(durationsOf(everyCell()), durationsOf({"2"}));
    TTableWidget *table = window.selector.table();
    window.click("4");
    QVERIFY(isChecked(window.cell("4")));
    // Unchecked and current: a click checks it, whatever its place.
    window.click("4");
    QVERIFY(!isChecked(window.cell("4")));
    // A checked cell that is not current only becomes current.
    window.click("2");
    QVERIFY(isChecked(window.cell("2")));
    QCOMPARE(table->currentItem(), window.cell("2"));
    window.click("2");
    QVERIFY(!isChecked(window.cell("2")));
    // Inactive cells take no check.
    window.selector.load(durationsOf(plainNotes), {});
    window.click("4.");
    QVERIFY(!window.cell("4.")->data(Qt::CheckStateRole).isValid());
    // A disabled selector leaves clicks to the table.
    window.selector.setEnabled(false);
    window.click("8");
    QVERIFY(!isChecked(window.cell("8")));
    QCOMPARE(window.stored(), Texts());
}

void TestSelectDurations::companionIsCheckedOneWayOnly()
{
    SelectorWindow window;
    window.selector.load(durationsOf({"4.c1", "8c2", "16"}), {});
    window.click("4.");
    QVERIFY(isChecked(window.cell("8")));
    QVERIFY(!isChecked(window.cell("16")));
    window.click("4.");
    QVERIFY(!isChecked(window.cell("4.")));
    QVERIFY(isChecked(window.cell("8")));
    QCOMPARE(window.stored(), Texts{"8"});
    // Code checks go through the rule too.
    window.selector.uncheckAll();
    QCOMPARE(window.stored(), Texts());
    window.cell("8")->setCheckState(Qt::Checked);
    QCOMPARE(window.stored(), (Texts{"8", "16"}));
}

void TestSelectDurations::headingDoubleClickFollowsTheFirstCell()
{
    SelectorWindow window;
    window.selector.load(durationsOf(everyCell()), durationsOf({"5", "8."}));
    QHeaderView *rows = window.selector.table()->verticalHeader();
    const QPoint noteHeading(rows->width() / 2, rows->sectionViewportPosition(0) + 2);
    // The row's first check cell, the breve, is checked: the row clears.
    QTest::mouseDClick(rows->viewport(), Qt::LeftButton, Qt::NoModifier, noteHeading);
    QCOMPARE(window.stored(), Texts{"8."});
    QTest::mouseDClick(rows->viewport(), Qt::LeftButton, Qt::NoModifier, noteHeading);
    QCOMPARE(window.stored(), (Texts{"5", "1", "2", "4", "8", "16", "32", "8."}));
    rows->sectionDoubleClicked(0);
    // The eighth column's first cell is clear again: the column is checked.
    window.selector.header()->sectionDoubleClicked(4);
    QCOMPARE(window.stored(), (Texts{"8", "8.", "8..", "8r", "8.r", "8..r"}));
    window.selector.header()->sectionDoubleClicked(4);
    QCOMPARE(window.stored(), Texts());
    // A column without check cells is left alone.
    window.selector.load(durationsOf({"4"}), durationsOf({"4"}));
    window.selector.header()->sectionDoubleClicked(0);
    QCOMPARE(window.stored(), Texts{"4"});
}

void TestSelectDurations::cornerDoubleClickTogglesEverything()
{
    SelectorWindow window;
    window.selector.load(durationsOf(plainNotes), durationsOf({"5"}));
    QWidget *corner = nullptr;
    for (QWidget *child : window.selector.table()->findChildren<QWidget *>()) {
        if (child->inherits("QTableCornerButton"))
            corner = child;
    }
    QVERIFY(corner);
    QTest::mouseDClick(corner, Qt::LeftButton);
    QCOMPARE(window.stored(), Texts());
    QTest::mouseDClick(corner, Qt::LeftButton);
    QCOMPARE(window.stored(), plainNotes);
}

void TestSelectDurations::controllerHidesRowsWithoutDurations()
{
    TTableWidget table;
    TSelectDurationsGridController controller(&table);
    QCOMPARE(table.rowCount(), 6);
    QCOMPARE(table.columnCount(), 7);
    QVERIFY(qobject_cast<TDurationsHeader *>(table.horizontalHeader()));
    const int sectionSize = int(TSkinning::instance()->deviceScale() * 69);
    QCOMPARE(table.horizontalHeader()->defaultSectionSize(), sectionSize);
    QCOMPARE(table.verticalHeader()->defaultSectionSize(), sectionSize);
    // Before the first load the rest rows hold nothing and are hidden, so
    // the property, which reads the table, says the rests are off.
    for (int row = 3; row < 6; ++row)
        QVERIFY(table.isRowHidden(row));
    QVERIFY(!controller.showRests());

    controller.load(durationsOf({"4", "8", "4.", "4r"}), durationsOf({"8"}));
    const QList<bool> hidden{false, false, true, false, true, true};
    for (int row = 0; row < 6; ++row)
        QCOMPARE(table.isRowHidden(row), hidden.at(row));
    QVERIFY(controller.showRests());
    QVERIFY(isChecked(controller.cellOf(durationOf("8"))));

    controller.setShowRests(false);
    QVERIFY(table.isRowHidden(3));
    QVERIFY(!controller.showRests());
    QVERIFY(!table.isRowHidden(0));
    controller.setShowRests(true);
    QVERIFY(!table.isRowHidden(3));
    QVERIFY(table.isRowHidden(4));
    controller.uncheckAll();
    QList<TDuration> out;
    controller.store(out);
    QVERIFY(out.isEmpty());
}

void TestSelectDurations::controllerHeadingClickChecksUnlessAllAreChecked()
{
    TTableWidget table;
    TSelectDurationsGridController controller(&table);
    controller.load(durationsOf(everyCell()), durationsOf({"5", "4.c3"}));
    QList<TDuration> out;
    // The row's first cell is checked, but not all: all become checked.
    table.verticalHeader()->sectionClicked(0);
    controller.store(out);
    QCOMPARE(textsOf(out), (Texts{"5", "1", "2", "4", "8", "16", "32", "4."}));
    table.verticalHeader()->sectionClicked(0);
    controller.store(out);
    QCOMPARE(textsOf(out), Texts{"4."});
    table.horizontalHeader()->sectionDoubleClicked(6);
    controller.store(out);
    QCOMPARE(textsOf(out), (Texts{"32", "4.", "32.", "32..", "32r", "32.r", "32..r"}));
}

KORVEL_TEST_MAIN(TestSelectDurations)
#include "tst_selectdurations.moc"
