/*
 * Checks which pages the setup wizard shows, which buttons and keys move or hold it, and what its
 * Done button leaves in the database, the settings file and the settings in memory. Before each
 * case init builds the database, the session and the program-wide settings anew; a case then
 * changes the mode or adds a user, and only after that calls makeWizard. The case clicks through
 * the pages with clickButton and reads the outcome back with its own queries and QSettings objects
 * instead of asking the wizard. cleanup takes everything down again in order of dependence.
 */
#include "app/setupwizard.h"
#include "core/i18nsystem.h"
#include "core/base/taskresult.h"
#include "data/session/appsession.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "student/edituser.h"
#include "student/settingslanguage.h"
#include "student/settingswaveoptions.h"
#include "widgets/combobox.h"
#include "support/messageboxrecorder.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "support/temporaryhome.h"
#include "widgets/lineeditupper.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QRadioButton>
#include <QSettings>
#include <QSqlQuery>
#include <QTest>

#include <memory>

// The first-start wizard over a seed copy without users, in a temporary
// home, driven with real keys and clicks; its boxes are answered by the
// recorder.
class TestSetupWizard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pagesFollowTheDatabaseAndTheMode_data();
    void pagesFollowTheDatabaseAndTheMode();
    void doneCreatesTheSystemAdministrator();
    void emptyUserNameKeepsTheUserPage();
    void escapeAndCloseRequestsDoNotCloseIt();
    void cloudDoneWritesOnlyTheSettingsFile();
    void existingUsersGetLoginOnlyOnTheFirstRun_data();
    void existingUsersGetLoginOnlyOnTheFirstRun();
    void showsTheLanguageInUse();
    void screenshots();

private:
    TSetupWizard *makeWizard();
    // A failed check in here returns from this helper only; the case is marked as failed but its
    // caller runs on.
    void clickButton(QWizard::WizardButton which);
    int usersNamed(const QString &name, int &access, int &classNum);

    TemporaryHome m_home;
    std::unique_ptr<SeedDatabase> m_seed;
    std::unique_ptr<TAppSession> m_session;
    std::unique_ptr<TMessageBoxRecorder> m_boxes;
    // Declared last and so destroyed first, even without cleanup, because it is built on the raw
    // pointer of the session.
    std::unique_ptr<TSetupWizard> m_wizard;
};

namespace {
// A radio button takes clicks only on its indicator and text, not across
// the whole width its layout gives it.
void clickIndicator(QAbstractButton *button)
{
    // Five pixels from the left edge, at half the height: a button 20 pixels high is clicked at
    // (5, 10).
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
}
} // namespace

void TestSetupWizard::initTestCase()
{
    QVERIFY(m_home.isValid());
}

// Qt Test calls this before each case and each data row. When a check in it fails, the case itself
// is not run.
void TestSetupWizard::init()
{
    m_boxes = std::make_unique<TMessageBoxRecorder>();
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    if (TUser::userCount(result, m_seed->database()) > 0) {
        // exec is expected to give back an empty text; anything else appears in the failure as the
        // reason.
        QCOMPARE(m_seed->exec(QStringLiteral("delete from G_USER_APP")), QString());
        QCOMPARE(m_seed->exec(QStringLiteral("delete from G_USER_CLASS")), QString());
        QCOMPARE(m_seed->exec(QStringLiteral("delete from G_USER")), QString());
    }
    // Checked whether or not rows were deleted, since the cases count users from zero.
    QCOMPARE(TUser::userCount(result, m_seed->database()), 0);
    m_session = std::make_unique<TAppSession>(true);
    m_session->database() = m_seed->database();
    // The settings are shared by the whole process, so default ones replace what the case before
    // has changed.
    TProgramSettings::setInstance(TProgramSettings());
    TProgramSettings *settings = TProgramSettings::instance();
    // The same number as the APP_NUM = 1 by which the cases look up their G_SETTINGS row.
    settings->setApplication(1);
    settings->databaseCloud = false;
    settings->programRunOnce = false;
    settings->SECURITY_LEVEL = 0;
    TTaskResult readResult;
    QVERIFY2(settings->readDatabaseSettings(readResult, m_seed->database()),
             qPrintable(readResult.fullText()));
    // Cleared only after the read, so that the case starts with settings counted as unchanged.
    settings->databaseSettingsChanged = false;
    // Each case starts before the first run: no settings file yet.
    QFile::remove(settings->userIniFilePath());
}

