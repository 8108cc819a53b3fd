// The school and computer settings forms in the real main window of
// application 1 on the loopback cloud service with two schools, one window
// for the whole run as in the program, users changing by logging out: an
// administrator's choices on the security, scoring, user, language and
// sound forms reach the school's settings row, which the next login reads;
// a teacher or student closes the sound form without an error and without
// changing the school's row, which the service keeps for administrators;
// the connection form's changed school code makes the window reconnect and
// log in to the other school, an unchanged one does nothing.

#include "admin/adminformgeneric.h"
#include "admin/frmadmingeneral.h"
#include "admin/frmadminlanguage.h"
#include "admin/frmadminnetwork.h"
#include "admin/frmadminsoundpic.h"
#include "admin/frmlogin.h"
#include "app/korvelmain.h"
#include "data/session/appsession.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "support/cloudschoolfile.h"
#include "support/cloudserviceprocess.h"
#include "support/mainwindowanswers.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "widgets/lineeditupper.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

// A start-up with its data load over loopback HTTP takes a while under the
// sanitizers.
constexpr int settingsLoginTimeoutMs = 120000;
const QString settingsDemoSchool = QStringLiteral("DEMO");
const QString settingsDemoPassword = QStringLiteral("Demo-Key4u7");
const QString settingsOtherSchool = QStringLiteral("SECOND");
const QString settingsOtherHead = QStringLiteral("HEAD");
const QString settingsOtherPassword = QStringLiteral("Head-Key5w2");

// The main window's administration numbers of the forms.
constexpr int securityFormKey = 11;
constexpr int networkFormKey = 12;
constexpr int languageFormKey = 16;
constexpr int soundFormKey = 21;
constexpr int userSettingsKey = 10;
constexpr int scoringSettingsKey = 14;
constexpr qulonglong settingsSubMode = 1;
constexpr int logoutAction = 72;

// What the main window says whoever logs in: a machine without a
// microphone is told so.
bool isMicrophoneBox(const TMessageBoxRecorder::Box &box)
{
    return box.caption == QLatin1String("Sound input");
}

QStringList saidBesidesTheMicrophone(const TMessageBoxRecorder &boxes)
{
    QStringList said;
    for (const TMessageBoxRecorder::Box &box : boxes.boxes()) {
        if (!isMicrophoneBox(box))
            said << box.caption + QLatin1String(": ") + box.text + QLatin1Char(' ') + box.detail;
    }
    return said;
}

// Answers the next login dialog with the school, name and password.
void answerNextLogin(const QString &school, const QString &name, const QString &password)
{
    onEveryTickUntil([school, name, password] {
        auto *dialog = qobject_cast<TfrmLogin *>(QApplication::activeModalWidget());
        if (!dialog || !QTest::qWaitForWindowExposed(dialog))
            return false;
        typeCloudLogin(*dialog, school, name, password);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnStart")),
                          Qt::LeftButton);
        return true;
    }, settingsLoginTimeoutMs);
}

QString loginNameOf(const TKorvelMain &window)
{
    const QSharedPointer<TUser> user = window.appSession()->currentUser();
    return user ? user->LOGIN_NAME : QString();
}

template<typename Form>
Form *openForm(TKorvelMain &window, int key, qulonglong subMode = 0)
{
    window.adminFormShow(key, subMode, 0);
    Form *form = window.findChild<Form *>();
    if (form && !QTest::qWaitForWindowExposed(form))
        return nullptr;
    return form;
}

} // namespace

class TestCloudSettingsForms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void administratorsChoicesReachTheNextLogin();
    void soundFormClosesWithoutWritingTheRow_data();
    void soundFormClosesWithoutWritingTheRow();
    void aChangedSchoolCodeLogsInToTheOtherSchool();

private:
    // The recorder is the only one while it lives: the old one goes first.
    void recordBoxesAfresh();
    // Logs out and in again as the user, through the login dialog.
    void logInAgain(const QString &school, const QString &name, const QString &password);

    TemporaryHome m_home;
    CloudServiceProcess m_service;
    std::unique_ptr<TMessageBoxRecorder> m_boxes;
    std::unique_ptr<TKorvelMain> m_window;
};

