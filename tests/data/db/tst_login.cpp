/*
 * Runs TDatabase's login and password functions against a seed database whose user table is
 * emptied and refilled with four users before each test function and each data row. The helpers
 * read the stored password and the must-change flag straight from the tables, so a test sees what
 * was written and not only what the functions report. Login results travel in the user number:
 * positive for an accepted user, 0 for a refused password, -1 for an unknown user, -2 for a failed
 * query. Tests may therefore change the four users freely, but must not rely on what an earlier
 * test left behind.
 */
#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/sqlquery.h"
#include "data/db/userpassword.h"
#include "support/firebirdtestdatabase.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QTest>

// Logins and password changes on a copy of the seed database.
class TestLogin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void checkLogin_data();
    void checkLogin();
    void failedQueryGivesMinusTwo();
    void plainPasswordIsHashedAtFirstLogin();
    void checkCurrentPassword_data();
    void checkCurrentPassword();
    void setUserPasswordStoresAHash();
    void setUserPasswordRefuses_data();
    void setUserPasswordRefuses();
    void changingOwnPasswordNeedsTheCurrentOne();
    void cloudConnectionAsksTheService();
    void userDetailsAndNumbers();
    void passwordsLiveOutsideTheUserRow();

private:
    // The user-number outcome of a login by name; -3 when it failed.
    int login(const QString &name, const QString &password);
    // The password is written to the G_USER row as given, neither hashed nor checked, so a test
    // can start from plain, hashed, empty or foreign text.
    void addUser(int number, const QString &login, const QString &password, int mustChange = 0);
    QString storedPassword(int number);
    int mustChangePassword(int number);

    // Declared before m_db, so on destruction the connection handle goes first and the seed
    // database after it.
    std::unique_ptr<SeedDatabase> m_seed;
    QSqlDatabase m_db;
    // A hash of the upper-case text WINTER, made once and stored again for bert by every init().
    QString m_hashOfWinter;
};

// A failure here makes Qt Test skip the test functions, so none of them runs with an unusable
// m_db.
void TestLogin::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    m_db = m_seed->database();
    m_hashOfWinter = TUserPassword::hash(QStringLiteral("WINTER"));
}

// A failed QVERIFY leaves only this helper, not its caller; the running test is still marked as
// failed.
void TestLogin::addUser(int number, const QString &login, const QString &password,
                        int mustChange)
{
    TTaskResult result;
    TSqlQuery query(m_db);
    QVERIFY(query.prepare(result, QStringLiteral(
                                      "INSERT INTO G_USER (USER_NUM, LOGIN_NAME, USER_ACCESS, "
                                      "FIRST_NAME, LAST_NAME, PASS_WORD, MUST_CHANGE_PASSWORD) "
                                      "VALUES (:n, :l, 2, :f, :s, :p, :m)")));
    query.bindInt(QStringLiteral("n"), number);
    query.bindString(QStringLiteral("l"), login);
    query.bindString(QStringLiteral("f"), login + QStringLiteral(" first"));
    query.bindString(QStringLiteral("s"), login + QStringLiteral(" last"));
    query.bindString(QStringLiteral("p"), password, true);
    query.bindInt(QStringLiteral("m"), mustChange);
    QVERIFY2(query.exec(result), qPrintable(result.fullText()));
}

// Deleting the users also clears their rows in G_USER_PASSWORD, so the same numbers can be
// inserted again. The four rows cover the kinds of stored password: plain text (anna), a hash from
// TUserPassword (bert), none (carl) and an argon2id text (dora).
void TestLogin::init()
{
    TTaskResult result;
    TSqlQuery query(m_db);
    QVERIFY(query.exec(result, QStringLiteral("DELETE FROM G_USER")));
    addUser(1000001, QStringLiteral("anna"), QStringLiteral("apple"));
    addUser(1000002, QStringLiteral("bert"), m_hashOfWinter);
    addUser(1000003, QStringLiteral("carl"), QString());
    addUser(1000004, QStringLiteral("dora"), QStringLiteral("$argon2id$v=19$m=8,t=1,p=1$YQ$Yg"));
}

// The number handed in is 0, so the user is found by name alone. -3 is this helper's own value for
// a call that returned false; a refused login still returns true and yields 0 or -1.
int TestLogin::login(const QString &name, const QString &password)
{
    TTaskResult result;
    int userNum = 0;
    int access = 0;
    QString first;
    QString last;
    if (!TDatabase::checkLogin(result, m_db, name, password, userNum, access, first, last))
        return -3;
    return userNum;
}

