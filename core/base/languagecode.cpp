/*
 * Checks each UTF-16 unit against ASCII ranges, so "pt_BR" passes, while "pt-BR", accented letters
 * and empty text fail.
 */
#include "core/base/languagecode.h"

bool isWellFormedLanguageCode(const QString &code)
{
    if (code.isEmpty())
        return false;
    for (const QChar c : code) {
        const ushort u = c.unicode();
        const bool letter = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
        if (!letter && !(u >= '0' && u <= '9') && u != '_')
            return false;
    }
    return true;
}
