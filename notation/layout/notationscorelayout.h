#ifndef NOTATION_LAYOUT_NOTATIONSCORELAYOUT_H
#define NOTATION_LAYOUT_NOTATIONSCORELAYOUT_H

class TNotationBar;
class TNotationScore;
class TNotationSystem;

// Lays a score out: bars and measures lined up, the shown clefs, keys and
// time signatures decided, bars spaced, broken into systems, justified and
// stacked; with auto-shrink the zoom falls until the score fits. The
// results (systems, indents, spacing unit, content width) are kept in the
// score, which a painter and the mouse read.
class TNotationScoreLayout
{
public:
    explicit TNotationScoreLayout(TNotationScore &score) : m_score(score) {}

    // The whole layout; height and width are the scaled size. Ends with the
    // score's layoutDone hook.
    void layout(int &height, int &width);
    // The bars spaced and broken into systems for a width, unscaled.
    void layoutSystems(int width);
    // The bars' shown clefs, keys, time signatures and bar lines, the
    // measures' copied settings and the chord rows' margins.
    void prepareBars();
    // Applies the measures' copy settings and the score margins.
    void propagateMeasureSettings();

private:
    void updateChordRows();
    void layoutBar(TNotationBar *bar);
    void spaceBars(int width);
    void buildSystems(bool namesShown, int width, int buttonsWidth);
    void layoutSingleSystem(bool namesShown, int width);
    void justifyByColumns(int extra);
    void justifyBySpacing(TNotationSystem *system, int extra);
    void breakSystems(bool namesShown, int width);
    void equaliseLastSystemBars(int width);
    void breakSystemsByTime(bool namesShown, int width);
    TNotationSystem *newSystem(bool partNames);
    void makeSystemStart(TNotationBar *bar);
    void restoreSavedFlags(TNotationBar *bar);
    int systemWidth(const TNotationSystem *system) const;

    TNotationScore &m_score;
};

#endif // NOTATION_LAYOUT_NOTATIONSCORELAYOUT_H
