/*
 * Covers the conversion between database values and the XML that carries them. Numbers and dates
 * travel in the attribute v, strings and bytes in the element's text, and the reader takes v
 * unless it is empty. The result-set writer builds a field list and records from such values, and
 * readRecords() turns them back into rows that a query can step through. Tests of single values
 * need no database, while those of whole result sets create their tables in a Firebird test
 * database of their own.
 */
#include "cloud/httpibasecodec.h"
#include "cloud/httpibaseresult.h"
#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "support/firebirdtestdatabase.h"
#include "support/testregistry.h"

#include <QSqlError>
#include <QTest>

// Qt Test stores column values by meta type, so addColumn() and QFETCH would not compile for this
// enum without the declaration.
Q_DECLARE_METATYPE(QVariant::Type)

namespace {

// The element as the other side receives it: serialised and parsed again.
QDomElement reparsed(const QDomElement &element)
{
    QDomDocument copy;
    QDomDocument source;
    // The deep import copies the element with its children into a document of its own, so nothing
    // around it in the original document is serialised.
    source.appendChild(source.importNode(element, true));
    // An indent of -1 keeps toString() from adding line breaks and blanks between elements. A
    // parse error gives a null element, which the caller can test with isNull().
    if (!copy.setContent(source.toString(-1)))
        return QDomElement();
    return copy.documentElement();
}

QDomElement elementFromXml(const QString &xml)
{
    QDomDocument document;
    document.setContent(xml);
    // The element shares its node by reference count and so outlives the local document. Text that
    // cannot be parsed gives a null element.
    return document.documentElement();
}

} // namespace

// The text form of protocol values and the result-set writer, read back by
// the answer reader.
class TestHttpIBaseCodec : public QObject
{
    Q_OBJECT

private slots:
    void typeNames();
    void valueRoundTrip_data();
    void valueRoundTrip();
    void readingKeepsValueOnBadText_data();
    void readingKeepsValueOnBadText();
    void datesReadAsTheFormatParserReadsThem_data();
    void datesReadAsTheFormatParserReadsThem();
    void unnamedTypes_data();
    void unnamedTypes();
    void attributeReaders_data();
    void attributeReaders();
    void selectStatements_data();
    void selectStatements();

    void resultSetRoundTrip();
    void emptyResultSet();
    void floatingColumnsKeepTheirDecimals();
    void writerRefusals_data();
    void writerRefusals();
};

void TestHttpIBaseCodec::typeNames()
{
    // The pairs are checked in both directions, so writer and reader agree on the names.
    const QList<QPair<QVariant::Type, QString>> named{
        {QVariant::Int, "int"},         {QVariant::LongLong, "longlong"},
        {QVariant::Double, "double"},   {QVariant::String, "string"},
        {QVariant::ByteArray, "bytes"}, {QVariant::Date, "date"},
        {QVariant::DateTime, "datetime"}};
    for (const auto &pair : named) {
        QCOMPARE(THttpIBase::typeName(pair.first), pair.second);
        QCOMPARE(THttpIBase::typeFromName(pair.second), pair.first);
    }
    // A type outside the pairs has an empty name, which makes the writer refuse it. In the other
    // direction a name has to match exactly: neither another case nor a leading blank is forgiven,
    // and the result is Invalid.
    for (QVariant::Type type : {QVariant::Bool, QVariant::UInt, QVariant::ULongLong,
                                QVariant::Time, QVariant::Char, QVariant::Invalid})
        QVERIFY2(THttpIBase::typeName(type).isEmpty(), QByteArray::number(type).constData());
    for (const char *name : {"Int", "INT", "", "bool", "integer", " int"})
        QCOMPARE(THttpIBase::typeFromName(QLatin1String(name)), QVariant::Invalid);
}

