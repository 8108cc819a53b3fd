#ifndef NOTATION_LAYOUT_NOTATIONEVENTLAYOUT_H
#define NOTATION_LAYOUT_NOTATIONEVENTLAYOUT_H

#include <QList>

class TNotationEvent;
struct TNotationAccidentalState;
struct TNotationHLine;

// Lays one event out: prepare (stem direction and length), then place its
// heads, rest, stem, flag, ledger lines and tuplet number, then link its
// ties. The results stay in the event.
class TNotationEventLayout
{
public:
    explicit TNotationEventLayout(TNotationEvent &event) : m_event(event) {}

    void prepareLayout(bool percussiveStaff, bool resetBeams, bool resetTuplet, bool fixedStem);
    void placeParts();
    bool linkTies(TNotationEvent *next, int breakX);
    // The bounds from the placed parts.
    void updateBounds();
    void updateTupletTextBounds();
    // One event again after an edit, its notes' signs resolved in the bar.
    void relayout(TNotationAccidentalState &keyContext);
    void shiftX(int dx);
    void setTupletTextPosition(int y, int style);

private:
    void placeRest();
    void placeHeads();
    void placeStemUp();
    void placeStemDown();
    void addLedgerLines(QList<TNotationHLine> &lines, int count, int reach, bool above);
    void clearLedgerLines();

    TNotationEvent &m_event;
};

#endif // NOTATION_LAYOUT_NOTATIONEVENTLAYOUT_H
