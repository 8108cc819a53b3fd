#ifndef NOTATION_MODEL_NOTATIONPROMPT_H
#define NOTATION_MODEL_NOTATIONPROMPT_H

#include "notation/model/notationevent.h"

#include <memory>

class TNotationEventDivision;

// The grey insertion cursor of an edited score: the event a click would
// insert, or a tool symbol for codes of 0 and below (0 note head,
// -1 crosshair, -2 flat, -3 natural, -4 sharp, -5 bar-line cursor, -8 chord
// position). It previews beams by borrowing the facing beam sides of its
// neighbours.
class TNotationPrompt : public TNotationEvent
{
public:
    enum Cursor { HeadCursor = 0, Crosshair = -1, FlatCursor = -2, NaturalCursor = -3,
                  SharpCursor = -4, BarLineCursor = -5, ChordCursor = -8 };

    TNotationPrompt();
    ~TNotationPrompt() override;

    void draw(TCanvas *canvas, int x, int y) override;
    virtual void moveTo(int x, int y);

    void setTupletRatio(int left, int right);
    TNotationEvent *beamNeighbour(int index) const { return m_neighbours[index]; }
    // Gives the old neighbour back its facing side and borrows the new
    // one's.
    void setBeamNeighbour(int index, TNotationEvent *neighbour);
    void clearBeamNeighbours();
    void drawPrompt(TCanvas *canvas);
    int firstNotePosition() const;
    bool hasStemShape() const { return duration != 1 && duration != 5; }
    TNotationEventDivision *ownDivision() const { return m_division.get(); }

    // TNotationAccidentalType to insert; 0 takes it from the key.
    int insertAccidental = 0;
    int cursorLineTop = 0;
    int cursorLineBottom = 0;
    bool deleteMarker = false;
    int voiceIndex = 0;
    bool visible = false;
    TNoteName highestName = TNoteNameClass::nnNone;
    int highestOctave = 0;
    TNoteName lowestName = TNoteNameClass::nnNone;
    int lowestOctave = 0;
    // Ticks; 0 for no limit.
    int timeLimit = 0;
    bool tieHint = false;
    bool positioned = false;
    // Bar-line editing: the tick of the bar a click would split at, and the
    // index of the bar whose opening line a click would remove (0: none).
    int insertTick = 0;
    int removeBarLine = 0;

private:
    bool inAllowedRange() const;

    TNotationEvent *m_neighbours[2] = {nullptr, nullptr};
    std::unique_ptr<TNotationEventDivision> m_division;
};

#endif // NOTATION_MODEL_NOTATIONPROMPT_H
