/*
 * Checks the playback note: how constructors and setters keep name, octave and MIDI number in
 * step, how lengths become ticks, and how notes compare and print. The note slots are independent
 * and mostly build their notes through the nine-argument constructor, whose order is name, octave,
 * duration, rest, dots, tuplet base, left count, right count and position. Octave 5 starts at
 * number 60, so a number is 12 times the octave plus the semitone of the name. The last slot turns
 * to time signatures and reads shared catalogue data, which must not be loaded yet at that point.
 */
#include "support/testregistry.h"
#include "theory/notes/midiplaynote.h"
#include "theory/timesigdata.h"

#include <QTest>

using N = TNoteNameClass;

class TestMidiPlayNote : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void constructors();
    void kinds();
    void settingPitches();
    void respellAs_data();
    void respellAs();
    void respellAsKeepsThePitchOfEveryRespelling();
    void spellingPreferences();
    void lengths_data();
    void lengths();
    void equality();
    void comparePitch();
    void texts();
    void gadgetProperties();
    void builtInTimeSignature();
};

void TestMidiPlayNote::defaults()
{
    const TMidiPlayNote note;
    // A fresh note counts as pitched although its pitch equals an empty TPitch and its number is
    // 0: what decides is that neither rest nor callBack is set.
    QVERIFY(note.isPitched());
    QVERIFY(!note.isRest());
    QCOMPARE(note.pitch(), TPitch());
    QCOMPARE(note.noteNum, 0);
    QCOMPARE(note.octave, 5);
    QCOMPARE(note.channel, 1);
    QCOMPARE(note.velocity, 80);
    QCOMPARE(note.duration, 0);
    // -1 stands for no tuplet. 0 is not a substitute, since a base of 0 still scales the length in
    // lengths().
    QCOMPARE(note.tupletBase, -1);
    QCOMPARE(note.tupletPosition, TDuration::None);
    QVERIFY(!note.callBack && !note.tied);
}

void TestMidiPlayNote::constructors()
{
    // The name C is passed together with the rest flag. The flag wins: the name is dropped and the
    // number becomes 0, while the octave stays at the given 4.
    const TMidiPlayNote rest(N::nnC, 4, 4, true, 1, -1, 0, 0, 0);
    QVERIFY(rest.isRest());
    QCOMPARE(rest.octave, 4);
    QCOMPARE(rest.noteName, N::nnNone);
    QCOMPARE(rest.noteNum, 0);
    QCOMPARE(rest.dotted, 1);

    const TMidiPlayNote note(N::nnBsh, 4, 8, false, 0, 8, 3, 2, 2);
    // B sharp in octave 4 is 12 * 4 + 12 = 60, the number of C in octave 5, because the octave
    // belongs to the letter and not to the sound.
    QCOMPARE(note.noteNum, 60);
    QCOMPARE(note.tupletBase, 8);
    QCOMPARE(note.tupletLeft, 3);
    QCOMPARE(note.tupletRight, 2);
    QCOMPARE(note.tupletPosition, TDuration::Start);
    QVERIFY(note.isTupletNote());

    TDuration duration(4, 1, true);
    duration.tupletBase = 4;
    // A TDuration brings length, dots, rest flag and tuplet fields but no pitch, so octave and
    // velocity keep the defaults 5 and 80.
    const TMidiPlayNote fromDuration(duration);
    QCOMPARE(fromDuration.duration, 4);
    QVERIFY(fromDuration.rest);
    QCOMPARE(fromDuration.tupletBase, 4);
    QCOMPARE(fromDuration.noteName, N::nnNone);
    QCOMPARE(fromDuration.octave, 5);
    QCOMPARE(fromDuration.velocity, 80);
}

void TestMidiPlayNote::kinds()
{
    TMidiPlayNote marker;
    // callBack outranks rest: with both set, the entry is neither pitched nor a rest.
    marker.callBack = true;
    marker.rest = true;
    QVERIFY(!marker.isPitched());
    QVERIFY(!marker.isRest());
    // A base of 8 alone does not make a tuplet note; the left count must be filled too, as the
    // change from 0 to 3 shows.
    TMidiPlayNote note(N::nnC, 5, 8, false, 0, 8, 0, 2, 0);
    QVERIFY(!note.isTupletNote());
    note.tupletLeft = 3;
    QVERIFY(note.isTupletNote());
}

