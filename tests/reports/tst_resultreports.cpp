/*
 * Fills one database copy with a known school, then checks its reports at three depths: the rows
 * the data source reads, the words of a saved PDF, and the texts in the preview window. A case is
 * a short choices string that resultReportRequest turns into report parameters, with the expected
 * figures beside it. The database and the catalogue loaded from it are shared by the test
 * functions, so a test that writes to the database also takes its change back. Preview windows and
 * file dialogs are answered by handlers queued with onNextModal before the call that opens them.
 * The tests that need real fonts skip themselves on platforms other than xcb.
 */
#include "core/base/contenttranslation.h"
#include "core/base/taskresult.h"
#include "data/db/databaseconstants.h"
#include "data/db/resourcesearchpaths.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabuslist.h"
#include "reports/kit/ncreportdef.h"
#include "reports/kit/ncreportdefreader.h"
#include "reports/kit/ncreportpreviewoutput.h"
#include "reports/kit/ncreportpreviewpagecontainer.h"
#include "reports/ncreportpreviewwindowks.h"
#include "reports/ncreportsqldatasourceks.h"
#include "reports/reportlabels.h"
#include "reports/reportparams.h"
#include "reports/reportrun.h"
#include "reports/reporttypelist.h"
#include "support/filedialoganswer.h"
#include "support/loadedreportcatalogue.h"
#include "support/modalwidget.h"
#include "support/pdfwords.h"
#include "support/screenshot.h"
#include "support/stylesheetinforce.h"
#include "support/reportseedschool.h"
#include "support/resultreportrequest.h"
#include "support/schoollanguage.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

// The practice, test, course and activity reports on a copy of the seed
// holding the report seed school and its results: each report's rows, read
// through the reports' data source as the preview reads them, equal the
// figures worked out by hand (reportseedschoolresults.cpp) and, where a
// query of the base tables can say the same, that query's rows.
class TestResultReports : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these private slots in the order declared, with initTestCase first and
    // cleanupTestCase last. A slot ending in _data is not a test itself: it fills the table for
    // the slot of the same name, which then runs once per row.
    void initTestCase();
    void cleanupTestCase();
    void figures_data();
    void figures();
    void classActivityIsEachStudentsActivity_data();
    void classActivityIsEachStudentsActivity();
    void courseReportsShowTheSameAttempt_data();
    void courseReportsShowTheSameAttempt();
    void rowsAndTotalsPrintTimesAlike();
    void everyResultTypeHasADefinition_data();
    void everyResultTypeHasADefinition();
    void printedFigures_data();
    void printedFigures();
    void printedTotals_data();
    void printedTotals();
    void printedHeadings_data();
    void printedHeadings();
    void pdfHoldsThePreviewsRun();
    void emptyReportSaysSo();
    void previewOnScreen();
    void totalsPreviewOnScreen_data();
    void totalsPreviewOnScreen();
    void previewInTheLanguage_data();
    void previewInTheLanguage();
    void syllabusListNamesNoteValuesInTheLanguage_data();
    void syllabusListNamesNoteValuesInTheLanguage();

private:
    // The PDF the preview window of the request's report saves, as its
    // words; run is called while the preview is shown, before the save.
    QVector<PdfWord> savedPdfWords(TReportParams *params, const std::function<void()> &run = {});

    // Declared before the catalogue, which is loaded from this database. Members are destroyed in
    // reverse order, so the catalogue goes first even if cleanupTestCase did not run.
    std::unique_ptr<SeedDatabase> m_seed;
    std::unique_ptr<LoadedReportCatalogue> m_catalogue;
};

namespace {

// The report run reads the main connection.
const QString connectionName = mainConnectionName;

// Gives an id as text, so that it can be joined to the string pieces of choices, queries and
// expected rows. Adding the bare int to a literal would move the pointer instead of appending
// digits.
QString num(int value)
{
    return QString::number(value);
}

// A base-table query's rows in the form of projectedRows.
QStringList queryRows(const QSqlDatabase &database, const QString &sql)
{
    // A failed query comes back as one row starting with "error", not as an empty list. The
    // comparison in the caller then fails and prints the database's message.
    QSqlQuery query(database);
    if (!query.exec(sql))
        return {QStringLiteral("error ") + query.lastError().text()};
    // No columns are named, so the select list alone sets the fields and their order. That is why
    // the base queries select their values in the same order as the case's column list.
    return projectedRows(query, {});
}

// The rows of the request's report as its data source reads them for the
// preview, in the form of projectedRows; false with the failure's text.
bool reportRows(const QString &choices, const QStringList &columns, QStringList &rows,
                QString &failure)
{
    // The parameters are owned here and the data source gets a bare pointer to them. They are
    // declared before the source, so they outlive it on every way out of the function.
    const std::unique_ptr<TReportParams> params = resultReportRequest(choices);
    TTaskResult result;
    // Preparing comes before the source is opened. If it fails, no source has been made, rows is
    // left as the caller passed it, and failure holds the full text of the result.
    if (!params->prepareReport(result)) {
        failure = result.fullText();
        return false;
    }
    NCReportSQLDataSourceKS source;
    source.setId(QStringLiteral("ResultReport"));
    source.setReportParams(params.get(), connectionName);
    // The statement is added under the error text, because the same function serves many choices
    // and the message alone would not show which query they led to.
    if (!source.open()) {
        failure = source.errorText() + QLatin1Char('\n') + params->sqlText;
        return false;
    }
    // The rows are copied out while the source is open, since the query they come from belongs to
    // it and is closed on the next line.
    rows = projectedRows(*source.query(), columns);
    source.close();
    return true;
}

// Previews the request's report: the texts its window shows on all its
// pages in shown, the window kept as a picture called name (saved says
// whether it was). False with result when the run failed.
bool previewReport(TReportParams *params, const QString &name, QStringList *shown, bool *saved,
                   TTaskResult &result)
{
    // Queued before runReport, because the preview opens inside that call and the test gets no
    // other chance to reach the window. The handler works through references and pointers to the
    // caller's variables, which stay alive as it runs before runReport returns.
    onNextModal<NCReportPreviewWindowKS>([&](NCReportPreviewWindowKS *window) {
        NCReportPreviewOutput *output = window->pageContainer()->output();
        // The output pointer is tested on each turn. A window without output adds no texts, and
        // the caller's check for an expected text then fails rather than the loop crashing.
        for (int page = 0; output && page < output->pageCount(); ++page) {
            for (const NCReportPreviewOutput::PageText &text : output->pageTexts(page))
                *shown << text.text;
        }
        *saved = saveScreenshot(window, name);
        // Closing ends the modal window, so that runReport can return. The texts and the picture
        // must be taken before this.
        window->close();
    });
    QWidget parent;
    return runReport(params, result, &parent);
}

} // namespace

// Builds the shared fixture in order: database, school, results, catalogue. A failed check here
// makes Qt Test skip the test functions, so they can rely on the school being complete.
void TestResultReports::initTestCase()
{
    TProgramSettings::instance()->setApplication(1);
    m_seed = std::make_unique<SeedDatabase>(connectionName);
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // The school's statements run before the result statements, since the results belong to the
    // students, tests and courses of the school.
    for (const QString &statement :
         ReportSeedSchool::statements() + ReportSeedSchool::resultStatements()) {
        // SeedDatabase::exec returns the error text, empty on success. Stopping at the first
        // failing statement shows the cause instead of the errors that follow from it.
        const QString error = m_seed->exec(statement);
        QVERIFY2(error.isEmpty(), qPrintable(statement + QLatin1Char('\n') + error));
    }
    // Loaded only after the statements have run, so that the catalogue is read from the finished
    // database.
    m_catalogue = std::make_unique<LoadedReportCatalogue>(m_seed->database());
    QVERIFY2(m_catalogue->isValid(), qPrintable(m_catalogue->errorText()));
}

void TestResultReports::cleanupTestCase()
{
    // The catalogue is released before the database it was loaded from.
    m_catalogue.reset();
    m_seed.reset();
}

