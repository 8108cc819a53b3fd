/*
 * Checks a rhythm-elements level and moves it to and from its table row. The element flags are
 * handled in loops here, while the tempo goes through the column table that the base class works
 * from.
 */
#include "topics/rhythm/vrhyelelevel.h"

#include "core/base/flagarray.h"
#include "data/db/sqlquery.h"
#include "data/topics/topiclevelcolumn.h"

namespace {

// Gives the name used for both binding and reading, so the two cannot drift apart; element 7 is
// ELEMENT_7.
QString elementColumn(int element)
{
    return QStringLiteral("ELEMENT_%1").arg(element);
}

} // namespace

QString TVRhyEleLevel::check()
{
    if (selectedCount() < minElements)
        return tr("You must select at least two elements!");
    return QString();
}

int TVRhyEleLevel::selectedCount() const
{
    return countSetFlags(elements, RhythmElementCount);
}

const QVector<TTopicLevelColumn> &TVRhyEleLevel::columns() const
{
    // Built on the first call and shared by all levels, as it holds member pointers, not values.
    static const QVector<TTopicLevelColumn> table{
        {"SIMP_TEMPO", &TVRhyEleLevel::simpleTempo},
    };
    return table;
}

void TVRhyEleLevel::bindColumns(TSqlQuery &query)
{
    for (int i = 0; i < RhythmElementCount; ++i)
        query.bindBool(elementColumn(i), elements[i]);
    TTopicLevel::bindColumns(query);
}

void TVRhyEleLevel::readColumns(TSqlQuery &query)
{
    for (int i = 0; i < RhythmElementCount; ++i)
        elements[i] = query.valueBool(elementColumn(i));
    TTopicLevel::readColumns(query);
}
