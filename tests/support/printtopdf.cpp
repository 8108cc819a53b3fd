/*
 * Prepares an answer to the next TPrintDialog: it turns the printer to a PDF file, picks the page
 * range and presses OK. The handler keeps its own copies of the file name and pages, as it runs
 * after this function has returned.
 */
#include "support/printtopdf.h"

#include "student/printdialog.h"
#include "support/modalwidget.h"
#include "support/personinput.h"

#include <QDialogButtonBox>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

void answerNextPrintDialogToPdf(const QString &fileName, int fromPage, int toPage)
{
    onNextModal<TPrintDialog>([fileName, fromPage, toPage](TPrintDialog *dialog) {
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(fileName);
        clickIndicator(dialog->findChild<QRadioButton *>(QStringLiteral("printRange")));
        // The last page first, so that the first never passes it.
        for (const auto &[name, page] : {std::make_pair("printRangeTo", toPage),
                                         std::make_pair("printRangeFrom", fromPage)}) {
            QSpinBox *spin = dialog->findChild<QSpinBox *>(QLatin1String(name));
            // Selects the old number, so that the typed one replaces it instead of joining it.
            QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(spin, QString::number(page));
        }
        // Comes last, since accepting the dialog ends the chance to change its settings.
        QTest::mouseClick(dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                              ->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    });
}
