#include "admin/adminformgeneric.h"
#include "admin/adminpage.h"
#include "admin/frmlogin.h"
#include "admin/scoringsystemsettings.h"
#include "admin/usersystemsettings.h"
#include "app/korvelmain.h"
#include "app/programstartup.h"
#include "core/base/scrambler.h"
#include "core/base/taskresult.h"
#include "data/session/appsession.h"
#include "data/session/ltitasklist.h"
#include "data/session/practicejournal.h"
#include "data/session/practiceresultswriter.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "drill/runners/lessonrunner.h"
#include "drill/runners/practicerunner.h"
#include "student/lessonviewer.h"
#include "student/pages/mainpages.h"
#include "support/messageboxrecorder.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QWizard>

#include <functional>

namespace {

// A start-up with its data load takes a while under the sanitizers.
constexpr int startupTimeoutMs = 180000;
// The tests page of the main pages.
constexpr int testsPageKey = 24;

// Answers the first modal dialog of class T that opens, however long the
// start-up before it takes (up to startupTimeoutMs).
template <class T>
void answerModal(const std::function<void(T *)> &answer)
{
    auto *timer = new QTimer;
    timer->setInterval(20);
    auto *clock = new QElapsedTimer;
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, answer] {
        if (T *found = qobject_cast<T *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            delete clock;
            answer(found);
        } else if (clock->elapsed() > startupTimeoutMs) {
            timer->stop();
            timer->deleteLater();
            delete clock;
        }
    });
    timer->start();
}

// One value of this application's settings row.
QVariant settingsRowValue(const QSqlDatabase &database, const QString &column)
{
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("SELECT %1 FROM G_SETTINGS WHERE APP_NUM = 1").arg(column))
        || !query.next()) {
        qWarning() << query.lastError().text();
        return QVariant();
    }
    return query.value(0);
}

bool execSql(const QSqlDatabase &database, const QString &sql)
{
    QSqlDatabase db = database;
    QSqlQuery query(db);
    if (!db.transaction() || !query.exec(sql) || !db.commit()) {
        qWarning() << sql << query.lastError().text();
        db.rollback();
        return false;
    }
    return true;
}

// The start-up's and the page stack's steps as they are logged, and those
// logged by the time the event loop handles what came in as the login's
// first page was shown (a user's click on a page button).
QStringList &loggedSteps()
{
    static QStringList steps;
    return steps;
}

QStringList &stepsBeforeTheFirstClick()
{
    static QStringList steps;
    return steps;
}

QtMessageHandler testMessageHandler = nullptr;

void watchStartupSteps(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (qstrcmp(context.category, "program_startup") == 0
        || qstrcmp(context.category, "main_pages") == 0) {
        loggedSteps() << text.section(QStringLiteral(" - "), -1);
        if (loggedSteps().last() == QLatin1String("Showing the First Page")
            && stepsBeforeTheFirstClick().isEmpty())
            QMetaObject::invokeMethod(
                qApp, [] { stepsBeforeTheFirstClick() = loggedSteps(); }, Qt::QueuedConnection);
    }
    testMessageHandler(type, context, text);
}

} // namespace

// The program's main window in a fresh home with the user's own settings
// file, so the start-up extracts the seed into a local database: the
// start-up chain, the login by security level, the activities, the
// administration dispatch, the status bar and the close question, driven
// with real events. The set-up wizard of the first start is left without
// a choice and the security level set to 0 before the login runs.
class TestKorvelMain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void startedOnTheLocalPath();
    void firstPageTakesInputBeforeTheSounds();
    void screenHeightSetsSquash();
    void loginByLevel_data();
    void loginByLevel();
    void closingBeforeLoginAsksNothing();
    void refusedCloudLoginEndsTheLogin();
    void changeOwnDetailsNeedsAPasswordLogin_data();
    void changeOwnDetailsNeedsAPasswordLogin();
    void userText_data();
    void userText();
    void widgetPaths_data();
    void widgetPaths();
    void practiceStartNeedsTopicAndSyllabus_data();
    void practiceStartNeedsTopicAndSyllabus();
    void practiceRunsAndEnds();
    void closingDuringAnActivityAsks();
    void closingPastARefusedPage();
    void adminDispatchWithoutAWindow_data();
    void adminDispatchWithoutAWindow();
    void formsStackOverTheWindow();
    void ltiTasksThatCannotRun_data();
    void ltiTasksThatCannotRun();
    void keptPracticeAnswersAreStoredAtLogin();
    void failedPracticeStoreIsShown();
    // A fatal box quits the application, after which no modal dialog runs:
    // this one goes last.
    void unhandledLevelEndsTheLogin();

