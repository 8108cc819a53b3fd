/*
 * Checks the loader that puts variables in front of an SCSS file, compiles it and installs the
 * result as the application's style sheet. Some tests call its static functions directly, others
 * create a loader, give it a file and watch the sheet of qApp, also after the file changes on
 * disk. The sheet, the widget style and the current directory belong to the whole process, so they
 * are put back after use.
 */
#include "core/stylesheetloader.h"
#include "support/cssrule.h"
#include "support/qttool.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A style whose push button is 80 by 22 pixels with a button margin of 6.
class TNarrowButtonStyle : public QProxyStyle
{
public:
    // Builds on fusion, so the answers do not depend on the desktop's own style.
    TNarrowButtonStyle()
        : QProxyStyle(QStringLiteral("fusion"))
    {
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override
    {
        // Ignores the size of the contents, so the numbers expected in the header are known in
        // advance.
        if (type == CT_PushButton)
            return QSize(80, 22);
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        if (metric == PM_ButtonMargin)
            return 6;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

class TestStylesheetLoader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void header_data();
    void header();
    void liveHeaderAndButtonSize();
    void directivesDoNotStopTheCompiler();
    void compileErrorKeepsTheSheetAndIsLogged();
    void missingFileGivesNoRules();
    void compiledTextIsReadAsUtf8();
    void burstOfSavesGivesOneReload();
    void replacedFileIsWatchedAgain();
    void sourceFileName_data();
    void sourceFileName();

private:

    // Shared by the tests, which each write under a file name of their own. It exists as soon as
    // the test object does, so the data functions can use its path too.
    QTemporaryDir m_folder;
};

void TestStylesheetLoader::initTestCase()
{
    QVERIFY(m_folder.isValid());
}

// The sheet is application-wide, and sourceFileName even takes its answer from it, so none may be
// left for the next row.
void TestStylesheetLoader::cleanup()
{
    qApp->setStyleSheet(QString());
}

// The rows pin how the values are worked out. The font scale is the dpi in percent of 72, rounded:
// 96 gives 133 and 144 gives 200. The button width is at least 100, so 80 becomes 100 while 120
// stays, and the height is at least 0. The ratio is written without needless zeros, 2.0 as 2.
void TestStylesheetLoader::header_data()
{
    QTest::addColumn<int>("identity");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<double>("dpr");
    QTest::addColumn<QSize>("buttonSize");
    QTest::addColumn<QString>("header");

    QTest::newRow("this product at 96 dpi, ratio 2")
        << 1 << 96 << 2.0 << QSize(80, 22)
        << "$platform: linux;\n$app: velmora;\n$dpi: 96px;\n$dpr: 2;\n$fontscale: 133/100;\n"
           "$min_button_width: 100px;\n$min_button_height: 22px;\n$button_padding: 6px;";
    QTest::newRow("sibling product at 72 dpi, ratio 1.5")
        << 2 << 72 << 1.5 << QSize(120, 30)
        << "$platform: linux;\n$app: dravenix;\n$dpi: 72px;\n$dpr: 1.5;\n$fontscale: 100/100;\n"
           "$min_button_width: 120px;\n$min_button_height: 30px;\n$button_padding: 6px;";
    QTest::newRow("administration gets its line")
        << 0 << 144 << 1.0 << QSize(100, 0)
        << "$platform: linux;\n$app: korveladmin;\n$dpi: 144px;\n$dpr: 1;\n$fontscale: 200/100;\n"
           "$min_button_width: 100px;\n$min_button_height: 0px;\n$button_padding: 6px;";
    // An invalid size of -1 by -1 still gives usable numbers, 100 and 0.
    QTest::newRow("all topics") << 3 << 96 << 1.0 << QSize(-1, -1)
        << "$platform: linux;\n$app: dur_uvovevoru;\n$dpi: 96px;\n$dpr: 1;\n$fontscale: 133/100;\n"
           "$min_button_width: 100px;\n$min_button_height: 0px;\n$button_padding: 6px;";
    QTest::newRow("web application") << 4 << 96 << 1.25 << QSize(80, 22)
        << "$platform: linux;\n$app: webapp;\n$dpi: 96px;\n$dpr: 1.25;\n$fontscale: 133/100;\n"
           "$min_button_width: 100px;\n$min_button_height: 22px;\n$button_padding: 6px;";
    // An identity outside the known ones gets the name "none", and the other lines are written as
    // usual.
    QTest::newRow("unknown identity") << 7 << 96 << 1.0 << QSize(80, 22)
        << "$platform: linux;\n$app: none;\n$dpi: 96px;\n$dpr: 1;\n$fontscale: 133/100;\n"
           "$min_button_width: 100px;\n$min_button_height: 22px;\n$button_padding: 6px;";
}

void TestStylesheetLoader::header()
{
    QFETCH(int, identity);
    QFETCH(int, dpi);
    QFETCH(double, dpr);
    QFETCH(QSize, buttonSize);
    QFETCH(QString, header);

    // All the inputs are arguments, with the padding fixed at 6, so these rows depend on neither
    // the screen nor the style.
    QCOMPARE(QString::fromLatin1(TStylesheetLoader::header(identity, dpi, dpr, buttonSize, 6)),
             header);
}

void TestStylesheetLoader::liveHeaderAndButtonSize()
{
    // The application takes ownership of the style, so it is not deleted here.
    QApplication::setStyle(new TNarrowButtonStyle);
    // The resolution differs between machines, so the expected value is read from the screen and
    // not written down.
    const int dpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
    const QString header = QString::fromLatin1(TStylesheetLoader::currentHeader(1));
    QVERIFY2(header.contains(QStringLiteral("$dpi: %1px;").arg(dpi)), qPrintable(header));
    QVERIFY(header.contains(QStringLiteral("$min_button_width: 100px;")));
    QVERIFY(header.contains(QStringLiteral("$min_button_height: 22px;")));
    QVERIFY(header.contains(QStringLiteral("$button_padding: 6px;")));

    TStylesheetLoader loader(1);
    // Compiles the built-in sheet with the header just checked. The minimum sizes below are 8 less
    // than the header's, 100 to 92 and 22 to 14, and each padding is 3, half of the 6.
    loader.setFileName(QStringLiteral(":/styles/common_main.css"));
    // The start and submit buttons share one rule.
    const QString start =
        cssRuleOf(qApp->styleSheet(), QStringLiteral("QPushButton[style=\"btnSubmit\"]"));
    QVERIFY(qApp->styleSheet().contains(QStringLiteral("QPushButton[style=\"btnStart\"],")));
    for (const char *declaration : {"min-width: 92px;", "min-height: 14px;", "padding-top: 3px;",
                                    "padding-right: 3px;", "padding-bottom: 3px;",
                                    "padding-left: 3px;"})
        QVERIFY2(start.contains(QLatin1String(declaration)), qPrintable(start));
    // Replaces the narrow style, so the later tests do not get its button size.
    QApplication::setStyle(QStringLiteral("fusion"));
}

void TestStylesheetLoader::directivesDoNotStopTheCompiler()
{
    QByteArray css;
    QString error;
    // In Sass an @error normally ends the compilation. Here the rule after the three directives
    // must still come out, with the error text left empty.
    QVERIFY2(TStylesheetLoader::compile("@debug \"d\";\n@warn \"w\";\n@error \"e\";\n"
                                        "QLabel { color: red; }",
                                        css, error),
             qPrintable(error));
    QVERIFY(css.contains("QLabel"));
    QVERIFY(error.isEmpty());
}

void TestStylesheetLoader::compileErrorKeepsTheSheetAndIsLogged()
{
    const QString path = m_folder.filePath(QStringLiteral("broken.scss"));
    QVERIFY(writeTestFile(path, "QLabel { color: $undefined_colour; }", nullptr));
    // A sheet that can be recognised later, to show that a failed compilation leaves it alone.
    qApp->setStyleSheet(QStringLiteral("QLabel { color: blue; }"));

    TStylesheetLoader loader(1);
    // Has to be set before the file is loaded. QtTest also fails the test when the announced
    // message does not appear, so this checks the logging as well.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("broken.scss.*does not compile.*"
                                                          "Undefined variable"));
    loader.setFileName(path);
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QLabel { color: blue; }"));
}

