/*
 * Drives a TEditUser frame over a seed database and reads the outcome back from child widgets
 * found by object name, from the frame's accessors, or from a TUser that storeUser fills. The
 * usual order is program settings first, then the form type, the lists from the database, the
 * access limits and the user; the window is shown before keys or clicks are sent. Program settings
 * are one shared instance and the seed copy is a member, so both are renewed before each test row.
 * Small helpers turn widgets and notation into strings and numbers, so that one comparison covers
 * a whole form.
 */
#include "core/base/taskresult.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/session/classlist.h"
#include "data/session/user.h"
#include "data/session/userlist.h"
#include "data/settings/programsettings.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "student/edituser.h"
#include "support/seeddatabase.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "theory/pitchrange.h"
#include "widgets/combobox.h"
#include "widgets/lineeditupper.h"
#include "widgets/userclasseditor.h"

#include <QApplication>
#include <QCheckBox>
#include <QScrollBar>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The user details frame: which fields each form shows, the access levels
// an editor may give, showing one or several users, the password rules and
// the checks before storing, typed with real keys, and the classes a record
// keeps through a stored and re-read edit.
class TestEditUser : public QObject
{
    Q_OBJECT

private slots:
    // QTest finds these slots by name: initTestCase runs once, while init and cleanup run around
    // each test and, where a test has data, around each of its rows. A row therefore cannot see
    // users, classes or settings left by the row before it.
    void initTestCase();
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the slot of the same name without the ending,
    // which then runs once per row. Renaming one of a pair without the other breaks the link.
    void formTypesShowTheirFields_data();
    void formTypesShowTheirFields();
    void changePasswordButtonFollowsTheSchoolRule_data();
    void changePasswordButtonFollowsTheSchoolRule();
    void passwordRules_data();
    void passwordRules();
    void validationMessages_data();
    void validationMessages();
    void newAccountMustChooseAVoice();
    void storesTrimmedNamesAndThePassword();
    void accessLevelsFollowTheEditor_data();
    void accessLevelsFollowTheEditor();
    void defaultRangeFollowsTheVoice();
    void fieldLengthsFollowTheSchema();
    void hiddenClassSurvivesOwnDetails();
    void classTableHeightFollowsTheClasses_data();
    void classTableHeightFollowsTheClasses();
    void signalsCarryWhatTheUserChanged();
    void formTypeChangeOpensNoPopup();
    void retranslateKeepsTheChoices();
    void refreshOffersTheNewClasses_data();
    void refreshOffersTheNewClasses();
    void severalUsersWithMixedStates();
    void pictureOnScreen_data();
    void pictureOnScreen();

private:
    // A stored user of the seed copy with the classes given.
    int insertUser(const QString &login, const QList<int> &classes, bool mustChange);
    // Reads through the current seed copy, so it works only between init and cleanup.
    TUser readUser(int userNum) const;

    std::unique_ptr<TemporaryHome> m_home;
    std::unique_ptr<SeedDatabase> m_seed;
};

namespace {
// A radio button takes clicks only on its indicator and text, not across
// the whole width its layout gives it.
void clickIndicator(QAbstractButton *button)
{
    // The point is near the left edge at half height, so a button 24 high is clicked at (5, 12).
    // The height comes from the layout, which is why the callers show the window first.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
}

// Replaces the text by way of real key events, so the field's length limit and upper-case handling
// apply as they would for a user. An empty text sends no keys at all and merely clears the field,
// which lets validationMessages call this for password fields that the form hides.
void typeInto(QLineEdit *edit, const QString &text)
{
    edit->clear();
    QTest::keyClicks(edit, text);
}

// Every field whose showing the form type decides; a label goes with its
// field.
const QStringList editUserFields = {
    "leLoginName", "leFirstName", "leLastName", "leCurPassword", "lePassword", "lePassword2",
    "btnChangePassword", "leEmail", "leExternalID", "comboAccess", "comboInstrument",
    "useInstrumentForDrills", "classes", "groupApp", "cbShowCorrectFeedback",
    "mustChangePassword", "comboVoice", "grpVoice", "grpVoiceRange"};

// Each pair holds the label first and its field second. Fields without an entry here, such as
// leFirstName or lePassword2, have no label of their own to check.
const QList<QPair<QString, QString>> editUserLabels = {
    {"lblLoginName", "leLoginName"},     {"lblCurPassword", "leCurPassword"},
    {"lblPassword", "lePassword"},       {"lblChangePassword", "btnChangePassword"},
    {"lblEmail", "leEmail"},             {"lblExternalID", "leExternalID"},
    {"lblComboAccess", "comboAccess"},   {"labelClasses", "classes"},
    {"lblApp", "groupApp"},              {"labelOptions", "cbShowCorrectFeedback"},
    {"lblComboVoice", "comboVoice"},     {"lblGroupVoice", "grpVoice"},
    {"labelVocalRange", "grpVoiceRange"}};

// Describes a form as the list of its shown fields, in the order of editUserFields, with a suffix
// for disabled ones; hidden fields are left out. Expected lists must follow that same order. A
// login field that is shown but locked gives "leLoginName disabled". The test is isHidden and not
// isVisible, because the children of a frame not yet on screen are not visible even when the form
// means to show them.
QStringList fieldStates(const TEditUser &edit)
{
    QStringList states;
    for (const QString &name : editUserFields) {
        // A name that matches no widget becomes a "missing" entry, so a renamed field turns up in
        // the comparison as readable text instead of a null pointer.
        const QWidget *field = edit.findChild<QWidget *>(name);
        if (!field)
            states << name + QStringLiteral(" missing");
        else if (!field->isHidden())
            states << name + (field->isEnabled() ? QString() : QStringLiteral(" disabled"));
    }
    return states;
}

// Gives the MIDI number of the first note in a part, part 0 being the treble staff and part 1 the
// bass staff of the range view. An empty part gives -1, which can equal no real pitch because MIDI
// note numbers start at 0.
int pitchOf(const TNotation *view, int part)
{
    QList<TMidiPlayNote> notes;
    view->part(part)->voiceMusicEvents(notes, 0);
    return notes.isEmpty() ? -1 : notes.first().noteNum;
}

// Class number for the hidden class in the tests that need one. classTableHeightFollowsTheClasses
// also inserts a class 7, which cannot clash because each row has its own seed copy.
const int hiddenClassNum = 7;
} // namespace

