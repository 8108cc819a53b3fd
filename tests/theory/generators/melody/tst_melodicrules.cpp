/*
 * Runs a table of short pitch sequences through checkMelodicRules() and compares the number of the
 * first rule broken, where 0 means none. Each row gives a tonality, a largest interval and two or
 * three pitches as text; the test writes the earlier ones into a small bar and passes the last as
 * a candidate that isn't part of the melody. Many rows differ from a neighbour in one pitch or in
 * the tonality, so a change to a rule, or to the order in which rules are tried, shows up as
 * another number.
 */
#include "core/base/taskresult.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/generators/melody/melodicrules.h"
#include "theory/generators/melody/melody.h"
#include "theory/timesigdata.h"

#include <QTest>

namespace {

// A pitch as a degree text: "-7" in octave 4, "1" in 5, "+1" in 6.
TMel_ScaDeg pitch(const QString &text, int tonality)
{
    int octave = 5;
    QString digits = text;
    if (text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-'))) {
        octave = text.startsWith(QLatin1Char('+')) ? 6 : 4;
        digits = text.mid(1);
    }
    const int degree = digits.toInt();
    // The accidental follows from the tonality, so "6" is A in C major but A flat in C harmonic
    // minor, and the rows needn't spell it.
    return TMel_ScaDeg(degree, TMel_ScaDeg::accidentalFor(tonality, degree), octave);
}

TKey generationKey(int tonality)
{
    return TKey::fromTonic(TTonalityClass::Type(tonality), TNoteNameClass::nnC);
}

} // namespace

// The melodic rules on two or three pitches in C: the rule found first for
// a candidate after the previous note and the one before it.
class TestMelodicRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstBrokenRule_data();
    void firstBrokenRule();
    void missingPitchesBreakNothing();
};

void TestMelodicRules::initTestCase()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, seed.database()), qPrintable(result.fullText()));
}

void TestMelodicRules::firstBrokenRule_data()
{
    QTest::addColumn<int>("tonality");
    QTest::addColumn<int>("maxInterval");
    // Empty when the previous note is the first.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("prev");
    QTest::addColumn<QString>("cand");
    QTest::addColumn<int>("rule");

    const int major = TTonalityClass::tonMajor;
    const int harmonic = TTonalityClass::tonHarmonicMinor;
    const int melodic = TTonalityClass::tonMelodicMinor;
    const int dorian = TTonalityClass::tonDorian;
    const int fifth = TIntervalNameClass::intPer5;
    const int octave = TIntervalNameClass::intPer8;
    const int unset = TIntervalNameClass::intNone;

    // A fourth up, G to C, may go on or turn back; the fifth in the rows after these two is what
    // calls for a recovery.
    QTest::newRow("G up to C, a third on") << major << fifth << "-5" << "1" << "3" << 0;
    QTest::newRow("G up to C, a fourth back") << major << fifth << "-5" << "1" << "-5" << 0;
    QTest::newRow("C up to G, on to A") << major << octave << "1" << "5" << "6" << 14;
    QTest::newRow("C up to G, back to F") << major << octave << "1" << "5" << "4" << 0;
    // Turning back isn't enough after the leap: an octave down breaks the same rule as going on
    // upwards, while the step back to F in the row above passes.
    QTest::newRow("C up to G, back an octave") << major << octave << "1" << "5" << "-5" << 14;
    // The largest interval is set to the augmented fourth itself, so the 6 semitones are within
    // the limit and the result comes from the rule on F and B.
    QTest::newRow("F up to B") << major << int(TIntervalNameClass::intAug4) << "" << "4" << "7"
                               << 6;
    QTest::newRow("F up to B after D") << major << fifth << "2" << "4" << "7" << 6;
    QTest::newRow("B down to F") << major << fifth << "" << "7" << "4" << 10;
    QTest::newRow("B to E") << major << fifth << "" << "7" << "3" << 12;
    QTest::newRow("E up to B") << major << fifth << "" << "3" << "7" << 5;
    QTest::newRow("B down to C") << major << octave << "" << "7" << "1" << 9;
    // After the leap from B to F the third note decides: E, a step down, is accepted and G isn't.
    QTest::newRow("B up to F, then E") << major << fifth << "-7" << "4" << "3" << 0;
    QTest::newRow("B up to F, then G") << major << fifth << "-7" << "4" << "5" << 21;
    QTest::newRow("F down to B, then C") << major << fifth << "4" << "-7" << "1" << 0;
    QTest::newRow("F down to B, then A") << major << fifth << "4" << "-7" << "-6" << 18;
    QTest::newRow("two fifths up, minor") << harmonic << octave << "-1" << "-5" << "2" << 15;
    // Two leaps the same way are judged by their sum: 4 and 5 semitones, 9 in all, pass, while the
    // two fourths in the next row make 10 and fail.
    QTest::newRow("a third and a fourth up") << major << octave << "1" << "3" << "6" << 0;
    QTest::newRow("a fourth and a fourth up") << major << octave << "-5" << "1" << "4" << 15;
    QTest::newRow("repeat after another note") << major << fifth << "3" << "5" << "5" << 0;
    // The same three pitches break a rule in major and harmonic minor but not in melodic minor or
    // dorian, so this rule depends on the tonality.
    QTest::newRow("third repeat, major") << major << fifth << "5" << "5" << "5" << 15;
    QTest::newRow("third repeat, harmonic minor") << harmonic << fifth << "5" << "5" << "5" << 15;
    QTest::newRow("third repeat, melodic minor") << melodic << fifth << "5" << "5" << "5" << 0;
    QTest::newRow("third repeat, dorian") << dorian << fifth << "5" << "5" << "5" << 0;
    // An unset largest interval means no limit, so even an octave leap passes.
    QTest::newRow("no largest interval") << major << unset << "" << "1" << "+1" << 0;
    QTest::newRow("a sixth, major") << major << fifth << "" << "1" << "6" << 3;
    QTest::newRow("a sixth, harmonic minor") << harmonic << fifth << "" << "1" << "6" << 3;
    QTest::newRow("a sixth, melodic minor") << melodic << fifth << "" << "1" << "6" << 3;
    QTest::newRow("a sixth, dorian") << dorian << fifth << "" << "1" << "6" << 3;
    QTest::newRow("A flat up to B") << harmonic << fifth << "" << "6" << "7" << 8;
    QTest::newRow("B down to A flat") << harmonic << fifth << "" << "7" << "6" << 11;
    QTest::newRow("B up to F, minor") << harmonic << fifth << "" << "-7" << "4" << 13;
    QTest::newRow("D down to A flat") << harmonic << fifth << "" << "2" << "-6" << 4;
    QTest::newRow("A flat up to D") << harmonic << fifth << "" << "-6" << "2" << 7;
    // E flat up to B is 8 semitones. The limit has to be wider than a fifth here, or rule 3 would
    // be reported before rule 5.
    QTest::newRow("E flat up to B") << harmonic << octave << "" << "3" << "7" << 5;
    // Rules on the last two pitches come before those on three: B down to A flat already breaks
    // rule 11, and the leap before it is looked at only when that pair passes, as in the next row.
    QTest::newRow("E flat down to B") << harmonic << fifth << "3" << "-7" << "-6" << 11;
    QTest::newRow("E flat down to B, then D") << harmonic << fifth << "3" << "-7" << "2" << 17;
    QTest::newRow("E flat down to B, then C") << harmonic << fifth << "3" << "-7" << "1" << 0;
    QTest::newRow("D up to A flat, then F") << harmonic << fifth << "-2" << "-6" << "-4" << 16;
    QTest::newRow("D up to A flat, then G") << harmonic << fifth << "-2" << "-6" << "-5" << 0;
    QTest::newRow("A flat down to D, then C") << harmonic << fifth << "6" << "2" << "1" << 19;
    QTest::newRow("G up to A flat, then B") << harmonic << fifth << "5" << "6" << "7" << 8;
    QTest::newRow("F down to B, minor, then A flat") << harmonic << fifth << "4" << "-7" << "-6"
                                                     << 11;
    QTest::newRow("F down to B, minor, then D") << harmonic << fifth << "4" << "-7" << "2"
                                                << 18;
    // These are the pitches that break rule 14 in major.
    QTest::newRow("leap recovery is major only") << harmonic << octave << "1" << "5" << "6" << 0;
}

