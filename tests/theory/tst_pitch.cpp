#include "core/base/random.h"
#include "data/settings/programsettings.h"
#include "support/testregistry.h"
#include "theory/pitch.h"
#include "theory/pitchrange.h"

#include <QSet>
#include <QTest>

using N = TNoteNameClass;
using C = TClefTypeClass;

class TestPitch : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void defaults();
    void properties();
    void midiAndText();
    void fromMidiWithSpelling();
    void pitchClassSpelling();
    void storageTextRoundTrip();
    void musicStrings();
    void stepLetter_data();
    void stepLetter();
    void nearNames();
    void nearestOnStaff();
    void intervalTo();
    void randomStaffPositions();
    void listHelpers();

    void rangeValidity_data();
    void rangeValidity();
    void rangeSemitones();
    void randomPitchStaysInRange_data();
    void randomPitchStaysInRange();
    void randomNaturalPitchKeepsToMidiNumbers();
    void voices();
    void rangeTypes();
    void minimumVocalRange();
};

void TestPitch::init()
{
    seedRandom(99);
}

void TestPitch::defaults()
{
    const TPitch pitch;
    QCOMPARE(pitch.noteName, N::nnNone);
    QCOMPARE(pitch.octave, 0);
    QVERIFY(pitch.isNone());
    QCOMPARE(pitch.midiNumber(), 0);
    QCOMPARE(TPitch::middleC().midiNumber(), 60);
    QCOMPARE(pitch.displayText(), QStringLiteral("None"));
    QVERIFY(pitch.storageText().isEmpty());
    QVERIFY(pitch.musicString(4).isEmpty());
}

void TestPitch::properties()
{
    TPitch pitch(N::nnC, 5);
    const QMetaObject &meta = TPitch::staticMetaObject;
    const QMetaProperty name = meta.property(meta.indexOfProperty("noteName"));
    QVERIFY(name.writeOnGadget(&pitch, QVariant::fromValue(N::nnFsh)));
    QVERIFY(meta.property(meta.indexOfProperty("octave")).writeOnGadget(&pitch, 3));
    QCOMPARE(pitch, TPitch(N::nnFsh, 3));
    QCOMPARE(name.readOnGadget(&pitch).value<TNoteName>(), N::nnFsh);
}

void TestPitch::midiAndText()
{
    QCOMPARE(TPitch(N::nnCsh, 5).displayText(), QStringLiteral("C#5"));
    QCOMPARE(TPitch(N::nnBsh, 4).midiNumber(), 60);
    QVERIFY(TPitch(N::nnCshsh, 5).isSharp());
    QVERIFY(TPitch(N::nnCsh, 5).isSharp());
    QVERIFY(!TPitch(N::nnCfl, 5).isSharp());
    QVERIFY(!TPitch().isSharp());
    TPitch pitch;
    pitch.setFromMidi(61, false);
    QCOMPARE(pitch, TPitch(N::nnDfl, 5));
    pitch.setFromMidi(-4, false);
    QCOMPARE(pitch, TPitch());
    QVERIFY(TPitch(N::nnCsh, 5).sameLetterAndOctave(TPitch(N::nnCfl, 5)));
    QVERIFY(!TPitch(N::nnBsh, 4).sameLetterAndOctave(TPitch(N::nnC, 5)));
    QVERIFY(TPitch(N::nnBsh, 4) < TPitch(N::nnC, 5));

    TProgramSettings saved = *TProgramSettings::instance();
    TProgramSettings::instance()->LANG_GERMAN_NOTATION = true;
    QCOMPARE(pitchListText({TPitch(N::nnB, 4), TPitch(N::nnBfl, 4)}), QStringLiteral("H4,B4"));
    TProgramSettings::setInstance(saved);
}

void TestPitch::fromMidiWithSpelling()
{
    QMap<int, TNoteName> spelling;
    spelling.insert(1, N::nnDfl);
    spelling.insert(0, N::nnBsh);
    QCOMPARE(TPitch::fromMidi(61, spelling, true), TPitch(N::nnDfl, 5));
    QCOMPARE(TPitch::fromMidi(63, spelling, true), TPitch(N::nnDsh, 5));
    QCOMPARE(TPitch::fromMidi(63, spelling, false), TPitch(N::nnEfl, 5));
    QCOMPARE(TPitch::fromMidi(60, spelling, false), TPitch(N::nnBsh, 4));
    QCOMPARE(TPitch::fromMidi(-1, spelling, false), TPitch());
}

