/*
 * Checks version parsing, the user agent text and the application table. Version and settings are
 * singletons shared by the process, so the slots that use them destroy the instance afterwards and
 * the next instance() call starts afresh. The user agent depends on both: the application has to
 * be set and the version parsed before it is first asked for.
 */
#include "core/base/programversion.h"
#include "data/settings/programsettings.h"
#include "support/testregistry.h"

#include <QSysInfo>
#include <QTest>

class TestProgramVersion : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void buildVersion();
    void userAgentIsCached();
    void applicationTable();
};

void TestProgramVersion::parse_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QList<int>>("numbers");
    QTest::newRow("5.0") << QStringLiteral("5.0") << QList<int>({5, 0, 0, 0});
    // Blanks are trimmed, x counts as 0 and the fifth part is dropped, giving 5, 1, 0, 7.
    QTest::newRow("messy") << QStringLiteral("5. 1 .x.7.9") << QList<int>({5, 1, 0, 7});
    QTest::newRow("empty") << QString() << QList<int>({0, 0, 0, 0});
}

void TestProgramVersion::parse()
{
    QFETCH(QString, version);
    QFETCH(QList<int>, numbers);
    TProgramVersion *record = TProgramVersion::instance();
    record->parseVersion(version);
    // A bare pointer to four numbers, so they are compared before the instance is destroyed.
    const int *parsed = record->versionNumbers();
    QCOMPARE(QList<int>({parsed[0], parsed[1], parsed[2], parsed[3]}), numbers);
    TProgramVersion::destroyInstance();
}

void TestProgramVersion::buildVersion()
{
    // Without a parseVersion() call the numbers come from the build; a new major version needs a
    // change here.
    QCOMPARE(TProgramVersion::instance()->versionNumbers()[0], 5);
    QVERIFY(!TProgramVersion::instance()->copyright().isEmpty());
    TProgramVersion::destroyInstance();
}

void TestProgramVersion::userAgentIsCached()
{
    TProgramSettings::instance()->setApplication(1);
    TProgramVersion *record = TProgramVersion::instance();
    record->parseVersion(QStringLiteral("5.0.3"));
    const QString agent = record->userAgent();
    QCOMPARE(agent, QStringLiteral("VelmoraCloud/5.0.3 (%1)").arg(QSysInfo::prettyProductName()));
    TProgramSettings::instance()->setApplication(2);
    // The text was fixed by the first call, so switching the application afterwards has no effect
    // on it.
    QCOMPARE(record->userAgent(), agent);
    TProgramVersion::destroyInstance();

    // An empty version leaves nothing between "Cloud/" and the blank.
    TProgramSettings::instance()->setApplication(1);
    // The old record is gone, and its cached text with it, so this one builds the text anew.
    TProgramVersion *empty = TProgramVersion::instance();
    empty->parseVersion(QString());
    QCOMPARE(empty->userAgent(),
             QStringLiteral("VelmoraCloud/ (%1)").arg(QSysInfo::prettyProductName()));
    TProgramVersion::destroyInstance();
    TProgramSettings::destroyInstances();
}

void TestProgramVersion::applicationTable()
{
    QCOMPARE(TProgramSettings::appNameOf(0), QStringLiteral("KorvelAdmin"));
    QCOMPARE(TProgramSettings::appNameOf(1), QStringLiteral("Velmora"));
    QCOMPARE(TProgramSettings::appNameOf(4), QStringLiteral("WebApp"));
    // Indexes run from 0 to 4; the neighbours on both sides give empty text instead of reading
    // outside the table.
    QVERIFY(TProgramSettings::appNameOf(-1).isEmpty());
    QVERIFY(TProgramSettings::appNameOf(5).isEmpty());
    // A separate object, not the shared instance. It has no application name until
    // setApplication() is called.
    TProgramSettings settings;
    QVERIFY(settings.appName().isEmpty());
    settings.setApplication(0);
    QVERIFY(settings.isAdminApp());
    QVERIFY(settings.databaseCloud && !settings.databaseRemote);
    QCOMPARE(settings.SECURITY_LEVEL, 2);
    QVERIFY(!settings.USER_LOGIN_FRIENDLY);
}

KORVEL_TEST_GUILESS_MAIN(TestProgramVersion)
#include "tst_programversion.moc"
