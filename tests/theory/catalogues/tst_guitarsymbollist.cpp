/*
 * Turns the string codes of every guitar shape in the seed into MIDI numbers and compares their
 * pitch classes with those of the chord named. The chord name is split into root and suffix, and
 * the suffix leads to notes on C, taken from a small extra table or from the chord catalogue,
 * which are then moved to the root. The catalogue is loaded once and kept for all tests, while
 * each test loads a symbol list of its own. The other tests cover display names, null columns,
 * order, reloading and a read that fails.
 */
#include "core/base/taskresult.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "support/translationfile.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/guitarsymbollist.h"
#include "theory/musicconstants.h"
#include "theory/notes/musicstring.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <memory>

// The guitar chord shapes: every shape of the seed sounded in standard
// tuning against the chord it names, the display names of barre shapes,
// the order, reloads and a failing read.
class TestGuitarSymbolList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shapeSoundsItsChord_data();
    void shapeSoundsItsChord();
    void displayNames_data();
    void displayNames();
    void nullColumns();
    void orderAndLookUps();
    void failingReadReportsTheError();

private:
    // Shared by the tests that only read. Those that insert a row or drop the table open their own
    // database.
    SeedDatabase m_seed;
};

namespace {

// The open strings in standard tuning as MIDI numbers, high E first as a
// symbol holds them: E4 B3 G3 D3 A2 E2.
constexpr std::array<int, TGuitarSymbol::StringCount> kOpenStrings = {64, 59, 55, 50, 45, 40};
// Kept apart from fret 0, which is an open string and does sound.
constexpr int kSilent = -1;

// The catalogue chord each chord-name suffix stands for.
const QHash<QString, QString> &catalogueChords()
{
    // The values are compared with untranslatedName letter for letter, so they have to be spelt as
    // in the catalogue. A suffix in neither this table nor the extra one fails the shape's test.
    static const QHash<QString, QString> chords = {
        {"", "Major"},       {"m", "Minor"},         {"7", "Dominant 7th"},
        {"maj7", "Major 7th"}, {"m7", "Minor 7th"},  {"sus4", "Suspended 4th"},
        {"6", "Major 6th"},  {"9", "Dominant 9th"},  {"dim", "Diminished"},
        {"aug", "Augmented"}};
    return chords;
}

// Chords the catalogue lacks, as music strings on C.
const QHash<QString, QString> &chordsOutsideCatalogue()
{
    static const QHash<QString, QString> chords = {{"sus2", "CDG"}};
    return chords;
}

// Gives -1 both for a code that is too short and for a character that isn't a digit, which the
// barre check below turns into an error.
int digitAt(const QString &code, int index)
{
    return code.size() > index && code.at(index).isDigit() ? code.at(index).digitValue() : -1;
}

// The MIDI number each string sounds, high E first, or kSilent; empty with
// the reason in problem when a code is not understood. A barre sounds its
// fret on the strings between its own and the far one that have no code.
QList<int> soundShape(const std::array<QString, TGuitarSymbol::StringCount> &codes,
                      QString &problem)
{
    QList<int> sounds;
    std::array<int, TGuitarSymbol::StringCount> barreFret;
    barreFret.fill(kSilent);
    // Barres are worked out in a pass of their own, since one covers strings before or after the
    // string that carries its code. B16 on the first string means fret 1 as far as the sixth:
    // digits count strings from 1, so index 5, and all six entries become 1.
    for (int i = 0; i < TGuitarSymbol::StringCount; ++i) {
        const QString &code = codes.at(i);
        if (!code.startsWith(QLatin1Char('B')))
            continue;
        const int fret = digitAt(code, 1);
        const int farString = digitAt(code, 2) - 1;
        if (fret < 1 || farString < 0 || farString >= TGuitarSymbol::StringCount) {
            problem = QStringLiteral("bad barre ") + code;
            return {};
        }
        // The code may sit at either end of the barre, hence the min and max.
        for (int s = std::min(i, farString); s <= std::max(i, farString); ++s)
            barreFret[s] = fret;
    }
    for (int i = 0; i < TGuitarSymbol::StringCount; ++i) {
        const QString &code = codes.at(i);
        int fret = kSilent;
        if (code == QLatin1String("O"))
            fret = 0;
        else if (code.startsWith(QLatin1Char('P')) && code.size() == 2)
            fret = digitAt(code, 1);
        else if (code.startsWith(QLatin1Char('B')) || (code.isEmpty() && barreFret[i] > 0))
            fret = barreFret[i];
        else if (code != QLatin1String("U")) {
            problem = QStringLiteral("string %1: code \"%2\"").arg(i + 1).arg(code);
            return {};
        }
        // Frets above 4 are refused, and so is a finger or open string below the barre's fret: P1
        // under a barre at fret 2 can't sound. A U beneath a barre is allowed and stays silent.
        if (fret > 4 || (fret != kSilent && barreFret[i] > fret)) {
            problem = QStringLiteral("string %1: fret %2").arg(i + 1).arg(fret);
            return {};
        }
        // For example P3 on the A string, index 4, gives 45 + 3 = 48, a C.
        sounds.append(fret == kSilent ? kSilent : kOpenStrings.at(i) + fret);
    }
    return sounds;
}

// The pitch classes of notes, a music string, set on the root.
QSet<int> pitchClassesOn(int root, const QString &notes)
{
    QList<TMidiPlayNote> parsed;
    parseMusicString(parsed, notes, true);
    QSet<int> classes;
    for (const TMidiPlayNote &note : parsed) {
        if (note.isPitched())
            classes.insert((root + note.pitch().midiNumber()) % Music::SemitonesPerOctave);
    }
    return classes;
}

// Root pitch class and suffix of a chord name such as "F#m7"; root -1 when
// the name starts with no note letter.
int splitChordName(const QString &name, QString &suffix)
{
    // The position of each letter is its pitch class: C 0, D 2, E 4, F 5, G 7, A 9, B 11. The
    // blanks stand for the semitones between, which is why a name starting with a blank is turned
    // away separately below.
    static const QString letters = QStringLiteral("C D EF G A B");
    const int letter = name.isEmpty() ? -1 : letters.indexOf(name.at(0));
    if (letter < 0 || name.at(0) == QLatin1Char(' '))
        return -1;
    int root = letter;
    int length = 1;
    if (name.size() > 1 && name.at(1) == QLatin1Char('#')) {
        ++root;
        ++length;
    } else if (name.size() > 1 && name.at(1) == QLatin1Char('b')) {
        // Adding 11 lowers by a semitone without going negative: Bb is 11 + 11 = 22, which the
        // remainder turns into 10, and Cb becomes 11.
        root += 11;
        ++length;
    }
    // Whatever follows the letter and its accidental: F#m7 gives root 6 and suffix m7. When no
    // root is found, suffix is left as it was.
    suffix = name.mid(length);
    return root % Music::SemitonesPerOctave;
}

// Needs the catalogue loaded by initTestCase. An unknown name gives an empty string, which the
// caller reports as a failure.
QString catalogueNotes(const QString &chordName)
{
    for (const TChord *chord : TChordCatalogue::instance()->chords) {
        if (chord->untranslatedName == chordName)
            return chord->NOTES_MP;
    }
    return QString();
}

} // namespace

