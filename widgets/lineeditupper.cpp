#include "widgets/lineeditupper.h"

#include "widgets/lineedit.h"

TLineEditUpper::TLineEditUpper(QWidget *parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, &TLineEditUpper::on_textEdited);
}

void TLineEditUpper::setForceUpper(bool on)
{
    m_forceUpper = on;
    on_textEdited(text());
}

void TLineEditUpper::on_textEdited(const QString &text)
{
    if (m_forceUpper)
        applyUppercase(this, text);
}
