/*
 * Checks which note values a time signature offers and which value completes another one. The
 * tests share the table that initTestCase() loads from the seed database. timeSigDurations() fills
 * a list, and constructing a TBeatPositions on that list then writes companions back into it as
 * indexes. Reordering or filtering the list after that step would make the indexes point at other
 * values.
 */
#include "core/base/taskresult.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/beatpositions.h"
#include "theory/timesigdata.h"

#include <QTest>

// The candidate note values of the time signatures and the companions that
// complete a value's beat, group or bar, on the seed database's groupings.
class TestBeatPositions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void candidates_data();
    void candidates();
    void indexOfLengthSkipsRests();
    void companions_data();
    void companions();
    void restsAreNeverCompanions();
    void groupingsThatDoNotParse();
    void valuesWithoutLengthAreLeftAlone();
};

namespace {

using T = TTimeSigClass;

// "4", "4." and "r4" for a crotchet, a dotted crotchet and a crotchet rest.
QString codesOf(const QList<TDuration> &durations)
{
    QStringList codes;
    for (const TDuration &d : durations) {
        codes << (d.rest ? QStringLiteral("r") : QString()) + QString::number(d.duration)
                     + QString(d.dotted, QLatin1Char('.'));
    }
    return codes.join(QLatin1Char(' '));
}

// An index of -1 means that the value has no companion. Reading the indexes in list order lets one
// comparison cover every entry.
QList<int> companionsOf(const QList<TDuration> &durations)
{
    QList<int> indexes;
    for (const TDuration &d : durations)
        indexes << d.companionIndex;
    return indexes;
}

// Allows values that fill the bar and passes 2 for the dots. For 4/4, entries 0 to 5 are then the
// plain values and 6 to 9 the dotted ones; with rests, the same ten values follow as entries 10 to
// 19.
QList<TDuration> chooserList(T::Type timeSig, bool withRests = false)
{
    QList<TDuration> durations;
    timeSigDurations(durations, timeSig, withRests, true, 2);
    return durations;
}

} // namespace

void TestBeatPositions::initTestCase()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, seed.database()), qPrintable(result.fullText()));
}

// The expected order is plain values from long to short, then dotted ones, then the same sequence
// as rests. Passing 2 for the dots still lists no double-dotted value in these rows.
void TestBeatPositions::candidates_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<bool>("withRests");
    QTest::addColumn<bool>("fillBar");
    QTest::addColumn<int>("dots");
    QTest::addColumn<QString>("codes");
    QTest::newRow("4/4 chooser") << int(T::ts44) << false << true << 2
                                 << "1 2 4 8 16 32 2. 4. 8. 16.";
    QTest::newRow("4/4 editor") << int(T::ts44) << false << false << 2
                                << "2 4 8 16 32 2. 4. 8. 16.";
    QTest::newRow("cut common without dots") << int(T::tsCC) << false << true << 0
                                             << "1 2 4 8 16 32";
    // Three minims last 3/2 of a whole note, so the dotted whole (1 + 1/2) fills the bar. In the
    // next rows the dotted breve (2 + 1) fills 6/2 and the plain breve fills 4/2.
    QTest::newRow("3/2 dotted whole fills") << int(T::ts32) << false << true << 1
                                            << "1 2 4 8 16 32 1. 2. 4. 8. 16.";
    QTest::newRow("6/2 dotted breve fills") << int(T::ts62) << false << true << 1
                                            << "1 2 4 8 16 32 5. 1. 2. 4. 8. 16.";
    QTest::newRow("4/2 breve fills") << int(T::ts42) << false << true << 0
                                     << "5 1 2 4 8 16 32";
    QTest::newRow("2/4 editor") << int(T::ts24) << false << false << 1 << "4 8 16 32 4. 8. 16.";
    QTest::newRow("3/8 with rests") << int(T::ts38) << true << true << 1
                                    << "4 8 16 32 4. 8. 16. r4 r8 r16 r32 r4. r8. r16.";
    QTest::newRow("12/8") << int(T::ts128) << false << false << 1
                          << "4 8 16 32 1. 2. 4. 8. 16.";
    // These three signatures offer no values even with both flags on, and the list must come back
    // empty.
    QTest::newRow("5/16") << int(T::ts516) << true << true << 2 << "";
    QTest::newRow("9/4") << int(T::ts94) << true << true << 2 << "";
    QTest::newRow("mixed") << int(T::tsMixed) << true << true << 2 << "";
}

void TestBeatPositions::candidates()
{
    QFETCH(int, timeSig);
    QFETCH(bool, withRests);
    QFETCH(bool, fillBar);
    QFETCH(int, dots);
    QFETCH(QString, codes);
    // A 64th is in no expected list, so it would show up if the call appended instead of
    // replacing.
    QList<TDuration> durations{TDuration(64)};
    timeSigDurations(durations, T::Type(timeSig), withRests, fillBar, dots);
    QCOMPARE(codesOf(durations), codes);
    // Filling the list leaves every companion at -1; only TBeatPositions sets them.
    QCOMPARE(companionsOf(durations), QVector<int>(durations.size(), -1).toList());
}

void TestBeatPositions::indexOfLengthSkipsRests()
{
    // The quaver rest at index 0 also lasts 0.125 but is passed over for the note at index 2. A
    // dotted semiquaver is 1/16 + 1/32 = 0.09375. These lengths are exact in binary, so float
    // rounding does not blur the match.
    const QList<TDuration> durations{TDuration(8, 0, true), TDuration(16, 1), TDuration(8)};
    QCOMPARE(indexOfLength(durations, 0.125f), 2);
    QCOMPARE(indexOfLength(durations, 0.09375f), 1);
    QCOMPARE(indexOfLength(durations, 0.25f), -1);
}

