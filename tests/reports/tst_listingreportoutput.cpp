#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topicmanager.h"
#include "reports/kit/ncreportdef.h"
#include "reports/kit/ncreportdefreader.h"
#include "reports/kit/ncreportoutput.h"
#include "reports/reportcsvexport.h"
#include "reports/reportparams.h"
#include "reports/reportrun.h"
#include "reports/reporttypelist.h"
#include "support/loadedreportcatalogue.h"
#include "support/pdfwords.h"
#include "support/reportseedschool.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The listings of how the school is set up, run on their stored
// definitions into PDF files and exported as CSV files, on a seed copy
// holding the report seed school as the program's main database.
class TestListingReportOutput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyListingRunsOnItsDefinition_data();
    void everyListingRunsOnItsDefinition();
    void printedListingsShowTheSchool_data();
    void printedListingsShowTheSchool();
    void printedTotals_data();
    void printedTotals();
    void csvLeavesOutKeysAndWritesFlagsAsWords_data();
    void csvLeavesOutKeysAndWritesFlagsAsWords();

private:
    std::unique_ptr<TReportParams> request(int type, int number) const;
    // The words of the PDF the request's report prints; empty with a
    // failure when the run fails.
    QVector<PdfWord> printedWords(TReportParams &params);
    // Those words in reading order over all pages.
    QString printedText(TReportParams &params);

    std::unique_ptr<SeedDatabase> m_seed;
    std::unique_ptr<LoadedReportCatalogue> m_catalogue;
    QSharedPointer<TSyllabusList> m_syllabi;
    QTemporaryDir m_folder;
    TProgramSettings m_savedSettings;
};

namespace {

using School = ReportSeedSchool;

QString fileText(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// The program names note values the American way, so that the British
// terms of the school's syllabus show where the listing follows it.
void TestListingReportOutput::initTestCase()
{
    m_savedSettings = *TProgramSettings::instance();
    TProgramSettings *settings = TProgramSettings::instance();
    settings->setApplication(1);
    settings->databaseCloud = false;
    settings->LANG_RHYTHM = 1;
    m_seed = std::make_unique<SeedDatabase>(QStringLiteral("korvel5"));
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    for (const QString &statement : School::statements()) {
        const QString error = m_seed->exec(statement);
        QVERIFY2(error.isEmpty(), qPrintable(statement + QLatin1Char('\n') + error));
    }
    m_catalogue = std::make_unique<LoadedReportCatalogue>(m_seed->database());
    QVERIFY2(m_catalogue->isValid(), qPrintable(m_catalogue->errorText()));
    m_syllabi = QSharedPointer<TSyllabusList>::create();
    TTaskResult result;
    QVERIFY2(m_syllabi->reload(result, m_seed->database(), QSharedPointer<TTopicManager>::create(),
                               false),
             qPrintable(result.fullText()));
    QVERIFY(m_folder.isValid());
}

void TestListingReportOutput::cleanupTestCase()
{
    TProgramSettings::setInstance(m_savedSettings);
    m_syllabi.reset();
    m_catalogue.reset();
    m_seed.reset();
}

std::unique_ptr<TReportParams> TestListingReportOutput::request(int type, int number) const
{
    auto params = std::make_unique<TReportParams>(m_syllabi, QStringLiteral("US"));
    params->reportType = type;
    params->appNum = 1;
    params->firstNamePlaceholder = QStringLiteral("<First Name>");
    params->lastNamePlaceholder = QStringLiteral("<Last Name>");
    switch (type) {
    case TReportParams::SyllabiReport:
    case TReportParams::SyllabusLevelsReport:
        params->syllabusNum = number;
        params->listSyllabusLevels = type == TReportParams::SyllabusLevelsReport;
        break;
    case TReportParams::TestsReport:
    case TReportParams::TestEntriesReport:
        params->testNum = number;
        break;
    case TReportParams::CoursesReport:
    case TReportParams::CourseEntriesReport:
        params->courseNum = number;
        break;
    default:
        params->classNum = number;
        break;
    }
    return params;
}

QVector<PdfWord> TestListingReportOutput::printedWords(TReportParams &params)
{
    TTaskResult result;
    if (!params.prepareReport(result)) {
        QTest::qFail(qPrintable(result.fullText()), __FILE__, __LINE__);
        return {};
    }
    const QString file = m_folder.filePath(QStringLiteral("%1.pdf").arg(params.reportType));
    TReportRun run(&params, nullptr);
    run.setReportDefinition(params.definitionXml);
    if (!run.runReportToPDF(file) || run.hasError()) {
        QTest::qFail(qPrintable(run.lastErrorMsg()), __FILE__, __LINE__);
        return {};
    }
    QString errorText;
    const QVector<PdfWord> words = pdfWords(file, &errorText);
    if (words.isEmpty())
        QTest::qFail(qPrintable(errorText), __FILE__, __LINE__);
    return words;
}

QString TestListingReportOutput::printedText(TReportParams &params)
{
    const QVector<PdfWord> words = printedWords(params);
    QStringList text;
    for (int page = 1; !words.isEmpty() && page <= words.last().page; ++page)
        text += pdfPageWords(words, page);
    return text.join(QLatin1Char(' '));
}

void TestListingReportOutput::everyListingRunsOnItsDefinition_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("paper");
    // The printable width of each paper within the 10 mm margins.
    QTest::addColumn<double>("rightEdgeMm");
    const struct
    {
        int type;
        int number;
        const char *title;
    } listings[] = {{1, 0, "Class List"},     {2, 0, "Class Details"},  {3, 0, "Class Levels"},
                    {4, 0, "Test List"},      {5, 0, "Test Entries"},   {6, 0, "Syllabus List"},
                    {14, 0, "Class Topics"},  {15, 0, "Course List"},   {16, 0, "Course Entries"},
                    {21, School::brassSyllabus, "Syllabus Levels"}};
    for (const auto &listing : listings) {
        for (const auto &[paper, rightEdge] : {std::pair{"A4", 200.0}, std::pair{"Letter", 205.9}})
            QTest::addRow("%d on %s", listing.type, paper)
                << listing.type << listing.number << QString::fromLatin1(listing.title)
                << QString::fromLatin1(paper) << rightEdge;
    }
}

// Each listing is in the catalogue with an English definition that reads
// and runs, under its title, into a PDF on either paper, within the
// margins.
void TestListingReportOutput::everyListingRunsOnItsDefinition()
{
    QFETCH(int, type);
    QFETCH(int, number);
    QFETCH(QString, title);
    QFETCH(QString, paper);
    QFETCH(double, rightEdgeMm);
    const TReportType *found = reportTypeList().find(type);
    QVERIFY(found);
    QVERIFY(!found->definitions.isEmpty());
    QCOMPARE(found->definitions.first().languageCode, QStringLiteral("en_US"));
    NCReportDef definition;
    QString errorText;
    QVERIFY2(NCReportDefReader::read(found->definitionXml(0), &definition, errorText),
             qPrintable(errorText));
    TProgramSettings::instance()->REPORT_PAPER = paper;
    const std::unique_ptr<TReportParams> params = request(type, number);
    const QVector<PdfWord> words = printedWords(*params);
    TProgramSettings::instance()->REPORT_PAPER = m_savedSettings.REPORT_PAPER;
    QVERIFY(!words.isEmpty());
    const QString text = pdfPageWords(words, 1).join(QLatin1Char(' '));
    QVERIFY2(text.startsWith(title), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("Page 1 of")), qPrintable(text));
    for (const PdfWord &word : words)
        QVERIFY2(word.rectMm.right() <= rightEdgeMm + 0.5,
                 qPrintable(QStringLiteral("%1 ends at %2 mm").arg(word.text).arg(word.rectMm.right())));
}

