#include "admin/adminpage.h"
#include "admin/adminpagefactory.h"
#include "data/session/appsession.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "student/pages/mainpages.h"
#include "student/pages/mainpagesettingsmenu.h"
#include "support/messageboxrecorder.h"
#include "support/stylesheetinforce.h"
#include "support/testglobal.h"
#include "support/testregistry.h"
#include "support/translationfile.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QLoggingCategory>
#include <QMenu>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

// The page stack over pages registered by this test, driven through its
// tool bar buttons with real clicks; warnings are read with the recorder.
class TestMainPages : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void toolBarFollowsTheUserAndTheRights_data();
    void toolBarFollowsTheUserAndTheRights();
    void settingsMenuRunsUnlessThePageRefuses_data();
    void settingsMenuRunsUnlessThePageRefuses();
    void settingsButtonIsLetGoAfterItsDialog_data();
    void settingsButtonIsLetGoAfterItsDialog();
    void titlesFollowTheLanguage();
    void everyPageIdHasItsPictures();
    void aPageIsMadeOnceAndRelaysItsNotice();
    void aPageIsMadeInItsContainer();
    void aRefusingPageKeepsItsButtonChecked();
    void pagesThatCannotBeShownAreReported_data();
    void pagesThatCannotBeShownAreReported();
    void boxedPagesGetAShareOfTheStack_data();
    void boxedPagesGetAShareOfTheStack();
    void loginStartsWithFreshPages();
    void loginChoosesTheFirstPage_data();
    void loginChoosesTheFirstPage();
    void pictureOnScreen();
};

namespace {
constexpr int mismatchedKey = 23;
constexpr int boxedKey = 15;

class TestPage : public TAdminPage
{
public:
    TestPage(int key, QObject *owner, QWidget *parent) : TAdminPage(key, owner, parent)
    {
        setCopyright(QStringLiteral("Notice of page %1").arg(key));
    }
    void retranslate() override {}
    bool saveBeforeLeaving() override { return !refuse; }
    bool refuse = false;
};

class TestPageFactory : public TAdminPageFactory
{
public:
    TestPageFactory(int key, const char *id, const char *title, int pageKey, bool boxed = false)
        : TAdminPageFactory(key, QLatin1String(id), title), m_pageKey(pageKey), m_boxed(boxed)
    {
    }
    TAdminPage *create(QObject *owner, QWidget *parent) override
    {
        auto *page = new TestPage(m_pageKey, owner, parent);
        page->setExpandable(!m_boxed);
        return page;
    }

private:
    int m_pageKey;
    bool m_boxed;
};

// Static, as the program's own registrations are: the registry lives until
// the first factory goes at the end of the run.
TTestGlobal<TestPageFactory> homeFactory(__FILE__, TMainPages::homePageKey, "student", "Home",
                                         TMainPages::homePageKey);
TTestGlobal<TestPageFactory> practiseFactory(__FILE__, TMainPages::practisePageKey, "practise",
                                             "Practice", TMainPages::practisePageKey);
TTestGlobal<TestPageFactory> peopleFactory(__FILE__, TMainPages::peoplePageKey, "people", "People",
                                           TMainPages::peoplePageKey);
TTestGlobal<TestPageFactory> wrongFactory(__FILE__, mismatchedKey, "courses", "Courses", 22);
TTestGlobal<TestPageFactory> boxedFactory(__FILE__, boxedKey, "syllabus", "Syllabus", boxedKey,
                                          true);
TTestGlobal<TestPageFactory> messagesFactory(__FILE__, 44, "message", "Messages", 44);
TTestGlobal<TestPageFactory> testsFactory(__FILE__, 24, "tests", "Tests", 24);
TTestGlobal<TestPageFactory> reportsFactory(__FILE__, 17, "reports", "Reports", 17);
TTestGlobal<TestPageFactory> libraryFactory(__FILE__, 30, "library", "Library", 30);
TTestGlobal<TestPageFactory> internalFactory(__FILE__, 22, "courses - internal",
                                             "Courses\nInternal", 22);
TTestGlobal<TestPageFactory> notationFactory(__FILE__, 39, "notation", "Notation", 39);
TTestGlobal<TestPageFactory> viewerFactory(__FILE__, 40, "html_viewer", "Html Viewer", 40);

// The buttons' texts in tool bar order, "|" for a separator.
QStringList toolBarTexts(TMainPages &pages)
{
    QStringList texts;
    for (QAction *action : pages.pageToolBar()->actions())
        texts << (action->isSeparator() ? QStringLiteral("|") : action->iconText());
    return texts;
}

enum UserKind { AdminApp, Teacher, Student, Nobody };

// The settings and session of one kind of user; the rights of the program
// entry all on or all off.
void setUpUser(TAppSession &session, UserKind kind, bool rights, bool cloud = false)
{
    TProgramSettings *settings = TProgramSettings::instance();
    settings->setApplication(kind == AdminApp ? 0 : 1);
    settings->SECURITY_LEVEL = kind == AdminApp ? 0 : 2;
    settings->databaseCloud = cloud;
    TCloudProgramEntry &entry = settings->currentCloudProgram;
    for (bool TCloudProgramEntry::*flag :
         {&TCloudProgramEntry::show_messages, &TCloudProgramEntry::show_tests,
          &TCloudProgramEntry::show_courses, &TCloudProgramEntry::show_reports,
          &TCloudProgramEntry::show_library, &TCloudProgramEntry::show_notation_editor,
          &TCloudProgramEntry::show_help})
        entry.*flag = rights;
    TUser user;
    user.USER_NUM = kind == Nobody ? 0 : 3;
    user.USER_ACCESS = kind == Student ? TUser::Student : TUser::Teacher;
    session.setCurrentUser(user, false, false);
}

QAbstractButton *toolButton(TMainPages &pages, int key)
{
    return qobject_cast<QToolButton *>(pages.pageToolBar()->widgetForAction(pages.pageButton(key)));
}
// The page stack's timing lines (debug messages of its category), kept
// while a test runs with the handler installed.
QStringList pageTimeLines;

void keepPageTimeLines(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtDebugMsg && qstrcmp(context.category, "main_pages") == 0)
        pageTimeLines.append(text);
}

