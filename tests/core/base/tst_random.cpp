/*
 * Checks the random helpers, then a duration log and a named log category. init() seeds the
 * generator before each test, which makes the statistical tests repeatable. Draws are judged by
 * range, by content or by rough frequency, not by exact values, so another generator could pass as
 * well. The log test swaps in its own message handler and collects the output in a global list.
 */
#include "core/base/namedlogcategory.h"
#include "core/base/random.h"
#include "core/base/scopeddurationlog.h"
#include "support/testregistry.h"

#include <QRegularExpression>
#include <QRegularExpressionMatch>
#include <QSet>
#include <QTest>
#include <QThread>

#include <memory>

// The category name is repeated in the filter rule and in the expected line of
// scopedDurationLog(), so all three change together.
Q_LOGGING_CATEGORY(lcTestTiming, "test.timing")

class TestRandom : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void seedRepeatsTheDraws();
    void seedBelongsToTheCallingThread();
    void randomIntEdges();
    void randomBetweenBothEnds();
    void randomPercentLimits();
    void weightedIndex_data();
    void weightedIndex();
    void weightedIndexFollowsWeights();
    void drawPermutation();
    void drawRoundsDoNotRepeatAcrossRefill_data();
    void drawRoundsDoNotRepeatAcrossRefill();
    void drawSingleValueRepeats();
    void drawEmptyList();
    void scopedDurationLog();
    void namedLogCategory();
};

void TestRandom::init()
{
    seedRandom(12345);
}

namespace {

// With about a million possible values per draw, two different seeds are very unlikely to give the
// same twenty numbers.
QList<int> drawTwenty()
{
    QList<int> drawn;
    for (int i = 0; i < 20; ++i)
        drawn.append(randomBetween(0, 1000000));
    return drawn;
}

} // namespace

void TestRandom::seedRepeatsTheDraws()
{
    seedRandom(2024);
    const QList<int> first = drawTwenty();
    seedRandom(2024);
    QCOMPARE(drawTwenty(), first);
    seedRandom(2025);
    QVERIFY(drawTwenty() != first);
}

void TestRandom::seedBelongsToTheCallingThread()
{
    seedRandom(77);
    const QList<int> expected = drawTwenty();

    // The first twenty draws moved the generator on, so it is seeded again. The other thread then
    // seeds and draws in between; with a shared generator the next comparison would fail.
    seedRandom(77);
    QList<int> otherThread;
    const std::unique_ptr<QThread> thread(QThread::create([&otherThread] {
        seedRandom(5);
        otherThread = drawTwenty();
    }));
    thread->start();
    // The list filled by the thread may be read only after it has finished.
    QVERIFY(thread->wait(10000));

    QCOMPARE(drawTwenty(), expected);
    seedRandom(5);
    QCOMPARE(drawTwenty(), otherThread);
}

void TestRandom::randomIntEdges()
{
    for (int i = 0; i < 100; ++i) {
        QCOMPARE(randomInt(1), 0);
        // The bound itself is excluded, so 1 leaves 0 as the sole result. A bound of 0 gives 0 too
        // instead of failing.
        QCOMPARE(randomInt(0), 0);
        const int r = randomInt(7);
        QVERIFY(r >= 0 && r < 7);
    }
}

void TestRandom::randomBetweenBothEnds()
{
    QSet<int> seen;
    for (int i = 0; i < 400; ++i) {
        // Swapped ends are accepted and both ends can be drawn. In 400 draws from four values,
        // missing one is practically impossible.
        const int r = randomBetween(5, 2);
        QVERIFY(r >= 2 && r <= 5);
        seen.insert(r);
    }
    QCOMPARE(seen, QSet<int>({2, 3, 4, 5}));
    QCOMPARE(randomBetween(3, 3), 3);
    // The full range holds 2^32 values, more than an int can count; the expected answer is then
    // the lower end.
    QCOMPARE(randomBetween(INT_MIN, INT_MAX), INT_MIN);
    const int r = randomBetween(-10, -8);
    QVERIFY(r >= -10 && r <= -8);
}

void TestRandom::randomPercentLimits()
{
    // Percentages at or beyond 0 and 100 leave nothing to chance.
    for (int i = 0; i < 200; ++i) {
        QVERIFY(!randomPercent(0));
        QVERIFY(!randomPercent(-5));
        QVERIFY(randomPercent(100));
        QVERIFY(randomPercent(250));
    }
    int trues = 0;
    for (int i = 0; i < 1000; ++i)
        trues += randomBool() ? 1 : 0;
    // About 500 are expected; the margin of 100 is more than six standard deviations.
    QVERIFY(trues > 400 && trues < 600);
}

void TestRandom::weightedIndex_data()
{
    QTest::addColumn<QList<int>>("weights");
    QTest::addColumn<QList<int>>("allowed");
    QTest::newRow("0,5") << QList<int>({0, 5}) << QList<int>({1});
    // When the weights add up to 0, the first index is chosen. A negative weight or an empty list
    // gives -1, which callers must check before indexing.
    QTest::newRow("0,0") << QList<int>({0, 0}) << QList<int>({0});
    QTest::newRow("3,-1") << QList<int>({3, -1}) << QList<int>({-1});
    QTest::newRow("empty") << QList<int>() << QList<int>({-1});
    // An index of weight 0 is not drawn while others have weight.
    QTest::newRow("5,0,5") << QList<int>({5, 0, 5}) << QList<int>({0, 2});
}

