#ifndef STUDENT_MAINPAGES_H
#define STUDENT_MAINPAGES_H

#include "core/messageroutines.h"

#include <QFrame>
#include <QMap>
#include <QPointer>

class QAction;
class QStackedWidget;
class QToolBar;
class TActivityToolBar;
class TAdminForm;
class TAppSession;

// The main window's central widget: a tool bar band on top (the page tool
// bar, or the activity tool bar while a drill, course or test runs) and the
// page area below, which shows one page at a time. Pages are made the first
// time they are asked for and kept until the next login. The pages' requests
// to open forms and to show their copyright notice are relayed to the main
// window through the signals below.
class TMainPages : public QFrame, public IMessageRoutines
{
    Q_OBJECT
    Q_INTERFACES(IMessageRoutines)

public:
    // Page keys of the student pages.
    static constexpr int homePageKey = 60;
    static constexpr int practisePageKey = 61;

    TMainPages(TAppSession *session, QWidget *parent);
    ~TMainPages() override;

    // Shows the page of the key; false when the page on show refuses to be
    // left. Pages come from the administration's page factories; while no
    // factory answers for a key nothing is shown and the page area stays
    // as it is.
    bool showPage(int adminKey);
    // Disables or enables the page area and the current tool bar; enabling
    // also brings back the page tool bar, enabled.
    void setPagesEnabled(bool enabled);
    // Forgets every page of the previous user and shows the first page for
    // the one now logged in, with everything enabled.
    void resetAfterLogin();
    // Forgets the current page and schedules every page for deletion.
    void clearPages();
    void retranslate();
    // The current page's answer; true while no page is on show.
    bool saveBeforeLeaving();
    // The current page's copyright notice; empty while no page is on show.
    QString currentCopyright() const;
    // Restyles the practice page after the window's "vsquash" property changed.
    void repolishPractisePage();

    QStackedWidget *pageStack() const { return m_pageStack; }
    TActivityToolBar *activityToolBar() const { return m_activityToolBar; }
    QToolBar *pageToolBar() const { return m_pageToolBar; }
    QWidget *currentPage() const { return m_currentPage; }

signals:
    void showAdmin(int adminKey, qulonglong subMode, int number);
    void showAdminForm(TAdminForm *form, bool modal);
    void showCopyright();

public slots:
    void showNormalToolBar();
    void showNormalToolBarEnable(bool enabled);
    void showActivityToolBar();

private:
    TAppSession *m_session;
    QMap<int, QWidget *> m_pages;
    QPointer<QWidget> m_currentPage;
    QStackedWidget *m_pageStack = nullptr;
    QToolBar *m_pageToolBar = nullptr;
    QStackedWidget *m_toolBarStack = nullptr;
    TActivityToolBar *m_activityToolBar = nullptr;
};

#endif // STUDENT_MAINPAGES_H
