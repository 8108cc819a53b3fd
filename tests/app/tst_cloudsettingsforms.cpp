// The school and computer settings forms in the real main window of
// application 1 on the loopback cloud service with two schools, one window
// for the whole run as in the program, users changing by logging out: an
// administrator's choices on the security, scoring, user, language and
// sound forms reach the school's settings row, which the next login reads;
// a teacher or student closes the sound form without an error and without
// changing the school's row, which the service keeps for administrators;
// the connection form's changed school code makes the window reconnect and
// log in to the other school, an unchanged one does nothing; the SETTINGS
// button is drawn as before once a form opened from its menu has closed and
// the X pointer has moved on.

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
#include "student/pages/mainpages.h"
#include "student/pages/mainpagesettingsmenu.h"
#include "support/cloudschoolfile.h"
#include "support/cloudserviceprocess.h"
#include "support/mainwindowanswers.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "support/xpointer.h"
#include "widgets/lineeditupper.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <QVector>

#include <functional>
#include <memory>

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

// How a form opened from the SETTINGS menu is closed.
enum class FormClosing { CloseButton, Escape, WindowClose };

// The visible top-level window with the title, or none.
QWidget *shownWindowTitled(const QString &title)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowTitle() == title)
            return widget;
    }
    return nullptr;
}

