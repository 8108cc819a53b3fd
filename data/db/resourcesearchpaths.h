#ifndef DATA_DB_RESOURCESEARCHPATHS_H
#define DATA_DB_RESOURCESEARCHPATHS_H

#include <QString>

// The program's resources folder: the absolute, cleaned form of the
// executable's folder followed by "/../Resources".
QString resourcesFolder();

// Sets, once per process, the file-name prefixes ("i18n:", "database:",
// "lessons:", "fonts:" ...) that name the folders of the resources folder.
// Later calls return at once.
void initResourceSearchPaths();

#endif // DATA_DB_RESOURCESEARCHPATHS_H
