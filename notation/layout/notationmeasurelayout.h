#ifndef NOTATION_LAYOUT_NOTATIONMEASURELAYOUT_H
#define NOTATION_LAYOUT_NOTATIONMEASURELAYOUT_H

class TNotationBarDivisionList;
class TNotationLabels;
class TNotationMeasure;
class TNotationSymbol;
class TSolfegeSyllables;

// Lays a measure out: its voices into event divisions with their labels,
// then its symbols in the order they open the bar, registered in the
// bar's columns; then its bounds. The results stay in the measure.
class TNotationMeasureLayout
{
public:
    explicit TNotationMeasureLayout(TNotationMeasure &measure) : m_measure(measure) {}

    void buildDivisions(bool addBeatDivisions, bool accidentalOption, bool beamAuto,
                        bool tupletAuto, bool thirdFlag, const TSolfegeSyllables *solfege);
    // Rebuilds the measure's children and registers them in the bar's
    // columns (when given).
    void arrangeSymbols(TNotationBarDivisionList *columns, int barLength);
    // The children's bounds (laid out first withChildren), at least the
    // staff's reach or the fixed extent, with the margins once the columns
    // are laid out.
    void updateBounds(bool withChildren);
    void placeDivisionLabels(int yBelow, int yAbove);
    void setFixedExtent(int bottom, int top);

private:
    void writeSyllables(const TSolfegeSyllables &solfege);
    void attachLabels(TNotationLabels &group);
    void appendChild(TNotationSymbol *symbol, TNotationBarDivisionList *columns, int kind);

    TNotationMeasure &m_measure;
};

#endif // NOTATION_LAYOUT_NOTATIONMEASURELAYOUT_H
