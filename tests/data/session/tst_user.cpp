/*
 * Exercises the user record, first in memory and then through the database. Changes to a user are
 * tracked by flags and by comparison with saved values; insertNew() and save() write what is
 * pending, and the tests read it back with a second object or with plain SQL. Tests with a
 * database build their own seed database, which starts without users, so many queries need no
 * WHERE clause. Several rules depend on the global program settings, which tests replace and
 * cleanup() puts back.
 */
#include "core/base/taskresult.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/db/userpassword.h"
#include "data/session/user.h"
#include "data/session/userlist.h"
#include "data/settings/programsettings.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QTest>

#include <memory>

// Qt Test runs the private slots in the order declared and calls a slot ending in _data first, to
// supply the rows of the test it is named after.
class TestUser : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function and after each data row, also when a check in it has failed.
    void cleanup();
    void newUser();
    void setClasses_data();
    void setClasses();
    void removeClass_data();
    void removeClass();
    void displayName_data();
    void displayName();
    void voiceRange_data();
    void voiceRange();
    void passwordProblems_data();
    void passwordProblems();
    void higherAccessUnderEverySecurityLevel_data();
    void higherAccessUnderEverySecurityLevel();
    void storedResultsKeepACloudStudent_data();
    void storedResultsKeepACloudStudent();
    void loggedInUserOnlyWhereLoginsAreChecked();
    void check_data();
    void check();
    void savedUserReadsBackWithItsLinksAndHashedPassword();
    void personalDataReadsBackAfterSave_data();
    void personalDataReadsBackAfterSave();
    void mustChangePasswordSurvivesThePasswordStore_data();
    void mustChangePasswordSurvivesThePasswordStore();
    void saveRetriedAfterRollbackWritesTheLinks();
    void keyRangeAloneIsDirtyAndWrittenAlone();
    void queriesByLoginName();
    void loginNameIsOneUsersInAnyCase();
    void progressAndFirstResultTime();
    void deleteUsersExceptFirstThree_data();
    void deleteUsersExceptFirstThree();
    void deletedUserTakesItsOwnDrillOptions();
    void clearingPracticeResultsOfOneUser();
    void agreementAcceptance();

private:
    // A stored user with the login name, read back.
    static int storeUser(TTaskResult &result, const QSqlDatabase &database,
                         const QString &login);
};

void TestUser::cleanup()
{
    // Security level, cloud mode and LTI data are read from this shared instance. Without the
    // reset, a value set by one test would change the outcome of the next.
    TProgramSettings::setInstance(*TProgramSettings::defaults());
}

// Inserts a user with one application and the default class, and returns the number the insert
// gave it, or -1 if the insert failed. The reason for a failure is left in result.
int TestUser::storeUser(TTaskResult &result, const QSqlDatabase &database, const QString &login)
{
    TUser user;
    user.LOGIN_NAME = login;
    user.applications = {TUser::ThisApplication};
    // A plain assignment to the list does not mark it as changed, so the flag is set by hand.
    // setClasses() below sets its own flag.
    user.applicationsChanged = true;
    user.setClasses({TUser::defaultClassNum}, TUser::defaultClassNum);
    return user.insertNew(result, database) ? user.USER_NUM : -1;
}

void TestUser::newUser()
{
    // createNew() hands over a bare pointer that the caller owns, so it goes straight into a
    // unique_ptr.
    const std::unique_ptr<TUser> user(TUser::createNew(1000007, 4));
    QCOMPARE(user->LOGIN_NAME, QStringLiteral(" < NEW USER > "));
    QCOMPARE(user->CLASS_NUM, 4);
    QCOMPARE(user->classes, QList<int>{4});
    QCOMPARE(user->applications, (QList<int>{1, 2}));
    // A new user starts with its class and application links marked as changed, so that the first
    // save writes them along with the row.
    QVERIFY(user->isNew && user->classesChanged && user->applicationsChanged);
    QVERIFY(user->isDirty());
}

void TestUser::setClasses_data()
{
    // Each row starts from classes 3 and 7 with main class 3. The two flags are separate because
    // the memberships live in G_USER_CLASS while the main class is a column of the user's own row:
    // a new membership sets classesChanged, a new main class sets modified.
    QTest::addColumn<QList<int>>("classes");
    QTest::addColumn<int>("mainClass");
    QTest::addColumn<bool>("classesChanged");
    QTest::addColumn<bool>("modified");

    // The lists are compared as sets: 7, 3 sorts to 3, 7 and counts as no change.
    QTest::newRow("same classes in another order") << QList<int>{7, 3} << 3 << false << false;
    QTest::newRow("another class") << QList<int>{3, 5, 7} << 3 << true << false;
    QTest::newRow("another main class") << QList<int>{3, 7} << 7 << false << true;
    QTest::newRow("both") << QList<int>{1} << 1 << true << true;
}

void TestUser::setClasses()
{
    QFETCH(QList<int>, classes);
    QFETCH(int, mainClass);
    QFETCH(bool, classesChanged);
    QFETCH(bool, modified);

    TUser user;
    user.USER_NUM = 1000004;
    user.classes = {3, 7};
    user.CLASS_NUM = 3;
    user.setClasses(classes, mainClass);
    QCOMPARE(user.classesChanged, classesChanged);
    QCOMPARE(user.modified, modified);
    // The expected list is sorted because setClasses() keeps the classes in ascending order,
    // whatever order it is given.
    std::sort(classes.begin(), classes.end());
    QCOMPARE(user.classes, classes);
    QCOMPARE(user.CLASS_NUM, mainClass);
    QCOMPARE(user.keyText(), QStringLiteral("1000004"));
}

