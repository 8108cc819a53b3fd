/*
 * Drives the report preview window as a user would, with toolbar clicks, keys and typed page
 * numbers, and checks the page, zoom, scroll position, files and message boxes that follow.
 * Helpers run a small generated report into a preview output, which a test hands to the window
 * with setOutput. Printing can work from those stored pages alone, while the PDF and CSV failure
 * tests also give the window a report with setReport. A click that opens a modal dialog returns
 * only when the dialog closes, so its answer must be arranged before the click. The paper setting
 * is shared by the process and is reset before each test.
 */
#include "core/base/filehelpers.h"
#include "data/settings/programsettings.h"
#include "reports/kit/ncreport.h"
#include "reports/kit/ncreportpreviewoutput.h"
#include "reports/kit/ncreportpreviewpagecontainer.h"
#include "reports/ncreportpreviewscrollareaks.h"
#include "reports/ncreportpreviewwindowks.h"
#include "reports/reportparams.h"
#include "reports/reportrun.h"
#include "data/topics/syllabuslist.h"
#include "student/printdialog.h"
#include "support/filedialoganswer.h"
#include "support/messageboxrecorder.h"
#include "support/modalwidget.h"
#include "support/pdfwords.h"
#include "support/printtopdf.h"
#include "support/personinput.h"
#include "support/screenshot.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "widgets/combobox.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

class TestReportPreviewWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void onePageDisablesPaging();
    void pageKeysTurnPagesAtTheEnds();
    void spinBoxShowsTypedPage();
    void zoomItems_data();
    void zoomItems();
    void zoomStopsAtTheEnds();
    void endlessPagesCannotPrint();
    void printsThePageRange();
    void pdfFailureIsShown();
    void csvFailureIsShown();
    void pictureOnScreen();
};

namespace {

// An A4 page is 297 mm high, and margins of 10 mm leave 277 mm. 27 rows of 10 mm take 270 mm; a
// 28th would need 280 mm and starts the next page.
constexpr int rowsPerPage = 27;

// A report of that many pages: 27 rows of 10 mm fill an A4 page between
// margins of 10 mm.
QString pagesXml(int pages)
{
    // The first line of the text source names the column that the field below refers to, so it is
    // not counted as a row. For two pages the rows run from Row 1 to Row 54, with Row 28 first on
    // page 2.
    QString rows = QStringLiteral("NAME\n");
    for (int i = 1; i <= pages * rowsPerPage; ++i)
        rows += QStringLiteral("Row %1\n").arg(i);
    return QStringLiteral(
        "<report><datasources><datasource id=\"d\" type=\"text\">%1</datasource></datasources>"
        "<detail datasource=\"d\" height=\"10\"><field x=\"0\" y=\"0\" width=\"80\" "
        "height=\"10\" column=\"NAME\"/></detail></report>").arg(rows);
}

// Runs the report at once and returns the finished pages. The report is local and gone on return,
// so automatic deletion is switched off to let the output outlive it.
NCReportPreviewOutput *pagesOutput(int pages)
{
    NCReport report;
    report.setReportDefinition(pagesXml(pages));
    auto *output = new NCReportPreviewOutput;
    output->setAutoDelete(false);
    report.setOutput(output);
    report.runReport();
    return output;
}

// Finds a child by object name and type; a name that is missing or belongs to another type gives
// null.
template <class T>
T *part(QWidget *window, const char *name)
{
    return window->findChild<T *>(QLatin1String(name));
}

// Tools are looked up by icon text, not by tooltip, which changes with the window's state. The
// first match wins and an unknown name gives null, so callers must pass a text the window really
// has.
QAction *action(NCReportPreviewWindowKS &window, const QString &iconText)
{
    for (QAction *found : window.findChildren<QAction *>()) {
        if (found->iconText() == iconText)
            return found;
    }
    return nullptr;
}

// Clicks the tool's real button in the bar, so the tool must have a widget there. The slot has run
// to its end when this returns, dialogs included, which lets tests check the outcome on the next
// line.
void clickAction(NCReportPreviewWindowKS &window, const QString &iconText)
{
    QToolBar *bar = window.findChild<QToolBar *>();
    QTest::mouseClick(bar->widgetForAction(action(window, iconText)), Qt::LeftButton);
}

QScrollBar *verticalBar(NCReportPreviewWindowKS &window)
{
    return window.findChild<NCReportPreviewScrollAreaKS *>()->verticalScrollBar();
}

// The key goes straight to the scroll area, whichever widget has the focus.
void pressOnPages(NCReportPreviewWindowKS &window, Qt::Key key)
{
    QTest::keyClick(window.findChild<NCReportPreviewScrollAreaKS *>(), key);
}

} // namespace

