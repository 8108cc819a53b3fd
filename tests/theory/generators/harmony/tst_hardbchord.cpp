/*
 * Runs hand-built chord records through their queries and compares the results with literal
 * values. Layouts are written as short texts such as "5 7 2 4", which construction() turns into
 * heap records that are handed to a list, a chord or a smart pointer. Table-driven cases come in
 * pairs: the slot ending in _data fills the rows, and Qt Test runs the slot of the same name once
 * per row. The naming preferences are process-wide state, so the case that changes them also puts
 * the earlier provider back.
 */
#include "support/testregistry.h"
#include "theory/generators/harmony/harchordlabels.h"
#include "theory/generators/harmony/hardata.h"
#include "theory/key.h"
#include "theory/namingpreferences.h"

#include <QTest>

#include <memory>

namespace {

// Values of the tonality argument. The cases below also pass 0 and 3, which select neither
// tonality.
constexpr int kMajor = 1;
constexpr int kMinor = 2;

// "degree[+|-] ..." of up to four notes, with a ranking and the valid flag.
THar_DBChordCons *construction(const QString &notes, int ranking = 1, bool valid = true)
{
    // The caller takes over the new record. Its note objects already exist, so the loop fills them
    // in place, and a text with fewer than four parts leaves the remaining notes at their
    // defaults.
    auto *result = new THar_DBChordCons;
    const QStringList parts = notes.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        // Just the first character is the degree; the sign is read from the end of the part. "6-"
        // gives degree 6 with accidental -1, and "4" gives degree 4 with accidental 0.
        result->notes[i]->scaleDegree = part.left(1).toInt();
        result->notes[i]->accidental = part.endsWith('+') ? 1 : part.endsWith('-') ? -1 : 0;
    }
    result->ranking = ranking;
    result->valid = valid;
    // Built from the length of the text, not the number of notes: "1 3 5 1" with ranking 1 gives
    // 10 + 7 = 17. Layouts of equal ranking and length share a number, so it does not identify a
    // layout.
    result->voicingNum = ranking * 10 + notes.size();
    return result;
}

// Gives the braced lists a type, since a bare braced list cannot be an operand of the conditional
// operator. The result holds plain pointers and deletes nothing, so addresses of locals may go in
// as long as they outlive the call.
QList<TScaDeg *> degrees(std::initializer_list<TScaDeg *> list)
{
    return QList<TScaDeg *>(list);
}

// A function rather than a ready value, because install() is given a provider to call.
TNamingPreferences germanPreferences()
{
    TNamingPreferences preferences;
    preferences.englishLanguage = false;
    preferences.germanLanguage = true;
    return preferences;
}

} // namespace

// The chord records of the chord-progression data: constructions, their
// choice, the repetition and pair rules, the chord lists, the labels and
// the check of one chord.
class TestHarDBChord : public QObject
{
    Q_OBJECT

private slots:
    void containsAllNeedsANoteForEachDegree_data();
    void containsAllNeedsANoteForEachDegree();
    void chooseConstructionTakesTheBestRanking();
    void freeVoiceIsOneOfTheUnused();
    void repeatsAndPairs();
    void groupListsAndActiveGroups();
    void appendChordsBetweenOwningListsChangesNothing();
    void pureNotes();
    void labels_data();
    void labels();
    void inversionNames_data();
    void inversionNames();
    void descriptions();
    void chordNames();
    void seventhDegrees_data();
    void seventhDegrees();
    void standaloneNeedsOneOfItsGroups();
};

void TestHarDBChord::containsAllNeedsANoteForEachDegree_data()
{
    QTest::addColumn<QString>("notes");
    QTest::addColumn<int>("degree");
    QTest::addColumn<int>("accidental");
    QTest::addColumn<bool>("twice");
    QTest::addColumn<bool>("expected");
    QTest::newRow("doubled root held twice") << "1 3 5 1" << 1 << 0 << true << true;
    // Each requested entry needs a note of its own: the layout has a single 1, so asking for it
    // twice fails although asking once would succeed.
    QTest::newRow("single root not held twice") << "1 3 5 5" << 1 << 0 << true << false;
    QTest::newRow("raised degree is not the natural") << "1 4 6 1" << 4 << 1 << false << false;
    QTest::newRow("raised degree held") << "1 4+ 6 1" << 4 << 1 << false << true;
    QTest::newRow("a gap is never held") << "1 3 5 1" << -1 << 0 << false << false;
}

