#ifndef NOTATION_LAYOUT_NOTATIONSYSTEMLAYOUT_H
#define NOTATION_LAYOUT_NOTATIONSYSTEMLAYOUT_H

class TNotationPartList;
class TNotationSystem;

// Lays a system out: one staff per part with its name and part buttons,
// the braces, the parts' measures of the system's bars placed on their
// staves from left to right and the staves stacked, then the system line
// and the bar lines across the staves. The results stay in the system.
class TNotationSystemLayout
{
public:
    explicit TNotationSystemLayout(TNotationSystem &system) : m_system(system) {}

    // The bars from left, the part names in the nameWidth before it and the
    // braces; firstBar is the score index of the system's first bar.
    void layout(const TNotationPartList &parts, int left, int firstBar, int nameWidth);

private:
    // The edge the braces start from.
    void buildStaves(const TNotationPartList &parts, int left, int braceLeft);
    void fillStaves(const TNotationPartList &parts, int firstBar);
    void placeBarsAndStaves(int left);
    void placeLines(int left);

    TNotationSystem &m_system;
};

#endif // NOTATION_LAYOUT_NOTATIONSYSTEMLAYOUT_H
