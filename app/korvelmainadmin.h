#ifndef APP_KORVELMAINADMIN_H
#define APP_KORVELMAINADMIN_H

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

class TAppSession;
class TKorvelMain;
class TKorvelMainLogin;

// The main window's administration windows: the pages that a form number
// opens wrapped in a generic administration window, and the registered
// forms, stacked over the main window with only the newest on screen; the
// newest one's copyright in the status bar. Its texts are the main window's.
class TKorvelMainAdmin
{
    Q_DECLARE_TR_FUNCTIONS(TKorvelMain)

public:
    TKorvelMainAdmin(TKorvelMain &main, TKorvelMainLogin &login);

    // The window of a form number on top of the stack; false when no page
    // or form has that number.
    bool open(int form, qulonglong subMode, int number);
    void showWindow(QWidget *window, bool deleteWhenFinished, bool connect);
    // The newest window goes and the one under it comes back; the user is
    // read again for the form's key, or logged in again when it asked.
    void finishTopForm();
    void showCopyright();

    // The window on screen, or none.
    QWidget *topForm() const;
    const QList<QPointer<QWidget>> &forms() const { return m_forms; }

private:
    TKorvelMain &m_main;
    TAppSession &m_session;
    TKorvelMainLogin &m_login;
    QList<QPointer<QWidget>> m_forms;
};

#endif // APP_KORVELMAINADMIN_H
