#ifndef DATA_SESSION_USER_H
#define DATA_SESSION_USER_H

#include "data/db/datarecord.h"

#include <QList>

// A user, a row of G_USER. So far it holds the classes the user belongs to
// (its G_USER_CLASS rows) and the main class.
class TUser : public TDataRecord
{
public:
    TUser() = default;

    // Takes a sorted copy of the classes, raising classesChanged when they
    // differ, and the main class, marking the record modified when it
    // differs. The caller includes the main class in the list.
    void setClasses(const QList<int> &classes, int mainClass);

    QString keyText() const override;
    QString tableName() const override;
    QStringList excludedColumns() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) const override;

    int USER_NUM = 0;
    int CLASS_NUM = 1;
    // Ascending, the main class included.
    QList<int> classes;
    // The G_USER_CLASS rows must be rewritten at the next save.
    bool classesChanged = false;
};

#endif // DATA_SESSION_USER_H
