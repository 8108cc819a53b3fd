// The driver against the local cloud service: a student's select, a
// transaction with a password change, and a batch of the default syllabus's
// levels read as the same reads give on the seed directly.

#include "cloud/httpibase.h"
#include "cloud/httpibaseresult.h"
#include "cloud/readaheadscope.h"
#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/resourcesearchpaths.h"
#include "data/db/schemacache.h"
#include "data/db/sqlquery.h"
#include "data/session/user.h"
#include "data/session/userlist.h"
#include "support/cloudserviceprocess.h"
#include "support/seeddatabase.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

namespace {

const QString serviceSchool = QStringLiteral("DEMO");
const QString serviceStudent = QStringLiteral("anna");
const QString serviceStudentPassword = QStringLiteral("Oboe-4-ever");
// The student's password once the transaction has changed it.
const QString serviceChangedPassword = QStringLiteral("Cello-5-ever");
const QString serviceConnection = QStringLiteral("cloudservice");

// What an execution of the statement gives: its rows, or the toolkit's
// error and the driver's code and message.
QStringList outcomeOf(const QSqlDatabase &database, const QString &statement)
{
    QSqlQuery query(database);
    if (!query.exec(statement)) {
        const auto *driver = qobject_cast<const THttpIBase::Driver *>(database.driver());
        return {QStringLiteral("failed"), query.lastError().text(),
                QString::number(int(query.lastError().type())),
                QString::number(driver->lastResult().code()), driver->lastResult().message()};
    }
    QStringList rows{QStringLiteral("rows")};
    for (int i = 0; i < query.record().count(); ++i)
        rows << query.record().fieldName(i);
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < query.record().count(); ++i)
            values << (query.isNull(i) ? QStringLiteral("NULL") : query.value(i).toString());
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

// The rows of a select read a page of pageRows rows at a time, as the
// reports read them.
QStringList pagedRowsOf(const QSqlDatabase &database, const QString &statement, int pageRows)
{
    auto *paged = new THttpIBase::Result(database.driver());
    paged->setPageRows(pageRows);
    QSqlQuery query(paged);
    query.setForwardOnly(true);
    if (!query.exec(statement))
        return {QStringLiteral("failed"), query.lastError().text()};
    QStringList rows;
    while (query.next())
        rows << query.value(0).toString();
    return rows;
}

// The rows of a query, values joined by "|"; doubles with every digit.
QStringList rowsOf(QSqlQuery &query)
{
    QStringList rows;
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < query.record().count(); ++i) {
            const QVariant value = query.value(i);
            if (query.isNull(i))
                values << QStringLiteral("NULL");
            else if (value.type() == QVariant::Double)
                values << QString::number(value.toDouble(), 'g', 17);
            else
                values << value.toString();
        }
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

} // namespace

class TestHttpIBaseService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void selectAsOnSeed_data();
    void selectAsOnSeed();
    void studentSavesItsOwnPersonalData();
    void transactionWithPasswordChange();
    void ownPasswordChangeSendsTheCurrentOne();
    void topicLevelBatchAsOnSeed();
    void readAheadAnswersAsSingleRequests();
    void readAheadIsDroppedByAWrite();
    void readAheadScopeEndsWithItsStep();
    void readAheadAnswersAPagedSelectWhole();

private:
    QSqlDatabase cloud() const { return QSqlDatabase::database(serviceConnection, false); }
    bool login(const QString &password);

    TemporaryHome m_home;
    CloudServiceProcess m_service;
    std::unique_ptr<SeedDatabase> m_seed;
};

void TestHttpIBaseService::initTestCase()
{
    QVERIFY(m_home.isValid());
    TDatabase::setFirebirdEnvironment("");
    initResourceSearchPaths();
    QVERIFY(m_service.initSchool(serviceSchool));
    QVERIFY(m_service.addUser(serviceSchool, serviceStudent, 0, serviceStudentPassword));
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));

    QSqlDatabase database = QSqlDatabase::addDatabase(new THttpIBase::Driver, serviceConnection);
    database.setHostName(QStringLiteral("//127.0.0.1:%1/httpibase/").arg(m_service.port()));
    database.setDatabaseName(serviceSchool);
    database.setUserName(serviceStudent);
    database.setPort(1);
    QVERIFY2(login(serviceStudentPassword), qPrintable(cloud().lastError().text()));
}

void TestHttpIBaseService::cleanupTestCase()
{
    cloud().close();
    QSqlDatabase::removeDatabase(serviceConnection);
    m_seed.reset();
    QVERIFY(m_service.stop());
}

bool TestHttpIBaseService::login(const QString &password)
{
    QSqlDatabase database = cloud();
    database.close();
    database.setPassword(password);
    return database.open();
}

