// The cell grid and the part buttons of the notation widget.
#include "notation/view/notation.h"

#include "notation/io/notationselections.h"
#include "notation/view/partlabelbuttons.h"

QList<QWidget *> TNotation::setCellGrid(const TNotationCellGrid &options)
{
    const QList<QList<QWidget *>> &rows = setCellGridRows(options);
    return rows.isEmpty() ? QList<QWidget *>() : rows.first();
}

QList<QList<QWidget *>> &TNotation::setCellGridRows(const TNotationCellGrid &options)
{
    clearCellGrid();
    m_cellGrid = options;
    return m_cellGrid.cells;
}

void TNotation::clearCellGrid()
{
    m_cellGrid.releaseCells();
}

void TNotation::createPartButtons(bool showPlay, bool showView, bool showEdit,
                                  bool showPercussion, bool interactive, bool highlight,
                                  bool assess)
{
    Q_UNUSED(showPlay)
    Q_UNUSED(showView)
    Q_UNUSED(showEdit)
    Q_UNUSED(showPercussion)
    Q_UNUSED(interactive)
    Q_UNUSED(highlight)
    Q_UNUSED(assess)
}

void TNotation::createBarChordRowButtons(bool chordQuestion, bool figured, bool interactive)
{
    Q_UNUSED(chordQuestion)
    Q_UNUSED(figured)
    Q_UNUSED(interactive)
}

void TNotation::fillSelections(TNotationSelections &selections) const
{
    selections = TNotationSelections();
}

void TNotation::PartButtonToggled(int part, bool on)
{
    Q_UNUSED(part)
    Q_UNUSED(on)
}

void TNotation::PartEditButtonToggled(int part, bool on)
{
    Q_UNUSED(part)
    Q_UNUSED(on)
}

void TNotation::BarChordsViewToggled(int row, bool checked)
{
    Q_UNUSED(row)
    Q_UNUSED(checked)
}

void TNotation::placeCellGrid()
{
}

void TNotation::placeBarChordWidgets()
{
}

void TNotation::setBarChordRows(bool showJazz, bool showFigured, bool keepFirst, bool firstIsJazz)
{
    TNotationScore::setBarChordRows(showJazz, showFigured, keepFirst, firstIsJazz);
}

bool TNotation::setEditableParts(const QVector<int> &parts, bool editableOnly)
{
    return TNotationScore::setEditableParts(parts, editableOnly);
}

bool TNotation::setPercussionParts(const QVector<int> &parts)
{
    return TNotationScore::setPercussionParts(parts);
}

bool TNotation::setPlayableParts(const QVector<int> &parts)
{
    return TNotationScore::setPlayableParts(parts);
}

bool TNotation::setViewedParts(const QVector<int> &parts, QVector<int> &removed)
{
    return TNotationScore::setViewedParts(parts, removed);
}
