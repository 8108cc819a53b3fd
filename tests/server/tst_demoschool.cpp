// The demo school and the client's configuration as velmora-cloud makes
// them: init-demo run again and again, after a seed change and with a set
// password, the logins it prints taken by the running service, and
// configure-client's settings file and local database.

#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/db/resourcesearchpaths.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "server/demoschool.h"
#include "support/cloudserviceprocess.h"
#include "support/cloudtestclient.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QDomDocument>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlQuery>
#include <QTest>

namespace {

// The code expected in the settings file after configureClient. The start documents, the file
// paths and the first line of the printed output spell the same code out below, so a change here
// must be made there too.
const QString demoCode = QStringLiteral("DEMO");
// Handed to init-demo in setPasswordGoesToNewUsers, once while the users exist and once after
// their school is gone, so it must not be a password that a user already has.
const QString demoSetPassword = QStringLiteral("Set-by-Env9");

// Name and password become XML attributes, so both are escaped: an ampersand or a quote in a
// password would otherwise break the document. One arg call fills both places, so a name such as
// "a%2" is not taken for a place marker.
QByteArray demoStartDocument(const QString &loginName, const QString &password)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<start version=\"1023\" school=\"DEMO\" programid=\"1\" userNum=\"-2\" "
                          "sessionId=\"\" loginName=\"%1\" password=\"%2\"/>\n")
        .arg(loginName.toHtmlEscaped(), password.toHtmlEscaped())
        .toUtf8();
}

// Callers judge an answer by the tag name of its root. An empty body gives a null element, whose
// tag name and attributes read as empty text, so their comparisons fail without a crash.
QDomElement answerRoot(const QByteArray &body)
{
    QDomDocument document;
    document.setContent(body);
    return document.documentElement();
}

// Login name to password, as init-demo printed them.
QMap<QString, QString> printedLogins(const QString &output)
{
    // The map sorts by name, so keys() gives ADMIN, STUDENT, TEACHER whatever the order of the
    // printed lines.
    QMap<QString, QString> logins;
    // Matches a line of two blanks, a name, the word password and one value up to the line end.
    // The multiline option lets the anchors work at each line, so "School code: DEMO" is passed
    // over while "  STUDENT  password ab1#" gives STUDENT and ab1#.
    static const QRegularExpression line(QStringLiteral("^  (\\S+)\\s+password (\\S+)$"),
                                         QRegularExpression::MultilineOption);
    auto match = line.globalMatch(output);
    while (match.hasNext()) {
        const QRegularExpressionMatch found = match.next();
        logins.insert(found.captured(1), found.captured(2));
    }
    return logins;
}

// Leaves the group's and others' rights by clearing the owner's, which Qt reports twice: as Owner
// and, for the user running the program, as User. Mode 0600 gives an empty set, 0640 leaves
// ReadGroup. A file that does not exist gives an empty set as well, so callers also open the file
// or check that it exists.
QFileDevice::Permissions otherThanOwner(const QString &path)
{
    return QFileInfo(path).permissions()
           & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
               | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

} // namespace

// The slots run in the order they are declared and build on each other.
// initDemoMakesTheSchoolOnceAndKeepsThePasswords makes the school and fills m_logins; the tests up
// to setPasswordGoesToNewUsers then work on the school the one before left behind. Moving,
// removing or running one of them by itself changes what the next finds.
class TestDemoSchool : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void randomPasswordsAreStrongAndUnambiguous();
    void keptLoginsAreReadLineByLine_data();
    void keptLoginsAreReadLineByLine();
    void initDemoMakesTheSchoolOnceAndKeepsThePasswords();
    void demoUsersGoStraightIn();
    void changedPasswordLastsIntoTheNextRun();
    void schoolOfTheVersionsIsKeptElseRebuilt();
    void setPasswordGoesToNewUsers();
    void configureClientWritesOnlyItsKeys();
    void configureClientRefusesBadArguments_data();
    void configureClientRefusesBadArguments();

private:
    // Runs the statement on the demo school's file while the service is down.
    QVariant queryDemo(const QString &sql);
    bool login(const QString &loginName, const QString &password, int *userNum = nullptr,
               QString *sessionId = nullptr);

    // Declared before m_service, so it is made first and destroyed last: the process object is
    // gone before the home is.
    TemporaryHome m_home;
    CloudServiceProcess m_service;
    // The logins of the first init-demo run. A later test started by its own name finds the map
    // empty, and its loops over the logins then check nothing.
    QMap<QString, QString> m_logins;
};

void TestDemoSchool::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Set before the first local connection, which queryDemo opens.
    TDatabase::setFirebirdEnvironment("");
    initResourceSearchPaths();
    TProgramSettings::instance()->setApplication(1);
}