// Also runs after a failed case. The wizard was given the session's raw pointer and the session
// uses the seed's database, so each goes before what it rests on; the recorder goes last and is
// still there while the wizard is destroyed.
void TestSetupWizard::cleanup()
{
    m_wizard.reset();
    m_session.reset();
    m_seed.reset();
    m_boxes.reset();
}

// The result stays owned by m_wizard and lives until cleanup or the next call. It is null when the
// window does not get exposed in time, so callers check it first.
TSetupWizard *TestSetupWizard::makeWizard()
{
    m_wizard = std::make_unique<TSetupWizard>(m_session.get(), nullptr);
    m_wizard->show();
    if (!QTest::qWaitForWindowExposed(m_wizard.get()))
        return nullptr;
    return m_wizard.get();
}

void TestSetupWizard::clickButton(QWizard::WizardButton which)
{
    QAbstractButton *button = m_wizard->button(which);
    QVERIFY(button && button->isVisible() && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}

// Counts the users with exactly this login name and gives the access and class of the last one
// read. With no match, or a failed query, it returns 0 and leaves access and classNum as the
// caller set them.
int TestSetupWizard::usersNamed(const QString &name, int &access, int &classNum)
{
    QSqlQuery query(m_seed->database());
    int count = 0;
    const QString sql = QStringLiteral("select USER_ACCESS, CLASS_NUM from G_USER "
                                       "where LOGIN_NAME = '%1'");
    if (query.exec(sql.arg(name))) {
        while (query.next()) {
            access = query.value(0).toInt();
            classNum = query.value(1).toInt();
            ++count;
        }
    }
    return count;
}

void TestSetupWizard::pagesFollowTheDatabaseAndTheMode_data()
{
    QTest::addColumn<bool>("withUser");
    QTest::addColumn<bool>("cloud");
    QTest::addColumn<QStringList>("pages");
    const QString language = QStringLiteral("wizardPageLanguageTerminology");
    const QString sound = QStringLiteral("wizardPageSound");
    const QString user = QStringLiteral("wizardPageUser");
    QTest::newRow("local, no users") << false << false << QStringList{language, sound, user};
    QTest::newRow("local, with a user") << true << false << QStringList{language, sound};
    // Cloud mode decides before the number of users does: there are none here either, yet no user
    // page is expected.
    QTest::newRow("cloud") << false << true << QStringList{sound};
}

void TestSetupWizard::pagesFollowTheDatabaseAndTheMode()
{
    QFETCH(bool, withUser);
    QFETCH(bool, cloud);
    QFETCH(QStringList, pages);
    if (withUser) {
        TUser user;
        user.LOGIN_NAME = QStringLiteral("TEACHER");
        TTaskResult result;
        QVERIFY2(user.insertNew(result, m_seed->database()), qPrintable(result.fullText()));
    }
    TProgramSettings::instance()->databaseCloud = cloud;
    TSetupWizard *wizard = makeWizard();
    QVERIFY(wizard);
    QStringList shown;
    // QWizard gives its page ids in ascending order, so the comparison below covers the order of
    // the pages as well as their presence.
    for (int id : wizard->pageIds())
        shown << wizard->page(id)->objectName();
    QCOMPARE(shown, pages);
    QCOMPARE(wizard->currentPage()->objectName(), pages.first());
    QCOMPARE(wizard->windowTitle(), QStringLiteral("Velmora Setup"));
    // isHidden asks whether the group itself was hidden. isVisible would be false for anything on
    // a page that is not the current one, as the sound page is in both local rows, and would prove
    // nothing.
    QVERIFY(wizard->settingsWaveOptions()->soundsGroup()->isHidden());
    QVERIFY(!wizard->button(QWizard::CancelButton)->isVisible());
}

void TestSetupWizard::doneCreatesTheSystemAdministrator()
{
    TSetupWizard *wizard = makeWizard();
    QVERIFY(wizard);
    QCOMPARE(wizard->button(QWizard::NextButton)->text(), QStringLiteral("Continue"));
    clickButton(QWizard::NextButton);
    QCOMPARE(wizard->currentPage(), wizard->pageSound());
    clickButton(QWizard::NextButton);
    QCOMPARE(wizard->currentPage(), wizard->pageUser());
    QCOMPARE(wizard->button(QWizard::FinishButton)->text(), QStringLiteral("Done"));

    TEditUser *edit = wizard->editUser();
    // Typed in lower case, but looked up below as ADMIN, the form in which the name must be
    // stored.
    QTest::keyClicks(edit->loginNameEdit(), QStringLiteral("admin"));
    QTest::keyClicks(edit->firstNameEdit(), QStringLiteral("Ada"));
    QTest::keyClicks(edit->lastNameEdit(), QStringLiteral("Lovelace"));
    QTest::keyClicks(edit->passwordEdit(), QStringLiteral("secret123"));
    QTest::keyClicks(edit->passwordRepeatEdit(), QStringLiteral("secret123"));
    clickIndicator(edit->voiceButton(TUser::Alto));
    clickButton(QWizard::FinishButton);

    // Comes before the result is checked, so that an unexpected box is named in the failure. The
    // condition keeps last() from being called when no box was recorded.
    QVERIFY2(m_boxes->count() == 0,
             qPrintable(m_boxes->count() ? m_boxes->last().text + m_boxes->last().detail
                                         : QString()));
    QCOMPARE(wizard->result(), int(QDialog::Accepted));
    // Starting from -1 keeps a value that was never read apart from a stored 0.
    int access = -1;
    int classNum = -1;
    QCOMPARE(usersNamed(QStringLiteral("ADMIN"), access, classNum), 1);
    QCOMPARE(access, int(TUser::SystemAdministrator));
    QCOMPARE(classNum, 1);
    TProgramSettings *settings = TProgramSettings::instance();
    // The new level must be in the settings in memory and, as the query below checks, in the
    // database row.
    QCOMPARE(settings->SECURITY_LEVEL, 2);
    QSettings ini(settings->userIniFilePath(), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("program/programRunOnce")).toBool(), true);
    QSqlQuery row(m_seed->database());
    QVERIFY(row.exec(QStringLiteral("select SECURITY_LEVEL from G_SETTINGS where APP_NUM = 1")));
    QVERIFY(row.next());
    QCOMPARE(row.value(0).toInt(), 2);
    TTaskResult result;
    const QSqlDatabase database = m_seed->database();
    const int userNum = TUser::userNumberForName(result, database, QStringLiteral("ADMIN"));
    // Outside cloud mode passwords are typed in upper case.
    QVERIFY(TUser::checkUserPassword(result, database, userNum, QStringLiteral("SECRET123")));
}