private:
    void relogAtLevelZero();

    TemporaryHome m_home;
    std::unique_ptr<TMessageBoxRecorder> m_boxes;
    std::unique_ptr<TKorvelMain> m_window;
    std::unique_ptr<TProgramSettings> m_settingsAfterStartup;
};

void TestKorvelMain::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Closing the window is a test case here, not the end of the run.
    QApplication::setQuitOnLastWindowClosed(false);
    TProgramSettings::instance()->setApplication(1);
    {
        QSettings ini(TProgramSettings::instance()->userIniFilePath(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("program/programRunOnce"), false);
        ini.sync();
        QCOMPARE(ini.status(), QSettings::NoError);
    }
    m_boxes = std::make_unique<TMessageBoxRecorder>();
    answerModal<QWizard>([](QWizard *wizard) {
        TProgramSettings::instance()->SECURITY_LEVEL = 0;
        wizard->hide();
    });
    testMessageHandler = qInstallMessageHandler(&watchStartupSteps);
    m_window = std::make_unique<TKorvelMain>(1);
    QTRY_VERIFY_WITH_TIMEOUT(m_window->isLoginComplete(), startupTimeoutMs);
    // The sounds open once the first page is up, and their boxes come then.
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isSoundStartupPending(), startupTimeoutMs);
    qInstallMessageHandler(testMessageHandler);
    m_settingsAfterStartup = std::make_unique<TProgramSettings>(*TProgramSettings::instance());
}

void TestKorvelMain::cleanupTestCase()
{
    m_window.reset();
    m_boxes.reset();
}

void TestKorvelMain::init()
{
    TProgramSettings::setInstance(*m_settingsAfterStartup);
    m_window->show();
    // A test that ended the login leaves a window without a user.
    if (!m_window->isLoginComplete()) {
        m_window->appSession()->resetDatabases();
        relogAtLevelZero();
    }
}

void TestKorvelMain::relogAtLevelZero()
{
    TProgramSettings::instance()->SECURITY_LEVEL = 0;
    QVERIFY(m_window->login(m_window.get(), false));
}

