#ifndef REPORTS_ADMINREPORTSPAGE_H
#define REPORTS_ADMINREPORTSPAGE_H

#include "admin/adminpage.h"
#include "reports/reportparams.h"
#include "reports/reporttype.h"

#include <QHash>
#include <memory>

class QTreeWidgetItem;
class QWidget;
class TAppSession;
class TButtonGroup;
class TComboBox;
class TCourse;
class TSettingsPaperSize;
class TTreeWidget;

namespace Ui {
class adminReportsPage;
}

// The reports page: a tree of the report catalogue by group and the
// selectors the chosen report needs (students or classes, a test or course
// with its attempt choice, syllabus, topic, dates, percentage), shown and
// enabled as the report asks and filled from the session's lists, which it
// follows as they are reloaded or renamed elsewhere. View Report turns the
// choices into a report request and previews it; the paper settings
// changed here are stored when the page is left. Only teachers and
// administrators get the lists: the page lists every class and student of
// the school with their results.
class TAdminReportsPage : public TAdminPage
{
    Q_OBJECT

public:
    static constexpr int reportsAdminKey = 17;

    // Item types of the page's trees.
    enum ItemType {
        ReportGroupItem = 1,
        ReportItem = 2,
        CourseGroupItem = 3,
        CourseItem = 4,
        TestItem = 5,
        AllUsersItem = 6,
        ClassItem = 7,
        UserItem = 8
    };
    // The role of a course or test item that carries its full name.
    static constexpr int fullNameRole = Qt::UserRole + 1;
    // The report chosen when nothing was chosen before.
    static constexpr int defaultReport = TReportParams::ActivitySummaryReport;

    TAdminReportsPage(int adminKey, QObject *owner, QWidget *parent = nullptr);
    ~TAdminReportsPage() override;

    TSettingsPaperSize *settingsPaperSize() const;
    // The request as the last View Report filled it.
    const TReportParams &reportParams() const { return m_reportParams; }
    const TReportType &currentReport() const { return m_currentReport; }

    // No taller than its selectors need: the main window takes a page's
    // wish as its least size, and the lists and the description scroll.
    QSize sizeHint() const override;
    QString helpPath() const override;
    void retranslate() override;
    bool saveBeforeLeaving() override;

    // Fills the request from the page; the message to show, empty when the
    // request is complete.
    QString fillReportParams();

private slots:
    void on_btnViewReport_clicked();
    void on_reportTree_itemSelectionChanged();
    void refreshClassLists();
    void refreshCourseLists();
    void refreshSyllabusLists();
    void refreshTopicLists();
    void refreshUserLists();
    void classRenamed(int classNum, const QString &name);
    void syllabusRenamed(int syllabusNum, const QString &name);
    void userRenamed(int userNum, const QString &name);
    void syllabus_changed();
    void on_selectUsers_itemSelectionChanged();
    void on_testSelect_currentItemChanged();
    void testAttemptTypeClicked();
    void on_courseSelect_currentItemChanged();
    void courseAttemptTypeClicked();

private:
    TAppSession *session() const;
    void retranslateTitle();
    // The lists of the session, in construction order; false after showing
    // the first failure.
    bool loadSessionLists();
    void refreshReportTree();
    void applyReportSelectors();
    // Where report 23 shows the completed-only and grading choices: beside
    // the dates, or back in the test options.
    void placeTestChoices(bool besideDates);
    void refreshCourseTestList(int itemType);
    void updateAllItemEnabled(int itemType);
    bool isAllItemAllowed(int itemType) const;
    int defaultDatePreset() const;
    TTreeWidget *courseTestTree(int itemType) const;
    // The attempts of the course or test current in tree: "Attempt 1" up to
    // its RETAKE into the combo; the course found, or null.
    const TCourse *refillAttempts(TTreeWidget *tree, TComboBox *attempts);
    bool savePaperSettings();

    std::unique_ptr<Ui::adminReportsPage> ui;
    TButtonGroup *m_courseAttemptGroup = nullptr;
    TButtonGroup *m_testAttemptGroup = nullptr;
    TButtonGroup *m_incompleteGroup = nullptr;
    QHash<int, int> m_datePresets;
    TReportParams m_reportParams;
    TReportType m_currentReport;
    bool m_updating = true;
    QTreeWidgetItem *m_allUsersItem = nullptr;
    QTreeWidgetItem *m_classesItem = nullptr;
    QTreeWidgetItem *m_singleUserItem = nullptr;
};

#endif // REPORTS_ADMINREPORTSPAGE_H
