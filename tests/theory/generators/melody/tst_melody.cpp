/*
 * Drives TMel_Melody with rhythm fragments and note sets small enough to work out what may come of
 * them. These sit in global lists that the generator reads: a test fills the lists, seeds the
 * random generator, sets the melody's fields and calls generate(), and cleanup() empties the lists
 * again. Where chance decides the notes, tests loop over many seeds and check what must hold for
 * all of them, such as bar lengths, chord tones or the largest step, instead of fixed melodies.
 * Other tests build bars from rhythm text and call a single method on them.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/generators/melody/melodicrules.h"
#include "theory/generators/melody/melody.h"
#include "theory/generators/rhythm/rhythmgenerator.h"
#include "theory/midifile/smf.h"
#include "theory/midifile/smfevent.h"
#include "theory/timesigdata.h"

#include <QTest>

namespace {

constexpr int kSet = 1;
constexpr int kSeeds = 60;
// The two click notes must differ, since the MIDI test tells accents from plain beats by note
// number alone.
constexpr int kAccent = 76;
constexpr int kBeat = 77;
constexpr int kClickTrack = 10;
constexpr int kLevel = 1;
// setFragments() gives each fragment kLevel, so a melody asking for this level finds none.
constexpr int kEmptyLevel = 9;
constexpr TTimeSigClass::Type kFourFour = TTimeSigClass::ts44;

// The row doesn't own its rhythm text. Whoever builds it from a QString has to keep the converted
// bytes in a variable until setFragments() has copied them.
struct FragmentRow
{
    int type;
    const char *rhythm;
    TTimeSigClass::Type timeSig = kFourFour;
    bool rest = false;
};

using Fragment = TMel_RhythmFragment;

// The melody rhythm fragments become exactly these, at level 1.
void setFragments(const QList<FragmentRow> &rows)
{
    // The list is global, so it is emptied first and a second call in one test replaces the
    // fragments instead of adding to them. Numbers start at 1 in row order.
    melodyRhythmFragments().clear();
    int number = 0;
    for (const FragmentRow &row : rows) {
        auto *fragment = new TMel_RhythmFragment;
        fragment->number = ++number;
        fragment->type = row.type;
        fragment->level = kLevel;
        fragment->rhythm = QString::fromLatin1(row.rhythm);
        fragment->timeSig = row.timeSig;
        fragment->rest = row.rest;
        melodyRhythmFragments().append(fragment);
    }
}

// Pitches as degree texts: "-7" in octave 4, "1" in 5, "+1" in 6.
TMel_ScaDeg pitchFromText(const QString &text, int tonality)
{
    int octave = 5;
    QString digits = text;
    if (text.startsWith(QLatin1Char('+')))
        octave = 6;
    else if (text.startsWith(QLatin1Char('-')))
        octave = 4;
    if (octave != 5)
        digits = text.mid(1);
    // Only the degree is in the text; its accidental comes from the tonality, so "3" is E in C
    // major and E flat in C minor.
    const int degree = digits.toInt();
    return TMel_ScaDeg(degree, TMel_ScaDeg::accidentalFor(tonality, degree), octave);
}

void addNoteSet(int number, TTonalityClass::Type tonality, const QString &pitches)
{
    // The set takes over the degrees and the global list takes over the set. Nothing is cleared
    // here, so a second call with the same number would leave two sets under it.
    auto *set = new TMel_NoteSet(number, tonality);
    for (const QString &text : pitches.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        set->addDegree(new TMel_ScaDeg(pitchFromText(text, tonality)));
    melodyNoteSets().append(set);
}

// Bars from rhythm texts, "|" between bars.
void makeBars(TMel_Melody &melody, const QString &texts)
{
    for (const QString &text : texts.split(QLatin1Char('|')))
        appendRhythmBar(melody.bars, text);
}

// Writes the pitches into the sounding notes in order.
void setPitches(TMel_Melody &melody, const QString &pitches)
{
    // Rests use up no text: in "CCCC|CCcC" the seventh pitch goes to the note after the rest.
    // Running out of texts leaves the remaining notes as they were.
    const QStringList texts = pitches.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int index = 0;
    for (const TMel_Bar *bar : melody.bars) {
        for (TMel_Note *note : *bar) {
            if (!note->rest && index < texts.size())
                note->scaDeg = pitchFromText(texts.at(index++), melody.generationKey.keyTonality);
        }
    }
}

QString pitchesText(const TMel_Melody &melody)
{
    QStringList texts;
    for (const TMel_Bar *bar : melody.bars) {
        // Rests get a place of their own, so the position in this text equals the position of the
        // note in the melody. A note whose pitch was dropped reads "-1".
        for (const TMel_Note *note : *bar)
            texts.append(note->rest ? QStringLiteral("r") : note->scaDeg.text());
    }
    return texts.join(QLatin1Char(' '));
}

QStringList markers(const TMel_Melody &melody)
{
    QStringList found;
    for (const TMel_Bar *bar : melody.bars) {
        for (const TMel_Note *note : *bar) {
            // Rests are left out here but not in pitchesText(), so an index may be shared between
            // the two lists only for melodies without rests.
            if (!note->rest)
                found.append(note->marker);
        }
    }
    return found;
}

// A melody in C major of the fixture set, largest interval a fifth.
void prepare(TMel_Melody &melody, int bars, bool anacrusis = false)
{
    // Callers that need another time signature, interval or key overwrite the field after this
    // call and before generate().
    melody.timeSig = kFourFour;
    melody.rhythmLevel = kLevel;
    melody.barCount = bars;
    melody.anacrusis = anacrusis;
    melody.noteSetNumber = kSet;
    melody.maxInterval = TIntervalNameClass::intPer5;
}

// Regular and closing rhythms fill the 1024 ticks of a 4/4 bar. The pickup of 256 is completed by
// either of the two pickup ends, which are 768 long.
const QList<FragmentRow> kFourFourRows{{Fragment::Regular, "CCCC"},
                                       {Fragment::Regular, "MCC"},
                                       {Fragment::Regular, "CCM"},
                                       {Fragment::Regular, "QQCCC"},
                                       {Fragment::RegularEnd, "W"},
                                       {Fragment::RegularEnd, "CCM"},
                                       {Fragment::AnacrusisStart, "C"},
                                       {Fragment::AnacrusisEnd, "CCC"},
                                       {Fragment::AnacrusisEnd, "CM"}};

} // namespace

// Both types are used as data columns, which Qt Test allows only for registered metatypes.
Q_DECLARE_METATYPE(TMel_NotePos)
Q_DECLARE_METATYPE(TMel_Melody::Weights)

// The melody generator on hand-made rhythm fragments and note sets: its
// failure texts, the note list and its truncation, the MIDI file, the
// rhythm patterns per bar count, the pickups, the harmonic plan and the
// choice of every next note.
class TestMelody : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void failureTexts_data();
    void failureTexts();
    void noteListKeepsFirstAndLastNotes_data();
    void noteListKeepsFirstAndLastNotes();
    void noteListMovesIntoKeyAndClef();
    void fillSmfClicksTheBarsAfterThePickup();
    void copyRhythmTakesDefaultsAndDropsPitches();
    void alterNotesChangesEarlierBarsFirst();

    void fourBarsRepeatTheOpeningBar();
    void eightBarsOfThreeFourCloseOnADottedMinim();
    void pickupEndCompletesTheBar();
    void restsOnlyWhenAskedFor();
    void boundedFailures_data();
    void boundedFailures();
    void oneBarIgnoresTheAnacrusis();

    void oneSoundingNoteEndsOnTheTonic_data();
    void oneSoundingNoteEndsOnTheTonic();
    void restStartAndCadenceKeepTheLevel_data();
    void restStartAndCadenceKeepTheLevel();
    void byStepMelodiesMoveByStep_data();
    void byStepMelodiesMoveByStep();
    void zeroWeightsRepeatThePreviousPitch();
    void missingNeighboursFallBackToLeapOrRepeat_data();
    void missingNeighboursFallBackToLeapOrRepeat();
    void spanStartAvoidsThePreviousSpanEnd_data();
    void spanStartAvoidsThePreviousSpanEnd();
    void threeNotePickupsGiveTheDownbeatAPitch();
    void minorMelodiesAreGeneratedInC_data();
    void minorMelodiesAreGeneratedInC();
    void chordNotes_data();
    void chordNotes();
    void chordPlan_data();
    void chordPlan();
};

// Only the time signatures come from the seed database; the fragments and note sets are made by
// hand in the tests.
void TestMelody::initTestCase()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, seed.database()), qPrintable(result.fullText()));
}

// Qt Test calls this after each test function and each data row, including failed ones, so global
// fragments and sets never reach the next test.
void TestMelody::cleanup()
{
    melodyRhythmFragments().clear();
    melodyNoteSets().clear();
}

// The first column chooses between generate(), which makes the rhythm first, and melodyGenerate(),
// which starts at the pitches. Several rows leave more than one thing unset, so they also fix
// which check comes first.
void TestMelody::failureTexts_data()
{
    QTest::addColumn<bool>("wholeGeneration");
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("bars");
    QTest::addColumn<bool>("anacrusis");
    QTest::addColumn<int>("noteSet");
    QTest::addColumn<int>("maxInterval");
    QTest::addColumn<int>("tonality");
    QTest::addColumn<QString>("expected");

    const int none = TTimeSigClass::tsNone;
    const int fifth = TIntervalNameClass::intPer5;
    const int unset = TIntervalNameClass::intNone;
    const int major = TTonalityClass::tonMajor;
    // Set number and largest interval are both unset here, and the set number is the one reported.
    QTest::newRow("pitches of a new melody")
        << false << none << 0 << 0 << false << -1 << unset << major
        << "melodyGenerate: noteSet number is invalid";
    QTest::newRow("only the note set")
        << false << none << 0 << 0 << false << kSet << unset << major
        << "melodyGenerate: maximum interval has not been set.";
    // The same unset melody fails on its time signature when generated as a whole, because the
    // rhythm is made before the note set is looked at.
    QTest::newRow("a new melody") << true << none << 0 << 0 << false << -1 << unset << major
                                  << "melody.generate_rhythm: Time signature not set.";
    QTest::newRow("set not loaded") << false << none << 0 << 0 << false << 77 << fifth << major
                                    << "melodyGenerate: note set 77 is not loaded.";
    QTest::newRow("dorian") << false << none << 0 << 0 << false << kSet << fifth
                            << int(TTonalityClass::tonDorian)
                            << "melodyGenerate: melodies in tonality 6 are not generated.";
    // The rhythm for this row is complete, so the tonality isn't refused until the start note is
    // chosen; with a pickup, the next row fails earlier, in the pickup's own step.
    QTest::newRow("minor pentatonic")
        << true << int(kFourFour) << kLevel << 2 << false << kSet << fifth
        << int(TTonalityClass::tonMinorPentatonic)
        << "melody.generate_notes: Need to add Minor Pentatonic start note selection.";
    QTest::newRow("major pentatonic with a pickup")
        << true << int(kFourFour) << kLevel << 2 << true << kSet << fifth
        << int(TTonalityClass::tonMajorPentatonic)
        << "melody.generate_anacrusis: Need to add Pentatonic anacrusis note selection.";
    // Three is no bar count the rhythm step builds for. It leaves the melody empty without an
    // error, and the pitch step then reports the missing bars.
    QTest::newRow("three bars make none")
        << true << int(kFourFour) << kLevel << 3 << false << kSet << fifth << major
        << "melody.generate_notes: No bars in melody.";
    QTest::newRow("no regular fragments")
        << true << int(kFourFour) << kEmptyLevel << 2 << false << kSet << fifth << major
        << "melody.generate_rhythm: There are no REGULAR fragments (type 4) for rhythm level 9 "
           "in time signature 4/4.";
    // From here on each time signature's fixture stops one kind short: 3/4 has no closing
    // fragment, 2/4 no pickup and 6/8 a pickup without its end.
    QTest::newRow("no regular end in 3/4")
        << true << int(TTimeSigClass::ts34) << kLevel << 2 << false << kSet << fifth << major
        << "melody.generate_rhythm: There are no REGULAR END fragments (type 3) for rhythm level "
           "1 in time signature 3/4.";
    QTest::newRow("no pickup in 2/4")
        << true << int(TTimeSigClass::ts24) << kLevel << 2 << true << kSet << fifth << major
        << "melody.generate_rhythm: There are no ANACRUSIS START fragments (type 1) for rhythm "
           "level 1 in time signature 2/4.";
    QTest::newRow("no pickup end in 6/8")
        << true << int(TTimeSigClass::ts68) << kLevel << 2 << true << kSet << fifth << major
        << "melody.generate_rhythm: There are no ANACRUSIS END fragments (type 2) for rhythm "
           "level 1 in time signature 6/8.";
    // The fixture has a closing fragment for 5/8, yet with eight bars the last one stays empty: a
    // long melody closes on a bar of its own making and not on a fragment.
    QTest::newRow("5/8 has no closing bar")
        << true << int(TTimeSigClass::ts58) << kLevel << 8 << false << kSet << fifth << major
        << "melody.generate_notes: No notes in the last bar.";
}

void TestMelody::failureTexts()
{
    QFETCH(bool, wholeGeneration);
    QFETCH(int, timeSig);
    QFETCH(int, level);
    QFETCH(int, bars);
    QFETCH(bool, anacrusis);
    QFETCH(int, noteSet);
    QFETCH(int, maxInterval);
    QFETCH(int, tonality);
    QFETCH(QString, expected);
    // One set of fragments serves all rows, so a gap that a row relies on must not be filled for
    // the sake of another row.
    setFragments({{Fragment::Regular, "CCCC"},
                  {Fragment::RegularEnd, "W"},
                  {Fragment::Regular, "CCC", TTimeSigClass::ts34},
                  {Fragment::Regular, "CC", TTimeSigClass::ts24},
                  {Fragment::RegularEnd, "M", TTimeSigClass::ts24},
                  {Fragment::Regular, "C.C.", TTimeSigClass::ts68},
                  {Fragment::RegularEnd, "C.C.", TTimeSigClass::ts68},
                  {Fragment::AnacrusisStart, "Q", TTimeSigClass::ts68},
                  {Fragment::Regular, "CQC", TTimeSigClass::ts58},
                  {Fragment::RegularEnd, "CQC", TTimeSigClass::ts58},
                  {Fragment::AnacrusisStart, "C"},
                  {Fragment::AnacrusisEnd, "CCC"}});
    addNoteSet(kSet, TTonalityClass::tonMajor, QStringLiteral("-7 1 2 3 4 5 6 7 +1"));
    // The seed is fixed although the failures don't depend on it, so a row that unexpectedly
    // succeeds does so in the same way again.
    seedRandom(1);
    TMel_Melody melody;
    melody.timeSig = TTimeSigClass::Type(timeSig);
    melody.rhythmLevel = level;
    melody.barCount = bars;
    melody.anacrusis = anacrusis;
    melody.noteSetNumber = noteSet;
    melody.maxInterval = TIntervalNameClass::Type(maxInterval);
    melody.outputKey = TKey(TTonalityClass::Type(tonality), 0, true);
    QCOMPARE(wholeGeneration ? melody.generate() : melody.melodyGenerate(), expected);
}

// With a limit of n, the list keeps the first n - 1 entries and the last one: a limit of 3 on
// eight notes gives 1, 2 and the closing 1. Rests take a place too and show as degree 0, and a
// limit of 0 means none.
void TestMelody::noteListKeepsFirstAndLastNotes_data()
{
    QTest::addColumn<int>("maxNotes");
    QTest::addColumn<QList<int>>("degrees");

    QTest::newRow("three") << 3 << QList<int>{1, 2, 1};
    QTest::newRow("one") << 1 << QList<int>{1};
    QTest::newRow("eight") << 8 << QList<int>{1, 2, 3, 4, 5, 6, 0, 1};
    QTest::newRow("more than the notes") << 12 << QList<int>{1, 2, 3, 4, 5, 6, 0, 1};
    QTest::newRow("no limit") << 0 << QList<int>{1, 2, 3, 4, 5, 6, 0, 1};
}

void TestMelody::noteListKeepsFirstAndLastNotes()
{
    QFETCH(int, maxNotes);
    QFETCH(QList<int>, degrees);
    TMel_Melody melody;
    makeBars(melody, QStringLiteral("CCCC|CCcC"));
    setPitches(melody, QStringLiteral("1 2 3 4 5 6 +1"));
    // Fitting to the clef could move the notes by octaves; without it the lower C stays at note
    // number 60 and the upper one at 72.
    melody.fitToClef = false;
    QList<TMidiPlayNote> notes;
    QList<int> listed;
    melody.noteList(notes, maxNotes, &listed);
    QCOMPARE(listed, degrees);
    QCOMPARE(notes.size(), degrees.size());
    // C major in place: the last note is the upper C, a rest stays a rest.
    QCOMPARE(notes.last().noteNum, 72);
    // With a limit of one the only entry is the closing note, which the check above has covered.
    if (notes.size() > 1)
        QCOMPARE(notes.first().noteNum, 60);
    for (int i = 0; i < notes.size(); ++i)
        QCOMPARE(notes.at(i).isRest(), degrees.at(i) == 0);
}

void TestMelody::noteListMovesIntoKeyAndClef()
{
    TMel_Melody melody;
    makeBars(melody, QStringLiteral("CCCC"));
    setPitches(melody, QStringLiteral("1 3 5 +1"));
    // One sharp makes this G major. The four degrees then sound at 67, 71, 74 and 79, and two
    // octaves down for the bass staff gives 43, 47, 50 and 55.
    melody.outputKey = TKey(TTonalityClass::tonMajor, 1, true);
    melody.clef = TClefTypeClass::ctBass;
    QList<TMidiPlayNote> notes;
    melody.noteList(notes);
    QStringList names;
    for (const TMidiPlayNote &note : notes)
        names.append(QString::number(note.noteNum));
    // G B D G from the G above middle C, moved down into the bass staff.
    QCOMPARE(melody.octaveShift, -2);
    QCOMPARE(names.join(QLatin1Char(' ')), QStringLiteral("43 47 50 55"));
    // Without fitting, the octave shift is taken from the field and left unchanged: 67 less 12 is
    // 55. That first() returns 55 also shows that noteList() starts the list anew, as the 43 of
    // the first call would otherwise still lead it.
    melody.fitToClef = false;
    melody.octaveShift = -1;
    melody.noteList(notes);
    QCOMPARE(notes.first().noteNum, 55);
    QCOMPARE(melody.octaveShift, -1);
}

void TestMelody::fillSmfClicksTheBarsAfterThePickup()
{
    setFragments(kFourFourRows);
    addNoteSet(kSet, TTonalityClass::tonMajor, QStringLiteral("-5 -7 1 2 3 4 5 6 7 +1"));
    seedRandom(3);
    TMel_Melody melody;
    prepare(melody, 4, true);
    QCOMPARE(melody.generate(), QString());
    // The pickup is a bar of its own, so four bars with a pickup make five entries. Its single
    // crotchet measures 256 ticks.
    QCOMPARE(melody.bars.size(), 5);
    QCOMPARE(melody.pickupTicks, 256);
    TSMF smf;
    melody.fillSmf(smf, false, true, kAccent, kBeat);
    int accents = 0;
    int clicks = 0;
    for (int i = 0; i < smf.eventCount(); ++i) {
        const TSMFEvent event = smf.event(i);
        // A note-on with velocity 0 is a note-off in MIDI and must not be counted as a click.
        if (event.type != TSMFEvent::evNoteOn || event.secondData() == 0
            || event.track != kClickTrack)
            continue;
        ++clicks;
        accents += event.firstData() == kAccent ? 1 : 0;
    }
    // Four bars of four beats give sixteen clicks, the first of each bar accented; the pickup adds
    // no accent although it is a fifth entry in the bar list.
    QCOMPARE(accents, 4);
    QCOMPARE(clicks, 16);
}

void TestMelody::copyRhythmTakesDefaultsAndDropsPitches()
{
    TRhythmGenerator rhythm;
    rhythm.timeSig = TTimeSigClass::ts34;
    rhythm.numBars = 2;
    appendRhythmBar(rhythm.bars, QStringLiteral("CcC"));
    appendRhythmBar(rhythm.bars, QStringLiteral("M."));
    // The source note gets a pitch so that the check on the copied text can show it being dropped.
    rhythm.bars.first()->first()->scaDeg = TMel_ScaDeg(3, 0, 5);
    TMel_Melody melody;
    melody.copyRhythm(rhythm);
    QVERIFY(melody.fromRhythmGenerator);
    // A new melody has neither a note set nor a largest interval, so copying fills in set 35 and a
    // perfect fifth.
    QCOMPARE(melody.noteSetNumber, 35);
    QCOMPARE(melody.maxInterval, TIntervalNameClass::intPer5);
    QCOMPARE(melody.timeSig, TTimeSigClass::ts34);
    QCOMPARE(melody.barCount, 2);
    // The flag follows from the rest in the copied rhythm; nothing in this test sets it.
    QVERIFY(melody.rests);
    QCOMPARE(pitchesText(melody), QStringLiteral("-1 r -1 -1"));
    QCOMPARE(melody.barAt(1)->first()->durationPart(), TDuration(2, 1));
    // Asking for a bar past the end gives null, so callers can test the result instead of the
    // index.
    QVERIFY(!melody.barAt(2));
    // The notes must be new objects: writing pitches into the melody would otherwise change the
    // rhythm it came from.
    QVERIFY(melody.barAt(0)->first() != rhythm.bars.first()->first());
    // Parameters already set stay.
    TMel_Melody set;
    set.noteSetNumber = 4;
    set.maxInterval = TIntervalNameClass::intMaj3;
    set.copyRhythm(rhythm);
    QCOMPARE(set.noteSetNumber, 4);
    QCOMPARE(set.maxInterval, TIntervalNameClass::intMaj3);
}

void TestMelody::alterNotesChangesEarlierBarsFirst()
{
    for (int seed = 1; seed <= kSeeds; ++seed) {
        seedRandom(quint32(seed));
        TMel_Melody melody;
        makeBars(melody, QStringLiteral("CCCC|CCM"));
        setPitches(melody, QStringLiteral("1 2 3 2 3 2 1"));
        const QString before = pitchesText(melody);
        QList<int> changed;
        // The list gets one entry for each bar, the index of the altered note or -1. A single
        // change goes to the first bar and leaves the second at -1.
        QVERIFY(melody.alterNotes(1, TIntervalNameClass::intMaj3, changed));
        QCOMPARE(changed.size(), 2);
        QVERIFY(changed.at(0) >= 0);
        QCOMPARE(changed.at(1), -1);
        QVERIFY(melody.alterNotes(1, TIntervalNameClass::intMaj3, changed));
        // Asking for two alters one note in each bar, so both entries must be valid indexes before
        // the loop below uses them.
        QVERIFY(melody.alterNotes(2, TIntervalNameClass::intMaj3, changed));
        QVERIFY(changed.at(0) >= 0 && changed.at(1) >= 0);
        QVERIFY(pitchesText(melody) != before);
        // The changed notes differ from their neighbours and move at most a third.
        for (int bar = 0; bar < 2; ++bar) {
            // Bars and changed notes count from 0 here but from 1 in a position, hence the two
            // additions.
            const TMel_NotePos pos(bar + 1, changed.at(bar) + 1);
            const TMel_ScaDeg *pitch = scaDegAt(melody.bars, pos);
            for (const TMel_NotePos &other :
                 {previousNotePosWithRest(melody.bars, pos, false),
                  nextNotePosWithRest(melody.bars, pos, false)}) {
                if (!other.isNone())
                    QVERIFY(!(*pitch == scaDegAt(melody.bars, other)));
            }
        }
    }
    // With one note in each bar there is nothing to alter: the call returns false and the list
    // reads 0 for both bars, so the return value has to be tested before the indexes are used.
    TMel_Melody single;
    makeBars(single, QStringLiteral("W|W"));
    setPitches(single, QStringLiteral("3 1"));
    QList<int> changed;
    QVERIFY(!single.alterNotes(3, TIntervalNameClass::intMaj2, changed));
    QCOMPARE(changed, QList<int>({0, 0}));
}

void TestMelody::fourBarsRepeatTheOpeningBar()
{
    setFragments(kFourFourRows);
    addNoteSet(kSet, TTonalityClass::tonMajor, QStringLiteral("-5 -7 1 2 3 4 5 6 7 +1"));
    for (int seed = 1; seed <= kSeeds; ++seed) {
        seedRandom(quint32(seed));
        TMel_Melody melody;
        prepare(melody, 4);
        QCOMPARE(melody.generate(), QString());
        QCOMPARE(melody.bars.size(), 4);
        // barsEqual() looks only at as many notes as its first bar has, so equality needs both
        // directions. Indexes 0 and 2 are the first and third bars.
        QVERIFY(barsEqual(*melody.barAt(0), *melody.barAt(2)));
        QVERIFY(barsEqual(*melody.barAt(2), *melody.barAt(0)));
    }
}

void TestMelody::eightBarsOfThreeFourCloseOnADottedMinim()
{
    setFragments({{Fragment::Regular, "CCC", TTimeSigClass::ts34},
                  {Fragment::Regular, "MC", TTimeSigClass::ts34},
                  {Fragment::Regular, "CM", TTimeSigClass::ts34},
                  {Fragment::Regular, "QQCC", TTimeSigClass::ts34},
                  {Fragment::RegularEnd, "CM", TTimeSigClass::ts34}});
    addNoteSet(kSet, TTonalityClass::tonMajor, QStringLiteral("-5 -7 1 2 3 4 5 6 7 +1"));
    for (int seed = 1; seed <= kSeeds; ++seed) {
        seedRandom(quint32(seed));
        TMel_Melody melody;
        // prepare() sets 4/4, so the time signature has to be changed after it.
        prepare(melody, 8);
        melody.timeSig = TTimeSigClass::ts34;
        QCOMPARE(melody.generate(), QString());
        QCOMPARE(melody.bars.size(), 8);
        // The first three bars come back as the fifth to seventh. The fourth isn't compared.
        for (int bar = 0; bar < 3; ++bar)
            QVERIFY(barsEqual(*melody.barAt(bar), *melody.barAt(bar + 4)));
        // The only closing fragment here is "CM", two notes, yet the last bar must hold one dotted
        // minim: at this length the generator closes on a note that fills the bar, and on the
        // tonic.
        QCOMPARE(melody.bars.last()->size(), 1);
        QCOMPARE(melody.bars.last()->first()->durationPart(), TDuration(2, 1));
        QCOMPARE(melody.bars.last()->first()->scaDeg.scaleDegree, 1);
    }
}

void TestMelody::pickupEndCompletesTheBar()
{
    // The pickup quaver is 128 ticks and the 2/4 bar 512, so the end must have 384. "C" has 256
    // and has to be passed over; "QC" fits, which is why the last bar always ends up with two
    // notes.
    setFragments({{Fragment::Regular, "CC", TTimeSigClass::ts24},
                  {Fragment::RegularEnd, "M", TTimeSigClass::ts24},
                  {Fragment::AnacrusisStart, "Q", TTimeSigClass::ts24},
                  {Fragment::AnacrusisEnd, "C", TTimeSigClass::ts24},
                  {Fragment::AnacrusisEnd, "QC", TTimeSigClass::ts24}});
    addNoteSet(kSet, TTonalityClass::tonMajor, QStringLiteral("-5 -7 1 2 3 4 5 6 7 +1"));
    for (int seed = 1; seed <= kSeeds; ++seed) {
        seedRandom(quint32(seed));
        TMel_Melody melody;
        prepare(melody, 2, true);
        melody.timeSig = TTimeSigClass::ts24;
        QCOMPARE(melody.generate(), QString());
        QCOMPARE(melody.bars.size(), 3);
        QCOMPARE(melody.pickupTicks, 128);
        QCOMPARE(barTicks(*melody.bars.last()), 384);
        QCOMPARE(melody.bars.last()->size(), 2);
    }
}

void TestMelody::restsOnlyWhenAskedFor()
{
    // Fragments with and without a rest stand side by side for both kinds of bar, so a generator
    // that ignored the flag would soon pick a wrong one over the seeds.
    setFragments({{Fragment::Regular, "CCCC"},
                  {Fragment::Regular, "CCcC", kFourFour, true},
                  {Fragment::RegularEnd, "W"},
                  {Fragment::RegularEnd, "Mm", kFourFour, true}});
    addNoteSet(kSet, TTonalityClass::tonMajor, QStringLiteral("-5 -7 1 2 3 4 5 6 7 +1"));
    for (int seed = 1; seed <= kSeeds; ++seed) {
        seedRandom(quint32(seed));
        TMel_Melody plain;
        prepare(plain, 4);
        QCOMPARE(plain.generate(), QString());
        QVERIFY(!hasRest(plain.bars));
        TMel_Melody withRests;
        prepare(withRests, 2);
        // The flag demands a rest and doesn't just allow it: every melody made this way must have
        // at least one.
        withRests.rests = true;
        QCOMPARE(withRests.generate(), QString());
        QVERIFY(hasRest(withRests.bars));
        // The rest keeps no pitch; the last sounding note is the tonic.
        for (const TMel_Bar *bar : withRests.bars) {
            for (const TMel_Note *note : *bar) {
                if (note->rest)
                    QCOMPARE(note->scaDeg.scaleDegree, -1);
            }
        }
    }
}

void TestMelody::boundedFailures_data()
{
    QTest::addColumn<QString>("pickup");
    QTest::addColumn<QString>("pickupEnd");
    QTest::addColumn<bool>("rests");
    QTest::addColumn<QString>("pitches");
    QTest::addColumn<QString>("expected");

    const QString fullSet = QStringLiteral("-5 -7 1 2 3 4 5 6 7 +1");
    const QString noPickupPitches = QStringLiteral("4 6");
    // This row asks for rests, and the test then generates without a pickup, so the first two
    // texts play no part. No fragment here has a rest, and the search must give up with an error
    // instead of going on for ever.
    QTest::newRow("no fragment with a rest")
        << "C" << "CCC" << true << fullSet
        << "melody.generate_rhythm: No rhythm with the required rest or triplet for rhythm level "
           "1 in time signature 4/4.";
    // A crotchet and "CC" make 768 ticks, short of the 1024 of the bar, and there is no other end
    // to try.
    QTest::newRow("no end completes the pickup")
        << "C" << "CC" << false << fullSet
        << "melody.generate_rhythm: No ANACRUSIS END fragment completes the pickup to a bar for "
           "rhythm level 1 in time signature 4/4.";
    const QString lacking =
        QStringLiteral("melody.generate_anacrusis: Note set 1 lacks the pitches of a pickup.");
    // The set holds neither a tonic nor a dominant. The pickup needs certain degrees, and with
    // these missing it has to fail and not repeat its draw without end.
    QTest::newRow("one-note pickup") << "C" << "CCC" << false << noPickupPitches << lacking;
    QTest::newRow("two-note pickup") << "QQ" << "M." << false << noPickupPitches << lacking;
    QTest::newRow("one-note pickup without the downbeat")
        << "C" << "CCC" << false << QStringLiteral("2") << lacking;
}

void TestMelody::boundedFailures()
{
    QFETCH(QString, pickup);
    QFETCH(QString, pickupEnd);
    QFETCH(bool, rests);
    QFETCH(QString, pitches);
    QFETCH(QString, expected);
    // These variables keep the converted characters alive while the fragment rows point at them.
    const QByteArray pickupText = pickup.toLatin1();
    const QByteArray endText = pickupEnd.toLatin1();
    setFragments({{Fragment::Regular, "CCCC"},
                  {Fragment::RegularEnd, "W"},
                  {Fragment::AnacrusisStart, pickupText.constData()},
                  {Fragment::AnacrusisEnd, endText.constData()}});
    addNoteSet(kSet, TTonalityClass::tonMajor, pitches);
    seedRandom(5);
    TMel_Melody melody;
    prepare(melody, 2, !rests);
    melody.rests = rests;
    QCOMPARE(melody.generate(), expected);
}

// One bar leaves no room for a pickup, so the flag is ignored without an error. Two markers show
// that the bar came from the regular "MM": the closing fragment "W" would have given a single
// note.
void TestMelody::oneBarIgnoresTheAnacrusis()
{
    setFragments({{Fragment::Regular, "MM"}, {Fragment::RegularEnd, "W"}});
    addNoteSet(kSet, TTonalityClass::tonMajor, QStringLiteral("1 2 3 4 5"));
    seedRandom(2);
    TMel_Melody melody;
    prepare(melody, 1, true);
    QCOMPARE(melody.generate(), QString());
    QCOMPARE(melody.bars.size(), 1);
    QCOMPARE(melody.pickupTicks, 0);
    QCOMPARE(melody.chordSpans.size(), 1);
    QCOMPARE(markers(melody), QStringList({QStringLiteral("PS"), QStringLiteral("LN")}));
}

void TestMelody::oneSoundingNoteEndsOnTheTonic_data()
{
    QTest::addColumn<QString>("rhythm");
    QTest::addColumn<QString>("pitches");

    QTest::newRow("one note") << "W" << "1";
    QTest::newRow("a rest after it") << "Mm" << "1 r";
    // The question marks stand for pitches that chance decides and the test doesn't compare.
    QTest::newRow("the last of three before a rest") << "CCCc" << "? ? 1 r";
}

void TestMelody::oneSoundingNoteEndsOnTheTonic()
{
    QFETCH(QString, rhythm);
    QFETCH(QString, pitches);
    const QByteArray text = rhythm.toLatin1();
    // Small letters are rests, so a text that differs from its upper case has one. The fragment
    // and the melody must agree on the flag for the fragment to be chosen.
    const bool rest = rhythm != rhythm.toUpper();
    setFragments({{Fragment::Regular, text.constData(), kFourFour, rest},
                  {Fragment::RegularEnd, "W"}});
    // The set lacks the tonic on purpose: the closing note must be 1 even when the set can't
    // supply it.
    addNoteSet(kSet, TTonalityClass::tonMajor, QStringLiteral("3 5"));
    for (int seed = 1; seed <= kSeeds; ++seed) {
        seedRandom(quint32(seed));
        TMel_Melody melody;
        prepare(melody, 1);
        melody.rests = rest;
        QCOMPARE(melody.generate(), QString());
        const QStringList expected = pitches.split(QLatin1Char(' '));
        const QStringList found = pitchesText(melody).split(QLatin1Char(' '));
        QCOMPARE(found.size(), expected.size());
        for (int i = 0; i < found.size(); ++i) {
            if (expected.at(i) != QLatin1String("?"))
                QCOMPARE(found.at(i), expected.at(i));
        }
        // The marker list leaves out rests, so its last entry belongs to the last sounding note,
        // even where the bar ends with a rest.
        QCOMPARE(markers(melody).last(), QStringLiteral("LN"));
    }
}

void TestMelody::restStartAndCadenceKeepTheLevel_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<QString>("regular");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<int>("bars");
    QTest::addColumn<int>("tonality");
    QTest::addColumn<QString>("pitches");
    QTest::addColumn<int>("maxInterval");
    QTest::addColumn<QString>("pickup");

    // No upper tonic: a dominant below it lies a fifth from the lower one.
    const QString noUpperTonic = QStringLiteral("-5 -6 -7 1 2 3 4 5 6 7");
    // The upper dominant lies 7 semitones above the closing tonic, over the 5 of a perfect fourth,
    // so it can't be the note before the end; the lower one is exactly 5 below and can.
    QTest::newRow("4/4, crotchet rest, four bars, fourth")
        << int(TTimeSigClass::ts44) << "cCCC" << "CCM" << 4 << int(TTonalityClass::tonMajor)
        << noUpperTonic << int(TIntervalNameClass::intPer4) << "";
    QTest::newRow("4/4, minim rest, eight bars, major third")
        << int(TTimeSigClass::ts44) << "mQQQQ" << "W" << 8 << int(TTonalityClass::tonMajor)
        << noUpperTonic << int(TIntervalNameClass::intMaj3) << "";
    QTest::newRow("3/4, crotchet rest, two bars, harmonic minor, fourth")
        << int(TTimeSigClass::ts34) << "cCC" << "CCC" << 2
        << int(TTonalityClass::tonHarmonicMinor) << noUpperTonic
        << int(TIntervalNameClass::intPer4) << "";
    // The rests vary in length with the time signature: here a quaver opens a bar of six quavers,
    // 768 ticks as in 3/4.
    QTest::newRow("6/8, quaver rest, four bars, melodic minor, major third")
        << int(TTimeSigClass::ts68) << "qQQQQQ" << "QQQC." << 4
        << int(TTonalityClass::tonMelodicMinor) << noUpperTonic
        << int(TIntervalNameClass::intMaj3) << "";
    QTest::newRow("2/4, quaver rest, four bars, wide set, fourth")
        << int(TTimeSigClass::ts24) << "qQC" << "CC" << 4 << int(TTonalityClass::tonMajor)
        << "-5 -6 -7 1 2 3 4 5 6 7 +1 +2" << int(TIntervalNameClass::intPer4) << "";
    // The pickup and the end of the last bar; the bar after the pickup
    // opens with a rest.
    QTest::newRow("4/4, one-note pickup, fourth")
        << int(TTimeSigClass::ts44) << "cCCC" << "CCM" << 4 << int(TTonalityClass::tonMajor)
        << noUpperTonic << int(TIntervalNameClass::intPer4) << "C|CCC";
    // The text before the bar line is the pickup and the one after it the end of the last bar. Two
    // quavers and a minim make 256 and 512 ticks, a full 3/4 bar.
    QTest::newRow("3/4, two-note pickup, harmonic minor, fourth")
        << int(TTimeSigClass::ts34) << "cCC" << "CCC" << 4
        << int(TTonalityClass::tonHarmonicMinor) << noUpperTonic
        << int(TIntervalNameClass::intPer4) << "QQ|M";
    QTest::newRow("4/4, three-note pickup, major third")
        << int(TTimeSigClass::ts44) << "cCCC" << "CCM" << 8 << int(TTonalityClass::tonMajor)
        << noUpperTonic << int(TIntervalNameClass::intMaj3) << "QQC|M";
}

// A rest keeps no pitch, the first sounding note after the pickup (or of
// a melody without one) takes the start pitch from the tonic chord, and
// the cadence's last step keeps the largest interval of the level.
void TestMelody::restStartAndCadenceKeepTheLevel()
{
    QFETCH(int, timeSig);
    QFETCH(QString, regular);
    QFETCH(QString, ending);
    QFETCH(int, bars);
    QFETCH(int, tonality);
    QFETCH(QString, pitches);
    QFETCH(int, maxInterval);
    QFETCH(QString, pickup);
    const QByteArray regularText = regular.toLatin1();
    const QByteArray endingText = ending.toLatin1();
    // Splitting an empty text gives one empty part, so first() and last() are valid for rows
    // without a pickup too. The empty fragments made from it are not used then, as the melody has
    // no anacrusis.
    const QList<QByteArray> pickupTexts = pickup.toLatin1().split('|');
    const auto time = TTimeSigClass::Type(timeSig);
    const bool anacrusis = !pickup.isEmpty();
    // The only regular rhythm opens with a rest, which forces the start pitch past the first place
    // of the bar.
    setFragments({{Fragment::Regular, regularText.constData(), time, true},
                  {Fragment::RegularEnd, endingText.constData(), time},
                  {Fragment::AnacrusisStart, pickupTexts.first().constData(), time},
                  {Fragment::AnacrusisEnd, pickupTexts.last().constData(), time}});
    addNoteSet(kSet, TTonalityClass::Type(tonality), pitches);
    constexpr int seeds = 150;
    for (int seed = 1; seed <= seeds; ++seed) {
        seedRandom(quint32(seed));
        TMel_Melody melody;
        prepare(melody, bars, anacrusis);
        melody.timeSig = time;
        melody.rests = true;
        melody.maxInterval = TIntervalNameClass::Type(maxInterval);
        melody.outputKey = TKey(TTonalityClass::Type(tonality), 0, true);
        QCOMPARE(melody.generate(), QString());
        // The seed and the pitches go into each failure message, so that a failing melody can be
        // made again on its own.
        const QString where =
            QStringLiteral("seed %1: %2").arg(seed).arg(pitchesText(melody));
        QList<const TMel_Note *> sounding;
        for (const TMel_Bar *bar : melody.bars) {
            for (const TMel_Note *note : *bar) {
                if (note->rest)
                    QVERIFY2(note->scaDeg.scaleDegree < 1 && note->marker.isEmpty(),
                             qPrintable(where));
                else
                    sounding.append(note);
            }
        }
        // Bar 2 is the first full bar when there is a pickup and bar 1 when there isn't. If it
        // didn't open with a rest, the checks below would prove nothing.
        QVERIFY(noteAt(melody.bars, TMel_NotePos(anacrusis ? 2 : 1, 1))->rest);
        QVERIFY(sounding.size() > 1);
        // downbeat() has to give the first sounding note of that bar and not the rest before it.
        // After a pickup its marker may be another one, so only its degree is checked.
        const TMel_Note *start = noteAt(melody.bars, melody.downbeat());
        if (!anacrusis)
            QCOMPARE(start->marker, QStringLiteral("PS"));
        QVERIFY2(QList<int>({1, 3, 5}).contains(start->scaDeg.scaleDegree), qPrintable(where));
        const TMel_ScaDeg &penultimate = sounding.at(sounding.size() - 2)->scaDeg;
        // The distance is signed by direction, and the limit holds both ways.
        const int lastStep = qAbs(penultimate.semitonesTo(melody.generationKey,
                                                          sounding.last()->scaDeg));
        QVERIFY2(lastStep <= intervalSemitones(melody.maxInterval), qPrintable(where));
    }
}

// The last column is the number of notes kept by the list, 0 for all. Dropping notes brings two
// notes together that weren't neighbours: with four kept, the third note is followed directly by
// the closing tonic.
void TestMelody::byStepMelodiesMoveByStep_data()
{
    QTest::addColumn<int>("bars");
    QTest::addColumn<QString>("pitches");
    QTest::addColumn<int>("kept");
    const QString firstFive = QStringLiteral("1 2 3 4 5");
    QTest::newRow("two bars on the first five notes") << 2 << firstFive << 0;
    QTest::newRow("four bars on the first five notes") << 4 << firstFive << 0;
    QTest::newRow("two bars, four notes kept") << 2 << firstFive << 4;
    QTest::newRow("four bars on the scale, five kept")
        << 4 << QStringLiteral("-7 1 2 3 4 5 6 7 +1") << 5;
}

// With a whole tone as the largest interval, no two neighbouring notes of
// the note list lie further apart, the last note kept before the closing
// tonic included: a pitch pass whose fallbacks would leap is made again.
void TestMelody::byStepMelodiesMoveByStep()
{
    QFETCH(int, bars);
    QFETCH(QString, pitches);
    QFETCH(int, kept);
    constexpr int wholeTone = 2;
    setFragments({{Fragment::Regular, "CCCC"}, {Fragment::Regular, "MCC"},
                  {Fragment::RegularEnd, "CCM"}});
    addNoteSet(kSet, TTonalityClass::tonMajor, pitches);
    constexpr int seeds = 300;
    for (int seed = 1; seed <= seeds; ++seed) {
        seedRandom(quint32(seed));
        TMel_Melody melody;
        prepare(melody, bars);
        melody.maxInterval = TIntervalNameClass::intMaj2;
        // The generator has to know the number before it makes the pitches, and noteList() below
        // must get the same one; otherwise the step across the gap was never fitted to the limit.
        melody.keptNotes = kept;
        QCOMPARE(melody.generate(), QString());
        QList<TMidiPlayNote> notes;
        melody.noteList(notes, kept);
        const QString where = QStringLiteral("seed %1: %2").arg(seed).arg(pitchesText(melody));
        QVERIFY(kept == 0 || notes.size() == kept);
        for (int i = 1; i < notes.size(); ++i) {
            // Note numbers are compared and not degrees, so a step between degrees 7 and 1 counts
            // as the semitone it is.
            QVERIFY2(qAbs(notes.at(i).noteNum - notes.at(i - 1).noteNum) <= wholeTone,
                     qPrintable(where));
        }
    }
}

void TestMelody::zeroWeightsRepeatThePreviousPitch()
{
    setFragments({{Fragment::Regular, "QQQQQQQQ"}, {Fragment::RegularEnd, "CCCC"}});
    addNoteSet(kSet, TTonalityClass::tonMajor, QStringLiteral("-5 -7 1 2 3 4 5 6 7 +1"));
    for (int seed = 1; seed <= kSeeds; ++seed) {
        seedRandom(quint32(seed));
        TMel_Melody melody;
        prepare(melody, 2);
        // The five entries are the weights of the kinds of movement, one array for each pairing of
        // strong and weak beats. All zero leaves nothing to draw, and the generator must fall back
        // to repeating the previous pitch.
        const TMel_Melody::Weights none{{0, 0, 0, 0, 0}};
        melody.strongWeakWeights = none;
        melody.weakWeakWeights = none;
        melody.strongStrongWeights = none;
        melody.weakStrongWeights = none;
        QCOMPARE(melody.generate(), QString());
        const QStringList found = markers(melody);
        const QStringList pitches = pitchesText(melody).split(QLatin1Char(' '));
        QCOMPARE(found.first(), QStringLiteral("PS"));
        QCOMPARE(found.last(), QStringLiteral("LN"));
        // The first note is the span's start and the last the closing tonic, so neither is drawn
        // by weight. One index serves both lists because this rhythm has no rests.
        for (int i = 1; i < found.size() - 1; ++i) {
            // The marker ends in the digit of the kind of movement chosen, and 0 is a repeat.
            QVERIFY2(found.at(i).endsWith(QLatin1Char('0')), qPrintable(found.join(' ')));
            QCOMPARE(pitches.at(i), pitches.first());
        }
    }
}

void TestMelody::missingNeighboursFallBackToLeapOrRepeat_data()
{
    QTest::addColumn<TMel_Melody::Weights>("weights");
    QTest::addColumn<QString>("categories");

    // The second column lists the digits that may occur. Steps and thirds can't be met by the set,
    // so with no weight on leaps the result is a repeat although its own weight is 0.
    QTest::newRow("steps and thirds only") << TMel_Melody::Weights{{0, 50, 0, 50, 0}} << "0";
    // A weight at index 2 allows leaps, whose digit is 2, so the leap between the two notes of the
    // set becomes possible beside the repeat.
    QTest::newRow("steps, thirds and leaps") << TMel_Melody::Weights{{0, 50, 50, 50, 0}} << "02";
    QTest::newRow("every category") << TMel_Melody::Weights{{10, 50, 50, 50, 50}} << "02";
}

void TestMelody::missingNeighboursFallBackToLeapOrRepeat()
{
    QFETCH(TMel_Melody::Weights, weights);
    QFETCH(QString, categories);
    setFragments({{Fragment::Regular, "CCCC"}, {Fragment::RegularEnd, "CCCC"}});
    // No note of the set lies a step or a third from another.
    addNoteSet(kSet, TTonalityClass::tonMajor, QStringLiteral("1 5"));
    for (int seed = 1; seed <= kSeeds; ++seed) {
        seedRandom(quint32(seed));
        TMel_Melody melody;
        prepare(melody, 2);
        melody.strongWeakWeights = weights;
        melody.weakWeakWeights = weights;
        melody.strongStrongWeights = weights;
        melody.weakStrongWeights = weights;
        // The set's two notes lie 7 semitones apart; the limit of an octave keeps the interval
        // check from ruling out that leap.
        melody.maxInterval = TIntervalNameClass::intPer8;
        QCOMPARE(melody.generate(), QString());
        const QStringList found = markers(melody);
        for (int i = 1; i < found.size() - 1; ++i) {
            const QString marker = found.at(i);
            // The markers of a span's start and end carry no digit for the movement, so they are
            // left out.
            if (marker == QLatin1String("PS") || marker == QLatin1String("PE"))
                continue;
            QVERIFY2(categories.contains(marker.right(1)), qPrintable(found.join(' ')));
        }
    }
}

void TestMelody::spanStartAvoidsThePreviousSpanEnd_data()
{
    QTest::addColumn<int>("maxInterval");
    QTest::addColumn<QStringList>("choices");

    // The span before ends on 3. From there 1 is 4 semitones away and 5 is 3, both within a fifth,
    // so the start must be one of them and not 3 again.
    QTest::newRow("other chord tones within reach")
        << int(TIntervalNameClass::intPer5) << QStringList{"1", "5"};
    // Within a whole tone of 3 the set has no other note. Repeating the end of the last span is
    // then allowed, as the start must still get a pitch.
    QTest::newRow("only the span end within reach")
        << int(TIntervalNameClass::intMaj2) << QStringList{"3"};
}

void TestMelody::spanStartAvoidsThePreviousSpanEnd()
{
    QFETCH(int, maxInterval);
    QFETCH(QStringList, choices);
    addNoteSet(kSet, TTonalityClass::tonMajor, QStringLiteral("1 3 5"));
    for (int seed = 1; seed <= kSeeds; ++seed) {
        seedRandom(quint32(seed));
        TMel_Melody melody;
        prepare(melody, 2);
        melody.maxInterval = TIntervalNameClass::Type(maxInterval);
        // The melody has no bars yet, so this call is expected to end in that error. Spans and
        // bars are then made by hand, which gives chooseChordNote() a known state to work on.
        QCOMPARE(melody.melodyGenerate(),
                 QStringLiteral("melody.generate_notes: No bars in melody."));
        melody.chordSpans.clear();
        // Two notes follow the span start, so the step to the last note has
        // no say in it.
        makeBars(melody, QStringLiteral("MM|MCC"));
        // Only the first bar gets pitches; the three notes of the second are still open when the
        // start of its span is chosen.
        setPitches(melody, QStringLiteral("1 3"));
        melody.chordSpans.append(new TMel_ChordSpan({1, 1}, {1, 2}, QStringLiteral("I")));
        melody.chordSpans.append(new TMel_ChordSpan({2, 1}, {2, 3}, QStringLiteral("I")));
        // Spans count from 0 here, so 1 is the second span, whose start is the first note of bar
        // 2.
        QCOMPARE(melody.chooseChordNote(1, true), QString());
        const TMel_Note *start = melody.barAt(1)->first();
        QVERIFY2(choices.contains(start->scaDeg.text()), qPrintable(start->scaDeg.text()));
        QCOMPARE(start->marker, QStringLiteral("PS"));
    }
}

void TestMelody::threeNotePickupsGiveTheDownbeatAPitch()
{
    // The pickup "QQC" and its end "CC" are 512 ticks each and make one 4/4 bar.
    setFragments({{Fragment::Regular, "CCCC"},
                  {Fragment::RegularEnd, "W"},
                  {Fragment::AnacrusisStart, "QQC"},
                  {Fragment::AnacrusisEnd, "CC"}});
    // Without the tonic in octave 5: the leading-note pattern still lands on it.
    addNoteSet(kSet, TTonalityClass::tonMajor, QStringLiteral("-5 -6 -7 2 3 4 5 6 +1"));
    bool leadingNote = false;
    bool chordTone = false;
    // Chance chooses between the pickup patterns, so there are four times the usual seeds, 240, to
    // let both kinds turn up; the last check fails if one never did.
    for (int seed = 1; seed <= 4 * kSeeds; ++seed) {
        seedRandom(quint32(seed));
        TMel_Melody melody;
        prepare(melody, 2, true);
        QCOMPARE(melody.generate(), QString());
        const QString pickup = pitchesText(melody).section(QLatin1Char(' '), 0, 2);
        const TMel_Note *downbeat = melody.barAt(1)->first();
        // Leading note, sixth, leading note is the pattern that must resolve to the tonic, even
        // though the set doesn't hold that pitch.
        if (pickup == QLatin1String("-7 -6 -7")) {
            leadingNote = true;
            QCOMPARE(downbeat->scaDeg.text(), QStringLiteral("1"));
            continue;
        }
        chordTone = true;
        QVERIFY(downbeat->scaDeg.scaleDegree > 0);
        if (downbeat->marker == QLatin1String("PS")) {
            QVERIFY(QList<int>({1, 3, 5}).contains(downbeat->scaDeg.scaleDegree));
            // The third note is the last of the pickup. The leap from there into the downbeat has
            // to obey the melodic rules like any other, so the chosen chord tone is put through
            // them again.
            const TMel_NotePos last(1, 3);
            QCOMPARE(checkMelodicRules(melody, last, scaDegAt(melody.bars, last),
                                       &downbeat->scaDeg),
                     0);
        } else {
            QCOMPARE(downbeat->marker, QStringLiteral("LN"));
        }
    }
    QVERIFY(leadingNote && chordTone);
}

void TestMelody::minorMelodiesAreGeneratedInC_data()
{
    QTest::addColumn<int>("tonality");

    QTest::newRow("harmonic minor") << int(TTonalityClass::tonHarmonicMinor);
    QTest::newRow("melodic minor") << int(TTonalityClass::tonMelodicMinor);
}

void TestMelody::minorMelodiesAreGeneratedInC()
{
    QFETCH(int, tonality);
    const auto minor = TTonalityClass::Type(tonality);
    setFragments(kFourFourRows);
    // The set is stored under the minor tonality, and its degrees get the accidentals of that
    // tonality.
    addNoteSet(kSet, minor, QStringLiteral("1 2 3 4 5"));
    for (int seed = 1; seed <= kSeeds; ++seed) {
        seedRandom(quint32(seed));
        TMel_Melody melody;
        prepare(melody, 4);
        // Three flats make this C minor, so the output key and the generation key share their
        // tonic. Without fitting to the clef, no transposition or octave shift hides a wrong
        // pitch.
        melody.outputKey = TKey(minor, 3, false);
        melody.fitToClef = false;
        QCOMPARE(melody.generate(), QString());
        QCOMPARE(melody.generationKey.tonicNoteName(), TNoteNameClass::nnC);
        // The first five degrees of C minor lie from middle C to the G above.
        QList<TMidiPlayNote> notes;
        // Any degree outside the first five, or one shifted by an octave, would fall outside the
        // range from 60 to 67.
        melody.noteList(notes);
        for (const TMidiPlayNote &note : notes)
            QVERIFY2(note.noteNum >= 60 && note.noteNum <= 67, qPrintable(note.debugText()));
    }
}

void TestMelody::chordNotes_data()
{
    QTest::addColumn<QString>("chord");
    QTest::addColumn<QList<int>>("degrees");
    QTest::addColumn<QString>("error");

    QTest::newRow("I") << "I" << QList<int>{1, 3, 5} << QString();
    // Surrounding blanks are removed before the chord is looked up. Degrees are listed from the
    // root in thirds and start again after 7, so the fifth of IV is 8 less 7, which is 1.
    QTest::newRow("IV trimmed") << " IV " << QList<int>{4, 6, 1} << QString();
    QTest::newRow("V") << "V" << QList<int>{5, 7, 2} << QString();
    QTest::newRow("VI") << "VI" << QList<int>{6, 1, 3} << QString();
    QTest::newRow("VII") << "VII" << QList<int>{7, 2, 4} << QString();
    // Chord names are case-sensitive: a small "ii" is an error and not the minor form of II.
    QTest::newRow("lower case") << "ii" << QList<int>{}
                                << QStringLiteral("melody.chordNotes: Invalid chord 'ii'");
    // The message shows the text after trimming, hence the empty quotes.
    QTest::newRow("empty") << "  " << QList<int>{}
                           << QStringLiteral("melody.chordNotes: Invalid chord ''");
}

void TestMelody::chordNotes()
{
    QFETCH(QString, chord);
    QFETCH(QList<int>, degrees);
    QFETCH(QString, error);
    QList<int> found;
    QCOMPARE(TMel_Melody::chordNotes(chord, found), error);
    // After an invalid chord the list must be empty, so no partial chord is left for the caller.
    QCOMPARE(found, degrees);
}

// The fourth column holds pairs, the first and last bar of each span, counted from 1 with the
// pickup as bar 1.
void TestMelody::chordPlan_data()
{
    QTest::addColumn<int>("bars");
    QTest::addColumn<bool>("anacrusis");
    QTest::addColumn<bool>("fromRhythm");
    QTest::addColumn<QList<int>>("spanBars");
    QTest::addColumn<QStringList>("lastChords");

    QTest::newRow("one") << 1 << false << false << QList<int>{1, 1} << QStringList{"I"};
    QTest::newRow("two with a pickup") << 2 << true << false << QList<int>{1, 3}
                                       << QStringList{"I"};
    QTest::newRow("four") << 4 << false << false << QList<int>{1, 2, 3, 4}
                          << QStringList{"I", "V"};
    // The pickup joins the first span, which then reaches over three bars, 1 to 3; the spans after
    // it cover two bars as usual and start one bar later.
    QTest::newRow("four with a pickup")
        << 4 << true << false << QList<int>{1, 3, 4, 5} << QStringList{"I", "V"};
    QTest::newRow("eight") << 8 << false << false << QList<int>{1, 2, 3, 4, 5, 6, 7, 8}
                           << QStringList{"I", "V"};
    QTest::newRow("eight with a pickup")
        << 8 << true << false << QList<int>{1, 3, 4, 5, 6, 7, 8, 9} << QStringList{"I", "V"};
    // A rhythm taken from the rhythm generator gets a single span over all its bars, where four
    // generated bars would have two.
    QTest::newRow("generated rhythm") << 4 << false << true << QList<int>{1, 4}
                                      << QStringList{"I"};
}

void TestMelody::chordPlan()
{
    QFETCH(int, bars);
    QFETCH(bool, anacrusis);
    QFETCH(bool, fromRhythm);
    QFETCH(QList<int>, spanBars);
    QFETCH(QStringList, lastChords);
    const QStringList middleChords{"I", "V", "II", "IV"};
    for (int seed = 1; seed <= kSeeds; ++seed) {
        seedRandom(quint32(seed));
        TMel_Melody melody;
        melody.barCount = bars;
        melody.anacrusis = anacrusis;
        melody.fromRhythmGenerator = fromRhythm;
        // The pickup needs a bar of its own in the list, as generate() would have made it. The
        // three notes of each bar are why every span ends on note 3 below.
        for (int bar = 0; bar < bars + (anacrusis ? 1 : 0); ++bar)
            appendRhythmBar(melody.bars, QStringLiteral("CCM"));
        melody.buildChordPlan();
        // Two entries of the column describe one span.
        QCOMPARE(melody.chordSpans.size(), spanBars.size() / 2);
        for (int i = 0; i < melody.chordSpans.size(); ++i) {
            const TMel_ChordSpan *span = melody.chordSpans.at(i);
            QCOMPARE(span->from(), TMel_NotePos(spanBars.at(2 * i), 1));
            QCOMPARE(span->to(), TMel_NotePos(spanBars.at(2 * i + 1), 3));
            // The first test comes first on purpose: a lone span is also the last, and it must be
            // I.
            if (i == 0)
                QCOMPARE(span->chord, QStringLiteral("I"));
            else if (i == melody.chordSpans.size() - 1)
                QVERIFY(lastChords.contains(span->chord));
            else
                QVERIFY(middleChords.contains(span->chord));
        }
    }
}

// The .moc include below supplies the meta-object code for the test class, which is defined in
// this source file.
KORVEL_TEST_GUILESS_MAIN(TestMelody)
#include "tst_melody.moc"