// Qt Test calls this after each test function and data row, failed ones included. The next test
// therefore starts with the service stopped, as queryDemo needs it, and a test that wants the
// service starts it itself.
void TestDemoSchool::cleanup()
{
    m_service.stop();
}

// Gives the first column of the first row. The value stays invalid when the file does not open,
// the statement fails or no row comes back; it then reads as 0 or empty text, so a comparison with
// 3 or with a name fails. An UPDATE with RETURNING goes the same way and hands back the value it
// stored.
QVariant TestDemoSchool::queryDemo(const QString &sql)
{
    const QString connection = QStringLiteral("demo-school");
    QVariant value;
    {
        // The handle lives in this block so that it is gone before removeDatabase. Qt wants no
        // handle of a connection left when the connection is removed.
        QSqlDatabase db;
        TDatabase::addLocalConnection(db, connection, QString(),
                                      TProgramSettings::dataDir()
                                          + QStringLiteral("/cloud-service/schools/DEMO/school.fdb"),
                                      firebirdAdminUser, TDatabase::firebirdAdminPassword());
        if (db.open()) {
            // The query ends its transaction before the file is let go, so
            // that the service can open it.
            {
                QSqlQuery query(db);
                if (query.exec(sql) && query.next())
                    value = query.value(0);
            }
            db.close();
        }
    }
    // Frees the name, so that the next call can add a connection under it again.
    QSqlDatabase::removeDatabase(connection);
    return value;
}

// A login counts as taken when the answer's root is startResponse. The number and the session are
// written for a refused login too, as 0 and empty text if the answer lacks them, so callers look
// at the returned value first.
bool TestDemoSchool::login(const QString &loginName, const QString &password, int *userNum,
                           QString *sessionId)
{
    const QDomElement root = answerRoot(
        CloudTestClient(m_service.port()).post(demoStartDocument(loginName, password)).body);
    if (userNum)
        *userNum = root.attribute(QStringLiteral("userNum")).toInt();
    if (sessionId)
        *sessionId = root.attribute(QStringLiteral("sessionId"));
    return root.tagName() == QLatin1String("startResponse");
}

void TestDemoSchool::randomPasswordsAreStrongAndUnambiguous()
{
    // The strictest rules a school can set.
    TProgramSettings rules;
    // Set on an object of its own, so the rules do not reach the instance that the other tests
    // use.
    rules.databaseCloud = true;
    rules.PWS_LENGTH = 8;
    rules.PWS_NUMBERS = true;
    rules.PWS_UPPERLOWER = true;
    rules.PWS_PUNCTUATION = true;
    // The blank is in the set for another reason than looks: kept logins are split at blanks, and
    // a line of three fields gives no login, so a password with a blank in it could not be read
    // back.
    static const QRegularExpression lookAlikes(QStringLiteral("[0O1lI ]"));
    QSet<QString> seen;
    for (int i = 0; i < 500; ++i) {
        const QString password = TDemoSchool::randomPassword();
        QCOMPARE(password.size(), TDemoSchool::passwordLength);
        QVERIFY2(TUser::passwordProblems(password, rules).isEmpty(), qPrintable(password));
        QVERIFY2(!lookAlikes.match(password).hasMatch(), qPrintable(password));
        seen.insert(password);
    }
    // The set drops duplicates, so a size of 500 means that no two of the 500 passwords were
    // equal.
    QCOMPARE(seen.size(), 500);
}

void TestDemoSchool::keptLoginsAreReadLineByLine_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("logins");
    // Expected logins are written as name=password and sorted by name, the order in which the map
    // hands them out.
    QTest::newRow("as written") << QByteArray("STUDENT ab1#\nTEACHER cd2#\n")
                                << QStringList{"STUDENT=ab1#", "TEACHER=cd2#"};
    QTest::newRow("tabs and spaces") << QByteArray("STUDENT\t ab1# \r\n")
                                     << QStringList{"STUDENT=ab1#"};
    // A name followed by nothing but blanks has no password and must not become a login with an
    // empty one.
    QTest::newRow("name and a tab") << QByteArray("STUDENT \t\n") << QStringList();
    QTest::newRow("three fields") << QByteArray("STUDENT ab1# extra\n") << QStringList();
    // The length is given because a QByteArray made from a plain literal ends at the first zero
    // byte. The 14 bytes are STUDENT with 7, a blank, a tab, the zero byte and the 4 of ab1#. The
    // text behind the zero byte must not be read as the password.
    QTest::newRow("ends at a zero byte") << QByteArray("STUDENT \t\0ab1#\n", 14)
                                         << QStringList();
}

