/*
 * Loads the drum sticking patterns of the seed and checks their letters, names and bar lengths,
 * then the selection by leading hand and note value, the random filling of bars, and the
 * conversion into notes and taps. Time signatures are loaded before the patterns, as bar lengths
 * are worked out from them. Lists built with false only borrow patterns, so the owning list has to
 * outlive them. The random generator is seeded afresh before each test, which makes the generated
 * bars repeatable.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/catalogues/drustipatternlist.h"
#include "theory/namingpreferences.h"
#include "theory/timesigdata.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <memory>

using P = TDruStiPattern;

class TestDruStiPatternList : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void seedPatternsFillTheirBars_data();
    void seedPatternsFillTheirBars();
    void seedNamesFixTheirSticking_data();
    void seedNamesFixTheirSticking();
    void loadedRowsEndCleanly();
    void selectPatterns_data();
    void selectPatterns();
    void generationEndsWithFalse_data();
    void generationEndsWithFalse();
    void tripletNotesAndRepeats();
    void handsIntoTaps();
    void noteValueNames_data();
    void noteValueNames();
};

namespace {

// The caller keeps the returned database alive for as long as it reads from it, and checks
// isValid() itself, because an invalid one is returned too, without time signatures loaded.
std::unique_ptr<SeedDatabase> seedWithTimeSigs()
{
    auto seed = std::make_unique<SeedDatabase>();
    TTaskResult result;
    if (seed->isValid())
        TTimeSigData::load(result, seed->database());
    return seed;
}

// An owning list of patterns given as (number, letters, name, note value).
void fillList(TDruStiPatternList &list, const QList<std::tuple<int, QString, QString, int>> &rows)
{
    for (const auto &[number, letters, name, noteValue] : rows) {
        // The list takes over the pattern made here, so it must be an owning one. Handing in a
        // list built with false would leave nobody to delete the patterns.
        auto *pattern = new TDruStiPattern;
        pattern->number = number;
        pattern->pattern = letters;
        // An unnamed pattern carries its letters as its name, just as the loader does for a row
        // without a name. Sorting and the rudiment check both meet such names.
        pattern->name = name.isEmpty() ? letters : name;
        pattern->noteValue = noteValue;
        list.append(pattern);
    }
}

// A rudiment's name fixes its sticking: a pattern of that name repeats the
// rudiment, led by either hand.
const QList<QPair<QString, QString>> rudiments{
    {"Single strokes", "RL"},
    {"Double strokes", "RRLL"},
    {"Single paradiddle", "RLRRLRLL"},
    {"Single paradiddles", "RLRRLRLL"},
    {"Triple paradiddle", "RLRLRLRRLRLRLRLL"},
    {"Inward paradiddle", "RLLRLRRL"},
    {"Reverse paradiddle", "RRLRLLRL"},
    {"Paradiddle-diddle", "RLRRLL"}};
// The one name that says nothing of the sticking.
const QString freeName = QStringLiteral("Triplet sticking");

QList<int> numbersOf(const TDruStiPatternList &list)
{
    QList<int> numbers;
    for (const TDruStiPattern *pattern : list)
        numbers.append(pattern->number);
    return numbers;
}

} // namespace

void TestDruStiPatternList::init()
{
    // Runs before every data row as well, so one row's draws don't depend on the rows before it.
    seedRandom(115);
}

void TestDruStiPatternList::seedPatternsFillTheirBars_data()
{
    QTest::addColumn<int>("noteValue");
    // Strokes in a bar of 2/4 (the others scale with the bar).
    QTest::addColumn<int>("strokesIn24");

    QTest::newRow("quavers") << int(P::Quavers) << 4;
    QTest::newRow("quaver triplets") << int(P::QuaverTriplets) << 6;
    QTest::newRow("semiquavers") << int(P::Semiquavers) << 8;
    QTest::newRow("semiquaver triplets") << int(P::SemiquaverTriplets) << 12;
}

void TestDruStiPatternList::seedPatternsFillTheirBars()
{
    QFETCH(int, noteValue);
    QFETCH(int, strokesIn24);

    const auto seed = seedWithTimeSigs();
    QVERIFY2(seed->isValid(), qPrintable(seed->errorText()));
    TTaskResult result;
    TDruStiPatternList catalogue;
    QVERIFY(loadDrumStickingPatterns(catalogue, result, seed->database()));

    // Borrows the patterns of the catalogue, which is declared earlier and therefore destroyed
    // later. Were both lists owning, each pattern would be deleted twice.
    TDruStiPatternList patterns(false);
    // Generation draws by the list's own note value and takes none as an argument, so it must be
    // set before generatePattern is called.
    patterns.setNoteValue(noteValue);
    QSet<int> timeSigs;
    for (TDruStiPattern *pattern : catalogue) {
        if (pattern->noteValue != noteValue)
            continue;
        patterns.append(pattern);
        // A bar of 512 ticks holds strokesIn24 strokes and longer bars hold proportionally more: 4
        // quavers become 4 * 768 / 512 = 6 in a bar of 768 ticks. Multiplying first matters, since
        // 768 / 512 alone would be cut down to 1.
        const int barStrokes = strokesIn24 * TTimeSigData::timeSigItem(pattern->timeSig).barTicks / 512;
        QVERIFY2(pattern->timeSig != TTimeSigClass::tsNone, qPrintable(pattern->pattern));
        QVERIFY2(QRegularExpression(QStringLiteral("^[LR]+$")).match(pattern->pattern).hasMatch(),
                 qPrintable(pattern->pattern));
        // The bar must be a whole number of repeats of the pattern. The letter check above has
        // already ruled out an empty pattern, which would make this a division by zero.
        QVERIFY2(barStrokes % pattern->pattern.length() == 0, qPrintable(pattern->pattern));
        timeSigs.insert(pattern->timeSig);
    }
    QVERIFY(!patterns.isEmpty());
    QVERIFY(!patterns.hasLongQuaverPattern());

    // Each time signature met among the patterns of this note value is filled for one bar and for
    // two. The output has to match exactly: with 8 strokes to the bar, two bars give 16 letters.
    for (int timeSig : qAsConst(timeSigs)) {
        const int barStrokes = strokesIn24 * TTimeSigData::timeSigItem(timeSig).barTicks / 512;
        for (int bars = 1; bars <= 2; ++bars) {
            TDruStiPattern out;
            QVERIFY(patterns.generatePattern(out, timeSig, bars));
            QCOMPARE(out.pattern.length(), bars * barStrokes);
            QCOMPARE(out.noteValue, noteValue);
        }
    }
}

void TestDruStiPatternList::seedNamesFixTheirSticking_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("rudiment");

    for (const auto &[name, rudiment] : rudiments)
        QTest::newRow(qPrintable(name)) << name << rudiment;
}

void TestDruStiPatternList::seedNamesFixTheirSticking()
{
    QFETCH(QString, name);
    QFETCH(QString, rudiment);

    const auto seed = seedWithTimeSigs();
    QVERIFY2(seed->isValid(), qPrintable(seed->errorText()));
    TTaskResult result;
    TDruStiPatternList catalogue;
    QVERIFY(loadDrumStickingPatterns(catalogue, result, seed->database()));

    // The same rudiment led by the other hand: RRLL becomes LLRR.
    QString mirrored = rudiment;
    for (QChar &hand : mirrored)
        hand = hand == QLatin1Char('R') ? QLatin1Char('L') : QLatin1Char('R');
    // The choice between the two forms lies outside the repeats, so one pattern can't change its
    // lead halfway: RRLLRRLL and LLRR match, RRLLLLRR doesn't. The anchors also reject a repeat
    // that is cut short.
    const QRegularExpression sticking(
        QStringLiteral("^(?:(?:%1)+|(?:%2)+)$").arg(rudiment, mirrored));
    int named = 0;
    for (const TDruStiPattern *pattern : catalogue) {
        // A name equal to the letters marks a row without a name of its own, which makes no claim
        // about its sticking.
        if (pattern->name == pattern->pattern || pattern->name == freeName)
            continue;
        // This check runs before the filter on the name, so a seed name absent from the rudiments
        // table fails every row of this test. A new name needs an entry there.
        QVERIFY2(std::any_of(rudiments.cbegin(), rudiments.cend(),
                             [pattern](const auto &row) { return row.first == pattern->name; }),
                 qPrintable(pattern->name));
        if (pattern->name != name)
            continue;
        ++named;
        QVERIFY2(sticking.match(pattern->pattern).hasMatch(),
                 qPrintable(QStringLiteral("%1: %2").arg(pattern->number).arg(pattern->pattern)));
    }
    // Without this, a rudiment that names no pattern in the seed would pass with nothing compared.
    QVERIFY(named > 0);
}

void TestDruStiPatternList::loadedRowsEndCleanly()
{
    const auto seed = seedWithTimeSigs();
    QVERIFY2(seed->isValid(), qPrintable(seed->errorText()));
    // Row 900 gives neither a name nor a time signature, and row 901 has an empty name and a time
    // signature number that doesn't resolve. Both must load and end with tsNone, and 900 takes its
    // letters as its name.
    QCOMPARE(seed->exec(QStringLiteral("INSERT INTO C_DRUSTI_PATTERN (PATTERN_NUM, PATTERN, NV) "
                                       "VALUES (900, 'LRRL', 1)")),
             QString());
    QCOMPARE(seed->exec(QStringLiteral("INSERT INTO C_DRUSTI_PATTERN (PATTERN_NUM, PATTERN, "
                                       "PATTERN_NAME, NV, TIME_SIG_NUM) VALUES (901, 'RL', '', 1, 999)")),
             QString());
    TTaskResult result;
    TDruStiPatternList catalogue;
    QVERIFY(loadDrumStickingPatterns(catalogue, result, seed->database()));

    const TDruStiPattern *unnamed = catalogue.findPattern(900);
    QVERIFY(unnamed);
    QCOMPARE(unnamed->name, QStringLiteral("LRRL"));
    QCOMPARE(unnamed->timeSig, int(TTimeSigClass::tsNone));
    QCOMPARE(catalogue.findPattern(901)->timeSig, int(TTimeSigClass::tsNone));
    QCOMPARE(catalogue.findPattern(901)->leadingHand(), QChar('R'));
    QCOMPARE(catalogue.findPattern(902), nullptr);

    // The unnamed row sorts ahead of every named one.
    TDruStiPatternList lefts(false);
    catalogue.selectPatterns(lefts, QChar('L'), P::Quavers);
    QCOMPARE(lefts.first()->number, 900);
    // The output takes over the note value of the list it was selected from, not the one asked
    // for. The catalogue never had one set, so this stays NoNoteValue although Quavers were
    // requested.
    QCOMPARE(lefts.noteValue(), TDruStiPatternList::NoNoteValue);
}

void TestDruStiPatternList::selectPatterns_data()
{
    QTest::addColumn<QChar>("hand");
    QTest::addColumn<int>("noteValue");
    QTest::addColumn<QList<int>>("numbers");

    // Pattern 4 is unnamed and so carries its letters as its name. Plain name order would put
    // RLRRLRLL between Double strokes and Single strokes, but unnamed patterns go ahead: 4, then
    // 3, then 1. Pattern 2 starts with L and is left out.
    QTest::newRow("right, quavers: unnamed first, then by name") << QChar('R') << 1 << QList<int>{4, 3, 1};
    QTest::newRow("left never selects the empty pattern") << QChar('L') << 1 << QList<int>{2};
    QTest::newRow("no hand selects only the empty pattern") << QChar() << 1 << QList<int>{5};
    QTest::newRow("another note value") << QChar('R') << 3 << QList<int>{6};
}

void TestDruStiPatternList::selectPatterns()
{
    QFETCH(QChar, hand);
    QFETCH(int, noteValue);
    QFETCH(QList<int>, numbers);

    TDruStiPatternList list;
    // The last data row asks for note value 3 while the list is set to Quavers, which shows that
    // the filter uses the argument and the output inherits the list's value.
    list.setNoteValue(P::Quavers);
    fillList(list, {{1, "RLRL", "Single strokes", 1},
                    {2, "LLRR", "Double strokes", 1},
                    {3, "RRLL", "Double strokes", 1},
                    {4, "RLRRLRLL", "", 1},
                    {5, "", "", 1},
                    {6, "RL", "", 3}});
    TDruStiPatternList out(false);
    list.selectPatterns(out, hand, noteValue);
    QCOMPARE(numbersOf(out), numbers);
    QCOMPARE(out.noteValue(), int(P::Quavers));
    // Selecting copies pointers into the borrowed list and takes nothing out of the source.
    QCOMPARE(list.count(), 6);
}

void TestDruStiPatternList::generationEndsWithFalse_data()
{
    QTest::addColumn<int>("listNoteValue");
    QTest::addColumn<QStringList>("letters");
    QTest::addColumn<int>("outLength");

    // The one pattern is in quavers but the list has no note value set, so there is nothing to
    // draw from and the output stays empty.
    QTest::newRow("no pattern of the list's note value") << int(TDruStiPatternList::NoNoteValue)
                                                         << QStringList{"RLRL"} << 0;
    // An empty pattern adds no strokes, so drawing it again and again would never fill the bar.
    // Generation has to give up with false instead of looping.
    QTest::newRow("only empty patterns") << int(P::Quavers) << QStringList{"", ""} << 0;
    // Eight quavers to a bar of 4/4: threes overshoot to nine on every try.
    QTest::newRow("threes never make eight") << int(P::Quavers) << QStringList{"RLR", "LRL"} << 9;
}

void TestDruStiPatternList::generationEndsWithFalse()
{
    QFETCH(int, listNoteValue);
    QFETCH(QStringList, letters);
    QFETCH(int, outLength);

    TDruStiPatternList list;
    list.setNoteValue(listNoteValue);
    for (int i = 0; i < letters.size(); ++i)
        fillList(list, {{i + 1, letters.at(i), "", P::Quavers}});
    TDruStiPattern out;
    // Set beforehand to show that generation clears an old name even when it fails. The note value
    // is likewise written on failure, and the letters of an overshooting try stay in the output.
    out.name = QStringLiteral("before");
    QVERIFY(!list.generatePattern(out, TTimeSigClass::ts44, 1));
    QCOMPARE(out.pattern.length(), outLength);
    QCOMPARE(out.noteValue, listNoteValue);
    QVERIFY(out.name.isEmpty());
}

void TestDruStiPatternList::tripletNotesAndRepeats()
{
    constexpr int LeftDrum = 38;
    constexpr int RightDrum = 42;
    TDruStiPattern pattern;
    pattern.pattern = QStringLiteral("LRL");
    pattern.noteValue = P::QuaverTriplets;

    QList<TMidiPlayNote> notes;
    // Two passes over three letters give six notes. The tuplet position runs 2, 3, 4 and starts
    // again with the next triplet.
    pattern.toNotes(notes, 2, LeftDrum, RightDrum);
    QList<int> drums;
    QList<int> positions;
    for (const TMidiPlayNote &note : qAsConst(notes)) {
        drums.append(note.pitch().midiNumber());
        positions.append(note.tupletPosition);
        QCOMPARE(note.channel, 10);
        // Six triplet quavers share a bar of 512 ticks, and 512 / 6 is 85 in whole ticks.
        QCOMPARE(note.ticks(), 85);
    }
    QCOMPARE(drums, (QList<int>{LeftDrum, RightDrum, LeftDrum, LeftDrum, RightDrum, LeftDrum}));
    QCOMPARE(positions, (QList<int>{2, 3, 4, 2, 3, 4}));

    // A repeat count of 0 still plays the pattern once. The count of 3 also shows that the six
    // earlier notes are replaced and not added to.
    pattern.toNotes(notes, 0, LeftDrum, RightDrum);
    QCOMPARE(notes.size(), 3);
}

void TestDruStiPatternList::handsIntoTaps()
{
    TDruStiPattern pattern;
    // The x stands for neither hand and its tap ends with key 0, the same as L, while R gives 1.
    pattern.pattern = QStringLiteral("LxR");
    QList<TTapItem> taps;
    for (int i = 0; i < 7; ++i)
        taps.append(TTapItem());
    // Set to the right hand so that a write beyond the 2 * 3 = 6 taps covered would show: another
    // pass would begin with L and turn this 1 into 0.
    taps[6].key = TTapEnums::tkRight;
    pattern.applyHands(taps, 2);
    QList<int> keys;
    for (const TTapItem &tap : qAsConst(taps))
        keys.append(tap.key);
    // The seventh tap lies past the two passes and keeps its hand.
    QCOMPARE(keys, (QList<int>{0, 0, 1, 0, 0, 1, 1}));
}

void TestDruStiPatternList::noteValueNames_data()
{
    QTest::addColumn<int>("noteValue");
    QTest::addColumn<int>("nameStyle");
    QTest::addColumn<QString>("name");

    QTest::newRow("quavers") << 1 << int(TDuration::British) << "Quavers";
    QTest::newRow("eighth notes") << 1 << int(TDuration::American) << "Eighth Notes";
    QTest::newRow("semiquaver triplets") << 4 << int(TDuration::British) << "Semiquaver Triplets";
    QTest::newRow("sixteenth note triplets") << 4 << int(TDuration::American) << "Sixteenth Note Triplets";
    // Values just outside the named range, 0 below and 5 above, give an empty name in either
    // style.
    QTest::newRow("0") << 0 << int(TDuration::British) << "";
    QTest::newRow("5") << 5 << int(TDuration::American) << "";
}

namespace {

// The installed provider takes no arguments, so each row passes its style through this variable.
// It must be set before a name is asked for.
int g_nameStyle = TDuration::British;

TNamingPreferences preferencesWithStyle()
{
    TNamingPreferences preferences;
    preferences.durationNameStyle = g_nameStyle;
    return preferences;
}

} // namespace

void TestDruStiPatternList::noteValueNames()
{
    QFETCH(int, noteValue);
    QFETCH(int, nameStyle);
    QFETCH(QString, name);
    g_nameStyle = nameStyle;
    const TNamingPreferences::Provider previous = TNamingPreferences::install(preferencesWithStyle);
    const QString shown = TDruStiPattern::noteValueNameOf(noteValue);
    // The earlier provider is put back before the comparison, because a failing QCOMPARE returns
    // at once and would leave this test's provider installed for later tests.
    TNamingPreferences::install(previous);
    QCOMPARE(shown, name);
}

KORVEL_TEST_GUILESS_MAIN(TestDruStiPatternList)
#include "tst_drustipatternlist.moc"
