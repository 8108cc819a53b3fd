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
    void longNativeCallsStop_data();
    void longNativeCallsStop();
    void rowValueSummedPastTheBoundStops();
    void growthThroughElementsStops_data();
    void growthThroughElementsStops();
    void nativeCallsWithinTheBoundRun();
};

namespace {

const QString limitText = QStringLiteral("An expression ran past its limit of %1 steps or %2 ms.")
                              .arg(NCReportEvaluator::MostSteps)
                              .arg(NCReportEvaluator::MostMilliseconds);

const QString elementsText =
    QStringLiteral("An expression handed more than %1 array elements or characters to the "
                   "script's functions.")
        .arg(NCReportEvaluator::MostElements);

const QString namesText =
    QStringLiteral("An expression assigns more than %1 names, more than the watch over the "
                   "growth of its texts can follow.")
        .arg(NCReportEvaluator::MostWatchedNames);

// A script that assigns the names given, then doubles a text 30 times.
QString doublingAfterNames(int names)
{
    QString script;
    for (int i = 0; i < names; ++i)
        script += QStringLiteral("var v%1 = 0; ").arg(i);
    return script + QStringLiteral("var s = 'x'; for (var i = 0; i < 30; ++i) s += s; s == ''");
}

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
    // Each statement reads every element, and the array keeps growing.
    QTest::newRow("filling an array through a[i + 1]")
        << QStringLiteral("var a = []; for (var i = 0; ; ++i) a[i + 1] = 'x';");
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

// One call of a native function is one statement, which runs to its end:
// what they are handed is bounded instead, and a script past the bound is
// stopped as a runaway one is.
void TestNCReportEvaluator::longNativeCallsStop_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("error");

    QTest::newRow("join of 3e7") << QStringLiteral("Array(3e7).join()") << elementsText;
    // The doubled text is the script's 65th name and its counter the 66th:
    // past the names the watch follows, the script does not run.
    QTest::newRow("doubled after more names than are watched")
        << doublingAfterNames(NCReportEvaluator::MostWatchedNames) << namesText;
    QTest::newRow("join of 1e9") << QStringLiteral("Array(1e9).join()") << elementsText;
    QTest::newRow("as text") << QStringLiteral("'' + Array(1e9)") << elementsText;
    // Each later call is refused at once, until the steps run out.
    QTest::newRow("caught and tried again")
        << QStringLiteral("for (;;) { try { Array(1e9).join(); } catch (e) {} }") << limitText;
    QTest::newRow("a join of joins")
        << QStringLiteral("var x = Array(100000), y = []; for (var i = 0; i < 1000; ++i) "
                          "y[i] = x; y.join()")
        << elementsText;
    QTest::newRow("applied") << QStringLiteral("Math.max.apply(null, Array(1e8))") << elementsText;
    QTest::newRow("a string's split")
        << QStringLiteral("var s = 'x'; for (var i = 0; i < 24; ++i) s += s; s.split('')")
        << elementsText;
    // A joined string is made only when it is read whole: its growth counts.
    QTest::newRow("repeated s += s, then compared")
        << QStringLiteral("var s = 'x'; for (var i = 0; i < 26; ++i) s += s; s == ''")
        << elementsText;
    QTest::newRow("repeated s = s + s in a function")
        << QStringLiteral("function f() { var t = 'x'; for (var i = 0; i < 26; ++i) t = t + t; "
                          "return t == ''; } f()")
        << elementsText;
    QTest::newRow("doubled in one statement, then its text")
        << QStringLiteral("var s = 'x'; ") + QStringLiteral("s += s, ").repeated(25)
               + QStringLiteral("s += s; s")
        << elementsText;
    // Compared in the statement that doubles it, a string of 2^30
    // characters would be made whole (2 GB) before the next statement: the
    // statement does not run.
    QTest::newRow("doubled and compared in one statement")
        << QStringLiteral("var s = 'x'; ") + QStringLiteral("s += s, ").repeated(30)
               + QStringLiteral("s == ''")
        << elementsText;
    QTest::newRow("doubled in sums in one statement")
        << QStringLiteral("var s = 'x'; ") + QStringLiteral("(s = s + s) && ").repeated(30)
               + QStringLiteral("s < 'y'")
        << elementsText;
    QTest::newRow("joined in one statement")
        << QStringLiteral("var s = 'x'; ") + QStringLiteral("s = [s, s].join(''), ").repeated(30)
               + QStringLiteral("s == ''")
        << elementsText;
    QTest::newRow("escaped, three times as long")
        << QStringLiteral("var s = '\u00e9'; for (var i = 0; i < 19; ++i) s += s; escape(s)")
        << elementsText;
    QTest::newRow("a row's property doubled")
        << QStringLiteral("D.x = 'x'; for (var i = 0; i < 30; ++i) D.x += D.x; D.x == ''")
        << elementsText;
    QTest::newRow("a row's property doubled and compared in one statement")
        << QStringLiteral("D.x = 'x'; ") + QStringLiteral("D.x += D.x, ").repeated(25)
               + QStringLiteral("D.x == ''")
        << elementsText;
    QTest::newRow("an object's property, named as a text")
        << QStringLiteral("var o = {}; o['t'] = 'x'; for (;;) o['t'] += o['t'];")
        << elementsText;
    QTest::newRow("an array's element")
        << QStringLiteral("var a = ['x']; for (;;) a[0] = a[0] + a[0];") << elementsText;
    QTest::newRow("an array's element by a variable")
        << QStringLiteral("var a = [], i = 3; a[i] = 'x'; for (;;) a[i] += a[i];") << elementsText;
    QTest::newRow("the global object's property through this")
        << QStringLiteral("this.t = 'x'; for (;;) this.t += this.t;") << elementsText;
    QTest::newRow("doubled by calls nested in one statement")
        << QStringLiteral("function twice(t) { return t + t; } ")
               + QStringLiteral("twice(").repeated(30) + QStringLiteral("'x'")
               + QStringLiteral(")").repeated(30) + QStringLiteral(" == ''")
        << elementsText;
    // Its text is made while the limits hold.
    QTest::newRow("a toString of its own that never ends")
        << QStringLiteral("({ toString: function () { for (;;); } })") << limitText;
}

