#include "notation/view/notationcellgrid.h"

#include <QWidget>

TNotationCellGrid::TNotationCellGrid(const TNotationCellGrid &other)
{
    copyOptions(other);
}

TNotationCellGrid &TNotationCellGrid::operator=(const TNotationCellGrid &other)
{
    if (this != &other) {
        releaseCells();
        copyOptions(other);
    }
    return *this;
}

int TNotationCellGrid::extent() const
{
    return gap + (gap + cellHeight) * rows;
}

void TNotationCellGrid::releaseCells()
{
    for (const QList<QWidget *> &row : qAsConst(cells)) {
        for (QWidget *cell : row) {
            if (cell != nullptr) {
                cell->hide();
                cell->deleteLater();
            }
        }
    }
    cells.clear();
}

void TNotationCellGrid::copyOptions(const TNotationCellGrid &other)
{
    position = other.position;
    underNotes = other.underNotes;
    underRests = other.underRests;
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
    Q_UNUSED(parent)
    Q_UNUSED(kind)
    Q_UNUSED(height)
    Q_UNUSED(width)
    return nullptr;
}
