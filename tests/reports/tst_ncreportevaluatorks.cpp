/*
 * Checks the text that report expressions give when NCReportEvaluatorKS runs them, mostly calls to
 * the korvel function library. One table pairs expressions with expected texts, and a single test
 * function runs each pair in a fresh evaluator. The other tests cover what such a table cannot: an
 * undefined result, words taken from an installed translation, and percentages that follow the
 * default locale. That locale is shared by the whole process, so its test sets it before
 * evaluating and puts it back at the end.
 */
#include "reports/ncreportevaluatorks.h"
#include "support/testregistry.h"
#include "support/translationfile.h"

#include <QLocale>
#include <QScopeGuard>
#include <QTest>

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name without the ending, which then runs once per row.
class TestReportEvaluator : public QObject
{
    Q_OBJECT

private slots:
    void libraryFormats_data();
    void libraryFormats();
    void unknownAttemptResultHasNoValue();
    void translatedWords();
    void percentagesInTheLocale_data();
    void percentagesInTheLocale();
};

void TestReportEvaluator::libraryFormats_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("expected");
    // The expression doubles as the row's name, so a failure report names the call that went
    // wrong.
    const auto row = [](const char *expression, const QString &expected) {
        QTest::newRow(expression) << QString::fromLatin1(expression) << expected;
    };
    row("korvel.formatTime(68)", QStringLiteral("1:08"));
    // Zero, a negative time, no argument and null all give empty text rather than 0:00.
    row("korvel.formatTime(0)", QString());
    row("korvel.formatTime(-5)", QString());
    row("korvel.formatTime()", QString());
    row("korvel.formatTime(null)", QString());
    // Minutes get three digits at most: 59999 seconds are 999 * 60 + 59 and still fit, while one
    // second more would need 1000:00 and gives six asterisks.
    row("korvel.formatTime(60000)", QStringLiteral("******"));
    row("korvel.formatTime(59999)", QStringLiteral("999:59"));
    // Fractions of a second are dropped, not rounded: 59.7 does not become 1:00.
    row("korvel.formatTime(59.7)", QStringLiteral("0:59"));
    row("korvel.formatTime(600)", QStringLiteral("10:00"));
    row("formatTime(68)", QStringLiteral("1:08"));
    // Totals: an hour and more as h:mm:ss, a score of the totals rounded
    // to the nearest percent, halves up.
    row("korvel.formatDuration(75)", QStringLiteral("1:15"));
    row("korvel.formatDuration(3599)", QStringLiteral("59:59"));
    row("korvel.formatDuration(3600)", QStringLiteral("1:00:00"));
    // 10 * 3600 leaves 1265 seconds, 21 * 60 of those leave 5, and the .9 is dropped. Minutes and
    // seconds are padded to two digits once hours are shown.
    row("korvel.formatDuration(37265.9)", QStringLiteral("10:21:05"));
    row("korvel.formatDuration(0)", QString());
    row("korvel.formatDuration(null)", QString());
    row("korvel.fraction(10, 15)", QStringLiteral("10 / 15"));
    row("korvel.fraction(null, 0)", QStringLiteral("0 / 0"));
    row("korvel.percent(5, 9)", QStringLiteral("56%"));
    row("korvel.percent(1, 8)", QStringLiteral("13%"));
    row("korvel.percent(2, 3)", QStringLiteral("67%"));
    // Zero points out of 15 is a real score of 0%, but a total of zero has no percentage and gives
    // empty text.
    row("korvel.percent(0, 15)", QStringLiteral("0%"));
    row("korvel.percent(4, 0)", QString());
    // The third argument is the number of decimals, and trailing zeros are kept: 1 of 8 is 12.50%,
    // not 12.5%.
    row("korvel.percent(2, 3, 2)", QStringLiteral("66.67%"));
    row("korvel.percent(1, 8, 2)", QStringLiteral("12.50%"));
    row("korvel.percent(1, 1, 2)", QStringLiteral("100.00%"));
    row("korvel.percent(0, 0, 2)", QString());
    // A percentage a row holds already: as the engine writes it, or to the
    // decimals asked for.
    row("korvel.percentText(65)", QStringLiteral("65%"));
    row("korvel.percentText(65.5)", QStringLiteral("65.5%"));
    row("korvel.percentText(66.666, 2)", QStringLiteral("66.67%"));
    row("korvel.percentText(null)", QStringLiteral("0%"));
    row("korvel.formatTimes(68, 600)", QStringLiteral("1:08\n10:00"));
    // A second time of zero drops the separator with it, and an empty separator falls back to the
    // line break.
    row("korvel.formatTimes(68, 0)", QStringLiteral("1:08"));
    row("korvel.formatTimes(68, 600, ' / ')", QStringLiteral("1:08 / 10:00"));
    row("korvel.formatTimes(68, 600, '')", QStringLiteral("1:08\n10:00"));
    row("korvel.formatLimitHeading(600)", QStringLiteral("(time limit: 10:00 minutes)"));
    row("korvel.formatLimitHeading(0)", QString());
    row("korvel.formatQuestionsHeading(1)", QStringLiteral("1 question"));
    row("korvel.formatQuestionsHeading('1')", QStringLiteral("1 question"));
    row("korvel.formatQuestionsHeading(12)", QStringLiteral("12 questions"));
    row("korvel.formatQuestionsHeading(0)", QString());
    // The first argument is taken from the second: 90 - 30 leaves 60 seconds. When nothing is left
    // the text is n/a, not an empty cell.
    row("korvel.formatTimeRemaining(30, 90)", QStringLiteral("1:00"));
    row("korvel.formatTimeRemaining(90, 90)", QStringLiteral("n/a"));
    row("korvel.formatTimeRemaining(0, 0)", QStringLiteral("n/a"));
    row("korvel.formatAttemptResult(2, 1)", QStringLiteral("2 - COMPLETED"));
    row("korvel.formatAttemptResult(2, 0)", QStringLiteral("2 - INCOMPLETE"));
    row("korvel.formatAttemptResult(2, null)", QStringLiteral("2 - INCOMPLETE"));
    row("korvel.formatAttemptResult(2, 2)", QStringLiteral("2 - TIMED OUT"));
    // Result 3 drops the attempt number and shows the words alone; null counts as result 0.
    row("korvel.formatAttemptResult(2, 3)", QStringLiteral("NOT ATTEMPTED"));
    // A second argument of 6, as number or text, or a third of 2 replaces the time with the words;
    // otherwise the 68 seconds are shown.
    row("korvel.formatTimedOut(68, 6, 0)", QStringLiteral("TIMED OUT"));
    row("korvel.formatTimedOut(68, '6', 0)", QStringLiteral("TIMED OUT"));
    row("korvel.formatTimedOut(68, 0, 2)", QStringLiteral("TIMED OUT"));
    row("korvel.formatTimedOut(68, 0, 1)", QStringLiteral("1:08"));
    row("korvel.null0(null)", QStringLiteral("0"));
    row("korvel.null0()", QStringLiteral("0"));
    row("korvel.null0(NaN)", QStringLiteral("0"));
    row("korvel.null0(7)", QStringLiteral("7"));
}

