// The class reports on a generated school of 1,000 students with 100
// practice results each (support/generatedschool.h): the class-by-topic
// practice report and the class detailed report, each read to its last
// row, once on the embedded engine and once through the velmora-cloud
// program over loopback HTTP, with the size of the service's answer; then
// the class detailed report as the reports' data source reads it through
// the service, a page at a time: its first page, and its first ten pages;
// then the two class activity reports on a class of 2,000 students with
// practice, test and course results, read to their last row embedded.
// The goals: class by topic within 500 ms embedded and 1 s through the
// service, the first page of the class detailed report within 1 s through
// the service. Run it from a release build:
//   build-release/tests/bench_classreports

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
#include "support/cloudtestclient.h"
#include "support/generatedschool.h"
#include "support/loadedreportcatalogue.h"
#include "support/seeddatabase.h"
#include "support/temporaryhome.h"

#include <QDomDocument>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

constexpr int schoolStudents = 1000;
constexpr int schoolResults = 100;
// Each figure is the best of this many runs.
constexpr int benchRuns = 3;
const QString benchSchool = QStringLiteral("BENCH");
const QString teacherLogin = QStringLiteral("teacher");
const QString teacherPassword = QStringLiteral("Bassoon-9-ever");
constexpr int teacherAccess = 1;
const QString pagedConnection = QStringLiteral("benchpages");
// A school of its own: the school of the whole reads is there already.
const QString pagedSchool = QStringLiteral("PAGED");
// The pages read in the second paged figure.
constexpr int pagedPages = 10;
// The class of the activity figures, as the large school of the report
// pages test: students, practice results and course entries each.
constexpr int activityStudents = 2000;
constexpr int activityResults = 5;
constexpr int activityCourseEntries = 3;

struct ReportCase
{
    const char *name;
    int reportType;
};

const ReportCase reportCases[] = {
    {"class by topic", TReportParams::PracticeTopicReport},
    {"class detailed", TReportParams::PracticeDetailedReport},
};

// The report for the whole generated class, prepared as the reports page
// prepares it.
void prepareReport(TReportParams &params, int reportType)
{
    params.reportType = reportType;
    params.selectColumns = QStringLiteral("*");
    params.classNum = GeneratedSchool::classNum;
    params.practiceQuerySwitch = true;
    TTaskResult result;
    if (!params.prepareReport(result))
        qFatal("%s", qPrintable(result.fullText()));
}

// The SQL text of the report for the whole generated class.
QString reportSql(int reportType)
{
    TReportParams params(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    prepareReport(params, reportType);
    return params.sqlText;
}

// The fastest of benchRuns reads of a statement to its last row.
struct EmbeddedRead
{
    int rows = 0;
    qint64 firstRowMs = -1;
    qint64 allRowsMs = -1;
};

EmbeddedRead bestEmbeddedRead(const QSqlDatabase &database, const QString &sql)
{
    EmbeddedRead best;
    for (int run = 0; run < benchRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        QSqlQuery query(database);
        query.setForwardOnly(true);
        if (!query.exec(sql))
            qFatal("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
        EmbeddedRead read;
        while (query.next()) {
            if (read.rows == 0)
                read.firstRowMs = timer.elapsed();
            ++read.rows;
        }
        read.allRowsMs = timer.elapsed();
        if (best.allRowsMs < 0 || read.allRowsMs < best.allRowsMs)
            best = read;
    }
    return best;
}

} // namespace

class BenchClassReports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void embedded();
    void service();
    void servicePages();
    void classActivity();

private:
    TemporaryHome m_home;
    std::unique_ptr<LoadedReportCatalogue> m_catalogue;
};

void BenchClassReports::initTestCase()
{
    QVERIFY(m_home.isValid());
    TDatabase::setFirebirdEnvironment("");
    initResourceSearchPaths();
    TProgramSettings::instance()->setApplication(1);
    m_catalogue = std::make_unique<LoadedReportCatalogue>();
    QVERIFY2(m_catalogue->isValid(), qPrintable(m_catalogue->errorText()));
}

void BenchClassReports::embedded()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    const GeneratedSchool school(schoolStudents, schoolResults);
    QElapsedTimer made;
    made.start();
    const QString error = seed.exec(school.statement());
    QVERIFY2(error.isEmpty(), qPrintable(error));
    std::printf("embedded: school of %d x %d made in %lld ms\n", schoolStudents, schoolResults,
                made.elapsed());

    for (const ReportCase &report : reportCases) {
        const QString sql = reportSql(report.reportType);
        const EmbeddedRead read = bestEmbeddedRead(seed.database(), sql);
        QVERIFY(read.rows > 0);
        std::printf("embedded: %s: %d rows, first row %lld ms, all rows %lld ms\n", report.name,
                    read.rows, read.firstRowMs, read.allRowsMs);
    }
}