// Done without a name must change nothing: one box, the same page, and no settings file. As init
// removed that file, one found here could only come from this case.
void TestSetupWizard::emptyUserNameKeepsTheUserPage()
{
    TSetupWizard *wizard = makeWizard();
    QVERIFY(wizard);
    clickButton(QWizard::NextButton);
    clickButton(QWizard::NextButton);
    clickButton(QWizard::FinishButton);
    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(m_boxes->last().text, QStringLiteral("You must enter a user name!"));
    QCOMPARE(m_boxes->last().caption, wizard->windowTitle());
    QVERIFY(wizard->isVisible());
    QCOMPARE(wizard->currentPage(), wizard->pageUser());
    QCOMPARE(TProgramSettings::instance()->programRunOnce, false);
    QVERIFY(!QFile::exists(TProgramSettings::instance()->userIniFilePath()));
}

void TestSetupWizard::escapeAndCloseRequestsDoNotCloseIt()
{
    TSetupWizard *wizard = makeWizard();
    QVERIFY(wizard);
    QTest::keyClick(wizard, Qt::Key_Escape);
    QVERIFY(wizard->isVisible());
    // close() returns false when the widget refuses the close event.
    QVERIFY(!wizard->close());
    QVERIFY(wizard->isVisible());
    QVERIFY(!(wizard->windowFlags() & Qt::WindowCloseButtonHint));
    // Rejected is also the result of a dialog that has not ended, so this shows only that nothing
    // was accepted.
    QCOMPARE(wizard->result(), int(QDialog::Rejected));
}

