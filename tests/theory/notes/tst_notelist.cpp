/*
 * Checks the free functions that build, measure, respell, fit and transpose lists of
 * TMidiPlayNote. Input is mainly written as a short music string, which notesOf() turns into a
 * list; the function under test measures the list or changes it in place, and midiNumbers() or
 * names() reduce it to plain values that compare readably. The consistent() helper guards the rule
 * behind the respelling and moving functions: a note's name and octave must give its MIDI number.
 * Larger sets of cases sit in _data slots, whose rows QtTest feeds to the slot of the same name.
 */
#include "core/base/random.h"
#include "support/testregistry.h"
#include "theory/musicconstants.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"
#include "theory/timesig.h"

#include <QTest>

using N = TNoteNameClass;
using I = TIntervalNameClass;
using T = TTonalityClass;

namespace {

// A string that sets neither octave nor length gives quarter notes in octave 5, so "C" is number
// 60. The signs < and > step down or up an octave, # and - are sharp and flat, * and = their
// doubles, _ ties to the next note, R is a rest and Z a marker entry with callBack set. The
// expected numbers in the tests rest on this notation.
QList<TMidiPlayNote> notesOf(const QString &musicString)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, musicString, true);
    return notes;
}

// Gives one number per entry, so rests and markers show up as 0 and positions in the result match
// positions in the list.
QList<int> midiNumbers(const QList<TMidiPlayNote> &notes)
{
    QList<int> numbers;
    for (const TMidiPlayNote &note : notes)
        numbers.append(note.noteNum);
    return numbers;
}

// Rests and markers are not dropped but appear as nnNone, which lets a comparison also prove that
// they kept their place.
QList<TNoteName> names(const QList<TMidiPlayNote> &notes)
{
    QList<TNoteName> result;
    for (const TMidiPlayNote &note : notes)
        result.append(note.noteName);
    return result;
}

// Name, octave and number of every sounding note tell the same pitch.
bool consistent(const QList<TMidiPlayNote> &notes)
{
    // C in octave 5 is 60, so C flat 5 must carry 59 and B sharp 4 must carry 60: the octave
    // follows the letter, not the sound. Entries that are not pitched have nothing to compare and
    // are skipped, and an empty list passes.
    for (const TMidiPlayNote &note : notes) {
        if (note.isPitched() && noteMidiNumber(note.noteName, note.octave) != note.noteNum)
            return false;
    }
    return true;
}

} // namespace

// QtTest finds the tests through the meta-object: private slots run in the order declared here,
// and a slot ending in _data supplies rows to the slot named without that ending. Renaming one of
// a pair without the other leaves the test without its data. The init() slot is reserved by QtTest
// and is not a test itself.
class TestNoteList : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void building();
    void returnNotes();
    void ascending_data();
    void ascending();
    void span_data();
    void span();
    void arranging_data();
    void arranging();
    void firstSounding();
    void extremes_data();
    void extremes();
    void accidentals();
    void doubleAccidentals_data();
    void doubleAccidentals();
    void tiedLengths_data();
    void tiedLengths();
    void clickTracks();
    void settingFields();
    void copyAndRespell();
    void respellingKeepsTheSoundOfKeyNotes();
    void respellingAcrossBAndC_data();
    void respellingAcrossBAndC();
    void respellingKeepsThePitchOfEverySpelling();
    void octaveShiftLimits();
    void fitting();
    void fittingTieGoesDown();
    void fittingKeepsNotesInRange();
    void clefs();
    void clefOctaveSign_data();
    void clefOctaveSign();
    void transposeBySemitones();
    void transposeByInterval();
    void transposeToKey_data();
    void transposeToKey();
    void transposeThroughEveryKey();
    void transposeToStart();
    void easiestStartSpelling_data();
    void easiestStartSpelling();
    void transposeScaleToStart();
    void transposeToKeyDegree_data();
    void transposeToKeyDegree();
};

void TestNoteList::init()
{
    // QtTest calls init() before each test function, and again for each data row. A fixed seed
    // gives code that draws random numbers the same sequence in every run, whichever test is run
    // alone.
    seedRandom(31);
}

void TestNoteList::building()
{
    QList<TMidiPlayNote> notes;
    // The last argument picks the spelling of a black key: with false, 61 becomes D flat instead
    // of C sharp. The argument before it is the dot count.
    appendMidiNumberNote(notes, 61, 4, 1, false);
    // Number 0 passed here makes a rest, not the lowest MIDI note.
    appendMidiNumberNote(notes, 0, 8, 0, true);
    QCOMPARE(notes.first().pitch(), TPitch(N::nnDfl, 5));
    QCOMPARE(notes.first().dotted, 1);
    QVERIFY(notes.last().isRest());
    QCOMPARE(notes.last().noteNum, 0);
    // The marker goes to the end, so the first entry is still the 61 and the next checks are not
    // disturbed by it.
    appendCallback(notes);
    QVERIFY(notes.last().callBack);
    QCOMPARE(firstMidiNumber(notes), 61);
    // An empty list answers 0, the same number a leading rest would give; a caller that must tell
    // them apart has to test for emptiness itself.
    QCOMPARE(firstMidiNumber({}), 0);
    QCOMPARE(firstEntryList(notes), QList<TMidiPlayNote>({notes.first()}));
    QVERIFY(firstEntryList({}).isEmpty());

    QList<TMidiPlayNote> more = notesOf(QStringLiteral("CD"));
    // The prepended notes keep their own order: E F goes in front of C D as 64, 65 and not as 65,
    // 64.
    prependNotes(more, notesOf(QStringLiteral("EF")));
    QCOMPARE(midiNumbers(more), QList<int>({64, 65, 60, 62}));
    appendNotes(more, notesOf(QStringLiteral("G")));
    QCOMPARE(midiNumbers(more), QList<int>({64, 65, 60, 62, 67}));
    reverseNotes(more);
    QCOMPARE(midiNumbers(more), QList<int>({67, 62, 60, 65, 64}));
}

void TestNoteList::returnNotes()
{
    QList<TMidiPlayNote> notes = notesOf(QStringLiteral("CDE"));
    // The way back leaves out the top note, so it is not struck twice: C D E gains D C and ends
    // with five entries. A single note has no way back and stays alone.
    appendReturnNotes(notes);
    QCOMPARE(midiNumbers(notes), QList<int>({60, 62, 64, 62, 60}));
    QList<TMidiPlayNote> single = notesOf(QStringLiteral("C"));
    appendReturnNotes(single);
    QCOMPARE(single.size(), 1);
}