// The attribute and text columns say where a value must appear on the wire. readBack stands apart
// from value because the two can differ: the text "123" written as an int comes back as the number
// 123.
void TestHttpIBaseCodec::valueRoundTrip_data()
{
    QTest::addColumn<QVariant::Type>("type");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("readBack");

    const QDate leapDay(2024, 2, 29);
    const QDateTime withMilliseconds(QDate(2023, 12, 31), QTime(23, 59, 58, 7));
    const QDateTime elsewhere(QDate(2021, 6, 1), QTime(1, 2, 3, 450), Qt::OffsetFromUTC, 5 * 3600);
    // Times are written without a zone. 01:02:03.450 at five hours east of UTC becomes "010203450"
    // and is read back as the same clock time in the local zone, which is in general another
    // moment.
    const QDateTime sameWallClockHere(QDate(2021, 6, 1), QTime(1, 2, 3, 450), Qt::LocalTime);

    QTest::newRow("int zero") << QVariant::Int << QVariant(0) << 6 << "0" << "" << QVariant(0);
    QTest::newRow("int negative") << QVariant::Int << QVariant(-42) << 6 << "-42" << ""
                                  << QVariant(-42);
    QTest::newRow("int largest") << QVariant::Int << QVariant(2147483647) << 6 << "2147483647"
                                 << "" << QVariant(2147483647);
    QTest::newRow("int from text") << QVariant::Int << QVariant("123") << 6 << "123" << ""
                                   << QVariant(123);
    // This is one beyond 2 to the power of 53 in size, which a double cannot hold. A detour
    // through floating point would change the last digit from 3 to 2.
    QTest::newRow("longlong beyond int")
        << QVariant::LongLong << QVariant(Q_INT64_C(-9007199254740993)) << 6
        << "-9007199254740993" << "" << QVariant(Q_INT64_C(-9007199254740993));
    // A positive precision gives that number of decimals, padded with zeros: 2.5 with 6 becomes
    // "2.500000".
    QTest::newRow("double six decimals") << QVariant::Double << QVariant(2.5) << 6 << "2.500000"
                                         << "" << QVariant(2.5);
    // Precision 0 does not mean rounding to a whole number. It gives as many digits as the value
    // needs, so 2.5 stays "2.5" and 3.0 becomes "3".
    QTest::newRow("double no decimals") << QVariant::Double << QVariant(2.5) << 0 << "2.5" << ""
                                        << QVariant(2.5);
    QTest::newRow("double no decimals whole") << QVariant::Double << QVariant(3.0) << 0 << "3"
                                              << "" << QVariant(3.0);
    QTest::newRow("double no decimals tenth") << QVariant::Double << QVariant(0.1) << 0 << "0.1"
                                              << "" << QVariant(0.1);
    QTest::newRow("double no decimals long")
        << QVariant::Double << QVariant(1.0 / 3.0) << 0 << "0.3333333333333333" << ""
        << QVariant(1.0 / 3.0);
    // Very small and very large values are written out in full, without an exponent, and still
    // read back as the same double.
    QTest::newRow("double no decimals tiny") << QVariant::Double << QVariant(-1e-7) << 0
                                             << "-0.0000001" << "" << QVariant(-1e-7);
    QTest::newRow("double no decimals large")
        << QVariant::Double << QVariant(1e20) << 0 << "100000000000000000000" << ""
        << QVariant(1e20);
    QTest::newRow("double negative") << QVariant::Double << QVariant(-0.125) << 3 << "-0.125"
                                     << "" << QVariant(-0.125);
    QTest::newRow("string") << QVariant::String << QVariant("Quinte juste") << 6 << ""
                            << "Quinte juste" << QVariant("Quinte juste");
    QTest::newRow("string markup and quotes")
        << QVariant::String << QVariant("<b>\"A & B\"</b> 'x'") << 6 << ""
        << "<b>\"A & B\"</b> 'x'" << QVariant("<b>\"A & B\"</b> 'x'");
    QTest::newRow("string non-Latin") << QVariant::String << QVariant("Ré♭ – ドレミ 😀") << 6
                                      << "" << "Ré♭ – ドレミ 😀" << QVariant("Ré♭ – ドレミ 😀");
    // Outer blanks and line breaks belong to the value and have to survive both serialising and
    // parsing.
    QTest::newRow("string outer blanks and lines")
        << QVariant::String << QVariant("  two\nlines\t ") << 6 << "" << "  two\nlines\t "
        << QVariant("  two\nlines\t ");
    QTest::newRow("string empty") << QVariant::String << QVariant(QString("")) << 6 << "" << ""
                                  << QVariant(QString(""));
    // Leading zeros would be lost if a string of digits were treated as a number anywhere on the
    // way.
    QTest::newRow("string of digits") << QVariant::String << QVariant("0042") << 6 << ""
                                      << "0042" << QVariant("0042");
    // The length is passed explicitly because the array would otherwise end at its first zero
    // byte. The two bytes become the lower-case hexadecimal text "00ab".
    QTest::newRow("bytes") << QVariant::ByteArray << QVariant(QByteArray("\x00\xab", 2)) << 6
                           << "" << "00ab" << QVariant(QByteArray("\x00\xab", 2));
    QTest::newRow("bytes empty") << QVariant::ByteArray << QVariant(QByteArray()) << 6 << "" << ""
                                 << QVariant(QByteArray());
    QTest::newRow("date") << QVariant::Date << QVariant(leapDay) << 6 << "20240229" << ""
                          << QVariant(leapDay);
    // An invalid date is written as an empty v and comes back as an invalid variant, not as a
    // variant holding an invalid date.
    QTest::newRow("date invalid") << QVariant::Date << QVariant(QDate()) << 6 << "" << ""
                                  << QVariant();
    // Milliseconds are padded to three digits, so 7 is written as 007 and the text keeps its fixed
    // width.
    QTest::newRow("datetime with milliseconds")
        << QVariant::DateTime << QVariant(withMilliseconds) << 6 << "20231231 235958007" << ""
        << QVariant(withMilliseconds);
    QTest::newRow("datetime of another zone")
        << QVariant::DateTime << QVariant(elsewhere) << 6 << "20210601 010203450" << ""
        << QVariant(sameWallClockHere);
    QTest::newRow("datetime invalid") << QVariant::DateTime << QVariant(QDateTime()) << 6 << ""
                                      << "" << QVariant();
}