void TestReportEvaluator::libraryFormats()
{
    QFETCH(QString, expression);
    QFETCH(QString, expected);
    NCReportEvaluatorKS evaluator;
    QString result;
    QVERIFY2(evaluator.evaluate(expression, result), qPrintable(result));
    QCOMPARE(result, expected);
}

// A number compares strictly: a text "1" is no attempt result.
void TestReportEvaluator::unknownAttemptResultHasNoValue()
{
    NCReportEvaluatorKS evaluator;
    // The table above has texts for the results 0 to 3. Another number gives undefined, which is
    // not the same as empty text.
    QVERIFY(evaluator.isUndefined(QStringLiteral("korvel.formatAttemptResult(2, 4)")));
    QVERIFY(evaluator.isUndefined(QStringLiteral("korvel.formatAttemptResult(2, '1')")));
    // The counterpart: a known result must be defined, or an isUndefined that answered true to
    // everything would pass.
    QVERIFY(!evaluator.isUndefined(QStringLiteral("korvel.formatAttemptResult(2, 1)")));
}

// Both functions that can time out show the one translated word; a
// translation with quotes and a placeholder of its own stays whole.
void TestReportEvaluator::translatedWords()
{
    // The second translation holds both kinds of quotes, which would end a script string early if
    // pasted in as it is, and a %2, which a later arg() would fill. Text inserted before the time
    // would then read 1:00 twice.
    const InstalledTranslation french(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>NCReportEvaluatorKS</name>
    <message><source>TIMED OUT</source><translation>TEMPS ÉCOULÉ</translation></message>
    <message><source>time limit</source><translation>limite "l'heure" %2</translation></message>
</context>
</TS>
)");
    QVERIFY2(french.errorText().isEmpty(), qPrintable(french.errorText()));
    NCReportEvaluatorKS evaluator;
    QString result;
    QVERIFY(evaluator.evaluate(QStringLiteral("korvel.formatTimedOut(68, 6, 0)"), result));
    QCOMPARE(result, QStringLiteral("TEMPS ÉCOULÉ"));
    QVERIFY(evaluator.evaluate(QStringLiteral("korvel.formatAttemptResult(3, 2)"), result));
    QCOMPARE(result, QStringLiteral("3 - TEMPS ÉCOULÉ"));
    QVERIFY(evaluator.evaluate(QStringLiteral("korvel.formatLimitHeading(60)"), result));
    // The %2 must come out as it went in, with 1:00 only after the colon. The word minutes has no
    // entry in the translation above and stays English.
    QCOMPARE(result, QStringLiteral("(limite \"l'heure\" %2: 1:00 minutes)"));
}

