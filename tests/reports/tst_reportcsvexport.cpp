/*
 * Runs exportReportCsv on small SQL statements and compares the written files byte for byte, or
 * the returned error text for exports that must fail. The statements select constants from
 * Firebird's one-row table rdb$database, so the expected contents do not depend on stored data.
 * initTestCase opens the database that the exports then read without being given a connection.
 * Further tests add a report definition or a translation to the parameters and check how these
 * change the header line. All files but the unwritable one go into one temporary folder.
 */
#include "data/topics/syllabuslist.h"
#include "reports/ncreportevaluatorks.h"
#include "reports/reportcsvexport.h"
#include "reports/reportparams.h"
#include "support/firebirdtestdatabase.h"
#include "support/testregistry.h"
#include "support/translationfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestReportCsvExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writesRowsAsTheReportReadsThem();
    void parametersOnlyWhenAsked();
    void timesAsTheReportPrintsThem_data();
    void timesAsTheReportPrintsThem();
    void headedWithTheReportsOwnTitles();
    void titlesInTheUsersLanguage();
    void failures_data();
    void failures();

private:
    // Held for the whole run: the tests never pass it on, yet their exports need its connection to
    // stay open.
    std::unique_ptr<FirebirdTestDatabase> m_database;
    // Deleted with its contents at the end. The tests share it, so each export uses a file name of
    // its own; the check that a failed query leaves no file relies on this.
    QTemporaryDir m_folder;
};

