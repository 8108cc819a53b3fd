/*
 * Runs the free functions that work on note lists and pitch lists under Qt Test, mostly from
 * tables: a _data slot fills the rows, and the slot of the same name without the suffix runs once
 * per row. Input is usually written as a music string, parsed by notesOf, passed to the function
 * under test and flattened by shape into one line of text for QCOMPARE. That text holds numbers
 * and durations but no spelling, so tests that care about spelling compare note names or pitches
 * as well. The slots share no state and need no particular order.
 */
#include "support/testregistry.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/noteoperations.h"

#include <QTest>

using N = TNoteNameClass;
using T = TTonalityClass;

// Chords, key contexts, clef choice and the queries over note lists.
class TestNoteOperations : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the table by the _data suffix. Renaming a test without its partner leaves it
    // with no rows, and its QFETCH calls then abort the run.
    void arrangeChordNotes_data();
    void arrangeChordNotes();
    void callbackMarkerKeepsItsDurationUnlessLastOfBlock();
    void listLookups_data();
    void listLookups();
    void invertBlockChordRaisesTheLowestNote_data();
    void invertBlockChordRaisesTheLowestNote();
    void keyContext_data();
    void keyContext();
    void chooseClef_data();
    void chooseClef();
    void appendRestTicks_data();
    void appendRestTicks();
    void chordPitchesCarryTheDurationOnTheLast();
    void distinctTicksAndRhythmUnits();
    void noteListSpelling_data();
    void noteListSpelling();
    void searchesCompareEveryEntry();
    void respellAndSortByWrittenPitch();
};

namespace {

// A string without an octave mark starts in octave 5, so "C" gives number 60. The expected numbers
// in the tables rest on that.
QList<TMidiPlayNote> notesOf(const QString &musicString)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, musicString, true);
    return notes;
}

// "number/duration" per entry, "R/duration" for rests.
QString shape(const QList<TMidiPlayNote> &notes)
{
    QStringList parts;
    for (const TMidiPlayNote &note : notes) {
        // The marker flag is tested before the rest flag, so a callback entry shows as CB whatever
        // else it holds. A duration of 0 means the note sounds together with the one after it:
        // "60/0 64/0 67/2" is one half-note chord.
        const QString head = note.callBack ? QStringLiteral("CB")
                             : note.rest  ? QStringLiteral("R")
                                          : QString::number(note.noteNum);
        parts.append(QStringLiteral("%1/%2").arg(head).arg(note.duration));
    }
    return parts.join(QLatin1Char(' '));
}

TMidiPlayNote callbackMarker(int duration)
{
    TMidiPlayNote marker;
    marker.callBack = true;
    marker.duration = duration;
    return marker;
}

} // namespace

void TestNoteOperations::arrangeChordNotes_data()
{
    // Styles 0 to 5 combine two building blocks: the block chord, where just the last note carries
    // the half note, and the broken chord in quarters. Where blocks follow each other, a quarter
    // rest separates them. A style outside that range gives an empty list, not the unchanged
    // chord.
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("expected");
    QTest::newRow("block half") << 0 << "60/0 64/0 67/2";
    QTest::newRow("broken quarters") << 1 << "60/4 64/4 67/4";
    QTest::newRow("broken rest block") << 2 << "60/4 64/4 67/4 R/4 60/0 64/0 67/2";
    QTest::newRow("block rest broken") << 3 << "60/0 64/0 67/2 R/4 60/4 64/4 67/4";
    QTest::newRow("block broken block")
        << 4 << "60/0 64/0 67/2 R/4 60/4 64/4 67/4 R/4 60/0 64/0 67/2";
    QTest::newRow("broken block broken")
        << 5 << "60/4 64/4 67/4 R/4 60/0 64/0 67/2 R/4 60/4 64/4 67/4";
    QTest::newRow("unknown style empties") << 6 << "";
    QTest::newRow("negative style empties") << -1 << "";
}

