/*
 * Checks the arithmetic, spelling, naming and staff position of note names, which are enum values
 * built as letter times five plus accidental. Many tests walk all 35 values and check rules that
 * tie the functions together, such as a name and octave giving back the MIDI number they came
 * from; others compare single cases with written-out results. Some naming tests change the shared
 * program settings, and some spelling tests draw at random. For that reason the settings are saved
 * and the generator is seeded before each row, and the settings are restored after it.
 */
#include "core/base/random.h"
#include "data/settings/programsettings.h"
#include "support/testregistry.h"
#include "theory/musicconstants.h"
#include "theory/notename.h"

#include <QMetaEnum>
#include <QSet>
#include <QTest>

using N = TNoteNameClass;


// Qt Test runs the private slots in the order they are declared. A slot ending in _data supplies
// the rows for the slot of the same name without that ending, and init and cleanup are run around
// each row.
class TestNoteName : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void enumeratorsFollowTheValueArithmetic();
    void midiNumber_data();
    void midiNumber();
    void fromMidi();
    void octaveForMidi_data();
    void octaveForMidi();
    void octaveForMidiEndsForEveryName();
    void accidentals();
    void enharmonic();
    void stepLetter();
    void textsAndCodes();
    void outOfRangeValuesAreNeutral();
    void germanNaming();
    void longText_data();
    void longText();
    void textToName();
    void pitchClassNames();
    void enharmonicSpellingTable();
    void randomEnharmonicKeepsTheSound();
    void enharmonicPairs();
    void respellingRespectsDoubleFlags();
    void spellingsOfMidiNumber();
    void clefRanges_data();
    void clefRanges();
    void staffLines();
    void frequency();
    void takeRandomNoteEmptiesTheList();

private:
    // A full copy of the settings, not a pointer, so changes a test makes through instance() do
    // not reach it.
    TProgramSettings m_saved;
};

void TestNoteName::init()
{
    // Seeding before each row keeps the draws independent of which tests ran earlier, so a failure
    // in a random test can be repeated by running that test alone.
    seedRandom(4711);
    m_saved = *TProgramSettings::instance();
}

void TestNoteName::cleanup()
{
    TProgramSettings::setInstance(m_saved);
}

void TestNoteName::enumeratorsFollowTheValueArithmetic()
{
    const QMetaEnum names = QMetaEnum::fromType<N::Type>();
    // Seven letters times five accidentals give the values 0 to 34, and nnNone follows as 35. The
    // loops below rely on this when they count up to nnNone.
    QCOMPARE(names.keyCount(), 36);
    QCOMPARE(QByteArray(names.valueToKey(0)), QByteArray("nnCflfl"));
    // C is letter 0 and a natural is accidental 2, so nnC is 2 and not 0.
    QCOMPARE(QByteArray(names.valueToKey(2)), QByteArray("nnC"));
    QCOMPARE(QByteArray(names.valueToKey(34)), QByteArray("nnBshsh"));
    QCOMPARE(QByteArray(names.valueToKey(35)), QByteArray("nnNone"));
    // Letter × 5 + accidental: one step sharper is one value up.
    for (int value = 0; value < N::nnNone; ++value) {
        QCOMPARE(noteNameAccidental(TNoteName(value)), value % 5);
        // The integer division drops the accidental and adding 2 puts the natural in its place:
        // nnFsh is 18, 18 / 5 * 5 + 2 = 17, which is nnF.
        QCOMPARE(naturalNoteName(TNoteName(value)), TNoteName(value / 5 * 5 + 2));
    }
    QCOMPARE(naturalNoteName(N::nnNone), N::nnNone);
}

