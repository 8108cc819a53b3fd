// The preview and options of a student import: the file under the headers
// recognised, why a header line is refused, and the options the teacher
// sets, written back into the import only when Import is clicked.

#include "data/session/userimport.h"
#include "data/settings/programsettings.h"
#include "student/userimportoptionsform.h"
#include "support/modalwidget.h"
#include "support/personinput.h"
#include "support/screenshot.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "widgets/combobox.h"
#include "widgets/tablewidget.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace {

// %1 takes the form's warning. The label's whole markup is compared, so a change of colour or tags
// in the form must be made here too.
const QString importWarningTemplate =
    QStringLiteral("<html><body><font color=\"red\">%1</font></body></html>");

// Builds an import of the given file lines with three known classes, numbered 1, 7 and 9.
// Everything else keeps TUserImport's defaults, which some tests rely on:
// closingLeavesTheOptions() expects class 1 and Velmora allowed without setting them.
TUserImport importOf(const QStringList &lines)
{
    TUserImport import;
    import.lines = lines;
    import.knownClasses << TIntText(1, QStringLiteral("Default Class"))
                        << TIntText(7, QStringLiteral("Choir"))
                        << TIntText(9, QStringLiteral("Brass"));
    return import;
}

// Looks a child up by object name and type together; a name that exists with another type gives
// null.
template <class T>
T *child(const QWidget *form, const char *name)
{
    return form->findChild<T *>(QLatin1String(name));
}

QStringList headerLabelsOf(const QTableWidget *table)
{
    QStringList labels;
    for (int column = 0; column < table->columnCount(); ++column) {
        const QTableWidgetItem *item = table->horizontalHeaderItem(column);
        // A column without a header item is shown by its number counted from 1, so the third
        // column reads "3". That is how fields beyond the header line come out in
        // headerLines_data().
        labels << (item ? item->text() : QString::number(column + 1));
    }
    return labels;
}

QStringList rowOf(const QTableWidget *table, int row)
{
    QStringList fields;
    for (int column = 0; column < table->columnCount(); ++column) {
        const QTableWidgetItem *item = table->item(row, column);
        // A cell without an item reads as an empty text, which keeps one entry per column in the
        // list.
        fields << (item ? item->text() : QString());
    }
    return fields;
}

} // namespace

class TestUserImportOptionsForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void headerLines_data();
    void headerLines();
    void programs_data();
    void programs();
    void refusedLinesAreMarkedAndLeftOut();
    void noLineThatPassesOffersNoImport();
    void importWritesTheOptionsBack();
    void closingLeavesTheOptions();
    void pictureOnScreen();
    void previewWholeOnASmallScreen();

private:
    // A copy of the whole settings object, since tests change databaseCloud as well as the
    // password length. init() takes it and cleanup() puts it back.
    TProgramSettings m_saved;
};

void TestUserImportOptionsForm::init()
{
    m_saved = *TProgramSettings::instance();
    // The preview checks the lines' passwords under these rules.
    TProgramSettings::instance()->PWS_LENGTH = 6;
}

void TestUserImportOptionsForm::cleanup()
{
    // Runs after a failed test too, so a changed databaseCloud does not carry over into the next
    // one.
    TProgramSettings::setInstance(m_saved);
}

// The header's warning ("" when accepted), the column labels and the first
// row of the preview; a refused header line shows as data.
void TestUserImportOptionsForm::headerLines_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("firstRow");

    // The header is matched without regard to case and shown in capitals. It is accepted, so it is
    // no data row, and two of the three lines remain.
    QTest::newRow("lower case")
        << QStringList{"login_name,password", "ann,Secret1", "bob,Secret2"} << ""
        << QStringList{"LOGIN_NAME", "PASSWORD"} << 2 << QStringList{"ann", "Secret1"};
    // GRADE is not known, so its label is "?". A refused header counts as a data row, which is why
    // one header and one student give two rows and the first row repeats the header.
    QTest::newRow("unknown column")
        << QStringList{"LOGIN_NAME,PASSWORD,GRADE", "ann,Secret1,4"}
        << "Unknown column header 'GRADE'." << QStringList{"LOGIN_NAME", "PASSWORD", "?"} << 2
        << QStringList{"LOGIN_NAME", "PASSWORD", "GRADE"};
    QTest::newRow("no password") << QStringList{"LOGIN_NAME,CLASS", "ann,Choir"}
                                 << "You must include the column header PASSWORD."
                                 << QStringList{"LOGIN_NAME", "CLASS"} << 2
                                 << QStringList{"LOGIN_NAME", "CLASS"};
    QTest::newRow("empty file") << QStringList() << "File is empty." << QStringList() << 0
                                << QStringList();
    // The quotes keep "Lee, Jr" as one field, so ann's line has four fields under two headers. The
    // table grows to four columns, the last two labelled by number. Bob's line still passes, which
    // keeps Import enabled as headerLines() expects.
    QTest::newRow("more fields than headers")
        << QStringList{"LOGIN_NAME,PASSWORD", "ann,Secret1,\"Lee, Jr\",x", "bob,Secret2"} << ""
        << QStringList{"LOGIN_NAME", "PASSWORD", "3", "4"} << 2
        << QStringList{"ann", "Secret1", "Lee, Jr", "x"};
}

