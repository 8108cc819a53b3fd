// The reports' data source reading a class's detailed practice report a
// page at a time from the velmora-cloud program over loopback HTTP, as a
// teacher: whatever the page size, the rows are those of the whole select
// in the same order; and every report of the catalogue (but the class
// activity reports) on a school of 2,000 students with a course they all
// took, read in the service's pages, its rows those of the same select run
// on the school's file.

#include "cloud/httpibase.h"
#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/resourcesearchpaths.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabuslist.h"
#include "reports/ncreportsqldatasourceks.h"
#include "reports/reportparams.h"
#include "reports/reporttype.h"
#include "reports/reporttypelist.h"
#include "support/cloudschoolfile.h"
#include "support/cloudserviceprocess.h"
#include "support/generatedschool.h"
#include "support/loadedreportcatalogue.h"
#include "support/queryrows.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QMap>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>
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
// The large school: 2,000 students with five results each.
const QString largeSchool = QStringLiteral("LARGE");
const QString largeConnection = QStringLiteral("reportpageslarge");
constexpr int largeStudents = 2000;
constexpr int largeResults = 5;

std::unique_ptr<TReportParams> classReport(int reportType, int classNum)
{
    auto params =
        std::make_unique<TReportParams>(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    params->reportType = reportType;
    params->selectColumns = QStringLiteral("*");
    params->classNum = classNum;
    params->practiceQuerySwitch = true;
    return params;
}

// The large school's course: every student took its entries once.
constexpr int largeCourseEntries = 3;

// The class practice reports, whose rows lead with the student and count
// the results in the column after.
const QList<int> practiceReports{TReportParams::PracticeOverallReport,
                                 TReportParams::PracticeSyllabusReport,
                                 TReportParams::PracticeTopicReport,
                                 TReportParams::PracticeDetailedReport};

// Every report of the loaded catalogue, by number.
QList<int> catalogueReports()
{
    QList<int> types;
    for (const TReportType *type : reportTypeList())
        types << type->number;
    std::sort(types.begin(), types.end());
    return types;
}

// A report of the large school: its generated class and course.
std::unique_ptr<TReportParams> largeReport(int reportType)
{
    auto params = classReport(reportType, GeneratedSchool::classNum);
    params->courseNum = GeneratedSchool::courseNum;
    return params;
}

// The sum of a column of rows as rowsOf gives them.
qint64 columnTotal(const QStringList &rows, int column)
{
    qint64 total = 0;
    for (const QString &row : rows)
        total += row.section(QLatin1Char('|'), column, column).toLongLong();
    return total;
}

} // namespace

class TestReportPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pagedRowsAreTheWholeRows_data();
    void pagedRowsAreTheWholeRows();
    void largeSchoolReadsPageByPage_data();
    void largeSchoolReadsPageByPage();

private:
    TemporaryHome m_home;
    CloudServiceProcess m_service;
    std::unique_ptr<LoadedReportCatalogue> m_catalogue;
    // By report type, the large school's rows read on its file.
    QMap<int, QStringList> m_embeddedRows;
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
    QVERIFY(m_service.initSchool(largeSchool));
    QVERIFY(m_service.addUser(largeSchool, pagesTeacher, pagesTeacherAccess, pagesPassword));
    const CloudSchoolFile large(largeSchool);
    const GeneratedSchool generated(largeStudents, largeResults);
    QStringList statements{generated.statement(),
                           generated.courseResultsStatement(largeCourseEntries, 1)};
    for (int entry = 1; entry <= largeCourseEntries; ++entry)
        statements << QStringLiteral("INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, "
                                     "ENTRY_TITLE) VALUES (%1, %2, 'Entry %2')")
                          .arg(GeneratedSchool::courseNum)
                          .arg(entry);
    QVERIFY2(large.exec(statements).isEmpty(), qPrintable(large.errorText()));
    {
        // The seed's catalogue prepares the requests while the file is the test's.
        const LoadedReportCatalogue seedCatalogue;
        QVERIFY2(seedCatalogue.isValid(), qPrintable(seedCatalogue.errorText()));
        for (int reportType : catalogueReports()) {
            const auto params = largeReport(reportType);
            TTaskResult result;
            QVERIFY2(params->prepareReport(result), qPrintable(result.fullText()));
            m_embeddedRows[reportType] = large.rows(params->sqlText);
            QVERIFY2(large.errorText().isEmpty(), qPrintable(large.errorText()));
        }
    }
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));

    // The teacher logged in to each school.
    for (const QString &school : {pagesSchool, largeSchool}) {
        const QString name = school == pagesSchool ? pagesConnection : largeConnection;
        QSqlDatabase database = QSqlDatabase::addDatabase(new THttpIBase::Driver, name);
        database.setHostName(QStringLiteral("//127.0.0.1:%1/httpibase/").arg(m_service.port()));
        database.setDatabaseName(school);
        database.setUserName(pagesTeacher);
        database.setPassword(pagesPassword);
        database.setPort(1);
        QVERIFY2(database.open(), qPrintable(database.lastError().text()));
    }
    const QSqlDatabase database = QSqlDatabase::database(pagesConnection);
    m_catalogue = std::make_unique<LoadedReportCatalogue>(database);
    QVERIFY2(m_catalogue->isValid(), qPrintable(m_catalogue->errorText()));
}