void TestNCReportEvaluator::longNativeCallsStop()
{
    QFETCH(QString, script);
    QFETCH(QString, error);
    NCReportEvaluator evaluator;
    QString result;
    QVERIFY(!evaluator.evaluate(script, result));
    QCOMPARE(result, error);
    QVERIFY(!evaluator.evaluate(QStringLiteral("[1].join()"), result));
    QCOMPARE(result, error);
}

// A row value is added to itself in one statement more times than the
// bound allows: the statement does not run.
void TestNCReportEvaluator::rowValueSummedPastTheBoundStops()
{
    NCReportEvaluator evaluator;
    evaluator.setRow({QStringLiteral("t")}, {QString(100000, QLatin1Char('t'))});
    QString result;
    QVERIFY2(evaluator.evaluate(QStringLiteral("(D.t + D.t).length"), result), qPrintable(result));
    QCOMPARE(result, QStringLiteral("200000"));
    QVERIFY(!evaluator.evaluate(QStringLiteral("D.t + ").repeated(200) + QStringLiteral("D.t == ''"),
                                result));
    QCOMPARE(result, elementsText);
}

// Strings grown in elements written through an index the script computes,
// and long row values gathered in an array before one native joins them.
// Each row's script would make a string of 64 M characters, or has its
// separator's text loop for ever if the join ever started.
void TestNCReportEvaluator::growthThroughElementsStops_data()
{
    QTest::addColumn<QString>("script");

    QTest::newRow("doubled through a[i + 1]")
        << QStringLiteral("var a = ['x']; for (var i = 0; i < 26; ++i) a[i + 1] = a[i] + a[i]; "
                          "a[26] == ''");
    QTest::newRow("doubled through a[a.length]")
        << QStringLiteral("var a = ['x']; while (a.length < 27) a[a.length] = a[a.length - 1] "
                          "+ a[a.length - 1]; a[26] == ''");
    QTest::newRow("doubled through an index in an array")
        << QStringLiteral("var a = ['x'], n = [0]; for (var i = 0; i < 26; ++i) { n[0] = i + 1; "
                          "a[n[0]] = a[i] + a[i]; } a[26] == ''");
    QTest::newRow("doubled through an index in an object's array")
        << QStringLiteral("var o = {a: [['x']]}; for (var i = 0; i < 26; ++i) "
                          "o.a[0][i + 1] = o.a[0][i] + o.a[0][i]; o.a[0][26] == ''");
    QTest::newRow("doubled in a function an earlier script made")
        << QStringLiteral("function f(n) { var b = ['x']; for (var i = 0; i < n; ++i) "
                          "b[i + 1] = b[i] + b[i]; return b[n]; }\n")
               + QStringLiteral("f(26) == ''");
    QTest::newRow("doubled in a function through a[i + 1]")
        << QStringLiteral("function f(a) { for (var i = 0; i < 26; ++i) a[i + 1] = a[i] + a[i]; "
                          "return a[26] == ''; } f(['x'])");
    const QString rows = QStringLiteral("D.t, ").repeated(19) + QStringLiteral("D.t");
    const QString endless = QStringLiteral("{ toString: function () { for (;;); } }");
    QTest::newRow("many long row values joined")
        << QStringLiteral("[%1].join(%2)").arg(rows, endless);
    QTest::newRow("many long row values in a variable joined")
        << QStringLiteral("var a = [%1]; a.join(%2)").arg(rows, endless);
    QTest::newRow("many long row values concatenated")
        << QStringLiteral("[].concat([%1], %2)").arg(rows, endless);
}

