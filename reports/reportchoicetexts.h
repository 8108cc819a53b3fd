#ifndef REPORTS_REPORTCHOICETEXTS_H
#define REPORTS_REPORTCHOICETEXTS_H

#include <QString>

// The screen's choices as the report headings name them; a choice left
// open reads "All" (TReportParams::reset).
struct TReportChoiceTexts
{
    QString user;
    QString schoolClass;
    QString topic;
    QString syllabus;
    QString test;
    QString course;
};

#endif // REPORTS_REPORTCHOICETEXTS_H
