#ifndef DATA_CONTENT_CONTENTCATEGORYLIST_H
#define DATA_CONTENT_CONTENTCATEGORYLIST_H

#include "core/base/inttextlist.h"
#include "data/content/contentcategory.h"
#include "data/db/datarecordlist.h"

#include <QSqlDatabase>
#include <QString>

// The question categories, sorted by name once read.
class TContentCategoryList : public TDataRecordList<TContentCategory>
{
public:
    explicit TContentCategoryList(bool owns = true) : TDataRecordList<TContentCategory>(owns) {}

    TContentCategory *findCategory(int categoryNum) const;
    int indexOfCategory(int categoryNum) const;
    // (CATEGORY_NUM, CATEGORY_NAME) in list order.
    TIntTextList categoryChoices() const;
    // The first category other than exceptNumber, not marked deleted, whose
    // name equals name without regard to case; -1 when there is none.
    int indexOfName(int exceptNumber, const QString &name) const;
    // By name without regard to case.
    void sortByName();
    // The changed categories as the database holds them, their edits
    // dropped: a new one not stored yet leaves the list, the others are
    // read again; the unchanged ones are kept as they are.
    bool readChangedAgain(TTaskResult &result, const QSqlDatabase &database);
};

#endif // DATA_CONTENT_CONTENTCATEGORYLIST_H
