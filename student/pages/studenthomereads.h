#ifndef STUDENT_PAGES_STUDENTHOMEREADS_H
#define STUDENT_PAGES_STUDENTHOMEREADS_H

#include "data/courses/courselist.h"
#include "data/db/ownedpointerlist.h"
#include "student/pages/homeactivity.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringList>

#include <memory>

class QDateTime;
class TAppSession;
class TReportParams;
class TTaskResult;

// What the student's Home page reads of the student, each from its report:
// the courses and tests with their entries and attempts, and the latest
// activity; and the selects a reload of the stale parts sends ahead in one
// request. A course or test that only results refer to is read on its own
// and kept apart as results-only.
class TStudentHomeReads : public TCourseList::IMissingCourseHandler
{
    Q_DECLARE_TR_FUNCTIONS(TStudentHomeReads)

public:
    // The parts a reload reads again; all of them at first.
    struct StaleParts
    {
        bool activity = true;
        bool courses = true;
        bool courseResults = true;
        bool messages = true;
        bool practise = true;
        bool tests = true;
        bool testResults = true;

        // The latest activity is read again with every part but the messages.
        bool activityRead() const;
        bool any() const { return activityRead() || messages; }
        void setAll();
    };

    // session may be null: then every read fails and nothing is read ahead.
    explicit TStudentHomeReads(TAppSession *session);
    ~TStudentHomeReads() override;

    // A request of the report type for the current user.
    std::unique_ptr<TReportParams> newReportParams(int reportType) const;
    // Reads the student's courses (tests false) or tests again for number
    // below 1; else adds the course or test of that number as results-only.
    // Then the entries of what was read.
    bool loadEntries(TTaskResult &result, int number, bool tests);
    // Reads the attempts of the courses or tests again.
    bool loadCourseResults(TTaskResult &result);
    bool loadTestResults(TTaskResult &result);
    bool loadRecentActivity(TTaskResult &result);
    // The selects the reload of the stale parts reads in its order, the
    // messages' as delivered at the time; practiseTopics is the practice
    // page's request.
    QStringList reloadStatements(const StaleParts &stale, const QDateTime &messagesAtUtc,
                                 std::unique_ptr<TReportParams> practiseTopics) const;

    // Loads a course (kind 0) or test (kind 1) that results refer to but
    // the lists lack; true for any other kind.
    bool handleMissingCourse(TTaskResult &result, int number, int kind) override;

    const TCourseList &courses() const { return m_courses; }
    const TCourseList &tests() const { return m_tests; }
    // The numbers of the courses or tests read only for their results.
    const QSet<int> &resultOnly(bool tests) const;
    const TOwnedPointerList<THomeActivity> &recentActivity() const { return m_recentActivity; }

private:
    std::unique_ptr<TReportParams> entriesParams(bool tests) const;
    std::unique_ptr<TReportParams> courseResultsParams() const;
    std::unique_ptr<TReportParams> testResultsParams() const;
    std::unique_ptr<TReportParams> activityParams() const;

    TAppSession *m_session;
    TCourseList m_courses;
    TCourseList m_tests;
    QSet<int> m_resultOnlyCourses;
    QSet<int> m_resultOnlyTests;
    TOwnedPointerList<THomeActivity> m_recentActivity;
};

#endif // STUDENT_PAGES_STUDENTHOMEREADS_H
