// An answer written row by row has the bytes of the same answer saved from a
// document tree, the form the client has always read.

#include "cloud/cloudprotocol.h"
#include "server/answerwriter.h"
#include "support/testregistry.h"

#include <QDomDocument>
#include <QTest>

// The tests drive TAnswerWriter as a caller does, start, attributes, text and end in turn, and
// then look at the bytes from finish(). The expected bytes come from a QDomDocument, from a
// literal, or from a second writer that was spared the step under test.
class TestAnswerWriter : public QObject
{
    Q_OBJECT

private slots:
    void bytesAsASavedTree_data();
    void bytesAsASavedTree();
    void countsFollowTheirChildren();
    void fullPastTheLimit();
    void rewindTakesBackAWholeChild_data();
    void rewindTakesBackAWholeChild();
};

void TestAnswerWriter::bytesAsASavedTree_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("plain") << QStringLiteral("G_USER");
    // XML text must escape > when it follows ]], so the row has ]]>, the shorter ]> and a > on its
    // own.
    QTest::newRow("markup") << QStringLiteral("a<b>c&d\"e'f ]]> ]>");
    // An XML parser reads a raw tab or line end in an attribute as a space, and a raw carriage
    // return in text as a line feed. How each is written therefore matters in both places this
    // text goes.
    QTest::newRow("line ends and tabs") << QStringLiteral("a\r\nb\nc\td\r");
    QTest::newRow("beyond ASCII") << QString::fromUtf8("Dvořák – ♪ \xf0\x9f\x8e\xb5");
    // A high surrogate with no low one after it has no UTF-8 form, so the string is put together
    // from a QChar.
    QTest::newRow("half a surrogate pair") << QString(QChar(0xd834)) + QStringLiteral("x");
    // XML 1.0 has no place for this character. The z ends the hex escape, as it is no hex digit.
    QTest::newRow("control character") << QStringLiteral("a\x01z");
    QTest::newRow("empty") << QString();
}

void TestAnswerWriter::bytesAsASavedTree()
{
    QFETCH(QString, text);

    // Every element has one attribute at most: a tree saves several in no
    // fixed order.
    TAnswerWriter writer(CloudProtocol::sqlOperation, 1024);
    // The same text goes in once as an attribute and once as element text, because the two are
    // escaped by different rules. The root is never started or ended here: the constructor gets
    // its operation and finish() completes it.
    writer.startElement("fields");
    writer.startElement("field");
    writer.writeAttribute("name", text);
    writer.endElement();
    writer.endElement();
    writer.startElement("record");
    writer.startElement("value");
    writer.writeText(text);
    writer.endElement();
    // An element ended with nothing in it, to be compared with the childless element the tree
    // saves.
    writer.startElement("value");
    writer.endElement();
    writer.endElement();

    QDomDocument document = TCloudAnswer::newResponse(CloudProtocol::sqlOperation);
    QDomElement root = document.documentElement();
    QDomElement fields = document.createElement(QStringLiteral("fields"));
    root.appendChild(fields);
    QDomElement field = document.createElement(QStringLiteral("field"));
    field.setAttribute(QStringLiteral("name"), text);
    fields.appendChild(field);
    QDomElement record = document.createElement(QStringLiteral("record"));
    root.appendChild(record);
    QDomElement value = document.createElement(QStringLiteral("value"));
    // Even an empty text node would be a child of value in the tree. Left out, it makes value
    // childless, and the writer has to give the same bytes after writeText() with an empty string.
    if (!text.isEmpty())
        value.appendChild(document.createTextNode(text));
    record.appendChild(value);
    record.appendChild(document.createElement(QStringLiteral("value")));

    QCOMPARE(writer.finish().body, TCloudAnswer::fromDocument(document).body);
}

// A caller learns a count only after writing the children, so writeAttribute() must still reach
// the start tag of the innermost open element. Here recordcount comes after the record has ended
// and tables after V_INTREC has, yet both stand in their start tags, tables behind the version.
void TestAnswerWriter::countsFollowTheirChildren()
{
    TAnswerWriter writer(CloudProtocol::topicLevelsOperation, 1024);
    writer.startElement("V_INTREC");
    writer.startElement("record");
    writer.endElement();
    writer.writeAttribute("recordcount", QStringLiteral("1"));
    writer.endElement();
    writer.writeAttribute("tables", QStringLiteral("1"));
    QCOMPARE(writer.finish().body,
             QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<topiclevelsResponse version=\"" + CloudProtocol::version.toUtf8()
                        + "\" tables=\"1\">\n"
                          " <V_INTREC recordcount=\"1\">\n"
                          "  <record/>\n"
                          " </V_INTREC>\n"
                          "</topiclevelsResponse>\n"));
}

void TestAnswerWriter::fullPastTheLimit()
{
    const qint64 limit = 200;
    TAnswerWriter writer(CloudProtocol::sqlOperation, limit);
    int records = 0;
    // The writer is asked only between whole records. The one that crosses the limit is still
    // written in full, so the body ends up longer than 200 bytes and has as many records as were
    // counted.
    while (!writer.isFull()) {
        writer.startElement("record");
        writer.endElement();
        ++records;
    }
    const QByteArray body = writer.finish().body;
    QVERIFY(body.size() > limit);
    QCOMPARE(body.count("<record/>"), records);
}

// A child taken back leaves the bytes of an answer that never had it,
// whether the root had children before it (its start tag already closed)
// or not, and whatever the child's own attributes and text were.
void TestAnswerWriter::rewindTakesBackAWholeChild_data()
{
    QTest::addColumn<bool>("childBefore");

    QTest::newRow("first child") << false;
    QTest::newRow("after a child") << true;
}

void TestAnswerWriter::rewindTakesBackAWholeChild()
{
    QFETCH(bool, childBefore);

    // Writes the same answer with or without the child that is taken back; all else is equal, so
    // any difference in the bytes comes from rewind().
    const auto write = [childBefore](bool withTakenBack) {
        TAnswerWriter writer(CloudProtocol::readBatchOperation, 1024);
        if (childBefore) {
            writer.startElement("rows");
            writer.writeAttribute("recordcount", QStringLiteral("0"));
            writer.endElement();
        }
        // The mark is taken with only the root open. At the rewind rows, record and value are all
        // still open, so the nesting has to go back along with the bytes, or the error below would
        // land inside value.
        if (withTakenBack) {
            const TAnswerWriter::Mark mark = writer.mark();
            writer.startElement("rows");
            writer.startElement("record");
            writer.startElement("value");
            writer.writeText(QStringLiteral("x<y"));
            writer.writeAttribute("v", QStringLiteral("1"));
            writer.rewind(mark);
        }
        writer.startElement("error");
        writer.writeAttribute("type", QStringLiteral("19"));
        writer.writeText(QStringLiteral("no permission"));
        writer.endElement();
        // This goes into the root's start tag, which lies before the mark, so the writer must
        // still know its place there after a rewind.
        writer.writeAttribute("count", QStringLiteral("2"));
        return writer.finish().body;
    };
    const QByteArray written = write(true);
    QCOMPARE(written, write(false));
    QDomDocument document;
    // Two answers broken in the same way would compare equal, so the bytes must also parse and end
    // with the error as the root's last child.
    QVERIFY(document.setContent(written));
    QCOMPARE(document.documentElement().lastChildElement().text(), QStringLiteral("no permission"));
}

KORVEL_TEST_GUILESS_MAIN(TestAnswerWriter)
#include "tst_answerwriter.moc"