void TestUser::removeClass_data()
{
    QTest::addColumn<QList<int>>("classes");
    QTest::addColumn<int>("mainClass");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QList<int>>("expectedClasses");
    QTest::addColumn<int>("expectedMain");
    QTest::addColumn<bool>("changed");

    // Taking 5 out of 3, 5, 9 removes the main class, so the lowest one left, 3, takes over.
    QTest::newRow("main class moves to the lowest left")
        << QList<int>{3, 5, 9} << 5 << 5 << QList<int>{3, 9} << 3 << true;
    QTest::newRow("other class") << QList<int>{3, 5} << 5 << 3 << QList<int>{5} << 5 << true;
    // A user who had classes is not left without one: removing the last puts class 1 in both the
    // list and the main class.
    QTest::newRow("last class leaves the default class")
        << QList<int>{5} << 5 << 5 << QList<int>{1} << 1 << true;
    QTest::newRow("not a member") << QList<int>{3} << 3 << 8 << QList<int>{3} << 3 << false;
    // An empty list stays empty and main class 6 stays as it is. The default class steps in when a
    // removal empties the list, not when it was empty before.
    QTest::newRow("no classes keep the main class")
        << QList<int>() << 6 << 8 << QList<int>() << 6 << false;
}

void TestUser::removeClass()
{
    QFETCH(QList<int>, classes);
    QFETCH(int, mainClass);
    QFETCH(int, removed);
    QFETCH(QList<int>, expectedClasses);
    QFETCH(int, expectedMain);
    QFETCH(bool, changed);

    TUser user;
    user.classes = classes;
    user.CLASS_NUM = mainClass;
    user.removeClass(removed);
    QCOMPARE(user.classes, expectedClasses);
    QCOMPARE(user.CLASS_NUM, expectedMain);
    QCOMPARE(user.classesChanged, changed);
    // The user's own row needs writing just when the main class has moved. Removing another class
    // touches the links alone.
    QCOMPARE(user.modified, expectedMain != mainClass);
}

void TestUser::displayName_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<bool>("loginOnly");
    QTest::addColumn<bool>("omitLogin");
    QTest::addColumn<QString>("expected");

    QTest::newRow("full") << "Ann" << "Lee" << false << false << "Lee, Ann (alee)";
    QTest::newRow("without login") << "Ann" << "Lee" << false << true << "Lee, Ann";
    QTest::newRow("login only") << "Ann" << "Lee" << true << false << "alee";
    // With both names empty the login name stands alone, without the brackets it has behind a full
    // name.
    QTest::newRow("no names") << "" << "" << false << false << "alee";
    QTest::newRow("last name only") << "" << "Lee" << false << true << "Lee, ";
}

void TestUser::displayName()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(bool, loginOnly);
    QFETCH(bool, omitLogin);
    QFETCH(QString, expected);

    TUser user;
    user.LOGIN_NAME = QStringLiteral("alee");
    user.FIRST_NAME = first;
    user.LAST_NAME = last;
    QCOMPARE(user.displayName(loginOnly, omitLogin), expected);
}

void TestUser::voiceRange_data()
{
    QTest::addColumn<bool>("custom");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("finish");
    QTest::addColumn<int>("bottomMidi");
    QTest::addColumn<int>("topMidi");

    const TPitchRange alto(TUser::Alto);
    const TPitchRange own(TUser::Alto);
    // Three cases fall back to the range of the voice type: the custom flag is off, the start is
    // empty, or the start lies above the finish, as 70 does over 50. The expected notes are taken
    // from TPitchRange, so the rows stay right if the alto range changes.
    QTest::newRow("custom off ignores the columns")
        << false << "N50" << "N70" << alto.bottom.midiNumber() << alto.top.midiNumber();
    QTest::newRow("custom without a start") << true << "" << "N70" << alto.bottom.midiNumber()
                                            << alto.top.midiNumber();
    QTest::newRow("custom upside down") << true << "N70" << "N50" << alto.bottom.midiNumber()
                                        << alto.top.midiNumber();
    // The columns hold a letter N and a MIDI number, so N50 to N70 gives 50 and 70.
    QTest::newRow("custom") << true << "N50" << "N70" << 50 << 70;
}

void TestUser::voiceRange()
{
    QFETCH(bool, custom);
    QFETCH(QString, start);
    QFETCH(QString, finish);
    QFETCH(int, bottomMidi);
    QFETCH(int, topMidi);

    TUser user;
    user.VOICETYPE = TUser::Alto;
    user.RANGE_CUSTOM = custom;
    user.RANGE_START = start;
    user.RANGE_FINISH = finish;
    const TPitchRange range = user.voiceRange();
    QCOMPARE(range.bottom.midiNumber(), bottomMidi);
    QCOMPARE(range.top.midiNumber(), topMidi);
}

void TestUser::passwordProblems_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("numbers");
    QTest::addColumn<bool>("upperLower");
    QTest::addColumn<bool>("punctuation");
    QTest::addColumn<QString>("expected");

    // The length is written into the text because each row below asks for 6. The problems are
    // expected in a fixed order: length, spaces, digit, letter case, other characters.
    const QString lengthLine = QStringLiteral("- must be at least 6 characters\n");
    const QString spaces = QStringLiteral("- must not contain spaces\n");
    const QString digit = QStringLiteral("- must contain at least one digit\n");
    const QString upperLower =
        QStringLiteral("- must contain both uppercase and lowercase characters\n");
    const QString other = QStringLiteral("- must contain at least one non-alpanumeric character\n");
    // Local passwords are typed and compared in upper case: the mixed-case
    // rule holds in cloud mode only.
    QTest::addColumn<bool>("cloud");
    // Two letters break four rules at once, and each one adds its own line. There is no line about
    // spaces, since the password has none.
    QTest::newRow("every rule broken") << "ab" << 6 << true << true << true
                                       << lengthLine + digit + upperLower + other << true;
    QTest::newRow("every rule broken, local") << "ab" << 6 << true << true << true
                                              << lengthLine + digit + other << false;
    // The space is reported as forbidden but still counts as the non-alphanumeric character, so
    // that last line is missing here although its rule is on.
    QTest::newRow("space after length") << "a b" << 6 << true << true << true
                                        << lengthLine + spaces + digit + upperLower << true;
    // Six characters meet a minimum of 6, so the limit is inclusive and the letter case is the one
    // thing left to report.
    QTest::newRow("lower and digits") << "abc123" << 6 << false << true << false << upperLower
                                      << true;
    QTest::newRow("upper and digits, local") << "ABC123" << 6 << false << true << false << ""
                                             << false;
    QTest::newRow("mixed case passes") << "Abcdef" << 6 << false << true << false << "" << true;
    // The escape ends after 01 because x is not a hexadecimal digit; a letter from a to f in its
    // place would be read as part of the number. With the three character rules off, the control
    // character goes unreported.
    QTest::newRow("control character without classes") << QString("abc\x01xyz") << 6 << false
                                                        << false << false << "" << true;
    // The same control character is reported once the character rules are on, even though the
    // password meets all of them.
    QTest::newRow("control character classified")
        << QString("Ab1!\x01xyz") << 6 << true << true << true
        << "- contains non-printable characters\n" << true;
    // Three Arabic-Indic digits satisfy the digit rule, so digits are recognised by their Unicode
    // class and not by the range 0 to 9.
    QTest::newRow("digits beyond ASCII") << QString::fromUtf8("Ab!\u0663\u0664\u0665") << 6
                                         << true << true << true << "" << true;
}

