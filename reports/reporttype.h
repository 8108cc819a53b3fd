#ifndef REPORTS_REPORTTYPE_H
#define REPORTS_REPORTTYPE_H

#include <QString>
#include <QVector>

// One stored definition of a report type: which variant of the report it
// is and the definition itself in the report kit's XML form.
struct TReportXml
{
    int reportTypeNum = 0;
    int index = 0;
    QString languageCode = QStringLiteral("en_US");
    QString xml;
};

// One report type of the catalogue: what the reports page shows for it and
// which selectors it needs. A plain value; the reports page keeps a copy of
// the chosen one.
struct TReportType
{
    int number = 0;
    QString title;
    QString sourceTitle;
    QString description;
    QString sourceDescription;
    int group = 0;
    bool selectDates = false;
    bool selectUsers = false;
    bool selectClasses = false;
    bool selectCourses = false;
    bool selectPercentage = false;
    bool selectSyllabus = false;
    bool selectTests = false;
    bool selectTopics = false;
    QVector<TReportXml> definitions;

    // The XML of the first definition of that variant that has any; empty
    // when there is none.
    QString definitionXml(int index) const;
};

#endif // REPORTS_REPORTTYPE_H