// A failed check here makes QTest skip the test functions altogether, so nothing runs without a
// valid temporary home.
void TestEditUser::initTestCase()
{
    m_home = std::make_unique<TemporaryHome>();
    QVERIFY(m_home->isValid());
    TProgramSettings::instance()->setApplication(1);
}

// Puts default settings back before each row, so a password length, security level or cloud flag
// set by one test does not reach the next. The application has to be set again because the whole
// settings object has just been replaced. Local mode is the starting point; tests of cloud rules
// switch it on themselves.
void TestEditUser::init()
{
    TProgramSettings::setInstance(TProgramSettings());
    TProgramSettings::instance()->setApplication(1);
    TProgramSettings::instance()->databaseCloud = false;
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
}

void TestEditUser::cleanup()
{
    // Destroys the old copy before init builds the next one. Without this, the assignment in init
    // would construct the new database while the old one still existed. Frames and queries are
    // locals of the tests and are gone by the time this runs.
    m_seed.reset();
}

// The first entry of the list becomes the main class, so the list must not be empty. A failed
// write prints its reason as a warning and does not stop the test; validationMessages checks that
// the returned number is positive.
int TestEditUser::insertUser(const QString &login, const QList<int> &classes, bool mustChange)
{
    std::unique_ptr<TUser> user(TUser::createNew(-1, classes.first()));
    user->LOGIN_NAME = login;
    user->LAST_NAME = login + QStringLiteral("SON");
    user->newPassword = QStringLiteral("OLDPASS1");
    user->MUST_CHANGE_PASSWORD = mustChange;
    user->setClasses(classes, classes.first());
    const QSqlDatabase database = m_seed->database();
    TTaskResult result;
    TDbTransaction transaction(database);
    // The commit is attempted only after a successful insert, and both report into the same
    // result, so the warning carries the reason of whichever step failed.
    if (!user->insertNew(result, database) || !transaction.commit(result))
        qWarning("%s", qPrintable(result.fullText()));
    return user->USER_NUM;
}

// The number is set first because it tells readOne which record to fetch; all parts are asked for,
// so the classes come along with the names. Tests use this to compare with what the database holds
// and not with an object still in memory.
TUser TestEditUser::readUser(int userNum) const
{
    TUser user;
    user.USER_NUM = userNum;
    TTaskResult result;
    if (!TUserList::readOne(user, TUserList::allParts, result, m_seed->database()))
        qWarning("%s", qPrintable(result.fullText()));
    return user;
}

// The lists must match fieldStates word for word, including order and the " disabled" suffix.
// comboInstrument and useInstrumentForDrills appear in none of the ten rows, so each row also
// demands that they stay hidden.
void TestEditUser::formTypesShowTheirFields_data()
{
    QTest::addColumn<int>("formType");
    QTest::addColumn<bool>("cloud");
    QTest::addColumn<bool>("lti");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("passwordLabel");

    QTest::newRow("new user") << int(TEditUser::eufNewUser) << false << false
                              << QStringList{"leLoginName", "leFirstName", "leLastName",
                                             "lePassword", "lePassword2", "classes", "grpVoice"}
                              << "Password:";
    QTest::newRow("own details") << int(TEditUser::eufChangeOwnDetails) << false << false
                                 << QStringList{"leLoginName disabled", "leFirstName",
                                                "leLastName", "btnChangePassword", "classes",
                                                "cbShowCorrectFeedback", "comboVoice",
                                                "grpVoiceRange"}
                                 << "Password:";
    // Compared with the local row before it, cloud mode adds the e-mail field and changes nothing
    // else.
    QTest::newRow("own details, cloud") << int(TEditUser::eufChangeOwnDetails) << true << false
                                        << QStringList{"leLoginName disabled", "leFirstName",
                                                       "leLastName", "btnChangePassword",
                                                       "leEmail", "classes",
                                                       "cbShowCorrectFeedback", "comboVoice",
                                                       "grpVoiceRange"}
                                        << "Password:";
    // With learning platform data the login, password button, e-mail and classes all disappear,
    // and the names stay readable but locked. The feedback option, voice and range remain open to
    // the user.
    QTest::newRow("own details, learning platform")
        << int(TEditUser::eufChangeOwnDetails) << true << true
        << QStringList{"leFirstName disabled", "leLastName disabled", "cbShowCorrectFeedback",
                       "comboVoice", "grpVoiceRange"}
        << "Password:";
    QTest::newRow("must change password")
        << int(TEditUser::eufMustChangePassword) << false << false
        << QStringList{"leLoginName disabled", "leFirstName disabled", "leLastName disabled",
                       "lePassword", "lePassword2", "comboVoice"}
        << "New Password:";
    QTest::newRow("admin edit") << int(TEditUser::eufAdminEdit) << false << false
                                << QStringList{"leLoginName", "leFirstName", "leLastName",
                                               "btnChangePassword", "leExternalID",
                                               "comboAccess", "classes",
                                               "cbShowCorrectFeedback", "mustChangePassword",
                                               "comboVoice", "grpVoiceRange"}
                                << "Password:";
    // For an administrator cloud mode adds two fields to the local form, leEmail and groupApp.
    QTest::newRow("admin edit, cloud") << int(TEditUser::eufAdminEdit) << true << false
                                       << QStringList{"leLoginName", "leFirstName", "leLastName",
                                                      "btnChangePassword", "leEmail",
                                                      "leExternalID", "comboAccess", "classes",
                                                      "groupApp", "cbShowCorrectFeedback",
                                                      "mustChangePassword", "comboVoice",
                                                      "grpVoiceRange"}
                                       << "Password:";
    // The same fields as for a new user, without the classes.
    QTest::newRow("setup wizard") << int(TEditUser::eufSetupWizard) << false << false
                                  << QStringList{"leLoginName", "leFirstName", "leLastName",
                                                 "lePassword", "lePassword2", "grpVoice"}
                                  << "Password:";
    // Among all the rows, this is the one form that asks for the current password; the
    // administrator's version below leaves it out.
    QTest::newRow("own password") << int(TEditUser::eufChangeOwnPassword) << false << false
                                  << QStringList{"leCurPassword", "lePassword", "lePassword2"}
                                  << "New Password:";
    QTest::newRow("admin password") << int(TEditUser::eufAdminChangePassword) << false << false
                                    << QStringList{"lePassword", "lePassword2"}
                                    << "New Password:";
}

