/*
 * Checks how melody degrees are written, stepped, compared and measured, and how they are looked
 * up in lists and note sets. The time signature catalogue is loaded once from the seed database
 * before the first test, and the step tests then read the tonalities from it. Table-driven tests
 * take their rows from the matching _data slot, while the others build small note sets by hand and
 * compare the returned pointers with the list's own elements. Middle octave 5 is the reference
 * point throughout, so an expected octave of 6 or 4 means that a step has wrapped.
 */
#include "core/base/taskresult.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/generators/melody/melnoteset.h"
#include "theory/generators/melody/melscadeg.h"
#include "theory/key.h"
#include "theory/timesigdata.h"

#include <QTest>

#include <memory>

namespace {

// Just these two neighbours of the middle octave get a mark in a degree's text, "+" for 6 and "-"
// for 4.
constexpr int kAbove = 6;
constexpr int kMiddle = 5;
constexpr int kBelow = 4;

// A note set of the given tonality holding "degree octave" pairs.
std::unique_ptr<TMel_NoteSet> noteSet(int number, TTonalityClass::Type tonality,
                                      const QList<QPair<int, int>> &degrees)
{
    // Every degree is made with accidental 0, so raised degrees have to come from the tonality and
    // not from the test data. The order of the pairs is the order in the set, which lets tests
    // name the expected result by its index.
    auto set = std::make_unique<TMel_NoteSet>(number, tonality);
    for (const auto &degree : degrees)
        set->addDegree(new TMel_ScaDeg(degree.first, 0, degree.second));
    return set;
}

} // namespace

// Melody degrees: their texts, steps through the tonalities, comparison and
// distances, and the searches over degree lists and note sets. The
// pentatonics' five steps come from the tonality catalogue of the seed.
class TestMelScaDeg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void text_data();
    void text();
    void step_data();
    void step();
    void blankSourceStepsToBlank();
    void directionIgnoresTheAccidentalEqualityDoesNot();
    void distancesInAKey_data();
    void distancesInAKey();
    void maxIntervalTexts();
    void findStepInAList();
    void setTextAndSetsWithinDegrees();
};

void TestMelScaDeg::initTestCase()
{
    // The database lives no longer than this function, so the later tests depend on what load has
    // stored statically. When a check fails here, Qt Test runs none of the test functions.
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, seed.database()), qPrintable(result.fullText()));
}

void TestMelScaDeg::text_data()
{
    QTest::addColumn<int>("octave");
    QTest::addColumn<QString>("expected");
    QTest::newRow("middle octave") << kMiddle << "5";
    QTest::newRow("octave above") << kAbove << "+5";
    QTest::newRow("octave below") << kBelow << "-5";
    // Octave 3 lies below the middle as well but yields a bare "5", so the mark depends on the
    // exact octave and not on being lower than 5.
    QTest::newRow("two octaves below carries no mark") << 3 << "5";
}

void TestMelScaDeg::text()
{
    QFETCH(int, octave);
    QFETCH(QString, expected);
    QCOMPARE(TMel_ScaDeg(5, 0, octave).text(), expected);
}

void TestMelScaDeg::step_data()
{
    QTest::addColumn<int>("tonality");
    QTest::addColumn<int>("degree");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("resultDegree");
    QTest::addColumn<int>("resultAccidental");
    QTest::addColumn<int>("resultOctave");
    // Test data is stored by type and must match its column, so the enumerators are first turned
    // into plain int, as are the tonalities in the rows.
    const int up = TMel_ScaDeg::Up;
    const int down = TMel_ScaDeg::Down;
    // Above 7 comes 1 again and the octave goes up with it, from 5 to 6.
    QTest::newRow("major 7 up wraps") << int(TTonalityClass::tonMajor) << 7 << up << 1 << 0 << 6;
    QTest::newRow("major 3 down") << int(TTonalityClass::tonMajor) << 3 << down << 2 << 0 << 5;
    QTest::newRow("dorian 1 down wraps")
        << int(TTonalityClass::tonDorian) << 1 << down << 7 << 0 << 4;
    // A pentatonic has five steps, so the degree below 1 is 5 in octave 4, where a seven-step
    // scale gives 7.
    QTest::newRow("pentatonic 1 down wraps to 5")
        << int(TTonalityClass::tonMajorPentatonic) << 1 << down << 5 << 0 << 4;
    QTest::newRow("pentatonic 5 up wraps")
        << int(TTonalityClass::tonMinorPentatonic) << 5 << up << 1 << 0 << 6;
    // The source has accidental 0 and the result accidental 1: the raise is added by the step
    // itself, in both directions of arrival at 7.
    QTest::newRow("harmonic minor 6 up is the raised 7")
        << int(TTonalityClass::tonHarmonicMinor) << 6 << up << 7 << 1 << 5;
    QTest::newRow("harmonic minor 1 down is the raised 7 below")
        << int(TTonalityClass::tonHarmonicMinor) << 1 << down << 7 << 1 << 4;
    // Keeps melodic minor apart from harmonic minor: the same step from 6 up to 7 leaves the
    // accidental at 0.
    QTest::newRow("melodic minor 7 is not raised")
        << int(TTonalityClass::tonMelodicMinor) << 6 << up << 7 << 0 << 5;
}