// Counts the pages that are moved to another parent once made.
class PageMoves : public QObject
{
public:
    PageMoves() { qApp->installEventFilter(this); }
    ~PageMoves() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ParentChange && qobject_cast<TAdminPage *>(watched))
            ++count;
        return false;
    }
    int count = 0;
};

} // namespace

void TestMainPages::init()
{
    TProgramSettings::setInstance(TProgramSettings());
    TProgramSettings *settings = TProgramSettings::instance();
    settings->setApplication(1);
    settings->SECURITY_LEVEL = 0;
    settings->databaseCloud = false;
}

void TestMainPages::toolBarFollowsTheUserAndTheRights_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("rights");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("administration application")
        << int(AdminApp) << true
        << QStringList({"PEOPLE", "MESSAGES", "SYLLABUS", "TESTS", "COURSES", "REPORTS",
                        "LIBRARY", "COURSES\nINTERNAL", "NOTATION", "HTML VIEWER", "|",
                        "SETTINGS", "HELP"});
    QTest::newRow("administration application without rights")
        << int(AdminApp) << false
        << QStringList({"PEOPLE", "SYLLABUS", "COURSES\nINTERNAL", "HTML VIEWER", "|",
                        "SETTINGS"});
    const QStringList teacher = {"HOME",    "PRACTICE", "|",       "PEOPLE",  "MESSAGES",
                                 "SYLLABUS", "TESTS",   "COURSES", "REPORTS", "LIBRARY",
                                 "NOTATION", "|",       "SETTINGS", "HELP"};
    QTest::newRow("teacher") << int(Teacher) << true << teacher;
    QTest::newRow("teacher without rights")
        << int(Teacher) << false
        << QStringList({"HOME", "PRACTICE", "|", "PEOPLE", "SYLLABUS", "|", "SETTINGS"});
    QTest::newRow("student") << int(Student) << true
                             << QStringList({"HOME", "PRACTICE", "|", "SETTINGS", "HELP"});
    QTest::newRow("student without help")
        << int(Student) << false << QStringList({"HOME", "PRACTICE", "|", "SETTINGS"});
    QTest::newRow("nobody logged in") << int(Nobody) << true << teacher;
}

