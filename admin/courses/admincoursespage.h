#ifndef ADMIN_COURSES_ADMINCOURSESPAGE_H
#define ADMIN_COURSES_ADMINCOURSESPAGE_H

#include "admin/adminpage.h"
#include "data/courses/course.h"

#include <QList>
#include <QString>

#include <memory>

class QMenu;
class TAppSession;
class TCourseBrowserPlatform;
class TCourseDeletion;
class TCourseDetailsForm;
class TCourseExchangeFiles;
class TCourseListFilter;
class TCourseLtiAttachment;
class TTaskResult;

namespace Ui {
class TAdminCoursesPage;
}

// The page on which teachers list, select and edit courses, tests and
// lesson sets and choose the classes that may use each of them. One class
// serves three page keys: the internal course editor (22) lists every kind,
// the courses page (23) the courses and the tests page (24) the tests, with
// the test texts. The tree holds only course numbers; every display reads
// the course from the session's list, whose records the page edits in place
// and saves, every dirty one in one transaction, when the user leaves the
// course. The page keeps the selection, its slots and the save; its roles
// are classes of their own: the details panel (TCourseDetailsForm), the
// tree and its filters (TCourseListFilter), deleting and clearing results
// (TCourseDeletion), exchange files (TCourseExchangeFiles), the
// learning-platform launch (TCourseLtiAttachment) and the platform buttons
// (TCourseBrowserPlatform); the database work goes through TCoursesStore.
class TAdminCoursesPage : public TAdminPage
{
    Q_OBJECT

public:
    enum Mode { FullMode = 22, CoursesMode = 23, TestsMode = 24 };

    // owner is the application session; adminKey one of the three modes.
    TAdminCoursesPage(int adminKey, QObject *owner, QWidget *parent);
    ~TAdminCoursesPage() override;

    QString helpPath() const override;
    void retranslate() override;
    bool saveBeforeLeaving() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void refreshClassList();
    void classRenamed(int classNum, const QString &name);
    void refreshCourseList();
    void on_courseList_itemSelectionChanged();
    void nameGroupEditingTimeout();
    void checkbox_stateChanged(int state);
    void scoreDisplayClicked();
    void courseTypeClicked();
    void courseFilterClicked();
    void reselectCourse();
    void on_btnTimeLimit_clicked();
    void on_btnTimeslots_clicked();
    void on_btnSettingsCourse_clicked();
    void on_courseNumAttempts_valueChanged(int value);
    void on_actionResClearCourseAll_triggered();
    void on_btnCopyCourse_clicked();
    void on_btnDeleteCourse_clicked();
    void on_btnInsertCourse_clicked();
    void on_btnEditEntries_clicked();
    void on_btnRunCourse_clicked();
    void on_actionDisableClassCourses_triggered();
    void on_actionExportCourse_triggered();
    void on_actionImportCourse_triggered();
    // Fits the details to a learning-platform launch; nothing without one.
    void updateLti(const TCourse *course);
    void on_btnAttachLti_clicked();
    void platformTopicsClicked();
    void on_btnInfoPlatform_clicked();

private:
    TAppSession *session() const;
    // The course numbered currentNum in the session's list, or null.
    TCourse *currentCourse() const;
    bool isTestMode() const { return adminKey() == TestsMode; }

    // The details panel.
    void showCourseDetails();
    void applyDetailsEnabling(TCourse *course, bool &hasResults);
    bool storeCourseDetails(bool validate);
    bool saveCourseDetails();
    // Says why the edits cannot be stored and offers to discard them; true
    // when the user discards them, the courses being read again.
    bool offerDiscard(const QString &problem, const TTaskResult &result);
    void saveAndReloadCourses(int courseNum);

    // The tree and the page.
    void readSelection();
    void applyModeTexts(int adminKey);
    void setModeTexts();
    void buildMenus();

    TCourseDetailsForm *details = nullptr;
    TCourseDeletion *deletion = nullptr;
    TCourseExchangeFiles *exchange = nullptr;
    QMenu *classesMenu = nullptr;
    TCourseListFilter *listFilter = nullptr;
    TCourseLtiAttachment *lti = nullptr;
    bool filterBusy = false;
    QMenu *courseMenu = nullptr;
    bool nameEditBusy = false;
    TCourseBrowserPlatform *platform = nullptr;
    int reselectNum = 0;
    QList<int> selectedNums;
    int currentNum = 0;
    bool busy = true;
    std::unique_ptr<Ui::TAdminCoursesPage> ui;
};

#endif // ADMIN_COURSES_ADMINCOURSESPAGE_H
