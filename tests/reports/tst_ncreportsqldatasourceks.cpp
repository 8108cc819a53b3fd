/*
 * Runs NCReportSQLDataSourceKS against Firebird test databases and checks how it rewrites the
 * values it reads. A test fills a TReportParams with a statement and column rules, hands it over
 * with setReportParams together with a connection name, opens the source and reads the rows. Names
 * in listed columns come back translated, and duration markup comes back worded in American or
 * British style, chosen from the row or from the program setting. The remaining tests cover a
 * failing statement, the default connection and copying a source made by the report kit. One
 * database is shared by the whole class.
 */
#include "data/settings/programsettings.h"
#include "data/topics/syllabuslist.h"
#include "reports/ncreportsqldatasourceks.h"
#include "reports/reportparams.h"
#include "support/firebirdtestdatabase.h"
#include "support/testregistry.h"
#include "support/translationfile.h"
#include "theory/duration.h"

#include <QSqlQuery>
#include <QTest>

#include <memory>

class TestReportSqlDataSource : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void valuesTranslatedAndWorded();
    void statementThatFails();
    void translatesByRule_data();
    void translatesByRule();
    void rhythmStyleFollowsRows();
    void rhythmStyleFromSetting();
    void emptyConnectionIsTheMainDatabase();
    void cloneTakesTheKitSettings();

private:
    // Created in initTestCase rather than in a constructor, so that a database that cannot be set
    // up is reported as a test failure and the tests that need it are not run.
    std::unique_ptr<FirebirdTestDatabase> m_database;
};

namespace {

// Its wording must differ between the two styles, as the style tests tell them apart by it. It is
// also pasted into SQL through arg(), so it may hold neither a single quote nor a percent marker.
const QString durationTitle = QStringLiteral("Hear the [[duration=4 plural]]");

} // namespace

void TestReportSqlDataSource::initTestCase()
{
    m_database = std::make_unique<FirebirdTestDatabase>();
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
}

