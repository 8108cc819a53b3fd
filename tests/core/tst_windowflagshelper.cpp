/*
 * Checks how TWindowFlagsHelper turns Qt window flags into a numeric style mask and what it does
 * to a widget on show. One table tests the pure mapping through styleMaskFor(); the other cases
 * attach a helper to a widget before show(), wait until the window is exposed and then read
 * styleMask(), where -1 means that no mask was applied. Transient parents of dialogs are checked
 * in the same way.
 */
#include "core/windowflagshelper.h"
#include "support/testregistry.h"

#include <QDialog>
#include <QTest>
#include <QWindow>

class TestWindowFlagsHelper : public QObject
{
    Q_OBJECT

private slots:
    void styleMask_data();
    void styleMask();
    void noFlagsNoFilter();
    void appliedOnEveryShowOnlyWhenChanged();
    void dialogsAreAttachedToTheirNearestWindow_data();
    void dialogsAreAttachedToTheirNearestWindow();
    void childWidgetsAreLeftAlone();
};

using Flags = Qt::WindowFlags;

void TestWindowFlagsHelper::styleMask_data()
{
    QTest::addColumn<Flags>("flags");
    QTest::addColumn<int>("mask");

    // CustomizeWindowHint makes the single hints count: taking away the close button lowers the
    // mask from 11 to 9. Without it, as in the two plain window rows, the title hint changes
    // nothing and the mask stays 15.
    const Flags navigator = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint
        | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
    QTest::newRow("course navigator") << navigator << 11;
    QTest::newRow("setup wizard") << (navigator & ~Flags(Qt::WindowCloseButtonHint)) << 9;
    QTest::newRow("window, whatever its hints") << Flags(Qt::Window | Qt::WindowTitleHint) << 15;
    QTest::newRow("plain window") << Flags(Qt::Window) << 15;
    QTest::newRow("dialog") << Flags(Qt::Dialog) << 11;
    QTest::newRow("tool") << Flags(Qt::Tool) << 31;
    QTest::newRow("customised tool with a title")
        << Flags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) << 17;
    QTest::newRow("customised window, all hints")
        << Flags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                 | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                 | Qt::WindowMaximizeButtonHint)
        << 15;
    QTest::newRow("customised dialog, no hints") << Flags(Qt::Dialog | Qt::CustomizeWindowHint) << 0;
    QTest::newRow("popup") << Flags(Qt::Popup) << 0;
    QTest::newRow("tool tip") << Flags(Qt::ToolTip) << 0;
    QTest::newRow("splash screen") << Flags(Qt::SplashScreen) << 0;
    QTest::newRow("frameless dialog") << Flags(Qt::Dialog | Qt::FramelessWindowHint) << 0;
    QTest::newRow("frameless tool") << Flags(Qt::Tool | Qt::FramelessWindowHint) << 0;
}

void TestWindowFlagsHelper::styleMask()
{
    QFETCH(Flags, flags);
    QFETCH(int, mask);
    QCOMPARE(TWindowFlagsHelper::styleMaskFor(flags), mask);
}

void TestWindowFlagsHelper::noFlagsNoFilter()
{
    QWidget window;
    auto *helper = new TWindowFlagsHelper(&window, Qt::WindowFlags());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(helper->styleMask(), -1);
}

void TestWindowFlagsHelper::appliedOnEveryShowOnlyWhenChanged()
{
    QWidget window;
    auto *helper = new TWindowFlagsHelper(&window, Qt::Window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(helper->styleMask(), 15);
    // The counter moves when a new mask is set, not at each show: hiding and showing with the same
    // flags leaves it at 1.
    QCOMPARE(helper->styleMaskChanges(), 1);
    window.hide();
    window.show();
    QCOMPARE(helper->styleMaskChanges(), 1);
}

void TestWindowFlagsHelper::dialogsAreAttachedToTheirNearestWindow_data()
{
    QTest::addColumn<Flags>("flags");
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("withParent");

    QTest::newRow("dialog") << Flags(Qt::Dialog) << 11 << true;
    QTest::newRow("frameless dialog") << Flags(Qt::Dialog | Qt::FramelessWindowHint) << 0 << true;
    QTest::newRow("tool") << Flags(Qt::Tool) << 31 << true;
    QTest::newRow("dialog without any window above") << Flags(Qt::Dialog) << 11 << false;
}

void TestWindowFlagsHelper::dialogsAreAttachedToTheirNearestWindow()
{
    QFETCH(Flags, flags);
    QFETCH(int, mask);
    QFETCH(bool, withParent);

    QWidget owner;
    // The panel is a plain child, not a window, so the transient parent has to be found by going
    // up from it to the owner. The owner is shown first because windowHandle() is null until the
    // native window exists.
    auto *panel = new QWidget(&owner);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    // Declared after the owner, so it is destroyed before it; the other way round the panel would
    // delete this stack object as its child.
    QWidget dialog(withParent ? panel : nullptr, flags);
    auto *helper = new TWindowFlagsHelper(&dialog, flags);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(helper->styleMask(), mask);
    QCOMPARE(dialog.windowHandle()->transientParent(),
             withParent ? owner.windowHandle() : nullptr);
}

void TestWindowFlagsHelper::childWidgetsAreLeftAlone()
{
    QWidget window;
    auto *child = new QWidget(&window);
    // The flags would give 11 for a window, but this widget lies inside one, so the mask stays -1.
    auto *helper = new TWindowFlagsHelper(child, Qt::Dialog);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(helper->styleMask(), -1);
}

KORVEL_TEST_MAIN(TestWindowFlagsHelper)
#include "tst_windowflagshelper.moc"
