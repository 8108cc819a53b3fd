#ifndef ADMIN_LIBRARY_QUESTIONEDITORTEXT_H
#define ADMIN_LIBRARY_QUESTIONEDITORTEXT_H

#include <QCoreApplication>

// The texts of the library question editor and its panels, filed for
// translation under the one context they share.
struct TQuestionEditorText
{
    Q_DECLARE_TR_FUNCTIONS(AdminContentQuestion)
};

#endif // ADMIN_LIBRARY_QUESTIONEDITORTEXT_H
