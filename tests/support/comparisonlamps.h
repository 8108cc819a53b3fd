#ifndef TESTS_SUPPORT_COMPARISONLAMPS_H
#define TESTS_SUPPORT_COMPARISONLAMPS_H

#include <QString>

class QWidget;

// The two lamps of a comparison form as "12": 1 or 2 for a lit lamp, - for
// a dark one. A lamp is lit while it wears the drill forms' highlight.
QString comparisonLamps(const QWidget *first, const QWidget *second);

#endif // TESTS_SUPPORT_COMPARISONLAMPS_H
