#ifndef ADMIN_COURSES_COURSEENTRIESPAGE_H
#define ADMIN_COURSES_COURSEENTRIESPAGE_H

#include "admin/adminpage.h"

#include <QList>

class QToolButton;
class TAdminFormGeneric;
class TAppSession;
class TCourse;

// The page on which a teacher edits the entries of one course, test or
// lesson set. It is never in the page stack: the courses page asks for it,
// and the main window shows it in a window of its own.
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
    // The entry buttons in the order the window's title row shows them.
    QList<QToolButton *> entryButtons() const;

    QString helpPath() const override;
    void retranslate() override;
    bool saveBeforeLeaving() override;

private:
    const int m_courseNum;
    QToolButton *btnInsertEntry;
    QToolButton *btnDeleteEntry;
    QToolButton *btnUpEntry;
    QToolButton *btnDownEntry;
    QToolButton *btnCopyEntry;
    QToolButton *btnRunEntry;
};

#endif // ADMIN_COURSES_COURSEENTRIESPAGE_H