void TestHttpIBaseCodec::valueRoundTrip()
{
    QFETCH(QVariant::Type, type);
    QFETCH(QVariant, value);
    QFETCH(int, precision);
    QFETCH(QString, attribute);
    QFETCH(QString, text);
    QFETCH(QVariant, readBack);

    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("value"));
    document.appendChild(element);
    QVERIFY(THttpIBase::writeValue(document, element, type, value, precision));
    QCOMPARE(element.attribute(QStringLiteral("v")), attribute);
    // attribute() returns an empty text for a missing attribute as well as for an empty one, so
    // presence is checked separately. Dates carry v even when invalid, while strings and bytes
    // leave it out.
    QCOMPARE(element.hasAttribute(QStringLiteral("v")), !attribute.isEmpty() || type == QVariant::Date
                                                            || type == QVariant::DateTime);
    QCOMPARE(element.text(), text);
    // Marking nulls is not writeValue()'s task; the result-set writer sets the null attribute.
    QVERIFY(!element.hasAttribute(QStringLiteral("null")));
    if (text.isEmpty())
        QVERIFY(!element.hasChildNodes());

    const QDomElement received = reparsed(element);
    QVERIFY(!received.isNull());
    QVariant read;
    QVERIFY(THttpIBase::readValue(received, type, read));
    QCOMPARE(read, readBack);
    // Comparing variants may convert between types, so a number returned as text could still
    // compare equal. The type is therefore checked as well.
    if (readBack.isValid())
        QCOMPARE(int(read.type()), int(type));
    // An empty text stays apart from a null one.
    if (type == QVariant::String)
        QVERIFY(!read.isNull());
}

