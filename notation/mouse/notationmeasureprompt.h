#ifndef NOTATION_MOUSE_NOTATIONMEASUREPROMPT_H
#define NOTATION_MOUSE_NOTATIONMEASUREPROMPT_H

#include "theory/notename.h"

class QWidget;
class TNotationMeasure;
class TNotationPrompt;
class TNotationScore;
struct TNotationHover;

// The mouse's entry into one measure at the prompt: where a value would go
// and what it would be, the value placed there, and the beam editing over
// the prompt's voice.
class TNotationMeasurePrompt
{
public:
    explicit TNotationMeasurePrompt(TNotationMeasure &measure);

    // The event, time and note that the prompt at the hover targets; false
    // when the measure takes no value there.
    bool target(const TNotationHover &hover, TNotationPrompt &prompt, int editOptions,
                int &promptX, int &eventIndex, int &time, TNoteName &noteName,
                bool showAllAccidentals) const;
    // messageParent owns the warning of a value that does not fit; without
    // one the refusal is quiet.
    bool insert(TNotationHover &hover, TNotationPrompt &prompt, int editOptions,
                bool showAllAccidentals, QWidget *messageParent = nullptr);
    // Beam editing by mouse over the prompt's voice, (x, y) relative to the
    // measure's parent as for its hit test: the preview, false when there
    // is none; then its commit, false when nothing changed.
    bool moveBeam(int x, int y, const TNotationScore &score, TNotationPrompt &prompt);
    bool applyBeam(const TNotationScore &score, TNotationPrompt &prompt);

private:
    TNotationMeasure &m_measure;
};

#endif // NOTATION_MOUSE_NOTATIONMEASUREPROMPT_H