void TestUserImportOptionsForm::headerLines()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, warning);
    QFETCH(QStringList, labels);
    QFETCH(int, rows);
    QFETCH(QStringList, firstRow);

    TUserImport import = importOf(lines);
    TUserImportOptionsForm form(nullptr);
    // loadImport() and show() are used instead of run(), so the call does not block and the test
    // can look at the form directly.
    form.loadImport(import);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), QStringLiteral("Student Import Preview and Options"));
    // Import is enabled exactly when the header was accepted. This holds for these rows because
    // both accepted files have a line that passes; noLineThatPassesOffersNoImport() covers the
    // other case.
    QCOMPARE(child<QPushButton>(&form, "btnImport")->isEnabled(), warning.isEmpty());
    const QLabel *shown = child<QLabel>(&form, "lblWarning");
    // isVisible() is true only in a window that is shown, so these checks must follow the wait.
    QCOMPARE(shown->isVisible(), !warning.isEmpty());
    if (!warning.isEmpty())
        QCOMPARE(shown->text(), importWarningTemplate.arg(warning));
    const QTableWidget *preview = child<QTableWidget>(&form, "preview");
    QCOMPARE(headerLabelsOf(preview), labels);
    QCOMPARE(preview->rowCount(), rows);
    if (rows > 0)
        QCOMPARE(rowOf(preview, 0), firstRow);
    // A labelled column is as wide as its label at least, and never below
    // the least width of all.
    for (int column = 0; column < preview->columnCount(); ++column)
        QVERIFY(preview->columnWidth(column) >= 100);
    QVERIFY(!child<QGroupBox>(&form, "gbInstruments")->isVisible());
}

// The programs group by mode and the file's program columns: whether it
// shows, and each box's check and whether it may be changed. The import's
// defaults are both false.
void TestUserImportOptionsForm::programs_data()
{
    // The checked and enabled columns matter only when shown is true: programs() does not look at
    // the boxes of a hidden group, and its last two comparisons then expect false.
    QTest::addColumn<bool>("cloud");
    QTest::addColumn<QString>("header");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("velmoraChecked");
    QTest::addColumn<bool>("velmoraEnabled");
    QTest::addColumn<bool>("dravenixChecked");
    QTest::addColumn<bool>("dravenixEnabled");

    QTest::newRow("outside the cloud") << false << "LOGIN_NAME,PASSWORD" << false << false
                                       << true << false << true;
    QTest::newRow("cloud, no program column")
        << true << "LOGIN_NAME,PASSWORD" << true << false << true << false << true;
    // With the column in the file the box is checked and greyed, although the default put in is
    // false. The other box stays free.
    QTest::newRow("cloud, Velmora column")
        << true << "LOGIN_NAME,PASSWORD,VELMORA" << true << true << false << false << true;
    QTest::newRow("cloud, Dravenix column")
        << true << "LOGIN_NAME,PASSWORD,dravenix" << true << false << true << true << false;
    // With both columns in the file there is no box left to set, so the group is hidden.
    QTest::newRow("cloud, both columns")
        << true << "LOGIN_NAME,PASSWORD,VELMORA,DRAVENIX" << false << false << true << false
        << true;
}

