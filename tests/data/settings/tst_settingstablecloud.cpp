// The school's settings row written by two administrators at once through
// the loopback cloud service, each in a session of its own: different
// settings changed by each both stay, and a setting the other changed
// since it was read is not written over, the save refused with its
// message.
#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/dbtransaction.h"
#include "data/db/resourcesearchpaths.h"
#include "data/settings/programsettings.h"
#include "support/cloudserviceprocess.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QTest>

namespace {

const QString settingsSchool = QStringLiteral("DEMO");
const QString settingsKey = QStringLiteral("Demo-Key4u7");
const QString firstAdministrator = QStringLiteral("ADMIN");
const QString secondAdministrator = QStringLiteral("ADMIN2");
constexpr int administratorAccess = 3;

} // namespace

class TestSettingsTableCloud : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void twoAdministratorsKeepBothChanges();

private:
    // A session of its own for the login, under the connection's name.
    QSqlDatabase openAs(const QString &connection, const QString &loginName);
    // Reads the row, as the settings form's session does when it opens.
    static bool read(TProgramSettings &settings, const QSqlDatabase &database);
    // Writes the changed settings in one transaction, as the form's save.
    static bool save(TProgramSettings &settings, const QSqlDatabase &database,
                     TTaskResult &result);

    TemporaryHome m_home;
    CloudServiceProcess m_service;
};

void TestSettingsTableCloud::initTestCase()
{
    QVERIFY(m_home.isValid());
    TDatabase::setFirebirdEnvironment("");
    initResourceSearchPaths();
    QVERIFY(m_service.initDemo(settingsKey));
    QVERIFY(m_service.addUser(settingsSchool, secondAdministrator, administratorAccess,
                              settingsKey));
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));
    TProgramSettings::instance()->databaseCloud = true;
}

void TestSettingsTableCloud::cleanupTestCase()
{
    for (const QString &name : QSqlDatabase::connectionNames()) {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    if (m_service.isRunning())
        QVERIFY(m_service.stop());
}

QSqlDatabase TestSettingsTableCloud::openAs(const QString &connection, const QString &loginName)
{
    QSqlDatabase database;
    TDatabase::addCloudConnection(database, connection, settingsSchool, loginName, settingsKey,
                                  1, false,
                                  QStringLiteral("//127.0.0.1:%1/httpibase/").arg(m_service.port()));
    if (!database.open())
        qWarning("%s: %s", qPrintable(loginName), qPrintable(database.lastError().text()));
    return database;
}

bool TestSettingsTableCloud::read(TProgramSettings &settings, const QSqlDatabase &database)
{
    TTaskResult result;
    if (settings.readDatabaseSettings(result, database))
        return true;
    qWarning("%s", qPrintable(result.fullText()));
    return false;
}

bool TestSettingsTableCloud::save(TProgramSettings &settings, const QSqlDatabase &database,
                                  TTaskResult &result)
{
    TDbTransaction transaction(database);
    if (!settings.writeDatabaseSettings(result, database))
        return false;
    if (transaction.commit(result))
        return true;
    settings.databaseWriteRolledBack();
    return false;
}

void TestSettingsTableCloud::twoAdministratorsKeepBothChanges()
{
    const QSqlDatabase first = openAs(QStringLiteral("first"), firstAdministrator);
    const QSqlDatabase second = openAs(QStringLiteral("second"), secondAdministrator);
    QVERIFY(first.isOpen() && second.isOpen());

    TProgramSettings firstSettings;
    firstSettings.setApplication(1);
    TProgramSettings secondSettings = firstSettings;
    QVERIFY(read(firstSettings, first));
    QVERIFY(read(secondSettings, second));
    const int length = firstSettings.PWS_LENGTH;

    // Each changes a setting of its own, one after the other.
    TTaskResult result;
    firstSettings.PWS_LENGTH = length + 3;
    QVERIFY2(save(firstSettings, first, result), qPrintable(result.fullText()));
    secondSettings.LANG_CHOPRO = !secondSettings.LANG_CHOPRO;
    QVERIFY2(save(secondSettings, second, result), qPrintable(result.fullText()));

    TProgramSettings fresh = firstSettings;
    QVERIFY(read(fresh, first));
    QCOMPARE(fresh.PWS_LENGTH, length + 3);
    QCOMPARE(fresh.LANG_CHOPRO, secondSettings.LANG_CHOPRO);

    // The second now changes the setting the first changed after it read
    // the row: refused, nothing of its save written.
    const bool friendly = secondSettings.USER_LOGIN_FRIENDLY;
    secondSettings.PWS_LENGTH = length + 1;
    secondSettings.USER_LOGIN_FRIENDLY = !friendly;
    QVERIFY(!save(secondSettings, second, result));
    QCOMPARE(result.message(),
             QStringLiteral("Another administrator changed some of these settings after you "
                            "opened them, so your changes were not saved. Saving again replaces "
                            "their changes with yours."));
    QVERIFY(read(fresh, first));
    QCOMPARE(fresh.PWS_LENGTH, length + 3);
    QCOMPARE(fresh.USER_LOGIN_FRIENDLY, friendly);
    // Its settings now hold the first's: saved again, knowingly, it is
    // written.
    QCOMPARE(secondSettings.PWS_LENGTH, length + 3);
    secondSettings.PWS_LENGTH = length + 1;
    QVERIFY2(save(secondSettings, second, result), qPrintable(result.fullText()));
    QVERIFY(read(fresh, first));
    QCOMPARE(fresh.PWS_LENGTH, length + 1);
}

KORVEL_TEST_MAIN(TestSettingsTableCloud)

#include "tst_settingstablecloud.moc"
