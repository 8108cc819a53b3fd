/*
 * Loads the table of melodic intervals and cross-checks each row against itself. A row gives its
 * interval as a number of semitones and also as two scale degrees with octaves; the second form is
 * spelled out as pitches and compared with the first. The check runs only after the whole table is
 * in the list, and a mismatch is reported as text without dropping the row.
 */
#include "theory/generators/melody/melodyintervalloader.h"

#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "theory/key.h"
#include "theory/pitch.h"

#include <QSqlRecord>

namespace {

// Spells both degrees in a key on C and names the interval between them. C serves for the whole
// table because the rows hold degrees, not pitches.
TIntervalNameClass::Type spelledInterval(const TMel_Interval &item)
{
    const TKey key = item.tonality == TTonalityClass::tonMajor ? TKey::cMajor() : TKey::cMinor();
    const TPitch first(key.noteName(item.note1), item.note1.octave);
    const TPitch second(key.noteName(item.note2), item.note2.octave);
    // The lower note goes first, so a falling interval swaps its notes: G down to C is measured
    // from C up to G.
    const TIntervalNameClass::Type interval = item.direction == TDirectionClass::dirUp
                                                  ? TPitch::intervalBetween(first, second)
                                                  : TPitch::intervalBetween(second, first);
    // F up to B is an augmented fourth and B up to F a diminished fifth, both six semitones. One
    // shared value keeps the spelling from counting as a mismatch.
    if (intervalSemitones(interval) == intervalSemitones(TIntervalNameClass::intTritone))
        return TIntervalNameClass::intTritone;
    return interval;
}

} // namespace

QString loadMelodyIntervals(TMel_IntervalList &list, const QSqlDatabase &database, int &count)
{
    list.clear();
    // Set before the query, so a failed one reports 0.
    count = 0;
    TSqlQuery query(database);
    TTaskResult result;
    if (!query.exec(result, QStringLiteral("SELECT * FROM C_INTREC_MEL_INTERVALS")))
        return result.message();
    const QSqlRecord record = query.record();
    const int intervalColumn = record.indexOf(QStringLiteral("INTERVAL"));
    const int startColumn = record.indexOf(QStringLiteral("START_MEL"));
    const int majorColumn = record.indexOf(QStringLiteral("MAJOR"));
    const int upColumn = record.indexOf(QStringLiteral("UP"));
    const int degree1Column = record.indexOf(QStringLiteral("NOTE1_SCADEG"));
    const int octave1Column = record.indexOf(QStringLiteral("NOTE1_OCTAVE"));
    const int degree2Column = record.indexOf(QStringLiteral("NOTE2_SCADEG"));
    const int octave2Column = record.indexOf(QStringLiteral("NOTE2_OCTAVE"));
    while (query.next()) {
        auto *item = new TMel_Interval;
        item->interval = query.valueIntAt(intervalColumn);
        // Derived from the semitone count alone, which makes it independent of the degrees it is
        // later checked against.
        item->intervalType = intervalFromSemitones(item->interval);
        item->direction = query.valueBoolAt(upColumn) ? TDirectionClass::dirUp
                                                      : TDirectionClass::dirDown;
        item->startMel = query.valueBoolAt(startColumn);
        item->tonality = query.valueBoolAt(majorColumn) ? TTonalityClass::tonMajor
                                                        : TTonalityClass::tonHarmonicMinor;
        item->note1 = TMel_ScaDeg(query.valueIntAt(degree1Column), 0,
                                  query.valueIntAt(octave1Column));
        item->note2 = TMel_ScaDeg(query.valueIntAt(degree2Column), 0,
                                  query.valueIntAt(octave2Column));
        list.append(item);
    }
    count = list.size();

    QString findings;
    for (const TMel_Interval *item : list) {
        // A rising major row with interval 7 and degrees 1 and 4 in octave 5 is reported, since C
        // to F is only 5 semitones.
        if (spelledInterval(*item) != item->intervalType) {
            findings += QStringLiteral("dbInterval %1.  dbNote1 %2, %3.  dbNote2 %4, %5.\n")
                            .arg(item->interval)
                            .arg(item->note1.scaleDegree)
                            .arg(item->note1.octave)
                            .arg(item->note2.scaleDegree)
                            .arg(item->note2.octave);
        }
    }
    return findings;
}
