/*
 * Keeps the widgets of a cell grid row by row and creates single cells by kind. The rows must
 * already exist in the grid when appendColumn hands each its cell and records a guarded pointer to
 * it. Through those pointers hasLostCells and releaseCells tell a deleted widget from a live one
 * without dereferencing it. Copying carries the options alone, so a copy starts with no cells.
 */
#include "notation/view/notationcellgrid.h"

#include "notation/view/chordframefactory.h"
#include "widgets/ledwidget.h"

#include <QLabel>
#include <QLineEdit>

TNotationCellGrid::TNotationCellGrid(const TNotationCellGrid &other)
{
    copyOptions(other);
}

TNotationCellGrid &TNotationCellGrid::operator=(const TNotationCellGrid &other)
{
    // Assigning a grid to itself must not release its own cells.
    if (this != &other) {
        releaseCells();
        copyOptions(other);
    }
    return *this;
}

int TNotationCellGrid::extent() const
{
    // Two rows of height 20 with gap 2 take 2 + 22 * 2 = 46, a gap above each row and one below
    // the last.
    return gap + (gap + cellHeight) * rows;
}

void TNotationCellGrid::releaseCells()
{
    for (const QList<QWidget *> &row : qAsConst(cells)) {
        for (QWidget *cell : row) {
            // A made cell that is gone already went with the widget it lay on.
            const auto watched = m_watched.constFind(cell);
            if (cell == nullptr || (watched != m_watched.cend() && watched->isNull()))
                continue;
            cell->hide();
            // Deferred deletion lets a cell finish an event it is still handling; hiding it first
            // removes it from view at once.
            cell->deleteLater();
        }
    }
    m_watched.clear();
    cells.clear();
}

void TNotationCellGrid::appendColumn(const QList<QWidget *> &column)
{
    // The shorter of the two lists sets the limit, so no row is created here.
    for (int r = 0; r < cells.size() && r < column.size(); ++r) {
        cells[r].append(column.at(r));
        m_watched.insert(column.at(r), column.at(r));
    }
}

bool TNotationCellGrid::hasLostCells() const
{
    for (const QPointer<QWidget> &cell : m_watched) {
        if (cell.isNull())
            return true;
    }
    return false;
}

void TNotationCellGrid::copyOptions(const TNotationCellGrid &other)
{
    // A new option has to be added here too, or copies keep its default.
    position = other.position;
    underNotes = other.underNotes;
    underRests = other.underRests;
    underContinuedNotes = other.underContinuedNotes;
    betweenEvents = other.betweenEvents;
    cellWidth = other.cellWidth;
    cellHeight = other.cellHeight;
    gap = other.gap;
    kind = other.kind;
    rows = other.rows;
    part = other.part;
    voice = other.voice;
}

QWidget *createCellWidget(QWidget *parent, int kind, int height, int width)
{
    QWidget *cell = nullptr;
    switch (kind) {
    case TNotationCellGrid::Label:
        cell = new QLabel(parent);
        break;
    case TNotationCellGrid::LineEdit: {
        auto *edit = new QLineEdit(parent);
        edit->setMaxLength(1);
        cell = edit;
        break;
    }
    case TNotationCellGrid::Led:
        cell = new TLedWidget(parent);
        break;
    case TNotationCellGrid::ChordFrame:
        cell = createChordFrame(parent, TChordFrameKind::CellChord);
        break;
    case TNotationCellGrid::JazzChordFrame:
        cell = createChordFrame(parent, TChordFrameKind::CellJazzChord);
        break;
    default:
        break;
    }
    if (cell) {
        cell->resize(width, height);
        // Qt leaves a child hidden when it is added to an already visible parent, until it is
        // shown.
        cell->show();
    }
    return cell;
}
