#ifndef ADMIN_COURSES_COURSEENTRIESTREE_H
#define ADMIN_COURSES_COURSEENTRIESTREE_H

#include <QSet>
#include <QWidget>

class QHeaderView;
class QTreeWidgetItem;
class TAppSession;
class TCourseEntry;
class TCourseEntryList;
class TTreeCourseEntries;
class TTreeWidget;

// The entries page's list of entries: a course's or lesson set's numbers
// and titles, or a test's syllabus, topic, level, questions, marks, share,
// plays and time limit with a totals row under them. Row i shows entry i
// of the page's list; the entry number rides in each row.
class TCourseEntriesTree : public QWidget
{
    Q_OBJECT

public:
    TCourseEntriesTree(TAppSession *session, QWidget *parent);

    TTreeCourseEntries *tree() const { return m_tree; }
    TTreeWidget *summary() const { return m_summary; }

    // The number and title columns, without totals.
    void setupCourseColumns();
    // A test's columns, the totals row under them.
    void setupTestColumns();
    // The topics the test's platform runs (none: all of them) and whether
    // it runs library content.
    void setPlatform(const QSet<int> &topics, bool libraryAllowed);
    // Whether the entry is a level drill of a topic its platform does not
    // run.
    bool isOffPlatform(const TCourseEntry &entry) const;
    // The row's texts for the entry; totalMarks is the test's whole score.
    void fillItem(int row, const TCourseEntry &entry, int totalMarks);
    // The test's totals and each drill's share of the marks; returns the
    // drills' time limits added up, in seconds.
    int showTestTotals(const TCourseEntryList &entries);
    int currentRow() const;
    static int itemEntryNum(const QTreeWidgetItem *item);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void sectionResized(int logicalIndex, int oldSize, int newSize);
    // Each number column as wide as it needs, the names sharing the rest.
    void fitTestColumns();
    static void setupFixedColumns(QHeaderView *header);

    TAppSession *const m_session;
    TTreeCourseEntries *m_tree;
    TTreeWidget *m_summary;
    bool m_test = false;
    QSet<int> m_platformTopics;
    bool m_libraryAllowed = true;
};

#endif // ADMIN_COURSES_COURSEENTRIESTREE_H
