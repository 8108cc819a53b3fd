#ifndef STUDENT_PRINTDIALOG_H
#define STUDENT_PRINTDIALOG_H

#include <QAbstractPrintDialog>

#include <memory>

namespace Ui {
class PrintDialog;
}

// The program's printer dialog: printer, pages and copies, paper, duplex,
// orientation and colour. exec() returns 1 when the user accepts and has
// then written every choice into the printer; on cancel the printer is left
// as it was. Each run starts from all pages, one copy, colour and the chosen
// printer's default duplex mode.
class TPrintDialog : public QAbstractPrintDialog
{
    Q_OBJECT

public:
    TPrintDialog(QPrinter *printer, QWidget *parent = nullptr);
    ~TPrintDialog() override;

    int exec() override;

private slots:
    void on_printerSelect_currentIndexChangedInt(int index);
    void on_printRangeFrom_valueChanged(int value);
    void on_printRangeTo_valueChanged(int value);

private:
    void alignLabelColumns();
    void fillPrinters();
    void writeChoices();

    std::unique_ptr<Ui::PrintDialog> ui;
};

#endif // STUDENT_PRINTDIALOG_H
