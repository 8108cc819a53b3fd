#include "admin/frmlogin.h"
#include "admin/leveleditform.h"
#include "app/korvelmain.h"
#include "data/db/database.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "data/topics/topicgroup.h"
#include "drill/runners/activitytoolbar.h"
#include "reports/adminreportspage.h"
#include "reports/reportparams.h"
#include "student/pages/mainpagepractise.h"
#include "student/pages/mainpages.h"
#include "student/pages/topicgrouplabels.h"
#include "support/mainwindowanswers.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/schoollanguage.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "widgets/labelwidget.h"
#include "widgets/treewidget.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSplashScreen>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWizard>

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
// a local database extracted from the seed (which holds no users): pictures
// of the splash screen and of the window with its status bar after a login
// without security, and a first start through the set-up wizard to the
// cloud login, which no service answers. Under the offscreen platform the
// cases are skipped.
class TestKorvelMainScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void mainWindowOnScreen();
    void laterStartRestoresThePlace();
    void firstStartOnScreen();
    void practisePageWholeInTheWindow();
    void levelEditorOverTheWindow();
    void reportDatePresetsWholeInTheWindow();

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
    whileRunning(leaveSetupWizard);

    TKorvelMain window(1);
    QTRY_VERIFY_WITH_TIMEOUT(window.isLoginComplete(), screensTimeoutMs);
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QVERIFY(!splash.isNull());
    QVERIFY(!splashMessage.isEmpty());
    QVERIFY(splash.save(screenshotPath(QStringLiteral("korvelmain-splash.png"))));

    // A first start: four fifths of the screen, centred, large enough for a
    // page whole (Xvfb has no window manager and no panels).
    const QSize screenSize = window.screen()->availableGeometry().size();
    QSize firstSize;
    if (screenSize == QSize(1280, 1024))
        firstSize = QSize(1024, 819);
    else if (screenSize == QSize(1600, 1000))
        firstSize = QSize(1280, 800);
    QVERIFY2(firstSize.isValid(), "a screen of the test's runs");
    QVERIFY(!window.isMaximized());
    const QRect firstPlace = window.geometry();
    QCOMPARE(firstPlace.size(), firstSize);
    // Centred to the pixel.
    QVERIFY(qAbs(firstPlace.left() - (screenSize.width() - firstPlace.right() - 1)) <= 1);
    QVERIFY(qAbs(firstPlace.top() - (screenSize.height() - firstPlace.bottom() - 1)) <= 1);
    // No page widens or heightens the window.
    TMainPages *pages = window.mainPages();
    for (const int key : {TMainPages::practisePageKey, TMainPages::homePageKey,
                          TMainPages::practisePageKey}) {
        if (!pages->pageButton(key)->isEnabled())
            continue;
        QVERIFY(pages->showPage(key));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(window.geometry(), firstPlace);
    }
    // A test named with 100 characters in the activity strip, as a test's
    // run shows it: the window keeps its place and size.
    const QString longName = QStringLiteral("Aural Skills Midterm, Intervals, Chords and "
                                            "Rhythmic Dictation for the Second Year Class 2027 Term 2");
    QCOMPARE(longName.size(), 100);
    pages->activityToolBar()->setActivityText(longName, QStringLiteral("00:20:00"), true);
    pages->showActivityToolBar();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(window.geometry(), firstPlace);
    QVERIFY(window.grab().toImage().save(screenshotPath(
        QStringLiteral("korvelmain-longname-%1x%2.png").arg(screenSize.width()).arg(screenSize.height()))));
    QCOMPARE(window.userTextLabel()->text(), QStringLiteral(" User: (None) (Local) "));
    // The user text sits at the right of the status bar along the bottom.
    const QStatusBar *bar = window.statusBar();
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->geometry().bottom(), window.rect().bottom());
    const QRect label(window.userTextLabel()->mapTo(&window, QPoint(0, 0)),
                      window.userTextLabel()->size());
    QVERIFY(label.right() > window.width() / 2);
    QVERIFY(window.grab().toImage().save(screenshotPath(
        QStringLiteral("korvelmain-window-%1x%2.png").arg(screenSize.width()).arg(screenSize.height()))));
    // The screen may be high enough, the window is not: the compact layout.
    QCOMPARE(window.property("vsquash"), QVariant(true));
    for (const TMessageBoxRecorder::Box &box : boxes.boxes())
        // A machine without a microphone is told so; nothing else is said.
        QVERIFY2(box.caption == QLatin1String("Sound input"),
                 qPrintable(box.caption + QLatin1String(": ") + box.text));
}

