#ifndef ADMIN_LIBRARY_ADMINCONTENTQUESTIONLISTPAGE_H
#define ADMIN_LIBRARY_ADMINCONTENTQUESTIONLISTPAGE_H

#include "admin/adminpage.h"

#include <QList>
#include <QString>

class QAction;
class QLabel;
class QToolButton;
class TAppSession;
class TContentQuestionsWidget;

// The panel of the Library page that lists the library questions of the
// chosen media item: a teacher creates, copies and deletes whole questions
// here, opens one in the question editor or tries it as a single drill.
// The list is the process-wide question catalogue, written back whole by
// saveBeforeLeaving; rows follow the numbers the host gives, unsorted.
class TAdminContentQuestionListPage : public TAdminPage
{
    Q_OBJECT

public:
    TAdminContentQuestionListPage(int adminKey, QObject *owner, QWidget *parent);

    // The questions to list, in display order; the caption is kept only.
    void setQuestions(const QString &caption, const QList<int> &questionNumbers);

    void retranslate() override;
    bool saveBeforeLeaving() override;

    // Reads the changed questions again as stored (a new one never stored
    // is gone) and lists them; for the Library page, whose panel this is.
    void discardQuestionChanges();

    int shownQuestion() const { return m_shownQuestion; }
    const QList<int> &questionNumbers() const { return m_questionNumbers; }

protected:
    bool canDiscardChanges() const override;
    void discardChanges() override;

private slots:
    void on_btnNew_clicked();
    void on_btnDelete_clicked();
    void on_btnCopy_clicked();
    void on_btnEdit_clicked();
    void on_btnRunDrill_clicked();
    void on_questions_itemSelectionChanged();
    void questionRenamed(int questionNum, const QString &name);
    void refreshList();
    void reselectShown();

private:
    TAppSession *session() const;
    void buildControls();
    void updateSelection();
    void updateControls();
    // Makes the shown question's row current, or else refreshes the buttons.
    void selectShownQuestion();
    // Lists and shows a question added by New or Copy; with reload the
    // question is read from the database first.
    bool showAddedQuestion(int questionNum, bool reload);
    void showQuestionNumber(int questionNum);
    // Asks about deleting the selected questions; false when one may not go
    // or the teacher says No.
    bool confirmDelete();

    QList<int> m_questionNumbers;
    QString m_caption;
    QList<int> m_selectedQuestions;
    int m_shownQuestion = 0;
    bool m_updating = true;

    QLabel *label;
    QToolButton *btnNew;
    QToolButton *btnDelete;
    QToolButton *btnEdit;
    QToolButton *btnCopy;
    QToolButton *btnRunDrill;
    TContentQuestionsWidget *questions;
    QAction *actionEditQuestion;
};

#endif // ADMIN_LIBRARY_ADMINCONTENTQUESTIONLISTPAGE_H
