#ifndef ADMIN_COURSES_COURSEENTRIESPAGE_H
#define ADMIN_COURSES_COURSEENTRIESPAGE_H

#include "admin/adminpage.h"
#include "admin/courses/courseentrieseditstate.h"
#include "data/courses/courseentriesstore.h"

#include <QList>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStackedWidget;
class QToolButton;
class QTreeWidgetItem;
class TAdminFormGeneric;
class TAppSession;
class TButtonGroup;
class TCourse;
class TCourseEntriesTree;
class TCourseEntryAdder;
class TCourseEntryDrillLookups;
class TCourseEntryDrillParams;
class TCourseEntryLessonParams;
class TCourseEntryParamsView;
class TCourseEntryTestParams;
class TCourseEntryTextParams;
class TCourseEntryTypeTitle;
class TCourseEntryWindows;
class TTaskResult;
class TTreeCourseEntries;

// The page on which a teacher edits the entries of one course, test or
// lesson set. It is never in the page stack: the courses page asks for it,
// and the main window shows it in a window of its own.
//
// The entries live in `state.entries`, row i of the tree showing entry i. Inserted
// entries reach the database with the next save; delete and the moves go
// through the database procedures at once and read the list again, so that
// the entry numbers stay 1 to n.
class TCourseEntriesPage : public TAdminPage
{
    Q_OBJECT

public:
    TCourseEntriesPage(int adminKey, QObject *owner, QWidget *parent, int courseNum);

    // The page of the course in a window of its own, titled with the
    // course's name and with the entry buttons in its title row; not shown
    // yet.
    static TAdminFormGeneric *createEntriesForm(int adminKey, TAppSession *session,
                                                QWidget *parent, int courseNum);

    int courseNum() const { return m_courseNum; }
    // The course of the session's list, looked up each time so that a
    // reload of the list leaves nothing dangling; null when there is none.
    TCourse *course() const;
    // The entry shown in a row of the tree; null outside the list.
    TCourseEntry *entryAtRow(int row) const;
    const TCourseEntryList &entryList() const { return state.entries; }
    // The entry buttons in the order the window's title row shows them.
    QList<QToolButton *> entryButtons() const;

    QString helpPath() const override;
    void retranslate() override;
    bool saveBeforeLeaving() override;

private slots:
    void refreshSyllabusList();
    void someResultsCleared();
    void on_entryTitle_textEdited();
    void on_entryTestLookup_currentIndexChanged(int index);
    void on_entryTestPassRequired_clicked();
    void on_entryTestUseMaxAttempts_clicked();
    void on_levelLookup_currentIndexChanged(int row);
    void on_syllabusLookup_currentIndexChanged(int index);
    void on_topicLookup_currentIndexChanged(int index);
    void on_lessonLookup_currentIndexChanged(int index);
    void on_setEntryDrillPercentageParams_clicked();
    void on_questions_valueChanged(int value);
    void on_marksPerQuestion_valueChanged(int value);
    void on_plays_valueChanged(int value);
    void on_cbShowAllSyllabi_clicked();
    void on_timeLimitEntry_currentIndexChanged(int index);
    void on_alertTypeEntry_currentIndexChanged(int index);
    void entryTypeClicked();
    void useAssessmentPercentagesClicked();
    void contentQuestionsChanged();
    void contentQuestionRenamed();
    void on_entryTree_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void reselectEntryNum();
    void on_btnDeleteEntry_clicked();
    void on_btnInsertEntry_clicked();
    void on_btnDownEntry_clicked();
    void on_btnUpEntry_clicked();
    void on_btnCopyEntry_clicked();
    void on_btnRunEntry_clicked();
    void entryPreviewLessonFinished();
    void on_btnSelectQuestions_clicked();
    void selectQuestionsFinished();

private:
    void buildWidgets();
    QWidget *buildDetailsPanel();
    void retranslateDetails();
    void orderTabs();
    void setupDetails();
    void setupForCourse();
    bool isTest() const;

    void readEntries(int selectNum);
    bool saveEntries();
    // The database work of the entries; made afresh, as it is cheap.
    TCourseEntriesStore entriesStore() const;
    // Shows the failure of a write, if any; true when nothing failed.
    bool written(TCourseEntriesStore::Outcome outcome, const TTaskResult &result,
                 const QString &writeFailed, const QString &commitFailed) const;
    // After a save, delete or move: notes whether library questions are
    // asked, whose media the students download first, and tells the other
    // screens.
    void entriesWritten(bool checkLibraryQuestions);
    void selectEntryRow(int row);
    void fillEntryItem(int row);
    void updateTotals();
    void updateEnabling();
    bool refuseWhenResultsExist() const;
    int currentRow() const;
    TAppSession *session() const;

    // The details panel.
    void showCurrentEntry();
    bool storeCurrentEntry(bool strict);
    void updateAutoTitle();
    void fillTestLookup();
    // The row of the entry the adder put at the end of the list.
    void showAppendedEntry();
    void moveEntry(bool down);

    const int m_courseNum;
    bool readOnly = true;
    TCourseEntriesEditState state;
    bool libraryQuestionsUsed = false;
    bool fullEditing = false;
    // Shown when there is no current entry; never saved.
    TCourseEntry blankEntry;
    TCourseEntryDrill blankDrill;

    TCourseEntryDrillLookups *drillLookups = nullptr;
    TCourseEntryParamsView *paramsView = nullptr;
    TCourseEntryWindows *entryWindows = nullptr;
    TCourseEntryAdder *entryAdder = nullptr;
    TCourseEntriesTree *entryTreeGroup;
    TTreeCourseEntries *entryTree;
    QGroupBox *entryDetailsOuterBox;
    QLabel *entryHasResults;

    TCourseEntryTypeTitle *entryTypeTitle;
    QStackedWidget *entryParamsStack;
    TCourseEntryTestParams *entryParamTest;
    TCourseEntryTextParams *entryParamText;
    TCourseEntryLessonParams *entryParamLesson;
    TCourseEntryDrillParams *entryParamDrill;
    QToolButton *btnInsertEntry;
    QToolButton *btnDeleteEntry;
    QToolButton *btnUpEntry;
    QToolButton *btnDownEntry;
    QToolButton *btnCopyEntry;
    QToolButton *btnRunEntry;
};

#endif // ADMIN_COURSES_COURSEENTRIESPAGE_H