// A row holds the choices, the columns to pick from the report, the expected rows with their
// fields joined by a bar, and a query of the base tables. The query is left empty where the tables
// give no simple way to say the same thing. The order of the expected rows is part of the check.
void TestResultReports::figures_data()
{
    QTest::addColumn<QString>("choices");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("baseQuery");

    const QString ann = num(ReportSeedSchool::ann);
    const QString bjorn = num(ReportSeedSchool::bjorn);
    const QString cara = num(ReportSeedSchool::cara);
    const QString dev = num(ReportSeedSchool::dev);
    const QString eve = num(ReportSeedSchool::eve);
    const QString finn = num(ReportSeedSchool::finn);
    // gus and hana are addressed by their distance from the first student. They have no practice,
    // tests or courses, so they turn up in the inactive students of report 20 and must stay out of
    // the result reports.
    const QString gus = num(ReportSeedSchool::firstStudent + 6);
    const QString hana = num(ReportSeedSchool::firstStudent + 7);
    const QString brass = num(ReportSeedSchool::brassClass);
    const QString choir = num(ReportSeedSchool::choirClass);
    const QString winter = num(ReportSeedSchool::winterTest);
    const QString ear = num(ReportSeedSchool::earCourse);
    // C++ does not accept a braced list as an operand of <<, so this wraps one as a QStringList
    // for the test rows.
    const auto rows = [](std::initializer_list<QString> list) { return QStringList(list); };
    // Puts a student's number before the fixed rest of a row. The rest is read as Latin-1, so text
    // outside that set cannot go through here.
    const auto join = [](const QString &who, const char *rest) {
        return who + QLatin1Char('|') + QLatin1String(rest);
    };

    // Practice, summed per student from the base table.
    const QString practiceSums = QStringLiteral(
        "SELECT s.USER_NUM, SUM(s.PRAC_ATTEMPTED), SUM(s.PRAC_CORRECT), "
        "(SUM(s.PRAC_CORRECT) * 200 + SUM(s.PRAC_ATTEMPTED)) / (2 * SUM(s.PRAC_ATTEMPTED)), "
        "(SUM(s.COMPLEX_CORRECT) * 200 + SUM(s.COMPLEX_EXPECTED)) / (2 * "
        "SUM(s.COMPLEX_EXPECTED)), (SUM(s.TIME_SPENT_MSECS) + 59000) / 60000 FROM G_STATS s "
        "JOIN G_USER u ON u.USER_NUM = s.USER_NUM WHERE %1 GROUP BY s.USER_NUM %2 ORDER BY 1");
    // The base query takes two texts: %1 is the condition on students or dates, %2 an optional
    // HAVING clause for the cut-off. An empty second text leaves the sums unfiltered.
    const QStringList overall{"USER_NUM",           "PRAC_ATTEMPTED",     "PRAC_CORRECT",
                              "PRAC_PERCENTAGE",    "COMPLEX_PERCENTAGE", "TIME_SPENT_MINUTES"};
    // Percentages round to the nearest whole number in integer arithmetic: 13 of 20 is (13 * 200 +
    // 20) / 40 = 65, and 19 of 30 parts is (19 * 200 + 30) / 60 = 63. Minutes round up for times
    // in whole seconds: 180 s gives 239000 / 60000 = 3.
    const QString annAll = join(ann, "20|13|65|63|3");
    // 5 of 9 is 55.6%, rounded as the test reports round.
    const QString bjornAll = join(bjorn, "9|5|56|69|2");
    // 17 of 20 parts is (17 * 200 + 20) / 40 = 85. The 300 s stay 5 minutes, as adding 59000 ms
    // does not reach the sixth.
    const QString caraAll = join(cara, "20|18|90|85|5");
    // dev's 90 s become 2 minutes, since 149000 / 60000 is 2 in whole numbers.
    const QString devAll = join(dev, "10|3|30|20|2");
    const QString eveAll = join(eve, "10|5|50|75|2");
    QTest::newRow("7 brass class")
        << "type=7 class=" + brass << overall << rows({annAll, bjornAll, caraAll})
        << practiceSums.arg("u.CLASS_NUM = " + brass, QString());
    // Without a class or a cut-off, the five students with practice are listed. The other three
    // have no G_STATS rows to sum and so get no row, rather than a row of zeros.
    QTest::newRow("7 every student, cut-off 0")
        << "type=7" << overall << rows({annAll, bjornAll, caraAll, devAll, eveAll})
        << practiceSums.arg("1 = 1", QString());
    // A positive cut-off keeps scores at or above it, and detailed=1 measures the parts of the
    // answers instead of whole questions. cara's 17 of 20 parts is 85; the next best is eve's 12
    // of 16, which is 75.
    QTest::newRow("7 detailed above 80")
        << "type=7 cut=80 detailed=1" << overall << rows({caraAll})
        << practiceSums.arg("1 = 1", "HAVING SUM(s.COMPLEX_CORRECT) * 100 / "
                                     "SUM(s.COMPLEX_EXPECTED) >= 80");
    // The same cut-off on whole questions: cara has 18 of 20, which is 90, while ann's 65 comes
    // next.
    QTest::newRow("7 questions above 80")
        << "type=7 cut=80 detailed=0" << overall << rows({caraAll})
        << practiceSums.arg("1 = 1", "HAVING SUM(s.PRAC_CORRECT) * 100 / "
                                     "SUM(s.PRAC_ATTEMPTED) >= 80");
    // A negative cut-off turns the comparison round: -50 keeps scores below 50. dev has 2 of 10
    // parts, 20%; the others are at 63% or more.
    QTest::newRow("7 detailed below 50")
        << "type=7 cut=-50 detailed=1" << overall << rows({devAll})
        << practiceSums.arg("1 = 1", "HAVING SUM(s.COMPLEX_CORRECT) * 100 / "
                                     "SUM(s.COMPLEX_EXPECTED) < 50");
    // Below means strictly below. eve has 5 of 10 questions right, exactly 50, and stays out,
    // which leaves dev with 30.
    QTest::newRow("7 questions below 50")
        << "type=7 cut=-50 detailed=0" << overall << rows({devAll})
        << practiceSums.arg("1 = 1", "HAVING SUM(s.PRAC_CORRECT) * 100 / "
                                     "SUM(s.PRAC_ATTEMPTED) < 50");
    // The dates limit the practice that is summed, not just the students listed. ann's 20
    // questions shrink to the 10 of November, and cara, who has no practice in that month, drops
    // out. Both end dates count.
    QTest::newRow("7 November")
        << "type=7 from=2026-11-01 to=2026-11-30" << overall
        << rows({join(ann, "10|8|80|75|1"), join(bjorn, "4|4|100|100|1"),
                 join(dev, "10|3|30|20|2"), join(eve, "6|3|50|75|1")})
        << practiceSums.arg("s.STATS_DATE BETWEEN '2026-11-01' AND '2026-11-30'", QString());
    QTest::newRow("7 one student")
        << "type=7 user=" + eve << overall << rows({eveAll})
        << practiceSums.arg("u.USER_NUM = " + eve, QString());

    // Within a student the syllabi sort by name with case ignored, not by number.
    // UPPER(SYLLABUS_NAME) is in the ORDER BY for that, and the name is in the GROUP BY so that it
    // may be sorted on.
    const QString syllabusSums = QStringLiteral(
        "SELECT s.USER_NUM, l.SYLLABUS_NUM, SUM(s.PRAC_ATTEMPTED), SUM(s.PRAC_CORRECT), "
        "(SUM(s.PRAC_CORRECT) * 200 + SUM(s.PRAC_ATTEMPTED)) / (2 * SUM(s.PRAC_ATTEMPTED)), "
        "(SUM(s.COMPLEX_CORRECT) * 200 + SUM(s.COMPLEX_EXPECTED)) / (2 * "
        "SUM(s.COMPLEX_EXPECTED)) FROM G_STATS s JOIN G_LEVEL l ON l.LEVEL_DEF_NUM = "
        "s.LEVEL_DEF_NUM JOIN G_SYLLABUS y ON y.SYLLABUS_NUM = l.SYLLABUS_NUM WHERE %1 GROUP BY "
        "s.USER_NUM, l.SYLLABUS_NUM, y.SYLLABUS_NAME ORDER BY 1, UPPER(y.SYLLABUS_NAME)");
    const QStringList bySyllabus{"USER_NUM",     "SYLLABUS_NUM",    "PRAC_ATTEMPTED",
                                 "PRAC_CORRECT", "PRAC_PERCENTAGE", "COMPLEX_PERCENTAGE"};
    const QString brassSyllabus = num(ReportSeedSchool::brassSyllabus);
    // ann's overall 20 asked and 13 right split here into 10/8 and 10/5, and eve's 10/5 into 4/2
    // and 6/3. The parts must add up to the figures of report 7.
    QTest::newRow("8 every syllabus")
        << "type=8" << bySyllabus
        << rows({ann + "|" + brassSyllabus + "|10|8|80|75", join(ann, "15|10|5|50|40"),
                 bjorn + "|" + brassSyllabus + "|9|5|56|69", join(cara, "15|20|18|90|85"),
                 dev + "|" + brassSyllabus + "|10|3|30|20",
                 eve + "|" + brassSyllabus + "|4|2|50|75", join(eve, "15|6|3|50|75")})
        << syllabusSums.arg("1 = 1");
    // The filter drops whole students as well as rows: bjorn and dev practised only the brass
    // syllabus and are not listed.
    QTest::newRow("8 the seed syllabus")
        << "type=8 syllabus=15" << bySyllabus
        << rows({join(ann, "15|10|5|50|40"), join(cara, "15|20|18|90|85"),
                 join(eve, "15|6|3|50|75")})
        << syllabusSums.arg("l.SYLLABUS_NUM = 15");
    // bjorn's 9 asked and 5 right fall into 5/1 for topic 201 and 4/4 for topic 202, so a report
    // that mixed up the topics would show even though the totals agree.
    QTest::newRow("9 one student's topics")
        << "type=9 user=" + bjorn << QStringList{"USER_NUM", "TOPIC_NUM", "PRAC_ATTEMPTED",
                                                 "PRAC_CORRECT"}
        << rows({join(bjorn, "201|5|1"), join(bjorn, "202|4|4")})
        << "SELECT s.USER_NUM, l.TOPIC_NUM, SUM(s.PRAC_ATTEMPTED), SUM(s.PRAC_CORRECT) FROM "
           "G_STATS s JOIN G_LEVEL l ON l.LEVEL_DEF_NUM = s.LEVEL_DEF_NUM WHERE s.USER_NUM = "
               + bjorn + " GROUP BY 1, 2 ORDER BY 2";
    // The base query reads G_STATS without summing. That works because bjorn has a single practice
    // row for each of his two levels.
    QTest::newRow("10 one student's levels")
        << "type=10 user=" + bjorn
        << QStringList{"USER_NUM", "LEVEL_DEF_NUM", "PRAC_ATTEMPTED", "PRAC_CORRECT"}
        << rows({bjorn + "|" + num(ReportSeedSchool::firstLevel) + "|5|1",
                 bjorn + "|" + num(ReportSeedSchool::firstLevel + 2) + "|4|4"})
        << "SELECT s.USER_NUM, s.LEVEL_DEF_NUM, s.PRAC_ATTEMPTED, s.PRAC_CORRECT FROM G_STATS "
           "s WHERE s.USER_NUM = "
               + bjorn + " ORDER BY 2";

    // The test: one mark a question, so the marks of a run are its counts.
    const QStringList entries{"ATTEMPT_NUM", "ATTEMPT_RESULT", "ENTRY_NUM",
                              "CORRECT_MARKS", "COMPLEX_MARKS", "MARKS"};
    // Here %1 is the course user number, to which a case may add an attempt condition, %2 is the
    // attempt's result and %3 the test. A test's entries are found through COURSE_NUM, so the
    // test's number is used as a course number.
    const QString entryRuns = QStringLiteral(
        "SELECT r.COURSE_ATTEMPT_NUM, %2, r.ENTRY_NUM, r.DRILL_CORRECT, r.COMPLEX_CORRECT, "
        "d.QUESTIONS FROM G_COURSE_RESULT r JOIN G_COURSE_ENTRY_DRILL d ON d.COURSE_NUM = "
        "%3 AND d.ENTRY_NUM = r.ENTRY_NUM WHERE r.COURSE_USER_NUM = %1 ORDER BY 1, 3");
    // With no attempt choice the latest one is shown. In these choices attempt=1 lists them all, 2
    // combines them, 3 takes the one given by num, 4 the best and 5 the worst. The result code is
    // put into the query by hand, as entryRuns does not work it out.
    QTest::newRow("11 ann's latest attempt, timed out")
        << "type=11 user=" + ann + " test=" + winter << entries
        << rows({"3|2|1|9|9|10", "3|2|2|1|1|5"})
        << entryRuns.arg("2000001 AND r.COURSE_ATTEMPT_NUM = 3", "2", winter);
    QTest::newRow("11 ann's single attempt 1")
        << "type=11 user=" + ann + " test=" + winter + " attempt=3 num=1" << entries
        << rows({"1|1|1|6|5|10", "1|1|2|5|4|5"})
        << entryRuns.arg("2000001 AND r.COURSE_ATTEMPT_NUM = 1", "1", winter);
    // Attempt 2 stopped after 4 questions of the first entry. Against all questions it counts 4 of
    // 10 and 0 of 5, so the entry without a run still gets a row. The inner join of entryRuns
    // cannot give that row, hence no base query.
    QTest::newRow("11 ann's attempts, the unfinished against all questions")
        << "type=11 user=" + ann + " test=" + winter + " attempt=1" << entries
        << rows({"1|1|1|6|5|10", "1|1|2|5|4|5", "2|0|1|4|4|10", "2|0|2|0|0|5", "3|2|1|9|9|10",
                 "3|2|2|1|1|5"})
        << QString();
    // With incomplete=0 the unfinished attempt is measured by what was asked: its marks fall from
    // 10 and 5 to 4 and 0. Attempt 3, ended by the time limit, keeps its full 10 and 5.
    QTest::newRow("11 ann's attempts, the unfinished against those attempted")
        << "type=11 user=" + ann + " test=" + winter + " attempt=1 incomplete=0" << entries
        << rows({"1|1|1|6|5|10", "1|1|2|5|4|5", "2|0|1|4|4|4", "2|0|2|0|0|0", "3|2|1|9|9|10",
                 "3|2|2|1|1|5"})
        << QString();
    // Combining adds up the attempts: 6 + 4 + 9 = 19 right of 3 * 10 for the first entry, 5 + 0 +
    // 1 = 6 of 3 * 5 for the second. The base query counts attempts apart from the entries,
    // because the second entry has runs in only two of the three. Attempt number and result are 0.
    QTest::newRow("11 ann's attempts combined")
        << "type=11 user=" + ann + " test=" + winter + " attempt=2" << entries
        << rows({"0|0|1|19|18|30", "0|0|2|6|5|15"})
        << "SELECT 0, 0, r.ENTRY_NUM, SUM(r.DRILL_CORRECT), SUM(r.COMPLEX_CORRECT), (SELECT "
           "COUNT(DISTINCT a.COURSE_ATTEMPT_NUM) FROM G_COURSE_RESULT a WHERE "
           "a.COURSE_USER_NUM = 2000001) * MAX(d.QUESTIONS) FROM G_COURSE_RESULT r "
           "JOIN G_COURSE_ENTRY_DRILL d ON d.COURSE_NUM = "
               + winter
               + " AND d.ENTRY_NUM = r.ENTRY_NUM WHERE r.COURSE_USER_NUM = 2000001 GROUP BY "
                 "r.ENTRY_NUM ORDER BY 3";
    // Test runs made inside a course are kept apart from regular ones. With regular=0 and
    // coursetests=1 the report reads eve's run of the winter test under her course, which has a
    // course user number of its own.
    QTest::newRow("11 taken inside the course")
        << "type=11 user=" + eve + " test=" + winter + " regular=0 coursetests=1" << entries
        << rows({"1|1|1|7|7|10", "1|1|2|5|5|5"})
        << entryRuns.arg("2000012", "1", winter);

    // One row for a student and a test, with zeros where there is no result. The left joins of the
    // base query keep cara, and USER_ACCESS = 0 keeps the class's teacher out. Rows follow the
    // last name, so O'Neil comes before Ångström and cara before bjorn.
    const QStringList status{"USER_NUM", "TEST_NUM", "ATTEMPTED", "ATTEMPT_COUNT"};
    // An attempt has a result row for each entry run, so attempts are counted as distinct numbers.
    // ann's five result rows are 3 attempts. %2, the test, is used twice.
    const QString statusOf = QStringLiteral(
        "SELECT u.USER_NUM, %2, IIF(COUNT(r.COURSE_ATTEMPT_NUM) > 0, 1, 0), COUNT(DISTINCT "
        "r.COURSE_ATTEMPT_NUM) FROM G_USER u LEFT JOIN G_COURSE_USER cu ON cu.USER_NUM = "
        "u.USER_NUM AND cu.TEST_NUM = %2 LEFT JOIN G_COURSE_RESULT r ON r.COURSE_USER_NUM = "
        "cu.COURSE_USER_NUM WHERE u.CLASS_NUM = %1 AND u.USER_ACCESS = 0 GROUP BY u.USER_NUM, "
        "u.LAST_NAME ORDER BY u.LAST_NAME");
    // The reserved test ann has a result in is never listed.
    QTest::newRow("12 brass class, every test")
        << "type=12 class=" + brass << status
        << rows({ann + "|" + winter + "|1|3", cara + "|" + winter + "|0|0",
                 bjorn + "|" + winter + "|1|1"})
        << statusOf.arg(brass, winter);

    // In attemptTotals %2 narrows students or attempts and %3 takes the HAVING, ORDER BY and ROWS
    // parts that pick one attempt. The 15 is the test's 10 and 5 questions at a mark each. The
    // cast keeps the fraction, which whole-number division would drop: 10 of 15 is 66.67, not 66.
    const QStringList overallTest{"USER_NUM",      "ATTEMPT_NUM",         "ATTEMPT_RESULT",
                                  "CORRECT_MARKS", "COMPLEX_MARKS",       "MARKS",
                                  "QUESTION_PERCENTAGE", "DETAILED_PERCENTAGE"};
    // Each attempt's totals; 2 timed out (a run ended by the test's time
    // limit), 1 both entries run, 0 unfinished. Every detailed part here is
    // worth a mark, so the detailed marks are the parts right.
    const QString attemptTotals = QStringLiteral(
        "SELECT cu.USER_NUM, r.COURSE_ATTEMPT_NUM, IIF(MAX(r.ENTRY_ACTION) = 5, 2, "
        "IIF(COUNT(DISTINCT r.ENTRY_NUM) = 2, 1, 0)), SUM(r.DRILL_CORRECT), "
        "SUM(r.COMPLEX_CORRECT), 15, CAST(SUM(r.DRILL_CORRECT) AS DOUBLE PRECISION) * 100 / "
        "15, CAST(SUM(r.COMPLEX_CORRECT) AS DOUBLE PRECISION) * 100 / 15 FROM G_COURSE_USER cu "
        "JOIN G_COURSE_RESULT r ON r.COURSE_USER_NUM = cu.COURSE_USER_NUM WHERE cu.TEST_NUM = "
        "%1 AND cu.COURSE_NUM IS NULL AND %2 GROUP BY cu.USER_NUM, r.COURSE_ATTEMPT_NUM %3");
    const QString annOnly = "cu.USER_NUM = " + ann;
    // These totals are the entry rows of report 11 added up: 9 + 1 marks and 9 + 1 detailed marks
    // make 10 of 15 on both scores.
    const QString annThird = join(ann, "3|2|10|10|15|66.67|66.67");
    // 6 + 5 = 11 marks but only 5 + 4 = 9 detailed. ann's first attempt thus leads by questions
    // and her third by details, so the two kinds of score give different answers for the best
    // attempt.
    const QString annFirst = join(ann, "1|1|11|9|15|73.33|60.00");
    const QString annSecond = join(ann, "2|0|4|4|15|26.67|26.67");
    const QString bjornFirst = join(bjorn, "1|1|5|4|15|33.33|26.67");
    const QString devFirst = join(dev, "1|1|14|13|15|93.33|86.67");
    // The latest attempt counts even if time ran out: ann is shown with her third. cara, who has
    // none, gets no row as notattempted is not set.
    QTest::newRow("13 brass class, latest")
        << "type=13 class=" + brass + " test=" + winter << overallTest
        << rows({annThird, bjornFirst})
        << attemptTotals.arg(winter, "((cu.USER_NUM = " + ann + " AND r.COURSE_ATTEMPT_NUM = 3) "
                                     "OR cu.USER_NUM = " + bjorn + ")",
                             "ORDER BY 1");
    // By details ann's attempts score 9, 4 and 10, so the third wins.
    QTest::newRow("13 best detailed")
        << "type=13 user=" + ann + " test=" + winter + " attempt=4 detailed=1" << overallTest
        << rows({annThird})
        << attemptTotals.arg(winter, annOnly, "ORDER BY SUM(r.COMPLEX_CORRECT) DESC, 2 ROWS 1");
    // By questions they score 11, 4 and 10, so the first wins. A report that ignored the kind of
    // score would fail one of these two cases.
    QTest::newRow("13 best by questions")
        << "type=13 user=" + ann + " test=" + winter + " attempt=4 detailed=0" << overallTest
        << rows({annFirst})
        << attemptTotals.arg(winter, annOnly, "ORDER BY SUM(r.DRILL_CORRECT) DESC, 2 ROWS 1");
    // The unfinished second attempt is the worst, as it is measured against all 15 marks and
    // reaches 4.
    QTest::newRow("13 worst detailed")
        << "type=13 user=" + ann + " test=" + winter + " attempt=5 detailed=1" << overallTest
        << rows({annSecond})
        << attemptTotals.arg(winter, annOnly, "ORDER BY SUM(r.COMPLEX_CORRECT), 2 ROWS 1");
    // Measured by the questions asked, the unfinished attempt is 4 of 4, or 100%, and becomes the
    // best. The base query fixes the marks at 15 and cannot say this.
    QTest::newRow("13 best, the unfinished against those attempted")
        << "type=13 user=" + ann + " test=" + winter + " attempt=4 detailed=1 incomplete=0"
        << overallTest << rows({join(ann, "2|0|4|4|4|100.00|100.00")}) << QString();
    // Completed means both entries run and no time-out. The third attempt timed out and the second
    // stopped early, so the latest completed one is the first.
    QTest::newRow("13 latest completed")
        << "type=13 user=" + ann + " test=" + winter + " completed=1" << overallTest
        << rows({annFirst})
        << attemptTotals.arg(winter, annOnly,
                             "HAVING MAX(r.ENTRY_ACTION) < 5 AND COUNT(DISTINCT r.ENTRY_NUM) = 2 "
                             "ORDER BY 2 DESC ROWS 1");
    QTest::newRow("13 single attempt 2")
        << "type=13 user=" + ann + " test=" + winter + " attempt=3 num=2" << overallTest
        << rows({annSecond})
        << attemptTotals.arg(winter, annOnly + " AND r.COURSE_ATTEMPT_NUM = 2", QString());
    QTest::newRow("13 every attempt")
        << "type=13 user=" + ann + " test=" + winter + " attempt=1" << overallTest
        << rows({annFirst, annSecond, annThird})
        << attemptTotals.arg(winter, annOnly, "ORDER BY 2");
    // ann's three attempts add up to 11 + 4 + 10 = 25 marks and 9 + 4 + 10 = 23 detailed ones of 3
    // * 15 = 45, giving 55.56% and 51.11%. Combined rows carry attempt number 0. Their result is 0
    // for ann and 1 for bjorn, whose one attempt was completed.
    QTest::newRow("13 combined")
        << "type=13 class=" + brass + " test=" + winter + " attempt=2" << overallTest
        << rows({join(ann, "0|0|25|23|45|55.56|51.11"), join(bjorn, "0|1|5|4|15|33.33|26.67")})
        << QString();
    // Students without an attempt get result 3 and zeros, sorted in among the others by last name
    // instead of listed at the end. eve counts as not attempting, because her run inside the
    // course is not a regular one.
    QTest::newRow("13 choir with the students not attempting")
        << "type=13 class=" + choir + " test=" + winter + " notattempted=1" << overallTest
        << rows({devFirst, join(eve, "0|3|0|0|0|0.00|0.00"), join(finn, "0|3|0|0|0|0.00|0.00"),
                 bjornFirst})
        << QString();
    // Students who did not attempt have 0%, so they pass a cut-off that asks for scores below 50.
    // bjorn's 26.67% passes too, and dev's 86.67% does not.
    QTest::newRow("13 choir detailed below 50 with the students not attempting")
        << "type=13 class=" + choir + " test=" + winter + " notattempted=1 cut=-50 detailed=1"
        << overallTest
        << rows({join(eve, "0|3|0|0|0|0.00|0.00"), join(finn, "0|3|0|0|0|0.00|0.00"),
                 bjornFirst})
        << QString();
    // Every student the test was given to, through the brass or the choir
    // class, and no one else: not gus and hana, whose classes were not given
    // it. Not attempted (3): cara, eve (inside the course only) and finn.
    QTest::newRow("13 every student with those not attempting")
        << "type=13 test=" + winter + " notattempted=1"
        << QStringList{"USER_NUM", "ATTEMPT_RESULT"}
        << rows({dev + "|1", eve + "|3", finn + "|3", ann + "|2", cara + "|3", bjorn + "|1"})
        << QString();
    // Both choir attempts are measured by questions: dev's 14 of 15 is 93.33% and stays, bjorn's 5
    // of 15 is 33.33% and goes.
    QTest::newRow("13 choir questions above 80")
        << "type=13 class=" + choir + " test=" + winter + " cut=80 detailed=0" << overallTest
        << rows({devFirst}) << QString();
    // A cut-off of 0 means no limit, whichever score is chosen: bjorn stays with 26.67%.
    QTest::newRow("13 cut-off 0 on the detailed score")
        << "type=13 class=" + choir + " test=" + winter + " cut=0 detailed=1" << overallTest
        << rows({devFirst, bjornFirst}) << QString();
    QTest::newRow("13 every test of one student, the reserved one left out")
        << "type=13 user=" + ann << overallTest << rows({annThird})
        << attemptTotals.arg(winter, annOnly, "ORDER BY 2 DESC ROWS 1");

    // The ear course.
    const QStringList courseEntries{"COURSE_ATTEMPT_NUM", "ATTEMPT_COMPLETED", "COURSE_ENTRY_NUM",
                                    "ENTRY_TYPE",         "ATTEMPTED",         "CORRECT",
                                    "ENTRY_COMPLETED"};
    // Attempts are crossed with the course's entries and the results joined on the left, so an
    // entry that was not run still gives a row of zeros. An attempt is complete when it has 5
    // result rows, the number of entries in the ear course. %1 is the course and %2 an extra
    // condition.
    const QString courseRuns = QStringLiteral(
        "SELECT a.N, IIF((SELECT COUNT(*) FROM G_COURSE_RESULT x WHERE x.COURSE_USER_NUM = "
        "2000011 AND x.COURSE_ATTEMPT_NUM = a.N) = 5, 1, 0), e.ENTRY_NUM, e.ENTRY_TYPE, "
        "COALESCE(r.DRILL_ATTEMPTED, 0), COALESCE(r.DRILL_CORRECT, 0), IIF(r.ENTRY_NUM IS NULL, "
        "0, 1) FROM (SELECT DISTINCT COURSE_ATTEMPT_NUM AS N FROM G_COURSE_RESULT WHERE "
        "COURSE_USER_NUM = 2000011) a CROSS JOIN G_COURSE_ENTRY e LEFT JOIN G_COURSE_RESULT r "
        "ON r.COURSE_USER_NUM = 2000011 AND r.COURSE_ATTEMPT_NUM = a.N AND r.ENTRY_NUM = "
        "e.ENTRY_NUM WHERE e.COURSE_NUM = %1 AND %2 ORDER BY 1, 3");
    // Two attempts of five entries give ten rows. The first attempt ran entries 1 to 3, so its
    // entries 4 and 5 appear with ENTRY_COMPLETED 0, and ATTEMPT_COMPLETED is 0 on all its rows.
    QTest::newRow("17 every attempt with the lessons")
        << "type=17 user=" + eve + " course=" + ear + " attempt=1 hidelessons=0" << courseEntries
        << rows({"1|0|1|1|0|0|1", "1|0|2|3|0|0|1", "1|0|3|0|6|4|1", "1|0|4|0|0|0|0",
                 "1|0|5|2|0|0|0", "2|1|1|1|0|0|1", "2|1|2|3|0|0|1", "2|1|3|0|6|6|1",
                 "2|1|4|0|4|3|1", "2|1|5|2|15|12|1"})
        << courseRuns.arg(ear, "1 = 1");
    // Lessons are hidden unless hidelessons=0 is given. The base query leaves out entry types 1
    // and 3 to match, which takes away entries 1 and 2.
    QTest::newRow("17 latest attempt, lessons hidden")
        << "type=17 user=" + eve + " course=" + ear << courseEntries
        << rows({"2|1|3|0|6|6|1", "2|1|4|0|4|3|1", "2|1|5|2|15|12|1"})
        << courseRuns.arg(ear, "a.N = 2 AND e.ENTRY_TYPE NOT IN (1, 3)");
    // Hiding the lessons does not hide entries that were not run: 4 and 5 of the first attempt are
    // still listed with zeros.
    QTest::newRow("17 single attempt 1, lessons hidden")
        << "type=17 user=" + eve + " course=" + ear + " attempt=3 num=1" << courseEntries
        << rows({"1|0|3|0|6|4|1", "1|0|4|0|0|0|0", "1|0|5|2|0|0|0"})
        << courseRuns.arg(ear, "a.N = 1 AND e.ENTRY_TYPE NOT IN (1, 3)");
    const QString summer = num(ReportSeedSchool::summerCourse);
    // The four choir students appear with both courses whether they tried them or not. eve's row
    // for the ear course is the only one with figures: attempted, 2 attempts.
    QTest::newRow("18 choir")
        << "type=18 class=" + choir
        << QStringList{"USER_NUM", "COURSE_NUM", "ATTEMPTED", "ATTEMPT_COUNT"}
        << rows({bjorn + "|" + summer + "|0|0", bjorn + "|" + ear + "|0|0",
                 dev + "|" + summer + "|0|0", eve + "|" + summer + "|0|0",
                 finn + "|" + summer + "|0|0", dev + "|" + ear + "|0|0",
                 eve + "|" + ear + "|1|2", finn + "|" + ear + "|0|0"})
        << QString();
    const QStringList courseOverall{"USER_NUM", "COURSE_ATTEMPT_NUM", "ENTRY_COUNT",
                                    "ENTRIES_DONE", "COMPLETED", "COMPLETION_PERCENTAGE"};
    // The percentage is whole-number division of the distinct entries run by the 5 of the ear
    // course: 3 * 100 / 5 = 60. TEST_NUM IS NULL keeps eve's test run inside the course from
    // counting as a course attempt.
    const QString completion = QStringLiteral(
        "SELECT cu.USER_NUM, r.COURSE_ATTEMPT_NUM, (SELECT COUNT(*) FROM G_COURSE_ENTRY e WHERE "
        "e.COURSE_NUM = cu.COURSE_NUM), COUNT(DISTINCT r.ENTRY_NUM), IIF(COUNT(DISTINCT "
        "r.ENTRY_NUM) = 5, 1, 0), COUNT(DISTINCT r.ENTRY_NUM) * 100 / 5 FROM G_COURSE_USER cu "
        "JOIN G_COURSE_RESULT r ON r.COURSE_USER_NUM = cu.COURSE_USER_NUM WHERE cu.COURSE_NUM = "
        "%1 AND cu.TEST_NUM IS NULL %2 GROUP BY cu.USER_NUM, cu.COURSE_NUM, r.COURSE_ATTEMPT_NUM "
        "ORDER BY 2");
    QTest::newRow("19 every attempt of the course")
        << "type=19 user=" + eve + " course=" + ear + " attempt=1" << courseOverall
        << rows({join(eve, "1|5|3|0|60"), join(eve, "2|5|5|1|100")})
        << completion.arg(ear, QString());
    // The class has four students with the course, but only those with an attempt are listed, and
    // that is eve.
    QTest::newRow("19 choir, latest")
        << "type=19 class=" + choir + " course=" + ear << courseOverall
        << rows({join(eve, "2|5|5|1|100")})
        << completion.arg(ear, "AND r.COURSE_ATTEMPT_NUM = 2");

    // Inactive students, checked against the students without such rows.
    const QString inactive = QStringLiteral(
        "SELECT u.USER_NUM FROM G_USER u WHERE u.USER_ACCESS = 0 AND u.USER_NUM >= %1 AND %2 "
        "ORDER BY 1")
                                 .arg(ReportSeedSchool::firstStudent);
    // The lower bound on USER_NUM keeps the base query to the report school's students. The first
    // arg call fills %1 and leaves %2 free for the condition each case puts in.
    const QStringList user{"USER_NUM"};
    QTest::newRow("20 never logged in")
        << "type=20 inactive=4" << user << rows({finn})
        << inactive.arg("u.LAST_LOGIN_TIME IS NULL");
    // gus and hana have logged in but not practised, so they join finn here while they are absent
    // from the case above.
    QTest::newRow("20 no practice")
        << "type=20 inactive=1" << user << rows({finn, gus, hana})
        << inactive.arg("NOT EXISTS (SELECT 1 FROM G_STATS s WHERE s.USER_NUM = u.USER_NUM)");
    // dev's practice is all in November, so he counts as inactive for December although he is not
    // in the case without dates.
    QTest::newRow("20 no practice in December")
        << "type=20 inactive=1 from=2026-12-01 to=2026-12-31" << user
        << rows({dev, finn, gus, hana})
        << inactive.arg("NOT EXISTS (SELECT 1 FROM G_STATS s WHERE s.USER_NUM = u.USER_NUM AND "
                        "s.STATS_DATE >= '2026-12-01')");
    // A test taken inside a course counts as test activity: eve is not listed, though report 13
    // shows her as not attempting the regular test.
    QTest::newRow("20 no tests")
        << "type=20 inactive=2" << user << rows({cara, finn, gus, hana})
        << inactive.arg("NOT EXISTS (SELECT 1 FROM G_COURSE_USER cu JOIN G_COURSE_RESULT r ON "
                        "r.COURSE_USER_NUM = cu.COURSE_USER_NUM WHERE cu.USER_NUM = u.USER_NUM "
                        "AND cu.TEST_NUM IS NOT NULL)");
    QTest::newRow("20 no courses in the choir")
        << "type=20 inactive=3 class=" + choir << user << rows({bjorn, dev, finn})
        << QString();

    // Types 1, 2 and 3 are practice topics, tests and courses. The course line adds up both
    // attempts: 6 + 6 + 4 + 15 = 31 asked and 4 + 6 + 3 + 12 = 25 right. The 15 and 12 are the
    // test inside the course, which also has a line of its own.
    QTest::newRow("23 one student's activity")
        << "type=23 user=" + eve
        << QStringList{"ACTIVITY_TYPE", "ACTIVITY_NAME", "ACTIVITY_COUNT", "ATTEMPTED",
                       "CORRECT"}
        << rows({"1|Interval Comparison|1|6|3", "1|Interval Singing|1|4|2",
                 "2|Test d'Hiver|1|15|12", "3|Ear Course|2|31|25"})
        << QString();
    // A test's figures are its marks, all 45 of the three attempts, of which
    // the score is; the reserved placement test ann took is left out.
    QTest::newRow("23 ann's activity")
        << "type=23 user=" + ann
        << QStringList{"ACTIVITY_TYPE", "ACTIVITY_NAME", "ACTIVITY_COUNT", "ATTEMPTED",
                       "CORRECT"}
        << rows({"1|Interval Comparison|2|20|13", "2|Test d'Hiver|3|45|25"}) << QString();
    // The choice touches tests and courses, not practice. eve's course count falls from 2 to 1 as
    // her first attempt was left unfinished, while her two practice lines stay.
    QTest::newRow("23 choir, completed attempts only")
        << "type=23 class=" + choir + " completed=1"
        << QStringList{"USER_NUM", "ACTIVITY_TYPE", "ACTIVITY_COUNT"}
        << rows({join(dev, "1|1"), join(dev, "2|1"), join(eve, "1|1"), join(eve, "1|1"),
                 join(eve, "2|1"), join(eve, "3|1"), join(bjorn, "1|1"), join(bjorn, "1|1"),
                 join(bjorn, "2|1")})
        << QString();
    const QStringList byDate{"USER_NUM", "STATS_DATE", "ACTIVITY_TYPE", "COURSE_ATTEMPT_NUM",
                             "ATTEMPTED", "CORRECT"};
    // The newest comes first, and practice has no attempt number. A test is counted here by the
    // questions asked, not by its marks: attempt 3 shows 10 + 2 = 12, whereas report 23 counts the
    // full 15 for it.
    QTest::newRow("24 one student in December")
        << "type=24 user=" + ann + " from=2026-12-01 to=2026-12-31" << byDate
        << rows({join(ann, "2026-12-16|2|3|12|10"), join(ann, "2026-12-09|2|2|4|4"),
                 join(ann, "2026-12-05|1|NULL|10|5"), join(ann, "2026-12-02|2|1|15|11")})
        << QString();
    QTest::newRow("24 one student, the reserved test left out")
        << "type=24 user=" + ann << QStringList{"STATS_DATE", "ACTIVITY_TYPE"}
        << rows({"2026-12-16|2", "2026-12-09|2", "2026-12-05|1", "2026-12-02|2",
                 "2026-11-03|1"})
        << QString();
    // The base query reads practice alone, which is enough because the expected rows for this
    // month hold no test or course.
    QTest::newRow("24 brass class in November")
        << "type=24 class=" + brass + " from=2026-11-01 to=2026-11-30" << byDate
        << rows({join(ann, "2026-11-03|1|NULL|10|8"), join(bjorn, "2026-11-10|1|NULL|4|4")})
        << "SELECT s.USER_NUM, s.STATS_DATE, 1, NULL, s.PRAC_ATTEMPTED, s.PRAC_CORRECT FROM "
           "G_STATS s JOIN G_USER u ON u.USER_NUM = s.USER_NUM WHERE u.CLASS_NUM = "
               + brass + " AND s.STATS_DATE BETWEEN '2026-11-01' AND '2026-11-30' ORDER BY 1";
    // The limit applies to the merged list of activities, not to each kind: the three newest are a
    // course attempt, a test and one practice entry.
    QTest::newRow("25 one student's latest three")
        << "type=25 user=" + eve + " latest=3"
        << QStringList{"ACTIVITY_TYPE", "COURSE_ATTEMPT_NUM"}
        << rows({"3|2", "2|1", "1|NULL"}) << QString();
}