void TestNCReportEvaluator::growthThroughElementsStops()
{
    QFETCH(QString, script);
    NCReportEvaluator evaluator;
    // 20 of them pass the bound of a million characters.
    evaluator.setRow({QStringLiteral("t")}, {QString(60000, QLatin1Char('t'))});
    QString result;
    // A line break parts the scripts the evaluator runs one after another.
    const QStringList scripts = script.split(QLatin1Char('\n'));
    for (int i = 0; i + 1 < scripts.size(); ++i)
        QVERIFY2(evaluator.evaluate(scripts.at(i), result), qPrintable(result));
    QVERIFY(!evaluator.evaluate(scripts.last(), result));
    QCOMPARE(result, elementsText);
}

void TestNCReportEvaluator::nativeCallsWithinTheBoundRun()
{
    NCReportEvaluator evaluator;
    QString result;
    // Every script starts the count again.
    for (int run = 0; run < 5; ++run) {
        QVERIFY2(evaluator.evaluate(QStringLiteral("Array(900000).join('').length + ' ' + "
                                                   "['a', '', 'b'].filter(function (s) { "
                                                   "return s != ''; }).join(', ')"),
                                    result),
                 qPrintable(result));
        QCOMPARE(result, QStringLiteral("0 a, b"));
    }
    QVERIFY(evaluator.evaluate(QStringLiteral("'1.5'.replace('.', ',') + [1, [2, 3]]"), result));
    QCOMPARE(result, QStringLiteral("1,51,2,3"));
    // Strings grown within the bound, each script counting afresh.
    for (int run = 0; run < 3; ++run) {
        QVERIFY2(evaluator.evaluate(QStringLiteral("var s = 'x', n = 0; for (var i = 0; i < 19; "
                                                   "++i) s += s; s == '' ? -1 : s.length"),
                                    result),
                 qPrintable(result));
        QCOMPARE(result, QString::number(1 << 19));
    }
    // So do properties, and strings joined within one statement.
    QVERIFY2(evaluator.evaluate(QStringLiteral("D.x = 'ab'; D.x += D.x, D.x += D.x; "
                                               "var a = [D.x]; a[0] += '!'; a[0] + ' ' + "
                                               "D.x.length"),
                                result),
             qPrintable(result));
    QCOMPARE(result, QStringLiteral("abababab! 8"));
    QVERIFY2(evaluator.evaluate(QStringLiteral("escape('a b') + encodeURIComponent('&')"), result),
             qPrintable(result));
    QCOMPARE(result, QStringLiteral("a%20b%26"));
    // Elements written through a computed index, and long row values
    // joined, within the bound: the sums the totals of a report need.
    evaluator.setRow({QStringLiteral("t")}, {QString(60000, QLatin1Char('t'))});
    QVERIFY2(evaluator.evaluate(QStringLiteral("var a = ['x']; for (var i = 0; i < 18; ++i) "
                                               "a[i + 1] = a[i] + a[i]; [D.t, D.t, D.t, D.t]"
                                               ".join('-').length + ' ' + a[18].length"),
                                result),
             qPrintable(result));
    QCOMPARE(result, QStringLiteral("240003 262144"));
}

KORVEL_TEST_MAIN(TestNCReportEvaluator)
#include "tst_ncreportevaluator.moc"
