#ifndef TESTS_SUPPORT_PRINTTOPDF_H
#define TESTS_SUPPORT_PRINTTOPDF_H

#include <QString>

// Stands in for the user at the next print dialog: the dialog's printer
// writes the PDF file, the range from to to is typed in and OK clicked.
void answerNextPrintDialogToPdf(const QString &fileName, int fromPage, int toPage);

#endif // TESTS_SUPPORT_PRINTTOPDF_H
