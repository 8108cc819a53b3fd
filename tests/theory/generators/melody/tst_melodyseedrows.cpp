/*
 * Checks the melody rows of the seed database themselves, without generating a melody.
 * initTestCase loads the tables into shared lists, which the tests then only read; the interval
 * test loads its own list from the database, which stays open for it. Some tests hold for each
 * row, such as a rhythm that fills its bar, and others ask whether the rows together leave a gap,
 * such as a level without endings. A new or changed row in the seed data can therefore fail a test
 * far from its own kind.
 */
#include "support/generatortables.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/generators/melody/melbarlist.h"
#include "theory/generators/melody/melnoteset.h"
#include "theory/generators/melody/melodyintervalloader.h"
#include "theory/generators/melody/melrhythmfragment.h"
#include "theory/key.h"
#include "theory/musicconstants.h"
#include "theory/notes/musicstring.h"
#include "theory/timesigdata.h"
#include "theory/tonalitydata.h"

#include <QTest>

#include <memory>
#include <set>
#include <tuple>

namespace {

// Levels count from 1, so simple times have levels 1 to 5 and compound times 1 to 3. The tests
// expect material at each of them.
constexpr int kSimpleLevels = 5;
constexpr int kCompoundLevels = 3;
const QList<TTimeSigClass::Type> kSimpleTimes{TTimeSigClass::ts24, TTimeSigClass::ts34,
                                              TTimeSigClass::ts44};
const QList<TTimeSigClass::Type> kCompoundTimes{TTimeSigClass::ts68, TTimeSigClass::ts98,
                                                TTimeSigClass::ts128};
constexpr int kTestMelodySet = 10;
constexpr int kGeneratedRhythmSet = 35;

// Works the answer out from the rhythm text, so that the stored flag can be compared with
// something independent of it.
bool rhythmHasTriplet(const QString &rhythm)
{
    TMel_BarList bars;
    appendRhythmBar(bars, rhythm);
    return hasTripletQuaver(bars);
}

// Semitones from the lowest to the highest note of the set in this key. In C major, degree 7 of
// octave 4 up to degree 5 of octave 5 is B to G, a span of 8. The set must have at least one
// degree, as the start values are no pitches; the caller looks up the tonic first.
int pitchSpan(const TMel_NoteSet &set, const TKey &key)
{
    int low = INT_MAX;
    int high = INT_MIN;
    for (const TMel_ScaDeg *degree : set.degrees) {
        low = qMin(low, degree->midiNumber(key));
        high = qMax(high, degree->midiNumber(key));
    }
    return high - low;
}

} // namespace

// The built-in melody material of the seed database, row by row: every
// rhythm parses and fills its bar, every level has what melodies draw,
// pickups pair up with endings, the note sets cover every tonality, and
// the melodic intervals cover every size, direction and tonality.
class TestMelodySeedRows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyRhythmParsesAndFillsItsBar();
    void flagsMatchTheRhythms();
    void everyLevelHasBarsAndEndings_data();
    void everyLevelHasBarsAndEndings();
    void everyPickupHasAnEndingThatCompletesIt();
    void pickupsHaveAtMostThreeSoundingNotes();
    void noteSetsCoverEveryTonality();
    void mostSetsStayWithinAnOctave();
    void namedSetsServeMajorAndMinor();
    void pickupSetsHoldThePickupPitches();
    void intervalsCoverEverySizeDirectionAndTonality();

private:
    // The pointers are borrowed from the shared list, so they hold only until that list is loaded
    // again.
    QList<const TMel_RhythmFragment *> rhythms(int type, int level,
                                               TTimeSigClass::Type timeSig) const;

    // Kept for the whole class because the interval test still reads from it after the other
    // tables have been loaded.
    std::unique_ptr<SeedDatabase> m_seed;
};

void TestMelodySeedRows::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    QCOMPARE(loadGeneratorTables(m_seed->database(), MelodyTables), QString());
}

QList<const TMel_RhythmFragment *>
TestMelodySeedRows::rhythms(int type, int level, TTimeSigClass::Type timeSig) const
{
    QList<const TMel_RhythmFragment *> found;
    for (const TMel_RhythmFragment *fragment : melodyRhythmFragments()) {
        if (fragment->type == type && fragment->level == level && fragment->timeSig == timeSig)
            found.append(fragment);
    }
    return found;
}

