/*
 * The form owns the box, and closing hangs on the rejected signal, which both Close and Cancel
 * raise through their reject role.
 */
#include "core/closebuttonbox.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QWidget>

QDialogButtonBox *addCloseButtonBox(QWidget *form, QBoxLayout *row,
                                    QDialogButtonBox::StandardButton button)
{
    auto *box = new QDialogButtonBox(button, form);
    box->setObjectName(QStringLiteral("closeButtonBox"));
    QObject::connect(box, &QDialogButtonBox::rejected, form, &QWidget::close);
    // In a grid, rowCount() is the index of the first row below the existing ones.
    if (row)
        row->addWidget(box);
    else if (auto *grid = qobject_cast<QGridLayout *>(form->layout()))
        grid->addWidget(box, grid->rowCount(), 0, 1, qMax(1, grid->columnCount()));
    else if (form->layout())
        form->layout()->addWidget(box);
    return box;
}
