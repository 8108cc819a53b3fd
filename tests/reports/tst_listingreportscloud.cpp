// The listings of how the school is set up, prepared by the report request
// and read through the reports' data source from the velmora-cloud program
// over loopback HTTP: a teacher's session gets the rows that the school's
// file holds (the service blanking the password column, as it does for
// every session below administrator); a student's session is refused the
// class user list, which shows other users' login names and access levels.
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
#include "support/loadedreportcatalogue.h"
#include "support/queryrows.h"
#include "support/reportseedschool.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <memory>

namespace {

const QString listingSchool = QStringLiteral("LISTINGS");
const QString teacherConnection = QStringLiteral("listingTeacher");
const QString studentConnection = QStringLiteral("listingStudent");
const QString teacherLogin = QStringLiteral("teri");
const QString teacherPassword = QStringLiteral("Harp+Strings9");
const QString studentLogin = QStringLiteral("anna");
const QString studentPassword = QStringLiteral("Oboe-4-ever");
constexpr int teacherAccess = 1;
constexpr int studentAccess = 0;
// A listing and the class, syllabus, test or course it is asked for.
struct Listing
{
    const char *name;
    int type;
    int number;
};

const Listing listings[] = {
    {"class users", TReportParams::ClassUsersReport, 0},
    {"class syllabi", TReportParams::ClassSyllabiReport, 0},
    {"class levels of one class", TReportParams::ClassLevelsReport, ReportSeedSchool::brassClass},
    {"class topics", TReportParams::ClassTopicsReport, 0},
    {"syllabi", TReportParams::SyllabiReport, 0},
    {"levels of one syllabus", TReportParams::SyllabusLevelsReport, ReportSeedSchool::brassSyllabus},
    {"tests", TReportParams::TestsReport, 0},
    {"test entries", TReportParams::TestEntriesReport, ReportSeedSchool::winterTest},
    {"courses", TReportParams::CoursesReport, 0},
    {"course entries", TReportParams::CourseEntriesReport, ReportSeedSchool::summerCourse}};

std::unique_ptr<TReportParams> request(const Listing &listing)
{
    auto params = std::make_unique<TReportParams>(QSharedPointer<TSyllabusList>::create(),
                                                  QStringLiteral("US"));
    params->reportType = listing.type;
    params->lastNamePlaceholder = QStringLiteral("<Nom d'usage>");
    switch (listing.type) {
    case TReportParams::SyllabiReport:
    case TReportParams::SyllabusLevelsReport:
        params->syllabusNum = listing.number;
        params->listSyllabusLevels = listing.type == TReportParams::SyllabusLevelsReport;
        break;
    case TReportParams::TestsReport:
    case TReportParams::TestEntriesReport:
        params->testNum = listing.number;
        break;
    case TReportParams::CoursesReport:
    case TReportParams::CourseEntriesReport:
        params->courseNum = listing.number;
        break;
    default:
        params->classNum = listing.number;
        break;
    }
    TTaskResult result;
    if (!params->prepareReport(result))
        qWarning("%s", qPrintable(result.fullText()));
    return params;
}

// The class user rows as a session below administrator gets them: the
// service blanks every password column, even one of asterisks.
QStringList withPasswordsBlanked(QStringList rows)
{
    for (QString &row : rows)
        row = row.section(QLatin1Char('|'), 0, -2) + QLatin1Char('|');
    return rows;
}

bool connectAs(const QString &connection, const QString &login, const QString &password, int port)
{
    QSqlDatabase database = QSqlDatabase::addDatabase(new THttpIBase::Driver, connection);
    database.setHostName(QStringLiteral("//127.0.0.1:%1/httpibase/").arg(port));
    database.setDatabaseName(listingSchool);
    database.setUserName(login);
    database.setPassword(password);
    database.setPort(1);
    if (!database.open()) {
        qWarning("%s", qPrintable(database.lastError().text()));
        return false;
    }
    return true;
}

} // namespace