// Compares the report with the expected rows first and the base query with the same rows second.
// When a case fails, it is thus clear whether the report or the expected figure disagrees with the
// tables.
void TestResultReports::figures()
{
    QFETCH(QString, choices);
    QFETCH(QStringList, columns);
    QFETCH(QStringList, expected);
    QFETCH(QString, baseQuery);
    QStringList shown;
    QString failure;
    QVERIFY2(reportRows(choices, columns, shown, failure), qPrintable(failure));
    QCOMPARE(shown, expected);
    if (!baseQuery.isEmpty())
        QCOMPARE(queryRows(m_seed->database(), baseQuery), expected);
}

void TestResultReports::classActivityIsEachStudentsActivity_data()
{
    // The report column is the last part of the procedures' names. The arguments column is the
    // text after the first parameter and goes unchanged into both the student and the class
    // procedure, so the two must take the rest of their parameters in the same order.
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("classNum");
    QTest::addColumn<QString>("arguments");
    const QString choir = num(ReportSeedSchool::choirClass);
    const QString brass = num(ReportSeedSchool::brassClass);
    const QString names = QStringLiteral("1, 'First', 'Last'");
    QTest::newRow("summary, choir") << "SUMMARY" << choir << "1, NULL, NULL, " + names + ", 0, 0";
    QTest::newRow("summary, brass, completed in December")
        << "SUMMARY" << brass << "1, '2026-12-01', '2026-12-31', " + names + ", 1, 0";
    // Class 0 and application 0 stand for no limit. This case also sets the last flag, which
    // scores unfinished tests, where the others leave it at 0.
    QTest::newRow("summary, every class and application, unfinished tests scored")
        << "SUMMARY" << QStringLiteral("0") << "0, NULL, NULL, 0, '', '', 0, 1";
    QTest::newRow("by date, choir") << "BY_DATE" << choir << "1, NULL, NULL, " + names;
    QTest::newRow("by date, every class in December")
        << "BY_DATE" << QStringLiteral("0") << "1, '2026-12-01', '2026-12-31', 0, '', ''";
    QTest::newRow("by date, brass, every application")
        << "BY_DATE" << brass << "0, NULL, NULL, " + names;
}