void TestKorvelMain::startedOnTheLocalPath()
{
    QCOMPARE(m_window->objectName(), QStringLiteral("korvelMain"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Velmora"));
    // The offscreen screen is narrower than the least size of a first
    // start: the window takes its whole width.
    QVERIFY(!m_window->isMaximized());
    QCOMPARE(m_window->width(), m_window->screen()->availableGeometry().width());
    QCOMPARE(m_window->centralWidget(), static_cast<QWidget *>(m_window->mainPages()));
    QCOMPARE(m_window->userTextLabel()->text(), QStringLiteral(" User: (None) (Local) "));
    QVERIFY(!TProgramSettings::instance()->databaseCloud);
    // This product never loads these catalogues.
    const TProgramStartup *startup = m_window->programStartup();
    for (const auto flag : {TProgramStartupBase::LoadChordScaleRelations,
                            TProgramStartupBase::LoadConcepts, TProgramStartupBase::LoadDrumStyles,
                            TProgramStartupBase::LoadOrnaments,
                            TProgramStartupBase::LoadScaleHomeKeys,
                            TProgramStartupBase::LoadSolfege, TProgramStartupBase::LoadTerms})
        QVERIFY(!startup->loadFlag(flag));
    QVERIFY(startup->loadFlag(TProgramStartupBase::LoadChords));
    // The start-up shows no box but the missing microphone of a test machine.
    for (const TMessageBoxRecorder::Box &box : m_boxes->boxes())
        // A machine without a microphone is told so; nothing else is said.
        QVERIFY2(box.caption == QLatin1String("Sound input"),
                 qPrintable(box.caption + QLatin1String(": ") + box.text));
}

// A screen or a window lower than 1000 pixels compacts the practice page.
// The sound font's worker, the devices and the start-up sound come after
// what the user does on the first page, not ahead of it.
void TestKorvelMain::firstPageTakesInputBeforeTheSounds()
{
    const QString sounds = QStringLiteral("Opening Sound Devices");
    QTRY_VERIFY(!stepsBeforeTheFirstClick().isEmpty());
    QVERIFY(stepsBeforeTheFirstClick().contains(QStringLiteral("Showing the First Page")));
    QVERIFY2(!stepsBeforeTheFirstClick().contains(sounds),
             qPrintable(stepsBeforeTheFirstClick().join(QLatin1Char(','))));
    QVERIFY(loggedSteps().contains(sounds));
    // No page was made before the login: the first is the user's.
    QCOMPARE(loggedSteps().count(QStringLiteral("Showing the Page 'practise'")), 1);
}

void TestKorvelMain::screenHeightSetsSquash()
{
    const QRect screen = m_window->windowHandle()->screen()->geometry();
    const QSize size = m_window->size();
    const bool low = screen.height() < 1000 || size.height() < 1000;
    QCOMPARE(m_window->property("vsquash").toBool(), low);
    m_window->resize(size.width(), 800);
    QTRY_COMPARE(m_window->height(), 800);
    QCOMPARE(m_window->property("vsquash").toBool(), true);
    m_window->resize(size);
    QTRY_COMPARE(m_window->size(), size);
    QCOMPARE(m_window->property("vsquash").toBool(), low);
}

void TestKorvelMain::loginByLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("storedUser");
    QTest::addColumn<bool>("deletedUser");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<int>("levelAfter");

    const QString reset = QStringLiteral("Your security level has been reset to 'No Security'.");
    QTest::newRow("no security") << 0 << false << false << " User: (None) (Local) " << QString()
                                 << 0;
    QTest::newRow("no login") << 1 << false << false << " User: (None) (Local) " << QString() << 1;
    QTest::newRow("automatic") << 3 << true << false << " User: Auto, Andy (AUTOLOGIN) (Local) "
                               << QString() << 3;
    QTest::newRow("automatic, user deleted")
        << 3 << true << true << " User: (None) (Local) "
        << "we can't find the user you specified in our database" << 0;
}

void TestKorvelMain::loginByLevel()
{
    QFETCH(int, level);
    QFETCH(bool, storedUser);
    QFETCH(bool, deletedUser);
    QFETCH(QString, label);
    QFETCH(QString, warning);
    QFETCH(int, levelAfter);

    TProgramSettings *settings = TProgramSettings::instance();
    const QSqlDatabase database = m_window->appSession()->database();
    if (storedUser) {
        TTaskResult result;
        TUser user;
        // A login name is one user's: the row that goes has a name of its own.
        user.LOGIN_NAME = deletedUser ? QStringLiteral("AUTOGONE") : QStringLiteral("AUTOLOGIN");
        user.FIRST_NAME = QStringLiteral("Andy");
        user.LAST_NAME = QStringLiteral("Auto");
        user.SHOW_LICENSE = false;
        user.applications = {TUser::ThisApplication};
        user.applicationsChanged = true;
        user.setClasses({TUser::defaultClassNum}, TUser::defaultClassNum);
        user.newPassword = QStringLiteral("Auto1pass");
        QVERIFY2(user.insertNew(result, database), qPrintable(result.fullText()));
        settings->USER_AUTO_NUM = user.USER_NUM;
        settings->USER_AUTO_PASSWORD_ENC = scrambleToHex(QStringLiteral("Auto1pass"),
                                                         settings->settingsKey);
        if (deletedUser)
            QVERIFY(execSql(database,
                            QStringLiteral("DELETE FROM G_USER WHERE USER_NUM = %1")
                                .arg(user.USER_NUM)));
    }
    settings->SECURITY_LEVEL = level;
    const int boxesBefore = m_boxes->count();

    QVERIFY(m_window->login(m_window.get(), true));
    QVERIFY(m_window->isLoginComplete());
    QCOMPARE(m_window->userTextLabel()->text(), label);
    QCOMPARE(settings->SECURITY_LEVEL, levelAfter);
    if (warning.isEmpty()) {
        QCOMPARE(m_boxes->count(), boxesBefore);
        return;
    }
    QCOMPARE(m_boxes->count(), boxesBefore + 1);
    QCOMPARE(m_boxes->last().caption, QStringLiteral("Login"));
    QVERIFY2(m_boxes->last().text.contains(warning), qPrintable(m_boxes->last().text));
    QCOMPARE(settings->USER_AUTO_NUM, 0);
    QVERIFY(settings->USER_AUTO_PASSWORD_ENC.isEmpty());
    // The reset is stored, so the next start does not try again.
    QCOMPARE(settingsRowValue(database, QStringLiteral("SECURITY_LEVEL")).toInt(), 0);
    QCOMPARE(settingsRowValue(database, QStringLiteral("USER_AUTO_NUM")).toInt(), 0);
    QVERIFY(settingsRowValue(database, QStringLiteral("USER_AUTO_PASSWORD_ENC")).toString()
                .isEmpty());
}

// The answers of a practice whose program was ended before the level's end
// are written at the user's next login, and only then.
void TestKorvelMain::keptPracticeAnswersAreStoredAtLogin()
{
    TProgramSettings *settings = TProgramSettings::instance();
    const QSqlDatabase database = m_window->appSession()->database();
    TTaskResult result;
    TUser user;
    user.LOGIN_NAME = QStringLiteral("AUTOKEPT");
    user.SHOW_LICENSE = false;
    user.applications = {TUser::ThisApplication};
    user.applicationsChanged = true;
    user.setClasses({TUser::defaultClassNum}, TUser::defaultClassNum);
    user.newPassword = QStringLiteral("Kept1pass");
    QVERIFY2(user.insertNew(result, database), qPrintable(result.fullText()));

    // One wrong answer of an interval comparison level of the Standard
    // Syllabus, kept as the practice keeps it.
    TPracticeJournal::Entry answer;
    answer.userNum = user.USER_NUM;
    answer.levelDefNum = 20101;
    answer.syllabusNum = 15;
    answer.topicNum = 201;
    answer.statsDate = QDate(2027, 2, 1);
    answer.score.attempted = 1;
    answer.elapsedMsecs = 4200;
    answer.answeredAt = QDateTime(answer.statsDate, QTime(9, 0));
    answer.questionNums = {501};
    const TPracticeJournal journal(database, user.USER_NUM);
    QVERIFY2(journal.append(result, answer), qPrintable(result.fullText()));

    const QString stats = QStringLiteral("SELECT LEVEL_DEF_NUM, PRAC_ATTEMPTED, PRAC_CORRECT, "
                                         "TIME_SPENT_MSECS FROM G_STATS WHERE USER_NUM = %1")
                              .arg(user.USER_NUM);
    for (int login = 0; login < 2; ++login) {
        settings->USER_AUTO_NUM = user.USER_NUM;
        settings->USER_AUTO_PASSWORD_ENC =
            scrambleToHex(QStringLiteral("Kept1pass"), settings->settingsKey);
        settings->SECURITY_LEVEL = 3;
        const int boxesBefore = m_boxes->count();
        QVERIFY(m_window->login(m_window.get(), true));
        QVERIFY(m_window->isLoginComplete());
        QCOMPARE(m_window->appSession()->currentUser()->USER_NUM, user.USER_NUM);
        QCOMPARE(m_boxes->count(), boxesBefore);
        QVERIFY(!journal.exists());
        QSqlQuery query(database);
        QVERIFY(query.exec(stats));
        QStringList rows;
        while (query.next())
            rows << QStringLiteral("%1|%2|%3|%4")
                        .arg(query.value(0).toInt())
                        .arg(query.value(1).toInt())
                        .arg(query.value(2).toInt())
                        .arg(query.value(3).toInt());
        QCOMPARE(rows, QStringList{QStringLiteral("20101|1|0|4200")});
        QCOMPARE(m_window->appSession()->currentUser()->progressLevel(15, 201), 20101);
    }
}

void TestKorvelMain::failedPracticeStoreIsShown()
{
    // A level's store on the writer's thread failed after the practice
    // had moved on: the window tells the student, as a store at the level's
    // end did.
    const int boxesBefore = m_boxes->count();
    TTaskResult failure;
    failure.setDatabaseError(QStringLiteral("lock conflict"), QString());
    emit m_window->appSession()->practiceResults()->storeFailed(failure);
    QCOMPARE(m_boxes->count(), boxesBefore + 1);
    QCOMPARE(m_boxes->last().caption, QStringLiteral("Write practice results"));
    QCOMPARE(m_boxes->last().text,
             QStringLiteral("An error has occured while saving your practice score."));
}

void TestKorvelMain::unhandledLevelEndsTheLogin()
{
    TProgramSettings::instance()->SECURITY_LEVEL = 5;
    const int boxesBefore = m_boxes->count();
    QVERIFY(!m_window->login(m_window.get(), true));
    QVERIFY(!m_window->isLoginComplete());
    QCOMPARE(m_boxes->count(), boxesBefore + 1);
    QCOMPARE(m_boxes->last().caption, QStringLiteral("Login"));
    QVERIFY(m_boxes->last().text.startsWith(
        QStringLiteral("Internal error - unhandled security level.")));
    // The fatal box tells the user that the program ends.
    QVERIFY2(m_boxes->last().text.contains(QStringLiteral("will now close")),
             qPrintable(m_boxes->last().text));
}

// After a failed login the window closes without a question.
void TestKorvelMain::closingBeforeLoginAsksNothing()
{
    TProgramSettings::instance()->SECURITY_LEVEL = 5;
    QVERIFY(!m_window->login(m_window.get(), false));
    const int boxesBefore = m_boxes->count();
    QVERIFY(m_window->close());
    QVERIFY(!m_window->isVisible());
    QCOMPARE(m_boxes->count(), boxesBefore);
}

// In cloud mode the login dialog is used at any level; with no service to
// reach every attempt is refused and the login ends without a user. The
// password typed never reaches a box.
void TestKorvelMain::refusedCloudLoginEndsTheLogin()
{
    TProgramSettings *settings = TProgramSettings::instance();
    settings->databaseCloud = true;
    settings->SECURITY_LEVEL = 0;
    // Nothing listens on this port: each attempt is refused at once.
    settings->cloudHostUrl = QStringLiteral("http://127.0.0.1:9/");
    const QString password = QStringLiteral("Typed9secret");
    int attempts = 0;
    answerModal<TfrmLogin>([&](TfrmLogin *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("schoolCodeEdit"))->setText("abc");
        dialog->findChild<QLineEdit *>(QStringLiteral("nameEdit"))->setText("smithj");
        dialog->findChild<QLineEdit *>(QStringLiteral("passwordEdit"))->setText(password);
        auto *start = dialog->findChild<QPushButton *>(QStringLiteral("btnStart"));
        const QPointer<TfrmLogin> open = dialog;
        while (open && open->isVisible() && attempts < TfrmLogin::defaultMaxAttempts) {
            ++attempts;
            QTest::mouseClick(start, Qt::LeftButton);
        }
    });
    const int boxesBefore = m_boxes->count();

    QVERIFY(!m_window->login(m_window.get(), false));
    QVERIFY(!m_window->isLoginComplete());
    QCOMPARE(attempts, TfrmLogin::defaultMaxAttempts);
    QVERIFY(m_boxes->count() > boxesBefore);
    QVERIFY(m_boxes->last().text.startsWith(QStringLiteral("Too many login attempts.")));
    for (int index = boxesBefore; index < m_boxes->count(); ++index) {
        const TMessageBoxRecorder::Box &box = m_boxes->boxes().at(index);
        QVERIFY(!box.text.contains(password) && !box.detail.contains(password)
                && !box.copyText.contains(password));
    }
}

