#ifndef TESTS_SUPPORT_FILEDIALOGANSWER_H
#define TESTS_SUPPORT_FILEDIALOGANSWER_H

#include <QString>

// Stands in for the user at the next file dialog: the path is typed in and
// accepted (an existing file is overwritten without asking), or the dialog
// is cancelled when the path is empty. proposed, when given, receives the
// file name the dialog offered first. Call it before the code that opens
// the dialog.
void answerNextFileDialog(const QString &path, QString *proposed = nullptr);

#endif // TESTS_SUPPORT_FILEDIALOGANSWER_H