// A class's activity reads its students in one statement: its rows are
// those of each student's own activity in turn, in the students' order, as
// the class procedure gave them when it went a student at a time.
void TestResultReports::classActivityIsEachStudentsActivity()
{
    QFETCH(QString, report);
    QFETCH(QString, classNum);
    QFETCH(QString, arguments);
    const QSqlDatabase database = m_seed->database();
    // The students come from the database procedure rather than a query written here, because the
    // class's rows are compared in this order.
    const QStringList students = queryRows(
        database,
        QStringLiteral("SELECT USER_NUM FROM RES_REPORT_STUDENTS(0, %1, 0, '', '')").arg(classNum));
    // With a single student the order could not go wrong. The check also catches a failed query,
    // which queryRows returns as one row.
    QVERIFY(students.size() > 1);
    QStringList eachStudent;
    QSet<QString> active;
    for (const QString &student : students) {
        const QStringList rows = queryRows(database, QStringLiteral("SELECT * FROM "
                                                                    "RES_USER_ACTIVITY_%1(%2, %3)")
                                                         .arg(report, student, arguments));
        if (!rows.isEmpty())
            active << student;
        eachStudent << rows;
    }
    // At least two students must have rows of their own, or the comparison below would not show
    // whether the class procedure keeps students apart and in order. On failure the rows that were
    // found are printed.
    QVERIFY2(active.size() > 1, qPrintable(eachStudent.join(QLatin1Char('\n'))));
    QCOMPARE(queryRows(database, QStringLiteral("SELECT * FROM RES_CLASS_ACTIVITY_%1(%2, %3)")
                                     .arg(report, classNum, arguments)),
             eachStudent);
}

