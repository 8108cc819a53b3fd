#include "admin/adminmanager.h"

#include "admin/registeredadmin.h"
#include "core/base/contenttranslation.h"
#include "data/db/sqlquery.h"

namespace {

TAdminManager *theAdminManager = nullptr;

const QString helpTabMarker = QStringLiteral("%1");

} // namespace

TAdminManager *TAdminManager::instance()
{
    if (theAdminManager == nullptr)
        theAdminManager = new TAdminManager;
    return theAdminManager;
}

void TAdminManager::destroyInstance()
{
    delete theAdminManager;
    theAdminManager = nullptr;
}

bool TAdminManager::load(TTaskResult &result, const QSqlDatabase &database, int appNum)
{
    if (m_helpEntries.isEmpty() && !readHelpEntries(result, database))
        return false;
    m_menu.clear();
    if (!readMenu(result, database, appNum))
        return false;
    retranslateCaptions();
    return true;
}

bool TAdminManager::readHelpEntries(TTaskResult &result, const QSqlDatabase &database)
{
    TSqlQuery query(database);
    if (!query.exec(result, QStringLiteral("SELECT * FROM g_admin g ORDER by g.admin_form_id")))
        return false;
    while (query.next()) {
        auto *entry = new TAdminHelpEntry;
        entry->adminFormId = query.valueInt(QStringLiteral("ADMIN_FORM_ID"));
        entry->helpUrl = query.valueString(QStringLiteral("HELP_URL"));
        m_helpEntries.append(entry);
    }
    return true;
}

bool TAdminManager::readMenu(TTaskResult &result, const QSqlDatabase &database, int appNum)
{
    TSqlQuery query(database);
    const QString sql = QStringLiteral("select * from G_ADMIN_MENU where APP_NUM = %1 "
                                       "order by PARENT_ID, MENU_ID")
                            .arg(appNum);
    if (!query.exec(result, sql))
        return false;
    while (query.next()) {
        auto *item = new TAdminMenuItem;
        item->appNum = query.valueInt(QStringLiteral("APP_NUM"));
        item->menuId = query.valueInt(QStringLiteral("MENU_ID"));
        item->parentId = query.valueInt(QStringLiteral("PARENT_ID"));
        item->storedCaption = query.valueString(QStringLiteral("CAPTION"));
        item->caption = item->storedCaption;
        item->adminFormId = query.valueInt(QStringLiteral("ADMIN_FORM_ID"));
        item->formTabIndex = query.valueInt(QStringLiteral("FORM_TAB_INDEX"));
        item->registration = registration(item->adminFormId);
        if (item->parentId == 0) {
            m_menu.append(item);
        } else if (TAdminMenuItem *parent = findTopLevel(item->parentId)) {
            parent->children.append(item);
        } else {
            // The menu is two levels deep: a row under a child, or under
            // no entry at all, has no place in it.
            delete item;
        }
    }
    return true;
}

TAdminMenuItem *TAdminManager::findTopLevel(int menuId) const
{
    for (TAdminMenuItem *item : m_menu) {
        if (item->menuId == menuId)
            return item;
    }
    return nullptr;
}

QString TAdminManager::helpUrl(int adminKey, int tabIndex) const
{
    for (const TAdminHelpEntry *entry : m_helpEntries) {
        if (entry->adminFormId != adminKey)
            continue;
        if (entry->helpUrl.contains(helpTabMarker))
            return entry->helpUrl.arg(tabIndex);
        return entry->helpUrl;
    }
    return QString();
}

void TAdminManager::retranslateCaptions()
{
    for (TAdminMenuItem *item : m_menu) {
        item->caption = translateContentText(ccAdminMenuCaption, item->storedCaption);
        for (TAdminMenuItem *child : item->children)
            child->caption = translateContentText(ccAdminMenuCaption, child->storedCaption);
    }
}

TRegisteredAdmin *TAdminManager::registration(int adminKey) const
{
    for (TRegisteredAdmin *registered : m_registrations) {
        if (registered->adminKey == adminKey)
            return registered;
    }
    return nullptr;
}

void TAdminManager::addRegistration(TRegisteredAdmin *registration)
{
    if (this->registration(registration->adminKey) == nullptr)
        m_registrations.append(registration);
}