void TestMainPages::toolBarFollowsTheUserAndTheRights()
{
    QFETCH(int, kind);
    QFETCH(bool, rights);
    QFETCH(QStringList, texts);
    TAppSession session(true);
    setUpUser(session, UserKind(kind), rights);
    TMainPages pages(&session, nullptr);
    QCOMPARE(toolBarTexts(pages), texts);
    // Until the login completes the bar is disabled.
    QVERIFY(!pages.pageToolBar()->isEnabled());
    if (kind != AdminApp) {
        QCOMPARE(pages.pageButton(TMainPages::homePageKey)->isEnabled(), kind != Nobody);
        QCOMPARE(toolButton(pages, TMainPages::practisePageKey)->objectName(),
                 QStringLiteral("toolbtn_practise"));
    }
    for (QAction *action : pages.pageToolBar()->actions()) {
        if (action->isSeparator())
            continue;
        const int key = action->data().toInt();
        QCOMPARE(action->isCheckable(), key != TMainPages::helpKey);
        QVERIFY(action->isEnabled() || key == TMainPages::homePageKey);
        auto *button = qobject_cast<QToolButton *>(pages.pageToolBar()->widgetForAction(action));
        QCOMPARE(button->property("style").toString(), QStringLiteral("mainToolbarButton"));
        QVERIFY(button->toolTip().isEmpty());
        QVERIFY(!action->icon().isNull());
    }
    auto *settings = qobject_cast<QToolButton *>(toolButton(pages, TMainPages::settingsKey));
    QCOMPARE(settings->objectName(), QStringLiteral("toolbtn_settings"));
    QCOMPARE(settings->menu(), pages.settingsMenu());
    QCOMPARE(settings->popupMode(), QToolButton::InstantPopup);
}

void TestMainPages::settingsMenuRunsUnlessThePageRefuses_data()
{
    QTest::addColumn<bool>("refuse");
    QTest::newRow("page agrees") << false;
    QTest::newRow("page refuses") << true;
}

void TestMainPages::settingsMenuRunsUnlessThePageRefuses()
{
    QFETCH(bool, refuse);
    TAppSession session(true);
    TMainPages pages(&session, nullptr);
    pages.setPagesEnabled(true);
    pages.resize(900, 600);
    pages.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pages));
    QVERIFY(pages.showPage(TMainPages::practisePageKey));
    static_cast<TestPage *>(pages.currentPage())->refuse = refuse;
    QSignalSpy forms(&pages, &TMainPages::showAdmin);
    // The button opens its menu at once; the entry is chosen with the mouse.
    bool menuShown = false;
    QTimer::singleShot(100, this, [&menuShown, &pages] {
        QMenu *menu = pages.settingsMenu();
        menuShown = QApplication::activePopupWidget() == menu;
        QAction *security = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->text() == QLatin1String("Security"))
                security = action;
        }
        if (security)
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(security).center());
        if (menu->isVisible())
            menu->close();
    });
    QTest::mouseClick(toolButton(pages, TMainPages::settingsKey), Qt::LeftButton);
    QTRY_VERIFY(menuShown);
    QTRY_VERIFY(!pages.settingsMenu()->isVisible());
    QCOMPARE(forms.count(), refuse ? 0 : 1);
    if (!refuse) {
        QCOMPARE(forms.at(0).at(0).toInt(), 11);
        QCOMPARE(forms.at(0).at(1).toULongLong(), 0ULL);
    }
    // The settings button never shows a page of its own.
    QCOMPARE(pages.currentPage()->adminKey(), TMainPages::practisePageKey);
    QCOMPARE(pages.pageStack()->count(), 1);
}

