/*
 * Feeds hand-built XML answers to THttpIBase::readRecords and checks the rows, messages and cursor
 * moves that come out. The text helpers assemble an answer; ReadAnswer parses it, fills a Result
 * made without a driver and puts a query over it, so no service or database takes part. The tests
 * then judge the outcome through the flags and TTaskResult kept in ReadAnswer and by stepping its
 * query.
 */
#include "cloud/httpibaseresult.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "support/queryrows.h"
#include "support/testregistry.h"

#include <QDomDocument>
#include <QSqlField>
#include <QSqlRecord>
#include <QTest>

namespace {

const QString twoColumns = QStringLiteral(
    "<fields><field name=\"LEVEL_DEF_NUM\" type=\"int\" len=\"4\"/>"
    "<field name=\"NAME\" type=\"string\" len=\"20\"/></fields>");

// The values follow the field order of twoColumns, so record(7, "a") reads back as 7|a. The name
// is inserted unescaped and must hold no XML markup characters.
QString record(int level, const QString &name)
{
    return QStringLiteral("<record><value v=\"%1\"/><value>%2</value></record>").arg(level).arg(name);
}

// Both counts are passed in rather than taken from the content, so a test can announce numbers
// that disagree with it. The content is inserted last, so a percent sign and digit inside it would
// not be taken for a placeholder.
QString table(const QString &content, int fieldCount, int recordCount)
{
    return QStringLiteral("<T fieldcount=\"%1\" recordcount=\"%2\">%3</T>")
        .arg(fieldCount)
        .arg(recordCount)
        .arg(content);
}

// A query over a driverless result read from the XML text.
struct ReadAnswer
{
    ReadAnswer(const QString &xml, int filterColumn, const QVariant &filterValue)
        : rows(new THttpIBase::Result(nullptr)), query(rows)
    {
        QDomDocument document;
        parsed = document.setContent(xml);
        rows->setSelect(true);
        ok = THttpIBase::readRecords(result, *rows, document.documentElement(), filterColumn,
                                     filterValue);
        // Set even when the reading failed: QSqlQuery steps only an active select, and the
        // malformed cases count the rows kept before the fault.
        rows->setActive(true);
    }

    // Declared before query because members are initialised in declaration order and query is
    // constructed from this pointer.
    THttpIBase::Result *rows;
    TSqlQuery query;
    TTaskResult result;
    // Tells a test text that is not well-formed XML apart from an answer the reader refused, which
    // shows in ok.
    bool parsed = false;
    bool ok = false;
};

} // namespace

// The reader of answer result sets and the in-memory result it fills.
class TestHttpIBaseResult : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test fills a test's rows from the slot of the same name with _data added, so the two must
    // be renamed together.
    void malformedAnswers_data();
    void malformedAnswers();
    void filterKeepsRowsOfOneLevel_data();
    void filterKeepsRowsOfOneLevel();
    void nullsAndFieldAttributes();
    void emptyAnswer();
    void stepsBothWays();
};

void TestHttpIBaseResult::malformedAnswers_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("message");
    // Records read before the faulty one stay in the result, while the faulty one adds no row. A
    // wrong record count shows only after the reading, so there every record is kept.
    QTest::addColumn<int>("rowsKept");

    QTest::newRow("no fields") << table(record(1, "a"), 2, 1) << "select missing fields node" << 0;
    // Type names are matched by case: "int" is accepted in twoColumns, "Int" is not.
    QTest::newRow("unknown type")
        << table("<fields><field name=\"F\" type=\"Int\"/></fields>", 1, 0)
        << "field 'F' unrecognised type 'Int'" << 0;
    QTest::newRow("type missing") << table("<fields><field name=\"F\"/></fields>", 1, 0)
                                  << "field 'F' unrecognised type ''" << 0;
    QTest::newRow("field count differs") << table(twoColumns, 3, 0)
                                         << "mismatching field count, expected 3, received 2" << 0;
    // Written by hand because table() always adds a fieldcount; a missing one counts as 0, which
    // the two fields contradict.
    QTest::newRow("field count missing") << "<T recordcount=\"0\">" + twoColumns + "</T>"
                                         << "mismatching field count, expected 0, received 2" << 0;
    QTest::newRow("record count too high")
        << table(twoColumns + record(1, "a") + record(2, "b"), 2, 3)
        << "mismatching record count, expected 3, received 2" << 2;
    // table() takes only numbers, so the attribute is swapped afterwards. The unreadable "x"
    // counts as 0 and clashes with the one record present.
    QTest::newRow("record count not a number")
        << table(twoColumns + record(1, "a"), 2, 0).replace("recordcount=\"0\"", "recordcount=\"x\"")
        << "mismatching record count, expected 0, received 1" << 1;
    // Messages number records from 1: the second record lacks its second value, so record 2 and
    // NAME are reported.
    QTest::newRow("value missing")
        << table(twoColumns + record(1, "a") + "<record><value v=\"2\"/></record>", 2, 2)
        << "record 2 field NAME missing" << 1;
    QTest::newRow("value extra")
        << table(twoColumns + "<record><value v=\"2\"/><value>b</value><value name=\"X\"/></record>",
                 2, 1)
        << "record 1 field X extra" << 0;
    // A value that does not read as its field's type is refused, never
    // read as null or as the value of a field before it.
    const QString typedFields = QStringLiteral(
        "<fields><field name=\"A\" type=\"int\"/><field name=\"B\" type=\"date\"/></fields>");
    QTest::newRow("int not a number")
        << table(typedFields + "<record><value v=\"5\"/><value v=\"20200101\"/></record>"
                               "<record><value v=\"abc\"/><value v=\"20200101\"/></record>",
                 2, 2)
        << "record 2 field A invalid value" << 1;
    // Dates are written as year, month and day without separators, so 20201301 asks for month 13.
    QTest::newRow("date out of range")
        << table(typedFields + "<record><value v=\"5\"/><value v=\"20201301\"/></record>", 2, 1)
        << "record 1 field B invalid value" << 0;
    // The first empty value is a valid empty NAME; the second is the extra one. Having no name, it
    // leaves two spaces in the message.
    QTest::newRow("value extra without name")
        << table(twoColumns + "<record><value v=\"2\"/><value/><value/></record>", 2, 1)
        << "record 1 field  extra" << 0;
}

