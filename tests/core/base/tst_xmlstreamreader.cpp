#include "core/base/xmlstreamreader.h"
#include "support/testregistry.h"

#include <QTest>

class TestXmlStreamReader : public QObject
{
    Q_OBJECT

private slots:
    void walksChildrenAndTracksTheContext();
    void readToRootElement_data();
    void readToRootElement();
    void intAttribute_data();
    void intAttribute();
    void elementIntOutOfRangeKeepsTheValue();
    void keepsTheFirstErrorWithItsPlace();
    void childInsideElementTextIsAnError();
    void mismatchedContextIsAnError();
};

void TestXmlStreamReader::walksChildrenAndTracksTheContext()
{
    TXmlStreamReader reader(QStringLiteral("<top><a>one</a><b><c/></b>tail<d>two</d></top>"));
    QString publicId;
    QVERIFY(reader.readToRootElement(QStringLiteral("top"), publicId));
    QCOMPARE(reader.contextText(), QStringLiteral("top"));
    QStringList seen;
    while (reader.readNextStartElement()) {
        const QString name = reader.stream.name().toString();
        seen << name;
        if (name == QLatin1String("b")) {
            while (reader.readNextStartElement()) {
                QCOMPARE(reader.contextText(), QStringLiteral("top / b / c"));
                reader.skipCurrentElement();
            }
        } else {
            seen << reader.readElementText();
        }
    }
    QCOMPARE(seen, QStringList({"a", "one", "b", "d", "two"}));
    QVERIFY(reader.context.isEmpty());
    QVERIFY(!reader.hasError());
    QCOMPARE(reader.errorText(), QString());
}

void TestXmlStreamReader::readToRootElement_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<bool>("started");
    QTest::addColumn<QString>("publicId");

    QTest::newRow("DTD of the root") << "<!DOCTYPE top PUBLIC \"-//A//B//EN\" \"x.dtd\"><top/>" << true
                                     << "-//A//B//EN";
    QTest::newRow("DTD of another root") << "<!DOCTYPE other PUBLIC \"-//A//B//EN\" \"x.dtd\"><top/>"
                                         << true << QString();
    QTest::newRow("no element") << "<?xml version=\"1.0\"?><!-- nothing -->" << false << QString();
    QTest::newRow("empty input") << QString() << false << QString();
}

void TestXmlStreamReader::readToRootElement()
{
    QFETCH(QString, document);
    QFETCH(bool, started);
    QFETCH(QString, publicId);
    TXmlStreamReader reader(document);
    QString found;
    QCOMPARE(reader.readToRootElement(QStringLiteral("top"), found), started);
    QCOMPARE(found, publicId);
}

void TestXmlStreamReader::intAttribute_data()
{
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("error");

    QTest::newRow("inside") << "n=\"3\"" << 3 << QString();
    QTest::newRow("at the bounds") << "n=\"5\"" << 5 << QString();
    QTest::newRow("missing") << "" << 1 << "Invalid number '' in attribute n.";
    QTest::newRow("not a number") << "n=\"x2\"" << 1 << "Invalid number 'x2' in attribute n.";
    QTest::newRow("above") << "n=\"6\"" << 6
                           << "Attribute n value 6 is outside the allowed range 1 to 5.";
    QTest::newRow("below") << "n=\"-1\"" << -1
                           << "Attribute n value -1 is outside the allowed range 1 to 5.";
}

void TestXmlStreamReader::intAttribute()
{
    QFETCH(QString, attribute);
    QFETCH(int, expected);
    QFETCH(QString, error);
    TXmlStreamReader reader(QStringLiteral("<top %1/>").arg(attribute));
    QString publicId;
    QVERIFY(reader.readToRootElement(QStringLiteral("top"), publicId));
    QCOMPARE(reader.intAttribute(QStringLiteral("n"), 1, 5), expected);
    QCOMPARE(reader.hasError(), !error.isEmpty());
    QCOMPARE(reader.errorText().section(QLatin1Char('\n'), 0, 0), error);
}

void TestXmlStreamReader::elementIntOutOfRangeKeepsTheValue()
{
    TXmlStreamReader reader(QStringLiteral("<top><midi-channel>17</midi-channel></top>"));
    QString publicId;
    QVERIFY(reader.readToRootElement(QStringLiteral("top"), publicId));
    QVERIFY(reader.readNextStartElement());
    QCOMPARE(reader.elementInt(1, 16), 17);
    QCOMPARE(reader.errorText().section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("Element midi-channel value 17 is outside the allowed range 1 to 16."));
    QVERIFY(!reader.readNextStartElement());
}

void TestXmlStreamReader::keepsTheFirstErrorWithItsPlace()
{
    TXmlStreamReader reader(QByteArray("<top>\n  <item n=\"9\"/>\n</top>"));
    QString publicId;
    QVERIFY(reader.readToRootElement(QStringLiteral("top"), publicId));
    QVERIFY(reader.readNextStartElement());
    reader.intAttribute(QStringLiteral("n"), 0, 1);
    QVERIFY(!reader.raiseError(QStringLiteral("Second.")));
    QCOMPARE(reader.errorText(),
             QStringLiteral("Attribute n value 9 is outside the allowed range 0 to 1.\n"
                            "Line 2, column 15, context top / item."));
    QVERIFY(!reader.readNextStartElement());
}

void TestXmlStreamReader::childInsideElementTextIsAnError()
{
    TXmlStreamReader reader(QStringLiteral("<top><name>a<b/></name></top>"));
    QString publicId;
    QVERIFY(reader.readToRootElement(QStringLiteral("top"), publicId));
    QVERIFY(reader.readNextStartElement());
    reader.readElementText();
    QVERIFY(reader.hasError());
    QVERIFY(reader.errorText().endsWith(QLatin1String("context top / name.")));
}

void TestXmlStreamReader::mismatchedContextIsAnError()
{
    TXmlStreamReader reader(QStringLiteral("<top><a/></top>"));
    QString publicId;
    QVERIFY(reader.readToRootElement(QStringLiteral("top"), publicId));
    reader.context.last() = QStringLiteral("other");
    QVERIFY(reader.readNextStartElement());
    reader.stream.readNext();
    reader.popContext();
    reader.stream.readNext();
    reader.trackToken();
    QCOMPARE(reader.errorText().section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("end element top: does not match context other."));

    TXmlStreamReader empty(QStringLiteral("<top/>"));
    empty.stream.readNext();
    empty.stream.readNext();
    empty.stream.readNext();
    empty.popContext();
    QCOMPARE(empty.errorText().section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("end element top: context is empty."));
}

KORVEL_TEST_APPLESS_MAIN(TestXmlStreamReader)
#include "tst_xmlstreamreader.moc"
