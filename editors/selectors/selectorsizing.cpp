/*
 * Resizes a widget to its hint; one Fixed direction alone leaves both dimensions untouched.
 */
#include "editors/selectors/selectorsizing.h"

#include <QWidget>

void adjustSizeUnlessFixed(QWidget *widget)
{
    const QSizePolicy policy = widget->sizePolicy();
    if (policy.horizontalPolicy() != QSizePolicy::Fixed
        && policy.verticalPolicy() != QSizePolicy::Fixed)
        widget->adjustSize();
}