void TestNoteList::ascending_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ascending");
    QTest::newRow("empty") << "" << true;
    QTest::newRow("one note") << "C" << true;
    // The numbers are 57, 59, 60, 62. Judged by letter, or by octave alone, the step from B to C
    // would be easy to get wrong.
    QTest::newRow("rising across the octave") << "<AB>CD" << true;
    // Rising is meant strictly, so a repeated number is enough to fail.
    QTest::newRow("two equal notes") << "CDD" << false;
    // C sharp and D flat are both 61. The comparison goes by number, so the higher letter does not
    // count as a rise.
    QTest::newRow("same sound spelled twice") << "CC#D-" << false;
    QTest::newRow("falling at the end") << "CDEFG<B" << false;
    QTest::newRow("falling at the start") << "DCEG" << false;
}

void TestNoteList::ascending()
{
    QFETCH(QString, text);
    QFETCH(bool, ascending);
    QCOMPARE(notesAscending(notesOf(text)), ascending);
}

void TestNoteList::span_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("semitones");
    QTest::addColumn<int>("octaves");
    QTest::newRow("empty") << "" << 0 << 0;
    QTest::newRow("one note") << "C" << 0 << 0;
    QTest::newRow("one note twice") << "CC" << 0 << 0;
    QTest::newRow("triad") << "CEG" << 7 << 1;
    // The notes are 64, 67 and 48, giving 67 - 48 = 19 semitones. The lowest note comes last, so
    // taking the first entry as the bottom would yield 3.
    QTest::newRow("lowest last") << "EG<C" << 19 << 2;
    // Rests carry number 0; if they were counted, the span would be 67 instead of 3.
    QTest::newRow("rests do not count") << "R E R G R" << 3 << 1;
    QTest::newRow("an octave") << "C>C" << 12 << 1;
    // Octaves are rounded up: 12 semitones still fit in one, 13 need two, and a span of 0 needs
    // none.
    QTest::newRow("a semitone over the octave") << "C>C#" << 13 << 2;
}

void TestNoteList::span()
{
    QFETCH(QString, text);
    QFETCH(int, semitones);
    QFETCH(int, octaves);
    QCOMPARE(noteSpanSemitones(notesOf(text)), semitones);
    QCOMPARE(noteSpanOctaves(notesOf(text)), octaves);
}

void TestNoteList::arranging_data()
{
    // The last column holds the length of each entry after arranging with a chord length of 2. In
    // a block chord the members before the last get 0, so they start together, and the last entry
    // carries the 2. In a broken chord the notes each get 2 and sound in turn.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("broken");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QList<int>>("durations");
    QTest::newRow("block") << "L4CEG" << false << true << QList<int>{60, 64, 67}
                           << QList<int>{0, 0, 2};
    // With both flags false the order remains 60, 64, 67; direction matters to broken chords
    // alone.
    QTest::newRow("block ignores the direction") << "L4CEG" << false << false
                                                 << QList<int>{60, 64, 67} << QList<int>{0, 0, 2};
    QTest::newRow("broken ascending") << "L1CEG" << true << true << QList<int>{60, 64, 67}
                                      << QList<int>{2, 2, 2};
    QTest::newRow("broken descending") << "L1CEG" << true << false << QList<int>{67, 64, 60}
                                       << QList<int>{2, 2, 2};
    // A marker keeps its length inside, and carries the chord's at the end.
    QTest::newRow("block, marker inside") << "L8CZEG" << false << true
                                          << QList<int>{60, 0, 64, 67} << QList<int>{0, 8, 0, 2};
    QTest::newRow("block, marker last") << "L8CEZ" << false << true << QList<int>{60, 64, 0}
                                        << QList<int>{0, 0, 2};
    // Z keeps its 8 here while the notes around it take 2, since a marker is not part of the
    // broken chord's rhythm.
    QTest::newRow("broken, marker") << "L8CZE" << true << true << QList<int>{60, 0, 64}
                                    << QList<int>{2, 8, 2};
}

void TestNoteList::arranging()
{
    QFETCH(QString, text);
    QFETCH(bool, broken);
    QFETCH(bool, ascending);
    QFETCH(QList<int>, numbers);
    QFETCH(QList<int>, durations);
    QList<TMidiPlayNote> notes = notesOf(text);
    // Markers are given a length of 8 by hand, a value different from the 2 passed to
    // arrangeNotes(), so the expected lists can show whether a marker kept its own length or was
    // overwritten.
    for (TMidiPlayNote &note : notes) {
        if (note.callBack)
            note.duration = 8;
    }
    arrangeNotes(notes, broken, ascending, 2);
    QCOMPARE(midiNumbers(notes), numbers);
    QList<int> lengths;
    for (const TMidiPlayNote &note : notes)
        lengths.append(note.duration);
    QCOMPARE(lengths, durations);
}

void TestNoteList::firstSounding()
{
    // The result is an index into the whole list: two rests and a marker come first, so E is found
    // at 3. When nothing sounds the answer is -1, which must be checked before it is used with
    // at().
    QCOMPARE(firstSoundingNote(notesOf(QStringLiteral("RZRE"))), 3);
    QCOMPARE(firstSoundingNote(notesOf(QStringLiteral("C"))), 0);
    QCOMPARE(firstSoundingNote(notesOf(QStringLiteral("RZR"))), -1);
    QCOMPARE(firstSoundingNote({}), -1);
}

void TestNoteList::extremes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("highest");
    QTest::addColumn<int>("highestIndex");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("lowestIndex");
    // An empty list gives number 0 and index -1. The number alone is ambiguous, because a leading
    // rest also reports 0 as the lowest, so the index is what tells the two apart.
    QTest::newRow("empty") << "" << 0 << -1 << 0 << -1;
    QTest::newRow("triad") << "ECG" << 67 << 2 << 60 << 1;
    // G is 67 at positions 0 and 2, C is 60 at 1 and 3. The earlier position wins, so a later note
    // must be strictly higher or lower to take over.
    QTest::newRow("the first of equal notes") << "GCGC" << 67 << 0 << 60 << 1;
    // The first entry is the candidate whatever it is.
    QTest::newRow("a rest first stays the lowest") << "RCE" << 64 << 2 << 0 << 0;
    QTest::newRow("a marker first stays the lowest") << "ZE" << 64 << 1 << 0 << 0;
    // The rest at position 1 has number 0, yet C at position 2 is reported as lowest with 60. A
    // rest is passed over unless it opens the list.
    QTest::newRow("later rests are passed over") << "ERC" << 64 << 0 << 60 << 2;
}

void TestNoteList::extremes()
{
    QFETCH(QString, text);
    QFETCH(int, highest);
    QFETCH(int, highestIndex);
    QFETCH(int, lowest);
    QFETCH(int, lowestIndex);
    const QList<TMidiPlayNote> notes = notesOf(text);
    QCOMPARE(highestMidiNumber(notes), highest);
    QCOMPARE(highestNoteIndex(notes), highestIndex);
    QCOMPARE(lowestMidiNumber(notes), lowest);
    QCOMPARE(lowestNoteIndex(notes), lowestIndex);
}

