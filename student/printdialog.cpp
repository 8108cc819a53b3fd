/*
 * Fills its widgets from the printer and the system's printer list when exec starts, runs the
 * dialog, and writes the widgets back into the printer only after it was accepted. Choosing a
 * printer refills the duplex and paper boxes, whose values are Qt's own enum numbers, so
 * writeChoices can cast them straight back. The label columns and the size are settled before the
 * dialog is shown.
 */
#include "student/printdialog.h"

#include "core/formutilities.h"

#include "ui_printdialog.h"

#include <QGridLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace {

constexpr int labelColumnWidth = 100;

} // namespace

TPrintDialog::TPrintDialog(QPrinter *printer, QWidget *parent)
    : QAbstractPrintDialog(printer, parent), ui(new Ui::PrintDialog)
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral(" "));
    // CustomizeWindowHint drops the default window buttons, so the title bar has just what is
    // named here.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Defined here because unique_ptr needs the complete Ui::PrintDialog, which the header only
// declares.
TPrintDialog::~TPrintDialog() = default;

int TPrintDialog::exec()
{
    // Comes before the label columns and adjustSize, since the printer's texts and lists can
    // change the size the dialog needs.
    fillPrinters();
    const bool landscape = printer()->pageLayout().orientation() == QPageLayout::Landscape;
    (landscape ? ui->orientationLandscape : ui->orientationPortrait)->setChecked(true);
    ui->collate->setChecked(printer()->collateCopies());
    alignLabelColumns();
    adjustSize();
    const int result = QAbstractPrintDialog::exec();
    if (result == QDialog::Accepted)
        writeChoices();
    return result;
}

void TPrintDialog::fillPrinters()
{
    QStringList names = QPrinterInfo::availablePrinterNames();
    std::sort(names.begin(), names.end());
    // indexOf gives -1 when there is no default printer or its name is not listed; that becomes
    // row 0, the first name in sorted order.
    const int defaultRow = std::max(0, int(names.indexOf(QPrinterInfo::defaultPrinterName())));
    // The box fills without signals, so the details follow by hand.
    ui->printerSelect->setTextItems(names, defaultRow, -1);
    on_printerSelect_currentIndexChangedInt(ui->printerSelect->currentIndex());
}

void TPrintDialog::writeChoices()
{
    QPrinter *target = printer();
    target->setPrinterName(ui->printerSelect->currentText());
    if (ui->printRange->isChecked()) {
        target->setPrintRange(QPrinter::PageRange);
        target->setFromTo(ui->printRangeFrom->value(), ui->printRangeTo->value());
    } else {
        target->setPrintRange(QPrinter::AllPages);
    }
    target->setDuplex(QPrinter::DuplexMode(ui->duplexMode->currentValue(QPrinter::DuplexNone)));
    target->setColorMode(ui->outputColour->isChecked() ? QPrinter::Color : QPrinter::GrayScale);
    target->setCopyCount(ui->copies->value());
    target->setPageOrientation(ui->orientationPortrait->isChecked() ? QPageLayout::Portrait
                                                                    : QPageLayout::Landscape);
    target->setCollateCopies(ui->collate->isChecked());
    target->setPageSize(QPageSize(QPageSize::PageSizeId(ui->paperSelect->currentValue(0))));
}

void TPrintDialog::alignLabelColumns()
{
    // The label columns of the three groups line up at the widest label.
    // Done before the dialog takes its size: a visible window grows only
    // when the window system answers, after its first picture.
    ensurePolished();
    // ensurePolished came first because style sheet fonts change the size hints measured below.
    const QList<QGridLayout *> grids{ui->printerGroupLayout, ui->rangeGroupLayout,
                                     ui->outputGroupLayout};
    // The scaled constant is the least width. If it comes to 100 and the widest labels of the
    // groups are 80, 130 and 110, each column becomes 130.
    int width = scaledPixels(labelColumnWidth);
    for (const QGridLayout *grid : grids) {
        for (int row = 0; row < grid->rowCount(); ++row) {
            if (const QLayoutItem *label = grid->itemAtPosition(row, 0))
                width = std::max(width, label->sizeHint().width());
        }
    }
    // A second pass, as the width is known only after the last grid was measured.
    for (QGridLayout *grid : grids)
        grid->setColumnMinimumWidth(0, width);
}

void TPrintDialog::on_printerSelect_currentIndexChangedInt(int index)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(ui->printerSelect->itemText(index));
    // A name the system does not know leaves the previous details and lists in place.
    if (info.isNull())
        return;
    ui->printerLocation->setText(info.location());
    ui->printerType->setText(info.makeAndModel());

    QList<TIntText> duplexModes;
    for (const QPrinter::DuplexMode mode : info.supportedDuplexModes()) {
        switch (mode) {
        case QPrinter::DuplexNone:
            duplexModes.append(TIntText(mode, tr("Single-sided")));
            break;
        case QPrinter::DuplexAuto:
            duplexModes.append(TIntText(mode, tr("Printer default")));
            break;
        case QPrinter::DuplexLongSide:
            duplexModes.append(TIntText(mode, tr("Long side")));
            break;
        case QPrinter::DuplexShortSide:
            duplexModes.append(TIntText(mode, tr("Short side")));
            break;
        }
    }
    ui->duplexMode->setItems(duplexModes, info.defaultDuplexMode(), -1);

    QList<TIntText> pageSizes;
    for (const QPageSize &size : info.supportedPageSizes())
        pageSizes.append(TIntText(size.id(), size.name()));
    // The size handed over is the printer object's current one, not the chosen printer's default,
    // while the duplex mode above is the chosen printer's own.
    ui->paperSelect->setItems(pageSizes, printer()->pageLayout().pageSize().id(), -1);
}

void TPrintDialog::on_printRangeFrom_valueChanged(int)
{
    // Without this, a number changed while all pages are selected would be ignored by
    // writeChoices.
    ui->printRange->setChecked(true);
}

void TPrintDialog::on_printRangeTo_valueChanged(int)
{
    ui->printRange->setChecked(true);
}
