#include "app/korvelmain.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "support/messageboxrecorder.h"
#include "support/temporaryhome.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QScreen>
#include <QSplashScreen>
#include <QStatusBar>
#include <QWizard>
#include <QtTest>

#include <functional>

namespace {

// A start-up with its data load takes a while under the sanitizers.
constexpr int screensTimeoutMs = 180000;

// Pictures for people to look at, in the build folder's screenshots.
QString screenshotPath(const QString &name)
{
    QDir folder(QCoreApplication::applicationDirPath());
    folder.cdUp();
    folder.mkpath(QStringLiteral("screenshots"));
    return folder.filePath(QStringLiteral("screenshots/") + name);
}

// Runs check on every tick of the event loop until it returns true or the
// time is up; the timer goes with it.
void whileRunning(const std::function<bool()> &check)
{
    auto *timer = new QTimer;
    timer->setInterval(20);
    auto *clock = new QElapsedTimer;
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, check] {
        if (check() || clock->elapsed() > screensTimeoutMs) {
            timer->stop();
            timer->deleteLater();
            delete clock;
        }
    });
    timer->start();
}

} // namespace

// The main window under Xvfb with a fresh home, the user's settings file and
// a local database extracted from the seed: pictures of the splash screen
// and of the window with its status bar after a login without security.
// Under the offscreen platform the pictures are skipped.
class TestKorvelMainScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void mainWindowOnScreen();

private:
    TemporaryHome m_home;
};

void TestKorvelMainScreens::initTestCase()
{
    QVERIFY(m_home.isValid());
    TProgramSettings::instance()->setApplication(1);
    QSettings ini(TProgramSettings::instance()->userIniFilePath(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("program/programRunOnce"), false);
    ini.sync();
    QCOMPARE(ini.status(), QSettings::NoError);
}

void TestKorvelMainScreens::mainWindowOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("The pictures are taken on a real X screen (the Xvfb run).");
    TMessageBoxRecorder boxes;
    QImage splash;
    QString splashMessage;
    whileRunning([&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *screen = qobject_cast<QSplashScreen *>(widget);
            if (screen && screen->isVisible() && !screen->message().isEmpty()) {
                splash = screen->grab().toImage();
                splashMessage = screen->message();
                return true;
            }
        }
        return false;
    });
    whileRunning([] {
        auto *wizard = qobject_cast<QWizard *>(QApplication::activeModalWidget());
        if (!wizard)
            return false;
        // No choice is made; the window then logs in without security.
        TProgramSettings::instance()->SECURITY_LEVEL = 0;
        wizard->hide();
        return true;
    });

    TKorvelMain window(1);
    QTRY_VERIFY_WITH_TIMEOUT(window.isLoginComplete(), screensTimeoutMs);
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QVERIFY(!splash.isNull());
    QVERIFY(!splashMessage.isEmpty());
    QVERIFY(splash.save(screenshotPath(QStringLiteral("korvelmain-splash.png"))));

    QVERIFY(window.isMaximized());
    QCOMPARE(window.pos(), QPoint(0, 0));
    // Xvfb has no window manager to carry out the maximising: the picture is
    // taken at the size it would give.
    window.setGeometry(window.screen()->availableGeometry());
    QTRY_COMPARE(window.size(), window.screen()->availableGeometry().size());
    QCOMPARE(window.userTextLabel()->text(), QStringLiteral(" User: (None) (Local) "));
    // The user text sits at the right of the status bar along the bottom.
    const QStatusBar *bar = window.statusBar();
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->geometry().bottom(), window.rect().bottom());
    const QRect label(window.userTextLabel()->mapTo(&window, QPoint(0, 0)),
                      window.userTextLabel()->size());
    QVERIFY(label.right() > window.width() / 2);
    QVERIFY(window.grab().toImage().save(screenshotPath(QStringLiteral("korvelmain-window.png"))));
    // The screen is 1024 pixels high: no compact layout.
    QCOMPARE(window.property("vsquash"), QVariant(false));
    for (const TMessageBoxRecorder::Box &box : boxes.boxes())
        // A machine without a microphone is told so; nothing else is said.
        QVERIFY2(box.caption == QLatin1String("Sound input"),
                 qPrintable(box.caption + QLatin1String(": ") + box.text));
}

QTEST_MAIN(TestKorvelMainScreens)
#include "tst_korvelmainscreens.moc"
