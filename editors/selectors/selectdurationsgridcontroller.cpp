/*
 * Equips a table it is given with duration cells, a picture header and centred check boxes, then
 * reacts to the table's signals. load fills the cells and records in m_rowOffered which rows have
 * anything to offer; that record and m_showRests together decide which rows are visible. Clicks on
 * headings toggle whole rows or columns, and a changed cell may check its companion, with m_busy
 * stopping that change from being followed up.
 */
#include "editors/selectors/selectdurationsgridcontroller.h"

#include "core/centeredcheckbox.h"
#include "core/skinning.h"
#include "editors/selectors/durationsheader.h"
#include "widgets/tablewidget.h"

namespace {

// A heading section at device scale 1.
constexpr int baseSectionSize = 69;

} // namespace

TSelectDurationsGridController::TSelectDurationsGridController(TTableWidget *table)
    : QObject(table),
      m_table(table),
      m_cells(std::make_unique<TDurationCells>(table)),
      m_delegate(new TCenteredCheckBox(this))
{
    m_table->setAdjustDefaultRowSize(false);
    m_cells->createCells();
    // The form's own setting of the first rest row is read before any row is hidden here.
    m_showRests = !m_table->isRowHidden(TDurationCells::firstRestRow);
    for (int column = 0; column < TDurationCells::columnCount; ++column)
        m_table->setItemDelegateForColumn(column, m_delegate);

    auto *header = new TDurationsHeader(m_table);
    m_table->setHorizontalHeader(header);
    header->setDefaultAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_table->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The fraction is dropped: at a scale of 1.5 the size is 103.5, so 103.
    const int sectionSize = int(TSkinning::instance()->deviceScale() * baseSectionSize);
    for (QHeaderView *view : {static_cast<QHeaderView *>(header), m_table->verticalHeader()}) {
        // The style's minimum would round a small device's size up.
        view->setMinimumSectionSize(qMin(view->minimumSectionSize(), sectionSize));
        view->setDefaultSectionSize(sectionSize);
        view->setSectionResizeMode(QHeaderView::Stretch);
    }

    m_busy = false;
    // Connected after the cells exist, so creating them does not reach the slot.
    connect(m_table, &QTableWidget::cellChanged, this,
            &TSelectDurationsGridController::grid_cellChanged);
    connect(header, &QHeaderView::sectionClicked, this,
            &TSelectDurationsGridController::grid_colClicked);
    // The second press of a quick pair arrives as a double click, so both signals lead to the same
    // slot and fast clicking on a column keeps toggling it.
    connect(header, &QHeaderView::sectionDoubleClicked, this,
            &TSelectDurationsGridController::grid_colClicked);
    connect(m_table->verticalHeader(), &QHeaderView::sectionClicked, this,
            &TSelectDurationsGridController::grid_rowClicked);
    // No row counts as offered before load, so this hides the rest rows whatever the form showed;
    // m_showRests keeps the form's choice for load to apply.
    setShowRests(m_showRests);
}

TSelectDurationsGridController::~TSelectDurationsGridController() = default;

void TSelectDurationsGridController::load(const QList<TDuration> &available,
                                          const QList<TDuration> &selected)
{
    m_cells->load(available, selected, m_showRests);
    // Recorded only after the cells are loaded, since the answer depends on them. setShowRests
    // uses the record later without asking the cells again.
    for (int row = 0; row < TDurationCells::rowCount; ++row)
        m_rowOffered[size_t(row)] = m_cells->rowOffered(row);
    applyRowVisibility();
}

void TSelectDurationsGridController::store(QList<TDuration> &out) const
{
    m_cells->store(out);
}

void TSelectDurationsGridController::uncheckAll()
{
    m_cells->uncheckAll();
    m_table->updateViewport();
}

QTableWidgetItem *TSelectDurationsGridController::cellOf(const TDuration &duration) const
{
    return m_cells->cellOf(duration, m_showRests);
}

bool TSelectDurationsGridController::showRests() const
{
    return !m_table->isRowHidden(TDurationCells::firstRestRow);
}

void TSelectDurationsGridController::setShowRests(bool show)
{
    m_showRests = show;
    // Only rest rows are touched. Showing rests does not bring back a rest row that has no offered
    // durations.
    for (int row = TDurationCells::firstRestRow; row < TDurationCells::rowCount; ++row)
        m_table->setRowHidden(row, !m_showRests || !m_rowOffered[size_t(row)]);
}

void TSelectDurationsGridController::applyRowVisibility()
{
    for (int row = 0; row < TDurationCells::rowCount; ++row) {
        const bool restRow = row >= TDurationCells::firstRestRow;
        // A note row needs only an offered duration; a rest row also needs m_showRests. An offered
        // rest row is therefore hidden while rests are off.
        m_table->setRowHidden(row, !m_rowOffered[size_t(row)] || (restRow && !m_showRests));
    }
}

void TSelectDurationsGridController::grid_cellChanged(int row, int column)
{
    if (m_busy)
        return;
    QTableWidgetItem *companion = m_cells->companionCell(row, column, m_showRests);
    if (!companion)
        return;
    // The companion's own cellChanged returns at the check above, so the rule goes one step and no
    // further.
    m_busy = true;
    TDurationCells::setChecked(companion, true);
    m_busy = false;
}

void TSelectDurationsGridController::grid_colClicked(int column)
{
    // Goes by the whole column: one unchecked cell among checked ones means that all become
    // checked, and only a full column is cleared.
    TDurationCells::toggleByAll(m_cells->columnCells(column));
    m_table->updateViewport();
}

void TSelectDurationsGridController::grid_rowClicked(int row)
{
    TDurationCells::toggleByAll(m_cells->rowCells(row));
    m_table->updateViewport();
}
