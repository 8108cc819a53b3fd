#include "admin/registeredadmin.h"

#include "admin/adminmanager.h"

TRegisteredAdmin::TRegisteredAdmin(int adminKey, int value) : value(value), adminKey(adminKey)
{
    TAdminManager::instance()->addRegistration(this);
}

// The registration stays in the catalogue's list: both live to the end of
// the process, and the catalogue never dereferences it after that.
TRegisteredAdmin::~TRegisteredAdmin() = default;

TAdminForm *createAdminForm(int adminKey, int subMode, int courseNum, QObject *owner,
                            QWidget *parent)
{
    TRegisteredAdmin *registration = TAdminManager::instance()->registration(adminKey);
    if (registration == nullptr)
        return nullptr;
    return registration->create(subMode, owner, parent, courseNum);
}
