/*
 * Shows a table of candidates with an inclusion box and a default box in each row, and turns its
 * marks back into a list of values and one default. setItems builds the rows, loadValues shows a
 * first record, mergeValues folds in further ones, and storeValues is then run on each record in
 * turn. The value of a row lives in its name cell, which all lookups read. A click arrives in
 * myItemChanged, which repairs the default and then emits detailsChanged. The bulk updates raise
 * m_updating, so that their own item changes are not taken for clicks.
 */
#include "widgets/namedefaulteditor.h"

#include "core/centeredcheckbox.h"
#include "core/updatesblocker.h"
#include "widgets/itemviewsupport.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <QScrollBar>

namespace {

// Qt 4's tristate flag: the value 64.
const Qt::ItemFlag Tristate = Qt::ItemIsAutoTristate;

} // namespace

TNameDefaultEditor::TNameDefaultEditor(QWidget *parent)
    : TTableWidget(parent),
      m_delegate(new TCenteredCheckBox(this))
{
    setItemDelegate(m_delegate);
    // itemChanged fires for changes made by code as well as by the user; m_updating is what tells
    // the two apart.
    connect(this, &QTableWidget::itemChanged, this, &TNameDefaultEditor::myItemChanged);
}

void TNameDefaultEditor::setItems(const QList<TIntText> &items, const QString &nameHeader)
{
    const TUpdatesBlocker updatesBlocker(this);
    const TBusyGuard updating(&m_updating);
    clearAndUpdate();
    setColumnCount(2);
    setHorizontalHeaderLabels({nameHeader, tr("Default")});
    setAlternatingRowColors(true);
    setTabKeyNavigation(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    setColumnWidth(NameColumn, 0);
    setColumnWidth(DefaultColumn, 80);
    verticalHeader()->hide();
    setRowCount(items.size());
    // Without Qt::ItemIsEditable the names cannot be edited in place; the boxes are all the user
    // can change.
    const Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    for (int row = 0; row < items.size(); ++row) {
        setCell(row, NameColumn, items.at(row).text, items.at(row).value)->setFlags(flags);
        setCell(row, DefaultColumn, QString(), 0)->setFlags(flags);
    }
    // minimumSizeHint depends on the names, so a layout has to be told to ask for it again.
    updateGeometry();
}

// With values {3, 5} and default 5, rows 3 and 5 are included, and only row 5 has its default box
// checked. A default that is not among the values marks no row.
void TNameDefaultEditor::loadValues(const QList<int> &values, int defaultValue)
{
    const TUpdatesBlocker updatesBlocker(this);
    const TBusyGuard updating(&m_updating);
    for (int row = 0; row < rowCount(); ++row) {
        const int value = cellValue(row, NameColumn);
        const bool included = values.contains(value);
        setState(row, NameColumn, included ? Qt::Checked : Qt::Unchecked);
        // One record has no partial marks: a tristate flag left by an earlier
        // merge would make the next click on the box stop at partly checked.
        setCellFlag(row, DefaultColumn, Tristate, false);
        setCellCheckable(row, DefaultColumn, included);
        if (included)
            setCellChecked(row, DefaultColumn, value == defaultValue);
    }
}

// Needs a record already shown by loadValues: on unmarked rows a value of the first record would
// count as a disagreement and appear partly checked. Showing {1, 2} with default 1 and merging {2,
// 3} with default 2 leaves row 2 included and rows 1 and 3 partly included, while the default
// boxes of rows 1 and 2 become partly checked. Once partly checked, a box stays so through later
// merges.
void TNameDefaultEditor::mergeValues(const QList<int> &values, int defaultValue)
{
    const TUpdatesBlocker updatesBlocker(this);
    const TBusyGuard updating(&m_updating);
    for (int row = 0; row < rowCount(); ++row) {
        const int value = cellValue(row, NameColumn);
        const bool included = values.contains(value);
        Qt::CheckState shown = stateAt(row, NameColumn);
        if ((included && shown == Qt::Unchecked) || (shown == Qt::Checked && !included)) {
            shown = Qt::PartiallyChecked;
            setState(row, NameColumn, shown);
        }
        setCellCheckable(row, DefaultColumn, shown != Qt::Unchecked);
        if (shown == Qt::Unchecked)
            continue;
        const Qt::CheckState shownDefault = stateAt(row, DefaultColumn);
        // A default counts only when the record also includes it, the same condition loadValues
        // applies.
        const bool isDefault = included && value == defaultValue;
        if ((isDefault && shownDefault == Qt::Unchecked)
            || (shownDefault == Qt::Checked && !isDefault)) {
            setState(row, DefaultColumn, Qt::PartiallyChecked);
        } else if (shown == Qt::PartiallyChecked) {
            // Gives a row that just became partial its default box.
            setCellCheckState(row, DefaultColumn, shownDefault);
        }
    }
}

// Rebuilds the values in row order, so a value that has no row in the table is dropped. With row 1
// checked, row 2 partly checked and row 9 unchecked, {9, 2} becomes {1, 2}, and a record without 2
// becomes {1}. defaultValue keeps what the caller passed unless a fully included row has its
// default box checked.
void TNameDefaultEditor::storeValues(QList<int> &values, int &defaultValue) const
{
    QList<int> stored;
    for (int row = 0; row < rowCount(); ++row) {
        const int value = cellValue(row, NameColumn);
        switch (stateAt(row, NameColumn)) {
        case Qt::Checked:
            stored.append(value);
            if (isCellChecked(row, DefaultColumn))
                defaultValue = value;
            break;
        case Qt::PartiallyChecked:
            // Unsettled by the user: each record keeps its own membership.
            if (values.contains(value))
                stored.append(value);
            break;
        case Qt::Unchecked:
            break;
        }
    }
    // Assigned only after the loop, because partly checked rows still look up the record's old
    // membership in values.
    values = stored;
}

void TNameDefaultEditor::setValueText(int value, const QString &text)
{
    const TBusyGuard updating(&m_updating);
    // QTableWidget::item returns null for a row out of range, so a value without a row ends at the
    // test below.
    QTableWidgetItem *cell = item(rowOfValue(value, NameColumn), NameColumn);
    if (!cell)
        return;
    cell->setText(text);
    cell->setToolTip(longTextToolTip(text, toolTipLength()));
    updateGeometry();
}

int TNameDefaultEditor::currentValue() const
{
    return cellValue(currentRow(), NameColumn);
}

int TNameDefaultEditor::defaultRow() const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (isCellChecked(row, DefaultColumn))
            return row;
    }
    return -1;
}