void TestSetupWizard::cloudDoneWritesOnlyTheSettingsFile()
{
    TProgramSettings::instance()->databaseCloud = true;
    TSetupWizard *wizard = makeWizard();
    QVERIFY(wizard);
    // The sound page is the only one in cloud mode, so Done is offered without a Continue before
    // it.
    clickButton(QWizard::FinishButton);
    QCOMPARE(wizard->result(), int(QDialog::Accepted));
    QSettings ini(TProgramSettings::instance()->userIniFilePath(), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("program/programRunOnce")).toBool(), true);
    QSqlQuery row(m_seed->database());
    QVERIFY(row.exec(QStringLiteral("select SECURITY_LEVEL from G_SETTINGS where APP_NUM = 1")));
    QVERIFY(row.next());
    // The level stays at the 0 it has before the wizard, where a local first run leaves 2.
    QCOMPARE(row.value(0).toInt(), 0);
    TTaskResult result;
    QCOMPARE(TUser::userCount(result, m_seed->database()), 0);
}

void TestSetupWizard::existingUsersGetLoginOnlyOnTheFirstRun_data()
{
    QTest::addColumn<bool>("ranBefore");
    QTest::addColumn<int>("securityLevel");
    // The level goes from 0 to 2 on a first run with a user present; when the program has run
    // before, it stays 0.
    QTest::newRow("first run") << false << 2;
    QTest::newRow("run from the menu later") << true << 0;
}

void TestSetupWizard::existingUsersGetLoginOnlyOnTheFirstRun()
{
    QFETCH(bool, ranBefore);
    QFETCH(int, securityLevel);
    TUser user;
    user.LOGIN_NAME = QStringLiteral("TEACHER");
    TTaskResult result;
    QVERIFY2(user.insertNew(result, m_seed->database()), qPrintable(result.fullText()));
    TProgramSettings::instance()->programRunOnce = ranBefore;
    TSetupWizard *wizard = makeWizard();
    QVERIFY(wizard);
    // With a user in the database there are two pages, so a single Continue leads to Done.
    clickButton(QWizard::NextButton);
    clickButton(QWizard::FinishButton);
    QCOMPARE(wizard->result(), int(QDialog::Accepted));
    // Still the one user inserted above: no administrator was added.
    QCOMPARE(TUser::userCount(result, m_seed->database()), 1);
    QSqlQuery row(m_seed->database());
    QVERIFY(row.exec(QStringLiteral("select SECURITY_LEVEL from G_SETTINGS where APP_NUM = 1")));
    QVERIFY(row.next());
    QCOMPARE(row.value(0).toInt(), securityLevel);
}

void TestSetupWizard::showsTheLanguageInUse()
{
    TTaskResult result;
    // Loaded before the wizard is made, so that its combo box has languages to list.
    QVERIFY2(Ti18nSystem::instance()->loadLanguages(result, m_seed->database(), 1),
             qPrintable(result.fullText()));
    TProgramSettings::instance()->LANG_CURRENT = QStringLiteral("en_US");
    TSetupWizard *wizard = makeWizard();
    QVERIFY(wizard);
    TComboBox *languages = wizard->settingsLanguage()->comboLanguage();
    QVERIFY(languages->count() > 1);
    QCOMPARE(languages->currentData().toString(), QStringLiteral("en_US"));
    // Filling and selecting in code switch nothing.
    QCOMPARE(TProgramSettings::instance()->LANG_CURRENT, QStringLiteral("en_US"));
}

// Under Xvfb (KORVEL_SCREENSHOTS names the folder) the three pages are
// saved for a look; offscreen the slot only checks that they render.
void TestSetupWizard::screenshots()
{
    TTaskResult result;
    Ti18nSystem::instance()->loadLanguages(result, m_seed->database(), 1);
    TSetupWizard *wizard = makeWizard();
    QVERIFY(wizard);
    const QString folder = qEnvironmentVariable("KORVEL_SCREENSHOTS");
    // init leaves local mode without users, the one combination with three pages.
    for (int page = 1; page <= 3; ++page) {
        // Gives the page just turned to time to be laid out and painted before it is grabbed.
        QTest::qWait(50);
        const QPixmap picture = wizard->grab();
        QVERIFY(!picture.isNull());
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            QVERIFY(picture.save(folder + QStringLiteral("/setupwizard-page%1.png").arg(page)));
        }
        // Continue is clicked after pages 1 and 2 only. The third ends the wizard with Done, which
        // is not pressed, so nothing is saved.
        if (page < 3)
            clickButton(QWizard::NextButton);
    }
}

// The class with Q_OBJECT is defined in a .cpp, so its moc file has to be included below, after
// the full class.
KORVEL_TEST_MAIN(TestSetupWizard)
#include "tst_setupwizard.moc"
