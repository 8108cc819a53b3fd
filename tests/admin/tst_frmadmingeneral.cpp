// The security and record keeping form on a copy of the seed: what each
// choice of level checks when the form closes, what it stores in the
// settings row, when it asks for a new login, and that the automatic-login
// password is never shown.

#include "admin/frmadmingeneral.h"
#include "admin/registeredadmin.h"
#include "core/base/scrambler.h"
#include "core/base/taskresult.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/screenshot.h"
#include "support/seededsession.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "widgets/combobox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Goes to the admin form factory in openForm() and straight to the constructor in
// withoutUsersNothingIsStored(). If the factory made another kind of form for this key, the cast
// in openForm() would give null and the test would fail.
constexpr int securityKey = 11;
const QString annPassword = QStringLiteral("Ann-Pass1");
// No user is given this password. It is only scrambled into the settings row, to stand for an
// automatic login whose user has since changed password.
const QString annOldPassword = QStringLiteral("Ann-Old1");
const QString bobPassword = QStringLiteral("Bob-Pass2");
// What an earlier version kept as the administration password.
const QString oldAdminPassword = QStringLiteral("$argon2i$kept");

// The message texts here are compared whole with what the boxes show, so the double spaces after
// full stops count too.
const QString noAdministrator = QStringLiteral(
    "You must create a System Administrator user in the User editor before enabling full "
    "security.  You do not presently have a System Administrator.");
const QString fullSecurity = QStringLiteral(
    "You have selected to use full security.  You will be prompted to enter a user name and "
    "password.  If you don't know a System Administrator user name and password, you will not "
    "be able to change the security setting again.  Are you sure you wish to continue changing "
    "the security setting?");
const QString wrongPassword = QStringLiteral("Your user password is incorrect!");

// Uses the key of the settings in force at the call, so expected values must be worked out while
// the test's own settings are in place. The rows are compared as scrambled text, which relies on
// equal passwords and keys giving equal text.
QString scrambled(const QString &password)
{
    return scrambleToHex(password, TProgramSettings::instance()->settingsKey);
}

} // namespace

// Each test function, and each row of closing(), gets its own seed copy and session from init(),
// so what one stores cannot reach the next. A test opens the form through openForm(), works its
// controls by name, closes it and reads the settings row back through stored().
class TestFrmAdminGeneral : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void closing_data();
    void closing();
    void thePasswordFieldNeverShowsTheStoredPassword();
    void levelsEnableTheirControls();
    void withoutUsersNothingIsStored();
    void pictureOnScreen();

private:
    // Stores the row as the form finds it and opens the form.
    std::unique_ptr<TfrmAdminGeneral> openForm(int level, int userNum, const QString &encoded);
    QString stored(const char *column) const;

    TProgramSettings m_savedSettings;
    // The form is given a pointer to this session, so a form must be gone before the seed is
    // replaced or reset. The tests keep their forms in local variables, which end before cleanup()
    // runs.
    std::unique_ptr<SeededSession> m_seed;
    // The user numbers belong to the current seed copy and are set again by init(). They are what
    // USER_AUTO_NUM is expected to hold, with 0 there meaning no automatic user.
    int m_ann = 0;
    int m_bob = 0;
};

void TestFrmAdminGeneral::initTestCase()
{
    // Static, so that it lasts until the program ends; a plain local would be destroyed on return,
    // before the first test ran.
    static TemporaryHome home;
    QVERIFY(home.isValid());
    // Chosen before the copy is taken, so that each later restore of the settings keeps
    // application 1, the row that stored() reads.
    TProgramSettings::instance()->setApplication(1);
    m_savedSettings = *TProgramSettings::instance();
}