// A settings entry that opens a window runs while the menu is still being
// handled; once the window is closed and the pointer has moved on, the
// button must look as it did before it was used. On a real screen the menu
// holds the pointer when it leaves the button, and the window opened from
// the menu has it next, so the button may never be told that the pointer
// left: the "left untold" rows leave it so, with the pointer in the
// window. The main window's forms are not modal but disable the pages until
// they close; the microphone set-up and About are modal.
void TestMainPages::settingsButtonIsLetGoAfterItsDialog_data()
{
    QTest::addColumn<bool>("pointerIntoDialog");
    QTest::addColumn<bool>("leftUntold");
    QTest::addColumn<bool>("modal");
    QTest::newRow("closed with the pointer on the button") << false << false << true;
    QTest::newRow("closed with the pointer in the window") << true << false << true;
    QTest::newRow("left untold, modal window") << true << true << true;
    QTest::newRow("left untold, form over disabled pages") << true << true << false;
}

void TestMainPages::settingsButtonIsLetGoAfterItsDialog()
{
    QFETCH(bool, pointerIntoDialog);
    QFETCH(bool, leftUntold);
    QFETCH(bool, modal);
    const StyleSheetInForce styleSheet;
    TAppSession session(true);
    setUpUser(session, Teacher, true);
    TMainPages pages(&session, nullptr);
    pages.resize(1280, 600);
    pages.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pages));
    pages.resetAfterLogin();
    auto *settings = qobject_cast<QToolButton *>(toolButton(pages, TMainPages::settingsKey));
    QAbstractButton *practise = toolButton(pages, TMainPages::practisePageKey);
    QTest::mouseMove(practise);
    const QImage untouched = settings->grab().toImage();
    bool dialogShown = false;
    QDialog dialog(pages.window());
    dialog.resize(300, 200);
    // As the main window shows its forms: the pages wait until it closes.
    connect(&dialog, &QDialog::finished, &pages, [&pages] { pages.setPagesEnabled(true); });
    connect(&pages, &TMainPages::showAdmin, this, [&] {
        QTimer::singleShot(0, &dialog, [&] {
            dialogShown = QTest::qWaitForWindowExposed(&dialog);
            if (pointerIntoDialog)
                QTest::mouseMove(&dialog, dialog.rect().center());
            if (leftUntold) {
                // The window has the pointer; the button still counts it.
                QCursor::setPos(dialog.mapToGlobal(dialog.rect().center()));
                QEvent enter(QEvent::Enter);
                QCoreApplication::sendEvent(settings, &enter);
            }
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        if (modal) {
            dialog.exec();
        } else {
            pages.setPagesEnabled(false);
            dialog.show();
        }
    });
    QTimer::singleShot(100, this, [&pages] {
        QMenu *menu = pages.settingsMenu();
        for (QAction *action : menu->actions()) {
            if (action->text() == QLatin1String("Security"))
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        }
        if (menu->isVisible())
            menu->close();
    });
    QTest::mouseMove(settings);
    QTRY_VERIFY(settings->testAttribute(Qt::WA_UnderMouse));
    QTest::mouseClick(settings, Qt::LeftButton);
    QTRY_VERIFY(dialogShown);
    QTRY_VERIFY(!dialog.isVisible());
    QTRY_VERIFY(!pages.settingsMenu()->isVisible());
    QVERIFY(pages.pageToolBar()->isEnabled());
    // Away to the page and onto another button, as a hand would.
    QTest::mouseMove(pages.pageStack());
    QTest::mouseMove(practise);
    QTRY_VERIFY(practise->testAttribute(Qt::WA_UnderMouse));
    QVERIFY(!pages.pageButton(TMainPages::settingsKey)->isChecked());
    QVERIFY(!settings->isDown());
    QVERIFY(!settings->testAttribute(Qt::WA_UnderMouse));
    QCOMPARE(settings->grab().toImage(), untouched);
}

void TestMainPages::titlesFollowTheLanguage()
{
    TAppSession session(true);
    setUpUser(session, AdminApp, true);
    TMainPages pages(&session, nullptr);
    QVERIFY(pages.showPage(22));
    const QByteArray ts = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS><TS version="2.1" language="de_DE">
<context><name>TAdminPage</name>
<message><source>Courses
Internal</source><translation>Kurse
Intern</translation></message>
<message><source>People</source><translation>Personen</translation></message>
</context>
<context><name>TMainPages</name>
<message><source>Settings</source><translation>Einstellungen</translation></message>
</context>
<context><name>TMainPageSettingsMenu</name>
<message><source>About</source><translation>Über</translation></message>
</context></TS>)";
    InstalledTranslation translation(ts);
    QVERIFY2(translation.errorText().isEmpty(), qPrintable(translation.errorText()));
    pages.retranslate();
    const QStringList texts = toolBarTexts(pages);
    QVERIFY2(texts.contains("KURSE\nINTERN"), qPrintable(texts.join(',')));
    QVERIFY(texts.contains("PERSONEN"));
    QVERIFY(texts.contains("EINSTELLUNGEN"));
    QVERIFY(texts.contains("SYLLABUS"));
    QVERIFY(pages.pageButton(22)->isChecked());
    QVERIFY(!pages.pageButton(TMainPages::peoplePageKey)->isChecked());
    QCOMPARE(pages.settingsMenu()->actions().last()->text(), QStringLiteral("Über"));
}