void TestNoteName::midiNumber_data()
{
    QTest::addColumn<TNoteName>("name");
    QTest::addColumn<int>("octave");
    QTest::addColumn<int>("midi");
    // The number is 12 times the octave plus the semitones above C: 12 * 5 + 0 = 60.
    QTest::newRow("C5 is middle C") << N::nnC << 5 << 60;
    QTest::newRow("Cb5 sounds below C5") << N::nnCfl << 5 << 59;
    QTest::newRow("Cbb5") << N::nnCflfl << 5 << 58;
    // The octave belongs to the letter, not to the sound. B sharp in octave 4 is 48 + 11 + 1 = 60,
    // the same number as C in octave 5.
    QTest::newRow("B#4 sounds as C5") << N::nnBsh << 4 << 60;
    QTest::newRow("B##4") << N::nnBshsh << 4 << 61;
    QTest::newRow("A5") << N::nnA << 5 << 69;
    QTest::newRow("C0") << N::nnC << 0 << 0;
    // nnNone gives 0, the same number as C in octave 0, so the number alone cannot tell the two
    // apart.
    QTest::newRow("nnNone in any octave") << N::nnNone << 7 << 0;
}

void TestNoteName::midiNumber()
{
    QFETCH(TNoteName, name);
    QFETCH(int, octave);
    QFETCH(int, midi);
    QCOMPARE(noteMidiNumber(name, octave), midi);
}

void TestNoteName::fromMidi()
{
    // Starts at a value no check here expects, so an octave that was not written would show.
    int octave = -1;
    QCOMPARE(noteNameFromMidi(61, true, octave), N::nnCsh);
    QCOMPARE(octave, 5);
    QCOMPARE(noteNameFromMidi(61, false, octave), N::nnDfl);
    QCOMPARE(octave, 5);
    QCOMPARE(noteNameFromMidi(70, false, octave), N::nnBfl);
    QCOMPARE(noteNameFromMidi(70, true, octave), N::nnAsh);
    // A number below 0 has no name, and the octave is then set to 0 instead of keeping the 5 from
    // the call before.
    QCOMPARE(noteNameFromMidi(-1, true, octave), N::nnNone);
    QCOMPARE(octave, 0);
    for (int midi = 0; midi < 128; ++midi) {
        for (bool sharps : {true, false}) {
            const TNoteName name = noteNameFromMidi(midi, sharps, octave);
            // Whichever spelling is asked for, the name and octave together must give back the
            // number they were made from.
            QCOMPARE(noteMidiNumber(name, octave), midi);
        }
    }
}

void TestNoteName::octaveForMidi_data()
{
    QTest::addColumn<int>("midi");
    QTest::addColumn<TNoteName>("name");
    QTest::addColumn<int>("octave");
    QTest::newRow("Cb at 59") << 59 << N::nnCfl << 5;
    QTest::newRow("B# at 60") << 60 << N::nnBsh << 4;
    QTest::newRow("C at 72") << 72 << N::nnC << 6;
    // B double sharp lies 13 semitones above the C of its octave, so 13 belongs to octave 0
    // although C sharp at 13 would be in octave 1.
    QTest::newRow("B## at 13") << 13 << N::nnBshsh << 0;
    // Numbers of 0 and below, like nnNone, give octave 5, the one middle C is in. So 0 does not
    // lead back to octave 0 here, although C0 has that number.
    QTest::newRow("number 0") << 0 << N::nnC << 5;
    QTest::newRow("negative number") << -3 << N::nnC << 5;
    QTest::newRow("nnNone") << 61 << N::nnNone << 5;
}

void TestNoteName::octaveForMidi()
{
    QFETCH(int, midi);
    QFETCH(TNoteName, name);
    QFETCH(int, octave);
    // The leading colons are needed: inside the class the plain name means this test slot, which
    // hides the free function.
    QCOMPARE(::octaveForMidi(midi, name), octave);
}

