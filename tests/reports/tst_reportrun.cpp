/*
 * Checks how a report run adapts a definition and carries it through to the preview window. One
 * set of tests gives a small definition to the run's preparation step and compares paper, formats,
 * labels, groups and data sources afterwards. Others start whole runs on a seed database that
 * initTestCase fills with one student's practice, and read the texts off the previewed pages. The
 * tests share the seed, the global report type list and the program settings, so initTestCase has
 * to succeed first, and a test that switches the paper or the language puts it back.
 */
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabuslist.h"
#include "reports/kit/ncreportdef.h"
#include "reports/kit/ncreportdefreader.h"
#include "reports/kit/ncreportpreviewoutput.h"
#include "reports/kit/ncreportpreviewpagecontainer.h"
#include "reports/kit/ncreportsqldatasource.h"
#include "reports/kit/ncreporttextdatasource.h"
#include "reports/ncreportpreviewwindowks.h"
#include "reports/ncreportsqldatasourceks.h"
#include "reports/reportparams.h"
#include "reports/reportrun.h"
#include "reports/reporttypelist.h"
#include "student/longrunningtask.h"
#include "student/progressform.h"
#include "support/modalwidget.h"
#include "support/schoollanguage.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "support/translationfile.h"

#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <memory>

// Qt Test calls the private slots in the order of their declaration, with initTestCase before the
// tests and cleanupTestCase after them. A slot whose name ends in _data fills the table for the
// test of the same name, which then runs once for each row. The helpers stand outside the slots
// section so that they are not taken for tests.
class TestReportRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void paper_data();
    void paper();
    void dateFormats();
    void labelsInTheUsersLanguage();
    void syllabusGroupOfTheSyllabusList();
    void onlyPlainSqlSourcesAreReplaced();
    void previewGeometry_data();
    void previewGeometry();
    void practiceReportsShowTheStudentsRows_data();
    void practiceReportsShowTheStudentsRows();
    void datesFollowTheLanguage_data();
    void datesFollowTheLanguage();
    void cancelEndsTheRunQuietly();
    void emptyDefinitionFails();
    void seedDefinitionsRead();

private:
    // A request for Ann's practice from 1 to 30 November 2026, a range that takes in both days
    // initTestCase stores. Each call builds a new request owned by the caller, so nothing a run
    // changes in it reaches the next test.
    std::unique_ptr<TReportParams> practiceRequest(int type) const;
    // The texts of every page the preview window of the request shows;
    // the window's title in title.
    static QStringList previewTexts(TReportParams *params, QString *title = nullptr);

    // Opened in initTestCase and held until cleanupTestCase, because the reports run in between
    // read their rows from it.
    std::unique_ptr<SeedDatabase> m_seed;
};

