#ifndef DATA_SESSION_CLASS_H
#define DATA_SESSION_CLASS_H

#include "data/db/datarecord.h"

#include <QList>

// A school class, a row of G_CLASS. So far it holds the syllabi the class
// uses (its G_CLASS_SYLLABUS rows) and its default syllabus.
class TClass : public TDataRecord
{
public:
    TClass() = default;

    // Takes a sorted copy of the numbers and the default; marks the record
    // modified only when either differs from what it holds.
    void setSyllabi(const QList<int> &numbers, int defaultSyllabus);

    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) const override;

    int CLASS_NUM = 0;
    int SYLLABUS_NUM = 15;
    // Ascending.
    QList<int> syllabi;
};

#endif // DATA_SESSION_CLASS_H
