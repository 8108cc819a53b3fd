/*
 * Carries a change of terminology settings into the syllabi marked allow_terminology_change. The
 * statements are built as a list first and then run one after another, because the steps on
 * cadence names depend on the rows the step before has left. The list in memory is touched only
 * after the last statement has run, so a failure leaves it as it was, while the undoing of
 * database changes is left to the caller's transaction.
 */
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "data/topics/syllabuslist.h"

namespace {

// The cadence terminology whose name list has an extra entry at position 1.
const int terminologyWithExtraName = 1;

// The levels of the syllabi that follow the settings.
const QString followingLevels = QStringLiteral(
    "  (select l.level_def_num    from g_level l left join g_syllabus s on s.syllabus_num = "
    "l.syllabus_num    where s.allow_terminology_change = 1)");

// The chord-progression level tables of both products.
const char *const choproTableHeads[] = {
    "update v_chopro t set ", "update v_advchopro t set ", "update d_chopro t set ",
    "update d_advchopro t set ", "update d_diacho t set "};

// The flag updates come first and run whether or not a setting has changed, since writing the same
// values again does no harm. Moving cadence names is different: doing it twice would shift them
// twice, so it depends on the old and the new terminology.
QStringList terminologyStatements(int rhythmTerminology, bool choproLetters,
                                  int oldCadenceTerminology, int newCadenceTerminology)
{
    // Terminology 1 gives us = 1 and uk = 0, and 0 gives the reverse; with another value both
    // flags become 0.
    const int us = rhythmTerminology == 1 ? 1 : 0;
    const int uk = rhythmTerminology == 0 ? 1 : 0;
    const int roman = choproLetters ? 1 : 0;
    QStringList statements;
    statements.append(QStringLiteral("update g_drill_options d set   d.rhythm_us = %1,   "
                                     "d.rhythm_uk = %2 where d.drill_options_num in   (select "
                                     "s.drill_options_num from g_syllabus s where "
                                     "s.allow_terminology_change = 1) ")
                          .arg(us)
                          .arg(uk));
    // Exactly one of the two columns is 1: choproLetters true writes 1 and 0, false writes 0 and
    // 1.
    const QString choproSet =
        QStringLiteral("  t.cs_roman = %1,   t.cs_figured_bass = %2 where t.level_def_num in ")
            .arg(roman)
            .arg(1 - roman);
    for (const char *head : choproTableHeads)
        statements.append(QLatin1String(head) + choproSet + followingLevels);
    for (const char *table : {"v_cad", "d_cad"})
        statements.append(QStringLiteral("update %1 a set a.terminology = %2 where "
                                         "a.level_def_num in ")
                              .arg(QLatin1String(table))
                              .arg(newCadenceTerminology)
                          + followingLevels);
    if (oldCadenceTerminology == newCadenceTerminology)
        return statements;
    // Leaving the list with the extra entry: the row at 1 must go before the others move down.
    // Names at 0, 1, 2, 3 become 0, 2, 3 and then 0, 1, 2; the name at 0 keeps its place.
    if (oldCadenceTerminology == terminologyWithExtraName) {
        statements.append(
            QStringLiteral("delete from l_cad_name where name_index = 1 and level_def_num in ")
            + followingLevels);
        statements.append(QStringLiteral("update l_cad_name set name_index = name_index - 1 "
                                         "where name_index > 0 and level_def_num in ")
                          + followingLevels);
    } else if (newCadenceTerminology == terminologyWithExtraName) {
        // The highest index moves first, so each row moves to a place already vacated: 0, 1, 2
        // becomes 0, 1, 3 and then 0, 2, 3, which leaves 1 free for the insert that follows.
        statements.append(QStringLiteral("update l_cad_name set name_index = name_index + 1 "
                                         "where name_index > 0 and level_def_num in ")
                          + followingLevels + QStringLiteral(" order by name_index desc "));
        // Joining on the row at name_index 0 limits the new entry to levels that have that name; a
        // level without it gets no row.
        statements.append(QStringLiteral(
            "insert into l_cad_name (name_index, level_def_num)  select 1, l.level_def_num "
            "from g_level l     left join g_syllabus s on s.syllabus_num = l.syllabus_num     "
            "left join l_cad_name lc on l.level_def_num = lc.level_def_num  where "
            "s.allow_terminology_change = 1 and lc.name_index = 0 "));
    }
    return statements;
}

} // namespace

bool TSyllabusList::changeTerminology(TTaskResult &result, const QSqlDatabase &database,
                                      int rhythmTerminology, bool choproLetters,
                                      int oldCadenceTerminology, int newCadenceTerminology)
{
    TSqlQuery query(database);
    const QStringList statements = terminologyStatements(
        rhythmTerminology, choproLetters, oldCadenceTerminology, newCadenceTerminology);
    for (const QString &statement : statements)
        if (!query.exec(result, statement))
            return false;
    for (TSyllabus *syllabus : *this) {
        if (!syllabus->allowTerminologyChange)
            continue;
        // The same tests as in the statement for g_drill_options, so memory and table agree. Level
        // settings are written in the database only; no level object is updated here.
        syllabus->drillOptions.rhythmUs = rhythmTerminology == 1;
        syllabus->drillOptions.rhythmUk = rhythmTerminology == 0;
    }
    return true;
}