// A later start puts the window where the last run left it.
void TestKorvelMainScreens::laterStartRestoresThePlace()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("The window is placed on a real X screen (the Xvfb run).");
    TMessageBoxRecorder boxes;
    const QRect moved(40, 30, 1100, 860);
    whileRunning(leaveSetupWizard);
    {
        TKorvelMain window(1);
        QTRY_VERIFY_WITH_TIMEOUT(window.isLoginComplete(), screensTimeoutMs);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.setGeometry(moved);
        QTRY_COMPARE(window.geometry(), moved);
    }
    whileRunning(leaveSetupWizard);
    TKorvelMain window(1);
    QTRY_VERIFY_WITH_TIMEOUT(window.isLoginComplete(), screensTimeoutMs);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.geometry(), moved);
}

// The wizard's Done makes the first user the administrator and asks for
// logins from then on; the settings file it writes selects the cloud, so the
// login dialog comes up in cloud mode. With no service to reach, each
// attempt is refused with the connection box, and after the last one the
// window closes.
void TestKorvelMainScreens::firstStartOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("The first start is watched on a real X screen (the Xvfb run).");
    TMessageBoxRecorder boxes;
    QStringList wizardPages;
    whileRunning([&] {
        auto *wizard = qobject_cast<QWizard *>(QApplication::activeModalWidget());
        if (!wizard || !wizard->isVisible())
            return false;
        wizardPages << wizard->currentPage()->title();
        while (wizard->nextId() != -1) {
            wizard->next();
            wizardPages << wizard->currentPage()->title();
        }
        QWizardPage *page = wizard->currentPage();
        QTest::keyClicks(page->findChild<QLineEdit *>(QStringLiteral("leLoginName")), "admin");
        QTest::keyClicks(page->findChild<QLineEdit *>(QStringLiteral("leFirstName")), "Ada");
        QTest::keyClicks(page->findChild<QLineEdit *>(QStringLiteral("leLastName")), "Lovel");
        QTest::keyClicks(page->findChild<QLineEdit *>(QStringLiteral("lePassword")), "Admin1pass");
        QTest::keyClicks(page->findChild<QLineEdit *>(QStringLiteral("lePassword2")), "Admin1pass");
        QTest::mouseClick(page->findChild<QRadioButton *>(QStringLiteral("rbAlto")),
                          Qt::LeftButton);
        QTest::mouseClick(wizard->button(QWizard::FinishButton), Qt::LeftButton);
        return true;
    });
    QString caption;
    int attempts = 0;
    whileRunning([&] {
        auto *dialog = qobject_cast<TfrmLogin *>(QApplication::activeModalWidget());
        if (!dialog || !QTest::qWaitForWindowExposed(dialog))
            return false;
        caption = dialog->findChild<QLabel *>(QStringLiteral("windowCaption"))->text();
        dialog->grab().toImage().save(screenshotPath(QStringLiteral("korvelmain-login.png")));
        // Nothing listens on this port: each attempt is refused at once.
        TProgramSettings::instance()->cloudHostUrl = QStringLiteral("http://127.0.0.1:9/");
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("schoolCodeEdit")), "abc");
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("nameEdit")), "admin");
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("passwordEdit")),
                         "Admin1pass");
        auto *start = dialog->findChild<QPushButton *>(QStringLiteral("btnStart"));
        const QPointer<TfrmLogin> open = dialog;
        while (open && open->isVisible() && attempts < TfrmLogin::defaultMaxAttempts) {
            ++attempts;
            QTest::mouseClick(start, Qt::LeftButton);
        }
        return true;
    });

    TKorvelMain window(1);
    QTRY_VERIFY_WITH_TIMEOUT(attempts > 0, screensTimeoutMs);
    QTRY_VERIFY(!window.isVisible());
    QVERIFY(!window.isLoginComplete());

    QCOMPARE(wizardPages.size(), 3);
    const TProgramSettings *settings = TProgramSettings::instance();
    QCOMPARE(settings->SECURITY_LEVEL, 2);
    QVERIFY(settings->programRunOnce);
    QSettings ini(settings->userIniFilePath(), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("program/programRunOnce")).toBool(), true);
    // The users of the local database file, read on a connection of its own.
    QStringList users;
    {
        QSqlDatabase db;
        TDatabase::addLocalConnection(db, QStringLiteral("firststartusers"),
                                      TDatabase::localServerHost(),
                                      TProgramSettings::localDatabaseFilePath(),
                                      QStringLiteral("SYSDBA"), TDatabase::firebirdAdminPassword());
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("SELECT LOGIN_NAME, USER_ACCESS, CLASS_NUM FROM G_USER")));
        while (query.next())
            users << QStringLiteral("%1 %2 %3").arg(query.value(0).toString(),
                                                    query.value(1).toString(),
                                                    query.value(2).toString());
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("firststartusers"));
    QCOMPARE(users, QStringList{QStringLiteral("ADMIN 3 1")});

    QCOMPARE(attempts, TfrmLogin::defaultMaxAttempts);
    int refusals = 0;
    for (const TMessageBoxRecorder::Box &box : boxes.boxes())
        refusals += box.caption == QLatin1String("Cloud service not available");
    QCOMPARE(refusals, TfrmLogin::defaultMaxAttempts);
    QCOMPARE(caption, QStringLiteral("Cloud Login"));
}

