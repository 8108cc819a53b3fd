/*
 * Answers a file dialog from code: the handler set up for the next modal dialog notes the proposed
 * name, then rejects the dialog or passes it on to chooseFile.
 */
#include "support/filedialoganswer.h"

#include "support/modalwidget.h"

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

void chooseFile(QFileDialog *dialog, const QString &path)
{
    if (QWidget *focused = dialog->focusWidget())
        focused->clearFocus();
    dialog->selectFile(path);
    // As Save or Open is pressed; QFileDialog's own accept is not public.
    static_cast<QDialog *>(dialog)->accept();
}

void answerNextFileDialog(const QString &path, QString *proposed)
{
    // The handler runs later, so path is copied into it, while the string behind proposed must
    // still exist when the dialog opens.
    onNextModal<QFileDialog>([path, proposed](QFileDialog *dialog) {
        if (proposed) {
            const QStringList offered = dialog->selectedFiles();
            *proposed = offered.isEmpty() ? QString() : QFileInfo(offered.first()).fileName();
        }
        if (path.isEmpty()) {
            static_cast<QDialog *>(dialog)->reject();
            return;
        }
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        chooseFile(dialog, path);
    });
}
