// The result reports, prepared by the report request and read through the
// reports' data source from the velmora-cloud program over loopback HTTP by
// a teacher of a school made from the report seed school and its results:
// the rows are those the school's file gives the same statements, and a
// practice report previews with the report kit over that connection.
#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/db/resourcesearchpaths.h"
#include "data/settings/programsettings.h"
#include "reports/kit/ncreportpreviewoutput.h"
#include "reports/kit/ncreportpreviewpagecontainer.h"
#include "reports/ncreportpreviewwindowks.h"
#include "reports/ncreportsqldatasourceks.h"
#include "reports/reportparams.h"
#include "reports/reportrun.h"
#include "support/cloudschoolfile.h"
#include "support/cloudserviceprocess.h"
#include "support/loadedreportcatalogue.h"
#include "support/modalwidget.h"
#include "support/queryrows.h"
#include "support/reportseedschool.h"
#include "support/resultreportrequest.h"
#include "support/seeddatabase.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <memory>

namespace {

const QString resultSchool = QStringLiteral("RESULTS");
const QString teacherConnection = QStringLiteral("resultTeacher");
const QString teacherLogin = QStringLiteral("teri");
const QString teacherPassword = QStringLiteral("Harp+Strings9");
constexpr int teacherAccess = 1;

// The requests, one of each result report with the choices that make it
// read most of the school's rows.
QStringList requests()
{
    // The seed school's numbers are enum or integer constants, so they are turned to text here to
    // be joined into the request strings below.
    const QString brass = QString::number(ReportSeedSchool::brassClass);
    const QString choir = QString::number(ReportSeedSchool::choirClass);
    const QString winter = QString::number(ReportSeedSchool::winterTest);
    const QString ear = QString::number(ReportSeedSchool::earCourse);
    const QString eve = QString::number(ReportSeedSchool::eve);
    const QString ann = QString::number(ReportSeedSchool::ann);
    // The position in this list ties a test row to its expected rows. initTestCase() appends to
    // m_fileRows in this order and the data function hands out the same indexes, so the list must
    // come out the same on each call.
    return {QStringLiteral("type=7"),
            QStringLiteral("type=8 from=2026-11-01 to=2026-11-30"),
            QStringLiteral("type=9 class=") + brass,
            QStringLiteral("type=10 cut=-50 detailed=0"),
            QStringLiteral("type=11 user=") + ann + " test=" + winter + " attempt=1",
            QStringLiteral("type=12 class=") + choir,
            QStringLiteral("type=13 class=") + choir + " test=" + winter + " notattempted=1",
            QStringLiteral("type=13 class=") + brass + " test=" + winter + " attempt=4 detailed=1",
            QStringLiteral("type=17 user=") + eve + " course=" + ear + " attempt=1 hidelessons=0",
            QStringLiteral("type=18 class=") + choir,
            QStringLiteral("type=19 class=") + choir + " course=" + ear + " attempt=1",
            QStringLiteral("type=20 inactive=4"),
            QStringLiteral("type=23 class=") + choir,
            QStringLiteral("type=24 user=") + ann,
            QStringLiteral("type=25 user=") + eve + " latest=20"};
}

// Opens the named connection as the teacher on the loopback port and returns false, with the
// database's error as a warning, when the login does not succeed. The handle is local, so callers
// reach the connection again by its name and must close and remove it themselves.
bool connectAsTeacher(const QString &connection, int port)
{
    QSqlDatabase database;
    TDatabase::addCloudConnection(database, connection, resultSchool, teacherLogin,
                                  teacherPassword, 1, false,
                                  QStringLiteral("//127.0.0.1:%1/httpibase/").arg(port));
    if (!database.open()) {
        qWarning("%s", qPrintable(database.lastError().text()));
        return false;
    }
    return true;
}

} // namespace

class TestResultReportsCloud : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void teacherReadsTheFilesRows_data();
    void teacherReadsTheFilesRows();
    void practiceReportPreviews();
    void loginIsKept();

private:
    // Declared before the service, so it is constructed first and destroyed last.
    TemporaryHome m_home;
    CloudServiceProcess m_service;
    std::unique_ptr<LoadedReportCatalogue> m_catalogue;
    // Each request's rows read from the school's file, in request order.
    QVector<QStringList> m_fileRows;
};

// Reads the expected rows straight from the school's file first and only then starts the service
// and logs the teacher in. The order of the early steps matters as well: the catalogue needs the
// seed, and the school must exist before a user and results are added to it.
void TestResultReportsCloud::initTestCase()
{
    QVERIFY(m_home.isValid());
    TDatabase::setFirebirdEnvironment("");
    initResourceSearchPaths();
    TProgramSettings::instance()->setApplication(1);
    {
        // The block ends the seed's life once the catalogue has been built from it, while the
        // catalogue lives on until cleanupTestCase().
        const SeedDatabase seed;
        QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
        m_catalogue = std::make_unique<LoadedReportCatalogue>(seed.database());
        QVERIFY2(m_catalogue->isValid(), qPrintable(m_catalogue->errorText()));
    }
    QVERIFY(m_service.initSchool(resultSchool));
    QVERIFY(m_service.addUser(resultSchool, teacherLogin, teacherAccess, teacherPassword));
    const CloudSchoolFile file(resultSchool);
    // An empty result counts as failure here. The basic school statements go in front of the
    // results that build on them.
    QVERIFY2(file.exec(ReportSeedSchool::statements() + ReportSeedSchool::resultStatements())
                 .isEmpty(),
             qPrintable(file.errorText()));
    for (const QString &choices : requests()) {
        const std::unique_ptr<TReportParams> params = resultReportRequest(choices);
        TTaskResult result;
        QVERIFY2(params->prepareReport(result), qPrintable(result.fullText()));
        // The statement is the one the prepared request built, so the file and the service are
        // asked the same thing.
        m_fileRows.append(file.rows(params->sqlText));
        QVERIFY2(file.errorText().isEmpty(), qPrintable(choices + ": " + file.errorText()));
        // Two empty lists would compare equal later and prove nothing, so each request has to
        // bring at least one row.
        QVERIFY2(!m_fileRows.last().isEmpty(), qPrintable(choices));
    }
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));
    QVERIFY(connectAsTeacher(teacherConnection, m_service.port()));
}

