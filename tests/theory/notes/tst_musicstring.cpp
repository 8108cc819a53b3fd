/*
 * Exercises the text notation for notes in both directions: parsing music strings into note lists,
 * writing lists back with absolute octaves, relative octaves or note numbers, and the shorter
 * rhythm text for percussion. The parser carries octave, length, channel and an open tuplet from
 * one note to the next, starting from octave 5, quarter notes and channel 1. The early slots check
 * single commands, the later ones check that written text reads back as the same notes. Comparing
 * whole lists ignores tuplet positions, so those are checked through positions() wherever they
 * matter.
 */
#include "support/testregistry.h"
#include "theory/notes/musicstring.h"

#include <QTest>

using N = TNoteNameClass;
using P = TDuration;

namespace {

QList<TMidiPlayNote> parsed(const QString &text, bool sharps = true)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, text, sharps);
    return notes;
}

// Takes a pointer to an int member, so one helper serves numbers, lengths, channels and dots; the
// tuplet position is an enum and needs positions() instead.
QList<int> field(const QList<TMidiPlayNote> &notes, int TMidiPlayNote::*member)
{
    QList<int> values;
    for (const TMidiPlayNote &note : notes)
        values.append(note.*member);
    return values;
}

// A rest has no pitch: its octave is not written, so it is left out of
// the comparison.
QList<TMidiPlayNote> withoutRestOctaves(QList<TMidiPlayNote> notes)
{
    // The list came in by value, so the caller's notes stay as they are. Markers are not rests and
    // keep their octave.
    for (TMidiPlayNote &note : notes) {
        if (note.isRest())
            note.octave = 0;
    }
    return notes;
}

QList<int> positions(const QList<TMidiPlayNote> &notes)
{
    QList<int> values;
    for (const TMidiPlayNote &note : notes)
        values.append(note.tupletPosition);
    return values;
}

} // namespace

class TestMusicString : public QObject
{
    Q_OBJECT

private slots:
    void emptyText();
    void scale();
    void chordAfterMelody();
    void blockChord();
    void quintuplets();
    void accents();
    void callbackMarkers();
    void caseAndSeparators();
    void octavesAndSpelling();
    void noteNumbers();
    void dotsAndTies();
    void triplets_data();
    void triplets();
    void unfinishedTupletOnAppendNotInsert();
    void tupletWithoutBase();
    void numbersOutOfRange_data();
    void numbersOutOfRange();
    void numbers();
    void writing_data();
    void writing();
    void writingRanges();
    void roundTrip_data();
    void roundTrip();
    void relativeOctaves_data();
    void relativeOctaves();
    void rhythmText_data();
    void rhythmText();
    void rhythmTextWriting();
    void rhythmTextRoundTrip_data();
    void rhythmTextRoundTrip();
};

void TestMusicString::emptyText()
{
    // The list starts filled to show that parsing replaces its content, even when the text is
    // empty.
    QList<TMidiPlayNote> notes = parsed(QStringLiteral("CDE"));
    parseMusicString(notes, QString(), true);
    QVERIFY(notes.isEmpty());
}

void TestMusicString::scale()
{
    const QList<TMidiPlayNote> notes = parsed(QStringLiteral("L1CDEFGAB>C"));
    QCOMPARE(field(notes, &TMidiPlayNote::noteNum), QList<int>({60, 62, 64, 65, 67, 69, 71, 72}));
    for (const TMidiPlayNote &note : notes) {
        QCOMPARE(note.duration, 1);
        QCOMPARE(note.channel, 1);
        QCOMPARE(note.velocity, 80);
        QVERIFY(!note.tied);
        QCOMPARE(note.tupletBase, -1);
    }
}