// Qt Test calls init before each test function and each data row. This undoes the endless paper
// that endlessPagesCannotPrint leaves in the shared settings; with it the print and PDF tools
// would be disabled in the tests that follow.
void TestReportPreviewWindow::init()
{
    TProgramSettings::instance()->REPORT_PAPER = QStringLiteral("A4");
}

// Page 1 of 1 is the first and the last page at once, so all four paging tools are off.
void TestReportPreviewWindow::onePageDisablesPaging()
{
    NCReportPreviewWindowKS window(nullptr);
    window.setOutput(pagesOutput(1));
    for (const QString &name : {QStringLiteral("First"), QStringLiteral("Previous"),
                                QStringLiteral("Next"), QStringLiteral("Last")})
        QVERIFY2(!action(window, name)->isEnabled(), qPrintable(name));
    QCOMPARE(part<QSpinBox>(&window, "spinPage")->text(), QStringLiteral("Page: 1/1"));
}

// At the bottom of a page Page Down turns to the next page's top, at the
// top Page Up to the previous page's bottom; at the report's ends nothing
// moves.
void TestReportPreviewWindow::pageKeysTurnPagesAtTheEnds()
{
    NCReportPreviewWindowKS window(nullptr);
    window.resize(700, 500);
    window.setOutput(pagesOutput(3));
    window.setZoom(100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QScrollBar *bar = verticalBar(window);
    // The window is kept smaller than the page so that there is something to scroll. Without a
    // scroll range, top and bottom would coincide and the steps below would prove nothing.
    QVERIFY(bar->maximum() > 0);

    pressOnPages(window, Qt::Key_PageUp);
    QCOMPARE(window.currentPage(), 1);
    QCOMPARE(bar->value(), 0);
    // Away from the bottom, Page Down only scrolls; the page number must stay.
    pressOnPages(window, Qt::Key_PageDown);
    QCOMPARE(window.currentPage(), 1);
    QVERIFY(bar->value() > 0);

    bar->setValue(bar->maximum());
    pressOnPages(window, Qt::Key_PageDown);
    QCOMPARE(window.currentPage(), 2);
    QCOMPARE(bar->value(), 0);
    bar->setValue(bar->maximum());
    pressOnPages(window, Qt::Key_PageDown);
    QCOMPARE(window.currentPage(), 3);
    // The window and its page container each report a page number, and the two must agree after a
    // turn.
    QCOMPARE(window.pageContainer()->page(), 3);
    QCOMPARE(bar->value(), 0);

    // The view is at the top of page 3, so one Page Up is enough to turn back and land at the
    // bottom of page 2.
    pressOnPages(window, Qt::Key_PageUp);
    QCOMPARE(window.currentPage(), 2);
    QCOMPARE(bar->value(), bar->maximum());
    QCOMPARE(part<QSpinBox>(&window, "spinPage")->text(), QStringLiteral("Page: 2/3"));

    clickAction(window, QStringLiteral("Last"));
    bar->setValue(bar->maximum());
    pressOnPages(window, Qt::Key_PageDown);
    QCOMPARE(window.currentPage(), 3);
    QCOMPARE(bar->value(), bar->maximum());
}

// The page follows the typing, with no Enter needed. Ctrl+A selects the old number first; without
// it the 5 would be added to the 1, and 15 is beyond the 12 pages.
void TestReportPreviewWindow::spinBoxShowsTypedPage()
{
    NCReportPreviewWindowKS window(nullptr);
    window.setOutput(pagesOutput(12));
    window.show();
    QSpinBox *spin = part<QSpinBox>(&window, "spinPage");
    QCOMPARE(spin->text(), QStringLiteral("Page: 1/12"));
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, QStringLiteral("5"));
    QCOMPARE(window.currentPage(), 5);
    QCOMPARE(window.pageContainer()->page(), 5);
    QVERIFY(action(window, QStringLiteral("First"))->isEnabled());
    QVERIFY(action(window, QStringLiteral("Last"))->isEnabled());
    // Typing the number of the page already shown must not reload it. The view is scrolled halfway
    // first, because a jump to the top or bottom would otherwise go unnoticed.
    verticalBar(window)->setValue(verticalBar(window)->maximum() / 2);
    const int scrolled = verticalBar(window)->value();
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, QStringLiteral("5"));
    QCOMPARE(window.currentPage(), 5);
    QCOMPARE(verticalBar(window)->value(), scrolled);
}

// The columns are the percentage asked for, the combo box item it selects and the resulting zoom
// factor. A value between two items takes the lower one, so 135 gives 130 and 250 gives 200, and a
// value beyond either end takes the end item.
void TestReportPreviewWindow::zoomItems_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("item");
    QTest::addColumn<double>("zoom");
    QTest::newRow("130") << 130 << 130 << 1.3;
    QTest::newRow("135") << 135 << 130 << 1.3;
    QTest::newRow("100") << 100 << 100 << 1.0;
    QTest::newRow("250") << 250 << 200 << 2.0;
    QTest::newRow("700") << 700 << 500 << 5.0;
    // The item of 20 is current from the start: the zoom stays.
    QTest::newRow("10") << 10 << 20 << 1.0;
}

