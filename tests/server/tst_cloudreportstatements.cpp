// The Home page's practice and latest-activity reports, prepared by the
// report request, sent by a student session to the velmora-cloud program
// over loopback HTTP: they pass the statement gate and run under the
// student's role in the school database.

#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/resourcesearchpaths.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabuslist.h"
#include "reports/reportparams.h"
#include "support/cloudserviceprocess.h"
#include "support/cloudtestclient.h"
#include "support/loadedreportcatalogue.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QDomDocument>
#include <QTest>

#include <memory>

namespace {

// The school is created under this code, and each request of the session names it in its header.
const QString reportSchool = QStringLiteral("DEMO");
// The start request takes it unescaped into an XML attribute, so a quote, ampersand or angle
// bracket here would break that document.
const QString reportPassword = QStringLiteral("Oboe-4-ever");
// A level of the interval comparison topic (201) in the seed.
const int reportLevel = 20101;
// The inserted rows name only the level; the expected report rows hold this topic, so the reports
// must find it from the level.
const int reportTopic = 201;

} // namespace

// One service, one school and one login serve all the data rows. initTestCase() leaves the user
// number and session id in members, and post() writes them into the header of each later request,
// so nothing may go through post() before the login is done.
class TestCloudReportStatements : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void reports_data();
    void reports();

private:
    QDomElement post(const QString &body) const;
    // The rows of the answer, each as its values joined by "|", or the
    // error's text prefixed "error".
    QStringList rowsOf(const QString &statement) const;

    // Declared ahead of the service and the catalogue, so that C++ destroys it after both of them.
    TemporaryHome m_home;
    CloudServiceProcess m_service;
    int m_userNum = 0;
    QString m_sessionId;
    std::unique_ptr<LoadedReportCatalogue> m_catalogue;
};

void TestCloudReportStatements::initTestCase()
{
    QVERIFY(m_home.isValid());
    TDatabase::setFirebirdEnvironment("");
    initResourceSearchPaths();
    TProgramSettings::instance()->setApplication(1);
    m_catalogue = std::make_unique<LoadedReportCatalogue>();
    QVERIFY2(m_catalogue->isValid(), qPrintable(m_catalogue->errorText()));
    QVERIFY(m_service.initSchool(reportSchool));
    QVERIFY(m_service.addUser(reportSchool, QStringLiteral("anna"), 0, reportPassword));
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));

    // Built by hand and not through post(), because post() writes the user number and session id
    // that only this request's answer supplies.
    const QString start = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<start version=\"1023\" school=\"%1\" "
        "programid=\"1\" userNum=\"-2\" sessionId=\"\" loginName=\"anna\" password=\"%2\"/>\n")
                              .arg(reportSchool, reportPassword);
    QDomDocument answer;
    QVERIFY(answer.setContent(CloudTestClient(m_service.port()).post(start.toUtf8()).body));
    const QDomElement root = answer.documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("startResponse"));
    // toInt() gives 0 for a missing attribute, which the check for a positive number below then
    // catches.
    m_userNum = root.attribute(QStringLiteral("userNum")).toInt();
    m_sessionId = root.attribute(QStringLiteral("sessionId"));
    QVERIFY(m_userNum > 0);

    // The student's own practice on two days, written as the runner writes it.
    for (const QString &values : {QStringLiteral("'2026-11-02', 10, 8, 65000"),
                                  QStringLiteral("'2026-11-05', 6, 3, 1000")}) {
        // An insert that succeeds answers without records, so the list is empty; a refusal gives
        // one "error" line, which becomes the failure message.
        const QStringList written = rowsOf(
            QStringLiteral("INSERT INTO V_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE, "
                           "PRAC_ATTEMPTED, PRAC_CORRECT, TIME_SPENT_MSECS) VALUES (%1, %2, %3)")
                .arg(reportLevel)
                .arg(m_userNum)
                .arg(values));
        QVERIFY2(written.isEmpty(), qPrintable(written.join(QLatin1Char('\n'))));
    }
}

void TestCloudReportStatements::cleanupTestCase()
{
    QVERIFY(m_service.stop());
}