void TestMusicString::chordAfterMelody()
{
    // L0 gives chord notes no length of their own, so time moves on with the first note that has
    // one. The > before the eighth note raises the octave to 6, the rest records it, and < brings
    // the chord back to 60, 64, 67.
    const QList<TMidiPlayNote> notes = parsed(QStringLiteral("O5 L8 CDEFGAB>C R <L0CEG L4>C"));
    QCOMPARE(notes.size(), 13);
    QCOMPARE(field(notes, &TMidiPlayNote::noteNum),
             QList<int>({60, 62, 64, 65, 67, 69, 71, 72, 0, 60, 64, 67, 72}));
    QCOMPARE(field(notes, &TMidiPlayNote::duration),
             QList<int>({8, 8, 8, 8, 8, 8, 8, 8, 8, 0, 0, 0, 4}));
    QVERIFY(notes.at(8).isRest());
    QCOMPARE(notes.at(8).octave, 6);
}

void TestMusicString::blockChord()
{
    const QList<TMidiPlayNote> notes = parsed(QStringLiteral("X1L0CEL1G"));
    QCOMPARE(field(notes, &TMidiPlayNote::duration), QList<int>({0, 0, 1}));
    QCOMPARE(field(notes, &TMidiPlayNote::channel), QList<int>({1, 1, 1}));
}

void TestMusicString::quintuplets()
{
    // T4:5:4 means base 4, five notes in the time of four. The tuplet closes by itself after five
    // quarters, so the second T starts a fresh one.
    const QList<TMidiPlayNote> notes = parsed(QStringLiteral("X10 T4:5:4 EEEEE T4:5:4 EEEEE"));
    QCOMPARE(notes.size(), 10);
    for (const TMidiPlayNote &note : notes) {
        QCOMPARE(note.pitch(), TPitch(N::nnE, 5));
        QCOMPARE(note.channel, 10);
        QCOMPARE(note.tupletBase, 4);
        QCOMPARE(note.tupletLeft, 5);
        QCOMPARE(note.tupletRight, 4);
    }
    QCOMPARE(positions(notes), QList<int>({P::Start, P::Middle, P::Middle, P::Middle, P::End,
                                           P::Start, P::Middle, P::Middle, P::Middle, P::End}));
}

void TestMusicString::accents()
{
    // The accent raises one note from 80 to 91 and is then used up, even directly after a tuplet
    // command.
    QCOMPARE(field(parsed(QStringLiteral("T8:3:2^EEE")), &TMidiPlayNote::velocity), QList<int>({91, 80, 80}));
    // A rest takes a place in the tuplet like a note and can therefore be its start.
    const QList<TMidiPlayNote> restStart = parsed(QStringLiteral("T8:3:2REE"));
    QVERIFY(restStart.first().isRest());
    QCOMPARE(positions(restStart), QList<int>({P::Start, P::Middle, P::End}));
    const QList<TMidiPlayNote> accented = parsed(QStringLiteral("L4^EL8E"));
    QCOMPARE(field(accented, &TMidiPlayNote::velocity), QList<int>({91, 80}));
    QCOMPARE(field(accented, &TMidiPlayNote::duration), QList<int>({4, 8}));
    const QList<TMidiPlayNote> rest = parsed(QStringLiteral("L8RL4E"));
    QVERIFY(rest.first().isRest());
    QCOMPARE(field(rest, &TMidiPlayNote::duration), QList<int>({8, 4}));
    // The marker uses up the accent, so C is back at 80.
    QCOMPARE(field(parsed(QStringLiteral("^ZC")), &TMidiPlayNote::velocity), QList<int>({80, 80}));
}

void TestMusicString::callbackMarkers()
{
    // The eight entries are four markers and four notes. X2O5L0CX1L2C is one chord across two
    // channels: the zero-length C stays on channel 2 and the half note goes to channel 1.
    const QList<TMidiPlayNote> notes = parsed(QStringLiteral("Z L2O5X1C Z L2O5X2C Z X2O5L0CX1L2C Z"));
    QCOMPARE(notes.size(), 8);
    QList<bool> markers;
    for (const TMidiPlayNote &note : notes)
        markers.append(note.callBack);
    QCOMPARE(markers, QList<bool>({true, false, true, false, true, false, false, true}));
    QCOMPARE(notes.at(1).channel, 1);
    QCOMPARE(notes.at(3).channel, 2);
    QCOMPARE(notes.at(5).channel, 2);
    QCOMPARE(notes.at(5).duration, 0);
    QCOMPARE(notes.at(6).channel, 1);
    QCOMPARE(notes.at(6).duration, 2);
    // A marker keeps every default, whatever the channel and length.
    QCOMPARE(notes.at(4), [] { TMidiPlayNote marker; marker.callBack = true; return marker; }());
}