void TestMelScaDeg::step()
{
    QFETCH(int, tonality);
    QFETCH(int, degree);
    QFETCH(int, direction);
    QFETCH(int, resultDegree);
    QFETCH(int, resultAccidental);
    QFETCH(int, resultOctave);
    // The source is a plain degree in octave 5 in every row, so a result octave of 6, 5 or 4 shows
    // directly whether the step wrapped up, stayed or wrapped down.
    const TMel_ScaDeg result = TMel_ScaDeg::step(TMel_ScaDeg(degree, 0, kMiddle), tonality,
                                                 direction);
    QCOMPARE(result.scaleDegree, resultDegree);
    QCOMPARE(result.accidental, resultAccidental);
    QCOMPARE(result.octave, resultOctave);
}

void TestMelScaDeg::blankSourceStepsToBlank()
{
    // Both 0 and -1 count as blank degrees. The result is reset in all three fields, so the
    // source's octave of -1 must come back as 0 and not be carried along.
    for (int degree : {0, -1}) {
        const TMel_ScaDeg result =
            TMel_ScaDeg::step(TMel_ScaDeg(degree, 0, -1), TTonalityClass::tonMajor, 0);
        QCOMPARE(result.scaleDegree, 0);
        QCOMPARE(result.accidental, 0);
        QCOMPARE(result.octave, 0);
    }
}

void TestMelScaDeg::directionIgnoresTheAccidentalEqualityDoesNot()
{
    // The two differ in nothing but the accidental. Code that needs to tell 7 from raised 7 has to
    // use the equality, since direction reports them as the same degree.
    const TMel_ScaDeg plain(7, 0, kMiddle);
    const TMel_ScaDeg raised(7, 1, kMiddle);
    QCOMPARE(plain.direction(raised), TMel_ScaDeg::SameDegree);
    QVERIFY(!(plain == &raised));
    // The operator takes a pointer on its right side but compares values, and a null pointer
    // compares as unequal.
    QVERIFY(plain == &plain);
    QVERIFY(!(plain == static_cast<const TMel_ScaDeg *>(nullptr)));
    // Octaves decide before degrees.
    QCOMPARE(TMel_ScaDeg(7, 0, kBelow).direction(TMel_ScaDeg(1, 0, kMiddle)), TMel_ScaDeg::Up);
    // The degree number rises from 1 to 7, yet the way leads down, because octave 6 is left for
    // octave 5.
    QCOMPARE(TMel_ScaDeg(1, 0, kAbove).direction(TMel_ScaDeg(7, 0, kMiddle)), TMel_ScaDeg::Down);
    QCOMPARE(TMel_ScaDeg(3, 0, kMiddle).direction(TMel_ScaDeg(5, 0, kMiddle)), TMel_ScaDeg::Up);
}

void TestMelScaDeg::distancesInAKey_data()
{
    QTest::addColumn<TKey>("key");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("fromOctave");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("toOctave");
    QTest::addColumn<int>("semitones");
    QTest::addColumn<TIntervalNameClass::Type>("interval");
    QTest::newRow("C major 1 up to 5") << TKey::cMajor() << 1 << 5 << 5 << 5 << 7
                                       << TIntervalNameClass::intPer5;
    // From G down to the B below is 8 semitones. The semitone count carries the sign, while the
    // interval is named by its size alone, a minor sixth.
    QTest::newRow("C major 5 down to 7 below") << TKey::cMajor() << 5 << 5 << 7 << 4 << -8
                                               << TIntervalNameClass::intMin6;
    // Degree 7 is passed with accidental 0, yet the distance is measured to the raised seventh: A
    // flat to B is 3 semitones, where B flat would give 2. The name follows the semitones, hence a
    // minor third.
    QTest::newRow("C minor 6 to raised 7") << TKey::cMinor() << 6 << 5 << 7 << 5 << 3
                                           << TIntervalNameClass::intMin3;
    QTest::newRow("C major 4 to 7 is the tritone") << TKey::cMajor() << 4 << 5 << 7 << 5 << 6
                                                   << TIntervalNameClass::intTritone;
}

