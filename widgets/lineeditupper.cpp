/*
 * Turns edited text into upper case through applyUppercase, with the input helper holding the
 * switch.
 */
#include "widgets/lineeditupper.h"

#include "widgets/lineedit.h"
#include "widgets/uppercaseinput.h"

TLineEditUpper::TLineEditUpper(QWidget *parent)
    : QLineEdit(parent), m_uppercaseInput(new TUppercaseInput(this, true))
{
    connect(this, &QLineEdit::textEdited, this, &TLineEditUpper::on_textEdited);
}

bool TLineEditUpper::forceUpper() const
{
    return m_uppercaseInput->isEnabled();
}

void TLineEditUpper::setForceUpper(bool on)
{
    m_uppercaseInput->setEnabled(on);
    // Converts text already present; when switched off, the slot's own check leaves it alone.
    on_textEdited(text());
}

void TLineEditUpper::on_textEdited(const QString &text)
{
    if (forceUpper())
        applyUppercase(this, text);
}