void TestHarDBChord::containsAllNeedsANoteForEachDegree()
{
    QFETCH(QString, notes);
    QFETCH(int, degree);
    QFETCH(int, accidental);
    QFETCH(bool, twice);
    QFETCH(bool, expected);
    std::unique_ptr<THar_DBChordCons> layout(construction(notes));
    TScaDeg first(degree, accidental);
    TScaDeg second(degree, accidental);
    QCOMPARE(layout->containsAll(twice ? degrees({&first, &second}) : degrees({&first})),
             expected);
    // An empty request is met by whatever the layout holds.
    QVERIFY(layout->containsAll({}));
}

void TestHarDBChord::chooseConstructionTakesTheBestRanking()
{
    THar_DBChordConsList list(true);
    list.append(construction("1 3 5 5", 5));
    list.append(construction("1 3 5 1", 0));
    // Rankings 5 and 0 are both passed over, even though the layouts are marked valid, so there is
    // nothing to choose yet.
    QCOMPARE(chooseConstruction(list), nullptr);
    list.append(construction("1 1 1 3", 3));
    list.append(construction("1 3 3 5", 3));
    THar_DBChordCons *second = construction("1 3 5 5", 2);
    list.append(second);
    list.append(construction("1 1 3 3", 3));
    // Repeated so that a pick varying between calls would show up. Ranking 2 must win each time
    // over the three layouts of ranking 3.
    for (int i = 0; i < 20; ++i)
        QCOMPARE(chooseConstruction(list), second);
    QCOMPARE(countRanked(list, 3, true), 3);
    // The question has a direction: it asks whether the second list lacks a top-ranked layout of
    // the first. An empty first list has nothing that could be missing.
    QVERIFY(anyTopRankedMissing(list, THar_DBChordConsList()));
    QVERIFY(!anyTopRankedMissing(THar_DBChordConsList(), list));
}

void TestHarDBChord::freeVoiceIsOneOfTheUnused()
{
    const bool allUsed[4] = {true, true, true, true};
    // With no voice free the result is -1, so a caller has to test it before using it as an index.
    QCOMPARE(randomFreeVoice(allUsed), -1);
    const bool oneFree[4] = {true, false, true, true};
    QCOMPARE(randomFreeVoice(oneFree), 1);
    const bool twoFree[4] = {false, true, true, false};
    // Either free voice is a correct answer, so the draws are checked for membership and not for a
    // fixed value.
    for (int i = 0; i < 20; ++i) {
        const int voice = randomFreeVoice(twoFree);
        QVERIFY(voice == 0 || voice == 3);
    }
}

void TestHarDBChord::repeatsAndPairs()
{
    THar_DBChord tonic;
    tonic.chordNum = 1;
    tonic.major = true;
    THar_DBChord dominant;
    dominant.chordNum = 13;
    QVERIFY(tonic.countsAsRepeat(&tonic));
    QVERIFY(!tonic.countsAsRepeat(&dominant));
    QVERIFY(!tonic.countsAsRepeat(nullptr));
    // Both lists hold chord numbers and look in opposite directions: the tonic names 13 as a
    // predecessor, the dominant names 1 as a successor. The tonic's query about the dominant was
    // false above and turns true through this entry.
    tonic.noRepeatAfter = {13};
    dominant.noRepeatBefore = {1};
    QVERIFY(tonic.countsAsRepeat(&dominant));
    QVERIFY(dominant.countsAsRepeatBefore(&tonic));
    QVERIFY(tonic.pairAllowed(nullptr, kMajor));
    // The ban is kept per tonality, so the same pair stays allowed in minor.
    tonic.noPairMajor = {13};
    QVERIFY(!tonic.pairAllowed(&dominant, kMajor));
    QVERIFY(tonic.pairAllowed(&dominant, kMinor));
    for (int tonality : {0, 3})
        QVERIFY(!tonic.isActiveIn(tonality));
    QVERIFY(tonic.isActiveIn(kMajor));
}