// Each row gives an extra filter for the choices, a country to limit the course to, and whether
// eve's attempts must then appear. The filter starts with a blank because it is appended to the
// choices text.
void TestResultReports::courseReportsShowTheSameAttempt_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("country");
    QTest::addColumn<bool>("shown");
    const QString choir = num(ReportSeedSchool::choirClass);
    const QString brass = num(ReportSeedSchool::brassClass);
    QTest::newRow("every class") << QString() << QString() << true;
    QTest::newRow("eve's class") << " class=" + choir << QString() << true;
    QTest::newRow("another class") << " class=" + brass << QString() << false;
    QTest::newRow("meant for the school's country") << QString() << "US" << true;
    QTest::newRow("meant for another country") << QString() << "FR" << false;
    QTest::newRow("another country, eve's class") << " class=" + choir << "FR" << false;
}

// Courses Attempted, Course Results Overall and Course Results by Entry
// show eve's attempts at the ear course under the same filters, or none of
// them does.
void TestResultReports::courseReportsShowTheSameAttempt()
{
    QFETCH(QString, filter);
    QFETCH(QString, country);
    QFETCH(bool, shown);
    const QString ear = num(ReportSeedSchool::earCourse);
    const QString eve = num(ReportSeedSchool::eve);
    // Limits the ear course to one country for this row. With no country nothing is inserted, and
    // the course is open to the school.
    if (!country.isEmpty())
        QCOMPARE(m_seed->exec(QStringLiteral("INSERT INTO G_COURSE_COUNTRY (COURSE_NUM, COUNTRY) "
                                             "VALUES (%1, '%2')")
                                  .arg(ear, country)),
                 QString());
    // A failed check returns from the function at once, so the country row is removed by a guard
    // rather than at the end. Left behind, the limit for "FR" would hide the course from the rows
    // and tests that follow.
    const auto limit = qScopeGuard([this, &ear] {
        m_seed->exec(QStringLiteral("DELETE FROM G_COURSE_COUNTRY WHERE COURSE_NUM = %1").arg(ear));
    });
    const QString attempt = eve + QLatin1Char('|') + ear;
    // The three reports word the same fact differently: 18 says that the course was attempted, 19
    // and 17 give the latest attempt's number, 2. The row is looked for by content, so other
    // students' rows do not matter.
    for (const auto &[type, columns, row] :
         {std::tuple{18, QStringList{"USER_NUM", "COURSE_NUM", "ATTEMPTED"}, attempt + "|1"},
          std::tuple{19, QStringList{"USER_NUM", "COURSE_NUM", "COURSE_ATTEMPT_NUM"},
                     attempt + "|2"},
          std::tuple{17, QStringList{"USER_NUM", "COURSE_NUM", "COURSE_ATTEMPT_NUM"},
                     attempt + "|2"}}) {
        QStringList rows;
        QString failure;
        QVERIFY2(reportRows(QStringLiteral("type=%1 course=%2").arg(type).arg(ear) + filter,
                            columns, rows, failure),
                 qPrintable(failure));
        // Works both ways: the row must be there when shown is true and must be absent when it is
        // false.
        QVERIFY2(rows.contains(row) == shown,
                 qPrintable(QStringLiteral("type %1: %2").arg(type).arg(rows.join(QLatin1Char(' ')))));
    }
}

// A time spent prints alike in a report's rows and its totals: 60:49 in a
// row is 1:00:49 in the totals.
void TestResultReports::rowsAndTotalsPrintTimesAlike()
{
    // Looks at the stored layouts themselves instead of printed pages, so a layout that no other
    // test prints is covered too.
    QSqlQuery query(m_seed->database());
    QVERIFY(query.exec(QStringLiteral("SELECT REPORT_TYPE_NUM, REPORT_TYPE_INDEX, REPORT_XML FROM "
                                      "G_REPORT_XML")));
    int definitions = 0;
    while (query.next()) {
        ++definitions;
        const QString text = QString::fromUtf8(query.value(2).toByteArray());
        // No layout may call this function. A time in a row would otherwise be written by other
        // rules than the totals use. The message gives the report type and index of the layout
        // that does.
        QVERIFY2(!text.contains(QLatin1String("korvel.formatTime(")),
                 qPrintable(query.value(0).toString() + QLatin1Char('_')
                            + query.value(1).toString()));
    }
    // Keeps the test from passing on an empty or barely filled table, where the loop would have
    // nothing to object to.
    QVERIFY(definitions > 20);
}

