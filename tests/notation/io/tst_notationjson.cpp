/*
 * Checks the JSON form of the notation, in which an element is an object with its name under "$",
 * its attributes as plain keys and its children in the array "zzz". The writer is driven by
 * XML-style calls and its tree compared as text. The reader is given JSON literals and walked with
 * the matching calls: the top element first, then attributes, child elements and text. Errors are
 * returned as strings, and an empty string means success.
 */
#include "notation/io/notationjsonreader.h"
#include "notation/io/notationjsonwriter.h"
#include "support/testregistry.h"

#include <QJsonDocument>
#include <QTest>

namespace {

// Text that is not valid JSON gives an empty object here instead of a failure, so a typing error
// in a literal shows up only in the checks that follow.
QJsonObject parsed(const char *json) { return QJsonDocument::fromJson(json).object(); }

// QJsonObject keeps its keys sorted, so the compact text doesn't depend on the order in which they
// were inserted and can be compared byte by byte.
QByteArray text(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

class TestNotationJson : public QObject
{
    Q_OBJECT

private slots:
    void writerBuildsTheTree();
    void attributeValues_data();
    void attributeValues();
    void walksLikeTheXmlReader();
    void readerErrors();
};

void TestNotationJson::writerBuildsTheTree()
{
    TNotationJsonWriter writer;
    writer.writeStartDocument(QString(), true);
    writer.writeStartElement(QStringLiteral("notation"));
    // The last argument is the default, and a value equal to it is left out. So zoom and rest are
    // missing from the expected text, while play-tempo (120 against 90) and snap (false against
    // true) are there.
    writer.writeIntAttribute(QStringLiteral("zoom"), 100, 100);
    writer.writeIntAttribute(QStringLiteral("play-tempo"), 120, 90);
    writer.writeBoolAttribute(QStringLiteral("rest"), false, false);
    writer.writeBoolAttribute(QStringLiteral("snap"), false, true);
    writer.writeTextElement(QStringLiteral("description"), QStringLiteral("a & b"));
    writer.writeStartElement(QStringLiteral("note"));
    // The flag decides whether an element without children still gets an empty "zzz" array: note,
    // ended with false, has none; bars and label, ended with true, do.
    writer.writeEndElement(false);
    writer.writeStartElement(QStringLiteral("bars"));
    writer.writeEndElement(true);
    writer.writeStartElement(QStringLiteral("label"));
    writer.writeCDATA(QStringLiteral("<b>x</b>"));
    writer.writeEndElement(true);
    writer.writeEmptyElement(QStringLiteral("acc"));
    writer.writeAttribute(QStringLiteral("acc"), QStringLiteral("Sharp"));
    writer.writeEndEmptyElement();
    writer.writeEndElement(true);
    writer.writeEndDocument();
    QCOMPARE(text(writer.rootObject()),
             QByteArray(R"({"$":"notation","play-tempo":120,"snap":false,"zzz":[)"
                        R"({"$":"description","characters":"a & b"},{"$":"note"},)"
                        R"({"$":"bars","zzz":[]},{"$":"label","CDATA":"<b>x</b>","zzz":[]},)"
                        R"({"$":"acc","acc":"Sharp"}]})"));
}

void TestNotationJson::attributeValues_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("value");

    QTest::newRow("text") << QByteArray(R"("Alto")") << "Alto";
    QTest::newRow("true") << QByteArray("true") << "yes";
    QTest::newRow("false") << QByteArray("false") << "no";
    // Seven digits are one more than the default precision of QString::number for a double, which
    // would turn this into 1.23457e+06.
    QTest::newRow("integer of seven digits") << QByteArray("1234567") << "1234567";
    QTest::newRow("negative integer") << QByteArray("-2147483648") << "-2147483648";
    QTest::newRow("fraction") << QByteArray("1.5") << "1.5";
    // attribute() has no error result, so the message for a type it can't convert arrives in place
    // of the value.
    QTest::newRow("array") << QByteArray("[1]") << "Unexpected JSON type for attribute a";
    QTest::newRow("null") << QByteArray("null") << "Unexpected JSON type for attribute a";
}

void TestNotationJson::attributeValues()
{
    QFETCH(QByteArray, json);
    // The joined text is a temporary that lives until the end of this full expression, long enough
    // for parsed() to read it through its plain pointer.
    TNotationJsonReader reader(parsed(R"({"$":"notation","a":)" + json + "}"));
    QCOMPARE(reader.readTopElement(QStringLiteral("notation")), QString());
    // The element's name under "$" is not counted as an attribute.
    QCOMPARE(reader.attributeCount(), 1);
    QString name;
    QString value;
    reader.attribute(0, name, value);
    QCOMPARE(name, QStringLiteral("a"));
    QTEST(value, "value");
}

// Text read from an element closes it, as in XML: the next sibling follows.
void TestNotationJson::walksLikeTheXmlReader()
{
    TNotationJsonReader reader(parsed(
        R"({"$":"labels","position":"Above","zzz":[{"$":"label","characters":"one","zzz":[]},)"
        R"({"$":"label","CDATA":"<i>two</i>"},{"$":"note"},{"$":"palette","zzz":[{"$":"x"}]},)"
        R"({"$":"description","characters":"three"}]})"));
    QCOMPARE(reader.readTopElement(QStringLiteral("labels")), QString());
    QString name;
    QVERIFY(reader.readNextStartElement(name));
    QCOMPARE(name, QStringLiteral("label"));
    // No readEndElement follows, because reading the text has already left the label; another call
    // would act on the element around it.
    QCOMPARE(reader.readCharacters(), QStringLiteral("one"));
    QVERIFY(reader.readNextStartElement(name));
    QCOMPARE(reader.readCDATA(), QStringLiteral("<i>two</i>"));
    QVERIFY(reader.readNextStartElement(name));
    QCOMPARE(name, QStringLiteral("note"));
    QCOMPARE(reader.readEndElement(QStringLiteral("note")), QString());
    QVERIFY(reader.readNextStartElement(name));
    // Skips palette together with its unread child x, so the next start element is its sibling
    // description and not x.
    reader.skipCurrentElement();
    QVERIFY(reader.readNextStartElement(name));
    QCOMPARE(name, QStringLiteral("description"));
    QCOMPARE(reader.readCharacters(), QStringLiteral("three"));
    // Asking once more after the last child must give false again instead of starting over.
    QVERIFY(!reader.readNextStartElement(name));
    QVERIFY(!reader.readNextStartElement(name));
}

void TestNotationJson::readerErrors()
{
    TNotationJsonReader other(parsed(R"({"$":"score"})"));
    QCOMPARE(other.readTopElement(QStringLiteral("notation")),
             QStringLiteral("Top element is not notation, but 'score'"));

    TNotationJsonReader nested(parsed(R"({"$":"event","zzz":[{"$":"note","zzz":[{"$":"pitch"}]}]})"));
    QCOMPARE(nested.readTopElement(QStringLiteral("event")), QString());
    QString name;
    QVERIFY(nested.readNextStartElement(name));
    // Ending an element that still has an unread child is an error, and the message names both the
    // element and the child.
    QCOMPARE(nested.readEndElement(QStringLiteral("note")),
             QStringLiteral("Unexpected note sub element name pitch"));

    // Children that are not objects are elements without a name.
    TNotationJsonReader odd(parsed(R"({"$":"bars","zzz":[3]})"));
    QCOMPARE(odd.readTopElement(QStringLiteral("bars")), QString());
    // The number 3 still counts as a child, so the walk doesn't stop at it; the caller sees an
    // empty name.
    QVERIFY(odd.readNextStartElement(name));
    QCOMPARE(name, QString());
}

KORVEL_TEST_GUILESS_MAIN(TestNotationJson)
#include "tst_notationjson.moc"
