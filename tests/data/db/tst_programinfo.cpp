/*
 * Feeds a small version catalogue through the functions that parse and query it. Parsing accepts
 * only a program_info root; the lookups then find entries by attribute and report content ranges,
 * update addresses and program versions. The tests also fix what the outputs hold when an entry or
 * attribute is missing, since that differs between the functions. The address the catalogue is
 * fetched from and the range check on content versions are tested without the document.
 */
#include "data/db/programinfo.h"
#include "data/settings/programsettings.h"
#include "support/testregistry.h"

#include <QTest>

// Reading the version catalogue.
class TestProgramInfo : public QObject
{
    Q_OBJECT

private slots:
    void rootMustBeProgramInfo_data();
    void rootMustBeProgramInfo();
    void contentRanges_data();
    void contentRanges();
    void contentUpdateUrls();
    void programVersions();
    void attributesCompareAsText();
    void serverCopyAddress();
    void contentVersionsInRange_data();
    void contentVersionsInRange();
};

namespace {

// Each entry serves a case: a range without content, one without maximum, a version listed twice,
// a content that is no number, an empty update address and an id with a leading zero. Changing an
// entry changes the expected values in several tests.
const QByteArray catalogue = R"(<?xml version="1.0"?>
<program_info>
  <db_version version="114" content="210" content_upg_max="215"/>
  <db_version version="120"/>
  <db_version version="121" content="5"/>
  <db_version version="122" content="7" content_upg_max="9"/>
  <db_version version="122" content="8" content_upg_max="12"/>
  <db_version version="123" content="x7"/>
  <content_version content="211"><url_mac>https://example.org/c211.rcc</url_mac></content_version>
  <content_version content="12"/>
  <program id="1">
    <current_version>5.1.2</current_version>
    <release_date>2026-01-15</release_date>
    <url_update_mac></url_update_mac>
    <url_download>https://example.org/full.dmg</url_download>
    <whats_new_url>https://example.org/news</whats_new_url>
  </program>
  <program id="2">
    <current_version>3.0</current_version>
    <url_update_mac>https://example.org/update.zip</url_update_mac>
    <url_download>https://example.org/full2.dmg</url_download>
  </program>
  <program id="07"><current_version>0.7</current_version></program>
</program_info>
)";

} // namespace

void TestProgramInfo::rootMustBeProgramInfo_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("valid");
    QTest::newRow("catalogue") << catalogue << true;
    QTest::newRow("other root") << QByteArray("<versions><db_version/></versions>") << false;
    // XML names are case sensitive, so a root in capitals is a different element.
    QTest::newRow("root in capitals") << QByteArray("<PROGRAM_INFO/>") << false;
    QTest::newRow("not XML") << QByteArray("program_info") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestProgramInfo::rootMustBeProgramInfo()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, valid);
    QDomDocument document;
    QCOMPARE(parseProgramInfo(document, data), valid);
    // The document must agree with the return value: after a refused parse it must not pass as a
    // catalogue either.
    QCOMPARE(isProgramInfo(document), valid);
}

void TestProgramInfo::contentRanges_data()
{
    QTest::addColumn<int>("dbVersion");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("content");
    QTest::addColumn<int>("maximum");
    QTest::newRow("range") << 114 << true << 210 << 215;
    QTest::newRow("no content attribute") << 120 << false << 0 << 0;
    // A missing maximum is read as 0 and the entry still counts as found; contentVersionInRange()
    // takes such a maximum to mean that there are no updates.
    QTest::newRow("no maximum") << 121 << true << 5 << 0;
    // Version 122 is listed with 7 to 9 and with 8 to 12; the first entry wins and the two are not
    // merged.
    QTest::newRow("first of two entries") << 122 << true << 7 << 9;
    QTest::newRow("content not a number") << 123 << false << 0 << 0;
    QTest::newRow("no entry") << 99 << false << 0 << 0;
}

void TestProgramInfo::contentRanges()
{
    QFETCH(int, dbVersion);
    QFETCH(bool, found);
    QFETCH(int, content);
    QFETCH(int, maximum);
    // Uses the shared programInfoDocument instead of a local one, and parses it anew for each row.
    QVERIFY(parseProgramInfo(programInfoDocument, catalogue));
    // Starting at -1 shows that both outputs are written even when nothing is found: they come
    // back as 0.
    int readContent = -1;
    int readMaximum = -1;
    QCOMPARE(dbVersionContentRange(programInfoDocument, dbVersion, readContent, readMaximum),
             found);
    QCOMPARE(readContent, content);
    QCOMPARE(readMaximum, maximum);
}

