/*
 * Works the date range dialog with clicks and keys and compares three places: the dialog's rows,
 * the shared dateRangeList and the database table behind both. Each test starts with two stored
 * terms read into the list, and opening the dialog adds a third range that is at first only in
 * memory. Leaving a row or pressing OK makes the dialog check and save, so most tests change
 * something and then do one of the two. Message boxes are recorded and answered without a user.
 * The tests of editDateRanges() run the dialog modally and work it from a handler set up
 * beforehand.
 */
#include "core/base/taskresult.h"
#include "data/session/daterangelist.h"
#include "reports/daterangeseditor.h"
#include "support/daterangetable.h"
#include "support/messageboxrecorder.h"
#include "support/modalwidget.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTest>

#include <memory>

// Two names are easily confused: m_table is the database table with its stored rows, table() is
// the widget in the open dialog. Comparing the two shows what has been saved and what has not.
class TestDateRangesEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensWithANewRange();
    void okAtOnceSavesTheNewRange();
    void addTwiceSavesTheFirst();
    void typedNameIsStored();
    void wrongOrderCannotBeLeft();
    void emptyNameCannotBeLeft();
    void deleteAsksFirst();
    void deletingTheLastRowDisablesDelete();
    void editDateRangesReturnsTheCurrentRange();
    void editDateRangesWithoutRowsReturnsNone();
    void pictureShowsWholeDatesAndTheCurrentRow();

private:
    void openEditor();
    // This and the helpers below look inside m_editor, so they need openEditor() first. The
    // editDateRanges() tests leave m_editor null and search the dialog handed to their handler
    // instead.
    QTableWidget *table() const;
    QPushButton *button(const char *name) const;
    void clickCell(int row, int column);
    void clickOk();

    std::unique_ptr<DateRangeTable> m_table;
    std::unique_ptr<TDateRangesEditor> m_editor;
    std::unique_ptr<TMessageBoxRecorder> m_boxes;
};

// insert() answers with an error text, empty on success.
void TestDateRangesEditor::init()
{
    m_table = std::make_unique<DateRangeTable>();
    QVERIFY2(m_table->errorText().isEmpty(), qPrintable(m_table->errorText()));
    QVERIFY(m_table->insert(1000100, QStringLiteral("Autumn term"), QDate(2023, 9, 4),
                            QDate(2023, 12, 15))
                .isEmpty());
    QVERIFY(m_table->insert(1000101, QStringLiteral("Spring term"), QDate(2024, 1, 8),
                            QDate(2024, 3, 28))
                .isEmpty());
    TTaskResult result;
    // The list is global and outlives a test, so it is read again from the new table; otherwise
    // ranges of the test before could remain.
    QVERIFY(dateRangeList.read(result, m_table->database()));
    m_boxes = std::make_unique<TMessageBoxRecorder>();
}

// The dialog goes first: it works on the table's database, and a box raised while it closes would
// still meet the recorder.
void TestDateRangesEditor::cleanup()
{
    m_editor.reset();
    m_boxes.reset();
    m_table.reset();
}

// Shown with show() and not exec(), so the test goes on while the dialog is open.
void TestDateRangesEditor::openEditor()
{
    m_editor = std::make_unique<TDateRangesEditor>(m_table->database(), nullptr);
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
}

QTableWidget *TestDateRangesEditor::table() const
{
    return m_editor->findChild<QTableWidget *>(QStringLiteral("ranges"));
}

QPushButton *TestDateRangesEditor::button(const char *name) const
{
    return m_editor->findChild<QPushButton *>(QLatin1String(name));
}

// Cell rectangles are relative to the viewport, so the click goes there. A real click lets the
// dialog refuse the move, so the current cell afterwards need not be the one clicked.
void TestDateRangesEditor::clickCell(int row, int column)
{
    QTableWidget *ranges = table();
    QTest::mouseClick(ranges->viewport(), Qt::LeftButton, Qt::NoModifier,
                      ranges->visualRect(ranges->model()->index(row, column)).center());
}

