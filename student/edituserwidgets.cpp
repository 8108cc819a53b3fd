/*
 * Puts label and field pairs into a grid row for a caller, with the host frame as their Qt parent,
 * and sets how much text a field accepts.
 */
#include "student/edituserwidgets.h"

#include "widgets/lineeditupper.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>

namespace {

// QLineEdit's own limit, for a column whose length the schema leaves open.
constexpr int editUserUnlimitedLength = 32767;

} // namespace

QLabel *addEditUserLabel(QFrame *host, QGridLayout *grid, int row, const char *name,
                         Qt::Alignment alignment)
{
    auto *label = new QLabel(host);
    label->setObjectName(QLatin1String(name));
    grid->addWidget(label, row, 0, alignment);
    return label;
}

// Hands back two widgets: the field as the result, the label through the reference.
TLineEditUpper *addEditUserLineEdit(QFrame *host, QGridLayout *grid, int row, QLabel *&label,
                                    const char *name, const char *labelName)
{
    label = addEditUserLabel(host, grid, row, labelName);
    auto *edit = new TLineEditUpper(host);
    edit->setObjectName(QLatin1String(name));
    grid->addWidget(edit, row, 1);
    return edit;
}

// Zero or a negative length counts as open: 40 gives 40, 0 gives 32767.
void setEditUserLengthLimit(QLineEdit *edit, int length)
{
    edit->setMaxLength(length > 0 ? length : editUserUnlimitedLength);
}