void TestMelodySeedRows::everyRhythmParsesAndFillsItsBar()
{
    for (const TMel_RhythmFragment *fragment : melodyRhythmFragments()) {
        const QString row = QStringLiteral("%1 '%2'").arg(fragment->number).arg(fragment->rhythm);
        QList<TMidiPlayNote> notes;
        // The text is parsed apart from the bar check below, so that a rhythm that yields no notes
        // fails with its number and text.
        parseRhythmText(notes, fragment->rhythm);
        QVERIFY2(!notes.isEmpty(), qPrintable(row));
        // Written back and read again, the rhythm keeps its values.
        QList<TMidiPlayNote> again;
        parseRhythmText(again, notesToRhythmText(notes));
        // The sizes are compared first; a mismatch leaves the test here, so the loop never reads
        // past the shorter list.
        QCOMPARE(again.size(), notes.size());
        // The cast to TDuration limits the comparison to the duration part of the notes.
        for (int i = 0; i < notes.size(); ++i)
            QCOMPARE(static_cast<const TDuration &>(again.at(i)),
                     static_cast<const TDuration &>(notes.at(i)));
        // Regular bars and endings must fill the bar exactly. The two halves of a pickup bar must
        // be longer than nothing and shorter than a bar: in 4/4 a single quarter note will do,
        // four of them will not.
        const bool whole = fragment->type == TMel_RhythmFragment::Regular
                           || fragment->type == TMel_RhythmFragment::RegularEnd;
        TMel_Bar bar;
        parseRhythmBar(bar, notes, 0);
        const int barLength = TTimeSigData::timeSigItem(fragment->timeSig).barTicks;
        if (whole)
            QVERIFY2(rhythmFillsBar(fragment->timeSig, nullptr, fragment->rhythm), qPrintable(row));
        else
            QVERIFY2(barTicks(bar) > 0 && barTicks(bar) < barLength, qPrintable(row));
        QVERIFY2(!allNotesFlagged(bar), qPrintable(row));
    }
}

void TestMelodySeedRows::flagsMatchTheRhythms()
{
    // The other tests here pick rhythms by the stored flags, so a flag that disagrees with its
    // text would make them count the wrong rows.
    for (const TMel_RhythmFragment *fragment : melodyRhythmFragments()) {
        TMel_BarList bars;
        appendRhythmBar(bars, fragment->rhythm);
        QVERIFY2(fragment->rest == hasRest(bars), qPrintable(fragment->rhythm));
        QVERIFY2(fragment->triplets == rhythmHasTriplet(fragment->rhythm),
                 qPrintable(fragment->rhythm));
    }
}

void TestMelodySeedRows::everyLevelHasBarsAndEndings_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("triplets");
    // Three simple times with five levels and three compound times with three give 24 rows.
    // Triplets are expected from level 3 in simple times and at no level in compound ones.
    for (TTimeSigClass::Type timeSig : kSimpleTimes) {
        for (int level = 1; level <= kSimpleLevels; ++level) {
            QTest::addRow("%s level %d", qPrintable(TTimeSigData::timeSigText(timeSig)), level)
                << int(timeSig) << level << (level >= 3);
        }
    }
    for (TTimeSigClass::Type timeSig : kCompoundTimes) {
        for (int level = 1; level <= kCompoundLevels; ++level) {
            QTest::addRow("%s level %d", qPrintable(TTimeSigData::timeSigText(timeSig)), level)
                << int(timeSig) << level << false;
        }
    }
}

// Without rests, melodies need bars and endings without them; with rests
// or triplets, a melody is drawn again until one holds a rest or triplet.
void TestMelodySeedRows::everyLevelHasBarsAndEndings()
{
    QFETCH(int, timeSig);
    QFETCH(int, level);
    QFETCH(bool, triplets);
    for (int type : {int(TMel_RhythmFragment::Regular), int(TMel_RhythmFragment::RegularEnd)}) {
        // Created with false because the fragments stay in the shared list, which must remain
        // their one owner.
        TMel_RhythmFragmentList plain(false);
        // The last two arguments shut out rests and triplets. Bars and endings are selected one
        // after the other, since a level with bars but no ending could not finish a melody.
        selectMelodyRhythms(melodyRhythmFragments(), plain, type, level, timeSig, false, false);
        QVERIFY2(!plain.isEmpty(), qPrintable(QString::number(type)));
    }
    // Looks through bars and endings together: one rest or triplet in either is enough for a
    // melody to come up with it.
    const auto any = [&](bool rest, bool triplet) {
        for (int type :
             {int(TMel_RhythmFragment::Regular), int(TMel_RhythmFragment::RegularEnd)}) {
            for (const TMel_RhythmFragment *fragment :
                 rhythms(type, level, TTimeSigClass::Type(timeSig))) {
                if ((rest && fragment->rest) || (triplet && fragment->triplets))
                    return true;
            }
        }
        return false;
    };
    QVERIFY(any(true, false));
    // An equality, so it works both ways: a triplet at level 2 fails just as a missing one at
    // level 3 does.
    QCOMPARE(any(false, true), triplets);
}