// The map the MIDI hub names incoming notes with, after the notes of the
// expected answer.
void TestPitch::pitchClassSpelling()
{
    QMap<int, TNoteName> spelling;
    addPitchClassSpelling(spelling, N::nnCfl);
    addPitchClassSpelling(spelling, N::nnEsh);
    addPitchClassSpelling(spelling, N::nnAsh);
    addPitchClassSpelling(spelling, N::nnNone);
    QCOMPARE(spelling.keys(), QList<int>({5, 10, 11}));
    QCOMPARE(spellMidiNote(spelling, 71, true), N::nnCfl);
    QCOMPARE(spellMidiNote(spelling, 65, false), N::nnEsh);
    QCOMPARE(spellMidiNote(spelling, 70, false), N::nnAsh);

    // A later name of the same pitch class replaces the earlier one.
    addPitchClassSpelling(spelling, N::nnBfl);
    QCOMPARE(spellMidiNote(spelling, 46, true), N::nnBfl);

    clearPitchClassSpelling(spelling);
    QVERIFY(spelling.isEmpty());
    QCOMPARE(spellMidiNote(spelling, 70, true), N::nnAsh);
    QCOMPARE(spellMidiNote(spelling, 70, false), N::nnBfl);
    QCOMPARE(spellMidiNote(spelling, -1, true), N::nnNone);
}

void TestPitch::storageTextRoundTrip()
{
    const TPitch aFlat(N::nnAfl, 4);
    QCOMPARE(aFlat.storageText(), QStringLiteral("O4A-"));
    QCOMPARE(TPitch::fromMusicString(QStringLiteral("O4A-"), false), aFlat);
    QCOMPARE(TPitch(N::nnCsh, 5).storageText(), QStringLiteral("O5C#"));
    for (int octave = 1; octave <= 8; ++octave) {
        for (int value = 0; value < N::nnNone; ++value) {
            const TPitch pitch(TNoteName(value), octave);
            QCOMPARE(TPitch::fromMusicString(pitch.storageText(), value % 5 > 2), pitch);
        }
    }
}

void TestPitch::musicStrings()
{
    QCOMPARE(TPitch(N::nnC, 5).musicString(4), QStringLiteral("X1L4O5C"));
    QCOMPARE(TPitch::fromMusicString(QStringLiteral("N61"), true), TPitch(N::nnCsh, 5));
    QCOMPARE(TPitch::fromMusicString(QStringLiteral("N61"), false), TPitch(N::nnDfl, 5));
    QCOMPARE(TPitch::fromMusicString(QStringLiteral("R C"), false), TPitch());
    QCOMPARE(TPitch::fromMusicString(QStringLiteral("Z C"), false), TPitch());
    QCOMPARE(TPitch::fromMusicString(QString(), false), TPitch());
    QCOMPARE(TPitch::fromMusicString(QStringLiteral("L4 hello"), false), TPitch(N::nnE, 5));
}

void TestPitch::stepLetter_data()
{
    QTest::addColumn<TPitch>("from");
    QTest::addColumn<int>("direction");
    QTest::addColumn<TPitch>("to");
    QTest::newRow("B4 up") << TPitch(N::nnB, 4) << int(TDirectionClass::dirUp) << TPitch(N::nnC, 5);
    // The accidental stays with the letter.
    QTest::newRow("Bb4 up") << TPitch(N::nnBfl, 4) << int(TDirectionClass::dirUp) << TPitch(N::nnCfl, 5);
    QTest::newRow("C5 down") << TPitch(N::nnC, 5) << int(TDirectionClass::dirDown) << TPitch(N::nnB, 4);
    QTest::newRow("Cb5 down") << TPitch(N::nnCfl, 5) << int(TDirectionClass::dirDown) << TPitch(N::nnBfl, 4);
    QTest::newRow("E5 up") << TPitch(N::nnE, 5) << int(TDirectionClass::dirUp) << TPitch(N::nnF, 5);
    QTest::newRow("stationary") << TPitch(N::nnE, 5) << int(TDirectionClass::dirStationary) << TPitch(N::nnE, 5);
    QTest::newRow("none") << TPitch() << int(TDirectionClass::dirUp) << TPitch();
}

void TestPitch::stepLetter()
{
    QFETCH(TPitch, from);
    QFETCH(int, direction);
    QFETCH(TPitch, to);
    from.stepLetter(TDirectionClass::Type(direction));
    QCOMPARE(from, to);
}

