/*
 * Answers from the current cloud program at each call, so nothing is cached here.
 */
#include "core/languageitem.h"

#include "data/settings/programsettings.h"

bool TLanguageItem::isSelectable() const
{
    if (TProgramSettings::instance()->currentCloudProgram.hasAllowedLanguages())
        return available;
    return !code.startsWith(QLatin1String("zh_"));
}