void TestNoteName::octaveForMidiEndsForEveryName()
{
    // Also names that do not spell the number get an answer: the octave in
    // which they lie nearest it.
    for (int midi = 1; midi < 128; ++midi) {
        for (int value = 0; value < N::nnNone; ++value) {
            const auto name = TNoteName(value);
            const int octave = ::octaveForMidi(midi, name);
            // Octaves are 12 semitones apart, so the nearest one is at most 6 away. The answer can
            // be negative: B double sharp is 13 in octave 0, so for the number 1 it takes octave
            // -1, 13 - 12 = 1.
            QVERIFY2(qAbs(noteMidiNumber(name, octave) - midi) <= 6,
                     qPrintable(QStringLiteral("%1 at %2").arg(noteNameText(name, false)).arg(midi)));
            // When the name does spell the number, being near is not enough and the octave must
            // give exactly that number.
            if (notePitchClass(name) == midi % Music::SemitonesPerOctave)
                QCOMPARE(noteMidiNumber(name, octave), midi);
        }
    }
}

void TestNoteName::accidentals()
{
    for (int index = 0; index <= 4; ++index) {
        // The accidental index runs from double flat at 0 to double sharp at 4, so subtracting 2
        // gives the semitones: 1 is a flat, -1.
        QCOMPARE(accidentalSemitones(index), index - 2);
        QCOMPARE(accidentalFromSemitones(index - 2), index);
    }
    // Values out of range count as a natural in both directions: 0 semitones, or index 2. The name
    // of such an accidental is empty instead.
    QCOMPARE(accidentalSemitones(5), 0);
    QCOMPARE(accidentalSemitones(-1), 0);
    QCOMPARE(accidentalFromSemitones(3), 2);
    QCOMPARE(accidentalFromSemitones(-3), 2);
    QCOMPARE(accidentalName(0), QStringLiteral("Double Flat"));
    QCOMPARE(accidentalName(3), QStringLiteral("Sharp"));
    QVERIFY(accidentalName(5).isEmpty());
    QVERIFY(accidentalName(-1).isEmpty());
    QVERIFY(isDoubleSharp(N::nnFshsh));
    QVERIFY(isDoubleFlat(N::nnAflfl));
    QVERIFY(isDoubleAccidental(N::nnAflfl));
    QVERIFY(!isDoubleAccidental(N::nnFsh));
    QVERIFY(!isDoubleAccidental(N::nnNone));
    // nnNone reports a natural, so this result does not show that a note is there.
    QCOMPARE(noteNameAccidental(N::nnNone), 2);
}

void TestNoteName::enharmonic()
{
    // Only the sound within the octave counts: C flat and B are both pitch class 11.
    QVERIFY(isEnharmonic(N::nnCfl, N::nnB));
    QVERIFY(isEnharmonic(N::nnBsh, N::nnDflfl));
    // nnNone matches only itself. Its MIDI number is 0, like that of C0, so comparing numbers
    // alone would wrongly pair it with C.
    QVERIFY(isEnharmonic(N::nnNone, N::nnNone));
    QVERIFY(!isEnharmonic(N::nnNone, N::nnC));
    QVERIFY(!isEnharmonic(N::nnC, N::nnNone));
    QVERIFY(!isEnharmonic(N::nnC, N::nnCsh));
}

void TestNoteName::stepLetter()
{
    // The step changes the letter and keeps the accidental, whatever the size in semitones. It
    // wraps at the end of the 35 values: B sharp is 33, 33 + 5 - 35 = 3, which is C sharp.
    QCOMPARE(stepNoteLetter(N::nnBsh, TDirectionClass::dirUp), N::nnCsh);
    // Wraps the other way: C flat is 1, 1 - 5 + 35 = 31, which is B flat.
    QCOMPARE(stepNoteLetter(N::nnCfl, TDirectionClass::dirDown), N::nnBfl);
    QCOMPARE(stepNoteLetter(N::nnE, TDirectionClass::dirUp), N::nnF);
    QCOMPARE(stepNoteLetter(N::nnE, TDirectionClass::dirStationary), N::nnE);
    QCOMPARE(stepNoteLetter(N::nnNone, TDirectionClass::dirUp), N::nnNone);
}

