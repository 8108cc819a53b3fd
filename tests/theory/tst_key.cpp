/*
 * Exercises TKey, the key-list helpers and the JSON property helpers against musical facts written
 * out as expected values. The early tests pin down the row of notes that a tonality and signature
 * produce, and later ones rely on it for degree lookups, spelling, intervals, pitches and
 * transposition. Each slot ending in _data supplies rows to the test slot of the same name without
 * that ending. Some tests draw random keys, so the generator is seeded again before each test
 * function and data row. The last tests read and write properties by name, with an allow list
 * deciding what JSON may change.
 */
#include "core/base/random.h"
#include "support/testregistry.h"
#include "theory/jsonproperties.h"
#include "theory/key.h"
#include "theory/keylist.h"
#include "theory/musicconstants.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QTest>

using N = TNoteNameClass;
using T = TTonalityClass;
using I = TIntervalNameClass;

namespace {

// Copies the whole degree table into a QList so that it can be compared with a test column. Unused
// degrees stay in as nnNone, which is why expected pentatonic rows also have seven entries.
QList<TNoteName> row(const TKey &key)
{
    const TKey::DegreeRow table = key.degreeTable();
    return QList<TNoteName>(table.begin(), table.end());
}

} // namespace

class TestKey : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void tellingRows_data();
    void tellingRows();
    void everyRowIsAScaleOfItsSignature();
    void codes_data();
    void codes();
    void codeRoundTrip();
    void fromTonic_data();
    void fromTonic();
    void validityAndRelative();
    void randomKeys();
    void degreeNotes();
    void pitchClasses();
    void degreeSearches();
    void scaDegOfNoteName();
    void spellInKey();
    void intervalFromTonic();
    void pitchesOfDegrees();
    void moveByDegrees();
    void signaturesForNotes();
    void setTonic();
    void failedSetTonicKeepsTheSignature();
    void transposed_data();
    void transposed();
    void useSharps();
    void names();
    void choiceLists();
    void keyLists();
    void gadgetProperties();
    void json();
    void jsonWritesOnlyAllowedProperties_data();
    void jsonWritesOnlyAllowedProperties();
};

void TestKey::init()
{
    // QTest calls init() before each test function and each data row, so a random test sees the
    // same sequence whichever tests ran before it.
    seedRandom(7);
}

void TestKey::tellingRows_data()
{
    QTest::addColumn<TKey>("key");
    QTest::addColumn<QList<TNoteName>>("notes");
    const TNoteName none = N::nnNone;
    // The raised seventh of the harmonic row can need a double sharp: A sharp minor already has G
    // sharp in its signature, so the seventh degree becomes G double sharp.
    QTest::newRow("harmonic minor, 7 sharps")
        << TKey(T::tonHarmonicMinor, 7, true)
        << QList<TNoteName>{N::nnAsh, N::nnBsh, N::nnCsh, N::nnDsh, N::nnEsh, N::nnFsh, N::nnGshsh};
    QTest::newRow("harmonic minor, 1 flat")
        << TKey(T::tonHarmonicMinor, 1, false)
        << QList<TNoteName>{N::nnD, N::nnE, N::nnF, N::nnG, N::nnA, N::nnBfl, N::nnCsh};
    // The melodic minor row is the natural minor one: its seventh here is G, where the harmonic
    // row of the same signature has G sharp.
    QTest::newRow("melodic minor, 0")
        << TKey(T::tonMelodicMinor, 0, true)
        << QList<TNoteName>{N::nnA, N::nnB, N::nnC, N::nnD, N::nnE, N::nnF, N::nnG};
    // Five notes fill the first five places and the last two stay nnNone, so a degree is an index
    // into the pentatonic row and not into the seven-note scale.
    QTest::newRow("minor pentatonic, 7 flats")
        << TKey(T::tonMinorPentatonic, 7, false)
        << QList<TNoteName>{N::nnAfl, N::nnCfl, N::nnDfl, N::nnEfl, N::nnGfl, none, none};
    QTest::newRow("major pentatonic, 0 sharps")
        << TKey(T::tonMajorPentatonic, 0, true)
        << QList<TNoteName>{N::nnC, N::nnD, N::nnE, N::nnG, N::nnA, none, none};
    QTest::newRow("major, 7 flats")
        << TKey(T::tonMajor, 7, false)
        << QList<TNoteName>{N::nnCfl, N::nnDfl, N::nnEfl, N::nnFfl, N::nnGfl, N::nnAfl, N::nnBfl};
    // Two sharps give D major's row, starting on D. The Dorian tonality does not shift the
    // starting note to E.
    QTest::newRow("dorian reads the major rows")
        << TKey(T::tonDorian, 2, true)
        << QList<TNoteName>{N::nnD, N::nnE, N::nnFsh, N::nnG, N::nnA, N::nnB, N::nnCsh};
    // Signatures stop at 7 accidentals. With 8 the row is filled with nnNone and no partial row is
    // returned.
    QTest::newRow("invalid signature") << TKey(T::tonMajor, 8, true)
                                       << QList<TNoteName>{none, none, none, none, none, none, none};
}