void TestFrmAdminGeneral::init()
{
    TProgramSettings::setInstance(m_savedSettings);
    m_seed = std::make_unique<SeededSession>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // This is the access of the person at work, not a stored user. The first row of closing()
    // still expects to be told that no System Administrator exists, although this access is in
    // force.
    m_seed->setCurrentAccess(TUser::SystemAdministrator);
    const QSqlDatabase database = m_seed->main().database();
    // Both are students, so neither satisfies the form's search for a System Administrator;
    // closing() adds HEAD for the rows that need one.
    m_ann = addSeedUser(database, QStringLiteral("ANN"), TUser::Student, annPassword);
    m_bob = addSeedUser(database, QStringLiteral("BOB"), TUser::Student, bobPassword);
    QVERIFY(m_ann > 0 && m_bob > 0);
}

void TestFrmAdminGeneral::cleanup()
{
    m_seed.reset();
    TProgramSettings::setInstance(m_savedSettings);
}

// Returns null when the row cannot be written, the form is of another class or its window does not
// appear. QVERIFY returns without a value and cannot be used in a function with a result, so
// callers check the pointer themselves.
std::unique_ptr<TfrmAdminGeneral> TestFrmAdminGeneral::openForm(int level, int userNum,
                                                                const QString &encoded)
{
    TProgramSettings *settings = TProgramSettings::instance();
    settings->SECURITY_LEVEL = level;
    settings->USER_AUTO_NUM = userNum;
    settings->USER_AUTO_PASSWORD_ENC = encoded;
    // Planted so that closing() can tell a save, which empties this column, from a refused close,
    // which leaves it as it was.
    settings->ADMIN_PASSWORD_ENC = oldAdminPassword;
    // No test changes the voice: closing() checks that a save keeps it, and
    // levelsEnableTheirControls() that the form shows it.
    settings->USER_SINGLE_VOICE = TUser::Tenor;
    TTaskResult result;
    if (!settings->writeDatabaseSettings(result, m_seed->main().database()))
        return nullptr;
    std::unique_ptr<TAdminForm> made(
        createAdminForm(securityKey, 0, 0, &m_seed->session(), nullptr));
    std::unique_ptr<TfrmAdminGeneral> form(qobject_cast<TfrmAdminGeneral *>(made.release()));
    if (!form)
        return nullptr;
    // The clicks, typed keys and focus checks that follow need a window that is really on screen.
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    return form;
}

// The column name is put into the statement as text, because SQL cannot bind a name as a value. A
// null column comes back as an empty string, which QCOMPARE treats as equal to QString(), and
// toInt() then gives 0.
QString TestFrmAdminGeneral::stored(const char *column) const
{
    return m_seed
        ->value(QStringLiteral("select %1 from G_SETTINGS where APP_NUM = 1")
                    .arg(QLatin1String(column)))
        .toString();
}