namespace {

// An unreadable file gives the same empty array as an empty one. Both fail the comparisons, as the
// expected contents start with the byte order mark. The file is read without text mode, so line
// endings are compared as written.
QByteArray fileBytes(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The UTF-8 byte order mark, which the export puts at the start of a file even when there are no
// rows.
const QByteArray byteOrderMark("\xEF\xBB\xBF");

} // namespace

// The export reads the main database, as the report does.
void TestReportCsvExport::initTestCase()
{
    m_database = std::make_unique<FirebirdTestDatabase>(QStringLiteral("korvel5"));
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
}

void TestReportCsvExport::writesRowsAsTheReportReadsThem()
{
    TReportParams params(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    // One select list serves three rows joined by union all, and the first one names the columns.
    // The quoted alias "complex_score" keeps its lower case, where Firebird folds unquoted names
    // to upper case. The fixed columns cover a negative number, a line feed, padding, a timestamp
    // and a dash inside a word.
    const QString row = QStringLiteral(
        "select %1 as KEY_NUM, cast(%2 as varchar(40)) as NAME, -5 as COMPLEX_PERC, "
        "cast('a' || ascii_char(10) || 'b' as varchar(9)) as \"complex_score\", "
        "cast('  pad  ' as varchar(9)) as NOTE, %3 as FLAG, %4 as USE_GUITAR, "
        "cast('2026-03-04 10:11:12' as timestamp) as WHEN_DONE, "
        "cast('T-Rex' as varchar(9)) as CODE from rdb$database");
    params.sqlText = row.arg(1).arg(QStringLiteral("'He said \"hi\"'")).arg(1).arg(1)
        + QStringLiteral(" union all ")
        + row.arg(2).arg(QStringLiteral("'=1+1'")).arg(0).arg(0)
        + QStringLiteral(" union all ")
        + row.arg(3).arg(QStringLiteral("'  @sum'")).arg(QStringLiteral("null")).arg(0);
    // KEY_NUM is also listed under yesNo below; being hidden wins, and the column does not appear
    // in the file.
    params.columns.hidden = QStringList{QStringLiteral("KEY_NUM")};
    // FLAG is 1, 0 and null in the three rows and reads "Yes", "No" and "No". USE_GUITAR has
    // wording of its own: 1 becomes "Syllabus" and 0 "Disabled".
    params.columns.yesNo = QStringList{QStringLiteral("FLAG"), QStringLiteral("USE_GUITAR"),
                                      QStringLiteral("KEY_NUM")};
    params.csvIncludeParameters = true;
    // Each parameter becomes a line of name and value above the header, and className comes out
    // first although it is given second.
    params.reportParameters = {{QStringLiteral("dateRange"), QStringLiteral("All")},
                               {QStringLiteral("className"), QStringLiteral("-Blue-")}};
    const QString fileName = m_folder.filePath(QStringLiteral("rows.csv"));
    QCOMPARE(exportReportCsv(&params, fileName), QString());
    // Text starting with "=", "@" or "-" gets a leading apostrophe, which keeps a spreadsheet from
    // reading it as a formula. Trimming comes first, so "  @sum" becomes "'@sum". The number -5
    // and the dash inside "T-Rex" stay as they are. Quotes are doubled, the line feed turns into
    // two spaces, and COMPLEX becomes DETAILED in a column name whatever its case.
    const QByteArray expected = byteOrderMark
        + "\"className\",\"'-Blue-\"\n"
          "\"dateRange\",\"All\"\n"
          "\"NAME\",\"DETAILED_PERC\",\"DETAILED_score\",\"NOTE\",\"FLAG\",\"USE_GUITAR\","
          "\"WHEN_DONE\",\"CODE\"\n"
          "\"He said \"\"hi\"\"\",\"-5\",\"a  b\",\"pad\",\"Yes\",\"Syllabus\","
          "\"2026-03-04 10:11:12.000\",\"T-Rex\"\n"
          "\"'=1+1\",\"-5\",\"a  b\",\"pad\",\"No\",\"Disabled\",\"2026-03-04 10:11:12.000\","
          "\"T-Rex\"\n"
          "\"'@sum\",\"-5\",\"a  b\",\"pad\",\"No\",\"Disabled\",\"2026-03-04 10:11:12.000\","
          "\"T-Rex\"\n";
    QCOMPARE(fileBytes(fileName), expected);
}

void TestReportCsvExport::timesAsTheReportPrintsThem_data()
{
    QTest::addColumn<int>("msecs");
    QTest::addColumn<QString>("printed");
    // Zero is written as an empty field, not as "0:00".
    QTest::newRow("none") << 0 << QString();
    QTest::newRow("a second") << 1000 << QStringLiteral("0:01");
    // Part seconds are dropped, not rounded: 385999 ms is 385 s, or 6 minutes and 25 seconds.
    QTest::newRow("six minutes and a bit") << 385999 << QStringLiteral("6:25");
    QTest::newRow("just under an hour") << 3599000 << QStringLiteral("59:59");
    // Hours appear once there is a full one, and the minutes then take two digits: 3649 s is 1
    // hour, 0 minutes and 49 seconds.
    QTest::newRow("over an hour") << 3649000 << QStringLiteral("1:00:49");
    QTest::newRow("ten hours") << 37265900 << QStringLiteral("10:21:05");
}

// Times spent in milliseconds or seconds are written as the printed report
// shows them in rows and totals alike (its script's formatDuration), and
// the minutes rounded up that the results carry beside them stay out.
void TestReportCsvExport::timesAsTheReportPrintsThem()
{
    QFETCH(int, msecs);
    QFETCH(QString, printed);
    NCReportEvaluatorKS evaluator;
    QString pdfText;
    // Asks the report's own script function first, so the table is shown to hold the printed form
    // before the export is measured against it.
    QVERIFY(evaluator.evaluate(QStringLiteral("korvel.formatDuration(%1 / 1000)").arg(msecs),
                               pdfText));
    QCOMPARE(pdfText, printed);
    TReportParams params(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    // The %1 marker occurs twice and one arg() call fills both. For 385999 the minutes column
    // holds 7, a value that must not reach the file.
    params.sqlText = QStringLiteral("select %1 as TIME_SPENT_MSECS, (%1 + 59000) / 60000 as "
                                    "TIME_SPENT_MINUTES, %2 as ENTRY_TIME_SPENT_SECONDS from "
                                    "rdb$database")
                         .arg(msecs)
                         .arg(msecs / 1000);
    const QString fileName = m_folder.filePath(QStringLiteral("times.csv"));
    QCOMPARE(exportReportCsv(&params, fileName), QString());
    // Both time columns carry the same text, although one is given in milliseconds and the other
    // in whole seconds.
    QCOMPARE(fileBytes(fileName),
             byteOrderMark + "\"TIME_SPENT_MSECS\",\"ENTRY_TIME_SPENT_SECONDS\"\n\""
                 + printed.toUtf8() + "\",\"" + printed.toUtf8() + "\"\n");
}

// Parameters stay out unless asked for; no rows still give the header.
void TestReportCsvExport::parametersOnlyWhenAsked()
{
    TReportParams params(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    // The condition is never true, so the header has to come from the result's columns and not
    // from a first row.
    params.sqlText = QStringLiteral("select 1 as A, 2 as B from rdb$database where 1 = 0");
    // Filled in while csvIncludeParameters is left unset, so the missing lines are due to the flag
    // and not to a lack of parameters.
    params.reportParameters = {{QStringLiteral("dateRange"), QStringLiteral("All")}};
    const QString fileName = m_folder.filePath(QStringLiteral("empty.csv"));
    QCOMPARE(exportReportCsv(&params, fileName), QString());
    QCOMPARE(fileBytes(fileName), byteOrderMark + "\"A\",\"B\"\n");
}

// With the report's definition the header is what the report prints: the
// page header's label over each detail column, the group's name over the
// first column of its header, and the other columns' names made readable.
void TestReportCsvExport::headedWithTheReportsOwnTitles()
{
    TReportParams params(QSharedPointer<TSyllabusList>::create(), QStringLiteral("GB"));
    params.sqlText = QStringLiteral(
        "select 7 as USER_NUM, cast('Lovelace, Ada' as varchar(40)) as USER_REPORT_NAME, "
        "cast('Violins' as varchar(20)) as CLASS_NAME, cast('Intervals' as varchar(20)) "
        "as TOPIC_NAME, 12 as PRAC_ATTEMPTED, 9 as PRAC_CORRECT, 75 as COMPLEX_PERC "
        "from rdb$database");
    // Hidden from the file, yet still the column that the group in the definition is built on.
    params.columns.hidden = QStringList{QStringLiteral("USER_NUM")};
    // The "Topic" label starts at 0 and its field at 4, so a heading is found by position without
    // the edges having to match. The report's title also lies above the detail columns, but it
    // stands higher on the page and must not be taken for a heading.
    params.definitionXml = QStringLiteral(
        "<report name=\"Practice\" pageSize=\"A4\" orientation=\"portrait\">"
        "<datasources><datasource id=\"main\" type=\"sql\" openRole=\"begin\"/></datasources>"
        "<pageHeader height=\"27\">"
        "<label x=\"0\" y=\"0\" width=\"190\" height=\"9\">Practice Results</label>"
        "<label x=\"0\" y=\"20\" width=\"42\" height=\"5\">Topic</label>"
        "<label x=\"94\" y=\"20\" width=\"18\" height=\"5\">Attempted</label>"
        "<label x=\"114\" y=\"20\" width=\"16\" height=\"5\">Correct</label>"
        "</pageHeader>"
        "<groups><group id=\"Student\" column=\"USER_NUM\"><header height=\"8\">"
        "<field x=\"0\" y=\"2\" width=\"110\" height=\"5\" column=\"USER_REPORT_NAME\"/>"
        "<field x=\"112\" y=\"2\" width=\"78\" height=\"5\" column=\"CLASS_NAME\"/>"
        "</header></group></groups>"
        "<detail datasource=\"main\" height=\"5.5\">"
        "<field x=\"4\" y=\"0\" width=\"38\" height=\"5.5\" column=\"TOPIC_NAME\"/>"
        "<field x=\"94\" y=\"0\" width=\"18\" height=\"5.5\" column=\"PRAC_ATTEMPTED\"/>"
        "<field x=\"114\" y=\"0\" width=\"16\" height=\"5.5\" column=\"PRAC_CORRECT\"/>"
        "</detail></report>");
    const QString fileName = m_folder.filePath(QStringLiteral("titled.csv"));
    QCOMPARE(exportReportCsv(&params, fileName), QString());
    // "Student" is the group's id over the first field of its header. CLASS_NAME, the second
    // field, and COMPLEX_PERC, which no field shows, get readable names instead. The comma in the
    // student's name stays inside the quotes and does not split the field.
    QCOMPARE(fileBytes(fileName),
             byteOrderMark
                 + "\"Student\",\"Class Name\",\"Topic\",\"Attempted\",\"Correct\","
                   "\"Detailed Perc\"\n"
                   "\"Lovelace, Ada\",\"Violins\",\"Intervals\",\"12\",\"9\",\"75\"\n");
}

// The headings follow the language as the preview's do; a school's own
// wording and the rows stay as they are.
void TestReportCsvExport::titlesInTheUsersLanguage()
{
    // A named object, so the translation is still there when the export runs. It covers "Topic"
    // alone, which leaves the group's id and "Our tries" to come out untranslated.
    const InstalledTranslation german(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>g_report_xml.report_xml</name>
    <message><source>Topic</source><translation>Thema</translation></message>
</context>
</TS>
)");
    QVERIFY2(german.errorText().isEmpty(), qPrintable(german.errorText()));
    TReportParams params(QSharedPointer<TSyllabusList>::create(), QStringLiteral("GB"));
    // USER_NUM is not hidden this time. As the first field of the group header it takes the
    // heading "Student" over its value 7.
    params.sqlText = QStringLiteral(
        "select 7 as USER_NUM, cast('Intervals' as varchar(20)) as TOPIC_NAME, "
        "12 as PRAC_ATTEMPTED from rdb$database");
    params.definitionXml = QStringLiteral(
        "<report><datasources><datasource id=\"main\" type=\"sql\" openRole=\"begin\"/>"
        "</datasources><pageHeader height=\"10\">"
        "<label x=\"0\" y=\"0\" width=\"40\" height=\"5\">Topic</label>"
        "<label x=\"50\" y=\"0\" width=\"20\" height=\"5\">Our tries</label>"
        "</pageHeader>"
        "<groups><group id=\"Student\" column=\"USER_NUM\"><header height=\"8\">"
        "<field x=\"0\" y=\"2\" width=\"40\" height=\"5\" column=\"USER_NUM\"/>"
        "</header></group></groups>"
        "<detail datasource=\"main\" height=\"5\">"
        "<field x=\"0\" y=\"0\" width=\"40\" height=\"5\" column=\"TOPIC_NAME\"/>"
        "<field x=\"50\" y=\"0\" width=\"20\" height=\"5\" column=\"PRAC_ATTEMPTED\"/>"
        "</detail></report>");
    const QString fileName = m_folder.filePath(QStringLiteral("german.csv"));
    QCOMPARE(exportReportCsv(&params, fileName), QString());
    QCOMPARE(fileBytes(fileName), byteOrderMark
                                      + "\"Student\",\"Thema\",\"Our tries\"\n"
                                        "\"7\",\"Intervals\",\"12\"\n");
}

void TestReportCsvExport::failures_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("error");
    const QString good = QStringLiteral("select 1 as A from rdb$database");
    // The folder does not exist, and none can be created under /proc even by root, so opening
    // fails whatever rights the test runs with.
    const QString unwritable = QStringLiteral("/proc/no-such-folder/report.csv");
    // The expected texts for the query and fetch cases are beginnings; the database's own reason
    // follows the two spaces.
    QTest::newRow("query") << QStringLiteral("select * from NO_SUCH_TABLE")
                           << QStringLiteral("query.csv")
                           << QStringLiteral("Unable to execute csv query.  ");
    QTest::newRow("file") << good << unwritable
                          << QStringLiteral("Unable to open output file %1").arg(unwritable);
    // The statement is valid and its first row converts to 1. The second row's 'x' cannot become
    // an integer, so the error arises while rows are being read.
    QTest::newRow("fetch") << QStringLiteral(
        "select cast(v as integer) as N from (select cast('1' as varchar(3)) as v from "
        "rdb$database union all select cast('x' as varchar(3)) from rdb$database)")
                           << QStringLiteral("fetch.csv")
                           << QStringLiteral("Unable to fetch on csv query.  ");
}

void TestReportCsvExport::failures()
{
    QFETCH(QString, sql);
    QFETCH(QString, fileName);
    QFETCH(QString, error);
    TReportParams params(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    params.sqlText = sql;
    // An absolute name is used as it stands; the others go into the temporary folder.
    const QString path = fileName.startsWith(QLatin1Char('/')) ? fileName : m_folder.filePath(fileName);
    const QString written = exportReportCsv(&params, path);
    QVERIFY2(written.startsWith(error), qPrintable(written));
    // A database failure must say more than the fixed beginning, so the reason is known to be
    // included. The text for the unwritable file is already complete and may match exactly.
    QVERIFY(written.size() > error.size() || fileName.startsWith(QLatin1Char('/')));
    // A failed query must leave no file behind. The fetch case is left out, as nothing is required
    // of its file. Comparing with a QByteArray compares the tag's text and not two pointers.
    if (fileName.startsWith(QLatin1Char('/')) || QTest::currentDataTag() == QByteArray("query"))
        QVERIFY(!QFile::exists(path));
}

KORVEL_TEST_GUILESS_MAIN(TestReportCsvExport)
#include "tst_reportcsvexport.moc"
