/*
 * Turns two lamps into two characters by their style sheets: with only the first lit the text is
 * "1-".
 */
#include "support/comparisonlamps.h"

#include <QWidget>

namespace {

bool lit(const QWidget *lamp)
{
    // Case is ignored, so #329e2f counts as lit too.
    return lamp->styleSheet().contains(QLatin1String("#329E2F"), Qt::CaseInsensitive);
}

} // namespace

QString comparisonLamps(const QWidget *first, const QWidget *second)
{
    return QString(lit(first) ? QLatin1Char('1') : QLatin1Char('-'))
        + (lit(second) ? QLatin1Char('2') : QLatin1Char('-'));
}