void TestMainPages::everyPageIdHasItsPictures()
{
    const QStringList ids = {"student", "practise", "people",  "message",  "syllabus", "tests",
                             "courses", "reports",  "library", "notation", "settings", "help"};
    for (const char *product : {"velmora", "dravenix"}) {
        for (const QString &id : ids) {
            for (const char *state : {"normal", "selected", "over", "disabled"}) {
                const QString base =
                    QStringLiteral(":/images/pageicons/%1/%2_%3").arg(product, id, state);
                const QImage image(base + ".png");
                QVERIFY2(image.size() == QSize(36, 32), qPrintable(base));
                QCOMPARE(QImage(base + "@2x.png").size(), QSize(72, 64));
            }
        }
    }
    for (const char *logo : {":/images/logo_vlm_colour.png", ":/images/logo_drx_colour.png"})
        QVERIFY2(!QImage(logo).isNull(), logo);
}

void TestMainPages::aPageIsMadeOnceAndRelaysItsNotice()
{
    QLoggingCategory::setFilterRules(QStringLiteral("main_pages.debug=true"));
    pageTimeLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepPageTimeLines);
    const auto restore = qScopeGuard([previous] {
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
    });
    TAppSession session(true);
    TMainPages pages(&session, nullptr);
    pages.setPagesEnabled(true);
    pages.resize(800, 600);
    pages.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pages));
    QSignalSpy notices(&pages, &TMainPages::showCopyright);
    QTest::mouseClick(toolButton(pages, TMainPages::practisePageKey), Qt::LeftButton);
    QTRY_COMPARE(notices.count(), 1);
    TAdminPage *first = pages.currentPage();
    QVERIFY(first);
    QCOMPARE(pages.currentCopyright(), QStringLiteral("Notice of page 61"));
    QTest::mouseClick(toolButton(pages, TMainPages::peoplePageKey), Qt::LeftButton);
    QCOMPARE(pages.currentPage()->adminKey(), TMainPages::peoplePageKey);
    QVERIFY(!pages.pageButton(TMainPages::practisePageKey)->isChecked());
    QTest::mouseClick(toolButton(pages, TMainPages::practisePageKey), Qt::LeftButton);
    QCOMPARE(pages.currentPage(), first);
    QVERIFY(pages.pageButton(TMainPages::practisePageKey)->isChecked());
    QCOMPARE(pages.pageStack()->count(), 2);
    // Made twice (each told once, after it was built) and shown again once.
    QTRY_COMPARE(notices.count(), 3);
    // The start-up benchmark waits for a page's first showing by this line.
    QCOMPARE(pageTimeLines.count(), 2);
    const QRegularExpression line(QStringLiteral("^Time: \\d+ms - Showing the Page '(\\w+)'$"));
    QCOMPARE(line.match(pageTimeLines.at(0)).captured(1), QStringLiteral("practise"));
    QCOMPARE(line.match(pageTimeLines.at(1)).captured(1), QStringLiteral("people"));
}

