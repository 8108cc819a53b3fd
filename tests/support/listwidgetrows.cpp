/*
 * Walks the list from the first row to the last, so index i of either result is row i, and an
 * empty list gives an empty result.
 */
#include "support/listwidgetrows.h"

#include "widgets/listwidget.h"

QList<int> listedValues(const TListWidget *list)
{
    QList<int> values;
    for (int row = 0; row < list->count(); ++row)
        values << list->valueAt(row, -1);
    return values;
}

QStringList listedTexts(const TListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}
