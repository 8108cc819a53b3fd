#ifndef TESTS_SUPPORT_SCHOOLLANGUAGE_H
#define TESTS_SUPPORT_SCHOOLLANGUAGE_H

class QString;

// Picks the school's language (e.g. "de_DE") as the language settings do,
// loading the program's translation from the build; false if it failed.
bool switchSchoolLanguage(const QString &language);

#endif // TESTS_SUPPORT_SCHOOLLANGUAGE_H
