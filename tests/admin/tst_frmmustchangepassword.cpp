/*
 * Exercises the password dialog in its three kinds, comparing what the user sees with the record
 * in memory and the row in the database. Before each test or data row, init stores one user whose
 * password has to be changed and reads that user back into m_user. The dialog receives a pointer
 * to this record, so a change can be seen in m_user even when the dialog is told not to save. The
 * tests fill the fields, press a button of the button box, and then compare the recorded messages,
 * the visibility of the form and the stored password. Settings that single tests alter, such as
 * cloud mode and the mixed-case rule, are put back by the next init.
 */
#include "admin/frmmustchangepassword.h"
#include "core/base/taskresult.h"
#include "data/db/dbtransaction.h"
#include "data/session/user.h"
#include "data/session/userlist.h"
#include "data/settings/programsettings.h"
#include "student/edituser.h"
#include "support/messageboxrecorder.h"
#include "support/modalwidget.h"
#include "support/seeddatabase.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "support/screenshot.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"

#include <QGuiApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Written in upper case because that is how passwords are held outside cloud mode. The tests type
// it as "oldpass1" and expect it to match.
const QString oldPassword = QStringLiteral("OLDPASS1");

// Gathers the texts in the order of the boxes, so one comparison covers how many appeared, in
// which order and with which words.
QStringList textsOf(const TMessageBoxRecorder &boxes)
{
    QStringList texts;
    for (const TMessageBoxRecorder::Box &box : boxes.boxes())
        texts << box.text;
    return texts;
}

QLineEdit *fieldOf(const TfrmMustChangePassword &form, const char *name)
{
    return form.findChild<QLineEdit *>(name);
}

// An empty text leaves the field empty after the clear, which the cancel rows make use of.
void typeInto(QLineEdit *edit, const QString &text)
{
    edit->clear();
    QTest::keyClicks(edit, text);
}

// Picks the button by its standard kind and not by its label, so the test does not depend on
// wording or language. The kind has to be present in the box, as the pointer is passed on
// unchecked.
void press(const TfrmMustChangePassword &form, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(form.findChild<QDialogButtonBox *>("buttonBox")->button(which),
                      Qt::LeftButton);
}

} // namespace

// The password change dialog: the forced change that saves the new
// password itself (checked against the stored one), leaving it only after
// a confirmation, the own change that checks the current password and
// leaves saving to the caller, and the headings of the three kinds.
class TestFrmMustChangePassword : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void headings_data();
    void headings();
    void forcedChange_data();
    void forcedChange();
    void forcedChangeThroughRun();
    void mixedCaseRuleHoldsInCloudModeOnly_data();
    void mixedCaseRuleHoldsInCloudModeOnly();
    void ownChange_data();
    void ownChange();
    void wrongCurrentPasswordIsCheckedAgain();
    void pictureOnScreen();

private:
    // The save flag decides whether the dialog writes the new password itself or leaves that to
    // its caller.
    std::unique_ptr<TfrmMustChangePassword> makeForm(int formType, bool save);
    bool storedPasswordIs(const QString &password) const;
    TUser storedUser() const;

    std::unique_ptr<TemporaryHome> m_home;
    std::unique_ptr<SeedDatabase> m_seed;
    QSqlDatabase m_database;
    // The dialog works on this object through a pointer, so it must outlive the form. The forms
    // are local to the tests and are gone before the next init assigns a new value here.
    TUser m_user;
};

void TestFrmMustChangePassword::initTestCase()
{
    m_home = std::make_unique<TemporaryHome>();
    QVERIFY(m_home->isValid());
    TProgramSettings::instance()->setApplication(1);
}

void TestFrmMustChangePassword::init()
{
    TProgramSettings *settings = TProgramSettings::instance();
    // The settings object is shared by all tests of the run. Without these assignments, the cloud
    // mode and the mixed-case rule switched on by one row would still hold in the next.
    settings->databaseCloud = false;
    settings->PWS_LENGTH = 6;
    settings->PWS_NUMBERS = false;
    settings->PWS_UPPERLOWER = false;
    settings->SECURITY_LEVEL = 2;
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    m_database = m_seed->database();

    // The user goes in through the normal insert, with the plain password in newPassword, so the
    // stored form of the password is the one the program itself makes.
    std::unique_ptr<TUser> user(TUser::createNew(-1, TUser::defaultClassNum));
    user->LOGIN_NAME = QStringLiteral("CARL");
    user->newPassword = oldPassword;
    user->MUST_CHANGE_PASSWORD = true;
    TTaskResult result;
    TDbTransaction transaction(m_database);
    // The commit is reached only after a successful insert, and both report into the same result,
    // so the failure text names whichever went wrong.
    QVERIFY2(user->insertNew(result, m_database) && transaction.commit(result),
             qPrintable(result.fullText()));
    // Read back instead of kept from the insert, so that m_user carries the stored user number and
    // an empty newPassword. ownChange later takes an empty newPassword as the sign that nothing
    // was accepted.
    m_user = storedUser();
    // The starting state is confirmed here, since a later check that nothing has changed would
    // prove little if the demand or the password had never been stored.
    QVERIFY(m_user.MUST_CHANGE_PASSWORD);
    QVERIFY(storedPasswordIs(oldPassword));
}