void TestDateRangesEditor::clickOk()
{
    auto *box = m_editor->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

void TestDateRangesEditor::opensWithANewRange()
{
    openEditor();
    QTableWidget *ranges = table();
    QCOMPARE(m_editor->windowTitle(), QStringLiteral("Custom Date Range"));
    QCOMPARE(ranges->columnCount(), 3);
    QCOMPARE(ranges->horizontalHeaderItem(0)->text(), QStringLiteral("Name"));
    // At least 80 pixels, and wide enough for a whole date.
    for (int column : {1, 2}) {
        const int width = ranges->horizontalHeader()->sectionSize(column);
        QVERIFY(width >= 80);
        QVERIFY(ranges->fontMetrics().horizontalAdvance(
                    ranges->locale().toString(QDate(2023, 12, 28), QLocale::ShortFormat))
                < width);
    }
    QCOMPARE(ranges->rowCount(), 3);
    QCOMPARE(ranges->item(0, 0)->text(), QStringLiteral("Autumn term"));
    // The name cell carries the number of its range, which ties a row to its record.
    QCOMPARE(ranges->item(0, 0)->data(Qt::UserRole).toInt(), 1000100);
    // The date cells hold real dates, so they can be compared without regard to how the locale
    // writes them.
    QCOMPARE(ranges->item(1, 2)->data(Qt::EditRole).toDate(), QDate(2024, 3, 28));
    QCOMPARE(ranges->item(2, 0)->text(), QStringLiteral("--- New Item ---"));
    QCOMPARE(ranges->item(2, 1)->data(Qt::EditRole).toDate(), QDate::currentDate());
    // The new range is the third row, index 2, with its name ready to be typed over.
    QCOMPARE(ranges->currentRow(), 2);
    QCOMPARE(ranges->currentColumn(), 0);
    QVERIFY(button("btnDeleteRange")->isEnabled());
    // The new range is in the list at once, though the table below still has two rows.
    QCOMPARE(dateRangeList.size(), 3);
    // Not written until the row is left or OK is pressed.
    QCOMPARE(m_table->rowCount(), 2);
}

// An untouched new range is valid as it stands: it is stored under its placeholder name and no box
// appears.
void TestDateRangesEditor::okAtOnceSavesTheNewRange()
{
    openEditor();
    const int number = m_editor->currentRangeNumber();
    QVERIFY(number >= 1000000);
    // The signal is sent during the click, so the spy has to exist before it.
    QSignalSpy accepted(m_editor.get(), &QDialog::accepted);
    clickOk();
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(m_table->rowCount(), 3);
    QCOMPARE(m_table->storedName(number), QStringLiteral("--- New Item ---"));
    QCOMPARE(m_boxes->count(), 0);
}

// The fourth row is the two terms, the range from opening and the added one. Adding moves the
// current cell to the new row and so leaves the first new one, which saves it.
void TestDateRangesEditor::addTwiceSavesTheFirst()
{
    openEditor();
    const int first = m_editor->currentRangeNumber();
    QTest::mouseClick(button("btnAddRange"), Qt::LeftButton);
    QCOMPARE(table()->rowCount(), 4);
    QCOMPARE(m_table->storedName(first), QStringLiteral("--- New Item ---"));
    // Leaving the first new row for the second saved every new range.
    const int second = m_editor->currentRangeNumber();
    QVERIFY(second > first);
    QCOMPARE(m_table->storedName(second), QStringLiteral("--- New Item ---"));
    QCOMPARE(table()->currentRow(), 3);
}

void TestDateRangesEditor::typedNameIsStored()
{
    openEditor();
    const int number = m_editor->currentRangeNumber();
    // Typing on the current cell starts editing it with the first key.
    table()->setFocus();
    QTest::keyClick(table(), 'M');
    // The line edit exists only while a cell is being edited, so finding it proves that the key
    // started the editing.
    auto *editor = table()->findChild<QLineEdit *>();
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("ock exams"));
    QCOMPARE(editor->text(), QStringLiteral("Mock exams"));
    // Return only ends the editing of the cell; it is the click on another row that stores the
    // range.
    QTest::keyClick(editor, Qt::Key_Return);
    clickCell(0, 0);
    QCOMPARE(m_table->storedName(number), QStringLiteral("Mock exams"));
    QCOMPARE(dateRangeList.findDateRange(number)->DATE_RANGE_NAME, QStringLiteral("Mock exams"));
    // A record that is no longer dirty has nothing left to save.
    QVERIFY(!dateRangeList.findDateRange(number)->isDirty());
}