void TestListingReportOutput::printedListingsShowTheSchool_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("notShown");
    QTest::newRow("class list")
        << 1 << 0
        << QStringList{"Brass d'Or", "Chœur Ærø", "Old Strings", "O'Brien, Tess",
                       "Ångström, Björn", "<Last Name>, Dev", "Finnegan, <First Name>",
                       "obrien@school.test", "*****"}
        << QStringList{"stored-hash"};
    QTest::newRow("syllabus list")
        << 6 << 0
        << QStringList{"Brass d'Or Syllabus", "Levels for the brass players", "Standard Syllabus",
                       "GB", "British names", "Every country"}
        << QStringList{"Ålborg Retired"};
    // The school's syllabus names note values the British way, whatever
    // the program does.
    QTest::newRow("syllabus levels")
        << 21 << School::brassSyllabus
        << QStringList{"Brass d'Or Syllabus", "Interval Comparison", "Brass Steps",
                       "Two quavers to a beat", "Leaps held for a minim", "Brass Names",
                       "Sing a crotchet apart"}
        << QStringList{"eighth", "[[duration", "Hidden Level"};
}

void TestListingReportOutput::printedListingsShowTheSchool()
{
    QFETCH(int, type);
    QFETCH(int, number);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, notShown);
    const std::unique_ptr<TReportParams> params = request(type, number);
    const QString text = printedText(*params);
    for (const QString &part : shown)
        QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" in ") + text));
    for (const QString &part : notShown)
        QVERIFY2(!text.contains(part), qPrintable(part + QStringLiteral(" in ") + text));
}

void TestListingReportOutput::printedTotals_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("line");
    // The seed's Default Class and the school's brass, choir and hidden
    // classes.
    QTest::newRow("2 every class") << 2 << 0 << "Classes:" << "Classes: 4";
    // The brass class sets levels in topics 201 and 202 of its syllabus.
    QTest::newRow("3 the brass class") << 3 << School::brassClass << "Topics:" << "Topics: 2";
    // The winter test is given to the brass and the choir class, on a day
    // of the week and on one day.
    QTest::newRow("4 the winter test")
        << 4 << School::winterTest << "Classes:" << "Classes: 2 Timeslots: 2";
    // Steps, 10 questions of a mark, and Names, 5.
    QTest::newRow("5 the winter test") << 5 << School::winterTest << "Total" << "Total 15 15";
    // The seed's syllabus and the brass one; the hidden syllabus is not
    // listed.
    QTest::newRow("6 every syllabus") << 6 << 0 << "Syllabi:" << "Syllabi: 2";
    // The brass class's rules: topic 201 active, 203 not.
    QTest::newRow("14 the brass class")
        << 14 << School::brassClass << "Topics:" << "Topics: 2 Active: 1";
    // The summer course is given to the choir class over the summer.
    QTest::newRow("15 the summer course")
        << 15 << School::summerCourse << "Classes:" << "Classes: 1 Timeslots: 1";
    // A drill of 8 questions; the test entry's questions are the test's,
    // not the course's.
    QTest::newRow("16 the summer course") << 16 << School::summerCourse << "Total" << "Total 8";
    // The brass syllabus's four levels in three topics; the hidden level
    // is in the hidden syllabus.
    QTest::newRow("21 the brass syllabus")
        << 21 << School::brassSyllabus << "Levels:" << "Levels: 4";
}

