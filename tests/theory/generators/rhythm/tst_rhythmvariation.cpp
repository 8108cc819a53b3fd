/*
 * Drives the rhythm generator with fixed random seeds and compares bars before and after variation
 * as short texts, one giving rhythm alone and the other rhythm with pitches. Fragments are loaded
 * once from a seed database into a global list that the later tests draw on. Some tests build bars
 * by hand from named fragments so that the exact result can be spelled out; others let the
 * generator fill the bars and check properties over many seeds. In both kinds a generator's bars
 * and its lists of chosen candidates run in parallel, one candidate list per bar, and must stay in
 * step.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/generators/rhythm/rhythmfragment.h"
#include "theory/generators/rhythm/rhythmfragmentloader.h"
#include "theory/generators/rhythm/rhythmgenerator.h"
#include "theory/notes/musicstring.h"
#include "theory/timesigdata.h"

#include <QTest>

namespace {

// Seeds run from 1 to this number in the looping tests, so a failing draw can be repeated by
// setting the same seed.
constexpr int kSeeds = 50;
// MIDI number of the first pitch handed out; 64 reads as E5 in the octave numbering used here,
// which puts C5 at 60.
constexpr int kFirstPitch = 64;

QString pitchText(const TMel_Note &note)
{
    // A note without a name gives "-". The rhythm text plays no part in this, so a sounding note
    // can show "-" and a rest can show a pitch, as the expected texts of the setPitches test do.
    if (note.noteName == TNoteNameClass::nnNone)
        return QStringLiteral("-");
    return noteNameText(note.noteName, false) + QString::number(note.noteOctave);
}

// Rhythm and pitch of every note of a bar, as "C:E5 c:- M:F5".
QString barText(const TMel_Bar &bar)
{
    QStringList texts;
    for (const TMel_Note *note : bar) {
        // The rhythm formatter takes a list, so each note is wrapped in a list of its own to get
        // one text per note that a pitch can be joined to.
        const QList<TMidiPlayNote> one{TMidiPlayNote(note->durationPart())};
        texts << notesToRhythmText(one) + QLatin1Char(':') + pitchText(*note);
    }
    return texts.join(QLatin1Char(' '));
}

QStringList barTexts(const TRhythmGenerator &generator)
{
    QStringList texts;
    for (const TMel_Bar *bar : generator.bars)
        texts << barText(*bar);
    return texts;
}

// Rhythm of a bar with the pitches left out, so two bars that differ only in pitch compare as
// equal.
QString barRhythm(const TMel_Bar &bar)
{
    QList<TMidiPlayNote> notes;
    barPlayNotes(notes, bar, 38);
    return notesToRhythmText(notes);
}

// Gives the sounding notes pitches upwards from E5, one semitone apart.
void pitchEveryNote(TRhythmGenerator &generator)
{
    int midi = kFirstPitch;
    for (TMel_Bar *bar : generator.bars) {
        for (TMel_Note *note : *bar) {
            // Rests are passed over without using up a number, so a bar "c C M" gets E5 on the
            // crotchet and F5 on the minim.
            if (note->rest)
                continue;
            int octave = 0;
            const TNoteName name = noteNameFromMidi(midi++, true, octave);
            note->setPitch(name, octave);
        }
    }
}

// Finds the first candidate whose rhythm text matches exactly, including case, since lower case
// marks a rest. Returns null if the generator has not admitted such a fragment. The pointer still
// belongs to the candidate list, so it is no longer valid once the candidates are rebuilt.
TRhythmCandidate *candidateOf(const TRhythmGenerator &generator, const QString &rhythm)
{
    for (TRhythmCandidate *candidate : generator.candidates) {
        if (candidate->fragment->rhythm == rhythm)
            return candidate;
    }
    return nullptr;
}

} // namespace

// Varying generated rhythms: which fragments may replace one, how pitches
// survive a replacement or a new bar, and that a varied copy leaves the
// original alone.
class TestRhythmVariation : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot before the test functions, and a failure in it keeps them from
    // running.
    void initTestCase();
    void replacementsAreSoundingAndNew();
    void looseNoteCountsInTheThirdPass();
    // Qt Test pairs a slot ending in _data with the test of the same name and runs that test once
    // per row.
    void replaceFragment_data();
    void replaceFragment();
    void setPitchesStopsAtTheShorterList();
    void changeBarsChangesEveryBarOnce();
    void changeBarsAltersDistinctBars_data();
    void changeBarsAltersDistinctBars();
    void barOfOneValueIsStillChanged();
    void regeneratedBarKeepsThePitches();
    void variedCopyLeavesTheOriginal();
    void tupletListDropsTheBarsItsCandidatesMade();

private:
    // A 4/4 generator admitting the fragments with these rhythms.
    TRhythmGenerator specific(const QStringList &rhythms) const;
    // Appends a bar of the candidates with these rhythms, in order.
    void appendBar(TRhythmGenerator &generator, const QStringList &rhythms) const;
};

void TestRhythmVariation::initTestCase()
{
    // The database lives only for this function, while the loaded time signature data and
    // fragments are used by the tests long after it has closed.
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, seed.database()), qPrintable(result.fullText()));
    QVERIFY2(loadRhythmFragments(rhythmFragments(), result, seed.database()),
             qPrintable(result.fullText()));
}

TRhythmGenerator TestRhythmVariation::specific(const QStringList &rhythms) const
{
    TRhythmGenerator made;
    made.useSpecificFragments = true;
    for (const TRhythmFragment *fragment : rhythmFragments()) {
        // Rhythm texts are turned into fragment numbers here. A text that matches no fragment adds
        // nothing and raises no error at this point; it shows up later, when candidateOf returns
        // null.
        if (rhythms.contains(fragment->rhythm))
            made.specificFragments.append(fragment->rhythmNum);
    }
    made.selectFragments(true);
    return made;
}

void TestRhythmVariation::appendBar(TRhythmGenerator &generator, const QStringList &rhythms) const
{
    auto *bar = new TMel_Bar;
    // The list only refers to candidates that the generator holds, so it is created as non-owning.
    auto *chosen = new TRhythmCandidateList(false);
    for (const QString &rhythm : rhythms) {
        TRhythmCandidate *candidate = candidateOf(generator, rhythm);
        QVERIFY2(candidate, qPrintable(rhythm));
        // The list's size before the append is the slot number given to the parsed notes: 0 for
        // the first fragment, 1 for the second. Appending the candidate first would number the
        // notes one too high and break the link from a note to its candidate.
        parseRhythmBar(*bar, candidate->fragment->notes, chosen->size());
        chosen->append(candidate);
    }
    // Both lists grow together, because the same bar index is used to look up the notes and their
    // candidates.
    generator.bars.append(bar);
    generator.barCandidates.append(chosen);
}

void TestRhythmVariation::replacementsAreSoundingAndNew()
{
    TRhythmGenerator made;
    made.noteValues = {TDuration(4), TDuration(8), TDuration(16), TDuration(4, 0, true),
                       TDuration(8, 0, true), TDuration(8, 1)};
    made.tupletFragments = {rhythmFragments().at(0)->rhythmNum};
    // Tuplet fragments are admitted as well, so that the checks below show they are kept out of
    // ordinary replacements rather than just being absent.
    for (const TRhythmFragment *fragment : rhythmFragments()) {
        if (fragment->hasTuplet)
            made.tupletFragments.append(fragment->rhythmNum);
    }
    made.selectFragments(true);
    QVERIFY(!made.tupletCandidates.isEmpty());
    for (const TRhythmCandidate *current : made.candidates) {
        // The replacement is drawn at random, so several draws are made per candidate. Null means
        // that nothing suitable exists, which is a valid answer for a fragment without an
        // alternative.
        for (int draw = 0; draw < 10; ++draw) {
            const TRhythmCandidate *found = made.findReplacement(*current, false, true, 1, 16);
            if (!found)
                break;
            QVERIFY(!found->fragment->hasRest);
            QVERIFY(!found->fragment->hasTuplet);
            QVERIFY(found->fragment->rhythm != current->fragment->rhythm);
            // Equal length is what lets a replacement go into its slot without moving the rest of
            // the bar or changing its total.
            QCOMPARE(found->length, current->length);
        }
        // With the first flag set, the result must have the same note ticks as the current
        // fragment but be written without dots. Many fragments may have no such counterpart, so
        // null is accepted here too.
        if (const TRhythmCandidate *same = made.findReplacement(*current, true, false, 0, 0)) {
            QCOMPARE(same->fragment->noteTicks, current->fragment->noteTicks);
            QVERIFY(!same->fragment->hasDots);
        }
    }
}

void TestRhythmVariation::looseNoteCountsInTheThirdPass()
{
    TRhythmGenerator made = specific({"QQQQ", "CC", "M"});
    QCOMPARE(made.fragmentCount(), 3);
    const TRhythmCandidate *four = candidateOf(made, QStringLiteral("QQQQ"));
    // The last two arguments bound the number of notes. With 4 to 4, "CC" has two notes and "M"
    // one, and "QQQQ" may not replace itself, so nothing is left.
    QCOMPARE(made.findReplacement(*four, false, true, 4, 4), nullptr);
    for (int draw = 0; draw < 20; ++draw) {
        // A range of 2 to 6, two either side of the four notes, lets in "CC" but still shuts out
        // the single note of "M", so every draw must give "CC".
        const TRhythmCandidate *found = made.findReplacement(*four, false, true, 2, 6);
        QVERIFY(found);
        QCOMPARE(found->fragment->rhythm, QStringLiteral("CC"));
    }
    appendBar(made, {"QQQQ", "QQQQ"});
    seedRandom(3);
    made.changeBar(0);
    const QString rhythm = barRhythm(*made.bars.at(0));
    // Changing the bar replaces one of its two fragments, and either slot may be drawn. An "M" in
    // the result would mean that the note count had been loosened too far.
    QVERIFY2(rhythm == QLatin1String("CCQQQQ") || rhythm == QLatin1String("QQQQCC"),
             qPrintable(rhythm));
}

void TestRhythmVariation::replaceFragment_data()
{
    QTest::addColumn<QStringList>("bar");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("expected");
    // In the rhythm texts C is a crotchet, M a minim and Q a quaver, with lower case for a rest.
    // Before the change the bar reads c:- C:E5 M:F5, so the new first note copies E5 from its
    // neighbour.
    QTest::newRow("rest at the start takes the following note")
        << QStringList{"c", "C", "M"} << 0 << "C" << "C:E5 C:E5 M:F5";
    // Only the minim sounds and so holds E5. The slot has no note before it and a rest after it,
    // which leaves the fallback pitch C5.
    QTest::newRow("rest at the start before a rest takes C5")
        << QStringList{"c", "c", "M"} << 0 << "C" << "C:C5 c:- M:E5";
    QTest::newRow("rest after a note takes its pitch")
        << QStringList{"C", "c", "M"} << 1 << "C" << "C:E5 C:E5 M:F5";
    // The quavers start as F5, F#5, G5 and G#5. The first crotchet keeps F5 and the last one G#5;
    // the two pitches between are dropped.
    QTest::newRow("fewer notes in the last slot keep the last pitch")
        << QStringList{"M", "QQQQ"} << 1 << "CC" << "M:E5 C:F5 C:G#5";
    // The crotchet in the slot held F5. The first quaver takes it, and the second has no old pitch
    // of its own, so F5 is repeated.
    QTest::newRow("more notes take the remembered pitch")
        << QStringList{"C", "C", "M"} << 1 << "QQ" << "C:E5 Q:F5 Q:F5 M:F#5";
    // Pitches follow the order of the notes, not their place in time: F5, F#5 and G5 stay in
    // sequence although the long note moves from the end to the front.
    QTest::newRow("same count keeps every pitch")
        << QStringList{"M", "QQC"} << 1 << "CQQ" << "M:E5 C:F5 Q:F#5 Q:G5";
}

void TestRhythmVariation::replaceFragment()
{
    QFETCH(QStringList, bar);
    QFETCH(int, slot);
    QFETCH(QString, replacement);
    QFETCH(QString, expected);
    TRhythmGenerator made =
        specific({"c", "C", "M", "QQQQ", "CC", "QQ", "QQC", "CQQ"});
    appendBar(made, bar);
    // Pitches go in before the replacement, so that the expected text shows where each one ends
    // up.
    pitchEveryNote(made);
    TRhythmCandidate *candidate = candidateOf(made, replacement);
    QVERIFY(candidate);
    made.replaceFragment(0, slot, candidate);
    QCOMPARE(barText(*made.bars.at(0)), expected);
    QCOMPARE(made.barCandidates.at(0)->at(slot), candidate);
    // Notes refer to their candidate by slot number, so after notes are removed or inserted no
    // index may point past the end of the bar's list.
    for (const TMel_Note *note : *made.bars.at(0))
        QVERIFY(note->fragmentIndex < made.barCandidates.at(0)->size());
}

void TestRhythmVariation::setPitchesStopsAtTheShorterList()
{
    TRhythmGenerator made = specific({"C", "c"});
    appendBar(made, {"C", "c", "C", "C"});
    appendBar(made, {"C", "C", "C", "C"});
    // The sounding notes get E5, F5 and F#5 in the first bar, then G5 to A#5 in the second.
    pitchEveryNote(made);
    QList<TMidiPlayNote> pitches;
    parseMusicString(pitches, QStringLiteral("L4 O4 A B R C"), false);
    QCOMPARE(pitches.size(), 4);
    made.setPitches(pitches);
    // Pitches are matched by position and rests count too: B4 lands on the rest, and the list's
    // own rest clears the third note. The four entries end with the first bar, so the second keeps
    // what it had.
    QCOMPARE(barTexts(made), (QStringList{"C:A4 c:B4 C:- C:C4", "C:G5 C:G#5 C:A5 C:A#5"}));
}

void TestRhythmVariation::changeBarsChangesEveryBarOnce()
{
    for (int seed = 1; seed <= kSeeds; ++seed) {
        seedRandom(quint32(seed));
        TRhythmGenerator made;
        made.numBars = 3;
        made.noteValues = {TDuration(2), TDuration(4), TDuration(8), TDuration(4, 1)};
        QVERIFY(made.generate());
        // The copy keeps the bars as generated, since changeBars works on the generator in place.
        const TRhythmGenerator original(made);
        // Ten changes are asked of three bars. Going over a bar again could bring back its first
        // rhythm, so all three must still differ at the end.
        made.changeBars(10);
        for (int bar = 0; bar < made.bars.size(); ++bar) {
            QVERIFY2(barRhythm(*made.bars.at(bar)) != barRhythm(*original.bars.at(bar)),
                     qPrintable(QStringLiteral("seed %1 bar %2").arg(seed).arg(bar)));
            QVERIFY(rhythmFillsBar(made.timeSig, made.bars.at(bar), QString()));
        }
    }
}

void TestRhythmVariation::changeBarsAltersDistinctBars_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<QList<TDuration>>("values");
    QTest::addColumn<int>("bars");
    QTest::addColumn<int>("count");
    // The expected number is the smaller of bars and count, as in the row with 3 bars and 5
    // changes, which expects 3.
    QTest::addColumn<int>("altered");

    const QList<TDuration> simple{TDuration(2), TDuration(4), TDuration(8), TDuration(4, 1)};
    // Three quavers and their tied spelling make the same notes.
    const QList<TDuration> compound{TDuration(4, 1), TDuration(4), TDuration(8),
                                    TDuration(2, 1)};
    QTest::newRow("none") << int(TTimeSigClass::ts44) << simple << 2 << 0 << 0;
    QTest::newRow("one of two") << int(TTimeSigClass::ts44) << simple << 2 << 1 << 1;
    QTest::newRow("two of four in 3/4") << int(TTimeSigClass::ts34) << simple << 4 << 2 << 2;
    QTest::newRow("more than the bars") << int(TTimeSigClass::ts24) << simple << 3 << 5 << 3;
    QTest::newRow("one of two in 6/8") << int(TTimeSigClass::ts68) << compound << 2 << 1 << 1;
    QTest::newRow("two of four in 6/8") << int(TTimeSigClass::ts68) << compound << 4 << 2 << 2;
}

// The count of bars differ afterwards, each still filling its bar; the
// others stay as they were.
void TestRhythmVariation::changeBarsAltersDistinctBars()
{
    QFETCH(int, timeSig);
    QFETCH(QList<TDuration>, values);
    QFETCH(int, bars);
    QFETCH(int, count);
    QFETCH(int, altered);
    for (int seed = 1; seed <= kSeeds; ++seed) {
        seedRandom(quint32(seed));
        TRhythmGenerator made;
        made.timeSig = TTimeSigClass::Type(timeSig);
        made.numBars = bars;
        made.noteValues = values;
        QVERIFY(made.generate());
        const TRhythmGenerator original(made);
        made.changeBars(count);
        QCOMPARE(made.bars.size(), bars);
        int differing = 0;
        for (int bar = 0; bar < bars; ++bar) {
            const QString before = barRhythm(*original.bars.at(bar));
            const QString after = barRhythm(*made.bars.at(bar));
            differing += before != after ? 1 : 0;
            QVERIFY(rhythmFillsBar(made.timeSig, made.bars.at(bar), QString()));
        }
        // Equality checks both sides: picking the same bar twice would leave too few differing,
        // and touching an extra one would give too many.
        QVERIFY2(differing == altered,
                 qPrintable(QStringLiteral("seed %1: %2 -> %3")
                                .arg(seed)
                                .arg(original.barsText(), made.barsText())));
    }
}

void TestRhythmVariation::barOfOneValueIsStillChanged()
{
    TRhythmGenerator made = specific({"CC", "QQQQ", "M", "C", "QQ"});
    // Guards the setup: all admitted fragments consist of equal values, so a bar can come out as a
    // single repeated value and changeBar must still find another rhythm for it.
    for (int i = 0; i < made.fragmentCount(); ++i)
        QVERIFY(made.candidate(i)->fragment->sameDurations);
    for (int seed = 1; seed <= kSeeds; ++seed) {
        seedRandom(quint32(seed));
        made.numBars = 1;
        QVERIFY(made.generate());
        const QString before = barRhythm(*made.bars.at(0));
        made.changeBar(0);
        QVERIFY2(barRhythm(*made.bars.at(0)) != before, qPrintable(before));
    }
}

void TestRhythmVariation::regeneratedBarKeepsThePitches()
{
    for (int seed = 1; seed <= kSeeds; ++seed) {
        seedRandom(quint32(seed));
        TRhythmGenerator made;
        made.numBars = 1;
        made.noteValues = {TDuration(4), TDuration(8)};
        QVERIFY(made.generate());
        pitchEveryNote(made);
        const TRhythmGenerator original(made);
        made.regenerateBar(0);
        const TMel_Bar &before = *original.bars.at(0);
        const TMel_Bar &after = *made.bars.at(0);
        // The two bars count as different if the comparison reports a difference in at least one
        // direction.
        QVERIFY(!barsEqual(before, after) || !barsEqual(after, before));
        QCOMPARE(pitchText(*after.at(0)), pitchText(*before.at(0)));
        // With fewer notes than before, the last note must keep the last pitch as well. If eight
        // quavers from E5 to B5 became four crotchets, the first would be E5 and the last B5.
        if (after.size() < before.size())
            QCOMPARE(pitchText(*after.at(after.size() - 1)),
                     pitchText(*before.at(before.size() - 1)));
        // The bar's candidate list names this generator's own candidates.
        int notes = 0;
        for (const TRhythmCandidate *candidate : *made.barCandidates.at(0)) {
            // The cast only satisfies the element type of the list; the lookup compares pointers
            // and changes nothing.
            QVERIFY(made.candidates.contains(const_cast<TRhythmCandidate *>(candidate)));
            notes += candidate->fragment->noteCount;
        }
        // The note counts of the listed candidates must add up to the notes in the bar, which
        // shows that the candidate list was rebuilt together with the bar.
        QCOMPARE(notes, after.size());
    }
}

void TestRhythmVariation::variedCopyLeavesTheOriginal()
{
    for (int seed = 1; seed <= kSeeds; ++seed) {
        seedRandom(quint32(seed));
        TRhythmGenerator original;
        original.timeSig = TTimeSigClass::ts34;
        original.numBars = 4;
        original.noteValues = {TDuration(4), TDuration(8), TDuration(16), TDuration(8, 1)};
        QVERIFY(original.generate());
        pitchEveryNote(original);
        const QStringList played = barTexts(original);
        TRhythmGenerator varied(original);
        // A copy does not own the candidates it lists, so the generator it was copied from has to
        // outlive it. Here the copy is declared later and is therefore destroyed first.
        QVERIFY(!varied.candidates.owns());
        varied.changeBars(2);
        // Compares pitches as well as rhythm, so a note object shared between the two generators
        // would show up here.
        QCOMPARE(barTexts(original), played);
        int differing = 0;
        for (int bar = 0; bar < played.size(); ++bar)
            differing += barRhythm(*varied.bars.at(bar)) != barRhythm(*original.bars.at(bar)) ? 1 : 0;
        QCOMPARE(differing, 2);
    }
}

// Listing the tuplet fragments replaces the candidates the generated bars
// were made of; varying afterwards must not reach the deleted ones.
void TestRhythmVariation::tupletListDropsTheBarsItsCandidatesMade()
{
    seedRandom(1);
    TRhythmGenerator made;
    made.numBars = 2;
    made.noteValues = {TDuration(4), TDuration(8)};
    // Bars must exist at this point, otherwise finding the list empty further down would prove
    // nothing.
    QVERIFY(made.generate());
    made.listTupletFragments();
    QVERIFY(made.fragmentCount() > 0);
    QVERIFY(made.bars.isEmpty());
    QVERIFY(made.barCandidates.isEmpty());
    // With no bars left, a request for two changes has to return without doing anything.
    made.changeBars(2);
    QVERIFY(made.bars.isEmpty());
}

// The class is declared in a source file, so the generated meta-object code is included after it.
KORVEL_TEST_GUILESS_MAIN(TestRhythmVariation)
#include "tst_rhythmvariation.moc"
