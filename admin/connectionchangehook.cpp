/*
 * Passes a connection change to a file-wide pair of routines, which starts with two null pointers
 * so that both queries answer false until install has run.
 */
#include "admin/connectionchangehook.h"

namespace {

TConnectionChangeHook::Routines connectionRoutines;

} // namespace

TConnectionChangeHook::Routines TConnectionChangeHook::install(const Routines &routines)
{
    const Routines previous = connectionRoutines;
    connectionRoutines = routines;
    return previous;
}

bool TConnectionChangeHook::isMainWindow(const QWidget *window)
{
    // Both pointers must be set, so that apply can rely on this one test before it makes its call.
    return window && connectionRoutines.isMainWindow && connectionRoutines.apply
           && connectionRoutines.isMainWindow(window);
}

bool TConnectionChangeHook::apply(QWidget *mainWindow, const TProgramSettings &proposed,
                                  QWidget *parent)
{
    return isMainWindow(mainWindow) && connectionRoutines.apply(mainWindow, proposed, parent);
}
