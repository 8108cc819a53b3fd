#ifndef REPORTS_REPORTPARAMS_H
#define REPORTS_REPORTPARAMS_H

#include "data/courses/reportpercentage.h"
#include "reports/reportchoicetexts.h"
#include "reports/reportcolumns.h"
#include "reports/reporttranslations.h"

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
// It prepares the school's listings (classes 1, 2, 3, 14; tests and
// courses 4, 5, 15, 16; syllabi 6 and their levels 21), the practice
// results per student, syllabus, topic and level (7 to 10), the test
// results per entry, status and overall (11 to 13), the same for courses
// (17 to 19), the inactive students (20), the activity summary and by date
// of a class or a student (23, 24) and the student's latest activities
// (25). The percentage
// filter (percentage, detailed and percentageWarning) is the
// TReportPercentage that the results selector writes.
class TReportParams : public QObject, public TReportPercentage
{
    Q_OBJECT

public:
    enum ReportType {
        ClassUsersReport = 1,
        ClassSyllabiReport = 2,
        ClassLevelsReport = 3,
        TestsReport = 4,
        TestEntriesReport = 5,
        SyllabiReport = 6,
        PracticeOverallReport = 7,
        PracticeSyllabusReport = 8,
        PracticeTopicReport = 9,
        PracticeDetailedReport = 10,
        TestEntryResultsReport = 11,
        TestStatusReport = 12,
        TestOverallReport = 13,
        ClassTopicsReport = 14,
        CoursesReport = 15,
        CourseEntriesReport = 16,
        CourseEntryResultsReport = 17,
        CourseStatusReport = 18,
        CourseOverallReport = 19,
        InactiveStudentsReport = 20,
        SyllabusLevelsReport = 21,
        ActivitySummaryReport = 23,
        ActivityByDateReport = 24,
        LatestActivityReport = 25
    };

    // The attempt choices of setTestAttempt and setCourseAttempt (the
    // courses know the first four).
    enum AttemptKind {
        LatestAttempt = 0,
        AllAttempts = 1,
        CombinedAttempts = 2,
        SingleAttempt = 3,
        BestAttempt = 4,
        WorstAttempt = 5
    };

    // The students that inactiveKind lists.
    enum InactiveKind {
        NoInactiveFilter = 0,
        NoPracticeResults = 1,
        NoTestResults = 2,
        NoCourseResults = 3,
        NeverLoggedIn = 4
    };

    // The attempts that a test or course result report counts: one flag
    // set, and the number of the single attempt.
    struct Attempts
    {
        bool latest = true;
        bool all = false;
        bool combined = false;
        bool single = false;
        bool best = false;
        bool worst = false;
        int num = 0;

        // One AttemptKind, best and worst only when ranked; any other
        // kind clears every flag.
        void choose(int kind, int attemptNum, bool ranked);
    };

    // The topic number that asks the practice reports for the topics
    // without results as well.
    static constexpr int allTopicsWithoutResults = -2;

    TReportParams(const QSharedPointer<TSyllabusList> &syllabi, const QString &countryCode,
                  QObject *parent = nullptr);

    // Every choice and output back to its default.
    void reset();
    // Takes the type's definition of reportIndex from the catalogue, builds
    // sqlText, the headings and the columns from the type's recipe
    // (reports/reportrecipes.cpp), then the syllabi's rhythm-name styles
    // and translated numbers. "Unknown report type %1"
    // (code 16), the request unchanged, for a type the catalogue lacks; the
    // latest activities (25) need no catalogue.
    bool prepareReport(TTaskResult &result);

    // One AttemptKind; the single attempt is the one numbered attemptNum.
    // Any other kind clears every choice.
    void setTestAttempt(int kind, int attemptNum, bool detailed);
    // The same for courses, which know no best or worst attempt.
    void setCourseAttempt(int kind, int attemptNum);

    // SQL literals: "NULL" without a date, else the date in ISO form
    // between quotes.
    QString dateFromSql() const;
    QString dateToSql() const;
    // The ORDER BY columns of the students: by login name only, or by last,
    // first and login name; prefix qualifies each column.
    QString nameOrderColumns(const QString &prefix) const;

    // Heading texts. "All" without a start date, else "%1 to %2" with the
    // dates in the locale's short format.
    QString dateRangeText() const;
    // "Detailed above 80%", "Questions below 30%" ... or "All".
    QString percentageText() const;
    QString testAttemptText() const;
    QString courseAttemptText() const;
    QString testResultsText() const;
    QString inactiveText() const;
    // Which test and course attempts the activity summary counts, and how.
    QString activityAttemptsText() const;
    // The text of a named heading of the recipes: "className", "dateRange"
    // ...; empty for a name no recipe uses.
    QString headingText(const QString &name) const;

    int reportType = 0;
    // Which of the type's definitions to run.
    int reportIndex = 0;
    // How many rows the latest-activity report lists; 0 lists them all.
    int latestActivityCount = 0;
    QDate dateFrom;
    QDate dateTo;
    // Practice reports: leave out the topics without results.
    bool practiceQuerySwitch = false;
    // USER_ACCESS of the user who runs the report (LOGIN_ACCESS).
    int userAccess = 3;
    bool testQuerySwitch = false;
    // An InactiveKind.
    int inactiveKind = 0;
    int appNum = 0;
    int userNum = 0;
    int classNum = 0;
    int topicNum = 0;
    int syllabusNum = 0;
    // The syllabus report lists the syllabi's levels (type 21), not the
    // syllabi (type 6).
    bool listSyllabusLevels = false;
    int testNum = 0;
    bool includeRegular = true;
    bool completedOnly = false;
    bool includeCourse = false;
    Attempts testAttempts;
    // 1: incomplete test attempts are scored against all the questions.
    int incompleteUse = 1;
    bool includeNotAttempted = false;
    QString testQueryText;
    int courseNum = 0;
    int courseEntryNum = 0;
    // Never best or worst: courses know no such attempt.
    Attempts courseAttempts;
    bool hideLessons = true;
    // The choices as the report headings name them; "All" by default.
    TReportChoiceTexts texts;
    QString countryCode;
    // The CSV export begins with a line for each report parameter.
    bool csvIncludeParameters = false;
    QString firstNamePlaceholder;
    QString lastNamePlaceholder;
    // Named texts that the report's headings show.
    QMap<QString, QString> reportParameters;
    // The hidden, yes/no, translated and worded columns and the display
    // formats of the dates.
    TReportColumns columns;
    bool loginNamesOnly = false;
    QString selectColumns;
    TReportTranslations translations;
    QString sqlText;
    // The report definition in the report kit's XML form; empty when the
    // catalogue has none for the type and index.
    QString definitionXml;

private:
    QSharedPointer<TSyllabusList> m_syllabi;
    QString m_baseCountryCode;
};

#endif // REPORTS_REPORTPARAMS_H
