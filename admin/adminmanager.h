#ifndef ADMIN_ADMINMANAGER_H
#define ADMIN_ADMINMANAGER_H

#include "admin/adminhelpentry.h"
#include "admin/adminmenuitem.h"
#include "data/db/ownedpointerlist.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

class TRegisteredAdmin;
class TTaskResult;

// The process-wide administration catalogue: the form registrations, the
// help page of every admin key and the administration menu of the running
// application. Created empty on first use (the first registration makes
// it during static initialisation); the data load after login fills the
// tables; the start-up object deletes it at the end of the run.
class TAdminManager
{
    Q_DISABLE_COPY(TAdminManager)

public:
    static TAdminManager *instance();
    // Deletes the catalogue with its entries; the registrations stay.
    static void destroyInstance();

    // Reads G_ADMIN (once per run: not again while help entries are held)
    // and the menu rows of the application; false with the reason when a
    // statement fails.
    bool load(TTaskResult &result, const QSqlDatabase &database, int appNum);
    // The help address of the key with the tab index filled in; empty
    // when the key has none.
    QString helpUrl(int adminKey, int tabIndex) const;
    // Sets every menu caption again from the stored one in the current
    // language.
    void retranslateCaptions();

    const TOwnedPointerList<TAdminHelpEntry> &helpEntries() const { return m_helpEntries; }
    const TOwnedPointerList<TAdminMenuItem> &menu() const { return m_menu; }
    const QList<TRegisteredAdmin *> &registrations() const { return m_registrations; }

    // The first registration of the key; null when there is none.
    TRegisteredAdmin *registration(int adminKey) const;
    // Enters a registration unless one of its key is there already.
    void addRegistration(TRegisteredAdmin *registration);

private:
    TAdminManager() = default;
    ~TAdminManager() = default;

    bool readHelpEntries(TTaskResult &result, const QSqlDatabase &database);
    bool readMenu(TTaskResult &result, const QSqlDatabase &database, int appNum);
    TAdminMenuItem *findTopLevel(int menuId) const;

    TOwnedPointerList<TAdminHelpEntry> m_helpEntries;
    TOwnedPointerList<TAdminMenuItem> m_menu;
    QList<TRegisteredAdmin *> m_registrations;
};

#endif // ADMIN_ADMINMANAGER_H
