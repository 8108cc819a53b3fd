#ifndef NOTATION_VIEW_NOTATIONCELLGRID_H
#define NOTATION_VIEW_NOTATIONCELLGRID_H

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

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

    // The widget kinds of createCellWidget.
    enum Kind { Label = 0, LineEdit = 1, Led = 2, ChordFrame = 3, JazzChordFrame = 4 };

    // What a build added to the score's system margin on one side, and the
    // margin it left there; the next build takes it back first, so that a
    // drill that builds a grid for every question keeps its staves in place.
    struct AddedMargin
    {
        int position = positionBottom;
        int extent = 0;
        int marginAfter = 0;
    };

    TNotationCellGrid() = default;
    TNotationCellGrid(const TNotationCellGrid &other);
    // Releases this grid's cells first; cells are never shared.
    TNotationCellGrid &operator=(const TNotationCellGrid &other);

    // The height the rows take: gap + (gap + cellHeight) x rows.
    int extent() const;
    // Every cell is hidden and scheduled for deletion; no rows remain.
    void releaseCells();
    // Adds one cell to each row, in order.
    void appendColumn(const QList<QWidget *> &column);
    // Some cell was deleted behind the grid's back (with the widget it
    // lies on): the rows no longer stand for live widgets.
    bool hasLostCells() const;
    static bool isKnownKind(int kind) { return kind >= Label && kind <= JazzChordFrame; }

    int position = positionBottom;
    bool underNotes = true;
    bool underRests = false;
    // Also under notes that continue a tie from the event before.
    bool underContinuedNotes = true;
    bool betweenEvents = false;
    int cellWidth = defaultCellSize;
    int cellHeight = defaultCellSize;
    int gap = defaultGap;
    int kind = Label;
    int rows = 1;
    // The same index in every row is the same column.
    QList<QList<QWidget *>> cells;
    // Out of range: the last part.
    int part = -1;
    // Out of range: the measure's last voice.
    int voice = 0;
    // Stays with the grid it was added for: not copied with the options.
    AddedMargin addedMargin;

private:
    void copyOptions(const TNotationCellGrid &other);

    // The cells this grid made, watched.
    QHash<QWidget *, QPointer<QWidget>> m_watched;
};

// A cell of that kind (0 label, 1 one-character line edit, 2 lamp, 3 chord
// frame, 4 jazz chord frame), width x height, shown; null for another kind,
// and for the chord frames while the answer instruments have installed no
// maker (notation/view/chordframefactory.h).
QWidget *createCellWidget(QWidget *parent, int kind, int height, int width);

#endif // NOTATION_VIEW_NOTATIONCELLGRID_H