void TestEditUser::formTypesShowTheirFields()
{
    QFETCH(int, formType);
    QFETCH(bool, cloud);
    QFETCH(bool, lti);
    QFETCH(QStringList, shown);
    QFETCH(QString, passwordLabel);
    TProgramSettings *settings = TProgramSettings::instance();
    // Both flags are set before the frame is constructed, so its constructor and setFormType see
    // the same mode.
    settings->databaseCloud = cloud;
    settings->cloudHasLtiData = lti;
    TEditUser edit;
    QCOMPARE(edit.formType(), TEditUser::eufChangeOwnDetails);
    // The result does not depend on the type before.
    edit.setFormType(TEditUser::eufAdminEdit);
    // The admin form shows many fields, so whatever a switch fails to hide appears as an extra
    // entry. In the "own password" row, for example, a leftover leExternalID would stand in front
    // of nothing the list expects.
    edit.setFormType(formType);
    QCOMPARE(fieldStates(edit), shown);
    for (const auto &pair : editUserLabels) {
        // The field pointers can be used without a check because each paired field is also in
        // editUserFields: a missing one has already failed the comparison of states, which leaves
        // the function.
        QCOMPARE(edit.findChild<QLabel *>(pair.first)->isHidden(),
                 edit.findChild<QWidget *>(pair.second)->isHidden());
    }
    auto *label = edit.findChild<QLabel *>(QStringLiteral("lblPassword"));
    QCOMPARE(label->text(), passwordLabel);
    // Outside cloud mode passwords are upper case like every other field.
    QCOMPARE(edit.passwordEdit()->forceUpper(), !cloud);
    // Unlike the password, the login name is forced to capitals in cloud mode too.
    QVERIFY(edit.loginNameEdit()->forceUpper());
}

// Only the own-details form obeys the setting. The admin row expects the button even with the
// setting off, and the new-user row expects none even with it on, since that form has password
// fields instead.
void TestEditUser::changePasswordButtonFollowsTheSchoolRule_data()
{
    QTest::addColumn<int>("formType");
    QTest::addColumn<bool>("usersMayChange");
    QTest::addColumn<bool>("shown");
    QTest::newRow("own details, allowed") << int(TEditUser::eufChangeOwnDetails) << true << true;
    QTest::newRow("own details, not allowed")
        << int(TEditUser::eufChangeOwnDetails) << false << false;
    QTest::newRow("admin edit") << int(TEditUser::eufAdminEdit) << false << true;
    QTest::newRow("new user") << int(TEditUser::eufNewUser) << true << false;
}

void TestEditUser::changePasswordButtonFollowsTheSchoolRule()
{
    QFETCH(int, formType);
    QFETCH(bool, usersMayChange);
    QFETCH(bool, shown);
    TProgramSettings::instance()->USER_CHANGE_DETAILS = usersMayChange;
    TEditUser edit;
    edit.setFormType(formType);
    auto *button = edit.findChild<QPushButton *>(QStringLiteral("btnChangePassword"));
    QVERIFY(button);
    QCOMPARE(!button->isHidden(), shown);
    // The voice and range follow the same rule in the own-details form.
    if (formType == TEditUser::eufChangeOwnDetails) {
        // Where the password button is hidden, these two are checked for being disabled: a user
        // who may not change details can still see the voice and range.
        QCOMPARE(edit.findChild<QWidget *>("comboVoice")->isEnabled(), usersMayChange);
        QCOMPARE(edit.findChild<QWidget *>("grpVoiceRange")->isEnabled(), usersMayChange);
    }
}

// The first column chooses between "your" and "the" in most messages. A null current password
// means that the form has no such field, whereas a string of blanks means that the field is there
// with nothing useful in it; the two lead to different rules.
void TestEditUser::passwordRules_data()
{
    QTest::addColumn<bool>("own");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("repeat");
    QTest::addColumn<QString>("message");
    QTest::newRow("both empty") << true << QString() << QString() << QString()
                                << "You have not entered a password!  Remember to enter it in "
                                   "BOTH password fields.";
    QTest::newRow("first empty") << true << QString() << QString() << "abc"
                                 << "You must enter your password in BOTH password fields!";
    QTest::newRow("repeat empty") << true << QString() << "abc" << QString()
                                  << "You must enter your password in BOTH password fields!";
    QTest::newRow("repeat empty, admin")
        << false << QString() << "abc" << QString()
        << "You must enter the same password in BOTH password fields!";
    // The fields here are plain line edits that do not force capitals, so the two spellings reach
    // the comparison unchanged and must count as different.
    QTest::newRow("letter case differs")
        << true << QString() << "Secret1" << "secret1"
        << "Your password must be entered in both fields identically!";
    QTest::newRow("letter case differs, admin")
        << false << QString() << "Secret1" << "secret1"
        << "The password must be entered in both fields identically!";
    // The single blank is not null, so the current field is passed in, and blanks alone count as
    // nothing entered. The two new passwords agree, which leaves the current password as the only
    // complaint.
    QTest::newRow("no current") << true << " " << "Secret1" << "Secret1"
                                << "You must enter your current password.";
    QTest::newRow("no current, admin") << false << " " << "Secret1" << "Secret1"
                                       << "You must enter the current password.";
    QTest::newRow("same as current")
        << true << "Secret1" << "Secret1" << "Secret1"
        << "Your new password must be different to your old password.";
    QTest::newRow("same as current, admin")
        << false << "Secret1" << "Secret1" << "Secret1"
        << "The new password must be different to your old password.";
    // Three characters against the minimum of six that the test sets. The current password is null
    // here, so the rule about a different password does not come into play.
    QTest::newRow("too short") << true << QString() << "ab1" << "ab1"
                               << "Your password is not strong enough:\n\n"
                                  "- must be at least 6 characters\n";
    QTest::newRow("too short, admin") << false << QString() << "ab1" << "ab1"
                                      << "The password is not strong enough:\n\n"
                                         "- must be at least 6 characters\n";
    // Outer blanks are dropped before the comparison, so " Secret12 " and "Secret12" agree. The
    // result has eight characters, enough for the minimum of six, and differs from "Old1", so no
    // message is expected.
    QTest::newRow("valid") << true << "Old1" << " Secret12 " << "Secret12" << QString();
}

void TestEditUser::passwordRules()
{
    QFETCH(bool, own);
    QFETCH(QString, current);
    QFETCH(QString, password);
    QFETCH(QString, repeat);
    QFETCH(QString, message);
    TProgramSettings::instance()->PWS_LENGTH = 6;
    QLineEdit currentEdit(current);
    QLineEdit passwordEdit(password);
    QLineEdit repeatEdit(repeat);
    // checkPasswords is static and works on whatever line edits it is given, so no frame is built.
    // A null pointer for the first one stands for a form without a current-password field.
    QCOMPARE(TEditUser::checkPasswords(own, current.isNull() ? nullptr : &currentEdit,
                                       &passwordEdit, &repeatEdit),
             message);
}