void TestHttpIBaseService::selectAsOnSeed_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QVariantList>("binds");

    QTest::newRow("levels of syllabus 15")
        << "SELECT LEVEL_DEF_NUM, TOPIC_NUM, LEVEL_NAME FROM G_LEVEL WHERE SYLLABUS_NUM = :S "
           "ORDER BY 1"
        << QVariantList{15};
    QTest::newRow("doubles")
        << "SELECT CAST(:A AS DOUBLE PRECISION) / 3, CAST(:B AS DOUBLE PRECISION) * 1e10 "
           "FROM RDB$DATABASE"
        << QVariantList{1.0, 0.1};
    QTest::newRow("texts and nulls")
        << "SELECT FIRST 40 ISO, COUNTRY_NAME, ISO3, NUMCODE FROM G_COUNTRY ORDER BY 1"
        << QVariantList();
}

void TestHttpIBaseService::selectAsOnSeed()
{
    QFETCH(QString, statement);
    QFETCH(QVariantList, binds);

    QSqlQuery seed(m_seed->database());
    QSqlQuery served(cloud());
    for (QSqlQuery *query : {&seed, &served}) {
        QVERIFY(query->prepare(statement));
        for (const QVariant &value : qAsConst(binds))
            query->addBindValue(value);
        QVERIFY2(query->exec(), qPrintable(query->lastError().text()));
    }
    const QStringList expected = rowsOf(seed);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(rowsOf(served), expected);
}

// The student's own user, saved and read back through the driver as the
// program does it, keeps its personal data, which the student's role reads
// and writes only through their view.
void TestHttpIBaseService::studentSavesItsOwnPersonalData()
{
    // The program writes records after the local database's schema.
    schemaAddConnection(m_seed->database(), cloud(), TUser::ThisApplication);
    TTaskResult result;
    int userNum = 0;
    QVERIFY2(TDatabase::userNumberByLoginName(result, cloud(), serviceStudent, userNum),
             qPrintable(result.fullText()));
    TUser user;
    user.USER_NUM = userNum;
    QVERIFY2(TUserList::readOne(user, TUserList::allParts, result, cloud()),
             qPrintable(result.fullText()));
    QCOMPARE(user.LOGIN_NAME, serviceStudent);
    user.EMAIL = QStringLiteral("anna@example.org");
    user.PHONE = QStringLiteral("555 0199");
    user.BIRTHDATE = QDate(2009, 11, 30);
    user.modified = true;
    TSqlQuery query(cloud());
    QVERIFY2(user.save(result, query), qPrintable(result.fullText()));

    TUser read;
    read.USER_NUM = userNum;
    QVERIFY2(TUserList::readOne(read, TUserList::UserRows, result, cloud()),
             qPrintable(result.fullText()));
    QCOMPARE(read.EMAIL, user.EMAIL);
    QCOMPARE(read.PHONE, user.PHONE);
    QCOMPARE(read.BIRTHDATE, user.BIRTHDATE);
}

// A transaction's writes and a password change arrive together at commit.
void TestHttpIBaseService::transactionWithPasswordChange()
{
    const QString &newPassword = serviceChangedPassword;
    QSqlQuery self(cloud());
    QVERIFY(self.exec(QStringLiteral("SELECT USER_NUM FROM V_USER WHERE LOGIN_NAME = 'anna'")));
    QVERIFY(self.next());
    const int userNum = self.value(0).toInt();

    auto *driver = qobject_cast<THttpIBase::Driver *>(cloud().driver());
    QVERIFY(cloud().transaction());
    QSqlQuery update(cloud());
    QVERIFY(update.prepare(QStringLiteral("UPDATE V_USER SET FIRST_NAME = :F WHERE USER_NUM = :U")));
    update.bindValue(QStringLiteral(":F"), QStringLiteral("Änna"));
    update.bindValue(QStringLiteral(":U"), userNum);
    QVERIFY(update.exec());
    TTaskResult result;
    QVERIFY(driver->changePassword(result, userNum, serviceStudentPassword, newPassword));
    QVERIFY2(cloud().commit(), qPrintable(driver->lastResult().fullText()));

    QSqlQuery name(cloud());
    QVERIFY(name.exec(QStringLiteral("SELECT FIRST_NAME FROM V_USER WHERE USER_NUM = %1")
                          .arg(userNum)));
    QCOMPARE(rowsOf(name), QStringList({QStringLiteral("Änna")}));
    QVERIFY(!login(serviceStudentPassword));
    QVERIFY2(login(newPassword), qPrintable(cloud().lastError().text()));

    // A wrong current password is the service's refusal, not a success.
    QVERIFY(!driver->changePassword(result, userNum, QStringLiteral("wrong"), QString()));
    QVERIFY(!result.isOk());
    QVERIFY(!result.message().isEmpty());
}

