/*
 * Runs a table of checkable durations whose contents are kept by TDurationCells, while this class
 * handles the clicks, the headings and the visibility of the rests. Mouse events on the viewport
 * and the corner button pass through eventFilter, which toggles single cells or the whole grid;
 * double clicks on headings toggle a column or row. A changed cell comes back through
 * on_Durations_cellChanged, which checks its companion. m_busy silences that slot during
 * construction and while it makes its own change.
 */
#include "editors/selectors/selectdurations.h"

#include "editors/selectors/durationsheader.h"
#include "widgets/tablewidget.h"

#include "ui_selectdurations.h"

#include <QMouseEvent>

namespace {

// The rows are this much lower than the header's default.
constexpr int rowHeightReduction = 6;
const QSize headerItemSize(50, 42);

} // namespace

TSelectDurations::TSelectDurations(QWidget *parent)
    : QWidget(parent), ui(new Ui::select_durations)
{
    ui->setupUi(this);
    TTableWidget *table = ui->Durations;
    m_cells = std::make_unique<TDurationCells>(table);
    // Qt's corner button is a private class, so it can only be recognised by its class name. If
    // none is found, m_cornerButton stays null and the corner has no double click.
    for (QWidget *child : table->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->inherits("QTableCornerButton"))
            m_cornerButton = child;
    }

    table->setAdjustDefaultRowSize(false);
    table->verticalHeader()->setDefaultSectionSize(table->verticalHeader()->defaultSectionSize()
                                                   - rowHeightReduction);
    // The form decides whether rests show at first: this reads the state of its first rest row,
    // which applyRestRows later spreads to all of them.
    m_showRests = !table->isRowHidden(TDurationCells::firstRestRow);
    m_cells->createCells();

    m_header = new TDurationsHeader(table);
    // The header is replaced before the signals are connected, as connections to the old one would
    // be lost with it.
    table->setHorizontalHeader(m_header);
    for (int column = 0; column < TDurationCells::columnCount; ++column) {
        if (QTableWidgetItem *heading = table->horizontalHeaderItem(column))
            heading->setSizeHint(headerItemSize);
    }
    m_header->setDefaultAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_header->setSectionResizeMode(QHeaderView::Stretch);

    // From here on cell changes count; until now the flag kept the creation of the cells from
    // checking companions.
    m_busy = false;
    connect(m_header, &QHeaderView::sectionDoubleClicked, this,
            &TSelectDurations::onColDoubleClicked);
    connect(table->verticalHeader(), &QHeaderView::sectionDoubleClicked, this,
            &TSelectDurations::onRowDoubleClicked);
    if (m_cornerButton)
        m_cornerButton->installEventFilter(this);
    // A table's mouse events arrive at its viewport, so the filter has to sit there and not on the
    // table.
    table->viewport()->installEventFilter(this);
    applyRestRows();
}

TSelectDurations::~TSelectDurations() = default;

TTableWidget *TSelectDurations::table() const
{
    return ui->Durations;
}

void TSelectDurations::load(const QList<TDuration> &available, const QList<TDuration> &selected)
{
    m_cells->load(available, selected, m_showRests);
    ui->Durations->updateViewport();
}

void TSelectDurations::store(QList<TDuration> &out) const
{
    m_cells->store(out);
}

void TSelectDurations::uncheckAll()
{
    m_cells->uncheckAll();
    ui->Durations->updateViewport();
}

QTableWidgetItem *TSelectDurations::cellOf(const TDuration &duration) const
{
    return m_cells->cellOf(duration, m_showRests);
}

bool TSelectDurations::showRests() const
{
    // The rest rows are shown and hidden together, so the first one answers for all.
    return !ui->Durations->isRowHidden(TDurationCells::firstRestRow);
}

void TSelectDurations::setShowRests(bool show)
{
    m_showRests = show;
    applyRestRows();
}

void TSelectDurations::applyRestRows()
{
    for (int row = TDurationCells::firstRestRow; row < TDurationCells::rowCount; ++row)
        ui->Durations->setRowHidden(row, !m_showRests);
    adjustSize();
}

void TSelectDurations::on_Durations_cellChanged(int row, int column)
{
    if (m_busy)
        return;
    QTableWidgetItem *companion = m_cells->companionCell(row, column, m_showRests);
    if (!companion)
        return;
    // Checking the companion raises cellChanged again; without the flag that call would look for a
    // companion in turn.
    m_busy = true;
    TDurationCells::setChecked(companion, true);
    m_busy = false;
    ui->Durations->updateViewport();
}

void TSelectDurations::onAllDoubleClicked()
{
    TDurationCells::toggleByFirst(m_cells->allCells());
    ui->Durations->updateViewport();
}

void TSelectDurations::onColDoubleClicked(int column)
{
    TDurationCells::toggleByFirst(m_cells->columnCells(column));
    ui->Durations->updateViewport();
}

void TSelectDurations::onRowDoubleClicked(int row)
{
    TDurationCells::toggleByFirst(m_cells->rowCells(row));
    ui->Durations->updateViewport();
}

bool TSelectDurations::eventFilter(QObject *watched, QEvent *event)
{
    if (!isEnabled())
        return QWidget::eventFilter(watched, event);
    TTableWidget *table = ui->Durations;
    if (watched == table->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            const QTableWidgetItem *item = table->itemAt(mouse->pos());
            // Noted at the press, before the table makes the pressed cell current; by the release
            // the two cases could no longer be told apart.
            m_pressOnCurrent =
                mouse->button() == Qt::LeftButton && item && item == table->currentItem();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            QTableWidgetItem *item = table->itemAt(mouse->pos());
            if (mouse->button() == Qt::LeftButton && TDurationCells::isCheckCell(item)) {
                const bool checked = TDurationCells::isChecked(item);
                // An unchecked cell is checked by any left click. A checked one that was not
                // current only becomes current on the first click, and is cleared by the next.
                if (m_pressOnCurrent || !checked) {
                    TDurationCells::setChecked(item, !checked);
                    table->updateViewport();
                    // The release is consumed so that the table does not act on the same click as
                    // well.
                    return true;
                }
            }
        }
    } else if (watched == m_cornerButton && event->type() == QEvent::MouseButtonDblClick) {
        onAllDoubleClicked();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