// Differs from a compile error: a file that is not there clears the sheet that was installed
// before.
void TestStylesheetLoader::missingFileGivesNoRules()
{
    qApp->setStyleSheet(QStringLiteral("QLabel { color: blue; }"));
    TStylesheetLoader loader(1);
    loader.setFileName(m_folder.filePath(QStringLiteral("missing.scss")));
    QVERIFY(qApp->styleSheet().trimmed().isEmpty());
}

void TestStylesheetLoader::compiledTextIsReadAsUtf8()
{
    const QString path = m_folder.filePath(QStringLiteral("text.scss"));
    // The note sign is not in Latin-1, so reading the compiled bytes in that encoding would garble
    // it.
    QVERIFY(writeTestFile(path, "QLabel#greeting { qproperty-text: \"Grüße ♪\"; }", nullptr));
    TStylesheetLoader loader(1);
    loader.setFileName(path);
    QVERIFY(qApp->styleSheet().contains(QStringLiteral("Grüße ♪")));

    QLabel label;
    label.setObjectName(QStringLiteral("greeting"));
    // Applies the sheet to the label without showing it, and this is when qproperty-text sets the
    // text.
    label.ensurePolished();
    QCOMPARE(label.text(), QStringLiteral("Grüße ♪"));
}

void TestStylesheetLoader::burstOfSavesGivesOneReload()
{
    const QString path = m_folder.filePath(QStringLiteral("edited.scss"));
    QVERIFY(writeTestFile(path, "QLabel { color: #000001; }", nullptr));
    TStylesheetLoader loader(1);
    loader.setFileName(path);
    QVERIFY(qApp->styleSheet().contains(QStringLiteral("#000001")));

    // Three saves within 200 ms.
    QElapsedTimer clock;
    clock.start();
    // The quiet time counts from the last write itself, however long the
    // waits between the saves took.
    qint64 lastSave = -1;
    for (const char *colour : {"#000002", "#000003", "#000004"}) {
        // Waits between the saves but not before the first, so there are two pauses of 60 ms.
        if (lastSave >= 0)
            QTest::qWait(60);
        QVERIFY(writeTestFile(path, QByteArray("QLabel { color: ") + colour + "; }", nullptr));
        lastSave = clock.elapsed();
    }

    // Collects each of the three colours that shows up in the sheet. A reload between the saves
    // would add #000002 or #000003.
    QStringList seen;
    qint64 changedAt = -1;
    // Polls every 10 ms and gives up 3 seconds after the last save. changedAt then stays at -1,
    // but the comparison of the colours fails before it is used.
    while (clock.elapsed() < lastSave + 3000 && changedAt < 0) {
        QTest::qWait(10);
        const QString sheet = qApp->styleSheet();
        for (const char *colour : {"#000002", "#000003", "#000004"}) {
            if (sheet.contains(QLatin1String(colour)) && !seen.contains(QLatin1String(colour)))
                seen << QLatin1String(colour);
        }
        if (sheet.contains(QStringLiteral("#000004")))
            changedAt = clock.elapsed();
    }
    QCOMPARE(seen, QStringList{"#000004"});
    // The reload may come no sooner than 400 ms after the last save. The upper limit is the 3
    // seconds of the loop.
    QVERIFY2(changedAt - lastSave >= 400, qPrintable(QString::number(changedAt - lastSave)));
}

