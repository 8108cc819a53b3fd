#ifndef NOTATION_LAYOUT_NOTATIONEVENTGEOMETRY_H
#define NOTATION_LAYOUT_NOTATIONEVENTGEOMETRY_H

class TNotationEvent;
class TNotationNote;
struct TNotationRect;
struct TPositionStats;

// What the placed parts of a laid-out event cover: collisions, head edges
// and the room above and below it.
class TNotationEventGeometry
{
public:
    explicit TNotationEventGeometry(const TNotationEvent &event) : m_event(event) {}

    bool overlapsRect(const TNotationRect &rect, bool includeLedger) const;
    bool overlapsRectAt(const TNotationRect &rect, int dx, int dy, bool includeLedger) const;
    bool overlaps(const TNotationEvent &other, int dx, int dy, bool includeLedger) const;
    void addPositions(TPositionStats &stats) const;
    int headsLeft(bool allNotes, bool withMinimum) const;
    int headsRight(bool allNotes, bool withMinimum) const;
    int noteColumnRight() const;
    int clearanceAbove() const;
    // The note the stem starts from; none without notes.
    TNotationNote *stemStartNote() const;

private:
    int headEdge(bool allNotes, bool right) const;

    const TNotationEvent &m_event;
};

#endif // NOTATION_LAYOUT_NOTATIONEVENTGEOMETRY_H
