/*
 * Exercises the random alteration of single chords and the building of whole answer lists from it.
 * The chord catalogue is a shared instance that initTestCase loads before any progression is
 * built, as fillProgression looks its chords up there. Each random case is seeded first, so a
 * failing seed gives the same result again.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/jazzchoices.h"
#include "theory/catalogues/jazzcompareresult.h"
#include "theory/catalogues/jazzprogressionlist.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

// (degree, accidental, chord number) per chord, each a half note.
void fillProgression(TJazzProgression &progression, const QList<QList<int>> &chords)
{
    // Replaces the chords the progression held. Each chord is held by a unique_ptr until it is
    // complete, then released to the list.
    progression.chords.clear();
    for (const QList<int> &values : chords) {
        auto chord = std::make_unique<TJazzChord>();
        chord->root = TScaDeg(values.at(0), values.at(1));
        chord->chord = TChordCatalogue::instance()->chords.findChord(values.at(2));
        chord->DURATION = 2;
        progression.chords.append(chord.release());
    }
}

bool sameProgression(const TJazzProgression &a, const TJazzProgression &b)
{
    TJazzCompareResult r;
    return compareJazzProgressions(a, b, r);
}

// Comparing the chord pointers is enough, because both sides point at entries of the one
// catalogue. The slash note is not compared.
bool sameChord(const TJazzChord *a, const TJazzChord *b)
{
    return a->chord == b->chord && a->root.scaleDegree == b->root.scaleDegree
        && a->root.accidental == b->root.accidental && a->DURATION == b->DURATION;
}

} // namespace

// Wrong answer choices made from a right jazz progression by altering its
// inner chords, over the seed database's chord catalogue.
class TestJazzChoices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void alterations_data();
    void alterations();
    void choicesOverManySeeds();
    void tooShortOrTooFewVariants();
    void makeChoicesBenchmark();

private:
    SeedDatabase m_seed;
    TJazzProgression m_eightChords;
};

void TestJazzChoices::initTestCase()
{
    QVERIFY2(m_seed.isValid(), qPrintable(m_seed.errorText()));
    TTaskResult result;
    QVERIFY2(TChordCatalogue::instance()->load(result, m_seed.database()),
             qPrintable(result.fullText()));
    fillProgression(m_eightChords, {{1, 0, 5}, {6, 0, 14}, {2, 0, 14}, {5, 0, 11},
                                    {3, 0, 14}, {6, 0, 11}, {2, 0, 14}, {5, 0, 11}});
}

// The chord column is the catalogue number of the middle chord, and changes tells whether
// alterChord must find something to alter. The last row passes a kind that is none of the named
// ones and expects a refusal.
void TestJazzChoices::alterations_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("chord");
    QTest::addColumn<bool>("changes");
    QTest::newRow("natural root") << int(jaNaturalRoot) << 14 << true;
    QTest::newRow("altered root") << int(jaAlteredRoot) << 14 << true;
    QTest::newRow("minor to major") << int(jaMajorMinor) << 14 << true;
    QTest::newRow("diminished stays") << int(jaMajorMinor) << 8 << false;
    QTest::newRow("same group") << int(jaSameGroup) << 11 << true;
    QTest::newRow("other group") << int(jaOtherGroup) << 11 << true;
    QTest::newRow("no group") << int(jaSameGroup) << 16 << false;
    QTest::newRow("unknown kind") << 5 << 14 << false;
}

void TestJazzChoices::alterations()
{
    QFETCH(int, kind);
    QFETCH(int, chord);
    QFETCH(bool, changes);
    TJazzProgression progression;
    // The chord under test stands at index 1 between roots on degrees 1 and 5, which are the two
    // roots the checks below forbid.
    fillProgression(progression, {{1, 0, 17}, {2, 0, chord}, {5, 0, 11}});
    const TJazzChord *altered = progression.chords.at(1);
    const TChord *before = altered->chord;
    for (int seed = 1; seed <= 50; ++seed) {
        seedRandom(quint32(seed));
        // A fresh copy for each seed keeps the source as it was, so that altered can serve as the
        // reference in every round.
        TJazzProgression copy;
        copy.copyFrom(progression, false, false);
        QCOMPARE(copy.alterChord(1, kind), changes);
        const TJazzChord *c = copy.chords.at(1);
        // Never onto a neighbour's root, never a double accidental.
        QVERIFY(c->root.scaleDegree != 1 || c->root.accidental != 0);
        QVERIFY(c->root.scaleDegree != 5 || c->root.accidental != 0);
        QVERIFY(!isDoubleAccidental(copy.key.noteName(c->root)));
        if (kind == jaSameGroup || kind == jaOtherGroup) {
            QCOMPARE(c->chord->JAZZ_TONALITY, before->JAZZ_TONALITY);
            // When a change is due, the new chord must share the old alter group for one kind and
            // leave it for the other; the tonality stays the same for both.
            if (changes)
                QCOMPARE(c->chord->JAZZ_TONALITY_ALTER_GROUP == before->JAZZ_TONALITY_ALTER_GROUP,
                         kind == jaSameGroup);
        }
        if (kind == jaAlteredRoot)
            QVERIFY(c->root.accidental != 0);
        // The return value has to agree with the chord: true means a visible difference, false
        // means chord, root and duration are untouched.
        QCOMPARE(sameChord(c, altered), !changes);
    }
}

void TestJazzChoices::choicesOverManySeeds()
{
    const int wrongCount = 4;
    for (int seed = 0; seed < 1000; ++seed) {
        seedRandom(quint32(seed));
        // The list starts out not owning its items. makeJazzChoices fills it with progressions of
        // its own and has to switch ownership on, which the next check asks for.
        TJazzProgressionList out(false);
        const int position = makeJazzChoices(m_eightChords, out, 50, wrongCount);
        QVERIFY(out.owns());
        QVERIFY2(position >= 0 && position <= wrongCount, qPrintable(QString::number(seed)));
        QCOMPARE(out.count(), wrongCount + 1);
        // The returned position is the index of the right answer, from 0 to 4 for four wrong ones.
        QVERIFY(sameProgression(*out.at(position), m_eightChords));
        for (int i = 0; i < out.count(); ++i) {
            const TJazzProgression *choice = out.at(i);
            QVERIFY(sameChord(choice->chords.first(), m_eightChords.chords.first()));
            QVERIFY(sameChord(choice->chords.last(), m_eightChords.chords.last()));
            // Starting at i + 1 compares each pair once, which makes ten pairs for five choices.
            for (int j = i + 1; j < out.count(); ++j)
                QVERIFY2(!sameProgression(*choice, *out.at(j)),
                         qPrintable(QStringLiteral("seed %1: %2 and %3").arg(seed).arg(i).arg(j)));
            // At least (50 × 6 + 99) / 100 = 3 inner chords altered.
            if (i == position)
                continue;
            int changed = 0;
            for (const TJazzChord *chord : choice->chords)
                changed += chord->changed ? 1 : 0;
            QVERIFY(changed >= 3);
        }
    }
}

void TestJazzChoices::tooShortOrTooFewVariants()
{
    TJazzProgression twoChords;
    fillProgression(twoChords, {{2, 0, 14}, {5, 0, 11}});
    TJazzProgressionList out(false);
    // Only inner chords are altered and two chords have none, so no wrong answer can be made: the
    // result is -1 and the list is left empty.
    QCOMPARE(makeJazzChoices(twoChords, out, 100, 4), -1);
    QVERIFY(out.isEmpty());
    QVERIFY(out.owns());

    TJazzProgression threeChords;
    fillProgression(threeChords, {{1, 0, 17}, {4, 0, 16}, {5, 0, 11}});
    // With no wrong answers asked for, the right one stands alone at position 0.
    QCOMPARE(makeJazzChoices(threeChords, out, 100, 0), 0);
    QCOMPARE(out.count(), 1);

    // The inverted triad in the middle can only move its root: far fewer
    // distinct variants than asked for.
    QElapsedTimer timer;
    timer.start();
    // Sixty distinct variants do not exist here, so the search has to give up rather than go on
    // drawing duplicates. It also drops the choice left from the call before, and the time limit
    // catches a search that hardly ends.
    QCOMPARE(makeJazzChoices(threeChords, out, 100, 60), -1);
    QVERIFY(out.isEmpty());
    QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));
}

void TestJazzChoices::makeChoicesBenchmark()
{
    seedRandom(7);
    TJazzProgressionList out;
    QBENCHMARK {
        makeJazzChoices(m_eightChords, out, 50, 4);
    }
    // The benchmark may run its body many times on the same list; five entries at the end show
    // that each call replaces the earlier choices.
    QCOMPARE(out.count(), 5);
}

KORVEL_TEST_GUILESS_MAIN(TestJazzChoices)
#include "tst_jazzchoices.moc"