void TestCloudSettingsForms::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("The forms are driven on a real X screen (the Xvfb run).");
    QVERIFY(m_home.isValid());
    TProgramSettings::instance()->setApplication(1);
    QVERIFY(m_service.initDemo(settingsDemoPassword));
    QVERIFY(m_service.initSchool(settingsOtherSchool));
    QVERIFY(m_service.addUser(settingsOtherSchool, settingsOtherHead, TUser::SystemAdministrator,
                              settingsOtherPassword));
    // Everyone has accepted the agreements and seen the welcome page.
    const QStringList seen{QStringLiteral("UPDATE G_USER SET SHOW_LICENSE = 0, "
                                          "SHOW_PRIVACY_POLICY = 0, SHOW_FIRST_LOGIN_SCREEN = 0")};
    QCOMPARE(CloudSchoolFile(settingsDemoSchool).exec(seen), QString());
    QCOMPARE(CloudSchoolFile(settingsOtherSchool).exec(seen), QString());
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));
    QVERIFY(m_service.configureClient());

    recordBoxesAfresh();
    answerNextLogin(settingsDemoSchool, QStringLiteral("ADMIN"), settingsDemoPassword);
    m_window = std::make_unique<TKorvelMain>(1);
    QTRY_VERIFY2_WITH_TIMEOUT(m_window->isLoginComplete(),
                              qPrintable(saidBesidesTheMicrophone(*m_boxes).join('\n')),
                              settingsLoginTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), settingsLoginTimeoutMs);
    QCOMPARE(loginNameOf(*m_window), QStringLiteral("ADMIN"));
}

void TestCloudSettingsForms::cleanupTestCase()
{
    m_window.reset();
    m_boxes.reset();
    if (m_service.isRunning())
        QVERIFY(m_service.stop());
}

void TestCloudSettingsForms::recordBoxesAfresh()
{
    m_boxes.reset();
    m_boxes = std::make_unique<TMessageBoxRecorder>();
}

void TestCloudSettingsForms::logInAgain(const QString &school, const QString &name,
                                        const QString &password)
{
    answerNextLogin(school, name, password);
    m_window->adminFormShow(logoutAction, 0, 0);
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), settingsLoginTimeoutMs);
    QCOMPARE(loginNameOf(*m_window), name);
}

