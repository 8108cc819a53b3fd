/*
 * Fills one Firebird table at the start and times three ways of turning it into pages, each run
 * once. The two report runs build the same XML definition and reach the table through the
 * connection's name; the HTML run reads it with a query of its own. The table is only read after
 * it is filled, so the runs do not depend on each other. The database and the temporary folder are
 * shared by the whole class. Timings come from Qt Test, page counts and the first-page time from
 * log lines.
 */
#include "reports/kit/ncreport.h"
#include "reports/kit/ncreportpreviewoutput.h"
#include "support/firebirdtestdatabase.h"
#include "support/pdfwords.h"
#include "support/testregistry.h"

#include <QElapsedTimer>
#include <QPdfWriter>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <memory>

// Ten thousand rows of one group level and five columns on A4, through the
// report kit to a PDF file and to the first preview page, beside the same
// rows as an HTML table in a text document printed to PDF.
class TestReportKitBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reportToPdf();
    void reportToFirstPreviewPage();
    void htmlTableToPdf();

private:
    // Created in initTestCase() and not with the object, so that a database that cannot be made is
    // reported as a failed check with its error text.
    std::unique_ptr<FirebirdTestDatabase> m_database;
    QTemporaryDir m_folder;
};

namespace {

constexpr int benchmarkRows = 10000;

// The connection name goes in with replace() and not arg(): the footer's "Page %1 of %2" must
// reach the report as it is, and arg() would put the connection name into its %1.
QString benchmarkXml(const QString &connection)
{
    // The select sorts by the group's column first, so the rows of a class stand together and each
    // class gets one header and one footer sum. The names sort as text, so "Class 10" comes before
    // "Class 2".
    return QStringLiteral(R"xml(<report pageSize="A4">
  <datasources><datasource id="d" connectionName="@CONNECTION@">select CLASS_NAME, LOGIN_NAME, TOPIC_NAME, ATTEMPTED, CORRECT from BENCH_ROWS order by CLASS_NAME, ROW_NUM</datasource></datasources>
  <pageHeader height="15">
    <label x="0" y="0" width="190" height="8" bold="true" fontSize="14">Ten thousand rows</label>
  </pageHeader>
  <pageFooter height="8">
    <field x="110" y="2" width="80" height="5" align="right" pageNumber="Page %1 of %2"/>
  </pageFooter>
  <groups>
    <group id="Class" column="CLASS_NAME">
      <header height="8"><field x="0" y="2" width="190" height="5" bold="true" column="CLASS_NAME"/></header>
      <footer height="8">
        <field x="120" y="1" width="30" height="5" align="right" column="ATTEMPTED" aggregate="sum" type="number" format="0"/>
        <field x="155" y="1" width="30" height="5" align="right" column="CORRECT" aggregate="sum" type="number" format="0"/>
      </footer>
    </group>
  </groups>
  <detail datasource="d" height="5">
    <field x="0" y="0" width="40" height="5" column="CLASS_NAME"/>
    <field x="42" y="0" width="40" height="5" column="LOGIN_NAME"/>
    <field x="84" y="0" width="34" height="5" column="TOPIC_NAME"/>
    <field x="120" y="0" width="30" height="5" align="right" column="ATTEMPTED" type="number" format="0"/>
    <field x="155" y="0" width="30" height="5" align="right" column="CORRECT" type="number" format="0"/>
  </detail>
</report>)xml").replace(QStringLiteral("@CONNECTION@"), connection);
}

} // namespace