void TestNoteName::textsAndCodes()
{
    QCOMPARE(noteNameText(N::nnCsh, false), QStringLiteral("C#"));
    QCOMPARE(noteNameText(N::nnAflfl, false), QStringLiteral("Abb"));
    QCOMPARE(noteNameCode(N::nnFsh), QStringLiteral("F#"));
    // The codes use one character per accidental, doubles included: # sharp, - flat, * double
    // sharp and = double flat. The readable text doubles the sign instead, as in Abb.
    QCOMPARE(noteNameCode(N::nnBfl), QStringLiteral("B-"));
    QCOMPARE(noteNameCode(N::nnEshsh), QStringLiteral("E*"));
    QCOMPARE(noteNameCode(N::nnAflfl), QStringLiteral("A="));
    QCOMPARE(noteNameCode(N::nnNone), QString());
    QVERIFY(noteNameText(N::nnNone, false).isEmpty());
    QVERIFY(noteNameDisplayText(N::nnNone).isEmpty());
    QCOMPARE(noteNameDisplayText(N::nnGsh), QStringLiteral("G#"));
}

void TestNoteName::outOfRangeValuesAreNeutral()
{
    // Look-ups by value never read past their tables.
    for (int value : {-1, 36, 99, 1000}) {
        // The value 36 is the first one past nnNone and -1 the last one before the table, the two
        // places where a wrong bound shows first.
        const auto name = TNoteName(value);
        QVERIFY(noteNameCode(name).isEmpty());
        QVERIFY(noteNameText(name, true).isEmpty());
        QVERIFY(noteNameDisplayText(name).isEmpty());
        QVERIFY(noteNameLongText(name, true).isEmpty());
        QCOMPARE(noteMidiNumber(name, 5), 0);
        QCOMPARE(naturalNoteName(name), N::nnNone);
        QCOMPARE(noteNameAccidental(name), 2);
        QCOMPARE(::octaveForMidi(60, name), 5);
        QCOMPARE(randomEnharmonic(name), N::nnNone);
    }
    // A negative pitch class is refused, not wrapped into the octave.
    QCOMPARE(noteNameFromPitchClass(-1), N::nnNone);
}

void TestNoteName::germanNaming()
{
    QCOMPARE(noteNameText(N::nnBfl, true), QStringLiteral("B"));
    QCOMPARE(noteNameText(N::nnB, true), QStringLiteral("H"));
    // The German B already holds one flat, so B double flat adds only one more sign: Bb. That is
    // the text which means B flat without German naming.
    QCOMPARE(noteNameText(N::nnBflfl, true), QStringLiteral("Bb"));
    QCOMPARE(noteNameText(N::nnBshsh, true), QStringLiteral("H##"));
    QCOMPARE(noteNameText(N::nnAfl, true), QStringLiteral("Ab"));
    QCOMPARE(noteNameText(N::nnB, false), QStringLiteral("B"));

    // The calls above get the naming as an argument; noteNameDisplayText takes it from the
    // settings, so the setting has to change before it is asked.
    TProgramSettings::instance()->LANG_GERMAN_NOTATION = true;
    QCOMPARE(noteNameDisplayText(N::nnB), QStringLiteral("H"));
    QCOMPARE(noteNameDisplayText(N::nnBfl), QStringLiteral("B"));
    TNoteName name = N::nnC;
    // Reading a name does not follow the setting: H is refused even with German naming on, and a
    // refused text leaves the name as it was.
    QVERIFY(!noteNameFromText(QStringLiteral("H"), name));
    QCOMPARE(name, N::nnC);
}