void TestHttpIBaseCodec::readingKeepsValueOnBadText_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QVariant::Type>("type");
    QTest::addColumn<QVariant>("expected");

    // The starting value is a string that none of the rows could produce, so finding it afterwards
    // proves that the reader left the variant alone.
    const QVariant before(QStringLiteral("before"));
    QTest::newRow("int text used when v empty") << "<value v=\"\">17</value>" << QVariant::Int
                                                << QVariant(17);
    QTest::newRow("v wins over text") << "<value v=\"5\">17</value>" << QVariant::Int
                                      << QVariant(5);
    QTest::newRow("int letters") << "<value v=\"abc\"/>" << QVariant::Int << before;
    QTest::newRow("int with blank inside") << "<value v=\"1 2\"/>" << QVariant::Int << before;
    // One more than the largest int, 2147483647. The reader drops the text rather than wrapping it
    // round or clamping it.
    QTest::newRow("int overflow") << "<value v=\"2147483648\"/>" << QVariant::Int << before;
    // Numbers are read in base 10, with no prefix recognised.
    QTest::newRow("int hexadecimal") << "<value v=\"0x10\"/>" << QVariant::Int << before;
    QTest::newRow("longlong letters") << "<value v=\"12ab\"/>" << QVariant::LongLong << before;
    QTest::newRow("double comma") << "<value v=\"2,5\"/>" << QVariant::Double << before;
    QTest::newRow("double exponent") << "<value v=\"1e3\"/>" << QVariant::Double
                                     << QVariant(1000.0);
    QTest::newRow("date thirtieth of February") << "<value v=\"20230230\"/>" << QVariant::Date
                                                << before;
    QTest::newRow("date with dashes") << "<value v=\"2023-01-02\"/>" << QVariant::Date << before;
    QTest::newRow("datetime hour 25") << "<value v=\"20230101 250000000\"/>"
                                      << QVariant::DateTime << before;
    // The milliseconds are required: this text has 15 characters, while a complete one has 8 + 1 +
    // 9 = 18.
    QTest::newRow("datetime without milliseconds") << "<value v=\"20230101 120000\"/>"
                                                   << QVariant::DateTime << before;
    // The writer produces lower-case digits, but the reader accepts both cases.
    QTest::newRow("bytes upper case") << "<value>00AB</value>" << QVariant::ByteArray
                                      << QVariant(QByteArray("\x00\xab", 2));
    QTest::newRow("string from v") << "<value v=\"x\"/>" << QVariant::String << QVariant("x");
    // readValue() ignores the null marker and returns 3 here, so code that reads records has to
    // look at the marker before it asks for the value.
    QTest::newRow("null marker is the caller's") << "<value null=\"true\" v=\"3\"/>"
                                                 << QVariant::Int << QVariant(3);
}

void TestHttpIBaseCodec::readingKeepsValueOnBadText()
{
    QFETCH(QString, xml);
    QFETCH(QVariant::Type, type);
    QFETCH(QVariant, expected);

    QVariant value(QStringLiteral("before"));
    // The result is true even for text that cannot be read. It says that the type is supported,
    // not that a value was found; a caller sees bad text just by its variant being unchanged.
    QVERIFY(THttpIBase::readValue(elementFromXml(xml), type, value));
    QCOMPARE(value, expected);
}

void TestHttpIBaseCodec::datesReadAsTheFormatParserReadsThem_data()
{
    QTest::addColumn<QString>("text");
    // Besides valid texts the list holds days and months out of range, 29 February in a common
    // year, hour 24, minute 60, second 60, a letter or a sign in place of a digit, a wrong
    // separator, and texts one character too short or too long.
    for (const char *text : {"20260105 101112345", "00010101 000000000", "99991231 235959999",
                             "20240229 120000000", "20230229 120000000", "20231301 120000000",
                             "20230100 120000000", "20230101 240000000", "20230101 126000000",
                             "20230101 120060000", "2023010a 120000000", "20230101x120000000",
                             "20230101 12000000", "20230101 1200000000", "+2023010 120000000"})
        QTest::newRow(text) << QString::fromLatin1(text);
}

