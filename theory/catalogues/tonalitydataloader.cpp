// Loading the tonality catalogue from c_tonality.

#include "theory/tonalitydata.h"

#include "core/base/numberhelpers.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "theory/musicconstants.h"

#include <QSqlRecord>

bool TTonalityData::load(TTaskResult &result, const QSqlDatabase &database)
{
    TTonalityData &data = *instance();
    // The shared catalogue is emptied before the statement runs, so a failed statement leaves it
    // empty. This differs from TTimeSigData::load, which builds its catalogue aside.
    clear();
    data.m_count = 0;

    TSqlQuery query(database);
    if (!query.exec(result, QStringLiteral("select * FROM c_tonality tn ORDER BY tn.tonality_sequence")))
        return false;
    // A refused row leaves no catalogue half filled.
    const auto fail = [&result, &data](const QString &message) {
        clear();
        data.m_count = 0;
        return result.setError(message, TTaskResult::GeneralError, QString());
    };
    // Column positions are looked up by name, once, since the statement selects every column.
    const QSqlRecord record = query.record();
    const int numberColumn = record.indexOf(QStringLiteral("TONALITY_NUM"));
    const int nameColumn = record.indexOf(QStringLiteral("TONALITY_NAME"));
    const int minorColumn = record.indexOf(QStringLiteral("IS_MINOR"));
    const int stepsColumn = record.indexOf(QStringLiteral("NUM_STEPS"));
    const int degreesColumn = record.indexOf(QStringLiteral("VALID_DEGREES"));
    while (query.next()) {
        TTonalityItem item;
        item.number = query.valueIntAt(numberColumn);
        item.name = query.valueStringAt(nameColumn);
        item.untranslatedName = item.name;
        item.isMinor = query.valueBoolAt(minorColumn);
        item.numSteps = query.valueIntAt(stepsColumn);
        // A scale has one step at least and no more than the octave's
        // semitones: a count from the row fills the degrees below.
        if (item.numSteps < 1 || item.numSteps > Music::SemitonesPerOctave)
            return fail(tr("TonalityData.readDB: Unexpected step count %1 for tonality %2")
                            .arg(item.numSteps)
                            .arg(item.number));
        // The raw text is kept for the error message, which quotes it whole.
        const QString degrees = query.valueStringAt(degreesColumn);
        item.validDegrees = intVectorFromString(degrees);
        // Degrees count from 1. With 7 steps, 1 and 7 pass, while 0 or 8 refuses the row and with
        // it the whole load.
        for (const int degree : qAsConst(item.validDegrees)) {
            if (degree < 1 || degree > item.numSteps)
                return fail(tr("TonalityData.readDB: Unexpected degrees '%1' for tonality %2")
                                .arg(degrees)
                                .arg(item.number));
        }
        // A row that yields no degrees allows them all: 7 steps give 1 to 7. The step limit tested
        // above bounds this loop.
        if (item.validDegrees.isEmpty()) {
            for (int degree = 1; degree <= item.numSteps; ++degree)
                item.validDegrees.append(degree);
        }
        // The size before the append is the index the item is about to get, so this line must stay
        // ahead of it.
        data.m_indexOfNumber.insert(item.number, data.m_items.size());
        data.m_items.append(item);
        ++data.m_count;
    }
    // Runs after the loop, when all the names are in.
    translate();
    return true;
}
