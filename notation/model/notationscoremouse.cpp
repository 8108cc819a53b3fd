// The score's mouse entry points; the modes themselves are TNotationMouse's.
// A click acts and then hovers again at the same place, so that the prompt
// follows the edit.

#include "notation/model/notationprompt.h"
#include "notation/model/notationscore.h"
#include "notation/mouse/notationmouse.h"

namespace {

using Mode = TNotationMouseMode;

// Compares positions in the enumeration, so the order of the modes there matters.
bool modeIn(Mode mode, Mode first, Mode last)
{
    return static_cast<int>(mode) >= static_cast<int>(first)
        && static_cast<int>(mode) <= static_cast<int>(last);
}

bool showsPrompt(Mode mode)
{
    return static_cast<int>(mode) >= static_cast<int>(Mode::EditingNotes);
}

} // namespace

void TNotationScore::setMouseMode(TNotationMouseMode mode, bool clearHighlightList)
{
    if (clearHighlightList)
        clearHighlights();
    // Read before the mode changes: a prompt that was on show needs a repaint to disappear.
    const bool wasPlaced = m_prompt->positioned;
    // A beam preview borrows events; it never outlives the beam modes.
    if (!modeIn(mode, Mode::EditingBeamingHard, Mode::EditingBeamingEasy))
        m_prompt->clearBeamNeighbours();
    mouseMode = mode;
    m_prompt->visible = showsPrompt(mode);
    if (!m_prompt->visible) {
        if (wasPlaced)
            updateView();
        m_prompt->clearBeamNeighbours();
        return;
    }
    // Negative coordinates mean that the mouse is not over the score, so there is no place to
    // hover again.
    if (hover.lastX >= 0 && hover.lastY >= 0)
        m_mouse->hoverAt(hover.lastX, hover.lastY);
    updateView();
}

void TNotationScore::mouseMoved(int x, int y)
{
    // The hover position is kept unscaled, so later calls pass lastX and lastY on without
    // converting them again.
    m_mouse->hoverAt(unscaled(x), unscaled(y));
}

void TNotationScore::mouseClick()
{
    m_mouse->click();
    if (hover.lastX >= 0 && hover.lastY >= 0)
        m_mouse->hoverAt(hover.lastX, hover.lastY);
    updateView();
}

void TNotationScore::mouseRelease(int x, int y)
{
    // The click acts on whatever the last hover found, so the release point must be hovered first.
    mouseMoved(x, y);
    mouseClick();
}

void TNotationScore::mouseLeave()
{
    if (modeIn(mouseMode, Mode::SelectToPlay, Mode::SelectSticky)) {
        m_selection.clear();
        selectionLevel = 0;
        updateView();
    }
    m_prompt->clearBeamNeighbours();
    updateView();
    // Marks the mouse as gone, so that a later refresh does not bring the prompt back.
    hover.lastX = -1;
    hover.lastY = -1;
    hover.singleSystem = false;
}

// Clears the old finds before noting the new place, and returns the number of systems there are to
// search.
int TNotationScore::resetHover(int x, int y)
{
    clearHover();
    hover.lastX = x;
    hover.lastY = y;
    hover.singleSystem = systemCount() == 1;
    return systemCount();
}

void TNotationScore::refreshMousePosition()
{
    if (hover.lastX >= 0 && hover.lastY >= 0)
        m_mouse->hoverAt(hover.lastX, hover.lastY);
    updateView();
}

void TNotationScore::setPromptDuration(int duration, int dots)
{
    m_prompt->duration = duration;
    m_prompt->dotCount = dots;
    refreshMousePosition();
}