void TestMelScaDeg::distancesInAKey()
{
    QFETCH(TKey, key);
    QFETCH(int, from);
    QFETCH(int, fromOctave);
    QFETCH(int, to);
    QFETCH(int, toOctave);
    QFETCH(int, semitones);
    QFETCH(TIntervalNameClass::Type, interval);
    const TMel_ScaDeg first(from, 0, fromOctave);
    const TMel_ScaDeg second(to, 0, toOctave);
    QCOMPARE(first.semitonesTo(key, second), semitones);
    QCOMPARE(first.intervalTo(key, second), interval);
}

void TestMelScaDeg::maxIntervalTexts()
{
    // The index starts at the major second, so index n stands for n + 2 semitones: 4 gives 6, the
    // tritone, and 10 gives 12, the octave. Indexes outside 0 to 10 give an empty text.
    QCOMPARE(TMel_ScaDeg::maxIntervalText(0), QStringLiteral("Major 2nd"));
    QCOMPARE(TMel_ScaDeg::maxIntervalText(4), QStringLiteral("Tritone"));
    QCOMPARE(TMel_ScaDeg::maxIntervalText(10), QStringLiteral("Perfect 8ve"));
    QVERIFY(TMel_ScaDeg::maxIntervalText(11).isEmpty());
    QVERIFY(TMel_ScaDeg::maxIntervalText(-1).isEmpty());
}

void TestMelScaDeg::findStepInAList()
{
    // The set has to stay alive for the whole test, since the list below is a reference into it
    // and the searches return its elements.
    const auto set = noteSet(1, TTonalityClass::tonMajor,
                             {{7, kBelow}, {1, kMiddle}, {2, kMiddle}, {5, kMiddle}});
    const TMel_ScaDegList &degrees = set->degrees;
    QCOMPARE(findScaDeg(degrees, 7, kBelow), degrees.at(0));
    // Degree 7 is in the list, but in the octave below; this search needs both to match, whereas
    // findScaDegByDegree is given no octave.
    QCOMPARE(findScaDeg(degrees, 7, kMiddle), nullptr);
    QCOMPARE(findScaDegByDegree(degrees, 5), degrees.at(3));
    QCOMPARE(findScaDegByDegree(degrees, 4), nullptr);
    // A separate object that is not an element of the list, so findStep has to locate the
    // neighbour by value. Down from 1 in octave 5 is 7 in octave 4, the first element.
    const TMel_ScaDeg tonic(1, 0, kMiddle);
    QCOMPARE(findStep(degrees, TTonalityClass::tonMajor, TMel_ScaDeg::Down, &tonic),
             degrees.at(0));
    QCOMPARE(findStep(degrees, TTonalityClass::tonMajor, TMel_ScaDeg::Up, &tonic), degrees.at(2));
    // From 2 the next step is 3, which the list lacks. The search then gives null and does not
    // skip ahead to the 5.
    QCOMPARE(findStep(degrees, TTonalityClass::tonMajor, TMel_ScaDeg::Up, degrees.at(2)),
             nullptr);
    QCOMPARE(findStep(degrees, TTonalityClass::tonMajor, TMel_ScaDeg::Up, nullptr), nullptr);
}

void TestMelScaDeg::setTextAndSetsWithinDegrees()
{
    TMel_NoteSetList sets(true);
    sets.append(noteSet(1, TTonalityClass::tonMajor,
                        {{1, kMiddle}, {3, kMiddle}, {5, kMiddle}, {1, kAbove}})
                    .release());
    // A set without degrees has none outside the wanted ones, so it passes the filter below.
    sets.append(new TMel_NoteSet(2, TTonalityClass::tonMajor));
    sets.append(
        noteSet(3, TTonalityClass::tonMajor, {{1, kMiddle}, {3, kMiddle}, {5, kMiddle}, {6, kMiddle}})
            .release());
    sets.append(noteSet(4, TTonalityClass::tonDorian, {{1, kMiddle}}).release());
    // Each degree is preceded by a space, the first one too, and the 1 of the octave above is
    // written "+1".
    QCOMPARE(sets.at(0)->text, QStringLiteral(" 1 3 5 +1"));
    QCOMPARE(findNoteSet(sets, 3), sets.at(2));
    QCOMPARE(findNoteSet(sets, 9), nullptr);

    // Created as an owning list on purpose: the call has to leave it not owning, as the check
    // after it shows.
    TMel_NoteSetList within(true);
    // Set 1 passes although one of its degrees lies an octave higher, so the octave plays no part.
    // Set 3 drops out for its degree 6 and set 4 for its tonality.
    noteSetsWithinDegrees(sets, within, TTonalityClass::tonMajor, {1, 3, 5});
    QVERIFY(!within.owns());
    QCOMPARE(within.size(), 2);
    QCOMPARE(within.at(0)->number, 1);
    QCOMPARE(within.at(1)->number, 2);
}

KORVEL_TEST_GUILESS_MAIN(TestMelScaDeg)
#include "tst_melscadeg.moc"
