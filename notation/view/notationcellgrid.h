#ifndef NOTATION_VIEW_NOTATIONCELLGRID_H
#define NOTATION_VIEW_NOTATIONCELLGRID_H

#include <QList>

class QWidget;

// The options and the widgets of a grid of small cells that a drill places
// along one voice of a score, one column per event (or per gap between
// events), in one or more rows at the bottom or top of every system. The
// cells belong to the notation widget's content widget; a copy of a grid
// takes the options only.
class TNotationCellGrid
{
public:
    static constexpr int positionTop = 0;
    static constexpr int positionBottom = 1;
    static constexpr int defaultCellSize = 20;
    static constexpr int defaultGap = 2;

    TNotationCellGrid() = default;
    TNotationCellGrid(const TNotationCellGrid &other);
    // Releases this grid's cells first; cells are never shared.
    TNotationCellGrid &operator=(const TNotationCellGrid &other);

    // The height the rows take: gap + (gap + cellHeight) x rows.
    int extent() const;
    // Every cell is hidden and scheduled for deletion; no rows remain.
    void releaseCells();

    int position = positionBottom;
    bool underNotes = true;
    bool underRests = false;
    bool betweenEvents = false;
    int cellWidth = defaultCellSize;
    int cellHeight = defaultCellSize;
    int gap = defaultGap;
    int kind = 0;
    int rows = 1;
    // The same index in every row is the same column.
    QList<QList<QWidget *>> cells;
    // Out of range: the last part.
    int part = -1;
    // Out of range: the measure's last voice.
    int voice = 0;

private:
    void copyOptions(const TNotationCellGrid &other);
};

// A cell of that kind (0 label, 1 one-character line edit, 2 lamp, 3 chord
// frame, 4 jazz chord frame), width x height, shown; null for another kind.
QWidget *createCellWidget(QWidget *parent, int kind, int height, int width);

#endif // NOTATION_VIEW_NOTATIONCELLGRID_H
