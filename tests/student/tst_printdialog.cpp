/*
 * Opens a real TPrintDialog on a QPrinter, works it with simulated mouse clicks and key presses,
 * and compares what it showed and what it wrote back to the printer. A test first adds printers to
 * a PrintServer where it needs them, then registers an answer with answerNextDialog and calls
 * exec(); the answer runs while exec() blocks and ends by clicking a button, which lets exec()
 * return. What the answer sees is copied into locals of the test and checked after exec(), because
 * a failing QTest macro returns only from the function it stands in, which inside the answer would
 * be the lambda. The server is shared by the tests, while printers and output folder are renewed
 * around each run.
 */
#include "student/printdialog.h"
#include "support/modalwidget.h"
#include "support/printserver.h"
#include "support/shownwhole.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStyleOptionButton>
#include <QStyleOptionSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <functional>
#include <memory>

namespace {

// Searches the whole tree below the dialog for a child with both this type and this object name,
// and gives null when there is none. Callers use the result at once, so the names written in this
// file must stay equal to the object names in the dialog.
template <class T>
T *part(QWidget *dialog, const char *name)
{
    return dialog->findChild<T *>(QLatin1String(name));
}

QStringList itemTexts(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts.append(box->itemText(i));
    return texts;
}

// A click on the box or circle of a check box or radio button.
void clickIndicator(QAbstractButton *button)
{
    // The tests click the indicator because a button may be stretched wider than its text, and the
    // centre of the widget, where mouseClick aims by default, can then lie outside the part that
    // reacts. initFrom copies the widget's rectangle, so the style answers in the button's own
    // coordinates, which mouseClick expects.
    QStyleOptionButton option;
    option.initFrom(button);
    // Any button that is not a radio button is measured as a check box, so a push button must not
    // be passed here.
    const QStyle::SubElement indicator = qobject_cast<QRadioButton *>(button)
        ? QStyle::SE_RadioButtonIndicator
        : QStyle::SE_CheckBoxIndicator;
    const QRect box = button->style()->subElementRect(indicator, &option, button);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, box.center());
}

void clickUpArrow(QSpinBox *spin)
{
    // The spin box's own initStyleOption is protected, so the option is filled by hand. Button
    // symbols and frame must match the real widget, since the style uses them to place the arrow.
    // One call is one step up from the current value.
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.subControls = QStyle::SC_All;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    option.buttonSymbols = spin->buttonSymbols();
    option.frame = spin->hasFrame();
    const QRect arrow = spin->style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                      QStyle::SC_SpinBoxUp, spin);
    QTest::mouseClick(spin, Qt::LeftButton, Qt::NoModifier, arrow.center());
}

// Selects the old number first so that the typed digits replace it. Without that, a 7 typed next
// to the initial 1 would give 17 or 71. The value must lie in the box's range: with a maximum of
// 99, the last digit of 100 is refused and 10 remains.
void typeNumber(QSpinBox *spin, int value)
{
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, QString::number(value));
}

// Walks the combo box from its first item down to the item with the text;
// nothing when no item has it.
void chooseItem(QComboBox *box, const QString &text)
{
    // findText matches the whole text with case, so "a" and "A" are different items. The number of
    // Down presses is the index: for "c" in the list B, a, c it is 2, and the box passes through B
    // and a on the way, so the dialog reacts to those too.
    const int index = box->findText(text);
    if (index < 0)
        return;
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(box, Qt::Key_Down);
}

void clickButton(QWidget *dialog, QDialogButtonBox::StandardButton which)
{
    // Finds the button by its standard role and not by its text, so the button's wording doesn't
    // matter. The box must contain the asked button.
    QTest::mouseClick(part<QDialogButtonBox>(dialog, "buttonBox")->button(which), Qt::LeftButton);
}

// What the open dialog shows.
struct Shown
{
    // Holds copies of texts and values, no widget pointers, so it can be checked after the dialog
    // has changed or closed. The copies box starts at 1, so a copies value of 0 means that the
    // dialog was never read.
    QStringList printers;
    QString printer;
    QString type;
    QString location;
    QStringList duplexModes;
    QString duplexMode;
    QStringList papers;
    QString paper;
    bool landscape = false;
    bool collate = false;
    int copies = 0;
    bool allPages = false;
};

