/*
 * Reads the home keys from the database into one shared list and looks them up by scale number.
 * load links each row to TScale objects it finds in the scale catalogue, so the catalogue must be
 * filled first; against an empty one every row is skipped. The lookups then follow those links to
 * compare numbers, which requires the linked scales to be alive.
 */
#include "theory/catalogues/scalehomekeylist.h"

#include "core/base/singleton.h"
#include "data/db/sqlquery.h"
#include "theory/catalogues/scalelist.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(scaleHomeKeyLog, "korvel.scales.homekeys")

namespace {

// Never freed: home keys are looked up until the process ends.
TSingleton<TScaleHomeKeyList> scaleHomeKeyHolder;

// The positions of the columns in load's select, counted from 0; change the two together.
enum HomeKeyColumn { HomeKeyScale, HomeKeySource, HomeKeyDegree, HomeKeyTranspose };

} // namespace

TScaleHomeKeyList *TScaleHomeKeyList::instance()
{
    return scaleHomeKeyHolder.instance();
}

bool TScaleHomeKeyList::load(TTaskResult &result, const QSqlDatabase &database)
{
    // Runs before the query, so a failed statement leaves the list empty rather than holding the
    // old records.
    clear();
    TSqlQuery query(database);
    if (!query.exec(result,
                    QStringLiteral("select SCALE_NUM, SOURCE_SCALE_NUM, DEGREE, TRANSPOSE from "
                                   "c_scale_homekeys order by SOURCE_SCALE_NUM, DEGREE")))
        return false;
    const TScaleList *scales = TScaleList::instance();
    while (query.next()) {
        const int scaleNumber = query.valueIntAt(HomeKeyScale);
        const int sourceNumber = query.valueIntAt(HomeKeySource);
        TScale *scale = scales->findScale(scaleNumber);
        TScale *source = scales->findScale(sourceNumber);
        if (!scale || !source) {
            // If both scales are absent, the last number is that of the scale, not of its source.
            qCWarning(scaleHomeKeyLog,
                      "Home key of scale %d on scale %d skipped: the scale catalogue lacks %d",
                      scaleNumber, sourceNumber, scale ? sourceNumber : scaleNumber);
            continue;
        }
        auto *homeKey = new TScaleHomeKey;
        homeKey->scale = scale;
        homeKey->sourceScale = source;
        homeKey->degree = query.valueIntAt(HomeKeyDegree);
        homeKey->transpose = query.valueIntAt(HomeKeyTranspose);
        append(homeKey);
    }
    return true;
}

// With several records for one scale, the order of load's select makes this the one with the
// lowest source scale number.
TScaleHomeKey *TScaleHomeKeyList::findHomeKey(int scaleNumber) const
{
    for (TScaleHomeKey *homeKey : *this) {
        if (homeKey->scale->SCALE_NUM == scaleNumber)
            return homeKey;
    }
    return nullptr;
}

// A scale with two home keys appears twice.
QList<int> TScaleHomeKeyList::scaleNumbers() const
{
    QList<int> numbers;
    numbers.reserve(count());
    for (const TScaleHomeKey *homeKey : *this)
        numbers.append(homeKey->scale->SCALE_NUM);
    return numbers;
}

void TScaleHomeKeyList::homeKeysByNumbers(TOwnedPointerList<TScaleHomeKey> &out,
                                          const QList<int> &numbers) const
{
    out.clear();
    out.setOwns(false);
    for (const int number : numbers) {
        if (TScaleHomeKey *homeKey = findHomeKey(number))
            out.append(homeKey);
    }
}