void TestFrmAdminGeneral::closing_data()
{
    QTest::addColumn<int>("storedLevel");
    // "ann" or "" for none; the stored password is ann's old one when
    // staleStoredPassword, else her current one.
    QTest::addColumn<QString>("storedUser");
    // Has no effect when storedUser is empty, since no password is stored then.
    QTest::addColumn<bool>("staleStoredPassword");
    QTest::addColumn<bool>("systemAdministrator");
    // The radio button clicked: 0, 2, 3, or -1 for none.
    QTest::addColumn<int>("clicked");
    // The user chosen in the box ("" leaves it) and the password typed
    // (null leaves the field empty).
    QTest::addColumn<QString>("chosenUser");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer");
    // When this is false, closing() expects the row to be exactly as it was stored and ignores
    // rowLevel, rowUser, rowPassword and relogin.
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("box");
    // The row afterwards: level, automatic user and the password it holds
    // ("" none, "old" as before, else the password).
    QTest::addColumn<int>("rowLevel");
    // Lower case, unlike chosenUser, which must match the text in the box. A name other than "ann"
    // or empty is taken as bob.
    QTest::addColumn<QString>("rowUser");
    QTest::addColumn<QString>("rowPassword");
    QTest::addColumn<bool>("relogin");
    // The button checked after the attempt to close, which can differ from the row: a wrong
    // password leaves 3 checked over a stored 0, while a refused change to logins goes back to 0.
    QTest::addColumn<int>("shownLevel");

    // A null string, not merely an empty one: closing() skips typing only when typed is null, and
    // a plain "" would not be null.
    const QString none;
    const int yes = QMessageBox::Yes;
    const int no = QMessageBox::No;
    QTest::newRow("logins without a System Administrator")
        << 0 << "" << false << false << 2 << "" << none << yes << false << noAdministrator << 0
        << "" << "" << false << 0;
    QTest::newRow("logins already stored: saved without asking")
        << 2 << "" << false << true << -1 << "" << none << yes << true << "" << 2 << "" << ""
        << false << 2;
    QTest::newRow("logins chosen and confirmed")
        << 0 << "" << false << true << 2 << "" << none << yes << true << fullSecurity << 2 << ""
        << "" << true << 2;
    QTest::newRow("logins chosen, then No") << 0 << "" << false << true << 2 << "" << none << no
                                            << false << fullSecurity << 0 << "" << "" << false
                                            << 0;
    QTest::newRow("automatic login, wrong password")
        << 0 << "" << false << false << 3 << "ANN" << "Not-Hers1" << yes << false
        << wrongPassword << 0 << "" << "" << false << 3;
    QTest::newRow("automatic login chosen") << 0 << "" << false << false << 3 << "ANN"
                                            << annPassword << yes << true << "" << 3 << "ann"
                                            << annPassword << true << 3;
    // An empty field means "unchanged" here: the same level and user keep the stored text, and no
    // new login is asked for.
    QTest::newRow("automatic login kept, password left empty")
        << 3 << "ann" << false << false << -1 << "" << none << yes << true << "" << 3 << "ann"
        << "old" << false << 3;
    // Level and user stay the same, but the stored password is out of date. Typing the current one
    // replaces it, and that alone is enough to ask for a new login.
    QTest::newRow("automatic login kept, only the password changed")
        << 3 << "ann" << true << false << -1 << "" << annPassword << yes << true << "" << 3
        << "ann" << annPassword << true << 3;
    // The empty field counts as unchanged only for the stored user. With BOB chosen it is a wrong
    // password, so ann's stored one is not carried over to him.
    QTest::newRow("another user, password left empty")
        << 3 << "ann" << false << false << -1 << "BOB" << none << yes << false << wrongPassword
        << 3 << "ann" << "old" << false << 3;
    QTest::newRow("another user with the password")
        << 3 << "ann" << false << false << -1 << "BOB" << bobPassword << yes << true << "" << 3
        << "bob" << bobPassword << true << 3;
    QTest::newRow("leaving the automatic login clears its user")
        << 3 << "ann" << false << false << 0 << "" << none << yes << true << "" << 0 << "" << ""
        << true << 0;
    // Level 1 has no button of its own, so the form opens on no security. Closing untouched then
    // writes 0 over the 1, which counts as a change and asks for a new login.
    QTest::newRow("a stored level 1 is stored as no security")
        << 1 << "" << false << false << -1 << "" << none << yes << true << "" << 0 << "" << ""
        << true << 0;
}

