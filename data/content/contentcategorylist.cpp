#include "data/content/contentcategorylist.h"

TContentCategory *TContentCategoryList::findCategory(int categoryNum) const
{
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