void TestResultReports::everyResultTypeHasADefinition_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    // Index 0 is a type's usual layout. Type 13 has a second one for a single test, added as a row
    // of its own below.
    for (const int type : {7, 8, 9, 10, 11, 12, 13, 17, 18, 19, 20, 23, 24})
        QTest::newRow(qPrintable(QString::number(type))) << type << 0;
    QTest::newRow("13 single test") << 13 << 1;
}

// Each result type has its en_US definition in the seed, whose headings
// the request names, and the kit lays it out on the school's rows.
void TestResultReports::everyResultTypeHasADefinition()
{
    QFETCH(int, type);
    QFETCH(int, index);
    const TReportType *found = reportTypeList().find(type);
    QVERIFY(found);
    bool english = false;
    // One matching definition is enough: the right index, language en_US and a layout that is not
    // empty. Definitions in other languages do not count.
    for (const TReportXml &definition : found->definitions)
        english = english
                  || (definition.index == index
                      && definition.languageCode == QLatin1String("en_US")
                      && !definition.xml.isEmpty());
    QVERIFY(english);
    // The choices are wide so that the choir has rows on each type, with those not attempting and
    // the tests inside courses included. The test is named only for index 1, whose layout is for
    // one test; otherwise 0 leaves it open.
    const std::unique_ptr<TReportParams> params = resultReportRequest(
        QStringLiteral("type=%1 index=%2 class=%3 test=%4 notattempted=1 coursetests=1")
            .arg(type)
            .arg(index)
            .arg(ReportSeedSchool::choirClass)
            .arg(index == 1 ? ReportSeedSchool::winterTest : 0));
    TTaskResult result;
    QVERIFY2(params->prepareReport(result), qPrintable(result.fullText()));
    QVERIFY(!params->definitionXml.isEmpty());
    QStringList shown;
    onNextModal<NCReportPreviewWindowKS>([&shown](NCReportPreviewWindowKS *window) {
        NCReportPreviewOutput *output = window->pageContainer()->output();
        for (int page = 0; output && page < output->pageCount(); ++page) {
            for (const NCReportPreviewOutput::PageText &text : output->pageTexts(page))
                shown << text.text;
        }
        window->close();
    });
    QWidget parent;
    QVERIFY2(runReport(params.get(), result, &parent), qPrintable(result.fullText()));
    QVERIFY2(shown.contains(found->title), qPrintable(shown.join('|')));
    // The page count is known only once the whole report is laid out, so this text also shows that
    // the layout ran to its end on a single page.
    QVERIFY2(shown.contains(QStringLiteral("Page 1 of 1")), qPrintable(shown.join('|')));
    // The choir's students are on it.
    QVERIFY2(shown.contains(QStringLiteral("Dupré, Ève")), qPrintable(shown.join('|')));
}

void TestResultReports::printedFigures_data()
{
    // The expected words are single ones, as the PDF is read back word by word: a name such as
    // "Lee, Ann" is two entries. Only their presence is checked, not their place on the page.
    QTest::addColumn<QString>("choices");
    QTest::addColumn<QStringList>("words");
    const QString winter = num(ReportSeedSchool::winterTest);
    // Brass: ann's topic 201 (20 asked, 13 right, 65%, detailed 63%), bjorn's
    // 201 (5/1) and 202 (4/4), cara's 201 (20/18, 90%, 85%).
    QTest::newRow("9 brass class")
        << "type=9 class=" + num(ReportSeedSchool::brassClass)
        << QStringList{"Lee,", "Ann", "65%", "63%", "Ångström,", "Björn", "O'Neil,", "Cara",
                       "90%", "85%"};
    // The single test: ann's three attempts and their marks.
    QTest::newRow("13 single test")
        << "type=13 index=1 user=" + num(ReportSeedSchool::ann) + " test=" + winter + " attempt=1"
        << QStringList{"1", "COMPLETED", "11", "73.33%", "60.00%", "INCOMPLETE", "26.67%",
                       "TIMED", "OUT", "66.67%"};
    // eve's two attempts at the ear course: 3 and 5 of 5 entries.
    QTest::newRow("19 ear course")
        << "type=19 course=" + num(ReportSeedSchool::earCourse) + " attempt=1"
        << QStringList{"Ear", "Course", "Dupré,", "Ève", "3", "60%", "100%", "No", "Yes"};
}

// The reports saved as PDF files hold the school's figures, as pdftotext
// reads them.
void TestResultReports::printedFigures()
{
    QFETCH(QString, choices);
    QFETCH(QStringList, words);
    const std::unique_ptr<TReportParams> params = resultReportRequest(choices);
    TTaskResult result;
    QVERIFY2(params->prepareReport(result), qPrintable(result.fullText()));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("report.pdf"));
    // This way to the PDF goes straight through the report run, without a preview window. The
    // definition must be handed over before the run, and comes from the parameters prepared above.
    TReportRun run(params.get(), nullptr);
    run.setReportDefinition(params->definitionXml);
    // A true result is not enough: the run must also have recorded no error.
    QVERIFY2(run.runReportToPDF(file) && !run.hasError(), qPrintable(run.lastErrorMsg()));
    QString errorText;
    const QVector<PdfWord> found = pdfWords(file, &errorText);
    QVERIFY2(!found.isEmpty(), qPrintable(errorText));
    QStringList printed;
    // Pages are numbered from 1, and the words of all pages are joined before the search, so a
    // figure may stand on any page.
    for (int page = 1; page <= pdfPageCount(file); ++page)
        printed += pdfPageWords(found, page);
    for (const QString &word : qAsConst(words))
        QVERIFY2(printed.contains(word), qPrintable(word + QStringLiteral(" in ") + printed.join(' ')));
}

// Goes the way a user goes: opens the preview, saves from it and answers the file dialog, then
// reads the file back. It returns a value, so it cannot use QVERIFY, which returns without one.
// Failures give an empty list with the reason as a warning, and callers check for that.
QVector<PdfWord> TestResultReports::savedPdfWords(TReportParams *params,
                                                  const std::function<void()> &run)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("report.pdf"));
    onNextModal<NCReportPreviewWindowKS>([&](NCReportPreviewWindowKS *window) {
        // The callback runs once the preview has its pages but before the file is written. Callers
        // that have nothing to do there leave it empty.
        if (run)
            run();
        // Queued inside the preview's handler, directly before printPDF opens the dialog. The
        // dialog is modal too, so without the answer printPDF would wait for a user.
        onNextModal<QFileDialog>([&file](QFileDialog *dialog) { chooseFile(dialog, file); });
        window->printPDF();
        window->close();
    });
    TTaskResult result;
    QWidget parent;
    if (!runReport(params, result, &parent)) {
        qWarning("%s", qPrintable(result.fullText()));
        return {};
    }
    QString errorText;
    // The words are read before the function returns, because the temporary folder takes the file
    // with it when it goes.
    const QVector<PdfWord> words = pdfWords(file, &errorText);
    if (words.isEmpty())
        qWarning("%s", qPrintable(errorText));
    return words;
}

void TestResultReports::printedTotals_data()
{
    // The label finds the line in the PDF and need not be its first word: "total" finds "Test
    // total 15 / 30". Upper and lower case matter, since the plain "Total" lines use the other
    // spelling. Times are printed as minutes and seconds, so 555 s is 9:15.
    QTest::addColumn<QString>("choices");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("line");
    const QString bjorn = num(ReportSeedSchool::bjorn);
    const QString ann = num(ReportSeedSchool::ann);
    const QString winter = num(ReportSeedSchool::winterTest);
    // The brass class's teacher obrien and its students ann, bjorn and cara.
    QTest::newRow("1 the brass class")
        << "type=1 class=" + num(ReportSeedSchool::brassClass) << "Users:" << "Users: 4";
    // ann 20/13, 30/19 parts, 180 s; bjorn 9/5, 13/9, 75 s; cara 20/18,
    // 20/17, 300 s: 36 of 49 is 73.5%, 45 of 63 parts 71.4%, 555 s.
    QTest::newRow("7 the brass class")
        << "type=7 class=" + num(ReportSeedSchool::brassClass) << "Total"
        << "Total 49 36 73% 71% 9:15";
    // With dev 10/3, 10/2, 90 s and eve 10/5, 16/12, 120 s over both their
    // syllabi: 44 of 69 is 63.8%, 59 of 89 parts 66.3%, 765 s.
    QTest::newRow("8 every student's syllabi") << "type=8" << "Total" << "Total 69 44 64% 66% 12:45";
    // Of the brass class, ann made 3 attempts at the winter test and bjorn
    // 1; cara none.
    QTest::newRow("12 the brass class")
        << "type=12 class=" + num(ReportSeedSchool::brassClass) << "Total" << "Total 2 4";
    // The brass class's latest attempts: ann's third, 10 of 15 marks (10
    // detailed), and bjorn's, 5 of 15 (4): 15 of 30 is 50%, 14 of 30 46.67%.
    QTest::newRow("13 the brass class's latest attempts")
        << "type=13 class=" + num(ReportSeedSchool::brassClass) + " test=" + winter << "total"
        << "Test total 15 / 30 50.00% 46.67%";
    // ann's three attempts, the unfinished one against all questions: 11, 4
    // and 10 of 15 marks (9, 4 and 10 detailed), 90, 24 and 72 s.
    QTest::newRow("13 ann's attempts at one test")
        << "type=13 index=1 user=" + ann + " test=" + winter + " attempt=1" << "total"
        << "Student total 25 / 45 55.56% 51.11% 3:06";
    // The ear course is given to the choir: bjorn, dev, eve and finn; eve
    // made two attempts.
    QTest::newRow("18 the ear course")
        << "type=18 course=" + num(ReportSeedSchool::earCourse) << "Total" << "Total 1 2";
    // eve's two attempts: 3 of 5 entries with 4 of 6 right, then all 5 with
    // 6/6, 3/4 and 12/15; the second completed.
    QTest::newRow("19 eve's attempts at the ear course")
        << "type=19 user=" + num(ReportSeedSchool::eve) + " course="
               + num(ReportSeedSchool::earCourse) + " attempt=1"
        << "total" << "Course total 8 / 10 80% 25 / 31 1";
    // dev, finn, gus and hana practised nothing in December.
    QTest::newRow("20 no practice in December")
        << "type=20 inactive=1 from=2026-12-01 to=2026-12-31" << "Students:" << "Students: 4";
    // ann's practice of 60 and 120 s and her three attempts of 90, 24 and
    // 72 s; practice questions and a test's marks are not added.
    QTest::newRow("23 ann's activity")
        << "type=23 user=" + ann << "Total" << "Total time 6:06";
    // ann in December: practice 120 s and the three attempts of 90, 24 and
    // 72 s; a test's marks and practice questions are not added, the time
    // is.
    QTest::newRow("24 ann in December")
        << "type=24 user=" + ann + " from=2026-12-01 to=2026-12-31" << "Total"
        << "Total time 5:06";
    // bjorn: topic 201 5 asked, 1 right, 5 parts 1 right, 45 s; topic 202
    // 4/4, 8/8, 30 s. 5 of 9 is 55.6%, 9 of 13 parts 69.2%, 75 s.
    QTest::newRow("9 one student's topics")
        << "type=9 user=" + bjorn << "Total" << "Total 9 5 56% 69% 1:15";
    // Both levels are in the brass syllabus.
    QTest::newRow("10 one student's levels")
        << "type=10 user=" + bjorn << "total" << "Syllabus total 9 5 56% 1:15";
    // ann's latest attempt, timed out: 10 questions, 9 right, 60 s; 5
    // questions of which 2 asked, 1 right, 12 s: 10 of 15 marks, 66.7%.
    QTest::newRow("11 ann's latest attempt")
        << "type=11 user=" + ann + " test=" + winter << "Attempt"
        << "Attempt total 15 10 67% 10 / 15 1:12";
    // The unfinished attempt against all questions: 4 of 10 and 0 of 5.
    QTest::newRow("11 ann's unfinished attempt")
        << "type=11 user=" + ann + " test=" + winter + " attempt=3 num=2" << "Attempt"
        << "Attempt total 15 4 27% 4 / 15 0:24";
    // eve's latest attempt, lessons hidden: 6/6, 4/3 and the test 15/12.
    QTest::newRow("17 eve's latest attempt")
        << "type=17 user=" + num(ReportSeedSchool::eve) + " course="
               + num(ReportSeedSchool::earCourse)
        << "total" << "Attempt total 25 21 84%";
}

