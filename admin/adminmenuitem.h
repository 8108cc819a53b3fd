#ifndef ADMIN_ADMINMENUITEM_H
#define ADMIN_ADMINMENUITEM_H

#include "data/db/ownedpointerlist.h"

#include <QString>

class TRegisteredAdmin;

// One entry of the administration menu (a G_ADMIN_MENU row). The menu has
// two levels: a top-level entry owns its children, which have none.
struct TAdminMenuItem
{
    int appNum = 0;
    int menuId = 0;
    int parentId = 0;
    QString caption;       // shown, in the current language
    QString storedCaption; // as stored
    int adminFormId = 0;
    int formTabIndex = 0;
    // The form registration of adminFormId; null for a key without one.
    TRegisteredAdmin *registration = nullptr;
    TOwnedPointerList<TAdminMenuItem> children;
};

#endif // ADMIN_ADMINMENUITEM_H