void TestMusicString::caseAndSeparators()
{
    QCOMPARE(parsed(QStringLiteral("o4 l8 c|d e# r")), parsed(QStringLiteral("O4L8CDE#R")));
    // Letters outside the notation are skipped without ending the parse, so C and D both arrive.
    QCOMPARE(parsed(QStringLiteral("C\u00e9\u4e2dD")).size(), 2);
}

void TestMusicString::octavesAndSpelling()
{
    QCOMPARE(field(parsed(QStringLiteral("O4C>C<<C")), &TMidiPlayNote::noteNum), QList<int>({48, 60, 36}));
    // The signs are # sharp, - flat, * double sharp and = double flat. They move the number but
    // not the octave: B#5 is 72 and Cb5 is 59.
    const QList<TMidiPlayNote> notes = parsed(QStringLiteral("B#C-C*C=B*"));
    QCOMPARE(field(notes, &TMidiPlayNote::noteNum), QList<int>({72, 59, 62, 58, 73}));
    QCOMPARE(notes.first().pitch(), TPitch(N::nnBsh, 5));
}

void TestMusicString::noteNumbers()
{
    // The flag decides how a bare number is spelled: 61 is C sharp with true and D flat with
    // false.
    QList<TMidiPlayNote> notes = parsed(QStringLiteral("N61E"), true);
    QCOMPARE(notes.first().pitch(), TPitch(N::nnCsh, 5));
    QCOMPARE(notes.last().pitch(), TPitch(N::nnE, 5));
    notes = parsed(QStringLiteral("N61"), false);
    QCOMPARE(notes.first().pitch(), TPitch(N::nnDfl, 5));
    // A note number also moves the current octave. 38 is D in octave 3, so the E after it lands in
    // octave 3 and not in 5.
    notes = parsed(QStringLiteral("N38E"), false);
    QCOMPARE(notes.last().pitch(), TPitch(N::nnE, 3));
}

void TestMusicString::dotsAndTies()
{
    // Dots and ties belong to the note before them. The separate ._ at the end creates no entry
    // and gives the rest no second dot.
    const QList<TMidiPlayNote> notes = parsed(QStringLiteral("C._D.._ R._ ._"));
    QCOMPARE(notes.size(), 3);
    QCOMPARE(field(notes, &TMidiPlayNote::dotted), QList<int>({1, 2, 1}));
    QVERIFY(notes.at(0).tied && notes.at(1).tied && notes.at(2).tied);
}