void TestKey::tellingRows()
{
    QFETCH(TKey, key);
    QFETCH(QList<TNoteName>, notes);
    QCOMPARE(row(key), notes);
}

void TestKey::everyRowIsAScaleOfItsSignature()
{
    // Each of these four lists is indexed by the number of accidentals, 0 to 7, so position 3 of
    // the flat majors is E flat.
    const QList<TNoteName> majorSharps{N::nnC, N::nnG, N::nnD, N::nnA, N::nnE, N::nnB, N::nnFsh, N::nnCsh};
    const QList<TNoteName> majorFlats{N::nnC, N::nnF, N::nnBfl, N::nnEfl, N::nnAfl, N::nnDfl, N::nnGfl, N::nnCfl};
    const QList<TNoteName> minorSharps{N::nnA, N::nnE, N::nnB, N::nnFsh, N::nnCsh, N::nnGsh, N::nnDsh, N::nnAsh};
    const QList<TNoteName> minorFlats{N::nnA, N::nnD, N::nnG, N::nnC, N::nnF, N::nnBfl, N::nnEfl, N::nnAfl};
    // Semitone steps between neighbouring degrees 1 to 7. The closing semitone from 7 back to the
    // tonic is not listed, so the loop below stops at degree 6.
    const QList<int> majorSteps{2, 2, 1, 2, 2, 2};
    for (int count = 0; count <= 7; ++count) {
        for (bool sharps : {true, false}) {
            const TKey major(T::tonMajor, count, sharps);
            const TKey minor(T::tonHarmonicMinor, count, sharps);
            QCOMPARE(major.tonicNoteName(), (sharps ? majorSharps : majorFlats).at(count));
            QCOMPARE(minor.tonicNoteName(), (sharps ? minorSharps : minorFlats).at(count));
            for (int degree = 1; degree < 7; ++degree) {
                const TNoteName a = major.degreeNoteName(degree);
                const TNoteName b = major.degreeNoteName(degree + 1);
                // Dividing a note name by 5 gives its letter, as each letter has five accidental
                // forms. Neighbouring degrees must use neighbouring letters. Adding 7 before the
                // remainder handles the wrap: from the last letter to the first the difference is
                // -6, and -6 + 7 is 1.
                QCOMPARE((b / 5 - a / 5 + Music::LettersPerOctave) % Music::LettersPerOctave, 1);
                // The octave is added first because the remainder of a negative number is negative
                // in C++: from pitch class 11 to 0 the difference is -11, which becomes 1.
                QCOMPARE(((notePitchClass(b) - notePitchClass(a)) + Music::SemitonesPerOctave)
                             % Music::SemitonesPerOctave,
                         majorSteps.at(degree - 1));
            }
            // The count of accidentals in the natural-minor and major rows
            // is the signature's.
            int accidentals = 0;
            // The melodic row serves here because it follows the signature exactly. The harmonic
            // row would not: with one flat it holds both B flat and C sharp, two accidentals for a
            // count of 1. Accidental value 2 is the natural, so any other value counts as one.
            for (TNoteName name : row(TKey(T::tonMelodicMinor, count, sharps)))
                accidentals += noteNameAccidental(name) != 2 ? 1 : 0;
            QCOMPARE(accidentals, count);
        }
    }
}

void TestKey::codes_data()
{
    QTest::addColumn<TKey>("key");
    QTest::addColumn<int>("code");
    // The expected codes follow one pattern: 256 for major or 512 for harmonic minor, plus 7, plus
    // the accidentals with flats negative. B flat major is 256 + 7 - 2 = 261, and C minor is 512 +
    // 7 - 3 = 516. The 7 keeps the low part from going negative at seven flats.
    QTest::newRow("C major") << TKey::cMajor() << 263;
    QTest::newRow("A minor") << TKey::aMinor() << 519;
    QTest::newRow("B flat major") << TKey(T::tonMajor, 2, false) << 261;
    QTest::newRow("E flat major") << TKey(T::tonMajor, 3, false) << 260;
    QTest::newRow("seven sharps") << TKey(T::tonMajor, 7, true) << 270;
    QTest::newRow("C minor") << TKey::cMinor() << 516;
}

void TestKey::codes()
{
    QFETCH(TKey, key);
    QFETCH(int, code);
    QCOMPARE(key.code(), code);
}

void TestKey::codeRoundTrip()
{
    QCOMPARE(TKey::fromCode(263), TKey(T::tonMajor, 0, true));
    // Decoding runs the same sum backwards: 0x203 is 512 + 3, and 3 - 7 is -4, so four flats in
    // harmonic minor.
    QCOMPARE(TKey::fromCode(0x203), TKey(T::tonHarmonicMinor, 4, false));
    for (int tonality = T::tonMajor; tonality <= T::KeyTonalityMax; ++tonality) {
        // Covers the whole signed range, flats below zero, for each tonality up to KeyTonalityMax.
        for (int count = -7; count <= 7; ++count) {
            const TKey key = TKey::fromSignedAccidentals(count, T::Type(tonality));
            QCOMPARE(TKey::fromCode(key.code()), key);
        }
    }
}

