// The cloud service's reader of request documents: the bound on an
// element's attributes, counted before the stream reader sees them.

#include "server/requestreader.h"
#include "support/testregistry.h"

#include <QDomDocument>
#include <QTest>

namespace {

// <start a0="0" a1="1" ...> with that many attributes.
QString startWithAttributes(int count)
{
    QString attributes;
    for (int index = 0; index < count; ++index)
        attributes += QStringLiteral(" a%1=\"%1\"").arg(index);
    return QStringLiteral("<?xml version=\"1.0\"?>\n<start%1><sql/></start>\n").arg(attributes);
}

QByteArray utf16LittleEndian(const QString &text)
{
    return QByteArray(reinterpret_cast<const char *>(text.utf16()),
                      int(text.size() * sizeof(ushort)));
}

} // namespace

class TestRequestReader : public QObject
{
    Q_OBJECT

private slots:
    void attributeBound_data();
    void attributeBound();
};

void TestRequestReader::attributeBound_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("read");

    const int limit = TRequestReader::attributeLimit;
    QTest::newRow("at the limit") << startWithAttributes(limit) << true;
    QTest::newRow("past it") << startWithAttributes(limit + 1) << false;
    QTest::newRow("a hundred thousand") << startWithAttributes(100000) << false;
    // Signs in values, text, comments and CDATA are no attributes.
    const QString signs = QStringLiteral("=").repeated(limit + 1);
    QTest::newRow("signs in a value")
        << QStringLiteral("<start a=\"%1\" b='%1\"'/>").arg(signs) << true;
    QTest::newRow("signs in the text") << QStringLiteral("<start>%1 &gt; %1</start>").arg(signs)
                                       << true;
    QTest::newRow("signs in a comment")
        << QStringLiteral("<start><!-- <a %1 --></start>").arg(signs) << true;
    QTest::newRow("signs in CDATA")
        << QStringLiteral("<start><![CDATA[<a %1 ]]></start>").arg(signs) << true;
    QTest::newRow("a closing sign in a value, more attributes behind it")
        << QStringLiteral("<start a=\">\"%1/>")
               .arg(startWithAttributes(limit + 1).section(QLatin1String("<start"), 1)
                        .section(QLatin1String("><sql/>"), 0, 0))
        << false;
}

// The same whether the document comes as text, as UTF-8 or as UTF-16, with
// its byte order mark or without.
void TestRequestReader::attributeBound()
{
    QFETCH(QString, text);
    QFETCH(bool, read);

    QDomDocument document;
    QCOMPARE(TRequestReader::read(document, text), read);
    QCOMPARE(TRequestReader::read(document, text.toUtf8()), read);
    QCOMPARE(document.isNull(), !read);
    const QString utf16Text = QString(text).replace(QLatin1String("<?xml version=\"1.0\"?>"),
                                                    QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-16\"?>"));
    QCOMPARE(TRequestReader::read(document, utf16LittleEndian(utf16Text)), read);
    QCOMPARE(TRequestReader::read(document, QByteArray("\xff\xfe") + utf16LittleEndian(utf16Text)),
             read);
}

KORVEL_TEST_GUILESS_MAIN(TestRequestReader)
#include "tst_requestreader.moc"