void TestUser::passwordProblems()
{
    QFETCH(QString, password);
    QFETCH(int, length);
    QFETCH(bool, numbers);
    QFETCH(bool, upperLower);
    QFETCH(bool, punctuation);
    QFETCH(QString, expected);
    QFETCH(bool, cloud);

    // The settings are passed in as an argument, so this test leaves the shared instance alone.
    TProgramSettings settings;
    settings.databaseCloud = cloud;
    settings.PWS_LENGTH = length;
    settings.PWS_NUMBERS = numbers;
    settings.PWS_UPPERLOWER = upperLower;
    settings.PWS_PUNCTUATION = punctuation;
    QCOMPARE(TUser::passwordProblems(password, settings), expected);
}

void TestUser::higherAccessUnderEverySecurityLevel_data()
{
    QTest::addColumn<int>("securityLevel");
    QTest::addColumn<bool>("higher");

    // Ranks count from level 2 upwards. Below that, even an administrator does not outrank a
    // teacher.
    QTest::newRow("no security") << 0 << false;
    QTest::newRow("names only") << 1 << false;
    QTest::newRow("login required") << 2 << true;
    QTest::newRow("automatic login") << 3 << true;
}

void TestUser::higherAccessUnderEverySecurityLevel()
{
    QFETCH(int, securityLevel);
    QFETCH(bool, higher);

    TProgramSettings settings;
    settings.SECURITY_LEVEL = securityLevel;
    // outranks() takes no settings, so the level has to be put in the shared instance before the
    // call.
    TProgramSettings::setInstance(settings);
    TUser administrator;
    administrator.USER_ACCESS = TUser::Administrator;
    QCOMPARE(administrator.outranks(TUser::Teacher), higher);
    // Equal access does not outrank, at any of the four levels.
    QVERIFY(!administrator.outranks(TUser::Administrator));
}

// A cloud student whose first result is older than the cut-off a week
// back; outside the cloud and for staff the first result never counts.
void TestUser::storedResultsKeepACloudStudent_data()
{
    QTest::addColumn<bool>("cloud");
    QTest::addColumn<int>("access");
    QTest::addColumn<int>("daysAgo");
    QTest::addColumn<bool>("kept");

    // Eight and six days lie one day either side of the weekly cut-off. The third row uses -1 for
    // a user without any result.
    QTest::newRow("cloud student, 8 days") << true << int(TUser::Student) << 8 << true;
    QTest::newRow("cloud student, 6 days") << true << int(TUser::Student) << 6 << false;
    QTest::newRow("cloud student, no result") << true << int(TUser::Student) << -1 << false;
    QTest::newRow("cloud teacher, 8 days") << true << int(TUser::Teacher) << 8 << false;
    QTest::newRow("local student, 8 days") << false << int(TUser::Student) << 8 << false;
}

void TestUser::storedResultsKeepACloudStudent()
{
    QFETCH(bool, cloud);
    QFETCH(int, access);
    QFETCH(int, daysAgo);
    QFETCH(bool, kept);

    TProgramSettings settings;
    settings.databaseCloud = cloud;
    TProgramSettings::setInstance(settings);
    TUser user;
    user.USER_ACCESS = access;
    // A negative number leaves the time null, and a null time must not count as older than the
    // cut-off.
    if (daysAgo >= 0)
        user.FIRST_RESULT_TIME = QDateTime::currentDateTime().addDays(-daysAgo);
    const QDateTime cutOff = TUser::storedResultsCutOff();
    // Seven days are 604800 seconds. The minute of tolerance covers the time that passes between
    // the two readings of the clock.
    QVERIFY(qAbs(cutOff.secsTo(QDateTime::currentDateTime()) - 7 * 24 * 3600) < 60);
    QCOMPARE(user.hasStoredResultsBefore(cutOff), kept);
}

void TestUser::loggedInUserOnlyWhereLoginsAreChecked()
{
    TProgramSettings settings;
    TUser user;
    user.USER_NUM = 42;
    for (int level : {0, 2, 3}) {
        settings.SECURITY_LEVEL = level;
        TProgramSettings::setInstance(settings);
        // The number matches at all three levels, but just level 2 counts as a real login. Level 3
        // is left out here, although ranks do apply at that level.
        QCOMPARE(user.isLoggedInUser(42), level == 2);
        QVERIFY(!user.isLoggedInUser(43));
    }
}