void TestKorvelMain::changeOwnDetailsNeedsAPasswordLogin_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("mayChange");
    QTest::addColumn<QString>("text");
    QTest::newRow("no security")
        << 0 << true
        << "This function is only available when you have logged in with your name and password!";
    QTest::newRow("no login")
        << 1 << true
        << "This function is only available when you have logged in with your name and password!";
    QTest::newRow("changes not allowed")
        << 2 << false << "This function is currently unavailable - check with your administrator";
}

void TestKorvelMain::changeOwnDetailsNeedsAPasswordLogin()
{
    QFETCH(int, level);
    QFETCH(bool, mayChange);
    QFETCH(QString, text);
    TProgramSettings::instance()->SECURITY_LEVEL = level;
    TProgramSettings::instance()->USER_CHANGE_DETAILS = mayChange;
    const int boxesBefore = m_boxes->count();
    m_window->adminFormShow(70, 0, 0);
    QCOMPARE(m_boxes->count(), boxesBefore + 1);
    QCOMPARE(m_boxes->last().caption, QStringLiteral("Change own details"));
    QCOMPARE(m_boxes->last().text, text);
    QCOMPARE(m_boxes->last().icon, QMessageBox::Warning);
}

void TestKorvelMain::userText_data()
{
    QTest::addColumn<bool>("cloud");
    QTest::addColumn<QString>("school");
    QTest::addColumn<QString>("lti");
    QTest::addColumn<QString>("text");

    QTest::newRow("local, nobody") << false << QString() << QString() << " User: (None) (Local) ";
    QTest::newRow("cloud school") << true << "ABC" << QString()
                                  << " User: Smith, Jo (SMITHJ) (Cloud school ABC) ";
    QTest::newRow("cloud") << true << QString() << QString() << " User: Smith, Jo (SMITHJ) (Cloud) ";
    QTest::newRow("assessment")
        << true << "ABC"
        << "<lti resource_link_id=\"r1\" resource_link_title=\"Quiz 1\" "
           "custom_resource_assessment=\"1\" custom_resource_task=\"1\"/>"
        << " User: Smith, Jo (Cloud LTI) -  (Assessment: Quiz 1) ";
    QTest::newRow("task") << true << QString()
                          << "<lti resource_link_id=\"r1\" resource_link_title=\"Week 2\" "
                             "custom_resource_task=\"1\"/>"
                          << " User: Smith, Jo (Cloud LTI) -  (Task: Week 2) ";
    QTest::newRow("plain launch") << true << QString()
                                  << "<lti resource_link_id=\"r1\" resource_link_title=\"X\"/>"
                                  << " User: Smith, Jo (Cloud LTI) ";
}

