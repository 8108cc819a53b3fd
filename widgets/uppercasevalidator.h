#ifndef WIDGETS_UPPERCASEVALIDATOR_H
#define WIDGETS_UPPERCASEVALIDATOR_H

#include <QRegExpValidator>

// Accepts every text: one that the expression rejects is turned into upper
// case instead.
class TUppercaseValidator : public QRegExpValidator
{
    Q_OBJECT

public:
    TUppercaseValidator(const QRegExp &expression, QObject *parent);

    State validate(QString &text, int &position) const override;
    void fixup(QString &text) const override;
};

#endif // WIDGETS_UPPERCASEVALIDATOR_H