void TestUser::check_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<bool>("hasPassword");
    QTest::addColumn<bool>("ltiLaunch");
    QTest::addColumn<int>("classNum");
    QTest::addColumn<QString>("expected");

    QTest::newRow("complete") << "ann" << true << false << 1 << "";
    // Two spaces count as a missing name, so the name is judged without its surrounding blanks.
    QTest::newRow("blank name") << "  " << true << false << 1 << "Each user must have a name!";
    QTest::newRow("no password") << "ann" << false << false << 1
                                 << "Each user must have a password!";
    // An LTI launch waives the password. The other rows have no launch, so there it is required.
    QTest::newRow("no password in an LTI launch") << "ann" << false << true << 1 << "";
    // Class number 0 stands for no class.
    QTest::newRow("no class") << "ann" << true << false << 0 << "Each user must belong to a class!";
}

void TestUser::check()
{
    QFETCH(QString, login);
    QFETCH(bool, hasPassword);
    QFETCH(bool, ltiLaunch);
    QFETCH(int, classNum);
    QFETCH(QString, expected);

    TProgramSettings settings;
    // check() takes no settings either and finds the launch state in the shared instance.
    settings.cloudHasLtiData = ltiLaunch;
    TProgramSettings::setInstance(settings);
    TUser user;
    user.LOGIN_NAME = login;
    user.hasPassword = hasPassword;
    user.CLASS_NUM = classNum;
    QCOMPARE(user.check(), expected);
}

void TestUser::savedUserReadsBackWithItsLinksAndHashedPassword()
{
    // Follows one user through an insert and a complete read. Different kinds of data are set on
    // purpose: plain columns, personal fields, links, the key range and a password, since each can
    // get lost separately.
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    TUser user;
    user.LOGIN_NAME = QStringLiteral("ALEE");
    user.FIRST_NAME = QStringLiteral("Ann");
    user.LAST_NAME = QStringLiteral("Lee");
    user.EMAIL = QStringLiteral("ann@example.org");
    user.VOICETYPE = TUser::Tenor;
    user.BIRTHDATE = QDate(2010, 4, 2);
    user.RANGE_CUSTOM = true;
    user.RANGE_START = QStringLiteral("N50");
    // SHOW_PRIVACY_POLICY is left at its default and must come back true while this one comes back
    // false, so a mix-up of the two columns would show.
    user.SHOW_LICENSE = false;
    user.applications = {TUser::SiblingApplication};
    user.applicationsChanged = true;
    user.setClasses({1}, 1);
    user.instrumentKeyRange = 7;
    // The plain password stays in the object just until it has been stored. insertNew() clears it,
    // as checked below.
    user.newPassword = QStringLiteral("Secret1!");
    QVERIFY2(user.insertNew(result, seed.database()), qPrintable(result.fullText()));
    // The insert leaves nothing pending: the flags set above are cleared and the key range counts
    // as saved.
    QVERIFY(!user.isDirty());
    QVERIFY(user.newPassword.isEmpty());

    TUser read;
    // The number is all the reader needs. Everything compared below comes from the database, not
    // from the object that was saved.
    read.USER_NUM = user.USER_NUM;
    QVERIFY2(TUserList::readOne(read, TUserList::allParts, result, seed.database()),
             qPrintable(result.fullText()));
    QCOMPARE(read.LOGIN_NAME, user.LOGIN_NAME);
    QCOMPARE(read.displayName(false, false), QStringLiteral("Lee, Ann (ALEE)"));
    QCOMPARE(read.EMAIL, user.EMAIL);
    QCOMPARE(read.VOICETYPE, int(TUser::Tenor));
    QCOMPARE(read.BIRTHDATE, user.BIRTHDATE);
    QCOMPARE(read.RANGE_START, user.RANGE_START);
    QVERIFY(read.RANGE_CUSTOM && !read.SHOW_LICENSE && read.SHOW_PRIVACY_POLICY);
    QVERIFY(read.FIRST_RESULT_TIME.isNull());
    QVERIFY(read.hasPassword);
    QCOMPARE(read.applications, QList<int>{TUser::SiblingApplication});
    QCOMPARE(read.classes, QList<int>{1});
    QCOMPARE(read.instrumentKeyRange, 7);
    // The saved copy must match the current value after a read. A later difference between the two
    // is what makes the user dirty.
    QCOMPARE(read.savedInstrumentKeyRange, 7);
    // No drill options of its own: NULL, which their key accepts.
    QCOMPARE(read.DRILL_OPTIONS_NUM, 0);
    // The field shows 0 for NULL, so the object cannot tell NULL from a stored 0. The column is
    // cast to text so that COALESCE can put a word in its place.
    QCOMPARE(queryColumn(seed.database(),
                         QStringLiteral("SELECT COALESCE(CAST(DRILL_OPTIONS_NUM AS VARCHAR(11)), "
                                        "'null') FROM G_USER WHERE USER_NUM = %1")
                             .arg(user.USER_NUM)),
             QStringList{"null"});
    QVERIFY(!read.isDirty());
    // value(0) gives an empty string if there is no row, so a missing password fails the next
    // check instead of stopping the program.
    const QString stored = queryColumn(seed.database(), QStringLiteral("SELECT PASS_WORD FROM G_USER_PASSWORD"))
                               .value(0);
    // This is the prefix of an encoded Argon2i hash. The text differs from one hash to the next
    // because of the salt, so the password itself is checked by verifying it.
    QVERIFY(stored.startsWith(QLatin1String("$argon2i$")));
    QVERIFY(TUser::checkUserPassword(result, seed.database(), user.USER_NUM,
                                     QStringLiteral("Secret1!")));
}

void TestUser::personalDataReadsBackAfterSave_data()
{
    QTest::addColumn<bool>("changedLater");
    QTest::newRow("new user") << false;
    QTest::newRow("changed user") << true;
}

