#ifndef STUDENT_PAGES_MAINPAGESETTINGSMENU_H
#define STUDENT_PAGES_MAINPAGESETTINGSMENU_H

#include <QMenu>

class QAction;
class TAppSession;

// The menu of the page tool bar's Settings button. It edits nothing
// itself: an entry asks the main window to open a settings form (through
// showAdmin), shows the About box or runs the update check. Which entries
// show depends on the logged-in user's access level and the cloud mode.
class TMainPageSettingsMenu : public QMenu
{
    Q_OBJECT

public:
    TMainPageSettingsMenu(TAppSession *session, QWidget *parent);

    // Shows the entries the logged-in user may use; until the first call
    // every entry shows.
    void updateVisibility();
    void retranslate();
    // Carries out the entry of the action; any other action does nothing.
    void runAction(QAction *action);

signals:
    void showAdmin(int adminKey, qulonglong subMode, int courseNum);

public slots:
    // The update dialog's request to bring the content up to date.
    void updateContent();

private:
    QWidget *dialogParent() const;

    TAppSession *m_session;
    // The entries' actions in menu order, separators left out.
    QList<QAction *> m_entries;
};

#endif // STUDENT_PAGES_MAINPAGESETTINGSMENU_H
