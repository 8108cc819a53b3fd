#ifndef TESTS_SUPPORT_WINDOWMANAGERCLOSE_H
#define TESTS_SUPPORT_WINDOWMANAGERCLOSE_H

class QWidget;

// Asks a top-level window to close as a window manager does when its title
// bar's close button is clicked: the window system's close request, which
// the program takes as a spontaneous close event, and which a blocking
// modal window refuses. Xvfb runs no window manager to draw that button.
// The request goes straight to the window: Qt can hold an X client message
// back until some other X event arrives, which a quiet Xvfb screen may
// never send. True when the window took the request.
bool closeAsWindowManager(QWidget *window);

#endif // TESTS_SUPPORT_WINDOWMANAGERCLOSE_H