void TestNoteName::longText_data()
{
    QTest::addColumn<TNoteName>("name");
    QTest::addColumn<bool>("withNatural");
    QTest::addColumn<bool>("germanNotation");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    // The row gives a full locale code, as the settings store it, not just the two-letter
    // language.
    const QString english = QStringLiteral("en_US");
    QTest::newRow("C") << N::nnC << false << false << english << "C";
    QTest::newRow("C natural") << N::nnC << true << false << english << "C Natural";
    QTest::newRow("F sharp") << N::nnFsh << false << false << english << "F Sharp";
    QTest::newRow("A double flat") << N::nnAflfl << false << false << english << "A Double Flat";
    QTest::newRow("German B#") << N::nnBsh << false << true << english << "H Sharp";
    QTest::newRow("German B") << N::nnB << false << true << english << "H";
    QTest::newRow("German B natural") << N::nnB << true << true << english << "H Natural";
    // B stands for B flat here, so B double flat is named with a single flat, and B flat itself
    // gets no accidental word at all, not even Natural.
    QTest::newRow("German Bbb") << N::nnBflfl << true << true << english << "B Flat";
    QTest::newRow("German Bb") << N::nnBfl << true << true << english << "B";
    QTest::newRow("German C#") << N::nnCsh << false << true << english << "C Sharp";
    QTest::newRow("German language") << N::nnB << true << true << "de_DE" << "H";
    // The German language brings the German naming with it even when its own setting is off: the
    // text is His, not Bis.
    QTest::newRow("German language, box clear") << N::nnBsh << true << false << "de_DE" << "His";
    QTest::newRow("French") << N::nnFsh << true << false << "fr_FR" << "fa dièse";
    QTest::newRow("none") << N::nnNone << true << false << english << "";
}

void TestNoteName::longText()
{
    QFETCH(TNoteName, name);
    QFETCH(bool, withNatural);
    QFETCH(bool, germanNotation);
    QFETCH(QString, language);
    QFETCH(QString, text);
    // Both settings are written for every row, so no row depends on the defaults.
    TProgramSettings::instance()->LANG_GERMAN_NOTATION = germanNotation;
    TProgramSettings::instance()->LANG_CURRENT = language;
    QCOMPARE(noteNameLongText(name, withNatural), text);
}

void TestNoteName::textToName()
{
    TNoteName name = N::nnD;
    // An empty text is valid input and means no note: the call succeeds and sets nnNone.
    QVERIFY(noteNameFromText(QString(), name));
    QCOMPARE(name, N::nnNone);
    name = N::nnD;
    // Letters must be capitals. A failed call leaves the caller's value alone, which is why the
    // name is set to D first.
    QVERIFY(!noteNameFromText(QStringLiteral("c"), name));
    QCOMPARE(name, N::nnD);
    for (int value = 0; value < N::nnNone; ++value) {
        // The text without German naming is unique for each of the 35 names, so reading it back
        // must return the same value.
        QVERIFY(noteNameFromText(noteNameText(TNoteName(value), false), name));
        QCOMPARE(int(name), value);
    }
}

void TestNoteName::pitchClassNames()
{
    // The black keys are spelled with sharps, except pitch class 10, which is B flat.
    const QList<TNoteName> expected{N::nnC, N::nnCsh, N::nnD, N::nnDsh, N::nnE, N::nnF,
                                    N::nnFsh, N::nnG, N::nnGsh, N::nnA, N::nnBfl, N::nnB};
    for (int pitchClass = 0; pitchClass < 12; ++pitchClass)
        QCOMPARE(noteNameFromPitchClass(pitchClass), expected.at(pitchClass));
    // Numbers above 11 wrap into the octave: 13 gives the same name as 1.
    QCOMPARE(noteNameFromPitchClass(13), N::nnCsh);
}