// The program's own change of the logged-in user's password, on a
// connection as the program makes it, carries the current one, without
// which the service refuses it.
void TestHttpIBaseService::ownPasswordChangeSendsTheCurrentOne()
{
    const QString connection = QStringLiteral("cloudprogram");
    const QString replacement = QStringLiteral("Piccolo-6-ever");
    {
        QSqlDatabase program;
        TDatabase::addCloudConnection(program, connection, serviceSchool, serviceStudent,
                                      serviceChangedPassword, cloud().port(), false,
                                      cloud().hostName());
        QVERIFY2(program.open(), qPrintable(program.lastError().text()));
        QSqlQuery self(program);
        QVERIFY(self.exec(QStringLiteral("SELECT USER_NUM FROM V_USER WHERE LOGIN_NAME = 'anna'")));
        QVERIFY(self.next());
        const int userNum = self.value(0).toInt();

        TTaskResult result;
        QVERIFY(!TDatabase::setAssignedPassword(result, program, userNum, replacement, false));
        QCOMPARE(result.code(), int(TTaskResult::WrongPassword));
        result = TTaskResult();
        QVERIFY2(TDatabase::setUserPassword(result, program, userNum, serviceChangedPassword,
                                            replacement),
                 qPrintable(result.fullText()));
        program.close();
    }
    QSqlDatabase::removeDatabase(connection);
    QVERIFY(!login(serviceChangedPassword));
    QVERIFY2(login(replacement), qPrintable(cloud().lastError().text()));
}

void TestHttpIBaseService::topicLevelBatchAsOnSeed()
{
    TSqlQuery levels(m_seed->database());
    TTaskResult result;
    QVERIFY2(levels.exec(result, "SELECT L.LEVEL_DEF_NUM, L.TOPIC_NUM, T.DATABASE_NAME "
                                 "FROM G_LEVEL L JOIN G_TOPICS T ON T.TOPIC_NUM = L.TOPIC_NUM "
                                 "WHERE L.SYLLABUS_NUM = 15 ORDER BY 1"),
             qPrintable(result.fullText()));
    TTopicLevelBatch local(m_seed->database());
    TTopicLevelBatch served(cloud());
    QList<int> levelNumbers;
    while (levels.next()) {
        levelNumbers << levels.value(0).toInt();
        for (TTopicLevelBatch *batch : {&local, &served})
            batch->addLevel(levels.value(0).toInt(), levels.value(1).toInt(),
                            levels.value(2).toString());
    }
    QVERIFY(levelNumbers.size() > 100);
    // A school's level sends the whole batch to the service.
    served.addLevel(1000001, 202, QStringLiteral("V_INTREC"));
    QVERIFY2(local.execute(result, false), qPrintable(result.fullText()));
    QVERIFY2(served.execute(result, true), qPrintable(result.fullText()));

    // Every seventh level, every table: each selection reads its table's
    // whole element.
    int rows = 0;
    int sampled = 0;
    for (int index = 0; index < levelNumbers.size(); index += 7) {
        const int level = levelNumbers.at(index);
        ++sampled;
        for (const QString &table : local.tablesText().split(QLatin1Char(','))) {
            TSqlQuery fromSeed;
            TSqlQuery fromService;
            QVERIFY(local.selectTableRows(result, fromSeed, level, table));
            QVERIFY2(served.selectTableRows(result, fromService, level, table),
                     qPrintable(result.fullText()));
            const QStringList expected = rowsOf(fromSeed);
            QCOMPARE(rowsOf(fromService), expected);
            rows += expected.size();
        }
    }
    // More than one row a level: the selections read detail rows too.
    QVERIFY(rows > sampled);
}

// Selects read ahead in one batch answer their executions as their single
// requests do, rows or failure, without a request of their own: the last
// request sent stays the batch. A text read ahead twice answers twice, and
// a third execution goes to the service again.
void TestHttpIBaseService::readAheadAnswersAsSingleRequests()
{
    const QString countries =
        QStringLiteral("SELECT FIRST 5 ISO, COUNTRY_NAME, NUMCODE FROM G_COUNTRY ORDER BY 1");
    const QStringList statements{
        countries,
        QStringLiteral("SELECT VERSION_NUM FROM G_VERSION WHERE VERSION_NUM = 0"),
        QStringLiteral("SELECT * FROM NO_SUCH_TABLE"),
        QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS"),
        countries,
    };
    QList<QStringList> single;
    for (const QString &statement : statements)
        single << outcomeOf(cloud(), statement);
    QCOMPARE(single.at(0).first(), QStringLiteral("rows"));
    QCOMPARE(single.at(0).size(), 1 + 3 + 5);
    QCOMPARE(single.at(2).first(), QStringLiteral("failed"));
    QCOMPARE(single.at(3).first(), QStringLiteral("failed"));

    auto *driver = qobject_cast<THttpIBase::Driver *>(cloud().driver());
    TTaskResult result;
    QVERIFY2(driver->readAhead(result, statements), qPrintable(result.fullText()));
    for (int i = 0; i < statements.size(); ++i) {
        QCOMPARE(outcomeOf(cloud(), statements.at(i)), single.at(i));
        QCOMPARE(driver->lastOperation, QStringLiteral("readbatch"));
    }
    QCOMPARE(outcomeOf(cloud(), countries), single.at(0));
    QCOMPARE(driver->lastOperation, QStringLiteral("sql"));
}