namespace {

// Ties the stored rows to the requests: the user row and both stats rows carry this number, and
// practiceRequest asks for it.
const int ann = 1000010;

// The run's definition step, as the kit calls it.
class DefinitionProbe : public TReportRun
{
public:
    using TReportRun::TReportRun;
    using TReportRun::prepareDefinition;
};

// Each element is one case for the preparation step. The sources are a plain statement, a
// statement with an open role and a text source. The two groups share their id and differ in the
// column, so a test can tell which of the two decides. Of the fields, the first has the fixed US
// pattern, the second and fourth are dates with other patterns, and the third has a pattern but no
// date type.
const QString probeXml = QStringLiteral(R"xml(<report orientation="landscape">
  <datasources>
    <datasource id="main">select 1 from rdb$database</datasource>
    <datasource id="child" openRole="child">select 2 from rdb$database</datasource>
    <datasource id="text" type="text">A</datasource>
  </datasources>
  <groups>
    <group id="Syllabus" column="SYLLABUS_NAME" startsOnNewPage="true"/>
    <group id="Syllabus" column="TOPIC_NAME" startsOnNewPage="true"/>
  </groups>
  <detail datasource="main" height="5">
    <field x="0" y="0" width="30" height="5" column="WHEN" type="datetime" format="MM/dd/yyyy HH:mm:ss"/>
    <field x="40" y="0" width="30" height="5" column="DAY" type="date" format="dd.MM.yy"/>
    <field x="80" y="0" width="30" height="5" column="NAME" format="dd"/>
    <field x="120" y="0" width="30" height="5" column="OTHER" type="date" format="yyyy"/>
  </detail>
</report>)xml");

// Each test reads its own copy, because prepareDefinition changes the definition in place. The
// data sources are children of the definition, so the returned pointer has to outlive any raw
// pointer to them.
std::unique_ptr<NCReportDef> probeDefinition()
{
    auto definition = std::make_unique<NCReportDef>();
    QString errorText;
    NCReportDefReader::read(probeXml, definition.get(), errorText);
    return definition;
}

// The messages the shared progress form shows while the run lets events
// through, each change once.
class ProgressMessages : public QObject
{
public:
    // Works by polling. A zero timer fires whenever the event loop has dealt with its waiting
    // events, so messages are read only when the run processes events, and one that is replaced
    // between two ticks goes unrecorded.
    ProgressMessages()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            // The timer also ticks while no progress form exists, so the pointer is tested on
            // every tick.
            if (!TLongRunningTask::sharedProgressForm)
                return;
            const QString message = TLongRunningTask::sharedProgressForm->progressMessage();
            // Ticks that read A, A, B, A leave A, B, A in the list. A count of one therefore means
            // one unbroken showing of the message, however many ticks it lasted.
            if (m_messages.isEmpty() || m_messages.last() != message)
                m_messages.append(message);
            if (m_cancelAt == message) {
                auto *cancel = TLongRunningTask::sharedProgressForm->findChild<QPushButton *>(
                    QStringLiteral("btnCancel"));
                // If the button is absent or still hidden, m_cancelAt keeps its text and the next
                // tick that reads the same message tries again.
                if (cancel && cancel->isVisible()) {
                    // Cleared before the click, because mouseClick runs the button's handlers at
                    // once and a tick during them must not click again.
                    m_cancelAt.clear();
                    QTest::mouseClick(cancel, Qt::LeftButton);
                }
            }
        });
        m_timer.start(0);
    }
    // To be called before the run starts, since runReport comes back only when the run is over.
    // The text has to equal the form's message exactly.
    void cancelAt(const QString &message) { m_cancelAt = message; }
    const QStringList &messages() const { return m_messages; }

private:
    QTimer m_timer;
    QStringList m_messages;
    QString m_cancelAt;
};

} // namespace

// Ann (class 1) practised two levels of the interval topic in November.
void TestReportRun::initTestCase()
{
    TProgramSettings::instance()->setApplication(1);
    m_seed = std::make_unique<SeedDatabase>(QStringLiteral("korvel5"));
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // Chained arg calls fill the lowest numbered marker that is left, so the values must be given
    // in the order %1, %2, %3. Syllabus 15 and topic 201 are fixed in the text, which puts both
    // levels under the same topic.
    const QString level = QStringLiteral("insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, "
                                         "TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME) values (%1, 15, "
                                         "201, %2, '%3')");
    // Practice time is stored in milliseconds, while the reports show minutes and seconds: 68000
    // is 68 seconds and appears as 1:08.
    const QString stats = QStringLiteral(
        "insert into G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE, PRAC_ATTEMPTED, "
        "PRAC_CORRECT, COMPLEX_EXPECTED, COMPLEX_CORRECT, TIME_SPENT_MSECS) values (%1, %2, "
        "'%3', %4, %5, 0, 0, %6)");
    // The user and the levels go in before the stats rows that refer to them by number. A change
    // to any figure here also changes the texts expected in the practice and language tests.
    const QStringList rows{
        QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME, FIRST_NAME, LAST_NAME, "
                       "CLASS_NUM) values (%1, 'ann', 'Ann', 'Lee', 1)")
            .arg(ann),
        level.arg(9000001).arg(1).arg(QStringLiteral("Level One")),
        level.arg(9000002).arg(2).arg(QStringLiteral("Level Two")),
        stats.arg(9000001).arg(ann).arg(QStringLiteral("2026-11-02")).arg(10).arg(8).arg(68000),
        stats.arg(9000002).arg(ann).arg(QStringLiteral("2026-11-05")).arg(5).arg(2).arg(61000)};
    for (const QString &row : rows) {
        // exec returns the error text, which is empty on success. The failing statement is printed
        // with it, because all five rows pass through this one check.
        const QString error = m_seed->exec(row);
        QVERIFY2(error.isEmpty(), qPrintable(row + QLatin1Char('\n') + error));
    }
    TTaskResult result;
    // The list is global and filled once for the whole class; seedDefinitionsRead looks up its
    // types here without loading them again.
    QVERIFY2(reportTypeList().load(result, m_seed->database()), qPrintable(result.message()));
}