void TestPitch::nearNames()
{
    const TPitch c5(N::nnC, 5);
    QCOMPARE(c5.withNoteName(N::nnG), TPitch(N::nnG, 4));
    QCOMPARE(c5.withNoteName(N::nnFsh), TPitch(N::nnFsh, 5));
    QCOMPARE(TPitch(N::nnA, 5).withNoteName(N::nnC), TPitch(N::nnC, 6));
    QCOMPARE(TPitch(N::nnC, 1).withNoteName(N::nnA), TPitch(N::nnA, 1));
    QCOMPARE(TPitch(N::nnB, 9).withNoteName(N::nnC), TPitch(N::nnC, 9));
    QCOMPARE(c5.nearestOctaveFor(N::nnG), TPitch(N::nnG, 4));
    QCOMPARE(c5.nearestOctaveFor(N::nnFsh), TPitch(N::nnFsh, 5));
    QCOMPARE(TPitch(N::nnC, 8).nearestOctaveFor(N::nnE), TPitch(N::nnE, 8));
    QCOMPARE(TPitch(N::nnC, 2).nearestOctaveFor(N::nnA), TPitch(N::nnA, 1));
}

void TestPitch::nearestOnStaff()
{
    // A4 and A5 lie equally far from A4's space position; the treble window
    // (60..81) prefers A5, the plain search keeps the nearer-first A3.
    const TPitch a4(N::nnA, 4);
    QCOMPARE(a4.nearestOnStaff(N::nnA, false, false, C::ctTreble), TPitch(N::nnA, 5));
    QCOMPARE(a4.nearestOnStaff(N::nnA, false, false, C::ctNone), TPitch(N::nnA, 3));
    QCOMPARE(TPitch(N::nnC, 5).nearestOnStaff(N::nnC, true, false, C::ctTreble), TPitch(N::nnC, 5));
    QCOMPARE(TPitch(N::nnC, 5).nearestOnStaff(N::nnC, false, false, C::ctNone).octave % 2, 0);
    QCOMPARE(TPitch(N::nnC, 5).nearestOnStaff(N::nnNone, true, false, C::ctTreble), TPitch());
    for (int i = 0; i < 20; ++i) {
        const TPitch result = TPitch(N::nnE, 5).nearestOnStaff(N::nnE, true, true, C::ctTreble);
        QVERIFY(result == TPitch(N::nnE, 5) || result == TPitch(N::nnE, 4) || result == TPitch(N::nnE, 6));
    }
}

void TestPitch::intervalTo()
{
    TIntervalNameClass::Type interval = TIntervalNameClass::intNone;
    TDirectionClass::Type direction = TDirectionClass::dirStationary;
    TPitch(N::nnC, 5).intervalTo(TPitch(N::nnE, 5), interval, direction);
    QCOMPARE(interval, TIntervalNameClass::intMaj3);
    QCOMPARE(direction, TDirectionClass::dirUp);
    TPitch(N::nnE, 5).intervalTo(TPitch(N::nnC, 5), interval, direction);
    QCOMPARE(interval, TIntervalNameClass::intMaj3);
    QCOMPARE(direction, TDirectionClass::dirDown);
    TPitch(N::nnE, 5).intervalTo(TPitch(N::nnE, 5), interval, direction);
    QCOMPARE(interval, TIntervalNameClass::intUnison);
    QCOMPARE(direction, TDirectionClass::dirStationary);
    // B#4 is the lower of two pitches that sound alike.
    TPitch(N::nnC, 5).intervalTo(TPitch(N::nnBsh, 4), interval, direction);
    QCOMPARE(interval, TIntervalNameClass::intDim2);
    QCOMPARE(direction, TDirectionClass::dirDown);
}