void TestKorvelMain::userText()
{
    QFETCH(bool, cloud);
    QFETCH(QString, school);
    QFETCH(QString, lti);
    QFETCH(QString, text);

    TProgramSettings *settings = TProgramSettings::instance();
    settings->databaseCloud = cloud;
    settings->cloudSchool = school;
    settings->cloudHasLtiData = !lti.isEmpty();
    if (!lti.isEmpty())
        settings->cloudLtiLaunch.readXml(lti);
    const TUser kept = *m_window->appSession()->currentUser();
    if (cloud) {
        TUser &user = *m_window->appSession()->currentUser();
        user.LAST_NAME = QStringLiteral("Smith");
        user.FIRST_NAME = QStringLiteral("Jo");
        user.LOGIN_NAME = QStringLiteral("SMITHJ");
    }
    m_window->updateUserLabel();
    *m_window->appSession()->currentUser() = kept;
    QCOMPARE(m_window->userTextLabel()->text(), text);
}

void TestKorvelMain::widgetPaths_data()
{
    QTest::addColumn<QString>("chain");
    QTest::addColumn<QString>("path");
    // Object names from the top; "-" marks a nameless object.
    QTest::newRow("none") << QString() << "NULL";
    QTest::newRow("named") << "frmX,btnOk" << "btnOk";
    QTest::newRow("nameless in named") << "frmX,-" << "frmX.QLineEdit";
    QTest::newRow("two nameless") << "page,-,-" << "page.QFrame.QLineEdit";
    QTest::newRow("nothing named") << "-,-,-" << ".QFrame.QLineEdit";
}

