#include "admin/dictionaries/shownfieldtexts.h"

#include <QLineEdit>

void TShownFieldTexts::show(QLineEdit *field, const QString &text)
{
    field->setText(text);
    // As the field holds it: a text over its length limit is cut.
    m_shown.insert(field, field->text());
}

bool TShownFieldTexts::isEdited(const QLineEdit *field) const
{
    return field->text() != m_shown.value(field);
}