void TestCloudSettingsForms::administratorsChoicesReachTheNextLogin()
{
    recordBoxesAfresh();
    TKorvelMain &window = *m_window;
    TProgramSettings *settings = TProgramSettings::instance();
    const TProgramSettings before = *settings;
    const bool showCorrect = !settings->USER_SINGLE_SHOW_CORRECT;
    const bool perNote = !settings->SCORE_CONTENT_PER_NOTE;
    const bool onlyLoginName = !settings->FORMS_ONLY_LOGIN_NAME;
    const bool stopOnInput = !settings->MIDI_STOP_UPON_INPUT;
    const int cadence = settings->LANG_CADENCE == 2 ? 0 : 2;

    // Security: the shared user's option, logins kept.
    auto *security = openForm<TfrmAdminGeneral>(window, securityFormKey);
    QVERIFY2(security, qPrintable(saidBesidesTheMicrophone(*m_boxes).join(QLatin1Char('\n'))));
    clickIndicator(security->findChild<QRadioButton *>(QStringLiteral("secNone")));
    clickIndicator(security->findChild<QCheckBox *>(QStringLiteral("singleUserShowCorrect")));
    clickIndicator(security->findChild<QRadioButton *>(QStringLiteral("secLogins")));
    QVERIFY(security->close());
    QVERIFY(!security->reloginRequested);

    auto *scoring = openForm<TAdminFormGeneric>(window, scoringSettingsKey, settingsSubMode);
    QVERIFY(scoring);
    clickIndicator(scoring->findChild<QCheckBox *>(QStringLiteral("score_content_per_note")));
    QVERIFY(scoring->close());
    QTRY_VERIFY(!window.findChild<TAdminFormGeneric *>());

    auto *users = openForm<TAdminFormGeneric>(window, userSettingsKey, settingsSubMode);
    QVERIFY(users);
    clickIndicator(users->findChild<QCheckBox *>(QStringLiteral("onlyLoginName")));
    QVERIFY(users->close());
    QTRY_VERIFY(!window.findChild<TAdminFormGeneric *>());

    // Language: a new cadence style, carried into the syllabi (the
    // question's default).
    auto *language = openForm<TfrmAdminLanguage>(window, languageFormKey);
    QVERIFY(language);
    clickIndicator(language->findChild<QRadioButton *>(
        cadence == 2 ? QStringLiteral("cadence_us_auth") : QStringLiteral("cadence_uk")));
    QVERIFY(language->close());

    auto *sound = openForm<TfrmAdminSoundPic>(window, soundFormKey, TfrmAdminSoundPic::InputTab);
    QVERIFY(sound);
    clickIndicator(sound->stopMidiUponInputBox());
    QVERIFY2(sound->close(), qPrintable(saidBesidesTheMicrophone(*m_boxes).join(QLatin1Char('\n'))));

    const QStringList said = saidBesidesTheMicrophone(*m_boxes);
    QCOMPARE(said.size(), 1);
    QVERIFY(said.first().startsWith(QStringLiteral("Terminology Settings: ")));

    // Memory back as it was: the next login reads the row.
    *settings = before;
    logInAgain(settingsDemoSchool, QStringLiteral("ADMIN"), settingsDemoPassword);
    settings = TProgramSettings::instance();
    QCOMPARE(settings->USER_SINGLE_SHOW_CORRECT, showCorrect);
    QCOMPARE(settings->SCORE_CONTENT_PER_NOTE, perNote);
    QCOMPARE(settings->FORMS_ONLY_LOGIN_NAME, onlyLoginName);
    QCOMPARE(settings->LANG_CADENCE, cadence);
    QCOMPARE(settings->MIDI_STOP_UPON_INPUT, stopOnInput);
    const QStringList errors = CloudServiceProcess::errorAnswers();
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

void TestCloudSettingsForms::soundFormClosesWithoutWritingTheRow_data()
{
    QTest::addColumn<QString>("loginName");
    QTest::newRow("teacher") << QStringLiteral("TEACHER");
    QTest::newRow("student") << QStringLiteral("STUDENT");
}

void TestCloudSettingsForms::soundFormClosesWithoutWritingTheRow()
{
    QFETCH(QString, loginName);
    logInAgain(settingsDemoSchool, loginName, settingsDemoPassword);
    recordBoxesAfresh();
    const bool stored = TProgramSettings::instance()->MIDI_STOP_UPON_INPUT;

    auto *sound =
        openForm<TfrmAdminSoundPic>(*m_window, soundFormKey, TfrmAdminSoundPic::InputTab);
    QVERIFY2(sound, qPrintable(saidBesidesTheMicrophone(*m_boxes).join(QLatin1Char('\n'))));
    // Students do not see the school's input options.
    const bool teacher = loginName == QLatin1String("TEACHER");
    QCOMPARE(sound->questionOptionsGroup()->isVisible(), teacher);
    if (teacher)
        clickIndicator(sound->stopMidiUponInputBox());
    QVERIFY(sound->close());
    QCOMPARE(saidBesidesTheMicrophone(*m_boxes), QStringList());
    // The teacher's choice holds for this run only: the row is as it was.
    QCOMPARE(TProgramSettings::instance()->MIDI_STOP_UPON_INPUT, stored != teacher);
    logInAgain(settingsDemoSchool, QStringLiteral("ADMIN"), settingsDemoPassword);
    QCOMPARE(TProgramSettings::instance()->MIDI_STOP_UPON_INPUT, stored);
}

void TestCloudSettingsForms::aChangedSchoolCodeLogsInToTheOtherSchool()
{
    recordBoxesAfresh();
    TKorvelMain &window = *m_window;
    // Unchanged: closes without a question and without a new login.
    auto *form = openForm<TfrmAdminNetwork>(window, networkFormKey);
    QVERIFY(form);
    QCOMPARE(form->cloudSchoolCode()->text(), settingsDemoSchool);
    QVERIFY(form->close());
    QCOMPARE(saidBesidesTheMicrophone(*m_boxes), QStringList());
    QCOMPARE(loginNameOf(window), QStringLiteral("ADMIN"));
    QTRY_VERIFY(!window.findChild<TfrmAdminNetwork *>());

    // Another school: asked, reconnected, logged in there.
    form = openForm<TfrmAdminNetwork>(window, networkFormKey);
    QVERIFY(form);
    typeIntoLineEdit(form->cloudSchoolCode(), settingsOtherSchool.toLower());
    answerNextLogin(settingsOtherSchool, settingsOtherHead, settingsOtherPassword);
    QVERIFY(form->close());
    QCOMPARE(saidBesidesTheMicrophone(*m_boxes),
             QStringList{QStringLiteral("Velmora: You have chosen a cloud database and will be "
                                        "asked to login.\n\nAre you ready to continue? ")});
    QCOMPARE(TProgramSettings::instance()->cloudSchool, settingsOtherSchool);
    QCOMPARE(loginNameOf(window), settingsOtherHead);
    QVERIFY(window.userTextLabel()->text().contains(
        QStringLiteral("(Cloud school %1)").arg(settingsOtherSchool)));
    const QStringList errors = CloudServiceProcess::errorAnswers();
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

KORVEL_TEST_MAIN(TestCloudSettingsForms)
#include "tst_cloudsettingsforms.moc"
