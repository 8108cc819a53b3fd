#include "core/base/scrambler.h"
#include "support/testregistry.h"

#include <QTest>

class TestScrambler : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void keyRepeats();
    void documentedBytes();
    void hexText();
    void unscrambleIsLenient();
    void wrongKeyStopsAtZero();
    void hexDigitStart_data();
    void hexDigitStart();
    void keysDifferPerUse();
    void installedProviderGivesTheKeys();
};

namespace {

QByteArray numberedKey(TScrambleKeyUse use)
{
    return "key " + QByteArray::number(int(use));
}

} // namespace

void TestScrambler::roundTrip_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("key");
    QTest::newRow("empty") << QByteArray() << settingsScrambleKey();
    QTest::newRow("short") << QByteArray("pw") << proxyScrambleKey();
    QTest::newRow("longer than key") << QByteArray(100, 'x') << exchangeScrambleKey();
    QTest::newRow("binary") << QByteArray("\0\1\2\xff", 4) << cloudScrambleKey();
    QTest::newRow("empty key") << QByteArray("same") << QByteArray();
}

void TestScrambler::roundTrip()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, key);
    QByteArray bytes = data;
    scrambleBytes(bytes, key);
    scrambleBytes(bytes, key);
    QCOMPARE(bytes, data);

    scrambleToHexBytes(bytes, key);
    QCOMPARE(bytes.size(), data.size() * 2);
    unscrambleHexBytes(bytes, key);
    QCOMPARE(bytes, data);
}

void TestScrambler::keyRepeats()
{
    QByteArray data(4, '\0');
    scrambleBytes(data, QByteArray("\x01\x02\x03", 3));
    QCOMPARE(data, QByteArray("\x01\x02\x03\x01", 4));
}

void TestScrambler::documentedBytes()
{
    // "AB" ^ "k" -> 0x41^0x6b = 0x2a, 0x42^0x6b = 0x29
    QCOMPARE(scrambleToHex(QStringLiteral("AB"), QByteArray("k")), QStringLiteral("2a29"));
    // UTF-8 bytes of "é" (c3 a9) with key 0x01 0x02
    QCOMPARE(scrambleToHex(QStringLiteral("é"), QByteArray("\x01\x02")), QStringLiteral("c2ab"));
    QCOMPARE(unscrambleFromHex(QStringLiteral("c2ab"), QByteArray("\x01\x02")), QStringLiteral("é"));
}

void TestScrambler::hexText()
{
    QVERIFY(scrambleToHex(QString(), settingsScrambleKey()).isEmpty());
    const QString hex = scrambleToHex(QStringLiteral("masterkey"), settingsScrambleKey());
    QCOMPARE(hex.size(), 18);
    QCOMPARE(hex, hex.toLower());
    QCOMPARE(unscrambleFromHex(hex, settingsScrambleKey()), QStringLiteral("masterkey"));
}

void TestScrambler::unscrambleIsLenient()
{
    const QString hex = scrambleToHex(QStringLiteral("Grüße"), proxyScrambleKey());
    QString messy = hex.toUpper();
    messy.insert(4, QStringLiteral(" \n"));
    QCOMPARE(unscrambleFromHex(messy, proxyScrambleKey()), QStringLiteral("Grüße"));
}

void TestScrambler::wrongKeyStopsAtZero()
{
    // Read back with the wrong key, the first byte comes out as zero and the
    // text is cut there.
    const QString hex = scrambleToHex(QStringLiteral("ab"), QByteArray("\x00\x01", 2));
    QVERIFY(unscrambleFromHex(hex, QByteArray("a\x01", 2)).isEmpty());
}

void TestScrambler::hexDigitStart_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("hex");
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("xml") << QByteArray("<?xml version=\"1.0\"?>") << false;
    QTest::newRow("digit") << QByteArray("3f0a") << true;
    QTest::newRow("upper") << QByteArray("F0") << true;
    QTest::newRow("lower") << QByteArray("a0") << true;
    QTest::newRow("g") << QByteArray("g0") << false;
}

void TestScrambler::hexDigitStart()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, hex);
    QCOMPARE(isHexDigitStart(data), hex);
}

void TestScrambler::keysDifferPerUse()
{
    QCOMPARE(settingsScrambleKey().size(), 27);
    QCOMPARE(proxyScrambleKey().size(), 11);
    QCOMPARE(exchangeScrambleKey().size(), 14);
    QCOMPARE(cloudScrambleKey().size(), 15);
}

void TestScrambler::installedProviderGivesTheKeys()
{
    const TScrambleKeyProvider previous = installScrambleKeyProvider(numberedKey);
    QCOMPARE(settingsScrambleKey(), QByteArray("key 0"));
    QCOMPARE(proxyScrambleKey(), QByteArray("key 1"));
    QCOMPARE(exchangeScrambleKey(), QByteArray("key 2"));
    QCOMPARE(cloudScrambleKey(), QByteArray("key 3"));

    QVERIFY(installScrambleKeyProvider(nullptr) == numberedKey);
    QCOMPARE(proxyScrambleKey(), builtInScrambleKey(TScrambleKeyUse::Proxy));
    QCOMPARE(proxyScrambleKey().size(), 11);
    installScrambleKeyProvider(previous);
}

KORVEL_TEST_GUILESS_MAIN(TestScrambler)
#include "tst_scrambler.moc"
