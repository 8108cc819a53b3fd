#ifndef ADMIN_LIBRARY_LIBRARYTOOLBUTTON_H
#define ADMIN_LIBRARY_LIBRARYTOOLBUTTON_H

class QToolButton;
class QWidget;

// A tool button of the library's pages and forms: named, styled "btnTool"
// and without text, so that addButtonImages gives it the image of its
// name; with instantPopup its menu opens on the press.
QToolButton *newLibraryToolButton(QWidget *parent, const char *name, bool instantPopup = false);

#endif // ADMIN_LIBRARY_LIBRARYTOOLBUTTON_H