// Settles the default for the whole table: the default box of each other row is cleared, partly
// checked ones included, while the name boxes of those rows stay as they are. ensureDefault and
// myItemChanged call it with m_updating raised, so these changes do not come back as clicks.
void TNameDefaultEditor::setDefaultRow(int row)
{
    for (int other = 0; other < rowCount(); ++other) {
        if (other == row) {
            setState(row, NameColumn, Qt::Checked);
            setCellCheckable(row, DefaultColumn, true);
            setState(row, DefaultColumn, Qt::Checked);
            continue;
        }
        setCellChecked(other, DefaultColumn, false);
        setCellFlag(other, DefaultColumn, Tristate, false);
        setCellCheckable(other, DefaultColumn, stateAt(other, NameColumn) != Qt::Unchecked);
    }
}

// Also resolves partly checked defaults, since setDefaultRow clears them on the rows not chosen.
// When no row is even partly included, nothing changes.
void TNameDefaultEditor::ensureDefault()
{
    const TBusyGuard updating(&m_updating);
    auto firstRow = [this](auto accepts) {
        for (int row = 0; row < rowCount(); ++row) {
            if (accepts(row))
                return row;
        }
        return -1;
    };
    // An existing, fully settled default wins, so repeated calls keep the same row.
    int row = firstRow([this](int row) {
        return stateAt(row, NameColumn) == Qt::Checked && stateAt(row, DefaultColumn) == Qt::Checked;
    });
    if (row < 0)
        row = firstRow([this](int row) { return stateAt(row, NameColumn) == Qt::Checked; });
    // Last resort: setDefaultRow fully checks the name box, so the chosen row is then stored into
    // each record, not just those that had it.
    if (row < 0)
        row = firstRow([this](int row) { return stateAt(row, NameColumn) == Qt::PartiallyChecked; });
    if (row >= 0)
        setDefaultRow(row);
}