// A voice of -1 means that no voice button is clicked, an empty range leaves the user's own range
// alone, and an empty message means that the input must be accepted. Each rejected row breaks one
// rule and keeps the rest valid, so the message shows which check fired.
void TestEditUser::validationMessages_data()
{
    QTest::addColumn<int>("formType");
    QTest::addColumn<bool>("cloud");
    QTest::addColumn<bool>("loadCarl");
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("repeat");
    QTest::addColumn<int>("voice");
    QTest::addColumn<QString>("range");
    QTest::addColumn<bool>("mixedCaseRule");
    QTest::addColumn<QString>("message");

    const int admin = TEditUser::eufAdminEdit;
    const int newUser = TEditUser::eufNewUser;
    QTest::newRow("no user name") << newUser << false << false << "  " << "pw1234" << "pw1234"
                                  << int(TUser::Bass) << QString() << false
                                  << "You must enter a user name!";
    // " carl " loses its blanks and becomes CARL, the name inserted for every row. The frame holds
    // a fresh user here, so the name belongs to somebody else.
    QTest::newRow("taken name in other letter case")
        << admin << false << false << " carl " << "" << "" << -1 << QString() << false
        << "Please enter a different user name.\n\nThe user name that you have entered is "
           "already in use.";
    // The same name as above is accepted when CARL's own record is loaded, because a user does not
    // collide with themselves.
    QTest::newRow("own loaded name in other letter case")
        << admin << false << true << "carl" << "" << "" << -1 << QString() << false << QString();
    QTest::newRow("no password") << newUser << false << false << "sam" << "" << "" << -1
                                 << QString() << false
                                 << "You have not entered a password!  Remember to enter it in "
                                    "BOTH password fields.";
    // This needs cloud mode: locally both fields would turn the typed text into SECRET12 and the
    // passwords would agree.
    QTest::newRow("passwords differ in letter case, cloud")
        << newUser << true << false << "sam" << "Secret12" << "secret12" << int(TUser::Bass)
        << QString() << false << "Your password must be entered in both fields identically!";
    QTest::newRow("mixed-case rule, cloud")
        << newUser << true << false << "sam" << "secret12" << "secret12" << int(TUser::Bass)
        << QString() << true
        << "Your password is not strong enough:\n\n"
           "- must contain both uppercase and lowercase characters\n";
    // Local passwords are typed in capitals and could not satisfy a mixed-case rule, so the rule
    // is not applied and the same input as in the cloud row passes.
    QTest::newRow("mixed-case rule, local")
        << newUser << false << false << "sam" << "secret12" << "secret12" << int(TUser::Bass)
        << QString() << true << QString();
    QTest::newRow("voice type missing") << newUser << false << false << "sam" << "pw1234"
                                        << "pw1234" << -1 << QString() << false
                                        << "You must specify your voice type!";
    // From 48 to 68 is 20 semitones, one short of a major 13th. The next row, 48 to 69, has the
    // full 21 and is accepted, so the two rows pin the limit from both sides.
    QTest::newRow("range C4 to G#5") << admin << false << false << "sam" << "" << "" << -1
                                     << "N48|N68" << false
                                     << "You must set a vocal range that is at least a Major "
                                        "13th in size (aurally).";
    QTest::newRow("range C4 to A5") << admin << false << false << "sam" << "" << "" << -1
                                    << "N48|N69" << false << QString();
}

void TestEditUser::validationMessages()
{
    QFETCH(int, formType);
    QFETCH(bool, cloud);
    QFETCH(bool, loadCarl);
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(QString, repeat);
    QFETCH(int, voice);
    QFETCH(QString, range);
    QFETCH(bool, mixedCaseRule);
    QFETCH(QString, message);
    TProgramSettings *settings = TProgramSettings::instance();
    settings->databaseCloud = cloud;
    settings->PWS_LENGTH = 6;
    settings->PWS_UPPERLOWER = mixedCaseRule;
    // CARL is stored for every row, also where the login differs. The insert comes before
    // loadLists and the typing, so the name is already taken when validate looks for it.
    const int carl = insertUser(QStringLiteral("CARL"), {TUser::defaultClassNum}, false);
    QVERIFY(carl > 0);

    TEditUser edit;
    edit.setFormType(formType);
    edit.loadLists(m_seed->database());
    TUser user = loadCarl ? readUser(carl) : TUser();
    // The custom flag goes with the two ends, so the frame shows these notes and not the voice's
    // default range. "N48|N69" splits at the bar into the start N48 and the finish N69.
    if (!range.isEmpty()) {
        user.RANGE_CUSTOM = true;
        user.RANGE_START = range.section(QLatin1Char('|'), 0, 0);
        user.RANGE_FINISH = range.section(QLatin1Char('|'), 1, 1);
    }
    edit.setUser(&user, true, 0, false);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    typeInto(edit.loginNameEdit(), login);
    typeInto(edit.passwordEdit(), password);
    typeInto(edit.passwordRepeatEdit(), repeat);
    if (voice >= 0)
        clickIndicator(edit.voiceButton(voice));
    // validate answers with the message for the user, and an empty string means that the input may
    // be stored.
    QCOMPARE(edit.validate(true), message);
}

void TestEditUser::newAccountMustChooseAVoice()
{
    TEditUser edit;
    edit.setFormType(TEditUser::eufNewUser);
    TUser user;
    // The record has a voice on purpose: the new-user form must ignore it and start with no button
    // chosen, so that the choice is made knowingly. That is why voiceType gives -1 below until
    // Bass is clicked.
    user.VOICETYPE = TUser::Tenor;
    edit.setUser(&user, true, 0, false);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QTest::keyClicks(edit.loginNameEdit(), QStringLiteral("sam"));
    QTest::keyClicks(edit.passwordEdit(), QStringLiteral("pw123456"));
    QTest::keyClicks(edit.passwordRepeatEdit(), QStringLiteral("pw123456"));
    QCOMPARE(edit.voiceType(), -1);
    QCOMPARE(edit.validate(true), QStringLiteral("You must specify your voice type!"));
    clickIndicator(edit.voiceButton(TUser::Bass));
    QCOMPARE(edit.voiceType(), int(TUser::Bass));
    QCOMPARE(edit.validate(true), QString());
}