// Reads the widgets as they are at the moment of the call. Tests call it a second time within
// their answer to see the effect of a choice.
Shown readShown(QWidget *dialog)
{
    Shown shown;
    const auto *printers = part<QComboBox>(dialog, "printerSelect");
    const auto *duplex = part<QComboBox>(dialog, "duplexMode");
    const auto *papers = part<QComboBox>(dialog, "paperSelect");
    shown.printers = itemTexts(printers);
    shown.printer = printers->currentText();
    shown.type = part<QLabel>(dialog, "printerType")->text();
    shown.location = part<QLabel>(dialog, "printerLocation")->text();
    shown.duplexModes = itemTexts(duplex);
    shown.duplexMode = duplex->currentText();
    shown.papers = itemTexts(papers);
    shown.paper = papers->currentText();
    shown.landscape = part<QRadioButton>(dialog, "orientationLandscape")->isChecked();
    shown.collate = part<QCheckBox>(dialog, "collate")->isChecked();
    shown.copies = part<QSpinBox>(dialog, "copies")->value();
    shown.allPages = part<QRadioButton>(dialog, "pagesAll")->isChecked();
    return shown;
}

// The user's hands on the next print dialog: what it shows on opening is
// kept in shown, then act runs and the button is clicked, whatever act did,
// so that the dialog always closes.
void answerNextDialog(Shown *shown, const std::function<void(QWidget *)> &act,
                      QDialogButtonBox::StandardButton button)
{
    // Must be called before exec(), since exec() blocks until this answer has closed the dialog.
    // The lambda runs after answerNextDialog has returned, so it keeps its own copies of act and
    // button; shown, and whatever act refers to, must live until exec() returns.
    onNextModal<TPrintDialog>([shown, act, button](TPrintDialog *dialog) {
        *shown = readShown(dialog);
        act(dialog);
        clickButton(dialog, button);
    });
}

// The printer settings that a cancelled dialog has to leave as they were. A new setting needs a
// field here, a term in operator== and a value in stateOf; without the term in the comparison a
// change to it goes unnoticed.
struct PrinterState
{
    QPrinter::OutputFormat format;
    QString fileName;
    QString printerName;
    int copies;
    bool collate;
    QPrinter::DuplexMode duplex;
    QPrinter::ColorMode colour;
    QPageLayout::Orientation orientation;
    QPrinter::PrintRange range;
    int fromPage;
    int toPage;
    QPageSize::PageSizeId pageSize;

    bool operator==(const PrinterState &other) const
    {
        return format == other.format && fileName == other.fileName
            && printerName == other.printerName && copies == other.copies
            && collate == other.collate && duplex == other.duplex && colour == other.colour
            && orientation == other.orientation && range == other.range
            && fromPage == other.fromPage && toPage == other.toPage && pageSize == other.pageSize;
    }
};

PrinterState stateOf(const QPrinter &printer)
{
    // The values are matched to the fields by position, so this order must follow the declaration
    // in PrinterState. Swapping two neighbours of one type, such as fromPage and toPage, would
    // still compile.
    return {printer.outputFormat(), printer.outputFileName(), printer.printerName(),
            printer.copyCount(), printer.collateCopies(), printer.duplex(), printer.colorMode(),
            printer.pageLayout().orientation(), printer.printRange(), printer.fromPage(),
            printer.toPage(), printer.pageLayout().pageSize().id()};
}

} // namespace

