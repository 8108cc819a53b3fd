#ifndef ADMIN_LIBRARY_QUESTIONEDITORTEXT_H
#define ADMIN_LIBRARY_QUESTIONEDITORTEXT_H

#include <QString>

// A text of the library question editor and its panels in the current
// language; they share one translation context.
QString questionEditorText(const char *text);

#endif // ADMIN_LIBRARY_QUESTIONEDITORTEXT_H