void TestResultReportsCloud::cleanupTestCase()
{
    m_catalogue.reset();
    // The false keeps the lookup from opening the connection again. The temporary handle is gone
    // at the end of this statement, so removeDatabase() finds no handle of this function still in
    // use, and all of it happens while the service is still running.
    QSqlDatabase::database(teacherConnection, false).close();
    QSqlDatabase::removeDatabase(teacherConnection);
    QVERIFY(m_service.stop());
}

void TestResultReportsCloud::teacherReadsTheFilesRows_data()
{
    QTest::addColumn<int>("request");
    const QStringList all = requests();
    // The data column holds just the index; the request text serves as the row's name, so a
    // failure shows the choices that led to it.
    for (int i = 0; i < all.size(); ++i)
        QTest::newRow(qPrintable(all.at(i))) << i;
}

// Prepares the request afresh, opens it through the data source on the teacher's connection and
// compares the rows in order with those read from the file.
void TestResultReportsCloud::teacherReadsTheFilesRows()
{
    QFETCH(int, request);
    const std::unique_ptr<TReportParams> params = resultReportRequest(requests().at(request));
    TTaskResult result;
    QVERIFY2(params->prepareReport(result), qPrintable(result.fullText()));
    NCReportSQLDataSourceKS source;
    source.setId(QStringLiteral("ResultReport"));
    // The source is given a raw pointer, so params is declared before it and outlives it.
    source.setReportParams(params.get(), teacherConnection);
    QVERIFY2(source.open(), qPrintable(source.errorText()));
    // The rows are taken out before close(), because they are read through the source's own query.
    const QStringList rows = rowsOf(*source.query());
    source.close();
    QCOMPARE(rows, m_fileRows.at(request));
}

// The practice report by topic runs through the kit into the preview over
// the teacher's connection, with the class's figures on its page.
void TestResultReportsCloud::practiceReportPreviews()
{
    const std::unique_ptr<TReportParams> params = resultReportRequest(
        QStringLiteral("type=9 class=%1").arg(ReportSeedSchool::brassClass));
    params->texts.schoolClass = QStringLiteral("Brass d'Or");
    QStringList shown;
    // Set up before the run, since the handler has to be waiting when the modal window appears. It
    // fills shown by reference, which is sound because the run ends within this function.
    onNextModal<NCReportPreviewWindowKS>([&shown](NCReportPreviewWindowKS *window) {
        NCReportPreviewOutput *output = window->pageContainer()->output();
        // Without an output the loop does not start, shown stays empty and the text checks at the
        // end fail.
        for (int page = 0; output && page < output->pageCount(); ++page) {
            for (const NCReportPreviewOutput::PageText &text : output->pageTexts(page))
                shown << text.text;
        }
        // Closing the window lets the modal run come to its end.
        window->close();
    });
    // The report run reads the main connection, here the teacher's login.
    QVERIFY(connectAsTeacher(mainConnectionName, m_service.port()));
    TTaskResult result;
    QWidget parent;
    const bool ran = runReport(params.get(), result, &parent);
    // The main connection is closed and removed before the result is checked, because a failing
    // QVERIFY2 returns at once and would leave it registered.
    QSqlDatabase::database(mainConnectionName, false).close();
    QSqlDatabase::removeDatabase(mainConnectionName);
    QVERIFY2(ran, qPrintable(result.fullText()));
    // ann's topic 201 over both syllabi: 20 asked, 13 right.
    for (const char *text : {"Interval Comparison", "20", "13"})
        QVERIFY2(shown.contains(QLatin1String(text)),
                 qPrintable(QLatin1String(text) + QStringLiteral(" in ") + shown.join('|')));
}

// The service kept the teacher's login time.
void TestResultReportsCloud::loginIsKept()
{
    // Uses the connection opened in initTestCase(), whose login is the event looked for.
    QSqlQuery query(QSqlDatabase::database(teacherConnection));
    // Both times are compared inside the database, so the test program's clock plays no part. A
    // user whose login time is NULL does not match and would give a count of 0.
    QVERIFY2(query.exec(QStringLiteral("SELECT COUNT(*) FROM G_USER WHERE LOGIN_NAME = '%1' AND "
                                       "LAST_LOGIN_TIME >= DATEADD(-1 HOUR TO "
                                       "CURRENT_TIMESTAMP)")
                            .arg(teacherLogin)),
             qPrintable(query.lastError().text()));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 1);
}

KORVEL_TEST_MAIN(TestResultReportsCloud)
#include "tst_resultreportscloud.moc"