QPoint globalCentre(const QWidget *widget)
{
    return widget->mapToGlobal(widget->rect().center());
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

Q_DECLARE_METATYPE(FormClosing)

class TestCloudSettingsForms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void administratorsChoicesReachTheNextLogin();
    void soundFormClosesWithoutWritingTheRow_data();
    void soundFormClosesWithoutWritingTheRow();
    void settingsButtonIsLetGoAfterTheRealForms_data();
    void settingsButtonIsLetGoAfterTheRealForms();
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

// The forms as the program opens them, from the SETTINGS menu with the X
// pointer and button: the menu holds the pointer when it leaves the button,
// the form has it next, and the button was drawn hovered after the form
// closed until the pointer passed over it again. Without a window manager
// its close button is the form's close, as the manager's request is.
void TestCloudSettingsForms::settingsButtonIsLetGoAfterTheRealForms_data()
{
    QTest::addColumn<QString>("loginName");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("title");
    QTest::addColumn<FormClosing>("closing");
    QTest::newRow("teacher, Sound, Close button")
        << QStringLiteral("TEACHER") << QStringLiteral("Sound")
        << QStringLiteral("Sound Settings") << FormClosing::CloseButton;
    QTest::newRow("teacher, Microphone, Escape")
        << QStringLiteral("TEACHER") << QStringLiteral("Microphone")
        << QStringLiteral("Microphone Setup") << FormClosing::Escape;
    QTest::newRow("teacher, Sound, window closed")
        << QStringLiteral("TEACHER") << QStringLiteral("Sound")
        << QStringLiteral("Sound Settings") << FormClosing::WindowClose;
    QTest::newRow("administrator, Security, Escape")
        << QStringLiteral("ADMIN") << QStringLiteral("Security")
        << QStringLiteral("Security & Record Keeping") << FormClosing::Escape;
    QTest::newRow("administrator, Security, Close button")
        << QStringLiteral("ADMIN") << QStringLiteral("Security")
        << QStringLiteral("Security & Record Keeping") << FormClosing::CloseButton;
}

void TestCloudSettingsForms::settingsButtonIsLetGoAfterTheRealForms()
{
    QFETCH(QString, loginName);
    QFETCH(QString, entry);
    QFETCH(QString, title);
    QFETCH(FormClosing, closing);
    QString missing;
    QVERIFY2(XPointer::isAvailable(&missing), qPrintable(missing));
    if (loginNameOf(*m_window) != loginName)
        logInAgain(settingsDemoSchool, loginName, settingsDemoPassword);
    recordBoxesAfresh();
    TKorvelMain &window = *m_window;
    window.raise();
    window.activateWindow();
    TMainPages *pages = window.mainPages();
    auto *settings = qobject_cast<QToolButton *>(
        pages->pageToolBar()->widgetForAction(pages->pageButton(TMainPages::settingsKey)));
    QVERIFY(settings);
    auto *home = qobject_cast<QToolButton *>(
        pages->pageToolBar()->widgetForAction(pages->pageButton(TMainPages::homePageKey)));
    QVERIFY(home);
    QAction *action = nullptr;
    for (QAction *each : pages->settingsMenu()->actions()) {
        if (each->text() == entry && each->isVisible())
            action = each;
    }
    QVERIFY(action);

    const XPointer pointer;
    const QPoint onThePage = globalCentre(pages->pageStack());
    QVERIFY(pointer.moveTo(onThePage));
    QTRY_VERIFY(!settings->underMouse());
    const QImage untouched = settings->grab().toImage();

    QVERIFY(pointer.moveTo(globalCentre(settings)));
    QTRY_VERIFY(settings->underMouse());
    // The menu, and the microphone form, run event loops of their own: the
    // hand's steps run from the timer, each once its window is ready.
    QMenu *menu = pages->settingsMenu();
    QPointer<QWidget> form;
    QPointer<QPushButton> closeButton;
    QString failed;
    int nudge = 1;
    const QVector<std::function<bool()>> steps{
        // The menu takes the pointer once the server shows it: until the
        // entry is hovered the pointer moves over it, a pixel each way.
        [&] {
            if (menu->activeAction() == action)
                return pointer.click();
            if (menu->windowHandle() && menu->windowHandle()->isExposed()) {
                nudge = -nudge;
                pointer.moveTo(menu->mapToGlobal(menu->actionGeometry(action).center())
                               + QPoint(nudge, 0));
            }
            return false;
        },
        [&] {
            form = shownWindowTitled(title);
            if (!form || !form->isActiveWindow())
                return false;
            for (QPushButton *button : form->findChildren<QPushButton *>()) {
                if (button->isVisible() && button->text() == QLatin1String("Close"))
                    closeButton = button;
            }
            if (closing == FormClosing::CloseButton && !closeButton)
                failed = QStringLiteral("no Close button");
            return pointer.moveTo(globalCentre(closeButton && closing == FormClosing::CloseButton
                                                   ? closeButton.data()
                                                   : form.data()));
        },
        [&] {
            switch (closing) {
            case FormClosing::CloseButton:
                return closeButton && closeButton->underMouse() && pointer.click();
            case FormClosing::Escape:
                return pointer.pressKey(QStringLiteral("Escape"));
            case FormClosing::WindowClose:
                return form && form->close();
            }
            return false;
        },
        [&] { return !shownWindowTitled(title) && pages->pageToolBar()->isEnabled(); },
    };
    int step = 0;
    // The timer may outlive a failed run of this function.
    const auto running = std::make_shared<bool>(true);
    const auto stopRunning = qScopeGuard([running] { *running = false; });
    onEveryTickUntil([&, running] {
        if (!*running)
            return true;
        if (failed.isEmpty() && step < steps.size() && steps.at(step)())
            ++step;
        return step == steps.size() || !failed.isEmpty();
    }, settingsLoginTimeoutMs);
    QVERIFY(pointer.click());
    QTRY_VERIFY_WITH_TIMEOUT(step == steps.size() || !failed.isEmpty(), settingsLoginTimeoutMs);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    QVERIFY(!menu->isVisible());

    // Away to the page, over another button and back, as a hand would.
    QVERIFY(pointer.moveTo(onThePage));
    QVERIFY(pointer.moveTo(globalCentre(home)));
    QTRY_VERIFY(home->underMouse());
    QVERIFY(pointer.moveTo(onThePage));
    QTRY_VERIFY(!home->underMouse());
    QVERIFY(!settings->underMouse());
    QVERIFY(!settings->isDown());
    QVERIFY(!pages->pageButton(TMainPages::settingsKey)->isChecked());
    QCOMPARE(settings->grab().toImage(), untouched);
    QCOMPARE(saidBesidesTheMicrophone(*m_boxes), QStringList());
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
