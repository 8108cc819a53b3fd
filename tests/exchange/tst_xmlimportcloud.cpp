/*
 * Imports files through a cloud connection to a service on the local machine and checks that the
 * outcome matches what a local import or a replacement should leave. One RoleSchool is started
 * before the first test and serves them all, so rows written by one test are still there for the
 * next. The dictionary test runs the same file on a local SeedDatabase and over the cloud, and
 * compares rows by name because their keys are drawn anew. The replacement test prepares its rows
 * as the program, imports under one role's login and reads the result through the administrator's
 * connection.
 */
#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/settings/programsettings.h"
#include "exchange/xmlimportentries.h"
#include "support/messageboxrecorder.h"
#include "support/roleschool.h"
#include "support/seeddatabase.h"
#include "support/tablerows.h"
#include "support/testregistry.h"

#include <QFile>
#include <QSqlError>
#include <QTemporaryDir>
#include <QTest>

// A dictionary document imported by a teacher through the loopback cloud
// service: the school's database receives the rows a local import writes,
// and a document that fails leaves it as it was. A syllabus replacement
// under the service's rights: a teacher's and an administrator's move a
// student's results to the new levels, through the replacement, which
// alone may move another user's results.
class TestXmlImportCloud : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once before the first test and cleanupTestCase once after the
    // last.
    void initTestCase();
    void cleanupTestCase();
    void teacherImportsAsLocally();
    void replacementUnderTheRoles_data();
    void replacementUnderTheRoles();

private:
    RoleSchool m_school;
    // A copy of the process-wide settings, taken in initTestCase and put back in cleanupTestCase.
    TProgramSettings m_savedSettings;
};