void TestDemoSchool::keptLoginsAreReadLineByLine()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, logins);
    const QMap<QString, QString> read = TDemoSchool::parseLogins(text);
    QStringList pairs;
    for (auto login = read.cbegin(); login != read.cend(); ++login)
        pairs.append(login.key() + QLatin1Char('=') + login.value());
    QCOMPARE(pairs, logins);
}

void TestDemoSchool::initDemoMakesTheSchoolOnceAndKeepsThePasswords()
{
    QString output;
    QVERIFY(m_service.initDemo(QString(), &output));
    QVERIFY2(output.startsWith(QStringLiteral("School code: DEMO\n")), qPrintable(output));
    m_logins = printedLogins(output);
    // Comparing the whole list of names also fails on a fourth user, not just on a missing one.
    QCOMPARE(QStringList(m_logins.keys()), (QStringList{"ADMIN", "STUDENT", "TEACHER"}));
    QVERIFY(m_logins.value(QStringLiteral("STUDENT")) != m_logins.value(QStringLiteral("TEACHER")));

    const QString file = TDemoSchool::loginsFile();
    QCOMPARE(otherThanOwner(file), QFileDevice::Permissions());
    QFile kept(file);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    const QString keptText = QString::fromUtf8(kept.readAll());
    // Each line must be name, one blank, password and a line end, the form that the first row of
    // keptLoginsAreReadLineByLine has parseLogins read.
    for (auto login = m_logins.cbegin(); login != m_logins.cend(); ++login)
        QVERIFY(keptText.contains(login.key() + QLatin1Char(' ') + login.value() + '\n'));

    // Again: nothing new, the same passwords.
    QString again;
    QVERIFY(m_service.initDemo(QString(), &again));
    // The whole output is compared, not just the logins, so a second run may not even report
    // something as new.
    QCOMPARE(again, output);
    QCOMPARE(queryDemo(QStringLiteral("SELECT COUNT(*) FROM G_USER")).toInt(), 3);
    // The inner SELECT sorts by access so that LIST joins the users in a fixed order: 0 for
    // STUDENT, 1 for TEACHER, 3 for ADMIN, all in class 1000000.
    QCOMPARE(queryDemo(QStringLiteral("SELECT LIST(LOGIN_NAME || ':' || USER_ACCESS || ':' || "
                                      "CLASS_NUM, ' ') FROM (SELECT * FROM G_USER ORDER BY "
                                      "USER_ACCESS)"))
                 .toString(),
             QStringLiteral("STUDENT:0:1000000 TEACHER:1:1000000 ADMIN:3:1000000"));
}

void TestDemoSchool::demoUsersGoStraightIn()
{
    // Asked before the service starts, because queryDemo opens the school's file itself. A single
    // user with one of the three flags set brings the count down to 2.
    QCOMPARE(queryDemo(QStringLiteral("SELECT COUNT(*) FROM G_USER WHERE SHOW_LICENSE = 0 AND "
                                      "SHOW_PRIVACY_POLICY = 0 AND MUST_CHANGE_PASSWORD = 0"))
                 .toInt(),
             3);
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));
    // The loop variable hides the method of the same name, so the call needs this->.
    for (auto login = m_logins.cbegin(); login != m_logins.cend(); ++login)
        QVERIFY2(this->login(login.key(), login.value()), qPrintable(login.key()));
    // The teacher's password is a valid one, just not the student's, so its refusal shows that a
    // password is checked against the user who logs in.
    QVERIFY(!login(QStringLiteral("STUDENT"), m_logins.value(QStringLiteral("TEACHER"))));
}

void TestDemoSchool::changedPasswordLastsIntoTheNextRun()
{
    const QString student = QStringLiteral("STUDENT");
    const QString changed = QStringLiteral("Changed-Pw7x");
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));
    int userNum = 0;
    QString sessionId;
    // The change request below must carry the user number and session of a login that was taken,
    // so both are fetched here.
    QVERIFY(login(student, m_logins.value(student), &userNum, &sessionId));
    // The first arg call puts the number into %1. The second fills %2 to %4 in one go, so a
    // percent sign in a password is not read as another place marker.
    const QString request =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<changepassword "
                       "version=\"1023\" school=\"DEMO\" programid=\"1\" userNum=\"%1\" "
                       "sessionId=\"%2\" password=\"%3\" newpassword=\"%4\"/>\n")
            .arg(userNum)
            .arg(sessionId, m_logins.value(student), changed);
    QCOMPARE(answerRoot(CloudTestClient(m_service.port()).post(request.toUtf8()).body).tagName(),
             QStringLiteral("changepasswordResponse"));
    QVERIFY(m_service.stop());

    // The next run of the script: init-demo, then the service again.
    QVERIFY(m_service.initDemo());
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));
    QVERIFY(login(student, changed));
    // The old password must fail as well: init-demo has to leave the stored user alone, not put
    // the first password back.
    QVERIFY(!login(student, m_logins.value(student)));
}