void TestReportPages::cleanupTestCase()
{
    m_catalogue.reset();
    QSqlDatabase::database(pagesConnection, false).close();
    QSqlDatabase::removeDatabase(pagesConnection);
    QSqlDatabase::database(largeConnection, false).close();
    QSqlDatabase::removeDatabase(largeConnection);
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

    const auto params = classReport(TReportParams::PracticeDetailedReport, classNum);
    TTaskResult result;
    QVERIFY2(params->prepareReport(result), qPrintable(result.fullText()));

    QSqlQuery wholeQuery(QSqlDatabase::database(pagesConnection));
    wholeQuery.setForwardOnly(true);
    QVERIFY2(wholeQuery.exec(params->sqlText), qPrintable(wholeQuery.lastError().text()));
    const QStringList whole = rowsOf(wholeQuery);
    if (classNum == emptyClass)
        QVERIFY(whole.isEmpty());
    else
        QCOMPARE(whole.size(), pagesStudents * pagesResults);
    if (pageRows < 0)
        pageRows = whole.size();

    NCReportSQLDataSourceKS source;
    source.setId(QStringLiteral("ClassDetailed"));
    source.setReportParams(params.get(), pagesConnection);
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

void TestReportPages::largeSchoolReadsPageByPage_data()
{
    QTest::addColumn<int>("reportType");
    for (int type : catalogueReports())
        QTest::newRow(qPrintable(QStringLiteral("report %1").arg(type))) << type;
}

// Every report of the catalogue, in the default pages: the same rows as on
// the file; a class practice report in more than one page, each student's
// results counted once.
void TestReportPages::largeSchoolReadsPageByPage()
{
    QFETCH(int, reportType);
    const auto params = largeReport(reportType);
    TTaskResult result;
    QVERIFY2(params->prepareReport(result), qPrintable(result.fullText()));
    NCReportSQLDataSourceKS source;
    source.setId(QStringLiteral("LargeClass"));
    source.setReportParams(params.get(), largeConnection);
    QVERIFY2(source.open(), qPrintable(source.errorText()));
    QCOMPARE(source.query()->size(), -1);
    QStringList paged = rowsOf(*source.query());
    QVERIFY2(source.errorText().isEmpty(), qPrintable(source.errorText()));
    source.close();

    QStringList embedded = m_embeddedRows.value(reportType);
    // The service answers a teacher the class users' password column, the
    // last, empty, where the file has its asterisks.
    if (reportType == TReportParams::ClassUsersReport) {
        for (QString &row : embedded)
            row = row.section(QLatin1Char('|'), 0, -2) + QLatin1Char('|');
    }
    paged.sort();
    embedded.sort();
    QCOMPARE(paged, embedded);
    qInfo("report %d: %d rows", reportType, int(paged.size()));
    if (!practiceReports.contains(reportType))
        return;
    QVERIFY(embedded.size() >= largeStudents);
    QVERIFY(paged.size() > NCReportSQLDataSourceKS::defaultPageRows);
    QSet<QString> students;
    for (const QString &row : paged)
        students << row.section(QLatin1Char('|'), 0, 0);
    QCOMPARE(students.size(), largeStudents);
    QCOMPARE(columnTotal(paged, 1), columnTotal(embedded, 1));
}

KORVEL_TEST_GUILESS_MAIN(TestReportPages)
#include "tst_reportpages.moc"