void TestMelodySeedRows::everyPickupHasAnEndingThatCompletesIt()
{
    QList<TTimeSigClass::Type> times = kSimpleTimes + kCompoundTimes;
    for (TTimeSigClass::Type timeSig : times) {
        const int levels = kSimpleTimes.contains(timeSig) ? kSimpleLevels : kCompoundLevels;
        for (int level = 1; level <= levels; ++level) {
            const auto starts = rhythms(TMel_RhythmFragment::AnacrusisStart, level, timeSig);
            const auto ends = rhythms(TMel_RhythmFragment::AnacrusisEnd, level, timeSig);
            // Besides asking for pickups, this keeps the loops below from passing with nothing to
            // check.
            QVERIFY(!starts.isEmpty());
            for (const TMel_RhythmFragment *start : starts) {
                // Without rests and triplets both lists still hold the pair.
                QVERIFY(!start->rest && !start->triplets);
                // The two texts are joined and must fill one bar. In 3/4 a pickup of one quarter
                // note needs an ending worth two. The ending has to be free of rests and triplets
                // as well, or the pair would be lost when both are switched off.
                bool paired = false;
                for (const TMel_RhythmFragment *end : ends) {
                    paired = paired
                             || (!end->rest && !end->triplets
                                 && rhythmFillsBar(timeSig, nullptr, start->rhythm + end->rhythm));
                }
                QVERIFY2(paired, qPrintable(QStringLiteral("%1 level %2 pickup %3")
                                                .arg(TTimeSigData::timeSigText(timeSig))
                                                .arg(level)
                                                .arg(start->rhythm)));
            }
            // The same question from the other side: an ending that completes no pickup could
            // never be used. Endings with rests or triplets count here too.
            for (const TMel_RhythmFragment *end : ends) {
                bool paired = false;
                for (const TMel_RhythmFragment *start : starts)
                    paired = paired || rhythmFillsBar(timeSig, nullptr, start->rhythm + end->rhythm);
                QVERIFY2(paired, qPrintable(end->rhythm));
            }
        }
    }
}

void TestMelodySeedRows::pickupsHaveAtMostThreeSoundingNotes()
{
    for (const TMel_RhythmFragment *fragment : melodyRhythmFragments()) {
        if (fragment->type != TMel_RhythmFragment::AnacrusisStart)
            continue;
        TMel_Bar bar;
        parseRhythmBar(bar, fragment->rhythm, 0);
        // Counts what is in the bar, rests included; that equals the sounding notes because
        // everyPickupHasAnEndingThatCompletesIt allows no rest in a pickup.
        QVERIFY2(bar.size() >= 1 && bar.size() <= 3, qPrintable(fragment->rhythm));
    }
}

void TestMelodySeedRows::noteSetsCoverEveryTonality()
{
    // Walks the enum values in order from major on, so a tonality added before NUM_TONALITIES
    // needs its own note sets in the seed data.
    for (int tonality = TTonalityClass::tonMajor; tonality < TTonalityClass::NUM_TONALITIES;
         ++tonality) {
        const int steps = TTonalityData::tonalityItem(tonality).numSteps;
        int sets = 0;
        bool triad = false;
        bool scale = false;
        for (const TMel_NoteSet *set : melodyNoteSets()) {
            if (set->tonality != tonality)
                continue;
            ++sets;
            // Collects distinct degrees, so the same degree in two octaves counts once. A set of 1
            // to 7 and the upper 1 has eight notes but seven degrees, which is the whole of a
            // seven-step scale.
            QSet<int> degrees;
            for (const TMel_ScaDeg *degree : set->degrees) {
                QVERIFY(degree->scaleDegree >= 1 && degree->scaleDegree <= steps);
                QVERIFY(degree->octave >= 4 && degree->octave <= 6);
                degrees.insert(degree->scaleDegree);
            }
            // Melodies end on the tonic, so a set without degree 1 could not supply their last
            // note.
            QVERIFY(degrees.contains(1));
            // Counts notes, not distinct degrees, unlike the scale test on the next line.
            triad = triad || set->degrees.size() == 3;
            scale = scale || degrees.size() == steps;
        }
        // Each tonality needs at least five sets, among them one of three notes and one with the
        // full scale.
        QVERIFY2(sets >= 5 && triad && scale, qPrintable(QString::number(tonality)));
    }
}