void TestReportKitBenchmark::initTestCase()
{
    m_database = std::make_unique<FirebirdTestDatabase>();
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    QSqlQuery query(m_database->database());
    QVERIFY(query.exec(QStringLiteral(
        "create table BENCH_ROWS (ROW_NUM integer, CLASS_NAME varchar(40), LOGIN_NAME "
        "varchar(40), TOPIC_NAME varchar(40), ATTEMPTED integer, CORRECT integer)")));
    // One block lets the server insert every row without a round trip for each. Row 1234 becomes
    // 'Class 2' (integer division by 500), 'student1234', 'Topic 34', 44 attempted and 13 correct;
    // 10,000 rows make 20 classes. The text goes straight to exec(), as prepare() would take :i
    // for a value to bind.
    QVERIFY(query.exec(QStringLiteral(
        "execute block as declare i integer = 0; begin while (i < %1) do begin insert into "
        "BENCH_ROWS values (:i, 'Class ' || (:i / 500), 'student' || :i, 'Topic ' || mod(:i, "
        "40), mod(:i, 50) + 10, mod(:i, 37)); i = i + 1; end end")
                           .arg(benchmarkRows)));
}

void TestReportKitBenchmark::reportToPdf()
{
    const QString file = m_folder.filePath(QStringLiteral("report.pdf"));
    NCReport report;
    report.setReportDefinition(benchmarkXml(m_database->connectionName()));
    bool written = false;
    QBENCHMARK_ONCE {
        written = report.runReportToPDF(file);
    }
    QVERIFY2(written, qPrintable(report.lastErrorMsg()));
    // Counted from the written file, so the report's own page count is checked against what the
    // PDF holds.
    const int pages = pdfPageCount(file);
    QCOMPARE(pages, report.pageCount());
    qInfo("%d rows make %d pages", benchmarkRows, pages);
}

// Until the second pass has drawn page 1 and starts page 2.
void TestReportKitBenchmark::reportToFirstPreviewPage()
{
    NCReport report;
    NCReportPreviewOutput output;
    // The output is a local variable, so the report must not delete it.
    output.setAutoDelete(false);
    report.setReportDefinition(benchmarkXml(m_database->connectionName()));
    report.setOutput(&output);
    int firstPages = 0;
    QElapsedTimer clock;
    qint64 firstPageMs = -1;
    // Page 1 is announced once in each pass. The second announcement means drawing has begun, and
    // page 2 after it means page 1 is done; the time is taken once and the rest of the run is
    // cancelled.
    connect(&report, &NCReport::pageProgress, &report, [&](int page) {
        if (page == 1)
            ++firstPages;
        if (firstPages == 2 && page == 2 && firstPageMs < 0) {
            firstPageMs = clock.elapsed();
            report.cancel();
        }
    });
    QBENCHMARK_ONCE {
        clock.start();
        report.runReport();
    }
    // Still -1 if the second pass never reached page 2, so the report has to be longer than one
    // page.
    QVERIFY(firstPageMs >= 0);
    qInfo("first preview page after %lld ms", firstPageMs);
}

void TestReportKitBenchmark::htmlTableToPdf()
{
    QSqlQuery query(m_database->database());
    QVERIFY(query.exec(QStringLiteral("select CLASS_NAME, LOGIN_NAME, TOPIC_NAME, ATTEMPTED, "
                                      "CORRECT from BENCH_ROWS order by CLASS_NAME, ROW_NUM")));
    const QString file = m_folder.filePath(QStringLiteral("baseline.pdf"));
    // Must run once: a second round would find the query already at its end and print an empty
    // table. The select is executed before the clock starts; fetching, layout and writing are
    // timed.
    QBENCHMARK_ONCE {
        QString html = QStringLiteral("<table>");
        while (query.next()) {
            html += QStringLiteral("<tr>");
            for (int column = 0; column < 5; ++column)
                html += QStringLiteral("<td>%1</td>").arg(query.value(column).toString().toHtmlEscaped());
            html += QStringLiteral("</tr>");
        }
        html += QStringLiteral("</table>");
        QTextDocument document;
        document.setHtml(html);
        QPdfWriter writer(file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        document.print(&writer);
    }
    // The writer went out of scope with the block above, so the file is complete when its pages
    // are counted.
    qInfo("the HTML table makes %d pages", pdfPageCount(file));
}

KORVEL_TEST_MAIN(TestReportKitBenchmark)
#include "tst_reportkitbenchmark.moc"