void TestEditUser::storesTrimmedNamesAndThePassword()
{
    TEditUser edit;
    edit.setFormType(TEditUser::eufSetupWizard);
    TUser user;
    edit.setUser(&user, true, 0, false);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QTest::keyClicks(edit.loginNameEdit(), QStringLiteral("  ada "));
    QTest::keyClicks(edit.firstNameEdit(), QStringLiteral(" Ada"));
    QTest::keyClicks(edit.lastNameEdit(), QStringLiteral("Lovelace "));
    // The repeat field stays empty, and storeUser still takes the password. Comparing the two
    // fields is the work of validate, so a caller has to validate before it stores.
    QTest::keyClicks(edit.passwordEdit(), QStringLiteral("pw123456"));
    clickIndicator(edit.voiceButton(TUser::Alto));
    // A fresh user receives the data, so each value checked below must have come from the frame
    // and not from the user that was loaded.
    TUser stored;
    edit.storeUser(&stored);
    QCOMPARE(stored.LOGIN_NAME, QStringLiteral("ADA"));
    // The login in capitals, the names as typed.
    QCOMPARE(stored.FIRST_NAME, QStringLiteral("Ada"));
    QCOMPARE(stored.LAST_NAME, QStringLiteral("Lovelace"));
    QCOMPARE(stored.VOICETYPE, int(TUser::Alto));
    // Typed in small letters and stored in capitals, because init leaves the settings in local
    // mode.
    QCOMPARE(stored.newPassword, QStringLiteral("PW123456"));
    QVERIFY(stored.hasPassword);
    QVERIFY(stored.modified);
}

// Access is a number from 0 for a student through 1 for a teacher and 2 for an administrator to 3
// for a system administrator. The order of the expected texts matters as much as their presence,
// since it shows which levels were taken out and put back.
void TestEditUser::accessLevelsFollowTheEditor_data()
{
    QTest::addColumn<int>("securityLevel");
    QTest::addColumn<int>("editor");
    QTest::addColumn<int>("edited");
    QTest::addColumn<bool>("protect");
    QTest::addColumn<QStringList>("levels");
    QTest::addColumn<bool>("locked");

    const QStringList two{"Student", "Teacher"};
    // Levels that come back are appended, the system administrator first.
    const QStringList returned{"Student", "Teacher", "System Administrator", "Administrator"};
    QTest::newRow("teacher edits a student") << 2 << 1 << 0 << false << two << false;
    // The edited user's level lies above the editor's. It is still listed so that the box can show
    // it, and the box is locked so that a teacher cannot change it.
    QTest::newRow("teacher edits an administrator")
        << 2 << 1 << 2 << false << QStringList{"Student", "Teacher", "Administrator"} << true;
    QTest::newRow("system administrator edits one") << 2 << 3 << 3 << false << returned << false;
    // Differs from the row before in the protect flag alone: the levels offered are the same, but
    // the box is locked.
    QTest::newRow("the only system administrator") << 2 << 3 << 3 << true << returned << true;
    // At security level 0 the limits do not apply: a teacher is offered all four levels and the
    // protect flag locks nothing. Administrator stands before System Administrator, the order of a
    // list from which nothing was removed.
    QTest::newRow("no login") << 0 << 1 << 0 << true
                              << QStringList{"Student", "Teacher", "Administrator",
                                             "System Administrator"}
                              << false;
}

void TestEditUser::accessLevelsFollowTheEditor()
{
    QFETCH(int, securityLevel);
    QFETCH(int, editor);
    QFETCH(int, edited);
    QFETCH(bool, protect);
    QFETCH(QStringList, levels);
    QFETCH(bool, locked);
    TProgramSettings::instance()->SECURITY_LEVEL = securityLevel;
    TEditUser edit;
    edit.setFormType(TEditUser::eufAdminEdit);
    edit.loadLists(m_seed->database());
    // A removal first, so that the levels come back in the order 3, 2.
    edit.setAccessLimits(0, 0, false);
    edit.setAccessLimits(editor, edited, protect);
    TUser user;
    user.USER_ACCESS = edited;
    edit.setUser(&user, true, 0, false);
    // Comes after the limits and the user, so the last check also shows that applying a single
    // selection does not undo the lock.
    edit.setMultipleSelection(false, false, false, false);

    auto *combo = edit.findChild<TComboBox *>(QStringLiteral("comboAccess"));
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    QCOMPARE(texts, levels);
    QCOMPARE(combo->currentValue(-1), edited);
    QCOMPARE(edit.isAccessLocked(), locked);
    QCOMPARE(combo->isEnabled(), !locked);
}

void TestEditUser::defaultRangeFollowsTheVoice()
{
    TEditUser edit;
    edit.setFormType(TEditUser::eufAdminEdit);
    edit.loadLists(m_seed->database());
    TUser user;
    // Starts on a voice other than the one chosen below, because a combo box reports a change only
    // when its index really moves.
    user.VOICETYPE = TUser::Soprano;
    edit.setUser(&user, true, 0, false);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    TNotation *view = edit.voiceRangeView();
    // The range can be edited only while the custom button is on; with the default range the
    // notation is there to be looked at.
    QVERIFY(!view->isEnabled());
    auto *voices = edit.findChild<TComboBox *>(QStringLiteral("comboVoice"));
    voices->setCurrentIndex(voices->indexOfValue(TUser::Tenor));
    // Tenor: C4 on the bass staff, A5 on the treble staff.
    const TPitchRange tenor(TUser::Tenor);
    QCOMPARE(pitchOf(view, 1), tenor.bottom.midiNumber());
    QCOMPARE(pitchOf(view, 0), tenor.top.midiNumber());
    // 21 semitones are a major 13th, so this default range is exactly the smallest one that
    // validate accepts.
    QCOMPARE(tenor.top.midiNumber() - tenor.bottom.midiNumber(), 21);

    // A custom range keeps its notes when the voice changes.
    clickIndicator(edit.findChild<QRadioButton *>(QStringLiteral("rbVoiceRangeCustom")));
    QVERIFY(view->isEnabled());
    voices->setCurrentIndex(voices->indexOfValue(TUser::Bass));
    QCOMPARE(pitchOf(view, 1), tenor.bottom.midiNumber());
    TUser stored;
    edit.storeUser(&stored);
    // The record now holds a bass voice with the tenor's notes. Custom ends are stored on their
    // own, and voiceRange returns them and not the default of the new voice.
    QVERIFY(stored.RANGE_CUSTOM);
    QCOMPARE(stored.VOICETYPE, int(TUser::Bass));
    QCOMPARE(stored.voiceRange().bottom.midiNumber(), tenor.bottom.midiNumber());
    QCOMPARE(stored.voiceRange().top.midiNumber(), tenor.top.midiNumber());
}