void TestUserImportOptionsForm::programs()
{
    QFETCH(bool, cloud);
    QFETCH(QString, header);
    QFETCH(bool, shown);
    QFETCH(bool, velmoraChecked);
    QFETCH(bool, velmoraEnabled);
    QFETCH(bool, dravenixChecked);
    QFETCH(bool, dravenixEnabled);

    TProgramSettings::instance()->databaseCloud = cloud;
    // One field under each header, so that the line passes.
    const QString line =
        QStringLiteral("ann,Secret1") + QStringLiteral(",1").repeated(header.count(',') - 1);
    TUserImport import = importOf({header, line});
    import.defaultVelmora = false;
    import.defaultDravenix = false;
    // Must be set up before run(), which blocks until the dialog closes. The lambda has to close
    // the dialog itself, here with the click on Import; otherwise run() would not come back.
    onNextModal<TUserImportOptionsForm>([&](TUserImportOptionsForm *form) {
        const QCheckBox *velmora = child<QCheckBox>(form, "velmora");
        const QCheckBox *dravenix = child<QCheckBox>(form, "dravenix");
        QCOMPARE(child<QGroupBox>(form, "groupAllowedPrograms")->isVisible(), shown);
        if (shown) {
            QCOMPARE(velmora->isChecked(), velmoraChecked);
            QCOMPARE(velmora->isEnabled(), velmoraEnabled);
            QCOMPARE(dravenix->isChecked(), dravenixChecked);
            QCOMPARE(dravenix->isEnabled(), dravenixEnabled);
        }
        QTest::mouseClick(child<QPushButton>(form, "btnImport"), Qt::LeftButton);
    });
    QVERIFY(TUserImportOptionsForm::run(import, nullptr));
    // Written back in the cloud, greyed or hidden boxes too; untouched
    // outside it.
    QCOMPARE(import.defaultVelmora, cloud && (velmoraChecked || !shown) && shown);
    // In the Dravenix column row all three parts are true: the greyed box has turned the default
    // from false to true. With the group hidden the default stays false.
    QCOMPARE(import.defaultDravenix, cloud && dravenixChecked && shown);
}

// Every line that breaks a rule is marked in red under its line number in
// the file, its message below the table names the same line, and Import
// (clicked) leaves those lines out.
void TestUserImportOptionsForm::refusedLinesAreMarkedAndLeftOut()
{
    TUserImport import = importOf({QStringLiteral("LOGIN_NAME,PASSWORD"),
                                   QStringLiteral("ann,Secret1"), QStringLiteral(",Secret2"),
                                   QString(), QStringLiteral("cy,Secret3,x"),
                                   QStringLiteral("dee,Secret4")});
    onNextModal<TUserImportOptionsForm>([](TUserImportOptionsForm *form) {
        const QTableWidget *preview = child<QTableWidget>(form, "preview");
        // Six lines without the accepted header. The blank line keeps its row, so row r shows line
        // r + 2 of the file.
        QCOMPARE(preview->rowCount(), 5);
        QStringList numbers;
        for (int row = 0; row < preview->rowCount(); ++row)
            numbers << preview->verticalHeaderItem(row)->text();
        QCOMPARE(numbers, (QStringList{"2", "3", "4", "5", "6"}));
        // The rows of lines 3 and 5 are marked, with their reasons.
        const QColor refused(0xffffd0d0);
        for (int row = 0; row < preview->rowCount(); ++row) {
            const QTableWidgetItem *item = preview->item(row, 0);
            const bool marked = row == 1 || row == 3;
            // A row may have no item in column 0, so the item is tested before its background is
            // read; such a row counts as unmarked.
            QCOMPARE(item && item->background().color() == refused, marked);
        }
        QCOMPARE(preview->item(1, 0)->toolTip(),
                 QStringLiteral("Line 3:  LOGIN_NAME or PASSWORD value is empty."));
        QCOMPARE(preview->item(3, 1)->toolTip(),
                 QStringLiteral("Line 5:  Expected 2 columns, found 3."));
        const QLabel *refusedLines = child<QLabel>(form, "lblRefused");
        QVERIFY(refusedLines->isVisible());
        // The messages stand in file order with a line break tag between them.
        QVERIFY(refusedLines->text().contains(
            QStringLiteral("Line 3:  LOGIN_NAME or PASSWORD value is empty.<br>Line 5:  "
                           "Expected 2 columns, found 3.")));
        QVERIFY(refusedLines->text().contains(
            QStringLiteral("The lines marked in red will be left out; Import adds the other "
                           "2 lines.")));
        auto *importButton = child<QPushButton>(form, "btnImport");
        QVERIFY(importButton->isEnabled());
        QTest::mouseClick(importButton, Qt::LeftButton);
    });
    QVERIFY(TUserImportOptionsForm::run(import, nullptr));
    // The choice travels back in the import through this flag, so the caller learns that refused
    // lines are to be passed over.
    QVERIFY(import.skipRefusedLines);
}