// Counted in steps of the set's own scale, so the modes count too.
void TestMelodySeedRows::mostSetsStayWithinAnOctave()
{
    int within = 0;
    for (const TMel_NoteSet *set : melodyNoteSets()) {
        const int steps = TTonalityData::tonalityItem(set->tonality).numSteps;
        int low = INT_MAX;
        int high = INT_MIN;
        for (const TMel_ScaDeg *degree : set->degrees) {
            // Numbers the steps through all octaves. In a seven-step scale degree 1 of octave 5 is
            // 36 and degree 1 of octave 6 is 43; the difference of 7 equals the steps, so a full
            // octave still counts as within.
            const int place = degree->octave * steps + degree->scaleDegree;
            low = qMin(low, place);
            high = qMax(high, place);
        }
        within += high - low <= steps ? 1 : 0;
    }
    // At least three quarters of the sets, written without a division so that no rounding creeps
    // in: of 40 sets, 30 are enough, as 120 is not less than 120.
    QVERIFY(within * 4 >= melodyNoteSets().size() * 3);
}

void TestMelodySeedRows::namedSetsServeMajorAndMinor()
{
    // These two are looked up by number, so they must keep their numbers in the seed data.
    for (int number : {kTestMelodySet, kGeneratedRhythmSet}) {
        const TMel_NoteSet *set = findNoteSet(melodyNoteSets(), number);
        QVERIFY(set);
        // The tonic in octave 5 must be there. Finding it also shows that the set is not empty,
        // which pitchSpan relies on.
        QVERIFY(findScaDeg(set->degrees, 1, 5));
        // Every degree exists in both keys and the set stays within an
        // octave in both.
        for (const TKey &key : {TKey::cMajor(), TKey::cMinor()})
            QVERIFY(pitchSpan(*set, key) <= Music::SemitonesPerOctave);
        for (const TMel_ScaDeg *degree : set->degrees)
            QVERIFY(degree->scaleDegree >= 1 && degree->scaleDegree <= 7);
    }
}

void TestMelodySeedRows::pickupSetsHoldThePickupPitches()
{
    // Pairs of scale degree and octave, so {5, 4} is the fifth degree below the tonic {1, 5}.
    const QList<QPair<int, int>> pickupPitches{{1, 5}, {2, 5}, {3, 5}, {5, 5},
                                               {5, 4}, {7, 4}, {1, 6}};
    for (int tonality = TTonalityClass::tonMajor; tonality < TTonalityClass::NUM_TONALITIES;
         ++tonality) {
        // Tonalities with more or fewer than seven steps are passed over, as the degrees listed
        // above are counted in a seven-step scale.
        if (TTonalityData::tonalityItem(tonality).numSteps != 7)
            continue;
        bool found = false;
        for (const TMel_NoteSet *set : melodyNoteSets()) {
            if (set->tonality != tonality)
                continue;
            // All seven pitches must be in one and the same set; spread over several sets of the
            // tonality they do not count.
            bool all = true;
            for (const auto &pitch : pickupPitches)
                all = all && findScaDeg(set->degrees, pitch.first, pitch.second);
            found = found || all;
        }
        QVERIFY2(found, qPrintable(QString::number(tonality)));
    }
}

void TestMelodySeedRows::intervalsCoverEverySizeDirectionAndTonality()
{
    TMel_IntervalList intervals(true);
    int count = 0;
    QCOMPARE(loadMelodyIntervals(intervals, m_seed->database(), count), QString());
    // Rows that agree in all four values fall together here, so duplicates do no harm and cannot
    // make up for a gap.
    std::set<std::tuple<int, int, bool, int>> seen;
    for (const TMel_Interval *item : intervals)
        seen.insert({item->interval, item->direction, item->startMel, item->tonality});
    // Twelve sizes, two directions, start or not, and two tonalities make 96 combinations, each of
    // which needs a row. Size 0, a repeated note, is not asked for.
    for (int size = 1; size <= Music::SemitonesPerOctave; ++size) {
        for (int direction : {TDirectionClass::dirUp, TDirectionClass::dirDown}) {
            for (bool start : {true, false}) {
                for (int tonality :
                     {TTonalityClass::tonMajor, TTonalityClass::tonHarmonicMinor}) {
                    QVERIFY2(seen.count({size, direction, start, tonality}),
                             qPrintable(QStringLiteral("%1 %2 %3 %4")
                                            .arg(size)
                                            .arg(direction)
                                            .arg(start)
                                            .arg(tonality)));
                }
            }
        }
    }
}

KORVEL_TEST_GUILESS_MAIN(TestMelodySeedRows)
#include "tst_melodyseedrows.moc"
