/*
 * Exercises the user and password page against a seeded database, comparing eleven settings
 * columns as one compact string. Each test adjusts the settings singleton or the access level,
 * opens the form into m_form, clicks through control() and then closes the form or looks at the
 * stored row. Settings changed in memory after init() differ from the row until the form saves,
 * and several expected strings depend on that. cleanup() drops the form and the seed and puts the
 * saved singleton back, so each data row starts alike.
 */
#include "admin/adminformgeneric.h"
#include "core/base/taskresult.h"
#include "admin/usersystemsettings.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "support/messageboxrecorder.h"
#include "support/seededsession.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

// The user and password settings page in its window on a copy of the seed:
// the detail boxes follow "Allow users to change their settings", only a
// system administrator edits the password rules, and the settings row is
// written when the window closes or the login-name option is clicked.
class TestUserSystemSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void detailBoxesFollowTheChangeOption();
    void storedStatesShowUnderADisabledOption();
    void passwordRulesNeedASystemAdministrator_data();
    void passwordRulesNeedASystemAdministrator();
    void closingStoresTheChanges_data();
    void closingStoresTheChanges();
    void loginNameOptionStoresAtOnce();
    void failedWriteKeepsTheWindowOnce();

private:
    std::unique_ptr<TAdminFormGeneric> openForm(QObject *owner);
    template <class T>
    T *control(const QString &name) const
    {
        // Searches m_form, so it may only be called once openForm() has succeeded. findChild gives
        // null when the name or the type does not match.
        return m_form->findChild<T *>(name);
    }

    TProgramSettings m_savedSettings;
    std::unique_ptr<SeededSession> m_seed;
    // A member and not a local, so that control() can reach it; cleanup() destroys it.
    std::unique_ptr<TAdminFormGeneric> m_form;
};

namespace {

constexpr int usersKey = 10;

// The first group has seven digits in the order of the columns, the second is the password length,
// and the third holds numbers, punctuation and upper/lower. "1111110 8 000" therefore means that
// all user options are on except the login-name one, the length is 8 and no rule is set.
const QString storedOptions = QStringLiteral(
    "select USER_AUTO_ENROL || USER_CHANGE_DETAILS || USER_CHANGE_DETAILS_CLASS || "
    "USER_CAN_CHANGE_NAME || USER_CAN_CHANGE_EMAIL || USER_CAN_CHANGE_INSTRUMENT || "
    "FORMS_ONLY_LOGIN_NAME || ' ' || PWS_LENGTH || ' ' || PWS_NUMBERS || PWS_PUNCTUATION || "
    "PWS_UPPERLOWER from G_SETTINGS where APP_NUM = 1");

// Another administrator's change while the form is open: a save writes
// only what the form changed, and refuses once to write over this.
const QString overwrittenRow = QStringLiteral(
    "update G_SETTINGS set PWS_LENGTH = 50 where APP_NUM = 1");

const QString initialRow = QStringLiteral("1111110 8 000");
// The starting row after the other administrator's update: only the length differs, 50 for 8. It
// is expected wherever the form wrote nothing.
const QString untouchedRow = QStringLiteral("1111110 50 000");

// A click on the box's indicator: a click beside a short text misses it.
void clickBox(QAbstractButton *box)
{
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
}

} // namespace

void TestUserSystemSettings::initTestCase()
{
    TProgramSettings::instance()->setApplication(1);
    m_savedSettings = *TProgramSettings::instance();
}

void TestUserSystemSettings::init()
{
    m_seed = std::make_unique<SeededSession>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // The highest access is the default, so the password boxes can be clicked unless a test lowers
    // it.
    m_seed->setCurrentAccess(TUser::SystemAdministrator);
    TProgramSettings *settings = TProgramSettings::instance();
    settings->USER_AUTO_ENROL = true;
    settings->USER_CHANGE_DETAILS = true;
    settings->USER_CHANGE_DETAILS_CLASS = true;
    settings->USER_CAN_CHANGE_NAME = true;
    settings->USER_CAN_CHANGE_EMAIL = true;
    settings->USER_CAN_CHANGE_INSTRUMENT = true;
    settings->FORMS_ONLY_LOGIN_NAME = false;
    settings->PWS_LENGTH = 8;
    settings->PWS_NUMBERS = false;
    settings->PWS_PUNCTUATION = false;
    settings->PWS_UPPERLOWER = false;
    TTaskResult result;
    QVERIFY(settings->writeDatabaseSettings(result, m_seed->main().database()));
    // Guards the starting point: if the row differed here, the expected strings of the tests would
    // mean nothing.
    QCOMPARE(m_seed->value(storedOptions).toString(), initialRow);
}

void TestUserSystemSettings::cleanup()
{
    // A form opened on the seed's session has to go before the seed that holds this session.
    m_form.reset();
    m_seed.reset();
    TProgramSettings::setInstance(m_savedSettings);
}