namespace {

const QString cloudConnection = QStringLiteral("xmlImportCloud");

// Keys from 1000000 up are the file's own and tie its elements together, while the small ones,
// such as chord 1 and scale 9 in the last relation, name built-in rows. The chord's major context
// is 0 in the file and is expected as NULL in the table.
const QByteArray dictionary =
    "<KorvelSyllabus DBVersion=\"114\">"
    "<C_CHORD CHORD_NUM=\"1000004\" CHORD_NAME=\"Sus Nine\" NOTES_MP=\"CFGD\" "
    "DEFAULT_CONTEXT_MAJOR=\"0\" DEFAULT_CONTEXT_MINOR=\"8\">"
    "<C_CHORD_CONTEXT_L CHORD_NUM=\"1000004\" CHORD_CONTEXT_NUM=\"8\" NON_STANDARD=\"0\"/></C_CHORD>"
    "<C_SCALE SCALE_NUM=\"1000006\" SCALE_NAME=\"Bebop Six\" NOTES_MP=\"CDEFGG#AB>C\">"
    "<C_SCALE_HOMEKEYS SCALE_NUM=\"1000006\" SOURCE_SCALE_NUM=\"1\" DEGREE=\"5\"/></C_SCALE>"
    "<C_CHORDSCALE_RELATION CHORD_NUM=\"1000004\" SCALE_NUM=\"1000006\"/>"
    "<C_CHORDSCALE_RELATION CHORD_NUM=\"1\" SCALE_NUM=\"9\"/>"
    "</KorvelSyllabus>";
// The scale goes in before the relation to a chord the file lacks fails.
const QByteArray failing =
    "<KorvelSyllabus DBVersion=\"114\">"
    "<C_SCALE SCALE_NUM=\"1000007\" SCALE_NAME=\"Lost Scale\" NOTES_MP=\"CDE\"/>"
    "<C_CHORDSCALE_RELATION CHORD_NUM=\"1000044\" SCALE_NUM=\"1000007\"/>"
    "</KorvelSyllabus>";

// What the import wrote, without the keys the generators drew.
QStringList importedRows(const QSqlDatabase &database)
{
    // The first three entries count named rows through joins, so each is 1 only if the child rows
    // received the same new key as their parent. The fourth is the total of the five tables, which
    // also includes the rows that were there before.
    QStringList rows;
    rows << QString::number(firstNumberOf(database, "SELECT COUNT(*) FROM C_CHORD C JOIN C_CHORD_CONTEXT_L X "
                                                    "ON X.CHORD_NUM = C.CHORD_NUM WHERE C.CHORD_NAME = 'Sus Nine' "
                                                    "AND C.DEFAULT_CONTEXT_MAJOR IS NULL AND X.CHORD_CONTEXT_NUM = 8"))
         << QString::number(firstNumberOf(database, "SELECT COUNT(*) FROM C_SCALE S JOIN C_SCALE_HOMEKEYS H "
                                                    "ON H.SCALE_NUM = S.SCALE_NUM WHERE S.SCALE_NAME = 'Bebop Six' "
                                                    "AND H.DEGREE = 5"))
         << QString::number(firstNumberOf(database, "SELECT COUNT(*) FROM C_CHORDSCALE_RELATION R "
                                                    "JOIN C_CHORD C ON C.CHORD_NUM = R.CHORD_NUM "
                                                    "JOIN C_SCALE S ON S.SCALE_NUM = R.SCALE_NUM "
                                                    "WHERE C.CHORD_NAME = 'Sus Nine' AND S.SCALE_NAME = 'Bebop Six'"))
         << QString::number(rowCountOf(database, {"C_CHORD", "C_CHORD_CONTEXT_L", "C_SCALE",
                                                  "C_SCALE_HOMEKEYS", "C_CHORDSCALE_RELATION"}));
    return rows;
}

// Returns an empty string when the file could not be opened or written in full. The name is a
// parameter, so several files can lie in one folder.
QString writeFile(const QTemporaryDir &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

} // namespace

void TestXmlImportCloud::initTestCase()
{
    // Copied before the lines below change the settings.
    m_savedSettings = *TProgramSettings::instance();
    QVERIFY2(m_school.start(), qPrintable(m_school.errorText()));
    TProgramSettings *settings = TProgramSettings::instance();
    settings->setApplication(1);
    settings->databaseCloud = true;
    settings->cloudHasLtiData = false;
}

void TestXmlImportCloud::cleanupTestCase()
{
    // The connection exists only if the dictionary test got as far as adding it.
    if (QSqlDatabase::contains(cloudConnection)) {
        // The false keeps Qt from opening the connection just to close it. The temporary handle is
        // gone before removeDatabase, which warns about handles still in use.
        QSqlDatabase::database(cloudConnection, false).close();
        QSqlDatabase::removeDatabase(cloudConnection);
    }
    TProgramSettings::setInstance(m_savedSettings);
    // The service may not be running if its start failed, and then there is nothing to stop.
    if (m_school.service().isRunning())
        QVERIFY(m_school.stop());
}

void TestXmlImportCloud::teacherImportsAsLocally()
{
    QTemporaryDir folder;
    const QString good = writeFile(folder, "dictionary.xml", dictionary);
    const QString bad = writeFile(folder, "failing.xml", failing);
    QVERIFY(!good.isEmpty() && !bad.isEmpty());

    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // Taken before the import, so that the growth of the tables can be worked out below.
    const QStringList seedRows = importedRows(seed.database());
    int importedKey = 0;
    QCOMPARE(ImportSyllabusFile(seed.database(), good, importedKey, nullptr), QString());
    const QStringList local = importedRows(seed.database());
    // The local result is checked by itself first; otherwise two imports that both wrote nothing
    // would agree.
    QCOMPARE(local.mid(0, 3), QStringList({"1", "1", "1"}));

    QSqlDatabase cloud;
    TDatabase::addCloudConnection(cloud, cloudConnection, RoleSchool::code, QStringLiteral("tess"),
                                  RoleSchool::teacherPassword, 1, false,
                                  QStringLiteral("//127.0.0.1:%1/httpibase/").arg(m_school.port()));
    QVERIFY2(cloud.open(), qPrintable(cloud.lastError().text()));
    const QStringList before = importedRows(cloud);
    QCOMPARE(ImportSyllabusFile(cloud, good, importedKey, nullptr), QString());
    const QStringList after = importedRows(cloud);
    QCOMPARE(after.mid(0, 3), local.mid(0, 3));
    // The same number of rows came in as locally.
    QCOMPARE(after.at(3).toInt() - before.at(3).toInt(),
             local.at(3).toInt() - seedRows.at(3).toInt());

    // Only the end is compared, which names the element and the key 1000044 that neither the file
    // nor the database has.
    QVERIFY(ImportSyllabusFile(cloud, bad, importedKey, nullptr)
                .endsWith("Element 'C_CHORDSCALE_RELATION' (line 1), attribute 'CHORD_NUM': 1000044 names no "
            "row that the file or this installation holds."));
    QCOMPARE(importedKey, -1);
    // Equal to the state after the good import, so the scale written before the failing relation
    // was rolled back over the cloud connection too.
    QCOMPARE(importedRows(cloud), after);
    QCOMPARE(firstNumberOf(cloud, "SELECT COUNT(*) FROM C_SCALE WHERE SCALE_NAME = 'Lost Scale'"), 0);
}

// Each role has its own syllabus key and practice date, because both rows run against the same
// school and would otherwise meet each other's data.
void TestXmlImportCloud::replacementUnderTheRoles_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("syllabus");
    QTest::addColumn<QString>("date");

    QTest::newRow("administrator") << "adam" << RoleSchool::adminPassword << 1000500
                                   << "2026-02-02";
    QTest::newRow("teacher") << "tess" << RoleSchool::teacherPassword << 1000600
                             << "2026-02-03";
}

