/*
 * Drives the self-registration dialog by typing and clicking in its own widgets, then reads the
 * users back from the database, so a result is judged both on the form and in what was stored. Qt
 * Test calls init and cleanup around each test function and each data row, which gives every row a
 * seed database of its own. makeForm hands out a dialog that is already shown, message boxes are
 * caught by a recorder placed before the click that raises them, and storedUsers supplies the
 * final check. The program settings are one shared object, so init sets the values the rows depend
 * on again each time.
 */
#include "admin/frmloginnew.h"
#include "core/base/taskresult.h"
#include "data/session/user.h"
#include "data/session/userlist.h"
#include "data/settings/programsettings.h"
#include "student/edituser.h"
#include "support/messageboxrecorder.h"
#include "support/seeddatabase.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "support/screenshot.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "widgets/combobox.h"
#include "widgets/lineeditupper.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

// Sends real key events instead of calling setText, so whatever the field does to typed input
// takes effect as it would for a user. The name has to be the object name of an existing line
// edit, because the pointer is used unchecked.
void typeInto(const TfrmLoginNew &form, const char *name, const QString &text)
{
    auto *edit = form.findChild<QLineEdit *>(name);
    edit->clear();
    QTest::keyClicks(edit, text);
}

// A radio button takes clicks on its mark and its text only.
void chooseVoiceOf(const TEditUser *editor, int voice)
{
    QRadioButton *button = editor->voiceButton(voice);
    // The default click position is the centre of the widget, which can lie beyond the text when
    // the layout stretches the button. Eight pixels from the left at half height hits the mark.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
}

} // namespace

// Self-registration: the editor starts without a login name, Start stores
// the person as a student with their password, checks come from the
// editor, and a database failure ends the program.
class TestFrmLoginNew : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensEmpty();
    void enrols_data();
    void enrols();
    void closingAddsNobody();
    void databaseFailureIsFatal();
    void pictureOnScreen();

private:
    std::unique_ptr<TfrmLoginNew> makeForm();
    QList<TUser> storedUsers() const;

    std::unique_ptr<TemporaryHome> m_home;
    std::unique_ptr<SeedDatabase> m_seed;
    QSqlDatabase m_database;
};

void TestFrmLoginNew::initTestCase()
{
    // Kept in a member so that the temporary home lasts through the whole run and not just this
    // function.
    m_home = std::make_unique<TemporaryHome>();
    QVERIFY(m_home->isValid());
    TProgramSettings::instance()->setApplication(1);
}

void TestFrmLoginNew::init()
{
    TProgramSettings::instance()->databaseCloud = false;
    // The weak password row counts on this value: "abc" has 3 characters, below the 6 named in the
    // expected message.
    TProgramSettings::instance()->PWS_LENGTH = 6;
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    m_database = m_seed->database();
}

void TestFrmLoginNew::cleanup()
{
    // The member's handle to the connection is let go before the seed database that supplied it is
    // destroyed.
    m_database = QSqlDatabase();
    m_seed.reset();
}

// Waits until the window is active, because the key clicks and the focus check depend on it. A
// timeout is just a warning here, since QVERIFY returns without a value and cannot stand in a
// function that returns one.
std::unique_ptr<TfrmLoginNew> TestFrmLoginNew::makeForm()
{
    auto form = std::make_unique<TfrmLoginNew>(m_database, nullptr);
    form->show();
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("The new-user dialog did not show");
    return form;
}

// Reads through the test's own connection and copies the users by value, so the result does not
// depend on the local list. A failed read shows up as a warning in the test output.
QList<TUser> TestFrmLoginNew::storedUsers() const
{
    TUserList users;
    TTaskResult result;
    if (!users.read(result, m_database, 0, false, TUserList::allParts, nullptr))
        qWarning("%s", qPrintable(result.fullText()));
    QList<TUser> copies;
    for (const TUser *user : users)
        copies << *user;
    return copies;
}

void TestFrmLoginNew::opensEmpty()
{
    const std::unique_ptr<TfrmLoginNew> form = makeForm();
    QCOMPARE(form->windowTitle(), QString("New User"));
    QCOMPARE(form->findChild<QLabel *>("windowCaption")->text(), QString("New User"));
    auto *editor = form->findChild<TEditUser *>("editUser");
    QCOMPARE(editor->formType(), TEditUser::eufNewUser);
    // Not the placeholder of a new record.
    QVERIFY(editor->loginNameEdit()->text().isEmpty());
    // QCOMPARE wants both sides of one type, hence the cast to the QWidget pointer that
    // focusWidget returns.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editor->loginNameEdit()));
    QCOMPARE(form->loginResult(), 0);
    QCOMPARE(form->userNum(), 0);
}

// An empty message marks a row that must succeed. In the other rows one input is wrong, and the
// message is the exact text of the box that has to appear.
void TestFrmLoginNew::enrols_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("chooseVoice");
    QTest::addColumn<int>("shownAccess");
    QTest::addColumn<QString>("message");

    QTest::newRow("student") << "dora" << "secret1" << true << int(TUser::Student) << "";
    // The access box shows administrator here, yet enrols expects Student in the stored row, so a
    // choice made on the form must not raise the rights of somebody who registers alone.
    QTest::newRow("administrator chosen, student stored")
        << "dora" << "secret1" << true << int(TUser::SystemAdministrator) << "";
    QTest::newRow("no login name") << "" << "secret1" << true << int(TUser::Student)
                                   << "You must enter a user name!";
    QTest::newRow("no voice") << "dora" << "secret1" << false << int(TUser::Student)
                              << "You must specify your voice type!";
    QTest::newRow("weak password") << "dora" << "abc" << true << int(TUser::Student)
                                   << "Your password is not strong enough:\n\n"
                                      "- must be at least 6 characters\n";
}