void TestStylesheetLoader::replacedFileIsWatchedAgain()
{
    const QString path = m_folder.filePath(QStringLiteral("replaced.scss"));
    QVERIFY(writeTestFile(path, "QLabel { color: #000011; }", nullptr));
    TStylesheetLoader loader(1);
    loader.setFileName(path);

    // An editor writes a new file and renames it over the old one.
    const QString saved = m_folder.filePath(QStringLiteral("replaced.scss.new"));
    QVERIFY(writeTestFile(saved, "QLabel { color: #000012; }", nullptr));
    // QFile::rename does not overwrite an existing file, so the old one has to go first.
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::rename(saved, path));
    QTRY_VERIFY_WITH_TIMEOUT(qApp->styleSheet().contains(QStringLiteral("#000012")), 3000);

    // Writes to the new file in place. A watch tied to the removed file would miss this, so the
    // second change shows that the loader follows the replacement.
    QVERIFY(writeTestFile(path, "QLabel { color: #000013; }", nullptr));
    QTRY_VERIFY_WITH_TIMEOUT(qApp->styleSheet().contains(QStringLiteral("#000013")), 3000);
}

void TestStylesheetLoader::sourceFileName_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("fileName");

    QTest::newRow("no option") << "" << ":/styles/common_main.css";
    QTest::newRow("relative name") << "file:///option.scss" << "option.scss";
    QTest::newRow("absolute name") << "file:///" + m_folder.filePath(QStringLiteral("option.scss"))
                                   << m_folder.filePath(QStringLiteral("option.scss"));
    QTest::newRow("a sheet installed before") << "QLabel { color: red; }"
                                              << ":/styles/common_main.css";
}

// The toolkit's -stylesheet option leaves "file:///" and the name given as
// the application's sheet.
void TestStylesheetLoader::sourceFileName()
{
    QFETCH(QString, option);
    QFETCH(QString, fileName);

    QVERIFY(writeTestFile(m_folder.filePath(QStringLiteral("option.scss")),
                          "QLabel { color: red; }", nullptr));
    const QString saved = QDir::currentPath();
    // The relative name "option.scss" is found only from this folder. The directory counts for the
    // whole process, so the old one is set again at the end.
    QDir::setCurrent(m_folder.path());
    qApp->setStyleSheet(option);
    QCOMPARE(TStylesheetLoader::sourceFileName(), fileName);
    QDir::setCurrent(saved);
}

KORVEL_TEST_MAIN(TestStylesheetLoader)
#include "tst_stylesheetloader.moc"