// Every personal field survives a save, whether it was there at the user's
// insert or changed later; the user's deletion takes the personal row along.
void TestUser::personalDataReadsBackAfterSave()
{
    QFETCH(bool, changedLater);
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    TUser user;
    user.LOGIN_NAME = QStringLiteral("BKIM");
    user.setClasses({1}, 1);
    // For a changed user the bare record is inserted first, and the personal fields then reach the
    // database through save(). A new user has them filled in before the insert.
    if (changedLater)
        QVERIFY2(user.insertNew(result, seed.database()), qPrintable(result.fullText()));
    user.EXTERNAL_ID = QStringLiteral("X-12");
    user.ADDRESS1 = QStringLiteral("1 Main Street");
    user.ADDRESS2 = QStringLiteral("Flat 2");
    user.TOWN = QStringLiteral("Springfield");
    user.POSTCODE = QStringLiteral("12345");
    user.STATE = QStringLiteral("Oregon");
    user.COUNTRY = QStringLiteral("United States");
    user.PHONE = QStringLiteral("555 0101");
    user.FAX = QStringLiteral("555 0102");
    user.EMAIL = QStringLiteral("bo@example.org");
    user.BIRTHDATE = QDate(2011, 5, 6);
    user.CRM_ENTITY_ID = 42;
    user.LMS_ID = QStringLiteral("lms-7");
    if (changedLater) {
        // Assigning fields does not mark the user as changed. Without this flag save() would have
        // no reason to write the row.
        user.modified = true;
        TSqlQuery query(seed.database());
        QVERIFY2(user.save(result, query), qPrintable(result.fullText()));
    } else {
        QVERIFY2(user.insertNew(result, seed.database()), qPrintable(result.fullText()));
    }

    TUser read;
    read.USER_NUM = user.USER_NUM;
    // The personal fields arrive with the user rows, so the other parts need not be read here.
    QVERIFY2(TUserList::readOne(read, TUserList::UserRows, result, seed.database()),
             qPrintable(result.fullText()));
    QCOMPARE(read.EXTERNAL_ID, user.EXTERNAL_ID);
    QCOMPARE(read.ADDRESS1, user.ADDRESS1);
    QCOMPARE(read.ADDRESS2, user.ADDRESS2);
    QCOMPARE(read.TOWN, user.TOWN);
    QCOMPARE(read.POSTCODE, user.POSTCODE);
    QCOMPARE(read.STATE, user.STATE);
    QCOMPARE(read.COUNTRY, user.COUNTRY);
    QCOMPARE(read.PHONE, user.PHONE);
    QCOMPARE(read.FAX, user.FAX);
    QCOMPARE(read.EMAIL, user.EMAIL);
    QCOMPARE(read.BIRTHDATE, user.BIRTHDATE);
    QCOMPARE(read.CRM_ENTITY_ID, user.CRM_ENTITY_ID);
    QCOMPARE(read.LMS_ID, user.LMS_ID);

    const QString personalRows =
        QStringLiteral("SELECT COUNT(*) FROM G_USER_PERSONAL WHERE USER_NUM = %1")
            .arg(user.USER_NUM);
    // Exactly one row is expected in both cases, so a save after the insert must update the
    // personal row or replace it, not add a second one.
    QCOMPARE(queryColumn(seed.database(), personalRows), QStringList{"1"});
    // The flag turns the next save into a deletion.
    user.deleted = true;
    TSqlQuery query(seed.database());
    QVERIFY2(user.save(result, query), qPrintable(result.fullText()));
    QCOMPARE(queryColumn(seed.database(), personalRows), QStringList{"0"});
}

void TestUser::mustChangePasswordSurvivesThePasswordStore_data()
{
    QTest::addColumn<bool>("mustChange");
    QTest::newRow("must change") << true;
    QTest::newRow("need not change") << false;
}

void TestUser::mustChangePasswordSurvivesThePasswordStore()
{
    // Storing a password and the duty to change it meet in one save, so the test makes sure that
    // the first does not overwrite the second, for either value.
    QFETCH(bool, mustChange);
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    TUser user;
    user.LOGIN_NAME = QStringLiteral("BOB");
    user.MUST_CHANGE_PASSWORD = mustChange;
    user.newPassword = QStringLiteral("first");
    QVERIFY2(user.insertNew(result, seed.database()), qPrintable(result.fullText()));
    // The flag is stored as a number, so true is expected as 1 and false as 0.
    QCOMPARE(queryColumn(seed.database(), QStringLiteral("SELECT MUST_CHANGE_PASSWORD FROM G_USER")),
             QStringList{QString::number(int(mustChange))});

    // An administrator's later new password keeps the record's choice too.
    user.newPassword = QStringLiteral("second");
    // The modified flag is not set here: a waiting new password is enough for save() to act, as
    // the final password check proves.
    TSqlQuery query(seed.database());
    QVERIFY2(user.save(result, query), qPrintable(result.fullText()));
    QCOMPARE(queryColumn(seed.database(), QStringLiteral("SELECT MUST_CHANGE_PASSWORD FROM G_USER")),
             QStringList{QString::number(int(mustChange))});
    QVERIFY(TUser::checkUserPassword(result, seed.database(), user.USER_NUM,
                                     QStringLiteral("second")));
}

