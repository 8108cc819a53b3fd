/*
 * Looks a text up under the AdminContentQuestion context when called.
 */
#include "admin/library/questioneditortext.h"

#include <QCoreApplication>

QString questionEditorText(const char *text)
{
    return QCoreApplication::translate("AdminContentQuestion", text);
}