QDomElement TestCloudReportStatements::post(const QString &body) const
{
    const QString header = QStringLiteral("version=\"1023\" school=\"%1\" programid=\"1\" "
                                          "userNum=\"%2\" sessionId=\"%3\"")
                               .arg(reportSchool)
                               .arg(m_userNum)
                               .arg(m_sessionId);
    // Every "HEADER" in the body is replaced, not just the first, so no statement sent through
    // here may contain that word in capitals. The copy is needed because replace() changes the
    // string it is called on.
    const QString document = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n")
        + QString(body).replace(QLatin1String("HEADER"), header);
    // The parse result is not checked here. An empty body leaves a null element with an empty tag
    // name, which rowsOf() reports as an error line.
    QDomDocument answer;
    answer.setContent(CloudTestClient(m_service.port()).post(document.toUtf8()).body);
    return answer.documentElement();
}

QStringList TestCloudReportStatements::rowsOf(const QString &statement) const
{
    // The statement travels as element text, so its angle brackets and ampersands have to be
    // escaped.
    const QDomElement root =
        post(QStringLiteral("<sql HEADER bindcount=\"0\">\n <query>%1</query>\n</sql>\n")
                 .arg(statement.toHtmlEscaped()));
    if (root.tagName() != QLatin1String("sqlResponse"))
        return {QStringLiteral("error ") + root.tagName() + QLatin1Char(' ') + root.text()};
    QStringList rows;
    for (QDomElement record = root.firstChildElement(QStringLiteral("record"));
         !record.isNull(); record = record.nextSiblingElement(QStringLiteral("record"))) {
        QStringList values;
        // A value without a "v" attribute stands as NULL in the joined row, so it cannot be
        // mistaken for an empty one.
        for (QDomElement value = record.firstChildElement(QStringLiteral("value"));
             !value.isNull(); value = value.nextSiblingElement(QStringLiteral("value")))
            values << value.attribute(QStringLiteral("v"), QStringLiteral("NULL"));
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

void TestCloudReportStatements::reports_data()
{
    QTest::addColumn<int>("reportType");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QStringList>("expected");

    // The whole period: 10 + 6 attempted, 8 + 3 correct, and 65000 + 1000 = 66000 ms, expected as
    // 2 minutes. The sum is rounded up once; rounding each row up first would give 2 + 1 = 3.
    QTest::newRow("topics, a placeholder with an apostrophe")
        << int(TReportParams::PracticeTopicReport)
        << "TOPIC_NUM, PRAC_ATTEMPTED, PRAC_CORRECT, TIME_SPENT_MINUTES" << QDate()
        << QStringList{QStringLiteral("%1|16|11|2").arg(reportTopic)};
    // The start date drops the row of 2 November, leaving 6 attempted, 3 correct and 1000 ms,
    // which rounds up to 1 minute.
    QTest::newRow("levels from the 3rd")
        << int(TReportParams::PracticeDetailedReport)
        << "LEVEL_DEF_NUM, PRAC_ATTEMPTED, PRAC_CORRECT, TIME_SPENT_MINUTES" << QDate(2026, 11, 3)
        << QStringList{QStringLiteral("%1|6|3|1").arg(reportLevel)};
    // The newest practice comes first: 1000 ms from the 5th, then 65000 ms from the 2nd. The lists
    // are compared in order, so a wrong sort fails too.
    QTest::newRow("latest activity")
        << int(TReportParams::LatestActivityReport) << "ACTIVITY_TYPE, TOPIC_NUM, TIME_SPENT_MSECS"
        << QDate()
        << QStringList{QStringLiteral("1|%1|1000").arg(reportTopic),
                       QStringLiteral("1|%1|65000").arg(reportTopic)};
}

void TestCloudReportStatements::reports()
{
    QFETCH(int, reportType);
    QFETCH(QString, columns);
    QFETCH(QDate, from);
    QFETCH(QStringList, expected);
    TReportParams params(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    params.reportType = reportType;
    params.selectColumns = columns;
    params.userNum = m_userNum;
    params.dateFrom = from;
    params.practiceQuerySwitch = true;
    params.latestActivityCount = 20;
    // The apostrophe would end an SQL string literal unless it is doubled, and the angle brackets
    // would break the request's XML unless they are escaped.
    params.lastNamePlaceholder = QStringLiteral("<Nom d'usage>");
    TTaskResult result;
    // prepareReport() fills in sqlText, which then goes through the same student session as any
    // other statement.
    QVERIFY2(params.prepareReport(result), qPrintable(result.fullText()));
    QCOMPARE(rowsOf(params.sqlText), expected);
}

KORVEL_TEST_GUILESS_MAIN(TestCloudReportStatements)
#include "tst_cloudreportstatements.moc"