void TestNoteList::accidentals()
{
    // One string with every accidental: the index runs from double flat at 0 through natural at 2
    // to double sharp at 4.
    const QList<TMidiPlayNote> notes = notesOf(QStringLiteral("C#D-EF#RZG*A="));
    QCOMPARE(countAccidental(notes, 0), 1);
    QCOMPARE(countAccidental(notes, 1), 1);
    // Three naturals are E, the rest and the marker: entries without a name fall in the same class
    // as plain letters. The five counts add up to 1 + 1 + 3 + 2 + 1 = 8, the length of the list.
    QCOMPARE(countAccidental(notes, 2), 3);
    QCOMPARE(countAccidental(notes, 3), 2);
    QCOMPARE(countAccidental(notes, 4), 1);
}

void TestNoteList::doubleAccidentals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("possible");
    QTest::newRow("triad up") << "CEG" << int(TDirectionClass::dirUp) << true;
    // A major second above E sharp is F double sharp. C alone would go to D, but one note that
    // cannot be written simply decides for the whole list.
    QTest::newRow("E sharp up") << "CE#" << int(TDirectionClass::dirUp) << false;
    QTest::newRow("D flat down") << "D-" << int(TDirectionClass::dirDown) << true;
    // D flat goes down to C flat, which is allowed; C flat would become B double flat, which is
    // not.
    QTest::newRow("C flat down") << "D-C-" << int(TDirectionClass::dirDown) << false;
    QTest::newRow("rests and markers") << "RZ" << int(TDirectionClass::dirDown) << true;
}

void TestNoteList::doubleAccidentals()
{
    QFETCH(QString, text);
    QFETCH(int, direction);
    QFETCH(bool, possible);
    QCOMPARE(canTransposeWithoutDoubleAccidentals(notesOf(text), I::intMaj2, direction), possible);
}

void TestNoteList::tiedLengths_data()
{
    // Lengths are in ticks, 256 to a quarter note. The first two columns join tied notes into one
    // length, the third looks at single entries and ignores ties.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("longest");
    QTest::addColumn<int>("shortest");
    QTest::addColumn<int>("shortestEntry");
    QTest::newRow("empty") << "" << 0 << 0 << 0;
    // The tied pair is 512 + 256 = 768 and the whole note 1024. Taken entry by entry, the shortest
    // is the quarter at 256.
    QTest::newRow("half tied to quarter, then whole") << "L2C_ L4C L1D" << 1024 << 768 << 256;
    QTest::newRow("quarter tied to quarter, then eighth") << "L4C_C L8D" << 512 << 128 << 128;
    QTest::newRow("rests count") << "L4C R L2R" << 512 << 256 << 256;
    // A tie with no note after it has no finished length, so the whole note is left out and the
    // quarter is both longest and shortest.
    QTest::newRow("a tie open at the end") << "L4C L1D_" << 256 << 256 << 256;
    // With nothing finished, the tied lengths fall back to 0, as for an empty list, while the
    // entry itself still measures 256.
    QTest::newRow("only an open tie") << "L4C_" << 0 << 0 << 256;
    // The block-chord members and the marker have no length of their own.
    QTest::newRow("chord members and markers") << "L0CE L2G Z L8A" << 512 << 128 << 128;
    // A dot adds half: 256 + 128 = 384.
    QTest::newRow("dotted") << "L4C. L8D" << 384 << 128 << 128;
}

void TestNoteList::tiedLengths()
{
    // The same list goes through the three measures, so a row shows at a glance where joined and
    // single lengths part.
    QFETCH(QString, text);
    QFETCH(int, longest);
    QFETCH(int, shortest);
    QFETCH(int, shortestEntry);
    const QList<TMidiPlayNote> notes = notesOf(text);
    QCOMPARE(longestTiedTicks(notes), longest);
    QCOMPARE(shortestTiedTicks(notes), shortest);
    QCOMPARE(shortestEntryTicks(notes), shortestEntry);
}

void TestNoteList::clickTracks()
{
    // The built-in 4/4 answers until the time-signature catalogue is loaded.
    const QList<TMidiPlayNote> bars = metronomeBarNotes(TTimeSigClass::ts44, 2, 76, 77);
    QCOMPARE(bars.size(), 8);
    // Two bars of four beats: 76 marks the first beat of a bar and 77 the other three.
    QCOMPARE(midiNumbers(bars), QList<int>({76, 77, 77, 77, 76, 77, 77, 77}));
    for (const TMidiPlayNote &click : bars) {
        // Channel 10 is the percussion channel of General MIDI, where a number selects an
        // instrument and not a pitch.
        QCOMPARE(click.channel, 10);
        QCOMPARE(click.duration, 4);
    }
    QVERIFY(metronomeBarNotes(TTimeSigClass::ts44, 0, 76, 77).isEmpty());
    // Number 0 silences the accent by making it a rest; the entry remains, so the bar keeps its
    // four beats.
    QVERIFY(metronomeBarNotes(TTimeSigClass::ts44, 1, 0, 77).first().isRest());

    const QList<TMidiPlayNote> beats = beatClickNotes(TTimeSigClass::ts44, 3, 37);
    // The second argument counts bars, not beats: 3 bars of 4 give 12 clicks.
    QCOMPARE(beats.size(), 12);
    QCOMPARE(beats.first().channel, 10);
    QCOMPARE(beats.first().noteNum, 37);
    QCOMPARE(beats.first().duration, 4);
    QCOMPARE(beats.first().dotted, 0);
    // A count of zero yields one click here, whereas metronomeBarNotes() yields an empty list.
    QCOMPARE(beatClickNotes(TTimeSigClass::ts44, 0, 37).size(), 1);
}

void TestNoteList::settingFields()
{
    // Entries by position: C and E with length 0 as chord members, G with a half note, a marker, a
    // rest. X2 puts the notes on channel 2, but the marker stays on channel 1, which the channel
    // checks below make use of.
    QList<TMidiPlayNote> notes = notesOf(QStringLiteral("X2 L0CE L2G Z R"));
    // Entries of length 0 are passed over, so the chord still starts together; only the half note
    // and the rest become 8.
    setTimedNoteDurations(notes, 8);
    QCOMPARE(notes.at(0).duration, 0);
    QCOMPARE(notes.at(2).duration, 8);
    QCOMPARE(notes.at(4).duration, 8);
    // This setter does overwrite the zero of a chord member, which would break a block chord into
    // separate notes. The marker still keeps 0.
    setNoteDurations(notes, 16);
    QCOMPARE(notes.at(0).duration, 16);
    QCOMPARE(notes.at(3).duration, 0);
    // Replaces by match: entries on channel 2 move to 5, and the marker on channel 1 is not
    // touched. setNotesChannel() afterwards takes it along with the rest.
    replaceNotesChannel(notes, 2, 5);
    QCOMPARE(notes.at(0).channel, 5);
    QCOMPARE(notes.at(3).channel, 1);
    setNotesChannel(notes, 3);
    QCOMPARE(notes.at(3).channel, 3);

    setAllNotesMidiNumber(notes, 63, false);
    QCOMPARE(notes.at(0).pitch(), TPitch(N::nnEfl, 5));
    QCOMPARE(notes.at(2).noteNum, 63);
    QVERIFY(notes.at(3).callBack && notes.at(4).isRest());
    // Setting 0 turns the notes into rests, and that cannot be undone by the same function: the
    // next call with 60 passes over rests and leaves them silent. The order of these calls is
    // therefore part of the test.
    setAllNotesMidiNumber(notes, 0, false);
    QVERIFY(notes.at(0).isRest());
    setAllNotesMidiNumber(notes, 60, false);
    QVERIFY(notes.at(0).isRest());
}