void TestMidiPlayNote::settingPitches()
{
    TMidiPlayNote note(N::nnD, 5, 4, false, 0, -1, 0, 0, 0);
    // Unlike the constructor, which keeps the octave of a rest, this call also sets the octave to
    // 0.
    note.setNoteNumber(0, true);
    QVERIFY(note.rest);
    QCOMPARE(note.noteNum, 0);
    QCOMPARE(note.octave, 0);
    QCOMPARE(note.noteName, N::nnNone);
    note.setNoteNumber(60, false);
    QVERIFY(!note.rest);
    QCOMPARE(note.pitch(), TPitch(N::nnC, 5));
    note.setNoteNumber(61, false);
    QCOMPARE(note.noteName, N::nnDfl);
    // An empty TPitch turns the note into a rest, and the later call with a real name has to clear
    // that flag again.
    note.setPitch(TPitch());
    QVERIFY(note.isRest());
    QCOMPARE(note.noteNum, 0);
    note.setPitch(N::nnCfl, 5);
    QVERIFY(!note.rest);
    QCOMPARE(note.noteNum, 59);
    QCOMPARE(note.pitch(), TPitch(N::nnCfl, 5));
}

// Qt Test pairs this table with respellAs() by name and runs that slot once per row. The octave
// moves when two enharmonic names lie on either side of the step from B to C.
void TestMidiPlayNote::respellAs_data()
{
    QTest::addColumn<TNoteName>("from");
    QTest::addColumn<int>("octave");
    QTest::addColumn<TNoteName>("to");
    QTest::addColumn<int>("result");
    QTest::newRow("B#4 to C") << N::nnBsh << 4 << N::nnC << 5;
    QTest::newRow("C5 to B#") << N::nnC << 5 << N::nnBsh << 4;
    QTest::newRow("Bb4 to Cbb") << N::nnBfl << 4 << N::nnCflfl << 5;
    // D and E are different sounds: the name changes, but the octave stays at 5 and the number at
    // 62.
    QTest::newRow("D to E") << N::nnD << 5 << N::nnE << 5;
    QTest::newRow("Bbb to C") << N::nnBflfl << 5 << N::nnC << 5;
    // Cbb5 is 60 - 2 = 58 and A#4 is 48 + 10 = 58, so the octave drops by one although A and C are
    // not neighbouring letters.
    QTest::newRow("Cbb5 to A#, two letters down") << N::nnCflfl << 5 << N::nnAsh << 4;
    QTest::newRow("A##5 to Cb, two letters up") << N::nnAshsh << 5 << N::nnCfl << 6;
}

void TestMidiPlayNote::respellAs()
{
    QFETCH(TNoteName, from);
    QFETCH(int, octave);
    QFETCH(TNoteName, to);
    QFETCH(int, result);
    TMidiPlayNote note(from, octave, 4, false, 0, -1, 0, 0, 0);
    const int midi = note.noteNum;
    // Octave 3 appears in no row's result, so a respelling that copied the other note's octave
    // would fail.
    TMidiPlayNote other(to, 3, 4, false, 0, -1, 0, 0, 0);
    note.respellAs(other);
    QCOMPARE(note.noteName, to);
    QCOMPARE(note.octave, result);
    QCOMPARE(note.noteNum, midi);
}

void TestMidiPlayNote::respellAsKeepsThePitchOfEveryRespelling()
{
    // The loops count through the enum as integers and so rely on nnCflfl being the lowest name
    // and nnNone following the last one.
    for (int from = N::nnCflfl; from < N::nnNone; ++from) {
        for (int to = N::nnCflfl; to < N::nnNone; ++to) {
            if (!isEnharmonic(TNoteName(from), TNoteName(to)))
                continue;
            TMidiPlayNote note(TNoteName(from), 4, 4, false, 0, -1, 0, 0, 0);
            note.respellAs(TMidiPlayNote(TNoteName(to), 7, 4, false, 0, -1, 0, 0, 0));
            // respellAs() leaves noteNum alone, so the number worked out from the new name and
            // octave must still match the stored one.
            QVERIFY2(noteMidiNumber(note.noteName, note.octave) == note.noteNum,
                     qPrintable(QStringLiteral("%1 to %2").arg(noteNameText(TNoteName(from), false),
                                                               noteNameText(TNoteName(to), false))));
        }
    }
}

void TestMidiPlayNote::spellingPreferences()
{
    // The argument is a fallback for names without an accidental: a sharp name answers true and a
    // flat one false whatever is passed, while C returns the argument itself.
    QVERIFY(TMidiPlayNote(N::nnFshsh, 5, 4, false, 0, -1, 0, 0, 0).prefersSharps(false));
    QVERIFY(!TMidiPlayNote(N::nnBfl, 5, 4, false, 0, -1, 0, 0, 0).prefersSharps(true));
    QVERIFY(TMidiPlayNote(N::nnC, 5, 4, false, 0, -1, 0, 0, 0).prefersSharps(true));
    QVERIFY(!TMidiPlayNote(N::nnC, 5, 4, true, 0, -1, 0, 0, 0).prefersSharps(false));
    QCOMPARE(TMidiPlayNote(N::nnBfl, 5, 4, false, 0, -1, 0, 0, 0).accidental(), 1);
    QCOMPARE(TMidiPlayNote(N::nnBfl, 5, 4, true, 0, -1, 0, 0, 0).accidental(), 2);
}