void TestFrmAdminGeneral::closing()
{
    QFETCH(int, storedLevel);
    QFETCH(QString, storedUser);
    QFETCH(bool, staleStoredPassword);
    QFETCH(bool, systemAdministrator);
    QFETCH(int, clicked);
    QFETCH(QString, chosenUser);
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(QString, box);
    QFETCH(int, rowLevel);
    QFETCH(QString, rowUser);
    QFETCH(QString, rowPassword);
    QFETCH(bool, relogin);
    QFETCH(int, shownLevel);

    // Added before the form opens, so that the user is there whenever the form looks.
    if (systemAdministrator)
        QVERIFY(addSeedUser(m_seed->main().database(), QStringLiteral("HEAD"),
                        TUser::SystemAdministrator, QStringLiteral("Head-Pass3")) > 0);
    const int storedNum = storedUser.isEmpty() ? 0 : m_ann;
    const QString storedEncoded =
        storedUser.isEmpty() ? QString()
                             : scrambled(staleStoredPassword ? annOldPassword : annPassword);
    std::unique_ptr<TfrmAdminGeneral> form = openForm(storedLevel, storedNum, storedEncoded);
    QVERIFY(form);
    // Indexed by security level, with a gap at 1. The clicked and shownLevel columns may therefore
    // hold only 0, 2 or 3, apart from the -1 that skips the click.
    const char *buttons[] = {"secNone", nullptr, "secLogins", "secAutoLogon"};
    if (clicked >= 0)
        clickIndicator(form->findChild<QRadioButton *>(buttons[clicked]));
    if (!chosenUser.isEmpty()) {
        auto *users = form->findChild<TComboBox *>("userLookupBox");
        users->setFocus();
        // Walks down the list with the keyboard as a user would, so the name wanted must be the
        // current entry or lie below it.
        while (users->currentText() != chosenUser)
            QTest::keyClick(users, Qt::Key_Down);
    }
    auto *password = form->findChild<QLineEdit *>("userPassword");
    if (!typed.isNull())
        typeIntoLineEdit(password, typed);

    // Created only now, so that the list holds just the boxes raised by closing. The answer is set
    // even for rows that expect no box; the comparison of texts fails if one appears.
    TMessageBoxRecorder boxes;
    boxes.setAnswers({QMessageBox::StandardButton(answer)});
    QCOMPARE(form->close(), closes);
    QCOMPARE(boxes.texts(), box.isEmpty() ? QStringList() : QStringList{box});
    if (box == fullSecurity)
        QCOMPARE(boxes.last().defaultButton, QMessageBox::Yes);
    // After a wrong password the cursor must be in the field to be corrected.
    if (box == wrongPassword)
        QCOMPARE(form->focusWidget(), password);
    // Read after the close, also when it succeeded: the form is only hidden then and lives until
    // the pointer goes.
    QVERIFY(form->findChild<QRadioButton *>(buttons[shownLevel])->isChecked());

    // Built as text because stored() returns text; no user becomes "0", not an empty string.
    const QString rowNum = rowUser.isEmpty() ? QStringLiteral("0")
                           : rowUser == QLatin1String("ann") ? QString::number(m_ann)
                                                               : QString::number(m_bob);
    const QString rowEncoded = rowPassword.isEmpty()          ? QString()
                               : rowPassword == QLatin1String("old") ? storedEncoded
                                                                      : scrambled(rowPassword);
    QCOMPARE(stored("SECURITY_LEVEL").toInt(), closes ? rowLevel : storedLevel);
    QCOMPARE(stored("USER_AUTO_NUM"), closes ? rowNum : QString::number(storedNum));
    QCOMPARE(stored("USER_AUTO_PASSWORD_ENC"), closes ? rowEncoded : storedEncoded);
    // Any save clears the administration password of earlier versions.
    QCOMPARE(stored("ADMIN_PASSWORD_ENC"), closes ? QString() : oldAdminPassword);
    if (closes) {
        QCOMPARE(form->reloginRequested, relogin);
        QCOMPARE(stored("USER_SINGLE_VOICE").toInt(), int(TUser::Tenor));
    }
}

void TestFrmAdminGeneral::thePasswordFieldNeverShowsTheStoredPassword()
{
    std::unique_ptr<TfrmAdminGeneral> form = openForm(3, m_ann, scrambled(annPassword));
    QVERIFY(form);
    auto *password = form->findChild<QLineEdit *>("userPassword");
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    QVERIFY(password->text().isEmpty());
    QVERIFY(!password->placeholderText().contains(annPassword));
    // The field must hint at something, since an empty field alone would look as if no password
    // were stored.
    QVERIFY(!password->placeholderText().isEmpty());
    QCOMPARE(form->findChild<TComboBox *>("userLookupBox")->currentText(), QStringLiteral("ANN"));
    // Typing shows dots only, and nothing is kept unless it checks out.
    typeIntoLineEdit(password, annPassword);
    // In password mode displayText() gives the masking characters, while text() would give what
    // was typed.
    QVERIFY(!password->displayText().contains(annPassword));
}