void TestEditUser::fieldLengthsFollowTheSchema()
{
    TEditUser edit;
    edit.setFormType(TEditUser::eufAdminEdit);
    edit.loadLists(m_seed->database());
    const int loginLength = TUser::loginNameMaxLength(m_seed->database());
    QVERIFY(loginLength > 0);
    QCOMPARE(edit.loginNameEdit()->maxLength(), loginLength);
    // The password limit is a constant of TUser, while the login limit is read from the database.
    QCOMPARE(edit.passwordEdit()->maxLength(), TUser::passwordMaxLength);

    // A schema that reports no length leaves the field open, not shut.
    edit.loadLists(QSqlDatabase());
    QVERIFY(edit.loginNameEdit()->maxLength() > loginLength);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    // Typing proves that the field takes text: with a maximum length of zero the keys would be
    // lost and the text would stay empty.
    typeInto(edit.loginNameEdit(), QStringLiteral("ada"));
    QCOMPARE(edit.loginNameEdit()->text(), QStringLiteral("ADA"));
}

void TestEditUser::hiddenClassSurvivesOwnDetails()
{
    // exec returns the error text, so an empty string means success.
    QCOMPARE(m_seed->exec(QStringLiteral("INSERT INTO G_CLASS (CLASS_NUM, CLASS_NAME, "
                                         "SYLLABUS_NUM, HIDDEN) VALUES (%1, 'Choir', 15, 1)")
                              .arg(hiddenClassNum)),
             QString());
    const int userNum = insertUser(QStringLiteral("HEDDA"),
                                   {TUser::defaultClassNum, hiddenClassNum}, false);
    TUser user = readUser(userNum);
    // Confirms that the hidden class was really stored and read before the edit. Without this, a
    // failed setup could look like a class lost by the frame.
    QCOMPARE(user.classes, (QList<int>{TUser::defaultClassNum, hiddenClassNum}));

    TEditUser edit;
    edit.setFormType(TEditUser::eufChangeOwnDetails);
    edit.loadLists(m_seed->database());
    edit.setUser(&user, true, 0, false);
    // The table does not offer the hidden class.
    auto *table = edit.findChild<TUserClassEditor *>(QStringLiteral("classes"));
    for (int row = 0; row < table->rowCount(); ++row)
        QVERIFY(table->item(row, 0)->text() != QLatin1String("Choir"));
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    typeInto(edit.firstNameEdit(), QStringLiteral("Hedda"));
    // Stores into the same user that was loaded, which still lists the hidden class. The table
    // cannot supply that class, so storeUser has to combine the table's choice with what the
    // record already had; taking the table alone would remove the user from Choir.
    edit.storeUser(&user);
    TTaskResult result;
    TDbTransaction transaction(m_seed->database());
    TSqlQuery query(m_seed->database());
    QVERIFY2(user.save(result, query) && transaction.commit(result),
             qPrintable(result.fullText()));

    const TUser stored = readUser(userNum);
    QCOMPARE(stored.FIRST_NAME, QStringLiteral("Hedda"));
    QCOMPARE(stored.classes, (QList<int>{TUser::defaultClassNum, hiddenClassNum}));
    QCOMPARE(stored.CLASS_NUM, int(TUser::defaultClassNum));
}

// Two classes ask for 3.5 rows and seven for 5.5, so the long list is not shown in full and has to
// scroll. refreshOffersTheNewClasses expects 5.5 for four classes as well.
void TestEditUser::classTableHeightFollowsTheClasses_data()
{
    QTest::addColumn<int>("classes");
    QTest::addColumn<double>("rows");
    QTest::newRow("two") << 2 << 3.5;
    QTest::newRow("seven") << 7 << 5.5;
}

void TestEditUser::classTableHeightFollowsTheClasses()
{
    QFETCH(int, classes);
    QFETCH(double, rows);
    // The seed holds the default class; the others are added.
    for (int number = 2; number <= classes; ++number) {
        // The placeholder occurs twice and one arg call fills both, so number 3 gives class 3 with
        // the name 'Class 3'. For seven classes the loop adds six, numbered 2 to 7.
        QCOMPARE(m_seed->exec(QStringLiteral("INSERT INTO G_CLASS (CLASS_NUM, CLASS_NAME, "
                                             "SYLLABUS_NUM) VALUES (%1, 'Class %1', 15)")
                                  .arg(number)),
                 QString());
    }
    TEditUser edit;
    edit.setFormType(TEditUser::eufAdminEdit);
    edit.loadLists(m_seed->database());
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    auto *table = edit.findChild<TUserClassEditor *>(QStringLiteral("classes"));
    QCOMPARE(table->rowCount(), classes);
    // Measured after the window is exposed, because the table takes its height when first shown.
    // The cast drops the fraction: a row height of 25 gives 87 for 3.5 rows.
    QCOMPARE(table->minimumHeight(), int(rows * table->rowHeight(0)));
}

void TestEditUser::signalsCarryWhatTheUserChanged()
{
    TEditUser edit;
    edit.setFormType(TEditUser::eufAdminEdit);
    edit.loadLists(m_seed->database());
    // Both spies are in place before setUser, otherwise signals sent while the frame is being
    // filled would go unnoticed.
    QSignalSpy names(&edit, &TEditUser::nameTextEdited);
    QSignalSpy classes(&edit, &TEditUser::userClassChanged);
    TUser user;
    user.LOGIN_NAME = QStringLiteral("ADA");
    edit.setUser(&user, true, 0, false);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    // Filling the frame tells nobody.
    QCOMPARE(names.count() + classes.count(), 0);
    QTest::keyClicks(edit.firstNameEdit(), QStringLiteral("Augusta"));
    QTest::keyClicks(edit.lastNameEdit(), QStringLiteral("King"));
    // Looks at the last signal alone, since earlier ones can carry a half-typed name. The login in
    // brackets comes from the loaded user; nobody typed it.
    QCOMPARE(names.last().first().toString(), QStringLiteral("King, Augusta (ADA)"));
}