// Reads G_USER_PASSWORD, not the PASS_WORD column of G_USER, which stays empty. When nothing is
// found the answer is a text starting with "no row: ", so a missing row cannot be mistaken for an
// empty password and the database error shows up in the failed comparison.
QString TestLogin::storedPassword(int number)
{
    TSqlQuery query(m_db);
    TTaskResult result;
    query.prepare(result, QStringLiteral("SELECT PASS_WORD FROM G_USER_PASSWORD WHERE USER_NUM = :n"));
    query.bindInt(QStringLiteral("n"), number);
    if (!query.exec(result) || !query.next())
        return QStringLiteral("no row: ") + result.fullText();
    return query.valueStringAt(0);
}

// Gives -1 when the user has no row or the query fails, which neither flag value 0 nor 1 can
// match.
int TestLogin::mustChangePassword(int number)
{
    TSqlQuery query(m_db);
    TTaskResult result;
    query.prepare(result,
                  QStringLiteral("SELECT MUST_CHANGE_PASSWORD FROM G_USER WHERE USER_NUM = :n"));
    query.bindInt(QStringLiteral("n"), number);
    if (!query.exec(result) || !query.next())
        return -1;
    return query.valueIntAt(0);
}

void TestLogin::checkLogin_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    // The user number passed in. The rows by name give 0; the rows by number leave the login name
    // empty, so the number picks the user.
    QTest::addColumn<int>("givenNumber");
    QTest::addColumn<int>("outcome");

    QTest::newRow("plain, any letter case") << "anna" << "APPle" << 0 << 1000001;
    QTest::newRow("plain, wrong") << "anna" << "pear" << 0 << 0;
    // Blanks typed at login count: " apple" is not trimmed to "apple" and is refused.
    QTest::newRow("plain, leading blank") << "anna" << " apple" << 0 << 0;
    // The hash was made from WINTER, yet "winter" matches, so letter case is evened out for hashed
    // passwords as well as for plain ones.
    QTest::newRow("hash, lower case") << "bert" << "winter" << 0 << 1000002;
    QTest::newRow("hash, wrong") << "bert" << "SUMMER" << 0 << 0;
    QTest::newRow("unknown name") << "zoe" << "apple" << 0 << -1;
    // Only passwords ignore letter case. ANNA is not anna, and the outcome is -1 for an unknown
    // user, not 0 for a wrong password.
    QTest::newRow("name is matched exactly") << "ANNA" << "apple" << 0 << -1;
    // Two empty texts are equal, but a user without a password must not get in by typing nothing.
    QTest::newRow("empty stored password, empty entry") << "carl" << "" << 0 << 0;
    // A stored argon2id text counts as a password that does not match: the outcome is 0 and the
    // call itself does not fail.
    QTest::newRow("argon2id stored") << "dora" << "a" << 0 << 0;
    // The same number goes in and comes out: 1000002 with WINTER stays 1000002. With a wrong
    // password it is overwritten by 0, and the unknown 42 becomes -1.
    QTest::newRow("by number") << "" << "WINTER" << 1000002 << 1000002;
    QTest::newRow("by number, wrong") << "" << "winter" << 1000001 << 0;
    QTest::newRow("by unknown number") << "" << "apple" << 42 << -1;
}

void TestLogin::checkLogin()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(int, givenNumber);
    QFETCH(int, outcome);

    TTaskResult result;
    // In and out parameter: it carries the wanted number into the call and the outcome back.
    int userNum = givenNumber;
    // -7 and "unchanged" are markers no user row contains, so the checks below can tell an
    // untouched output from one that was filled.
    int access = -7;
    QString first = QStringLiteral("unchanged");
    QString last = QStringLiteral("unchanged");
    // A refused login is a normal answer: the call returns true with an ok result, and only
    // userNum says whether the user was accepted.
    QVERIFY(TDatabase::checkLogin(result, m_db, login, password, userNum, access, first, last));
    QVERIFY(result.isOk());
    QCOMPARE(userNum, outcome);
    if (outcome > 0) {
        QCOMPARE(access, 2);
        QVERIFY(first.endsWith(QLatin1String(" first")));
        QVERIFY(last.endsWith(QLatin1String(" last")));
    } else {
        // A refusal must not hand out details of the user, even when the name exists and only the
        // password was wrong.
        QCOMPARE(access, -7);
        QCOMPARE(first, QStringLiteral("unchanged"));
    }
}