// A page is made in its container on the stack: moved there afterwards,
// every widget of it would take the style sheet again.
void TestMainPages::aPageIsMadeInItsContainer()
{
    const StyleSheetInForce styleSheet;
    TAppSession session(true);
    TMainPages pages(&session, nullptr);
    pages.setPagesEnabled(true);
    pages.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pages));
    const PageMoves moves;
    QTest::mouseClick(toolButton(pages, TMainPages::practisePageKey), Qt::LeftButton);
    // A boxed page too, which its container holds between spaces.
    QVERIFY(pages.showPage(boxedKey));
    QCOMPARE(pages.pageStack()->count(), 2);
    QCOMPARE(moves.count, 0);
    QCOMPARE(pages.currentPage()->parentWidget(), pages.pageStack()->currentWidget());
}

void TestMainPages::aRefusingPageKeepsItsButtonChecked()
{
    TAppSession session(true);
    TMainPages pages(&session, nullptr);
    pages.setPagesEnabled(true);
    pages.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pages));
    QVERIFY(pages.showPage(TMainPages::practisePageKey));
    static_cast<TestPage *>(pages.currentPage())->refuse = true;
    QTest::mouseClick(toolButton(pages, TMainPages::peoplePageKey), Qt::LeftButton);
    QCOMPARE(pages.currentPage()->adminKey(), TMainPages::practisePageKey);
    QVERIFY(!pages.pageButton(TMainPages::peoplePageKey)->isChecked());
    QTest::mouseClick(toolButton(pages, TMainPages::practisePageKey), Qt::LeftButton);
    QVERIFY(pages.pageButton(TMainPages::practisePageKey)->isChecked());
    QVERIFY(!pages.saveBeforeLeaving());
}

void TestMainPages::pagesThatCannotBeShownAreReported_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("logged");
    // A page that is not part of the build is the developer's business.
    QTest::newRow("no factory") << 999 << QString() << "Page id 999 has not been registered.";
    QTest::newRow("another page's key")
        << mismatchedKey << "Button id 23 does not match page id 22." << QString();
}

void TestMainPages::pagesThatCannotBeShownAreReported()
{
    QFETCH(int, key);
    QFETCH(QString, warning);
    QFETCH(QString, logged);
    TMessageBoxRecorder boxes;
    TAppSession session(true);
    TMainPages pages(&session, nullptr);
    QVERIFY(pages.showPage(TMainPages::practisePageKey));
    if (!logged.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(logged));
    QVERIFY(!pages.showPage(key));
    QCOMPARE(boxes.count(), warning.isEmpty() ? 0 : 1);
    if (!warning.isEmpty())
        QCOMPARE(boxes.last().text, warning);
    QCOMPARE(pages.currentPage()->adminKey(), TMainPages::practisePageKey);
    QCOMPARE(pages.pageStack()->count(), 1);
    // Settings and help make no page.
    QVERIFY(pages.showPage(TMainPages::settingsKey));
    QVERIFY(pages.showPage(TMainPages::helpKey));
    QCOMPARE(pages.pageStack()->count(), 1);
}

void TestMainPages::boxedPagesGetAShareOfTheStack_data()
{
    QTest::addColumn<int>("stackHeight");
    QTest::addColumn<int>("minimumHeight");
    QTest::newRow("700 high") << 700 << 540;
    QTest::newRow("1000 high") << 1000 << 600;
}

void TestMainPages::boxedPagesGetAShareOfTheStack()
{
    QFETCH(int, stackHeight);
    QFETCH(int, minimumHeight);
    TAppSession session(true);
    TMainPages pages(&session, nullptr);
    pages.pageStack()->setFixedHeight(stackHeight);
    pages.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pages));
    QCOMPARE(pages.pageStack()->height(), stackHeight);
    QVERIFY(pages.showPage(boxedKey));
    QCOMPARE(pages.currentPage()->minimumHeight(), minimumHeight);
    QCOMPARE(pages.currentPage()->frameShape(), QFrame::Box);
}

void TestMainPages::loginStartsWithFreshPages()
{
    TAppSession session(true);
    TMainPages pages(&session, nullptr);
    QVERIFY(pages.showPage(TMainPages::peoplePageKey));
    QPointer<TAdminPage> before = pages.currentPage();
    pages.resetAfterLogin();
    QTRY_VERIFY(!before);
    QCOMPARE(pages.currentPage()->adminKey(), TMainPages::practisePageKey);
    QVERIFY(pages.pageStack()->isEnabled());
    QVERIFY(pages.pageToolBar()->isEnabled());
    QVERIFY(pages.pageButton(TMainPages::practisePageKey)->isChecked());
}

