#ifndef CORE_BASE_LANGUAGECODE_H
#define CORE_BASE_LANGUAGECODE_H

#include <QString>

// Language codes come from the database and the cloud and become parts of
// file names (translations, lesson packs, help collections). A code is
// accepted only when it is made of ASCII letters, digits and underscores.
bool isWellFormedLanguageCode(const QString &code);

#endif // CORE_BASE_LANGUAGECODE_H
