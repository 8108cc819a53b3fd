// Schools that earlier releases' services made, served by this one: the
// fixtures of tests/data/server/schools/ (make-school-fixture.sh) are
// upgraded in place at the service's start, their users log in with their
// passwords, their rows are there and the rights walk holds on them; and a
// school the service cannot upgrade is refused with what brings it on.

#include "core/base/taskresult.h"
#include "data/db/databaseconstants.h"
#include "server/schoolconfig.h"
#include "server/servicepaths.h"
#include "support/cloudschoolfile.h"
#include "support/cloudtestclient.h"
#include "support/roleschool.h"
#include "support/tablerightswalk.h"
#include "support/testregistry.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

namespace {

// The macro is a string literal that the compiler joins with its neighbours. The path starts at
// the test program's folder, so the fixtures are found from whatever folder the test is run.
const QString fixtureFolder = QStringLiteral("/" KORVEL_TEST_SOURCE_DIR "/../data/server/schools/");
// The school's own rows that make-school-fixture.sh writes.
const QString libraryItem = QStringLiteral("{0f1a7e00-0000-4000-8000-000000000930}");
// Pure ASCII, so its number of characters is also the number of bytes that OCTET_LENGTH gives for
// the stored file.
const QString libraryNotation = QStringLiteral(
    "<?xml version=\"1.0\"?><score-partwise version=\"3.1\"><part-list/></score-partwise>");

QString fixturePath(const QString &name)
{
    return QCoreApplication::applicationDirPath() + fixtureFolder + name;
}

// Built from the service's own constants, so the expected messages follow when the schema or the
// content moves on.
QString serviceVersions()
{
    return QStringLiteral("database %1, content %2").arg(programSchemaVersion).arg(bundledContentVersion);
}

// A log that cannot be opened gives an empty text, in which no line is found.
QString serviceLog()
{
    QFile file(TServicePaths::logFile());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestSchoolUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void fixtureIsServed_data();
    void fixtureIsServed();
    void schoolNotUpgradedSaysWhatToRun_data();
    void schoolNotUpgradedSaysWhatToRun();
    void failedUpgradeIsMadeByTheCommand();

private:
    // The rows of the select as the school's administrator reads them.
    static QStringList rows(const RoleSchool &school, const QString &select);
    // The school made now, stopped and marked as made by another release
    // at that content version.
    static bool markAsOtherRelease(RoleSchool &school, int contentVersion);
};

// The select goes through the running service in the administrator's session, not straight to the
// database file. Each row comes back as one string with its columns joined by "|", such as
// "adam|2".
QStringList TestSchoolUpgrade::rows(const RoleSchool &school, const QString &select)
{
    return TableRightsWalk::answerRows(school.sql(school.admin, select));
}

// The service must be down while its school's settings and database are changed from outside, and
// it stays down afterwards: the caller starts it again or runs a command. The made-up digest marks
// the school as coming from another seed.
bool TestSchoolUpgrade::markAsOtherRelease(RoleSchool &school, int contentVersion)
{
    if (!school.stop())
        return false;
    TSchoolConfig config;
    // Read first, so that only the digest changes and the other settings are written back as they
    // were.
    config.read(TServicePaths::schoolSettings(RoleSchool::code));
    config.seedDigest = "0123456789abcdef";
    // The version is changed only when the settings could be written. The exec call answers with
    // an error text, so an empty one means success.
    return config.write(TServicePaths::schoolSettings(RoleSchool::code))
           && CloudSchoolFile(RoleSchool::code)
                  .exec({QStringLiteral("UPDATE G_VERSION SET CONTENT_VERSION_NUM = %1")
                             .arg(contentVersion)})
                  .isEmpty();
}

void TestSchoolUpgrade::fixtureIsServed_data()
{
    QTest::addColumn<QString>("archive");
    QTest::addColumn<int>("contentVersion");
    // The school of release 5.0.0 (content 11412), and the same school
    // made from that release's seed turned back to content 11400, which
    // takes every content package since.
    QTest::newRow("release-5.0.0") << QStringLiteral("content11412.tar.xz") << 11412;
    QTest::newRow("content-11400") << QStringLiteral("content11400.tar.xz") << 11400;
}

void TestSchoolUpgrade::fixtureIsServed()
{
    QFETCH(QString, archive);
    QFETCH(int, contentVersion);
    RoleSchool school;
    // Every user logs in with the password the fixture was made with.
    QVERIFY2(school.startFromFixture(fixturePath(archive)), qPrintable(school.errorText()));
    // Worked out from the service's version, not fixed in the data. With a bundled content of
    // 11412, the first fixture would be served as it is, with neither the log line nor the copy,
    // while the second would still be upgraded. With a later one, both are upgraded.
    const bool upgrade = contentVersion < bundledContentVersion;
    QCOMPARE(serviceLog().contains(QStringLiteral("school DEMO: upgraded to %1").arg(serviceVersions())),
             upgrade);
    const QString copy = TServicePaths::schoolUpgradeCopy(RoleSchool::code);
    QCOMPARE(QFile::exists(copy), upgrade);

    // The versions must be the service's own in either case, whether the upgrade wrote them or the
    // fixture already had them.
    QCOMPARE(rows(school, QStringLiteral("SELECT VERSION_NUM, CONTENT_VERSION_NUM FROM G_VERSION")),
             QStringList{QStringLiteral("%1|%2").arg(programSchemaVersion).arg(bundledContentVersion)});
    // The parentheses keep the commas of the braced list from splitting the macro's arguments.
    // Lists of one string do without them.
    QCOMPARE(rows(school, QStringLiteral("SELECT LOGIN_NAME, USER_ACCESS FROM G_USER ORDER BY 1")),
             (QStringList{"adam|2", "anna|0", "bert|0", "tess|1"}));
    // Anna's practice must come through unchanged. The 10 attempts at level 20101 are also the
    // starting point of the count at the end of this test.
    QCOMPARE(rows(school, QStringLiteral(
                              "SELECT EXTRACT(DAY FROM s.STATS_DATE), s.LEVEL_DEF_NUM, "
                              "s.PRAC_CORRECT, s.PRAC_ATTEMPTED, s.TIME_SPENT_MSECS FROM G_STATS s "
                              "JOIN G_USER u ON u.USER_NUM = s.USER_NUM WHERE u.LOGIN_NAME = "
                              "'anna' ORDER BY 1")),
             (QStringList{"1|20101|7|10|125000", "2|20102|9|12|98000"}));
    QCOMPARE(rows(school, QStringLiteral(
                              "SELECT c.COURSE_NAME, e.ENTRY_TITLE, r.DRILL_ATTEMPTED, "
                              "r.DRILL_CORRECT, u.LOGIN_NAME FROM G_COURSE_USER cu JOIN G_COURSE "
                              "c ON c.COURSE_NUM = cu.COURSE_NUM JOIN G_COURSE_RESULT r ON "
                              "r.COURSE_USER_NUM = cu.COURSE_USER_NUM JOIN G_COURSE_ENTRY e ON "
                              "e.COURSE_NUM = cu.COURSE_NUM AND e.ENTRY_NUM = r.ENTRY_NUM "
                              "JOIN G_USER u ON u.USER_NUM = cu.USER_NUM")),
             QStringList{"Week 1|Intervals|10|8|anna"});
    // Comparing the length in bytes shows that the file's content is there, without fetching the
    // blob itself.
    QCOMPARE(rows(school, QStringLiteral("SELECT f.FILE_NAME, OCTET_LENGTH(d.FILE_BLOB) FROM "
                                         "C_CONTENT_FILE f JOIN C_CONTENT_FILE_DATA d ON d.UUID "
                                         "= f.UUID WHERE f.UUID = '%1'")
                              .arg(libraryItem)),
             QStringList{QStringLiteral("Our Melody.musicxml|%1").arg(libraryNotation.size())});

    // Run on the upgraded school, so that tables and views the upgrade touched are held to the
    // same rights as those of a new school.
    TableRightsWalk walk(school);
    const QStringList differences = walk.differences();
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));

    // A transaction of anna's counts once, also when the program repeats it
    // after the next start: the upgraded school keeps it with its commit.
    const QByteArray increment =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<transaction %1 "
                       "transId=\"000201\">\n <sql bindcount=\"0\"><query>UPDATE V_STATS SET "
                       "PRAC_ATTEMPTED = PRAC_ATTEMPTED + 1 WHERE LEVEL_DEF_NUM = 20101 AND "
                       "USER_NUM = %2</query></sql>\n</transaction>\n")
            .arg(RoleSchool::requestAttributes(school.student, school.student.userNum))
            .arg(school.student.userNum)
            .toUtf8();
    // The answer's body is kept, to be compared with the one the repeated request gets after the
    // next start.
    const QByteArray answer = CloudTestClient(school.port()).post(increment).body;
    QVERIFY2(answer.contains("<transactionResponse"), answer.constData());

    // The copy from before the upgrade stays until the next start.
    QVERIFY(school.stop());
    // Stopping the service must not remove the copy. If there was no upgrade, there is still none.
    QCOMPARE(QFile::exists(copy), upgrade);
    // The school is now at the service's versions, so this start has nothing to upgrade and clears
    // the copy away.
    QVERIFY2(school.service().start(), qPrintable(school.service().errorText()));
    QVERIFY(!QFile::exists(copy));
    QVERIFY(school.login(QStringLiteral("anna"), RoleSchool::studentPassword).userNum > 0);
    // The very same bytes are sent again, with the old session and the same transId. The service
    // must know the transaction from the school's database, as its process is a new one, and give
    // the first answer once more.
    QCOMPARE(CloudTestClient(school.port()).post(increment).body, answer);
    // 10 attempts from the fixture and one from the transaction make 11. Had the repeat been
    // carried out as well, it would be 12.
    QCOMPARE(rows(school, QStringLiteral("SELECT s.PRAC_ATTEMPTED FROM G_STATS s JOIN G_USER u ON "
                                         "u.USER_NUM = s.USER_NUM WHERE u.LOGIN_NAME = 'anna' "
                                         "AND s.LEVEL_DEF_NUM = 20101")),
             QStringList{QStringLiteral("11")});
}

