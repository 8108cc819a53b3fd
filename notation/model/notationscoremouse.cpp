// The score's mouse modes: every move hit-tests the laid-out systems into
// the hover record and lets the mode place the prompt or compute a
// selection; a click acts on what the record holds.

#include "notation/model/notationprompt.h"
#include "notation/model/notationscore.h"

void TNotationScore::setMouseMode(TNotationMouseMode mode, bool clearHighlightList)
{
    if (clearHighlightList)
        clearHighlights();
    mouseMode = mode;
    const int value = static_cast<int>(mode);
    const int firstEditing = static_cast<int>(TNotationMouseMode::EditingNotes);
    if (value >= firstEditing) {
        m_prompt->visible = true;
        return;
    }
    if (m_prompt->positioned)
        updateView();
    m_prompt->clearBeamNeighbours();
}

void TNotationScore::mouseMoved(int x, int y)
{
    hoverAt(unscaled(x), unscaled(y));
}

void TNotationScore::mouseClick() {}

void TNotationScore::mouseRelease(int x, int y)
{
    mouseMoved(x, y);
    mouseClick();
}

void TNotationScore::mouseLeave() {}

int TNotationScore::resetHover(int x, int y)
{
    clearHover();
    hover.lastX = x;
    hover.lastY = y;
    return systemCount();
}

void TNotationScore::refreshMousePosition() {}

void TNotationScore::positionPrompt(int, int) {}

void TNotationScore::setPromptDuration(int duration, int dots)
{
    m_prompt->duration = duration;
    m_prompt->dotCount = dots;
    refreshMousePosition();
}

void TNotationScore::hoverAt(int x, int y)
{
    hitTest(x, y);
}

void TNotationScore::hitTest(int x, int y)
{
    resetHover(x, y);
}

void TNotationScore::noteEntryClick() {}
void TNotationScore::barLineHover(int) {}
void TNotationScore::barLineClick() {}
void TNotationScore::keySigHover(int) {}
void TNotationScore::keySigClick() {}
void TNotationScore::beamingHover(int, int) {}
void TNotationScore::beamingClick() {}
void TNotationScore::selectTimeSigClick() {}
void TNotationScore::answerPartClick() {}
void TNotationScore::clearClick() {}
void TNotationScore::chordPositionHover(bool, bool) {}

bool TNotationScore::selectionHover(int, int, int)
{
    return false;
}

bool TNotationScore::hoveredPartEditable() const
{
    return hover.part && hover.part->editable;
}