// Spring term starts on 8 January 2024, so 7 January is one day too early and 8 January is the
// earliest To date allowed.
void TestDateRangesEditor::wrongOrderCannotBeLeft()
{
    openEditor();
    clickCell(1, 0);
    // The To date of Spring term goes before its From date.
    table()->item(1, 2)->setData(Qt::EditRole, QDate(2024, 1, 7));
    clickCell(0, 0);
    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(m_boxes->last().text, QStringLiteral("Date from must be before date to!"));
    // The current cell is put back a little later, from the event loop, so the test polls for it.
    QTRY_COMPARE(table()->currentRow(), 1);
    QCOMPARE(table()->currentColumn(), 0);
    // Not even another cell of the row.
    clickCell(1, 1);
    QCOMPARE(m_boxes->count(), 2);
    QTRY_COMPARE(table()->currentColumn(), 0);
    // The wrong dates stay in the record, unsaved.
    QVERIFY(dateRangeList.findDateRange(1000101)->isDirty());

    // Equal dates are fine: the row is saved and can be left.
    table()->item(1, 2)->setData(Qt::EditRole, QDate(2024, 1, 8));
    clickCell(0, 0);
    QCOMPARE(m_boxes->count(), 2);
    // Gives a late jump back the time to happen. Polling would pass at once here and miss it.
    QTest::qWait(30);
    QCOMPARE(table()->currentRow(), 0);
    QCOMPARE(dateRangeList.findDateRange(1000101)->DATE_TO, QDate(2024, 1, 8));
    QVERIFY(!dateRangeList.findDateRange(1000101)->isDirty());
}

// A name of spaces counts as empty. The change is made in the current row, and OK must refuse it
// just as leaving the row would: the dialog stays open and the stored name is untouched.
void TestDateRangesEditor::emptyNameCannotBeLeft()
{
    openEditor();
    clickCell(0, 1);
    table()->item(0, 0)->setData(Qt::EditRole, QStringLiteral("   "));
    QSignalSpy accepted(m_editor.get(), &QDialog::accepted);
    clickOk();
    QCOMPARE(accepted.count(), 0);
    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(m_boxes->last().text, QStringLiteral("Each date range must have a name!"));
    QCOMPARE(m_table->storedName(1000100), QStringLiteral("Autumn term"));
}

// The click on the first row leaves the new range and so saves it; the three rows counted after
// the answer No are the two terms and that range.
void TestDateRangesEditor::deleteAsksFirst()
{
    openEditor();
    clickCell(0, 0);
    m_boxes->setAnswers({QMessageBox::No});
    QTest::mouseClick(button("btnDeleteRange"), Qt::LeftButton);
    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(m_boxes->last().text,
             QStringLiteral("Are you sure you wish to delete this date range?\n\nAutumn term"));
    // A hasty Enter must not delete anything.
    QCOMPARE(m_boxes->last().defaultButton, QMessageBox::No);
    QCOMPARE(table()->rowCount(), 3);
    QCOMPARE(m_table->storedName(1000100), QStringLiteral("Autumn term"));

    m_boxes->setAnswers({QMessageBox::Yes});
    QTest::mouseClick(button("btnDeleteRange"), Qt::LeftButton);
    QCOMPARE(table()->rowCount(), 2);
    // storedName() is empty for a number that is no longer in the table.
    QCOMPARE(m_table->storedName(1000100), QString());
    QVERIFY(!dateRangeList.findDateRange(1000100));
    // The rows below move up, so the second term is now the first row.
    QCOMPARE(table()->item(0, 0)->text(), QStringLiteral("Spring term"));
}

// Each deletion asks once, so three answers are laid out for the three rows. The rows move up each
// time, which is why the first row is clicked in every round.
void TestDateRangesEditor::deletingTheLastRowDisablesDelete()
{
    openEditor();
    m_boxes->setAnswers({QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Yes});
    for (int i = 0; i < 3; ++i) {
        clickCell(0, 0);
        QTest::mouseClick(button("btnDeleteRange"), Qt::LeftButton);
    }
    QCOMPARE(table()->rowCount(), 0);
    QVERIFY(!button("btnDeleteRange")->isEnabled());
    QCOMPARE(m_table->rowCount(), 0);
    // With no row left there is no current range, which is reported as -1.
    QCOMPARE(m_editor->currentRangeNumber(), -1);
    QTest::mouseClick(button("btnAddRange"), Qt::LeftButton);
    QVERIFY(button("btnDeleteRange")->isEnabled());
    QCOMPARE(table()->rowCount(), 1);
}

