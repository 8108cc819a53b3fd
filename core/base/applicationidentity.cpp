/*
 * Keeps the process's application number in one file-local variable and derives the name from it
 * at each call, so setNumber() changes both together.
 */
#include "core/base/applicationidentity.h"

namespace {

int g_applicationNumber = TApplicationIdentity::noApplication;

} // namespace

QString TApplicationIdentity::nameOf(int number)
{
    switch (number) {
    case adminApplication:
        return QStringLiteral("KorvelAdmin");
    case velmoraApplication:
        return QStringLiteral("Velmora");
    case dravenixApplication:
        return QStringLiteral("Dravenix");
    case allTopicsApplication:
        return QStringLiteral("DUR_Uvovevoru");
    case webApplication:
        return QStringLiteral("WebApp");
    default:
        return QString();
    }
}

bool TApplicationIdentity::seesEveryApplication(int number)
{
    // An unknown number, noApplication included, gives false.
    return number == adminApplication || number == allTopicsApplication || number == webApplication;
}

void TApplicationIdentity::setNumber(int number)
{
    // Taken unchecked; a number outside the switch in nameOf() leaves name() empty.
    g_applicationNumber = number;
}

int TApplicationIdentity::number()
{
    return g_applicationNumber;
}

QString TApplicationIdentity::name()
{
    return nameOf(g_applicationNumber);
}
