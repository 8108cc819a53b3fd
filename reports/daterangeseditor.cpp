/*
 * Fills a table from the shared date range list and copies each row's edits back into that list
 * before saving it. A row keeps just its range's number, in the user role of the name item, and
 * the range is looked up by that number when the row is checked or deleted. validateCurrentRow()
 * guards moving to another cell, adding a range and accepting the dialog; it checks
 * m_currentRangeRow, the row last entered, and a false result stops the step. Deleting skips that
 * check and goes straight to saveChanges().
 */
#include "reports/daterangeseditor.h"

#include "core/base/signalsblocker.h"
#include "core/base/taskresult.h"
#include "core/datecalendardelegate.h"
#include "core/formutilities.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/session/daterangelist.h"
#include "widgets/daterangebutton.h"

#include "ui_daterangeseditor.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTimer>

#include <algorithm>

namespace {

// A dialog with a title bar and no close button: OK is the way out.
constexpr Qt::WindowFlags rangesEditorFlags = Qt::Dialog | Qt::WindowTitleHint
    | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint;

enum Column { NameColumn = 0, FromColumn = 1, ToColumn = 2 };

// The date columns are 80 pixels wide, or wider where the locale's short
// dates need it to show whole.
int dateColumnWidth(const QWidget *view)
{
    int width = 80;
    // Day 28 exists in every month and has two digits. With the 12 pixels of margin, a widest text
    // of 75 pixels gives a column of 87, while one of 60 gives 72 and leaves the 80 in place.
    for (int month = 1; month <= 12; ++month) {
        const QString text = view->locale().toString(QDate(2000, month, 28), QLocale::ShortFormat);
        width = qMax(width, view->fontMetrics().horizontalAdvance(text) + 12);
    }
    return width;
}

QTableWidgetItem *dateItem(const QDate &date)
{
    auto *item = new QTableWidgetItem;
    // Stored as a QDate, not as text, so validateCurrentRow() reads it back with toDate() and
    // needs no parsing by locale.
    item->setData(Qt::EditRole, date);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// The date range button opens this editor for "Add date range".
void installDateRangesEditor()
{
    TDateRangeButton::installRangesEditor(editDateRanges);
}

} // namespace

// Runs as the application object is constructed, which is before any widget can exist, so the
// callback is in place for the first button.
Q_COREAPP_STARTUP_FUNCTION(installDateRangesEditor)

TDateRangesEditor::TDateRangesEditor(const QSqlDatabase &database, QWidget *parent)
    : TKorvelForm(parent, rangesEditorFlags), ui(new Ui::DateRangesEditor), m_database(database)
{
    ui->setupUi(this);
    reconnectButtonBox(this, ui->buttonBox);
    // While this is set, the current-item handler records the row without validating it.
    m_suppressValidation = true;

    ui->ranges->setColumnCount(3);
    setColumnHeaders();
    QHeaderView *header = ui->ranges->horizontalHeader();
    header->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    for (int column : {FromColumn, ToColumn}) {
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        header->resizeSection(column, dateColumnWidth(ui->ranges));
    }
    for (const TDateRange *range : qAsConst(dateRangeList)) {
        // on_btnDeleteRange_clicked() only flags a range, so the list can still hold deleted ones
        // when the editor is opened again.
        if (range->deleted)
            continue;
        const int row = ui->ranges->rowCount();
        ui->ranges->insertRow(row);
        addRangeRow(row, range);
    }
    updateDeleteButton();
    auto *delegate = new TDateCalendarDelegate(this);
    ui->ranges->setItemDelegateForColumn(FromColumn, delegate);
    ui->ranges->setItemDelegateForColumn(ToColumn, delegate);

    m_suppressValidation = false;
    // No row is current yet, so the validation at its start passes at once. If no key can be had,
    // the editor opens with the stored rows alone.
    on_btnAddRange_clicked();
}

// Defined here because the unique_ptr needs the complete Ui::DateRangesEditor type to delete it.
TDateRangesEditor::~TDateRangesEditor() = default;

int editDateRanges(QSqlDatabase &database, QWidget *parent)
{
    TDateRangesEditor editor(database, parent);
    editor.exec();
    // Read while the editor still exists, since the number comes from its table.
    return editor.currentRangeNumber();
}

int TDateRangesEditor::currentRangeNumber() const
{
    const int row = ui->ranges->currentRow();
    const QTableWidgetItem *nameItem = row >= 0 ? ui->ranges->item(row, NameColumn) : nullptr;
    return nameItem ? nameItem->data(Qt::UserRole).toInt() : -1;
}

void TDateRangesEditor::retranslate()
{
    ui->retranslateUi(this);
    setColumnHeaders();
}

void TDateRangesEditor::setColumnHeaders()
{
    ui->ranges->setHorizontalHeaderLabels({tr("Name"), tr("From"), tr("To")});
}

// The row must already have been inserted. The table takes ownership of the three items, but the
// range stays with the list.
void TDateRangesEditor::addRangeRow(int row, const TDateRange *range)
{
    auto *nameItem = new QTableWidgetItem(range->DATE_RANGE_NAME);
    nameItem->setData(Qt::UserRole, range->DATE_RANGE_NUM);
    ui->ranges->setItem(row, NameColumn, nameItem);
    ui->ranges->setItem(row, FromColumn, dateItem(range->DATE_FROM));
    ui->ranges->setItem(row, ToColumn, dateItem(range->DATE_TO));
}

void TDateRangesEditor::updateDeleteButton()
{
    ui->btnDeleteRange->setEnabled(ui->ranges->rowCount() > 0);
}

// Returns true when there is nothing to check: no row entered yet, or no range found for it.
// Otherwise true means that the row passed its checks and that saveChanges() succeeded.
bool TDateRangesEditor::validateCurrentRow()
{
    if (m_currentRangeRow < 0)
        return true;
    const QTableWidgetItem *nameItem = ui->ranges->item(m_currentRangeRow, NameColumn);
    TDateRange *range =
        nameItem ? dateRangeList.findDateRange(nameItem->data(Qt::UserRole).toInt()) : nullptr;
    if (!range)
        return true;

    // Each field is compared before it is copied, so a row that was merely visited is not marked
    // as modified. The copying comes before the checks because check() reads the range itself.
    const QString name = nameItem->data(Qt::EditRole).toString();
    if (name != range->DATE_RANGE_NAME) {
        range->DATE_RANGE_NAME = name;
        range->modified = true;
    }
    const QDate from = ui->ranges->item(m_currentRangeRow, FromColumn)->data(Qt::EditRole).toDate();
    const QDate to = ui->ranges->item(m_currentRangeRow, ToColumn)->data(Qt::EditRole).toDate();
    if (from != range->DATE_FROM) {
        range->DATE_FROM = from;
        range->modified = true;
    }
    if (to != range->DATE_TO) {
        range->DATE_TO = to;
        range->modified = true;
    }
    // Equal dates pass, so a range may cover a single day: 5 May to 5 May is accepted, 6 May to 5
    // May is refused.
    if (to < from) {
        showError(QStringLiteral("Date from must be before date to!"));
        return false;
    }
    const QString problem = range->check();
    if (!problem.isEmpty()) {
        showError(problem);
        return false;
    }
    return saveChanges();
}

bool TDateRangesEditor::saveChanges()
{
    // Every cell change ends up here, so the transaction is opened only when some range in the
    // list has something to write.
    const bool dirty = std::any_of(dateRangeList.cbegin(), dateRangeList.cend(),
                                   [](const TDateRange *range) { return range->isDirty(); });
    if (!dirty)
        return true;
    TTaskResult result;
    TDbTransaction transaction(m_database);
    TSqlQuery query(m_database);
    if (!dateRangeList.save(result, query)) {
        showError(tr("Unable to save changes"), result);
        return false;
    }
    if (!transaction.commit(result)) {
        showError(tr("Unable to commit changes"), result);
        return false;
    }
    return true;
}

void TDateRangesEditor::on_btnAddRange_clicked()
{
    if (!validateCurrentRow())
        return;
    TTaskResult result;
    TSqlQuery query(m_database);
    // The key is fetched first, so a failure returns before the list or the table has changed.
    const int key = query.getTableKey(result, QStringLiteral("G_DATE_RANGE"));
    if (!result.isOk()) {
        showError(tr("Unable to get new record key"), result);
        return;
    }
    auto *range = new TDateRange;
    range->DATE_RANGE_NUM = key;
    range->DATE_RANGE_NAME = tr("--- New Item ---");
    range->DATE_FROM = range->DATE_TO = QDate::currentDate();
    range->isNew = true;
    // From here on the range is in the shared list, but it reaches the database only with a later
    // saveChanges().
    dateRangeList.append(range);

    const int row = ui->ranges->rowCount();
    ui->ranges->insertRow(row);
    addRangeRow(row, range);
    updateDeleteButton();
    ui->ranges->setCurrentCell(row, NameColumn);
}

void TDateRangesEditor::on_btnDeleteRange_clicked()
{
    const int row = ui->ranges->currentRow();
    if (row >= 0) {
        const QTableWidgetItem *nameItem = ui->ranges->item(row, NameColumn);
        TDateRange *range =
            nameItem ? dateRangeList.findDateRange(nameItem->data(Qt::UserRole).toInt())
                     : nullptr;
        if (range) {
            if (!question(tr("Are you sure you wish to delete this date range?\n\n%1")
                              .arg(range->DATE_RANGE_NAME),
                          QMessageBox::No))
                return;
            range->deleted = true;
            saveChanges();
        }
        // Removing the row can move the current cell while the removal is still under way.
        // Validation is off because the row being left belongs to a range already flagged as
        // deleted.
        m_suppressValidation = true;
        ui->ranges->removeRow(row);
        m_suppressValidation = false;
        // Read again because row numbers shift: when row 0 goes, row 1 can become current first
        // and then turn into row 0.
        m_currentRangeRow = ui->ranges->currentRow();
    }
    updateDeleteButton();
}

// The last edited row has not been left by moving elsewhere, so it is checked and saved here; on
// failure the dialog stays open.
void TDateRangesEditor::on_buttonBox_accepted()
{
    if (validateCurrentRow())
        accept();
}

void TDateRangesEditor::on_ranges_currentItemChanged(QTableWidgetItem *, QTableWidgetItem *previous)
{
    // This also runs for a move between cells of one row. On failure m_currentRangeRow keeps its
    // value, so the refused row is the one checked next time.
    if (!previous || m_suppressValidation || validateCurrentRow()) {
        m_currentRangeRow = ui->ranges->currentRow();
        return;
    }
    // Back to the cell that was left, once the view has finished its change.
    const int row = previous->row();
    const int column = previous->column();
    // Row and column are captured by value, so the item itself is not needed when the timer fires.
    // With signals blocked, going back does not start another validation.
    QTimer::singleShot(10, this, [this, row, column] {
        TSignalsBlocker blocker(ui->ranges);
        ui->ranges->setCurrentCell(row, column);
    });
}
