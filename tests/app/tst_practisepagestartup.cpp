// How long the program takes from its start to the Practice page, timed
// from the construction of the main window, which runs the start-up object,
// until the page of syllabus 15 is on show with the page stack set up for
// the user and both lists of the data load done: once on a fresh copy of
// the seed through the embedded engine, once logging in to the loopback
// cloud service, whose driver carries the login and the data load. The
// figures mean something in a release build; the sanitizer build runs the
// same path once, as a test.

#include "admin/frmlogin.h"
#include "app/korvelmain.h"
#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/session/appsession.h"
#include "data/session/class.h"
#include "data/settings/programsettings.h"
#include "student/lessonviewermodal.h"
#include "student/mainpagepractise.h"
#include "student/mainpages.h"
#include "student/topicgrouplabels.h"
#include "support/cloudserviceprocess.h"
#include "support/messageboxrecorder.h"
#include "support/temporaryhome.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A start-up with its data load takes a while under the sanitizers.
constexpr int practiseStartupTimeoutMs = 180000;
constexpr int practiseStartupSyllabus = 15;
const QString practiseStartupPassword = QStringLiteral("Demo-Key4u7");

// Runs check on every tick of the event loop until it returns true or the
// time is up; the timer goes with it.
void whilePractiseStartupRuns(const std::function<bool()> &check)
{
    auto *timer = new QTimer;
    timer->setInterval(5);
    auto *clock = new QElapsedTimer;
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, check] {
        if (check() || clock->elapsed() > practiseStartupTimeoutMs) {
            timer->stop();
            timer->deleteLater();
            delete clock;
        }
    });
    timer->start();
}