// QTest runs the private slots as tests, in the order declared. A slot ending in _data supplies
// the rows for the test of the same name; init and cleanup run around each row, while initTestCase
// runs once before them all.
class TestPrintDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pictureShowsEveryPartWholeWithTheFieldsLinedUp();
    void printersSortedWithTheDefaultChosen_data();
    void printersSortedWithTheDefaultChosen();
    void duplexModesFollowThePrinter();
    void acceptWritesTheChoices_data();
    void acceptWritesTheChoices();
    void opensWithThePrintersOrientationAndCollation();
    void paperFollowsThePrintersList_data();
    void paperFollowsThePrintersList();
    void cancelLeavesThePrinterAlone();
    void withoutPrintersTheChoicesStillReachThePdf();
    void pdfPrinterPrintsTheChosenPages();

private:
    // A printer that writes a PDF file into the test's folder.
    void preparePdfPrinter(QPrinter &printer) const;

    // Started once in initTestCase and kept for the whole run; cleanup takes only the printers off
    // it.
    std::unique_ptr<PrintServer> m_server;
    // Replaced in init for each row, so out.pdf from one row can't be mistaken for the output of
    // the next. Destroying the object deletes the folder with its contents.
    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestPrintDialog::initTestCase()
{
    // A failure here makes QTest leave out the test functions, so they may rely on a started
    // server.
    m_server = std::make_unique<PrintServer>();
    QVERIFY2(m_server->start(), qPrintable(m_server->errorText()));
}

void TestPrintDialog::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void TestPrintDialog::cleanup()
{
    // Removing the printers gives each row an empty server, which the tests without printers
    // depend on. If it fails, the macro returns before the reset, and the next init then replaces
    // the folder.
    QVERIFY2(m_server->removePrinters(), qPrintable(m_server->errorText()));
    m_folder.reset();
}

