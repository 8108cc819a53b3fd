#ifndef REPORTS_REPORTRECIPE_H
#define REPORTS_REPORTRECIPE_H

#include "reports/reportcolumns.h"

#include <QString>
#include <QStringList>
#include <QVector>

// When a part of a recipe applies: always, or when the screen chose a
// class, student, test, course or syllabus, or hides the course lessons.
enum class TReportCondition {
    Always,
    ClassChosen,
    UserChosen,
    TestChosen,
    CourseChosen,
    SyllabusChosen,
    LessonsHidden
};

// The display formats a report gives its date and time columns.
enum class TReportDateFormats {
    None,
    // The days with their weekday and the start times of the timeslots.
    Timeslots,
    // The date and time of each test entry.
    EntryDateTimes,
    // The dates of the overall test results.
    ResultDates
};

// A piece of a statement with the condition under which it applies and the
// headings it brings. Its text names the request's values in braces, as
// TReportBuilder fills them: {user}, {class}, {from}, {firstName} ...
struct TReportClause
{
    TReportCondition when = TReportCondition::Always;
    QString text;
    QStringList headings = {};
};

// How one report type is built: the statement's source (the first of the
// sources whose condition holds; with none the statement stays as it was),
// the filters that hold appended in order, then the order; the named
// headings the report shows, and what it does with its columns.
struct TReportRecipe
{
    int type = 0;
    QVector<TReportClause> sources = {};
    QVector<TReportClause> filters = {};
    QString order = {};
    QStringList headings = {};
    TReportColumns columns = {};
    TReportDateFormats dateFormats = TReportDateFormats::None;
};

#endif // REPORTS_REPORTRECIPE_H
