#ifndef NOTATION_MODEL_NOTATIONSTAFF_H
#define NOTATION_MODEL_NOTATIONSTAFF_H

#include "notation/model/notationsymbollist.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

class TNotationMeasure;

// One part's line in a system: the part's measures that fall on the line
// (not owned), its name and its label buttons, which move with the staff.
class TNotationStaff : public TNotationSymbolRefList
{
public:
    // Gap between the name's baseline and the label buttons' top.
    static constexpr int buttonsAboveName = 9;

    // The background, then the name at its place in the name colour.
    void draw(TCanvas *canvas, int x, int y) override;
    // Places the measures one after the other from the start x and unites
    // their moved bounds; children lays each measure out first.
    void layout(bool children) override;

    int measureCount() const { return count(); }
    TNotationMeasure *measure(int i) const;
    // Gives every measure the same vertical extent, the tallest of them.
    void alignMeasures();
    // Puts the staff gap pixels under above, centres a braced pair's name
    // between the two staves and moves the measures and the label buttons
    // down with it.
    void placeStaff(TNotationStaff *above, int gap);

    // x of the part's label buttons: the system's indent.
    int indent = 0;
    bool hasBrace = false;
    QPointer<QWidget> partButtons;
    QColor nameColour = Qt::black;
    TNotationText name;
    int startX = 0;
};

#endif // NOTATION_MODEL_NOTATIONSTAFF_H
