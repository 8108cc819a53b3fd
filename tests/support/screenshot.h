#ifndef TESTS_SUPPORT_SCREENSHOT_H
#define TESTS_SUPPORT_SCREENSHOT_H

#include "core/stylesheetloader.h"

#include <QString>

class QWidget;

// Puts the application's own style sheet in force, compiled and installed
// as the program does it, for the life of the object, so that widgets look
// as users see them; the sheet in force before comes back at the end.
// save() writes a picture of a widget as korvel-<name>.png in the temporary
// folder and names the file in the test log.
class StyledScreenshot
{
    Q_DISABLE_COPY(StyledScreenshot)

public:
    StyledScreenshot();
    ~StyledScreenshot();

    bool save(QWidget *widget, const QString &name) const;

private:
    QString m_previousSheet;
    TStylesheetLoader m_loader;
};

#endif // TESTS_SUPPORT_SCREENSHOT_H