// The totals lines of the PDF the preview saves, in the units of their
// columns: times as m:ss, marks as a fraction, scores as the percentage of
// the totals.
void TestResultReports::printedTotals()
{
    QFETCH(QString, choices);
    QFETCH(QString, label);
    QFETCH(QString, line);
    const std::unique_ptr<TReportParams> params = resultReportRequest(choices);
    const QVector<PdfWord> words = savedPdfWords(params.get());
    QVERIFY(!words.isEmpty());
    // The whole line is compared, so a total that is missing, doubled or in the wrong column order
    // fails as well as a wrong figure.
    QCOMPARE(pdfLine(words, label), line);
}

void TestResultReports::printedHeadings_data()
{
    QTest::addColumn<QString>("choices");
    QTest::addColumn<QStringList>("lines");
    const QString bjorn = num(ReportSeedSchool::bjorn);
    // This must be the same text that printedHeadings puts into the parameters, since the test
    // looks for it on the page.
    const QString warning = QStringLiteral("Some results may be left out.");
    // Two headings can share a printed line, such as the class and the student, so the expected
    // text holds both. The first word of each is what finds the line.
    QTest::newRow("9 cut-off and syllabus")
        << "type=9 class=" + num(ReportSeedSchool::brassClass) + " syllabus=15 cut=80 detailed=1"
        << QStringList{"Class: Brass Student: All", "Syllabus: Standard Topic: All",
                       "Dates: All Results: Detailed above 80%", warning};
    // Every column heading whole, not cut short.
    QTest::newRow("10 cut-off below")
        << "type=10 user=" + bjorn + " cut=-50 detailed=0"
        << QStringList{"Dates: All Results: Questions below 50%", warning,
                       "Topic Level Attempted Correct Score Time Last"};
    QTest::newRow("11 attempt and results kind")
        << "type=11 user=" + num(ReportSeedSchool::ann) + " test="
               + num(ReportSeedSchool::winterTest) + " attempt=3 num=2 coursetests=1"
        << QStringList{"Attempt: #2 Results: Regular and Course", "Cut-off: All"};
    QTest::newRow("17 course attempt")
        << "type=17 user=" + num(ReportSeedSchool::eve) + " course="
               + num(ReportSeedSchool::earCourse) + " attempt=3 num=1"
        << QStringList{"Student: Eve Attempt: #1"};
    QTest::newRow("23 one student")
        << "type=23 user=" + num(ReportSeedSchool::eve)
        << QStringList{"Student: Eve Dates: All",
                       "Attempts: Every attempt, unfinished ones of all questions"};
    QTest::newRow("23 completed attempts")
        << "type=23 user=" + num(ReportSeedSchool::eve) + " completed=1"
        << QStringList{"Attempts: Completed attempts only"};
}

// Each heading names the choices that narrowed the report, the cut-off with
// its warning among them, as the PDF prints them.
void TestResultReports::printedHeadings()
{
    QFETCH(QString, choices);
    QFETCH(QStringList, lines);
    const std::unique_ptr<TReportParams> params = resultReportRequest(choices);
    // The choices carry numbers, while the headings print names. The names are set here by hand,
    // so the test depends on the layout and not on how names are looked up.
    params->texts.schoolClass = QStringLiteral("Brass");
    params->texts.user = QStringLiteral("Eve");
    params->texts.syllabus = QStringLiteral("Standard");
    // The warning belongs to a cut-off in either direction, as both 80 and -50 are not 0. Reports
    // without one keep their heading free of it.
    if (params->percentage != 0)
        params->percentageWarning = QStringLiteral("Some results may be left out.");
    // A report is for one class or for one student: with no student number the student heading is
    // All, otherwise the class heading is.
    if (params->userNum == 0)
        params->texts.user = QStringLiteral("All");
    else
        params->texts.schoolClass = QStringLiteral("All");
    const QVector<PdfWord> words = savedPdfWords(params.get());
    QVERIFY(!words.isEmpty());
    for (const QString &line : qAsConst(lines)) {
        // The line's first word serves as its label, such as "Dates:" or "Some", so two expected
        // lines of one report must not start alike.
        const QString first = line.section(QLatin1Char(' '), 0, 0);
        QCOMPARE(pdfLine(words, first), line);
    }
}

// A result written while the preview is shown is not in the PDF saved from
// it: the file holds the pages on the screen.
void TestResultReports::pdfHoldsThePreviewsRun()
{
    const std::unique_ptr<TReportParams> params
        = resultReportRequest("type=9 user=" + num(ReportSeedSchool::bjorn));
    // The row adds 10 questions, all right, at a level bjorn has practised, so it would land in
    // the report if the query ran again: the total would read 19 asked and 15 right.
    const QString later = QStringLiteral(
        "insert into G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE, PRAC_ATTEMPTED, PRAC_CORRECT, "
        "COMPLEX_EXPECTED, COMPLEX_CORRECT, TIME_SPENT_MSECS) values (%1, %2, '2026-12-30', 10, "
        "10, 10, 10, 60000)")
                              .arg(ReportSeedSchool::firstLevel + 2)
                              .arg(ReportSeedSchool::bjorn);
    QString written;
    // The insert runs as the callback, after the preview has read its rows and before the PDF is
    // saved. Its error text is kept in written for a check further down.
    const QVector<PdfWord> words
        = savedPdfWords(params.get(), [&] { written = m_seed->exec(later); });
    // Removed before the first check, because a failed check leaves the function and bjorn's
    // figures are used by other tests.
    const QString removed = m_seed->exec(
        QStringLiteral("delete from G_STATS where USER_NUM = %1 and STATS_DATE = '2026-12-30'")
            .arg(ReportSeedSchool::bjorn));
    QVERIFY2(written.isEmpty(), qPrintable(written));
    QVERIFY2(removed.isEmpty(), qPrintable(removed));
    // Still the total of the earlier practice: 5 + 4 asked and 1 + 4 right, untouched by the row
    // written in between.
    QCOMPARE(pdfLine(words, QStringLiteral("Total")), QStringLiteral("Total 9 5 56% 69% 1:15"));
}

// A report without rows says so under its heading, which names the choices.
void TestResultReports::emptyReportSaysSo()
{
    // finn has no practice at all, so the report has no rows whatever the dates.
    const std::unique_ptr<TReportParams> params
        = resultReportRequest("type=9 user=" + num(ReportSeedSchool::finn));
    params->texts.user = QStringLiteral("Finn");
    const QVector<PdfWord> words = savedPdfWords(params.get());
    QVERIFY(!words.isEmpty());
    // The line is found by its first word, "No". The heading is checked too, since a reader must
    // see which choices led to the empty report.
    QCOMPARE(pdfLine(words, QStringLiteral("No")),
             QStringLiteral("No results for the choices above."));
    QCOMPARE(pdfLine(words, QStringLiteral("Student:")),
             QStringLiteral("Class: All Student: Finn"));
}

// The overall test results of the choir in the preview window, in real
// fonts, with the students' rows on the page.
void TestResultReports::previewOnScreen()
{
    // Checked before anything is built. Text widths depend on real fonts, so the measurements mean
    // something only on an X screen.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    const StyleSheetInForce style;
    const std::unique_ptr<TReportParams> params = resultReportRequest(
        QStringLiteral("type=13 class=%1 test=%2 notattempted=1")
            .arg(ReportSeedSchool::choirClass)
            .arg(ReportSeedSchool::winterTest));
    // The names hold letters outside plain English, œ among them, which is not in Latin-1 either.
    // They must come through to the page unchanged.
    params->texts.schoolClass = QStringLiteral("Chœur Ærø");
    params->texts.test = QStringLiteral("Test d'Hiver");
    QStringList shown;
    bool saved = false;
    onNextModal<NCReportPreviewWindowKS>([&](NCReportPreviewWindowKS *window) {
        // The size and zoom are fixed to make the picture comparable between runs. Both can leave
        // events waiting, which are delivered before the texts and the picture are taken.
        window->resize(1100, 900);
        window->setZoom(100);
        QCoreApplication::sendPostedEvents();
        NCReportPreviewOutput *output = window->pageContainer()->output();
        for (int page = 0; output && page < output->pageCount(); ++page) {
            for (const NCReportPreviewOutput::PageText &text : output->pageTexts(page))
                shown << text.text;
        }
        saved = saveScreenshot(window, QStringLiteral("resultreport13"));
        window->close();
    });
    TTaskResult result;
    QWidget parent;
    QVERIFY2(runReport(params.get(), result, &parent), qPrintable(result.fullText()));
    QVERIFY(saved);
    // The texts stand for different paths: the class name from the heading, a student's name, the
    // wording for those without an attempt, and dev's 14 of 15 as 93.33%.
    for (const QString &text : {QStringLiteral("Chœur Ærø"), QStringLiteral("Dupré, Ève"),
                                QStringLiteral("NOT ATTEMPTED"), QStringLiteral("93.33%")})
        QVERIFY2(shown.contains(text), qPrintable(text + QStringLiteral(" in ") + shown.join('|')));
}

void TestResultReports::totalsPreviewOnScreen_data()
{
    QTest::addColumn<QString>("choices");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("texts");
    // These are bjorn's totals over two topics: 5 of 9 is 56%, 9 of 13 parts 69%, 75 s is 1:15.
    // They appear on the brass report as a student's subtotal.
    QTest::newRow("9 brass class")
        << "type=9 class=" + num(ReportSeedSchool::brassClass) << "resultreport9"
        << QStringList{QStringLiteral("56%"), QStringLiteral("69%"), QStringLiteral("1:15")};
    // The totals of ann's three attempts in turn: 11, 4 and 10 of 15 marks, printed as 73%, 27%
    // and 67%. The 1:12 is the 60 and 12 s of the third.
    QTest::newRow("11 ann's attempts")
        << "type=11 user=" + num(ReportSeedSchool::ann) + " test="
               + num(ReportSeedSchool::winterTest) + " attempt=1"
        << "resultreport11"
        << QStringList{QStringLiteral("73%"), QStringLiteral("11 / 15"), QStringLiteral("27%"),
                       QStringLiteral("4 / 15"), QStringLiteral("67%"), QStringLiteral("1:12")};
    QTest::newRow("13 ann's attempts at one test")
        << "type=13 index=1 user=" + num(ReportSeedSchool::ann)
               + " test=" + num(ReportSeedSchool::winterTest) + " attempt=1"
        << "resultreport13"
        << QStringList{QStringLiteral("25 / 45"), QStringLiteral("55.56%"), QStringLiteral("51.11%"),
                       QStringLiteral("3:06")};
}