void TestGuitarSymbolList::initTestCase()
{
    QVERIFY2(m_seed.isValid(), qPrintable(m_seed.errorText()));
    TTaskResult result;
    QVERIFY2(TChordCatalogue::instance()->load(result, m_seed.database()),
             qPrintable(result.fullText()));
}

void TestGuitarSymbolList::shapeSoundsItsChord_data()
{
    QTest::addColumn<QString>("chord");
    QTest::addColumn<QStringList>("codes");
    // This list ends with the function, so the rows hold copies of the chord name and codes
    // instead of pointers to symbols.
    TGuitarSymbolList symbols;
    TTaskResult result;
    QVERIFY2(symbols.load(result, m_seed.database()), qPrintable(result.fullText()));
    QVERIFY(!symbols.isEmpty());
    for (const TGuitarSymbol *symbol : symbols) {
        QTest::newRow(qPrintable(symbol->displayName))
            << symbol->CHORD
            << QStringList(symbol->strings.cbegin(), symbol->strings.cend());
    }
}

void TestGuitarSymbolList::shapeSoundsItsChord()
{
    QFETCH(QString, chord);
    QFETCH(QStringList, codes);
    QString suffix;
    const int root = splitChordName(chord, suffix);
    QVERIFY2(root >= 0, qPrintable(chord));
    // The extra table is asked first. A suffix it lacks gives an empty string, which sends the
    // search on to the catalogue.
    QString notes = chordsOutsideCatalogue().value(suffix);
    if (notes.isEmpty()) {
        QVERIFY2(catalogueChords().contains(suffix), qPrintable(suffix));
        notes = catalogueNotes(catalogueChords().value(suffix));
        QVERIFY2(!notes.isEmpty(), qPrintable(catalogueChords().value(suffix)));
    }

    std::array<QString, TGuitarSymbol::StringCount> strings;
    // The codes were copied from an array of StringCount entries, so they fit this one exactly.
    std::copy(codes.cbegin(), codes.cend(), strings.begin());
    QString problem;
    const QList<int> sounds = soundShape(strings, problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QSet<int> sounded;
    // One above the highest MIDI number, 127, so the first sounding string replaces it.
    int lowest = 128;
    for (int midi : sounds) {
        if (midi == kSilent)
            continue;
        sounded.insert(midi % Music::SemitonesPerOctave);
        lowest = std::min(lowest, midi);
    }
    // The sets must be equal, so a missing chord note fails as well as a foreign one, while octave
    // doublings make no difference. The lowest sounding string must then be the root, which rules
    // out inversions.
    QCOMPARE(sounded, pitchClassesOn(root, notes));
    QCOMPARE(lowest % Music::SemitonesPerOctave, root);
}

void TestGuitarSymbolList::displayNames_data()
{
    QTest::addColumn<QByteArray>("translation");
    QTest::addColumn<QString>("barreMark");
    QTest::newRow("untranslated") << QByteArray() << " (Barre)";
    QTest::newRow("German") << QByteArray(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TGuitarSymbolData</name>
    <message><source> (Barre)</source><translation> (Barré-Griff)</translation></message>
</context>
</TS>
)") << " (Barré-Griff)";
}

void TestGuitarSymbolList::displayNames()
{
    QFETCH(QByteArray, translation);
    QFETCH(QString, barreMark);
    // Declared outside the condition so that the translation stays installed until the test ends.
    // It has to be in place before the load, after which the display names are read.
    std::unique_ptr<InstalledTranslation> installed;
    if (!translation.isEmpty()) {
        installed = std::make_unique<InstalledTranslation>(translation);
        QVERIFY2(installed->errorText().isEmpty(), qPrintable(installed->errorText()));
    }
    TGuitarSymbolList symbols;
    TTaskResult result;
    QVERIFY2(symbols.load(result, m_seed.database()), qPrintable(result.fullText()));
    int barres = 0;
    for (const TGuitarSymbol *symbol : symbols) {
        barres += symbol->BARRE ? 1 : 0;
        QCOMPARE(symbol->displayName, symbol->BARRE ? symbol->CHORD + barreMark : symbol->CHORD);
    }
    // The seed must hold both kinds of shape, or one half of the comparison above would never be
    // tried.
    QVERIFY(barres > 0);
    QVERIFY(barres < symbols.count());
}

void TestGuitarSymbolList::nullColumns()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // Null text columns must load as empty strings and a null BARRE as false. Only the A string
    // has a code, so P2 is expected at index 4, counted from the high E. The made-up chord name
    // shows that loading doesn't check names.
    QCOMPARE(seed.exec(QStringLiteral(
                 "INSERT INTO C_GUITAR_SYMBOL (GS_NUM, CHORD, E_STRING_HIGH, B_STRING, G_STRING, "
                 "D_STRING, A_STRING, E_STRING_LOW, BARRE) VALUES (1000000, 'Zm', NULL, NULL, "
                 "NULL, NULL, 'P2', NULL, NULL)")),
             QString());
    TGuitarSymbolList symbols;
    TTaskResult result;
    QVERIFY2(symbols.load(result, seed.database()), qPrintable(result.fullText()));
    const TGuitarSymbol *symbol = symbols.findSymbol(1000000);
    QVERIFY(symbol);
    QCOMPARE(symbol->displayName, QStringLiteral("Zm"));
    QVERIFY(!symbol->BARRE);
    const std::array<QString, TGuitarSymbol::StringCount> strings = {"", "", "", "", "P2", ""};
    QCOMPARE(symbol->strings, strings);
}

