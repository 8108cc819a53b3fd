#ifndef ADMIN_COURSES_COURSEENTRYADDER_H
#define ADMIN_COURSES_COURSEENTRYADDER_H

#include <QObject>

class QLineEdit;
class TAdminPage;
class TAppSession;
class TCourse;
class TCourseEntry;
class TCourseEntryDrillParams;
struct TCourseEntriesEditState;

// Adds an entry at the end of the entries page's list: a new one, which
// takes the syllabus and topic of the drill it follows (or of the class and
// the shown topic), or a copy of one. The page adds its row when told
// (entryAppended). The widgets stay the page's.
class TCourseEntryAdder : public QObject
{
    Q_OBJECT

public:
    TCourseEntryAdder(TAdminPage *page, TAppSession *session, TCourseEntriesEditState &state,
                      TCourseEntryDrillParams *drillPanel, QLineEdit *title);

    // A new entry of the course after current, which may be null; the focus
    // goes where the teacher types next.
    void insert(TCourse &course, const TCourseEntry *current);
    // False when no number was free. The course may be null.
    bool copy(TCourse *course, const TCourseEntry &current);

signals:
    // The last entry of the list is new; the page adds its row.
    void entryAppended();

private:
    // The number an added entry takes; 0 when it is taken.
    int nextEntryNum() const;
    void append(TCourse *course, TCourseEntry *entry);

    TAdminPage *const m_page;
    TAppSession *const m_session;
    TCourseEntriesEditState &m_state;
    TCourseEntryDrillParams *const m_drillPanel;
    QLineEdit *const m_title;
};

#endif // ADMIN_COURSES_COURSEENTRYADDER_H
