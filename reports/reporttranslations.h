#ifndef REPORTS_REPORTTRANSLATIONS_H
#define REPORTS_REPORTTRANSLATIONS_H

#include <QList>
#include <QMap>

// What the SQL data source needs to show a report's texts in the language:
// the syllabi's rhythm-name styles and which courses, tests and syllabi
// have translated texts.
struct TReportTranslations
{
    // Syllabus number to its rhythm-name style (RHYTHM_US).
    QMap<int, int> rhythmNames;
    // Courses and tests, and syllabi, whose texts are shown translated.
    QList<int> contentNums;
    QList<int> syllabusNums;
};

#endif // REPORTS_REPORTTRANSLATIONS_H