// A write on the connection drops what was read ahead, so that a later
// select sees it; a select with bound values is always sent.
void TestHttpIBaseService::readAheadIsDroppedByAWrite()
{
    const QString name =
        QStringLiteral("SELECT FIRST_NAME FROM V_USER WHERE LOGIN_NAME = 'anna'");
    // Read ahead without its value, the service refuses it.
    const QString byLogin = QStringLiteral("SELECT FIRST_NAME FROM V_USER WHERE LOGIN_NAME = ?");
    auto *driver = qobject_cast<THttpIBase::Driver *>(cloud().driver());
    TTaskResult result;
    QVERIFY(driver->readAhead(result, {name, byLogin}));
    QSqlQuery bound(cloud());
    QVERIFY(bound.prepare(byLogin));
    bound.addBindValue(serviceStudent);
    QVERIFY2(bound.exec(), qPrintable(bound.lastError().text()));
    QVERIFY(bound.next());
    QVERIFY(bound.value(0).toString() != QLatin1String("Ahead"));
    QCOMPARE(driver->lastOperation, QStringLiteral("sql"));

    QSqlQuery update(cloud());
    QVERIFY(update.exec(QStringLiteral("UPDATE V_USER SET FIRST_NAME = 'Ahead' "
                                       "WHERE LOGIN_NAME = 'anna'")));
    QCOMPARE(outcomeOf(cloud(), name), (QStringList{"rows", "FIRST_NAME", "Ahead"}));
    QCOMPARE(driver->lastOperation, QStringLiteral("sql"));
}

// A step's read ahead is one request, its selects answered from it; what
// the step did not take is gone when it ends, so that a later execution of
// the same text asks the service again.
void TestHttpIBaseService::readAheadScopeEndsWithItsStep()
{
    const QString version = QStringLiteral("SELECT VERSION_NUM FROM G_VERSION");
    const QString countries = QStringLiteral("SELECT COUNT(*) FROM G_COUNTRY");
    auto *driver = qobject_cast<THttpIBase::Driver *>(cloud().driver());
    const QStringList versionRead = outcomeOf(cloud(), version);
    const int before = driver->requestCount();
    {
        const THttpIBase::ReadAheadScope readAhead(cloud(), {version, countries});
        QCOMPARE(driver->requestCount(), before + 1);
        QCOMPARE(outcomeOf(cloud(), version), versionRead);
        QCOMPARE(driver->requestCount(), before + 1);
    }
    QCOMPARE(outcomeOf(cloud(), countries).first(), QStringLiteral("rows"));
    QCOMPARE(driver->requestCount(), before + 2);
    QCOMPARE(driver->lastOperation, QStringLiteral("sql"));
}

// A report reads its rows a page at a time; read ahead, its select is
// answered whole from the batch, with no page asked for after it. A
// report's text may end in a line break, which the toolkit trims before
// the page is asked for.
void TestHttpIBaseService::readAheadAnswersAPagedSelectWhole()
{
    const QString countries =
        QStringLiteral("SELECT FIRST 7 ISO FROM G_COUNTRY ORDER BY ISO\n");
    const int pageRows = 2;
    auto *driver = qobject_cast<THttpIBase::Driver *>(cloud().driver());
    int before = driver->requestCount();
    const QStringList single = pagedRowsOf(cloud(), countries, pageRows);
    QVERIFY2(single.size() > 2 * pageRows, qPrintable(single.join(QLatin1Char(' '))));
    QVERIFY(driver->requestCount() > before + 2);
    QCOMPARE(driver->lastOperation, QStringLiteral("sqlpage"));

    before = driver->requestCount();
    const THttpIBase::ReadAheadScope readAhead(cloud(), {countries});
    QCOMPARE(driver->requestCount(), before + 1);
    QCOMPARE(pagedRowsOf(cloud(), countries, pageRows), single);
    QCOMPARE(driver->requestCount(), before + 1);
    QCOMPARE(driver->lastOperation, QStringLiteral("readbatch"));
}

KORVEL_TEST_MAIN(TestHttpIBaseService)
#include "tst_httpibaseservice.moc"
