/*
 * Builds the fallback tempo range and renders a range as text; translate derives name from
 * untranslatedName, so it can be repeated after each language change.
 */
#include "theory/temporange.h"

#include "core/base/contenttranslation.h"

TTempoRange TTempoRange::builtIn()
{
    TTempoRange range;
    range.tempoRangeNum = 11;
    range.untranslatedName = QStringLiteral("Moderato");
    range.name = tr("Moderato");
    range.sequence = 11;
    range.fromBpm = 86;
    range.toBpm = 97;
    return range;
}

void TTempoRange::translate()
{
    name = translateContentText(ccTempoRangeName, untranslatedName);
}

QString TTempoRange::text() const
{
    return name + QStringLiteral(" %1-%2").arg(fromBpm).arg(toBpm);
}