// Full-width texts are read digit by digit; the result must be the format
// parser's, valid or not, for the date-time and for its date part alone.
void TestHttpIBaseCodec::datesReadAsTheFormatParserReadsThem()
{
    QFETCH(QString, text);
    const auto element = [](const QString &value) {
        return elementFromXml(QStringLiteral("<value v=\"%1\"/>").arg(value));
    };

    QVariant dateTime;
    QVERIFY(THttpIBase::readValue(element(text), QVariant::DateTime, dateTime));
    // The expected value is worked out by Qt at run time, so the rows need not say which texts are
    // valid.
    const QDateTime parsed = QDateTime::fromString(text, QStringLiteral("yyyyMMdd hhmmsszzz"));
    // isValid() is asked of the variant, and a variant holding an invalid date-time would answer
    // true. For a refused text the reader must therefore store nothing at all.
    QCOMPARE(dateTime.isValid(), parsed.isValid());
    if (parsed.isValid())
        QCOMPARE(dateTime.toDateTime(), parsed);

    // The date half can be valid where the whole is not: "20230101 240000000" fails on its hour,
    // yet its first eight characters are a proper date.
    const QString datePart = text.left(8);
    QVariant date;
    QVERIFY(THttpIBase::readValue(element(datePart), QVariant::Date, date));
    const QDate parsedDate = QDate::fromString(datePart, QStringLiteral("yyyyMMdd"));
    QCOMPARE(date.isValid(), parsedDate.isValid());
    if (parsedDate.isValid())
        QCOMPARE(date.toDate(), parsedDate);
}

void TestHttpIBaseCodec::unnamedTypes_data()
{
    QTest::addColumn<QVariant::Type>("type");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("bool") << QVariant::Bool << QVariant(true);
    QTest::newRow("unsigned") << QVariant::UInt << QVariant(7u);
    QTest::newRow("time") << QVariant::Time << QVariant(QTime(1, 2));
    QTest::newRow("invalid") << QVariant::Invalid << QVariant();
}

void TestHttpIBaseCodec::unnamedTypes()
{
    QFETCH(QVariant::Type, type);
    QFETCH(QVariant, value);

    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("value"));
    // A refused type leaves the element as it was, with neither attributes nor text, so nothing
    // half-written is passed on.
    QVERIFY(!THttpIBase::writeValue(document, element, type, value, 6));
    QVERIFY(element.attributes().isEmpty());
    QVERIFY(!element.hasChildNodes());

    // On an unsupported type readValue() returns false but still replaces the variant with the raw
    // text: 42 goes in and "9" comes out.
    QVariant read(42);
    QVERIFY(!THttpIBase::readValue(elementFromXml("<value v=\"9\"/>"), type, read));
    QCOMPARE(read, QVariant(QStringLiteral("9")));
}

void TestHttpIBaseCodec::attributeReaders_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<int>("intValue");
    QTest::addColumn<bool>("boolDefaultFalse");
    QTest::addColumn<bool>("boolDefaultTrue");

    // -7 is the default that the test passes in, so it stands for "no usable number". For the two
    // bool columns, false then true means that the default decided, while equal values mean that
    // the text did.
    QTest::newRow("absent") << "<e/>" << -7 << false << true;
    QTest::newRow("empty") << "<e a=\"\"/>" << -7 << false << true;
    QTest::newRow("number") << "<e a=\"12\"/>" << 12 << true << true;
    QTest::newRow("negative") << "<e a=\"-3\"/>" << -3 << true << true;
    QTest::newRow("zero") << "<e a=\"0\"/>" << 0 << false << false;
    // The words false, f, no and n count as false in upper or lower case, and so does the number
    // 0.
    QTest::newRow("false any case") << "<e a=\"FaLsE\"/>" << -7 << false << false;
    QTest::newRow("f") << "<e a=\"F\"/>" << -7 << false << false;
    QTest::newRow("no") << "<e a=\"No\"/>" << -7 << false << false;
    QTest::newRow("n") << "<e a=\"n\"/>" << -7 << false << false;
    QTest::newRow("true") << "<e a=\"true\"/>" << -7 << true << true;
    // Other non-empty text is true, even "off", whatever the default.
    QTest::newRow("other text") << "<e a=\"off\"/>" << -7 << true << true;
    // The two readers part here: 1.5 is no int and gives the default, but as a bool it is text
    // other than a false word and gives true.
    QTest::newRow("decimal point") << "<e a=\"1.5\"/>" << -7 << true << true;
    QTest::newRow("other attribute") << "<e b=\"1\"/>" << -7 << false << true;
}