void TestFrmLoginNew::enrols()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(bool, chooseVoice);
    QFETCH(int, shownAccess);
    QFETCH(QString, message);

    const std::unique_ptr<TfrmLoginNew> form = makeForm();
    auto *editor = form->findChild<TEditUser *>("editUser");
    typeInto(*form, "leLoginName", login);
    typeInto(*form, "leFirstName", "Dora");
    typeInto(*form, "leLastName", "Dorn");
    typeInto(*form, "lePassword", password);
    typeInto(*form, "lePassword2", password);
    if (chooseVoice)
        chooseVoiceOf(editor, TUser::Alto);
    editor->findChild<TComboBox *>("comboAccess")->setCurrentValue(shownAccess);

    // Placed before the click, because the box is raised while the click is being handled.
    TMessageBoxRecorder boxes;
    QTest::mouseClick(form->findChild<QPushButton *>("btnStart"), Qt::LeftButton);
    const QList<TUser> users = storedUsers();
    // A refused entry has to leave no trace: one box, the form still open for correction, result 0
    // and no user stored.
    if (!message.isEmpty()) {
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().text, message);
        QVERIFY(form->isVisible());
        QCOMPARE(form->loginResult(), 0);
        QVERIFY(users.isEmpty());
        return;
    }
    // The text of the last box is asked for only when there is one; with a count of 0 the message
    // is an empty string.
    QVERIFY2(boxes.count() == 0, qPrintable(boxes.count() ? boxes.last().text : QString()));
    QVERIFY(!form->isVisible());
    QCOMPARE(form->loginResult(), 1);
    QCOMPARE(users.size(), 1);
    const TUser &stored = users.first();
    QCOMPARE(form->userNum(), stored.USER_NUM);
    QVERIFY(stored.USER_NUM > 0);
    // The name typed as "dora" has to arrive in the row as "DORA".
    QCOMPARE(stored.LOGIN_NAME, login.toUpper());
    QCOMPARE(stored.USER_ACCESS, int(TUser::Student));
    QCOMPARE(stored.VOICETYPE, int(TUser::Alto));
    QCOMPARE(stored.CLASS_NUM, 1);
    QVERIFY(stored.hasApplication(TUser::ThisApplication));
    TTaskResult result;
    // The password is tested through the check against the stored row, using the text as it was
    // typed.
    QVERIFY(TUser::checkUserPassword(result, m_database, stored.USER_NUM, password));
}

// A name is typed first, so that closing is shown to drop an entry already begun and not just an
// empty form.
void TestFrmLoginNew::closingAddsNobody()
{
    const std::unique_ptr<TfrmLoginNew> form = makeForm();
    typeInto(*form, "leLoginName", "emil");
    form->close();
    QVERIFY(!form->isVisible());
    QCOMPARE(form->loginResult(), 0);
    QCOMPARE(form->userNum(), 0);
    QVERIFY(storedUsers().isEmpty());
}

void TestFrmLoginNew::databaseFailureIsFatal()
{
    const std::unique_ptr<TfrmLoginNew> form = makeForm();
    auto *editor = form->findChild<TEditUser *>("editUser");
    typeInto(*form, "leLoginName", "fritz");
    typeInto(*form, "lePassword", "secret1");
    typeInto(*form, "lePassword2", "secret1");
    chooseVoiceOf(editor, TUser::Bass);
    // The connection goes away under the form.
    m_database.close();
    TMessageBoxRecorder boxes;
    QTest::mouseClick(form->findChild<QPushButton *>("btnStart"), Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    // The start and the end of the text are checked separately, leaving whatever stands between
    // them open.
    QVERIFY2(boxes.last().text.startsWith(
                 "Sorry.  We couldn't enrol you due to database problem."),
             qPrintable(boxes.last().text));
    QVERIFY(boxes.last().text.endsWith("Velmora will now close."));
    QCOMPARE(boxes.last().icon, QMessageBox::Critical);
    QCOMPARE(form->loginResult(), 0);
    QVERIFY(!form->isVisible());
    // Reading the users needs the connection again, so it is reopened before the check that
    // nothing was stored.
    QVERIFY(m_database.open());
    QVERIFY(storedUsers().isEmpty());
}

void TestFrmLoginNew::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    // Has to exist before the form is made, so that the form is laid out and measured with the
    // style sheet applied.
    const StyleSheetInForce style;
    const std::unique_ptr<TfrmLoginNew> form = makeForm();
    typeInto(*form, "leLoginName", QStringLiteral("clara"));
    typeInto(*form, "leFirstName", QStringLiteral("Clara"));
    typeInto(*form, "leLastName", QStringLiteral("Weiss"));
    // An empty string means that none of the listed widgets is cut off; any other text appears in
    // the failure output.
    QCOMPARE(widgetNotShownWhole({form->findChild<QLabel *>("windowCaption"),
                                  form->findChild<QWidget *>("editUser"),
                                  form->findChild<QPushButton *>("btnStart")}),
             QString());
    QVERIFY(saveScreenshot(form.get(), "frmloginnew"));
}

KORVEL_TEST_MAIN(TestFrmLoginNew)
#include "tst_frmloginnew.moc"