void TestKorvelMain::widgetPaths()
{
    QFETCH(QString, chain);
    QFETCH(QString, path);
    if (chain.isEmpty()) {
        QCOMPARE(TKorvelMain::widgetPath(nullptr), path);
        return;
    }
    const QStringList names = chain.split(QLatin1Char(','));
    QWidget top;
    QWidget *parent = &top;
    top.setObjectName(names.first() == QLatin1String("-") ? QString() : names.first());
    QWidget *leaf = &top;
    for (int index = 1; index < names.size(); ++index) {
        const bool last = index == names.size() - 1;
        leaf = last ? static_cast<QWidget *>(new QLineEdit(parent))
                    : static_cast<QWidget *>(new QFrame(parent));
        if (names.at(index) != QLatin1String("-"))
            leaf->setObjectName(names.at(index));
        parent = leaf;
    }
    if (names.first() == QLatin1String("-"))
        // A nameless top adds its own class in front.
        path = QLatin1String(".QWidget") + path;
    QCOMPARE(TKorvelMain::widgetPath(leaf), path);
}

void TestKorvelMain::practiceStartNeedsTopicAndSyllabus_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("syllabus");
    QTest::newRow("no topic") << 0 << 15;
    QTest::newRow("no syllabus") << 202 << 0;
    QTest::newRow("negative") << -1 << -1;
}

void TestKorvelMain::practiceStartNeedsTopicAndSyllabus()
{
    QFETCH(int, topic);
    QFETCH(int, syllabus);
    const int boxesBefore = m_boxes->count();
    m_window->practiseStart(topic, syllabus);
    QVERIFY(!m_window->currentPractiseRunner());
    QVERIFY(!m_window->currentLessonRunner());
    QVERIFY(!m_window->arePagesDisabled());
    QCOMPARE(m_boxes->count(), boxesBefore);
}

void TestKorvelMain::practiceRunsAndEnds()
{
    QSignalSpy ended(m_window->appSession(), &TAppSession::activityEnded);
    m_window->practiseStart(202, 15);
    QPointer<TPractiseRunner> practice = m_window->currentPractiseRunner();
    QPointer<TLessonRunner> lessons = m_window->currentLessonRunner();
    QVERIFY(practice);
    QVERIFY(lessons);
    QVERIFY(m_window->arePagesDisabled());

    emit practice->taskFinished();
    QVERIFY(!m_window->arePagesDisabled());
    QVERIFY(!m_window->currentPractiseRunner());
    QVERIFY(!m_window->currentLessonRunner());
    // Nothing was stored, so no activity is announced; both go later.
    QCOMPARE(ended.count(), 0);
    QTRY_VERIFY(!practice && !lessons);
}

