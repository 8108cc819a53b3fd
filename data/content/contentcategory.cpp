/*
 * Describes one question category for saving: its table, its key, the values to bind and the test
 * its name must pass. The table name sits in one constant, so key creation, the length lookup and
 * saving refer to the same table.
 */
#include "data/content/contentcategory.h"

#include "data/db/schemacache.h"
#include "data/db/sqlquery.h"

namespace {

const QString categoryTable = QStringLiteral("C_CONTENT_CATEGORY");

} // namespace

QString TContentCategory::check() const
{
    // Trimming serves the test only: a name of blanks is refused, while an accepted name keeps its
    // outer blanks.
    if (CATEGORY_NAME.trimmed().isEmpty())
        return tr("You must specify a category name.");
    return QString();
}

int TContentCategory::newCategoryNumber(TTaskResult &result, const QSqlDatabase &database)
{
    TSqlQuery query(database);
    return query.getTableKey(result, categoryTable);
}

int TContentCategory::maxNameLength(const QSqlDatabase &database)
{
    return schemaColumnLength(database, categoryTable, QStringLiteral("CATEGORY_NAME"));
}

QString TContentCategory::keyText() const
{
    return QString::number(CATEGORY_NUM);
}

QString TContentCategory::tableName() const
{
    return categoryTable;
}

void TContentCategory::bindValues(TSqlQuery &query, bool keyOnly) const
{
    query.bindInt(QStringLiteral("CATEGORY_NUM"), CATEGORY_NUM);
    if (!keyOnly)
        query.bindString(QStringLiteral("CATEGORY_NAME"), CATEGORY_NAME);
}
