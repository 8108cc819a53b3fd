/*
 * Makes the button through newNamedWidget, then registers it with the group and places it in the
 * layout.
 */
#include "admin/library/librarynamedwidget.h"

#include "widgets/buttongroup.h"

#include <QLayout>
#include <QRadioButton>

QRadioButton *newGroupRadio(QWidget *parent, QLayout *layout, TButtonGroup *group,
                            const char *name, int id)
{
    auto *radio = newNamedWidget<QRadioButton>(parent, name);
    group->addButton(radio, id);
    layout->addWidget(radio);
    return radio;
}
