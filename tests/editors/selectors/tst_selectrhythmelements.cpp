/*
 * Tests the check-box selector for rhythm elements and the button pad that shows the same
 * elements. Elements are known by number, which selects the box, its label, its picture resource
 * and the tab it lies on. Boxes 7 and 10 exclude each other unless the coupling is switched off,
 * and the data rows describe their state in a four-character code. The picture test at two pixel
 * ratios needs a fresh application for each, so the program starts itself again with an
 * environment variable set, and runTest() then prints picture widths instead of running the tests.
 */
#include "core/formutilities.h"
#include "editors/selectors/selectrhythmelements.h"
#include "editors/selectors/selectrhythmelementsbtn.h"
#include "support/testregistry.h"
#include "theory/catalogues/rhythmelementcodes.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTextStream>

namespace {

// Set only for the child runs. Its presence is what counts, not its value.
constexpr char ratioProbeVariable[] = "KORVEL_RHYTHM_ELEMENTS_RATIO_PROBE";

QString picturePath(int element, const QString &suffix)
{
    return QStringLiteral(":/topics/v_rhyele/element_%1%2.png").arg(element).arg(suffix);
}

// The child run of the ratio test: the window's ratio and the pixel widths
// of a few labels' pictures once the selector is shown.
int printPictureWidths(int argc, char *argv[])
{
    // The child run never reaches the application object in runTest(), so it creates its own.
    QApplication application(argc, argv);
    TSelectRhythmElements selector;
    selector.show();
    // The pictures are loaded on showing, so widths read earlier would be 0. The exit code 1 makes
    // the parent test fail.
    if (!QTest::qWaitForWindowExposed(&selector))
        return 1;
    QTextStream out(stdout);
    // One line of numbers separated by spaces, the ratio first. The parent compares the text as a
    // whole, so the order and the element list must match those used there.
    out << devicePixelRatioOf(&selector);
    for (int element : {0, 9, 45})
        out << ' ' << selector.elementLabel(element)->pixmap(Qt::ReturnByValue).width();
    out << '\n';
    return 0;
}

// States of boxes 7 and 10 written as two characters each: checked or not
// ("x"/"-"), enabled or not ("e"/"d").
QString tripletState(const TSelectRhythmElements &selector)
{
    // Box 7 comes first, then box 10: "xe-d" means 7 is checked and enabled while 10 is unchecked
    // and disabled.
    QString state;
    for (int element : {7, 10}) {
        state += selector.isChecked(element) ? QLatin1Char('x') : QLatin1Char('-');
        // A label must be enabled exactly when its box is. If they differ, the returned text
        // matches no expected state, so the comparison fails and shows the reason.
        const bool enabled = selector.elementBox(element)->isEnabled();
        if (enabled != selector.elementLabel(element)->isEnabled())
            return QStringLiteral("label differs from box");
        state += enabled ? QLatin1Char('e') : QLatin1Char('d');
    }
    return state;
}

// Clicks a box as a user would, first bringing its tab to the front, because a box on the hidden
// tab cannot be clicked. Simple elements are on tab 0, the others on tab 1.
void clickBox(TSelectRhythmElements &selector, int element)
{
    selector.findChild<QTabWidget *>(QStringLiteral("tabWidget"))
        ->setCurrentIndex(rhythmElementIsSimple(element) ? 0 : 1);
    QCheckBox *box = selector.elementBox(element);
    // The box's half height is used for both coordinates, which hits the square indicator at the
    // left edge however wide the box is.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->height() / 2, box->height() / 2));
}

} // namespace

// The rhythm element selectors: the check boxes with their triplet
// coupling, counts and pictures at either pixel ratio, and the answer pad.
class TestSelectRhythmElements : public QObject
{
    Q_OBJECT

private slots:
    void tripletCoupling_data();
    void tripletCoupling();
    void clickEmitsTheBoxNumber_data();
    void clickEmitsTheBoxNumber();
    void checksOutsideTheTableAreIgnored();
    void countsFollowTheKindOfTime();
    void picturesArePresentAndLoadedOnFirstShow();
    void denseScreenShowsDoubleResolutionPictures();
    void padButtonsFormOneExclusiveGroup();
};

void TestSelectRhythmElements::tripletCoupling_data()
{
    QTest::addColumn<QList<int>>("loaded");
    QTest::addColumn<bool>("couplingOff");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("state");
    QTest::newRow("nothing loaded, nothing clicked") << QList<int>() << false << QList<int>() << "-e-e";
    QTest::newRow("triplet clicked") << QList<int>() << false << QList<int>{7} << "xe-d";
    QTest::newRow("quavers clicked") << QList<int>() << false << QList<int>{10} << "-dxe";
    // The first click disables box 10, and the second clears box 7 and has to enable box 10 again.
    QTest::newRow("triplet cleared again") << QList<int>() << false << QList<int>{7, 7} << "-e-e";
    // A loaded pair stays until a click: then the triplet wins.
    QTest::newRow("both loaded") << QList<int>{7, 10} << false << QList<int>() << "xexe";
    // Box 3 is not one of the pair, yet clicking it applies the coupling: 7 stays checked, while
    // 10 is unchecked and disabled.
    QTest::newRow("both loaded, any click") << QList<int>{7, 10} << false << QList<int>{3} << "xe-d";
    // With the coupling off, neither the clicks on the pair nor the one on box 3 change the other
    // box.
    QTest::newRow("coupling off") << QList<int>() << true << QList<int>{7, 10, 3} << "xexe";
}

