/*
 * Checks how decimals and percentages are written for several locales. A table drives numbers(),
 * which passes the locale explicitly, while the last slot changes the process-wide default locale
 * and calls the formatter without one. The percent sign and its spacing come from the locale, so
 * the expected texts differ in more than the decimal mark.
 */
#include "core/base/numbertext.h"
#include "support/testregistry.h"

#include <QLocale>
#include <QScopeGuard>
#include <QTest>

// Decimals and percentages as a reader of the language writes them.
class TestNumberText : public QObject
{
    Q_OBJECT

private slots:
    void numbers_data();
    void numbers();
    void defaultLocaleIsTheLanguageSwitchs();
};

void TestNumberText::numbers_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("percent");
    // Both blanks look like a normal space in test output; a mismatch between them shows only in
    // the character codes.
    const QString noBreak(QChar(0x00A0));
    const QString narrowNoBreak(QChar(0x202F));
    QTest::newRow("English") << "en_US" << 93.333 << 2 << "93.33" << "93.33%";
    QTest::newRow("English, whole") << "en_US" << 60.0 << 0 << "60" << "60%";
    QTest::newRow("German") << "de_DE" << 93.333 << 2 << "93,33" << "93,33" + noBreak + "%";
    QTest::newRow("German, whole") << "de_DE" << 100.0 << 0 << "100" << "100" + noBreak + "%";
    QTest::newRow("French") << "fr_FR" << 93.333 << 2 << "93,33" << "93,33" + narrowNoBreak + "%";
    // Zero keeps its two decimals.
    QTest::newRow("French, zero") << "fr_FR" << 0.0 << 2 << "0,00" << "0,00" + narrowNoBreak + "%";
    QTest::newRow("German, thousands") << "de_DE" << 1234.5 << 1 << "1.234,5"
                                       << "1.234,5" + noBreak + "%";
    // The narrow blank serves twice here, between the thousands and before the percent sign.
    QTest::newRow("French, thousands") << "fr_FR" << 1234.5 << 1 << "1" + narrowNoBreak + "234,5"
                                       << "1" + narrowNoBreak + "234,5" + narrowNoBreak + "%";
    // The C locale writes no thousands separator.
    QTest::newRow("plain") << "C" << 1234.5 << 1 << "1234.5" << "1234.5%";
}

void TestNumberText::numbers()
{
    QFETCH(QString, language);
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, decimal);
    QFETCH(QString, percent);
    const QLocale locale(language);
    QCOMPARE(formatDecimal(value, decimals, locale), decimal);
    QCOMPARE(formatPercent(value, decimals, locale), percent);
    // Ties the two functions together: a percentage is the decimal text plus the suffix of the
    // same locale.
    QCOMPARE(formatPercent(value, decimals, locale), decimal + percentSuffix(locale));
}

// Without a locale the default one counts, which the language switch sets.
void TestNumberText::defaultLocaleIsTheLanguageSwitchs()
{
    const QLocale before;
    // A failing comparison returns from the slot early, so the guard, not a last statement, puts
    // the default back for later tests.
    const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    QCOMPARE(formatPercent(12.5, 1), QStringLiteral("12,5\u00a0%"));
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    QCOMPARE(formatPercent(12.5, 1), QStringLiteral("12.5%"));
}

KORVEL_TEST_GUILESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
