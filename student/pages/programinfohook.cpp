#include "student/pages/programinfohook.h"

#include "core/base/taskresult.h"

#include <QDialog>
#include <QPointer>

namespace {

TProgramInfoHook::Routines programInfoRoutines;

// Runs a modal dialog and releases it, unless it already released itself.
void programInfoExec(QDialog *dialog)
{
    QPointer<QDialog> guard = dialog;
    dialog->exec();
    if (guard)
        guard->deleteLater();
}

} // namespace

TProgramInfoHook::Routines TProgramInfoHook::install(const Routines &routines)
{
    const Routines previous = programInfoRoutines;
    programInfoRoutines = routines;
    return previous;
}

void TProgramInfoHook::checkForUpdate(QWidget *parent, const QString &caption,
                                      const std::function<void()> &updateContent)
{
    if (!programInfoRoutines.fetch || !programInfoRoutines.updateDialog)
        return;
    TTaskResult result;
    // The dialog reports a failed fetch itself; only a cancel ends here.
    programInfoRoutines.fetch(result, parent, caption);
    if (result.code() == TTaskResult::Cancelled)
        return;
    if (QDialog *dialog = programInfoRoutines.updateDialog(parent, result, updateContent))
        programInfoExec(dialog);
}

void TProgramInfoHook::showAbout(QWidget *parent)
{
    if (!programInfoRoutines.about)
        return;
    if (QDialog *dialog = programInfoRoutines.about(parent))
        programInfoExec(dialog);
}