void TestReportRun::cleanupTestCase()
{
    // Being global, the list would otherwise keep the seed's types after the database object is
    // gone.
    reportTypeList().clear();
    m_seed.reset();
}

void TestReportRun::paper_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<bool>("endless");
    QTest::newRow("A4") << QStringLiteral("A4") << int(QPageSize::A4) << false;
    // The trailing tilde only switches endless paper on; the name in front of it still selects A4.
    QTest::newRow("A4 endless") << QStringLiteral("A4~") << int(QPageSize::A4) << true;
    QTest::newRow("Letter") << QStringLiteral("Letter") << int(QPageSize::Letter) << false;
    // This row and the next end at Letter, the size for a setting that matches no name. Names are
    // matched with their case, so a4 does not count as A4.
    QTest::newRow("empty") << QString() << int(QPageSize::Letter) << false;
    QTest::newRow("lower case") << QStringLiteral("a4") << int(QPageSize::Letter) << false;
}

void TestReportRun::paper()
{
    QFETCH(QString, setting);
    QFETCH(int, pageSize);
    QFETCH(bool, endless);
    TProgramSettings::instance()->REPORT_PAPER = setting;
    TReportParams params(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    params.reportParameters = {{QStringLiteral("dateRange"), QStringLiteral("All")}};
    DefinitionProbe run(&params, nullptr);
    const std::unique_ptr<NCReportDef> definition = probeDefinition();
    run.prepareDefinition(definition.get());
    QCOMPARE(int(definition->pageOptions.pageSize), pageSize);
    QCOMPARE(definition->pageOptions.endless, endless);
    // The parameters of the request have to arrive in the run, as the headings of a layout take
    // their values from them.
    QCOMPARE(run.parameters().value(QStringLiteral("dateRange")).toString(), QStringLiteral("All"));
    // The setting lives in the shared settings instance, which the report runs of the later tests
    // use as well.
    TProgramSettings::instance()->REPORT_PAPER = QStringLiteral("A4");
}

// The fixed US pattern becomes the user's; other patterns stay unless the
// request names the column of a date field.
void TestReportRun::dateFormats()
{
    TReportParams params(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    // One entry for each outcome: DAY is a date field and takes the new pattern, NAME has no date
    // type and keeps dd, and OTHER is a date whose empty entry leaves yyyy in place. WHEN has no
    // entry, so only its fixed pattern can cause a change.
    params.columns.formats = {{QStringLiteral("DAY"), QStringLiteral("yyyy-MM-dd")},
                            {QStringLiteral("NAME"), QStringLiteral("yyyy")},
                            {QStringLiteral("OTHER"), QString()}};
    DefinitionProbe run(&params, nullptr);
    const std::unique_ptr<NCReportDef> definition = probeDefinition();
    run.prepareDefinition(definition.get());
    const QVector<NCReportItem *> fields = definition->fieldItems();
    // Compared with the default locale's own short format instead of a fixed text, so the check
    // does not depend on the locale in force.
    QCOMPARE(fields.at(0)->formatText, QLocale().dateTimeFormat(QLocale::ShortFormat));
    QCOMPARE(fields.at(1)->formatText, QStringLiteral("yyyy-MM-dd"));
    QCOMPARE(fields.at(2)->formatText, QStringLiteral("dd"));
    QCOMPARE(fields.at(3)->formatText, QStringLiteral("yyyy"));
}

// Labels and the page-number pattern that are the built-in layouts' texts
// read in the user's language; a school's own wording and the data stay.
void TestReportRun::labelsInTheUsersLanguage()
{
    // The translation is in force as long as this object lives, so it has to stay in scope until
    // the last comparison. USER_REPORT_NAME has an entry although it is used as a column below:
    // this shows that a column name is left alone even when a translation for it exists.
    const InstalledTranslation german(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>g_report_xml.report_xml</name>
    <message><source>Class:</source><translation>Klasse:</translation></message>
    <message><source>Attempted</source><translation>Versucht</translation></message>
    <message><source>Page %1 of %2</source><translation>Seite %1 von %2</translation></message>
    <message><source>USER_REPORT_NAME</source><translation>Name</translation></message>
    <message><source>Yes</source><translation>Ja</translation></message>
    <message><source>No</source><translation>Nein</translation></message>
</context>
<context>
    <name>g_language.language_name</name>
    <message><source>Scores:</source><translation>Punkte:</translation></message>
</context>
</TS>
)");
    QVERIFY2(german.errorText().isEmpty(), qPrintable(german.errorText()));
    TReportParams params(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    DefinitionProbe run(&params, nullptr);
    NCReportDef definition;
    QString errorText;
    // In the expression, Yes is only a result and may be translated. No is a result too, but it is
    // also compared with D.B; translating it there would stop the comparison from matching the
    // data, so both places keep the word.
    QVERIFY2(NCReportDefReader::read(QStringLiteral(R"xml(<report>
  <datasources><datasource id="main">select 1 from rdb$database</datasource></datasources>
  <pageHeader height="12">
    <label x="0" y="0" width="30" height="5">Class:</label>
    <field x="30" y="0" width="60" height="5" parameter="className"/>
    <label x="0" y="6" width="30" height="5">Scores:</label>
    <label x="30" y="6" width="30" height="5">Our own words</label>
  </pageHeader>
  <pageFooter height="6">
    <field x="0" y="0" width="80" height="5" pageNumber="Page %1 of %2"/>
  </pageFooter>
  <groups><group id="g" column="G"><header height="6">
    <label x="0" y="0" width="30" height="5">Attempted</label>
  </header></group></groups>
  <detail datasource="main" height="5">
    <field x="0" y="0" width="30" height="5" column="USER_REPORT_NAME"/>
    <field x="40" y="0" width="30" height="5"
           expression="D.A == 1 ? 'Yes' : (D.B == 'No' ? 'No' : 'Our own words')"/>
  </detail>
</report>)xml"),
                                     &definition, errorText),
             qPrintable(errorText));
    run.prepareDefinition(&definition);
    const QVector<NCReportItem> &header = definition.pageHeader.items;
    QCOMPARE(header.at(0).text, QStringLiteral("Klasse:"));
    // A field bound to a parameter holds the parameter's name as its text. That name is the key to
    // the value and no wording for the reader.
    QCOMPARE(header.at(1).text, QStringLiteral("className"));
    // Translated elsewhere, not as a report label.
    QCOMPARE(header.at(2).text, QStringLiteral("Scores:"));
    QCOMPARE(header.at(3).text, QStringLiteral("Our own words"));
    // The page-number pattern is kept in formatText and not in text. Its translation has to carry
    // the %1 and %2 markers for the page and the page count.
    QCOMPARE(definition.pageFooter.items.at(0).formatText, QStringLiteral("Seite %1 von %2"));
    QCOMPARE(definition.groups.at(0).header.items.at(0).text, QStringLiteral("Versucht"));
    QCOMPARE(definition.detail.items.at(0).text, QStringLiteral("USER_REPORT_NAME"));
    // A compared text keeps its value on both sides.
    QCOMPARE(definition.detail.items.at(1).text,
             QStringLiteral("D.A == 1 ? 'Ja' : (D.B == 'No' ? 'No' : 'Our own words')"));
}

void TestReportRun::syllabusGroupOfTheSyllabusList()
{
    TReportParams params(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    // Both groups ask for a new page. The one on SYLLABUS_NAME loses this for type 6 and keeps it
    // for type 21, where listSyllabusLevels is set. The TOPIC_NAME group has the same id and keeps
    // its page break in both rounds, so the id alone does not decide.
    for (const int type : {6, 21}) {
        params.reportType = type;
        params.listSyllabusLevels = type == 21;
        DefinitionProbe run(&params, nullptr);
        const std::unique_ptr<NCReportDef> definition = probeDefinition();
        run.prepareDefinition(definition.get());
        QCOMPARE(definition->groups.at(0).startsOnNewPage, type == 21);
        QVERIFY(definition->groups.at(1).startsOnNewPage);
    }
}

void TestReportRun::onlyPlainSqlSourcesAreReplaced()
{
    TReportParams params(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    params.sqlText = QStringLiteral("select 3 from rdb$database");
    DefinitionProbe run(&params, nullptr);
    const std::unique_ptr<NCReportDef> definition = probeDefinition();
    // Fetched before the preparation so that the later lookups can be compared with these pointers
    // by identity.
    NCReportDataSource *plain = definition->dataSource(QStringLiteral("main"));
    NCReportDataSource *child = definition->dataSource(QStringLiteral("child"));
    NCReportDataSource *text = definition->dataSource(QStringLiteral("text"));
    run.prepareDefinition(definition.get());
    // The replacement answers to the same id, so the detail section that names main as its source
    // finds the new one without being changed.
    auto *replaced = qobject_cast<NCReportSQLDataSourceKS *>(definition->dataSource(QStringLiteral("main")));
    QVERIFY(replaced);
    QCOMPARE(replaced->parent(), definition.get());
    QCOMPARE(replaced->queryText(), params.sqlText);
    // The old source no longer comes up in the lookup but is still a child of the definition, so a
    // pointer to it stays valid until the definition is destroyed.
    QCOMPARE(plain->parent(), definition.get());
    QCOMPARE(definition->dataSource(QStringLiteral("child")), child);
    QCOMPARE(definition->dataSource(QStringLiteral("text")), text);
    // A second preparation recognises its own replacement and keeps that same object, so preparing
    // twice does no more than preparing once.
    run.prepareDefinition(definition.get());
    QCOMPARE(definition->dataSource(QStringLiteral("main")), replaced);
}

void TestReportRun::previewGeometry_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("height");
    // The width is nine tenths of the screen and the height four fifths: 1000 gives 900, and 700
    // gives 560.
    QTest::newRow("narrow portrait") << QRect(0, 0, 1000, 700) << 0 << 900 << 125 << 560;
    // Nine tenths of 2000 would be 1800, but a portrait window stops at 930. The height has no
    // such stop here: 1200 gives 960.
    QTest::newRow("wide portrait") << QRect(0, 0, 2000, 1200) << 0 << 930 << 130 << 960;
    // Landscape is not held to the portrait limit: 1400 gives 1260.
    QTest::newRow("landscape") << QRect(0, 0, 1400, 900) << 1 << 1260 << 128 << 720;
}

void TestReportRun::previewGeometry()
{
    QFETCH(QRect, screen);
    QFETCH(int, orientation);
    QFETCH(int, width);
    QFETCH(int, zoom);
    QFETCH(int, height);
    // A static function of plain values, so the rows need no request, no database and no real
    // screen of that size.
    const TReportRun::PreviewGeometry geometry = TReportRun::previewGeometry(screen, orientation, 1.0);
    QCOMPARE(geometry.minimumWidth, width);
    QCOMPARE(geometry.zoom, zoom);
    QCOMPARE(geometry.minimumHeight, height);
}

std::unique_ptr<TReportParams> TestReportRun::practiceRequest(int type) const
{
    auto params = std::make_unique<TReportParams>(QSharedPointer<TSyllabusList>::create(),
                                                  QStringLiteral("US"));
    params->reportType = type;
    params->userNum = ann;
    params->dateFrom = QDate(2026, 11, 1);
    params->dateTo = QDate(2026, 11, 30);
    return params;
}

void TestReportRun::practiceReportsShowTheStudentsRows_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("texts");
    // The topic report adds both levels together: 10 + 5 = 15 attempted, 8 + 2 = 10 correct, and
    // 68 + 61 = 129 seconds, shown as 2:09.
    QTest::newRow("by topic") << int(TReportParams::PracticeTopicReport)
                              << QStringList{QStringLiteral("Practice Results by Topic"),
                                             QStringLiteral("Lee, Ann"), QStringLiteral("15"),
                                             QStringLiteral("10"), QStringLiteral("2:09")};
    // The level report keeps the levels apart, so 80% (8 of 10) and 1:08 are the figures of Level
    // One alone.
    QTest::newRow("by level") << int(TReportParams::PracticeDetailedReport)
                              << QStringList{QStringLiteral("Practice Results by Level"),
                                             QStringLiteral("Lee, Ann"), QStringLiteral("Level One"),
                                             QStringLiteral("Level Two"), QStringLiteral("80%"),
                                             QStringLiteral("1:08")};
}

// The reports run on the seed's definitions into the preview window, with
// the student's rows and the date range of the request; page messages
// come only from the second start of page 1.
void TestReportRun::practiceReportsShowTheStudentsRows()
{
    QFETCH(int, type);
    QFETCH(QStringList, texts);
    const std::unique_ptr<TReportParams> params = practiceRequest(type);
    // Has to exist before the run, because its timer collects the messages while runReport is
    // still at work.
    ProgressMessages progress;
    QString title;
    const QStringList shown = previewTexts(params.get(), &title);
    QCOMPARE(title, QStringLiteral("%1 Report Preview").arg(TProgramSettings::instance()->appName()));
    for (const QString &text : texts)
        QVERIFY2(shown.contains(text), qPrintable(text + QStringLiteral(" in ") + shown.join('|')));
    QVERIFY(shown.contains(params->dateRangeText()));
    // The word between the dates belongs to the language, here English; datesFollowTheLanguage
    // checks it for German and French.
    QVERIFY(params->dateRangeText().contains(QLatin1String(" to ")));
    QVERIFY(shown.contains(QStringLiteral("Page 1 of 1")));
    QCOMPARE(progress.messages().count(QStringLiteral("Producing page 1")), 1);
    QVERIFY(progress.messages().indexOf(QStringLiteral("Producing page 1"))
            > progress.messages().indexOf(QStringLiteral("Running report")));
}

// runReport does not return while the preview is open, so the handler that reads and closes the
// window is registered first. It runs inside that call, which keeps the captured references valid,
// and closing the window is what lets the run end.
QStringList TestReportRun::previewTexts(TReportParams *params, QString *title)
{
    QStringList shown;
    onNextModal<NCReportPreviewWindowKS>([&shown, title](NCReportPreviewWindowKS *window) {
        if (title)
            *title = window->windowTitle();
        NCReportPreviewOutput *output = window->pageContainer()->output();
        // A window without an output adds no texts, so the result is then an empty list.
        for (int page = 0; output && page < output->pageCount(); ++page) {
            for (const NCReportPreviewOutput::PageText &text : output->pageTexts(page))
                shown.append(text.text);
        }
        window->close();
    });
    TTaskResult result;
    QWidget parent;
    // A failed run returns its message as the only text, so the caller's failing check prints the
    // reason and not just an empty list.
    if (!runReport(params, result, &parent))
        shown = QStringList{result.message()};
    return shown;
}

void TestReportRun::datesFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("lastDate");
    // The last column is 5 November, the later of the two stored practice days. German is expected
    // with a two-digit year and French with four digits, in the heading and in the column alike.
    QTest::newRow("German") << "de_DE" << "01.11.26 bis 30.11.26" << "05.11.26";
    QTest::newRow("French") << "fr_FR" << "01/11/2026 à 30/11/2026" << "05/11/2026";
}

// After a change of language a report writes the range of its heading and
// its date column as the language writes dates.
void TestReportRun::datesFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, range);
    QFETCH(QString, lastDate);
    // Created before the switch, so that English comes back even when a check below leaves the
    // function early.
    const auto english = qScopeGuard([] { switchSchoolLanguage(QStringLiteral("en_US")); });
    QVERIFY(switchSchoolLanguage(language));
    const std::unique_ptr<TReportParams> params = practiceRequest(TReportParams::PracticeTopicReport);
    const QStringList shown = previewTexts(params.get());
    for (const QString &text : {range, lastDate})
        QVERIFY2(shown.contains(text), qPrintable(text + QStringLiteral(" in ") + shown.join('|')));
}

