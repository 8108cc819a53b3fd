#include "core/base/taskresult.h"
#include "drill/form/drillform.h"
#include "drill/instruments/toolwindow.h"
#include "support/anchoreddrillform.h"
#include "support/drillformfixture.h"
#include "support/sampledrill.h"
#include "support/sampledrillform.h"
#include "support/sampletopic.h"
#include "support/testglobal.h"
#include "support/testregistry.h"

#include <QMainWindow>
#include <QScreen>
#include <QStatusBar>
#include <QTest>

// Where a drill form stands: inside its anchor with 20-pixel margins, in the
// room beside the side controller window and above the bottom one, at least
// at its minimum size and never above or left of the anchor's screen; the
// compact and large layouts of the comparison forms and the result window.
//
// The test platform's screen is 800 x 600 and gives every window a frame of
// 2 pixels a side, so a frame is 4 pixels wider and higher than its window.
class TestDrillFormPlacement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void placement_data();
    void placement();
    void noAnchorLeavesTheFormWhereItIs();
    void layoutModes();
    void resultWindowInsideTheAnchor();
    void controllerWindowsMoveOnlyAPlacedForm();
    void bottomWindowSitsAtTheScreensFoot();
    void bottomWindowLeavesTheStatusBarInView_data();
    void bottomWindowLeavesTheStatusBarInView();
};

namespace {

const QRect screenRect(0, 0, 800, 600);
const QRect anchorRect(50, 40, 700, 500);
constexpr int frameMargin = 2;

TTestGlobal<SampleTopic> placedTopic(__FILE__, 934, "V_SAMPLEPLACED");

// A shown tool window of the given size, as the instruments are.
class ControllerWindow : public QWidget
{
public:
    explicit ControllerWindow(const QSize &size) : QWidget(nullptr, Qt::Tool)
    {
        setFixedSize(size);
        show();
    }
};

} // namespace

void TestDrillFormPlacement::initTestCase()
{
    placedTopic->makesForms = true;
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), screenRect);
}

void TestDrillFormPlacement::placement_data()
{
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<int>("topicNum");
    QTest::addColumn<QSize>("preferred");
    QTest::addColumn<QSize>("bottom");
    QTest::addColumn<QSize>("side");
    QTest::addColumn<QRect>("form");
    QTest::addColumn<QPoint>("bottomAt");
    QTest::addColumn<QPoint>("sideAt");

    const QSize none;
    const QPoint nowhere;
    // Room: 660 wide from x 70, 460 high from y 60 (bottom limit 519).
    QTest::newRow("alone, centred in the anchor")
        << anchorRect << 900 << QSize(560, 200) << none << none << QRect(118, 188, 560, 200)
        << nowhere << nowhere;
    QTest::newRow("natural size") << anchorRect << 900 << QSize(-1, -1) << none << none
                                  << QRect(151, 228, 493, 119) << nowhere << nowhere;
    // The piano's frame (404 x 104) stands centred at the screen's foot,
    // top 475; the room ends 20 pixels above it.
    QTest::newRow("above a bottom window")
        << anchorRect << 900 << QSize(560, 200) << QSize(400, 100) << none
        << QRect(118, 156, 560, 200) << QPoint(198, 475) << nowhere;
    QTest::newRow("tall form ends above the bottom window")
        << anchorRect << 900 << QSize(560, 420) << QSize(400, 100) << none
        << QRect(118, 55, 560, 396) << QPoint(198, 475) << nowhere;
    // The ladder's frame (104 x 304) and 20 pixels are kept on the left.
    QTest::newRow("beside a side window")
        << anchorRect << 900 << QSize(560, 200) << none << QSize(100, 300)
        << QRect(192, 188, 536, 200) << nowhere << QPoint(66, 188);
    QTest::newRow("topic 113 centres the side window")
        << anchorRect << 113 << QSize(560, 200) << none << QSize(100, 300)
        << QRect(192, 188, 536, 200) << nowhere << QPoint(66, 136);
    QTest::newRow("side window kept above the room's end")
        << anchorRect << 900 << QSize(560, 420) << none << QSize(100, 440)
        << QRect(192, 78, 536, 420) << nowhere << QPoint(66, 75);
    // The form's minimum size (493 x 119) is larger than the room.
    QTest::newRow("minimum size over the room")
        << QRect(10, 10, 400, 150) << 900 << QSize(300, 80) << none << none
        << QRect(0, 24, 493, 119) << nowhere << nowhere;
    QTest::newRow("never above the screen")
        << QRect(10, 5, 400, 100) << 900 << QSize(300, 80) << none << none
        << QRect(0, 0, 493, 119) << nowhere << nowhere;
}