void TestKorvelMain::closingDuringAnActivityAsks()
{
    m_window->practiseStart(202, 15);
    QVERIFY(m_window->arePagesDisabled());
    m_boxes->setAnswers({QMessageBox::No});
    const int boxesBefore = m_boxes->count();
    QVERIFY(!m_window->close());
    QCOMPARE(m_boxes->count(), boxesBefore + 1);
    QCOMPARE(m_boxes->last().caption, QStringLiteral("Close"));
    QCOMPARE(m_boxes->last().text,
             QStringLiteral("Are you sure that you want to close the application?"));
    QCOMPARE(m_boxes->last().defaultButton, QMessageBox::No);
    QVERIFY(m_window->isVisible());
    QVERIFY(m_window->currentPractiseRunner());
    m_window->practiseFinished();
    QVERIFY(!m_window->arePagesDisabled());
}

// A page that cannot store its edits never keeps the program open: the
// tests page's box says why, and kept editing there, the close question
// lets the program close all the same, or stay.
void TestKorvelMain::closingPastARefusedPage()
{
    // No closing sound, which would end the application once played.
    TProgramSettings *settings = TProgramSettings::instance();
    for (QBitArray *flags : {&settings->soundFlags, &settings->userSoundFlags}) {
        if (flags->size() > TProgramSettings::SoundClosing)
            flags->clearBit(TProgramSettings::SoundClosing);
    }
    TMainPages *pages = m_window->mainPages();
    QVERIFY(pages->showPage(testsPageKey));
    TAdminPage *page = nullptr;
    for (TAdminPage *shown : pages->findChildren<TAdminPage *>()) {
        if (shown->adminKey() == testsPageKey)
            page = shown;
    }
    QVERIFY(page);
    QTest::mouseClick(page->findChild<QToolButton *>(QStringLiteral("btnInsertCourse")),
                      Qt::LeftButton);
    auto *name = page->findChild<QLineEdit *>(QStringLiteral("courseName"));
    QVERIFY(name);
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Delete);
    const int boxesBefore = m_boxes->count();

    // Kept editing, and the program stays.
    m_boxes->setAnswers({QMessageBox::No, QMessageBox::No});
    QVERIFY(!m_window->close());
    QCOMPARE(m_boxes->count(), boxesBefore + 2);
    QVERIFY(m_boxes->boxes().at(boxesBefore).text.startsWith(
        QStringLiteral("Each test must have a name!")));
    QCOMPARE(m_boxes->last().text, QStringLiteral("Your changes on this page could not be saved. "
                                                  "Close the application anyway and lose them?"));
    QCOMPARE(m_boxes->last().defaultButton, QMessageBox::No);
    QVERIFY(m_window->isVisible());

    // Kept editing on the page, closed all the same.
    m_boxes->setAnswers({QMessageBox::No, QMessageBox::Yes});
    QVERIFY(m_window->close());
    QCOMPARE(m_boxes->count(), boxesBefore + 4);
    QVERIFY(!m_window->isVisible());
    // Named and described, the test is stored, so that the page lets the
    // next cases go.
    name->setText(QStringLiteral("Named test"));
    page->findChild<QTextEdit *>(QStringLiteral("courseDesc"))
        ->setPlainText(QStringLiteral("About it"));
    QVERIFY(page->saveBeforeLeaving());
}

void TestKorvelMain::adminDispatchWithoutAWindow_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<qulonglong>("subMode");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown number") << 999 << qulonglong(0) << 0
                                    << "adminShow: Unexpected form number 999";
    QTest::newRow("class page 3 goes to the registry")
        << 13 << qulonglong(3) << 1 << "adminShow: Unexpected form number 13";
    QTest::newRow("single drill without question or entry") << 48 << qulonglong(0) << 0
                                                             << QString();
    QTest::newRow("course 0") << 73 << qulonglong(0) << 0 << QString();
    QTest::newRow("test 0") << 74 << qulonglong(0) << 0 << QString();
    QTest::newRow("course preview 0") << 79 << qulonglong(0) << 0 << QString();
    QTest::newRow("test preview 0") << 80 << qulonglong(0) << 0 << QString();
    QTest::newRow("check results") << 71 << qulonglong(0) << 0 << QString();
}

