/*
 * Lays out and draws the insertion cursor. The sign of the duration decides the path: above 0 the
 * prompt is a real event, laid out and drawn through its own division, while codes of 0 and below
 * are drawn directly as tool symbols. moveTo() has to come before drawPrompt(), which shows
 * nothing until a place is set. Beam sides borrowed from neighbours must be handed back while
 * those events still exist.
 */
#include "notation/model/notationprompt.h"

#include "notation/geometry/canvas.h"
#include "notation/layout/notationeventlayout.h"
#include "notation/model/notationeventdivision.h"
#include "notation/paint/notationeventpainter.h"

namespace {

const QColor promptGrey(0x80, 0x80, 0x80);
constexpr int headGlyph = 24;
constexpr int crossSize = 10;
constexpr int crossPen = 2;
constexpr int crosshairHalf = 10;
constexpr int tieHintLength = 5;
constexpr int tieHintStemGap = 2;
constexpr int promptStemUp = static_cast<int>(TNotationStemDirection::Up);

// The facing side of neighbour index 0 (before) is its right side.
int facingSide(int index)
{
    return index == 0 ? TNotationEvent::RightSide : TNotationEvent::LeftSide;
}

// The octave decides first, and names are compared by their enumerator order only within the same
// octave.
bool pitchNotAbove(TNoteName name, int octave, TNoteName limitName, int limitOctave)
{
    return octave < limitOctave || (octave == limitOctave && name <= limitName);
}

} // namespace

TNotationPrompt::TNotationPrompt()
    : m_division(std::make_unique<TNotationEventDivision>())
{
    duration = 0;
    overrideColour = promptGrey;
    m_division->addEvent(this);
}

// Defined here because the header only declares TNotationEventDivision, and unique_ptr needs the
// complete type to delete it.
TNotationPrompt::~TNotationPrompt() = default;

void TNotationPrompt::moveTo(int x, int y)
{
    if (duration <= 0) {
        position = {x, y};
        positioned = true;
        return;
    }
    TNotationEventLayout layout(*this);
    layout.prepareLayout(percussive, false, true, false);
    layout.placeParts();
    // The range is checked only once highestName is set. An event without notes counts as outside
    // and loses the grey as well.
    if (highestName != TNoteNameClass::nnNone)
        overrideColour = inAllowedRange() ? promptGrey : QColor();
    // The place goes to the division instead. draw() adds position to the x and y it receives, so
    // keeping the place here too would count it twice.
    position = TNotationPoint();
    m_division->layoutDivision(percussive);
    m_division->position = {x, y};
    positioned = true;
}

bool TNotationPrompt::inAllowedRange() const
{
    if (noteCount() == 0)
        return false;
    const TNoteName name = firstNoteName();
    const int octave = firstNoteOctave();
    return pitchNotAbove(name, octave, highestName, highestOctave)
        && pitchNotAbove(lowestName, lowestOctave, name, octave);
}

void TNotationPrompt::setTupletRatio(int left, int right)
{
    if (left < 1 || right < 1) {
        clearTuplet();
        return;
    }
    tupletLeft = left;
    tupletRight = right;
    // The base is the present duration, so the duration has to be set before the ratio.
    tupletBase = duration;
    tupletSetExplicitly = 1;
    tupletPosition = TDuration::Only;
}

void TNotationPrompt::setBeamNeighbour(int index, TNotationEvent *neighbour)
{
    if (m_neighbours[index] == neighbour)
        return;
    const int side = facingSide(index);
    TNotationEvent *old = m_neighbours[index];
    // The old neighbour's beams are written back before the pointer is replaced, so it must still
    // be alive here. The prompt keeps the borrowed side under the neighbour's own side index,
    // which is why one index serves both directions.
    if (old) {
        old->copyBeamSide(side, beams[side]);
        (side == RightSide ? old->beamPreviewRight : old->beamPreviewLeft) = false;
    }
    m_neighbours[index] = neighbour;
    if (neighbour)
        copyBeamSide(side, neighbour->beams[side]);
    else
        clearBeamSide(side);
}

void TNotationPrompt::clearBeamNeighbours()
{
    setBeamNeighbour(0, nullptr);
    setBeamNeighbour(1, nullptr);
    positioned = false;
}

void TNotationPrompt::drawPrompt(TCanvas *canvas)
{
    if (!visible || !positioned)
        return;
    if (duration > 0) {
        m_division->drawLedgerLines(canvas, 0, 0);
        m_division->draw(canvas, 0, 0);
        return;
    }
    draw(canvas, 0, 0);
}

int TNotationPrompt::firstNotePosition() const
{
    if (rest)
        return restSymbol.y;
    if (noteCount() > 0 && note(0)->noteName != TNoteNameClass::nnNone)
        return note(0)->staffPosition;
    return 0;
}

void TNotationPrompt::draw(TCanvas *canvas, int x, int y)
{
    const int px = x + position.x;
    const int py = y + position.y;
    int crossY = py;
    switch (duration) {
    case HeadCursor:
        canvas->drawGlyph(px, py, headGlyph, promptGrey);
        break;
    case Crosshair:
        canvas->fillRect(px - crosshairHalf, py - crosshairHalf, 2 * crosshairHalf,
                         2 * crosshairHalf, promptGrey);
        canvas->drawLine(px, py - crosshairHalf, px, py + crosshairHalf, 1, promptGrey);
        canvas->drawLine(px - crosshairHalf, py, px + crosshairHalf, py, 1, promptGrey);
        break;
    case FlatCursor:
    case NaturalCursor:
    case SharpCursor:
        // The code doubles as the glyph number: flat -2 draws glyph 2, natural 3 and sharp 4.
        canvas->drawGlyph(px, py, -duration, promptGrey);
        break;
    case BarLineCursor:
        canvas->drawLine(px, py + cursorLineTop, px, py + cursorLineBottom, crossPen, promptGrey);
        // The delete cross goes to the middle of the line: from -30 to 10 it lands at -10.
        crossY = py + (cursorLineTop + cursorLineBottom) / 2;
        break;
    default:
        break;
    }
    if (duration > 0) {
        TNotationEventPainter(*this).draw(canvas, x, y);
        if (tieHint && !rest && noteCount() > 0
            && note(0)->noteName != TNoteNameClass::nnNone) {
            const TNotationRect &head = note(0)->head.rect;
            // An upward stem stands at the right of the head, so the hint starts 2 further out to
            // clear it. With head.right at 10 it runs from px + 12 to px + 17, rising by 5.
            const int sx = px + head.right + (stemDirection == promptStemUp && hasStemShape()
                                                  ? tieHintStemGap
                                                  : 0);
            const int sy = py + head.top;
            canvas->drawLine(sx, sy, sx + tieHintLength, sy - tieHintLength, crossPen, promptGrey);
        }
        // For a real event the cross moves from the origin to the first note or rest.
        crossY = py + firstNotePosition();
    }
    if (deleteMarker)
        drawCross(canvas, px, crossY, crossSize, crossPen, promptGrey);
}
