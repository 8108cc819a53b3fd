#ifndef NOTATION_MODEL_NOTATIONEVENTDIVISIONLIST_H
#define NOTATION_MODEL_NOTATIONEVENTDIVISIONLIST_H

#include "notation/model/notationdivisionindex.h"
#include "notation/model/notationeventdivision.h"

class TNotationBarDivisionList;

// The event divisions of one measure, owned, one per event time.
class TNotationEventDivisionList : public TNotationSymbolList
{
public:
    // The divisions at the origin plus the list's place.
    void draw(TCanvas *canvas, int x, int y) override;

    TNotationEventDivision *division(int i) const
    {
        return static_cast<TNotationEventDivision *>(at(i));
    }
    // The division of that time, appended when missing (the measure sorts).
    TNotationEventDivision *divisionAt(int time);
    TNotationEventDivision *findDivision(int time) const;
    // Searches the list: for edits, not for layouts.
    int indexOfDivision(int time) const;

    // Lays every division out in order and links each to the one before.
    void layoutDivisions(bool skipAccidentals);
    void setBarX(int x);
    bool hasTiedDivision() const;
    void drawLedgerLines(TCanvas *canvas, int x, int y);
    // Puts every division, back at (0, 0), into the bar's event column of
    // its time.
    void registerInBar(TNotationBarDivisionList &bar);
    // Between the first division's right edge and the last one's left edge;
    // half the width without divisions.
    int middleX(int width) const;

private:
    // By time.
    mutable TNotationDivisionIndex m_index{[](const TNotationSymbol *symbol) {
        return qint64(symbol->offset);
    }};
};

#endif // NOTATION_MODEL_NOTATIONEVENTDIVISIONLIST_H