void TestHttpIBaseCodec::attributeReaders()
{
    QFETCH(QString, xml);
    QFETCH(int, intValue);
    QFETCH(bool, boolDefaultFalse);
    QFETCH(bool, boolDefaultTrue);

    const QDomElement element = elementFromXml(xml);
    const QString name = QStringLiteral("a");
    QCOMPARE(THttpIBase::readIntAttribute(element, name, -7), intValue);
    QCOMPARE(THttpIBase::readBoolAttribute(element, name, false), boolDefaultFalse);
    QCOMPARE(THttpIBase::readBoolAttribute(element, name, true), boolDefaultTrue);
}

void TestHttpIBaseCodec::selectStatements_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("isSelect");

    QTest::newRow("plain") << "select 1 from RDB$DATABASE" << true;
    QTest::newRow("blanks then capitals") << " \n\tSELECT X.* FROM T X" << true;
    QTest::newRow("mixed case") << "Select 1" << true;
    // The first word decides, so a query that starts with WITH is not recognised although it
    // returns rows.
    QTest::newRow("with clause") << "WITH A AS (SELECT 1 FROM T) SELECT * FROM A" << false;
    QTest::newRow("update") << "update T set A = 1" << false;
    // A text shorter than the keyword is a plain mismatch, as is an empty one.
    QTest::newRow("word too short") << "sele" << false;
    QTest::newRow("empty") << "" << false;
}

void TestHttpIBaseCodec::selectStatements()
{
    QFETCH(QString, sql);
    QFETCH(bool, isSelect);
    QCOMPARE(THttpIBase::isSelectStatement(sql), isSelect);
}

