#ifndef NOTATION_LAYOUT_NOTATIONBARLAYOUT_H
#define NOTATION_LAYOUT_NOTATIONBARLAYOUT_H

#include <QList>

class TNotationBar;
class TNotationDivision;
class TNotationPart;
class TNotationSpacingList;

// Spaces a bar horizontally: its measures register their symbols in the
// bar's columns, and the columns are placed from left to right; the score's
// justification then stretches them. The results stay in the bar.
class TNotationBarLayout
{
public:
    explicit TNotationBarLayout(TNotationBar &bar) : m_bar(bar) {}

    void layout(const QList<TNotationPart *> &parts, bool spaceLastEvent, bool barRestsDraw,
                int fixedWidth, int minimumEventGap);
    // Once the labels are placed: the measures' widths and bounds.
    void finish(bool barRestsDraw);
    void stretchTail(int extra);
    void stretchEvents(int extra);
    void collectSpacingColumns(TNotationSpacingList &list) const;
    void applyExtraWidths();
    void padPrefix(int amount);

private:
    int lengthForLayout() const;
    int shortestMeasureEvent() const;
    void placeChordColumns();
    void arrangeMeasures(const QList<TNotationPart *> &parts, int barLength);
    void spaceColumns(int fixedWidth, bool barRestsDraw, int minimumEventGap);
    void moveDivision(TNotationDivision *division, int dx);
    int firstDivisionAfterEvents() const;
    int firstEventIndex() const;

    TNotationBar &m_bar;
};

#endif // NOTATION_LAYOUT_NOTATIONBARLAYOUT_H
