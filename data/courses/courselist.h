#ifndef DATA_COURSES_COURSELIST_H
#define DATA_COURSES_COURSELIST_H

#include "core/base/inttextlist.h"
#include "data/courses/course.h"
#include "data/db/datarecordlist.h"

#include <QCoreApplication>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class TReportParams;
class TReportRowSource;
class TSqlQuery;
class TTaskResult;

// Courses and tests read from G_COURSE with what the screens need of them,
// kept in display order: the school's own first, then by group, sort key,
// name and number. The session keeps one list of every course of the
// application; the student's home page keeps its own lists of the student's
// courses and tests and fills them with entry summaries and attempts from
// the result reports.
class TCourseList : public TDataRecordList<TCourse>
{
    Q_DECLARE_TR_FUNCTIONS(TCourseList)

public:
    // Asked by the result readers for a course (kind 0) or test (kind 1)
    // that has results but is not in the list; false stops the reading.
    class IMissingCourseHandler
    {
    public:
        enum Kind { MissingCourse = 0, MissingTest = 1 };

        virtual ~IMissingCourseHandler() = default;
        virtual bool handleMissingCourse(TTaskResult &result, int number, int kind);
    };

    explicit TCourseList(bool owns = true) : TDataRecordList<TCourse>(owns) {}

    using TDataRecordList<TCourse>::sort;

    // Refills the list: one course by number (whatever its application or
    // visibility), or the courses (courseType 0) or tests (1) a user may
    // see, or every course of an application. Without a user it reads the
    // countries and drill options as well, with one the timeslots. The list
    // is sorted, also after a failed detail read.
    bool read(TTaskResult &result, const QSqlDatabase &database, int appNum,
              const QString &countryCode, int courseNum, int userNum, int courseType);
    // Empties the list and reads the courses (kind 0) or tests (1) the user
    // may see, in display order.
    bool reloadForUser(TTaskResult &result, const QSqlDatabase &database, int appNum,
                       const QString &countryCode, int userNum, int courseType);
    // The selects reloadForUser sends, for a read ahead of it.
    static QStringList reloadForUserStatements(int appNum, const QString &countryCode,
                                               int userNum, int courseType);
    // The course alone, owned by the caller; null with the reason in result.
    static TCourse *loadCourse(TTaskResult &result, const QSqlDatabase &database, int courseNum,
                               const QString &countryCode);
    // Display order: own courses first, then by group, sort key and name
    // in any case, then by number.
    void sort();
    // Replace the class links of every course.
    bool readClassLinks(TTaskResult &result, TSqlQuery &query);
    // Appends the timeslots of the courses in the list, read for the
    // courses that where clause of read's rows selects (empty: every
    // course's).
    bool readTimeslots(TTaskResult &result, TSqlQuery &query,
                       const QString &courseWhere = QString());
    // The select list of a course's entry count and total entry time.
    static QString entryTotalsColumns();
    void retranslate();
    // In memory only.
    void unlinkClass(int classNum, int appNum);

    TCourse *findCourse(int courseNum) const;
    int indexOfCourse(int courseNum) const;
    QString copyrightMessage(int courseNum) const;
    // Takes the class out of every course of the type made for the
    // application; the records stay unchanged for saving, as the database
    // agrees already (withdrawClass).
    void removeClass(int classNum, int courseType, int appNum);
    // Deletes the class's links to every course of the type made for the
    // application.
    static bool withdrawClass(TTaskResult &result, const QSqlDatabase &database, int classNum,
                              int courseType, int appNum);
    int countOfType(int courseType) const;
    // Another course of the same type, not deleted, with the name in any
    // case; -1 when none.
    int findSameName(const TCourse *course) const;
    void translatedNumbers(QList<int> &numbers, int appNum) const;
    void clearAttempts();

    // The conditions, each beginning " and ", that keep the courses or tests
    // a list may show: never the reserved number band; by country, hidden
    // flag and application as the application number says; for a user above
    // 0 only the user's courses. A country code other than two letters
    // counts as none.
    static QString courseListFilter(const QString &alias, const QString &countryCode,
                                    int appNum, int userNum);
    static QString testListFilter(const QString &alias, const QString &countryCode, int appNum,
                                  int userNum);
    // The courses and tests in which the user has results, by sort key and
    // name, with their stored names; of the built-in ones only those the
    // cloud login's program entry allows.
    static bool coursesDoneBy(TTaskResult &result, const QSqlDatabase &database,
                              TIntTextList &out, int userNum);
    static bool testsDoneBy(TTaskResult &result, const QSqlDatabase &database, TIntTextList &out,
                            int userNum);

    // Place the rows of the course-entries (type 16) and test-entries
    // (type 5) reports under the courses and tests of the list.
    bool readCourseEntries(TTaskResult &result, const QSqlDatabase &database,
                                  TReportParams *params);
    bool readTestEntries(TTaskResult &result, const QSqlDatabase &database,
                                TReportParams *params);
    // Place the rows of the course-results (type 17) and test-results
    // (type 11) reports as attempts; a course or test missing from the list
    // is asked of the handler when one is given, else its rows are skipped.
    bool readCourseResults(TTaskResult &result, const QSqlDatabase &database,
                           TReportParams *params, IMissingCourseHandler *handler);
    bool readTestResults(TTaskResult &result, const QSqlDatabase &database,
                         TReportParams *params, IMissingCourseHandler *handler);

private:
    // The where clause of read's course rows, and the rows' select.
    static QString rowsWhere(int appNum, const QString &countryCode, int courseNum, int userNum,
                             int courseType);
    static QString rowsStatement(const QString &where);
    static QString timeslotsStatement(const QString &courseWhere);
    bool readDetails(TTaskResult &result, TSqlQuery &query, const QString &where);
    bool readCountries(TTaskResult &result, TSqlQuery &query, const QString &where);
    bool readDrillOptions(TTaskResult &result, TSqlQuery &query, const QString &where);
    bool readSolfege(TTaskResult &result, TSqlQuery &query, const QString &where);
    bool readChordSymbols(TTaskResult &result, TSqlQuery &query, const QString &where);
    // The record of a detail row: the previous row's when the number is the
    // same, else the first with the number.
    TCourse *rowCourse(TCourse *previous, int courseNum) const;
    bool readEntrySummaries(TTaskResult &result, const QSqlDatabase &database,
                            TReportParams *params, bool tests);
    bool readResults(TTaskResult &result, const QSqlDatabase &database, TReportParams *params,
                     IMissingCourseHandler *handler, bool tests);
};

#endif // DATA_COURSES_COURSELIST_H
