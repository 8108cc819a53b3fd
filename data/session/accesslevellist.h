#ifndef DATA_SESSION_ACCESSLEVELLIST_H
#define DATA_SESSION_ACCESSLEVELLIST_H

#include "core/base/inttextlist.h"
#include "data/db/ownedpointerlist.h"
#include "data/session/accesslevel.h"

#include <QSqlDatabase>

class TTaskResult;

// The access levels a user editor offers, owned by the list.
class TAccessLevelList : public TOwnedPointerList<TAccessLevel>
{
public:
    TAccessLevelList() = default;

    // Student, Teacher, Administrator and System Administrator.
    void loadBuiltIn();
    // The rows of G_ACCESS by code; empty when the select fails.
    bool read(TTaskResult &result, const QSqlDatabase &database);
    void retranslate();
    TIntTextList choices() const;
    int indexOf(int code) const;
    TAccessLevel *find(int code) const;
    bool contains(int code) const;
    // Adds or removes the administrator level 2 or 3; whether it changed
    // anything.
    bool setPresent(bool present, int code);
};

#endif // DATA_SESSION_ACCESSLEVELLIST_H