void TestHarDBChord::groupListsAndActiveGroups()
{
    THar_DBChordList chords(true);
    // Appends one record to the list captured by reference; the list, created as owning, takes the
    // pointer.
    const auto add = [&chords](int number, int group1, int group2, bool standalone,
                               bool sequenceStart) {
        auto *chord = new THar_DBChord;
        chord->chordNum = number;
        chord->groupNums = {group1, group2};
        chord->standalone = standalone;
        chord->sequenceStart = sequenceStart;
        chords.append(chord);
    };
    add(1, 1, 1, true, false);
    add(3, 2, 0, false, false);
    add(13, 2, 0, false, true);
    add(16, 4, 9, true, false);
    THar_DBChordList output;
    // Chord 1 names group 1 in both of its places and must still be listed once.
    usableChordsOfGroup(chords, output, 1);
    QCOMPARE(chordNumbers(output), QList<int>({1}));
    // The output is replaced, not extended: chord 1 from the previous call is gone. Chord 3 is
    // also in group 2 but is left out, being neither standalone nor a sequence start.
    usableChordsOfGroup(chords, output, 2);
    QCOMPARE(chordNumbers(output), QList<int>({13}));
    // Entry i stands for group i + 1. Chord 1 marks group 1, chord 13 group 2 and chord 16 group
    // 4; the group numbers 0 and 9 leave no mark in the five entries.
    QCOMPARE(activeChordGroups(chords), QVector<bool>({true, true, false, true, false}));
    // The result follows the order of the source list, so asking for 16 and 3 gives 3 and 16.
    chordsWithNumbers(chords, {16, 3}, output);
    QCOMPARE(chordNumbers(output), QList<int>({3, 16}));
    // The output merely refers to records that the source list owns; owning them too would delete
    // them twice.
    QVERIFY(!output.owns());
    QVERIFY(containsAllChords(chords, output));
    QVERIFY(!containsAllChords(output, chords));
    THar_DBChordList subset;
    // The returned index lies within the three chords drawn, and an empty source gives -1 instead.
    const int index = randomChordSubset(chords, subset, 3);
    QCOMPARE(subset.size(), 3);
    QVERIFY(index >= 0 && index < 3);
    QCOMPARE(randomChordSubset(THar_DBChordList(), subset, 3), -1);
}

void TestHarDBChord::appendChordsBetweenOwningListsChangesNothing()
{
    THar_DBChordList owning(true);
    owning.append(new THar_DBChord);
    THar_DBChordList other(true);
    // Two owning lists must not share a record, so the call leaves the target empty. The
    // non-owning view further down accepts the same chord.
    appendChords(other, owning);
    QVERIFY(other.isEmpty());
    THar_DBChordList view;
    appendChords(view, owning);
    QCOMPARE(view.size(), 1);
}

void TestHarDBChord::pureNotes()
{
    THar_DBChord chord;
    QList<TMidiPlayNote> notes;
    chord.pureNotes(TKey::cMajor(), notes);
    QVERIFY(notes.isEmpty());
    QCOMPARE(chord.pureConstruction->voicingNum, -1);
    // The dominant seventh in first inversion closes above its bass B.
    const int degrees[] = {7, 2, 4, 5};
    // Setting the degrees is enough to make the chord sound; the accidentals and the voicing
    // number stay as they were.
    for (int i = 0; i < 4; ++i)
        chord.pureConstruction->notes[i]->scaleDegree = degrees[i];
    chord.pureNotes(TKey::cMajor(), notes);
    QList<int> midi;
    for (const TMidiPlayNote &note : qAsConst(notes)) {
        midi << note.noteNum;
        QCOMPARE(note.duration, 1);
    }
    // Each note is placed at the nearest pitch above the one before: B 71, D 74, F 77, G 79.
    QCOMPARE(midi, QList<int>({71, 74, 77, 79}));
}

void TestHarDBChord::labels_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("csRoman");
    QTest::addColumn<int>("tonality");
    QTest::addColumn<bool>("keepBar");
    QTest::addColumn<QString>("expected");
    QTest::newRow("lower case in minor") << "VII" << 2 << kMinor << false << "vii";
    QTest::newRow("upper case in major") << "vi" << 1 << kMajor << false << "VI";
    QTest::newRow("quality word kept") << "Vmin" << 1 << kMajor << false << "Vmin";
    QTest::newRow("bar marks as slash") << "V|6|5" << 0 << kMajor << false << "V6/5";
    QTest::newRow("bar marks kept") << "V|6|5" << 0 << kMajor << true << "V|6|5";
    // Without usable text the label falls back to the chord number in brackets. The next row gets
    // the same result with text present, because tonality 3 selects no column.
    QTest::newRow("empty column") << "" << 0 << kMajor << false << "[12]";
    QTest::newRow("no tonality") << "V" << 0 << 3 << false << "[12]";
}