void TestKorvelMain::adminDispatchWithoutAWindow()
{
    QFETCH(int, form);
    QFETCH(qulonglong, subMode);
    QFETCH(int, number);
    QFETCH(QString, error);
    const int boxesBefore = m_boxes->count();
    m_window->adminFormShow(form, subMode, number);
    QVERIFY(m_window->adminForms().isEmpty());
    QVERIFY(!m_window->arePagesDisabled());
    QVERIFY(!m_window->currentCourseRunner());
    QVERIFY(!m_window->currentTestRunner());
    QVERIFY(!m_window->currentSingleDrillRunner());
    if (error.isEmpty()) {
        QCOMPARE(m_boxes->count(), boxesBefore);
        return;
    }
    QCOMPARE(m_boxes->count(), boxesBefore + 1);
    QCOMPARE(m_boxes->last().caption, QStringLiteral("Administration function"));
    QCOMPARE(m_boxes->last().text, error);
}

// A form opened from another hides it; finishing it brings the first back
// with the pages still disabled, and finishing that enables them. Forms
// their creator keeps are hidden, not deleted.
void TestKorvelMain::formsStackOverTheWindow()
{
    TAppSession *session = m_window->appSession();
    QPointer<TAdminForm> first = createScoringSettingsForm(14, session, m_window.get());
    QPointer<TAdminForm> second = createUserSettingsForm(10, session, m_window.get());

    m_window->adminFormShowForm(first, true);
    QVERIFY(first->isVisible());
    QVERIFY(m_window->arePagesDisabled());

    emit first->showAdminForm(second, true);
    QCOMPARE(m_window->adminForms().size(), 2);
    QVERIFY(second->isVisible());
    QVERIFY(!first->isVisible());

    emit second->finished(0);
    QCOMPARE(m_window->adminForms().size(), 1);
    QVERIFY(first->isVisible());
    QVERIFY(!second->isVisible());
    QVERIFY(m_window->arePagesDisabled());

    emit first->finished(0);
    QVERIFY(m_window->adminForms().isEmpty());
    QVERIFY(!m_window->arePagesDisabled());
    QVERIFY(!first->isVisible());
    QTest::qWait(20);
    QVERIFY(first && second);
    // A finish with nothing open only enables the pages.
    m_window->adminFormFinished();
    QVERIFY(!m_window->arePagesDisabled());
    delete first;
    delete second;
}

void TestKorvelMain::ltiTasksThatCannotRun_data()
{
    QTest::addColumn<QString>("launch");
    QTest::addColumn<QString>("taskRow");
    QTest::addColumn<QString>("text");

    QTest::newRow("global launch") << "<lti resource_link_id=\"g1\" resource_link_title=\"All\"/>"
                                   << QString() << QString();
    QTest::newRow("no task")
        << "<lti resource_link_id=\"m1\" resource_link_title=\"Week 3\" "
           "custom_resource_global=\"0\"/>"
        << QString() << "Your task Week 3 has not been set by your teacher yet.  Velmora will now close.";
    QTest::newRow("level task")
        << "<lti resource_link_id=\"l1\" resource_link_title=\"Levels\" "
           "custom_resource_global=\"0\"/>"
        << "INSERT INTO G_LTI_TASK (LTI_RESOURCE_LINK_ID, LEVEL_DEF_NUM) VALUES ('l1', 20101)"
        << "Your task Levels has been set by your teacher, but the type is not recognised.  "
           "Velmora will now close.";
}

void TestKorvelMain::ltiTasksThatCannotRun()
{
    QFETCH(QString, launch);
    QFETCH(QString, taskRow);
    QFETCH(QString, text);

    const QSqlDatabase database = m_window->appSession()->database();
    if (!taskRow.isEmpty())
        QVERIFY(execSql(database, taskRow));
    TTaskResult result;
    QVERIFY2(TLtiTaskList::instance().read(result, database, QString()),
             qPrintable(result.fullText()));
    TProgramSettings::instance()->cloudLtiLaunch.readXml(launch);

    const int boxesBefore = m_boxes->count();
    m_window->startLtiTask();
    QVERIFY(!m_window->currentLtiTask());
    QVERIFY(!m_window->currentCourseRunner());
    QVERIFY(!m_window->currentTestRunner());
    if (text.isEmpty()) {
        QCOMPARE(m_boxes->count(), boxesBefore);
        QVERIFY(m_window->isVisible());
        return;
    }
    QCOMPARE(m_boxes->count(), boxesBefore + 1);
    QCOMPARE(m_boxes->last().text, text);
    QCOMPARE(m_boxes->last().icon, QMessageBox::Information);
    QVERIFY(!m_window->isVisible());
}

KORVEL_TEST_MAIN(TestKorvelMain)
#include "tst_korvelmain.moc"
