#ifndef REPORTS_REPORTCOLUMNS_H
#define REPORTS_REPORTCOLUMNS_H

#include <QMap>
#include <QString>
#include <QStringList>

// What a report does with some of its result columns, by column name: a
// recipe's fixed lists, and a prepared request's with the display formats.
struct TReportColumns
{
    // Key and sort columns that the grids and the CSV export leave out.
    QStringList hidden = {};
    // Columns of 0/1 flags that the CSV export writes as words.
    QStringList yesNo = {};
    // Columns whose texts the SQL data source words in the syllabus's
    // rhythm-name style.
    QStringList durationTexts = {};
    // Column name to the content context its texts are translated under.
    QMap<QString, int> translated = {};
    // Display formats of date and date-time columns.
    QMap<QString, QString> formats = {};

    // Adds other's columns after these; other's formats and translations
    // replace these of the same name.
    void add(const TReportColumns &other);
};

#endif // REPORTS_REPORTCOLUMNS_H