void TestNoteList::copyAndRespell()
{
    QList<TMidiPlayNote> notes = notesOf(QStringLiteral("CDEF R"));
    // Accidentals go over position by position, and the rest ignores the G sharp opposite it.
    copyAccidentals(notes, notesOf(QStringLiteral("C#D-EF* G#")));
    QCOMPARE(names(notes), QList<TNoteName>({N::nnCsh, N::nnDfl, N::nnE, N::nnFshsh, N::nnNone}));
    // Names alone change: the first entry now reads C sharp but still has number 60. A caller that
    // wants name and number to agree has to bring the number in line itself.
    QCOMPARE(notes.first().noteNum, 60);

    // Respelled into G flat major; B4 becomes C flat 5, which sounds alike.
    QList<TMidiPlayNote> inKey = notesOf(QStringLiteral("O4 B O5 F# C# R"));
    respellNotesInKey(inKey, TKeySignature(6, false), T::tonMajor);
    QCOMPARE(names(inKey), QList<TNoteName>({N::nnCfl, N::nnGfl, N::nnDfl, N::nnNone}));
    QCOMPARE(midiNumbers(inKey), QList<int>({59, 66, 61, 0}));
    QVERIFY(consistent(inKey));

    QList<TMidiPlayNote> chromatic = notesOf(QStringLiteral("F#"));
    // C major has no name for 66, so the note keeps its letter F and takes the key's accidental
    // for it, none. Its number drops to 65, so respelling can change the sound of notes foreign to
    // the key.
    respellNotesInKey(chromatic, TKeySignature(0, true), T::tonMajor);
    QCOMPARE(chromatic.first().pitch(), TPitch(N::nnF, 5));
    QCOMPARE(chromatic.first().noteNum, 65);
}

void TestNoteList::respellingKeepsTheSoundOfKeyNotes()
{
    // Negative counts are flats and positive ones sharps, so the loop runs from C flat major to C
    // sharp major.
    for (int count = -7; count <= 7; ++count) {
        const TKey key = TKey::fromSignedAccidentals(count, T::tonMajor);
        for (bool sharps : {true, false}) {
            QList<TMidiPlayNote> notes;
            // Two octaves of semitones, built once with sharp and once with flat names, so that
            // the result is shown not to hang on how a note was spelled before.
            for (int midi = 48; midi <= 72; ++midi)
                appendMidiNumberNote(notes, midi, 4, 0, sharps);
            const QList<TMidiPlayNote> before = notes;
            respellNotesInKey(notes, key.keySignature, T::tonMajor);
            QVERIFY(consistent(notes));
            for (int i = 0; i < notes.size(); ++i) {
                const int midi = before.at(i).noteNum;
                // A degree above 0 means the key contains this sound. Such a note must keep its
                // number and end up with a name that belongs to the key, not merely one that
                // sounds right.
                if (key.degreeOfPitchClass(midi) > 0) {
                    QCOMPARE(notes.at(i).noteNum, midi);
                    QCOMPARE(key.degreeOfExactNoteName(notes.at(i).noteName) > 0, true);
                } else {
                    // A note outside the key is given the key's accidental on its letter, so it
                    // may move, but by no more than two semitones.
                    QVERIFY(qAbs(notes.at(i).noteNum - midi) <= 2);
                }
            }
        }
    }
}

void TestNoteList::respellingAcrossBAndC_data()
{
    QTest::addColumn<TNoteName>("name");
    QTest::addColumn<int>("signedCount");
    QTest::addColumn<TPitch>("respelled");
    // C double flat 5 is 60 - 2 = 58, and A sharp 4 is 48 + 10 = 58: the letter moves back past C,
    // so the octave number has to drop by one although the sound stays.
    QTest::newRow("Cbb5 in B major") << N::nnCflfl << 5 << TPitch(N::nnAsh, 4);
    // B double sharp 5 is 71 + 2 = 73, the same as D flat 6, 72 + 1. Here the octave number rises.
    QTest::newRow("B##5 in A flat major") << N::nnBshsh << -4 << TPitch(N::nnDfl, 6);
    QTest::newRow("Dbb5 in C sharp major") << N::nnDflfl << 7 << TPitch(N::nnBsh, 4);
    QTest::newRow("A##5 in G flat major") << N::nnAshsh << -6 << TPitch(N::nnCfl, 6);
}

void TestNoteList::respellingAcrossBAndC()
{
    QFETCH(TNoteName, name);
    QFETCH(int, signedCount);
    QFETCH(TPitch, respelled);
    QList<TMidiPlayNote> notes{TMidiPlayNote(name, 5, 4, false, 0, -1, 0, 0, 0)};
    // Read before respelling, as the list is changed in place and the number must come out
    // unchanged.
    const int midi = notes.first().noteNum;
    respellNotesInKey(notes, TKey::fromSignedAccidentals(signedCount, T::tonMajor).keySignature,
                      T::tonMajor);
    QCOMPARE(notes.first().pitch(), respelled);
    QCOMPARE(notes.first().noteNum, midi);
}

// Every spelling, double accidentals included, in every key of every
// tonality: a note the key can spell keeps its sound, any other keeps its
// letter and octave.
void TestNoteList::respellingKeepsThePitchOfEverySpelling()
{
    QList<TMidiPlayNote> before;
    // Walks the enumeration by value, from C double flat up to the entry before nnNone. A name
    // placed after nnNone would escape the test.
    for (int name = N::nnCflfl; name < N::nnNone; ++name) {
        for (int octave = 4; octave <= 5; ++octave)
            before.append(TMidiPlayNote(TNoteName(name), octave, 4, false, 0, -1, 0, 0, 0));
    }
    for (int tonality = T::tonMajor; tonality <= T::KeyTonalityMax; ++tonality) {
        for (int count = -7; count <= 7; ++count) {
            const TKey key = TKey::fromSignedAccidentals(count, T::Type(tonality));
            // A fresh copy for each key: respelling in place would otherwise feed one key's names
            // into the next and the original spellings would be tested just once.
            QList<TMidiPlayNote> notes = before;
            respellNotesInKey(notes, key.keySignature, tonality);
            QVERIFY(consistent(notes));
            for (int i = 0; i < notes.size(); ++i) {
                const TMidiPlayNote &old = before.at(i);
                const TMidiPlayNote &note = notes.at(i);
                // Thousands of combinations pass through this loop, so a failing check has to say
                // which note, tonality and key it was about.
                const QString where = QStringLiteral("%1%2 in tonality %3 with %4 accidentals")
                                          .arg(noteNameText(old.noteName, false))
                                          .arg(old.octave)
                                          .arg(tonality)
                                          .arg(count);
                if (key.degreeOfPitchClass(old.noteNum) > 0) {
                    QVERIFY2(note.noteNum == old.noteNum, qPrintable(where));
                    QVERIFY2(key.degreeOfExactNoteName(note.noteName) > 0, qPrintable(where));
                } else {
                    QVERIFY2(naturalNoteName(note.noteName) == naturalNoteName(old.noteName)
                                 && note.octave == old.octave,
                             qPrintable(where));
                }
            }
        }
    }
}

