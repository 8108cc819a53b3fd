#ifndef NOTATION_MODEL_NOTATIONEVENTDIVISION_H
#define NOTATION_MODEL_NOTATIONEVENTDIVISION_H

#include "notation/model/notationdivision.h"

class TNotationEvent;
class TNotationLabel;
struct TNotationHover;

// The events of every voice of one measure that start at one time. Here
// collisions between voices are resolved, dots aligned and the signs of
// the column stacked; the measure's labels attach here. The voices own the
// events and the measure the labels.
class TNotationEventDivision : public TNotationDivision
{
public:
    // The gap between events of different voices after a collision.
    static constexpr int collisionGap = 2;

    TNotationEventDivision();

    // The events, then the labels, at the origin plus the division's place.
    void draw(TCanvas *canvas, int x, int y) override;
    // The events' bounds; placed labels count fully (between labels only
    // vertically), unplaced ones only horizontally.
    void layout(bool children) override;
    void avoidCollisions(int &x) override;
    bool startsInsideGroup() const override;
    int shortestTicks() const override;
    int leftExtent() const override;
    int rightExtent() const override;

    TNotationEvent *event(int i) const;
    void addEvent(TNotationEvent *event);
    void attachLabel(TNotationLabel *label);
    void placeLabels(int yBelow, int yAbove, const TNotationDivision *next);
    // Collisions, dots and, unless skipped (percussion), the sign columns.
    void layoutDivision(bool skipAccidentals);
    // Stores the event under the point (relative to the division's parent).
    bool hitEvent(int x, int y, TNotationHover &hit) const;
    bool overlapsAny(const TNotationEvent &other, int dx, int dy, int *index = nullptr) const;
    void drawLedgerLines(TCanvas *canvas, int x, int y);
    void setOverrideColour(const QColor &colour);

    bool labelsPlaced = false;
    // Not owned.
    TNotationLabel *labelAbove = nullptr;
    TNotationLabel *labelBelow = nullptr;
    int barX = 0;
    int minLeftExtent = 0;
    int minRightExtent = 0;
    // The division before this one in its measure; not owned.
    TNotationEventDivision *previous = nullptr;
    bool hasTies = false;

private:
    void sortForLayout();
    void resolveCollisions();
    void placeDots();
    void placeSignColumns();
    bool labelsOverlap(const TNotationEventDivision &earlier, int dx) const;
};

#endif // NOTATION_MODEL_NOTATIONEVENTDIVISION_H
