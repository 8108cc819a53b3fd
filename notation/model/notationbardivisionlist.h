#ifndef NOTATION_MODEL_NOTATIONBARDIVISIONLIST_H
#define NOTATION_MODEL_NOTATIONBARDIVISIONLIST_H

#include "notation/model/notationdivision.h"
#include "notation/model/notationdivisionindex.h"

// The columns of one bar, owned: the prefix (kinds 0 to 7), the event
// columns (kind 8) and the columns after the events (kinds 9 to 12).
class TNotationBarDivisionList : public TNotationSymbolList
{
public:
    // The background only.
    void draw(TCanvas *canvas, int x, int y) override;

    TNotationDivision *division(int i) const { return static_cast<TNotationDivision *>(at(i)); }

    // The column of that kind and time, appended when missing (an event
    // column for kind 8).
    TNotationDivision *divisionAt(int kind, int time);
    TNotationDivision *findDivision(int kind, int time) const;
    TNotationDivision *firstEventDivision() const;
    TNotationDivision *lastEventDivisionExcept(const TNotationDivision *except) const;
    // By time, then by kind.
    void sortDivisions();
    // Each column's ticks to the next; the last gets 0 (a single column
    // its own time).
    void computeDurations();
    // Halfway between the end of the prefix and the start of the columns
    // after the events; fallback stands for the latter when there are none.
    int eventsMiddle(int fallback) const;
    // The first column of the group that an event column continues.
    TNotationDivision *groupStart(TNotationDivision *start) const;
    static void shiftChildren(TNotationDivision *division, int dx);

private:
    // By kind and time.
    static qint64 keyOf(int kind, int time) { return (qint64(kind) << 32) | quint32(time); }
    mutable TNotationDivisionIndex m_index{[](const TNotationSymbol *symbol) {
        return keyOf(static_cast<const TNotationDivision *>(symbol)->kind, symbol->offset);
    }};
};

#endif // NOTATION_MODEL_NOTATIONBARDIVISIONLIST_H
