/*
 * Drives the own-details form against a freshly seeded database and reads the rows back to see
 * what it wrote. Each test starts with one stored user, shows the form for that user's number,
 * works its widgets by object name and closes it, because closing is what triggers the save. What
 * the form shows is checked on its widgets, while what it saved is checked through separate reads
 * of the database. Message boxes are collected by a recorder that has to exist before the step
 * that may raise them.
 */
#include "admin/frmchangedetails.h"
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
#include <QScreen>
#include <QTest>

#include <memory>

namespace {

// The form is handed a user number and no database, so it has to find the seeded one by itself.
// init() opens the seed under this connection name.
const QString detailsConnection = QStringLiteral("korvel5");
const QString detailsOldPassword = QStringLiteral("OLDPASS1");

// Clears first because key clicks insert into the text already there. Sending real key events
// takes the same route as a user's typing. The name must be the object name of a line edit
// somewhere below the given widget.
void typeInto(QWidget *form, const char *name, const QString &text)
{
    auto *edit = form->findChild<QLineEdit *>(name);
    edit->clear();
    QTest::keyClicks(edit, text);
}

} // namespace

// The own-details form: it saves the record when it closes and only when
// something changed, the new password waits in the record until then, and
// the window never opens larger than the screen's free area.
class TestFrmChangeDetails : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void closingUnchangedWritesNothing();
    void changedNamesAreSavedOnClose();
    void passwordWaitsUntilClose();
    void unreadableUserStillCloses();
    void fitsTheScreen();
    void pictureOnScreen();

private:
    std::unique_ptr<TfrmChangeDetails> makeForm(int userNum);
    TUser stored() const;
    bool storedPasswordIs(const QString &password) const;

    std::unique_ptr<TemporaryHome> m_home;
    std::unique_ptr<SeedDatabase> m_seed;
    // Set by init() for the user it inserts. The tests open the form with it and find the row
    // again by it.
    int m_userNum = 0;
};

void TestFrmChangeDetails::initTestCase()
{
    // The temporary home is in place before the settings object is first used here.
    m_home = std::make_unique<TemporaryHome>();
    QVERIFY(m_home->isValid());
    TProgramSettings::instance()->setApplication(1);
}

void TestFrmChangeDetails::init()
{
    // The settings are one object shared by the whole process, so values the tests depend on are
    // set again before each of them.
    TProgramSettings::instance()->databaseCloud = false;
    TProgramSettings::instance()->PWS_LENGTH = 6;
    m_seed = std::make_unique<SeedDatabase>(detailsConnection);
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    const QSqlDatabase database = m_seed->database();
    std::unique_ptr<TUser> user(TUser::createNew(-1, TUser::defaultClassNum));
    user->LOGIN_NAME = QStringLiteral("GRETA");
    user->FIRST_NAME = QStringLiteral("GRETA");
    user->LAST_NAME = QStringLiteral("GRAU");
    user->newPassword = detailsOldPassword;
    TTaskResult result;
    TDbTransaction transaction(database);
    // The commit is reached only when the insert succeeded, and both report into the same result,
    // so the failure text covers either step.
    QVERIFY2(user->insertNew(result, database) && transaction.commit(result),
             qPrintable(result.fullText()));
    m_userNum = user->USER_NUM;
}

void TestFrmChangeDetails::cleanup()
{
    m_seed.reset();
}

// Gives the caller a shown form that it owns. A window that doesn't become active causes just a
// warning, because QVERIFY returns without a value and can't be used in a function that returns
// one.
std::unique_ptr<TfrmChangeDetails> TestFrmChangeDetails::makeForm(int userNum)
{
    auto form = std::make_unique<TfrmChangeDetails>(userNum, nullptr);
    form->show();
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("The details form did not show");
    return form;
}

// Reads the whole record from the database again, so a comparison sees what was saved and not what
// an open form holds in memory.
TUser TestFrmChangeDetails::stored() const
{
    TUser user;
    user.USER_NUM = m_userNum;
    TTaskResult result;
    if (!TUserList::readOne(user, TUserList::allParts, result, m_seed->database()))
        qWarning("%s", qPrintable(result.fullText()));
    return user;
}

// Asks the same check for the old and the new password. The reason held in the result is dropped,
// so a false answer says nothing about its cause.
bool TestFrmChangeDetails::storedPasswordIs(const QString &password) const
{
    TTaskResult result;
    return TUser::checkUserPassword(result, m_seed->database(), m_userNum, password);
}

void TestFrmChangeDetails::closingUnchangedWritesNothing()
{
    const std::unique_ptr<TfrmChangeDetails> form = makeForm(m_userNum);
    QCOMPARE(form->findChild<QLabel *>("windowCaption")->text(), QString("Change your details"));
    QCOMPARE(form->findChild<QLineEdit *>("leFirstName")->text(), QString("GRETA"));
    // A change made elsewhere meanwhile survives a form that changed nothing.
    QCOMPARE(m_seed->exec(QStringLiteral("UPDATE G_USER SET LAST_NAME = 'ELSEWHERE' "
                                         "WHERE USER_NUM = %1").arg(m_userNum)),
             QString());
    TMessageBoxRecorder boxes;
    form->close();
    QVERIFY(!form->isVisible());
    QCOMPARE(boxes.count(), 0);
    // The form was filled while the last name was still GRAU. A save of the complete record on
    // close would have put GRAU back over ELSEWHERE.
    QCOMPARE(stored().LAST_NAME, QString("ELSEWHERE"));
}

