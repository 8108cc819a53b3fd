#ifndef TESTS_SUPPORT_FILEDIALOGANSWER_H
#define TESTS_SUPPORT_FILEDIALOGANSWER_H

#include <QString>

class QFileDialog;

// Chooses path in an open file dialog and accepts it, as typing the name
// and pressing Save or Open does. QFileDialog::selectFile writes the name
// into the dialog's name box only while that box is without the keyboard
// focus, and the box takes the focus when the dialog is activated, a pass
// or more into the dialog's own event loop. Answered before the activation,
// the dialog took the path; answered after it, the name box kept what it
// offered, so a save went to the proposed name, or, with nothing offered,
// the dialog stayed open. The focus is taken off first, so the answer is
// the same whenever it comes.
void chooseFile(QFileDialog *dialog, const QString &path);

// Stands in for the user at the next file dialog: the path is typed in and
// accepted (an existing file is overwritten without asking), or the dialog
// is cancelled when the path is empty. proposed, when given, receives the
// file name the dialog offered first. Call it before the code that opens
// the dialog.
void answerNextFileDialog(const QString &path, QString *proposed = nullptr);

#endif // TESTS_SUPPORT_FILEDIALOGANSWER_H
