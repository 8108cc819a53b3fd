/*
 * Runs the loaders for time signatures, melody data and rhythm fragments in turn, stopping at the
 * first that fails and returning its report.
 */
#include "generatortables.h"

#include "core/base/taskresult.h"
#include "theory/timesigdata.h"
#include "theory/generators/melody/melodydataloader.h"
#include "theory/generators/rhythm/rhythmfragment.h"
#include "theory/generators/rhythm/rhythmfragmentloader.h"

#include <QStringList>

// The flags combine by or: 3 loads both optional sets, 0 the time signatures alone.
QString loadGeneratorTables(const QSqlDatabase &database, int tables)
{
    TTaskResult result;
    if (!TTimeSigData::load(result, database))
        return result.fullText();
    if (tables & MelodyTables) {
        int count = 0;
        const QStringList errors = loadMelodyData(database, count);
        if (!errors.isEmpty())
            return errors.join(QLatin1Char('\n'));
    }
    // Without the flag the loader is not called at all.
    if ((tables & RhythmFragmentTable) && !loadRhythmFragments(rhythmFragments(), result, database))
        return result.fullText();
    return QString();
}
