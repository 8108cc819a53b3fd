#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "student/edituser.h"
#include "support/testregistry.h"
#include "widgets/lineeditupper.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// The user details frame: which fields each form shows, the password rules
// and the checks before storing, typed with real keys.
class TestEditUser : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void formTypesShowTheirFields_data();
    void formTypesShowTheirFields();
    void changePasswordButtonFollowsTheSchoolRule_data();
    void changePasswordButtonFollowsTheSchoolRule();
    void passwordRules_data();
    void passwordRules();
    void newAccountMustChooseAVoice();
    void storesTrimmedUpperCaseNamesAndThePassword();
};

namespace {
// A radio button takes clicks only on its indicator and text, not across
// the whole width its layout gives it.
void clickIndicator(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
}
} // namespace

void TestEditUser::init()
{
    TProgramSettings::setInstance(TProgramSettings());
    TProgramSettings::instance()->databaseCloud = false;
}

void TestEditUser::formTypesShowTheirFields_data()
{
    QTest::addColumn<int>("formType");
    QTest::addColumn<bool>("loginEnabled");
    QTest::addColumn<bool>("passwords");
    QTest::addColumn<QString>("passwordLabel");
    QTest::addColumn<bool>("cloud");
    QTest::newRow("own details") << int(TEditUser::eufChangeOwnDetails) << false << false
                                 << QStringLiteral("Password:") << false;
    QTest::newRow("setup wizard") << int(TEditUser::eufSetupWizard) << true << true
                                  << QStringLiteral("Password:") << false;
    QTest::newRow("admin password") << int(TEditUser::eufAdminChangePassword) << false << true
                                    << QStringLiteral("New Password:") << false;
    QTest::newRow("new user, cloud") << int(TEditUser::eufNewUser) << true << true
                                     << QStringLiteral("Password:") << true;
}

void TestEditUser::formTypesShowTheirFields()
{
    QFETCH(int, formType);
    QFETCH(bool, loginEnabled);
    QFETCH(bool, passwords);
    QFETCH(QString, passwordLabel);
    QFETCH(bool, cloud);
    TProgramSettings::instance()->databaseCloud = cloud;
    TEditUser edit;
    QCOMPARE(edit.formType(), TEditUser::eufChangeOwnDetails);
    edit.setFormType(TEditUser::eufAdminEdit);
    edit.setFormType(formType);
    QCOMPARE(edit.loginNameEdit()->isEnabled() && !edit.loginNameEdit()->isHidden(),
             loginEnabled);
    QCOMPARE(!edit.passwordEdit()->isHidden(), passwords);
    QCOMPARE(!edit.passwordRepeatEdit()->isHidden(), passwords);
    auto *label = edit.findChild<QLabel *>(QStringLiteral("lblPassword"));
    QVERIFY(label);
    QCOMPARE(label->text(), passwordLabel);
    QCOMPARE(label->isHidden(), !passwords);
    // Outside cloud mode passwords are upper case like every other field.
    QCOMPARE(edit.passwordEdit()->forceUpper(), !cloud);
}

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
}

void TestEditUser::passwordRules_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("repeat");
    QTest::addColumn<QString>("message");
    QTest::newRow("both empty") << QString() << QString() << QString()
                                << "You have not entered a password!  Remember to enter it in "
                                   "BOTH password fields.";
    QTest::newRow("first empty") << QString() << QString() << "abc"
                                 << "You must enter your password in BOTH password fields!";
    QTest::newRow("repeat empty") << QString() << "abc" << QString()
                                  << "You must enter your password in BOTH password fields!";
    QTest::newRow("letter case differs")
        << QString() << "Secret1" << "secret1"
        << "Your password must be entered in both fields identically!";
    QTest::newRow("no current") << " " << "Secret1" << "Secret1"
                                << "You must enter your current password.";
    QTest::newRow("same as current")
        << "Secret1" << "Secret1" << "Secret1"
        << "Your new password must be different to your old password.";
    QTest::newRow("valid") << "Old1" << " Secret12 " << "Secret12" << QString();
}

void TestEditUser::passwordRules()
{
    QFETCH(QString, current);
    QFETCH(QString, password);
    QFETCH(QString, repeat);
    QFETCH(QString, message);
    QLineEdit currentEdit(current);
    QLineEdit passwordEdit(password);
    QLineEdit repeatEdit(repeat);
    QCOMPARE(TEditUser::checkPasswords(true, current.isNull() ? nullptr : &currentEdit,
                                       &passwordEdit, &repeatEdit),
             message);
}

void TestEditUser::newAccountMustChooseAVoice()
{
    TEditUser edit;
    edit.setFormType(TEditUser::eufNewUser);
    TUser user;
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

void TestEditUser::storesTrimmedUpperCaseNamesAndThePassword()
{
    TEditUser edit;
    edit.setFormType(TEditUser::eufSetupWizard);
    TUser user;
    edit.setUser(&user, true, 0, false);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QTest::keyClicks(edit.loginNameEdit(), QStringLiteral("  ada "));
    QTest::keyClicks(edit.lastNameEdit(), QStringLiteral("lovelace"));
    QTest::keyClicks(edit.passwordEdit(), QStringLiteral("pw123456"));
    clickIndicator(edit.voiceButton(TUser::Alto));
    TUser stored;
    edit.storeUser(&stored);
    QCOMPARE(stored.LOGIN_NAME, QStringLiteral("ADA"));
    QCOMPARE(stored.LAST_NAME, QStringLiteral("LOVELACE"));
    QCOMPARE(stored.VOICETYPE, int(TUser::Alto));
    QCOMPARE(stored.newPassword, QStringLiteral("PW123456"));
    QVERIFY(stored.hasPassword);
    QVERIFY(stored.modified);
}

KORVEL_TEST_MAIN(TestEditUser)
#include "tst_edituser.moc"
