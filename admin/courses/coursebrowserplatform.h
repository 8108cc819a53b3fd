#ifndef ADMIN_COURSES_COURSEBROWSERPLATFORM_H
#define ADMIN_COURSES_COURSEBROWSERPLATFORM_H

#include <QObject>
#include <QSet>
#include <QVector>

class TAdminPage;
class TAppSession;
class TButtonGroup;
class TCourse;

namespace Ui {
class TAdminCoursesPage;
}

// The platform a test runs on, desktop or browser: the buttons of the
// courses page, what the browser version runs, and the conversion that
// removes from a test what the browser cannot run. The page's widgets stay
// the page's.
class TCourseBrowserPlatform : public QObject
{
    Q_OBJECT

public:
    // What a click on a platform button asks of the page.
    enum Choice {
        NoChoice,
        // The buttons' platform goes into the record with the details.
        StoreChoice,
        // The user agreed to convert the test; the buttons show the desktop
        // until convert has written it.
        ConvertChoice
    };

    TCourseBrowserPlatform(TAdminPage *page, Ui::TAdminCoursesPage &ui, TAppSession *session);

    TButtonGroup *buttons() const { return m_buttons; }
    void show(const TCourse *course);
    // The entries the browser cannot run go to entryNums; timeLimits says
    // whether the test has time limits to clear.
    Choice choose(const TCourse *test, QVector<int> &entryNums, bool &timeLimits);
    void convert(TCourse &test, const QVector<int> &entryNums, bool timeLimits) const;
    // Says which topics and questions the browser version runs.
    void explain() const;

private:
    void checkDesktop();

    TAdminPage *const m_page;
    TAppSession *const m_session;
    TButtonGroup *const m_buttons;
    // What the browser version offers: library questions, and the topics
    // it runs (every topic when empty).
    const bool m_library;
    const QSet<int> m_topicNums;
    // Raised while the buttons are set here.
    bool m_setting = false;
};

#endif // ADMIN_COURSES_COURSEBROWSERPLATFORM_H
