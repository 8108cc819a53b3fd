/*
 * Keeps the level's style flags in step with their database columns through one table of names,
 * indexed by style number. Binding and reading both walk that table and then let the base class
 * handle its own columns.
 */
#include "topics/rhythm/vrhystylevel.h"

#include "core/base/flagarray.h"
#include "data/db/sqlquery.h"

namespace {

// The order is the style number, so moving a name would attach stored flags to another style.
const char *const rhyStyColumns[TVRhyStyLevel::styleCount] = {
    "ROCK_BALLAD_128", "ROCK_EVEN8", "WALTZ", "DISCO",      "REGGAE", "ROCK_SHUFFLE",
    "EARLY_JAZZ",      "RAP",        "SWING", "BOSSA_NOVA", "CHA_CHA", "TANGO",
    "JAZZ_WALTZ",      "SAMBA",      "RHUMBA", "CARRIBBEAN", "MAMBO"};

} // namespace

const char *TVRhyStyLevel::styleColumn(int style)
{
    return style >= 0 && style < styleCount ? rhyStyColumns[style] : nullptr;
}

QString TVRhyStyLevel::check()
{
    if (countSetFlags(styles, styleCount) < minimumStyles)
        return tr("You must select at least two rhythm styles!");
    return QString();
}

void TVRhyStyLevel::bindColumns(TSqlQuery &query)
{
    for (int style = 0; style < styleCount; ++style)
        query.bindInt(QLatin1String(rhyStyColumns[style]), styles[style] ? 1 : 0);
    TTopicLevel::bindColumns(query);
}

void TVRhyStyLevel::readColumns(TSqlQuery &query)
{
    // The lookup uses the column's name in lower case, while binding uses it as written above.
    for (int style = 0; style < styleCount; ++style)
        styles[style] = query.valueBool(QString::fromLatin1(rhyStyColumns[style]).toLower());
    TTopicLevel::readColumns(query);
}
