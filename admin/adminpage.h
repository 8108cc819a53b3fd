#ifndef ADMIN_ADMINPAGE_H
#define ADMIN_ADMINPAGE_H

#include "admin/adminform.h"
#include "core/messageroutines.h"

#include <QFrame>
#include <QPointer>
#include <QString>

// The base of every page shown in the main window's page stack or in a
// window of its own (TAdminFormGeneric). A page never opens another page
// or form itself: it asks its host through showAdmin or hands over a form
// it built through showAdminForm.
class TAdminPage : public QFrame, public IMessageRoutines
{
    Q_OBJECT
    Q_INTERFACES(IMessageRoutines)
    // Whether the page stack lets the page fill its whole area; the style
    // sheet sets it for the main pages.
    Q_PROPERTY(bool expandable READ isExpandable WRITE setExpandable DESIGNABLE true)

public:
    TAdminPage(int adminKey, QObject *owner, QWidget *parent);

    int adminKey() const { return m_adminKey; }
    // The application session whose services and signals the page uses.
    QObject *owner() const { return m_owner; }

    bool isExpandable() const { return m_expandable; }
    void setExpandable(bool expandable) { m_expandable = expandable; }

    // Set while the page does long work that its host must not interrupt.
    bool isBusy() const { return m_busy; }
    void setBusy(bool busy) { m_busy = busy; }

    // Stores the text and always announces it, even when unchanged.
    void setCopyright(const QString &text);

    virtual QString copyright() const;
    // Pages with tabs return the index of the visible tab.
    virtual int currentTabIndex() const;
    // The page's own help page; empty to use the administration
    // catalogue's address of the key.
    virtual QString helpPath() const;
    // Re-applies the page's texts and refreshes its lists.
    virtual void retranslate() = 0;
    // Stores or validates pending edits; false keeps the user on the page
    // (or its window open), the page having said why.
    virtual bool saveBeforeLeaving() = 0;
    // saveBeforeLeaving, and where it refuses, on a page that can throw its
    // edits away, the user's choice to discard them and go on; false keeps
    // the user on the page.
    bool leaveOrDiscard();

protected:
    // Whether discardChanges can bring the page back to what the database
    // holds; the pages that cannot keep the user until the edits save.
    virtual bool canDiscardChanges() const;
    // Throws away the edits saveBeforeLeaving could not store.
    virtual void discardChanges();

signals:
    void setFormTitle(const QString &title);
    void showAdmin(int adminKey, qulonglong subMode, int number);
    void showAdminForm(TAdminForm *form, bool connectSignals);
    void showCopyright();

public slots:
    void helpRequested();

private:
    QString m_copyright;
    bool m_expandable = true;
    bool m_busy = false;
    const int m_adminKey;
    QPointer<QObject> m_owner;
};

#endif // ADMIN_ADMINPAGE_H