void TestMainPages::loginChoosesTheFirstPage_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("cloud");
    QTest::addColumn<int>("firstPage");
    QTest::addColumn<bool>("securityShown");
    QTest::newRow("administration application") << int(AdminApp) << false
                                                << int(TMainPages::peoplePageKey) << true;
    QTest::newRow("teacher in cloud mode") << int(Teacher) << true
                                           << int(TMainPages::peoplePageKey) << false;
    QTest::newRow("teacher") << int(Teacher) << false << int(TMainPages::practisePageKey)
                             << false;
    QTest::newRow("student") << int(Student) << true << int(TMainPages::homePageKey) << false;
    QTest::newRow("nobody logged in") << int(Nobody) << true << int(TMainPages::practisePageKey)
                                      << false;
}

void TestMainPages::loginChoosesTheFirstPage()
{
    QFETCH(int, kind);
    QFETCH(bool, cloud);
    QFETCH(int, firstPage);
    QFETCH(bool, securityShown);
    TAppSession session(true);
    TMainPages pages(&session, nullptr);
    setUpUser(session, UserKind(kind), true, cloud);
    pages.resetAfterLogin();
    QCOMPARE(pages.currentPage()->adminKey(), firstPage);
    QVERIFY(pages.pageButton(firstPage)->isChecked());
    // The menu now shows what this user may use.
    bool shown = false;
    for (QAction *action : pages.settingsMenu()->actions()) {
        if (action->text() == QLatin1String("Security"))
            shown = action->isVisible();
    }
    QCOMPARE(shown, securityShown);
}

// The tool bar of each kind of user as the style sheet shows it.
void TestMainPages::pictureOnScreen()
{
    const StyleSheetInForce styleSheet;
    const QString folder = QCoreApplication::applicationDirPath() + "/../screenshots";
    QVERIFY(QDir().mkpath(folder));
    const struct
    {
        UserKind kind;
        const char *name;
        int firstPage;
    } cases[] = {{AdminApp, "adminapp", TMainPages::peoplePageKey},
                 {Teacher, "teacher", TMainPages::practisePageKey},
                 {Student, "student", TMainPages::homePageKey},
                 {Nobody, "nobody", TMainPages::practisePageKey}};
    for (const auto &shot : cases) {
        TAppSession session(true);
        setUpUser(session, shot.kind, true);
        TMainPages pages(&session, nullptr);
        pages.resize(1280, 300);
        pages.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pages));
        pages.resetAfterLogin();
        QTest::qWait(50);
        QWidget *area = pages.findChild<QWidget *>("mainPagesToolBarArea");
        QVERIFY(area->height() >= 90);
        QVERIFY(pages.pageButton(shot.firstPage)->isChecked());
        QAbstractButton *settings = toolButton(pages, TMainPages::settingsKey);
        QVERIFY(settings->isVisible());
        QVERIFY(settings->geometry().right() <= pages.pageToolBar()->width());
        // Every button shows its page's name whole; the logo sits at the
        // right end, clear of the buttons, where they leave it the room.
        for (const QToolButton *button : pages.pageToolBar()->findChildren<QToolButton *>())
            QVERIFY2(button->width() >= button->sizeHint().width(),
                     qPrintable(button->objectName()));
        QWidget *logo = pages.findChild<QWidget *>("mainPagesToolBarLogo");
        const int buttonsEnd =
            pages.pageToolBar()->mapTo(&pages, QPoint(pages.pageToolBar()->sizeHint().width(), 0))
                .x();
        QCOMPARE(logo->isVisible(), buttonsEnd + logo->sizeHint().width() < pages.width());
        if (logo->isVisible()) {
            QVERIFY(logo->width() > 100);
            QVERIFY(logo->mapTo(&pages, QPoint(0, 0)).x() > buttonsEnd);
        }
        QVERIFY(area->grab().toImage().save(folder + "/mainpages-toolbar-" + shot.name + ".png"));
    }
}

KORVEL_TEST_MAIN(TestMainPages)
#include "tst_mainpages.moc"