void TestSchoolUpgrade::schoolNotUpgradedSaysWhatToRun_data()
{
    QTest::addColumn<int>("contentVersion");
    QTest::addColumn<QString>("refusal");
    // One content version above the service's own is enough to be refused, although the schema is
    // the same.
    QTest::newRow("newer")
        << bundledContentVersion + 1
        << QStringLiteral("School DEMO (database %1, content %2) is newer than this service "
                          "(%3): serve it with the release of velmora-cloud that upgraded it, "
                          "or restore a backup of it that this release made (velmora-cloud "
                          "restore DEMO FILE).")
               .arg(programSchemaVersion)
               .arg(bundledContentVersion + 1)
               .arg(serviceVersions());
    // Below the content versions that the packages of its schema start from.
    QTest::newRow("failed")
        << 11399
        << QStringLiteral("School DEMO (database %1, content 11399) is older than this service "
                          "(%2) and was not upgraded: the service's log says why, and "
                          "velmora-cloud upgrade-school DEMO, run while no service serves, "
                          "upgrades it.")
               .arg(programSchemaVersion)
               .arg(serviceVersions());
}

// A school is made at the service's versions, then marked as another release's, so that the next
// start meets one it cannot bring to its own versions.
void TestSchoolUpgrade::schoolNotUpgradedSaysWhatToRun()
{
    QFETCH(int, contentVersion);
    QFETCH(QString, refusal);
    RoleSchool school;
    QVERIFY2(school.start(), qPrintable(school.errorText()));
    QVERIFY(markAsOtherRelease(school, contentVersion));
    // The start itself must succeed: one school that cannot be served does not keep the service
    // down. The refusal comes when somebody logs in to that school.
    QVERIFY2(school.service().start(), qPrintable(school.service().errorText()));

    const QDomElement answer = CloudTestClient(school.port())
                                   .startAnswer(RoleSchool::code, QStringLiteral("anna"),
                                                RoleSchool::studentPassword);
    QCOMPARE(answer.tagName(), QStringLiteral("error"));
    QCOMPARE(answer.attribute(QStringLiteral("type")).toInt(), 18);
    // Compared as a whole, because the text carries the versions and the command that the
    // administrator needs.
    QCOMPARE(answer.text(), refusal);
    // A session of the school from before is refused the same way.
    QCOMPARE(school.sql(school.admin, QStringLiteral("SELECT 1 FROM RDB$DATABASE")).text(), refusal);
}