void TestRandom::weightedIndex()
{
    QFETCH(QList<int>, weights);
    QFETCH(QList<int>, allowed);
    for (int i = 0; i < 200; ++i)
        QVERIFY(allowed.contains(randomWeightedIndex(weights)));
}

void TestRandom::weightedIndexFollowsWeights()
{
    QVector<int> counts(4);
    // The weights add up to 100, so 10000 draws should give about 5000, 3000, 1000 and 1000.
    const QList<int> weights{50, 30, 10, 10};
    for (int i = 0; i < 10000; ++i)
        ++counts[randomWeightedIndex(weights)];
    QVERIFY2(counts[0] > 4500 && counts[0] < 5500, qPrintable(QString::number(counts[0])));
    QVERIFY(counts[1] > 2500 && counts[1] < 3500);
    QVERIFY(counts[2] > 700 && counts[2] < 1300);
}

void TestRandom::drawPermutation()
{
    for (int i = 0; i < 50; ++i) {
        QList<int> drawn = randomDraw({1, 2, 3}, 3);
        // The order is random, so the values are sorted before they are compared.
        std::sort(drawn.begin(), drawn.end());
        QCOMPARE(drawn, QList<int>({1, 2, 3}));
    }
    QVERIFY(randomDraw({1, 2, 3}, 0).isEmpty());
    QCOMPARE(randomDraw({1, 2, 3}, 2).size(), 2);
}

void TestRandom::drawRoundsDoNotRepeatAcrossRefill_data()
{
    QTest::addColumn<QList<int>>("values");

    QTest::newRow("positive") << QList<int>{1, 2, 3};
    // Indices counted from 0, and any other value, are values like the rest.
    QTest::newRow("holding 0") << QList<int>{0, 1, 2};
    QTest::newRow("negative") << QList<int>{-2, -1, 7};
}

void TestRandom::drawRoundsDoNotRepeatAcrossRefill()
{
    QFETCH(QList<int>, values);

    for (int i = 0; i < 200; ++i) {
        // Seven draws from three values make two full rounds and one extra draw: positions 0 to 2,
        // 3 to 5, and 6. The rows must list their values in ascending order, since the sorted
        // rounds are compared with them directly.
        const QList<int> drawn = randomDraw(values, 7);
        QCOMPARE(drawn.size(), 7);
        QList<int> first = drawn.mid(0, 3), second = drawn.mid(3, 3);
        std::sort(first.begin(), first.end());
        std::sort(second.begin(), second.end());
        QCOMPARE(first, values);
        QCOMPARE(second, values);
        QVERIFY(values.contains(drawn.last()));
        // This also covers the seams between rounds, such as positions 2 and 3, where a fresh
        // shuffle could start with the value just drawn.
        for (int k = 1; k < drawn.size(); ++k)
            QVERIFY2(drawn.at(k) != drawn.at(k - 1), "no value twice in a row");
    }
}

void TestRandom::drawSingleValueRepeats()
{
    // With one value a repeat cannot be avoided, so the rule against repeats gives way.
    QCOMPARE(randomDraw({9}, 3), QList<int>({9, 9, 9}));
}

void TestRandom::drawEmptyList()
{
    QVERIFY(randomDraw({}, 3).isEmpty());
    QVERIFY(randomDraw({}, 0).isEmpty());
}

// A Qt message handler is a plain function without captures, so it needs a global place for its
// results.
static QStringList g_messages;

static void collect(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    g_messages.append(QString::fromLatin1(context.category) + QLatin1Char('|') + message);
}

void TestRandom::scopedDurationLog()
{
    QLoggingCategory::setFilterRules(QStringLiteral("test.timing.info=true\nquiet.info=false"));
    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    {
        // The line is written when the inner block ends, so the sleep falls within the measured
        // time.
        TScopedDurationLog log(QStringLiteral("topic manager load"), &lcTestTiming());
        QThread::msleep(5);
    }
    { TScopedDurationLog off(QStringLiteral("disabled"), &lcTestTiming(), false); }
    {
        // Declared before the log that points to it, so it is destroyed after it. Its info level
        // is switched off by the rule above, so no line appears.
        QLoggingCategory quiet("quiet");
        TScopedDurationLog silent(QStringLiteral("silent"), &quiet);
    }
    // Restored before the checks, because a failing check returns early and would leave the
    // collector installed.
    qInstallMessageHandler(previous);

    QCOMPARE(g_messages.size(), 1);
    const QRegularExpression line(QStringLiteral("^test\\.timing\\|topic manager load duration: (\\d+) ms$"));
    const QRegularExpressionMatch match = line.match(g_messages.first());
    QVERIFY2(match.hasMatch(), qPrintable(g_messages.first()));
    QVERIFY(match.captured(1).toInt() >= 5);
    QVERIFY(currentThreadId() != 0);
}

void TestRandom::namedLogCategory()
{
    const TNamedLogCategory named(QStringLiteral("topic manager load"), &lcTestTiming());
    QCOMPARE(named.name(), QStringLiteral("topic manager load"));
    QCOMPARE(QByteArray(named.category().categoryName()), QByteArray("test.timing"));
    // -1 stands for a value that was not given.
    QCOMPARE(named.value(), -1);
    const TNamedLogCategory plain(QStringLiteral("x"));
    // Without a category, Qt's default one is used.
    QCOMPARE(QByteArray(plain.category().categoryName()), QByteArray("default"));
}

KORVEL_TEST_GUILESS_MAIN(TestRandom)
#include "tst_random.moc"
