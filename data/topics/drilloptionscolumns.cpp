/*
 * Translates column names into positions in a query's record, so that rows can then be read by
 * index without a name lookup for each value. Each locate method overwrites all positions of its
 * object and can therefore be called again for another query. It looks only at the record's field
 * names, so it needs no current row.
 */
#include "data/topics/drilloptionscolumns.h"

#include <QSqlRecord>

namespace {

int position(const QSqlRecord &record, const char *name)
{
    // indexOf ignores case and returns -1 for a missing name, which the readers of the options
    // take as a sign to use their fallback.
    return record.indexOf(QLatin1String(name));
}

} // namespace

void TDrillOptionsColumns::locate(const QSqlRecord &record)
{
    RHYTHM_US = position(record, "RHYTHM_US");
    RHYTHM_UK = position(record, "RHYTHM_UK");
    SOLFEGE_DO_STYLE = position(record, "SOLFEGE_DO_STYLE");
    INSTRUMENT_NUMBER = position(record, "INSTRUMENT_NUMBER");
    RANDOM_INSTRUMENT = position(record, "RANDOM_INSTRUMENT");
    DRUM_NUMBER = position(record, "DRUM_NUMBER");
    DRUM_NUMBER_TAP = position(record, "DRUM_NUMBER_TAP");
    DRUM_NUMBER_TAP_LEFT = position(record, "DRUM_NUMBER_TAP_LEFT");
    DRUM_NUMBER_TAP_RIGHT = position(record, "DRUM_NUMBER_TAP_RIGHT");
    METRONOME_START = position(record, "METRONOME_START");
    METRONOME_BEAT = position(record, "METRONOME_BEAT");
    CADENCE_TERMINOLOGY = position(record, "CADENCE_TERMINOLOGY");
    DRILL_OPTIONS_NUM = position(record, "DRILL_OPTIONS_NUM");
}

void TDrillSolfegeColumns::locate(const QSqlRecord &record)
{
    DRILL_OPTIONS_NUM = position(record, "DRILL_OPTIONS_NUM");
    SYLLABLES_MOVABLE = position(record, "SYLLABLES_MOVABLE");
    for (int degree = 0; degree < 7; ++degree) {
        // Column names count degrees from 1 and the arrays from 0: index 0 holds BASE1 and index 6
        // holds BASE7.
        const QString number = QString::number(degree + 1);
        BASE[degree] = record.indexOf(QLatin1String("BASE") + number);
        SHARP[degree] = record.indexOf(QLatin1String("SHARP") + number);
        FLAT[degree] = record.indexOf(QLatin1String("FLAT") + number);
    }
}

void TDrillChordSymbolColumns::locate(const QSqlRecord &record)
{
    DRILL_OPTIONS_NUM = position(record, "DRILL_OPTIONS_NUM");
    SYMBOL_NUM = position(record, "SYMBOL_NUM");
    ENABLED = position(record, "ENABLED");
}

void TDrillGroupingColumns::locate(const QSqlRecord &record)
{
    DRILL_OPTIONS_NUM = position(record, "DRILL_OPTIONS_NUM");
    TIME_SIG_NUM = position(record, "TIME_SIG_NUM");
    GROUPING_NUM = position(record, "GROUPING_NUM");
}
