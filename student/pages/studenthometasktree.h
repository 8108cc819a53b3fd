#ifndef STUDENT_PAGES_STUDENTHOMETASKTREE_H
#define STUDENT_PAGES_STUDENTHOMETASKTREE_H

#include <QCoreApplication>
#include <QIcon>
#include <QSet>
#include <QString>
#include <QVector>

class QTreeWidgetItem;
class TCourseList;
class TTreeWidget;

// The task tree of the student's Home page: its sections, hidden as the
// rights say, and under them the items of the student's courses and tests,
// placed by their availability windows, their origin and their group names.
// Types are the Home page's task types; an item's value is its course or
// test number.
class TStudentHomeTaskTree
{
    Q_DECLARE_TR_FUNCTIONS(TStudentHomeTaskTree)

public:
    // tree is the page's own and outlives this.
    explicit TStudentHomeTaskTree(TTreeWidget *tree);

    // Empties the tree and adds the sections.
    void build();
    void applyRights();
    // Refills the items of the courses (tests false) or tests of list; the
    // resultOnly numbers show among the results only. The first reload
    // opens the built-in tasks when the school has none of its own.
    void fill(const TCourseList &list, const QSet<int> &resultOnly, bool tests,
              bool firstReload);

    // The section of the type, or the latest item of that type added.
    QTreeWidgetItem *taskItem(int type) const;
    bool isShown(int type) const;
    // What a page with nothing remembered selects: the first task of a
    // shown section, tests before courses; else the messages.
    QTreeWidgetItem *defaultItem() const;

private:
    QTreeWidgetItem *addItem(int type, const QString &text, int value, int parentType,
                             const QString &pageName);
    void setHidden(int type, bool hidden);

    TTreeWidget *m_tree;
    QVector<QTreeWidgetItem *> m_items;
    QIcon m_alarmIcon;
};

#endif // STUDENT_PAGES_STUDENTHOMETASKTREE_H
