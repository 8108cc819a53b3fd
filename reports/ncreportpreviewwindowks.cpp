/*
 * Shows a report's stored pages one at a time and sends them to a printer, a PDF file or, through
 * the report run, a CSV file. Page changes end in showPage, which draws the page, records its
 * number and lets updateActions bring the buttons and spin box into line. The spin box signals
 * back into loadPage, so the number must be recorded before the controls are updated. Zooming
 * works through the combo box, whose index change sets the container's factor. The output is owned
 * here and the report run is only watched; both pointers turn null if their object is destroyed
 * elsewhere.
 */
#include "reports/ncreportpreviewwindowks.h"

#include "core/base/filehelpers.h"
#include "core/overridecursor.h"
#include "data/settings/programsettings.h"
#include "reports/kit/ncreportpreviewoutput.h"
#include "reports/kit/ncreportpreviewpagecontainer.h"
#include "reports/ncreportpreviewscrollareaks.h"
#include "reports/reportrun.h"
#include "student/printdialog.h"
#include "widgets/combobox.h"

#include <QAction>
#include <QBuffer>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QScrollBar>
#include <QShowEvent>
#include <QSpinBox>
#include <QToolBar>

namespace {

constexpr int previewIconSize = 16;
constexpr int zoomComboMinimumWidth = 60;
constexpr double previewMmPerInch = 25.4;

// The zoom items: 20 to 200 in steps of 10, then 300, 400 and 500.
QList<int> zoomPercentages()
{
    QList<int> percentages;
    for (int percent = 20; percent <= 200; percent += 10)
        percentages.append(percent);
    // The list must stay ascending: setZoom searches it from the end for the first item that is
    // not too large, and zoomPlus and zoomMinus move by one index.
    percentages << 300 << 400 << 500;
    return percentages;
}

} // namespace

