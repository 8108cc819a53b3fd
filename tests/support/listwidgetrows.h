#ifndef TESTS_SUPPORT_LISTWIDGETROWS_H
#define TESTS_SUPPORT_LISTWIDGETROWS_H

#include <QList>
#include <QStringList>

class TListWidget;

// What a value-carrying list shows, row by row: the values (-1 for a row
// without one) and the texts.
QList<int> listedValues(const TListWidget *list);
QStringList listedTexts(const TListWidget *list);

#endif // TESTS_SUPPORT_LISTWIDGETROWS_H