void TestKey::fromTonic_data()
{
    QTest::addColumn<int>("tonality");
    QTest::addColumn<TNoteName>("tonic");
    QTest::addColumn<TKey>("key");
    QTest::newRow("C# major") << int(T::tonMajor) << N::nnCsh << TKey(T::tonMajor, 7, true);
    QTest::newRow("Db major") << int(T::tonMajor) << N::nnDfl << TKey(T::tonMajor, 5, false);
    QTest::newRow("C major") << int(T::tonMajor) << N::nnC << TKey(T::tonMajor, 0, true);
    // G sharp major would need eight sharps, so no signature matches and the result has tonality
    // tonNone. G sharp minor, in the next row, needs only five.
    QTest::newRow("G# major") << int(T::tonMajor) << N::nnGsh << TKey(T::tonNone, 0, true);
    QTest::newRow("G# minor") << int(T::tonHarmonicMinor) << N::nnGsh << TKey(T::tonHarmonicMinor, 5, true);
    // The tonic D exists among the major rows, yet a tonality that isValid() rejects also gives
    // tonNone.
    QTest::newRow("D dorian") << int(T::tonDorian) << N::nnD << TKey(T::tonNone, 0, true);
}

void TestKey::fromTonic()
{
    QFETCH(int, tonality);
    QFETCH(TNoteName, tonic);
    QFETCH(TKey, key);
    QCOMPARE(TKey::fromTonic(T::Type(tonality), tonic), key);
}

void TestKey::validityAndRelative()
{
    QVERIFY(TKey::cMajor().isValid());
    QVERIFY(TKey(T::tonMajorPentatonic, 7, false).isValid());
    QVERIFY(!TKey(T::tonDorian, 0, true).isValid());
    QVERIFY(!TKey(T::tonNone, 0, true).isValid());
    QVERIFY(!TKey(T::tonMajor, 8, true).isValid());
    QCOMPARE(TKey::cMajor().relativeKey(), TKey::aMinor());
    QCOMPARE(TKey::aMinor().relativeKey(), TKey::cMajor());
    // A key that is neither major nor minor has no relative here and comes back unchanged.
    QCOMPARE(TKey(T::tonDorian, 1, true).relativeKey(), TKey(T::tonDorian, 1, true));
}

void TestKey::randomKeys()
{
    QSet<int> codes;
    for (int i = 0; i < 600; ++i) {
        const TKey key = TKey::randomKey();
        QVERIFY(key.isValid());
        QVERIFY(key.keyTonality == T::tonMajor || key.keyTonality == T::tonHarmonicMinor);
        codes.insert(key.code());
    }
    // Two tonalities with 15 signatures each, -7 to 7, make 30 codes. The 600 draws must reach
    // every one of them, so this also checks that no signature is left out of the draw.
    QCOMPARE(codes.size(), 2 * 15);
    TKey key;
    for (int i = 0; i < 100; ++i) {
        // With false and 2 the draw is limited to harmonic minor with at most two accidentals.
        key.setRandom(false, 2);
        QCOMPARE(key.keyTonality, T::tonHarmonicMinor);
        QVERIFY(key.keySignature.accidentals <= 2);
    }
}

void TestKey::degreeNotes()
{
    QCOMPARE(TKey::aMinor().degreeNoteName(7), N::nnGsh);
    QCOMPARE(TKey(T::tonMelodicMinor, 0, true).degreeNoteName(7), N::nnG);
    // A pentatonic key has five degrees, so degree 6 gives nnNone although it lies within 1 to 7.
    QCOMPARE(TKey(T::tonMajorPentatonic, 3, true).degreeNoteName(6), N::nnNone);
    QCOMPARE(TKey(T::tonMinorPentatonic, 3, true).degreeNoteName(6), N::nnNone);
    QCOMPARE(TKey::cMajor().degreeNoteName(0), N::nnNone);
    QCOMPARE(TKey::cMajor().degreeNoteName(8), N::nnNone);
    // The accidental shifts the scale's own note: degree 5 of C is G, and -1 makes it G flat.
    QCOMPARE(TKey::cMajor().noteName(TScaDeg(5, -1)), N::nnGfl);
    QCOMPARE(TKey::cMajor().noteName(TScaDeg(0, 0)), N::nnNone);
    QCOMPARE(TKey::cMajor().noteName(TScaDeg(9, 0)), N::nnNone);
    QCOMPARE(TKey(T::tonMajorPentatonic, 0, true).noteName(TScaDeg(7, 0)), N::nnNone);
    // Beyond double accidentals the sound is kept.
    QCOMPARE(TKey(T::tonMajor, 7, true).noteName(TScaDeg(7, 2)), N::nnD);
    // Degree 7 of C sharp major is B sharp. Two semitones down stays within double accidentals and
    // keeps the letter, B flat. Two up would be B with three sharps, so the note that sounds the
    // same, D, is expected instead.
    QCOMPARE(TKey(T::tonMajor, 7, true).noteName(TScaDeg(7, -2)), N::nnBfl);
}

