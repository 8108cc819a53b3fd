#include "student/htmlobject.h"

#include "support/testregistry.h"

#include <QTest>

// Object elements of a lesson page cut out of the text: each becomes a
// record of its own attributes and a numbered marker, or vanishes.
class TestHtmlObject : public QObject
{
    Q_OBJECT

private slots:
    void elementsBecomeRecords_data();
    void elementsBecomeRecords();
    void recordsHoldOnlyTheirOwnAttributes();
};

namespace {
// One record in a line: type|data|width|height|name=value,...
QString describe(const HtmlObject &object)
{
    QStringList properties;
    for (int i = 0; i < object.names.size(); ++i)
        properties << object.names.at(i) + QLatin1Char('=') + object.values.at(i);
    return QStringList{object.type, object.data, QString::number(object.width),
                       QString::number(object.height), properties.join(QLatin1Char(','))}
        .join(QLatin1Char('|'));
}
} // namespace

void TestHtmlObject::elementsBecomeRecords_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("records");

    QTest::newRow("quoted and unquoted")
        << QStringLiteral("<p>a</p><object type=\"play_blob\" width=32 height=\"32\" "
                          "blobtype=form blobName=\"rondo\"></object><p>b</p>")
        << QStringLiteral("<p>a</p>[[object0]]<p>b</p>")
        << QStringList{QStringLiteral("play_blob||32|32|blobName=rondo,blobtype=form")};
    QTest::newRow("line break after the tag name is not an object")
        << QStringLiteral("<object\n type=chord_info  class=\"box\"\twidth=300 height=200\n>"
                          "</object>")
        << QStringLiteral("<object\n type=chord_info  class=\"box\"\twidth=300 height=200\n>"
                          "</object>")
        << QStringList();
    QTest::newRow("tab and line break inside")
        << QStringLiteral("<object type=chord_info\n class=\"box\"\twidth=300 height=200\n>"
                          "</object>")
        << QStringLiteral("[[object0]]")
        << QStringList{QStringLiteral("chord_info||300|200|")};
    QTest::newRow("capital Width is a property")
        << QStringLiteral("<object type=term_info Width=300 height=200></object>")
        << QStringLiteral("[[object0]]")
        << QStringList{QStringLiteral("term_info||0|200|Width=300")};
    QTest::newRow("misspelt width")
        << QStringLiteral("<object type=term_info widht=300 height=200></object>")
        << QStringLiteral("[[object0]]")
        << QStringList{QStringLiteral("term_info||0|200|widht=300")};
    QTest::newRow("width not a number")
        << QStringLiteral("<object type=term_info width=3OO height=-4></object>")
        << QStringLiteral("[[object0]]") << QStringList{QStringLiteral("term_info||0|-4|")};
    QTest::newRow("content between the tags spoils the last attribute")
        << QStringLiteral("<object type=notation data=\"a.xml\" width=400 height=120>"
                          "<param name=zoom value=80>fallback</object>")
        << QStringLiteral("[[object0]]")
        << QStringList{QStringLiteral("notation|a.xml|400|0|value=80>fallback,name=zoom")};
    QTest::newRow("same property twice, page order reversed")
        << QStringLiteral("<object type=play_blob width=1 height=1 blobname=a BLOBNAME=b>"
                          "</object>")
        << QStringLiteral("[[object0]]")
        << QStringList{QStringLiteral("play_blob||1|1|BLOBNAME=b,blobname=a")};
    QTest::newRow("value keeps everything after the first =")
        << QStringLiteral("<object type=x width=1 height=1 toolTip=a=b \"q\"=\"></object>")
        << QStringLiteral("[[object0]]")
        << QStringList{QStringLiteral("x||1|1|\"q\"=\",toolTip=a=b")};
    QTest::newRow("two objects numbered in page order")
        << QStringLiteral("<object type=a width=1 height=2></object> and "
                          "<object type=b width=3 height=4></object>")
        << QStringLiteral("[[object0]] and [[object1]]")
        << QStringList{QStringLiteral("a||1|2|"), QStringLiteral("b||3|4|")};
    QTest::newRow("element of nothing vanishes, numbering goes on")
        << QStringLiteral("<object \n </object>x<object type=b width=3 height=4></object>")
        << QStringLiteral("x[[object0]]") << QStringList{QStringLiteral("b||3|4|")};
    QTest::newRow("element of a bare start tag is a record of nothing")
        << QStringLiteral("<object ></object>") << QStringLiteral("[[object0]]")
        << QStringList{QStringLiteral("||0|0|")};
    QTest::newRow("no closing tag leaves the rest")
        << QStringLiteral("<object type=a width=1 height=2></object><object type=b width=3>")
        << QStringLiteral("[[object0]]<object type=b width=3>")
        << QStringList{QStringLiteral("a||1|2|")};
    QTest::newRow("upper-case tag is not an object")
        << QStringLiteral("<OBJECT type=a width=1 height=2></OBJECT>")
        << QStringLiteral("<OBJECT type=a width=1 height=2></OBJECT>") << QStringList();
    QTest::newRow("element text that holds a start tag")
        << QStringLiteral("<object <object type=a width=1 height=1></object></object>")
        << QStringLiteral("[[object0]]</object>")
        << QStringList{QStringLiteral("a||1|1|")};
}

void TestHtmlObject::elementsBecomeRecords()
{
    QFETCH(QString, html);
    QFETCH(QString, text);
    QFETCH(QStringList, records);

    HtmlObjectList objects;
    QCOMPARE(HtmlObject::replaceElements(html, objects), text);
    QStringList found;
    for (const auto &object : objects)
        found << describe(*object);
    QCOMPARE(found, records);
}

// Records appended to a list that already holds some number on from them;
// a record never inherits what an earlier one had.
void TestHtmlObject::recordsHoldOnlyTheirOwnAttributes()
{
    HtmlObjectList objects;
    HtmlObject::replaceElements(
        QStringLiteral("<object type=chord_info width=1 height=1 chordNumbers=1,2></object>"),
        objects);
    const QString second = HtmlObject::replaceElements(
        QStringLiteral("<object type=chord_info width=1 height=1></object>"), objects);
    QCOMPARE(second, QStringLiteral("[[object1]]"));
    QCOMPARE(int(objects.size()), 2);
    QCOMPARE(objects[0]->names, QStringList{QStringLiteral("chordNumbers")});
    QVERIFY(objects[1]->names.isEmpty());
    QVERIFY(objects[1]->values.isEmpty());
}

KORVEL_TEST_MAIN(TestHtmlObject)
#include "tst_htmlobject.moc"