// Reports with totals in the preview window as it opens, fitted to its
// width in real fonts: the totals in the rows' units, the whole page width
// in view and the next zoom step wider than the view. The window and the
// first page of the PDF it saves are kept for people to look at.
void TestResultReports::totalsPreviewOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    QFETCH(QString, choices);
    QFETCH(QString, name);
    QFETCH(QStringList, texts);
    const StyleSheetInForce style;
    const std::unique_ptr<TReportParams> params = resultReportRequest(choices);
    QStringList shown;
    bool saved = false;
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    // The sizes are copied out of the window, because the checks run after it has been closed.
    int pageWidth = 0;
    int viewWidth = 0;
    double zoom = 0.0;
    onNextModal<NCReportPreviewWindowKS>([&](NCReportPreviewWindowKS *window) {
        NCReportPreviewPageContainer *container = window->pageContainer();
        NCReportPreviewOutput *output = container->output();
        for (int page = 0; output && page < output->pageCount(); ++page) {
            for (const NCReportPreviewOutput::PageText &text : output->pageTexts(page))
                shown << text.text;
        }
        // Measured as the window opened, without setting a size or zoom, since the automatic fit
        // is what is being tested. The container's parent is the area the page is seen through.
        pageWidth = container->width();
        viewWidth = container->parentWidget()->width();
        zoom = container->zoomFactor();
        saved = saveScreenshot(window, name);
        onNextModal<QFileDialog>([&pdf](QFileDialog *dialog) { chooseFile(dialog, pdf); });
        window->printPDF();
        window->close();
    });
    TTaskResult result;
    QWidget parent;
    QVERIFY2(runReport(params.get(), result, &parent), qPrintable(result.fullText()));
    QVERIFY(saved);
    // Done while the temporary folder still holds the file.
    QVERIFY(savePdfScreenshot(pdf, name));
    // The upper limit of the fit: the page may not be wider than the view.
    QVERIFY2(pageWidth <= viewWidth, qPrintable(QStringLiteral("%1 > %2").arg(pageWidth).arg(viewWidth)));
    // The lower limit: one zoom step of 0.1 more must fill the view, give or take 20 pixels. At
    // zoom 1.0 a page of 800 pixels would become 880, which passes for a view narrower than 900
    // and fails for a wider one.
    QVERIFY2(pageWidth * (zoom + 0.1) / zoom > viewWidth - 20,
             qPrintable(QStringLiteral("%1 at %2 in %3").arg(pageWidth).arg(zoom).arg(viewWidth)));
    for (const QString &text : qAsConst(texts))
        QVERIFY2(shown.contains(text), qPrintable(text + QStringLiteral(" in ") + shown.join('|')));
}

void TestResultReports::previewInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("choices");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("heading");

    // The three requests below are each used in German and French. The picture's name carries the
    // language, so the two do not overwrite each other.
    const QString byTopic = "type=9 class=" + num(ReportSeedSchool::brassClass);
    const QString byEntry = "type=11 user=" + num(ReportSeedSchool::ann)
        + " test=" + num(ReportSeedSchool::winterTest) + " attempt=1";
    const QString attempts = "type=13 index=1 user=" + num(ReportSeedSchool::ann)
        + " test=" + num(ReportSeedSchool::winterTest) + " attempt=1";
    QTest::newRow("9 German") << "de_DE" << byTopic << "resultreport9-de_DE"
                              << "Übungsergebnisse nach Thema";
    QTest::newRow("9 French") << "fr_FR" << byTopic << "resultreport9-fr_FR"
                              << "Résultats d'entraînement par thème";
    QTest::newRow("11 German") << "de_DE" << byEntry << "resultreport11-de_DE"
                               << "Testergebnisse nach Eintrag";
    QTest::newRow("11 French") << "fr_FR" << byEntry << "resultreport11-fr_FR"
                               << "Résultats des tests par élément";
    QTest::newRow("13 German") << "de_DE" << attempts << "resultreport13-de_DE"
                               << "Testergebnisse gesamt";
    QTest::newRow("13 French") << "fr_FR" << attempts << "resultreport13-fr_FR"
                               << "Résultats globaux des tests";
    // Its attempted column is written by an expression.
    const QString attempted = "type=12 class=" + num(ReportSeedSchool::choirClass) + " test="
        + num(ReportSeedSchool::winterTest) + " notattempted=1";
    QTest::newRow("12 German") << "de_DE" << attempted << "resultreport12-de_DE"
                               << "Bearbeitete Tests";
    QTest::newRow("12 French") << "fr_FR" << attempted << "resultreport12-fr_FR"
                               << "Tests tentés";
    // A test's settings line and its classes, all from expressions.
    const QString testList = "type=4 test=" + num(ReportSeedSchool::winterTest);
    QTest::newRow("4 German") << "de_DE" << testList << "resultreport4-de_DE" << "Testliste";
    QTest::newRow("4 French") << "fr_FR" << testList << "resultreport4-fr_FR" << "Liste des tests";
}

// A German or French school's preview shows the layout's own words in its
// language, none cut short; the window is kept for people to look at.
void TestResultReports::previewInTheLanguage()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    QFETCH(QString, language);
    QFETCH(QString, choices);
    QFETCH(QString, name);
    QFETCH(QString, heading);
    initResourceSearchPaths();
    // From here until the switch back to en_US there is no check that could leave the function.
    // Outcomes are kept in variables and tested later, so a failed preview cannot leave the school
    // in another language for the next test.
    QVERIFY(switchSchoolLanguage(language));
    const StyleSheetInForce style;
    const std::unique_ptr<TReportParams> params = resultReportRequest(choices);
    QStringList shown;
    bool saved = false;
    TTaskResult result;
    const bool ran = previewReport(params.get(), name, &shown, &saved, result);
    // The layout's words that the language has its own for.
    NCReportDef definition;
    QString errorText;
    const bool read = NCReportDefReader::read(params->definitionXml, &definition, errorText);
    QStringList english;
    // Must run while the school's language is in force. Labels whose translation equals the
    // English text are left out, as seeing them on the page would prove nothing.
    for (const QString &label : reportLabelTexts(&definition)) {
        if (translateContentText(ccReportLabel, label) != label)
            english << label;
    }
    QVERIFY(switchSchoolLanguage(QStringLiteral("en_US")));
    QVERIFY2(ran, qPrintable(result.fullText()));
    QVERIFY2(read, qPrintable(errorText));
    // Makes sure that there are words to look for. Without translations the list would be empty
    // and the search below would pass on an English page.
    QVERIFY(english.size() > 10);
    QVERIFY(saved);
    QVERIFY2(shown.contains(heading), qPrintable(shown.join('|')));
    QStringList faults;
    for (const QString &text : qAsConst(shown)) {
        // Two faults are looked for: a layout word still in English although it has a translation,
        // and a text ending in the ellipsis character, which marks it as cut short. They are
        // gathered so that one failure shows them all.
        if (english.contains(text) || text.endsWith(QChar(0x2026)))
            faults << text;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('|')));
}

void TestResultReports::syllabusListNamesNoteValuesInTheLanguage_data()
{
    // The american column picks which of the two English styles the syllabus is set to. The
    // school's own name for the note must be the same in both cases of a language, while the
    // English name in brackets changes.
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("american");
    QTest::addColumn<QString>("noteValues");

    QTest::newRow("German, British") << "de_DE" << false
                                     << "Deutsche Namen (Viertelnote); im Englischen britische (crotchet)";
    QTest::newRow("German, American")
        << "de_DE" << true << "Deutsche Namen (Viertelnote); im Englischen amerikanische (quarter note)";
    QTest::newRow("French, British")
        << "fr_FR" << false << "Noms français (noire) ; en anglais, noms britanniques (crotchet)";
    QTest::newRow("French, American")
        << "fr_FR" << true << "Noms français (noire) ; en anglais, noms américains (quarter note)";
}

// The syllabus list says how its drills name note values in the school's
// language, the name its drills show whichever English style the syllabus
// picks, and which English style it picks; the window is kept for people
// to look at.
void TestResultReports::syllabusListNamesNoteValuesInTheLanguage()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    QFETCH(QString, language);
    QFETCH(bool, american);
    QFETCH(QString, noteValues);
    const QString options = QStringLiteral("update G_DRILL_OPTIONS set RHYTHM_US = %1, "
                                           "RHYTHM_UK = %2 where DRILL_OPTIONS_NUM = %3");
    const int syllabus = ReportSeedSchool::seedSyllabus;
    // Set up before the first change, so it also covers an update that fails. It puts the syllabus
    // back to the British style and the school to en_US. The options text is held by reference and
    // was declared earlier, so it still exists when the guard runs.
    const auto restore = qScopeGuard([this, &options, syllabus] {
        m_seed->exec(options.arg(0).arg(1).arg(syllabus));
        switchSchoolLanguage(QStringLiteral("en_US"));
    });
    // The two flags are set as opposites: american gives RHYTHM_US 1 and RHYTHM_UK 0, and the
    // other case the reverse. An empty error text means that the update ran.
    QCOMPARE(m_seed->exec(options.arg(american ? 1 : 0).arg(american ? 0 : 1).arg(syllabus)),
             QString());
    initResourceSearchPaths();
    // Checks may follow directly here, unlike in previewInTheLanguage, because the guard above
    // switches the language back on every way out.
    QVERIFY(switchSchoolLanguage(language));
    const StyleSheetInForce style;
    const std::unique_ptr<TReportParams> params =
        resultReportRequest("type=6 syllabus=" + num(syllabus));
    bool saved = false;
    TTaskResult result;
    const QString name = QStringLiteral("syllabuslist-%1-%2")
                             .arg(language, american ? QStringLiteral("us")
                                                     : QStringLiteral("uk"));
    QStringList shown;
    QVERIFY2(previewReport(params.get(), name, &shown, &saved, result),
             qPrintable(result.fullText()));
    // The name the drills give a crotchet in this language.
    const QString drillName = QCoreApplication::translate("TDuration", "crotchet");
    QVERIFY(saved);
    QVERIFY2(shown.contains(noteValues), qPrintable(shown.join('|')));
    // Ties the list to the drills: the name they use, such as Viertelnote or noire, must be part
    // of the sentence. If a translation changed in one place only, this would show it. The
    // translation is looked up before the guard restores English.
    QVERIFY2(noteValues.contains(drillName), qPrintable(drillName));
}

// Supplies the program's main function for this test class. The moc file is included after it
// because a class with Q_OBJECT defined in a .cpp file needs its generated code in the same unit.
KORVEL_TEST_MAIN(TestResultReports)
#include "tst_resultreports.moc"
