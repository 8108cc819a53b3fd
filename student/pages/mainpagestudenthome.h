#ifndef STUDENT_PAGES_MAINPAGESTUDENTHOME_H
#define STUDENT_PAGES_MAINPAGESTUDENTHOME_H

#include "admin/adminpage.h"
#include "core/base/busyflag.h"
#include "student/pages/studenthomepractice.h"
#include "student/pages/studenthomereads.h"
#include "student/pages/studenthometasktree.h"

#include <QString>

#include <memory>

class QDateTime;
class QMenu;
class QTreeWidgetItem;
class TAppSession;
class THtmlDelegate;
class TTaskResult;

namespace Ui {
class MainPageStudentHome;
}

// The student's Home page: on the left a tree that sorts the student's
// courses and tests into priority tasks (a window open now), upcoming tasks
// (a window that opens later), plain tasks and results, with entries for
// the messages and for the practice results; on the right whatever belongs
// to the selected item. Session signals only mark parts of the data stale;
// the page reads them again when it is visible, then selects the item it
// remembers (or a default one).
class TMainPageStudentHome : public TAdminPage
{
    Q_OBJECT

public:
    // The item types of the task tree: sections, then the items under them.
    enum TaskType {
        ActivityMessagesSection = 1,
        PrioritySection = 2,
        PriorityCoursesSection = 3,
        PriorityCourse = 4,
        PriorityTestsSection = 5,
        PriorityTest = 6,
        UpcomingSection = 7,
        UpcomingCoursesSection = 8,
        UpcomingCourse = 9,
        UpcomingTestsSection = 10,
        UpcomingTest = 11,
        TasksSection = 12,
        TasksCustomCoursesSection = 13,
        TasksCustomTestsSection = 14,
        TasksCoursesSection = 15,
        CourseGroup = 16,
        CourseToDo = 17,
        TasksTestsSection = 18,
        TestGroup = 19,
        TestToDo = 20,
        ResultsSection = 21,
        ResultsCustomCoursesSection = 22,
        ResultsCustomTestsSection = 23,
        ResultsCoursesSection = 24,
        CourseResultGroup = 25,
        CourseWithResults = 26,
        ResultsPractiseSection = 27,
        ResultsTestsSection = 29,
        TestResultGroup = 30,
        TestWithResults = 31,
        TaskTypeCount = 32
    };

    // The column-0 roles of the tree items.
    static constexpr int valueRole = Qt::UserRole;
    static constexpr int pageNameRole = Qt::UserRole + 1;
    static constexpr int depthRole = Qt::UserRole + 2;
    static constexpr int dimmedRole = Qt::UserRole + 3;
    static constexpr int rowHeightRole = Qt::UserRole + 4;

    // owner is the application session.
    TMainPageStudentHome(int adminKey, QObject *owner, QWidget *parent);
    ~TMainPageStudentHome() override;

    QString helpPath() const override;
    void retranslate() override;
    bool saveBeforeLeaving() override;

    // Runs of checkReloads that found stale data.
    int reloadCount() const { return m_reloadCount; }
    const TCourseList &courses() const { return m_reads.courses(); }
    const TCourseList &tests() const { return m_reads.tests(); }
    const TOwnedPointerList<THomeActivity> &recentActivity() const
    {
        return m_reads.recentActivity();
    }

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void on_actionLogout_triggered();
    void on_actionRefresh_triggered();
    void on_homeTasks_currentItemChanged(QTreeWidgetItem *item);
    void on_homeTasks_itemClicked(QTreeWidgetItem *item);
    void on_courseInfo_resumeClicked();
    void on_courseInfo_startClicked();
    void sectionResized(int logicalIndex, int oldSize, int newSize);
    void activityEnded(int kind);
    void checkReloads();
    void coursesReloaded();
    void messagesChanged();
    void someResultsCleared();
    void on_pracTopics_itemSelectionChanged();
    void practisePageChanged();

private:
    TAppSession *session() const;
    bool isCourseType(int type) const;
    bool isTestType(int type) const;
    void forgetSelection();

    // The right side, and the start of the task shown there.
    void showExplanationPage(const QString &pageName);
    void showCourseOrTest(TCourse *course, bool test);
    void startSelectedTask(bool resume);

    // The practice results read again on each choice there.
    void setupPractisePage();

    // The reload.
    bool reloadInformation(TTaskResult &result, QString &popupText);
    bool reloadData(TTaskResult &result);
    // Refills the task items of the courses (tests false) or tests read.
    void fillTasks(bool tests);
    void selectRememberedItem();
    void rememberDefaultItem();
    bool readMessages(TTaskResult &result, QString &popupText, const QDateTime &atUtc);

    std::unique_ptr<Ui::MainPageStudentHome> ui;
    TBusyFlag m_busyFlag;
    TStudentHomeReads m_reads;
    TStudentHomePractice m_practice;
    TStudentHomeReads::StaleParts m_stale;
    std::unique_ptr<TStudentHomeTaskTree> m_tasks;
    int m_currentTaskType = 0;
    int m_currentTaskValue = 0;
    bool m_shownOnce = false;
    int m_reloadCount = 0;
    THtmlDelegate *m_delegate = nullptr;
    QMenu *m_miscMenu = nullptr;
    QMenu *m_practiseMenu = nullptr;
};

#endif // STUDENT_PAGES_MAINPAGESTUDENTHOME_H