void TestProgramInfo::contentUpdateUrls()
{
    QDomDocument document;
    QVERIFY(parseProgramInfo(document, catalogue));
    QCOMPARE(contentUpdateUrl(document, 211), QStringLiteral("https://example.org/c211.rcc"));
    // An entry without an address (12) and a missing entry (13) both give an empty text, so a
    // caller cannot tell them apart.
    QCOMPARE(contentUpdateUrl(document, 12), QString());
    QCOMPARE(contentUpdateUrl(document, 13), QString());
}

void TestProgramInfo::programVersions()
{
    QDomDocument document;
    QVERIFY(parseProgramInfo(document, catalogue));
    QString version, date, download, news;
    QVERIFY(programVersionInfo(document, 1, version, date, download, news));
    QCOMPARE(version, QStringLiteral("5.1.2"));
    QCOMPARE(date, QStringLiteral("2026-01-15"));
    // Program 1 has an empty url_update_mac, so the full download is given. Program 2 has both
    // addresses, and there the update address goes first.
    QCOMPARE(download, QStringLiteral("https://example.org/full.dmg"));
    QCOMPARE(news, QStringLiteral("https://example.org/news"));

    QVERIFY(programVersionInfo(document, 2, version, date, download, news));
    QCOMPARE(download, QStringLiteral("https://example.org/update.zip"));
    // Program 2 has no release date, so the date read for program 1 must be replaced by an empty
    // text and not left standing.
    QCOMPARE(date, QString());

    QString untouched = QStringLiteral("kept");
    // One variable stands in for all four outputs, so a write to any of them would show. Unlike
    // the content range, an unknown program leaves them untouched.
    QVERIFY(!programVersionInfo(document, 3, untouched, untouched, untouched, untouched));
    QCOMPARE(untouched, QStringLiteral("kept"));
}

void TestProgramInfo::attributesCompareAsText()
{
    QDomDocument document;
    QVERIFY(parseProgramInfo(document, catalogue));
    const QDomElement root = document.documentElement();
    // The number 7 is looked for as the text "7", which does not equal "07"; only the exact text
    // finds the entry.
    QVERIFY(childElementWithAttribute(root, QStringLiteral("program"), QStringLiteral("id"), 7)
                .isNull());
    const QDomElement seven = childElementWithAttribute(root, QStringLiteral("program"),
                                                        QStringLiteral("id"), QStringLiteral("07"));
    QVERIFY(!seven.isNull());
    int value = -1;
    QVERIFY(intAttribute(seven, QStringLiteral("id"), value));
    QCOMPARE(value, 7);
    // A missing attribute returns false and keeps the caller's value, here the 7 from the call
    // before, so a default can be set in advance.
    QVERIFY(!intAttribute(seven, QStringLiteral("missing"), value));
    QCOMPARE(value, 7);
}

void TestProgramInfo::serverCopyAddress()
{
    const QUrl address(programInfoUrl());
    QVERIFY(address.isValid());
    QCOMPARE(address.scheme(), QStringLiteral("https"));
    QVERIFY(address.path().endsWith(QStringLiteral("/support/versions.xml")));

    // A site's own update folder.
    TProgramSettings::instance()->update_server_url = QStringLiteral("file:///srv/updates/");
    // The file name is appended directly to the folder, which here ends in a slash.
    QCOMPARE(programInfoUrl(), QStringLiteral("file:///srv/updates/versions.xml"));
    // The settings are shared through instance(); dropping them keeps the changed folder from
    // reaching later tests.
    TProgramSettings::destroyInstances();
}

void TestProgramInfo::contentVersionsInRange_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("content");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("inRange");

    // Both ends belong to the range: 35 to 40 takes in 35, 38 and 40, but neither 34 nor 41.
    QTest::newRow("between content and maximum") << 38 << 35 << 40 << true;
    QTest::newRow("at the maximum") << 40 << 35 << 40 << true;
    QTest::newRow("at the content") << 35 << 35 << 40 << true;
    QTest::newRow("below the content") << 34 << 35 << 40 << false;
    QTest::newRow("past the maximum") << 41 << 35 << 40 << false;
    // With a maximum of 0 or below the range shrinks to the content itself: 35 fits, 36 does not.
    // Compared as a plain upper limit, 0 would shut out 35 as well.
    QTest::newRow("no updates, at the content") << 35 << 35 << 0 << true;
    QTest::newRow("no updates, past the content") << 36 << 35 << 0 << false;
    QTest::newRow("negative maximum") << 35 << 35 << -1 << true;
}

void TestProgramInfo::contentVersionsInRange()
{
    QFETCH(int, version);
    QFETCH(int, content);
    QFETCH(int, maximum);
    QFETCH(bool, inRange);
    QCOMPARE(contentVersionInRange(version, content, maximum), inRange);
}

KORVEL_TEST_GUILESS_MAIN(TestProgramInfo)
#include "tst_programinfo.moc"