void TestFrmAdminGeneral::levelsEnableTheirControls()
{
    std::unique_ptr<TfrmAdminGeneral> form = openForm(0, 0, QString());
    QVERIFY(form);
    QCOMPARE(form->findChild<QLabel *>("windowCaption")->text(),
             QStringLiteral("Security & Record Keeping"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Security & Record Keeping"));
    QVERIFY(form->findChild<QToolButton *>("btnHelp")->isHidden());
    auto *users = form->findChild<TComboBox *>("userLookupBox");
    auto *password = form->findChild<QLineEdit *>("userPassword");
    auto *options = form->findChild<QGroupBox *>("singleUserOptions");
    QCOMPARE(form->findChild<TComboBox *>("singleUserVoiceType")->currentText(),
             QStringLiteral("Tenor"));
    struct Step
    {
        const char *button;
        bool userControls;
        bool singleUserOptions;
    };
    // The form opens at level 0, so this order makes each click a real change: 0 to 3, 3 to 2, 2
    // to 0. The last step shows that the single-user options come back after being disabled twice.
    for (const Step &step : {Step{"secAutoLogon", true, false}, Step{"secLogins", false, false},
                             Step{"secNone", false, true}}) {
        clickIndicator(form->findChild<QRadioButton *>(step.button));
        QCOMPARE(users->isEnabled(), step.userControls);
        QCOMPARE(password->isEnabled(), step.userControls);
        QCOMPARE(options->isEnabled(), step.singleUserOptions);
    }
}

// The users cannot be read: said, and closing stores nothing.
void TestFrmAdminGeneral::withoutUsersNothingIsStored()
{
    TProgramSettings *settings = TProgramSettings::instance();
    // Differs from the level clicked below, so that a save on closing would show as 0 here.
    settings->SECURITY_LEVEL = 2;
    // Copies of a QSqlDatabase share one connection, so closing it here closes it for the session
    // as well.
    m_seed->session().database().close();
    TMessageBoxRecorder boxes;
    // Built directly, not by openForm(), which would first have to write the row through the
    // database. The recorder already exists because the message comes from the constructor.
    TfrmAdminGeneral form(securityKey, &m_seed->session(), nullptr);
    QCOMPARE(boxes.texts(), QStringList{"We couldn't get user details."});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    clickIndicator(form.findChild<QRadioButton *>("secNone"));
    QVERIFY(form.close());
    // Still the one message from opening: the close neither warns again nor asks anything.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(settings->SECURITY_LEVEL, 2);
    QVERIFY(!form.reloginRequested);
}

void TestFrmAdminGeneral::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    // Declared before the form, so the style outlasts it.
    const StyleSheetInForce style;
    // Set before the form is made, so that the help button is there to be measured; openForm()
    // leaves this setting alone and cleanup() puts it back.
    TProgramSettings::instance()->helpCollectionInstalled = true;
    std::unique_ptr<TfrmAdminGeneral> form = openForm(3, m_ann, scrambled(annPassword));
    QVERIFY(form);
    QList<const QWidget *> shown;
    for (const char *name : {"windowCaption", "lblSecLogins", "lblSecNone", "lblSecAutoLogon",
                             "label", "label_2", "label_4"})
        shown << form->findChild<QLabel *>(name);
    for (const char *name : {"secNone", "secLogins", "secAutoLogon"})
        shown << form->findChild<QRadioButton *>(name);
    shown << form->findChild<TComboBox *>("userLookupBox")
          << form->findChild<QLineEdit *>("userPassword")
          << form->findChild<TComboBox *>("singleUserVoiceType")
          << form->findChild<QCheckBox *>("singleUserShowCorrect")
          << form->findChild<QToolButton *>("btnHelp");
    // An empty result means that no listed widget is cut off; otherwise the text goes into the
    // failure message.
    QCOMPARE(widgetNotShownWhole(shown), QString());
    QVERIFY(saveScreenshot(form.get(), "frmadmingeneral"));
}

KORVEL_TEST_MAIN(TestFrmAdminGeneral)
#include "tst_frmadmingeneral.moc"