// Separates a broken query from a refusal: the call returns false, the result carries the database
// error, and the 5 passed in is replaced by -2, so a caller looking only at the number does not
// take it for a user.
void TestLogin::failedQueryGivesMinusTwo()
{
    // A database without the user table.
    FirebirdTestDatabase empty;
    QVERIFY2(empty.isValid(), qPrintable(empty.errorText()));
    TTaskResult result;
    int userNum = 5;
    int access = 0;
    QString first;
    QString last;
    QVERIFY(!TDatabase::checkLogin(result, empty.database(), QStringLiteral("anna"),
                                   QStringLiteral("apple"), userNum, access, first, last));
    QCOMPARE(userNum, -2);
    QCOMPARE(result.code(), int(TTaskResult::DatabaseError));
}

// A right login against plain text replaces that text by a hash. The must-change flag is set to 1
// beforehand, because a flag of 0 could not show whether the re-encoding cleared it.
void TestLogin::plainPasswordIsHashedAtFirstLogin()
{
    TTaskResult result;
    TSqlQuery query(m_db);
    QVERIFY(query.exec(result, QStringLiteral(
                                   "UPDATE G_USER SET MUST_CHANGE_PASSWORD = 1 WHERE USER_NUM = 1000001")));

    // A wrong password changes nothing.
    QCOMPARE(login(QStringLiteral("anna"), QStringLiteral("pear")), 0);
    QCOMPARE(storedPassword(1000001), QStringLiteral("apple"));

    // "Apple" differs in case from the stored "apple", so the hash has to be built in a way that
    // accepts every letter case later, not just the spelling typed here.
    QCOMPARE(login(QStringLiteral("anna"), QStringLiteral("Apple")), 1000001);
    const QString stored = storedPassword(1000001);
    QVERIFY2(stored.startsWith(QLatin1String("$argon2i$")), qPrintable(stored));
    QVERIFY(!stored.contains(QLatin1String("apple"), Qt::CaseInsensitive));
    // Re-encoding is no password change.
    QCOMPARE(mustChangePassword(1000001), 1);

    // The same password still works in any letter case, a wrong one does not.
    QCOMPARE(login(QStringLiteral("anna"), QStringLiteral("apple")), 1000001);
    QCOMPARE(login(QStringLiteral("anna"), QStringLiteral("APPLE")), 1000001);
    QCOMPARE(login(QStringLiteral("anna"), QStringLiteral("pear")), 0);
    // Once hashed, the text stays as it is: neither the two right logins nor the wrong one wrote
    // it again.
    QCOMPARE(storedPassword(1000001), stored);
}

void TestLogin::checkCurrentPassword_data()
{
    QTest::addColumn<int>("user");
    QTest::addColumn<QString>("password");
    // The plain numbers fix the values callers get to see: 0 for success, 12 for a wrong password,
    // 15 for an unknown user.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");

    QTest::newRow("plain, right") << 1000001 << "APPLE" << 0 << "";
    QTest::newRow("hash, right") << 1000002 << "WINTER" << 0 << "";
    QTest::newRow("wrong") << 1000002 << "SUMMER" << 12 << "Your current password was not correct.";
    // As at login, an empty entry does not match an empty stored password; it is reported as
    // wrong.
    QTest::newRow("empty stored") << 1000003 << "" << 12 << "Your current password was not correct.";
    QTest::newRow("no such user") << 99 << "apple" << 15 << "User not found";
}

void TestLogin::checkCurrentPassword()
{
    QFETCH(int, user);
    QFETCH(QString, password);
    QFETCH(int, code);
    QFETCH(QString, message);

    TTaskResult result;
    // The return value and the code must agree: true exactly when the code is 0.
    QCOMPARE(TDatabase::checkCurrentPassword(result, m_db, user, password), code == 0);
    QCOMPARE(result.code(), code);
    QCOMPARE(result.message(), message);
}