void TestNoteList::octaveShiftLimits()
{
    // Opens with a rest, to show that its number 0 neither blocks a shift nor is moved by it.
    QList<TMidiPlayNote> notes{TMidiPlayNote(N::nnNone, 0, 4, true, 0, -1, 0, 0, 0)};
    appendMidiNumberNote(notes, 115, 4, 0, true);
    // 115 is G in octave 9; twelve more is 127, the top of the MIDI range. The next shift would
    // exceed it, so the function returns false and leaves the list as it was.
    QVERIFY(shiftNotesUpOctave(notes));
    QCOMPARE(notes.last().noteNum, 127);
    QCOMPARE(notes.last().octave, 10);
    QVERIFY(!shiftNotesUpOctave(notes));
    QCOMPARE(notes.last().noteNum, 127);

    notes.clear();
    appendMidiNumberNote(notes, 12, 4, 0, true);
    // 12 can go down to 0, still a valid number. From 11 the result would be -1, so the shift is
    // refused.
    QVERIFY(shiftNotesDownOctave(notes));
    QCOMPARE(notes.first().noteNum, 0);
    notes.clear();
    appendMidiNumberNote(notes, 11, 4, 0, true);
    QVERIFY(!shiftNotesDownOctave(notes));

    notes.clear();
    appendMidiNumberNote(notes, 100, 4, 0, true);
    // Three octaves are asked for, but 100, 112, 124 is as far as it goes, since 136 is out of
    // range. The shift stops at the last octave that fits instead of being dropped, and so going
    // down two returns to 100.
    shiftNotesByOctaves(notes, 3);
    QCOMPARE(notes.first().noteNum, 124);
    shiftNotesByOctaves(notes, -2);
    QCOMPARE(notes.first().noteNum, 100);
    QVERIFY(consistent(notes));

    const QList<TMidiPlayNote> counted = notesOf(QStringLiteral("O4C O5C O6C R"));
    // The limit itself belongs to neither side: of 48, 60 and 72, one lies above 60 and one below.
    // The rest, with number 0, is not counted as below.
    QCOMPARE(countSoundingNotes(counted, 60), 1);
    QCOMPARE(countNotesBelow(counted, 60), 1);
}

void TestNoteList::fitting()
{
    QList<TMidiPlayNote> high;
    appendMidiNumberNote(high, 84, 4, 0, true);
    appendMidiNumberNote(high, 86, 4, 0, true);
    // The return value is the number of octaves moved, negative for down: 84 and 86 become 72 and
    // 74.
    QCOMPARE(fitNotesToClef(high, TClefTypeClass::ctTreble), -1);
    QCOMPARE(midiNumbers(high), QList<int>({72, 74}));
    QList<TMidiPlayNote> empty;
    QCOMPARE(fitNotesToClef(empty, TClefTypeClass::ctTreble), 0);

    QList<TMidiPlayNote> low = notesOf(QStringLiteral("O2 CEG"));
    // The limits are pitches, 60 to 72. The notes start at 24, 28 and 31, and three octaves up
    // make 60, 64 and 67.
    QCOMPARE(fitNotesToRange(low, TPitch(N::nnC, 5), TPitch(N::nnC, 6)), 3);
    QCOMPARE(midiNumbers(low), QList<int>({60, 64, 67}));
    QVERIFY(consistent(low));

    // Everything outside whichever way: the first entry decides the direction.
    QList<TMidiPlayNote> wide = notesOf(QStringLiteral("O2C O9C"));
    int now = 0;
    int up = 0;
    int down = 0;
    // The notes are 24 and 108. Up they would be 36 and 120, down 12 and 96, so the three counts
    // are 2 and offer no preference. The 24 lies below the range, hence the move upward.
    countNotesOutsideRange(wide, now, up, down, 60, 64);
    QCOMPARE(now, 2);
    QCOMPARE(up, 2);
    QCOMPARE(down, 2);
    QVERIFY(fitNotesToMidiRange(wide, 60, 64) > 0);

    // A melody that opens on a rest, more than an octave above the bass
    // clef: the first sounding note takes it down into the staff, not the
    // rest up to the top of the MIDI range.
    QList<TMidiPlayNote> restFirst = notesOf(QStringLiteral("R O6 F A B- R G D-"));
    QCOMPARE(fitNotesToClef(restFirst, TClefTypeClass::ctBass), -2);
    QCOMPARE(midiNumbers(restFirst), QList<int>({0, 53, 57, 58, 0, 55, 49}));
    QVERIFY(consistent(restFirst));
}

void TestNoteList::fittingTieGoesDown()
{
    // One note too low and one too high: up and down leave one note outside
    // each, so the fit steps downward.
    QList<TMidiPlayNote> notes;
    appendMidiNumberNote(notes, 58, 4, 0, true);
    appendMidiNumberNote(notes, 83, 4, 0, true);
    int now = 0;
    int up = 0;
    int down = 0;
    // The three counts are taken for the notes as they are, an octave up and an octave down,
    // without moving the list. Up gives 70 and 95, down gives 46 and 71: one note outside in both
    // cases.
    countNotesOutsideRange(notes, now, up, down, 60, 81);
    QCOMPARE(now, 2);
    QCOMPARE(up, 1);
    QCOMPARE(down, 1);
    QCOMPARE(fitNotesToMidiRange(notes, 60, 81), -1);
    QCOMPARE(notes.first().noteNum, 46);
}

void TestNoteList::fittingKeepsNotesInRange()
{
    // Melodies narrower than the range end inside it wherever they start.
    for (int start = 12; start <= 110; ++start) {
        QList<TMidiPlayNote> notes;
        // A major scale, 12 semitones wide, while the range from 55 to 79 is 24 wide. Some octave
        // placement therefore fits it wholly, and the highest start, 110, still tops out at a
        // valid 122.
        for (int step : {0, 2, 4, 5, 7, 9, 11, 12})
            appendMidiNumberNote(notes, start + step, 8, 0, true);
        fitNotesToMidiRange(notes, 55, 79);
        // One function counts below the lower limit and the other above the upper one, so a sum of
        // 0 means that both ends hold.
        QCOMPARE(countNotesBelow(notes, 55) + countSoundingNotes(notes, 79), 0);
        QVERIFY(consistent(notes));
    }
}

