#ifndef TESTS_SUPPORT_WINDOWMANAGERCLOSE_H
#define TESTS_SUPPORT_WINDOWMANAGERCLOSE_H

class QWidget;

// Asks a top-level window on the X screen to close as a window manager
// does when its title bar's close button is clicked: a WM_DELETE_WINDOW
// message of the WM_PROTOCOLS kind sent to the window through the X server,
// which the program receives as from any desktop. Xvfb runs no window
// manager to draw that button. False when the window has no X window or
// the server cannot be reached; the close itself arrives later, through
// the event loop.
bool closeAsWindowManager(QWidget *window);

#endif // TESTS_SUPPORT_WINDOWMANAGERCLOSE_H
