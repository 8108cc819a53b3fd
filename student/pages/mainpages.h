#ifndef STUDENT_PAGES_MAINPAGES_H
#define STUDENT_PAGES_MAINPAGES_H

#include "core/messageroutines.h"

#include <QFrame>
#include <QMap>
#include <QPointer>

class QAction;
class QStackedWidget;
class QToolBar;
class TActivityToolBar;
class TAdminForm;
class TAdminPage;
class TAppSession;
class TLabelWidget;
class TMainPagePractise;
class TMainPageSettingsMenu;

// The main window's central widget: a tool bar band on top (the page tool
// bar, or the activity tool bar while a drill, course or test runs) and the
// page area below, which shows one page at a time. Pages come from the
// administration's page factories the first time their button is used and
// are kept until the next login. The pages' requests to open forms and to
// show their copyright notice are relayed to the main window through the
// signals below, as are the Settings menu's.
class TMainPages : public QFrame, public IMessageRoutines
{
    Q_OBJECT
    Q_INTERFACES(IMessageRoutines)

public:
    // Tool bar keys without a page of their own.
    static constexpr int settingsKey = 43;
    static constexpr int helpKey = 28;
    // Page keys.
    static constexpr int homePageKey = 60;
    static constexpr int practisePageKey = 61;
    static constexpr int peoplePageKey = 26;

    TMainPages(TAppSession *session, QWidget *parent);
    ~TMainPages() override;

    // Shows the page of the key; false when the page on show refuses to be
    // left or no page could be made for the key (the user is told why).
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
    // The same, offering to discard the edits a page could not store
    // (TAdminPage::leaveOrDiscard): before another page or an activity.
    bool leaveOrDiscard();
    // The current page's copyright notice; empty while no page is on show.
    QString currentCopyright() const;
    // Restyles the practice page after the window's "vsquash" property
    // changed, so that style rules keyed on it reach the page's widgets.
    void repolishPractisePage();

    QStackedWidget *pageStack() const { return m_pageStack; }
    TActivityToolBar *activityToolBar() const { return m_activityToolBar; }
    QToolBar *pageToolBar() const { return m_pageToolBar; }
    TAdminPage *currentPage() const;
    QAction *pageButton(int key) const { return m_buttons.value(key); }
    TMainPageSettingsMenu *settingsMenu() const { return m_settingsMenu; }

signals:
    void showAdmin(int adminKey, qulonglong subMode, int number);
    void showAdminForm(TAdminForm *form, bool modal);
    void showCopyright();

public slots:
    void showNormalToolBar();
    void showNormalToolBarEnable(bool enabled);
    void showActivityToolBar();
    // The practice page's syllabus menu and choice, back to the class's
    // syllabus: after the session reloaded its syllabi and after the
    // current user and class were read again.
    void refreshSyllabi();
    // The practice page's columns, after the session reloaded its topics.
    void refreshTopics();

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void actionTriggered();
    // Runs the chosen Settings entry unless the page on show refuses to be
    // left.
    void settingsActionTriggered(QAction *action);

private:
    void createToolBarArea();
    void rebuildToolBar();
    // False when the key has no registered page.
    bool addPageButton(int key, bool enabled);
    // The page in its container, a child of the stack, goes on the stack.
    void addPage(TAdminPage *page, QWidget *container, int stackHeight);
    // Long page names (German, French) may not fit beside the logo: the
    // logo gives way first, then the buttons take smaller type.
    void fitToolBar();
    void setToolBarCompact(bool compact);
    TAdminPage *selectPage(int key);

    TAppSession *m_session;
    QMap<int, TAdminPage *> m_pages;
    QPointer<TAdminPage> m_currentPage;
    QStackedWidget *m_pageStack = nullptr;
    QFrame *m_pageFrame = nullptr;
    QPointer<TMainPagePractise> m_practisePage;
    QMap<int, QAction *> m_buttons;
    QToolBar *m_pageToolBar = nullptr;
    QStackedWidget *m_toolBarStack = nullptr;
    QWidget *m_toolBarArea = nullptr;
    TActivityToolBar *m_activityToolBar = nullptr;
    TLabelWidget *m_logo = nullptr;
    // The page buttons' width in their full-size type, measured when they
    // are made.
    int m_fullToolBarWidth = 0;
    TMainPageSettingsMenu *m_settingsMenu = nullptr;
};

#endif // STUDENT_PAGES_MAINPAGES_H