void TestMusicString::triplets_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("durations");
    QTest::addColumn<QList<int>>("bases");
    QTest::addColumn<QList<int>>("expectedPositions");
    // L6 is a sixth of a whole note, a quarter in a 3:2 triplet. Three of them fill the triplet,
    // so F is a plain quarter with base -1 although no new length was given.
    QTest::newRow("quarter triplet and a quarter") << "L6CDEF" << QList<int>{4, 4, 4, 4}
        << QList<int>{4, 4, 4, -1} << QList<int>{P::Start, P::Middle, P::End, P::None};
    // The smaller value sets the base for both notes: a quarter and an eighth are three eighths,
    // which fills 3:2 over base 8.
    QTest::newRow("quarter and eighth under one triplet") << "L6C L12D" << QList<int>{4, 8}
        << QList<int>{8, 8} << QList<int>{P::Start, P::End};
    // The text ends one eighth short, and the last note read becomes the end.
    QTest::newRow("unfinished at the end") << "T8:3:2CD" << QList<int>{8, 8}
        << QList<int>{8, 8} << QList<int>{P::Start, P::End};
    // A lone note is start and end at once and gets its own position.
    QTest::newRow("single note") << "T8:3:2C" << QList<int>{8} << QList<int>{8} << QList<int>{P::Only};
    // The second T does not close the first tuplet, so D stays a middle.
    QTest::newRow("new tuplet while one is open") << "T8:3:2CDT8:3:2EFG" << QList<int>{8, 8, 8, 8, 8}
        << QList<int>{8, 8, 8, 8, 8} << QList<int>{P::Start, P::Middle, P::Start, P::Middle, P::End};
    QTest::newRow("half triplet") << "L3CDE" << QList<int>{2, 2, 2} << QList<int>{2, 2, 2}
        << QList<int>{P::Start, P::Middle, P::End};
    QTest::newRow("sixteenth duplet") << "T16:2:3 CD" << QList<int>{16, 16} << QList<int>{16, 16}
        << QList<int>{P::Start, P::End};
}

void TestMusicString::triplets()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, durations);
    QFETCH(QList<int>, bases);
    QFETCH(QList<int>, expectedPositions);
    const QList<TMidiPlayNote> notes = parsed(text);
    QCOMPARE(field(notes, &TMidiPlayNote::duration), durations);
    QCOMPARE(field(notes, &TMidiPlayNote::tupletBase), bases);
    QCOMPARE(positions(notes), expectedPositions);
}

void TestMusicString::unfinishedTupletOnAppendNotInsert()
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, QStringLiteral("L4C"), true);
    appendMusicString(notes, QStringLiteral("T8:3:2DE"), true);
    // The list's last entry is still a middle when the appended text ends
    // with an ordinary note...
    QList<TMidiPlayNote> appended = notes;
    appendMusicString(appended, QStringLiteral("L4F"), true);
    QCOMPARE(positions(appended), QList<int>({P::None, P::Start, P::End, P::None}));

    // ...while inserting leaves the unfinished tuplet as it is.
    QList<TMidiPlayNote> middle = notes;
    // The position is set by hand to give the list an open tuplet. Inserting G and A at index 1
    // puts 67 and 69 after the first note and must not touch that last entry.
    middle.last().tupletPosition = P::Middle;
    insertMusicString(middle, QStringLiteral("GA"), true, 1);
    QCOMPARE(field(middle, &TMidiPlayNote::noteNum), QList<int>({60, 67, 69, 62, 64}));
    QCOMPARE(middle.last().tupletPosition, P::Middle);
    // An index past the end appends, so B with 71 comes last.
    insertMusicString(middle, QStringLiteral("B"), true, 99);
    QCOMPARE(middle.last().noteNum, 71);
}

void TestMusicString::tupletWithoutBase()
{
    // Without a usable base the whole command is dropped and the notes stay plain eighths.
    const QList<TMidiPlayNote> notes = parsed(QStringLiteral("L8 T0:3:2 CD T:: C"));
    QCOMPARE(field(notes, &TMidiPlayNote::tupletBase), QList<int>({-1, -1, -1}));
    QCOMPARE(field(notes, &TMidiPlayNote::duration), QList<int>({8, 8, 8}));
}