void TestDemoSchool::schoolOfTheVersionsIsKeptElseRebuilt()
{
    // Another build's seed carries another digest: the school of the same
    // versions is served and kept.
    const QString settings = TProgramSettings::dataDir()
                             + QStringLiteral("/cloud-service/schools/DEMO/school.ini");
    const QString digestKey = QStringLiteral("school/seed_sha256");
    const QString className =
        QStringLiteral("SELECT CLASS_NAME FROM G_CLASS WHERE CLASS_NUM = 1000000");
    // Marks the database. The name 'Kept' is still there later if the file was kept, and gone if
    // the school was made again from the seed.
    QCOMPARE(queryDemo(QStringLiteral("UPDATE G_CLASS SET CLASS_NAME = 'Kept' WHERE CLASS_NUM = "
                                      "1000000 RETURNING CLASS_NAME"))
                 .toString(),
             QStringLiteral("Kept"));
    {
        // The block ends the object, and with it the change is written to the file before
        // init-demo runs. The check for the key comes first, since writing one that the service
        // does not use would prove nothing.
        QSettings ini(settings, QSettings::IniFormat);
        QVERIFY(ini.contains(digestKey));
        ini.setValue(digestKey, QStringLiteral("0123"));
    }
    QString output;
    QVERIFY(m_service.initDemo(QString(), &output));
    // The student's password was changed in the test before, yet the printed logins are still the
    // first ones: what is printed does not follow later changes in the school.
    QCOMPARE(printedLogins(output), m_logins);
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));
    QVERIFY(login(QStringLiteral("TEACHER"), m_logins.value(QStringLiteral("TEACHER"))));
    QVERIFY(m_service.stop());
    QCOMPARE(queryDemo(className).toString(), QStringLiteral("Kept"));

    // One that no package brings on is made again, with the same logins.
    {
        // Written again, so that this half does not depend on whether the run above put its own
        // digest back. Now the content version differs too, and that is what must lead to a new
        // school.
        QSettings ini(settings, QSettings::IniFormat);
        ini.setValue(digestKey, QStringLiteral("0123"));
    }
    QVERIFY(queryDemo(QStringLiteral("UPDATE G_VERSION SET CONTENT_VERSION_NUM = 11399 "
                                     "RETURNING CONTENT_VERSION_NUM"))
                .isValid());
    QVERIFY(m_service.initDemo(QString(), &output));
    QCOMPARE(printedLogins(output), m_logins);
    QCOMPARE(queryDemo(QStringLiteral("SELECT CONTENT_VERSION_NUM FROM G_VERSION")).toInt(),
             bundledContentVersion);
    // The seed's own name in place of 'Kept' shows that the database is a new one and not the old
    // one with its version number raised.
    QCOMPARE(queryDemo(className).toString(), QStringLiteral("School Class"));
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));
    // This includes the student, whose changed password went with the old database: the new school
    // takes the first logins again.
    for (auto login = m_logins.cbegin(); login != m_logins.cend(); ++login)
        QVERIFY2(this->login(login.key(), login.value()), qPrintable(login.key()));
}

void TestDemoSchool::setPasswordGoesToNewUsers()
{
    // Users already there keep theirs.
    QString output;
    QVERIFY(m_service.initDemo(demoSetPassword, &output));
    QCOMPARE(printedLogins(output), m_logins);

    // A school made afresh gives the set password to all three.
    QVERIFY(QDir(TProgramSettings::dataDir() + QStringLiteral("/cloud-service/schools/DEMO"))
                .removeRecursively());
    // The logins file has to go with the school, as the test before saw a school made again with
    // its old logins. From here on m_logins no longer fits the school, and the tests that follow
    // do not read it.
    QVERIFY(QFile::remove(TDemoSchool::loginsFile()));
    QVERIFY(m_service.initDemo(demoSetPassword, &output));
    const QMap<QString, QString> logins = printedLogins(output);
    // Checked before the loop, which would pass on an empty map.
    QCOMPARE(logins.size(), 3);
    for (const QString &password : logins)
        QCOMPARE(password, demoSetPassword);
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));
    QVERIFY(login(QStringLiteral("ADMIN"), demoSetPassword));
}