void TestKey::pitchClasses()
{
    // The pitch class is not wrapped into 0 to 11: C flat lies one below C and gives -1, while B
    // major gives 11. Code that uses it as an index must allow for that.
    QCOMPARE(TKey(T::tonMajor, 7, false).tonicPitchClass(), -1);
    QCOMPARE(TKey(T::tonMajor, 5, true).tonicPitchClass(), 11);
    QCOMPARE(TKey::aMinor().tonicPitchClass(), 9);
    QCOMPARE(TKey::aMinor().semitonesFromC(), 0);
    QCOMPARE(TKey::cMajor().semitonesFromC(), 0);
    // A backing in C major or A minor moves up to the key's tonic.
    QCOMPARE(TKey(T::tonMajor, 2, true).semitonesFromC(), 2);
    QCOMPARE(TKey(T::tonMajor, 1, false).semitonesFromC(), 5);
    // Minor keys are measured from A, upwards: E is 4 and A is 9, and 4 - 9 + 12 is 7.
    QCOMPARE(TKey(T::tonHarmonicMinor, 1, true).semitonesFromC(), 7);
    QCOMPARE(TKey(T::tonMelodicMinor, 3, false).semitonesFromC(), 3);
}

void TestKey::degreeSearches()
{
    const TKey cMajor = TKey::cMajor();
    // The plain search goes by letter, so F sharp finds degree 4, whose note is F. The exact
    // search also needs the accidental to match and finds nothing.
    QCOMPARE(cMajor.degreeOfNoteName(N::nnFsh), 4);
    QCOMPARE(cMajor.degreeOfExactNoteName(N::nnFsh), -1);
    QCOMPARE(cMajor.degreeOfExactNoteName(N::nnF), 4);
    QCOMPARE(cMajor.degreeOfNoteName(N::nnNone), -1);
    QCOMPARE(cMajor.degreeOfExactNoteName(N::nnNone), -1);
    // A full pitch number is accepted and reduced to its pitch class: 67 is 7 above a C, so it is
    // G, degree 5.
    QCOMPARE(cMajor.degreeOfPitchClass(67), 5);
    QCOMPARE(cMajor.degreeOfPitchClass(66), -1);
    // Pitch 60 is a C, which C sharp major spells as B sharp, its seventh degree.
    QCOMPARE(TKey(T::tonMajor, 7, true).degreeOfPitchClass(60), 7);
    QCOMPARE(cMajor.noteOfLetter(N::nnFsh), N::nnF);
    const TKey pentatonic(T::tonMajorPentatonic, 0, true);
    QCOMPARE(pentatonic.degreeOfNoteName(N::nnF), -1);
    QCOMPARE(pentatonic.noteOfLetter(N::nnF), N::nnNone);
}

void TestKey::scaDegOfNoteName()
{
    const TKey cMajor = TKey::cMajor();
    // Returns a bool instead of using QCOMPARE inside, because a failing QCOMPARE returns from the
    // function it stands in and would leave only the lambda.
    auto check = [](const TScaDeg &degree, int step, int accidental) {
        return degree.scaleDegree == step && degree.accidental == accidental;
    };
    QVERIFY(check(cMajor.scaDegOfNoteName(N::nnFsh), 4, 1));
    // A double sharp also reports accidental 1, so here the value shows the direction of the
    // change and not its size in semitones.
    QVERIFY(check(cMajor.scaDegOfNoteName(N::nnGshsh), 5, 1));
    QVERIFY(check(cMajor.scaDegOfNoteName(N::nnEfl), 3, -1));
    QVERIFY(check(cMajor.scaDegOfNoteName(N::nnC), 1, 0));
    QVERIFY(check(cMajor.scaDegOfNoteName(N::nnNone), 0, 0));
    // Two kinds of failure stay distinct: nnNone gives 0 and 0, while a real note whose letter is
    // missing from the scale, such as B in C major pentatonic, gives -1 and -1.
    QVERIFY(check(TKey(T::tonMajorPentatonic, 0, true).scaDegOfNoteName(N::nnB), -1, -1));
}

void TestKey::spellInKey()
{
    // A scale note with the same sound wins over the letter: G sharp becomes A flat in A flat
    // major.
    QCOMPARE(TKey(T::tonMajor, 4, false).spellInKey(N::nnGsh), N::nnAfl);
    // No note of C major sounds like F sharp, so the scale's note on the same letter is expected,
    // and the sound changes.
    QCOMPARE(TKey::cMajor().spellInKey(N::nnFsh), N::nnF);
    QCOMPARE(TKey(T::tonMajor, 7, true).spellInKey(N::nnC), N::nnBsh);
    // C major pentatonic has neither the sound of F sharp nor the letter F, which leaves nothing
    // to return.
    QCOMPARE(TKey(T::tonMajorPentatonic, 0, true).spellInKey(N::nnFsh), N::nnNone);
    QCOMPARE(TKey::cMajor().spellInKey(N::nnNone), N::nnNone);
}