void TestFrmMustChangePassword::cleanup()
{
    // Assigning an empty handle gives up this object's share of the connection before the seed
    // database goes.
    m_database = QSqlDatabase();
    m_seed.reset();
}

// Hands the dialog the address of m_user, not a copy, and waits for the window to become active so
// that key clicks reach the fields.
std::unique_ptr<TfrmMustChangePassword> TestFrmMustChangePassword::makeForm(int formType,
                                                                           bool save)
{
    auto form = std::make_unique<TfrmMustChangePassword>(m_database, &m_user, formType, save,
                                                         nullptr);
    form->show();
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("The password dialog did not show");
    return form;
}

// Asks the database and not the record in memory, using the number of the stored user. The details
// in result are dropped, because the callers need just the yes or no.
bool TestFrmMustChangePassword::storedPasswordIs(const QString &password) const
{
    TTaskResult result;
    return TUser::checkUserPassword(result, m_database, m_user.USER_NUM,
                                    password);
}

// Taking the first user is enough, as init puts one user into the fresh seed. An empty list gives
// a default record and a warning, so the caller never follows a pointer into an empty list.
TUser TestFrmMustChangePassword::storedUser() const
{
    TUserList users;
    TTaskResult result;
    if (!users.read(result, m_database, 0, false, TUserList::allParts, nullptr)
        || users.isEmpty())
        qWarning("No stored user: %s", qPrintable(result.fullText()));
    return users.isEmpty() ? TUser() : *users.first();
}

void TestFrmMustChangePassword::headings_data()
{
    QTest::addColumn<int>("formType");
    QTest::addColumn<QString>("heading");

    QTest::newRow("forced") << int(TEditUser::eufMustChangePassword)
                            << "You must change your password";
    QTest::newRow("own") << int(TEditUser::eufChangeOwnPassword) << "Change your password";
    QTest::newRow("administrator") << int(TEditUser::eufAdminChangePassword)
                                   << "Set the password";
}