void TestXmlImportCloud::replacementUnderTheRoles()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(int, syllabus);
    QFETCH(QString, date);

    const QString adminConnection = QStringLiteral("xmlImportCloudAdmin");
    const QString roleConnection = QStringLiteral("xmlImportCloudRole");
    // Both data rows use the same two connection names, so the second row must drop the
    // connections the first one left before adding them with its own login.
    for (const QString &name : {adminConnection, roleConnection}) {
        if (QSqlDatabase::contains(name)) {
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
    }
    // The syllabus and a student's practice on its level, as the program's
    // own connection writes them.
    const int student = m_school.student.userNum;
    const QString name = QStringLiteral("Cloud Syllabus %1").arg(login);
    // The level's key follows the syllabus's: 1000500 gives 1000501, and 1000600 gives 1000601.
    const int level = syllabus + 1;
    // The order matters, as the level refers to the syllabus and the practice row to the level. An
    // empty string means that all three were written.
    const QString written = m_school.writeAsProgram(
        {QStringLiteral("INSERT INTO G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME) VALUES (%1, '%2')")
             .arg(syllabus)
             .arg(name),
         QStringLiteral("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, "
                        "LEVEL_SEQ_NUM, LEVEL_NAME) VALUES (%1, %2, 204, 1, 'One')")
             .arg(level)
             .arg(syllabus),
         QStringLiteral("INSERT INTO G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE, "
                        "PRAC_ATTEMPTED) VALUES (%1, %2, '%3', 9)")
             .arg(level)
             .arg(student)
             .arg(date)});
    QVERIFY2(written.isEmpty(), qPrintable(written));
    const QString server = QStringLiteral("//127.0.0.1:%1/httpibase/").arg(m_school.port());
    // Reads the results under the administrator's rights, so the checks do not depend on what the
    // importing role may see.
    QSqlDatabase admin;
    TDatabase::addCloudConnection(admin, adminConnection, RoleSchool::code, QStringLiteral("adam"),
                                  RoleSchool::adminPassword, 1, false, server);
    QVERIFY2(admin.open(), qPrintable(admin.lastError().text()));

    QSqlDatabase role;
    TDatabase::addCloudConnection(role, roleConnection, RoleSchool::code, login, password, 1,
                                  false, server);
    QVERIFY2(role.open(), qPrintable(role.lastError().text()));
    QTemporaryDir folder;
    // The file repeats the stored syllabus's name under another key, which leads to the question
    // about replacing it. Its level has the same topic 204 and sequence number 1, but is called
    // "one" where the stored one is "One".
    const QString path = writeFile(
        folder, "syllabus.xml",
        "<KorvelSyllabus DBVersion=\"114\"><G_DRILL_OPTIONS DRILL_OPTIONS_NUM=\"1000050\"/>"
        "<G_SYLLABUS SYLLABUS_NUM=\"1000050\" SYLLABUS_NAME=\"" + name.toUtf8()
            + "\" DRILL_OPTIONS_NUM=\"1000050\"><G_LEVEL LEVEL_DEF_NUM=\"1000060\" "
              "TOPIC_NUM=\"204\" LEVEL_SEQ_NUM=\"1\" LEVEL_NAME=\"one\"/>"
              "<V_SCA LEVEL_DEF_NUM=\"1000060\" SCALE_UP=\"1\"/></G_SYLLABUS></KorvelSyllabus>");
    // Matches the beginning of the name without regard to case, so a second syllabus with
    // something added to the name would be counted as well.
    const QString syllabi = QStringLiteral("SELECT COUNT(*) FROM G_SYLLABUS WHERE "
                                           "upper(SYLLABUS_NAME) STARTING WITH upper('%1')")
                                .arg(name);
    TMessageBoxRecorder boxes;
    // Queued before the import, which asks its question while it runs.
    boxes.setAnswers({QMessageBox::Yes});
    int importedKey = 0;
    const QString message = ImportSyllabusFile(role, path, importedKey, nullptr);
    QCOMPARE(boxes.last().caption, QStringLiteral("Replace existing syllabus?"));
    const QString statsLevel = QStringLiteral("SELECT LEVEL_DEF_NUM FROM G_STATS WHERE USER_NUM = "
                                              "%1 AND STATS_DATE = '%2'")
                                   .arg(student)
                                   .arg(date);
    // A teacher replaces a syllabus as an administrator does: the student's
    // practice moves to the new syllabus's level with it.
    QCOMPARE(message, QString());
    // The new level's key is drawn during the import, so it is looked up through importedKey. The
    // file has one level, so the practice row must now point to it.
    QCOMPARE(firstNumberOf(admin, statsLevel),
             firstNumberOf(admin, QStringLiteral("SELECT LEVEL_DEF_NUM FROM G_LEVEL WHERE "
                                                 "SYLLABUS_NUM = %1")
                                      .arg(importedKey)));
    // One match means that the old syllabus is gone and no copy was stored beside it.
    QCOMPARE(firstNumberOf(admin, syllabi), 1);
}

KORVEL_TEST_MAIN(TestXmlImportCloud)
#include "tst_xmlimportcloud.moc"