void TestKey::intervalFromTonic()
{
    QCOMPARE(TKey::cMajor().intervalFromTonic(TScaDeg(5, 0)), I::intPer5);
    QCOMPARE(TKey::cMajor().intervalFromTonic(TScaDeg(3, -1)), I::intMin3);
    QCOMPARE(TKey::cMajor().intervalFromTonic(TScaDeg(1, 0)), I::intUnison);
    // The interval uses the harmonic row, so the seventh degree is G sharp, 11 semitones above A,
    // and not the minor seventh G.
    QCOMPARE(TKey::aMinor().intervalFromTonic(TScaDeg(7, 0)), I::intMaj7);
    QCOMPARE(TKey::aMinor().intervalFromTonic(TScaDeg(3, 0)), I::intMin3);
    // Only the sound is compared: F sharp and G flat are different degrees with the same pitch
    // class.
    QVERIFY(TKey::cMajor().sameDegreePitchClass(TScaDeg(4, 1), TScaDeg(5, -1)));
    QVERIFY(!TKey::cMajor().sameDegreePitchClass(TScaDeg(4, 0), TScaDeg(5, -1)));
}

void TestKey::pitchesOfDegrees()
{
    const TKey cMajor = TKey::cMajor();
    QCOMPARE(cMajor.pitchOfDegree(72, TScaDeg(1, 0)), TPitch(N::nnC, 6));
    // Octave numbers follow the written letter, and pitch 60 is C in octave 5. The same sound
    // spelled B sharp belongs to the B just below, so its octave is 4.
    QCOMPARE(TKey(T::tonMajor, 7, true).pitchOfDegree(60, TScaDeg(7, 0)), TPitch(N::nnBsh, 4));
    QCOMPARE(cMajor.pitchOfDegree(60, TScaDeg(0, 0)), TPitch());
    QCOMPARE(cMajor.pitchOfDegreeNear(TPitch(N::nnC, 5), TScaDeg(1, 0), TScaDeg(5, 0)), TPitch(N::nnG, 5));
    // The direction follows the degree numbers, not the shortest distance: from 5 to 1 it goes
    // down seven semitones to the C in octave 5, although the C in octave 6 is only five above.
    QCOMPARE(cMajor.pitchOfDegreeNear(TPitch(N::nnG, 5), TScaDeg(5, 0), TScaDeg(1, 0)), TPitch(N::nnC, 5));
    QCOMPARE(cMajor.pitchOfDegreeNear(TPitch(N::nnC, 5), TScaDeg(1, 0), TScaDeg(2, 0)), TPitch(N::nnD, 5));
    QCOMPARE(cMajor.pitchOfDegreeNear(TPitch(N::nnC, 1), TScaDeg(5, 0), TScaDeg(1, 0)), TPitch(N::nnC, 1));
}

void TestKey::moveByDegrees()
{
    const TKey cMajor = TKey::cMajor();
    int octaves = 0;
    QCOMPARE(cMajor.moveNoteByDegrees(N::nnE, 3, false, &octaves), N::nnA);
    QCOMPARE(octaves, 0);
    QCOMPARE(cMajor.moveNoteByDegrees(N::nnB, 1, false, &octaves), N::nnC);
    // The octave count rises when the move passes from B to C, even for a single step.
    QCOMPARE(octaves, 1);
    // The third argument moves downwards. An alteration travels with the note: F sharp is degree 4
    // raised, two degrees down is D, and raising it gives D sharp.
    QCOMPARE(cMajor.moveNoteByDegrees(N::nnFsh, 2, true, &octaves), N::nnDsh);
    // The octave output is optional and may be null.
    QCOMPARE(cMajor.moveNoteByDegrees(N::nnC, 1, true, nullptr), N::nnB);
    QCOMPARE(cMajor.moveNoteByDegrees(N::nnNone, 1, true, nullptr), N::nnNone);
}

void TestKey::signaturesForNotes()
{
    const TKey flats(T::tonMajor, 0, false);
    QCOMPARE(flats.accidentalsForTonic(N::nnEfl), 3);
    // The search stays on the side of the key's own sharps flag: F sharp is not the tonic of any
    // flat signature, while the sharp side finds it at 6.
    QCOMPARE(flats.accidentalsForTonic(N::nnFsh), -1);
    QCOMPARE(TKey::cMajor().accidentalsForTonic(N::nnFsh), 6);
    // Finds the signature whose scale has the note at that degree. F sharp is the seventh of G
    // major, hence one sharp.
    QCOMPARE(TKey::cMajor().accidentalsForDegreeNote(N::nnFsh, 7), 1);
    QCOMPARE(TKey::cMajor().accidentalsForDegreeNote(N::nnFsh, 8), -1);
    QCOMPARE(TKey::cMajor().accidentalsForDegreeNote(N::nnNone, 1), -1);
    // In harmonic minor the raised seventh counts, so G sharp already fits A minor with no
    // accidentals.
    QCOMPARE(TKey::aMinor().accidentalsForDegreeNote(N::nnGsh, 7), 0);
    QCOMPARE(TKey::cMajor().accidentalsForDegreeLetter(N::nnG, 1), 2);
    QCOMPARE(TKey::cMajor().accidentalsForDegreeLetter(N::nnG, 0), -1);
}

