/*
 * Checks the notation XML writer, the reader and the free parsing helpers against literal XML held
 * in memory. Writer checks collect their bytes through one helper that runs a callback on a fresh
 * buffer. Reader checks open a QBuffer over a local byte array and step forward through it, so
 * each call depends on where the previous one left the reader. Reader errors come back as strings,
 * and an empty string means success. The slots ending in _data supply the rows that the slot of
 * the same base name fetches.
 */
#include "notation/io/notationxmlreader.h"
#include "notation/io/notationxmlwriter.h"
#include "notation/model/notationvalues.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QTest>

class TestNotationXml : public QObject
{
    Q_OBJECT

private slots:
    void defaultedAttributesAreLeftOut();
    void isYes_data();
    void isYes();
    void parseInt_data();
    void parseInt();
    void parseColour();
    void readsAttributesAndChildren();
    void readEndElement_data();
    void readEndElement();
    void readCDATA();
    void readTopElement_data();
    void readTopElement();
    void truncatedDocumentSimplyEnds();
};

namespace {

// The bytes are taken while the writer still exists, so a test sees just what has reached the
// buffer when the callback returns. The callback must therefore close each element it opens.
QByteArray written(const std::function<void(INotationWriter &)> &write)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TNotationXmlWriter writer(&buffer);
    write(writer);
    return buffer.data();
}

} // namespace

void TestNotationXml::defaultedAttributesAreLeftOut()
{
    // The second argument is the value and the third its default; a pair that is equal writes
    // nothing. So rest (false, false) and zoom (100, 100) vanish, while editable (false, true)
    // must appear as "no", because a reader would otherwise assume yes. For bars (0, 0) the whole
    // element is dropped, not just its text.
    const QByteArray xml = written([](INotationWriter &writer) {
        writer.writeStartElement(QStringLiteral("score"));
        writer.writeBoolAttribute(QStringLiteral("rest"), false, false);
        writer.writeBoolAttribute(QStringLiteral("tied"), true, false);
        writer.writeBoolAttribute(QStringLiteral("editable"), false, true);
        writer.writeIntAttribute(QStringLiteral("zoom"), 100, 100);
        writer.writeIntAttribute(QStringLiteral("octave"), 4, 5);
        writer.writeIntTextElement(QStringLiteral("bars"), 0, 0);
        writer.writeIntTextElement(QStringLiteral("parts"), 2, 0);
        writer.writeEmptyElement(QStringLiteral("acc"));
        writer.writeEndEmptyElement();
        writer.writeEndElement(true);
    });
    QCOMPARE(xml, QByteArray("<score tied=\"yes\" editable=\"no\" octave=\"4\">"
                             "<parts>2</parts><acc/></score>"));
}

void TestNotationXml::isYes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("yes");
    // Only the exact lower-case word counts as yes. Other spellings of truth, such as "Yes",
    // "true" and "1", give false.
    QTest::newRow("yes") << "yes" << true;
    QTest::newRow("Yes") << "Yes" << false;
    QTest::newRow("true") << "true" << false;
    QTest::newRow("1") << "1" << false;
    QTest::newRow("no") << "no" << false;
}

void TestNotationXml::isYes()
{
    QFETCH(QString, text);
    QTEST(::isYes(text), "yes");
}

void TestNotationXml::parseInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    // Equal bounds switch the range check off, whatever their value: 7 passes with 0 and 0, and
    // -70 passes with 3 and 3. With different bounds both ends are inclusive, so -2 passes for -2
    // to 2.
    QTest::newRow("no range") << "7" << 0 << 0 << true << 7;
    QTest::newRow("negative without range") << "-70" << 3 << 3 << true << -70;
    QTest::newRow("above range") << "12" << 0 << 11 << false << 99;
    QTest::newRow("below range") << "-3" << -2 << 2 << false << 99;
    QTest::newRow("edge") << "-2" << -2 << 2 << true << -2;
    QTest::newRow("not a number") << "seven" << 0 << 0 << false << 99;
    QTest::newRow("empty") << "" << 0 << 0 << false << 99;
}

void TestNotationXml::parseInt()
{
    QFETCH(QString, text);
    QFETCH(int, min);
    QFETCH(int, max);
    // 99 lies outside what any row parses to, so finding it afterwards proves that a failed parse
    // left the caller's variable alone.
    int value = 99;
    // The leading :: is needed because the test slot has the same name and would hide the free
    // function.
    QTEST(::parseInt(text, value, min, max), "ok");
    QTEST(value, "value");
}

void TestNotationXml::parseColour()
{
    // Starts from a colour that no later check expects, so the first success must really have
    // assigned it. The rejected name then has to keep the red from the call before.
    QColor colour(Qt::green);
    QVERIFY(::parseColour(QStringLiteral("#ff0000"), colour));
    QCOMPARE(colour, QColor(Qt::red));
    QVERIFY(!::parseColour(QStringLiteral("reddish"), colour));
    QCOMPARE(colour, QColor(Qt::red));
    QVERIFY(::parseColour(QStringLiteral("transparent"), colour));
    QCOMPARE(colour.alpha(), 0);
}