// Each row pairs a text holding an unusable number with a plain one that must give the same notes,
// so a rejected command leaves the state before it unchanged.
void TestMusicString::numbersOutOfRange_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("readsLike");
    QTest::newRow("tuplet span") << "T1:1:2100000 C" << "C";
    QTest::newRow("triplet in a huge tuplet base") << "T2000000000:3:2L6C" << "L6C";
    QTest::newRow("huge octave") << "O999999999C" << "C";
    // The octave is the largest int, and a step up from it would overflow. It is refused first, so
    // > counts from 5.
    QTest::newRow("octave step above the largest octave") << "O2147483647>C" << ">C";
    QTest::newRow("tuplet of a huge length") << "T2048:1:2000000000 L1 C" << "L1C";
    // A whole note has 1024 ticks, so L1025 would be shorter than one tick, and the quarter stays
    // in force.
    QTest::newRow("length finer than a tick") << "L1025C" << "C";
    // C in octave 10 is 120; an octave higher would be 132, above the MIDI limit of 127, so the
    // step is ignored.
    QTest::newRow("octave above MIDI numbers") << "O10>C" << "O10C";
    // N128 adds no note at all, and the C after it is the first entry.
    QTest::newRow("octave below MIDI numbers") << "O0<C" << "O0C";
    QTest::newRow("MIDI number") << "N128C" << "C";
    // Channels run from 1 to 16, so neither 0 nor 17 moves the notes off channel 1.
    QTest::newRow("channels") << "X0C X17D" << "CD";
    QTest::newRow("tuplet counts") << "T8:1025:2C T8:3:1025D" << "CD";
}

void TestMusicString::numbersOutOfRange()
{
    QFETCH(QString, text);
    QFETCH(QString, readsLike);
    QCOMPARE(parsed(text), parsed(readsLike));
}

void TestMusicString::numbers()
{
    // The position is passed by reference and moves past the digits: reading starts after the L
    // and stops at 4, on the C.
    int pos = 1;
    QCOMPARE(readMusicStringNumber(QStringLiteral("L120C"), pos, 5, 7), 120);
    QCOMPARE(pos, 4);
    // With no digit at the position, the last argument is returned and the position stays.
    QCOMPARE(readMusicStringNumber(QStringLiteral("L120C"), pos, 5, 7), 7);
    QCOMPARE(pos, 4);
    pos = 0;
    // Eleven digits do not fit an int. The result is 0 and not the fallback 7, and all digits are
    // still consumed.
    QCOMPARE(readMusicStringNumber(QStringLiteral("99999999999"), pos, 11, 7), 0);
    QCOMPARE(pos, 11);
    pos = 0;
    // The third argument is the end of the readable range, which cuts 123 to 12. An end beyond the
    // text, as with 40 below, is harmless.
    QCOMPARE(readMusicStringNumber(QStringLiteral("123"), pos, 2, 0), 12);
    pos = 0;
    QCOMPARE(readMusicStringNumber(QStringLiteral("12"), pos, 40, 0), 12);
}

void TestMusicString::writing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("noteNumbers");
    QTest::addColumn<bool>("withLengths");
    QTest::addColumn<QString>("written");
    // Channel, length and octave are written where they change, so D and E need just their
    // letters.
    QTest::newRow("three quarters") << "CDE" << false << true << "X1L4O5CDE";
    // The octave waits for the first pitched note, since a rest has none to write.
    QTest::newRow("rest, dotted tied eighth") << "L4R L8C._" << false << true << "X1L4RL8O5C._";
    // With note numbers there is no octave mark, and the dot is kept but the tie is not.
    QTest::newRow("note numbers") << "L4R L8C._" << true << true << "X1L4RL8N60.";
    // The tuplet command sets the length as well, so no L8 follows it.
    QTest::newRow("eighth triplet") << "T8:3:2CDE" << false << true << "X1T8:3:2O5CDE";
    // The pitch form leaves out channels and lengths but keeps markers and octaves.
    QTest::newRow("without lengths") << "X2 L8 O4 C# Z >C" << false << false << "O4C#ZO5C";
    QTest::newRow("channels") << "X2C X10D" << false << true << "X2L4O5CX10D";
    QTest::newRow("octave changes") << "O3C O6C O6D" << false << true << "X1L4O3CO6CD";
    QTest::newRow("rest keeps no tie") << "R_" << false << true << "X1L4R";
    QTest::newRow("empty list") << "" << false << true << "";
}

void TestMusicString::writing()
{
    QFETCH(QString, text);
    QFETCH(bool, noteNumbers);
    QFETCH(bool, withLengths);
    QFETCH(QString, written);
    const QList<TMidiPlayNote> notes = parsed(text);
    QCOMPARE(withLengths ? notesToMusicString(notes, noteNumbers)
                         : notesToPitchMusicString(notes, noteNumbers), written);
}