NCReportPreviewWindowKS::NCReportPreviewWindowKS(QWidget *parent)
    : TKorvelForm(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      m_lastDirectory(documentsDirectory())
{
    m_toolBar = new QToolBar(this);
    m_toolBar->setFloatable(false);
    m_toolBar->setMovable(false);
    m_scrollArea = new NCReportPreviewScrollAreaKS(this);
    m_scrollArea->setBackgroundRole(QPalette::NoRole);
    m_scrollArea->setAlignment(Qt::AlignCenter);
    m_pageContainer = new NCReportPreviewPageContainer(m_scrollArea);
    m_scrollArea->setWidget(m_pageContainer);
    auto *layout = new QGridLayout(this);
    layout->addWidget(m_toolBar, 0, 0);
    layout->addWidget(m_scrollArea, 1, 0);
    // The actions must exist before the tool bar takes them, and both the actions and the spin box
    // before updateActions touches them.
    createActions();
    createToolBar();
    scrollToTop();
    m_pageContainer->setZoomFactor(1.0);
    updateActions();
}

NCReportPreviewWindowKS::~NCReportPreviewWindowKS()
{
    // The container is a child widget and outlives this body, so it lets go of the output before
    // the output is deleted. If the output has already been destroyed by another owner, m_output
    // is null and the delete does nothing.
    m_pageContainer->setOutput(nullptr);
    delete m_output;
}

void NCReportPreviewWindowKS::createActions()
{
    const auto action = [this](const QString &text, const QString &iconText, const QString &icon,
                               const QString &tip, const QKeySequence &shortcut) {
        auto *created = new QAction(QIcon(icon), text, this);
        created->setIconText(iconText);
        created->setToolTip(tip);
        // Print, PDF and CSV pass an empty sequence and so get no shortcut.
        if (!shortcut.isEmpty())
            created->setShortcut(shortcut);
        return created;
    };
    m_actionPrint = action(tr("Print the report"), tr("Print"), QStringLiteral(":/images/printer.png"),
                           tr("Print"), QKeySequence());
    m_actionPdf = action(tr("Print report to PDF file"), tr("PDF"), QStringLiteral(":/images/pdf.png"),
                         tr("Print to PDF file"), QKeySequence());
    m_actionCsv = action(tr("Export to CSV file"), tr("CSV"), QStringLiteral(":/images/csv.png"),
                         tr("Export to CSV file"), QKeySequence());
    m_actionZoomIn = action(tr("Zoom in the page"), tr("Zoom in"),
                            QStringLiteral(":/images/zoom_in.png"), tr("Zoom in page"),
                            QKeySequence(Qt::Key_Plus));
    m_actionZoomOut = action(tr("Zoom out page"), tr("Zoom out"),
                             QStringLiteral(":/images/zoom_out.png"), tr("Zoom out"),
                             QKeySequence(Qt::Key_Minus));
    m_actionZoom1 = action(tr("Original page size"), tr("1:1"), QStringLiteral(":/images/zoom.png"),
                           tr("1:1 size"), QKeySequence(Qt::Key_0));
    m_actionFirst = action(tr("First page"), tr("First"), QStringLiteral(":/images/first.png"),
                           tr("Go to first page"), QKeySequence(Qt::CTRL | Qt::Key_Home));
    m_actionPrevious = action(tr("Previous page"), tr("Previous"),
                              QStringLiteral(":/images/previous.png"), tr("Go to previous page"),
                              QKeySequence(Qt::CTRL | Qt::Key_Left));
    m_actionNext = action(tr("Next page"), tr("Next"), QStringLiteral(":/images/next.png"),
                          tr("Go to next page"), QKeySequence(Qt::CTRL | Qt::Key_Right));
    m_actionLast = action(tr("Last page"), tr("Last"), QStringLiteral(":/images/last.png"),
                          tr("Go to final page"), QKeySequence(Qt::CTRL | Qt::Key_End));
    m_actionGoto = action(tr("Go to page..."), tr("Go to"), QStringLiteral(":/images/pagego.png"),
                          tr("Go to specified page"), QKeySequence(Qt::CTRL | Qt::Key_G));
    // The setting is read once, while the window is built. updateActions does not touch these two
    // actions, so they stay disabled for the window's lifetime, while CSV export remains
    // available.
    if (TProgramSettings::instance()->isEndlessPage()) {
        const QString unavailable = tr("Printing is not available when endless pages is selected");
        for (QAction *printing : {m_actionPrint, m_actionPdf}) {
            printing->setEnabled(false);
            printing->setToolTip(unavailable);
        }
    }
    connect(m_actionPrint, &QAction::triggered, this, &NCReportPreviewWindowKS::print);
    connect(m_actionPdf, &QAction::triggered, this, &NCReportPreviewWindowKS::printPDF);
    connect(m_actionCsv, &QAction::triggered, this, &NCReportPreviewWindowKS::printCSV);
    connect(m_actionZoomIn, &QAction::triggered, this, &NCReportPreviewWindowKS::zoomPlus);
    connect(m_actionZoomOut, &QAction::triggered, this, &NCReportPreviewWindowKS::zoomMinus);
    connect(m_actionZoom1, &QAction::triggered, this, &NCReportPreviewWindowKS::zoom1);
    // The lambdas drop the checked flag that triggered carries. Connected directly, it would
    // arrive as the position argument instead of leaving the default PageTop.
    connect(m_actionFirst, &QAction::triggered, this, [this] { firstPage(); });
    connect(m_actionPrevious, &QAction::triggered, this, [this] { prevPage(); });
    connect(m_actionNext, &QAction::triggered, this, [this] { nextPage(); });
    connect(m_actionLast, &QAction::triggered, this, [this] { lastPage(); });
    connect(m_actionGoto, &QAction::triggered, this, &NCReportPreviewWindowKS::gotoPage);
}

void NCReportPreviewWindowKS::createToolBar()
{
    m_toolBar->addAction(m_actionPrint);
    m_toolBar->addAction(m_actionPdf);
    m_toolBar->addAction(m_actionCsv);
    m_toolBar->addAction(m_actionZoomIn);
    m_toolBar->addAction(m_actionZoomOut);
    m_toolBar->addAction(m_actionZoom1);
    m_toolBar->addSeparator();
    m_zoomCombo = new TComboBox(m_toolBar);
    m_zoomCombo->setObjectName(QStringLiteral("comboZoom"));
    // Each item carries its percentage as data. setZoom and zoomIndexChanged read that number, so
    // the translated text can take any form.
    for (const int percent : zoomPercentages())
        m_zoomCombo->addItem(tr("%1 %").arg(percent), percent);
    m_zoomCombo->setMinimumWidth(zoomComboMinimumWidth);
    m_zoomCombo->setFocusPolicy(Qt::NoFocus);
    // Connected only after the items are in, because adding the first item makes it current and
    // would already call zoomIndexChanged.
    connect(m_zoomCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &NCReportPreviewWindowKS::zoomIndexChanged);
    m_toolBar->addWidget(m_zoomCombo);
    m_toolBar->addAction(m_actionFirst);
    m_toolBar->addAction(m_actionPrevious);
    m_toolBar->addAction(m_actionNext);
    m_toolBar->addAction(m_actionLast);
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_actionGoto);
    m_pageSpin = new QSpinBox(m_toolBar);
    m_pageSpin->setObjectName(QStringLiteral("spinPage"));
    m_pageSpin->setPrefix(tr("Page: "));
    m_pageSpin->setMinimum(1);
    m_pageSpin->setSuffix(QStringLiteral("/%1").arg(0));
    // The one-argument loadPage is chosen on purpose: it ignores the current page, so a value set
    // by updateActions does not load the page a second time.
    connect(m_pageSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            QOverload<int>::of(&NCReportPreviewWindowKS::loadPage));
    m_toolBar->addWidget(m_pageSpin);
    m_toolBar->addSeparator();
    // An empty widget that takes up the spare width and keeps the controls together at the start
    // of the bar.
    auto *spacer = new QWidget(m_toolBar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_toolBar->addWidget(spacer);
    m_toolBar->setIconSize(QSize(previewIconSize, previewIconSize));
}

// Replaces the shown output and deletes the one before, after the container has let go of it. Null
// leaves the window without pages: the spin box then allows only 1 and shows /0.
void NCReportPreviewWindowKS::setOutput(NCReportPreviewOutput *output)
{
    if (m_output) {
        m_pageContainer->setOutput(nullptr);
        delete m_output;
    }
    // Both the member and the container need the new output before the spin box's range changes.
    // Going from page 5 of 8 to an output of 3 pages, the new maximum pulls the value down to 3,
    // which signals loadPage(3) at once and shows that page from the new output. Page 1 follows
    // below.
    m_output = output;
    m_pageContainer->setOutput(output);
    m_pageSpin->setMaximum(qMax(1, pageCount()));
    m_pageSpin->setSuffix(QStringLiteral("/%1").arg(pageCount()));
    if (m_output) {
        m_pageContainer->showPage(1);
        m_currentPage = 1;
        updateActions();
        scrollToTop();
    }
}

void NCReportPreviewWindowKS::setReport(TReportRun *report)
{
    // The run is not owned. While it exists, print and printCSV work through it.
    m_report = report;
}

int NCReportPreviewWindowKS::pageCount() const
{
    return m_output ? m_output->pageCount() : 0;
}

void NCReportPreviewWindowKS::setZoom(int percent)
{
    // Index 0 is the fallback for percentages below the first item. The search runs down from the
    // largest item: 118 selects 110, 250 selects 200, and 10 ends at 20.
    int index = 0;
    for (int i = m_zoomCombo->count() - 1; i >= 0; --i) {
        if (m_zoomCombo->itemData(i).toInt() <= percent) {
            index = i;
            break;
        }
    }
    m_zoomCombo->setCurrentIndex(index);
}

void NCReportPreviewWindowKS::zoomIndexChanged(int index)
{
    // Qt reports index -1 when nothing is selected, and then the factor stays as it is. An item of
    // 150 gives the factor 1.5.
    const int percent = index < 0 ? -1 : m_zoomCombo->itemData(index).toInt();
    if (percent > 0)
        m_pageContainer->setZoomFactor(percent / 100.0);
}

void NCReportPreviewWindowKS::zoomPlus()
{
    if (m_zoomCombo->currentIndex() < m_zoomCombo->count() - 1)
        m_zoomCombo->setCurrentIndex(m_zoomCombo->currentIndex() + 1);
}

void NCReportPreviewWindowKS::zoomMinus()
{
    if (m_zoomCombo->currentIndex() > 0)
        m_zoomCombo->setCurrentIndex(m_zoomCombo->currentIndex() - 1);
}

void NCReportPreviewWindowKS::zoom1()
{
    setZoom(100);
}

// Unlike the one-argument form, this one also reloads the current page. Pages count from 1, and
// the caller keeps the number in range.
void NCReportPreviewWindowKS::loadPage(int page, int position)
{
    if (!m_output)
        return;
    showPage(page);
    // The maximum is read after showPage, since it depends on the height of the page now shown.
    // PageKeep matches neither branch and leaves the bars alone.
    if (position == PageBottom)
        m_scrollArea->verticalScrollBar()->setValue(m_scrollArea->verticalScrollBar()->maximum());
    else if (position == PageTop)
        scrollToTop();
}

void NCReportPreviewWindowKS::loadPage(int page)
{
    // This return ends the round trip from showPage through updateActions and the spin box back to
    // here.
    if (page == m_currentPage || !m_output)
        return;
    showPage(page);
    scrollToTop();
}

void NCReportPreviewWindowKS::firstPage(int position)
{
    loadPage(1, position);
}

void NCReportPreviewWindowKS::lastPage(int position)
{
    loadPage(pageCount(), position);
}

void NCReportPreviewWindowKS::nextPage(int position)
{
    if (m_currentPage < pageCount())
        loadPage(m_currentPage + 1, position);
}

void NCReportPreviewWindowKS::prevPage(int position)
{
    if (m_currentPage > 1)
        loadPage(m_currentPage - 1, position);
}

void NCReportPreviewWindowKS::gotoPage()
{
    bool confirmed = false;
    // qMax keeps the dialog's range valid, 1 to 1, when there are no pages.
    const int page = QInputDialog::getInt(this, tr("Go to page"), tr("Page number:"), 1, 1,
                                          qMax(1, pageCount()), 1, &confirmed);
    // The output is checked after the dialog, because events run while it is open and the output
    // may be destroyed meanwhile.
    if (!confirmed || !m_output)
        return;
    showPage(page);
    scrollToTop();
}

void NCReportPreviewWindowKS::showPage(int page)
{
    m_pageContainer->showPage(page);
    // Must precede updateActions. Going from page 3 to 4, the spin box is set to 4 and calls
    // loadPage(4), which stops because the current page is already 4.
    m_currentPage = page;
    updateActions();
}

void NCReportPreviewWindowKS::updateActions()
{
    const bool output = !m_output.isNull();
    // Page 1 of 1 disables all four buttons, as does a missing output.
    m_actionFirst->setEnabled(output && m_currentPage > 1);
    m_actionPrevious->setEnabled(output && m_currentPage > 1);
    m_actionNext->setEnabled(output && m_currentPage < pageCount());
    m_actionLast->setEnabled(output && m_currentPage < pageCount());
    if (m_pageSpin->value() != m_currentPage)
        m_pageSpin->setValue(m_currentPage);
}

void NCReportPreviewWindowKS::scrollToTop()
{
    m_scrollArea->horizontalScrollBar()->setValue(0);
    m_scrollArea->verticalScrollBar()->setValue(0);
}

void NCReportPreviewWindowKS::preparePrinter(QPrinter &printer) const
{
    if (!m_output)
        return;
    printer.setPageOrientation(m_output->pageOptions().orientation);
    printer.setPageSize(QPageSize(m_output->pageOptions().pageSize));
    // With the full page in use the origin is the corner of the paper, not of the printable area,
    // so positions in the stored pages count from the paper's edge.
    printer.setFullPage(true);
}

void NCReportPreviewWindowKS::print()
{
    if (m_report) {
        m_report->runReportToPrinter(1, true, this, QString());
        return;
    }
    QPrinter printer(QPrinter::ScreenResolution);
    // Done before the dialog opens, so that what the user chooses there is not overwritten.
    preparePrinter(printer);
    TPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        printPages(&printer);
}

bool NCReportPreviewWindowKS::printPages(QPrinter *printer)
{
    QPainter painter;
    if (!painter.begin(printer))
        return false;
    // Printer dots per report unit: the resolution divided by 25.4 gives dots per millimetre, and
    // unitsPerMm divides that further. A 254 dpi printer has 10 dots to the millimetre.
    const double scale = printer->resolution() / previewMmPerInch / NCReportOutput::unitsPerMm;
    bool first = true;
    for (int i = 0; i < pageCount(); ++i) {
        // The index counts from 0, the printer's range from 1 with both ends included. For pages 2
        // to 3, index 0 fails the first test, 1 and 2 are printed, and 3 fails the second.
        if (printer->printRange() == QPrinter::PageRange
            && (i + 1 < printer->fromPage() || i >= printer->toPage()))
            continue;
        // Beginning the painter has already opened the first sheet. A flag is used rather than
        // index 0, because a range can skip the first pages.
        if (!first)
            printer->newPage();
        first = false;
        QByteArray bytes = m_output->pages().at(i);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QPicture picture;
        picture.load(&buffer);
        // Saving and restoring keeps the scale from multiplying with each page.
        painter.save();
        painter.scale(scale, scale);
        painter.drawPicture(0, 0, picture);
        painter.restore();
    }
    return painter.end();
}

void NCReportPreviewWindowKS::printPDF()
{
    const QString caption = tr("Save PDF File");
    const QString fileName = QFileDialog::getSaveFileName(
        this, caption, m_lastDirectory + QStringLiteral("/report.pdf"),
        tr("Pdf files (*.pdf);;All files (*.*)"));
    if (fileName.isEmpty())
        return;
    // Disabled while the file is written, so the window takes no input; enabled again before a
    // warning appears.
    setEnabled(false);
    // PDF and CSV share this folder, so the next save dialog of either kind starts where the last
    // file went.
    m_lastDirectory = QFileInfo(fileName).absolutePath();
    // The file holds the pages shown, not a second run of the report, whose
    // queries could read other rows by now.
    QString failure;
    {
        TOverrideCursor wait(Qt::WaitCursor);
        QPrinter printer(QPrinter::ScreenResolution);
        preparePrinter(printer);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(fileName);
        if (!printPages(&printer))
            failure = tr("The PDF file %1 cannot be written.").arg(fileName);
    }
    setEnabled(true);
    // A PDF that could not be written is said, not passed over.
    if (!failure.isEmpty())
        showWarning(caption, failure);
}

void NCReportPreviewWindowKS::printCSV()
{
    // The rows come from the report run, not from the stored pages, so without a run there is
    // nothing to export.
    if (!m_report)
        return;
    const QString caption = tr("Export to CSV File");
    const QString fileName = QFileDialog::getSaveFileName(
        this, caption, m_lastDirectory + QStringLiteral("/report.csv"),
        tr("Csv files (*.csv);;All files (*.*)"));
    if (fileName.isEmpty())
        return;
    m_lastDirectory = QFileInfo(fileName).absolutePath();
    QString failure;
    {
        TOverrideCursor wait(Qt::WaitCursor);
        // An empty text means success; otherwise it is the message to show once the wait cursor is
        // gone.
        failure = m_report->exportCsv(fileName);
    }
    if (!failure.isEmpty())
        showWarning(caption, failure);
}

void NCReportPreviewWindowKS::closeEvent(QCloseEvent *event)
{
    event->accept();
}

// The first showing, once the layout has given the view its width.
void NCReportPreviewWindowKS::showEvent(QShowEvent *event)
{
    TKorvelForm::showEvent(event);
    // Fitting happens once, so a zoom chosen by the user survives hiding and showing the window.
    // Without an output the flag stays unset, and a later showing can still fit.
    if (m_fitted || !m_output)
        return;
    m_fitted = true;
    fitPageWidth();
}

// A vertical scroll bar is reckoned in, which a page taller than the view
// shows.
void NCReportPreviewWindowKS::fitPageWidth()
{
    const int width = m_scrollArea->viewport()->width()
        - m_scrollArea->verticalScrollBar()->sizeHint().width();
    const double zoom = m_pageContainer->zoomForWidth(width);
    // Rounded down twice so that the page does not exceed the width: a zoom of 1.379 becomes 137,
    // and setZoom then selects 130. A result of 0 or less leaves the zoom alone.
    if (zoom > 0.0)
        setZoom(int(zoom * 100.0));
}

void NCReportPreviewWindowKS::retranslate() {}