// In 4/4, entry 7 is the dotted crotchet and gets 3, the quaver, because 3/8 + 1/8 is a half bar.
// A value may be its own companion: in 3/4 the dotted crotchet at index 6 gets 6, since two of
// them fill the bar.
void TestBeatPositions::companions_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<QString>("grouping");
    QTest::addColumn<QString>("codes");
    QTest::addColumn<QList<int>>("companions");
    // The dotted minim completes the bar with a crotchet, the dotted
    // crotchet its two-beat group with a quaver, the dotted quaver its beat
    // with a semiquaver and the dotted semiquaver its half beat.
    QTest::newRow("4/4 in halves") << int(T::ts44) << "2,2" << "1 2 4 8 16 32 2. 4. 8. 16."
                                   << QList<int>{-1, -1, -1, -1, -1, -1, 2, 3, 4, 5};
    QTest::newRow("4/4 default") << int(T::ts44) << "S" << "1 2 4 8 16 32 2. 4. 8. 16."
                                 << QList<int>{-1, -1, -1, -1, -1, -1, 2, 3, 4, 5};
    // The dotted minim fills a 3/4 bar; the minim needs a crotchet.
    QTest::newRow("3/4 in beats") << int(T::ts34) << "1,1,1" << "2 4 8 16 32 2. 4. 8. 16."
                                  << QList<int>{1, -1, -1, -1, -1, -1, 6, 3, 4};
    // A crotchet needs a quaver to fill its dotted-crotchet group, a dotted
    // quaver a semiquaver to make up two quavers.
    QTest::newRow("6/8 in dotted crotchets") << int(T::ts68) << "S" << "4 8 16 32 2. 4. 8. 16."
                                             << QList<int>{1, -1, -1, -1, -1, -1, 2, 3};
}

void TestBeatPositions::companions()
{
    QFETCH(int, timeSig);
    QFETCH(QString, grouping);
    QFETCH(QString, codes);
    QFETCH(QList<int>, companions);
    QList<TDuration> durations = chooserList(T::Type(timeSig));
    QCOMPARE(codesOf(durations), codes);
    // The constructor writes into the list it is given, so the codes are compared before it and
    // the companions after it.
    const TBeatPositions positions(durations, T::Type(timeSig), grouping);
    QCOMPARE(companionsOf(durations), companions);
    QCOMPARE(positions.beatType, TTimeSigData::timeSigItem(timeSig).beatType);
}

void TestBeatPositions::restsAreNeverCompanions()
{
    QList<TDuration> durations = chooserList(T::ts44, true);
    QCOMPARE(durations.size(), 20);
    TBeatPositions(durations, T::ts44, QStringLiteral("S"));
    // Rests can have companions but cannot be one: entries 16 to 19, the dotted rests, point at
    // the notes 2 to 5, just as the dotted notes do.
    QCOMPARE(companionsOf(durations),
             QList<int>({-1, -1, -1, -1, -1, -1, 2, 3, 4, 5, -1, -1, -1, -1, -1, -1, 2, 3, 4, 5}));

    // Without notes in the list nothing qualifies as a companion, so the dotted rests end at -1.
    QList<TDuration> rests = durations.mid(10);
    TBeatPositions(rests, T::ts44, QStringLiteral("S"));
    QCOMPARE(companionsOf(rests), QVector<int>(10, -1).toList());
}

// A grouping keeps the groups read before a fault; without any groups every
// value that reaches the group test is looked up.
void TestBeatPositions::groupingsThatDoNotParse()
{
    QList<TDuration> durations = chooserList(T::ts44);
    // The marker 99 tells an entry that was never written from one that was looked up without
    // success and set to -1.
    for (TDuration &d : durations)
        d.companionIndex = 99;
    QList<TDuration> broken = durations;
    TBeatPositions(durations, T::ts44, QStringLiteral("2,2"));
    TBeatPositions(broken, T::ts44, QStringLiteral("2,x"));
    QCOMPARE(companionsOf(broken), companionsOf(durations));
    // The six plain values keep 99, so with groups of two beats they are not looked up at all.
    QCOMPARE(companionsOf(durations), QList<int>({99, 99, 99, 99, 99, 99, 2, 3, 4, 5}));

    QList<TDuration> ungrouped = chooserList(T::ts44);
    for (TDuration &d : ungrouped)
        d.companionIndex = 99;
    const TBeatPositions positions(ungrouped, T::ts44, QString());
    QCOMPARE(positions.groupCount, 0);
    // No 99 is left, so every entry was written. The demisemiquaver at index 5 is paired with
    // itself, as 1/32 + 1/32 makes a semiquaver, while the dotted minim and dotted crotchet find
    // nothing.
    QCOMPARE(companionsOf(ungrouped), QList<int>({-1, -1, -1, -1, -1, 5, -1, -1, 4, 5}));
}

// A value of no length would make the divisor tests count for ever.
void TestBeatPositions::valuesWithoutLengthAreLeftAlone()
{
    QList<TDuration> durations{TDuration(0), TDuration(4, 1), TDuration(-8), TDuration(8)};
    TBeatPositions(durations, T::ts44, QStringLiteral("S"));
    // The dotted crotchet still finds the quaver at index 3, although entries of zero and negative
    // length stand before it.
    QCOMPARE(companionsOf(durations), QList<int>({-1, 3, -1, -1}));
}

KORVEL_TEST_GUILESS_MAIN(TestBeatPositions)
#include "tst_beatpositions.moc"
