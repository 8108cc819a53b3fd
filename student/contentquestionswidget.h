#ifndef STUDENT_CONTENTQUESTIONSWIDGET_H
#define STUDENT_CONTENTQUESTIONSWIDGET_H

#include "core/base/inttext.h"
#include "widgets/treewidget.h"

#include <QIcon>
#include <QList>

class THtmlDelegate;
class TIconDelegate;

// The flat list of library questions that the question pages and pickers
// embed: per row the question's type icon, a lock for a question that can
// no longer be edited (when the owner shows that column), its text as
// wrapped rich text and its rating numbers. Rows carry the question number
// as their item value; owners read selections through the tree.
class TContentQuestionsWidget : public TTreeWidget
{
    Q_OBJECT

public:
    enum Column { TypeColumn, LockColumn, QuestionColumn, LevelColumn, ColumnCount };

    explicit TContentQuestionsWidget(QWidget *parent = nullptr);

    // Shows or hides the lock column and sets the header texts and the
    // column widths.
    void setupColumns(bool showLockColumn);
    // The header texts in the current language; the lock column stays as
    // it is.
    void retranslateHeaders();
    // One row per (question number, question text) pair; every number
    // should be one of the library's questions.
    void setQuestions(const QList<TIntText> &questions);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void sectionResized(int logicalIndex, int oldSize, int newSize);

private:
    void fillRow(QTreeWidgetItem *item);

    QIcon m_lockIcon;
    THtmlDelegate *m_htmlDelegate;
    TIconDelegate *m_iconDelegate;
};

#endif // STUDENT_CONTENTQUESTIONSWIDGET_H
