#include "core/base/xmlhelpers.h"
#include "support/qttool.h"
#include "support/testregistry.h"

#include <QTemporaryDir>
#include <QTest>

class TestXmlHelpers : public QObject
{
    Q_OBJECT

private slots:
    void xmlRootNames();
};

void TestXmlHelpers::xmlRootNames()
{
    bool ok = false;
    QCOMPARE(xmlRootName(QByteArray("<?xml version=\"1.0\"?><k:course xmlns:k=\"urn:x\"/>"), &ok),
             QStringLiteral("course"));
    QVERIFY(ok);
    QVERIFY(xmlRootName(QByteArray(), &ok).isEmpty());
    QCOMPARE(xmlRootName(QByteArray("<a><b>"), &ok), QStringLiteral("a"));

    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("doc.xml"));
    QString error;
    QVERIFY2(writeTestFile(file, "<notation version=\"1\"></notation>", &error), qPrintable(error));
    QCOMPARE(xmlFileRootName(file, &ok), QStringLiteral("notation"));
    ok = true;
    QVERIFY(xmlFileRootName(folder.filePath(QStringLiteral("none.xml")), &ok).isEmpty());
    QVERIFY2(ok, "a file that cannot be opened leaves ok untouched");
}

KORVEL_TEST_GUILESS_MAIN(TestXmlHelpers)
#include "tst_xmlhelpers.moc"
