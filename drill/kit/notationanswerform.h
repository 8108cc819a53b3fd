#ifndef DRILL_KIT_NOTATIONANSWERFORM_H
#define DRILL_KIT_NOTATIONANSWERFORM_H

#include "drill/form/drillform.h"

class TNotation;
class TfrmNotePalette;

// The window of a question the student answers on notation: a staff to
// write on and the note palette that enters on it. The form makes both,
// the palette linked to the notation, for its topic to lay out and fill
// per question; starting the answer gives the notation the focus and plays
// the question after the settings' delay. Any staff, an empty one too, may
// be handed in.
class TNotationAnswerForm : public TDrillForm
{
    Q_OBJECT

public:
    TNotation *notation() const { return m_notation; }
    TfrmNotePalette *notePalette() const { return m_notePalette; }

protected:
    TNotationAnswerForm(TDrill *drill, QWidget *parent);

    // Named "notation", growing with the form; made once, first.
    TNotation *makeAnswerNotation();
    // Named "notePalette", offering the TNotePaletteOptions of mask in
    // buttonLayout, and entering on the notation; made once, after it.
    TfrmNotePalette *makeNotePalette(int mask, int buttonLayout);

    void startAnswer() override;

private:
    TNotation *m_notation = nullptr;
    TfrmNotePalette *m_notePalette = nullptr;
};

#endif // DRILL_KIT_NOTATIONANSWERFORM_H
