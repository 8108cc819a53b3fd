#ifndef ADMIN_COURSES_COURSEENTRIESPAGE_H
#define ADMIN_COURSES_COURSEENTRIESPAGE_H

#include "admin/adminpage.h"
#include "data/courses/courseentrylist.h"

#include <QList>
#include <QSet>

class QGroupBox;
class QHeaderView;
class QLabel;
class QToolButton;
class QTreeWidgetItem;
class TAdminFormGeneric;
class TAppSession;
class TLessonViewer;
class TCourse;
class TTreeCourseEntries;
class TTreeWidget;

// The page on which a teacher edits the entries of one course, test or
// lesson set. It is never in the page stack: the courses page asks for it,
// and the main window shows it in a window of its own.
//
// The entries live in `entries`, row i of the tree showing entry i. Inserted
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
    const TCourseEntryList &entryList() const { return entries; }
    // The entry buttons in the order the window's title row shows them.
    QList<QToolButton *> entryButtons() const;

    QString helpPath() const override;
    void retranslate() override;
    bool saveBeforeLeaving() override;

private slots:
    void someResultsCleared();
    void contentQuestionsChanged();
    void contentQuestionRenamed();
    void on_entryTree_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void entrySectionResized(int logicalIndex, int oldSize, int newSize);
    void reselectEntryNum();
    void on_btnDeleteEntry_clicked();
    void on_btnInsertEntry_clicked();
    void on_btnDownEntry_clicked();
    void on_btnUpEntry_clicked();
    void on_btnCopyEntry_clicked();
    void on_btnRunEntry_clicked();
    void entryPreviewLessonFinished();

private:
    void buildWidgets();
    void setupForCourse();
    void setupTestColumns();
    void setupTreeColumns(QHeaderView *header);
    bool isTest() const;

    void readEntries(int selectNum);
    bool saveEntries();
    void checkLibraryQuestions(TSqlQuery &query);
    void selectEntryRow(int row);
    void fillEntryItem(int row);
    QString testPercentageText(int marks) const;
    void updateTotals();
    void updateEnabling();
    bool refuseWhenResultsExist() const;
    void showCurrentEntry();
    int currentRow() const;
    static int itemEntryNum(const QTreeWidgetItem *item);
    // The number an inserted or copied entry takes; 0 when it is taken.
    int nextEntryNum() const;
    void appendEntry(TCourseEntry *entry);
    void moveEntry(bool down);
    void announceEntriesChanged();
    void previewEntry(TCourseEntry *entry);

    const int m_courseNum;
    bool readOnly = true;
    int currentEntryNum = 0;
    TCourseEntryList entries;
    bool libraryQuestionsUsed = false;
    bool vezAdozorOnPlatform = true;
    QSet<int> platformTopics;
    bool updating = true;
    bool fullEditing = false;
    TLessonViewer *lessonViewer = nullptr;

    QWidget *entryTreeGroup;
    TTreeCourseEntries *entryTree;
    TTreeWidget *entrySummary;
    QGroupBox *entryDetailsOuterBox;
    QLabel *entryHasResults;
    QLabel *platformTopicMissing;
    QToolButton *btnInsertEntry;
    QToolButton *btnDeleteEntry;
    QToolButton *btnUpEntry;
    QToolButton *btnDownEntry;
    QToolButton *btnCopyEntry;
    QToolButton *btnRunEntry;
};

#endif // ADMIN_COURSES_COURSEENTRIESPAGE_H
