#ifndef TESTS_SUPPORT_SCREENSHOT_H
#define TESTS_SUPPORT_SCREENSHOT_H

#include <QString>

class QWidget;

// Grabs the widget as it is drawn now into the build's screenshots folder,
// as <name>-<platform>.png, for people to look at; false when it could not
// be written.
bool saveScreenshot(QWidget *widget, const QString &name);
// Page 1 of a PDF file drawn by pdftoppm (poppler-utils) into the same
// folder as <name>-pdf.png; false when it could not be drawn.
bool savePdfScreenshot(const QString &pdfFile, const QString &name);

#endif // TESTS_SUPPORT_SCREENSHOT_H