QSize TNameDefaultEditor::minimumSizeHint() const
{
    QSize least = TTableWidget::minimumSizeHint();
    const QFontMetrics metrics(font());
    const QStyleOptionViewItem options = viewOptions();
    int nameWidth = 0;
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex index = model()->index(row, NameColumn);
        const QString name = index.data().toString();
        int widestWord = 0;
        for (const QString &word : name.split(QRegularExpression(QStringLiteral("\\s+")),
                                              Qt::SkipEmptyParts))
            widestWord = qMax(widestWord, metrics.horizontalAdvance(word));
        // The cell on one line, less the words that may wrap below.
        const int cellWidth = itemDelegate()->sizeHint(options, index).width();
        // Swaps the width of the whole name for that of its widest word and keeps the rest of the
        // cell, such as the check box. A cell 150 wide with a name of 120 and a widest word of 50
        // needs 150 - 120 + 50 = 80.
        nameWidth = qMax(nameWidth, cellWidth - metrics.horizontalAdvance(name) + widestWord);
    }
    const int defaultWidth =
        qMax(horizontalHeader()->sectionSize(DefaultColumn), sizeHintForColumn(DefaultColumn));
    // Room for the vertical scroll bar is counted even while none is shown, so its appearance does
    // not squeeze the names.
    least.setWidth(qMax(least.width(), 2 * frameWidth() + nameWidth + defaultWidth
                                           + verticalScrollBar()->sizeHint().width()));
    return least;
}

bool TNameDefaultEditor::hasPartialMarks() const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (stateAt(row, NameColumn) == Qt::PartiallyChecked
            || stateAt(row, DefaultColumn) == Qt::PartiallyChecked)
            return true;
    }
    return false;
}

void TNameDefaultEditor::refillKeepingMarks(const QList<TIntText> &items, const QString &nameHeader)
{
    // Collected before setItems, which discards the old cells. Marks of values absent from the new
    // items are lost.
    QHash<int, Marks> marks;
    for (int row = 0; row < rowCount(); ++row)
        marks.insert(cellValue(row, NameColumn), {stateAt(row, NameColumn), stateAt(row, DefaultColumn)});
    setItems(items, nameHeader);

    const TUpdatesBlocker updatesBlocker(this);
    const TBusyGuard updating(&m_updating);
    for (int row = 0; row < rowCount(); ++row) {
        // A value that was not in the table before gets a default Marks, with both boxes
        // unchecked.
        const Marks kept = marks.value(cellValue(row, NameColumn));
        setState(row, NameColumn, kept.included);
        setCellCheckable(row, DefaultColumn, kept.included != Qt::Unchecked);
        if (kept.included != Qt::Unchecked)
            setState(row, DefaultColumn, kept.isDefault);
    }
}

void TNameDefaultEditor::showEvent(QShowEvent *event)
{
    fitColumnToHeader(DefaultColumn);
    TTableWidget::showEvent(event);
}

void TNameDefaultEditor::myItemChanged(QTableWidgetItem *item)
{
    if (m_updating.isSet() || !item || !isEnabled())
        return;
    {
        const TBusyGuard updating(&m_updating);
        const int row = item->row();
        // Unchecking the default box cannot leave included rows without a default. With rows 0 and
        // 2 included, unchecking it on row 2 moves the default to row 0, and unchecking it on row
        // 0 puts it straight back.
        if (item->column() == DefaultColumn) {
            if (isItemCheckable(item) && item->checkState() == Qt::Checked)
                setDefaultRow(row);
            else
                ensureDefault();
        } else if (item->column() == NameColumn) {
            const Qt::CheckState state = item->checkState();
            // Read before the default box is changed below, as the choice between making this row
            // the default and clearing its box depends on the old mark.
            const bool wasPartialDefault = stateAt(row, DefaultColumn) == Qt::PartiallyChecked;
            setCellCheckable(row, DefaultColumn, state != Qt::Unchecked);
            if (state == Qt::Checked) {
                if (wasPartialDefault)
                    setDefaultRow(row);
                else
                    setCellChecked(row, DefaultColumn, false);
            }
            // The click has settled this row, so its box loses the partly checked stage.
            setItemFlag(item, Tristate, false);
            ensureDefault();
        }
    }
    // Emitted after the block has released m_updating, so that slots see a finished table and
    // their own item changes are not ignored.
    emit detailsChanged();
}

Qt::CheckState TNameDefaultEditor::stateAt(int row, int column) const
{
    return Qt::CheckState(cellCheckState(row, column));
}

void TNameDefaultEditor::setState(int row, int column, Qt::CheckState state)
{
    setCellFlag(row, column, Tristate, state == Qt::PartiallyChecked);
    setCellCheckState(row, column, state);
}