// Setting a password stores a hash at once, without waiting for a login, and clears the
// must-change flag, unlike the re-encoding at first login.
void TestLogin::setUserPasswordStoresAHash()
{
    TTaskResult result;
    TSqlQuery query(m_db);
    QVERIFY(query.exec(result, QStringLiteral(
                                   "UPDATE G_USER SET MUST_CHANGE_PASSWORD = 1 WHERE USER_NUM = 1000002")));

    // The right current password, a new one with blanks and small letters.
    QVERIFY2(TDatabase::setUserPassword(result, m_db, 1000002, QStringLiteral("WINTER"),
                                        QStringLiteral("  Spring 2 ")),
             qPrintable(result.fullText()));
    const QString stored = storedPassword(1000002);
    QVERIFY2(stored.startsWith(QLatin1String("$argon2i$v=19$")), qPrintable(stored));
    QCOMPARE(mustChangePassword(1000002), 0);

    // The new password is trimmed at both ends before hashing, while the blank inside is kept: "
    // Spring 2 " is stored as "Spring 2". An entry being checked is not trimmed, so " spring 2"
    // fails.
    QVERIFY(TDatabase::checkCurrentPassword(result, m_db, 1000002, QStringLiteral("spring 2")));
    QVERIFY(!TDatabase::checkCurrentPassword(result, m_db, 1000002, QStringLiteral(" spring 2")));
    QVERIFY(!TDatabase::checkCurrentPassword(result, m_db, 1000002, QStringLiteral("WINTER")));

    // An empty current password: a teacher setting a student's password.
    QVERIFY(TDatabase::setUserPassword(result, m_db, 1000003, QString(),
                                       QStringLiteral("first")));
    // carl had no password before, so this also covers storing a first one.
    QVERIFY(TUserPassword::isHash(storedPassword(1000003)));
    QCOMPARE(login(QStringLiteral("carl"), QStringLiteral("FIRST")), 1000003);
}

void TestLogin::setUserPasswordRefuses_data()
{
    QTest::addColumn<int>("user");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");

    QTest::newRow("wrong current password")
        << 1000001 << "pear" << "melon" << 12 << "Your current password was not correct.";
    // With an empty current password there is nothing to compare, so the refusal comes from the
    // missing user.
    QTest::newRow("no such user") << 99 << "" << "melon" << 15 << "User not found";
    // Three blanks are empty after trimming, so they are refused like no text at all.
    QTest::newRow("empty new password")
        << 1000001 << "" << "   " << 16 << "The new password must not be empty.";
}

void TestLogin::setUserPasswordRefuses()
{
    QFETCH(int, user);
    QFETCH(QString, current);
    QFETCH(QString, newPassword);
    QFETCH(int, code);
    QFETCH(QString, message);

    // Taken before the call and compared afterwards: a refusal must leave both passwords as they
    // were, also when the number belongs to nobody.
    const QStringList before = {storedPassword(1000001), storedPassword(1000002)};
    TTaskResult result;
    QVERIFY(!TDatabase::setUserPassword(result, m_db, user, current, newPassword));
    QCOMPARE(result.code(), code);
    QCOMPARE(result.message(), message);
    QCOMPARE(QStringList({storedPassword(1000001), storedPassword(1000002)}), before);
}

// setUserPassword takes an empty current password as leave to skip the check; changeOwnPassword
// must refuse it, or anyone at an open session could replace the password without knowing it.
void TestLogin::changingOwnPasswordNeedsTheCurrentOne()
{
    TTaskResult result;
    QVERIFY(!TDatabase::changeOwnPassword(result, m_db, 1000001, QString(),
                                          QStringLiteral("melon")));
    QCOMPARE(result.code(), int(TTaskResult::WrongPassword));
    QCOMPARE(storedPassword(1000001), QStringLiteral("apple"));

    result.clear();
    QVERIFY(TDatabase::changeOwnPassword(result, m_db, 1000001, QStringLiteral("apple"),
                                         QStringLiteral("melon")));
    QVERIFY(TDatabase::checkCurrentPassword(result, m_db, 1000001, QStringLiteral("MELON")));
}

