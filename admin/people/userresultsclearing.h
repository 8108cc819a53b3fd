#ifndef ADMIN_PEOPLE_USERRESULTSCLEARING_H
#define ADMIN_PEOPLE_USERRESULTSCLEARING_H

#include <QCoreApplication>
#include <QList>

class QString;
class TAdminPage;
class TAppSession;

// The users page's clearing of stored results: all results of a kind for
// every selected user, each user's procedure on its own, or chosen tests or
// courses of one user, all of them in one transaction. Each asks first and
// tells the session once results are gone; its boxes and chooser open over
// the page.
class TUserResultsClearing
{
    Q_DECLARE_TR_FUNCTIONS(TUserResultsClearing)

public:
    // The three kinds of results that clearing all of a kind deletes.
    enum ResultKind { PracticeResults, TestResults, CourseResults };

    TUserResultsClearing(TAdminPage *page, TAppSession *session);

    // shownName: how the list names the first user, for the question of
    // one user.
    void clearAll(ResultKind kind, const QList<int> &userNums, const QString &shownName) const;
    void clearChosen(bool tests, int userNum) const;

private:
    TAdminPage *const m_page;
    TAppSession *const m_session;
};

#endif // ADMIN_PEOPLE_USERRESULTSCLEARING_H
