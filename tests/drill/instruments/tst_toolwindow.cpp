#include "drill/instruments/toolwindow.h"
#include "support/testregistry.h"

#include <QTest>

namespace {

constexpr Qt::WindowFlags kToolFlags = Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint;

// A main window as the application shell has it: every window-state change
// walks the tool windows.
class MainWindow : public QWidget
{
public:
    MainWindow() { resize(400, 300); }

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::WindowStateChange)
            followMainWindowState(this);
        QWidget::changeEvent(event);
    }
};

} // namespace

// The instrument tool window's shown flag and the main window's walk over
// the tool windows when it is minimised and restored.
class TestToolWindow : public QObject
{
    Q_OBJECT

private slots:
    void setShownStoresTheFlagAndTheVisibility();
    void minimiseAndRestoreBringBackTheShownWindows();
};

void TestToolWindow::setShownStoresTheFlagAndTheVisibility()
{
    MainWindow main;
    TToolWindow window(&main, kToolFlags);
    QVERIFY(!window.isShown());
    QCOMPARE(window.frameShape(), QFrame::NoFrame);
    window.setShown(true);
    QVERIFY(window.isShown());
    QVERIFY(window.isVisible());
    window.setShown(false);
    QVERIFY(!window.isShown());
    QVERIFY(!window.isVisible());
}

void TestToolWindow::minimiseAndRestoreBringBackTheShownWindows()
{
    MainWindow main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    TToolWindow shown(&main, kToolFlags);
    TToolWindow hiddenAgain(&main, kToolFlags);
    TToolWindow visibleOnly(&main, kToolFlags);
    shown.setShown(true);
    hiddenAgain.setShown(true);
    hiddenAgain.setShown(false);
    // Made visible without the flag: the next state change hides it.
    visibleOnly.setVisible(true);

    main.setWindowState(Qt::WindowMinimized);
    QVERIFY(!shown.isVisible());
    QVERIFY(!hiddenAgain.isVisible());
    QVERIFY(!visibleOnly.isVisible());
    QVERIFY(shown.isShown());

    main.setWindowState(Qt::WindowNoState);
    QVERIFY(shown.isVisible());
    QVERIFY(!hiddenAgain.isVisible());
    QVERIFY(!visibleOnly.isVisible());
}

KORVEL_TEST_MAIN(TestToolWindow)
#include "tst_toolwindow.moc"
