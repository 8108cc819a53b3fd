/*
 * Searches, sorts and refreshes a list of question categories. The searches are linear, so they do
 * not depend on the sort order. readChangedAgain discards edits by reading the affected rows
 * again, and sorts at the end because names may have changed.
 */
#include "data/content/contentcategorylist.h"

#include "data/db/sqlquery.h"

#include <QStringList>

TContentCategory *TContentCategoryList::findCategory(int categoryNum) const
{
    // An unknown number arrives here as index -1; readChangedAgain tests the result for null.
    return value(indexOfCategory(categoryNum));
}

int TContentCategoryList::indexOfCategory(int categoryNum) const
{
    for (int i = 0; i < count(); ++i) {
        if (at(i)->CATEGORY_NUM == categoryNum)
            return i;
    }
    return -1;
}

TIntTextList TContentCategoryList::categoryChoices() const
{
    TIntTextList choices(count());
    for (const TContentCategory *category : *this)
        choices.append(TIntText(category->CATEGORY_NUM, category->CATEGORY_NAME));
    return choices;
}

int TContentCategoryList::indexOfName(int exceptNumber, const QString &name) const
{
    for (int i = 0; i < count(); ++i) {
        const TContentCategory *category = at(i);
        // Leaving out exceptNumber keeps a category from clashing with its own name, and a
        // category marked deleted no longer blocks its name.
        if (category->CATEGORY_NUM != exceptNumber && !category->deleted
            && category->CATEGORY_NAME.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void TContentCategoryList::sortByName()
{
    sort([](const TContentCategory *a, const TContentCategory *b) {
        return a->CATEGORY_NAME.compare(b->CATEGORY_NAME, Qt::CaseInsensitive) < 0;
    });
}

bool TContentCategoryList::readChangedAgain(TTaskResult &result, const QSqlDatabase &database)
{
    QStringList numbers;
    // Backwards, so that removing a new category does not move the ones still to be visited.
    for (int i = count() - 1; i >= 0; --i) {
        const TContentCategory *category = at(i);
        if (!category->isDirty())
            continue;
        if (category->isNew)
            removeAt(i);
        else
            numbers << QString::number(category->CATEGORY_NUM);
    }
    // An empty "in ()" would not be valid SQL, and removals alone leave the order intact.
    if (numbers.isEmpty())
        return true;
    TSqlQuery query(database);
    // The numbers come from int fields and need no quoting; categories 3 and 7 give "in (7,3)". If
    // the query fails, the new categories are already gone while the others keep their edits.
    if (!query.exec(result, QStringLiteral("select CATEGORY_NUM, CATEGORY_NAME from "
                                           "C_CONTENT_CATEGORY where CATEGORY_NUM in (%1)")
                                .arg(numbers.join(QLatin1Char(',')))))
        return false;
    while (query.next()) {
        TContentCategory *category = findCategory(query.valueInt(QStringLiteral("CATEGORY_NUM")));
        if (!category)
            continue;
        category->CATEGORY_NAME = query.valueString(QStringLiteral("CATEGORY_NAME"));
        category->modified = false;
        category->deleted = false;
    }
    sortByName();
    return true;
}
