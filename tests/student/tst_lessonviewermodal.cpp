/*
 * Checks the welcome window against three things: the URL chosen for an application number and
 * access level, the HTML of the page in the source tree, and the real Settings menu built for the
 * same kind of user. The helper functions read a page's source and ask the menu what it offers,
 * and the table-driven tests compare the two row by row. The other tests open the window itself
 * and look at its texts, buttons and zoom. Application number, cloud flag and language live in
 * process-wide singletons, so each test sets what it depends on before asking for a page or a
 * window.
 */
#include "core/i18nsystem.h"
#include "data/db/resourcesearchpaths.h"
#include "data/session/appsession.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "student/lessonviewermodal.h"
#include "student/lessonwidget.h"
#include "student/pages/mainpagesettingsmenu.h"
#include "support/modalwidget.h"
#include "support/testregistry.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QUrl>

// The modal lesson window and the welcome page it shows after a student's
// first login: which page for which application, its title and button, and
// the button that closes it.
class TestLessonViewerModal : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order they are declared. A slot ending in _data fills the
    // table for the slot of the same name without that ending, so the two must be renamed
    // together.
    void welcomePageOfEachApplication_data();
    void welcomePageOfEachApplication();
    void welcomePageShowsModallyUntilStart();
    void otherApplicationsShowNoWelcomePage();
    void staffWelcomePagesNameTheirPages_data();
    void staffWelcomePagesNameTheirPages();
    void welcomePageNamesWhatSettingsOffers_data();
    void welcomePageNamesWhatSettingsOffers();
    void zoomButtonsAreHiddenButScaleThePage();
    void languageChangeBringsBackTheFormTexts();
    void welcomePageIsTheLanguagesOwnElseTheEnglishOne_data();
    void welcomePageIsTheLanguagesOwnElseTheEnglishOne();
};

