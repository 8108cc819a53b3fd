/*
 * Runs the rhythm generator on the seed database's fragments, first at the edges of its settings
 * and then over many seeds, where each rhythm is held against the rules of bar filling. The time
 * signatures and the shared fragment list are loaded once; a test that adds its own fragments to
 * that list has to take them out again before it can fail. The seeded tests follow one path: seed
 * the random numbers, build a generator, generate, then pass its bars and candidates to barFault.
 * Other tests count how often a wanted value, tuplet or syncopation turns up, and the last ones
 * check the MIDI and text output.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/beatpositions.h"
#include "theory/generators/rhythm/rhythmfragment.h"
#include "theory/generators/rhythm/rhythmfragmentloader.h"
#include "theory/generators/rhythm/rhythmgenerator.h"
#include "theory/grouping.h"
#include "theory/midifile/smf.h"
#include "theory/midifile/smfevent.h"
#include "theory/timesigdata.h"

#include <QTest>

#include <memory>

namespace {

// Draws per time signature and note-value set; the benchmark runs 1000.
constexpr int kSeeds = 100;
// Rhythm length used when a test doesn't ask for another; several tests use two bars, which is
// enough for what they count.
constexpr int kBars = 4;
constexpr int kDrum = 38;
constexpr int kAccent = 76;
constexpr int kBeat = 77;
// A channel, whereas the next constant is a track; that both are 10 is no link between them.
constexpr int kDrumChannel = 10;
constexpr int kClickTrack = 10;
constexpr int kCountInTrack = 11;

// The time signatures the rhythm level editor offers.
const QList<TTimeSigClass::Type> kEditorTimes{
    TTimeSigClass::ts22, TTimeSigClass::ts32, TTimeSigClass::ts42, TTimeSigClass::ts24,
    TTimeSigClass::ts34, TTimeSigClass::ts44, TTimeSigClass::ts54, TTimeSigClass::ts64,
    TTimeSigClass::ts74, TTimeSigClass::ts38, TTimeSigClass::ts58, TTimeSigClass::ts68,
    TTimeSigClass::ts78, TTimeSigClass::ts98, TTimeSigClass::ts128};

TDuration value(int duration, int dots = 0, bool rest = false)
{
    return TDuration(duration, dots, rest);
}

// Note-value sets a teacher might tick.
const QList<QPair<const char *, QList<TDuration>>> kValueSets{
    {"plain", {value(2), value(4), value(8)}},
    {"dotted", {value(4), value(4, 1), value(8), value(8, 1), value(16)}},
    {"short with rests", {value(4), value(8), value(16), value(32), value(4, 0, true),
                          value(8, 0, true)}}};

// Group sizes in beats, not ticks, for example 2 and 2 in 4/4. Callers multiply by the unit or
// beat ticks where they need ticks.
QList<int> defaultGroups(TTimeSigClass::Type timeSig)
{
    const TTimeSigItem &item = TTimeSigData::timeSigItem(timeSig);
    QList<int> groups;
    parseGrouping(groups, item.defaultGrouping(), item.beats);
    return groups;
}

bool fragmentHolds(const TRhythmFragment &fragment, const TDuration &wanted)
{
    return std::any_of(fragment.notes.begin(), fragment.notes.end(),
                       [&](const TMidiPlayNote &note) {
                           // Compares the duration part alone. Without the cast, the note's other
                           // fields, such as pitch and channel, could come into the comparison.
                           return static_cast<const TDuration &>(note) == wanted;
                       });
}

// Whether a value from start to end of the bar (ticks) is written as one
// note or rest over the group ends inside it: it begins on a group start
// (a rest only on the bar's), or it is a syncopation centred on the group
// end.
bool heldAsWritten(int start, int end, bool rest, bool syncopated, const QList<int> &groupStarts)
{
    // Each group's start is the end of the one before, so the list of starts serves as the list of
    // ends. Its leading 0 is never inside a value, and neither is the bar's end as long as the
    // value stays in the bar.
    for (int groupEnd : groupStarts) {
        // A value that merely touches a group end with its start or finish doesn't cross it and
        // needs no permission.
        if (groupEnd <= start || groupEnd >= end)
            continue;
        // With group starts 0, 512 and 1024, a dotted minim from 0 to 768 may cross 512, since it
        // begins on a group start. A minim from 256 to 768 may do so just in a syncopated
        // fragment, having 256 ticks on either side. A rest must begin at 0.
        const bool written = rest ? start == 0
                                  : groupStarts.contains(start)
                                        || (syncopated && end - groupEnd == groupEnd - start);
        if (!written)
            return false;
    }
    return true;
}

// Empty when every bar of the generator keeps the rules of bar filling,
// else what broke.
QString barFault(const TRhythmGenerator &generator, const QList<int> &groups)
{
    const TTimeSigItem &item = TTimeSigData::timeSigItem(generator.timeSig);
    QList<int> groupEnds;
    QList<int> groupStarts{0};
    int sum = 0;
    // The same boundaries are kept in two units: ends in beat units for whole candidates, starts
    // in ticks for single notes. In 4/4 with groups 2 and 2, the ends are 2 and 4, and the starts
    // 0, 512 and 1024.
    for (int group : groups) {
        groupEnds.append(sum += group);
        groupStarts.append(sum * generator.unitTicks);
    }
    // Bars and barCandidates run in parallel, and the loop below uses one index for both, so their
    // sizes have to be checked first.
    if (generator.bars.size() != generator.numBars
        || generator.barCandidates.size() != generator.numBars) {
        return QStringLiteral("bar count");
    }
    for (int b = 0; b < generator.bars.size(); ++b) {
        const TMel_Bar &bar = *generator.bars.at(b);
        if (barTicks(bar) != item.barTicks)
            return QStringLiteral("bar %1 lasts %2").arg(b).arg(barTicks(bar));
        if (allNotesFlagged(bar))
            return QStringLiteral("bar %1 is all rests").arg(b);
        int start = 0;
        // Lays the candidates end to end, with start and end counted in beat units from the
        // beginning of the bar.
        for (const TRhythmCandidate *candidate : *generator.barCandidates.at(b)) {
            const TRhythmFragment &fragment = *candidate->fragment;
            const int end = start + candidate->length;
            if (fragment.syncopated && !generator.syncopation)
                return QStringLiteral("syncopated %1").arg(fragment.rhythm);
            // A fragment that opens with a rest may stand at the beginning of the bar or of a
            // group. In 4/4 that allows beats 0 and 2 but not 1 and 3.
            if (fragment.notes.first().rest && start != 0 && !groupEnds.contains(start))
                return QStringLiteral("rest %1 inside a group").arg(fragment.rhythm);
            // A candidate that runs past a group end has to finish on a later one. In 4/4 with
            // group ends 2 and 4, a length of 3 from beat 1 ends on 4 and is fine, while a length
            // of 2 from there ends on 3 and is a fault.
            if (!groupEnds.contains(end)
                && std::any_of(groupEnds.begin(), groupEnds.end(),
                               [&](int groupEnd) { return groupEnd > start && groupEnd < end; })) {
                return QStringLiteral("%1 ends inside a group").arg(fragment.rhythm);
            }
            // Ticks start afresh from each candidate's own position, so nothing carries over from
            // the notes of the one before.
            int noteStart = start * generator.unitTicks;
            for (const TMidiPlayNote &note : fragment.notes) {
                const int noteEnd = noteStart + note.baseTicks();
                // Fragments with tuplets are exempt from the note-by-note test; the checks on
                // whole candidates above still apply to them.
                if (!fragment.hasTuplet
                    && !heldAsWritten(noteStart, noteEnd, note.rest, fragment.syncopated,
                                      groupStarts)) {
                    return QStringLiteral("%1 held across a group end").arg(fragment.rhythm);
                }
                noteStart = noteEnd;
            }
            // Moves on by the candidate's length and not by the sum of its notes, which keeps the
            // position exact after tuplets too.
            start = end;
        }
    }
    return QString();
}

// Counts bars and not tuplets: a bar with two tuplet fragments adds 1.
int barsWithTuplet(const TRhythmGenerator &generator)
{
    int count = 0;
    for (const TRhythmCandidateList *list : generator.barCandidates)
        count += anyCandidateHasTuplet(*list) ? 1 : 0;
    return count;
}

} // namespace

// The rhythm generator over the fragments of the seed database: the edge
// cases of its settings, and over many seeds the rules every rhythm keeps.
class TestRhythmGenerator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void noBarsPassesTheCheck();
    void simpleGroupingTakesTheDefault();
    void groupingThatDoesNotAddUpFails();
    void onlyQuartersAdmitsOnlyQuarterFragments();
    void noFragmentFailsAtOnce();
    void syncopationOnlyWhenAllowed();
    void sixFourCountsSimpleLengths();
    void emptyFragmentIsNeverAdmitted();
    void barsKeepTheirRules_data();
    void barsKeepTheirRules();
    void tupletsInAThirdOfTheBars_data();
    void tupletsInAThirdOfTheBars();
    void tupletListLeavesOutWrittenTripletsInCompound();
    void everyEditorValueHasCandidatesPerGroup();
    void valuesSoundOverGroupEnds_data();
    void valuesSoundOverGroupEnds();
    void syncopationIsAskedFor_data();
    void syncopationIsAskedFor();
    void fillSmfWritesDrumClickAndCountIn();
    void playNotesWithPitchesOrOnTheDrum();
    void writtenForms();
    void sameSeedSameRhythm();

private:
    // Sets the time signature, values and bar count; everything else keeps the generator's
    // defaults until a test changes it.
    TRhythmGenerator generator(TTimeSigClass::Type timeSig, const QList<TDuration> &values,
                               int bars = kBars) const;
};

void TestRhythmGenerator::initTestCase()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, seed.database()), qPrintable(result.fullText()));
    // Fills the list that rhythmFragments() returns, which all tests share, so a change made to it
    // by one test would be seen by the next.
    QVERIFY2(loadRhythmFragments(rhythmFragments(), result, seed.database()),
             qPrintable(result.fullText()));
}

TRhythmGenerator TestRhythmGenerator::generator(TTimeSigClass::Type timeSig,
                                                const QList<TDuration> &values, int bars) const
{
    TRhythmGenerator made;
    made.timeSig = timeSig;
    made.noteValues = values;
    made.numBars = bars;
    return made;
}

void TestRhythmGenerator::noBarsPassesTheCheck()
{
    TRhythmGenerator made = generator(TTimeSigClass::ts44, {value(4)}, 0);
    // Asks for tuplets as well, so the rule on how many bars must hold one is met with no bars at
    // all. It must not turn the empty rhythm into a failure.
    made.tupletFragments = {1};
    QVERIFY(made.generate());
    QVERIFY(made.bars.isEmpty());
}

void TestRhythmGenerator::simpleGroupingTakesTheDefault()
{
    TRhythmGenerator made = generator(TTimeSigClass::ts44, {value(4)});
    made.grouping = QStringLiteral("S");
    QVERIFY(made.generate());
    // The generator overwrites its own setting: after the run, "S" has become the 4/4 default,
    // spelled out as group sizes.
    QCOMPARE(made.grouping, QStringLiteral("2,2"));
    QCOMPARE(made.beatsPerBar, 4);
    QCOMPARE(made.unitTicks, 256);
}

void TestRhythmGenerator::groupingThatDoesNotAddUpFails()
{
    TRhythmGenerator made = generator(TTimeSigClass::ts34, {value(4)});
    // Two groups of 2 make 4 beats where the bar has 3. The call has to fail before any bar is
    // made, so both lists stay empty.
    made.grouping = QStringLiteral("2,2");
    QVERIFY(!made.generate());
    QVERIFY(made.log.endsWith(QStringLiteral("\nCouldn't parse the beat grouping.")));
    QVERIFY(made.bars.isEmpty());
    QVERIFY(made.barCandidates.isEmpty());
}

void TestRhythmGenerator::onlyQuartersAdmitsOnlyQuarterFragments()
{
    TRhythmGenerator made = generator(TTimeSigClass::ts44, {value(4)});
    // Fills the candidates without generating, so the selection can be examined by itself before
    // the full run.
    made.selectFragments(false);
    QVERIFY(made.fragmentCount() > 0);
    for (int i = 0; i < made.fragmentCount(); ++i) {
        for (const TMidiPlayNote &note : made.candidate(i)->fragment->notes)
            QCOMPARE(static_cast<const TDuration &>(note), value(4));
    }
    QVERIFY(made.generate());
    // Four bars of four crotchets, 16 in all. With crotchets alone the text is the same whichever
    // fragments are drawn, so no seed is needed.
    QCOMPARE(made.rhythmText(), QStringLiteral("CCCCCCCCCCCCCCCC"));
}

void TestRhythmGenerator::noFragmentFailsAtOnce()
{
    // A double-dotted crotchet is a value that none of the fragments can serve on its own.
    TRhythmGenerator made = generator(TTimeSigClass::ts44, {value(4, 2)});
    QVERIFY(!made.generate());
    // Each log entry begins with a line break, so two breaks mean the start line and the error,
    // with no attempts logged between them.
    QCOMPARE(made.log.count(QLatin1Char('\n')), 2);
    QVERIFY(made.log.startsWith(QStringLiteral("\nStart: 4/4 frags=0 numBars=4 sync=0 tuplets=0")));
    QVERIFY(made.log.endsWith(
        QStringLiteral("\nCouldn't find any rhythm fragments for the rhythm values specified.")));
}

void TestRhythmGenerator::syncopationOnlyWhenAllowed()
{
    QList<int> syncopated;
    for (const TRhythmFragment *fragment : rhythmFragments()) {
        if (fragment->syncopated)
            syncopated.append(fragment->rhythmNum);
    }
    QVERIFY(!syncopated.isEmpty());
    TRhythmGenerator made = generator(TTimeSigClass::ts44, {});
    // The value list can stay empty, since the fragments are named directly. Offering nothing but
    // syncopated ones makes the count hang on the syncopation setting alone: 0 without it, more
    // than 0 with it.
    made.useSpecificFragments = true;
    made.specificFragments = syncopated;
    made.selectFragments(true);
    QCOMPARE(made.fragmentCount(), 0);
    made.syncopation = true;
    made.selectFragments(true);
    QVERIFY(made.fragmentCount() > 0);
}

void TestRhythmGenerator::sixFourCountsSimpleLengths()
{
    TRhythmGenerator made = generator(TTimeSigClass::ts64, {value(4), value(2, 1), value(8)});
    made.selectFragments(false);
    QVERIFY(made.fragmentCount() > 0);
    for (int i = 0; i < made.fragmentCount(); ++i) {
        const TRhythmCandidate *candidate = made.candidate(i);
        // Six beats might suggest compound time, but the candidates must take their simple lengths
        // for beat type 4.
        QCOMPARE(candidate->length, candidate->fragment->lengthFor(4, false));
    }
    QVERIFY(made.generate());
}

void TestRhythmGenerator::emptyFragmentIsNeverAdmitted()
{
    auto *empty = new TRhythmFragment;
    empty->rhythmNum = -1;
    // The text yields a fragment without notes. Its lengths are all set to 1 so that it would fit
    // by length and can be turned down just for being empty.
    empty->setRhythm(QStringLiteral("_ 12"));
    empty->lengths.fill(1);
    rhythmFragments().append(empty);
    TRhythmGenerator made = generator(TTimeSigClass::ts44, {value(4)});
    made.selectFragments(false);
    // The result is stored and compared after the removal. A failing QCOMPARE leaves the function
    // at once, and the made-up fragment would then stay in the shared list for the tests that
    // follow.
    const int index = indexOfCandidate(made.candidates, -1);
    rhythmFragments().removeAt(rhythmFragments().indexOf(empty));
    QCOMPARE(index, -1);
}

void TestRhythmGenerator::barsKeepTheirRules_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<QList<TDuration>>("values");
    QTest::addColumn<bool>("syncopation");
    // Fifteen time signatures, three value sets and syncopation off or on make 90 rows, each of
    // them run over all the seeds.
    for (TTimeSigClass::Type timeSig : kEditorTimes) {
        for (const auto &set : kValueSets) {
            for (bool syncopation : {false, true}) {
                QTest::addRow("%s %s%s", qPrintable(TTimeSigData::timeSigText(timeSig)), set.first,
                              syncopation ? " syncopated" : "")
                    << int(timeSig) << set.second << syncopation;
            }
        }
    }
}

void TestRhythmGenerator::barsKeepTheirRules()
{
    QFETCH(int, timeSig);
    QFETCH(QList<TDuration>, values);
    QFETCH(bool, syncopation);
    // The test sets no grouping on the generator, so its bars are judged by the default groups of
    // the time signature.
    const QList<int> groups = defaultGroups(TTimeSigClass::Type(timeSig));
    for (int seed = 1; seed <= kSeeds; ++seed) {
        // Seeding inside the loop makes each rhythm depend on its own seed alone, so the seed
        // named in a failure message is enough to repeat that rhythm.
        seedRandom(quint32(seed));
        TRhythmGenerator made = generator(TTimeSigClass::Type(timeSig), values);
        made.syncopation = syncopation;
        QVERIFY2(made.generate(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(made.log)));
        const QString fault = barFault(made, groups);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("seed %1: %2 in %3")
                                                 .arg(seed)
                                                 .arg(fault)
                                                 .arg(made.barsText())));
        for (const TMel_Bar *bar : made.bars) {
            // A new list for each bar, so the question to notesAllowed concerns one bar at a time.
            // The generator must accept its own bars in their played form.
            QList<TMidiPlayNote> notes;
            barPlayNotes(notes, *bar, kDrum);
            QVERIFY(made.notesAllowed(notes));
        }
    }
}

void TestRhythmGenerator::tupletsInAThirdOfTheBars_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<int>("bars");
    QTest::addColumn<int>("least");
    // The least number is a third of the bars rounded up: 4 bars give 2, 3 give 1, 6 give 2 and 2
    // give 1.
    QTest::newRow("4/4 four bars") << int(TTimeSigClass::ts44) << 4 << 2;
    QTest::newRow("4/4 three bars") << int(TTimeSigClass::ts44) << 3 << 1;
    QTest::newRow("3/4 six bars") << int(TTimeSigClass::ts34) << 6 << 2;
    QTest::newRow("2/2 two bars") << int(TTimeSigClass::ts22) << 2 << 1;
    QTest::newRow("6/8 four bars") << int(TTimeSigClass::ts68) << 4 << 2;
    QTest::newRow("12/8 three bars") << int(TTimeSigClass::ts128) << 3 << 1;
}

void TestRhythmGenerator::tupletsInAThirdOfTheBars()
{
    QFETCH(int, timeSig);
    QFETCH(int, bars);
    QFETCH(int, least);
    // A generator without note values, used just to learn which tuplet fragments exist for the
    // time signature. Their numbers become the setting of the generators tested below.
    TRhythmGenerator lister = generator(TTimeSigClass::Type(timeSig), {});
    lister.listTupletFragments();
    QVERIFY(lister.fragmentCount() > 0);
    QList<int> tuplets;
    for (int i = 0; i < lister.fragmentCount(); ++i)
        tuplets.append(lister.candidate(i)->fragment->rhythmNum);
    const QList<int> groups = defaultGroups(TTimeSigClass::Type(timeSig));
    for (int seed = 1; seed <= kSeeds; ++seed) {
        seedRandom(quint32(seed));
        TRhythmGenerator made =
            generator(TTimeSigClass::Type(timeSig), {value(4), value(8), value(2)}, bars);
        made.tupletFragments = tuplets;
        QVERIFY2(made.generate(), qPrintable(made.log));
        // This has to hold for every seed and not on average, since the share of tuplet bars is a
        // promise made for each rhythm.
        QVERIFY2(barsWithTuplet(made) >= least, qPrintable(made.barsText()));
        QVERIFY2(barFault(made, groups).isEmpty(), qPrintable(made.barsText()));
    }
}

void TestRhythmGenerator::tupletListLeavesOutWrittenTripletsInCompound()
{
    // Slot of the compound length for beat type 8. Setting it to 3 makes the fragments below three
    // quavers long, which is half a 6/8 bar.
    constexpr int kCompoundQuavers = 6;
    const auto add = [](int number, const QString &rhythm) {
        auto *fragment = new TRhythmFragment;
        fragment->rhythmNum = number;
        fragment->setRhythm(rhythm);
        fragment->lengths[kCompoundQuavers] = 3;
        rhythmFragments().append(fragment);
        return fragment;
    };
    // Both fragments hold a quaver and three quavers in the time of two, three quavers in all.
    // They differ in order alone: the one with the tuplet after the quaver must be left out, the
    // one that opens with it must be listed.
    TRhythmFragment *inside = add(-2, QStringLiteral("QT8:3:2QQQ"));
    TRhythmFragment *opening = add(-3, QStringLiteral("T8:3:2QQQQ"));
    TRhythmGenerator made = generator(TTimeSigClass::ts68, {});
    made.listTupletFragments();
    // All findings are gathered first and checked after the clean-up, because a failing check
    // would leave the function with both fragments still in the shared list.
    const int insideIndex = indexOfCandidate(made.candidates, -2);
    const int openingIndex = indexOfCandidate(made.candidates, -3);
    bool onlyTuplets = true;
    for (int i = 0; i < made.fragmentCount(); ++i)
        onlyTuplets = onlyTuplets && made.candidate(i)->fragment->hasTuplet;
    // Candidates point to their fragments, so the generator has to let go of them before the
    // fragments are taken from the list. The last check of the test confirms that the tuplet
    // candidates are gone.
    made.reset();
    rhythmFragments().removeAt(rhythmFragments().indexOf(inside));
    rhythmFragments().removeAt(rhythmFragments().indexOf(opening));
    QCOMPARE(insideIndex, -1);
    QVERIFY(openingIndex >= 0);
    QVERIFY(onlyTuplets);
    QVERIFY(made.tupletCandidates.isEmpty());
}

// Every note value the rhythm level editor offers, ticked with the value
// that completes it, finds candidates in every group of the default
// grouping that it fits, and with the beat's own value it is used.
void TestRhythmGenerator::everyEditorValueHasCandidatesPerGroup()
{
    for (TTimeSigClass::Type timeSig : kEditorTimes) {
        const TTimeSigItem &item = TTimeSigData::timeSigItem(timeSig);
        const QList<int> groups = defaultGroups(timeSig);
        QList<TDuration> offered;
        timeSigDurations(offered, timeSig, false, true, 2);
        // The object itself is dropped at once. A companionIndex read below is a position in this
        // same list, so the list must not be reordered or shortened from here on.
        TBeatPositions(offered, timeSig, QStringLiteral("S"));
        for (const TDuration &wanted : offered) {
            QList<TDuration> values{wanted};
            // A negative index means that the value has no companion and is tried by itself.
            if (wanted.companionIndex >= 0)
                values.append(offered.at(wanted.companionIndex));
            const QString label = QStringLiteral("%1 %2").arg(item.text).arg(
                wanted.name(TDuration::British) + QString(wanted.dotted, QLatin1Char('.')));
            TRhythmGenerator made = generator(timeSig, values);
            made.selectFragments(false);
            bool fitsSomeGroup = false;
            for (int group : groups) {
                // A value longer than the group can't be inside it. In 4/4 with groups of 2 beats,
                // a semibreve of 1024 ticks exceeds 512, so it is passed over for both groups.
                if (wanted.baseTicks() > group * item.beatTicks)
                    continue;
                fitsSomeGroup = true;
                bool found = false;
                for (int i = 0; i < made.fragmentCount(); ++i) {
                    const TRhythmCandidate *candidate = made.candidate(i);
                    // The fragment has to contain the value and fit into the group as a whole; a
                    // longer fragment with the right value doesn't count.
                    found = found
                            || (candidate->length <= group
                                && fragmentHolds(*candidate->fragment, wanted));
                }
                QVERIFY2(found, qPrintable(label));
            }
            // Values that fit no group are left to the test of values held over group ends.
            if (!fitsSomeGroup)
                continue;
            // Adds the beat's own value so that the rest of a bar can be filled whatever the
            // wanted value leaves over.
            values.append(value(item.beatType));
            bool used = false;
            // Stops at the first rhythm that uses the value; one in 100 is enough, but each rhythm
            // drawn until then has to succeed.
            for (int seed = 1; seed <= kSeeds && !used; ++seed) {
                seedRandom(quint32(seed));
                TRhythmGenerator drawn = generator(timeSig, values);
                QVERIFY2(drawn.generate(), qPrintable(label + drawn.log));
                for (const TMel_Bar *bar : drawn.bars) {
                    for (const TMel_Note *note : *bar)
                        used = used || note->durationPart() == wanted;
                }
            }
            QVERIFY2(used, qPrintable(label));
        }
    }
}

// Values longer than a beat group sound where notation writes them over
// the group end: in a fair share of the rhythms, every bar as written.
void TestRhythmGenerator::valuesSoundOverGroupEnds_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<QList<TDuration>>("values");
    QTest::addColumn<TDuration>("wanted");
    // The share of rhythms that must contain the value at least once. It is a lower bound well
    // short of all, because the other ticked values can fill the bars without it.
    QTest::addColumn<int>("leastPercent");
    const TDuration minim = value(2);
    const TDuration crotchet = value(4);
    const TDuration quaver = value(8);
    const TDuration dottedMinim = value(2, 1);
    const TDuration dottedCrotchet = value(4, 1);
    const TDuration semibreve = value(1);
    const TDuration minimRest = value(2, 0, true);
    QTest::newRow("3/4 minim") << int(TTimeSigClass::ts34) << QList<TDuration>{crotchet, quaver, minim}
                               << minim << 50;
    QTest::newRow("3/4 dotted crotchet")
        << int(TTimeSigClass::ts34) << QList<TDuration>{crotchet, quaver, minim, dottedCrotchet}
        << dottedCrotchet << 10;
    QTest::newRow("3/4 dotted minim")
        << int(TTimeSigClass::ts34) << QList<TDuration>{crotchet, minim, dottedMinim}
        << dottedMinim << 15;
    QTest::newRow("3/4 minim rest")
        << int(TTimeSigClass::ts34) << QList<TDuration>{crotchet, minim, minimRest} << minimRest
        << 20;
    QTest::newRow("4/4 semibreve") << int(TTimeSigClass::ts44)
                                   << QList<TDuration>{crotchet, minim, semibreve} << semibreve
                                   << 20;
    QTest::newRow("4/4 dotted minim")
        << int(TTimeSigClass::ts44) << QList<TDuration>{crotchet, minim, dottedMinim}
        << dottedMinim << 20;
    QTest::newRow("6/8 dotted minim")
        << int(TTimeSigClass::ts68) << QList<TDuration>{dottedCrotchet, crotchet, quaver, dottedMinim}
        << dottedMinim << 10;
    QTest::newRow("9/8 dotted minim")
        << int(TTimeSigClass::ts98) << QList<TDuration>{dottedCrotchet, crotchet, quaver, dottedMinim}
        << dottedMinim << 20;
    QTest::newRow("2/2 semibreve") << int(TTimeSigClass::ts22)
                                   << QList<TDuration>{crotchet, minim, semibreve} << semibreve
                                   << 20;
}

void TestRhythmGenerator::valuesSoundOverGroupEnds()
{
    QFETCH(int, timeSig);
    QFETCH(QList<TDuration>, values);
    QFETCH(TDuration, wanted);
    QFETCH(int, leastPercent);
    const QList<int> groups = defaultGroups(TTimeSigClass::Type(timeSig));
    int holding = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        seedRandom(quint32(seed));
        // Two bars per rhythm, so the percentages in the table hold for this length; longer
        // rhythms would have more chances to contain the value.
        TRhythmGenerator made = generator(TTimeSigClass::Type(timeSig), values, 2);
        QVERIFY2(made.generate(), qPrintable(made.log));
        const QString fault = barFault(made, groups);
        QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral(" in ") + made.barsText()));
        bool holds = false;
        // Looks at both bars, but a rhythm counts once however often the value occurs in it.
        for (const TMel_Bar *bar : made.bars) {
            for (const TMel_Note *note : *bar)
                holds = holds || note->durationPart() == wanted;
        }
        holding += holds ? 1 : 0;
    }
    // Multiplies both sides to stay in whole numbers. With 100 seeds the percentage equals the
    // number of rhythms, so 50 asks for at least 50 of them.
    QVERIFY2(holding * 100 >= leastPercent * kSeeds,
             qPrintable(QStringLiteral("%1 of %2 rhythms").arg(holding).arg(kSeeds)));
}

// With syncopation allowed, nearly every rhythm holds a syncopated
// fragment; where none of them fits the bar, rhythms come without.
void TestRhythmGenerator::syncopationIsAskedFor_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<QList<TDuration>>("values");
    QTest::addColumn<int>("leastPercent");
    const QList<TDuration> plain{value(4), value(8), value(2)};
    QTest::newRow("2/4") << int(TTimeSigClass::ts24) << plain << 95;
    QTest::newRow("3/4") << int(TTimeSigClass::ts34) << plain << 95;
    QTest::newRow("4/4") << int(TTimeSigClass::ts44) << plain << 95;
    QTest::newRow("6/8") << int(TTimeSigClass::ts68)
                         << QList<TDuration>{value(4, 1), value(4), value(8)} << 95;
    // Crotchet and dotted minim: the one syncopation crosses the middle of
    // the bar off the beat, which notation does not write.
    QTest::newRow("4/4 none that fits")
        << int(TTimeSigClass::ts44) << QList<TDuration>{value(4), value(2, 1)} << 0;
}

void TestRhythmGenerator::syncopationIsAskedFor()
{
    QFETCH(int, timeSig);
    QFETCH(QList<TDuration>, values);
    QFETCH(int, leastPercent);
    const QList<int> groups = defaultGroups(TTimeSigClass::Type(timeSig));
    int syncopated = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        seedRandom(quint32(seed));
        TRhythmGenerator made = generator(TTimeSigClass::Type(timeSig), values, 2);
        made.syncopation = true;
        QVERIFY2(made.generate(), qPrintable(made.log));
        // Being asked for doesn't excuse a syncopation from the rules. In the last row, a dotted
        // minim from tick 256 to 1024 would cross 512 with 256 ticks before and 512 after it, and
        // as it isn't centred, barFault would report it.
        QVERIFY2(barFault(made, groups).isEmpty(), qPrintable(made.barsText()));
        bool holds = false;
        for (const TRhythmCandidateList *list : made.barCandidates) {
            // Looks at the candidates and not at the bars, because the syncopated flag belongs to
            // the fragment and the notes of a bar don't show it.
            for (const TRhythmCandidate *candidate : *list)
                holds = holds || candidate->fragment->syncopated;
        }
        syncopated += holds ? 1 : 0;
    }
    // In the row with 0 percent any count passes, so that row tests just that generating succeeds
    // and the bars keep their rules.
    QVERIFY2(syncopated * 100 >= leastPercent * kSeeds,
             qPrintable(QStringLiteral("%1 of %2 rhythms").arg(syncopated).arg(kSeeds)));
}

void TestRhythmGenerator::fillSmfWritesDrumClickAndCountIn()
{
    seedRandom(7);
    TRhythmGenerator made = generator(TTimeSigClass::ts44, {value(4), value(8), value(2)}, 2);
    QVERIFY(made.generate());
    TSMF smf;
    made.fillSmf(smf, true, true, kDrum, kAccent, kBeat);
    QCOMPARE(smf.timeSig(), TTimeSigClass::ts44);
    int music = 0;
    int clicks = 0;
    int countIn = 0;
    // Starts at the highest value so that the first music note replaces it. Without any music, it
    // would stay and fail the comparison at the end.
    int firstMusicTick = INT_MAX;
    for (int i = 0; i < smf.eventCount(); ++i) {
        const TSMFEvent event = smf.event(i);
        // By MIDI convention a note-on with velocity 0 ends a note, so counting it would count
        // notes twice.
        if (event.type != TSMFEvent::evNoteOn || event.secondData() == 0)
            continue;
        if (event.track == kClickTrack) {
            ++clicks;
            QVERIFY(event.firstData() == kAccent || event.firstData() == kBeat);
        } else if (event.track == kCountInTrack) {
            ++countIn;
            // The count-in fills the first bar, four beats of 256 ticks, so all its notes start
            // before tick 1024.
            QVERIFY(event.tick < 1024);
        } else {
            ++music;
            QCOMPARE(event.firstData(), kDrum);
            QCOMPARE(event.channel(), kDrumChannel);
            firstMusicTick = qMin(firstMusicTick, event.tick);
        }
    }
    QList<TMidiPlayNote> notes;
    made.appendNotes(notes, kDrum);
    // Rests produce no note-on, so the music is compared with the sounding notes alone.
    const int sounding = int(std::count_if(notes.begin(), notes.end(),
                                           [](const TMidiPlayNote &note) { return !note.rest; }));
    QCOMPARE(music, sounding);
    // Two bars of music with four beats each give 8 clicks, and the bar of count-in gives 4 more
    // on its own track.
    QCOMPARE(clicks, 8);
    QCOMPARE(countIn, 4);
    // The music begins right after the count-in bar. No rest values are ticked, so the first note
    // can't start later than that.
    QCOMPARE(firstMusicTick, 1024);
}

void TestRhythmGenerator::playNotesWithPitchesOrOnTheDrum()
{
    TMel_Bar bar;
    // A crotchet, a quaver rest and a quaver. The rest at index 1 is given no pitch.
    parseRhythmBar(bar, QStringLiteral("CqQ"), 0);
    bar.at(0)->setPitch(TNoteNameClass::nnE, 5);
    bar.at(2)->setPitch(TNoteNameClass::nnG, 4);
    QList<TMidiPlayNote> pitched;
    // With 0 as the drum the notes keep their own pitches. The note number is 12 times the octave
    // plus the step: E in octave 5 gives 60 + 4 = 64, and G in octave 4 gives 48 + 7 = 55.
    barPlayNotes(pitched, bar, 0);
    QCOMPARE(pitched.size(), 3);
    QCOMPARE(pitched.at(0).noteNum, 64);
    QCOMPARE(pitched.at(0).channel, 1);
    QCOMPARE(pitched.at(2).noteNum, 55);
    QVERIFY(pitched.at(1).rest);
    QCOMPARE(pitched.at(1).channel, 1);
    QList<TMidiPlayNote> drums;
    // With a drum given, the same bar loses its pitches: each sounding note takes number 38, which
    // is 3 times 12 plus 2 and so D in octave 3. Durations and rests stay as they were.
    barPlayNotes(drums, bar, kDrum);
    QCOMPARE(drums.at(2).noteNum, kDrum);
    QCOMPARE(drums.at(2).channel, kDrumChannel);
    QCOMPARE(drums.at(2).noteName, TNoteNameClass::nnD);
    QCOMPARE(drums.at(2).octave, 3);
    QCOMPARE(drums.at(2).duration, 8);
    QVERIFY(drums.at(1).rest);
}

void TestRhythmGenerator::writtenForms()
{
    TRhythmGenerator made = generator(TTimeSigClass::ts24, {value(4)}, 2);
    QVERIFY(made.generate());
    QCOMPARE(made.rhythmText(), QStringLiteral("CCCC"));
    // Each different length is listed once, so four crotchets give a single 256.
    QCOMPARE(made.noteTicksText(), QStringLiteral("256"));
    QVERIFY(made.musicString(kDrum).contains(QStringLiteral("N38")));
    // The separator stands between bars and not after the last one, so two bars split into exactly
    // two parts.
    const QStringList bars = made.barsText().split(QStringLiteral("| "));
    QCOMPARE(bars.size(), 2);
    QCOMPARE(QString(bars.at(0)).remove(QLatin1Char(' ')), QStringLiteral("CC"));
    const TRhythmCandidateList &first = *made.barCandidates.at(0);
    // The bar may have been filled with one fragment of two crotchets or with two of one, and no
    // seed is set here to decide it. The expected text therefore follows the first candidate: "CC"
    // for length 2, "C" for length 1, then its number in brackets.
    QVERIFY(candidatesText(first, true)
                .startsWith(QStringLiteral("C%1(%2) ")
                                .arg(first.at(0)->length == 2 ? "C" : "")
                                .arg(first.at(0)->fragment->rhythmNum)));
    // An empty list has no longest candidate and gives 0.
    QCOMPARE(maxCandidateLength(TRhythmCandidateList(false)), 0);
    QList<TMidiPlayNote> notes;
    made.candidateNotes(0, notes, kDrum);
    QCOMPARE(notes.size(), made.candidate(0)->fragment->noteCount);
}

void TestRhythmGenerator::sameSeedSameRhythm()
{
    QString first;
    for (int run = 0; run < 2; ++run) {
        // Seeds again before each run, and each run has its own generator, so the seed and the
        // settings are all that the two have in common. The first text is kept, and the second has
        // to match it.
        seedRandom(2024);
        TRhythmGenerator made =
            generator(TTimeSigClass::ts68, {value(4), value(8), value(16), value(4, 1)});
        QVERIFY(made.generate());
        if (run == 0)
            first = made.rhythmText();
        else
            QCOMPARE(made.rhythmText(), first);
    }
}

KORVEL_TEST_GUILESS_MAIN(TestRhythmGenerator)
#include "tst_rhythmgenerator.moc"