// Two rows of a course name, a text of a column not translated and a
// title with duration markup, one row in each rhythm-name style.
void TestReportSqlDataSource::valuesTranslatedAndWorded()
{
    const InstalledTranslation german(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>g_course.course_name</name>
    <message><source>Ears</source><translation>Ohren</translation></message>
</context>
</TS>
)");
    QVERIFY2(german.errorText().isEmpty(), qPrintable(german.errorText()));
    TReportParams params(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    const QString row = QStringLiteral("select cast('Ears' as varchar(20)) as COURSE_NAME, "
                                       "cast('Ears' as varchar(20)) as SORT_NAME, cast('%1' as "
                                       "varchar(60)) as ENTRY_TITLE, %2 as RHYTHM_US, null as "
                                       "LEVEL_NAME from rdb$database");
    // The first row has RHYTHM_US 1 and must read American, the second has 0 and must read
    // British.
    params.sqlText = row.arg(durationTitle).arg(1) + QStringLiteral(" union all ")
        + row.arg(durationTitle).arg(0);
    params.columns.translated = {{QStringLiteral("COURSE_NAME"), 48},
                                {QStringLiteral("LEVEL_NAME"), 59}};
    params.columns.durationTexts = QStringList{QStringLiteral("ENTRY_TITLE")};

    NCReportSQLDataSourceKS source;
    source.setId(QStringLiteral("test"));
    source.setReportParams(&params, m_database->connectionName());
    QVERIFY2(source.open(), qPrintable(source.errorText()));
    // Steps the query directly; value() then reads from the row the query stands on.
    QVERIFY(source.query()->next());
    QCOMPARE(source.value(0).toString(), QStringLiteral("Ohren"));
    QCOMPARE(source.value(1).toString(), QStringLiteral("Ears"));
    const QString american = source.value(2).toString();
    QCOMPARE(american, expandDurationMarkup(durationTitle, TDuration::American));
    // LEVEL_NAME is listed for translation, but a null must stay null and not turn into empty
    // text.
    QVERIFY(source.value(4).isNull());
    QVERIFY(source.query()->next());
    const QString british = source.value(2).toString();
    QCOMPARE(british, expandDurationMarkup(durationTitle, TDuration::British));
    // Guards the two comparisons above: if the markup were left unexpanded on both sides, they
    // would pass and prove nothing.
    QVERIFY(american != british);
    QVERIFY(!source.query()->next());
    QVERIFY(source.errorText().isEmpty());
    source.close();
    // Closing drops the query, so a pointer taken from query() earlier must not be used after
    // this.
    QCOMPARE(source.query(), nullptr);
}

// A failed open returns false, keeps the database's message in errorText and leaves no query
// behind. The table name is in capitals because Firebird folds unquoted names to upper case, and
// the message is searched for that spelling.
void TestReportSqlDataSource::statementThatFails()
{
    TReportParams params(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    params.sqlText = QStringLiteral("select * from NO_SUCH_TABLE");
    NCReportSQLDataSourceKS source;
    source.setReportParams(&params, m_database->connectionName());
    QVERIFY(!source.open());
    QVERIFY2(source.errorText().contains(QStringLiteral("NO_SUCH_TABLE")),
             qPrintable(source.errorText()));
    QCOMPARE(source.query(), nullptr);
}

namespace {

// Each context is a table and column name, so a word is translated only for the column it is filed
// under.
const QByteArray germanNames = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>g_class.class_name</name>
    <message><source>Blue</source><translation>Blau</translation></message>
</context>
<context>
    <name>g_course.course_name</name>
    <message><source>Ears</source><translation>Ohren</translation></message>
</context>
</TS>
)";

} // namespace

// Each row gives the select list, with the name under test first, then the listed course and
// syllabus numbers and the text expected. Class names are translated in any case. A course name is
// translated if its course number is listed, or, without a course number, if its syllabus number
// is; with no number column at all it is translated too.
void TestReportSqlDataSource::translatesByRule_data()
{
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QList<int>>("contentNums");
    QTest::addColumn<QList<int>>("syllabusNums");
    QTest::addColumn<QString>("expected");
    const QString blue = QStringLiteral("cast('Blue' as varchar(9)) as CLASS_NAME");
    const QString ears = QStringLiteral("cast('Ears' as varchar(9)) as COURSE_NAME");
    QTest::newRow("class name whatever the course")
        << blue + QStringLiteral(", 1000005 as COURSE_NUM") << QList<int>() << QList<int>()
        << QStringLiteral("Blau");
    QTest::newRow("listed course") << ears + QStringLiteral(", 5 as COURSE_NUM") << QList<int>{5}
                                   << QList<int>() << QStringLiteral("Ohren");
    // 1000005 is not among the listed numbers, so the name stays as entered even though a
    // translation for Ears exists.
    QTest::newRow("school's own course")
        << ears + QStringLiteral(", 1000005 as COURSE_NUM") << QList<int>{5} << QList<int>()
        << QStringLiteral("Ears");
    // TEST_NUM is looked up in the same list as COURSE_NUM.
    QTest::newRow("test number for course number")
        << ears + QStringLiteral(", 5 as TEST_NUM") << QList<int>{5} << QList<int>()
        << QStringLiteral("Ohren");
    // Syllabus 3 is listed and would allow the translation, but the course number is asked first
    // and 1000005 is not listed.
    QTest::newRow("course number over syllabus number")
        << ears + QStringLiteral(", 1000005 as COURSE_NUM, 3 as SYLLABUS_NUM") << QList<int>()
        << QList<int>{3} << QStringLiteral("Ears");
    QTest::newRow("listed syllabus") << ears + QStringLiteral(", 3 as SYLLABUS_NUM")
                                     << QList<int>() << QList<int>{3} << QStringLiteral("Ohren");
    QTest::newRow("unlisted syllabus") << ears + QStringLiteral(", 1000003 as SYLLABUS_NUM")
                                       << QList<int>() << QList<int>{3} << QStringLiteral("Ears");
    QTest::newRow("no number column") << ears << QList<int>() << QList<int>()
                                      << QStringLiteral("Ohren");
    // Converting the text x to a number fails and yields 0. The list holds 0 to show that a failed
    // conversion is not taken for course 0.
    QTest::newRow("number that is no number")
        << ears + QStringLiteral(", cast('x' as varchar(3)) as COURSE_NUM") << QList<int>{0}
        << QList<int>() << QStringLiteral("Ears");
}

void TestReportSqlDataSource::translatesByRule()
{
    QFETCH(QString, columns);
    QFETCH(QList<int>, contentNums);
    QFETCH(QList<int>, syllabusNums);
    QFETCH(QString, expected);
    const InstalledTranslation german(germanNames);
    QVERIFY2(german.errorText().isEmpty(), qPrintable(german.errorText()));
    TReportParams params(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    // The system table rdb$database has exactly one row, so each select gives one row.
    params.sqlText = QStringLiteral("select %1 from rdb$database").arg(columns);
    params.columns.translated = {{QStringLiteral("CLASS_NAME"), 45},
                                {QStringLiteral("COURSE_NAME"), 48}};
    params.translations.contentNums = contentNums;
    params.translations.syllabusNums = syllabusNums;
    NCReportSQLDataSourceKS source;
    source.setReportParams(&params, m_database->connectionName());
    QVERIFY2(source.open(), qPrintable(source.errorText()));
    QVERIFY(source.next());
    QCOMPARE(source.value(0).toString(), expected);
    // By name the same rewriting applies.
    QCOMPARE(source.value(source.columnNames().at(0)).toString(), expected);
}

// A syllabus of the request decides a row's style; a row of a syllabus it
// does not know keeps the style of the row before.
void TestReportSqlDataSource::rhythmStyleFollowsRows()
{
    // Fixed here because the settings are shared by the process and rhythmStyleFromSetting changes
    // this one.
    TProgramSettings::instance()->LANG_RHYTHM = 0;
    TReportParams params(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    const QString row = QStringLiteral("select cast('%1' as varchar(60)) as ENTRY_TITLE, %2 as "
                                       "SYLLABUS_NUM, 0 as RHYTHM_US from rdb$database");
    // Three rows for the syllabuses 1, 2 and 3. RHYTHM_US is 0 in all of them, which alone would
    // mean British, so an American row shows that the syllabus outranks that column.
    params.sqlText = row.arg(durationTitle).arg(1) + QStringLiteral(" union all ")
        + row.arg(durationTitle).arg(2) + QStringLiteral(" union all ")
        + row.arg(durationTitle).arg(3);
    params.columns.durationTexts = QStringList{QStringLiteral("ENTRY_TITLE")};
    // Syllabus 1 is American and 3 is British; 2 is left out on purpose. Row 2 therefore keeps
    // American from row 1, and its own RHYTHM_US of 0 does not change that.
    params.translations.rhythmNames = {{1, 1}, {3, 0}};
    NCReportSQLDataSourceKS source;
    source.setReportParams(&params, m_database->connectionName());
    QVERIFY2(source.open(), qPrintable(source.errorText()));
    const QString american = expandDurationMarkup(durationTitle, TDuration::American);
    const QString british = expandDurationMarkup(durationTitle, TDuration::British);
    QStringList read;
    while (source.next())
        read.append(source.value(QStringLiteral("ENTRY_TITLE")).toString());
    // Comparing whole lists also checks that three rows came back, and in this order, on which the
    // carried-over style depends.
    QCOMPARE(read, (QStringList{american, american, british}));
}

// The statement has neither RHYTHM_US nor SYLLABUS_NUM, so nothing in the row decides the style
// and the program setting does. Each pass sets it before a new source is opened.
void TestReportSqlDataSource::rhythmStyleFromSetting()
{
    TReportParams params(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    params.sqlText = QStringLiteral("select cast('%1' as varchar(60)) as ENTRY_TITLE from "
                                    "rdb$database")
                         .arg(durationTitle);
    params.columns.durationTexts = QStringList{QStringLiteral("ENTRY_TITLE")};
    for (const int style : {TDuration::American, TDuration::British}) {
        TProgramSettings::instance()->LANG_RHYTHM = style;
        NCReportSQLDataSourceKS source;
        source.setReportParams(&params, m_database->connectionName());
        QVERIFY2(source.open(), qPrintable(source.errorText()));
        QVERIFY(source.next());
        QCOMPARE(source.value(0).toString(), expandDurationMarkup(durationTitle, style));
    }
}

// An empty connection name stands for korvel5, the name the second database is opened under. Both
// databases are asked for their own file name, which shows where a statement really ran.
void TestReportSqlDataSource::emptyConnectionIsTheMainDatabase()
{
    FirebirdTestDatabase main(QStringLiteral("korvel5"));
    QVERIFY2(main.isValid(), qPrintable(main.errorText()));
    TReportParams params(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    params.sqlText = QStringLiteral("select mon$database_name from mon$database");
    NCReportSQLDataSourceKS source;
    source.setReportParams(&params, QString());
    QCOMPARE(source.connectionName(), QStringLiteral("korvel5"));
    QVERIFY2(source.open(), qPrintable(source.errorText()));
    QVERIFY(source.next());
    const QString mainFile = source.value(0).toString().trimmed();
    // The same source is pointed at the class's database and opened again. A different file name
    // proves that the first answer came from the main one.
    source.setReportParams(&params, m_database->connectionName());
    QVERIFY2(source.open(), qPrintable(source.errorText()));
    QVERIFY(source.next());
    QVERIFY(source.value(0).toString().trimmed() != mainFile);
}

// Nothing is opened here, so the host, port and filter only need to be recognizable values. The
// clone keeps the kit source's settings, but its connection and statement come from elsewhere.
void TestReportSqlDataSource::cloneTakesTheKitSettings()
{
    // Parent of the kit source and of the clone. It deletes its children when it goes out of
    // scope, so the test deletes neither.
    QObject definition;
    auto *kitSource = new NCReportSQLDataSource(&definition);
    kitSource->setId(QStringLiteral("main"));
    kitSource->setOpenRole(NCReportDataSource::ChildRole);
    kitSource->setAllowEmpty(false);
    kitSource->setRecordFilter(QStringLiteral("filter"));
    kitSource->setSqlText(QStringLiteral("select 1 from rdb$database"));
    kitSource->setHost(QStringLiteral("host"));
    kitSource->setPort(3050);
    TReportParams params(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    params.sqlText = QStringLiteral("select 2 from rdb$database");
    NCReportSQLDataSourceKS *clone = NCReportSQLDataSourceKS::cloneFrom(kitSource, &params);
    QCOMPARE(clone->parent(), &definition);
    QCOMPARE(clone->id(), QStringLiteral("main"));
    QCOMPARE(clone->openRole(), NCReportDataSource::ChildRole);
    QVERIFY(!clone->allowEmpty());
    QCOMPARE(clone->recordFilter(), QStringLiteral("filter"));
    QCOMPARE(clone->host(), QStringLiteral("host"));
    QCOMPARE(clone->port(), 3050);
    // The clone uses the program's own connection, although a host and port were copied along with
    // the other settings.
    QCOMPARE(clone->connectionKind(), NCReportSQLDataSource::InternalConnection);
    QCOMPARE(clone->connectionName(), QStringLiteral("korvel5"));
    // The statement of the parameters, select 2, replaces the kit's select 1, both as stored and
    // as the text to be run.
    QCOMPARE(clone->sqlText(), params.sqlText);
    QCOMPARE(clone->queryText(), params.sqlText);
}

KORVEL_TEST_GUILESS_MAIN(TestReportSqlDataSource)
#include "tst_ncreportsqldatasourceks.moc"