// anna and "apple" would be right in the local database, so an answer taken from there would
// succeed. The network error shows that the connection passed in decides who is asked.
void TestLogin::cloudConnectionAsksTheService()
{
    QSqlDatabase cloud;
    TDatabase::addCloudConnection(cloud, QStringLiteral("logincloud"), QStringLiteral("school"),
                                  QStringLiteral("anna"), QStringLiteral("apple"), 0, true,
                                  QStringLiteral("cloud.example"));
    TTaskResult result;
    // The service cannot be reached: a network failure, never an accepted password.
    QVERIFY(!TDatabase::checkCurrentPassword(result, cloud, 1000001, QStringLiteral("apple")));
    QCOMPARE(result.code(), int(TTaskResult::NetworkError));
    result.clear();
    QVERIFY(!TDatabase::setUserPassword(result, cloud, 1000001, QStringLiteral("apple"),
                                        QStringLiteral("melon")));
    QCOMPARE(result.code(), int(TTaskResult::NetworkError));
    // The handle has to be let go before the connection is removed by name; Qt warns about a
    // connection still in use otherwise.
    cloud = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("logincloud"));
    // The failed change did not fall back to writing the local database.
    QCOMPARE(storedPassword(1000001), QStringLiteral("apple"));
}

void TestLogin::userDetailsAndNumbers()
{
    TTaskResult result;
    QString login;
    int access = 0;
    QString first;
    QString last;
    QVERIFY(TDatabase::readUserDetails(result, m_db, 1000002, login, access, first, last));
    QCOMPARE(login, QStringLiteral("bert"));
    QCOMPARE(first, QStringLiteral("bert first"));
    QVERIFY(!TDatabase::readUserDetails(result, m_db, 99, login, access, first, last));
    QCOMPARE(result.message(), QStringLiteral("No user found"));

    int number = 0;
    QVERIFY(TDatabase::userNumberByLoginName(result, m_db, QStringLiteral("carl"), number));
    QCOMPARE(number, 1000003);
    QVERIFY(!TDatabase::userNumberByLoginName(result, m_db, QStringLiteral("zoe"), number));
    // An unknown name gives -2 here, whereas checkLogin reports it as -1; the two numbers cannot
    // be handled alike.
    QCOMPARE(number, -2);
}

// Whatever is written to the user row's password column lands in the table
// of passwords and leaves the row's column empty; an empty text removes the
// password, a renumbered or deleted user takes its password along.
void TestLogin::passwordsLiveOutsideTheUserRow()
{
    TTaskResult result;
    QVERIFY2(TDatabase::setUserPassword(result, m_db, 1000003, QString(),
                                        QStringLiteral("summer")),
             qPrintable(result.fullText()));
    TSqlQuery query(m_db);
    // Counts over all four users, so it covers passwords inserted by init() as well as the one
    // just set.
    QVERIFY(query.exec(result, QStringLiteral("SELECT COUNT(*) FROM G_USER "
                                              "WHERE PASS_WORD IS NOT NULL")));
    QVERIFY(query.next());
    QCOMPARE(query.valueIntAt(0), 0);
    QCOMPARE(storedPassword(1000001), QStringLiteral("apple"));

    // The number changes together with another column in one statement, and the password must
    // follow: carl logs in with the same password and comes back as 1000009.
    QVERIFY(query.exec(result, QStringLiteral("UPDATE G_USER SET USER_NUM = 1000009, "
                                              "LAST_NAME = 'moved' WHERE USER_NUM = 1000003")));
    QCOMPARE(login(QStringLiteral("carl"), QStringLiteral("SUMMER")), 1000009);
    QVERIFY(query.exec(result, QStringLiteral("UPDATE G_USER SET PASS_WORD = '' "
                                              "WHERE USER_NUM = 1000001")));
    // The outcome is 0 and not -1: anna still exists but has no password left, so her old one is
    // refused.
    QCOMPARE(login(QStringLiteral("anna"), QStringLiteral("apple")), 0);
    QVERIFY(query.exec(result, QStringLiteral("DELETE FROM G_USER WHERE USER_NUM = 1000002")));
    // Of the four users, 1000001 lost its password, 1000002 was deleted and 1000003 became
    // 1000009, which leaves 1000004 and 1000009. The inner ORDER BY gives LIST a fixed order to
    // join.
    QVERIFY(query.exec(result, QStringLiteral("SELECT LIST(USER_NUM) FROM (SELECT USER_NUM FROM "
                                              "G_USER_PASSWORD ORDER BY 1)")));
    QVERIFY(query.next());
    QCOMPARE(query.valueStringAt(0), QStringLiteral("1000004,1000009"));
}

// The class is declared in this source file, so the moc output has to be included below for its
// Q_OBJECT code to be compiled.
KORVEL_TEST_GUILESS_MAIN(TestLogin)
#include "tst_login.moc"
