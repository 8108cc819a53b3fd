/*
 * Loads the chord catalogue, the scale list and the relation list, three shared instances, from a
 * seed database before each test and empties them afterwards. A scale is judged to hold a chord by
 * comparing sets of pitch classes, each counted from its own first note, so the stored notes
 * decide and not the names. Tests that need other rows build a seed database of their own and
 * reload the same instances from it. The relations have to be loaded last and cleared first,
 * because they refer to chords and scales of the other two.
 */
#include "core/base/taskresult.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/chordscalerelationlist.h"
#include "theory/catalogues/scalelist.h"
#include "theory/musicconstants.h"
#include "theory/notes/musicstring.h"

#include <QSet>
#include <QTest>

#include <memory>

// The chord-scale relations: the seed's relations against the notes of
// their chords and scales, the grouping of rows into relations, and rows
// naming a chord or scale the catalogues lack.
class TestChordScaleRelationList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void seedScalesHoldTheirChords_data();
    void seedScalesHoldTheirChords();
    void everyExtendedChordHasEveryScaleThatHoldsIt();
    void rowsOfOneChordFormOneRelation();
    void emptyTableGivesNoRelations();
    void rowOfAMissingChordOrScaleIsSkippedAndLogged();

private:
    TChordScaleRelationList *relations() const { return TChordScaleRelationList::instance(); }
    // Loads the chords, the scales and then the relations.
    static bool loadAll(const QSqlDatabase &database);

    // Opened once in initTestCase and only read from then on. Tests that delete or insert rows use
    // a local SeedDatabase, so their changes can't reach the other tests.
    std::unique_ptr<SeedDatabase> m_seed;
};

namespace {

constexpr int kChromaticScale = 19;

// The pitch classes of the notes, counted up from the first note.
QSet<int> pitchClassesFromFirst(const QString &musicString)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, musicString, true);
    QSet<int> classes;
    // When the string gives no notes the loop body never runs, so first() is not called on an
    // empty list and the result is an empty set.
    for (const TMidiPlayNote &note : notes) {
        const int above = note.noteNum - notes.first().noteNum;
        // In C++ the remainder keeps the sign of the dividend, so a note below the first needs the
        // octave added back: -3 gives -3, then 9. The outer remainder brings the others back into
        // range: 14 gives 2, then 14, then 2.
        classes.insert((above % Music::SemitonesPerOctave + Music::SemitonesPerOctave)
                       % Music::SemitonesPerOctave);
    }
    return classes;
}

bool scaleHoldsChord(const TScale *scale, const TChord *chord)
{
    // Both sets count from 0 at their own first note, which compares chord and scale as if built
    // on one root. C E G B gives {0, 4, 7, 11}, a subset of the major scale's {0, 2, 4, 5, 7, 9,
    // 11}. A chord without notes would count as held by every scale.
    return pitchClassesFromFirst(scale->NOTES_MP).contains(pitchClassesFromFirst(chord->NOTES_MP));
}

} // namespace

bool TestChordScaleRelationList::loadAll(const QSqlDatabase &database)
{
    TTaskResult result;
    // The && stops at the first failure, so relations are never read against a catalogue that
    // failed to load. With the catalogues empty, their rows would be skipped for want of a chord
    // or scale.
    return TChordCatalogue::instance()->load(result, database)
        && TScaleList::instance()->load(result, database)
        && TChordScaleRelationList::instance()->load(result, database);
}

void TestChordScaleRelationList::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
}

void TestChordScaleRelationList::init()
{
    QVERIFY(loadAll(m_seed->database()));
}

void TestChordScaleRelationList::cleanup()
{
    // The relations go first: they hold pointers to chords and scales they don't own, which would
    // dangle if the catalogues were emptied before them.
    relations()->clear();
    TScaleList::instance()->clear();
    TChordCatalogue::instance()->chords.clear();
    TChordCatalogue::instance()->chordContexts.clear();
}

void TestChordScaleRelationList::seedScalesHoldTheirChords_data()
{
    QTest::addColumn<int>("chordNum");
    // Qt Test calls a data function before init(), so the lists are not yet filled here. Each row
    // carries a chord number and no pointer, since cleanup() and init() empty and refill the
    // catalogues between rows.
    QVERIFY(loadAll(m_seed->database()));
    for (const TChordScaleRelation *relation : *relations())
        QTest::newRow(qPrintable(relation->chord->untranslatedName)) << relation->chord->CHORD_NUM;
}

void TestChordScaleRelationList::seedScalesHoldTheirChords()
{
    QFETCH(int, chordNum);
    const TChordScaleRelation *relation = relations()->findRelation(chordNum);
    QVERIFY(relation);
    QVERIFY(!relation->scales.isEmpty());
    // Names are gathered rather than checked one at a time, so a failure shows the first offending
    // scale by name in the comparison.
    QStringList notHolding;
    for (const TScale *scale : relation->scales) {
        if (!scaleHoldsChord(scale, relation->chord))
            notHolding << scale->untranslatedName;
    }
    QCOMPARE(notHolding, QStringList());
    QList<int> numbers = relation->scales.scaleNumbers();
    // Comparing with a sorted copy checks that the relation itself lists its scales in ascending
    // number.
    QList<int> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(numbers, sorted);
}

