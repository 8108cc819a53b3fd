/*
 * Checks TInstrumentKeyRange on objects built by hand, without a database. Tables drive the
 * parsing of range texts, the interval derived from a key, and the clef flags, while single tests
 * cover the written key and the compass checks. The tests share no state, since each makes its own
 * range and sets just the fields it needs, leaving the others at their defaults.
 */
#include "support/testregistry.h"
#include "theory/catalogues/instrumentkeyrange.h"

#include <QTest>

// A key range's compass texts, clefs and transposition.
class TestInstrumentKeyRange : public QObject
{
    Q_OBJECT

private slots:
    void rangeTexts_data();
    void rangeTexts();
    void transpositionFromTheKey_data();
    void transpositionFromTheKey();
    void clefs_data();
    void clefs();
    void writtenKeyLiesUpByTheTransposition();
    void compassFlags();
};

void TestInstrumentKeyRange::rangeTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("noteName");
    QTest::addColumn<int>("octave");
    QTest::addColumn<int>("midi");
    // The expected octave is the digit plus one, and the MIDI number is 12 times that octave plus
    // the semitone above C. "C4" gives 5 * 12 = 60, "F#5" gives 6 * 12 + 6 = 78, and "A0" gives 12
    // + 9 = 21.
    QTest::newRow("middle C") << "C4" << int(TNoteNameClass::nnC) << 5 << 60;
    QTest::newRow("F sharp above") << "F#5" << int(TNoteNameClass::nnFsh) << 6 << 78;
    QTest::newRow("B flat below middle C") << "Bb3" << int(TNoteNameClass::nnBfl) << 4 << 58;
    QTest::newRow("lowest piano key") << "A0" << int(TNoteNameClass::nnA) << 1 << 21;
    // Without a digit the octave falls back to 1, as if the text said 0. A midi of -1 tells the
    // test to skip the number, because there is no note to compute it from.
    QTest::newRow("empty") << "" << int(TNoteNameClass::nnNone) << 1 << -1;
    QTest::newRow("no note before the digit") << "H4" << int(TNoteNameClass::nnNone) << 5 << -1;
    QTest::newRow("no octave digit") << "Cx" << int(TNoteNameClass::nnC) << 1 << 12;
    // The sharp is not read as an accidental when no digit follows: the result is a plain C in
    // octave 1, so 12 and not 13.
    QTest::newRow("octave digit only after the note") << "C#" << int(TNoteNameClass::nnC) << 1 << 12;
    QTest::newRow("digit alone") << "7" << int(TNoteNameClass::nnNone) << 8 << -1;
}

void TestInstrumentKeyRange::rangeTexts()
{
    QFETCH(QString, text);
    QFETCH(int, noteName);
    QFETCH(int, octave);
    QFETCH(int, midi);
    const TPitch pitch = pitchFromRangeText(text);
    QCOMPARE(int(pitch.noteName), noteName);
    QCOMPARE(pitch.octave, octave);
    if (midi >= 0)
        QCOMPARE(pitch.midiNumber(), midi);

    // Feeds the same text through the regular upper end, so rangePitch and pitchRange must agree
    // with the direct parse, including for empty and malformed texts.
    TInstrumentKeyRange range;
    range.RANGE_REG_FINISH = text;
    QCOMPARE(range.rangePitch(false, false), pitch);
    QCOMPARE(range.pitchRange(false).top, pitch);
}

void TestInstrumentKeyRange::transpositionFromTheKey_data()
{
    QTest::addColumn<int>("accidentals");
    QTest::addColumn<bool>("sharps");
    QTest::addColumn<int>("interval");
    // The interval leads up from the key's tonic to C, so it is the distance from the sounding to
    // the written note. From B flat to C is a major second, from D up to C a minor seventh, and
    // from E flat a major sixth.
    QTest::newRow("C") << 0 << true << int(TIntervalNameClass::intUnison);
    QTest::newRow("B flat") << 2 << false << int(TIntervalNameClass::intMaj2);
    QTest::newRow("D") << 2 << true << int(TIntervalNameClass::intMin7);
    QTest::newRow("F") << 1 << false << int(TIntervalNameClass::intPer5);
    QTest::newRow("E flat") << 3 << false << int(TIntervalNameClass::intMaj6);
    QTest::newRow("A") << 3 << true << int(TIntervalNameClass::intMin3);
}

void TestInstrumentKeyRange::transpositionFromTheKey()
{
    QFETCH(int, accidentals);
    QFETCH(bool, sharps);
    QFETCH(int, interval);
    const TKey key(TTonalityClass::tonMajor, accidentals, sharps);
    QCOMPARE(int(TInstrumentKeyRange::transpositionOf(key)), interval);
}