void TestNoteOperations::arrangeChordNotes()
{
    QFETCH(int, style);
    QFETCH(QString, expected);
    const QList<TMidiPlayNote> chord = notesOf(QStringLiteral("L8CEG"));
    QCOMPARE(shape(chordPlayNotes(chord, style)), expected);
    // The same result is expected from the variant that returns a new list and from the one that
    // changes its argument. The leading :: in the next call is needed because this slot has the
    // same name and would hide the free function.
    QList<TMidiPlayNote> inPlace = chord;
    ::arrangeChordNotes(inPlace, style);
    QCOMPARE(shape(inPlace), expected);
}

void TestNoteOperations::callbackMarkerKeepsItsDurationUnlessLastOfBlock()
{
    QList<TMidiPlayNote> notes = notesOf(QStringLiteral("L8CE"));
    // The marker sits between the two notes, where both styles must pass it through with its 16
    // intact while the notes around it get new durations.
    notes.insert(1, callbackMarker(16));
    QCOMPARE(shape(chordPlayNotes(notes, 1)), QStringLiteral("60/4 CB/16 64/4"));
    QCOMPARE(shape(chordPlayNotes(notes, 0)), QStringLiteral("60/0 CB/16 64/2"));

    // Now a marker is the final entry, and the final entry takes the block's duration whatever its
    // type: it goes from 16 to 1. The E before it is no longer last and drops to 0, while the
    // inner marker still keeps 16.
    notes.append(callbackMarker(16));
    QCOMPARE(shape(asBlockChord(notes)), QStringLiteral("60/0 CB/16 64/0 CB/1"));
}

// Looking a pitch up by its letter within the octave, and by its exact
// name in any octave.
void TestNoteOperations::listLookups_data()
{
    QTest::addColumn<QList<TPitch>>("pitches");
    QTest::addColumn<TPitch>("probe");
    QTest::addColumn<int>("byLetter");
    QTest::addColumn<int>("byName");

    // E and G each occur in two octaves, the E with different accidentals. This lets a row tell
    // apart a match by letter and octave from a match by exact name: G in octave 5 is index 4 by
    // the first and index 1 by the second.
    const QList<TPitch> chord{TPitch(N::nnEfl, 4), TPitch(N::nnG, 4), TPitch(N::nnBfl, 4),
                              TPitch(N::nnEsh, 5), TPitch(N::nnG, 5)};
    QTest::newRow("empty list") << QList<TPitch>() << TPitch(N::nnC, 5) << -1 << -1;
    QTest::newRow("same letter, other accidental") << chord << TPitch(N::nnE, 4) << 0 << -1;
    QTest::newRow("double flat matches its letter")
        << chord << TPitch(N::nnBflfl, 4) << 2 << -1;
    QTest::newRow("letter only in another octave") << chord << TPitch(N::nnB, 5) << -1 << -1;
    QTest::newRow("exact name in another octave") << chord << TPitch(N::nnEsh, 3) << -1 << 3;
    QTest::newRow("first of two octaves") << chord << TPitch(N::nnG, 5) << 4 << 1;
    QTest::newRow("no pitch") << chord << TPitch() << -1 << -1;
}

void TestNoteOperations::listLookups()
{
    QFETCH(QList<TPitch>, pitches);
    QFETCH(TPitch, probe);
    QFETCH(int, byLetter);
    QFETCH(int, byName);
    QCOMPARE(indexOfSameLetterAndOctave(pitches, probe), byLetter);
    // Just the name is passed, so the probe's octave cannot influence this lookup. E sharp in
    // octave 3 therefore finds the E sharp of octave 5 at index 3.
    QCOMPARE(indexOfPitchByNoteName(pitches, probe.noteName), byName);
}

// The first note goes an octave up to the end with the last note's
// duration, and the former last note sounds with it.
void TestNoteOperations::invertBlockChordRaisesTheLowestNote_data()
{
    QTest::addColumn<QString>("music");
    QTest::addColumn<QString>("inverted");
    QTest::addColumn<TPitch>("top");

    // C (60) moves to 72 and takes the 2 from G, which becomes 0. In the broken chord below, E
    // keeps its 4, so only the former last note changes its duration. A single note is both first
    // and last: it rises from 62 to 74 and keeps its own duration.
    QTest::newRow("block chord") << "L0CEL2G" << "64/0 67/0 72/2" << TPitch(N::nnC, 6);
    QTest::newRow("broken chord") << "L4CEG" << "64/4 67/0 72/4" << TPitch(N::nnC, 6);
    QTest::newRow("spelling kept") << "L0E-GL1B-" << "67/0 70/0 75/1" << TPitch(N::nnEfl, 6);
    QTest::newRow("one note") << "L2D" << "74/2" << TPitch(N::nnD, 6);
    QTest::newRow("empty") << "" << "" << TPitch();
}

