#ifndef NOTATION_MOUSE_NOTATIONMOUSE_H
#define NOTATION_MOUSE_NOTATIONMOUSE_H

class TNotationBarChord;
class TNotationScore;

// The mouse modes of a score: a move hit-tests the laid-out systems into
// the score's hover record and lets the mode place the prompt or compute a
// selection; a click acts on what the record holds. Coordinates are
// unscaled score coordinates. The score owns one and routes its mouse calls
// here; the hover reset and the prompt placement go back through the
// score's hooks, which a view may extend.
class TNotationMouse
{
public:
    explicit TNotationMouse(TNotationScore &score) : m_score(score) {}

    // The hit test at (x, y), then the mode's hover while the prompt shows.
    void hoverAt(int x, int y);
    // The click of the current mode.
    void click();
    // The click of SelectSticky: flips the selection at the selection level.
    void stickyClick();
    // The chord of one kind at the hovered event column in row 0, selected
    // when its frame is available; null without a hovered event column.
    TNotationBarChord *selectHoveredChord(bool jazz);
    // The same, made when missing, then laid out.
    TNotationBarChord *editHoveredChord(bool jazz);

private:
    void hitTest(int x, int y);
    // Note and chord entry: fits the prompt to the hovered measure at (x, y),
    // or clears it.
    void placePrompt(int x, int y);
    void noteEntryClick();
    void barLineHover(int x);
    void barLineClick();
    void keySigHover(int x);
    void keySigClick();
    void beamingHover(int x, int y);
    void beamingClick();
    void selectTimeSigClick();
    void answerPartClick();
    void clearClick();
    // The chord-position prompt below (figured) or above (jazz) the staff;
    // in the drill modes only where an available answer chord stands.
    void chordPositionHover(bool jazz, bool drill);
    // Levels: TNotationPlayMode bits allowed; true when the level or the
    // range changed.
    bool selectionHover(int x, int y, int levels);
    // The hovered part exists and may be edited.
    bool hoveredPartEditable() const;
    TNotationBarChord *hoveredBarChord(bool jazz, bool create);

    TNotationScore &m_score;
};

#endif // NOTATION_MOUSE_NOTATIONMOUSE_H