void TestNoteList::clefs()
{
    // The middle lines are B, D, C and A for treble, bass, alto and tenor, in the numbering where
    // C in octave 5 is 60. Without a clef the answer is 0.
    QCOMPARE(clefMiddleLineNumber(TClefTypeClass::ctTreble), 71);
    QCOMPARE(clefMiddleLineNumber(TClefTypeClass::ctBass), 50);
    QCOMPARE(clefMiddleLineNumber(TClefTypeClass::ctAlto), 60);
    QCOMPARE(clefMiddleLineNumber(TClefTypeClass::ctTenor), 57);
    QCOMPARE(clefMiddleLineNumber(TClefTypeClass::ctNone), 0);
    const QList<TMidiPlayNote> notes = notesOf(QStringLiteral("O5 C G O6 A B R"));
    QCOMPARE(countNotesInClefRange(notes, TClefTypeClass::ctTreble), 3);
    QCOMPARE(countNotesInClefRange(notes, TClefTypeClass::ctBass), 1);
    // Sum of the distances from the middle line at 71, for 60, 67, 81 and 83; the rest adds
    // nothing. A percussion clef has no pitch to measure from and gives 0.
    QCOMPARE(clefDistance(notes, TClefTypeClass::ctTreble), 11 + 4 + 10 + 12);
    QCOMPARE(clefDistance(notes, TClefTypeClass::ctPercussion), 0);
    QVERIFY(midiInClefWindow(TClefTypeClass::ctTenor, 47));
    QVERIFY(!midiInClefWindow(TClefTypeClass::ctTenor, 68));

    QList<TMidiPlayNote> low = notesOf(QStringLiteral("O4 CDE"));
    // One call moves the list by a single octave: 48, 50, 52 become 60, 62, 64.
    QVERIFY(shiftNotesTowardClef(low, TClefTypeClass::ctTreble));
    QCOMPARE(low.first().noteNum, 60);
    // A tie between the two directions steps downward.
    QList<TMidiPlayNote> far = notesOf(QStringLiteral("O3 CDE"));
    // From 36, an octave up still leaves the notes well below the treble staff, as does an octave
    // down, so neither looks better and the list goes to 24, further away. One call does not
    // promise to get closer.
    QVERIFY(shiftNotesTowardClef(far, TClefTypeClass::ctTreble));
    QCOMPARE(far.first().noteNum, 24);
    QList<TMidiPlayNote> mid = notesOf(QStringLiteral("O5 CDE"));
    QVERIFY(shiftNotesTowardClef(mid, TClefTypeClass::ctBass));
    QCOMPARE(mid.first().noteNum, 48);
}

void TestNoteList::clefOctaveSign_data()
{
    QTest::addColumn<QString>("music");
    QTest::addColumn<int>("clef");
    // The sign is -1 for a clef sounding an octave lower, 1 for one sounding an octave higher and
    // 0 for the plain clef.
    QTest::addColumn<int>("sign");
    const int treble = TClefTypeClass::ctTreble;
    const int bass = TClefTypeClass::ctBass;
    QTest::newRow("bass from F an octave below the staff") << "O2 F A O3 D F O4 D" << bass << -1;
    // The lowest note is 36, the C on the second ledger line below the bass staff, which is still
    // written in the plain clef.
    QTest::newRow("bass down to two ledger lines") << "O3 C E G O4 C" << bass << 0;
    // The clef an octave below would take the top too far above.
    QTest::newRow("bass wide on both sides") << "O2 A O4 C O5 D" << bass << 0;
    // The mirror case: 84 is the C on the second ledger line above the treble staff, so the plain
    // clef stays.
    QTest::newRow("treble up to two ledger lines") << "O6 C O7 C" << treble << 0;
    QTest::newRow("treble high above the staff") << "O6 A O7 C E" << treble << 1;
    QTest::newRow("rests") << "R R" << treble << 0;
    QTest::newRow("percussion") << "O2 C" << int(TClefTypeClass::ctPercussion) << 0;
}

void TestNoteList::clefOctaveSign()
{
    QFETCH(QString, music);
    QFETCH(int, clef);
    QFETCH(int, sign);
    QCOMPARE(clefOctaveSignForNotes(notesOf(music), clef), sign);
}

void TestNoteList::transposeBySemitones()
{
    QList<TMidiPlayNote> notes = notesOf(QStringLiteral("C# B- C R Z"));
    transposeNotesBySemitones(notes, 2);
    // C sharp becomes D sharp and B flat becomes C: the move goes by sound but keeps the spelling
    // close to the original. Rest and marker remain without a name.
    QCOMPARE(names(notes), QList<TNoteName>({N::nnDsh, N::nnC, N::nnD, N::nnNone, N::nnNone}));
    // B flat 5 is 70, so two semitones lead to 72, across the octave boundary; the octave number
    // must go up with it.
    QCOMPARE(notes.at(1).octave, 6);
    QVERIFY(consistent(notes));
    QVERIFY(notes.at(3).isRest() && notes.at(4).callBack);
}

void TestNoteList::transposeByInterval()
{
    QList<TMidiPlayNote> notes = notesOf(QStringLiteral("C E G R"));
    transposeNotesByInterval(notes, I::intMaj3, TDirectionClass::dirDown);
    // The interval fixes the letter as well as the distance: a major third below C is A flat and
    // not G sharp, two letters and four semitones down.
    QCOMPARE(names(notes), QList<TNoteName>({N::nnAfl, N::nnC, N::nnEfl, N::nnNone}));
    QCOMPARE(midiNumbers(notes), QList<int>({56, 60, 63, 0}));
    const QList<TMidiPlayNote> before = notes;
    // No interval and a unison must leave the list equal in every compared field, names included.
    transposeNotesByInterval(notes, I::intNone, TDirectionClass::dirUp);
    transposeNotesByInterval(notes, I::intUnison, TDirectionClass::dirUp);
    QCOMPARE(notes, before);
}

