#include "data/session/accesslevel.h"

#include "core/base/contenttranslation.h"
#include "data/session/user.h"

TAccessLevel::TAccessLevel(int code, const QString &name) : code(code), name(name)
{
    retranslate();
}

QString TAccessLevel::builtInName(int code)
{
    switch (code) {
    case TUser::Student:
        return QStringLiteral("Student");
    case TUser::Teacher:
        return QStringLiteral("Teacher");
    case TUser::Administrator:
        return QStringLiteral("Administrator");
    case TUser::SystemAdministrator:
        return QStringLiteral("System Administrator");
    default:
        return QString();
    }
}

void TAccessLevel::setAdministrator()
{
    code = TUser::Administrator;
    name = builtInName(code);
    retranslate();
}

void TAccessLevel::setSystemAdministrator()
{
    code = TUser::SystemAdministrator;
    name = builtInName(code);
    retranslate();
}

void TAccessLevel::retranslate()
{
    displayName = translateContentText(ccAccessName, name);
}
