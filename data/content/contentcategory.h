#ifndef DATA_CONTENT_CONTENTCATEGORY_H
#define DATA_CONTENT_CONTENTCATEGORY_H

#include "data/db/datarecord.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>

// A category that library questions are filed under (a row of
// C_CONTENT_CATEGORY). Category names are not translated.
class TContentCategory : public TDataRecord
{
    Q_DECLARE_TR_FUNCTIONS(TContentCategory)

public:
    TContentCategory() = default;

    // Empty when the category may be stored, else what is wrong.
    QString check() const;

    // A fresh key of C_CONTENT_CATEGORY, or -1 with the reason in result.
    static int newCategoryNumber(TTaskResult &result, const QSqlDatabase &database);
    static int maxNameLength(const QSqlDatabase &database);

    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) const override;

    int CATEGORY_NUM = 0;
    QString CATEGORY_NAME;
};

#endif // DATA_CONTENT_CONTENTCATEGORY_H