void TestMusicString::writingRanges()
{
    QList<TMidiPlayNote> notes = parsed(QStringLiteral("CDEF"));
    // Both ends are included, so 1 to 2 gives D and E. An end of 99 or -1 means the last note, a
    // start of -5 means the first, and a start behind the end gives an empty text.
    QCOMPARE(notesRangeToMusicString(notes, false, 1, 2), QStringLiteral("X1L4O5DE"));
    QCOMPARE(notesRangeToMusicString(notes, false, 2, 99), QStringLiteral("X1L4O5EF"));
    QCOMPARE(notesRangeToMusicString(notes, false, 2, -1), QStringLiteral("X1L4O5EF"));
    QCOMPARE(notesRangeToMusicString(notes, false, 3, 1), QString());
    QCOMPARE(notesRangeToMusicString(notes, false, -5, 0), QStringLiteral("X1L4O5C"));
    // Without a name there is nothing to write, so the note is left out even though it is no rest.
    notes.first().noteName = N::nnNone;
    QCOMPARE(notesToMusicString(notes, false), QStringLiteral("X1L4O5DEF"));
}

void TestMusicString::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("scale") << "L1CDEFGAB>C";
    QTest::newRow("chord") << "O5 L8 CDEFGAB>C R <L0CEG L4>C";
    QTest::newRow("tuplets") << "X10 T4:5:4 EEEEE T4:5:4 EEEEE";
    QTest::newRow("markers and channels") << "Z L2O5X1C Z L2O5X2C Z X2O5L0CX1L2C Z";
    QTest::newRow("every accidental") << "O3 C=C-CC#C* E=E-EE#E* B=B-BB#B*";
    QTest::newRow("dots and ties") << "L2C.._ L16 D_ R. L5 E";
    QTest::newRow("triplets") << "L6CDEF L12GAB";
    QTest::newRow("rest after an octave change") << "O5 C >C R <C";
    QTest::newRow("tuplet of one note") << "T8:3:2C";
    QTest::newRow("triplet of one note") << "L6E";
    // L6 and L12 bring their own 3:2 ratio and here meet a tuplet that is already open. These rows
    // do not say which ratio should win; they demand that the written text leads back to the same
    // notes.
    QTest::newRow("triplet ratio inside a tuplet") << "T4:5:4C L6D";
    QTest::newRow("triplet ratio inside a tuplet, then a note") << "T4:5:4C L6D L4E";
    QTest::newRow("triplet value inside a tuplet") << "T4:5:4C L12D";
    QTest::newRow("triplet value ends the tuplet early") << "T4:3:3C L12D L4E";
    QTest::newRow("triplet value after a marker") << "T4:3:3C Z L12D E";
    QTest::newRow("triplet ratio later in a tuplet") << "T2:5:4C D L6E F G";
    QTest::newRow("triplet value twice") << "T1:5:4C L3 L6 L12 D E F";
    QTest::newRow("triplet ratio before the start") << "T4:3:0 L6D D E";
    QTest::newRow("triplet value moves the tuplet before") << "T2:3:2C T2:5:4 L6 D E";
}

void TestMusicString::roundTrip()
{
    QFETCH(QString, text);
    const QList<TMidiPlayNote> notes = parsed(text);
    // Rest octaves are levelled on both sides because the written text does not carry them.
    QCOMPARE(withoutRestOctaves(parsed(notesToMusicString(notes, false))), withoutRestOctaves(notes));
    // Written as numbers, the sound and the rhythm stay.
    const QList<TMidiPlayNote> numbered = parsed(notesToMusicString(notes, true));
    // The number form loses spelling and ties, so the lists are not compared whole. The sizes must
    // agree before the loop indexes both.
    QCOMPARE(numbered.size(), notes.size());
    for (int i = 0; i < notes.size(); ++i) {
        QCOMPARE(numbered.at(i).noteNum, notes.at(i).noteNum);
        QCOMPARE(numbered.at(i).duration, notes.at(i).duration);
        QCOMPARE(numbered.at(i).tupletPosition, notes.at(i).tupletPosition);
    }
}

