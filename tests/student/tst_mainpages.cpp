/*
 * Drives a TMainPages stack by tool bar clicks and showPage() calls, and checks which page is
 * current, which button is checked and which warnings appear. The pages come from static
 * factories, built before main() runs, so the tests all find the same registrations. Each test
 * builds a TAppSession and after it a TMainPages holding its address, so the pages are destroyed
 * before the session. The factories make TestPage objects, whose notice names their key and whose
 * refuse flag lets a test block leaving.
 */
#include "admin/adminpage.h"
#include "admin/adminpagefactory.h"
#include "data/session/appsession.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "student/mainpages.h"
#include "support/messageboxrecorder.h"

#include <QAction>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

// The page stack over pages registered by this test, driven through its
// tool bar buttons with real clicks; warnings are read with the recorder.
class TestMainPages : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void toolBarOffersTheRegisteredPages();
    void aPageIsMadeOnceAndRelaysItsNotice();
    void aRefusingPageKeepsItsButtonChecked();
    void pagesThatCannotBeShownAreReported_data();
    void pagesThatCannotBeShownAreReported();
    void boxedPagesGetAShareOfTheStack_data();
    void boxedPagesGetAShareOfTheStack();
    void loginStartsWithFreshPages();
};

namespace {
// Registered under 23 for a page that calls itself 22, to bring up the warning about keys that
// differ.
constexpr int mismatchedKey = 23;
constexpr int boxedKey = 15;

// A page whose leaving a test can block: saveBeforeLeaving() answers true until refuse is set.
class TestPage : public TAdminPage
{
public:
    TestPage(int key, QObject *owner, QWidget *parent) : TAdminPage(key, owner, parent)
    {
        // The key goes into the text, so a test can tell whose notice it reads: key 61 gives
        // "Notice of page 61".
        setCopyright(QStringLiteral("Notice of page %1").arg(key));
    }
    void retranslate() override {}
    bool saveBeforeLeaving() override { return !refuse; }
    bool refuse = false;
};

class TestPageFactory : public TAdminPageFactory
{
public:
    // key is what the factory is registered under, pageKey what its page reports; they differ in
    // wrongFactory alone.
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
TestPageFactory homeFactory(TMainPages::homePageKey, "student", "Home", TMainPages::homePageKey);
TestPageFactory practiseFactory(TMainPages::practisePageKey, "practise", "Practice",
                                TMainPages::practisePageKey);
TestPageFactory peopleFactory(TMainPages::peoplePageKey, "people", "People",
                              TMainPages::peoplePageKey);
TestPageFactory wrongFactory(mismatchedKey, "courses", "Courses", 22);
TestPageFactory boxedFactory(boxedKey, "syllabus", "Syllabus", boxedKey, true);

QAbstractButton *toolButton(TMainPages &pages, int key)
{
    // The tool bar makes a widget for each action; clicking that widget takes the user's path,
    // including the enabled state, where QAction::trigger() would skip the mouse events.
    return qobject_cast<QToolButton *>(pages.pageToolBar()->widgetForAction(pages.pageButton(key)));
}
} // namespace

// Qt Test calls this before each test and each data row, so settings changed by one run do not
// reach the next.
void TestMainPages::init()
{
    TProgramSettings::setInstance(TProgramSettings());
    TProgramSettings *settings = TProgramSettings::instance();
    settings->setApplication(1);
    settings->SECURITY_LEVEL = 0;
    settings->databaseCloud = false;
}

void TestMainPages::toolBarOffersTheRegisteredPages()
{
    TAppSession session(true);
    TMainPages pages(&session, nullptr);
    QStringList texts;
    for (QAction *action : pages.pageToolBar()->actions()) {
        if (!action->isSeparator())
            texts << action->iconText();
    }
    // The order is not that of registration: Syllabus is registered after Courses but stands
    // before it. SETTINGS and HELP have no factory here.
    QCOMPARE(texts, QStringList({"HOME", "PRACTICE", "PEOPLE", "SYLLABUS", "COURSES",
                                 "SETTINGS", "HELP"}));
    // Nobody is logged in: Home is there but disabled, and so is the bar.
    QVERIFY(!pages.pageButton(TMainPages::homePageKey)->isEnabled());
    QVERIFY(!pages.pageToolBar()->isEnabled());
    QCOMPARE(toolButton(pages, TMainPages::practisePageKey)->objectName(),
             QStringLiteral("toolbtn_practise"));
}

void TestMainPages::aPageIsMadeOnceAndRelaysItsNotice()
{
    TAppSession session(true);
    TMainPages pages(&session, nullptr);
    // Without a login the bar is disabled, and a disabled button takes no click.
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
    // The same pointer shows that the page was kept while People was in front, not built again.
    QCOMPARE(pages.currentPage(), first);
    QVERIFY(pages.pageButton(TMainPages::practisePageKey)->isChecked());
    QCOMPARE(pages.pageStack()->count(), 2);
    // Made twice (each told once, after it was built) and shown again once.
    QTRY_COMPARE(notices.count(), 3);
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
    // A click on the button of the page already shown must not uncheck it.
    QTest::mouseClick(toolButton(pages, TMainPages::practisePageKey), Qt::LeftButton);
    QVERIFY(pages.pageButton(TMainPages::practisePageKey)->isChecked());
    QVERIFY(!pages.saveBeforeLeaving());
}

void TestMainPages::pagesThatCannotBeShownAreReported_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("warning");
    QTest::newRow("no factory") << 999 << "Page id 999 has not been registered.";
    QTest::newRow("another page's key") << mismatchedKey
                                        << "Button id 23 does not match page id 22.";
}

void TestMainPages::pagesThatCannotBeShownAreReported()
{
    QFETCH(int, key);
    QFETCH(QString, warning);
    TMessageBoxRecorder boxes;
    TAppSession session(true);
    TMainPages pages(&session, nullptr);
    QVERIFY(pages.showPage(TMainPages::practisePageKey));
    // The good page shown first gives the failure something to leave alone: it stays current and
    // the stack still holds one page.
    QVERIFY(!pages.showPage(key));
    QCOMPARE(boxes.count(), 1);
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
    // The share is not a fixed fraction: 540 of 700 is about 77 percent, 600 of 1000 is 60
    // percent.
    QTest::newRow("700 high") << 700 << 540;
    QTest::newRow("1000 high") << 1000 << 600;
}

void TestMainPages::boxedPagesGetAShareOfTheStack()
{
    QFETCH(int, stackHeight);
    QFETCH(int, minimumHeight);
    TAppSession session(true);
    TMainPages pages(&session, nullptr);
    // The height is fixed on the stack itself, not on the window, so that the tool bar and margins
    // do not take part of it; it must be in place before the page is shown.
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
    // A QPointer turns null when its object is destroyed, so the old page can be watched without
    // touching freed memory; the waiting check allows for deletion from the event loop.
    QPointer<TAdminPage> before = pages.currentPage();
    // People was open, yet the login lands on Practice, with stack and bar enabled without a call
    // to setPagesEnabled().
    pages.resetAfterLogin();
    QTRY_VERIFY(!before);
    QCOMPARE(pages.currentPage()->adminKey(), TMainPages::practisePageKey);
    QVERIFY(pages.pageStack()->isEnabled());
    QVERIFY(pages.pageToolBar()->isEnabled());
    QVERIFY(pages.pageButton(TMainPages::practisePageKey)->isChecked());
}

QTEST_MAIN(TestMainPages)
#include "tst_mainpages.moc"
