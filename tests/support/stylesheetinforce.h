#ifndef TESTS_SUPPORT_STYLESHEETINFORCE_H
#define TESTS_SUPPORT_STYLESHEETINFORCE_H

#include "core/stylesheetloader.h"

#include <QString>

// Puts the application's own style sheet in force, compiled and installed
// as the program does it, for the life of the object, so that widgets look
// as users see them; the sheet in force before comes back at the end.
class StyleSheetInForce
{
    Q_DISABLE_COPY(StyleSheetInForce)

public:
    StyleSheetInForce();
    ~StyleSheetInForce();

private:
    QString m_previousSheet;
    TStylesheetLoader m_loader;
};

#endif // TESTS_SUPPORT_STYLESHEETINFORCE_H