void TestKey::setTonic()
{
    // Starts from C major on each pass and repeats the calls, so a result that varied between
    // draws would show up.
    for (int i = 0; i < 20; ++i) {
        TKey key = TKey::cMajor();
        // G sharp major has no signature, so the key takes A flat with four flats. The return
        // value is the note as spelled in the new key, which can differ from the one passed in.
        QCOMPARE(key.setTonic(N::nnGsh, 1), N::nnAfl);
        QCOMPARE(key.keySignature, TKeySignature(4, false));
        QCOMPARE(key.setTonic(N::nnD, 1), N::nnD);
        QCOMPARE(key.keySignature, TKeySignature(2, true));
        // The note becomes the given degree, not the tonic: F sharp as the seventh makes G the
        // tonic.
        QCOMPARE(key.setTonic(N::nnFsh, 7), N::nnFsh);
        QCOMPARE(key.tonicNoteName(), N::nnG);
    }
}

void TestKey::failedSetTonicKeepsTheSignature()
{
    TKey key(T::tonMajor, 3, false);
    // On failure the call returns nnNone and the key keeps its old signature, so a caller may go
    // on using it. A degree out of range, such as 9 below, behaves alike.
    QCOMPARE(key.setTonic(N::nnGshsh, 1), N::nnNone);
    QCOMPARE(key.keySignature, TKeySignature(3, false));
    QCOMPARE(key.tonicNoteName(), N::nnEfl);
    QVERIFY(key.isValid());
    QCOMPARE(key.setTonic(N::nnC, 9), N::nnNone);
    QCOMPARE(key.keySignature, TKeySignature(3, false));
}

void TestKey::transposed_data()
{
    QTest::addColumn<TKey>("key");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("direction");
    // A tonality of 0 keeps the key's own, as the A minor row shows. Any other value used here
    // replaces it.
    QTest::addColumn<int>("tonality");
    QTest::addColumn<TKey>("result");
    const int up = TDirectionClass::dirUp;
    const int down = TDirectionClass::dirDown;
    // Spelling follows the interval, not only its size: one semitone up as a minor second gives D
    // flat with five flats, while as an augmented unison it gives C sharp with seven sharps.
    QTest::newRow("C up minor 2nd") << TKey::cMajor() << int(I::intMin2) << up << 0 << TKey(T::tonMajor, 5, false);
    QTest::newRow("C up augmented unison") << TKey::cMajor() << int(I::intAug1) << up << 0 << TKey(T::tonMajor, 7, true);
    QTest::newRow("C down major 2nd") << TKey::cMajor() << int(I::intMaj2) << down << 0 << TKey(T::tonMajor, 2, false);
    QTest::newRow("A minor up perfect 5th") << TKey::aMinor() << int(I::intPer5) << up << 0 << TKey(T::tonHarmonicMinor, 1, true);
    // D up an augmented sixth is B sharp, whose major key would need 12 sharps. The key is
    // expected to be respelled as C major, with none.
    QTest::newRow("D major up augmented 6th, double sharp tonic") << TKey(T::tonMajor, 2, true)
        << int(I::intAug6) << up << 0 << TKey(T::tonMajor, 0, true);
    QTest::newRow("to minor") << TKey::cMajor() << int(I::intMaj6) << up << int(T::tonHarmonicMinor)
        << TKey(T::tonHarmonicMinor, 0, true);
}

void TestKey::transposed()
{
    QFETCH(TKey, key);
    QFETCH(int, interval);
    QFETCH(int, direction);
    QFETCH(int, tonality);
    QFETCH(TKey, result);
    const TKey moved = key.transposed(I::Type(interval), TDirectionClass::Type(direction), tonality);
    QCOMPARE(moved.keyTonality, result.keyTonality);
    QCOMPARE(moved.tonicNoteName(), result.tonicNoteName());
    // With no accidentals the sharps flag has no musical meaning, so only the count is compared.
    if (result.keySignature.accidentals > 0)
        QCOMPARE(moved.keySignature, result.keySignature);
    else
        QCOMPARE(moved.keySignature.accidentals, 0);
}

void TestKey::useSharps()
{
    QSet<bool> cMajor;
    for (int i = 0; i < 40; ++i) {
        QVERIFY(TKey::aMinor().useSharps());
        QVERIFY(!TKey(T::tonMajor, 2, false).useSharps());
        QVERIFY(TKey(T::tonMajor, 2, true).useSharps());
        // C major has no preferred side, so the answer varies between calls. The set must end up
        // holding both true and false, and 40 draws from the seeded generator provide for that.
        cMajor.insert(TKey::cMajor().useSharps());
    }
    QCOMPARE(cMajor.size(), 2);
}

void TestKey::names()
{
    QCOMPARE(TKey(T::tonMelodicMinor, 0, true).name(), QStringLiteral("A Minor"));
    QCOMPARE(TKey::aMinor().name(), QStringLiteral("A Minor"));
    QCOMPARE(TKey(T::tonMajor, 3, false).name(), QStringLiteral("Eb Major"));
    QCOMPARE(TKey(T::tonMajor, 3, false).tonicDisplayText(), QStringLiteral("Eb"));
}