void TestMidiPlayNote::lengths_data()
{
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("dots");
    QTest::addColumn<int>("tupletBase");
    QTest::addColumn<double>("exact");
    QTest::newRow("quarter") << 4 << 0 << -1 << 256.0;
    QTest::newRow("dotted quarter") << 4 << 1 << -1 << 384.0;
    // A half is 512 ticks and the dots add 256 and 128, which gives 896.
    QTest::newRow("double-dotted half") << 2 << 2 << -1 << 896.0;
    QTest::newRow("triple-dotted quarter") << 4 << 3 << -1 << 480.0;
    // Length code 5 is the breve, twice the 1024 ticks of a whole note, and not a fifth of one.
    QTest::newRow("breve") << 5 << 0 << -1 << 2048.0;
    // 128 * 2 / 3 is 85.33, which ticks() cuts to 85.
    QTest::newRow("triplet eighth") << 8 << 0 << 8 << 128.0 * 2 / 3;
    QTest::newRow("tuplet base 0 still applies") << 8 << 0 << 0 << 128.0 * 2 / 3;
    QTest::newRow("duration 0") << 0 << 2 << -1 << 0.0;
}

void TestMidiPlayNote::lengths()
{
    QFETCH(int, duration);
    QFETCH(int, dots);
    QFETCH(int, tupletBase);
    QFETCH(double, exact);
    // Each row passes the ratio 3:2, so the rows with base -1 also prove that the ratio is ignored
    // without a base.
    TMidiPlayNote note(N::nnC, 5, duration, false, dots, tupletBase, 3, 2, 0);
    QCOMPARE(note.exactTicks(), exact);
    QCOMPARE(note.ticks(), int(exact));
    note.callBack = true;
    QCOMPARE(note.exactTicks(), 0.0);
}

void TestMidiPlayNote::equality()
{
    TMidiPlayNote a(N::nnC, 5, 8, false, 0, -1, 0, 0, 0);
    TMidiPlayNote b = a;
    // The position is left out of the comparison, so tests that care about it have to check it
    // separately.
    b.tupletPosition = TDuration::End;
    QCOMPARE(a, b);
    b.tupletBase = 0;
    QCOMPARE(a, b);
    b.velocity = 91;
    QVERIFY(a != b);
    // Starting again from a copy leaves one differing field per check; otherwise the velocity
    // would hide the channel.
    b = a;
    b.channel = 2;
    QVERIFY(a != b);
    b = a;
    b.dotted = 1;
    QVERIFY(a != b);
    QVERIFY(TDuration(4, 0, false) != TDuration(4, 0, true));
}

void TestMidiPlayNote::comparePitch()
{
    const TMidiPlayNote c5(N::nnC, 5, 4, false, 0, -1, 0, 0, 0);
    const TMidiPlayNote b4(N::nnB, 4, 4, false, 0, -1, 0, 0, 0);
    const TMidiPlayNote d5(N::nnD, 5, 4, false, 0, -1, 0, 0, 0);
    const TMidiPlayNote bSharp4(N::nnBsh, 4, 4, false, 0, -1, 0, 0, 0);
    const TMidiPlayNote rest(N::nnNone, 5, 4, true, 0, -1, 0, 0, 0);
    TMidiPlayNote marker;
    marker.callBack = true;
    QCOMPARE(TMidiPlayNote::comparePitch(c5, b4, false), 1);
    QCOMPARE(TMidiPlayNote::comparePitch(c5, d5, false), -1);
    QCOMPARE(TMidiPlayNote::comparePitch(c5, c5, false), 0);
    // Both notes are number 60. With false the written octave decides, 4 below 5; with true equal
    // sound is enough.
    QCOMPARE(TMidiPlayNote::comparePitch(bSharp4, c5, false), -1);
    QCOMPARE(TMidiPlayNote::comparePitch(bSharp4, c5, true), 0);
    // Rests and markers rank below any pitched note, from whichever side they are compared.
    QCOMPARE(TMidiPlayNote::comparePitch(rest, b4, false), -1);
    QCOMPARE(TMidiPlayNote::comparePitch(b4, rest, false), 1);
    QCOMPARE(TMidiPlayNote::comparePitch(rest, rest, false), 0);
    QCOMPARE(TMidiPlayNote::comparePitch(marker, c5, false), -1);
    QCOMPARE(TMidiPlayNote::comparePitch(c5, marker, false), 1);
}