// Needs the folder made by init. A4 and uncollated are the starting values that the expected
// results build on: the row "as opened" expects both back unchanged.
void TestPrintDialog::preparePdfPrinter(QPrinter &printer) const
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_folder->filePath(QStringLiteral("out.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setCollateCopies(false);
}

void TestPrintDialog::pictureShowsEveryPartWholeWithTheFieldsLinedUp()
{
    QVERIFY2(m_server->addPrinter(QStringLiteral("Office"), QStringLiteral("Hall"), true),
             qPrintable(m_server->errorText()));
    QPrinter printer;
    preparePdfPrinter(printer);
    TPrintDialog dialog(&printer);
    QCOMPARE(dialog.windowTitle(), QStringLiteral(" "));
    QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    for (const char *name : {"printRangeFrom", "printRangeTo", "copies"}) {
        const auto *spin = part<QSpinBox>(&dialog, name);
        QCOMPARE(spin->minimum(), 1);
        QCOMPARE(spin->maximum(), 99);
    }
    Shown shown;
    // Starts as a failure text, so the check below fails if the answer never ran. Only an empty
    // string from widgetNotShownWhole lets it pass.
    QString notWhole = QStringLiteral("no picture taken");
    QList<int> fieldXs;
    answerNextDialog(&shown, [&notWhole, &fieldXs](QWidget *open) {
        const WidgetPicture picture(open, QStringLiteral("printdialog"));
        QList<const QWidget *> parts;
        // findChildren also returns plain containers and inner pieces, such as the line edit
        // within a spin box. Only labels, buttons, combo boxes and spin boxes are collected; OK
        // and Cancel count as buttons.
        for (const QWidget *child : open->findChildren<QWidget *>()) {
            if (qobject_cast<const QLabel *>(child) || qobject_cast<const QAbstractButton *>(child)
                || qobject_cast<const QComboBox *>(child) || qobject_cast<const QSpinBox *>(child))
                parts.append(child);
        }
        notWhole = widgetNotShownWhole(parts);
        // The fields of the three groups start at one x.
        for (const char *name : {"printerSelect", "pagesAll", "paperSelect"})
            fieldXs.append(part<QWidget>(open, name)->mapTo(open, QPoint(0, 0)).x());
    }, QDialogButtonBox::Cancel);
    QCOMPARE(dialog.exec(), 0);
    QVERIFY2(notWhole.isEmpty(), qPrintable(notWhole));
    // The size is checked first because at() needs a valid index and the list is empty if the
    // answer never ran. The positions were mapped to the dialog's coordinates, so fields with
    // different parents can be compared.
    QCOMPARE(fieldXs.size(), 3);
    QCOMPARE(fieldXs.at(0), fieldXs.at(1));
    QCOMPARE(fieldXs.at(2), fieldXs.at(1));
}

// An empty defaultPrinter means that the server gets no default. The expected choice is then B,
// the first in sorted order and not the first one added, which is c.
void TestPrintDialog::printersSortedWithTheDefaultChosen_data()
{
    QTest::addColumn<QString>("defaultPrinter");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("the default") << QStringLiteral("a") << QStringLiteral("a");
    QTest::newRow("no default: the first") << QString() << QStringLiteral("B");
}

// Adds the printers in the order c, B, a, which is not the sorted one, so a list that merely kept
// the server's order of adding would fail.
void TestPrintDialog::printersSortedWithTheDefaultChosen()
{
    QFETCH(QString, defaultPrinter);
    QFETCH(QString, chosen);
    // Queue names differ in more than case: the print server ignores case.
    for (const QString &name : {QStringLiteral("c"), QStringLiteral("B"), QStringLiteral("a")})
        QVERIFY2(m_server->addPrinter(name, QStringLiteral("Room ") + name, true),
                 qPrintable(m_server->errorText()));
    if (!defaultPrinter.isEmpty())
        QVERIFY2(m_server->setDefaultPrinter(defaultPrinter), qPrintable(m_server->errorText()));

    QPrinter printer;
    preparePdfPrinter(printer);
    TPrintDialog dialog(&printer);
    Shown shown;
    Shown afterChange;
    answerNextDialog(&shown, [&afterChange](QWidget *open) {
        // Runs after the opening state has been stored in shown, so one open dialog gives both the
        // before and the after reading.
        chooseItem(part<QComboBox>(open, "printerSelect"), QStringLiteral("c"));
        afterChange = readShown(open);
    }, QDialogButtonBox::Cancel);
    QCOMPARE(dialog.exec(), 0);
    // Sorted with case: capitals first.
    QCOMPARE(shown.printers, (QStringList{QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("c")}));
    // For the chosen printer "a" the dialog must show "Room a" and "Test a model": the labels have
    // to belong to the selected printer, not to the first in the list.
    QCOMPARE(shown.printer, chosen);
    QCOMPARE(shown.location, QStringLiteral("Room ") + chosen);
    QCOMPARE(shown.type, QStringLiteral("Test %1 model").arg(chosen));
    // Choosing another printer shows its details.
    QCOMPARE(afterChange.printer, QStringLiteral("c"));
    QCOMPARE(afterChange.location, QStringLiteral("Room c"));
    QCOMPARE(afterChange.type, QStringLiteral("Test c model"));
}

// The last argument of addPrinter decides the modes: Office, added with true, offers four and
// opens on "Long side"; Simplex, added with false, offers only "Single-sided". Switching to
// Simplex in the open dialog must rebuild the list and move the selection to the mode that
// remains.
void TestPrintDialog::duplexModesFollowThePrinter()
{
    QVERIFY2(m_server->addPrinter(QStringLiteral("Office"), QStringLiteral("Hall"), true),
             qPrintable(m_server->errorText()));
    QVERIFY2(m_server->addPrinter(QStringLiteral("Simplex"), QStringLiteral("Hall"), false),
             qPrintable(m_server->errorText()));
    QVERIFY2(m_server->setDefaultPrinter(QStringLiteral("Office")), qPrintable(m_server->errorText()));

    QPrinter printer;
    preparePdfPrinter(printer);
    TPrintDialog dialog(&printer);
    Shown shown;
    Shown simplex;
    answerNextDialog(&shown, [&simplex](QWidget *open) {
        chooseItem(part<QComboBox>(open, "printerSelect"), QStringLiteral("Simplex"));
        simplex = readShown(open);
    }, QDialogButtonBox::Cancel);
    QCOMPARE(dialog.exec(), 0);
    QCOMPARE(shown.duplexModes, (QStringList{QStringLiteral("Single-sided"), QStringLiteral("Long side"),
                                             QStringLiteral("Short side"),
                                             QStringLiteral("Printer default")}));
    QCOMPARE(shown.duplexMode, QStringLiteral("Long side"));
    QCOMPARE(simplex.duplexModes, QStringList{QStringLiteral("Single-sided")});
    QCOMPARE(simplex.duplexMode, QStringLiteral("Single-sided"));
}

void TestPrintDialog::acceptWritesTheChoices_data()
{
    // The first eight columns are what the user does, the last five what the printer must hold
    // afterwards. An empty text, 0 copies or 0 clicks means that the control is left untouched.
    // Enum values travel as int, because a column's type must be known to Qt's meta-type system.
    QTest::addColumn<QString>("duplexText");
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("fromClicks");
    QTest::addColumn<int>("toClicks");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<bool>("gray");
    QTest::addColumn<bool>("collate");
    QTest::addColumn<QString>("paper");
    QTest::addColumn<int>("duplex");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("fromPage");
    QTest::addColumn<int>("toPage");
    QTest::addColumn<int>("pageSize");

    // With all pages chosen, the printer's first and last page are 0, although the page boxes
    // themselves never go below 1.
    QTest::newRow("as opened") << QString() << 0 << 0 << 0 << false << false << false << QString()
                               << int(QPrinter::DuplexLongSide) << int(QPrinter::AllPages) << 0
                               << 0 << int(QPageSize::A4);
    QTest::newRow("short side, 3 collated copies")
        << QStringLiteral("Short side") << 3 << 0 << 0 << false << false << true << QString()
        << int(QPrinter::DuplexShortSide) << int(QPrinter::AllPages) << 0 << 0
        << int(QPageSize::A4);
    // Raising either page number chooses the page range.
    QTest::newRow("pages 1 to 3, landscape, grayscale, A5, one-sided")
        << QStringLiteral("Single-sided") << 0 << 0 << 2 << true << true << false << QStringLiteral("A5")
        << int(QPrinter::DuplexNone) << int(QPrinter::PageRange) << 1 << 3 << int(QPageSize::A5);
    // 99 is the upper limit of the copies box.
    QTest::newRow("printer default, 99 copies")
        << QStringLiteral("Printer default") << 99 << 0 << 0 << false << false << false << QString()
        << int(QPrinter::DuplexAuto) << int(QPrinter::AllPages) << 0 << 0 << int(QPageSize::A4);
    // Both boxes start at 1, so one click on each gives 2 to 2, a range of a single page.
    QTest::newRow("pages 2 to 2") << QString() << 0 << 1 << 1 << false << false << false << QString()
                                  << int(QPrinter::DuplexLongSide) << int(QPrinter::PageRange) << 2
                                  << 2 << int(QPageSize::A4);
    // The dialog hands the pages over as entered; the printer makes the
    // first page the last.
    QTest::newRow("first page after the last")
        << QString() << 0 << 1 << 0 << false << false << false << QString()
        << int(QPrinter::DuplexLongSide) << int(QPrinter::PageRange) << 1 << 1 << int(QPageSize::A4);
}

void TestPrintDialog::acceptWritesTheChoices()
{
    QFETCH(QString, duplexText);
    QFETCH(int, copies);
    QFETCH(int, fromClicks);
    QFETCH(int, toClicks);
    QFETCH(bool, landscape);
    QFETCH(bool, gray);
    QFETCH(bool, collate);
    QFETCH(QString, paper);
    QVERIFY2(m_server->addPrinter(QStringLiteral("Office"), QStringLiteral("Hall"), true),
             qPrintable(m_server->errorText()));
    QVERIFY2(m_server->setDefaultPrinter(QStringLiteral("Office")), qPrintable(m_server->errorText()));

    QPrinter printer;
    preparePdfPrinter(printer);
    TPrintDialog dialog(&printer);
    Shown shown;
    bool rangeChecked = false;
    // Capturing by reference works because the answer runs inside exec(), while the locals of this
    // test still exist.
    answerNextDialog(&shown, [&](QWidget *open) {
        if (!duplexText.isEmpty())
            chooseItem(part<QComboBox>(open, "duplexMode"), duplexText);
        if (copies > 0)
            typeNumber(part<QSpinBox>(open, "copies"), copies);
        for (int i = 0; i < toClicks; ++i)
            clickUpArrow(part<QSpinBox>(open, "printRangeTo"));
        for (int i = 0; i < fromClicks; ++i)
            clickUpArrow(part<QSpinBox>(open, "printRangeFrom"));
        // Read straight after the page clicks and before the other controls are touched, so a
        // checked range button can only come from raising a page number.
        rangeChecked = part<QRadioButton>(open, "printRange")->isChecked();
        if (landscape)
            clickIndicator(part<QRadioButton>(open, "orientationLandscape"));
        if (gray)
            clickIndicator(part<QRadioButton>(open, "outputGray"));
        if (collate)
            clickIndicator(part<QCheckBox>(open, "collate"));
        if (!paper.isEmpty())
            chooseItem(part<QComboBox>(open, "paperSelect"), paper);
    }, QDialogButtonBox::Ok);
    QCOMPARE(dialog.exec(), 1);

    QCOMPARE(shown.papers, (QStringList{QStringLiteral("A4"), QStringLiteral("A5")}));
    QVERIFY(shown.allPages);
    QCOMPARE(rangeChecked, fromClicks + toClicks > 0);
    // Accepting moves the printer from PDF output to the chosen queue, so both name and format
    // change from what preparePdfPrinter set.
    QCOMPARE(printer.printerName(), QStringLiteral("Office"));
    QCOMPARE(printer.outputFormat(), QPrinter::NativeFormat);
    // QTEST compares with the column of the given name in the current row, so the expected columns
    // need no QFETCH.
    QTEST(int(printer.duplex()), "duplex");
    QCOMPARE(printer.copyCount(), copies > 0 ? copies : 1);
    QTEST(int(printer.printRange()), "range");
    QTEST(int(dialog.printRange()), "range");
    // Printer and dialog must report the same pages. In the row "first page after the last" one
    // click makes the boxes read 2 to 1; the printer lowers the first page to the last, and both
    // report 1 to 1.
    QTEST(printer.fromPage(), "fromPage");
    QTEST(dialog.fromPage(), "fromPage");
    QTEST(printer.toPage(), "toPage");
    QTEST(dialog.toPage(), "toPage");
    QCOMPARE(printer.pageLayout().orientation(), landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QCOMPARE(printer.colorMode(), gray ? QPrinter::GrayScale : QPrinter::Color);
    QCOMPARE(printer.collateCopies(), collate);
    QTEST(int(printer.pageLayout().pageSize().id()), "pageSize");
}

void TestPrintDialog::opensWithThePrintersOrientationAndCollation()
{
    QVERIFY2(m_server->addPrinter(QStringLiteral("Office"), QStringLiteral("Hall"), true),
             qPrintable(m_server->errorText()));
    QPrinter printer;
    preparePdfPrinter(printer);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setCollateCopies(true);
    // Three copies and grayscale differ from the expected 1 and colour, so a dialog that simply
    // left these two settings alone would fail the test.
    printer.setCopyCount(3);
    printer.setColorMode(QPrinter::GrayScale);
    TPrintDialog dialog(&printer);
    Shown shown;
    // The empty action accepts the dialog untouched, so what the printer holds afterwards comes
    // from the opening state alone.
    answerNextDialog(&shown, [](QWidget *) {}, QDialogButtonBox::Ok);
    QCOMPARE(dialog.exec(), 1);
    QVERIFY(shown.landscape);
    QVERIFY(shown.collate);
    // Copies and colour always start afresh.
    QCOMPARE(shown.copies, 1);
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
    QVERIFY(printer.collateCopies());
    QCOMPARE(printer.copyCount(), 1);
    QCOMPARE(printer.colorMode(), QPrinter::Color);
}

void TestPrintDialog::paperFollowsThePrintersList_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("shownPaper");
    QTest::addColumn<int>("after");
    // The dialog's list is A4 and A5. A5 is found and kept; Letter is not in it, so the box shows
    // A4 and accepting writes A4. Pressing OK without touching anything can therefore change the
    // page size.
    QTest::newRow("listed") << int(QPageSize::A5) << QStringLiteral("A5") << int(QPageSize::A5);
    QTest::newRow("not listed: the first") << int(QPageSize::Letter) << QStringLiteral("A4")
                                           << int(QPageSize::A4);
}

void TestPrintDialog::paperFollowsThePrintersList()
{
    QFETCH(int, before);
    QVERIFY2(m_server->addPrinter(QStringLiteral("Office"), QStringLiteral("Hall"), true),
             qPrintable(m_server->errorText()));
    QPrinter printer;
    preparePdfPrinter(printer);
    printer.setPageSize(QPageSize(QPageSize::PageSizeId(before)));
    TPrintDialog dialog(&printer);
    Shown shown;
    answerNextDialog(&shown, [](QWidget *) {}, QDialogButtonBox::Ok);
    QCOMPARE(dialog.exec(), 1);
    QTEST(shown.paper, "shownPaper");
    QTEST(int(printer.pageLayout().pageSize().id()), "after");
}

void TestPrintDialog::cancelLeavesThePrinterAlone()
{
    QVERIFY2(m_server->addPrinter(QStringLiteral("Office"), QStringLiteral("Hall"), true),
             qPrintable(m_server->errorText()));
    QPrinter printer;
    preparePdfPrinter(printer);
    // Two copies and no duplex differ from what accepting would write, even with the dialog
    // untouched: 1 copy and long side.
    printer.setCopyCount(2);
    printer.setDuplex(QPrinter::DuplexNone);
    // Taken before the dialog is constructed, so a change made to the printer by the constructor
    // would be caught as well.
    const PrinterState before = stateOf(printer);
    TPrintDialog dialog(&printer);
    Shown shown;
    // Touches paper, duplex, copies, pages, orientation, colour and collation, so a setting
    // written at once instead of on accepting shows up in the comparison.
    answerNextDialog(&shown, [](QWidget *open) {
        chooseItem(part<QComboBox>(open, "duplexMode"), QStringLiteral("Short side"));
        chooseItem(part<QComboBox>(open, "paperSelect"), QStringLiteral("A5"));
        typeNumber(part<QSpinBox>(open, "copies"), 7);
        clickUpArrow(part<QSpinBox>(open, "printRangeTo"));
        clickIndicator(part<QRadioButton>(open, "orientationLandscape"));
        clickIndicator(part<QRadioButton>(open, "outputGray"));
        clickIndicator(part<QCheckBox>(open, "collate"));
    }, QDialogButtonBox::Cancel);
    QCOMPARE(dialog.exec(), 0);
    QCOMPARE(shown.printer, QStringLiteral("Office"));
    QVERIFY(stateOf(printer) == before);
}

void TestPrintDialog::withoutPrintersTheChoicesStillReachThePdf()
{
    QPrinter printer;
    preparePdfPrinter(printer);
    // Starts from Letter so that the A4 found at the end proves that accepting wrote the page
    // size.
    printer.setPageSize(QPageSize(QPageSize::Letter));
    TPrintDialog dialog(&printer);
    Shown shown;
    answerNextDialog(&shown, [](QWidget *open) {
        typeNumber(part<QSpinBox>(open, "copies"), 2);
        clickIndicator(part<QRadioButton>(open, "orientationLandscape"));
    }, QDialogButtonBox::Ok);
    QCOMPARE(dialog.exec(), 1);
    QVERIFY(shown.printers.isEmpty());
    // With no printer to describe, the two labels show these words, which equal their object
    // names.
    QCOMPARE(shown.type, QStringLiteral("printerType"));
    QCOMPARE(shown.location, QStringLiteral("printerLocation"));
    QVERIFY(shown.duplexModes.isEmpty());
    QVERIFY(shown.papers.isEmpty());

    // Unlike acceptance with a queue chosen, the printer stays on PDF output and has no printer
    // name; the empty duplex list gives DuplexNone.
    QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
    QCOMPARE(printer.printerName(), QString());
    QCOMPARE(printer.duplex(), QPrinter::DuplexNone);
    QCOMPARE(printer.copyCount(), 2);
    // An empty paper list stands for page-size id 0, A4.
    QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);

    QPainter painter;
    QVERIFY(painter.begin(&printer));
    painter.drawText(QPointF(100, 100), QStringLiteral("Page"));
    // Ending the painter finishes the PDF, so this must come before the file is read.
    QVERIFY(painter.end());
    QFile pdf(m_folder->filePath(QStringLiteral("out.pdf")));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // The page's box is searched as plain text in the raw file. A4 is 595 by 842 points, so
    // landscape puts 842 first.
    const QByteArray written = pdf.readAll();
    QVERIFY(written.startsWith("%PDF"));
    // A4 turned on its side, in points.
    QVERIFY2(written.contains("/MediaBox [0 0 842.000000 595.000000]"), written.left(2000).constData());
}

