#include "reports/kit/ncreportevaluator.h"
#include "support/testregistry.h"

#include <QTest>

// The script engine of report expressions: a script that would run for
// ever is stopped at the evaluator's limit, and the evaluator then refuses
// every later script, so that a definition from outside costs one limit.
class TestNCReportEvaluator : public QObject
{
    Q_OBJECT

private slots:
    void runawayScriptStops_data();
    void runawayScriptStops();
    void scriptsWithinTheLimitRun();
};

namespace {

const QString limitText = QStringLiteral("An expression ran past its limit of %1 steps or %2 ms.")
                              .arg(NCReportEvaluator::MostSteps)
                              .arg(NCReportEvaluator::MostMilliseconds);

} // namespace

void TestNCReportEvaluator::runawayScriptStops_data()
{
    QTest::addColumn<QString>("script");

    QTest::newRow("while") << QStringLiteral("while (true) {}");
    QTest::newRow("empty for") << QStringLiteral("for (;;);");
    QTest::newRow("do while") << QStringLiteral("var n = 0; do { n += 1; } while (n > 0);");
    QTest::newRow("in a function") << QStringLiteral("function f() { for (;;) {} } f();");
    QTest::newRow("caught and begun again")
        << QStringLiteral("for (;;) { try { for (;;) {} } catch (e) {} }");
    QTest::newRow("in a row's property")
        << QStringLiteral("D.x = 1; while (D.x) { D.x = D.x + 1; }");
}

void TestNCReportEvaluator::runawayScriptStops()
{
    QFETCH(QString, script);
    NCReportEvaluator evaluator;
    QString result;
    QVERIFY(!evaluator.evaluate(script, result));
    QCOMPARE(result, limitText);
    QVERIFY(!evaluator.evaluate(QStringLiteral("1 + 1"), result));
    QCOMPARE(result, limitText);
    QVERIFY(evaluator.isUndefined(QStringLiteral("1 + 1")));
}

void TestNCReportEvaluator::scriptsWithinTheLimitRun()
{
    NCReportEvaluator evaluator;
    QString result;
    // Each run starts its count again: together the runs reach more
    // statements than one may.
    const int runs = 25;
    const int rounds = 5000;
    QVERIFY(qint64(runs) * rounds > NCReportEvaluator::MostSteps);
    for (int run = 0; run < runs; ++run) {
        QVERIFY2(evaluator.evaluate(QStringLiteral("var n = 0; for (var i = 0; i < %1; ++i) "
                                                   "n += 2; n")
                                        .arg(rounds),
                                    result),
                 qPrintable(result));
        QCOMPARE(result, QString::number(2 * rounds));
    }
    QVERIFY(!evaluator.evaluate(QStringLiteral("throw 'no'"), result));
    QCOMPARE(result, QStringLiteral("no"));
    QVERIFY(evaluator.evaluate(QStringLiteral("'still'"), result));
    QCOMPARE(result, QStringLiteral("still"));
}

KORVEL_TEST_MAIN(TestNCReportEvaluator)
#include "tst_ncreportevaluator.moc"