void TestDateRangesEditor::editDateRangesReturnsTheCurrentRange()
{
    QSqlDatabase database = m_table->database();
    // Set up before editDateRanges(), which does not return until the dialog is closed. The click
    // on the second row makes 1000101 the current range, and OK then makes it the result.
    onNextModal<TDateRangesEditor>([this](TDateRangesEditor *editor) {
        auto *ranges = editor->findChild<QTableWidget *>(QStringLiteral("ranges"));
        QTest::mouseClick(ranges->viewport(), Qt::LeftButton, Qt::NoModifier,
                          ranges->visualRect(ranges->model()->index(1, 2)).center());
        auto *box = editor->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QCOMPARE(editDateRanges(database, nullptr), 1000101);
    // The new range offered at opening was saved when the row was left.
    QCOMPARE(m_table->rowCount(), 3);
}

void TestDateRangesEditor::editDateRangesWithoutRowsReturnsNone()
{
    QSqlDatabase database = m_table->database();
    m_boxes->setAnswers({QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Yes});
    onNextModal<TDateRangesEditor>([](TDateRangesEditor *editor) {
        auto *ranges = editor->findChild<QTableWidget *>(QStringLiteral("ranges"));
        auto *remove = editor->findChild<QPushButton *>(QStringLiteral("btnDeleteRange"));
        // Ends because each deletion is answered Yes: the three answers match the two terms and
        // the range added at opening.
        while (ranges->rowCount() > 0) {
            ranges->setCurrentCell(0, 0);
            QTest::mouseClick(remove, Qt::LeftButton);
        }
        auto *box = editor->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    // Even though the dialog is closed with OK, an empty table gives no range to return.
    QCOMPARE(editDateRanges(database, nullptr), -1);
    QVERIFY(dateRangeList.isEmpty());
}

void TestDateRangesEditor::pictureShowsWholeDatesAndTheCurrentRow()
{
    // Put in force before the dialog opens and kept to the end of the test, so that column widths
    // and picture both come from the sheet's font.
    const StyleSheetInForce sheet;
    openEditor();
    const WidgetPicture picture(m_editor.get(), QStringLiteral("daterangeseditor"));
    QTableWidget *ranges = table();
    // Cuts one cell out of the picture by its place in the viewport.
    const auto cell = [&](int row, int column) {
        return picture.part(ranges->viewport(), ranges->visualRect(ranges->model()->index(row, column)));
    };
    // The new range is current: its row in the selection colour.
    const QColor selection = ranges->palette().color(QPalette::Highlight);
    QVERIFY(WidgetPicture::shows(cell(2, 0), selection));
    QVERIFY(!WidgetPicture::shows(cell(0, 0), selection));
    // Every date, in the sheet's font, fits its column with the cell's
    // text margins.
    const int margins = 2 * (ranges->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, ranges) + 1);
    for (int row = 0; row < ranges->rowCount(); ++row) {
        for (int column : {1, 2}) {
            const QModelIndex index = ranges->model()->index(row, column);
            const auto *delegate = qobject_cast<QStyledItemDelegate *>(ranges->itemDelegate(index));
            QVERIFY(delegate);
            // Asks the delegate for the text as the cell paints it, in the table's locale, so the
            // width measured is that of the visible text.
            const QString text = delegate->displayText(index.data(), ranges->locale());
            QVERIFY2(ranges->fontMetrics().horizontalAdvance(text) + margins <= ranges->columnWidth(column),
                     qPrintable(text));
            // A dark pixel shows that the date was really drawn; a cell left blank could pass the
            // width check.
            QVERIFY(WidgetPicture::darkest(cell(row, column)) < 100);
        }
    }
}

KORVEL_TEST_MAIN(TestDateRangesEditor)
#include "tst_daterangeseditor.moc"
