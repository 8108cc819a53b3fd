/*
 * Compares the built-in chords with a table of formulas. The catalogue is loaded once, and the
 * tests then read that shared instance. Helpers turn a formula such as "1 b3 5" into note names
 * and semitones, so the expected notes and pitch classes are worked out without the loader. Other
 * tests query the tables directly and hold the loaded chords against the rows. A test that gives a
 * shared chord contexts has to clear them again.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "support/queryrows.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/musicconstants.h"
#include "theory/notes/musicstring.h"

#include <QPair>
#include <QSet>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>

namespace {

// Semitones above the tonic, indexed by scale degree minus one.
constexpr int kMajorScale[7] = {0, 2, 4, 5, 7, 9, 11};
// The raised seventh, 11, makes the major chord on the fifth degree belong to the minor key: 7, 11
// and 2 are all in the scale.
constexpr int kHarmonicMinorScale[7] = {0, 2, 3, 5, 7, 8, 11};

// One chord tone of a formula ("1", "b3", "#11"): its note name over C and
// its distance from C in semitones.
struct FormulaTone
{
    TNoteName name;
    // Not reduced to one octave: a 9 is 14 semitones, not 2.
    int semitones;
};

// Reads the signs, then the number, and derives both values from them. "#11" has accidental 1 and
// letter 3, which gives 5 + 1 + 12 = 18 semitones. "bb7" has accidental -2 and letter 6, which
// gives 11 - 2 = 9.
FormulaTone formulaTone(QString element)
{
    int accidental = 0;
    // A loop, because signs can repeat, as in "bb7".
    while (element.startsWith(QLatin1Char('b')) || element.startsWith(QLatin1Char('#'))) {
        accidental += element.startsWith(QLatin1Char('b')) ? -1 : 1;
        element.remove(0, 1);
    }
    // The number has to be 1 or more: 0, which toInt also returns for text that is no number,
    // would make letter -1 and index outside the scale.
    const int number = element.toInt();
    const int letter = (number - 1) % Music::LettersPerOctave;
    // Each letter spans five note names, with the natural at offset 2, so two flats reach offset 0
    // and two sharps offset 4.
    return {TNoteName(letter * 5 + 2 + accidental),
            kMajorScale[letter] + accidental
                + Music::SemitonesPerOctave * ((number - 1) / Music::LettersPerOctave)};
}

QList<FormulaTone> formulaTones(const QString &formula)
{
    QList<FormulaTone> tones;
    for (const QString &element : formula.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        tones.append(formulaTone(element));
    return tones;
}

// Drops the octave, so that chords compare whatever their voicing. "1 3 5 b7 9" gives 0, 4, 7, 10
// and 2, the ninth having come down from 14.
QSet<int> pitchClassesOf(const QList<FormulaTone> &tones)
{
    QSet<int> classes;
    for (const FormulaTone &tone : tones)
        classes.insert(tone.semitones % Music::SemitonesPerOctave);
    return classes;
}

// Parses the string and keeps the pitched notes in their order, so rests do not upset a comparison
// by position.
QList<TMidiPlayNote> soundingNotes(const QString &musicString)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, musicString, false);
    QList<TMidiPlayNote> sounding;
    for (const TMidiPlayNote &note : notes) {
        if (note.isPitched())
            sounding.append(note);
    }
    return sounding;
}

// Every built-in chord: its formula over C in root position, the order its
// notes sound in (inversions start above the root), and its place on the
// jazz palette.
struct SeedChord
{
    int number;
    const char *formula;
    // Null when the notes sound in the formula's order. The inversion "3 5 8" writes its root as
    // 8, an octave up.
    const char *order;
    // 0 keeps a chord off the jazz palette, as the inversions in the table are.
    int jazzTonality;
    int jazzExtension;
};

// Numbers may have gaps but must not repeat, since they name the test rows and serve as the key
// for lookups. A chord added to the seed database needs a row here, or everySeedChordIsInTheTable
// fails.
const SeedChord kSeedChords[] = {
    {1, "1 3 5 b7 9 13", nullptr, 1, 3},
    {2, "1 3 5 b7 b9 13", nullptr, 1, 16},
    {3, "1 3 5 b7 9", nullptr, 1, 2},
    {4, "1 3 #5", nullptr, 4, 0},
    {5, "1 3 5 7", nullptr, 1, 5},
    {6, "1 3 #5 b7 #11", nullptr, 1, 17},
    {7, "1 b3 b5", nullptr, 3, 0},
    {8, "1 b3 b5 bb7", nullptr, 3, 1},
    {9, "1 b3 5 6", nullptr, 2, 8},
    {10, "1 3 5 6", nullptr, 1, 8},
    {11, "1 3 5 b7", nullptr, 1, 1},
    {12, "1 3 5 b7 b9", nullptr, 1, 9},
    {13, "1 3 5 b7 #9", nullptr, 1, 10},
    {14, "1 b3 5 b7", nullptr, 2, 1},
    {15, "1 3 5 9", nullptr, 1, 15},
    {16, "1 3 5", "3 5 8", 0, 0},
    {17, "1 3 5", nullptr, 1, 0},
    {18, "1 3 5", "5 8 10", 0, 0},
    {19, "1 4 5", nullptr, 5, 0},
    {20, "1 3 5 7 9", nullptr, 1, 6},
    {21, "1 3 #5 7", nullptr, 1, 18},
    {22, "1 b3 5 b7 9", nullptr, 2, 2},
    {23, "1 b3 5", "b3 5 8", 0, 0},
    {24, "1 3 #5 b7", nullptr, 1, 11},
    {25, "1 3 5 7 #11", nullptr, 1, 7},
    {26, "1 b3 5", nullptr, 2, 0},
    {27, "1 b3 5", "5 8 b10", 0, 0},
    {28, "1 b3 b5 b7", nullptr, 2, 4},
    {29, "1 3 #5 b7 #9", nullptr, 1, 12},
    {30, "1 3 5 b7 #11", nullptr, 1, 14},
    {31, "1 b3 5 b7 9 11", nullptr, 2, 19},
    {32, "1 b3 5 7", nullptr, 2, 5},
    {33, "1 b3 5 7 9", nullptr, 2, 6},
    {34, "1 b3 b5 b7 9", nullptr, 2, 13},
    {35, "1 4 5 b7", nullptr, 5, 1},
    {36, "1 3 5 b7", "3 5 b7 8", 0, 0},
    {37, "1 3 5 b7", "5 b7 8 10", 0, 0},
    {38, "1 3 5 b7", "b7 8 10 12", 0, 0},
    {39, "1 3 5 6 9", nullptr, 1, 20},
    {40, "1 3 5 b7 b9 #11", nullptr, 1, 21},
    {41, "1 4 5 b7 b9", nullptr, 5, 9},
    {46, "1 3 5 b7 b9 b13", nullptr, 1, 23},
    {50, "1 4 5 b7 9 13", nullptr, 5, 3},
    {52, "1 3 5 7 9 #11", nullptr, 1, 25},
    {54, "1 3 5 b7 9 #11", nullptr, 1, 26},
    {55, "1 2 3 5", nullptr, 1, 27},
    {56, "1 5 b7 9 11", nullptr, 1, 19},
};

} // namespace

// The built-in chords of the seed database, read by the catalogue's loader:
// right notes and voicings, numbers that other areas name, and the loader's
// and the save's handling of rows.
class TestChordCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void seedChordIsMusicallyRight_data();
    void seedChordIsMusicallyRight();
    void everySeedChordIsInTheTable();
    void jazzPairsNameOneChord();
    void jazzPalettePairsAndNumbersExist();
    void loadKeepsLinksAndSortsByName();
    void defaultsAndLevelsUseStandardContexts();
    void everySeedChordStartsInItsLinkedDefaults();
    void contextsByNumbers_data();
    void contextsByNumbers();

private:
    SeedDatabase m_seed;
};

void TestChordCatalogue::initTestCase()
{
    QVERIFY2(m_seed.isValid(), qPrintable(m_seed.errorText()));
    TTaskResult result;
    QVERIFY2(TChordCatalogue::instance()->load(result, m_seed.database()),
             qPrintable(result.fullText()));
}

void TestChordCatalogue::seedChordIsMusicallyRight_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("order");
    QTest::addColumn<int>("jazzTonality");
    QTest::addColumn<int>("jazzExtension");
    for (const SeedChord &chord : kSeedChords) {
        // The formula also stands in as the order wherever the table has none.
        const QString formula = QString::fromLatin1(chord.formula);
        QTest::addRow("chord %d", chord.number)
            << chord.number << formula
            << (chord.order ? QString::fromLatin1(chord.order) : formula) << chord.jazzTonality
            << chord.jazzExtension;
    }
}

void TestChordCatalogue::seedChordIsMusicallyRight()
{
    QFETCH(int, number);
    QFETCH(QString, formula);
    QFETCH(QString, order);
    QFETCH(int, jazzTonality);
    QFETCH(int, jazzExtension);
    // Everything below reads through this pointer, so a chord missing from the database has to
    // fail at the check that follows.
    const TChord *chord = TChordCatalogue::instance()->chords.findChord(number);
    QVERIFY(chord);
    QCOMPARE(chord->JAZZ_TONALITY, jazzTonality);
    QCOMPARE(chord->JAZZ_EXTENSION, jazzExtension);
    QCOMPARE(chord->check(m_seed.database()), QString());

    // Written from middle C (or the inversion's bass above it), ascending,
    // spelled as the formula spells it over C.
    const QList<FormulaTone> expected = formulaTones(order);
    const QList<TMidiPlayNote> notes = soundingNotes(chord->NOTES_MP);
    // Equal sizes are established first, because the loop uses one index for both lists.
    QCOMPARE(notes.size(), expected.size());
    const int middleC = 60;
    for (int i = 0; i < notes.size(); ++i) {
        // The name catches a wrong spelling that the number cannot: F sharp and G flat are both
        // 66.
        QCOMPARE(notes.at(i).noteName, expected.at(i).name);
        // For the order "3 5 8" the numbers are 64, 67 and 72.
        QCOMPARE(notes.at(i).noteNum, middleC + expected.at(i).semitones);
    }

    // Every enabled voicing sounds chord tones only, with the root, the
    // third (or the suspension) and the seventh when the chord has one.
    const QList<FormulaTone> tones = formulaTones(formula);
    const QSet<int> chordClasses = pitchClassesOf(tones);
    // The root, class 0, is needed in every chord.
    QSet<int> required{0};
    // The formula is split into whole elements before the search, so "3" is not found inside "b3"
    // or "13". "1 b3 b5 bb7" requires 0, 3 and 9. Fifths, sixths and extensions are not required,
    // so a voicing may leave them out.
    for (const char *element : {"3", "b3", "4", "b7", "7", "bb7"}) {
        const FormulaTone tone = formulaTone(QString::fromLatin1(element));
        if (formula.split(QLatin1Char(' ')).contains(QLatin1String(element)))
            required.insert(tone.semitones % Music::SemitonesPerOctave);
    }
    int enabled = 0;
    for (const TChordVoicing *voicing : chord->voicings) {
        if (!voicing->ENABLED)
            continue;
        ++enabled;
        QSet<int> sounding;
        // The parts are joined before parsing, so that an octave shift in the lower part still
        // holds where the upper one begins.
        for (const TMidiPlayNote &note : soundingNotes(voicing->NOTES_MP_B + voicing->NOTES_MP_T))
            sounding.insert(note.noteNum % Music::SemitonesPerOctave);
        // Contains with a set asks for a subset. The two checks together place the sounding
        // classes between the required ones and those of the whole chord.
        QVERIFY2(chordClasses.contains(sounding), qPrintable(voicing->VOICING_NAME));
        QVERIFY2(sounding.contains(required), qPrintable(voicing->VOICING_NAME));
    }
    QVERIFY(enabled > 0);
    // Triads and sevenths in root position: close position and every inversion.
    const bool closeChord = order == formula && tones.size() <= 4
        && !formula.contains(QLatin1Char('2')) && !formula.contains(QLatin1Char('6'))
        && !formula.contains(QLatin1Char('9'));
    // One voicing for each possible bass note: "1 3 5" needs 3 enabled voicings and "1 3 5 b7"
    // needs 4. The digit tests above leave out the small chords with an added second, sixth or
    // ninth.
    if (closeChord)
        QCOMPARE(enabled, tones.size());
}

void TestChordCatalogue::everySeedChordIsInTheTable()
{
    const TChordList &chords = TChordCatalogue::instance()->chords;
    // A floor on the count, since the loop below would pass on an empty catalogue.
    QVERIFY(chords.count() >= 45);
    QSet<int> tabled;
    for (const SeedChord &chord : kSeedChords)
        tabled.insert(chord.number);
    for (const TChord *chord : chords)
        QVERIFY2(tabled.contains(chord->CHORD_NUM), qPrintable(chord->name));
}

void TestChordCatalogue::jazzPairsNameOneChord()
{
    QSet<QPair<int, int>> pairs;
    const QHash<int, QString> &extensions = TChordCatalogue::instance()->jazzExtensions;
    for (const TChord *chord : TChordCatalogue::instance()->chords) {
        // Chords off the palette must have no group either, and they are left out of the pair
        // check, where their shared 0,0 would clash.
        if (chord->JAZZ_TONALITY == 0) {
            QCOMPARE(chord->JAZZ_UI_GROUP, 0);
            continue;
        }
        QVERIFY(chord->JAZZ_TONALITY <= 5);
        QVERIFY(extensions.contains(chord->JAZZ_EXTENSION));
        // A pair is how findJazzChord looks a chord up, so two chords with the same pair would
        // make its answer ambiguous.
        QVERIFY2(!pairs.contains({chord->JAZZ_TONALITY, chord->JAZZ_EXTENSION}),
                 qPrintable(chord->name));
        pairs.insert({chord->JAZZ_TONALITY, chord->JAZZ_EXTENSION});
        QVERIFY(chord->JAZZ_UI_GROUP >= 1 && chord->JAZZ_UI_GROUP <= 4);
        QVERIFY(chord->hasSymbols());
    }
    const QList<QPair<int, QString>> texts = {
        {1, "7"}, {2, "9"}, {3, "13"}, {4, "7(b5)"}, {5, "Maj7"}, {6, "Maj9"},
        {7, "Maj7(#11)"}, {8, "6"}, {9, "7(b9)"}, {10, "7(#9)"}, {11, "7(#5)"},
        {12, "7alt"}, {13, "9(b5)"}, {14, "7(#11)"}};
    // value returns an empty string for a missing key too. That key 0 exists follows from the
    // contains check above, which the plain triads with extension 0 go through.
    QCOMPARE(extensions.value(0), QString());
    for (const auto &text : texts)
        QCOMPARE(extensions.value(text.first), text.second);
}

void TestChordCatalogue::jazzPalettePairsAndNumbersExist()
{
    const TChordList &chords = TChordCatalogue::instance()->chords;
    // Each pair is a tonality and an extension, in the order findJazzChord takes them.
    const QList<QPair<int, int>> pairs = {
        {1, 0}, {1, 8}, {2, 0}, {2, 8}, {1, 1}, {1, 3}, {3, 0}, {2, 4}, {1, 5},
        {1, 7}, {2, 1}, {2, 5}, {1, 9}, {1, 12}, {3, 1}, {2, 13}, {1, 6}, {5, 0},
        {2, 2}, {2, 6}, {1, 10}, {1, 14}, {4, 0}, {1, 11}, {5, 1}};
    for (const auto &pair : pairs)
        QVERIFY2(chords.findJazzChord(pair.first, pair.second),
                 qPrintable(QStringLiteral("%1,%2").arg(pair.first).arg(pair.second)));
    for (const int number : {2, 3, 6, 15, 21, 31, 39, 40, 41, 46, 50, 52, 54, 55})
        QVERIFY2(chords.findChord(number), qPrintable(QString::number(number)));
    // The major triad is the palette's plain major chord.
    QCOMPARE(chords.findJazzChord(1, 0)->CHORD_NUM, 17);

    // The alteration groups give the answer choices other extensions.
    int sameGroup = 0;
    int otherGroup = 0;
    // The plain dominant seventh, "1 3 5 b7", is the chord the others are sorted against.
    const TChord *dominant = chords.findChord(11);
    for (const TChord *chord : chords) {
        // Leaving out the dominant itself matters: it shares its own group and would make
        // sameGroup positive with no other chord there.
        if (chord->JAZZ_TONALITY != dominant->JAZZ_TONALITY || chord == dominant)
            continue;
        if (chord->JAZZ_TONALITY_ALTER_GROUP == dominant->JAZZ_TONALITY_ALTER_GROUP)
            ++sameGroup;
        else
            ++otherGroup;
    }
    QVERIFY(sameGroup > 0);
    QVERIFY(otherGroup > 0);
}

void TestChordCatalogue::loadKeepsLinksAndSortsByName()
{
    const TChordCatalogue *catalogue = TChordCatalogue::instance();
    // Starts at 1 because each chord is compared with the one before it. Equal names pass, and
    // case does not count.
    for (int i = 1; i < catalogue->chords.count(); ++i)
        QVERIFY(catalogue->chords.at(i - 1)->name.compare(catalogue->chords.at(i)->name,
                                                          Qt::CaseInsensitive)
                <= 0);
    for (const TChord *chord : catalogue->chords) {
        QCOMPARE(chord->savedLinks.size(), chord->links.size());
        const SeedChord *seedChord = nullptr;
        // Finds the table row by chord number; the formula is read only after the check that a row
        // was found.
        for (const SeedChord &candidate : kSeedChords) {
            if (candidate.number == chord->CHORD_NUM)
                seedChord = &candidate;
        }
        QVERIFY(seedChord);
        // Counted from the root, 4 and 10 are the major third and minor seventh that make a
        // dominant. Of the altered tones, 1 and 3 are the flat and sharp ninth, 6 the flat fifth
        // or sharp eleventh, and 8 the sharp fifth or flat thirteenth.
        const QSet<int> chordClasses =
            pitchClassesOf(formulaTones(QString::fromLatin1(seedChord->formula)));
        // A dominant seventh with an altered fifth or ninth.
        const bool alteredDominant = chordClasses.contains(4) && chordClasses.contains(10)
            && (chordClasses.contains(1) || chordClasses.contains(3) || chordClasses.contains(6)
                || chordClasses.contains(8));
        for (const TChordContextLink &link : chord->links) {
            QVERIFY(catalogue->chordContexts.contains(link.context));
            // A link is standard exactly where the chord is diatonic, or
            // where an altered dominant stands on V.
            const bool major = link.context->TONALITY == 1;
            const int *scale = major ? kMajorScale : kHarmonicMinorScale;
            // Semitones of the chord's root above the tonic: the plain fifth degree gives 7, a
            // lowered second in major 2 - 1 = 1.
            const int root = scale[link.context->degree.scaleDegree - 1]
                + link.context->degree.accidental;
            QSet<int> keyClasses;
            for (int degree = 0; degree < 7; ++degree)
                keyClasses.insert(scale[degree]);
            QSet<int> placed;
            // Moves the chord onto its root within the key. The added octave keeps the sum from
            // going negative when the root is a flattened first degree, -1, because % would then
            // return a negative class.
            for (const int pitchClass : chordClasses)
                placed.insert((pitchClass + root + Music::SemitonesPerOctave)
                              % Music::SemitonesPerOctave);
            const bool onDominant =
                link.context->degree.scaleDegree == 5 && link.context->degree.accidental == 0;
            // A major triad on the second degree of a major key becomes 2, 6 and 9; 6 is outside
            // the scale, so the link must be non-standard. With a flat ninth, a dominant on V
            // becomes 7, 11, 2, 5 and 8. The 8 is foreign to major, yet the link is standard
            // through the second condition.
            QCOMPARE(keyClasses.contains(placed) || (alteredDominant && onDominant),
                     !link.NON_STANDARD);
        }
        // Loading must leave a chord unchanged in its own eyes, or it would seem to need saving.
        QVERIFY(!chord->isDirty());
        if (chord->JAZZ_TONALITY != 0)
            QVERIFY(chord->DEFAULT_CONTEXT_MAJOR > 0 || chord->DEFAULT_CONTEXT_MINOR > 0);
    }
    // Contexts: every degree of major and minor and the chromatic degrees.
    QCOMPARE(catalogue->chordContexts.count(), 12 + 10);
}

// A chord plays by default, and a built-in level plays it, only where it
// stands as a standard chord of the key.
void TestChordCatalogue::defaultsAndLevelsUseStandardContexts()
{
    for (const TChord *chord : TChordCatalogue::instance()->chords) {
        const QString name = chord->untranslatedName;
        for (const int tonality : {1, 2}) {
            const int number =
                tonality == 1 ? chord->DEFAULT_CONTEXT_MAJOR : chord->DEFAULT_CONTEXT_MINOR;
            // 0 means that the chord has no default in this tonality.
            if (number == 0)
                continue;
            const QList<TChordContextLink> links = chord->linksOfTonality(tonality);
            const int at = TChord::indexOfLink(links, number);
            // indexOfLink gives a negative index for a context that is not linked, so this check
            // has to come before the list is read at that index.
            QVERIFY2(at >= 0, qPrintable(name));
            QVERIFY2(!links.at(at).NON_STANDARD, qPrintable(name));
        }
    }

    QSqlQuery query(m_seed.database());
    // Selects the level rows that break the rule. The left join keeps a row whose chord has no
    // such link, with NON_STANDARD null. IS DISTINCT FROM 0 is true for null as well as for 1,
    // where <> 0 would silently drop the null rows.
    QVERIFY(query.exec(QStringLiteral(
        "SELECT L.LEVEL_DEF_NUM, L.CHORD_NUM, L.CHORD_CONTEXT_NUM FROM L_CHORD_CONTEXT L "
        "LEFT JOIN C_CHORD_CONTEXT_L C ON C.CHORD_NUM = L.CHORD_NUM "
        "AND C.CHORD_CONTEXT_NUM = L.CHORD_CONTEXT_NUM "
        "WHERE C.NON_STANDARD IS DISTINCT FROM 0 ORDER BY 1, 2, 3")));
    QCOMPARE(rowsOf(query), QStringList());
    // An empty table would also give no offending rows, so the levels must be shown to hold some.
    QVERIFY(query.exec(QStringLiteral("SELECT COUNT(*) FROM L_CHORD_CONTEXT")));
    QVERIFY(query.next());
    QVERIFY(query.value(0).toInt() > 0);
}

// With no context chosen, a chord starts in its major default, then its
// minor default, each only where the chord is linked to it; the rows are
// read straight from the tables.
void TestChordCatalogue::everySeedChordStartsInItsLinkedDefaults()
{
    // Pairs of chord and context number, gathered up front so that each default can be tested
    // without another query.
    QSet<QPair<int, int>> linked;
    QSqlQuery query(m_seed.database());
    QVERIFY(
        query.exec(QStringLiteral("SELECT CHORD_NUM, CHORD_CONTEXT_NUM FROM C_CHORD_CONTEXT_L")));
    while (query.next())
        linked.insert({query.value(0).toInt(), query.value(1).toInt()});
    QVERIFY(query.exec(QStringLiteral(
        "SELECT CHORD_NUM, DEFAULT_CONTEXT_MAJOR, DEFAULT_CONTEXT_MINOR FROM C_CHORD")));
    const TChordCatalogue *catalogue = TChordCatalogue::instance();
    TChordContext *other = catalogue->chordContexts.findContext(12);
    QVERIFY(other);
    int both = 0;
    int rows = 0;
    while (query.next()) {
        ++rows;
        const int chordNum = query.value(0).toInt();
        QList<int> expected;
        // Column 1 is the major default and column 2 the minor one, which also sets the expected
        // order. A default of 0 has no linked pair and so adds nothing.
        for (const int column : {1, 2}) {
            const int number = query.value(column).toInt();
            if (linked.contains({chordNum, number}))
                expected.append(number);
        }
        // Counts the chords that start in two contexts. The check after the loop needs at least
        // one, or the order of major and minor would never have been tested.
        both += expected.size() == 2 ? 1 : 0;
        TChord *chord = catalogue->chords.findChord(chordNum);
        QVERIFY(chord);
        // Fills in the defaults only because the chord holds no context yet.
        chord->ensureContexts();
        QList<int> numbers;
        QList<int> tonalities;
        for (const TChordContext *context : chord->contexts) {
            numbers.append(context->CHORD_CONTEXT_NUM);
            tonalities.append(context->TONALITY);
        }
        const QByteArray where = chord->untranslatedName.toUtf8();
        // Each built-in chord must have a linked default of its own, so that none depends on the
        // fallback to another link.
        QVERIFY2(!expected.isEmpty(), where.constData());
        QCOMPARE(numbers, expected);
        // Major is 1 and minor 2, so ascending order puts the major context first.
        QVERIFY2(std::is_sorted(tonalities.begin(), tonalities.end()), where.constData());
        // A chosen context stays as it is.
        chord->clearContexts();
        chord->addContext(other);
        chord->ensureContexts();
        QCOMPARE(chord->contexts.count(), 1);
        QCOMPARE(chord->contexts.first(), other);
        // The chord belongs to the shared catalogue; left in place, this context would keep later
        // calls of ensureContexts from choosing the defaults.
        chord->clearContexts();
    }
    // As many rows as loaded chords: the loader has left none out.
    QCOMPARE(rows, catalogue->chords.count());
    QVERIFY(both > 0);
}

void TestChordCatalogue::contextsByNumbers_data()
{
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("order of the numbers")
        << QList<int>({13, 1, 10, 5}) << QList<int>({13, 1, 10, 5});
    // 0, -3 and 999 name no context and are passed over without an error; 7 and 2 keep the order
    // in which they were given.
    QTest::newRow("unknown skipped") << QList<int>({0, 7, -3, 999, 2}) << QList<int>({7, 2});
    // A repeated number gives the same context twice; the list is not reduced to distinct ones.
    QTest::newRow("repeated") << QList<int>({5, 5}) << QList<int>({5, 5});
    QTest::newRow("none") << QList<int>() << QList<int>();
}

void TestChordCatalogue::contextsByNumbers()
{
    QFETCH(QList<int>, numbers);
    QFETCH(QList<int>, expected);
    const TChordCatalogue *catalogue = TChordCatalogue::instance();
    TChordContextList out(false);
    // Context 3 is in none of the expected lists, so its absence afterwards shows that
    // contextsByNumbers empties the list first, even when there are no numbers.
    out.append(catalogue->chordContexts.findContext(3));
    catalogue->contextsByNumbers(numbers, out);
    QList<int> found;
    for (TChordContext *context : out) {
        // The list must refer to the catalogue's own contexts, not to copies of them.
        QVERIFY(catalogue->chordContexts.contains(context));
        found.append(context->CHORD_CONTEXT_NUM);
    }
    QCOMPARE(found, expected);
}

KORVEL_TEST_GUILESS_MAIN(TestChordCatalogue)
#include "tst_chordcatalogue.moc"
