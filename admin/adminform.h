#ifndef ADMIN_ADMINFORM_H
#define ADMIN_ADMINFORM_H

#include "core/korvelshowform.h"

#include <QPointer>

// The base of every administration window. The window that shows it (the
// main window) decides whether it deletes the form once it has finished and
// follows its requests to open further pages and forms; a form whose saved
// changes need a new login sets reloginRequested for that window to act on.
class TAdminForm : public TKorvelShowForm
{
    Q_OBJECT

public:
    TAdminForm(int adminKey, QObject *owner, QWidget *parent,
               Qt::WindowFlags flags = Qt::WindowFlags());

    int adminKey() const { return m_adminKey; }
    // The application session whose services and signals the form uses.
    QObject *owner() const { return m_owner; }

    // The copyright notice of what the form edits; empty by default.
    virtual QString copyright() const;

    // Set by the showing window: it deletes the form after it finished.
    bool deleteWhenFinished = true;
    // Set by a form whose saved changes need a new login.
    bool reloginRequested = false;

signals:
    void showAdmin(int adminKey, qulonglong subMode, int number);
    void showAdminForm(TAdminForm *form, bool connectSignals);
    void showCopyright();

public slots:
    // Fits the window into the work area of its screen, 20 pixels inside
    // each edge at most, and centres it there.
    void repositionAdmin();

protected:
    bool event(QEvent *event) override;
    // Cuts the owner's connections to this form, so that a closed form no
    // longer follows the session while it waits for deletion.
    void closeEvent(QCloseEvent *event) override;

private:
    const int m_adminKey;
    QPointer<QObject> m_owner;
};

#endif // ADMIN_ADMINFORM_H