namespace {

// What of the Practice page the student cannot see without scrolling: a
// column's scroll bar, or the syllabus button, a topic or a heading not
// whole inside the window and its column's view; empty when the page shows every topic of every group.
QStringList practisePageHidden(const TKorvelMain &window)
{
    QStringList hidden;
    const auto *page = qobject_cast<const TMainPagePractise *>(window.mainPages()->currentPage());
    if (!page)
        return {QStringLiteral("no Practice page")};
    const QRect inWindow = window.rect();
    const auto outside = [&window, &inWindow](const QWidget *widget, const QWidget *view) {
        const QRect shown(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        const QRect room(view->mapTo(&window, QPoint(0, 0)), view->size());
        return !inWindow.contains(shown) || !room.contains(shown)
            || widget->height() < widget->heightForWidth(widget->width());
    };
    if (outside(page->syllabusButton(), page))
        hidden << page->syllabusButton()->text();
    for (const TTopicGroupLabels *column : page->groupColumns()) {
        const auto *scroll = column->findChild<QScrollArea *>(QStringLiteral("topicScroll"));
        if (scroll->verticalScrollBar()->isVisible())
            hidden << QStringLiteral("%1 scrolls").arg(column->group()->labelText());
        const auto *heading = column->findChild<TLabelWidget *>(QStringLiteral("topicGroupLabel"));
        if (outside(heading, column))
            hidden << heading->text();
        for (const TLabelWidget *label : scroll->widget()->findChildren<TLabelWidget *>()) {
            if (!label->isHidden() && outside(label, scroll->viewport()))
                hidden << label->text();
        }
    }
    return hidden;
}

} // namespace

// The Practice page in the window at its first size on a 1600x1000 screen
// and at its least size, in English and in German's longer names: every
// group lists all its topics with no scroll bar of its own, inside the
// window, and the window keeps its size.
void TestKorvelMainScreens::practisePageWholeInTheWindow()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("The page is measured in real fonts on a real X screen (the Xvfb run).");
    TMessageBoxRecorder boxes;
    whileRunning(leaveSetupWizard);
    TKorvelMain window(1);
    QTRY_VERIFY_WITH_TIMEOUT(window.isLoginComplete(), screensTimeoutMs);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto english = qScopeGuard([] { switchSchoolLanguage(QStringLiteral("en_US")); });
    QVERIFY(window.mainPages()->showPage(TMainPages::practisePageKey));
    for (const QString &language : {QStringLiteral("en_US"), QStringLiteral("de_DE"), QStringLiteral("fr_FR")}) {
        QVERIFY(switchSchoolLanguage(language));
        for (const QSize &size : {QSize(1280, 800), QSize(1024, 700)}) {
            window.resize(size);
            QTRY_COMPARE(window.size(), size);
            const auto *page =
                qobject_cast<const TMainPagePractise *>(window.mainPages()->currentPage());
            QVERIFY(page);
            QTRY_VERIFY(page->fitSettled());
            QVERIFY2(practisePageHidden(window).isEmpty(),
                     qPrintable(QStringLiteral("%1 at %2x%3, step %4: ")
                                    .arg(language)
                                    .arg(size.width())
                                    .arg(size.height())
                                    .arg(page->fit())
                                + practisePageHidden(window).join(QLatin1Char('|'))));
            QCOMPARE(window.size(), size);
            QVERIFY(window.grab().toImage().save(screenshotPath(
                QStringLiteral("korvelmain-practise-%1-%2x%3.png")
                    .arg(language)
                    .arg(size.width())
                    .arg(size.height()))));
        }
    }
}

