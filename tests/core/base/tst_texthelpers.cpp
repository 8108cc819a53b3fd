#include "core/base/texthelpers.h"
#include "support/testregistry.h"

#include <QRegularExpression>
#include <QTest>

class TestTextHelpers : public QObject
{
    Q_OBJECT

private slots:
    void secondsToText_data();
    void secondsToText();
    void zeroPaddedNumber_data();
    void zeroPaddedNumber();
    void textToBool_data();
    void textToBool();
    void attemptResultText();
    void joinWithOr();
    void prefixesAndSuffixes();
    void textCleaning();
    void timeAndPageAddresses();
};

void TestTextHelpers::secondsToText_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << QString();
    QTest::newRow("negative") << -5 << QString();
    QTest::newRow("five") << 5 << QStringLiteral("0:05");
    QTest::newRow("75") << 75 << QStringLiteral("1:15");
    QTest::newRow("60000") << 60000 << QStringLiteral("1000:00");
    QTest::newRow("60001") << 60001 << QStringLiteral("******");
}

void TestTextHelpers::secondsToText()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(::secondsToText(seconds), text);
}

void TestTextHelpers::zeroPaddedNumber_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    QTest::newRow("7") << 7 << 3 << QStringLiteral("007");
    QTest::newRow("-7") << -7 << 3 << QStringLiteral("-07");
    QTest::newRow("not cut") << 12345 << 3 << QStringLiteral("12345");
    QTest::newRow("min int") << INT_MIN << 3 << QStringLiteral("-2147483648");
}

void TestTextHelpers::zeroPaddedNumber()
{
    QFETCH(int, value);
    QFETCH(int, width);
    QFETCH(QString, text);
    QCOMPARE(::zeroPaddedNumber(value, width), text);
}

void TestTextHelpers::textToBool_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("value");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("0") << QStringLiteral("0") << false;
    QTest::newRow("No") << QStringLiteral("No") << false;
    QTest::newRow("F") << QStringLiteral("F") << false;
    QTest::newRow("FALSE") << QStringLiteral("FALSE") << false;
    QTest::newRow("n") << QStringLiteral("n") << false;
    QTest::newRow("off") << QStringLiteral("off") << true;
    QTest::newRow("yes") << QStringLiteral("yes") << true;
    QTest::newRow("space") << QStringLiteral(" ") << true;
    QTest::newRow("00") << QStringLiteral("00") << true;
}

void TestTextHelpers::textToBool()
{
    QFETCH(QString, text);
    QFETCH(bool, value);
    QCOMPARE(::textToBool(text), value);
    QCOMPARE(boolText(true), QStringLiteral("true"));
    QCOMPARE(boolText(false), QStringLiteral("false"));
}

void TestTextHelpers::attemptResultText()
{
    QCOMPARE(::attemptResultText(2, 0), QStringLiteral("2 - INCOMPLETE"));
    QCOMPARE(::attemptResultText(1, 1), QStringLiteral("1 - COMPLETED"));
    QCOMPARE(::attemptResultText(3, 2), QStringLiteral("3 - TIMED OUT"));
    QCOMPARE(::attemptResultText(3, 3), QStringLiteral("NOT ATTEMPTED"));
    QVERIFY(::attemptResultText(3, 4).isEmpty());
    QVERIFY(::attemptResultText(3, -1).isEmpty());
}

void TestTextHelpers::joinWithOr()
{
    QCOMPARE(::joinWithOr({}), QString());
    QCOMPARE(::joinWithOr({QStringLiteral("a")}), QStringLiteral("a"));
    QCOMPARE(::joinWithOr({QStringLiteral("a"), QStringLiteral("b")}), QStringLiteral("a or b"));
    QCOMPARE(::joinWithOr({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}),
             QStringLiteral("a, b or c"));
}

void TestTextHelpers::prefixesAndSuffixes()
{
    QString text = QStringLiteral("ProgramName");
    removePrefix(text, QStringLiteral("program"), Qt::CaseSensitive);
    QCOMPARE(text, QStringLiteral("ProgramName"));
    removePrefix(text, QStringLiteral("program"), Qt::CaseInsensitive);
    QCOMPARE(text, QStringLiteral("Name"));
    ensurePrefix(text, QStringLiteral("The"), Qt::CaseSensitive);
    QCOMPARE(text, QStringLiteral("TheName"));
    ensurePrefix(text, QStringLiteral("the"), Qt::CaseInsensitive);
    QCOMPARE(text, QStringLiteral("TheName"));
    ensureSuffix(text, QStringLiteral(".xml"), Qt::CaseSensitive);
    QCOMPARE(text, QStringLiteral("TheName.xml"));
    ensureSuffix(text, QStringLiteral(".XML"), Qt::CaseInsensitive);
    QCOMPARE(text, QStringLiteral("TheName.xml"));
    removeSuffix(text, QStringLiteral(".XML"), Qt::CaseInsensitive);
    QCOMPARE(text, QStringLiteral("TheName"));
}

void TestTextHelpers::textCleaning()
{
    QVERIFY(isAllDigits(QString()));
    QVERIFY(isAllDigits(QStringLiteral("0123")));
    QVERIFY(isAllDigits(QStringLiteral("٣٤"))); // Arabic-Indic digits are decimal digits too
    QVERIFY(!isAllDigits(QStringLiteral("12a")));

    QCOMPARE(toHtmlText(QStringLiteral("one\r\ntwo")), QStringLiteral("one<br/>two"));
    QCOMPARE(toHtmlText(QStringLiteral("a<b")), QStringLiteral("a&lt;b"));
    QCOMPARE(toHtmlText(QStringLiteral("\"R&B\" > pop")), QStringLiteral("\"R&amp;B\" &gt; pop"));

    QCOMPARE(simplifyName(QStringLiteral("Year-7")), QStringLiteral("Year-7"));
    QCOMPARE(simplifyName(QStringLiteral("  Mr. Smith  (Room 4)  ")), QStringLiteral("Mr Smith Room 4"));
    QCOMPARE(simplifyName(QStringLiteral("a`~!@#$%^&*()+={}[]:;\"'?/,.b_c\\d|e<f>")),
             QStringLiteral("ab_c\\d|e<f>"));
}

void TestTextHelpers::timeAndPageAddresses()
{
    QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d{3}$"))
                .match(currentTimeText())
                .hasMatch());
    QVERIFY(agreementPageAddress.endsWith(QStringLiteral("/support/licence_%1.html")));
    QVERIFY(privacyPageAddress.endsWith(QStringLiteral("/support/privacy_%1.html")));
}

KORVEL_TEST_GUILESS_MAIN(TestTextHelpers)
#include "tst_texthelpers.moc"