namespace {

// The source of the welcome page of the application and access level,
// under the lesson root of the default language.
QString welcomePageSource(int appNum, int access)
{
    // Cutting off the root leaves the part below the language folder, such as
    // "html-display/welcome_velmora_stu.html". The cut is by length alone, so it holds only while
    // the URL really begins with the current lesson root.
    const QString page = TLessonViewerModal::welcomePageUrl(appNum, access)
                             .mid(Ti18nSystem::instance()->lessonRootUrl().size());
    // The page is read from the source tree, relative to the test program, so no lesson pack has
    // to be registered for it.
    QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/" KORVEL_TEST_SOURCE_DIR)
               + QStringLiteral("/../../resources/lessons/en-US/") + page);
    // A page that can't be opened gives an empty string, which the callers test for with
    // isEmpty().
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The plain text of the welcome page's item on the Settings menu.
QString welcomeSettingsItem(int appNum, int access)
{
    // The lazy match stops at the first closing tag, so a list nested inside the Settings item
    // would cut the text short. The dot has to match line breaks too, because the item may run
    // over several lines of HTML.
    static const QRegularExpression item(QStringLiteral("<li><b>Settings</b>(.*?)</li>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = item.match(welcomePageSource(appNum, access));
    // Tags and entities are resolved first, then runs of white space become single spaces. A
    // phrase such as "sound device" is therefore found even where the source breaks the line
    // between its words.
    return match.hasMatch()
        ? QTextDocumentFragment::fromHtml(match.captured(1)).toPlainText().simplified()
        : QString();
}

// Whether the Settings menu of a user of the access level offers the
// entry, logged in locally or through the cloud.
bool menuOffers(const QString &text, int access)
{
    TProgramSettings *settings = TProgramSettings::instance();
    settings->SECURITY_LEVEL = 2;
    TAppSession session(true);
    TUser student;
    student.USER_NUM = 5;
    student.USER_ACCESS = access;
    session.setCurrentUser(student, false, false);
    bool offered = false;
    // An entry counts as offered if either kind of login shows it. The flag is set before each
    // menu is built, and a fresh menu is made per pass, so nothing carries over from the local one
    // to the cloud one.
    for (const bool cloud : {false, true}) {
        settings->databaseCloud = cloud;
        TMainPageSettingsMenu menu(&session, nullptr);
        menu.updateVisibility();
        // Only the menu's own actions are searched, not those of submenus. The text must match
        // exactly, and isVisible() is the action's own flag, so the menu need not be popped up.
        for (const QAction *action : menu.actions()) {
            if (action->text() == text && action->isVisible())
                offered = true;
        }
    }
    settings->databaseCloud = false;
    return offered;
}

} // namespace

void TestLessonViewerModal::welcomePageOfEachApplication_data()
{
    QTest::addColumn<int>("appNum");
    QTest::addColumn<int>("access");
    QTest::addColumn<QString>("page");
    // An empty page name stands for an application that has no welcome page.
    QTest::newRow("administration") << 0 << int(TUser::Student) << QString();
    QTest::newRow("first product") << 1 << int(TUser::Student)
                                   << "html-display/welcome_velmora_stu.html";
    QTest::newRow("second product") << 2 << int(TUser::Student)
                                    << "html-display/welcome_dravenix_stu.html";
    QTest::newRow("other") << 3 << int(TUser::Student) << QString();
    QTest::newRow("first product, teacher")
        << 1 << int(TUser::Teacher) << "html-display/welcome_velmora_tea.html";
    QTest::newRow("second product, teacher")
        << 2 << int(TUser::Teacher) << "html-display/welcome_dravenix_tea.html";
    // Both administrator levels lead to a page ending in "_adm"; this row and the next cover one
    // level each.
    QTest::newRow("first product, administrator")
        << 1 << int(TUser::Administrator) << "html-display/welcome_velmora_adm.html";
    QTest::newRow("second product, system administrator")
        << 2 << int(TUser::SystemAdministrator) << "html-display/welcome_dravenix_adm.html";
}

void TestLessonViewerModal::welcomePageOfEachApplication()
{
    QFETCH(int, appNum);
    QFETCH(int, access);
    QFETCH(QString, page);
    const QString url = TLessonViewerModal::welcomePageUrl(appNum, access);
    // An empty expectation ends the row here, since there is no page to look for in the source
    // tree.
    if (page.isEmpty()) {
        QVERIFY(url.isEmpty());
        return;
    }
    QCOMPARE(url, Ti18nSystem::instance()->lessonRootUrl() + page);
    // The page is among the lesson pages.
    QVERIFY(!welcomePageSource(appNum, access).isEmpty());
}

// The teachers' and administrators' pages name every page of the toolbar
// that they are shown, and not the students' Practice.
void TestLessonViewerModal::staffWelcomePagesNameTheirPages_data()
{
    QTest::addColumn<int>("appNum");
    QTest::addColumn<int>("access");
    // Two products times two access levels give four rows.
    for (const int appNum : {1, 2}) {
        for (const int access : {int(TUser::Teacher), int(TUser::Administrator)})
            QTest::addRow("product %d, access %d", appNum, access) << appNum << access;
    }
}

void TestLessonViewerModal::staffWelcomePagesNameTheirPages()
{
    QFETCH(int, appNum);
    QFETCH(int, access);
    const QString html = welcomePageSource(appNum, access);
    QVERIFY(!html.isEmpty());
    for (const char *page : {"People", "Messages", "Syllabus", "Courses", "Tests", "Reports",
                             "Library", "Settings"})
        QVERIFY2(html.contains(QStringLiteral("<b>%1</b>").arg(QLatin1String(page))), page);
    // Only the bold form is ruled out; the plain word may still occur in the text.
    QVERIFY(!html.contains(QLatin1String("<b>Practice</b>")));
}

void TestLessonViewerModal::welcomePageShowsModallyUntilStart()
{
    // showWelcomePage() is told the parent and the access level but not the application, so that
    // is set beforehand.
    TProgramSettings::instance()->setApplication(1);
    QWidget parent;
    parent.show();
    QString title;
    QString button;
    QSize lessonMinimum;
    // This has to be registered before the window opens, because the comparisons below need it to
    // have run by the time showWelcomePage() returns. The texts and the size are copied out before
    // the click, since the click closes the window.
    onNextModal<TLessonViewerModal>([&](TLessonViewerModal *viewer) {
        title = viewer->windowTitle();
        button = viewer->nextButton()->text();
        lessonMinimum = viewer->lesson()->minimumSize();
        QTest::mouseClick(viewer->nextButton(), Qt::LeftButton);
    });
    TLessonViewerModal::showWelcomePage(&parent, TUser::Student);
    QCOMPARE(title, QStringLiteral("Welcome!"));
    QCOMPARE(button, QStringLiteral("&Start"));
    QCOMPARE(lessonMinimum, QSize(800, 200));
    QVERIFY(!QApplication::activeModalWidget());
}

void TestLessonViewerModal::otherApplicationsShowNoWelcomePage()
{
    TProgramSettings::instance()->setApplication(0);
    QWidget parent;
    // No handler is waiting here to press a button, so the call has to return by itself.
    TLessonViewerModal::showWelcomePage(&parent, TUser::Student);
    QVERIFY(parent.findChildren<TLessonViewerModal *>().isEmpty());
}

// What each welcome page says of the Settings menu is what the menu of its
// readers offers.
void TestLessonViewerModal::welcomePageNamesWhatSettingsOffers_data()
{
    QTest::addColumn<int>("appNum");
    QTest::addColumn<int>("access");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("entry");
    // Six rows for each of two applications and three access levels, plus one sound device row per
    // application, make 38.
    for (const int appNum : {1, 2}) {
        for (const int access : {int(TUser::Student), int(TUser::Teacher),
                                 int(TUser::Administrator)}) {
            const QByteArray row = QByteArray::number(appNum) + ", access "
                + QByteArray::number(access) + ", ";
            QTest::newRow(row + "microphone") << appNum << access << "microphone" << "Microphone";
            QTest::newRow(row + "own details") << appNum << access << "details"
                                               << "Change your details";
            QTest::newRow(row + "language") << appNum << access << "language" << "Language";
            QTest::newRow(row + "security") << appNum << access << "security" << "Security";
            QTest::newRow(row + "scoring") << appNum << access << "scoring" << "Scoring";
            // No menu has an entry for the names of notes.
            QTest::newRow(row + "note names") << appNum << access << "names" << "Note names";
        }
        QTest::newRow(QByteArray::number(appNum) + ", student, sound device")
            << appNum << int(TUser::Student) << "sound device" << "Sound";
    }
}

void TestLessonViewerModal::welcomePageNamesWhatSettingsOffers()
{
    QFETCH(int, appNum);
    QFETCH(int, access);
    QFETCH(QString, phrase);
    QFETCH(QString, entry);
    TProgramSettings::instance()->setApplication(appNum);
    const QString item = welcomeSettingsItem(appNum, access);
    // Without this check a missing Settings item would contain no phrase, and each row whose entry
    // the menu lacks would pass without testing anything.
    QVERIFY(!item.isEmpty());
    // The comparison works both ways: a page may not promise an entry that the menu lacks, nor
    // leave out one that it offers. The phrase is matched as a substring in any case, the entry by
    // its exact text.
    QCOMPARE(item.contains(phrase, Qt::CaseInsensitive), menuOffers(entry, access));
}

void TestLessonViewerModal::zoomButtonsAreHiddenButScaleThePage()
{
    TLessonViewerModal viewer(TLessonViewerModal::welcomePageUrl(1, TUser::Student),
                              QStringLiteral("Hello"), QStringLiteral("&Go"), nullptr);
    // Children of a window that isn't shown are never visible. The print button is checked first
    // to prove that the zoom buttons are hidden in their own right.
    viewer.show();
    QVERIFY(viewer.findChild<QToolButton *>(QStringLiteral("btnPrint"))->isVisible());
    const qreal size = viewer.lesson()->browser()->font().pointSizeF();
    for (const char *name : {"btnZoomIn", "btnZoomOut"}) {
        auto *button = viewer.findChild<QToolButton *>(QLatin1String(name));
        QVERIFY2(button, name);
        QVERIFY2(!button->isVisible(), name);
        QCOMPARE(button->property("style").toString(), QStringLiteral("btnTool"));
    }
    // click() works on a hidden button as long as it is enabled, whereas a simulated mouse click
    // would need it on screen.
    viewer.findChild<QToolButton *>(QStringLiteral("btnZoomIn"))->click();
    QVERIFY(viewer.lesson()->browser()->font().pointSizeF() > size);
    viewer.findChild<QToolButton *>(QStringLiteral("btnZoomOut"))->click();
    // One step in and one step out must cancel each other; QCOMPARE allows for rounding in
    // floating-point sizes.
    QCOMPARE(viewer.lesson()->browser()->font().pointSizeF(), size);
}

void TestLessonViewerModal::languageChangeBringsBackTheFormTexts()
{
    TLessonViewerModal viewer(TLessonViewerModal::welcomePageUrl(1, TUser::Student),
                              QStringLiteral("Hello"), QStringLiteral("&Go"), nullptr);
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Hello"));
    QCOMPARE(viewer.nextButton()->text(), QStringLiteral("&Go"));
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers at once and leaves ownership with the caller, so the event can live on
    // the stack and the texts can be checked on the next line.
    QCoreApplication::sendEvent(&viewer, &change);
    QCOMPARE(viewer.windowTitle(), QStringLiteral("View lesson"));
    QCOMPARE(viewer.nextButton()->text(), QStringLiteral("&Next"));
}

void TestLessonViewerModal::welcomePageIsTheLanguagesOwnElseTheEnglishOne_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("heading");
    // The language is given with an underscore, while its lesson folder has a hyphen: "de_DE"
    // belongs to "de-DE".
    QTest::newRow("German page") << "de_DE" << "qrc:/lessons/de-DE/" << "Willkommen bei Velmora!";
    QTest::newRow("French page") << "fr_FR" << "qrc:/lessons/fr-FR/" << "Bienvenue dans Velmora !";
    // The pseudo-language has no lesson pack: its students are welcomed by
    // the English page, not by an empty one under its own lesson root.
    QTest::newRow("English for the pseudo-language") << "en_IV" << "qrc:/lessons/en-US/"
                                                     << "Welcome to Velmora!";
}

void TestLessonViewerModal::welcomePageIsTheLanguagesOwnElseTheEnglishOne()
{
    QFETCH(QString, language);
    QFETCH(QString, root);
    QFETCH(QString, heading);
    initResourceSearchPaths();
    Ti18nSystem *languages = Ti18nSystem::instance();
    QVERIFY(languages->setLanguage(language, true, QStringLiteral("Velmora")));
    // A failed check returns early from the test, so the guard puts English back on each way out
    // from here on. The language is shared by the whole process, and other tests expect English
    // texts.
    const auto restore = qScopeGuard([languages] {
        languages->setLanguage(QStringLiteral("en_US"), true, QStringLiteral("Velmora"));
    });
    const QString url = TLessonViewerModal::welcomePageUrl(1, TUser::Student);
    QCOMPARE(url, root + QStringLiteral("html-display/welcome_velmora_stu.html"));
    // QFile opens resources by a colon path, not by a qrc URL:
    // "qrc:/lessons/de-DE/html-display/welcome_velmora_stu.html" becomes
    // ":/lessons/de-DE/html-display/welcome_velmora_stu.html".
    QFile page(QLatin1Char(':') + QUrl(url).path());
    QVERIFY(page.open(QIODevice::ReadOnly));
    // The heading shows that the page is written in the expected language, which its address alone
    // would not prove.
    QVERIFY(QString::fromUtf8(page.readAll()).contains(heading));
}

// The moc output is included after this line because the Q_OBJECT class is defined in this source
// file and not in a header.
KORVEL_TEST_MAIN(TestLessonViewerModal)
#include "tst_lessonviewermodal.moc"