void TestNoteName::enharmonicSpellingTable()
{
    // Not every pair works both ways: B sharp turns into C, but C stays C, since a natural is
    // already the plain spelling. Names without an entry of their own, such as C double sharp,
    // come back unchanged.
    const QList<QPair<TNoteName, TNoteName>> pairs{
        {N::nnCsh, N::nnDfl}, {N::nnDfl, N::nnCsh}, {N::nnDsh, N::nnEfl}, {N::nnEfl, N::nnDsh},
        {N::nnFsh, N::nnGfl}, {N::nnGfl, N::nnFsh}, {N::nnGsh, N::nnAfl}, {N::nnAfl, N::nnGsh},
        {N::nnAsh, N::nnBfl}, {N::nnBfl, N::nnAsh}, {N::nnBsh, N::nnC}, {N::nnEsh, N::nnF},
        {N::nnCfl, N::nnB}, {N::nnFfl, N::nnE}, {N::nnC, N::nnC}, {N::nnCshsh, N::nnCshsh},
        {N::nnNone, N::nnNone}};
    for (const auto &pair : pairs)
        QCOMPARE(enharmonicSpelling(pair.first), pair.second);
}

void TestNoteName::randomEnharmonicKeepsTheSound()
{
    for (int value = 0; value < N::nnNone; ++value) {
        const auto name = TNoteName(value);
        for (int i = 0; i < 20; ++i) {
            const TNoteName respelled = randomEnharmonic(name);
            QVERIFY(isEnharmonic(name, respelled));
            // Dividing by 5 gives the letter, so a respelling has to move to another letter and
            // may not return the name itself.
            QVERIFY(respelled / 5 != name / 5);
            const int letterDistance = qAbs(respelled / 5 - name / 5);
            // Letters wrap from B to C, so a small step can look large: B is 6 and C is 0, a
            // difference of 6 for one step. Differences of 3 and 4 are the ones that cannot be
            // close either way.
            QVERIFY(letterDistance <= 2 || letterDistance >= 5);
        }
    }
    // G sharp shares its sound with one other name only, so the random choice has a single
    // outcome.
    for (int i = 0; i < 20; ++i)
        QCOMPARE(randomEnharmonic(N::nnGsh), N::nnAfl);
}

void TestNoteName::enharmonicPairs()
{
    // When a note has just one other spelling, the second half of the pair is nnNone.
    QCOMPARE(randomEnharmonicPair(N::nnGsh), qMakePair(N::nnAfl, N::nnNone));
    QCOMPARE(randomEnharmonicPair(N::nnAfl), qMakePair(N::nnGsh, N::nnNone));
    const QSet<TNoteName> expected{N::nnBsh, N::nnDflfl};
    for (int i = 0; i < 20; ++i) {
        const auto pair = randomEnharmonicPair(N::nnC);
        // Compared as sets, so the order within the pair is left open.
        QCOMPARE(QSet<TNoteName>({pair.first, pair.second}), expected);
    }
    QCOMPARE(QSet<TNoteName>({randomEnharmonicPair(N::nnCflfl).first,
                              randomEnharmonicPair(N::nnCflfl).second}).size(), 2);
    // G can only be respelled as F double sharp or A double flat, while C also has B sharp.
    QVERIFY(hasOnlyDoubleRespellings(N::nnG));
    QVERIFY(!hasOnlyDoubleRespellings(N::nnC));
    // A flat has only G sharp beside it; B flat has both A sharp and C double flat.
    QVERIFY(hasSingleRespelling(N::nnAfl));
    QVERIFY(!hasSingleRespelling(N::nnBfl));
}