// The item's data holds the bare number and its text adds the sign. The count of 22 fixes the
// length of the list, so adding a zoom step means changing it here.
void TestReportPreviewWindow::zoomItems()
{
    QFETCH(int, percent);
    QFETCH(int, item);
    QFETCH(double, zoom);
    NCReportPreviewWindowKS window(nullptr);
    window.setOutput(pagesOutput(1));
    window.setZoom(percent);
    auto *combo = window.findChild<TComboBox *>();
    QCOMPARE(combo->count(), 22);
    QCOMPARE(combo->currentData().toInt(), item);
    QCOMPARE(combo->currentText(), QStringLiteral("%1 %").arg(item));
    QCOMPARE(window.pageContainer()->zoomFactor(), zoom);
}

void TestReportPreviewWindow::zoomStopsAtTheEnds()
{
    NCReportPreviewWindowKS window(nullptr);
    window.setOutput(pagesOutput(1));
    window.show();
    window.setZoom(500);
    clickAction(window, QStringLiteral("Zoom in"));
    QCOMPARE(window.pageContainer()->zoomFactor(), 5.0);
    // Zooming goes from item to item: one step below 500 is 400, hence a factor of 4.0.
    clickAction(window, QStringLiteral("Zoom out"));
    QCOMPARE(window.pageContainer()->zoomFactor(), 4.0);
    // The current item is 400 here, so selecting 20 is a real change and the factor becomes 0.2,
    // unlike the table row that starts on item 20.
    window.setZoom(20);
    clickAction(window, QStringLiteral("Zoom out"));
    QCOMPARE(window.pageContainer()->zoomFactor(), 0.2);
    clickAction(window, QStringLiteral("1:1"));
    QCOMPARE(window.pageContainer()->zoomFactor(), 1.0);
}

// The tilde after the paper name selects endless pages. It is set before the window is built, and
// the tools are checked without any output loaded. CSV stays available, as it exports the rows of
// a query and not pages.
void TestReportPreviewWindow::endlessPagesCannotPrint()
{
    TProgramSettings::instance()->REPORT_PAPER = QStringLiteral("A4~");
    NCReportPreviewWindowKS window(nullptr);
    const QString unavailable = QStringLiteral("Printing is not available when endless pages is selected");
    for (const QString &name : {QStringLiteral("Print"), QStringLiteral("PDF")}) {
        QVERIFY(!action(window, name)->isEnabled());
        QCOMPARE(action(window, name)->toolTip(), unavailable);
    }
    QVERIFY(action(window, QStringLiteral("CSV"))->isEnabled());
}

// Without a report the stored pages print: the range 2 to 4 of six pages
// gives those three pages, with what the preview shows on them.
void TestReportPreviewWindow::printsThePageRange()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("pages.pdf"));
    NCReportPreviewWindowKS window(nullptr);
    NCReportPreviewOutput *output = pagesOutput(6);
    window.setOutput(output);
    window.show();
    answerNextPrintDialogToPdf(file, 2, 4);
    clickAction(window, QStringLiteral("Print"));
    QCOMPARE(pdfPageCount(file), 3);
    const QVector<PdfWord> words = pdfWords(file);
    // One number serves both sides: PDF page 1 is the first page printed, report page 2, which is
    // index 1 when the stored pages are counted from zero. It holds Row 28 to Row 54.
    for (int page = 1; page <= 3; ++page) {
        QStringList printed = pdfPageWords(words, page);
        QStringList shown;
        for (const NCReportPreviewOutput::PageText &text : output->pageTexts(page))
            shown += text.text.split(QLatin1Char(' '));
        QCOMPARE(printed, shown);
    }
}