void TestSelectRhythmElements::tripletCoupling()
{
    QFETCH(QList<int>, loaded);
    QFETCH(bool, couplingOff);
    QFETCH(QList<int>, clicks);
    QFETCH(QString, state);
    TSelectRhythmElements selector;
    selector.show();
    // Set before loading and clicking, so the whole sequence runs under one rule. Loading goes
    // through setChecked(), which does not apply the coupling.
    selector.setNoTripletCoupling(couplingOff);
    for (int element : loaded)
        selector.setChecked(element, true);
    for (int element : clicks)
        clickBox(selector, element);
    QCOMPARE(tripletState(selector), state);
}

void TestSelectRhythmElements::clickEmitsTheBoxNumber_data()
{
    QTest::addColumn<int>("element");
    QTest::newRow("3") << 3;
    QTest::newRow("45") << 45;
    QTest::newRow("10") << 10;
    QTest::newRow("0") << 0;
}

void TestSelectRhythmElements::clickEmitsTheBoxNumber()
{
    QFETCH(int, element);
    TSelectRhythmElements selector;
    selector.show();
    // Watches from before the first click. The signal is expected for checking and for clearing,
    // so two clicks give two signals with the same number.
    QSignalSpy clicked(&selector, &TSelectRhythmElements::customElementClicked);
    clickBox(selector, element);
    QVERIFY(selector.isChecked(element));
    clickBox(selector, element);
    QVERIFY(!selector.isChecked(element));
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.at(0).at(0).toInt(), element);
    QCOMPARE(clicked.at(1).at(0).toInt(), element);
}

void TestSelectRhythmElements::checksOutsideTheTableAreIgnored()
{
    TSelectRhythmElements selector;
    QSignalSpy clicked(&selector, &TSelectRhythmElements::customElementClicked);
    // 51 is one past the last element, 50, and -1 is before the first. Setting either must do
    // nothing, and asking for it must answer false.
    selector.setChecked(51, true);
    selector.setChecked(-1, true);
    QVERIFY(!selector.isChecked(51));
    QVERIFY(!selector.isChecked(-1));
    QCOMPARE(selector.simpleCheckedCount() + selector.compoundCheckedCount(), 0);
    selector.setChecked(10, true);
    // Checking a valid box by code sends no signal; it is reserved for clicks.
    QCOMPARE(clicked.count(), 0);
    // No text is shown beside the pictures.
    QVERIFY(selector.elementBox(12)->text().isEmpty());
    QVERIFY(selector.elementLabel(12)->text().isEmpty());
}

void TestSelectRhythmElements::countsFollowTheKindOfTime()
{
    TSelectRhythmElements selector;
    selector.setChecked(10, true);
    QCOMPARE(selector.simpleCheckedCount(), 0);
    QCOMPARE(selector.compoundCheckedCount(), 1);
    // Of these seven, four count as simple and three join box 10 as compound, which gives four of
    // each.
    for (int element : {0, 9, 26, 33, 25, 34, 50})
        selector.setChecked(element, true);
    QCOMPARE(selector.simpleCheckedCount(), 4);
    QCOMPARE(selector.compoundCheckedCount(), 4);
}

