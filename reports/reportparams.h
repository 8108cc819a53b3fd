#ifndef REPORTS_REPORTPARAMS_H
#define REPORTS_REPORTPARAMS_H

#include "data/courses/reportpercentage.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class TSyllabusList;
class TTaskResult;

// One report request: the report type, the screen's choices and, once
// prepared, the SQL text of that type's query with the columns whose texts
// the SQL data source translates or words in a rhythm-name style.
//
// So far it prepares the queries that the student pages read: course
// entries (16), test entries (5), course results (17), test results (11),
// practice results per topic (9) and per level (10) and the student's
// latest activities (25). The percentage filter and its heading are those
// of TReportPercentage.
class TReportParams : public QObject, public TReportPercentage
{
    Q_OBJECT

public:
    enum ReportType {
        TestEntriesReport = 5,
        PracticeTopicReport = 9,
        PracticeDetailedReport = 10,
        TestEntryResultsReport = 11,
        CourseEntriesReport = 16,
        CourseEntryResultsReport = 17,
        LatestActivityReport = 25
    };

    // The topic number that asks the practice reports for the topics
    // without results as well.
    static constexpr int allTopicsWithoutResults = -2;

    TReportParams(const QSharedPointer<TSyllabusList> &syllabi, const QString &countryCode,
                  QObject *parent = nullptr);

    // Every choice and output back to its default.
    void reset();
    // Builds sqlText for the report type, takes the type's definition of
    // reportIndex from the catalogue and the syllabi's rhythm-name styles and
    // translated numbers; "Unknown report type %1" (code 16) for a type it
    // cannot build, the request unchanged.
    bool prepareReport(TTaskResult &result);

    // "NULL" without a date, else the date in ISO form between quotes.
    QString dateFromSql() const;
    QString dateToSql() const;
    // "All" without a start date, else "%1 to %2" with the dates in the
    // locale's short format.
    QString dateRangeText() const;

    int reportType = 0;
    // Which of the type's definitions to run.
    int reportIndex = 0;
    QDate dateFrom;
    QDate dateTo;
    bool testQuerySwitch = false;
    int appNum = 0;
    int userNum = 0;
    int classNum = 0;
    int topicNum = 0;
    int syllabusNum = 0;
    // The syllabus report lists the syllabi's levels (type 21), not the
    // syllabi (type 6).
    bool listSyllabusLevels = false;
    // Practice reports: leave out the topics without results.
    bool practiceQuerySwitch = false;
    // How many rows the latest-activity report lists; 0 lists them all.
    int latestActivityCount = 0;
    int testNum = 0;
    bool includeRegular = true;
    bool completedOnly = false;
    bool includeCourse = false;
    bool testAttemptLatest = true;
    bool testAttemptAll = false;
    bool testAttemptCombined = false;
    bool testAttemptBest = false;
    bool testAttemptWorst = false;
    bool testAttemptSingle = false;
    int testAttemptNum = 0;
    // 1: incomplete test attempts are scored against all the questions.
    int incompleteUse = 1;
    bool includeNotAttempted = false;
    QString testQueryText;
    int courseNum = 0;
    int courseEntryNum = 0;
    bool courseAttemptLatest = true;
    bool courseAttemptAll = false;
    bool courseAttemptCombined = false;
    bool courseAttemptSingle = false;
    int courseAttemptNum = 0;
    bool hideLessons = true;
    // Result columns of 0/1 flags that the CSV export writes as words.
    QStringList yesNoColumns;
    QString countryCode;
    // The CSV export begins with a line for each report parameter.
    bool csvIncludeParameters = false;
    // Display formats of date and date-time columns, by column name.
    QMap<QString, QString> columnFormats;
    QString firstNamePlaceholder;
    QString lastNamePlaceholder;
    // Named texts that the report's headings show.
    QMap<QString, QString> reportParameters;
    bool loginNamesOnly = false;
    QStringList durationTextColumns;
    // Key and sort columns that the grids do not show.
    QStringList hiddenColumns;
    QString selectColumns;
    // Syllabus number to its rhythm-name style (RHYTHM_US).
    QMap<int, int> syllabusRhythmNames;
    // Column name to the content context its texts are translated under.
    QMap<QString, int> translatedColumns;
    // Courses and tests, and syllabi, whose texts are shown translated.
    QList<int> translatedContentNums;
    QList<int> translatedSyllabusNums;
    QString sqlText;
    // The report definition in the report kit's XML form; empty when the
    // catalogue has none for the type and index.
    QString definitionXml;

private:
    void prepareTestEntries();
    void prepareTestEntryResults();
    void prepareCourseEntries();
    void prepareCourseEntryResults();
    void preparePracticeTopic();
    void preparePracticeDetailed();
    void prepareActivitySummary();

    QSharedPointer<TSyllabusList> m_syllabi;
    QString m_baseCountryCode;
};

#endif // REPORTS_REPORTPARAMS_H