void TestMusicString::relativeOctaves_data()
{
    QTest::addColumn<QString>("absolute");
    QTest::addColumn<QString>("relative");
    // Relative text counts from octave 5, so a first note there needs no mark and one in octave 4
    // gets a single <.
    QTest::newRow("first note in the starting octave") << "X1L4O5CD" << "X1L4CD";
    QTest::newRow("first note below it") << "X1L4O4GO5C" << "X1L4<G>C";
    QTest::newRow("first note two octaves above") << "X1L4O7E" << "X1L4>>E";
    QTest::newRow("step up over the octave boundary") << "X1L4O5BO6C" << "X1L4B>C";
    QTest::newRow("step down over the octave boundary") << "X1L4O6CO5B" << "X1L4>C<B";
    QTest::newRow("leaps of two octaves") << "X1L4O3CO5CO3C" << "X1L4<<C>>C<<C";
    // Five steps lead from 5 down to 0 and ten more up to 10, the whole range the parser accepts.
    QTest::newRow("lowest and highest octave") << "X1L4O0CO10C" << "X1L4<<<<<C>>>>>>>>>>C";
    QTest::newRow("rest keeps the octave") << "X1L4O6CRD" << "X1L4>CRD";
    QTest::newRow("rest first") << "X1L4RO4C" << "X1L4R<C";
    QTest::newRow("chord between notes") << "X1L4O4GL0O5CEGL4O6C" << "X1L4<GL0>CEGL4>C";
    // Chord notes move the running octave like any others: after O4 and O5 in the chord, O6 is one
    // step up.
    QTest::newRow("chord across octaves") << "X1L0O4CO5CL4O6C" << "X1L0<C>CL4>C";
    // B#5 and C6 are both number 72, yet a > stands between them, because the marks follow the
    // written octave and not the sound.
    QTest::newRow("B sharp and C flat keep their octave")
        << "X1L4O5B#O6CO5C-O4B" << "X1L4B#>C<C-<B";
    QTest::newRow("double accidentals") << "X1L4O5C*O4B=" << "X1L4C*<B=";
    QTest::newRow("tuplet, dots and tie") << "X1T8:3:2O4BO5C._D" << "X1T8:3:2<B>C._D";
    // One running octave serves all channels: from 4 on channel 2 to 6 on channel 3 takes two
    // steps, and the marker between them changes nothing.
    QTest::newRow("channels and markers") << "X2L2O4CX1ZX3O6C" << "X2L2<CX1ZX3>>C";
    QTest::newRow("empty list") << "" << "";
}

// Both forms read as the same notes, and each writes the other again.
void TestMusicString::relativeOctaves()
{
    QFETCH(QString, absolute);
    QFETCH(QString, relative);
    const QList<TMidiPlayNote> notes = parsed(absolute);
    QCOMPARE(notesToMusicString(notes, false), absolute);
    QCOMPARE(notesToMusicStringRelative(notes, false), relative);
    const QList<TMidiPlayNote> fromRelative = parsed(relative);
    QCOMPARE(withoutRestOctaves(fromRelative), withoutRestOctaves(notes));
    QCOMPARE(notesToMusicString(fromRelative, false), absolute);
    QCOMPARE(notesToMusicStringRelative(fromRelative, false), relative);
    // Numbers carry their own octave: no marks.
    QCOMPARE(notesToMusicStringRelative(notes, true), notesToMusicString(notes, true));
}