void TestUser::saveRetriedAfterRollbackWritesTheLinks()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // The check lets application 1 in and refuses 2, so the save breaks off while writing the
    // links, at a point where other rows may already be written.
    QVERIFY(seed.exec(QStringLiteral("ALTER TABLE G_USER_APP ADD CONSTRAINT CK_ONE_APP "
                                     "CHECK (APP_NUM < 2)"))
                .isEmpty());
    TTaskResult result;
    TUser user;
    // The number and the isNew flag are set by hand because this test calls save() directly,
    // inside a transaction of its own, and not insertNew().
    user.USER_NUM = 1000900;
    user.isNew = true;
    user.LOGIN_NAME = QStringLiteral("CARA");
    user.applications = {1, 2};
    user.applicationsChanged = true;
    user.setClasses({1}, 1);
    user.newPassword = QStringLiteral("pass");
    {
        // This block ends without a commit, so the transaction is rolled back as it goes out of
        // scope. The query is declared after it and is therefore destroyed first.
        TDbTransaction transaction(seed.database());
        TSqlQuery query(seed.database());
        QVERIFY(!user.save(result, query));
    }
    // The database has forgotten the attempt, so the object must still know what to write. If a
    // flag or the password were cleared too early, the second save would succeed but leave the
    // links or the password out.
    QVERIFY(user.isNew && user.applicationsChanged && user.classesChanged);
    QVERIFY(!user.newPassword.isEmpty());

    QVERIFY(seed.exec(QStringLiteral("ALTER TABLE G_USER_APP DROP CONSTRAINT CK_ONE_APP"))
                .isEmpty());
    {
        TDbTransaction transaction(seed.database());
        TSqlQuery query(seed.database());
        // The same object is saved again unchanged. The number and the login name are free,
        // because the rollback removed the first attempt completely.
        QVERIFY2(user.save(result, query), qPrintable(result.fullText()));
        // Until the commit the links count as unwritten.
        QVERIFY(user.applicationsChanged);
        // commit() is not handed the user, yet the user is clean afterwards. The object therefore
        // has to outlive the transaction it was saved in.
        QVERIFY2(transaction.commit(result), qPrintable(result.fullText()));
    }
    QVERIFY(!user.isDirty());
    QVERIFY(user.newPassword.isEmpty());
    // Each application appears once, so nothing from the failed attempt has stayed behind.
    QCOMPARE(queryColumn(seed.database(),
                         QStringLiteral("SELECT APP_NUM FROM G_USER_APP ORDER BY APP_NUM")),
             (QStringList{"1", "2"}));
    QCOMPARE(queryColumn(seed.database(), QStringLiteral("SELECT CLASS_NUM FROM G_USER_CLASS")),
             QStringList{"1"});
    QVERIFY(TUser::checkUserPassword(result, seed.database(), user.USER_NUM,
                                     QStringLiteral("pass")));
}

void TestUser::keyRangeAloneIsDirtyAndWrittenAlone()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    const int userNum = storeUser(result, seed.database(), QStringLiteral("DAN"));
    QVERIFY2(userNum > 0, qPrintable(result.fullText()));
    // Two rows for one user, 7 and then 3, are set up with plain SQL. The reader settles on 3.
    QVERIFY(seed.exec(QStringLiteral("INSERT INTO G_USER_INSTRUMENT_KEY_RANGE VALUES (%1, 7)")
                          .arg(userNum))
                .isEmpty());
    QVERIFY(seed.exec(QStringLiteral("INSERT INTO G_USER_INSTRUMENT_KEY_RANGE VALUES (%1, 3)")
                          .arg(userNum))
                .isEmpty());

    TUserList users;
    QVERIFY2(users.read(result, seed.database(), 0, false, TUserList::allParts, nullptr),
             qPrintable(result.fullText()));
    // The pointer leads into the list, so the list has to live as long as it is used.
    TUser *user = users.findUser(userNum);
    QVERIFY(user);
    QCOMPARE(user->instrumentKeyRange, 3);
    QVERIFY(!user->isDirty());

    // The row is not written: a changed login name in the table stays.
    QVERIFY(seed.exec(QStringLiteral("UPDATE G_USER SET LOGIN_NAME = 'ELSEWHERE'")).isEmpty());
    // No flag is set. The difference from the saved value 3 alone makes the user dirty.
    user->instrumentKeyRange = 9;
    QVERIFY(user->isDirty());
    TSqlQuery query(seed.database());
    // Without an explicit transaction around it, the save leaves the user clean at once.
    QVERIFY2(user->save(result, query), qPrintable(result.fullText()));
    QVERIFY(!user->isDirty());
    // Both earlier rows are gone and a single one is left, so the save replaces whatever ranges
    // the user had.
    QCOMPARE(queryColumn(seed.database(),
                         QStringLiteral("SELECT INSTRUMENT_KEY_RANGE_NUM FROM G_USER_INSTRUMENT_KEY_RANGE")),
             QStringList{"9"});
    // Had the save rewritten the user's row, the name DAN from the object would be back.
    QCOMPARE(queryColumn(seed.database(), QStringLiteral("SELECT LOGIN_NAME FROM G_USER")),
             QStringList{"ELSEWHERE"});
}

// A login finds its user by the name in any letter case, so the save and
// the database's index keep one user per name.
void TestUser::loginNameIsOneUsersInAnyCase()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    const int first = storeUser(result, seed.database(), QStringLiteral("Eve"));
    QVERIFY2(first > 0, qPrintable(result.fullText()));
    // The second insert fails on the name although the letter case differs, and storeUser() turns
    // that into -1. The message quotes the name as it was typed.
    QCOMPARE(storeUser(result, seed.database(), QStringLiteral("EVE")), -1);
    QCOMPARE(result.message(),
             QStringLiteral("The user name \"EVE\" is already in use. Please choose a different one."));
    // Plain SQL goes past the check in the save, so this shows that the index refuses the name by
    // itself. exec() returns the error text, which names the index.
    QVERIFY(seed.exec(QStringLiteral("INSERT INTO G_USER (USER_NUM, LOGIN_NAME) "
                                     "VALUES (5000, 'eve')"))
                .contains(QLatin1String("UX_G_USER_LOGIN_NAME")));
    // Its own row keeps its name through a save.
    TUser user;
    // The user is saved with its name unchanged. The search for duplicates must leave out the
    // user's own row, or no stored user could be changed.
    user.USER_NUM = first;
    QVERIFY2(TUserList::readOne(user, TUserList::allParts, result, seed.database()),
             qPrintable(result.fullText()));
    user.FIRST_NAME = QStringLiteral("EVA");
    user.modified = true;
    TSqlQuery query(seed.database());
    QVERIFY2(user.save(result, query), qPrintable(result.fullText()));
}

