#include "core/i18nsystem.h"
#include "data/settings/programsettings.h"
#include "student/lessonviewermodal.h"
#include "student/lessonwidget.h"
#include "support/modalwidget.h"
#include "support/testregistry.h"

#include <QPushButton>
#include <QTest>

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
};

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

KORVEL_TEST_MAIN(TestLessonViewerModal)
#include "tst_lessonviewermodal.moc"