void TestNoteList::transposeToKey_data()
{
    // The notes stand in the key "from" and end in the key "to". The result is compared as music
    // string text, which begins with channel, length and octave, so a wrong octave shows as
    // clearly as a wrong letter.
    QTest::addColumn<QString>("music");
    QTest::addColumn<TKeySignature>("from");
    QTest::addColumn<TKeySignature>("to");
    QTest::addColumn<int>("tonality");
    QTest::addColumn<QString>("result");
    QTest::newRow("C to G") << "CEG" << TKeySignature(0, true) << TKeySignature(1, true)
                            << int(T::tonMajor) << "X1L4O5GBO6D";
    // The move is the difference between the tonics within one octave, here from 7 to 0, so it
    // goes down: 67, 71, 74 become 60, 64, 67.
    QTest::newRow("G to C") << "GB>D" << TKeySignature(1, true) << TKeySignature(0, true)
                            << int(T::tonMajor) << "X1L4O5CEG";
    // It is not shortened to the nearest way: B lies eleven above C, and the note goes up to 71
    // instead of down one to 59.
    QTest::newRow("C to B, up eleven") << "C" << TKeySignature(0, true) << TKeySignature(5, true)
                                       << int(T::tonMajor) << "X1L4O5B";
    // F sharp is the raised fourth of C, so it becomes the raised fourth of D, G sharp, and keeps
    // its role in the key.
    QTest::newRow("chromatic F# to D major") << "F#" << TKeySignature(0, true) << TKeySignature(2, true)
                                             << int(T::tonMajor) << "X1L4O5G#";
    QTest::newRow("flat side") << "CE-G" << TKeySignature(0, true) << TKeySignature(3, false)
                               << int(T::tonMajor) << "X1L4O5E-G-B-";
    QTest::newRow("same tonic") << "CDE" << TKeySignature(0, true) << TKeySignature(0, false)
                                << int(T::tonMajor) << "X1L4O5CDE";
    // The major pentatonic on C has no F, so there is no degree to map. The note still moves by
    // the distance of the tonics, 65 + 2 = 67, and is named G.
    QTest::newRow("pentatonic, missing letter up") << "F" << TKeySignature(0, true) << TKeySignature(2, true)
                                                   << int(T::tonMajorPentatonic) << "X1L4O5G";
    QTest::newRow("pentatonic, another missing letter") << "B" << TKeySignature(0, true) << TKeySignature(1, false)
                                                        << int(T::tonMajorPentatonic) << "X1L4O6E";
    QTest::newRow("pentatonic, missing letter down") << "O6C" << TKeySignature(1, true) << TKeySignature(0, true)
                                                     << int(T::tonMajorPentatonic) << "X1L4O5F";
    QTest::newRow("double sharp kept") << "F*" << TKeySignature(0, true) << TKeySignature(2, true)
                                       << int(T::tonMajor) << "X1L4O5G*";
    // F double sharp is 67, and one semitone up would need a triple sharp on F. The name passes to
    // the next letter instead: G sharp, 68.
    QTest::newRow("beyond double sharp") << "F*" << TKeySignature(0, true) << TKeySignature(7, true)
                                         << int(T::tonMajor) << "X1L4O5G#";
}

void TestNoteList::transposeToKey()
{
    QFETCH(QString, music);
    QFETCH(TKeySignature, from);
    QFETCH(TKeySignature, to);
    QFETCH(int, tonality);
    QFETCH(QString, result);
    QList<TMidiPlayNote> notes = notesOf(music);
    transposeNotesToKey(notes, from, to, tonality);
    QCOMPARE(notesToMusicString(notes, false), result);
    QVERIFY(consistent(notes));
}

void TestNoteList::transposeThroughEveryKey()
{
    // Every note of a chromatic line keeps its distance from the tonic, and
    // every name spells its number, in every key and tonality with tables.
    const QList<TMidiPlayNote> source = notesOf(QStringLiteral("O4 C C# D E- E F F# G A- A B- B >C"));
    for (int tonality = T::tonMajor; tonality <= T::KeyTonalityMax; ++tonality) {
        const TKey from(T::Type(tonality), 0, true);
        for (int count = -7; count <= 7; ++count) {
            const TKey to = TKey::fromSignedAccidentals(count, T::Type(tonality));
            QList<TMidiPlayNote> notes = source;
            transposeNotesToKey(notes, from.keySignature, to.keySignature, tonality);
            // Adding an octave before taking the remainder keeps it from being negative in C++,
            // should a tonic's pitch class lie below 0. The shift is then a plain difference
            // within -11 to 11.
            const int shift =
                (to.tonicPitchClass() + Music::SemitonesPerOctave) % Music::SemitonesPerOctave
                - (from.tonicPitchClass() + Music::SemitonesPerOctave) % Music::SemitonesPerOctave;
            for (int i = 0; i < notes.size(); ++i) {
                QCOMPARE(notes.at(i).noteNum, source.at(i).noteNum + shift);
                QCOMPARE(noteMidiNumber(notes.at(i).noteName, notes.at(i).octave), notes.at(i).noteNum);
            }
            for (int degree = 1; degree <= 7; ++degree) {
                const TNoteName name = from.degreeNoteName(degree);
                const int index = notePitchClass(name);
                // Some tonalities have no note on a degree, so the name is checked before its
                // index is used. A degree the source line spells differently is skipped too: in A
                // harmonic minor the seventh is G sharp, while the line has A flat.
                if (isNoteName(name) && source.at(index).noteName == name)
                    QCOMPARE(notes.at(index).noteName, to.degreeNoteName(degree));
            }
        }
    }
}

void TestNoteList::transposeToStart()
{
    QList<TMidiPlayNote> notes = notesOf(QStringLiteral("CDE"));
    const QList<TMidiPlayNote> original = notes;
    // The first note is already the target, so the name is returned and the notes stay as they
    // are.
    QCOMPARE(transposeNotesToStart(notes, TPitch(N::nnC, 5)), N::nnC);
    QCOMPARE(notes, original);
    QCOMPARE(transposeNotesToStart(notes, TPitch(N::nnD, 5)), N::nnD);
    QCOMPARE(notesToMusicString(notes, false), QStringLiteral("X1L4O5DEF#"));

    notes = notesOf(QStringLiteral("O7 C D"));
    // The target octave counts as well: 84 goes down to 51, E flat in octave 4, with the second
    // note following at the same distance.
    QCOMPARE(transposeNotesToStart(notes, TPitch(N::nnEfl, 4)), N::nnEfl);
    QCOMPARE(notesToMusicString(notes, false), QStringLiteral("X1L4O4E-F"));

    QList<TMidiPlayNote> rests = notesOf(QStringLiteral("RR"));
    // With no sounding note, or no pitch to aim at, the function answers C, which cannot be told
    // from a real start on C.
    QCOMPARE(transposeNotesToStart(rests, TPitch(N::nnD, 5)), N::nnC);
    QCOMPARE(transposeNotesToStart(notes, TPitch()), N::nnC);
}

void TestNoteList::easiestStartSpelling_data()
{
    QTest::addColumn<QString>("notes");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("expected");
    // Every name of the start is weighed, those on B, C, E and F too.
    QTest::newRow("B augmented") << "CEG#" << int(N::nnB) << "Cb Eb G";
    // From C the last note would be B double flat. B sharp looks unusual as a start but avoids
    // double accidentals.
    QTest::newRow("C diminished seventh") << "CE-G-B=" << int(N::nnC) << "B# D# F# A";
    QTest::newRow("D sharp major") << "CEG" << int(N::nnDsh) << "Eb G Bb";
    QTest::newRow("E sharp major") << "CEG" << int(N::nnEsh) << "F A C";
    QTest::newRow("F flat minor") << "CE-G" << int(N::nnFfl) << "E G B";
    QTest::newRow("G sharp half-diminished seventh") << "CE-G-B-" << int(N::nnGsh)
                                                    << "G# B D F#";
    // A tie keeps the start as drawn.
    QTest::newRow("F sharp major") << "CEG" << int(N::nnFsh) << "F# A# C#";
    QTest::newRow("G flat major") << "CEG" << int(N::nnGfl) << "Gb Bb Db";
}