// The totals line of each listing, counted by hand from the school.
void TestListingReportOutput::printedTotals()
{
    QFETCH(int, type);
    QFETCH(int, number);
    QFETCH(QString, label);
    QFETCH(QString, line);
    const std::unique_ptr<TReportParams> params = request(type, number);
    QCOMPARE(pdfLine(printedWords(*params), label), line);
}

void TestListingReportOutput::csvLeavesOutKeysAndWritesFlagsAsWords_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("class list of one class")
        << 1 << School::choirClass
        << "\"Login\",\"First Name\",\"Last Name\",\"E-mail\",\"Class\",\"Access\",\"Voice\","
           "\"External Id\",\"Name\",\"Password\""
        << QStringList{"\"bjorn\",\"Björn\",\"Ångström\",\"bjorn@school.test\",\"Chœur Ærø\","
                       "\"Student\",\"Bass\",\"X1000312\",\"Ångström, Björn\",\"*****\"",
                       "\"dev\",\"Dev\",\"\",\"dev@school.test\",\"Chœur Ærø\",\"Student\","
                       "\"Tenor\",\"X1000314\",\"<Last Name>, Dev\",\"*****\""};
    QTest::newRow("one test")
        << 4 << School::winterTest
        << "\"Test\",\"Test Desc\",\"Copyright Message\",\"Resume\",\"Tellanswer\","
           "\"Tempo Change\",\"Results User View\",\"Results Show End\",\"Time Limit\","
           "\"Retake\",\"Class Name\",\"Timeslot Type\",\"Day Of Week\",\"Date\",\"Until\","
           "\"From\",\"To\",\"Time Zone Name\""
        << QStringList{"\"Test d'Hiver\",\"\",\"© École\",\"Yes\",\"Yes\",\"No\",\"Yes\","
                       "\"Yes\",\"0\",\"1\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"",
                       "\"Test d'Hiver\",\"\",\"© École\",\"Yes\",\"Yes\",\"No\",\"Yes\","
                       "\"Yes\",\"0\",\"1\",\"Brass d'Or\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"",
                       "\"Test d'Hiver\",\"\",\"© École\",\"Yes\",\"Yes\",\"No\",\"Yes\","
                       "\"Yes\",\"0\",\"1\",\"\",\"2\",\"3\",\"\",\"\",\"2026-01-01 "
                       "14:00:00.000\",\"2026-01-01 15:30:00.000\",\"\""};
    QTest::newRow("levels of one syllabus")
        << 21 << School::brassSyllabus
        << "\"Syllabus\",\"Copyright Message\",\"Rhythm Us\",\"Topic Num\",\"Topic\","
           "\"Level Def Num\",\"Level\",\"Name\",\"Description\",\"Test Only\""
        << QStringList{QStringLiteral("\"Brass d'Or Syllabus\",\"© Brass d'Or\",\"No\",\"201\","
                                      "\"Interval Comparison\",\"%1\",\"1\",\"Brass Steps\","
                                      "\"Two quavers to a beat\",\"0\"")
                           .arg(School::firstLevel)};
}

// The export writes the request's rows under readable headings (the report's
// column titles, else the column's name in words) without the key columns, the flag
// columns as words and the level descriptions in the syllabus's terms.
void TestListingReportOutput::csvLeavesOutKeysAndWritesFlagsAsWords()
{
    QFETCH(int, type);
    QFETCH(int, number);
    QFETCH(QString, header);
    QFETCH(QStringList, lines);
    const std::unique_ptr<TReportParams> params = request(type, number);
    TTaskResult result;
    QVERIFY2(params->prepareReport(result), qPrintable(result.fullText()));
    const QString file = m_folder.filePath(QStringLiteral("%1.csv").arg(type));
    QCOMPARE(exportReportCsv(params.get(), file), QString());
    const QStringList written = fileText(file).remove(QChar(0xFEFF)).split(QLatin1Char('\n'));
    QCOMPARE(written.value(0), header);
    for (const QString &line : lines)
        QVERIFY2(written.contains(line), qPrintable(line + QStringLiteral("\nnot in\n")
                                                    + written.join(QLatin1Char('\n'))));
}

KORVEL_TEST_MAIN(TestListingReportOutput)
#include "tst_listingreportoutput.moc"