void TestPitch::randomStaffPositions()
{
    const QSet<int> trebleStaff{64, 65, 67, 69, 71, 72, 74, 76, 77};
    const QSet<int> trebleAboveTwo{79, 81, 84, 83};
    QSet<int> seen;
    for (int i = 0; i < 400; ++i) {
        const TPitch onLine = randomStaffPitch(C::ctTreble, true, 2, 0);
        const TPitch inSpace = randomStaffPitch(C::ctTreble, false, 2, 0);
        QVERIFY(isOnStaffLine(onLine.noteName, onLine.octave));
        QVERIFY(isInStaffSpace(inSpace.noteName, inSpace.octave));
        for (const TPitch &pitch : {onLine, inSpace}) {
            QVERIFY(trebleStaff.contains(pitch.midiNumber()) || trebleAboveTwo.contains(pitch.midiNumber()));
            seen.insert(pitch.midiNumber());
        }
    }
    QCOMPARE(seen, trebleStaff + trebleAboveTwo);

    for (int clef = C::ctTreble; clef <= C::ctTenor; ++clef) {
        int lowestLine = 127;
        int highestLine = 0;
        for (int i = 0; i < 200; ++i) {
            const TPitch pitch = randomStaffPitch(C::Type(clef), true, 0, 0);
            QVERIFY(isOnStaffLine(pitch.noteName, pitch.octave));
            lowestLine = qMin(lowestLine, pitch.midiNumber());
            highestLine = qMax(highestLine, pitch.midiNumber());
        }
        for (int i = 0; i < 200; ++i) {
            const TPitch below = randomStaffPitch(C::Type(clef), i % 2 == 0, 0, 4);
            QVERIFY(below.midiNumber() <= highestLine + 2);
            const TPitch above = randomStaffPitch(C::Type(clef), i % 2 == 0, 4, 0);
            QVERIFY(above.midiNumber() >= lowestLine - 2);
        }
    }
    QCOMPARE(randomStaffPitch(C::ctNone, true, 0, 0), TPitch());
}

void TestPitch::listHelpers()
{
    QList<TPitch> pitches{TPitch(N::nnC, 5), TPitch(N::nnDsh, 4), TPitch(N::nnC, 5)};
    QCOMPARE(indexOfPitch(pitches, TPitch(N::nnC, 5)), 0);
    QCOMPARE(indexOfPitch(pitches, TPitch(N::nnC, 4)), -1);
    QCOMPARE(indexOfSameLetterAndOctave(pitches, TPitch(N::nnD, 4)), 1);
    QCOMPARE(indexOfNoteName({N::nnA, N::nnB}, N::nnB), 1);
    QCOMPARE(indexOfNoteName({N::nnA, N::nnB}, N::nnC), -1);
    QCOMPARE(pitchListText(pitches), QStringLiteral("C5,D#4,C5"));
    QVERIFY(!removePitch(pitches, TPitch()));
    QVERIFY(removePitch(pitches, TPitch(N::nnC, 5)));
    QCOMPARE(pitches, QList<TPitch>({TPitch(N::nnDsh, 4), TPitch(N::nnC, 5)}));
    QVERIFY(!removePitch(pitches, TPitch(N::nnE, 5)));
    QVERIFY(pitchListText({}).isEmpty());
}

void TestPitch::rangeValidity_data()
{
    QTest::addColumn<TPitch>("bottom");
    QTest::addColumn<TPitch>("top");
    QTest::addColumn<bool>("valid");
    QTest::newRow("B#4 to C5") << TPitch(N::nnBsh, 4) << TPitch(N::nnC, 5) << true;
    QTest::newRow("C5 to B#4") << TPitch(N::nnC, 5) << TPitch(N::nnBsh, 4) << false;
    QTest::newRow("D5 to C5") << TPitch(N::nnD, 5) << TPitch(N::nnC, 5) << false;
    QTest::newRow("one pitch") << TPitch(N::nnC, 5) << TPitch(N::nnC, 5) << true;
    QTest::newRow("no bottom") << TPitch() << TPitch(N::nnC, 5) << false;
    QTest::newRow("no top") << TPitch(N::nnC, 5) << TPitch() << false;
    QTest::newRow("lowest MIDI note") << TPitch(N::nnC, 0) << TPitch(N::nnC, 5) << true;
    QTest::newRow("below MIDI") << TPitch(N::nnCfl, 0) << TPitch(N::nnC, 5) << false;
    QTest::newRow("highest MIDI note") << TPitch(N::nnC, 5) << TPitch(N::nnG, 10) << true;
    QTest::newRow("128 is no MIDI note") << TPitch(N::nnC, 5) << TPitch(N::nnGsh, 10) << false;
}

void TestPitch::rangeValidity()
{
    QFETCH(TPitch, bottom);
    QFETCH(TPitch, top);
    QFETCH(bool, valid);
    TPitchRange range;
    range.bottom = bottom;
    range.top = top;
    QCOMPARE(range.isValid(), valid);
}

void TestPitch::rangeSemitones()
{
    TPitchRange range;
    range.bottom = TPitch(N::nnC, 5);
    range.top = TPitch(N::nnE, 5);
    QCOMPARE(range.semitones(), 4);
    std::swap(range.bottom, range.top);
    QCOMPARE(range.semitones(), 0);
}