std::unique_ptr<TAdminFormGeneric> TestUserSystemSettings::openForm(QObject *owner)
{
    QWidget *noParent = nullptr;
    std::unique_ptr<TAdminFormGeneric> form(createUserSettingsForm(usersKey, owner, noParent));
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    return form;
}

void TestUserSystemSettings::detailBoxesFollowTheChangeOption()
{
    // Cleared in memory only, so that this box starts differently from the three governed ones and
    // any change to it would show.
    TProgramSettings::instance()->USER_CAN_CHANGE_INSTRUMENT = false;
    m_form = openForm(&m_seed->session());
    QVERIFY(m_form);
    QCOMPARE(m_form->caption(), QStringLiteral("User & Password Settings"));
    // The instrument box is left out on purpose: it does not depend on the main option.
    const QStringList governed{QStringLiteral("allowUserChangesClass"),
                               QStringLiteral("user_can_change_name"),
                               QStringLiteral("user_can_change_email")};
    auto *allow = control<QCheckBox>(QStringLiteral("allowUserChanges"));
    auto *instrument = control<QCheckBox>(QStringLiteral("user_can_change_instrument"));

    // Switching the option off by a click both disables the three boxes and clears their ticks.
    clickBox(allow);
    QVERIFY(!allow->isChecked());
    for (const QString &name : governed) {
        QVERIFY2(!control<QCheckBox>(name)->isEnabled(), qPrintable(name));
        QVERIFY2(!control<QCheckBox>(name)->isChecked(), qPrintable(name));
    }
    QVERIFY(instrument->isEnabled());
    QVERIFY(!instrument->isChecked());

    // Switching it on again only enables them. The old ticks are not remembered, so they have to
    // be set anew.
    clickBox(allow);
    for (const QString &name : governed) {
        QVERIFY2(control<QCheckBox>(name)->isEnabled(), qPrintable(name));
        QVERIFY2(!control<QCheckBox>(name)->isChecked(), qPrintable(name));
    }
    QVERIFY(m_form->close());
    // Registration and the main option are 1, the three governed boxes were cleared to 0, and the
    // instrument column takes the 0 set in memory before opening, although init() had stored 1.
    QCOMPARE(m_seed->value(storedOptions).toString(), QStringLiteral("1100000 8 000"));
}

void TestUserSystemSettings::storedStatesShowUnderADisabledOption()
{
    // Here the option is already off when the form opens, unlike a click that switches it off. The
    // boxes are disabled but keep the ticks loaded from the settings, so merely opening the page
    // loses nothing.
    TProgramSettings::instance()->USER_CHANGE_DETAILS = false;
    m_form = openForm(&m_seed->session());
    QVERIFY(m_form);
    for (const QString &name : {QStringLiteral("allowUserChangesClass"),
                                QStringLiteral("user_can_change_name"),
                                QStringLiteral("user_can_change_email")}) {
        QVERIFY2(!control<QCheckBox>(name)->isEnabled(), qPrintable(name));
        QVERIFY2(control<QCheckBox>(name)->isChecked(), qPrintable(name));
    }
}

void TestUserSystemSettings::passwordRulesNeedASystemAdministrator_data()
{
    QTest::addColumn<int>("access");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("student") << int(TUser::Student) << false;
    // An ordinary administrator may open the page but is held to the same limit as a student here.
    QTest::newRow("administrator") << int(TUser::Administrator) << false;
    QTest::newRow("system administrator") << int(TUser::SystemAdministrator) << true;
}

void TestUserSystemSettings::passwordRulesNeedASystemAdministrator()
{
    QFETCH(int, access);
    QFETCH(bool, enabled);
    // Access is set before the form opens, so the page is built for this user.
    m_seed->setCurrentAccess(access);
    // A rule that is on lets the test see that the values are shown even where the group is
    // disabled.
    TProgramSettings::instance()->PWS_NUMBERS = true;
    m_form = openForm(&m_seed->session());
    QVERIFY(m_form);
    QCOMPARE(control<QGroupBox>(QStringLiteral("grpPasswordStrength"))->isEnabled(), enabled);
    QVERIFY(control<QCheckBox>(QStringLiteral("cbPasswordNumbers"))->isChecked());
    QCOMPARE(control<QSpinBox>(QStringLiteral("sbPasswordLength"))->maximum(),
             TUser::passwordMaxLength);
}

void TestUserSystemSettings::closingStoresTheChanges_data()
{
    QTest::addColumn<int>("storedLength");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("refusedOnce");
    QTest::addColumn<QString>("stored");
    // The form has no change of its own, so the 50 written by the other administrator stays.
    QTest::newRow("nothing changed") << 8 << QStringList() << false << untouchedRow;
    // The length the other administrator changed too.
    QTest::newRow("short length raised to 6")
        << 4 << QStringList() << true << QStringLiteral("1111110 6 000");
    // Registration goes from 1 to 0, and punctuation and upper/lower from 0 to 1. The length was
    // not touched, so 50 remains and nothing is refused.
    QTest::newRow("registration and rules")
        << 8
        << QStringList{QStringLiteral("allowNewUsers"), QStringLiteral("cbPasswordPunctuation"),
                       QStringLiteral("cbPasswordUpperLower")}
        << false << QStringLiteral("0111110 50 011");
}