// Every column type the protocol carries goes through a real query, the
// writer, the text of a document and the reader, nulls and odd texts too.
void TestHttpIBaseCodec::resultSetRoundTrip()
{
    FirebirdTestDatabase fixture;
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    QSqlDatabase db = fixture.database();
    QSqlQuery sql(db);
    QVERIFY2(sql.exec("CREATE TABLE T_ALL (N INTEGER NOT NULL, S SMALLINT, B BIGINT, "
                      "D NUMERIC(9, 3), V VARCHAR(40), BL BLOB SUB_TYPE 0, DT DATE, "
                      "TS TIMESTAMP)"),
             qPrintable(sql.lastError().text()));
    QVERIFY(sql.prepare("INSERT INTO T_ALL VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    const QDateTime stamp(QDate(2022, 3, 4), QTime(5, 6, 7, 89));
    // The second row is null in every column but the key, and the third has an empty string in V,
    // so that null and empty text are both carried and can be told apart.
    const QList<QVariantList> rows{
        {1, 2, Q_INT64_C(5000000000), 2.5, QString("<a & \"b\">"), QByteArray("\x00\xff", 2),
         QDate(1999, 12, 31), stamp},
        {2, QVariant(), QVariant(), QVariant(), QVariant(QVariant::String),
         QVariant(QVariant::ByteArray), QVariant(QVariant::Date), QVariant(QVariant::DateTime)},
        {3, -1, Q_INT64_C(-1), -0.5, QString(""), QByteArray("\x7f"), QDate(2000, 1, 1), stamp}};
    for (const QVariantList &row : rows) {
        // The prepared statement is reused, and binding all eight positions again replaces what
        // the previous row left there.
        for (int i = 0; i < row.count(); ++i)
            sql.bindValue(i, row.at(i));
        QVERIFY2(sql.exec(), qPrintable(sql.lastError().text()));
    }

    TSqlQuery query(db);
    // A forward-only query cannot step back, so the writer has to manage with a single pass over
    // the rows.
    query.setForwardOnly(true);
    TTaskResult result;
    QVERIFY2(query.exec(result, "SELECT * FROM T_ALL ORDER BY N"), qPrintable(result.fullText()));
    QDomDocument document;
    QDomElement parent = document.createElement(QStringLiteral("T_ALL"));
    document.appendChild(parent);
    QVERIFY2(THttpIBase::writeQueryResult(result, query, parent), qPrintable(result.fullText()));
    QCOMPARE(parent.attribute("fieldcount"), QString("8"));
    QCOMPARE(parent.attribute("recordcount"), QString("3"));
    QStringList types;
    for (QDomElement f = parent.firstChildElement("fields").firstChildElement("field");
         !f.isNull(); f = f.nextSiblingElement("field"))
        types << f.attribute("type");
    // The types follow what the driver reports, not the SQL names: SMALLINT travels as int and
    // NUMERIC as double.
    QCOMPARE(types, QStringList({"int", "int", "longlong", "double", "string", "bytes", "date",
                                 "datetime"}));
    // Decimals as many as the column's scale.
    const QDomElement firstRecord = parent.firstChildElement("record");
    // Value 3 is column D, declared with three decimals, so 2.5 is written as "2.500".
    QCOMPARE(firstRecord.elementsByTagName("value").at(3).toElement().attribute("v"),
             QString("2.500"));
    const QDomElement secondRecord = firstRecord.nextSiblingElement("record");
    QCOMPARE(secondRecord.elementsByTagName("value").at(1).toElement().attribute("null"),
             QString("true"));

    // The result has no driver behind it. It is filled through answer, and read then steps over
    // the same rows as it would over those of a database.
    THttpIBase::Result *answer = new THttpIBase::Result(nullptr);
    TSqlQuery read(answer);
    answer->setSelect(true);
    QVERIFY2(THttpIBase::readRecords(result, *answer, reparsed(parent), -1, QVariant()),
             qPrintable(result.fullText()));
    // QSqlQuery moves on just when its result is both a select and active, so both marks have to
    // be set before the first next().
    answer->setActive(true);
    for (const QVariantList &row : rows) {
        QVERIFY(read.next());
        for (int i = 0; i < row.count(); ++i) {
            const QString where = QStringLiteral("row %1 column %2").arg(row.first().toInt()).arg(i);
            // Null is compared separately from the value, because the typed nulls of the second
            // row would otherwise be compared by their empty contents.
            QVERIFY2(read.isNull(i) == row.at(i).isNull(), qPrintable(where));
            if (!read.isNull(i))
                QVERIFY2(read.value(i) == row.at(i),
                         qPrintable(where + ": " + read.value(i).toString()));
        }
    }
    // A further row would mean that the reader produced more records than were written.
    QVERIFY(!read.next());
}

void TestHttpIBaseCodec::emptyResultSet()
{
    FirebirdTestDatabase fixture;
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    QSqlQuery ddl(fixture.database());
    QVERIFY(ddl.exec("CREATE TABLE T_EMPTY (A INTEGER, B VARCHAR(5))"));

    TSqlQuery query(fixture.database());
    TTaskResult result;
    QVERIFY(query.exec(result, "SELECT A, B FROM T_EMPTY"));
    QDomDocument document;
    QDomElement parent = document.createElement(QStringLiteral("T_EMPTY"));
    QVERIFY(THttpIBase::writeQueryResult(result, query, parent));
    QCOMPARE(parent.attribute("fieldcount"), QString("2"));
    QCOMPARE(parent.attribute("recordcount"), QString("0"));
    // Without rows the columns are still described, so a receiver can tell an empty table from a
    // missing answer.
    QCOMPARE(parent.firstChildElement("fields").elementsByTagName("field").count(), 2);
    QVERIFY(parent.firstChildElement("record").isNull());
}

// The Firebird driver reports no precision for DOUBLE PRECISION and FLOAT
// columns; their values keep their decimals in the written result set and
// through the topic-level batch that reads one.
void TestHttpIBaseCodec::floatingColumnsKeepTheirDecimals()
{
    FirebirdTestDatabase fixture;
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    QSqlDatabase db = fixture.database();
    QSqlQuery sql(db);
    for (const char *statement :
         {"CREATE TABLE V_FLOATS (LEVEL_DEF_NUM INTEGER NOT NULL, D DOUBLE PRECISION, F FLOAT)",
          "CREATE TABLE L_CONTENT_QUESTION (LEVEL_DEF_NUM INTEGER NOT NULL, "
          "QUESTION_SEQ_NUM INTEGER NOT NULL)",
          "INSERT INTO V_FLOATS VALUES (1, 2.5, 0.75)", "INSERT INTO V_FLOATS VALUES (2, 3, -4)"})
        QVERIFY2(sql.exec(QLatin1String(statement)), qPrintable(sql.lastError().text()));

    TSqlQuery query(db);
    TTaskResult result;
    QVERIFY(query.exec(result, "SELECT D, F FROM V_FLOATS ORDER BY LEVEL_DEF_NUM"));
    QDomDocument document;
    QDomElement parent = document.createElement(QStringLiteral("V_FLOATS"));
    QVERIFY2(THttpIBase::writeQueryResult(result, query, parent), qPrintable(result.fullText()));
    QStringList written;
    const QDomNodeList values = parent.elementsByTagName(QStringLiteral("value"));
    for (int i = 0; i < values.count(); ++i)
        written << values.at(i).toElement().attribute(QStringLiteral("v"));
    // The values come record by record, D before F. These numbers are exact in binary, so the
    // single precision of FLOAT adds no stray digits, as it would for 0.1.
    QCOMPARE(written, QStringList({"2.5", "0.75", "3", "-4"}));

    TTopicLevelBatch batch(db);
    batch.addLevel(1, 999, QStringLiteral("V_FLOATS"));
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));
    TSqlQuery rows;
    QVERIFY2(batch.selectTableRows(result, rows, 1, QStringLiteral("V_FLOATS")),
             qPrintable(result.fullText()));
    QVERIFY(rows.next());
    // Column 0 is the level number, so D and F follow at 1 and 2.
    QCOMPARE(rows.value(1).toDouble(), 2.5);
    QCOMPARE(rows.value(2).toDouble(), 0.75);
}

