#include "cloud/cloudprogramentry.h"

void TCloudProgramEntry::setAllowedLanguages(const QString &text)
{
    allowedLanguages.clear();
    for (const QString &item : text.split(QLatin1Char(','))) {
        const QString code = item.trimmed();
        if (!code.isEmpty())
            allowedLanguages.append(code);
    }
}
