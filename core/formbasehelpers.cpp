#include "core/formbasehelpers.h"

#include "core/formutilities.h"

#include <QVariant>
#include <QWidget>

void polishForm(QWidget *form)
{
    addButtonImages(form);
    if (!form->property("no-adjust-size").toBool())
        form->adjustSize();
}

QSize flooredSizeHint(const QSize &hint, const QSize &preferredSize)
{
    return preferredSize.isNull() ? hint : hint.expandedTo(preferredSize);
}
