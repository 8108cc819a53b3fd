#ifndef REPORTS_NCREPORTPREVIEWWINDOWKS_H
#define REPORTS_NCREPORTPREVIEWWINDOWKS_H

#include "core/korvelform.h"

#include <QPointer>

class NCReportPreviewOutput;
class NCReportPreviewPageContainer;
class NCReportPreviewScrollAreaKS;
class QAction;
class QPrinter;
class QSpinBox;
class QToolBar;
class TComboBox;
class TReportRun;

// The modal window that shows a report's pages, zoomed, one at a time, and
// prints them, saves them as PDF or exports the report's rows as CSV. With
// a report run, printing runs the report again into the printer; without
// one the stored pages are printed. The PDF file always holds the pages
// shown. The window opens at the zoom item that fits the page's width into
// its view.
class NCReportPreviewWindowKS : public TKorvelForm
{
    Q_OBJECT

public:
    // Where a page change leaves the scroll position.
    enum PagePosition : int { PageTop = 0, PageBottom = 1, PageKeep = 2 };

    explicit NCReportPreviewWindowKS(QWidget *parent);
    ~NCReportPreviewWindowKS() override;

    // Owns the output from now on; shows its first page.
    void setOutput(NCReportPreviewOutput *output);
    void setReport(TReportRun *report);
    // Selects the largest zoom item not above the percentage.
    void setZoom(int percent);

    int currentPage() const { return m_currentPage; }
    int pageCount() const;
    NCReportPreviewPageContainer *pageContainer() const { return m_pageContainer; }
    // Prints the stored pages in the printer's range.
    // False when the printer (a PDF file among them) cannot be written.
    bool printPages(QPrinter *printer);

public slots:
    void print();
    void printPDF();
    void printCSV();
    void zoomPlus();
    void zoomMinus();
    void zoom1();
    void nextPage(int position = PageTop);
    void prevPage(int position = PageTop);
    void firstPage(int position = PageTop);
    void lastPage(int position = PageTop);
    void gotoPage();
    // The spin box's page: nothing for the current page.
    void loadPage(int page);
    void loadPage(int page, int position);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void retranslate() override;

private slots:
    void zoomIndexChanged(int index);

private:
    void createActions();
    void createToolBar();
    void showPage(int page);
    void updateActions();
    void scrollToTop();
    void preparePrinter(QPrinter &printer) const;
    void fitPageWidth();

    NCReportPreviewScrollAreaKS *m_scrollArea;
    NCReportPreviewPageContainer *m_pageContainer;
    int m_currentPage = 1;
    bool m_fitted = false;
    // Guarded: the output may also be a child of the report run.
    QPointer<NCReportPreviewOutput> m_output;
    QPointer<TReportRun> m_report;
    QString m_lastDirectory;
    QToolBar *m_toolBar;
    QAction *m_actionPrint = nullptr;
    QAction *m_actionPdf = nullptr;
    QAction *m_actionCsv = nullptr;
    QAction *m_actionZoomIn = nullptr;
    QAction *m_actionZoomOut = nullptr;
    QAction *m_actionZoom1 = nullptr;
    QAction *m_actionFirst = nullptr;
    QAction *m_actionPrevious = nullptr;
    QAction *m_actionNext = nullptr;
    QAction *m_actionLast = nullptr;
    QAction *m_actionGoto = nullptr;
    TComboBox *m_zoomCombo = nullptr;
    QSpinBox *m_pageSpin = nullptr;
};

#endif // REPORTS_NCREPORTPREVIEWWINDOWKS_H