void TestNoteName::respellingRespectsDoubleFlags()
{
    for (int value = 0; value < N::nnNone; ++value) {
        const auto name = TNoteName(value);
        for (int i = 0; i < 10; ++i) {
            const TNoteName respelled = randomRespelling(name, false, false);
            QVERIFY(isEnharmonic(name, respelled));
            QVERIFY(respelled != name);
            // With both flags off a double accidental is still returned when the note has nothing
            // else, because a respelling must always differ from the name.
            if (!hasOnlyDoubleRespellings(name))
                QVERIFY(!isDoubleAccidental(respelled));
        }
    }
    QSet<TNoteName> seen;
    for (int i = 0; i < 40; ++i)
        seen.insert(randomRespelling(N::nnD, false, false));
    // D has only the two double respellings, so both appear although the flags are off. The draws
    // are repeated to let each one turn up.
    QCOMPARE(seen, QSet<TNoteName>({N::nnCshsh, N::nnEflfl}));
    seen.clear();
    for (int i = 0; i < 40; ++i)
        seen.insert(randomRespelling(N::nnC, true, false));
    // Setting the first flag lets D double flat in beside B sharp; with both flags off, C would
    // give B sharp alone.
    QCOMPARE(seen, QSet<TNoteName>({N::nnBsh, N::nnDflfl}));
}

void TestNoteName::spellingsOfMidiNumber()
{
    const QList<TNoteName> aFlat = enharmonicSpellings(68);
    // The order matters: the spelling with a flat comes first. The number is reduced to its pitch
    // class, 68 % 12 = 8.
    QCOMPARE(aFlat, QList<TNoteName>({N::nnAfl, N::nnGsh}));
    for (int midi = 0; midi < 12; ++midi) {
        const QList<TNoteName> names = enharmonicSpellings(midi);
        // The 35 names spread over 12 pitch classes as 11 * 3 + 2; pitch class 8 is the one with
        // only A flat and G sharp.
        QCOMPARE(names.size(), midi == 8 ? 2 : 3);
        int octave = 0;
        QCOMPARE(names.first(), noteNameFromMidi(midi, false, octave));
        // A set drops duplicates, so equal sizes mean that no name is listed twice.
        QCOMPARE(QSet<TNoteName>(names.begin(), names.end()).size(), names.size());
        for (TNoteName name : names)
            QCOMPARE(notePitchClass(name), midi);
    }
    QVERIFY(enharmonicSpellings(-1).isEmpty());
}

void TestNoteName::clefRanges_data()
{
    QTest::addColumn<TClefTypeClass::Type>("clef");
    QTest::addColumn<TNoteName>("name");
    QTest::addColumn<int>("octave");
    QTest::addColumn<bool>("below");
    QTest::addColumn<bool>("above");
    using C = TClefTypeClass;
    QTest::newRow("treble F4") << C::ctTreble << N::nnF << 4 << false << false;
    // The range goes by letter and octave, the place on the staff, not by sound. F double flat in
    // octave 4 is number 51 and inside, while E double sharp is 54, sounds higher and is still
    // below.
    QTest::newRow("treble Fbb4") << C::ctTreble << N::nnFflfl << 4 << false << false;
    QTest::newRow("treble E##4") << C::ctTreble << N::nnEshsh << 4 << true << false;
    QTest::newRow("treble E##7") << C::ctTreble << N::nnEshsh << 7 << false << false;
    // The same at the top: F double flat in octave 7 is 87 and too high, while E double sharp at
    // 90 is still inside.
    QTest::newRow("treble Fbb7") << C::ctTreble << N::nnFflfl << 7 << false << true;
    QTest::newRow("treble C8") << C::ctTreble << N::nnC << 8 << false << true;
    QTest::newRow("bass A2") << C::ctBass << N::nnA << 2 << false << false;
    QTest::newRow("bass G2") << C::ctBass << N::nnG << 2 << true << false;
    QTest::newRow("bass Abb5") << C::ctBass << N::nnAflfl << 5 << false << true;
    QTest::newRow("alto G3") << C::ctAlto << N::nnG << 3 << false << false;
    QTest::newRow("alto F3") << C::ctAlto << N::nnF << 3 << true << false;
    QTest::newRow("alto F##6") << C::ctAlto << N::nnFshsh << 6 << false << false;
    QTest::newRow("alto G6") << C::ctAlto << N::nnG << 6 << false << true;
    QTest::newRow("tenor E3") << C::ctTenor << N::nnE << 3 << false << false;
    QTest::newRow("tenor D3") << C::ctTenor << N::nnD << 3 << true << false;
    QTest::newRow("tenor E6") << C::ctTenor << N::nnE << 6 << false << true;
    // Without a clef, and with the percussion clef, there are no limits, so even octaves 0 and 12
    // are inside.
    QTest::newRow("no clef") << C::ctNone << N::nnC << 0 << false << false;
    QTest::newRow("percussion") << C::ctPercussion << N::nnC << 12 << false << false;
}

