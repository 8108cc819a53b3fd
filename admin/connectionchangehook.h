#ifndef ADMIN_CONNECTIONCHANGEHOOK_H
#define ADMIN_CONNECTIONCHANGEHOOK_H

class QWidget;
class TProgramSettings;

// The connection form applies a changed connection through the main
// window, which lives above the administration: the window closes its
// connections, installs the proposed settings, reconnects, reads the
// settings row again, logs the user in again and writes the settings file,
// and puts everything back when the new connection cannot be used. The
// main window installs the routines when the application starts. While
// none are installed no window is the main window and nothing is applied.
class TConnectionChangeHook
{
public:
    struct Routines
    {
        // Whether the window is the main window.
        bool (*isMainWindow)(const QWidget *window) = nullptr;
        // Applies the proposed settings through the main window, with
        // parent over its boxes; whether the new connection is in use.
        bool (*apply)(QWidget *mainWindow, const TProgramSettings &proposed,
                      QWidget *parent) = nullptr;
    };

    TConnectionChangeHook() = delete;

    // Returns the routines it replaces.
    static Routines install(const Routines &routines);

    static bool isMainWindow(const QWidget *window);
    // False, applying nothing, when mainWindow is not the main window.
    static bool apply(QWidget *mainWindow, const TProgramSettings &proposed, QWidget *parent);
};

#endif // ADMIN_CONNECTIONCHANGEHOOK_H
