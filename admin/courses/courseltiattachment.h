#ifndef ADMIN_COURSES_COURSELTIATTACHMENT_H
#define ADMIN_COURSES_COURSELTIATTACHMENT_H

#include <QObject>
#include <QString>

class TAdminPage;
class TAppSession;
class TCourse;
class TLtiTask;

namespace Ui {
class TAdminCoursesPage;
}

// The courses page under a learning-platform launch: the launch's task and
// the course or test attached to it, the details fitted to the launch, and
// attaching the selected course or test to the task. Without a launch it
// does nothing. The page's widgets stay the page's.
class TCourseLtiAttachment : public QObject
{
    Q_OBJECT

public:
    // testMode: the page lists tests, whose texts the messages use.
    TCourseLtiAttachment(TAdminPage *page, Ui::TAdminCoursesPage &ui, TAppSession *session,
                         bool testMode);

    void retranslate();
    // What the page shows of the launch before a course is shown.
    void setUpControls();
    // Finds the launch's task in the session's list and the course it runs.
    void findAttachedCourse();
    // The course or test attached to the launch's task; 0 when none is.
    int attachedCourseNum() const { return m_attachedNum; }
    // What the tree adds to the attached course's name.
    const QString &attachedSuffix() const { return m_attachedSuffix; }

    // single: one course is selected, which may be attached.
    void update(const TCourse *course, bool single);
    // Attaches the course to the launch's task once the user agreed and the
    // task has no results yet; true when the task is to be saved.
    bool attach(const TCourse &course);

private:
    TAdminPage *const m_page;
    Ui::TAdminCoursesPage &m_ui;
    TAppSession *const m_session;
    const bool m_testMode;
    QString m_attachedSuffix;
    int m_attachedNum = 0;
    TLtiTask *m_task = nullptr;
};

#endif // ADMIN_COURSES_COURSELTIATTACHMENT_H