void TestNoteName::clefRanges()
{
    QFETCH(TClefTypeClass::Type, clef);
    QFETCH(TNoteName, name);
    QFETCH(int, octave);
    QFETCH(bool, below);
    QFETCH(bool, above);
    QCOMPARE(isBelowClefRange(clef, name, octave), below);
    QCOMPARE(isAboveClefRange(clef, name, octave), above);
    QCOMPARE(isInClefRange(clef, name, octave), !below && !above);
}

void TestNoteName::staffLines()
{
    // Treble staff lines E5 G5 B5 D6 F6 and the middle-C ledger line C5.
    for (const auto &line : {qMakePair(N::nnE, 5), qMakePair(N::nnG, 5), qMakePair(N::nnB, 5),
                             qMakePair(N::nnD, 6), qMakePair(N::nnF, 6), qMakePair(N::nnC, 5),
                             qMakePair(N::nnFsh, 6)}) {
        // Counting letters as 7 times the octave plus the letter, lines are odd and spaces even:
        // E5 is 37, F5 is 38. Since 7 is odd, a letter changes sides with each octave: C5 is on a
        // line and C6 in a space. The accidental plays no part, as F sharp shows.
        QVERIFY(isOnStaffLine(line.first, line.second));
        QVERIFY(!isInStaffSpace(line.first, line.second));
    }
    for (const auto &space : {qMakePair(N::nnF, 5), qMakePair(N::nnA, 5), qMakePair(N::nnC, 6),
                              qMakePair(N::nnE, 6), qMakePair(N::nnD, 5)}) {
        QVERIFY(isInStaffSpace(space.first, space.second));
    }
    // nnNone is not on a line, and whatever is not on a line counts as in a space.
    QVERIFY(!isOnStaffLine(N::nnNone, 5));
    QVERIFY(isInStaffSpace(N::nnNone, 5));
}

void TestNoteName::frequency()
{
    // Number 69, A in octave 5, sounds at the reference pitch given, and 12 semitones up or down
    // double or halve it.
    QCOMPARE(midiFrequency(69, 440.0), 440.0);
    QCOMPARE(midiFrequency(81, 440.0), 880.0);
    QCOMPARE(midiFrequency(57, 440.0), 220.0);
    // Nine semitones below the reference: 440 * 2^(-9/12) is about 261.6256. The result is not a
    // round number, so it is compared with a tolerance.
    QVERIFY(qAbs(midiFrequency(60, 440.0) - 261.6256) < 1e-3);
}

void TestNoteName::takeRandomNoteEmptiesTheList()
{
    QList<TNoteName> names{N::nnC, N::nnEfl, N::nnFsh};
    QList<TNoteName> taken;
    // Each call has to remove the note it returns from the list, or this loop would not end.
    while (!names.isEmpty())
        taken << takeRandomNote(names);
    // The notes come out in random order, so they are sorted by enum value before comparing: C is
    // 2, E flat 11 and F sharp 18.
    std::sort(taken.begin(), taken.end());
    QCOMPARE(taken, QList<TNoteName>({N::nnC, N::nnEfl, N::nnFsh}));
    // The list is empty by now, and drawing from it gives nnNone.
    QCOMPARE(takeRandomNote(names), N::nnNone);
}

KORVEL_TEST_GUILESS_MAIN(TestNoteName)
#include "tst_notename.moc"