void TestNoteOperations::invertBlockChordRaisesTheLowestNote()
{
    QFETCH(QString, music);
    QFETCH(QString, inverted);
    QFETCH(TPitch, top);
    QList<TMidiPlayNote> chord = notesOf(music);
    invertBlockChord(chord);
    QCOMPARE(shape(chord), inverted);
    // The empty row has no last note to read. For the others the pitch is compared too, because 75
    // alone could be D sharp as well as E flat.
    if (!chord.isEmpty())
        QCOMPARE(chord.last().pitch(), top);
}

void TestNoteOperations::keyContext_data()
{
    QTest::addColumn<TKey>("key");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("withRest");
    QTest::addColumn<int>("duration");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("offset");
    // Kind 0 is the tonic triad, 1 the tonic note, 2 V-I and 3 V7-I, whose dominant has F (65) in
    // place of the doubled G (67). The offset is the negated length in ticks, with 2400 to a
    // quarter: two half-note chords give -9600, and two quarter chords plus a quarter rest give
    // -7200.
    const TKey cMajor = TKey::cMajor();
    QTest::newRow("V7-I in C") << cMajor << 3 << false << 2
                               << "55/0 59/0 65/0 74/2 48/0 60/0 64/0 72/2" << -9600;
    QTest::newRow("V-I in C") << cMajor << 2 << false << 2
                              << "55/0 59/0 67/0 74/2 48/0 60/0 64/0 72/2" << -9600;
    QTest::newRow("V7-I with rest") << cMajor << 3 << true << 4
                                    << "55/0 59/0 65/0 74/4 48/0 60/0 64/0 72/4 R/4" << -7200;
    QTest::newRow("triad in C") << cMajor << 0 << false << 2 << "60/0 64/0 67/2" << -4800;
    // Other keys shift the C pattern as a whole: G goes up 7 semitones, from 60 64 67 to 67 71 74,
    // and C flat goes down 1, to 59 63 66.
    QTest::newRow("triad in G") << TKey(T::tonMajor, 1, true) << 0 << false << 2
                                << "67/0 71/0 74/2" << -4800;
    QTest::newRow("V-I in G") << TKey(T::tonMajor, 1, true) << 2 << false << 2
                              << "62/0 66/0 74/0 81/2 55/0 67/0 71/0 79/2" << -9600;
    QTest::newRow("tonic note in D") << TKey(T::tonMajor, 2, true) << 1 << false << 4 << "62/4"
                                     << -2400;
    QTest::newRow("minor triad") << TKey::cMinor() << 0 << false << 2 << "60/0 63/0 67/2"
                                 << -4800;
    QTest::newRow("minor V-I") << TKey::cMinor() << 2 << false << 2
                               << "55/0 59/0 67/0 74/2 48/0 60/0 63/0 72/2" << -9600;
    QTest::newRow("melodic minor takes the major triad")
        << TKey(T::tonMelodicMinor, 3, false) << 0 << false << 2 << "60/0 64/0 67/2" << -4800;
    QTest::newRow("C flat major moves down") << TKey(T::tonMajor, 7, false) << 0 << false << 2
                                             << "59/0 63/0 66/2" << -4800;
}

void TestNoteOperations::keyContext()
{
    QFETCH(TKey, key);
    QFETCH(int, kind);
    QFETCH(bool, withRest);
    QFETCH(int, duration);
    QFETCH(QString, expected);
    QFETCH(int, offset);
    // The list starts with three notes on purpose. None of them appears in the expected text, so
    // the call must replace the contents despite its name.
    QList<TMidiPlayNote> notes = notesOf(QStringLiteral("L4CDE"));
    QCOMPARE(appendKeyContext(notes, key, kind, withRest, duration), offset);
    QCOMPARE(shape(notes), expected);
}