void TestDemoSchool::configureClientWritesOnlyItsKeys()
{
    const TProgramSettings *settings = TProgramSettings::instance();
    const QString database = TProgramSettings::localDatabaseFilePath();
    // Must hold before configure-client runs, or the check below that the database exists would
    // say nothing about the command.
    QVERIFY(!QFile::exists(database));
    {
        // One key that the command has to replace and one that it has to leave alone. The block
        // ends the object so that both are in the file before the command reads it.
        QSettings ini(settings->userIniFilePath(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("database/cloudHost"), QStringLiteral("example.com"));
        ini.setValue(QStringLiteral("sound/midi_volume"), 77);
    }
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));
    QVERIFY(m_service.configureClient());
    const int port = m_service.port();
    {
        QSettings ini(settings->userIniFilePath(), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("database/cloudHost")).toString(),
                 QStringLiteral("127.0.0.1:%1").arg(port));
        QCOMPARE(ini.value(QStringLiteral("database/cloudV2UseSSL")).toBool(), false);
        QCOMPARE(ini.value(QStringLiteral("database/cloudSchool")).toString(), demoCode);
        QCOMPARE(ini.value(QStringLiteral("program/cloud_servers")).toString(),
                 QStringLiteral("//127.0.0.1:%1/httpibase/").arg(port));
        QCOMPARE(ini.value(QStringLiteral("program/programRunOnce")).toBool(), true);
        QCOMPARE(ini.value(QStringLiteral("sound/midi_volume")).toInt(), 77);
    }
    // The program's own reading of the file.
    TProgramSettings read;
    read.setApplication(1);
    read.readIni();
    // The file holds the address without a scheme, starting at the two slashes. The https in front
    // comes from the program's reading, so both forms are checked.
    QCOMPARE(read.cloudHostUrl, QStringLiteral("https://127.0.0.1:%1/httpibase/").arg(port));
    QVERIFY(!read.cloudV2UseSSL);
    QCOMPARE(read.cloudSchool, demoCode);
    QVERIFY(read.programRunOnce);

    // The local database is the program's seed, kept once there.
    QVERIFY(QFile::exists(database));
    QCOMPARE(otherThanOwner(database), QFileDevice::Permissions());
    const QDateTime made = QFileInfo(database).lastModified();
    // The second run names another port and school: the settings must follow, while an unchanged
    // time of last change shows that the database was not written again.
    QCOMPARE(m_service.runCommand({QStringLiteral("configure-client"), QStringLiteral("--port"),
                                   QStringLiteral("9"), QStringLiteral("--school"),
                                   QStringLiteral("OTHER")}),
             0);
    QCOMPARE(QFileInfo(database).lastModified(), made);
    QSettings ini(settings->userIniFilePath(), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("database/cloudSchool")).toString(), QStringLiteral("OTHER"));
}

void TestDemoSchool::configureClientRefusesBadArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no port") << QStringList{};
    // 0 and 65536 lie just outside the ports 1 to 65535, one on each side.
    QTest::newRow("port 0") << QStringList{"--port", "0"};
    QTest::newRow("port too high") << QStringList{"--port", "65536"};
    // Must be refused whole, not read as 80 with the letter dropped.
    QTest::newRow("port not a number") << QStringList{"--port", "80a"};
    QTest::newRow("school with a path") << QStringList{"--port", "8061", "--school", "../x"};
    QTest::newRow("school with a line end") << QStringList{"--port", "8061", "--school", "A\nB"};
    // Has a row of its own because a pattern closed with a dollar sign also matches just before a
    // last line end. Such a check would refuse the row above and still let this one through.
    QTest::newRow("school ending in a line end")
        << QStringList{"--port", "8061", "--school", "A\n"};
}

void TestDemoSchool::configureClientRefusesBadArguments()
{
    QFETCH(QStringList, arguments);
    const QString iniPath = TProgramSettings::instance()->userIniFilePath();
    // The test before leaves a settings file. Without this the last check could not tell a file
    // that was there already from one written by the refused command.
    QFile::remove(iniPath);
    QString errorText;
    // Refused arguments end with exit code 1, where the accepted call in the test before gives 0.
    QCOMPARE(m_service.runCommand(QStringList{QStringLiteral("configure-client")} + arguments,
                                  QByteArray(), &errorText),
             1);
    QVERIFY(errorText.contains(QStringLiteral("Usage")));
    QVERIFY(!QFile::exists(iniPath));
}

// The class with Q_OBJECT stands in a source file and not in a header, so moc's output is included
// below, after the class.
KORVEL_TEST_GUILESS_MAIN(TestDemoSchool)
#include "tst_demoschool.moc"