void BenchClassReports::service()
{
    CloudServiceProcess cloud;
    QVERIFY(cloud.initSchool(benchSchool));
    QVERIFY(cloud.addUser(benchSchool, teacherLogin, teacherAccess, teacherPassword));
    const CloudSchoolFile file(benchSchool);
    QVERIFY2(file.exec({GeneratedSchool(schoolStudents, schoolResults).statement()}).isEmpty(),
             qPrintable(file.errorText()));
    QVERIFY2(cloud.start(), qPrintable(cloud.errorText()));
    const CloudTestClient client(cloud.port());
    const CloudTestClient::Session session = client.login(benchSchool, teacherLogin,
                                                          teacherPassword);
    QVERIFY(session.userNum > 0);

    for (const ReportCase &report : reportCases) {
        const QString body = QStringLiteral(
                                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<sql version=\"1023\" "
                                 "school=\"%1\" programid=\"1\" userNum=\"%2\" sessionId=\"%3\" "
                                 "bindcount=\"0\">\n <query>%4</query>\n</sql>\n")
                                 .arg(benchSchool)
                                 .arg(session.userNum)
                                 .arg(session.id, reportSql(report.reportType).toHtmlEscaped());
        qint64 best = -1;
        qint64 bytes = 0;
        int rows = 0;
        for (int run = 0; run < benchRuns; ++run) {
            QElapsedTimer timer;
            timer.start();
            const CloudTestClient::Reply reply = client.post(body.toUtf8());
            QDomDocument answer;
            QVERIFY(answer.setContent(reply.body));
            const qint64 elapsed = timer.elapsed();
            const QDomElement root = answer.documentElement();
            QVERIFY2(root.tagName() == QLatin1String("sqlResponse"),
                     qPrintable(root.tagName() + QLatin1Char(' ') + root.text()));
            rows = root.elementsByTagName(QStringLiteral("record")).size();
            bytes = reply.body.size();
            if (best < 0 || elapsed < best)
                best = elapsed;
        }
        QVERIFY(rows > 0);
        std::printf("service: %s: %d rows, %.1f MB answer, all rows %lld ms\n", report.name, rows,
                    double(bytes) / (1024.0 * 1024.0), best);
    }
    QVERIFY(cloud.stop());
}

void BenchClassReports::servicePages()
{
    CloudServiceProcess cloud;
    QVERIFY(cloud.initSchool(pagedSchool));
    QVERIFY(cloud.addUser(pagedSchool, teacherLogin, teacherAccess, teacherPassword));
    const CloudSchoolFile file(pagedSchool);
    QVERIFY2(file.exec({GeneratedSchool(schoolStudents, schoolResults).statement()}).isEmpty(),
             qPrintable(file.errorText()));
    QVERIFY2(cloud.start(), qPrintable(cloud.errorText()));
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(new THttpIBase::Driver, pagedConnection);
        database.setHostName(QStringLiteral("//127.0.0.1:%1/httpibase/").arg(cloud.port()));
        database.setDatabaseName(pagedSchool);
        database.setUserName(teacherLogin);
        database.setPassword(teacherPassword);
        database.setPort(1);
        QVERIFY2(database.open(), qPrintable(database.lastError().text()));

        TReportParams params(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
        prepareReport(params, TReportParams::PracticeDetailedReport);
        const int pageRows = NCReportSQLDataSourceKS::defaultPageRows;
        qint64 bestFirst = -1;
        qint64 bestPages = -1;
        for (int run = 0; run < benchRuns; ++run) {
            QElapsedTimer timer;
            timer.start();
            NCReportSQLDataSourceKS source;
            source.setReportParams(&params, pagedConnection);
            QVERIFY2(source.open(), qPrintable(source.errorText()));
            QVERIFY(source.query()->next());
            const qint64 first = timer.elapsed();
            int rows = 1;
            while (rows < pagedPages * pageRows && source.query()->next())
                ++rows;
            const qint64 pages = timer.elapsed();
            QCOMPARE(rows, pagedPages * pageRows);
            source.close();
            if (bestFirst < 0 || first < bestFirst)
                bestFirst = first;
            if (bestPages < 0 || pages < bestPages)
                bestPages = pages;
        }
        std::printf("service, paged: class detailed: first page of %d rows %lld ms, "
                    "%d pages %lld ms\n",
                    pageRows, bestFirst, pagedPages, bestPages);
        database.close();
    }
    QSqlDatabase::removeDatabase(pagedConnection);
    QVERIFY(cloud.stop());
}

void BenchClassReports::classActivity()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    const GeneratedSchool school(activityStudents, activityResults);
    QStringList statements{school.statement(),
                           school.courseResultsStatement(activityCourseEntries, 1)};
    for (int entry = 1; entry <= activityCourseEntries; ++entry)
        statements << QStringLiteral("INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, "
                                     "ENTRY_TITLE) VALUES (%1, %2, 'Entry %2')")
                          .arg(GeneratedSchool::courseNum)
                          .arg(entry);
    for (const QString &statement : statements) {
        const QString error = seed.exec(statement);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    for (const ReportCase &report :
         {ReportCase{"class activity summary", TReportParams::ActivitySummaryReport},
          ReportCase{"class activity by date", TReportParams::ActivityByDateReport}}) {
        const QString sql = reportSql(report.reportType);
        const EmbeddedRead read = bestEmbeddedRead(seed.database(), sql);
        QVERIFY(read.rows > activityStudents);
        std::printf("embedded: %s of %d students: %d rows, all rows %lld ms\n", report.name,
                    activityStudents, read.rows, read.allRowsMs);
    }
}

QTEST_GUILESS_MAIN(BenchClassReports)
#include "bench_classreports.moc"