void TestHttpIBaseResult::malformedAnswers()
{
    QFETCH(QString, xml);
    QFETCH(QString, message);
    QFETCH(int, rowsKept);

    // Column -1 with an invalid QVariant reads without a filter, so the announced record count is
    // compared.
    ReadAnswer answer(xml, -1, QVariant());
    QVERIFY(answer.parsed);
    QVERIFY(!answer.ok);
    QCOMPARE(answer.result.message(), message);
    QCOMPARE(answer.result.code(), int(TTaskResult::MalformedCloudAnswer));
    QVERIFY(answer.result.detail().isEmpty());
    QCOMPARE(rowsOf(answer.query).count(), rowsKept);
}

void TestHttpIBaseResult::filterKeepsRowsOfOneLevel_data()
{
    QTest::addColumn<int>("filterColumn");
    QTest::addColumn<QVariant>("filterValue");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("level 7") << 0 << QVariant(7) << QStringList({"7|a", "7|c"});
    // The filter value need not have the field's own type: a 64-bit 8 still matches the int
    // column.
    QTest::newRow("level as long long") << 0 << QVariant(Q_INT64_C(8)) << QStringList({"8|b"});
    QTest::newRow("level without rows") << 0 << QVariant(9) << QStringList();
    QTest::newRow("second column") << 1 << QVariant("c") << QStringList({"7|c"});
    // The fields are columns 0 and 1, so column 2 matches no record; the reading still succeeds,
    // with no rows.
    QTest::newRow("column beyond the fields") << 2 << QVariant(7) << QStringList();
}

void TestHttpIBaseResult::filterKeepsRowsOfOneLevel()
{
    QFETCH(int, filterColumn);
    QFETCH(QVariant, filterValue);
    QFETCH(QStringList, rows);

    // The record count of the whole answer is not compared under a filter.
    ReadAnswer answer(table(twoColumns + record(7, "a") + record(8, "b") + record(7, "c"), 2, 3),
                      filterColumn, filterValue);
    QVERIFY2(answer.ok, qPrintable(answer.result.message()));
    QCOMPARE(rowsOf(answer.query), rows);
}

void TestHttpIBaseResult::nullsAndFieldAttributes()
{
    const QString fields = QStringLiteral(
        "<fields><field name=\"A\" type=\"int\"/><field name=\"B\" type=\"date\"/>"
        "<field name=\"C\" type=\"string\" len=\"10\" prec=\"2\"/></fields>");
    const QString records = QStringLiteral(
        "<record><value v=\"5\"/><value v=\"20200101\"/><value null=\"false\">x</value></record>"
        "<record><value null=\"\"/><value null=\"true\"/><value/></record>");
    ReadAnswer answer(table(fields + records, 3, 2), -1, QVariant());
    QVERIFY2(answer.ok, qPrintable(answer.result.message()));

    // Any null marker makes a null; an empty string is not null.
    QCOMPARE(rowsOf(answer.query), QStringList({"5|2020-01-01|NULL", "NULL|NULL|"}));
    const QSqlRecord layout = answer.query.record();
    QCOMPARE(layout.field(2).length(), 10);
    QCOMPARE(layout.field(2).precision(), 2);
    QCOMPARE(int(layout.field(1).type()), int(QVariant::Date));
}

void TestHttpIBaseResult::emptyAnswer()
{
    // A fields node without children is a valid layout of no columns, unlike the missing node
    // refused among the malformed answers.
    ReadAnswer answer(table("<fields/>", 0, 0), -1, QVariant());
    QVERIFY2(answer.ok, qPrintable(answer.result.message()));
    QVERIFY(answer.query.isActive());
    QVERIFY(answer.query.isSelect());
    QVERIFY(!answer.query.first());
    QVERIFY(!answer.query.last());
    QCOMPARE(answer.query.at(), int(QSql::AfterLastRow));
}

void TestHttpIBaseResult::stepsBothWays()
{
    ReadAnswer answer(table(twoColumns + record(1, "a") + record(2, "b") + record(3, "c"), 2, 3),
                      -1, QVariant());
    QVERIFY2(answer.ok, qPrintable(answer.result.message()));
    TSqlQuery &query = answer.query;
    QVERIFY(query.last());
    QCOMPARE(query.valueString("NAME"), QString("c"));
    QVERIFY(query.previous());
    QCOMPARE(query.valueInt("LEVEL_DEF_NUM"), 2);
    QVERIFY(query.seek(0));
    QCOMPARE(query.valueString("NAME"), QString("a"));
    // Three rows have positions 0 to 2, so 3 is the first one beyond them; the failed seek still
    // moves the position.
    QVERIFY(!query.seek(3));
    QCOMPARE(query.at(), int(QSql::AfterLastRow));
    // After the last row the record is the layout without values.
    QCOMPARE(query.record().count(), 2);
    QVERIFY(query.record().isNull(0));
    QCOMPARE(query.numRowsAffected(), 0);
}

KORVEL_TEST_GUILESS_MAIN(TestHttpIBaseResult)
#include "tst_httpibaseresult.moc"