// Changing the type shows the form's fields, not the insides of its combo
// boxes and views.
void TestEditUser::formTypeChangeOpensNoPopup()
{
    TEditUser edit;
    edit.setFormType(TEditUser::eufAdminEdit);
    edit.loadLists(m_seed->database());
    // The frame must be on screen before the type changes: a child window shown by mistake would
    // appear at once, whereas under a hidden frame the fault could stay unseen.
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.setFormType(TEditUser::eufChangeOwnDetails);
    edit.setFormType(TEditUser::eufAdminEdit);
    // A combo box keeps its popup list in a window of its own, which is still a descendant of the
    // frame. Showing every descendant would open it, so no top-level window except the frame may
    // be visible.
    for (const QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(window == &edit || !window->isVisible(), window->metaObject()->className());
    for (const QScrollBar *bar : edit.voiceRangeView()->findChildren<QScrollBar *>())
        QVERIFY(!bar->isVisible());
}

void TestEditUser::retranslateKeepsTheChoices()
{
    QCOMPARE(m_seed->exec(QStringLiteral("INSERT INTO G_CLASS (CLASS_NUM, CLASS_NAME, "
                                         "SYLLABUS_NUM) VALUES (2, 'Strings', 15)")),
             QString());
    TEditUser edit;
    edit.setFormType(TEditUser::eufAdminEdit);
    edit.loadLists(m_seed->database());
    TUser user;
    user.USER_ACCESS = TUser::Teacher;
    user.VOICETYPE = TUser::Bass;
    // The class is deliberately not the default one, so a selection that fell back to the default
    // during retranslate would show in the stored classes.
    user.setClasses({2}, 2);
    edit.setUser(&user, true, 0, false);
    edit.retranslate();
    QCOMPARE(edit.findChild<TComboBox *>("comboAccess")->currentValue(-1), int(TUser::Teacher));
    QCOMPARE(edit.voiceType(), int(TUser::Bass));
    TUser stored;
    edit.storeUser(&stored);
    QCOMPARE(stored.classes, QList<int>{2});
    QCOMPARE(stored.USER_ACCESS, int(TUser::Teacher));
}

// Both rows start with a user in classes 2 and 3, of which 3 then disappears. If 2 is the main
// class, class 2 is all that remains. If 3 was the main class, the default class takes its place
// and joins the list, giving classes 1 and 2.
void TestEditUser::refreshOffersTheNewClasses_data()
{
    QTest::addColumn<int>("mainClass");
    QTest::addColumn<QList<int>>("storedClasses");
    QTest::addColumn<int>("storedMain");
    QTest::newRow("main class still offered") << 2 << QList<int>{2} << 2;
    QTest::newRow("main class gone") << 3 << QList<int>{1, 2} << int(TUser::defaultClassNum);
}

void TestEditUser::refreshOffersTheNewClasses()
{
    QFETCH(int, mainClass);
    QCOMPARE(m_seed->exec(QStringLiteral("INSERT INTO G_CLASS (CLASS_NUM, CLASS_NAME, "
                                         "SYLLABUS_NUM) VALUES (2, 'Strings', 15)")),
             QString());
    QCOMPARE(m_seed->exec(QStringLiteral("INSERT INTO G_CLASS (CLASS_NUM, CLASS_NAME, "
                                         "SYLLABUS_NUM) VALUES (3, 'Brass', 15)")),
             QString());
    TEditUser edit;
    edit.setFormType(TEditUser::eufAdminEdit);
    edit.loadLists(m_seed->database());
    TUser user;
    user.setClasses({2, 3}, mainClass);
    edit.setUser(&user, false, 0, false);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    // Created after the user is loaded, so it counts what the refresh does. Replacing the offered
    // classes is not a change made by the user and must send no signal, even where a class drops
    // out.
    QSignalSpy changed(&edit, &TEditUser::userClassChanged);

    // Brass was deleted, Choir (hidden) and Winds added.
    auto offered = std::make_unique<TClassList>();
    const QList<QPair<int, QString>> classes = {
        {hiddenClassNum, "Choir"}, {1, "Default Class"}, {2, "Strings"}, {5, "Winds"}};
    for (const auto &entry : classes) {
        auto *schoolClass = new TClass;
        schoolClass->CLASS_NUM = entry.first;
        schoolClass->CLASS_NAME = entry.second;
        schoolClass->HIDDEN = entry.first == hiddenClassNum;
        schoolClass->setLevel(3, 15, 700);
        offered->append(schoolClass);
    }
    edit.refresh_class_combos(*offered);
    // The frame keeps copies of its own.
    offered.reset();
    // Runs after the list is destroyed, so a frame that had kept pointers into it would now be
    // reading freed memory.
    edit.retranslate();

    auto *table = edit.findChild<TUserClassEditor *>(QStringLiteral("classes"));
    QStringList names;
    for (int row = 0; row < table->rowCount(); ++row)
        names << table->cellText(row, 0);
    // The admin form lists the hidden Choir, unlike the own-details form in
    // hiddenClassSurvivesOwnDetails.
    QCOMPARE(names, (QStringList{"Choir", "Default Class", "Strings", "Winds"}));
    QCOMPARE(table->minimumHeight(), int(5.5 * table->rowHeight(0)));
    QCOMPARE(changed.count(), 0);

    // The copy still names class 3, and storeUser has to remove it. A class that no longer exists
    // is dropped, whereas a hidden one that the form does not offer is kept.
    TUser stored = user;
    edit.storeUser(&stored);
    QTEST(stored.classes, "storedClasses");
    QTEST(stored.CLASS_NUM, "storedMain");
}

void TestEditUser::severalUsersWithMixedStates()
{
    QCOMPARE(m_seed->exec(QStringLiteral("INSERT INTO G_CLASS (CLASS_NUM, CLASS_NAME, "
                                         "SYLLABUS_NUM, HIDDEN) VALUES (%1, 'Choir', 15, 1)")
                              .arg(hiddenClassNum)),
             QString());
    // ANNA must change her password and BERT need not, and the hidden class belongs to BERT alone.
    // These differences give the frame a mixed check box and a class that only some of the users
    // have.
    TUser first = readUser(insertUser(QStringLiteral("ANNA"), {TUser::defaultClassNum}, true));
    TUser second = readUser(insertUser(QStringLiteral("BERT"),
                                       {TUser::defaultClassNum, hiddenClassNum}, false));
    second.VOICETYPE = TUser::Bass;

    TEditUser edit;
    edit.setFormType(TEditUser::eufAdminEdit);
    edit.loadLists(m_seed->database());
    edit.setAccessLimits(TUser::SystemAdministrator, TUser::Student, false);
    // The users are handed over one after the other with rising positions, and the selection state
    // is applied once both are in.
    edit.setUser(&first, false, 0, false);
    edit.setUser(&second, false, 1, true);
    edit.setMultipleSelection(true, true, false, false);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));

    // The same fields as in the single admin form, but only the classes, the must-change box and
    // the range group stay enabled. Names, voice and access are locked, so one value cannot be
    // written over several people.
    QCOMPARE(fieldStates(edit),
             (QStringList{"leLoginName disabled", "leFirstName disabled", "leLastName disabled",
                          "btnChangePassword disabled", "leExternalID disabled",
                          "comboAccess disabled", "classes", "cbShowCorrectFeedback disabled",
                          "mustChangePassword", "comboVoice disabled", "grpVoiceRange"}));
    auto *mustChange = edit.findChild<QCheckBox *>(QStringLiteral("mustChangePassword"));
    QCOMPARE(mustChange->checkState(), Qt::PartiallyChecked);

    // Untouched, the mixed box reads as checked and each user keeps their
    // own names, voice and classes.
    TUser firstStored = first;
    TUser secondStored = second;
    edit.storeUser(&firstStored);
    edit.storeUser(&secondStored);
    QCOMPARE(firstStored.LOGIN_NAME, QStringLiteral("ANNA"));
    QCOMPARE(secondStored.LOGIN_NAME, QStringLiteral("BERT"));
    QCOMPARE(firstStored.VOICETYPE, first.VOICETYPE);
    // BERT's stored flag was false and becomes true here: a partly checked box counts as checked
    // for everyone, so storing without a click still changes this one setting.
    QVERIFY(firstStored.MUST_CHANGE_PASSWORD && secondStored.MUST_CHANGE_PASSWORD);
    QCOMPARE(firstStored.classes, QList<int>{TUser::defaultClassNum});
    // Each record keeps its own classes: Choir neither spreads to ANNA nor disappears from BERT.
    QCOMPARE(secondStored.classes, (QList<int>{TUser::defaultClassNum, hiddenClassNum}));

    // A click settles the box for everyone.
    QSignalSpy changed(&edit, &TEditUser::mustChangePasswordStateChanged);
    mustChange->click();
    QVERIFY(!mustChange->isTristate());
    QCOMPARE(changed.count(), 1);
    // Takes whichever state the click led to and does not assume one; what matters is that both
    // users receive the same answer.
    const bool settled = mustChange->isChecked();
    edit.storeUser(&firstStored);
    edit.storeUser(&secondStored);
    QCOMPARE(firstStored.MUST_CHANGE_PASSWORD, settled);
    QCOMPARE(secondStored.MUST_CHANGE_PASSWORD, settled);
}

