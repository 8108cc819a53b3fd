#include "core/base/xmlstreamreader.h"

#include <QtTest>

class TestXmlStreamReader : public QObject
{
    Q_OBJECT

private slots:
    void walksChildrenOfTheCurrentElement();
    void intAttribute_data();
    void intAttribute();
    void keepsTheFirstErrorWithItsPlace();
    void malformedTextIsAnError();
};

void TestXmlStreamReader::walksChildrenOfTheCurrentElement()
{
    TXmlStreamReader reader(QStringLiteral("<top><a>one</a><b><c/></b>tail<d>two</d></top>"));
    QVERIFY(reader.readNextChild());
    QCOMPARE(reader.name(), QStringLiteral("top"));
    QStringList seen;
    while (reader.readNextChild()) {
        seen << reader.name();
        if (reader.name() == QLatin1String("b")) {
            // The grandchild is skipped by walking b's own children.
            while (reader.readNextChild())
                reader.elementText();
        } else {
            seen << reader.elementText();
        }
    }
    QCOMPARE(seen, QStringList({"a", "one", "b", "d", "two"}));
    QVERIFY(!reader.readNextChild());
    QVERIFY(!reader.hasError());
    QCOMPARE(reader.errorText(), QString());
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
    QVERIFY(reader.readNextChild());
    QCOMPARE(reader.intAttribute(QStringLiteral("n"), 1, 5), expected);
    QCOMPARE(reader.hasError(), !error.isEmpty());
    QCOMPARE(reader.errorText().section(QLatin1Char('\n'), 0, 0), error);
}

void TestXmlStreamReader::keepsTheFirstErrorWithItsPlace()
{
    TXmlStreamReader reader(QStringLiteral("<top>\n  <item n=\"9\"/>\n</top>"));
    QVERIFY(reader.readNextChild());
    QVERIFY(reader.readNextChild());
    reader.intAttribute(QStringLiteral("n"), 0, 1);
    reader.raiseError(QStringLiteral("Second."));
    QVERIFY(reader.hasError());
    QCOMPARE(reader.errorText(),
             QStringLiteral("Attribute n value 9 is outside the allowed range 0 to 1.\n"
                            "Line 2, column 15, context top/item."));
    QVERIFY(!reader.readNextChild());
}

void TestXmlStreamReader::malformedTextIsAnError()
{
    TXmlStreamReader reader(QStringLiteral("<top><open></top>"));
    while (reader.readNextChild()) {
    }
    QVERIFY(reader.hasError());
    QVERIFY(reader.errorText().contains(QLatin1String("Line 1")));
}

QTEST_GUILESS_MAIN(TestXmlStreamReader)
#include "tst_xmlstreamreader.moc"
