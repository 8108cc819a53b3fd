#ifndef DATA_CONTENT_CONTENTOPTION_H
#define DATA_CONTENT_CONTENTOPTION_H

#include <QDateTime>
#include <QString>

// A content pack installed in the database (a row of G_CONTENT_OPTION).
class TContentOption
{
public:
    int CRM_ID = 0;
    QDateTime INSERT_DATE;
    QString description;
    QString storedDescription;
};

#endif // DATA_CONTENT_CONTENTOPTION_H