void TestChordScaleRelationList::everyExtendedChordHasEveryScaleThatHoldsIt()
{
    // Every chord of the jazz palette with an extension: its sevenths,
    // sixths, added and extended chords. The chromatic scale, which holds
    // every chord, says nothing and is left out.
    for (const TChord *chord : TChordCatalogue::instance()->chords) {
        if (chord->JAZZ_EXTENSION == 0)
            continue;
        QList<int> holding;
        for (const TScale *scale : *TScaleList::instance()) {
            if (scale->SCALE_NUM != kChromaticScale && scaleHoldsChord(scale, chord))
                holding << scale->SCALE_NUM;
        }
        // The scale list need not run by number, while a relation's scales do, so the expected
        // numbers are sorted before the two are compared.
        std::sort(holding.begin(), holding.end());
        const TChordScaleRelation *relation = relations()->findRelation(chord->CHORD_NUM);
        QVERIFY2(relation, qPrintable(chord->untranslatedName));
        // Equality works both ways: a scale missing from the seed's relation fails, and so does
        // one that doesn't hold the chord.
        QVERIFY2(relation->scales.scaleNumbers() == holding, qPrintable(chord->untranslatedName));
    }
    // A triad has no relation.
    QVERIFY(!relations()->findRelation(17));
}

void TestChordScaleRelationList::rowsOfOneChordFormOneRelation()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QCOMPARE(seed.exec(QStringLiteral("DELETE FROM C_CHORDSCALE_RELATION")), QString());
    // The rows of chord 11 are split by one of chord 14, and scale 22 comes before 9. The result
    // must still be two relations, with chord 11 first and its scales as 9, 22, 26.
    for (const char *row : {"(11, 22)", "(14, 6)", "(11, 9)", "(11, 26)"}) {
        QCOMPARE(seed.exec(QStringLiteral("INSERT INTO C_CHORDSCALE_RELATION (CHORD_NUM, "
                                          "SCALE_NUM) VALUES %1")
                               .arg(QLatin1String(row))),
                 QString());
    }
    QVERIFY(loadAll(seed.database()));
    QCOMPARE(relations()->count(), 2);
    QCOMPARE(relations()->at(0)->chord->CHORD_NUM, 11);
    QCOMPARE(relations()->at(0)->scales.scaleNumbers(), QList<int>({9, 22, 26}));
    QCOMPARE(relations()->findRelation(14), relations()->at(1));
    QVERIFY(!relations()->at(0)->scales.owns());
}

void TestChordScaleRelationList::emptyTableGivesNoRelations()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QCOMPARE(seed.exec(QStringLiteral("DELETE FROM C_CHORDSCALE_RELATION")), QString());
    // The chords, scales and relations from init() are still in memory here. An empty result
    // therefore also shows that load replaces the old relations, and that a table without rows
    // counts as success.
    TTaskResult result;
    QVERIFY2(relations()->load(result, seed.database()), qPrintable(result.fullText()));
    QVERIFY(relations()->isEmpty());
    QVERIFY(!relations()->findRelation(11));
}

void TestChordScaleRelationList::rowOfAMissingChordOrScaleIsSkippedAndLogged()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QCOMPARE(seed.exec(QStringLiteral("DELETE FROM C_CHORDSCALE_RELATION")), QString());
    for (const char *row : {"(5, 8)", "(11, 9)", "(11, 22)", "(25, 8)"}) {
        QCOMPARE(seed.exec(QStringLiteral("INSERT INTO C_CHORDSCALE_RELATION (CHORD_NUM, "
                                          "SCALE_NUM) VALUES %1")
                               .arg(QLatin1String(row))),
                 QString());
    }
    QVERIFY(loadAll(seed.database()));
    // The catalogues in memory lack chord 25 and scale 8 (Lydian).
    TChordList &chords = TChordCatalogue::instance()->chords;
    chords.removeAt(chords.indexOf(chords.findChord(25)));
    TScaleList *scales = TScaleList::instance();
    scales->removeAt(scales->indexOf(scales->findScale(8)));
    // Both messages must be announced before the load, and the test fails if either doesn't come.
    // Row (25, 8) lacks its chord as well as its scale, yet the chord is the one reported.
    QTest::ignoreMessage(QtWarningMsg, "Scale 8 of chord 5 skipped: the scale catalogue lacks it");
    QTest::ignoreMessage(QtWarningMsg, "Scale 8 of chord 25 skipped: the chord catalogue lacks it");
    TTaskResult result;
    QVERIFY2(relations()->load(result, seed.database()), qPrintable(result.fullText()));
    // Chord 5 is left without scales, so it has no relation.
    QCOMPARE(relations()->count(), 1);
    QVERIFY(!relations()->findRelation(5));
    QVERIFY(!relations()->findRelation(25));
    QCOMPARE(relations()->findRelation(11)->scales.scaleNumbers(), QList<int>({9, 22}));
}

KORVEL_TEST_GUILESS_MAIN(TestChordScaleRelationList)
#include "tst_chordscalerelationlist.moc"
