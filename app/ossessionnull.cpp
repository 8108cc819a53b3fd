#include "app/ossessionnull.h"

TOSSessionNull::TOSSessionNull(QObject *parent)
    : TOSSession(parent)
{
}

TOSSessionNull *TOSSessionNull::instance()
{
    // Deliberately never deleted: listeners may hold it until the very end.
    static auto *const session = new TOSSessionNull(nullptr);
    return session;
}