void TestHarDBChord::labels()
{
    QFETCH(QString, column);
    QFETCH(int, csRoman);
    QFETCH(int, tonality);
    QFETCH(bool, keepBar);
    QFETCH(QString, expected);
    THar_DBChord chord;
    // This number is what the bracketed fallback shows. The column text then goes into both the
    // major and the minor field, so the tonality under test cannot miss it.
    chord.chordNum = 12;
    (csRoman == 0 ? chord.csSym1Maj : chord.csTxt1Maj) = column;
    (csRoman == 0 ? chord.csSym1Min : chord.csTxt1Min) = column;
    THar_LabelOptions options;
    options.csRoman = csRoman;
    QCOMPARE(chord.label(keepBar, options, tonality), expected);
    THar_DBChordList list;
    // The same local chord is added twice: the list keeps duplicates, and being non-owning it does
    // not delete an object on the stack.
    list.append(&chord);
    list.append(&chord);
    // Built afresh with the bars turned into slashes, as chordListLabel() takes no flag for
    // keeping them. The list label puts a space after each chord, the last included: "V6/5 V6/5 ".
    const QString oneLine = chord.label(false, options, tonality);
    QCOMPARE(chordListLabel(list, options, tonality), oneLine + ' ' + oneLine + ' ');
    QCOMPARE(chordListLabel(THar_DBChordList(), options, tonality), QString());
}

void TestHarDBChord::inversionNames_data()
{
    QTest::addColumn<bool>("german");
    QTest::addColumn<bool>("alternate");
    QTest::addColumn<int>("inversion");
    QTest::addColumn<bool>("seventh");
    QTest::addColumn<QString>("expected");
    QTest::newRow("english") << false << true << 1 << true << "1st Inversion";
    QTest::newRow("german without the option") << true << false << 2 << false << "2nd Inversion";
    QTest::newRow("german seventh") << true << true << 1 << true << "Quintsextakkord";
    QTest::newRow("german triad") << true << true << 2 << false << "Quartsextakkord";
    // A triad has no third inversion, hence the empty name. Root position, in the next row, keeps
    // its English name even with the German names switched on.
    QTest::newRow("german triad third inversion") << true << true << 3 << false << "";
    QTest::newRow("german root position") << true << true << 0 << true << "Root Position";
    QTest::newRow("no such inversion") << false << false << 4 << false << "";
}

void TestHarDBChord::inversionNames()
{
    QFETCH(bool, german);
    QFETCH(bool, alternate);
    QFETCH(int, inversion);
    QFETCH(bool, seventh);
    QFETCH(QString, expected);
    const TNamingPreferences::Provider previous =
        TNamingPreferences::install(german ? germanPreferences : nullptr);
    THar_LabelOptions options;
    options.alternateInversionName = alternate;
    const QString text = inversionText(inversion, seventh, options);
    // The earlier provider goes back before the comparison, because a failing QCOMPARE returns
    // from the function at once and would leave the German preferences in force for later rows.
    TNamingPreferences::install(previous);
    QCOMPARE(text, expected);
}

void TestHarDBChord::descriptions()
{
    THar_DBChord chord;
    chord.chordNum = 31;
    chord.chordNameBase = QStringLiteral("Dominant Seventh");
    chord.csSym1Maj = QStringLiteral("V|6|5");
    chord.root = TScaDeg(5, 0);
    chord.inversion = 1;
    chord.seventh = true;
    THar_LabelOptions options;
    QCOMPARE(chord.description(options, kMajor),
             QStringLiteral("Dominant Seventh, 1st Inversion"));
    // This style ignores chordNameBase and builds the text from the root degree and the seventh
    // flag.
    options.descriptionStyle = 1;
    QCOMPARE(chord.description(options, kMajor),
             QStringLiteral("Seventh chord based on scale degree 5, 1st Inversion"));
    options.descriptionStyle = 2;
    QCOMPARE(chord.description(options, kMajor), QStringLiteral("V6/5 chord"));
    options.descriptionStyle = 3;
    // A style number without a text of its own gives an empty description.
    QCOMPARE(chord.description(options, kMajor), QString());
}

