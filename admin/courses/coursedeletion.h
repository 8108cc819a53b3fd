#ifndef ADMIN_COURSES_COURSEDELETION_H
#define ADMIN_COURSES_COURSEDELETION_H

#include <QList>
#include <QObject>
#include <QString>

class TAdminPage;
class TAppSession;
class TCourse;
class TLtiTaskCheck;

// Deleting courses or tests and clearing their results for the courses
// page: the first reason a course may not go, the user's confirmations,
// and the clearing behind the shared progress window.
class TCourseDeletion : public QObject
{
    Q_OBJECT

public:
    // testMode: the page lists tests, whose texts the messages use.
    TCourseDeletion(TAdminPage *page, TAppSession *session, bool testMode);

    // Whether every course numbered may go and the user confirmed it
    // twice; progress then says what is being deleted.
    bool confirmDeletion(const QList<int> &courseNums, QString &progress) const;
    // Clears the results of the courses once the user confirmed it; the
    // first failure stops and is said.
    void clearResults(const QList<int> &courseNums) const;

private:
    // The first reason the course may not go, said to the user; true when
    // there is one.
    bool refuse(TLtiTaskCheck &ltiCheck, TCourse *course, bool several) const;
    QString deleteCaption() const;

    TAdminPage *const m_page;
    TAppSession *const m_session;
    const bool m_testMode;
};

#endif // ADMIN_COURSES_COURSEDELETION_H