// Spins the event loop until check holds (true) or the time is up (false),
// looking every few milliseconds so the figure stays sharp.
bool practiseStartupWaitFor(const std::function<bool()> &check)
{
    QElapsedTimer clock;
    clock.start();
    while (!check()) {
        if (clock.elapsed() > practiseStartupTimeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void typeIntoLoginField(QLineEdit *edit, const QString &text)
{
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// The practice page on show with its columns, for a class of syllabus 15.
TMainPagePractise *shownPractisePage(const TKorvelMain &window)
{
    if (!window.isLoginComplete() || !window.mainPages())
        return nullptr;
    auto *page = qobject_cast<TMainPagePractise *>(window.mainPages()->currentPage());
    if (!page || !page->isVisible() || page->groupColumns().isEmpty())
        return nullptr;
    return page;
}

QString boxTexts(const TMessageBoxRecorder &boxes)
{
    QStringList texts;
    for (const TMessageBoxRecorder::Box &box : boxes.boxes())
        texts << box.caption + QLatin1String(": ") + box.text + QLatin1Char(' ') + box.detail;
    return texts.join(QLatin1Char('\n'));
}

// Boxes any start of this build may show: a machine without a microphone
// is told so, and the Home page is not part of this build yet.
bool isExpectedStartupBox(const TMessageBoxRecorder::Box &box)
{
    return box.caption == QLatin1String("Sound input")
           || box.text == QLatin1String("Page id 60 has not been registered.");
}

} // namespace

class TestPractisePageStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void embeddedStartToPractisePage();
    void cloudStartToPractisePage();

private:
    // The seed extracted where the program keeps its local database, with
    // a settings row that asks for no login, and the user's settings file
    // of a program that ran before on that database.
    void prepareEmbeddedStart();
    void checkPractisePage(const TKorvelMain &window, const TMessageBoxRecorder &boxes);

    TemporaryHome m_home;
    std::unique_ptr<TProgramSettings> m_firstSettings;
};

void TestPractisePageStartup::initTestCase()
{
    QVERIFY(m_home.isValid());
    QApplication::setQuitOnLastWindowClosed(false);
    TProgramSettings::instance()->setApplication(1);
    m_firstSettings = std::make_unique<TProgramSettings>(*TProgramSettings::instance());
}

void TestPractisePageStartup::cleanupTestCase()
{
    TProgramSettings::setInstance(*m_firstSettings);
}

void TestPractisePageStartup::prepareEmbeddedStart()
{
    const QString path = TProgramSettings::localDatabaseFilePath();
    QFile::remove(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    TTaskResult result;
    QVERIFY2(TDatabase::extractLocalDatabase(result, path, localDatabaseFileName, true),
             qPrintable(result.fullText()));
    const QString connection = QStringLiteral("practisestartupseed");
    {
        QSqlDatabase db;
        TDatabase::addLocalConnection(db, connection, TDatabase::localServerHost(), path,
                                      QStringLiteral("SYSDBA"), TDatabase::firebirdAdminPassword());
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        QVERIFY(db.transaction());
        QSqlQuery query(db);
        QVERIFY2(query.exec(QStringLiteral("INSERT INTO G_SETTINGS (APP_NUM, SECURITY_LEVEL) "
                                           "VALUES (1, 0)")),
                 qPrintable(query.lastError().text()));
        QVERIFY(db.commit());
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);

    QSettings ini(TProgramSettings::instance()->userIniFilePath(), QSettings::IniFormat);
    ini.clear();
    ini.setValue(QStringLiteral("program/programRunOnce"), true);
    ini.setValue(QStringLiteral("database/databaseCloud"), false);
    ini.sync();
    QCOMPARE(ini.status(), QSettings::NoError);
}

void TestPractisePageStartup::checkPractisePage(const TKorvelMain &window,
                                                const TMessageBoxRecorder &boxes)
{
    const TMainPagePractise *page = shownPractisePage(window);
    QVERIFY2(page, qPrintable(boxTexts(boxes)));
    QCOMPARE(page->syllabusNum(), practiseStartupSyllabus);
    QCOMPARE(window.appSession()->currentClass()->SYLLABUS_NUM, practiseStartupSyllabus);
    QCOMPARE(page->syllabusButton()->text(), QStringLiteral("Standard Syllabus"));
    QVERIFY(page->isEnabled());
    QVERIFY(window.mainPages()->pageButton(TMainPages::practisePageKey)->isChecked());
    for (const TMessageBoxRecorder::Box &box : boxes.boxes())
        QVERIFY2(isExpectedStartupBox(box), qPrintable(box.caption + QLatin1String(": ") + box.text));
}

void TestPractisePageStartup::embeddedStartToPractisePage()
{
    TProgramSettings::setInstance(*m_firstSettings);
    prepareEmbeddedStart();
    TMessageBoxRecorder boxes;
    std::unique_ptr<TKorvelMain> window;
    QBENCHMARK_ONCE {
        window = std::make_unique<TKorvelMain>(1);
        QVERIFY2(practiseStartupWaitFor([&window] { return shownPractisePage(*window); }),
                 qPrintable(boxTexts(boxes)));
    }
    QVERIFY(!TProgramSettings::instance()->databaseCloud);
    checkPractisePage(*window, boxes);
    window.reset();
}

void TestPractisePageStartup::cloudStartToPractisePage()
{
    TProgramSettings::setInstance(*m_firstSettings);
    CloudServiceProcess service;
    QVERIFY(service.initDemo(practiseStartupPassword));
    QVERIFY2(service.start(), qPrintable(service.errorText()));
    QVERIFY(service.configureClient());

    TMessageBoxRecorder boxes;
    std::unique_ptr<TKorvelMain> window;
    // The login dialog, filled and sent as a person does; then the welcome
    // page of a first login, closed with its button; then the Practice
    // button on the student's page tool bar.
    whilePractiseStartupRuns([] {
        auto *dialog = qobject_cast<TfrmLogin *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return false;
        typeIntoLoginField(dialog->findChild<QLineEdit *>(QStringLiteral("schoolCodeEdit")),
                           QStringLiteral("DEMO"));
        typeIntoLoginField(dialog->findChild<QLineEdit *>(QStringLiteral("nameEdit")),
                           QStringLiteral("student"));
        typeIntoLoginField(dialog->findChild<QLineEdit *>(QStringLiteral("passwordEdit")),
                           practiseStartupPassword);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnStart")),
                          Qt::LeftButton);
        return true;
    });
    whilePractiseStartupRuns([] {
        auto *welcome = qobject_cast<TLessonViewerModal *>(QApplication::activeModalWidget());
        if (!welcome || !welcome->isVisible())
            return false;
        QTest::mouseClick(welcome->findChild<QPushButton *>(QStringLiteral("btnNext")),
                          Qt::LeftButton);
        return true;
    });
    QBENCHMARK_ONCE {
        window = std::make_unique<TKorvelMain>(1);
        QVERIFY2(practiseStartupWaitFor([&window] {
                     return window->isLoginComplete() && !QApplication::activeModalWidget();
                 }),
                 qPrintable(boxTexts(boxes)));
        QToolBar *toolBar = window->mainPages()->pageToolBar();
        QWidget *button =
            toolBar->widgetForAction(window->mainPages()->pageButton(TMainPages::practisePageKey));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY2(practiseStartupWaitFor([&window] { return shownPractisePage(*window); }),
                 qPrintable(boxTexts(boxes)));
    }
    QVERIFY(TProgramSettings::instance()->databaseCloud);
    checkPractisePage(*window, boxes);
    window.reset();
    QVERIFY(service.stop());
}

QTEST_MAIN(TestPractisePageStartup)
#include "tst_practisepagestartup.moc"
