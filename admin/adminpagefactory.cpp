#include "admin/adminpagefactory.h"

#include <QHash>

namespace {

// Constant-initialised, so it is null before any factory's static
// initialiser runs, whatever the order of the source files.
QHash<int, TAdminPageFactory *> *adminPageRegistry = nullptr;

} // namespace

TAdminPageFactory::TAdminPageFactory(int adminKey, const QString &id, const char *title)
    : id(id), title(title), adminKey(adminKey)
{
    if (adminPageRegistry == nullptr)
        adminPageRegistry = new QHash<int, TAdminPageFactory *>;
    adminPageRegistry->insert(adminKey, this);
}

// Factories are static objects: the first one destroyed at the end of the
// run takes the registry with it, so no lookup can reach a destroyed one.
TAdminPageFactory::~TAdminPageFactory()
{
    delete adminPageRegistry;
    adminPageRegistry = nullptr;
}

TAdminPageFactory *TAdminPageFactory::find(int adminKey)
{
    if (adminPageRegistry == nullptr)
        return nullptr;
    return adminPageRegistry->value(adminKey, nullptr);
}