void TestUser::queriesByLoginName()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    const int first = storeUser(result, seed.database(), QStringLiteral("Eve"));
    const int second = storeUser(result, seed.database(), QStringLiteral("fay"));
    QVERIFY2(first > 0 && second > 0, qPrintable(result.fullText()));

    // The last argument names a user to leave out of the search. With 0 nobody is left out; with
    // the number of the user who has the name, the name counts as free.
    QVERIFY(TUser::loginNameExists(result, seed.database(), QStringLiteral("EVE"), 0));
    QVERIFY(!TUser::loginNameExists(result, seed.database(), QStringLiteral("eve"), first));
    QVERIFY(!TUser::loginNameExists(result, seed.database(), QStringLiteral("gus"), 0));
    QCOMPARE(TUser::userNumberForName(result, seed.database(), QStringLiteral("FAY")), second);
    // An unknown name gives -1, which cannot be mistaken for a user number.
    QCOMPARE(TUser::userNumberForName(result, seed.database(), QStringLiteral("gus")), -1);
    QCOMPARE(TUser::userCount(result, seed.database()), 2);
    QVERIFY(userExistNumber(result, seed.database(), first));
    QVERIFY(!userExistNumber(result, seed.database(), 5));

    TUserList users;
    QVERIFY(users.read(result, seed.database(), 0, false, TUserList::allParts, nullptr));
    QCOMPARE(users.count(), 2);
    // The name is changed in the list alone, something the database would refuse. The list must
    // find such a clash by itself, in any letter case, before a save.
    users.findUser(second)->LOGIN_NAME = QStringLiteral("EVE");
    // The method takes a user number but returns a position in the list, hence the comparison with
    // indexOfUser().
    QCOMPARE(users.findOtherUserNamed(second), users.indexOfUser(first));
    users.findUser(first)->deleted = true;
    // A user marked as deleted no longer holds on to a name, so the clash is gone before anything
    // is saved.
    QCOMPARE(users.findOtherUserNamed(second), -1);
}

void TestUser::progressAndFirstResultTime()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    TUser unstored;
    TSqlQuery query(seed.database());
    // A user without a number has no rows to attach progress to. The call still reports success,
    // but keeps nothing, not even in memory.
    QVERIFY(unstored.setProgress(result, query, 15, 3, 77));
    QVERIFY(unstored.progress.isEmpty());

    TUser user;
    user.USER_NUM = storeUser(result, seed.database(), QStringLiteral("GIL"));
    QVERIFY(user.USER_NUM > 0);
    // The levels and the second syllabus that the progress names.
    QVERIFY(seed.exec(QStringLiteral("INSERT INTO G_SYLLABUS (SYLLABUS_NUM) VALUES (20)")).isEmpty());
    for (const int level : {77, 78, 90})
        QVERIFY(seed.exec(QStringLiteral("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, TOPIC_NUM) VALUES "
                                         "(%1, 201)")
                              .arg(level))
                    .isEmpty());
    QVERIFY(user.setProgress(result, query, 15, 3, 77));
    // The same pair 15 and 3 is set again, so 78 has to replace 77. The pair 20 and 4 gets an
    // entry of its own.
    QVERIFY2(user.setProgress(result, query, 15, 3, 78), qPrintable(result.fullText()));
    QVERIFY(user.setProgress(result, query, 20, 4, 90));
    TUser read;
    read.USER_NUM = user.USER_NUM;
    QVERIFY(read.loadProgress(result, seed.database()));
    QCOMPARE(read.progressLevel(15, 3), 78);
    QCOMPARE(read.progressLevel(20, 4), 90);
    // Syllabus 20 has progress for 4 but not for 3. Both numbers must match, and a pair without an
    // entry gives 0.
    QCOMPARE(read.progressLevel(20, 3), 0);

    const QDateTime first(QDate(2024, 5, 1), QTime(9, 0));
    QVERIFY(user.recordFirstResultTime(result, query, first));
    // The column is emptied behind the object's back so that a second write would be visible. The
    // object still knows its first time, so the later call succeeds without writing: the field
    // keeps the old time and the column stays NULL.
    QVERIFY(seed.exec(QStringLiteral("UPDATE G_USER SET FIRST_RESULT_TIME = NULL")).isEmpty());
    QVERIFY(user.recordFirstResultTime(result, query, first.addDays(1)));
    QCOMPARE(user.FIRST_RESULT_TIME, first);
    // COUNT of a column skips NULL, so 0 means that no user has a time.
    QCOMPARE(queryColumn(seed.database(), QStringLiteral("SELECT COUNT(FIRST_RESULT_TIME) FROM G_USER")),
             QStringList{"0"});
}

void TestUser::deleteUsersExceptFirstThree_data()
{
    QTest::addColumn<int>("users");
    QTest::addColumn<int>("left");
    // Exactly three users is the edge case where nothing may be deleted.
    QTest::newRow("three") << 3 << 3;
    QTest::newRow("five") << 5 << 3;
}

void TestUser::deleteUsersExceptFirstThree()
{
    QFETCH(int, users);
    QFETCH(int, left);
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    for (int i = 0; i < users; ++i)
        QVERIFY(storeUser(result, seed.database(), QStringLiteral("U%1").arg(i)) > 0);
    QVERIFY2(TUser::deleteUsersExceptFirstThree(result, seed.database()),
             qPrintable(result.fullText()));
    QCOMPARE(TUser::userCount(result, seed.database()), left);
    // The names run from U0 in the order of insertion. U2 as the highest one left, together with a
    // count of three, means that U0, U1 and U2 stayed and the later ones went.
    QCOMPARE(queryColumn(seed.database(), QStringLiteral("SELECT MAX(LOGIN_NAME) FROM G_USER")),
             QStringList{"U2"});
}

