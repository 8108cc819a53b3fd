/*
 * Tests the search for the named range of a tempo and the default tempo of a time signature. The
 * catalogue is static, so what one test loads stays in force for those after it, and the check of
 * the unloaded state comes first. The tests of the ranges then load from seed databases of their
 * own, one of them with an added range that overlaps another.
 */
#include "core/base/taskresult.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/temporange.h"
#include "theory/timesigdata.h"

#include <QTest>

// Named tempo ranges as the time-signature catalogue reads them from the
// seed database, and the default tempo of a time signature.
class TestTempoRange : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slots in the order of their declaration. This one has to stay ahead of the
    // first load, or the empty choices and the result 0 for tempo 90 would no longer hold.
    void builtInRangeBeforeLoading();
    void seedRanges();
    void rangeOfATempo_data();
    void rangeOfATempo();
    void higherSequenceWinsWhereRangesOverlap();
    void defaultTempo_data();
    void defaultTempo();
};

void TestTempoRange::builtInRangeBeforeLoading()
{
    const TTempoRange &range = TTimeSigData::builtInTempoRange();
    QCOMPARE(range.tempoRangeNum, 11);
    QCOMPARE(range.sequence, 11);
    QCOMPARE(range.text(), QStringLiteral("Moderato 86-97"));
    // The built-in range covers 90 but is not among the ranges searched, so the answer is 0, which
    // stands for no range.
    QCOMPARE(TTimeSigData::tempoRangeOf(90), 0);
    QCOMPARE(TTimeSigData::tempoRangeName(11), QString());
    QVERIFY(TTimeSigData::tempoRangeChoices().isEmpty());
}

void TestTempoRange::seedRanges()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, seed.database()), qPrintable(result.fullText()));

    // Highest sequence first.
    const QList<TTempoRange> &ranges = TTimeSigData::tempoRanges();
    QCOMPARE(ranges.size(), 17);
    QCOMPARE(ranges.first().name, QStringLiteral("Prestissimo"));
    QCOMPARE(ranges.last().untranslatedName, QStringLiteral("Larghissimo"));
    QCOMPARE(TTimeSigData::tempoRangeName(11), QStringLiteral("Moderato"));
    QCOMPARE(TTimeSigData::tempoRangeName(99), QString());
    const TIntTextList choices = TTimeSigData::tempoRangeChoices();
    // The choices follow the order of the ranges, highest sequence first, so number 17 leads the
    // list.
    QCOMPARE(choices.first(), TIntText(17, QStringLiteral("Prestissimo")));
    const TIntTextList withBpm = TTimeSigData::tempoRangeChoicesWithBpm();
    QCOMPARE(withBpm.nameOf(11), QStringLiteral("Moderato 86-97"));
    QCOMPARE(withBpm.numbers(), choices.numbers());
}

void TestTempoRange::rangeOfATempo_data()
{
    QTest::addColumn<int>("bpm");
    QTest::addColumn<int>("range");
    QTest::newRow("Moderato") << 90 << 11;
    // 97 is the upper limit of Moderato, 86-97, and has to count as inside.
    QTest::newRow("both ends belong") << 97 << 11;
    // The walking pace, also the default tempo of simple-time levels.
    QTest::newRow("Andante") << 80 << 8;
    QTest::newRow("slowest") << 10 << 1;
    // Every tempo that playback allows (20 to 360) has a name.
    QTest::newRow("slowest playable") << 20 << 1;
    QTest::newRow("fastest playable") << 360 << 17;
    // 10 and 360 still have a range, while 9 and 361 do not and give 0.
    QTest::newRow("below every range") << 9 << 0;
    QTest::newRow("above every range") << 361 << 0;
}

void TestTempoRange::rangeOfATempo()
{
    QFETCH(int, bpm);
    QFETCH(int, range);
    SeedDatabase seed;
    TTaskResult result;
    QVERIFY(TTimeSigData::load(result, seed.database()));
    QCOMPARE(TTimeSigData::tempoRangeOf(bpm), range);
}

void TestTempoRange::higherSequenceWinsWhereRangesOverlap()
{
    SeedDatabase seed;
    QCOMPARE(seed.exec(QStringLiteral(
                 "INSERT INTO c_tempo_range (tempo_range_num, tempo_range_name, "
                 "tempo_range_sequence, tempo_range_from, tempo_range_to) VALUES "
                 "(18, 'Tempo di marcia', 30, 84, 92)")),
             QString());
    TTaskResult result;
    QVERIFY(TTimeSigData::load(result, seed.database()));
    // 90 lies both in the added range, 84-92, and in Moderato, 86-97; sequence 30 beats 11. At 93
    // the added range has ended and Moderato applies again.
    QCOMPARE(TTimeSigData::tempoRangeOf(90), 18);
    QCOMPARE(TTimeSigData::tempoRangeOf(93), 11);
    QCOMPARE(TTimeSigData::tempoRanges().first().text(), QStringLiteral("Tempo di marcia 84-92"));
}

void TestTempoRange::defaultTempo_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("shortest");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("tempo");
    QTest::addColumn<int>("notesPerMinute");
    using T = TTimeSigClass;
    // 280 notes a minute with six semiquavers to the dotted crotchet make 46.67, and the expected
    // tempo is 47.
    QTest::newRow("6/8 semiquavers") << int(T::ts68) << 16 << true << 47 << 280;
    QTest::newRow("3/4 crotchets") << int(T::ts34) << 4 << true << 80 << 160;
    // 300 notes a minute with sixteen demisemiquavers to the minim make 18.75, yet the tempo is
    // 18, so rounding the quotient does not reproduce every row.
    QTest::newRow("2/2 demisemiquavers") << int(T::ts22) << 32 << true << 18 << 300;
    QTest::newRow("6/4 breves") << int(T::ts64) << 5 << true << 27 << 160;
    QTest::newRow("7/8 none") << int(T::ts78) << 0 << true << 160 << 160;
    QTest::newRow("12/8 triplet halves") << int(T::ts128) << 3 << true << 53 << 160;
    QTest::newRow("7/4 quavers") << int(T::ts74) << 8 << true << 80 << 160;
    // A lookup that fails can still set the notes per minute: the shortest note alone gives 160,
    // while the tempo keeps its -1.
    QTest::newRow("C has none") << int(T::tsC) << 8 << false << -1 << 160;
    QTest::newRow("5/16 has none") << int(T::ts516) << 16 << false << -1 << 280;
    // With 64 or 12 as the shortest note nothing is written, so both outputs keep the -1 they
    // start with.
    QTest::newRow("sixty-fourths") << int(T::ts44) << 64 << false << -1 << -1;
    QTest::newRow("triplet eighths") << int(T::ts44) << 12 << false << -1 << -1;
}

void TestTempoRange::defaultTempo()
{
    QFETCH(int, code);
    QFETCH(int, shortest);
    QFETCH(bool, found);
    QFETCH(int, tempo);
    QFETCH(int, notesPerMinute);
    int outTempo = -1;
    int outNotes = -1;
    QCOMPARE(TTimeSigData::defaultTempo(code, shortest, outTempo, outNotes), found);
    QCOMPARE(outTempo, tempo);
    QCOMPARE(outNotes, notesPerMinute);

    // A level's range starts with both ends there, untouched when none.
    int from = -1;
    int to = -1;
    QCOMPARE(TTimeSigData::defaultTempoRange(code, shortest, from, to), found);
    QCOMPARE(from, tempo);
    QCOMPARE(to, tempo);
}

KORVEL_TEST_GUILESS_MAIN(TestTempoRange)
#include "tst_temporange.moc"