// A PDF printer given to the dialog, no printer installed, keeps its file
// and takes pages 2 to 3, two copies, landscape and grayscale; a document of
// five pages printed on it then makes a PDF of those two pages, on their
// side.
void TestPrintDialog::pdfPrinterPrintsTheChosenPages()
{
    // A missing pdfinfo fails the test instead of skipping it.
    const QString pdfInfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    QVERIFY2(!pdfInfo.isEmpty(), "pdfinfo (poppler-utils) is needed");
    QPrinter printer;
    preparePdfPrinter(printer);
    TPrintDialog dialog(&printer);
    Shown shown;
    answerNextDialog(&shown, [](QWidget *open) {
        // The range button isn't clicked; typing page numbers has to choose the range just as the
        // arrows do, which the PageRange check confirms.
        typeNumber(part<QSpinBox>(open, "printRangeTo"), 3);
        typeNumber(part<QSpinBox>(open, "printRangeFrom"), 2);
        typeNumber(part<QSpinBox>(open, "copies"), 2);
        clickIndicator(part<QRadioButton>(open, "orientationLandscape"));
        clickIndicator(part<QRadioButton>(open, "outputGray"));
    }, QDialogButtonBox::Ok);
    QCOMPARE(dialog.exec(), 1);
    QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
    QCOMPARE(printer.outputFileName(), m_folder->filePath(QStringLiteral("out.pdf")));
    QCOMPARE(printer.printRange(), QPrinter::PageRange);
    QCOMPARE(printer.fromPage(), 2);
    QCOMPARE(printer.toPage(), 3);
    QCOMPARE(printer.copyCount(), 2);
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
    QCOMPARE(printer.colorMode(), QPrinter::GrayScale);

    QTextDocument document;
    QString text;
    for (int page = 1; page <= 5; ++page)
        text += QStringLiteral("<p style=\"page-break-after: always\">Page %1</p>").arg(page);
    document.setHtml(text);
    // QTextDocument takes the page range from the printer, so of the five pages only 2 and 3 are
    // written: 3 - 2 + 1 = 2 pages. The two copies must not add to that count.
    document.print(&printer);
    QProcess info;
    info.start(pdfInfo, {m_folder->filePath(QStringLiteral("out.pdf"))});
    // False if the program could not be started or did not end in time, so the output is read only
    // after it has finished.
    QVERIFY(info.waitForFinished());
    const QString facts = QString::fromUtf8(info.readAllStandardOutput());
    // The line end in the pattern keeps counts such as 20 from matching. The full output serves as
    // the failure message.
    QVERIFY2(facts.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))), qPrintable(facts));
    // A4 on its side, in points.
    QVERIFY2(facts.contains(QRegularExpression(QStringLiteral("Page size:\\s+842 x 595"))),
             qPrintable(facts));
}

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included here, after the class.
KORVEL_TEST_MAIN(TestPrintDialog)
#include "tst_printdialog.moc"