// Drill options that a transfer gave a user go with it, as a course's or
// a syllabus's go with theirs; the options another owner names stay.
void TestUser::deletedUserTakesItsOwnDrillOptions()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    const int own = storeUser(result, seed.database(), QStringLiteral("OWN"));
    const int shared = storeUser(result, seed.database(), QStringLiteral("SHARED"));
    QVERIFY2(own > 0 && shared > 0, qPrintable(result.fullText()));
    // The options row has to exist before a user can refer to it, so the order of the statements
    // matters. One user gets options of its own, the other gets number 15, which is already in the
    // seed data.
    for (const QString &sql :
         {QStringLiteral("INSERT INTO G_DRILL_OPTIONS (DRILL_OPTIONS_NUM) VALUES (1000801)"),
          QStringLiteral("UPDATE G_USER SET DRILL_OPTIONS_NUM = 1000801 WHERE USER_NUM = %1")
              .arg(own),
          QStringLiteral("UPDATE G_USER SET DRILL_OPTIONS_NUM = 15 WHERE USER_NUM = %1")
              .arg(shared)})
        QCOMPARE(seed.exec(sql), QString());
    for (const int number : {own, shared}) {
        TUser user;
        user.USER_NUM = number;
        QVERIFY2(TUserList::readOne(user, TUserList::allParts, result, seed.database()),
                 qPrintable(result.fullText()));
        user.deleted = true;
        // Each deletion has its own transaction and must be committed, or it would be rolled back
        // at the end of the pass.
        TDbTransaction transaction(seed.database());
        TSqlQuery query(seed.database());
        QVERIFY2(user.save(result, query) && transaction.commit(result),
                 qPrintable(result.fullText()));
    }
    // Number 1000801 belonged to the deleted user alone and is gone. Number 15 remains although
    // the user who referred to it was deleted too.
    QCOMPARE(queryColumn(seed.database(), QStringLiteral("SELECT DRILL_OPTIONS_NUM FROM "
                                                         "G_DRILL_OPTIONS WHERE "
                                                         "DRILL_OPTIONS_NUM IN (15, 1000801)")),
             QStringList{"15"});
    // No rows means that the deletions left no broken references behind.
    QCOMPARE(queryRows(seed.database(), QStringLiteral("SELECT * FROM CHECK_REFERENCES")),
             QStringList());
}

void TestUser::clearingPracticeResultsOfOneUser()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    const int first = storeUser(result, seed.database(), QStringLiteral("HAL"));
    const int second = storeUser(result, seed.database(), QStringLiteral("IDA"));
    // The test results below refer to this course through TEST_NUM 4.
    QVERIFY(seed.exec(QStringLiteral("INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, "
                                     "COURSE_NAME) VALUES (4, 1, 1, 'Unit test')"))
                .isEmpty());
    // Both users get one practice row and one test row, so each clearing call can be checked for
    // what it removes and for what it leaves to the other user. The single arg() call fills every
    // %1 in the statement.
    for (int user : {first, second}) {
        QVERIFY(seed.exec(QStringLiteral("INSERT INTO G_STATS (LEVEL_DEF_NUM, USER_NUM, "
                                         "STATS_DATE) VALUES (20101, %1, '2024-05-01')")
                              .arg(user))
                    .isEmpty());
        QVERIFY(seed.exec(QStringLiteral("INSERT INTO G_COURSE_USER (COURSE_USER_NUM, USER_NUM, "
                                         "TEST_NUM) VALUES (%1, %1, 4)")
                              .arg(user))
                    .isEmpty());
    }
    QVERIFY2(TUser::clearPracticeResults(result, first, seed.database()),
             qPrintable(result.fullText()));
    QCOMPARE(queryColumn(seed.database(), QStringLiteral("SELECT USER_NUM FROM G_STATS")),
             QStringList{QString::number(second)});
    // Here the roles are swapped: the second user's test goes and the first user's stays. One row
    // is then left in each table, which gives the two calls for all users something to delete.
    QVERIFY2(TUser::clearSingleTestResults(result, second, 4, seed.database()),
             qPrintable(result.fullText()));
    QCOMPARE(queryColumn(seed.database(), QStringLiteral("SELECT USER_NUM FROM G_COURSE_USER")),
             QStringList{QString::number(first)});
    QVERIFY(TUser::clearAllTestResults(result, seed.database()));
    QVERIFY(TUser::clearAllPracticeResults(result, seed.database()));
    // Both counts are added up in one query. RDB$DATABASE is Firebird's system table with exactly
    // one row, used to select an expression once.
    QCOMPARE(queryColumn(seed.database(), QStringLiteral("SELECT (SELECT COUNT(*) FROM G_STATS) + "
                                                         "(SELECT COUNT(*) FROM G_COURSE_USER) FROM "
                                                         "RDB$DATABASE")),
             QStringList{"0"});
}

void TestUser::agreementAcceptance()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    const int userNum = storeUser(result, seed.database(), QStringLiteral("JON"));
    QVERIFY2(TUser::acceptUserAgreement(result, userNum, seed.database()),
             qPrintable(result.fullText()));
    QVERIFY2(TUser::acceptPrivacyPolicy(result, userNum, seed.database()),
             qPrintable(result.fullText()));
    // The three values are joined into one text: both screens are switched off, and the licence
    // has a time of acceptance.
    QCOMPARE(queryColumn(seed.database(), QStringLiteral("SELECT SHOW_LICENSE || SHOW_PRIVACY_POLICY "
                                                         "|| IIF(LICENSE_TIMESTAMP IS NULL, 'n', 'y') "
                                                         "FROM G_USER")),
             QStringList{"00y"});
    // The two acceptances leave a row each, under different agreement numbers.
    QCOMPARE(queryColumn(seed.database(), QStringLiteral("SELECT AGREEMENT_NUM FROM G_USER_AGREEMENT "
                                                         "ORDER BY 1")),
             (QStringList{"0", "1"}));
    // Both settings are switched off and read back together, so 00 means that each call reached
    // its own column.
    QVERIFY(TUser::setShowFirstLoginScreen(result, userNum, false, seed.database()));
    QVERIFY(TUser::setShowCorrectFeedback(result, userNum, false, seed.database()));
    QCOMPARE(queryColumn(seed.database(), QStringLiteral("SELECT SHOW_FIRST_LOGIN_SCREEN || "
                                                         "SHOW_CORRECT_FEEDBACK FROM G_USER")),
             QStringList{"00"});
}

KORVEL_TEST_MAIN(TestUser)
#include "tst_user.moc"
