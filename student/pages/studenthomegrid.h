#ifndef STUDENT_PAGES_STUDENTHOMEGRID_H
#define STUDENT_PAGES_STUDENTHOMEGRID_H

#include "data/db/ownedpointerlist.h"
#include "student/pages/reportgrid.h"

#include <QList>
#include <QSharedPointer>

class TCourse;
class TSyllabusList;
struct THomeActivity;

// The result grids of the student's Home page: a course's or test's entries
// or the results of one attempt, the recent activity, and the practice
// results by topic and by syllabus level. Each fill replaces the whole grid
// and ends with one itemSelectionChanged().
class TStudentHomeGrid : public TReportGrid
{
    Q_OBJECT

public:
    explicit TStudentHomeGrid(QWidget *parent = nullptr);
    ~TStudentHomeGrid() override;

    // Entries of a course not attempted yet; the syllabi decide the note
    // value wording of the details.
    void showCourseEntries(const TCourse *course, const QSharedPointer<TSyllabusList> &syllabi);
    // The entry results of attempt attemptNum (1-based).
    void showCourseResults(const TCourse *course, int attemptNum);
    void showTestEntries(const TCourse *test);
    void showTestResults(const TCourse *test, int attemptNum);
    void showActivity(const TOwnedPointerList<THomeActivity> &activities);
    // The rows of the practice report run into the grid's query.
    void showPracticeTopics();
    void showPracticeLevels();

    // Syllabi whose syllabus and level names are shown translated.
    QList<int> translatedSyllabi;

private:
    // Columns 0 and 1 of a course entry's row.
    void setCourseEntryCells(int row, const TCourse *course);
    static QString testEntryText(const TCourse *test, int row);
    // Empties the body and gives it the fill's rows.
    void beginFill(int rowCount);
    // Row 0 current, rows fitted and the grid shown when asked, then one
    // selection signal.
    void endFill(bool fitRows);
    void showPracticeRows(bool levels);
};

#endif // STUDENT_PAGES_STUDENTHOMEGRID_H
