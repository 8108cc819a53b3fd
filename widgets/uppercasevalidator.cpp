/*
 * The expression is tried first; any result short of Acceptable, Intermediate included, has the
 * text upper-cased in place before Acceptable is returned.
 */
#include "widgets/uppercasevalidator.h"

TUppercaseValidator::TUppercaseValidator(const QRegExp &expression, QObject *parent)
    : QRegExpValidator(expression, parent)
{
}

QValidator::State TUppercaseValidator::validate(QString &text, int &position) const
{
    if (QRegExpValidator::validate(text, position) != Acceptable)
        fixup(text);
    return Acceptable;
}

void TUppercaseValidator::fixup(QString &text) const
{
    text = text.toUpper();
}