void TestNotationXml::readsAttributesAndChildren()
{
    QByteArray xml("<?xml version=\"1.0\"?>\n<notation version=\"2\">\n"
                   "  <bar a=\"1\" b=\"two\"/>\n  <text>hello</text>\n</notation>\n");
    QBuffer buffer(&xml);
    buffer.open(QIODevice::ReadOnly);
    TNotationXmlReader reader(&buffer);
    // Leaves the reader on the notation element, whose version attribute is the one counted next.
    QCOMPARE(reader.readTopElement(QStringLiteral("notation")), QString());
    QCOMPARE(reader.attributeCount(), 1);
    QString name;
    QVERIFY(reader.readNextStartElement(name));
    QCOMPARE(name, QStringLiteral("bar"));
    QCOMPARE(reader.attributeCount(), 2);
    QString value;
    reader.attribute(1, name, value);
    QCOMPARE(name, QStringLiteral("b"));
    QCOMPARE(value, QStringLiteral("two"));
    // Moves past the end of bar. The search for the next start element can then find its sibling
    // text instead of stopping at the end of bar.
    QCOMPARE(reader.readEndElement(QStringLiteral("bar")), QString());
    QVERIFY(reader.readNextStartElement(name));
    QCOMPARE(reader.readCharacters(), QStringLiteral("hello"));
    // With no child left the call returns false and leaves name untouched, so it still holds the
    // last element found.
    QVERIFY(!reader.readNextStartElement(name));
    QCOMPARE(name, QStringLiteral("text"));
}

void TestNotationXml::readEndElement_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("error");
    // White space and stray text before the end tag are accepted; a child element or the end of
    // the input is reported.
    QTest::newRow("end follows") << QByteArray("<r><note a=\"1\">  </note></r>") << QString();
    QTest::newRow("sub element")
        << QByteArray("<r><note><dot/></note></r>") << "Unexpected note sub element name dot";
    QTest::newRow("text is passed over") << QByteArray("<r><note>x</note></r>") << QString();
    QTest::newRow("missing end")
        << QByteArray("<r><note>") << "Missing note end element, token=Invalid";
}

void TestNotationXml::readEndElement()
{
    QFETCH(QByteArray, xml);
    QBuffer buffer(&xml);
    buffer.open(QIODevice::ReadOnly);
    TNotationXmlReader reader(&buffer);
    QString name;
    // The first call enters r and the second enters note, the element whose end is then read.
    QVERIFY(reader.readNextStartElement(name));
    QVERIFY(reader.readNextStartElement(name));
    QTEST(reader.readEndElement(QStringLiteral("note")), "error");
}

void TestNotationXml::readCDATA()
{
    QByteArray xml("<r><script><![CDATA[a<b]]> text <![CDATA[c]]></script><next/></r>");
    QBuffer buffer(&xml);
    buffer.open(QIODevice::ReadOnly);
    TNotationXmlReader reader(&buffer);
    QString name;
    QVERIFY(reader.readNextStartElement(name));
    QVERIFY(reader.readNextStartElement(name));
    // Both CDATA sections are joined and the plain text between them is dropped: "a<b" and "c"
    // give "a<bc". The reader must also end up past script, or next would not be found.
    QCOMPARE(reader.readCDATA(), QStringLiteral("a<bc"));
    QVERIFY(reader.readNextStartElement(name));
    QCOMPARE(name, QStringLiteral("next"));
}

void TestNotationXml::readTopElement_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("error");
    QTest::newRow("notation") << QByteArray("<?xml version=\"1.0\"?><notation/>") << QString();
    QTest::newRow("other top")
        << QByteArray("<?xml version=\"1.0\"?><score-partwise/>")
        << "Top element is not notation, but score-partwise";
    // Empty input fails at the document start, before any element name can be compared.
    QTest::newRow("empty") << QByteArray() << "Start of document missing, token is Invalid";
}

void TestNotationXml::readTopElement()
{
    QFETCH(QByteArray, xml);
    QBuffer buffer(&xml);
    buffer.open(QIODevice::ReadOnly);
    TNotationXmlReader reader(&buffer);
    QTEST(reader.readTopElement(QStringLiteral("notation")), "error");
}

void TestNotationXml::truncatedDocumentSimplyEnds()
{
    // The tag of b is cut off before its closing bracket, so b is not reported as an element. The
    // reader answers false, just as at a normal end.
    QByteArray xml("<r><a/><b x=\"1\"");
    QBuffer buffer(&xml);
    buffer.open(QIODevice::ReadOnly);
    TNotationXmlReader reader(&buffer);
    QString name;
    QVERIFY(reader.readNextStartElement(name));
    QVERIFY(reader.readNextStartElement(name));
    QCOMPARE(name, QStringLiteral("a"));
    reader.skipCurrentElement();
    QVERIFY(!reader.readNextStartElement(name));
}

KORVEL_TEST_GUILESS_MAIN(TestNotationXml)
#include "tst_notationxml.moc"