// The space before the percent sign differs by locale: none in American, U+00A0 in German, the
// narrow U+202F in French. They look alike in print, so the escapes keep them apart here.
void TestReportEvaluator::percentagesInTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("decimals");
    QTest::newRow("American") << "en_US" << "67%" << "66.67%";
    QTest::newRow("German") << "de_DE" << "67\u00a0%" << "66,67\u00a0%";
    QTest::newRow("French") << "fr_FR" << "67\u202f%" << "66,67\u202f%";
}

// The percentages write the decimal sign and the spacing of the default
// locale, which the language switch sets.
void TestReportEvaluator::percentagesInTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, whole);
    QFETCH(QString, decimals);
    // A default-constructed QLocale is a copy of the current default. The guard restores it on
    // every way out, since a failing QCOMPARE returns from the function at once and would leave
    // the row's locale to whatever runs next.
    const QLocale before;
    const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
    QLocale::setDefault(QLocale(locale));
    NCReportEvaluatorKS evaluator;
    QString result;
    QVERIFY2(evaluator.evaluate(QStringLiteral("korvel.percent(2, 3)"), result), qPrintable(result));
    QCOMPARE(result, whole);
    QVERIFY2(evaluator.evaluate(QStringLiteral("korvel.percent(2, 3, 2)"), result),
             qPrintable(result));
    QCOMPARE(result, decimals);
    // Shares the decimals column with percent(2, 3, 2), as 66.666 and 2 of 3 both round to 66.67.
    QVERIFY2(evaluator.evaluate(QStringLiteral("korvel.percentText(66.666, 2)"), result),
             qPrintable(result));
    QCOMPARE(result, decimals);
}

KORVEL_TEST_GUILESS_MAIN(TestReportEvaluator)
#include "tst_ncreportevaluatorks.moc"