// Runs the upgrade by command twice on the same school: first from a content version that no
// package takes, then from one that the packages do take.
void TestSchoolUpgrade::failedUpgradeIsMadeByTheCommand()
{
    RoleSchool school;
    QVERIFY2(school.start(), qPrintable(school.errorText()));
    // This also stops the service, as the upgrade command has to run while none is serving.
    QVERIFY(markAsOtherRelease(school, 11399));
    QString error;
    const QStringList command{QStringLiteral("upgrade-school"), RoleSchool::code};
    QCOMPARE(school.service().runCommand(command, QByteArray(), &error), 1);
    // The error names the upgrade that failed, with the versions it went from and to. The check
    // after this one looks for the cause in the same text.
    QVERIFY2(error.contains(QStringLiteral("The upgrade of school DEMO from database %1, content "
                                           "11399 to %2 failed.")
                                .arg(programSchemaVersion)
                                .arg(serviceVersions())),
             qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("Content version 11399 specified for database upgrade "
                                           "does not match")),
             qPrintable(error));
    // The copy from before the first attempt is the one kept.
    const QString copy = TServicePaths::schoolUpgradeCopy(RoleSchool::code);
    // A failed upgrade keeps its copy too, so the school from before it remains at hand.
    QVERIFY(QFile::exists(copy));

    // Only the version is raised by one, to 11400, the content version of the older fixture, from
    // which an upgrade is known to work. The same command can then succeed.
    QVERIFY(CloudSchoolFile(RoleSchool::code)
                .exec({QStringLiteral("UPDATE G_VERSION SET CONTENT_VERSION_NUM = 11400")})
                .isEmpty());
    QString output;
    QCOMPARE(school.service().runCommand(command, QByteArray(), &error, &output), 0);
    QCOMPARE(output, QStringLiteral("School DEMO is upgraded.\n"));
    // The command leaves the copy in place even after success. Removing it is left to the next
    // start of the service, as the last check shows.
    QVERIFY(QFile::exists(copy));
    QVERIFY2(school.service().start(), qPrintable(school.service().errorText()));
    // The login shows that the school upgraded by the command is really served, with its users'
    // passwords intact.
    QVERIFY(school.login(QStringLiteral("anna"), RoleSchool::studentPassword).userNum > 0);
    QVERIFY(!QFile::exists(copy));
}

KORVEL_TEST_GUILESS_MAIN(TestSchoolUpgrade)
#include "tst_schoolupgrade.moc"