void TestGuitarSymbolList::orderAndLookUps()
{
    TGuitarSymbolList symbols;
    TTaskResult result;
    QVERIFY2(symbols.load(result, m_seed.database()), qPrintable(result.fullText()));
    const int count = symbols.count();
    for (int i = 1; i < count; ++i) {
        const QString &chord = symbols.at(i)->CHORD;
        // Equal neighbours are allowed, as one chord can have several shapes.
        QVERIFY2(symbols.at(i - 1)->CHORD <= chord, qPrintable(chord));
    }

    // The second load goes into the same list, and the unchanged count shows that it replaces the
    // symbols instead of adding to them.
    QVERIFY2(symbols.load(result, m_seed.database()), qPrintable(result.fullText()));
    QCOMPARE(symbols.count(), count);
    const TGuitarSymbol *last = symbols.last();
    QCOMPARE(symbols.findSymbol(last->GS_NUM), last);
    QVERIFY(!symbols.findSymbol(-1));
}

void TestGuitarSymbolList::failingReadReportsTheError()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TGuitarSymbolList symbols;
    TTaskResult result;
    // This load fills the list first, so finding it empty at the end proves that a failed read
    // also drops the symbols loaded earlier.
    QVERIFY2(symbols.load(result, seed.database()), qPrintable(result.fullText()));
    QCOMPARE(seed.exec(QStringLiteral("DROP TABLE C_GUITAR_SYMBOL")), QString());
    QVERIFY(!symbols.load(result, seed.database()));
    QCOMPARE(result.code(), int(TTaskResult::DatabaseError));
    QVERIFY(symbols.isEmpty());
}

KORVEL_TEST_GUILESS_MAIN(TestGuitarSymbolList)
#include "tst_guitarsymbollist.moc"