void TestUserSystemSettings::closingStoresTheChanges()
{
    QFETCH(int, storedLength);
    QFETCH(QStringList, clicks);
    QFETCH(bool, refusedOnce);
    QFETCH(QString, stored);
    // Changes memory only, before the form reads it; the row still holds 8.
    TProgramSettings::instance()->PWS_LENGTH = storedLength;
    TMessageBoxRecorder boxes;
    m_form = openForm(&m_seed->session());
    QVERIFY(m_form);
    // For a stored 4 this expects 6, for 8 it expects 8.
    QCOMPARE(control<QSpinBox>(QStringLiteral("sbPasswordLength"))->value(),
             qMax(storedLength, 6));
    for (const QString &name : clicks)
        clickBox(control<QAbstractButton>(name));
    // The update comes after the clicks, so the form already has its changes pending when the row
    // changes beneath it. An empty string back from exec() is taken as success.
    QVERIFY(m_seed->main().exec(overwrittenRow).isEmpty());
    if (refusedOnce) {
        QVERIFY(!m_form->close());
        QCOMPARE(boxes.count(), 1);
        const QString said = boxes.last().text + QLatin1Char('\n') + boxes.last().detail;
        QVERIFY2(said.contains(QStringLiteral(
                     "Another administrator changed some of these settings")),
                 qPrintable(said));
        // Still 50: the refused save has written none of the form's values.
        QCOMPARE(m_seed->value(storedOptions).toString(), untouchedRow);
    }
    // Saved again, knowing of the other's change.
    QVERIFY(m_form->close());
    // One refusal is the limit; the second close must go through without another box.
    QCOMPARE(boxes.count(), refusedOnce ? 1 : 0);
    QCOMPARE(m_seed->value(storedOptions).toString(), stored);
}

void TestUserSystemSettings::loginNameOptionStoresAtOnce()
{
    m_form = openForm(&m_seed->session());
    QVERIFY(m_form);
    // Connected before the clicks, because the signal is expected during the second one.
    QSignalSpy reloaded(&m_seed->session(), &TAppSession::usersReloaded);
    // This click alone stores nothing. It is made first to show that the login-name click saves
    // all pending changes and not just its own.
    clickBox(control<QCheckBox>(QStringLiteral("cbPasswordNumbers")));
    clickBox(control<QCheckBox>(QStringLiteral("onlyLoginName")));

    // Read while the form is still open: the login-name digit is 1, and the numbers rule went
    // along as the first digit of "100".
    QCOMPARE(m_seed->value(storedOptions).toString(), QStringLiteral("1111111 8 100"));
    // The user list is announced as reloaded exactly once, with 0 as the signal's first argument.
    QCOMPARE(reloaded.count(), 1);
    QCOMPARE(reloaded.first().first().toInt(), 0);

    QVERIFY(m_seed->main().exec(overwrittenRow).isEmpty());
    QVERIFY(m_form->close());
    // After the immediate save nothing is pending, so closing neither refuses nor puts back the 8:
    // the other administrator's 50 stays.
    QCOMPARE(m_seed->value(storedOptions).toString(), QStringLiteral("1111111 50 100"));
}

void TestUserSystemSettings::failedWriteKeepsTheWindowOnce()
{
    // A session without databases cannot write the row.
    TAppSession unconnected(true);
    setSessionAccess(unconnected, TUser::Administrator);
    TMessageBoxRecorder boxes;
    m_form = openForm(&unconnected);
    QVERIFY(m_form);
    QSignalSpy reloaded(&unconnected, &TAppSession::usersReloaded);
    auto *loginName = control<QCheckBox>(QStringLiteral("onlyLoginName"));
    // The click saves at once, so the failure shows here and not when the window closes.
    clickBox(loginName);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QStringLiteral("We couldn't save options details."));
    // The reload signal belongs to a successful save only; after a failed one the user list is
    // left as it is.
    QCOMPARE(reloaded.count(), 0);
    // The failed write does not roll the choice back: the tick and the value in memory both stay
    // on.
    QVERIFY(loginName->isChecked());
    QVERIFY(TProgramSettings::instance()->FORMS_ONLY_LOGIN_NAME);

    // Memory already holds the value: leaving finds nothing to write.
    QVERIFY(m_form->close());
    QCOMPARE(boxes.count(), 1);
}

KORVEL_TEST_MAIN(TestUserSystemSettings)
#include "tst_usersystemsettings.moc"