void TestEditUser::pictureOnScreen_data()
{
    QTest::addColumn<int>("formType");
    QTest::addColumn<QString>("name");
    QTest::newRow("new user") << int(TEditUser::eufNewUser) << "edituser-newuser";
    QTest::newRow("own details") << int(TEditUser::eufChangeOwnDetails) << "edituser-owndetails";
    QTest::newRow("must change password")
        << int(TEditUser::eufMustChangePassword) << "edituser-mustchangepassword";
    QTest::newRow("admin edit") << int(TEditUser::eufAdminEdit) << "edituser-adminedit";
    QTest::newRow("setup wizard") << int(TEditUser::eufSetupWizard) << "edituser-setupwizard";
    QTest::newRow("own password") << int(TEditUser::eufChangeOwnPassword)
                                  << "edituser-ownpassword";
    QTest::newRow("admin password") << int(TEditUser::eufAdminChangePassword)
                                    << "edituser-adminpassword";
}

void TestEditUser::pictureOnScreen()
{
    QFETCH(int, formType);
    QFETCH(QString, name);
    // Declared before the frame and therefore destroyed after it, so the style lasts as long as
    // the widgets drawn with it.
    StyleSheetInForce style;
    const int userNum = insertUser(QStringLiteral("GRETA"), {TUser::defaultClassNum}, false);
    TUser user = readUser(userNum);
    user.FIRST_NAME = QStringLiteral("GRETA");
    user.VOICETYPE = TUser::Alto;

    TEditUser edit;
    edit.setFormType(formType);
    edit.loadLists(m_seed->database());
    // The access box belongs to the admin form alone, so the other forms need no limits.
    if (formType == TEditUser::eufAdminEdit)
        edit.setAccessLimits(TUser::SystemAdministrator, user.USER_ACCESS, false);
    edit.setUser(&user, true, 0, false);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    // The class table takes its height when first shown; a host window
    // then fits the frame as this one does.
    edit.resize(edit.sizeHint());
    // Taken after the resize, so the picture and the check for cut widgets below look at the frame
    // in its final size.
    const WidgetPicture picture(&edit, name);

    // Collects the shown fields and labels of this form; hidden ones have no place on screen and
    // would be reported for no reason.
    QList<const QWidget *> whole;
    for (const QString &field : editUserFields) {
        const QWidget *widget = edit.findChild<QWidget *>(field);
        if (!widget->isHidden())
            whole << widget;
    }
    for (const auto &pair : editUserLabels) {
        const QWidget *label = edit.findChild<QWidget *>(pair.first);
        if (!label->isHidden())
            whole << label;
    }
    // An empty list would pass the next check without having looked at anything.
    QVERIFY(!whole.isEmpty());
    const QString cut = widgetNotShownWhole(whole);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    // Where the range shows, both staves carry their note.
    if (!edit.findChild<QWidget *>(QStringLiteral("grpVoiceRange"))->isHidden()) {
        const TPitchRange alto(TUser::Alto);
        QCOMPARE(pitchOf(edit.voiceRangeView(), 1), alto.bottom.midiNumber());
        QCOMPARE(pitchOf(edit.voiceRangeView(), 0), alto.top.midiNumber());
        // pitchOf reads the notation's data and says nothing about drawing, so the picture is
        // examined too: the range view must contain something dark, as a blank area would not.
        QVERIFY(WidgetPicture::darkest(picture.part(edit.voiceRangeView())) < 60);
    }
}

// The test class is declared in a source file and not in a header, so the meta-object code for its
// Q_OBJECT has to be included below it.
KORVEL_TEST_MAIN(TestEditUser)
#include "tst_edituser.moc"