void TestNoteOperations::chooseClef_data()
{
    QTest::addColumn<QString>("music");
    QTest::addColumn<QList<bool>>("allowed");
    QTest::addColumn<int>("clef");
    // The second flag stands for tenor, and the two outer ones for bass and treble. With just
    // those two allowed, middle C lies one ledger line from either staff, and the tie goes to
    // bass.
    const QList<bool> bassAndTreble = {true, false, false, true};
    QTest::newRow("middle C alone is bass") << "C" << bassAndTreble << int(TClefTypeClass::ctBass);
    QTest::newRow("G above is treble") << "G" << bassAndTreble << int(TClefTypeClass::ctTreble);
    QTest::newRow("empty is treble") << "" << bassAndTreble << int(TClefTypeClass::ctTreble);
    QTest::newRow("rests count nothing") << "L4RRR" << bassAndTreble
                                         << int(TClefTypeClass::ctTreble);
    QTest::newRow("alto wins middle C") << "C" << QList<bool>{true, true, true, true}
                                        << int(TClefTypeClass::ctAlto);
    QTest::newRow("tenor alone") << "<<C" << QList<bool>{false, true, false, false}
                                 << int(TClefTypeClass::ctTenor);
    QTest::newRow("none allowed") << "C" << QList<bool>{false, false, false, false}
                                  << int(TClefTypeClass::ctNone);
}

void TestNoteOperations::chooseClef()
{
    QFETCH(QString, music);
    QFETCH(QList<bool>, allowed);
    QFETCH(int, clef);
    QCOMPARE(int(chooseClefForNotes(notesOf(music), allowed.at(0), allowed.at(1), allowed.at(2),
                                    allowed.at(3))),
             clef);
}

void TestNoteOperations::appendRestTicks_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("expected");
    // Rests are taken from the largest value down, with 9600 ticks to a whole: 14400 is 9600 +
    // 4800, and 19500 is 2 x 9600 + 300. Anything below 300, a thirty-second, adds no rest, and
    // neither does a negative count.
    QTest::newRow("whole and half") << 14400 << "R/1 R/2";
    QTest::newRow("below a thirty-second") << 299 << "";
    QTest::newRow("two wholes and a thirty-second") << 19500 << "R/1 R/1 R/32";
    QTest::newRow("negative") << -9600 << "";
}

void TestNoteOperations::appendRestTicks()
{
    QFETCH(int, ticks);
    QFETCH(QString, expected);
    QList<TMidiPlayNote> notes;
    ::appendRestTicks(notes, ticks);
    QCOMPARE(shape(notes), expected);
    for (const TMidiPlayNote &note : notes) {
        QCOMPARE(note.noteName, N::nnNone);
        QCOMPARE(note.octave, 0);
    }
}

void TestNoteOperations::chordPitchesCarryTheDurationOnTheLast()
{
    QList<TMidiPlayNote> notes = notesOf(QStringLiteral("D"));
    // Setting replaces the D already in the list, whereas appending an empty pitch list below must
    // leave the three notes and their durations alone.
    setChordPitches(notes, {TPitch(N::nnC, 5), TPitch(N::nnE, 5), TPitch(N::nnG, 5)}, 2);
    QCOMPARE(shape(notes), QStringLiteral("60/0 64/0 67/2"));
    appendChordPitches(notes, {}, 4);
    QCOMPARE(notes.size(), 3);
    insertNotes(notes, 1, notesOf(QStringLiteral("L8DF")));
    QCOMPARE(shape(notes), QStringLiteral("60/0 62/8 65/8 64/0 67/2"));
    QCOMPARE(notePitches(notes).at(1), TPitch(N::nnD, 5));
}

void TestNoteOperations::distinctTicksAndRhythmUnits()
{
    // These functions count 256 to a quarter, unlike the 2400 used for rests above. The lengths
    // come back once each in ascending order. For the unit ends, the three triplet eighths fill
    // one quarter and count as one unit, from 256 to 512.
    QCOMPARE(distinctNoteTicks(notesOf(QStringLiteral("L4CL8DEL4R"))), QList<int>({128, 256}));
    QCOMPARE(rhythmUnitEnds(notesOf(QStringLiteral("L4C T8:3:2 L8DEF L4G"))),
             QList<int>({256, 512, 768}));
}

