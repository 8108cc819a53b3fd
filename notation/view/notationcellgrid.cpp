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
        cell->show();
    }
    return cell;
}