void TestSelectRhythmElements::picturesArePresentAndLoadedOnFirstShow()
{
    // Checks the files themselves before any widget, so a missing picture is reported by its path.
    for (int element = 0; element < RhythmElementCount; ++element) {
        for (const QString &suffix : {QString(), QStringLiteral("@2x")})
            QVERIFY2(QFile::exists(picturePath(element, suffix)),
                     qPrintable(picturePath(element, suffix)));
    }
    // One height for all, the double copy twice the plain one.
    const QImage plain(picturePath(0, QString()));
    for (int element = 0; element < RhythmElementCount; ++element) {
        const QImage picture(picturePath(element, QString()));
        const QImage dense(picturePath(element, QStringLiteral("@2x")));
        QCOMPARE(picture.height(), plain.height());
        // Image sizes are in pixels here, so the double copy of a 40 by 30 picture has to be 80 by
        // 60.
        QCOMPARE(dense.size(), picture.size() * 2);
    }

    TSelectRhythmElements selector;
    // No picture is loaded before the first show.
    QVERIFY(selector.elementLabel(45)->pixmap(Qt::ReturnByValue).isNull());
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    // The comparison with the plain pictures below holds only at ratio 1.
    QCOMPARE(devicePixelRatioOf(&selector), 1.0);
    for (int element = 0; element < RhythmElementCount; ++element) {
        const QPixmap shown = selector.elementLabel(element)->pixmap(Qt::ReturnByValue);
        // QImage's comparison also takes the pixel format into account, so both sides are
        // converted to the same one first.
        QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 QImage(picturePath(element, QString()))
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}

void TestSelectRhythmElements::denseScreenShowsDoubleResolutionPictures()
{
    // A window's ratio is fixed when the application starts: each ratio
    // runs in a child process of this test.
    QStringList widths;
    for (const char *factor : {"1", "2"}) {
        QProcess child;
        // Starts from the parent's environment, so the child keeps its other settings, and adds
        // two variables: one selects the width-printing run, the other sets the scale Qt reads at
        // startup.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(ratioProbeVariable), QStringLiteral("1"));
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QLatin1String(factor));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), TTestRegistry::childArguments());
        // Waits at most 60 seconds for each child.
        QVERIFY(child.waitForFinished(60000));
        QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
        // simplified() removes the line end, which leaves text that can be compared with the
        // joined lists below.
        widths << QString::fromLatin1(child.readAllStandardOutput()).simplified();
    }
    // The expected line has the same form as the child's output: the ratio, then the widths of
    // elements 0, 9 and 45, from the plain files for 1 and from the double ones for 2.
    QStringList plain{QStringLiteral("1")};
    QStringList dense{QStringLiteral("2")};
    for (int element : {0, 9, 45}) {
        plain << QString::number(QImage(picturePath(element, QString())).width());
        dense << QString::number(QImage(picturePath(element, QStringLiteral("@2x"))).width());
    }
    QCOMPARE(widths.at(0), plain.join(' '));
    QCOMPARE(widths.at(1), dense.join(' '));
}

void TestSelectRhythmElements::padButtonsFormOneExclusiveGroup()
{
    TSelectRhythmElementsBtn pad;
    pad.show();
    QVERIFY(pad.isSimpleShown());
    QSignalSpy clicked(&pad, &TSelectRhythmElementsBtn::elementClicked);
    for (int element = 0; element < RhythmElementCount; ++element) {
        QAbstractButton *button = pad.elementButton(element);
        QVERIFY(button->text().isEmpty());
        QVERIFY(!button->icon().isNull());
        QVERIFY(button->isCheckable());
        // A click on the pad must not take the keyboard focus away from another widget.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        // The picture's size, shrunk to fit 100 by 100.
        QSize expected = QImage(picturePath(element, QString())).size();
        // The proportions are kept: 200 by 50 would become 100 by 25. A picture that already fits
        // is not enlarged.
        if (expected.width() > 100 || expected.height() > 100)
            expected.scale(100, 100, Qt::KeepAspectRatio);
        QCOMPARE(button->iconSize(), expected);
    }
    // Button 8 is disabled from the start, and a click on it sends nothing until it is enabled.
    QVERIFY(!pad.elementButton(8)->isEnabled());
    QTest::mouseClick(pad.elementButton(8), Qt::LeftButton);
    QCOMPARE(clicked.count(), 0);
    pad.setElementEnabled(8, true);
    QTest::mouseClick(pad.elementButton(8), Qt::LeftButton);
    QTest::mouseClick(pad.elementButton(2), Qt::LeftButton);
    // The checked button clicked again stays checked and is told again.
    QTest::mouseClick(pad.elementButton(2), Qt::LeftButton);
    // One signal for button 8 and two for button 2; the click on the disabled button added none.
    QCOMPARE(clicked.count(), 3);
    QCOMPARE(clicked.at(2).at(0).toInt(), 2);
    QVERIFY(pad.elementButton(2)->isChecked());
    QVERIFY(!pad.elementButton(8)->isChecked());

    // Leaves no button checked, although clicking the checked button of the group cannot do that.
    pad.uncheckAll();
    for (int element = 0; element < RhythmElementCount; ++element)
        QVERIFY(!pad.elementButton(element)->isChecked());
    // Setting by code keeps the group exclusive too: checking 6 clears 5.
    pad.setChecked(5);
    pad.setChecked(6);
    QVERIFY(!pad.elementButton(5)->isChecked());
    QVERIFY(pad.elementButton(6)->isChecked());
    // Numbers outside the table are ignored, so button 6 keeps its check. The count of 3 shows
    // that none of the calls since the clicks sent a signal.
    pad.setChecked(60);
    pad.setElementEnabled(-1, false);
    QVERIFY(pad.elementButton(6)->isChecked());
    QCOMPARE(clicked.count(), 3);

    // Button 45 belongs to the compound elements, so that side must be showing before it can be
    // clicked.
    pad.setSimple(false);
    QVERIFY(!pad.isSimpleShown());
    QTest::mouseClick(pad.elementButton(45), Qt::LeftButton);
    QCOMPARE(clicked.last().at(0).toInt(), 45);
}

static int runTest(int argc, char *argv[])
{
    // Has to come first. A child run that went on to the tests would start children of its own.
    if (qEnvironmentVariableIsSet(ratioProbeVariable))
        return printPictureWidths(argc, argv);
    QApplication application(argc, argv);
    TestSelectRhythmElements test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

KORVEL_TEST_MAIN_FUNCTION(runTest)

#include "tst_selectrhythmelements.moc"