void TestNoteOperations::noteListSpelling_data()
{
    QTest::addColumn<QString>("music");
    QTest::addColumn<bool>("defaultValue");
    QTest::addColumn<bool>("sharps");
    // The first accidental decides, and later ones are ignored. The default is set to the opposite
    // answer in these two rows, so returning it by mistake would fail.
    QTest::newRow("sharp first") << "CF#B-" << false << true;
    QTest::newRow("flat first") << "CB-F#" << true << false;
    QTest::newRow("naturals give the default") << "CEG" << true << true;
    QTest::newRow("naturals give the default false") << "CEG" << false << false;
}

void TestNoteOperations::noteListSpelling()
{
    QFETCH(QString, music);
    QFETCH(bool, defaultValue);
    QFETCH(bool, sharps);
    QCOMPARE(::noteListSpelling(notesOf(music), defaultValue), sharps);
}

void TestNoteOperations::searchesCompareEveryEntry()
{
    const QList<TMidiPlayNote> notes = notesOf(QStringLiteral("L4DRC>C"));
    QCOMPARE(indexOfMidiNumber(notes, 72, false), 3);
    // Rests are compared like notes. With octaves ignored, 48 matches the number stored in the
    // rest at index 1 before it reaches the C at index 2. The rest also counts as below 61, which
    // is why notesBelow gives 2.
    QCOMPARE(indexOfMidiNumber(notes, 48, true), 1);
    QCOMPARE(indexOfMidiNumber(notes, 61, true), -1);
    QCOMPARE(indexOfFirstRest(notes), 1);
    QCOMPARE(indexOfPitch(notes, TPitch(N::nnC, 6), false), 3);
    // By name the rest does not match, so ignoring the octave finds the lower C at index 2.
    QCOMPARE(indexOfPitch(notes, TPitch(N::nnC, 6), true), 2);
    QCOMPARE(notesBelow(notes, 61).size(), 2);
    QCOMPARE(notesAbove(notes, 61).size(), 2);
    QCOMPARE(indexOfFirstTupletNote(notes), -1);
    QVERIFY(notesSameDuration(notes));
    QVERIFY(!notesSameDuration(notesOf(QStringLiteral("L4CL8D"))));
}

void TestNoteOperations::respellAndSortByWrittenPitch()
{
    QList<TMidiPlayNote> notes = notesOf(QStringLiteral("C#D#F"));
    // With two flats, D sharp becomes E flat and still sounds as 63. C sharp keeps its name, so
    // not every sharp turns into a flat here.
    respellScaleNotes(notes, TKey(T::tonMajor, 2, false));
    QCOMPARE(notes.at(0).noteName, N::nnCsh);
    QCOMPARE(notes.at(1).noteName, N::nnEfl);
    QCOMPARE(notes.at(1).noteNum, 63);
    QCOMPARE(notes.at(2).noteName, N::nnF);

    QList<TMidiPlayNote> unsorted;
    // C of octave 6 and B sharp of octave 5 both sound as 72, so the written pitch must break the
    // tie. C is added first, so a stable sort by number alone would leave it ahead of B sharp and
    // fail.
    appendNote(unsorted, N::nnC, 6, 4, false, 0);
    appendNote(unsorted, N::nnBsh, 5, 4, false, 0);
    appendNote(unsorted, N::nnD, 5, 4, false, 0);
    sortNotesByPitch(unsorted);
    QCOMPARE(shape(unsorted), QStringLiteral("62/4 72/4 72/4"));
    QCOMPARE(unsorted.at(1).noteName, N::nnBsh);
    sortNotesByPitchDescending(unsorted);
    QCOMPARE(unsorted.first().noteName, N::nnC);
}

// The .moc include has to stay below the class: Q_OBJECT is used in a source file, so its
// meta-object code is compiled in from there.
KORVEL_TEST_GUILESS_MAIN(TestNoteOperations)
#include "tst_noteoperations.moc"