void TestMelodicRules::firstBrokenRule()
{
    QFETCH(int, tonality);
    QFETCH(int, maxInterval);
    QFETCH(QString, before);
    QFETCH(QString, prev);
    QFETCH(QString, cand);
    QFETCH(int, rule);
    TMel_Melody melody;
    melody.generationKey = generationKey(tonality);
    melody.maxInterval = TIntervalNameClass::Type(maxInterval);
    appendRhythmBar(melody.bars, QStringLiteral("CCCC"));
    // Position 1,1 has no note before it, which is how the rules are told that there are just two
    // pitches. With a third, that one takes the first note and the previous pitch moves to 1,2.
    TMel_NotePos prevPos(1, 1);
    if (!before.isEmpty()) {
        melody.barAt(0)->at(0)->scaDeg = pitch(before, tonality);
        prevPos = TMel_NotePos(1, 2);
    }
    // The pointer leads into the note itself, so the assignment below puts the pitch where the
    // rules will look for it.
    TMel_ScaDeg *previous = scaDegAt(melody.bars, prevPos);
    *previous = pitch(prev, tonality);
    const TMel_ScaDeg candidate = pitch(cand, tonality);
    QCOMPARE(checkMelodicRules(melody, prevPos, previous, &candidate), rule);
}

void TestMelodicRules::missingPitchesBreakNothing()
{
    TMel_Melody melody;
    // A minor second is the tightest limit, so the far pitch would break it if it were compared
    // with anything. The last check proves this: from the tonic it lies 19 semitones up and gives
    // rule 3, while a null pitch on either side gives 0.
    melody.maxInterval = TIntervalNameClass::intMin2;
    appendRhythmBar(melody.bars, QStringLiteral("CC"));
    const TMel_ScaDeg far(5, 0, 6);
    QCOMPARE(checkMelodicRules(melody, TMel_NotePos(1, 1), nullptr, &far), 0);
    QCOMPARE(checkMelodicRules(melody, TMel_NotePos(1, 1), &far, nullptr), 0);
    const TMel_ScaDeg tonic(1, 0, 5);
    QCOMPARE(checkMelodicRules(melody, TMel_NotePos(1, 1), &tonic, &far), 3);
}

KORVEL_TEST_GUILESS_MAIN(TestMelodicRules)
#include "tst_melodicrules.moc"