void TestHarDBChord::chordNames()
{
    THarData data;
    auto *dominant = new THar_DBChord;
    dominant->chordNum = 13;
    dominant->csSym1Maj = QStringLiteral("V");
    data.chords.append(dominant);
    // The record is entered in the list and also in the hash under its number; both refer to the
    // same object.
    data.chordHash.insert(13, dominant);
    auto *applied = new THar_DBChordApplied;
    applied->chordNum = 504;
    applied->appliedChordNum = 13;
    applied->appliedChord = dominant;
    // No chord 77 is added, so the part after the slash has to appear as a bracketed number:
    // "V/[77]".
    applied->baseChordNum = 77;
    data.appliedChords.append(applied);
    data.appliedHash.insert(504, applied);
    const THar_LabelOptions options;
    // Zero and negative numbers give an empty name, whereas a positive number without a record,
    // such as 250 or 505, is shown in brackets.
    QCOMPARE(data.chordName(0, false, options, kMajor), QString());
    QCOMPARE(data.chordName(-3, false, options, kMajor), QString());
    QCOMPARE(data.chordName(250, false, options, kMajor), QStringLiteral("[250]"));
    QCOMPARE(data.chordName(13, false, options, kMajor), QStringLiteral("V"));
    QCOMPARE(data.chordName(504, false, options, kMajor), QStringLiteral("V/[77]"));
    QCOMPARE(data.chordName(505, false, options, kMajor), QStringLiteral("[505]"));
    QCOMPARE(data.majorPaletteBlanks.size(), 24);
    QCOMPARE(data.minorPaletteBlanks.first(), 110);
    // A new object starts with its palette blanks filled and clear() empties them too, so a
    // cleared object is not the same as a fresh one.
    data.clear();
    QVERIFY(data.majorPaletteBlanks.isEmpty() && data.chordHash.isEmpty());
}

void TestHarDBChord::seventhDegrees_data()
{
    QTest::addColumn<int>("root");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<int>("seventh");
    QTest::addColumn<int>("seventhAccidental");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<int>("above");
    QTest::newRow("on the tonic") << 1 << "1 3 5 7" << 7 << 0 << 6 << 1;
    // Degrees wrap after 7. Six steps above root 5 is 4; the resolution lies one step below that,
    // at 3, and the degree above the seventh is the root again, 5.
    QTest::newRow("on the dominant") << 5 << "5 7 2 4" << 4 << 0 << 3 << 5;
    QTest::newRow("on the supertonic") << 2 << "2 4 6 1" << 1 << 0 << 7 << 2;
    // The accidental of the seventh comes from the layout's note, "6-", as the root alone would
    // give a plain 6.
    QTest::newRow("diminished seventh") << 7 << "7 2 4 6-" << 6 << -1 << 5 << 7;
}

void TestHarDBChord::seventhDegrees()
{
    QFETCH(int, root);
    QFETCH(QString, notes);
    QFETCH(int, seventh);
    QFETCH(int, seventhAccidental);
    QFETCH(int, resolution);
    QFETCH(int, above);
    THar_DBChord chord;
    chord.chordNum = 30;
    chord.seventh = true;
    chord.root = TScaDeg(root, 0);
    chord.constructions.append(construction(notes));
    QStringList messages;
    // Besides reporting problems, check() works out the degrees around the seventh, so it has to
    // run before they are read.
    chord.check(THar_DBSeqList(), messages);
    QCOMPARE(messages, QStringList());
    QCOMPARE(chord.seventhDegree.scaleDegree, seventh);
    QCOMPARE(chord.seventhDegree.accidental, seventhAccidental);
    QCOMPARE(chord.resolutionDegree.scaleDegree, resolution);
    QCOMPARE(chord.belowSeventhDegree.scaleDegree, resolution);
    QCOMPARE(chord.aboveSeventhDegree.scaleDegree, above);
}

void TestHarDBChord::standaloneNeedsOneOfItsGroups()
{
    THar_DBChord chord;
    chord.chordNum = 13;
    chord.standalone = true;
    chord.groupNums = {2, 0};
    chord.constructions.append(construction("5 5 7 2"));
    chord.pureConstruction->voicingNum = 0;
    QStringList messages;
    chord.check(THar_DBSeqList(), messages);
    QCOMPARE(messages,
             QStringList{"Chord 13 is standalone, but niether group 2 nor 0 found"});
    auto *perc = new THar_DBChordGroupPerc;
    // A record for one of the two groups is enough: group 0 still has none, yet the second check
    // reports nothing.
    perc->groupNum = 2;
    chord.groupPercs.append(perc);
    messages.clear();
    chord.check(THar_DBSeqList(), messages);
    QCOMPARE(messages, QStringList());
    QCOMPARE(chord.groupPerc(2), perc);
    // A group without a record gives null, so callers must test the result.
    QCOMPARE(chord.groupPerc(1), nullptr);
}

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// here, after the class; without it the meta-object code would be missing.
KORVEL_TEST_GUILESS_MAIN(TestHarDBChord)
#include "tst_hardbchord.moc"