// A file whose every line is refused cannot be imported; a file whose
// every line passes leaves nothing out.
void TestUserImportOptionsForm::noLineThatPassesOffersNoImport()
{
    // The first student has no login name and the second has one field where two are needed, so no
    // line is left.
    TUserImport refused = importOf({QStringLiteral("LOGIN_NAME,PASSWORD"),
                                    QStringLiteral(",Secret1"), QStringLiteral("bob")});
    // Shown without run(), since a disabled Import button could not end a modal run.
    TUserImportOptionsForm form(nullptr);
    form.loadImport(refused);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(!child<QPushButton>(&form, "btnImport")->isEnabled());
    QVERIFY(child<QLabel>(&form, "lblRefused")->text().contains(
        QStringLiteral("No line can be imported.")));

    TUserImport passing = importOf({QStringLiteral("LOGIN_NAME,PASSWORD"),
                                    QStringLiteral("ann,Secret1")});
    // Starts as true, so the check after run() proves that the form clears the flag rather than
    // leaving it alone.
    passing.skipRefusedLines = true;
    onNextModal<TUserImportOptionsForm>([](TUserImportOptionsForm *shown) {
        QVERIFY(!child<QLabel>(shown, "lblRefused")->isVisible());
        QTest::mouseClick(child<QPushButton>(shown, "btnImport"), Qt::LeftButton);
    });
    QVERIFY(TUserImportOptionsForm::run(passing, nullptr));
    QVERIFY(!passing.skipRefusedLines);
}

// A class picked, the password change ticked: Import writes them back; the
// instrument option, whose group never shows, comes back as it went in.
void TestUserImportOptionsForm::importWritesTheOptionsBack()
{
    // In the cloud, because the Dravenix box is clicked below and outside the cloud its group is
    // hidden.
    TProgramSettings::instance()->databaseCloud = true;
    TUserImport import = importOf({QStringLiteral("LOGIN_NAME,PASSWORD"),
                                   QStringLiteral("ann,Secret1")});
    import.defaultClass = 7;
    import.useInstrumentForDrills = true;
    onNextModal<TUserImportOptionsForm>([](TUserImportOptionsForm *form) {
        TComboBox *classes = child<TComboBox>(form, "classes");
        QCOMPARE(classes->count(), 3);
        QCOMPARE(classes->currentValue(0), 7);
        QVERIFY(child<QCheckBox>(form, "useInstrumentForDrills")->isChecked());
        classes->setFocus();
        // Down moves to the next class in the order of importOf(): from 7, Choir, to 9, Brass.
        QTest::keyClick(classes, Qt::Key_Down);
        QCOMPARE(classes->currentValue(0), 9);
        clickIndicator(child<QCheckBox>(form, "mustChangePassword"));
        // Dravenix is ticked by default, so this click takes the tick away. Velmora is left alone
        // and must come back as true.
        clickIndicator(child<QCheckBox>(form, "dravenix"));
        QTest::mouseClick(child<QPushButton>(form, "btnImport"), Qt::LeftButton);
    });
    QVERIFY(TUserImportOptionsForm::run(import, nullptr));
    QCOMPARE(import.defaultClass, 9);
    QVERIFY(import.mustChangePassword);
    QVERIFY(import.useInstrumentForDrills);
    QVERIFY(import.defaultVelmora);
    QVERIFY(!import.defaultDravenix);
    // importOf() leaves columns unset, so this list was filled in from the header line, in file
    // order.
    QCOMPARE(import.columns, (QList<int>{TUserImport::LoginName, TUserImport::Password}));
}

void TestUserImportOptionsForm::closingLeavesTheOptions()
{
    TProgramSettings::instance()->databaseCloud = true;
    TUserImport import = importOf({QStringLiteral("LOGIN_NAME,PASSWORD"),
                                   QStringLiteral("ann,Secret1")});
    onNextModal<TUserImportOptionsForm>([](TUserImportOptionsForm *form) {
        // Both options are changed first, so a form that wrote them back on closing would be
        // caught.
        clickIndicator(child<QCheckBox>(form, "mustChangePassword"));
        clickIndicator(child<QCheckBox>(form, "velmora"));
        // Escape closes it as its close button does.
        QTest::keyClick(form, Qt::Key_Escape);
    });
    QVERIFY(!TUserImportOptionsForm::run(import, nullptr));
    QVERIFY(!import.mustChangePassword);
    QVERIFY(import.defaultVelmora);
    QCOMPARE(import.defaultClass, 1);
}