void TestFrmChangeDetails::changedNamesAreSavedOnClose()
{
    const std::unique_ptr<TfrmChangeDetails> form = makeForm(m_userNum);
    typeInto(form.get(), "leFirstName", "margarete");
    // The typed name is in the form by now, but the row still holds the old one, so typing alone
    // writes nothing.
    QCOMPARE(stored().FIRST_NAME, QString("GRETA"));
    TMessageBoxRecorder boxes;
    form->close();
    QCOMPARE(boxes.count(), 0);
    // Stored as typed.
    QCOMPARE(stored().FIRST_NAME, QString("margarete"));
    // Saving a changed name must leave the stored password as it was.
    QVERIFY(storedPasswordIs(detailsOldPassword));
}

void TestFrmChangeDetails::passwordWaitsUntilClose()
{
    const std::unique_ptr<TfrmChangeDetails> form = makeForm(m_userNum);
    auto *editor = form->findChild<TEditUser *>("editUser");
    auto *changeButton = editor->findChild<QPushButton *>("btnChangePassword");
    bool asked = false;
    // Has to be registered before the dialog opens, since the dialog keeps control until it is
    // dismissed. The lambda fills it in and presses OK from inside that wait. It types oldpass1
    // for the stored OLDPASS1, so letter case must not matter there.
    onNextModal<TfrmMustChangePassword>([&asked](TfrmMustChangePassword *dialog) {
        asked = true;
        typeInto(dialog, "leCurPassword", "oldpass1");
        typeInto(dialog, "lePassword", "newpass2");
        typeInto(dialog, "lePassword2", "newpass2");
        QTest::mouseClick(
            dialog->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok),
            Qt::LeftButton);
    });
    // Emitted directly instead of clicking the button. Control comes back after the dialog has
    // ended, so the flag can be tested on the next line.
    emit editor->changePasswordClicked();
    QVERIFY(asked);
    // While a new password is waiting to be saved, the button can't start a second change.
    QVERIFY(!changeButton->isEnabled());
    // Not before the form closes.
    QVERIFY(storedPasswordIs(detailsOldPassword));
    TMessageBoxRecorder boxes;
    form->close();
    QCOMPARE(boxes.count(), 0);
    QVERIFY(storedPasswordIs("NEWPASS2"));
    QVERIFY(!storedPasswordIs(detailsOldPassword));
}

void TestFrmChangeDetails::unreadableUserStillCloses()
{
    // Created before the form, unlike in the other tests, because the box is expected while the
    // form is being built and shown.
    TMessageBoxRecorder boxes;
    // The seed holds a single user, so a number 100 higher matches no row.
    const std::unique_ptr<TfrmChangeDetails> form = makeForm(m_userNum + 100);
    QCOMPARE(boxes.count(), 1);
    QVERIFY2(boxes.last().text.startsWith("We couldn't read your user details."),
             qPrintable(boxes.last().text));
    QVERIFY(form->isVisible());
    form->close();
    QVERIFY(!form->isVisible());
    QCOMPARE(boxes.count(), 1);
    TTaskResult result;
    // Still one user: closing a form without a readable record has not inserted a new row.
    QCOMPARE(TUser::userCount(result, m_seed->database()), 1);
}

void TestFrmChangeDetails::fitsTheScreen()
{
    TfrmChangeDetails *const form = new TfrmChangeDetails(m_userNum, nullptr);
    const std::unique_ptr<TfrmChangeDetails> owner(form);
    // Asks for far more than a usual screen offers, before the window is shown, so the form has to
    // cut the size down itself.
    form->resize(3000, 3000);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    const QRect available = form->screen()->availableGeometry();
    // The frame is measured after the window is exposed, and height() leaves it out. With 1040
    // pixels available and a frame adding 30, the form may be at most 1010 high.
    const int frameWidth = form->frameGeometry().width() - form->geometry().width();
    const int frameHeight = form->frameGeometry().height() - form->geometry().height();
    QVERIFY2(form->height() <= available.height() - frameHeight,
             qPrintable(QString("%1 > %2").arg(form->height()).arg(available.height())));
    QVERIFY(form->width() <= available.width() - frameWidth);
}

void TestFrmChangeDetails::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    // Declared before the form so that the style applies when the form is built and is released
    // after the form is gone.
    const StyleSheetInForce style;
    const std::unique_ptr<TfrmChangeDetails> form = makeForm(m_userNum);
    // An empty answer means that all three widgets are shown whole.
    QCOMPARE(widgetNotShownWhole({form->findChild<QLabel *>("windowCaption"),
                                  form->findChild<QWidget *>("editUser"),
                                  form->findChild<QPushButton *>("btnChangePassword")}),
             QString());
    QVERIFY(saveScreenshot(form.get(), "frmchangedetails"));
    TMessageBoxRecorder boxes;
    form->close();
    QCOMPARE(boxes.count(), 0);
}

KORVEL_TEST_MAIN(TestFrmChangeDetails)
#include "tst_frmchangedetails.moc"
