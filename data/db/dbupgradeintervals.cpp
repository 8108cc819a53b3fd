// The intervals task of the database upgrade: older level tables kept a
// level's interval selection as one flag column per interval; the current
// schema keeps it as rows of L_INTERVAL (level, group, interval).

#include "data/db/dbupgrade.h"

#include "data/db/fbstatement.h"
#include "data/db/sqlfilters.h"
#include "data/db/statementguard.h"
#include "theory/intervalcodes.h"

#include <QCoreApplication>

namespace {

using I = TIntervalNameClass;

} // namespace

QString TDBUpgrade::runIntervalsTask()
{
    // "update or insert": running the task again writes no second row.
    TFbStatement insert(*m_ibDatabase, *m_ibTransaction);
    insert.prepare(QStringLiteral("update or insert into L_INTERVAL(level_def_num,group_num,"
                                  "interval_num) values (?,?,?)"));
    const QString condition = customNumberFilter(QStringLiteral("LEVEL_DEF_NUM"));

    // Selects the school's levels of the table; false when the database has
    // no such table or the table no longer has the old layout.
    const auto selectOldLevels = [&](const char *table, const char *testColumn,
                                     bool compound, bool withUnison) {
        m_compoundIntervals = compound;
        m_withUnison = withUnison;
        m_columnPrefix.clear();
        if (!relationExists(*m_ibStatement, QLatin1String(table)))
            return false;
        m_ibStatement->execute(QStringLiteral("select * from %1 where %2")
                                   .arg(QLatin1String(table), condition));
        return m_ibStatement->hasColumn(QLatin1String(testColumn));
    };
    const auto flag = [this](const char *column) {
        return m_ibStatement->valueInt(QLatin1String(column)) != 0;
    };

    // Groups 1 and 2 are the melodic intervals up and down, 3 the harmonic.
    const auto convertGroups = [&](bool melodicUp, bool melodicDown, bool harmonic) {
        if (melodicUp)
            convertIntervalRow(insert, 1);
        if (melodicDown)
            convertIntervalRow(insert, 2);
        if (harmonic)
            convertIntervalRow(insert, 3);
    };
    // The recognition table also holds the compound intervals and the unison.
    const auto convertMelodyChordTable = [&](const char *table, bool recognition) {
        if (!selectOldLevels(table, "MIN2", recognition, recognition))
            return;
        while (m_ibStatement->fetch()) {
            const bool chord = flag("INT_CHORD");
            const bool melody = flag("INT_MELODY");
            const bool up = flag("INT_UP");
            const bool down = flag("INT_DOWN");
            convertGroups(melody && up, melody && down, chord);
        }
    };

    convertMelodyChordTable("V_INTCOM", false);
    if (selectOldLevels("V_INTIMI", "MIN2", false, false)) {
        while (m_ibStatement->fetch()) {
            const bool chord = flag("AS_CHORD");
            const bool melodyUp = flag("AS_MELODY_UP");
            const bool melodyDown = flag("AS_MELODY_DOWN");
            convertGroups(melodyUp, melodyDown, chord);
        }
    }
    convertMelodyChordTable("V_INTREC", true);
    if (selectOldLevels("V_INTSIN", "MIN2", false, false)) {
        while (m_ibStatement->fetch()) {
            const bool up = flag("INT_UP");
            const bool down = flag("INT_DOWN");
            convertGroups(up, down, false);
        }
    }

    // The sibling product's table names its columns by a prefix and the code.
    if (selectOldLevels("D_INT", "INT_RND_ASC_0", true, false)) {
        const struct
        {
            bool tonic;
            const char *prefix;
            int group;
        } groups[] = {{false, "INT_RND_ASC_", 4}, {false, "INT_RND_DESC_", 5},
                      {true, "INT_MAJ_ASC_", 6},  {true, "INT_MAJ_DESC_", 7},
                      {true, "INT_MIN_ASC_", 8},  {true, "INT_MIN_DESC_", 9}};
        while (m_ibStatement->fetch()) {
            const bool random = flag("START_RANDOM");
            const bool tonic = flag("START_TONIC");
            for (const auto &group : groups) {
                if (group.tonic ? !tonic : !random)
                    continue;
                m_columnPrefix = QLatin1String(group.prefix);
                convertIntervalRow(insert, group.group);
            }
        }
    }
    return QString();
}

void TDBUpgrade::convertIntervalRow(TFbStatement &insert, int group)
{
    insert.setInt(1, m_ibStatement->valueInt(QStringLiteral("LEVEL_DEF_NUM")));
    insert.setInt(2, group);
    QCoreApplication::processEvents();

    const auto write = [&insert](int interval) {
        insert.setInt(3, interval);
        insert.execute();
    };
    const int count = intervalCodeCount(m_compoundIntervals, m_withUnison);
    for (int code = 0; code < count; ++code) {
        if (m_ibStatement->valueInt(intervalCodeColumn(code, m_columnPrefix)) == 0)
            continue;
        const int interval = intervalFromCode(code);
        // On the sibling product's table the tritone is spelt both ways.
        if (!m_columnPrefix.isEmpty() && interval == I::intTritone) {
            write(I::intAug4);
            write(I::intDim5);
        } else if (!m_columnPrefix.isEmpty() && interval == I::intCompTritone) {
            write(I::intAug11);
            write(I::intDim12);
        } else {
            write(interval);
        }
    }
}
