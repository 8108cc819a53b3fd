#include "core/i18nsystem.h"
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
#include <QTest>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QToolButton>

// The modal lesson window and the welcome page it shows after a student's
// first login: which page for which application, its title and button, and
// the button that closes it.
class TestLessonViewerModal : public QObject
{
    Q_OBJECT

private slots:
    void welcomePageOfEachApplication_data();
    void welcomePageOfEachApplication();
    void welcomePageShowsModallyUntilStart();
    void otherApplicationsShowNoWelcomePage();
    void welcomePageNamesWhatSettingsOffers_data();
    void welcomePageNamesWhatSettingsOffers();
    void zoomButtonsAreHiddenButScaleThePage();
    void languageChangeBringsBackTheFormTexts();
};

namespace {

// The plain text of the welcome page's item on the Settings menu.
QString welcomeSettingsItem(int appNum)
{
    // The page's source, under the lesson root of the default language.
    const QString page =
        TLessonViewerModal::welcomePageUrl(appNum).mid(Ti18nSystem::instance()->lessonRootUrl().size());
    QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/" KORVEL_TEST_SOURCE_DIR)
               + QStringLiteral("/../../resources/lessons/en-US/") + page);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString html = QString::fromUtf8(file.readAll());
    static const QRegularExpression item(QStringLiteral("<li><b>Settings</b>(.*?)</li>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = item.match(html);
    return match.hasMatch()
        ? QTextDocumentFragment::fromHtml(match.captured(1)).toPlainText().simplified()
        : QString();
}

// Whether a student's Settings menu offers the entry, logged in locally or
// through the cloud.
bool studentMenuOffers(const QString &text)
{
    TProgramSettings *settings = TProgramSettings::instance();
    settings->SECURITY_LEVEL = 2;
    TAppSession session(true);
    TUser student;
    student.USER_NUM = 5;
    student.USER_ACCESS = TUser::Student;
    session.setCurrentUser(student, false, false);
    bool offered = false;
    for (const bool cloud : {false, true}) {
        settings->databaseCloud = cloud;
        TMainPageSettingsMenu menu(&session, nullptr);
        menu.updateVisibility();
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
    QTest::addColumn<QString>("page");
    QTest::newRow("administration") << 0 << QString();
    QTest::newRow("first product") << 1 << "html-display/welcome_velmora_stu.html";
    QTest::newRow("second product") << 2 << "html-display/welcome_dravenix_stu.html";
    QTest::newRow("other") << 3 << QString();
}

void TestLessonViewerModal::welcomePageOfEachApplication()
{
    QFETCH(int, appNum);
    QFETCH(QString, page);
    const QString url = TLessonViewerModal::welcomePageUrl(appNum);
    if (page.isEmpty())
        QVERIFY(url.isEmpty());
    else
        QCOMPARE(url, Ti18nSystem::instance()->lessonRootUrl() + page);
}

void TestLessonViewerModal::welcomePageShowsModallyUntilStart()
{
    TProgramSettings::instance()->setApplication(1);
    QWidget parent;
    parent.show();
    QString title;
    QString button;
    QSize lessonMinimum;
    onNextModal<TLessonViewerModal>([&](TLessonViewerModal *viewer) {
        title = viewer->windowTitle();
        button = viewer->nextButton()->text();
        lessonMinimum = viewer->lesson()->minimumSize();
        QTest::mouseClick(viewer->nextButton(), Qt::LeftButton);
    });
    TLessonViewerModal::showWelcomePage(&parent);
    QCOMPARE(title, QStringLiteral("Welcome!"));
    QCOMPARE(button, QStringLiteral("&Start"));
    QCOMPARE(lessonMinimum, QSize(800, 200));
    QVERIFY(!QApplication::activeModalWidget());
}

void TestLessonViewerModal::otherApplicationsShowNoWelcomePage()
{
    TProgramSettings::instance()->setApplication(0);
    QWidget parent;
    TLessonViewerModal::showWelcomePage(&parent);
    QVERIFY(parent.findChildren<TLessonViewerModal *>().isEmpty());
}

// The welcome page is shown to students only: what it says of the Settings
// menu is what their menu offers.
void TestLessonViewerModal::welcomePageNamesWhatSettingsOffers_data()
{
    QTest::addColumn<int>("appNum");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("entry");
    for (const int appNum : {1, 2}) {
        const QByteArray product = appNum == 1 ? "first product, " : "second product, ";
        QTest::newRow(product + "microphone") << appNum << "microphone" << "Microphone";
        QTest::newRow(product + "own details") << appNum << "details" << "Change your details";
        QTest::newRow(product + "sound device") << appNum << "sound device" << "Sound";
        QTest::newRow(product + "language") << appNum << "language" << "Language";
        // No menu has an entry for the names of notes.
        QTest::newRow(product + "note names") << appNum << "names" << "Note names";
    }
}

void TestLessonViewerModal::welcomePageNamesWhatSettingsOffers()
{
    QFETCH(int, appNum);
    QFETCH(QString, phrase);
    QFETCH(QString, entry);
    TProgramSettings::instance()->setApplication(appNum);
    const QString item = welcomeSettingsItem(appNum);
    QVERIFY(!item.isEmpty());
    QCOMPARE(item.contains(phrase, Qt::CaseInsensitive), studentMenuOffers(entry));
}

void TestLessonViewerModal::zoomButtonsAreHiddenButScaleThePage()
{
    TLessonViewerModal viewer(TLessonViewerModal::welcomePageUrl(1), QStringLiteral("Hello"),
                              QStringLiteral("&Go"), nullptr);
    viewer.show();
    QVERIFY(viewer.findChild<QToolButton *>(QStringLiteral("btnPrint"))->isVisible());
    const qreal size = viewer.lesson()->browser()->font().pointSizeF();
    for (const char *name : {"btnZoomIn", "btnZoomOut"}) {
        auto *button = viewer.findChild<QToolButton *>(QLatin1String(name));
        QVERIFY2(button, name);
        QVERIFY2(!button->isVisible(), name);
        QCOMPARE(button->property("style").toString(), QStringLiteral("btnTool"));
    }
    viewer.findChild<QToolButton *>(QStringLiteral("btnZoomIn"))->click();
    QVERIFY(viewer.lesson()->browser()->font().pointSizeF() > size);
    viewer.findChild<QToolButton *>(QStringLiteral("btnZoomOut"))->click();
    QCOMPARE(viewer.lesson()->browser()->font().pointSizeF(), size);
}

void TestLessonViewerModal::languageChangeBringsBackTheFormTexts()
{
    TLessonViewerModal viewer(TLessonViewerModal::welcomePageUrl(1), QStringLiteral("Hello"),
                              QStringLiteral("&Go"), nullptr);
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Hello"));
    QCOMPARE(viewer.nextButton()->text(), QStringLiteral("&Go"));
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&viewer, &change);
    QCOMPARE(viewer.windowTitle(), QStringLiteral("View lesson"));
    QCOMPARE(viewer.nextButton()->text(), QStringLiteral("&Next"));
}

KORVEL_TEST_MAIN(TestLessonViewerModal)
#include "tst_lessonviewermodal.moc"