void TestReportRun::cancelEndsTheRunQuietly()
{
    const std::unique_ptr<TReportParams> params = practiceRequest(TReportParams::PracticeDetailedReport);
    bool windowShown = false;
    ProgressMessages progress;
    // The click falls while the first page is being produced, at a point where no preview window
    // has opened yet.
    progress.cancelAt(QStringLiteral("Producing page 1"));
    TTaskResult result;
    QWidget parent;
    // Should the run reach the preview in spite of the cancel, the modal window would hold the
    // test up for good. This timer closes it and records that it was there, so the test fails
    // instead of hanging.
    QTimer guard;
    connect(&guard, &QTimer::timeout, &guard, [&windowShown] {
        if (auto *window = qobject_cast<NCReportPreviewWindowKS *>(QApplication::activeModalWidget())) {
            windowShown = true;
            window->close();
        }
    });
    guard.start(0);
    QVERIFY(!runReport(params.get(), result, &parent));
    // A cancelled run returns false just as a failed one does. The code tells the two apart, and
    // isOkOrCancelled lets a caller treat a cancel as nothing to report.
    QCOMPARE(result.code(), int(TTaskResult::Cancelled));
    QVERIFY(result.isOkOrCancelled());
    QVERIFY(!windowShown);
}

void TestReportRun::emptyDefinitionFails()
{
    TReportParams params(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    // No definition text is found for this type at index 1, so the run ends with a message before
    // any window opens. That is why no handler for a modal window is set up here.
    params.reportType = TReportParams::TestEntriesReport;
    params.reportIndex = 1;
    TTaskResult result;
    QVERIFY(!runReport(&params, result, nullptr));
    QCOMPARE(result.message(), QStringLiteral("Report definition is empty."));
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
}

// The layouts the seed holds read, each with its groups, a data source
// that the run replaces and only the headings its request names.
void TestReportRun::seedDefinitionsRead()
{
    for (const int type : {9, 10, 11, 17}) {
        TReportParams params(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
        params.reportType = type;
        TTaskResult result;
        // This call fills reportParameters, which the loop at the end compares with the names the
        // layout uses.
        QVERIFY2(params.prepareReport(result), qPrintable(result.fullText()));
        const TReportType *found = reportTypeList().find(type);
        QVERIFY(found);
        NCReportDef definition;
        QString errorText;
        QVERIFY2(NCReportDefReader::read(found->definitionXml(0), &definition, errorText),
                 qPrintable(QString::number(type) + QLatin1Char(' ') + errorText));
        QVERIFY(!definition.groups.isEmpty());
        // The detail section names its source by id. The cast gives null both when no source has
        // that id and when the source is of another kind, such as text.
        QVERIFY(qobject_cast<NCReportSQLDataSource *>(definition.dataSource(definition.detailDataSource)));
        QVERIFY(!definition.parameterNames.isEmpty());
        // A name that the layout uses and the request does not supply fails here, with the report
        // type in front of it.
        for (const QString &name : qAsConst(definition.parameterNames))
            QVERIFY2(params.reportParameters.contains(name),
                     qPrintable(QString::number(type) + QLatin1Char(' ') + name));
    }
}

// The class with Q_OBJECT is declared in this source file and not in a header, so the moc output
// has to be included after it.
KORVEL_TEST_MAIN(TestReportRun)
#include "tst_reportrun.moc"