void TestNoteList::easiestStartSpelling()
{
    QFETCH(QString, notes);
    QFETCH(int, start);
    QFETCH(QString, expected);
    QList<TMidiPlayNote> placed = notesOf(notes);
    const TPitch drawn(N::Type(start), 5);
    // The leading :: is needed: inside the class the plain name means the test slot, which hides
    // the free function. The same holds for transposeScaleToStart() below.
    transposeNotesToStart(placed, ::easiestStartSpelling(placed, drawn));
    QStringList names;
    for (const TMidiPlayNote &note : qAsConst(placed))
        names << noteNameText(note.noteName, false);
    QCOMPARE(names.join(QLatin1Char(' ')), expected);
    // The name may change, but the sound may not. For the diminished seventh on C that means B
    // sharp in octave 4, which has number 60 just as C in octave 5.
    QCOMPARE(placed.first().noteNum, drawn.midiNumber());
}

void TestNoteList::transposeScaleToStart()
{
    QList<TMidiPlayNote> notes = notesOf(QStringLiteral("CDEFGAB>C"));
    // Besides moving the notes, the function returns the signature of the key they now stand in: E
    // flat major, three flats.
    const TKeySignature signature = ::transposeScaleToStart(notes, TPitch(N::nnEfl, 4));
    QCOMPARE(signature, TKeySignature(3, false));
    QCOMPARE(notesToMusicString(notes, false), QStringLiteral("X1L4O4E-FGA-B-O5CDE-"));

    // A dorian scale written from C, moved onto D: the mode on the second
    // degree of C major.
    notes = notesOf(QStringLiteral("CDE-FGAB->C"));
    const TKeySignature dorian = ::transposeScaleToStart(notes, TPitch(N::nnD, 5), 0, TScaDeg(2, 0));
    // D dorian shares its notes with C major, hence no accidentals; D major would have given two
    // sharps.
    QCOMPARE(dorian.accidentals, 0);
    QCOMPARE(notesToMusicString(notes, false), QStringLiteral("X1L4O5DEFGABO6CD"));

    QList<TMidiPlayNote> rests = notesOf(QStringLiteral("R"));
    // Without a sounding note the signature falls back to no accidentals.
    QCOMPARE(::transposeScaleToStart(rests, TPitch(N::nnD, 5)), TKeySignature(0, true));
    notes = notesOf(QStringLiteral("CDE"));
    // G double sharp is no tonic of a usual key, so the signature is again the default one. The
    // notes still change octave, from 60 to 72, but keep their names.
    QCOMPARE(::transposeScaleToStart(notes, TPitch(N::nnGshsh, 6)), TKeySignature(0, true));
    QCOMPARE(notes.first().noteNum, 72);
}

// Notes written from C move so that C lands on the tonic in octave 5, then
// up from the tonic to the degree.
void TestNoteList::transposeToKeyDegree_data()
{
    QTest::addColumn<QString>("music");
    QTest::addColumn<TKey>("key");
    QTest::addColumn<int>("degree");
    QTest::addColumn<QList<TNoteName>>("names");
    QTest::addColumn<QList<int>>("numbers");

    using Names = QList<TNoteName>;
    using Numbers = QList<int>;
    // The key has two sharps, D major: C goes to D, 62, and then a fifth up to A, 69. The row is
    // named after the chord that results, not the key.
    QTest::newRow("A major, the dominant")
        << "L0CEL1G" << TKey(T::tonMajor, 2, true) << 5 << Names{N::nnA, N::nnCsh, N::nnE}
        << Numbers{69, 73, 76};
    QTest::newRow("Eb major, the tonic")
        << "CEG" << TKey(T::tonMajor, 3, false) << 1 << Names{N::nnEfl, N::nnG, N::nnBfl}
        << Numbers{63, 67, 70};
    QTest::newRow("C major stays")
        << "CEG" << TKey::cMajor() << 1 << Names{N::nnC, N::nnE, N::nnG} << Numbers{60, 64, 67};
    // C flat in octave 5 is 59, so the tonic lies a semitone below the C the notes came from, not
    // eleven above it.
    QTest::newRow("Cb major: the tonic below C")
        << "CEG" << TKey(T::tonMajor, 7, false) << 1 << Names{N::nnCfl, N::nnEfl, N::nnGfl}
        << Numbers{59, 63, 66};
    QTest::newRow("C# major")
        << "CEG" << TKey(T::tonMajor, 7, true) << 1 << Names{N::nnCsh, N::nnEsh, N::nnGsh}
        << Numbers{61, 65, 68};
    QTest::newRow("B major: the tonic at the top of the octave")
        << "CEG" << TKey(T::tonMajor, 5, true) << 1 << Names{N::nnB, N::nnDsh, N::nnFsh}
        << Numbers{71, 75, 78};
    QTest::newRow("A minor, the dominant")
        << "CEG" << TKey(T::tonHarmonicMinor, 0, false) << 5 << Names{N::nnE, N::nnGsh, N::nnB}
        << Numbers{76, 80, 83};
    // G flat 5 is 66 and its fourth degree C flat 6 is 71. The minor third above that is E double
    // flat, 74: the letter is kept rather than respelled as D.
    QTest::newRow("Gb major, the subdominant, a double flat")
        << "CE-G" << TKey(T::tonMajor, 6, false) << 4 << Names{N::nnCfl, N::nnEflfl, N::nnGfl}
        << Numbers{71, 74, 78};
    QTest::newRow("rests stay")
        << "CRG" << TKey(T::tonMajor, 1, true) << 1 << Names{N::nnG, N::nnNone, N::nnD}
        << Numbers{67, 0, 74};
    QTest::newRow("empty list") << "" << TKey(T::tonMajor, 1, true) << 2 << Names() << Numbers();
}

void TestNoteList::transposeToKeyDegree()
{
    QFETCH(QString, music);
    QFETCH(TKey, key);
    QFETCH(int, degree);
    QFETCH(QList<TNoteName>, names);
    QFETCH(QList<int>, numbers);
    QList<TMidiPlayNote> notes = notesOf(music);
    transposeNotesToKeyDegree(notes, key, TScaDeg(degree, 0));
    // The local variable "names" hides the helper, so the helper is called with ::.
    QCOMPARE(::names(notes), names);
    QCOMPARE(midiNumbers(notes), numbers);
    QVERIFY(consistent(notes));
}

// The class with Q_OBJECT is declared in this .cpp file, so moc's output has to be included after
// it; without that include the meta-object is undefined at link time.
KORVEL_TEST_GUILESS_MAIN(TestNoteList)
#include "tst_notelist.moc"