void TestDrillFormPlacement::placement()
{
    QFETCH(QRect, anchor);
    QFETCH(int, topicNum);
    QFETCH(QSize, preferred);
    QFETCH(QSize, bottom);
    QFETCH(QSize, side);
    QFETCH(QRect, form);
    QFETCH(QPoint, bottomAt);
    QFETCH(QPoint, sideAt);

    SampleTopic topic(topicNum, nullptr);
    AnchoredDrillForm anchored(topic, anchor);
    SampleDrillForm &drillForm = anchored.form;
    drillForm.setPreferredSize(preferred.width(), preferred.height());
    QVERIFY(anchored.showForm());

    std::unique_ptr<ControllerWindow> bottomWindow;
    std::unique_ptr<ControllerWindow> sideWindow;
    if (bottom.isValid()) {
        bottomWindow = std::make_unique<ControllerWindow>(bottom);
        drillForm.setBottomControllerWindow(bottomWindow.get(), true);
    }
    if (side.isValid()) {
        sideWindow = std::make_unique<ControllerWindow>(side);
        drillForm.setSideControllerWindow(sideWindow.get());
    }
    drillForm.positionForm();
    QCOMPARE(drillForm.geometry(), form);
    QVERIFY(screenRect.contains(drillForm.geometry().topLeft()));
    // Placing again changes nothing: the frame is not added to the size.
    drillForm.positionForm();
    QCOMPARE(drillForm.geometry(), form);
    const QRect frame = drillForm.frameGeometry();
    if (bottomWindow) {
        QCOMPARE(bottomWindow->frameGeometry().topLeft(), bottomAt);
        QVERIFY(frame.bottom() < bottomWindow->frameGeometry().top() - 20);
    }
    if (sideWindow) {
        QCOMPARE(sideWindow->frameGeometry().topLeft(), sideAt);
        QCOMPARE(frame.left() - sideWindow->frameGeometry().right() - 1, 20);
    }
}

void TestDrillFormPlacement::noAnchorLeavesTheFormWhereItIs()
{
    SampleDrill drill(&*placedTopic, nullptr);
    drill.expandResultForm = true;
    SampleDrillForm drillForm(&drill, nullptr);
    const QRect where(30, 30, 520, 150);
    drillForm.setGeometry(where);
    drillForm.show();
    drillForm.placeForm(600, 300);
    QCOMPARE(drillForm.geometry(), where);

    // An anchor that was destroyed counts as none.
    auto *anchor = new QWidget;
    anchor->setGeometry(anchorRect);
    drillForm.setAnchorWidget(anchor);
    delete anchor;
    drillForm.positionForm();
    QCOMPARE(drillForm.geometry(), where);
    QWidget result;
    result.setGeometry(5, 5, 100, 100);
    drillForm.placeResultWindow(&result);
    QCOMPARE(result.geometry(), QRect(5, 5, 100, 100));
}

void TestDrillFormPlacement::layoutModes()
{
    AnchoredDrillForm anchored(placedTopic, anchorRect);
    SampleDrill &drill = anchored.drill;
    SampleDrillForm &drillForm = anchored.form;
    QVERIFY(anchored.showForm());

    // The first switch to compact remembers no size: the strip has the
    // natural width and the compact height.
    drillForm.setLayoutMode(1, true, 220);
    QVERIFY(!drill.expandDrillForm);
    QCOMPARE(drillForm.geometry(), QRect(151, 178, 493, 220));
    drillForm.setLayoutMode(1, true, 300);
    QCOMPARE(drillForm.geometry(), QRect(151, 178, 493, 220));
    // Large: at least 1120 x 800, shrunk to the room.
    drillForm.setLayoutMode(0, false, 220);
    QVERIFY(drill.expandDrillForm);
    QCOMPARE(drillForm.geometry(), QRect(68, 58, 660, 460));

    // Once large, compact remembers the large size for the way back.
    drillForm.resize(600, 300);
    drillForm.setLayoutMode(1, true, 220);
    QCOMPARE(drillForm.height(), 220);
    drillForm.setLayoutMode(2, false, 220);
    QCOMPARE(drillForm.size(), QSize(600, 300));
}