void TestPitch::randomPitchStaysInRange_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("span");
    QTest::newRow("C5-E5, room 4") << 60 << 64 << 0;
    QTest::newRow("C5-E5, span 3") << 60 << 64 << 3;
    QTest::newRow("one pitch") << 60 << 60 << 0;
    QTest::newRow("span wider than range") << 60 << 64 << 12;
    QTest::newRow("negative span") << 60 << 64 << -3;
    QTest::newRow("two octaves") << 48 << 72 << 0;
    QTest::newRow("two octaves, span a fifth") << 48 << 72 << 7;
}

void TestPitch::randomPitchStaysInRange()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, span);
    TPitchRange range;
    range.bottom.setFromMidi(low, true);
    range.top.setFromMidi(high, true);
    QSet<int> seen;
    for (int i = 0; i < 400; ++i) {
        for (bool fromBottom : {true, false}) {
            const int midi = range.randomPitch(span, fromBottom, true).midiNumber();
            QVERIFY2(midi >= low && midi <= high, qPrintable(QString::number(midi)));
            seen.insert(midi);
            // The span still fits above (or below) the pitch when there is room.
            if (span <= high - low)
                QVERIFY(fromBottom ? midi + span <= high : midi - span >= low);
        }
    }
    if (high - low - span > 1)
        QVERIFY(seen.size() > 1);
    QCOMPARE(randomPitchBetween(-5, -1, 0, true, true), TPitch());
}

// The natural draw looks only at MIDI numbers: none below 0 gives no note,
// and a range reaching far beyond 127 still gives a MIDI note.
void TestPitch::randomNaturalPitchKeepsToMidiNumbers()
{
    QCOMPARE(randomNaturalPitchBetween(-5, -1, 0, true, true), TPitch());
    for (int i = 0; i < 50; ++i) {
        const TPitch pitch = randomNaturalPitchBetween(120, 1000000, 0, false, false);
        QVERIFY2(pitch.midiNumber() >= 1 && pitch.midiNumber() <= 127,
                 qPrintable(pitch.displayText()));
        QCOMPARE(pitch.noteName, naturalNoteName(pitch.noteName));
    }
}

void TestPitch::voices()
{
    const QList<QPair<int, int>> ranges{{43, 64}, {48, 69}, {55, 77}, {60, 81}};
    const QList<int> references{53, 60, 65, 72};
    const QList<C::Type> clefs{C::ctBass, C::ctTenor, C::ctAlto, C::ctTreble};
    for (int voice = 0; voice < 4; ++voice) {
        const TPitchRange range(voice);
        QCOMPARE(range.bottom.midiNumber(), ranges.at(voice).first);
        QCOMPARE(range.top.midiNumber(), ranges.at(voice).second);
        QCOMPARE(range.rangeType, int(TPitchRange::Unused));
        QCOMPARE(voiceReferenceMidi(voice), references.at(voice));
        QCOMPARE(voiceClef(voice), clefs.at(voice));
    }
    QCOMPARE(TPitchRange(0).bottom, TPitch(N::nnG, 3));
    QCOMPARE(voiceClef(4), C::ctTreble);
    QCOMPARE(voiceReferenceMidi(-1), 72);
    TPitchRange range(3);
    range.defaultVoiceRange(7);
    QCOMPARE(range, TPitchRange(3));
    QCOMPARE(TPitchRange(), TPitchRange(-1));
    QVERIFY(TPitchRange().bottom.isNone());
    QVERIFY(TPitchRange(1) != TPitchRange(2));
}

void TestPitch::rangeTypes()
{
    TPitchRange range;
    const QStringList codes{"U", "D", "V", "C"};
    const QStringList names{"Unused", "Default", "Vocal", "Custom"};
    for (int type = 0; type < 4; ++type) {
        QVERIFY(range.setTypeFromCode(codes.at(type)));
        QCOMPARE(range.rangeType, type);
        QCOMPARE(range.typeCode(), codes.at(type));
        QCOMPARE(range.typeName(), names.at(type));
    }
    QVERIFY(!range.setTypeFromCode(QStringLiteral("v")));
    QVERIFY(!range.setTypeFromCode(QString()));
    QVERIFY(!range.setTypeFromCode(QStringLiteral("VV")));
    QCOMPARE(range.rangeType, int(TPitchRange::Custom));
}

void TestPitch::minimumVocalRange()
{
    QCOMPARE(TPitchRange::minVocalRangeInterval(), TIntervalNameClass::intMaj13);
    QCOMPARE(TPitchRange::minVocalRangeSemitones(), 21);
}

KORVEL_TEST_GUILESS_MAIN(TestPitch)
#include "tst_pitch.moc"