// The level editor opened from the Syllabus page of the main window: it
// opens centred over the window, not in the screen's corner, though it
// grows as it shows.
void TestKorvelMainScreens::levelEditorOverTheWindow()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("The window is placed on a real X screen (the Xvfb run).");
    TMessageBoxRecorder boxes;
    whileRunning(leaveSetupWizard);
    TKorvelMain window(1);
    QTRY_VERIFY_WITH_TIMEOUT(window.isLoginComplete(), screensTimeoutMs);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    constexpr int syllabusPageKey = 15;
    QVERIFY(window.mainPages()->showPage(syllabusPageKey));
    QWidget *page = window.mainPages()->currentPage();
    QVERIFY(page);
    for (const char *list : {"syllabusList", "topicList", "levelList"}) {
        auto *rows = page->findChild<QListWidget *>(QLatin1String(list));
        QVERIFY2(rows && rows->count() > 0, list);
        clickListRow(rows, 0);
    }
    page->findChild<QAction *>(QStringLiteral("actionEditLevel"))->trigger();
    TLevelEditForm *form = nullptr;
    QTRY_VERIFY((form = qobject_cast<TLevelEditForm *>(QApplication::activeWindow())) != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QTest::qWait(0);
    QCoreApplication::processEvents();
    const QPoint centre = form->frameGeometry().center();
    const QPoint wanted = window.frameGeometry().center();
    // The whole screen, the editor over the window.
    QVERIFY(window.screen()->grabWindow(0).toImage().save(
        screenshotPath(QStringLiteral("korvelmain-leveleditor.png"))));
    // To within a window frame: without a window manager the frame's
    // measures are a guess.
    QVERIFY2(qAbs(centre.x() - wanted.x()) <= 40 && qAbs(centre.y() - wanted.y()) <= 40,
             qPrintable(QStringLiteral("the editor at %1,%2 %3x%4, centred at %5,%6, not %7,%8")
                            .arg(form->frameGeometry().x())
                            .arg(form->frameGeometry().y())
                            .arg(form->frameGeometry().width())
                            .arg(form->frameGeometry().height())
                            .arg(centre.x())
                            .arg(centre.y())
                            .arg(wanted.x())
                            .arg(wanted.y())));
    form->close();
}

// The Reports page in the window at 1280x800 with a practice report chosen:
// every date preset shows whole inside the window, the list with no scroll
// bar of its own, and the window keeps its size.
void TestKorvelMainScreens::reportDatePresetsWholeInTheWindow()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("The page is measured in real fonts on a real X screen (the Xvfb run).");
    TMessageBoxRecorder boxes;
    whileRunning(leaveSetupWizard);
    TKorvelMain window(1);
    QTRY_VERIFY_WITH_TIMEOUT(window.isLoginComplete(), screensTimeoutMs);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QSize size(1280, 800);
    window.resize(size);
    QTRY_COMPARE(window.size(), size);
    QVERIFY(window.mainPages()->showPage(TAdminReportsPage::reportsAdminKey));
    auto *page = window.findChild<TAdminReportsPage *>();
    QVERIFY(page);
    auto *reports = page->findChild<TTreeWidget *>(QStringLiteral("reportTree"));
    QTreeWidgetItem *report =
        reports->findItem(TReportParams::PracticeTopicReport, TAdminReportsPage::ReportItem);
    QVERIFY(report);
    reports->expandParents(report);
    clickTreeItem(reports, report);
    auto *presets = page->findChild<QTableWidget *>(QStringLiteral("presetRange"));
    QVERIFY(presets);
    QTRY_VERIFY(presets->isVisible());
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(presets->rowCount(), 13);
    const QRect inWindow = window.rect();
    const QRect room(presets->viewport()->mapTo(&window, QPoint(0, 0)), presets->viewport()->size());
    QStringList hidden;
    for (int row = 0; row < presets->rowCount(); ++row) {
        const QRect shown = presets->visualItemRect(presets->item(row, 0))
                                .translated(room.topLeft());
        if (!room.contains(shown) || !inWindow.contains(shown))
            hidden << presets->item(row, 0)->text();
    }
    QVERIFY(window.grab().toImage().save(
        screenshotPath(QStringLiteral("korvelmain-reportdates-1280x800.png"))));
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QLatin1Char('|'))));
    QVERIFY(!presets->verticalScrollBar()->isVisible());
    QCOMPARE(window.size(), size);
}

KORVEL_TEST_MAIN(TestKorvelMainScreens)
#include "tst_korvelmainscreens.moc"