void TestDrillFormPlacement::resultWindowInsideTheAnchor()
{
    AnchoredDrillForm anchored(placedTopic, anchorRect);
    SampleDrill &drill = anchored.drill;
    SampleDrillForm &drillForm = anchored.form;

    QWidget result;
    result.show();
    QVERIFY(QTest::qWaitForWindowExposed(&result));
    const QRect before = result.frameGeometry();
    drillForm.placeResultWindow(&result);
    QCOMPARE(result.frameGeometry(), before);

    drill.expandResultForm = true;
    drillForm.placeResultWindow(&result);
    QCOMPARE(result.frameGeometry(), QRect(70, 60, 660, 460));

    drillForm.fitResultWindow(&result, QSize(400, 300));
    QCOMPARE(result.size(), QSize(400, 300));
    QVERIFY(anchorRect.contains(result.frameGeometry()));
}

void TestDrillFormPlacement::controllerWindowsMoveOnlyAPlacedForm()
{
    DrillFormFixture fixture(placedTopic);
    TTaskResult result;
    QVERIFY(fixture.runner.run(result));
    SampleDrillForm *drillForm = fixture.form();
    QVERIFY(drillForm->isPlaced());
    ControllerWindow piano(QSize(600, 150));
    drillForm->setBottomControllerWindow(&piano, true);
    QVERIFY(drillForm->frameGeometry().bottom() < piano.frameGeometry().top() - 20);
    ControllerWindow ladder(QSize(80, 200));
    drillForm->setSideControllerWindow(&ladder);
    QCOMPARE(drillForm->frameGeometry().left() - ladder.frameGeometry().right() - 1, 20);
    drillForm->clearControllerWindows();
    const QRect alone = drillForm->geometry();

    // A new anchor: nothing moves until the next question places the form.
    drillForm->setAnchorWidget(&fixture.anchor);
    drillForm->setBottomControllerWindow(&piano, true);
    QCOMPARE(drillForm->geometry(), alone);
}

void TestDrillFormPlacement::bottomWindowSitsAtTheScreensFoot()
{
    ControllerWindow guitar(QSize(700, 120));
    const int top = placeAtScreenBottom(&guitar);
    QCOMPARE(top, 599 - 20 - (120 + 2 * frameMargin));
    QCOMPARE(guitar.frameGeometry(), QRect(48, top, 704, 124));
}

void TestDrillFormPlacement::bottomWindowLeavesTheStatusBarInView_data()
{
    QTest::addColumn<QRect>("mainWindow");
    QTest::addColumn<int>("top");
    // The main window over the whole screen: its status bar (21 pixels
    // high here) at the screen's foot, the piano 20 pixels above it.
    QTest::newRow("main window filling the screen")
        << QRect(2, 2, 796, 596) << 598 - 21 - 20 - 124;
    // A bar higher than the piano at the screen's foot stays clear of it.
    QTest::newRow("main window in the upper half") << QRect(2, 2, 796, 300) << 599 - 20 - 124;
}

void TestDrillFormPlacement::bottomWindowLeavesTheStatusBarInView()
{
    QFETCH(QRect, mainWindow);
    QFETCH(int, top);
    QMainWindow main;
    main.statusBar()->showMessage(QStringLiteral("Copyright"));
    main.statusBar()->setFixedHeight(21);
    main.setGeometry(mainWindow);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QWidget piano(&main, Qt::Tool);
    piano.setFixedSize(700, 120);
    piano.show();
    QCOMPARE(placeAtScreenBottom(&piano), top);
    QCOMPARE(piano.frameGeometry().top(), top);
    const QRect bar(main.statusBar()->mapToGlobal(QPoint(0, 0)), main.statusBar()->size());
    QVERIFY(!piano.frameGeometry().intersects(bar));
}

KORVEL_TEST_MAIN(TestDrillFormPlacement)
#include "tst_drillformplacement.moc"