// The dialog as a teacher meets a refused header line, in the cloud.
void TestUserImportOptionsForm::pictureOnScreen()
{
    // Text sizes depend on the fonts and the platform, so elsewhere the test is skipped, not
    // failed.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    const StyleSheetInForce style;
    TProgramSettings::instance()->databaseCloud = true;
    // GRADE is no known column, so the header is refused and the warning label is part of the
    // picture. The quoted "Lee, Jr" adds a field with a comma in it.
    TUserImport import = importOf(
        {QStringLiteral("LOGIN_NAME,PASSWORD,CLASS,FIRST_NAME,LAST_NAME,GRADE"),
         QStringLiteral("ANN,Secret1!,Choir,Ann,\"Lee, Jr\",4"),
         QStringLiteral("BOB,Secret2!,Brass,Bob,Doe,5"),
         QStringLiteral("CARA,Pass2@x,,Cara,Fox,4")});
    TUserImportOptionsForm form(nullptr);
    form.loadImport(import);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QList<const QWidget *> whole;
    for (const char *name :
         {"windowCaption", "lblWarning", "preview", "label_2", "lblInstructions_2", "classes",
          "lblInstructionsPassword", "mustChangePassword", "lblInstructionsAllowedPrograms",
          "velmora", "dravenix", "btnImport"})
        whole << child<QWidget>(&form, name);
    QCOMPARE(widgetNotShownWhole(whole), QString());
    QVERIFY(saveScreenshot(&form, QStringLiteral("userimportoptionsform")));
}

// Ten students, one of them refused, on the small 1024x700 screen: the
// dialog is on the screen, every text in it whole, and the preview shows
// each line of the file whole with no scroll bar of its own.
void TestUserImportOptionsForm::previewWholeOnASmallScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    const StyleSheetInForce style;
    TProgramSettings::instance()->databaseCloud = true;
    QStringList lines{QStringLiteral("LOGIN_NAME,PASSWORD,CLASS,FIRST_NAME,LAST_NAME")};
    // arg() replaces both places of %1, giving S1 with Secret1! up to S9 with Secret9!.
    for (int student = 1; student <= 9; ++student)
        lines << QStringLiteral("S%1,Secret%1!,Choir,Ann,Lee").arg(student);
    // The missing login name makes this the refused student. Its message below the table takes
    // height away from the preview, which makes the fit harder.
    lines << QStringLiteral(",Secret10!,Choir,Bob,Doe");
    TUserImport import = importOf(lines);
    TUserImportOptionsForm form(nullptr);
    form.loadImport(import);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Lets pending layout and resize events run first, so that the measurements see the settled
    // geometry.
    QCoreApplication::processEvents();
    const QRect area = form.screen()->availableGeometry();
    // The test means something only on a screen of this size; a run on another one fails here
    // rather than pass for the wrong reason.
    QCOMPARE(area.size(), QSize(1024, 700));
    QVERIFY(saveScreenshot(&form, QStringLiteral("userimportoptionsform-1024x700")));
    // frameGeometry() includes the window frame, so a title bar must fit on the screen too. If it
    // does not, the message gives the frame's size.
    QVERIFY2(area.contains(form.frameGeometry()),
             qPrintable(QStringLiteral("%1x%2").arg(form.frameGeometry().width())
                            .arg(form.frameGeometry().height())));
    QCOMPARE(widgetNotShownWhole(shownTextWidgets(&form)), QString());
    const QTableWidget *preview = child<QTableWidget>(&form, "preview");
    QCOMPARE(preview->rowCount(), 10);
    QStringList hidden;
    for (int row = 0; row < preview->rowCount(); ++row) {
        // contains() asks for the whole cell, so a row cut in half at the edge counts as hidden
        // too. The file's line numbers are collected so that one failure names all such rows.
        if (!preview->viewport()->rect().contains(preview->visualItemRect(preview->item(row, 0))))
            hidden << preview->verticalHeaderItem(row)->text();
    }
    QVERIFY2(hidden.isEmpty(), qPrintable(QStringLiteral("lines ") + hidden.join(QLatin1Char(' '))));
    QVERIFY(!preview->verticalScrollBar()->isVisible());
}

KORVEL_TEST_MAIN(TestUserImportOptionsForm)
#include "tst_userimportoptionsform.moc"