void TestMusicString::rhythmText_data()
{
    QTest::addColumn<QString>("rhythm");
    QTest::addColumn<QString>("music");
    // A letter stands for a length and plays number 38 on channel 10: C is a quarter and Q an
    // eighth. A lower case letter is the rest of the same length.
    QTest::newRow("CQQ") << "CQQ" << "X10 O5L4N38L8N38N38";
    QTest::newRow("rest and eighth") << "cQ" << "X10 O5L4RL8N38";
    // Three T in a row are one eighth triplet, written out as T8:3:2. The other group letters work
    // alike: GG is T16:2:3, hh T8:2:3 with rests, KKK T4:3:2 and LLL T2:3:2.
    QTest::newRow("eighth triplet") << "TTT" << "X10 O5T8:3:2 N38N38N38 ";
    QTest::newRow("triplet rests") << "ttt" << "X10 O5T8:3:2 RRR ";
    QTest::newRow("dotted quarter") << "C." << "X10 O5L4N38.";
    QTest::newRow("length after a group") << "QTTTQ" << "X10 O5L8N38T8:3:2 N38N38N38 L8N38";
    QTest::newRow("duplets and others") << "GGhhKKKLLL" << "X10 O5T16:2:3 N38N38 T8:2:3 RR T4:3:2 N38N38N38 T2:3:2 N38N38N38 ";
    // A T followed by numbers is a tuplet command and not the group letter; the lengths come from
    // the letters after it.
    QTest::newRow("explicit tuplet") << "T8:3:2QQQ" << "X10 O5T8:3:2N38N38N38";
    QTest::newRow("explicit tuplet, separated") << "T4:3:2 ccc W" << "X10 O5T4:3:2RRRL1N38";
    QTest::newRow("breve and others") << "BWMSD_ 7" << "X10 O5L5N38L1N38L2N38L16N38L32N38";
    // G needs a partner to form its pair, so a single one yields no note and just the eighth
    // remains.
    QTest::newRow("lone group letters") << "GQ" << "X10 O5L8N38";
    QTest::newRow("tuplet the music string skips")
        << "T2:3:2 T4:3:2000C" << "X10 O5T2:3:2T4:3:2000L4N38";
}

void TestMusicString::rhythmText()
{
    QFETCH(QString, rhythm);
    QFETCH(QString, music);
    // The three notes already in the list must be gone after the call, as with parseMusicString().
    QList<TMidiPlayNote> notes = parsed(QStringLiteral("CDE"));
    parseRhythmText(notes, rhythm);
    QCOMPARE(notes, parsed(music, false));
    for (const TMidiPlayNote &note : notes) {
        QCOMPARE(note.channel, 10);
        if (note.isPitched())
            QCOMPARE(note.pitch(), TPitch(N::nnD, 3));
    }
}

void TestMusicString::rhythmTextWriting()
{
    // Rhythm text has no sign for a marker, so the Z is dropped.
    QCOMPARE(notesToRhythmText(parsed(QStringLiteral("L4C L8R L2C. Z"))), QStringLiteral("CqM."));
    // The 64th and the note of length 0 have no letter and are left out, while the tie after the
    // whole note is kept.
    QCOMPARE(notesToRhythmText(parsed(QStringLiteral("T8:3:2CDE L1C_ L5R L64C L0C"))),
             QStringLiteral("T8:3:2QQQW_b"));
}

void TestMusicString::rhythmTextRoundTrip_data()
{
    QTest::addColumn<QString>("rhythm");
    QTest::newRow("rest and dots") << "CqM.";
    // Triplets are written with the explicit command, so a row has to use that form: TTT would
    // come back as T8:3:2QQQ and fail.
    QTest::newRow("triplet") << "T8:3:2QQQW";
    QTest::newRow("triplet starting with a rest") << "T4:3:2cCCM";
    QTest::newRow("every value") << "SSQ.BWD";
    QTest::newRow("tuplet of one note") << "T8:3:2Q";
}

void TestMusicString::rhythmTextRoundTrip()
{
    QFETCH(QString, rhythm);
    QList<TMidiPlayNote> notes;
    parseRhythmText(notes, rhythm);
    QCOMPARE(notesToRhythmText(notes), rhythm);
}

KORVEL_TEST_GUILESS_MAIN(TestMusicString)
#include "tst_musicstring.moc"
