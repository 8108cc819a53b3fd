// The reports' data source reading a class's detailed practice report a
// page at a time from the velmora-cloud program over loopback HTTP, as a
// teacher: whatever the page size, the rows are those of the whole select
// in the same order.

#include "cloud/httpibase.h"
#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/resourcesearchpaths.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabuslist.h"
#include "reports/ncreportsqldatasourceks.h"
#include "reports/reportparams.h"
#include "support/cloudschoolfile.h"
#include "support/cloudserviceprocess.h"
#include "support/generatedschool.h"
#include "support/loadedreportcatalogue.h"
#include "support/queryrows.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <memory>

namespace {

const QString pagesSchool = QStringLiteral("PAGES");
const QString pagesTeacher = QStringLiteral("tess");
const QString pagesPassword = QStringLiteral("Harp+Strings9");
const QString pagesConnection = QStringLiteral("reportpages");
constexpr int pagesTeacherAccess = 1;
// A class of three students with four results each.
constexpr int pagesStudents = 3;
constexpr int pagesResults = 4;
// A class number that no user has.
constexpr int emptyClass = 999;

} // namespace

class TestReportPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pagedRowsAreTheWholeRows_data();
    void pagedRowsAreTheWholeRows();

private:
    TemporaryHome m_home;
    CloudServiceProcess m_service;
    std::unique_ptr<LoadedReportCatalogue> m_catalogue;
};

void TestReportPages::initTestCase()
{
    QVERIFY(m_home.isValid());
    TDatabase::setFirebirdEnvironment("");
    initResourceSearchPaths();
    TProgramSettings::instance()->setApplication(1);
    QVERIFY(m_service.initSchool(pagesSchool));
    QVERIFY(m_service.addUser(pagesSchool, pagesTeacher, pagesTeacherAccess, pagesPassword));
    const CloudSchoolFile file(pagesSchool);
    QVERIFY2(file.exec({GeneratedSchool(pagesStudents, pagesResults).statement()}).isEmpty(),
             qPrintable(file.errorText()));
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));

    QSqlDatabase database = QSqlDatabase::addDatabase(new THttpIBase::Driver, pagesConnection);
    database.setHostName(QStringLiteral("//127.0.0.1:%1/httpibase/").arg(m_service.port()));
    database.setDatabaseName(pagesSchool);
    database.setUserName(pagesTeacher);
    database.setPassword(pagesPassword);
    database.setPort(1);
    QVERIFY2(database.open(), qPrintable(database.lastError().text()));
    m_catalogue = std::make_unique<LoadedReportCatalogue>(database);
    QVERIFY2(m_catalogue->isValid(), qPrintable(m_catalogue->errorText()));
}

void TestReportPages::cleanupTestCase()
{
    m_catalogue.reset();
    QSqlDatabase::database(pagesConnection, false).close();
    QSqlDatabase::removeDatabase(pagesConnection);
    QVERIFY(m_service.stop());
}

// A page size of -1 stands for the number of rows of the whole select.
void TestReportPages::pagedRowsAreTheWholeRows_data()
{
    QTest::addColumn<int>("classNum");
    QTest::addColumn<int>("pageRows");

    const int generated = GeneratedSchool::classNum;
    QTest::newRow("one row a page") << generated << 1;
    QTest::newRow("pages of five, the last short") << generated << 5;
    QTest::newRow("one page of exactly every row") << generated << -1;
    QTest::newRow("a page larger than every row") << generated << 1000;
    QTest::newRow("a page larger than the service serves") << generated << 20000;
    QTest::newRow("no rows, one row a page") << emptyClass << 1;
    QTest::newRow("no rows, the default page") << emptyClass << 0;
}

void TestReportPages::pagedRowsAreTheWholeRows()
{
    QFETCH(int, classNum);
    QFETCH(int, pageRows);

    TReportParams params(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    params.reportType = TReportParams::PracticeDetailedReport;
    params.selectColumns = QStringLiteral("*");
    params.classNum = classNum;
    params.practiceQuerySwitch = true;
    TTaskResult result;
    QVERIFY2(params.prepareReport(result), qPrintable(result.fullText()));

    QSqlQuery wholeQuery(QSqlDatabase::database(pagesConnection));
    wholeQuery.setForwardOnly(true);
    QVERIFY2(wholeQuery.exec(params.sqlText), qPrintable(wholeQuery.lastError().text()));
    const QStringList whole = rowsOf(wholeQuery);
    if (classNum == emptyClass)
        QVERIFY(whole.isEmpty());
    else
        QCOMPARE(whole.size(), pagesStudents * pagesResults);
    if (pageRows < 0)
        pageRows = whole.size();

    NCReportSQLDataSourceKS source;
    source.setId(QStringLiteral("ClassDetailed"));
    source.setReportParams(&params, pagesConnection);
    if (pageRows > 0)
        source.setPageRows(pageRows);
    else
        QCOMPARE(source.pageRows(), NCReportSQLDataSourceKS::defaultPageRows);
    QVERIFY2(source.open(), qPrintable(source.errorText()));
    // Paged: how many rows follow is not known before they are read.
    QCOMPARE(source.query()->size(), -1);
    QCOMPARE(rowsOf(*source.query()), whole);
    QVERIFY2(source.errorText().isEmpty(), qPrintable(source.errorText()));
    source.close();
}

KORVEL_TEST_GUILESS_MAIN(TestReportPages)
#include "tst_reportpages.moc"
