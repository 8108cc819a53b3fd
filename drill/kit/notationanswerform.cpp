/*
 * Supplies the answer notation, its note palette and the question start for forms answered in
 * notation. The subclass builds the two widgets, which become children of the form.
 */
#include "drill/kit/notationanswerform.h"

#include "notation/view/notation.h"
#include "notation/view/notepalette.h"
#include "notation/view/notepaletteoptions.h"

TNotationAnswerForm::TNotationAnswerForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent, drillFormFlags)
{
}

TNotation *TNotationAnswerForm::makeAnswerNotation()
{
    m_notation = new TNotation(this);
    m_notation->setObjectName(QStringLiteral("notation"));
    m_notation->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    return m_notation;
}

TfrmNotePalette *TNotationAnswerForm::makeNotePalette(int mask, int buttonLayout)
{
    m_notePalette = new TfrmNotePalette(this);
    m_notePalette->setObjectName(QStringLiteral("notePalette"));
    m_notePalette->setButtonLayout(buttonLayout);
    m_notePalette->setOptions(TNotePaletteOptions(mask));
    // The notation must already have been made, as the palette is attached to it here.
    m_notation->setNotePalette(m_notePalette);
    return m_notePalette;
}

// Also needs the notation, which takes the keyboard focus before the question plays.
void TNotationAnswerForm::startAnswer()
{
    m_notation->setFocus(Qt::OtherFocusReason);
    playQuestionDelayed();
}