void TestFrmMustChangePassword::headings()
{
    QFETCH(int, formType);
    QFETCH(QString, heading);

    // Nothing is typed or pressed in this test, so the dialog is opened without the order to save.
    const std::unique_ptr<TfrmMustChangePassword> form = makeForm(formType, false);
    QCOMPARE(form->findChild<QLabel *>("lblInstructions")->text(), heading);
    // Titled by its heading, never blank.
    QCOMPARE(form->windowTitle(), heading);
    // The window frame must not offer a close button, whichever kind of change is shown.
    QVERIFY(!(form->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(int(form->findChild<TEditUser *>("editUser")->formType()), formType);
}

// An answer of 0 means that no question is expected. The open column tells whether the form stays
// visible, and stored is the password that must match the row afterwards.
void TestFrmMustChangePassword::forcedChange_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("repeated");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QString>("stored");

    const QString exitQuestion = QStringLiteral(
        "You must change your password.  If you do not change it now, Velmora will exit.\n\n"
        "Do you wish to exit?");
    // Typed in lower case and expected in upper case: outside cloud mode "newpass2" is stored as
    // "NEWPASS2".
    QTest::newRow("changed") << "newpass2" << "newpass2" << false << 0 << QStringList() << false
                             << "NEWPASS2";
    // Both fields agree, so the length rule alone can refuse this row: 3 characters against the
    // required 6.
    QTest::newRow("too short") << "ab1" << "ab1" << false << 0
                               << QStringList{"Your password is not strong enough:\n\n"
                                              "- must be at least 6 characters\n"}
                               << true << oldPassword;
    QTest::newRow("not repeated") << "newpass2" << "newpass3" << false << 0
                                  << QStringList{"Your password must be entered in both fields "
                                                 "identically!"}
                                  << true << oldPassword;
    // Cancel asks whether to exit. No brings the user back to the open form, while Yes closes it
    // as rejected; the old password stays in both cases.
    QTest::newRow("cancel, then no") << "" << "" << true << int(QMessageBox::No)
                                     << QStringList{exitQuestion} << true << oldPassword;
    QTest::newRow("cancel, then yes") << "" << "" << true << int(QMessageBox::Yes)
                                      << QStringList{exitQuestion} << false << oldPassword;
}

void TestFrmMustChangePassword::forcedChange()
{
    QFETCH(QString, password);
    QFETCH(QString, repeated);
    QFETCH(bool, cancel);
    QFETCH(int, answer);
    QFETCH(QStringList, messages);
    QFETCH(bool, open);
    QFETCH(QString, stored);

    const std::unique_ptr<TfrmMustChangePassword> form =
        makeForm(TEditUser::eufMustChangePassword, true);
    TMessageBoxRecorder boxes;
    // The value 0 is no button at all, so an answer is prepared just for the rows that expect the
    // exit question. It has to be in place before the button is pressed.
    if (answer != 0)
        boxes.setAnswers({QMessageBox::StandardButton(answer)});
    typeInto(fieldOf(*form, "lePassword"), password);
    typeInto(fieldOf(*form, "lePassword2"), repeated);
    press(*form, cancel ? QDialogButtonBox::Cancel : QDialogButtonBox::Ok);

    QCOMPARE(textsOf(boxes), messages);
    QCOMPARE(form->isVisible(), open);
    // Derived from the expected password: "NEWPASS2" differs from the old one and gives true,
    // while the other rows keep the old password and give false.
    const bool changed = stored != oldPassword;
    // The dialog result says something only once the dialog has closed, so rows that stay open
    // skip it.
    if (!open)
        QCOMPARE(form->result(), changed ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QVERIFY(storedPasswordIs(stored));
    // The old password is tried as well, because the new one matching does not by itself show that
    // the old one has stopped working.
    QCOMPARE(storedPasswordIs(oldPassword), !changed);
    // The demand to change goes with the change, in the record and the row.
    QCOMPARE(m_user.MUST_CHANGE_PASSWORD, !changed);
    QCOMPARE(storedUser().MUST_CHANGE_PASSWORD, !changed);
}

void TestFrmMustChangePassword::forcedChangeThroughRun()
{
    // The steps are handed over before run is called, since control comes back from run only after
    // the modal dialog has ended.
    onNextModal<TfrmMustChangePassword>([](TfrmMustChangePassword *form) {
        typeInto(fieldOf(*form, "lePassword"), "brandnew7");
        typeInto(fieldOf(*form, "lePassword2"), "brandnew7");
        press(*form, QDialogButtonBox::Ok);
    });
    QVERIFY(TfrmMustChangePassword::run(m_database, &m_user, TEditUser::eufMustChangePassword, true,
                                  nullptr));
    // The case rule holds on this path too: "brandnew7" is found in the row as "BRANDNEW7".
    QVERIFY(storedPasswordIs("BRANDNEW7"));
    QVERIFY(!storedPasswordIs(oldPassword));
}

void TestFrmMustChangePassword::mixedCaseRuleHoldsInCloudModeOnly_data()
{
    QTest::addColumn<bool>("cloud");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("local") << false << QStringList();
    QTest::newRow("cloud") << true
                           << QStringList{"Your password is not strong enough:\n\n"
                                          "- must contain both uppercase and lowercase "
                                          "characters\n"};
}

// The login sends a user whose password breaks a rule to the forced change;
// outside cloud mode, where every password is upper case, a school's
// mixed-case rule must not hold the user there for good.
void TestFrmMustChangePassword::mixedCaseRuleHoldsInCloudModeOnly()
{
    QFETCH(bool, cloud);
    QFETCH(QStringList, messages);
    TProgramSettings *settings = TProgramSettings::instance();
    // Both settings are changed after init has reset them and before the form is made, so the form
    // meets them from its first moment.
    settings->databaseCloud = cloud;
    settings->PWS_UPPERLOWER = true;
    // "OLDPASS1" has no lower-case letter. It therefore breaks the rule in cloud mode and passes
    // outside it, where the rule is not applied.
    QCOMPARE(TUser::passwordProblems(oldPassword, *settings).isEmpty(), !cloud);

    const std::unique_ptr<TfrmMustChangePassword> form =
        makeForm(TEditUser::eufMustChangePassword, !cloud);
    TMessageBoxRecorder boxes;
    // The same keys lead to two outcomes. In the local row the password becomes "NEWPASS2" and is
    // stored; in the cloud row it lacks an upper-case letter, so the form stays open with one
    // message.
    typeInto(fieldOf(*form, "lePassword"), "newpass2");
    typeInto(fieldOf(*form, "lePassword2"), "newpass2");
    press(*form, QDialogButtonBox::Ok);

    QCOMPARE(textsOf(boxes), messages);
    QCOMPARE(form->isVisible(), cloud);
    QCOMPARE(storedPasswordIs("NEWPASS2"), !cloud);
}

void TestFrmMustChangePassword::ownChange_data()
{
    QTest::addColumn<bool>("cloud");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("messages");

    const QString different = QStringLiteral("You must change the password to a different one!");
    QTest::newRow("changed") << false << "oldpass1" << "newpass2" << QStringList();
    QTest::newRow("same password") << false << "oldpass1" << "oldpass1"
                                   << QStringList{different};
    // Outside cloud mode "OldPass1" turns into "OLDPASS1", which equals the stored password and is
    // refused as no change. The cloud row below keeps the letters as typed, so the same input
    // counts as a different password.
    QTest::newRow("letter case only, local") << false << "oldpass1" << "OldPass1"
                                             << QStringList{different};
    QTest::newRow("letter case only, cloud") << true << "oldpass1" << "OldPass1"
                                             << QStringList();
    // The new password is a valid one here, so the wrong current password is the sole ground for
    // the refusal.
    QTest::newRow("wrong current password")
        << false << "guess123" << "newpass2"
        << QStringList{"Your current password was not correct."};
}

void TestFrmMustChangePassword::ownChange()
{
    QFETCH(bool, cloud);
    QFETCH(QString, current);
    QFETCH(QString, password);
    QFETCH(QStringList, messages);

    TProgramSettings::instance()->databaseCloud = cloud;
    const std::unique_ptr<TfrmMustChangePassword> form =
        makeForm(TEditUser::eufChangeOwnPassword, false);
    TMessageBoxRecorder boxes;
    typeInto(fieldOf(*form, "leCurPassword"), current);
    typeInto(fieldOf(*form, "lePassword"), password);
    typeInto(fieldOf(*form, "lePassword2"), password);
    press(*form, QDialogButtonBox::Ok);

    QCOMPARE(textsOf(boxes), messages);
    // A row without expected messages is one the dialog must accept, so the remaining checks
    // follow from the message column.
    const bool accepted = messages.isEmpty();
    QCOMPARE(form->isVisible(), !accepted);
    // The caller saves: the row keeps the old password either way, and the
    // record holds the new one only when the change was accepted.
    QVERIFY(storedPasswordIs(oldPassword));
    // Compared with the text in the field and not with the typed column, because the field may
    // have changed the case: "newpass2" reads "NEWPASS2" outside cloud mode.
    QCOMPARE(m_user.newPassword, accepted ? fieldOf(*form, "lePassword")->text() : QString());
    // init sets the demand, so its absence after an accepted change shows that the dialog took it
    // out of the record, even though saving is left to the caller.
    QCOMPARE(m_user.MUST_CHANGE_PASSWORD, !accepted);
}

void TestFrmMustChangePassword::wrongCurrentPasswordIsCheckedAgain()
{
    const std::unique_ptr<TfrmMustChangePassword> form =
        makeForm(TEditUser::eufChangeOwnPassword, false);
    TMessageBoxRecorder boxes;
    typeInto(fieldOf(*form, "leCurPassword"), "guess123");
    typeInto(fieldOf(*form, "lePassword"), "newpass2");
    typeInto(fieldOf(*form, "lePassword2"), "newpass2");
    press(*form, QDialogButtonBox::Ok);
    QVERIFY(form->isVisible());
    // Just the current password is typed again. The new password and its repetition have to
    // survive the refusal, or the second press could not succeed.
    typeInto(fieldOf(*form, "leCurPassword"), "oldpass1");
    press(*form, QDialogButtonBox::Ok);
    // A single text in the list shows that the second press raised no box of its own.
    QCOMPARE(textsOf(boxes), QStringList{"Your current password was not correct."});
    QVERIFY(!form->isVisible());
    QCOMPARE(form->result(), int(QDialog::Accepted));
    QCOMPARE(m_user.newPassword, QString("NEWPASS2"));
}

void TestFrmMustChangePassword::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    const StyleSheetInForce style;
    const std::unique_ptr<TfrmMustChangePassword> form =
        makeForm(TEditUser::eufChangeOwnPassword, false);
    // The three parts listed are the heading, the editor and the buttons. An empty string means
    // each of them is shown in full.
    QCOMPARE(widgetNotShownWhole({form->findChild<QLabel *>("lblInstructions"),
                                  form->findChild<QWidget *>("editUser"),
                                  form->findChild<QDialogButtonBox *>("buttonBox")}),
             QString());
    QVERIFY(saveScreenshot(form.get(), "frmmustchangepassword"));
}

KORVEL_TEST_MAIN(TestFrmMustChangePassword)
#include "tst_frmmustchangepassword.moc"
