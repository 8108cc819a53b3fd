#include "data/session/accesslevellist.h"

#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "data/session/user.h"

void TAccessLevelList::loadBuiltIn()
{
    clear();
    for (int code : {TUser::Student, TUser::Teacher, TUser::Administrator,
                     TUser::SystemAdministrator})
        append(new TAccessLevel(code, TAccessLevel::builtInName(code)));
}

bool TAccessLevelList::read(TTaskResult &result, const QSqlDatabase &database)
{
    clear();
    TSqlQuery query(database);
    if (!query.exec(result, QStringLiteral("select * from G_ACCESS order by ACCESS_CODE")))
        return false;
    while (query.next())
        append(new TAccessLevel(query.valueInt(QStringLiteral("ACCESS_CODE")),
                                query.valueString(QStringLiteral("ACCESS_NAME"))));
    return true;
}

void TAccessLevelList::retranslate()
{
    for (TAccessLevel *level : *this)
        level->retranslate();
}

TIntTextList TAccessLevelList::choices() const
{
    TIntTextList list(count());
    for (const TAccessLevel *level : *this)
        list << TIntText(level->code, level->displayName);
    return list;
}

int TAccessLevelList::indexOf(int code) const
{
    for (int i = 0; i < count(); ++i) {
        if (at(i)->code == code)
            return i;
    }
    return -1;
}

TAccessLevel *TAccessLevelList::find(int code) const
{
    return value(indexOf(code));
}

bool TAccessLevelList::contains(int code) const
{
    return indexOf(code) >= 0;
}

bool TAccessLevelList::setPresent(bool present, int code)
{
    if (code != TUser::Administrator && code != TUser::SystemAdministrator)
        return false;
    const int index = indexOf(code);
    if (present && index < 0) {
        auto *level = new TAccessLevel;
        if (code == TUser::Administrator)
            level->setAdministrator();
        else
            level->setSystemAdministrator();
        append(level);
        return true;
    }
    if (!present && index >= 0) {
        removeAt(index);
        return true;
    }
    return false;
}