void TestMidiPlayNote::texts()
{
    QCOMPARE(TMidiPlayNote(N::nnCsh, 5, 4, false, 0, -1, 0, 0, 0).musicStringText(), QStringLiteral("O5C#"));
    QVERIFY(TMidiPlayNote(N::nnCsh, 5, 4, true, 0, -1, 0, 0, 0).musicStringText().isEmpty());
    QVERIFY(TMidiPlayNote().musicStringText().isEmpty());
    const QString text = TMidiPlayNote().debugText();
    QCOMPARE(text, QStringLiteral(" CB: false CH: 1 DOT: 0 NNUM: 0 NOTE:  OCT: 5 RST: false NL: 0"
                                  " TB: -1 TL: 0 TR: 0 TP: none VEL: 80 TIED: false"));
    TMidiPlayNote tuplet(N::nnB, 4, 8, false, 1, 8, 3, 2, 4);
    tuplet.tied = true;
    QVERIFY(tuplet.debugText().contains(QLatin1String(" NOTE: B OCT: 4")));
    // A dotted eighth is 128 + 64 = 192 ticks, and 3:2 brings it to 128.
    QVERIFY(tuplet.debugText().contains(QLatin1String(" NL: 128 ")));
    QVERIFY(tuplet.debugText().contains(QLatin1String(" TP: ende ")));
    QVERIFY(tuplet.debugText().endsWith(QLatin1String(" TIED: true")));
    // A value outside the enum must still print, as a placeholder text.
    tuplet.tupletPosition = TDuration::NotationPosition(9);
    QVERIFY(tuplet.debugText().contains(QLatin1String(" TP: invl ")));
}

void TestMidiPlayNote::gadgetProperties()
{
    const QMetaObject &meta = TMidiPlayNote::staticMetaObject;
    // Names are compared index by index, so adding, removing or reordering a property means
    // changing this list too.
    const QList<QByteArray> names{"callBack", "channel", "noteNum", "noteName", "octave", "tied",
                                  "velocity", "duration", "dotted", "rest", "tupletBase",
                                  "tupletRight", "tupletLeft", "tupletPosition"};
    QCOMPARE(meta.propertyCount(), names.size());
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(QByteArray(meta.property(i).name()), names.at(i));
    TMidiPlayNote note;
    QVERIFY(meta.property(meta.indexOfProperty("duration")).writeOnGadget(&note, 8));
    QVERIFY(meta.property(meta.indexOfProperty("noteName")).writeOnGadget(&note, QVariant::fromValue(N::nnE)));
    QCOMPARE(note.duration, 8);
    QCOMPARE(note.noteName, N::nnE);
    QCOMPARE(meta.property(meta.indexOfProperty("tupletPosition")).readOnGadget(&note).toInt(), 0);
}

void TestMidiPlayNote::builtInTimeSignature()
{
    // Until the catalogue is loaded, every code answers with 4/4.
    for (int code : {int(TTimeSigClass::ts44), int(TTimeSigClass::ts68), 99}) {
        const TTimeSigItem &item = TTimeSigData::timeSigItem(code);
        QCOMPARE(item.code, int(TTimeSigClass::ts44));
        QCOMPARE(item.text, QStringLiteral("4/4"));
        QCOMPARE(item.pulseCount, 4);
        QCOMPARE(item.pulseDuration, 4);
        QCOMPARE(item.barTicks, 1024);
    }
    TTimeSigItem sixEight;
    // computeDerived() works from beats and beatType, so both are set first. Six eighths form two
    // pulses of 3 * 128 = 384 ticks, 768 in the bar; pulseDuration 4 is the quarter without its
    // dot.
    sixEight.beats = 6;
    sixEight.beatType = 8;
    sixEight.computeDerived();
    QVERIFY(sixEight.compound && sixEight.compoundPulse && !sixEight.irregular);
    QCOMPARE(sixEight.pulseCount, 2);
    QCOMPARE(sixEight.pulseDuration, 4);
    QCOMPARE(sixEight.pulseTicks, 384);
    QCOMPARE(sixEight.beatTicks, 128);
    QCOMPARE(sixEight.barTicks, 768);
    QCOMPARE(sixEight.beamUnitsPerBeat, 1);
    QCOMPARE(sixEight.text, QStringLiteral("6/8"));
}

// The Q_OBJECT class is defined in a .cpp, so the moc output is included below it, where the class
// is already known.
KORVEL_TEST_GUILESS_MAIN(TestMidiPlayNote)
#include "tst_midiplaynote.moc"
