/*
 * Fills the process-wide lists that the melody generator draws from, using three tables read
 * through the given database connection. loadMelodyData empties both lists and the shared row
 * count, then runs the rhythm loader and the note set loader in turn. Note sets take two queries:
 * the set rows come first, because each degree row is then attached to its set by number and takes
 * its accidental from that set's tonality. Problems come back as text for the caller to show.
 */
#include "theory/generators/melody/melodydataloader.h"

#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "theory/timesigdata.h"

#include <QSqlRecord>

namespace {

// Gives -1 when the result has no such column. QSqlRecord ignores case here, so the upper-case
// names also match lower-case columns. Each loader resolves its columns once, before its row loop.
int melodyColumn(const TSqlQuery &query, const char *name)
{
    return query.record().indexOf(QLatin1String(name));
}

} // namespace

QStringList loadMelodyData(const QSqlDatabase &database, int &count)
{
    // Reset only here, since both loaders add to the same total: 10 fragments, 4 sets and 28
    // degree rows give 42.
    count = 0;
    TMel_RhythmFragmentList &fragments = melodyRhythmFragments();
    fragments.clear();
    // The loader creates the fragments with new and keeps no other pointer to them, so this list
    // has to own them.
    fragments.setOwns(true);
    QStringList problems = loadMelodyRhythms(database, fragments, count);
    TMel_NoteSetList &sets = melodyNoteSets();
    sets.clear();
    sets.setOwns(true);
    // Runs even when the rhythms failed to load, so one call can report both problems.
    const QString setProblem = loadMelodyNoteSets(database, sets, count);
    if (!setProblem.isEmpty())
        problems.append(setProblem);
    return problems;
}

QStringList loadMelodyRhythms(const QSqlDatabase &database, TMel_RhythmFragmentList &list,
                              int &count)
{
    TSqlQuery query(database);
    TTaskResult result;
    if (!query.exec(result, QStringLiteral("SELECT * FROM c_melody_rhythm cmr "
                                           "ORDER BY cmr.melody_rhythm_num"))) {
        return {result.message()};
    }
    const int numberColumn = melodyColumn(query, "MELODY_RHYTHM_NUM");
    const int typeColumn = melodyColumn(query, "RHYTHM_TYPE");
    const int levelColumn = melodyColumn(query, "RHYTHM_LEVEL");
    const int rhythmColumn = melodyColumn(query, "RHYTHM");
    const int timeSigColumn = melodyColumn(query, "TIME_SIGNATURE");
    const int tripletColumn = melodyColumn(query, "TRIPLET_QUAVER");
    const int restColumn = melodyColumn(query, "REST");
    while (query.next()) {
        auto *fragment = new TMel_RhythmFragment;
        fragment->number = query.valueIntAt(numberColumn);
        fragment->type = query.valueIntAt(typeColumn);
        fragment->level = query.valueIntAt(levelColumn);
        fragment->rhythm = query.valueStringAt(rhythmColumn);
        fragment->timeSig = TTimeSigClass::Type(
            TTimeSigData::timeSigOfNum(query.valueIntAt(timeSigColumn)));
        fragment->triplets = query.valueBoolAt(tripletColumn);
        fragment->rest = query.valueBoolAt(restColumn);
        list.append(fragment);
        ++count;
    }
    return {};
}

QString loadMelodyNoteSets(const QSqlDatabase &database, TMel_NoteSetList &list, int &count)
{
    TSqlQuery sets(database);
    TTaskResult result;
    if (!sets.exec(result, QStringLiteral("SELECT * from c_melody_noteset order by noteset_num")))
        return result.message();
    const int setNumberColumn = melodyColumn(sets, "NOTESET_NUM");
    const int tonalityColumn = melodyColumn(sets, "TONALITY_NUM");
    while (sets.next()) {
        list.append(new TMel_NoteSet(sets.valueIntAt(setNumberColumn),
                                     TTonalityClass::Type(sets.valueIntAt(tonalityColumn))));
        ++count;
    }

    TSqlQuery degrees(database);
    if (!degrees.exec(result, QStringLiteral("select * from c_melody_noteset_scadeg "
                                             "order by noteset_num, octave, sca_deg"))) {
        return result.message();
    }
    const int numberColumn = melodyColumn(degrees, "NOTESET_NUM");
    const int degreeColumn = melodyColumn(degrees, "SCA_DEG");
    const int octaveColumn = melodyColumn(degrees, "OCTAVE");
    TMel_NoteSet *current = nullptr;
    while (degrees.next()) {
        const int number = degrees.valueIntAt(numberColumn);
        // The query sorts by set number, so the lookup runs only when the number changes: rows for
        // sets 1, 1, 1, 2 search twice.
        if (!current || current->number != number) {
            current = findNoteSet(list, number);
            if (!current) {
                // Not added to count; only its degree rows are.
                current = new TMel_NoteSet(number, TTonalityClass::tonMajor);
                list.append(current);
            }
        }
        const int degree = degrees.valueIntAt(degreeColumn);
        current->addDegree(
            new TMel_ScaDeg(degree, TMel_ScaDeg::accidentalFor(current->tonality, degree),
                            degrees.valueIntAt(octaveColumn)));
        ++count;
    }

    // Checked after the degree rows, when the sets are complete. Sets 3 and 7 without degrees give
    // " 3 7".
    QString empty;
    for (const TMel_NoteSet *set : list) {
        if (set->degrees.isEmpty())
            empty += QStringLiteral(" %1").arg(set->number);
    }
    if (empty.isEmpty())
        return QString();
    return QStringLiteral("The following note sets do not have any scale degrees: ") + empty;
}