class TestListingReportsCloud : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void teacherReadsTheSchoolsRows_data();
    void teacherReadsTheSchoolsRows();
    void studentSeesNoPersonalData();

private:
    // The rows of the request through the reports' data source on a
    // connection to the service; "error" and the reason when it fails.
    static QStringList listed(TReportParams &params, const QString &connection);

    TemporaryHome m_home;
    CloudServiceProcess m_service;
    std::unique_ptr<LoadedReportCatalogue> m_catalogue;
    // Each listing's rows read from the school's file, in listing order.
    QVector<QStringList> m_fileRows;
};

void TestListingReportsCloud::initTestCase()
{
    QVERIFY(m_home.isValid());
    TDatabase::setFirebirdEnvironment("");
    initResourceSearchPaths();
    TProgramSettings::instance()->setApplication(1);
    m_catalogue = std::make_unique<LoadedReportCatalogue>();
    QVERIFY2(m_catalogue->isValid(), qPrintable(m_catalogue->errorText()));
    QVERIFY(m_service.initSchool(listingSchool));
    QVERIFY(m_service.addUser(listingSchool, teacherLogin, teacherAccess, teacherPassword));
    QVERIFY(m_service.addUser(listingSchool, studentLogin, studentAccess, studentPassword));
    const CloudSchoolFile file(listingSchool);
    QVERIFY2(file.exec(ReportSeedSchool::statements()).isEmpty(), qPrintable(file.errorText()));
    // What each listing reads, straight from the file before the service
    // holds it.
    for (const Listing &listing : listings) {
        const std::unique_ptr<TReportParams> params = request(listing);
        m_fileRows.append(file.rows(params->sqlText));
        QVERIFY2(file.errorText().isEmpty(), qPrintable(file.errorText()));
        QVERIFY2(!m_fileRows.last().isEmpty(), listing.name);
    }
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));
    QVERIFY(connectAs(teacherConnection, teacherLogin, teacherPassword, m_service.port()));
    QVERIFY(connectAs(studentConnection, studentLogin, studentPassword, m_service.port()));
}

void TestListingReportsCloud::cleanupTestCase()
{
    m_catalogue.reset();
    for (const QString &connection : {teacherConnection, studentConnection}) {
        QSqlDatabase::database(connection, false).close();
        QSqlDatabase::removeDatabase(connection);
    }
    QVERIFY(m_service.stop());
}

QStringList TestListingReportsCloud::listed(TReportParams &params, const QString &connection)
{
    NCReportSQLDataSourceKS source;
    source.setId(QStringLiteral("Listing"));
    source.setReportParams(&params, connection);
    if (!source.open())
        return {QStringLiteral("error ") + source.errorText()};
    const QStringList rows = rowsOf(*source.query());
    source.close();
    return rows;
}

void TestListingReportsCloud::teacherReadsTheSchoolsRows_data()
{
    QTest::addColumn<int>("listing");
    for (int i = 0; i < int(sizeof(listings) / sizeof(listings[0])); ++i)
        QTest::newRow(listings[i].name) << i;
}

void TestListingReportsCloud::teacherReadsTheSchoolsRows()
{
    QFETCH(int, listing);
    const std::unique_ptr<TReportParams> params = request(listings[listing]);
    const QStringList fileRows = m_fileRows.at(listing);
    QCOMPARE(listed(*params, teacherConnection),
             listings[listing].type == TReportParams::ClassUsersReport
                 ? withPasswordsBlanked(fileRows)
                 : fileRows);
}

// The student's session does not list other users at all.
void TestListingReportsCloud::studentSeesNoPersonalData()
{
    const std::unique_ptr<TReportParams> params = request(listings[0]);
    const QStringList rows = listed(*params, studentConnection);
    QCOMPARE(rows.size(), 1);
    QVERIFY2(rows.first().startsWith(QLatin1String("error "))
                 && rows.first().contains(QLatin1String("VIEW_USERS_CLASSES")),
             qPrintable(rows.first()));
}

KORVEL_TEST_GUILESS_MAIN(TestListingReportsCloud)
#include "tst_listingreportscloud.moc"