void TestKey::choiceLists()
{
    const TIntTextList signatures = TKey::keySignatureChoices();
    // The list runs from 7 down to -7, so index i holds 7 - i, and index 7 is the empty signature.
    QCOMPARE(signatures.size(), 15);
    QCOMPARE(signatures.first(), TIntText(7, QStringLiteral("7 Sharps")));
    QCOMPARE(signatures.at(5), TIntText(2, QStringLiteral("2 Sharps")));
    QCOMPARE(signatures.at(6), TIntText(1, QStringLiteral("1 Sharp")));
    QCOMPARE(signatures.at(7), TIntText(0, QStringLiteral("None")));
    QCOMPARE(signatures.at(8), TIntText(-1, QStringLiteral("1 Flat")));
    QCOMPARE(signatures.last(), TIntText(-7, QStringLiteral("7 Flats")));

    const TIntTextList names = noteNameChoices();
    // Seven letters with flat, natural and sharp make 21. The three forms of C come first, so
    // index 4 is D natural.
    QCOMPARE(names.size(), 21);
    QCOMPARE(names.first(), TIntText(N::nnCfl, QStringLiteral("Cb")));
    QCOMPARE(names.at(4), TIntText(N::nnD, QStringLiteral("D")));
    QCOMPARE(names.last(), TIntText(N::nnBsh, QStringLiteral("B#")));

    const TIntTextList keys = keyChoices();
    // Each signature takes four entries: major without and with a space, then the relative minor
    // in both forms. 15 signatures give 60 entries but only 30 distinct codes, and one sharp
    // starts at index 4, one flat at index 8.
    QCOMPARE(keys.size(), 60);
    QCOMPARE(keys.at(0), TIntText(263, QStringLiteral("Cmajor")));
    QCOMPARE(keys.at(1), TIntText(263, QStringLiteral("C major")));
    QCOMPARE(keys.at(2), TIntText(519, QStringLiteral("Aminor")));
    QCOMPARE(keys.at(3), TIntText(519, QStringLiteral("A minor")));
    QCOMPARE(keys.at(4), TIntText(TKey(T::tonMajor, 1, true).code(), QStringLiteral("Gmajor")));
    QCOMPARE(keys.at(8), TIntText(TKey(T::tonMajor, 1, false).code(), QStringLiteral("Fmajor")));
    QSet<int> codes;
    for (const TIntText &choice : keys) {
        QVERIFY(TKey::fromCode(choice.value).isValid());
        codes.insert(choice.value);
    }
    QCOMPARE(codes.size(), 30);
}

void TestKey::keyLists()
{
    QList<TKey> keys;
    appendKey(keys, T::tonHarmonicMinor, 2, false);
    appendKey(keys, T::tonMajor, 3, true);
    appendKey(keys, T::tonMajor, 0, false);
    appendKey(keys, T::tonMajor, 3, false);
    QCOMPARE(countKeysOfTonality(keys, T::tonMajor), 3);
    QList<TKey> minors{TKey::cMajor()};
    // The output list is replaced, not extended: the C major put in beforehand must be gone
    // afterwards.
    keysOfTonality(keys, T::tonHarmonicMinor, minors);
    QCOMPARE(minors, QList<TKey>({TKey(T::tonHarmonicMinor, 2, false)}));
    QCOMPARE(indexOfKeySignature(keys, 3), 1);
    // Signatures are looked up by signed count, so 3 finds the three sharps at index 1 and -3 the
    // three flats at index 3.
    QCOMPARE(indexOfKeySignature(keys, -3), 3);
    QCOMPARE(indexOfKeySignature(keys, 0), 2);
    QCOMPARE(indexOfKeySignature(keys, 5), -1);
    sortKeys(keys);
    // The order is by tonality first, then by number of accidentals, with flats before sharps when
    // the number is equal.
    QCOMPARE(keys, QList<TKey>({TKey(T::tonMajor, 0, false), TKey(T::tonMajor, 3, false),
                                TKey(T::tonMajor, 3, true), TKey(T::tonHarmonicMinor, 2, false)}));
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(randomKeyFromList(keys, T::tonHarmonicMinor), TKey(T::tonHarmonicMinor, 2, false));
        // Here tonNone means no filter, so any key of the list may come back.
        QVERIFY(keys.contains(randomKeyFromList(keys, T::tonNone)));
    }
    // When nothing matches, or the list is empty as at the end of this test, the result has
    // tonality tonNone and no accidentals.
    QCOMPARE(randomKeyFromList(keys, T::tonDorian), TKey(T::tonNone, 0, false));
    removeKeysOfTonality(keys, T::tonMajor);
    QCOMPARE(keys.size(), 1);
    clearKeyList(keys);
    QVERIFY(keys.isEmpty());
    QCOMPARE(randomKeyFromList(keys, T::tonNone), TKey(T::tonNone, 0, false));
}

