/*
 * Has check return a null string unconditionally, whatever the controllers hold.
 */
#include "drill/genericlevel.h"

QString TGenericLevel::check()
{
    return QString();
}