void TestHttpIBaseCodec::writerRefusals_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("code");

    // The statement itself runs without error; the refusal comes from the writer, which finds no
    // columns to describe.
    QTest::newRow("update has no fields") << "UPDATE T_W SET A = 2"
                                          << "query has not returned any fields" << 6;
    // The column A before it is acceptable, but one column without a type name is enough to refuse
    // the whole result. The message names the column and the number of its variant type.
    QTest::newRow("time of day has no type name")
        << "SELECT A, T FROM T_W"
        << QStringLiteral("field T unrecognised variant type %1").arg(int(QVariant::Time)) << 6;
}

void TestHttpIBaseCodec::writerRefusals()
{
    QFETCH(QString, sql);
    QFETCH(QString, message);
    QFETCH(int, code);

    FirebirdTestDatabase fixture;
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    QSqlQuery ddl(fixture.database());
    QVERIFY(ddl.exec("CREATE TABLE T_W (A INTEGER, T TIME)"));
    QVERIFY(ddl.exec("INSERT INTO T_W VALUES (1, '10:00')"));

    TSqlQuery query(fixture.database());
    TTaskResult result;
    // The query has to succeed, or the message checked below could be the database's instead of
    // the writer's.
    QVERIFY2(query.exec(result, sql), qPrintable(result.fullText()));
    QDomDocument document;
    QDomElement parent = document.createElement(QStringLiteral("T_W"));
    QVERIFY(!THttpIBase::writeQueryResult(result, query, parent));
    QCOMPARE(result.message(), message);
    QCOMPARE(result.code(), code);
    QVERIFY(result.detail().isEmpty());
    // An empty result carries a record count of 0. Leaving the count out after a refusal keeps the
    // two apart.
    QVERIFY(!parent.hasAttribute("recordcount"));
}

// The class with Q_OBJECT is defined in this source file, not in a header, so the generated moc
// code has to be included after it.
KORVEL_TEST_GUILESS_MAIN(TestHttpIBaseCodec)
#include "tst_httpibasecodec.moc"