void TestKey::gadgetProperties()
{
    TKey key = TKey::cMajor();
    const QMetaObject &meta = TKey::staticMetaObject;
    // Properties are fetched by index below, so their declaration order in TKey is part of what is
    // tested.
    QCOMPARE(QByteArray(meta.property(0).name()), QByteArray("keySignature"));
    QCOMPARE(QByteArray(meta.property(1).name()), QByteArray("keyTonality"));
    QCOMPARE(QMetaType::type("TKeySignature"), qMetaTypeId<TKeySignature>());
    QVERIFY(meta.property(0).writeOnGadget(&key, QVariant::fromValue(TKeySignature(4, false))));
    QVERIFY(meta.property(1).writeOnGadget(&key, QVariant::fromValue(T::tonHarmonicMinor)));
    QCOMPARE(key, TKey(T::tonHarmonicMinor, 4, false));
    QCOMPARE(meta.property(0).readOnGadget(&key).value<TKeySignature>(), TKeySignature(4, false));
}

void TestKey::json()
{
    const TKeySignature signature(3, false);
    const QJsonValue json = jsonFromGadgetProperties(&signature, TKeySignature::staticMetaObject, {});
    QCOMPARE(json.toObject(), QJsonObject({{"accidentals", 3}, {"sharps", false}}));
    // When writing JSON the list names the properties to leave out. When reading, the list names
    // those that may be set, so the two lists have opposite meanings.
    QCOMPARE(jsonFromGadgetProperties(&signature, TKeySignature::staticMetaObject, {"sharps"}).toObject(),
             QJsonObject({{"accidentals", 3}}));
    TKeySignature read;
    const QStringList both{"accidentals", "sharps"};
    gadgetPropertiesFromJson(json, &read, TKeySignature::staticMetaObject, both);
    QCOMPARE(read, signature);
    // Each entry stands alone: "x" is no number, so accidentals keeps its 3, and the unknown name
    // is ignored even though the list allows it. The valid sharps value is still written.
    gadgetPropertiesFromJson(QJsonObject({{"accidentals", "x"}, {"nothing", 1}, {"sharps", true}}), &read,
                             TKeySignature::staticMetaObject, both + QStringList{"nothing"});
    QCOMPARE(read, TKeySignature(3, true));
    QVERIFY(jsonFromGadgetProperties(nullptr, TKeySignature::staticMetaObject, {}).isNull());

    QObject object;
    object.setObjectName(QStringLiteral("chooser"));
    // A dynamic property is not part of the class's meta-object, so the JSON must hold objectName
    // alone.
    object.setProperty("dynamicIsSkipped", 1);
    QCOMPARE(jsonFromObjectProperties(&object, {}).toObject(), QJsonObject({{"objectName", "chooser"}}));
    objectPropertiesFromJson(QJsonObject({{"objectName", "renamed"}}), &object, {"objectName"});
    QCOMPARE(object.objectName(), QStringLiteral("renamed"));
    QVERIFY(jsonFromObjectProperties(nullptr, {}).isNull());

    QCOMPARE(jsonFromVariant(QVariant(5)), QJsonValue(5));
    QCOMPARE(jsonFromVariant(QVariant(QStringList{"a"})), QJsonValue(QJsonArray{"a"}));
    QCOMPARE(jsonFromVariant(QVariant::fromValue(QJsonObject{{"a", 1}})), QJsonValue(QJsonObject{{"a", 1}}));
    // A type with no JSON form gives null.
    QVERIFY(jsonFromVariant(QVariant::fromValue(QPoint(1, 2))).isNull());
}

void TestKey::jsonWritesOnlyAllowedProperties_data()
{
    QTest::addColumn<QStringList>("allowed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("accidentals");
    QTest::addColumn<bool>("sharps");

    // Rows that don't allow a property expect its starting value: "chooser", 3 and false.
    QTest::newRow("nothing allowed") << QStringList() << "chooser" << 3 << false;
    QTest::newRow("the name only") << QStringList{"objectName"} << "renamed" << 3 << false;
    QTest::newRow("sharps only") << QStringList{"sharps"} << "chooser" << 3 << true;
    QTest::newRow("all of them") << QStringList{"objectName", "accidentals", "sharps"} << "renamed"
                                 << 5 << true;
    // Names are matched case-sensitively, so these two near misses allow nothing.
    QTest::newRow("names in exact case") << QStringList{"objectname", "Sharps"} << "chooser" << 3
                                         << false;
}

// JSON from a file or a server names the properties it likes; only those
// the caller declares may be written.
void TestKey::jsonWritesOnlyAllowedProperties()
{
    QFETCH(QStringList, allowed);
    QFETCH(QString, name);
    QFETCH(int, accidentals);
    QFETCH(bool, sharps);

    QObject object;
    object.setObjectName(QStringLiteral("chooser"));
    // The same allow list is applied to a QObject here and to a gadget below, so both writers must
    // obey it. Names that don't exist on the target have no effect.
    objectPropertiesFromJson(QJsonObject({{"objectName", "renamed"}}), &object, allowed);
    QCOMPARE(object.objectName(), name);

    TKeySignature signature(3, false);
    gadgetPropertiesFromJson(QJsonObject({{"accidentals", 5}, {"sharps", true}}), &signature,
                             TKeySignature::staticMetaObject, allowed);
    QCOMPARE(signature, TKeySignature(accidentals, sharps));
}

KORVEL_TEST_GUILESS_MAIN(TestKey)
#include "tst_key.moc"
