#ifndef DATA_DB_RESOURCESEARCHPATHS_H
#define DATA_DB_RESOURCESEARCHPATHS_H

#include <QString>

// The resources folder of a program in the given folder, absolute and
// cleaned: "../Resources" beside it where that folder exists (the build
// tree), otherwise the installed data folder, found from the installed
// program folder by its relative path, so that an installed tree works
// wherever it is unpacked.
QString resourcesFolderOf(const QString &programFolder);

// The running program's resources folder.
QString resourcesFolder();

// Sets, once per process, the file-name prefixes ("i18n:", "database:",
// "lessons:", "fonts:" ...) that name the folders of the resources folder.
// Later calls return at once.
void initResourceSearchPaths();

#endif // DATA_DB_RESOURCESEARCHPATHS_H