void TestInstrumentKeyRange::clefs_data()
{
    QTest::addColumn<QString>("flags"); // T treble, A alto, E tenor, B bass
    QTest::addColumn<int>("primary");
    QTest::addColumn<int>("upper");
    QTest::addColumn<int>("lower");
    QTest::addColumn<bool>("readsTreble");
    QTest::newRow("bass only") << "B" << int(TClefTypeClass::ctBass) << int(TClefTypeClass::ctBass)
                               << int(TClefTypeClass::ctBass) << false;
    // With no flag set, the clefs fall back to treble, yet readsTreble stays false: the last
    // column reports the flag and not the clef returned.
    QTest::newRow("none") << "" << int(TClefTypeClass::ctTreble) << int(TClefTypeClass::ctTreble)
                          << int(TClefTypeClass::ctTreble) << false;
    QTest::newRow("alto and tenor") << "AE" << int(TClefTypeClass::ctAlto)
                                    << int(TClefTypeClass::ctAlto) << int(TClefTypeClass::ctTenor)
                                    << false;
    QTest::newRow("grand staff") << "TB" << int(TClefTypeClass::ctTreble)
                                 << int(TClefTypeClass::ctTreble) << int(TClefTypeClass::ctBass)
                                 << true;
    // Of three clefs, the pair keeps the outer two, treble and bass, and leaves the tenor out.
    QTest::newRow("cello") << "TEB" << int(TClefTypeClass::ctTreble)
                           << int(TClefTypeClass::ctTreble) << int(TClefTypeClass::ctBass) << true;
}

void TestInstrumentKeyRange::clefs()
{
    QFETCH(QString, flags);
    QFETCH(int, primary);
    QFETCH(int, upper);
    QFETCH(int, lower);
    QFETCH(bool, readsTreble);
    TInstrumentKeyRange range;
    range.CLEF_TREBLE = flags.contains(QLatin1Char('T'));
    range.CLEF_ALTO = flags.contains(QLatin1Char('A'));
    range.CLEF_TENOR = flags.contains(QLatin1Char('E'));
    range.CLEF_BASS = flags.contains(QLatin1Char('B'));
    QCOMPARE(int(range.defaultClef()), primary);
    // Both start as ctNone, so a clefPair that left one unset would fail the comparisons below.
    TClefTypeClass::Type upperClef = TClefTypeClass::ctNone;
    TClefTypeClass::Type lowerClef = TClefTypeClass::ctNone;
    QCOMPARE(range.clefPair(upperClef, lowerClef), readsTreble);
    QCOMPARE(int(upperClef), upper);
    QCOMPARE(int(lowerClef), lower);
    QCOMPARE(range.clefs().count(), flags.size());
    // The draw is random, so the test can check only that the clef belongs to the set. With an
    // empty set it must be ctNone, even though defaultClef then answers treble.
    const TClefTypeClass::Type drawn = range.randomClef();
    QVERIFY(flags.isEmpty() ? drawn == TClefTypeClass::ctNone : range.clefs().contains(drawn));
}

void TestInstrumentKeyRange::writtenKeyLiesUpByTheTransposition()
{
    TInstrumentKeyRange clarinet;
    clarinet.key = TKey(TTonalityClass::tonMajor, 2, false);
    // B flat major gives a major second. Raising the concert tonic E flat by that interval gives
    // F, and the major tonality must be carried over unchanged.
    clarinet.transposition = TInstrumentKeyRange::transpositionOf(clarinet.key);
    // Concert E flat major is written in F major for the B flat clarinet.
    const TKey written = clarinet.writtenKey(TKey(TTonalityClass::tonMajor, 3, false));
    QCOMPARE(written.tonicNoteName(), TNoteNameClass::nnF);
    QCOMPARE(written.keyTonality, TTonalityClass::tonMajor);
}

void TestInstrumentKeyRange::compassFlags()
{
    TInstrumentKeyRange range;
    // A new range has four empty texts: it is incomplete, yet its professional and regular
    // compasses count as the same. Callers should not take sameRanges as a sign that a compass
    // exists.
    QVERIFY(!range.hasAllRanges());
    QVERIFY(range.sameRanges());
    range.RANGE_PRO_START = QStringLiteral("E3");
    range.RANGE_PRO_FINISH = QStringLiteral("C6");
    range.RANGE_REG_START = QStringLiteral("E3");
    QVERIFY(!range.hasAllRanges());
    range.RANGE_REG_FINISH = QStringLiteral("Bb5");
    QVERIFY(range.hasAllRanges());
    // Both compasses start at E3 and differ only at the top, C6 against B flat 5, so one differing
    // end is enough.
    QVERIFY(!range.sameRanges());
    // E3 is 4 * 12 + 4 = 52 and B flat 5 is 6 * 12 + 10 = 82.
    QCOMPARE(range.rangeMidiNumber(true, true), 52);
    QCOMPARE(range.rangeMidiNumber(false, false), 82);
}

KORVEL_TEST_GUILESS_MAIN(TestInstrumentKeyRange)
#include "tst_instrumentkeyrange.moc"
