/*
 * Stores the language in the program settings, then passes it to the translation system, whose
 * result it returns.
 */
#include "support/schoollanguage.h"

#include "core/i18nsystem.h"
#include "data/settings/programsettings.h"

#include <QString>

bool switchSchoolLanguage(const QString &language)
{
    TProgramSettings::instance()->LANG_CURRENT = language;
    return Ti18nSystem::instance()->setLanguage(language, true, QStringLiteral("Velmora"));
}