// The save dialog proposes report.pdf in the documents folder; a report
// that cannot be written shows the kit's reason in a warning box, and the
// next proposal is in the folder chosen.
void TestReportPreviewWindow::pdfFailureIsShown()
{
    TReportParams params(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    TReportRun run(&params, nullptr);
    run.setReportDefinition(pagesXml(1));
    NCReportPreviewWindowKS window(nullptr);
    window.setOutput(pagesOutput(1));
    window.setReport(&run);
    window.show();
    QStringList proposed;
    // No file can be created in /proc, not even by root, so writing fails whatever rights the test
    // runs with.
    const QString unwritable = QStringLiteral("/proc/report.pdf");
    // The folder and name are noted before the answer is given, since choosing a file changes
    // both.
    const auto answer = [&proposed, unwritable](QFileDialog *dialog) {
        proposed.append(dialog->directory().filePath(
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text()));
        chooseFile(dialog, unwritable);
    };
    onNextModal<QFileDialog>(answer);
    TMessageBoxRecorder boxes;
    clickAction(window, QStringLiteral("PDF"));
    // value() gives an empty string if no dialog opened, so the comparison fails cleanly instead
    // of reading past the list.
    QCOMPARE(proposed.value(0), documentsDirectory() + QStringLiteral("/report.pdf"));
    QVERIFY(window.isEnabled());
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Save PDF File"));
    QVERIFY2(boxes.last().text.contains(unwritable), qPrintable(boxes.last().text));

    // This time the dialog is cancelled. The failed attempt must still have moved the proposal to
    // /proc, and cancelling must not add a second box.
    onNextModal<QFileDialog>([&proposed](QFileDialog *dialog) {
        proposed.append(dialog->directory().filePath(
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text()));
        dialog->reject();
    });
    clickAction(window, QStringLiteral("PDF"));
    QCOMPARE(proposed.value(1), QStringLiteral("/proc/report.pdf"));
    QCOMPARE(boxes.count(), 1);
}

// The writer's reason shows in a warning box and the window stays open;
// without a report the action does nothing.
void TestReportPreviewWindow::csvFailureIsShown()
{
    NCReportPreviewWindowKS window(nullptr);
    window.setOutput(pagesOutput(1));
    window.show();
    TMessageBoxRecorder boxes;
    // No dialog answer is arranged for this click, as none may open while the window has no
    // report.
    clickAction(window, QStringLiteral("CSV"));
    QCOMPARE(boxes.count(), 0);

    TReportParams params(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    // The statement itself is valid Firebird SQL, but this test opens no database for it, so
    // running it is what fails.
    params.sqlText = QStringLiteral("select 1 from rdb$database");
    TReportRun run(&params, nullptr);
    window.setReport(&run);
    QTemporaryDir folder;
    // The target can be written, so the warning must come from the query and not from the file.
    const QString file = folder.filePath(QStringLiteral("rows.csv"));
    QString proposed;
    onNextModal<QFileDialog>([&proposed, file](QFileDialog *dialog) {
        proposed = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
        chooseFile(dialog, file);
    });
    clickAction(window, QStringLiteral("CSV"));
    QCOMPARE(proposed, QStringLiteral("report.csv"));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Export to CSV File"));
    // Only the fixed start of the message is compared; the reason that follows it may vary.
    QVERIFY2(boxes.last().text.startsWith(QStringLiteral("Unable to execute csv query.  ")),
             qPrintable(boxes.last().text));
    QVERIFY(window.isVisible());
}

// A two-page report at 100 %: every tool of the bar shows whole beside the
// page; the print dialog opens over the window.
void TestReportPreviewWindow::pictureOnScreen()
{
    // Widths depend on the fonts, so the checks below would mean little on another platform
    // plugin.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    const StyleSheetInForce style;
    NCReportPreviewWindowKS window(nullptr);
    window.setWindowTitle(QStringLiteral("Velmora Report Preview"));
    window.resize(1000, 800);
    window.setOutput(pagesOutput(2));
    window.setZoom(100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QToolBar *bar = window.findChild<QToolBar *>();
    for (QAction *tool : bar->actions()) {
        QWidget *widget = bar->widgetForAction(tool);
        if (!widget || tool->isSeparator())
            continue;
        QVERIFY2(widget->isVisible(), qPrintable(tool->iconText()));
        // A tool bar that is too narrow moves tools into its extension menu. Such a tool fails the
        // visibility check above, and one that is cut off at the edge fails this one.
        QVERIFY2(bar->rect().contains(widget->geometry()), qPrintable(tool->iconText()));
    }
    QSpinBox *spin = part<QSpinBox>(&window, "spinPage");
    // Narrower than its size hint, the box would cut off the page text.
    QVERIFY(spin->width() >= spin->sizeHint().width());
    QVERIFY(saveScreenshot(&window, QStringLiteral("reportpreviewwindow")));

    // Stays false if the print dialog never opens, so the last check covers both the opening and
    // the picture. The picture must be taken before reject closes the dialog.
    bool saved = false;
    onNextModal<TPrintDialog>([&saved](TPrintDialog *dialog) {
        saved = saveScreenshot(dialog, QStringLiteral("reportpreviewprintdialog"));
        dialog->reject();
    });
    clickAction(window, QStringLiteral("Print"));
    QVERIFY(saved);
}

// These tests build widgets, so they need the main with a full GUI application.
KORVEL_TEST_MAIN(TestReportPreviewWindow)
#include "tst_ncreportpreviewwindowks.moc"
