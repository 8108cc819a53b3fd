/*
 * Tests the shared scale catalogue against a seed database, from loading to what a save writes
 * back. Two tables written by hand say what each built-in scale should be, and the seed's scales
 * are matched to them by untranslated name, which no language change touches. The catalogue is
 * loaded afresh before each test, so renames, deletions and extra rows do not carry over. Tests
 * that need a scale of the school work on a seed of their own, which replaces the loaded catalogue
 * until the next test. Look-ups are also tried on small lists built by hand.
 */
#include "core/base/numberhelpers.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "support/databasescripts.h"
#include "support/firebirdtestdatabase.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "support/translationfile.h"
#include "theory/catalogues/scalelist.h"
#include "theory/key.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"
#include "theory/tonality.h"

#include <QTest>

#include <algorithm>
#include <iterator>

#include <memory>

using N = TNoteNameClass;
using T = TTonalityClass;

// The scale catalogue: the built-in scales of the seed, loading, the
// interface language, the look-ups and what a save writes back.
class TestScaleList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void seedScales_data();
    void seedScales();
    void seedHoldsEveryExpectedScale();
    void seedMelodicMinorIsScaleThree();
    void seedScalesShowTheirOwnSignature_data();
    void seedScalesShowTheirOwnSignature();
    void freeStartReadsMostEasily();
    void solfegeCountsFromTheScalesTonality_data();
    void solfegeCountsFromTheScalesTonality();
    void loadReadsEveryColumn();
    void failedLoadLeavesTheCatalogueEmpty();
    void languageChangeRenamesBuiltInScalesOnly();
    void builtInSavedInGermanKeepsItsStoredTexts();
    void lookUps();
    void newScaleNumbersAreTheSchools();

private:
    // One instance serves the whole program, which is why init fills it and cleanup empties it
    // around each test.
    TScaleList *catalogue() const { return TScaleList::instance(); }
    // A copy of the seed with a scale of the school, the catalogue loaded
    // from it.
    std::unique_ptr<SeedDatabase> seedWithUserScale();

    std::unique_ptr<SeedDatabase> m_seed;
};

namespace {

struct ExpectedScale
{
    // Must equal the stored English name exactly, since that is how both tables are matched with
    // the catalogue.
    const char *name;
    // Semitones from each note to the next, up to the octave.
    const char *steps;
    T::Type tonality;
    // Counted from 1 on the scale's own notes. For a mode it is the note on which the relative
    // major begins: D Dorian reaches C on its seventh note, hence 7.
    int solfegeBaseDegree;
};

// Every built-in scale as music theory has it.
const ExpectedScale expectedScales[] = {
    {"Major", "2212221", T::tonMajor, 1},
    {"Natural Minor", "2122122", T::tonMinor, 3},
    {"Melodic Minor", "2122221", T::tonMelodicMinor, 3},
    {"Harmonic Minor", "2122131", T::tonHarmonicMinor, 3},
    {"Ionian", "2212221", T::tonMajor, 1},
    {"Dorian", "2122212", T::tonDorian, 7},
    {"Phrygian", "1222122", T::tonPhrygian, 6},
    {"Lydian", "2221221", T::tonLydian, 5},
    {"Mixolydian", "2212212", T::tonMixolydian, 4},
    {"Aeolian", "2122122", T::tonMinor, 3},
    {"Locrian", "1221222", T::tonLocrian, 2},
    {"Major Pentatonic", "22323", T::tonMajorPentatonic, 1},
    // "do" on the relative major's tonic, E flat over C.
    {"Minor Pentatonic", "32232", T::tonMinorPentatonic, 2},
    {"Minor Blues", "321132", T::tonMajor, 1},
    {"Major Blues", "211323", T::tonMajor, 1},
    {"Whole Tone", "222222", T::tonMajor, 1},
    {"Diminished (Whole-Half)", "21212121", T::tonMajor, 1},
    {"Diminished (Half-Whole)", "12121212", T::tonMajor, 1},
    {"Chromatic", "111111111111", T::tonMajor, 1},
    {"Dorian Flat 2", "1222212", T::tonMajor, 1},
    {"Lydian Augmented", "2222121", T::tonMajor, 1},
    {"Lydian Dominant", "2221212", T::tonMajor, 1},
    {"Mixolydian Flat 6", "2212122", T::tonMajor, 1},
    {"Locrian Natural 2", "2121222", T::tonMajor, 1},
    {"Altered", "1212222", T::tonMajor, 1},
    {"Phrygian Dominant", "1312122", T::tonMajor, 1},
    {"Harmonic Major", "2212131", T::tonMajor, 1},
    {"Bebop Dominant", "22122111", T::tonMajor, 1},
    {"Bebop Major", "22121121", T::tonMajor, 1},
    {"Hungarian Minor", "2131131", T::tonHarmonicMinor, 3},
    {"Double Harmonic", "1312131", T::tonMajor, 1},
    {"In", "14214", T::tonMajor, 1},
    {"Hirajoshi", "21414", T::tonMajor, 1},
};

// The key each built-in scale is written under: the tonality of the scale
// it is drawn from (tonNone for one without a signature of its own) and
// the degree of that scale on which it begins.
struct ScaleSignature
{
    const char *name;
    T::Type parent;
    // Lydian Dominant is degree 4 of the melodic minor: begun on C it belongs to G minor and is
    // written under two flats.
    int degree;
};

// Needs a row for each row of expectedScales; the data slot that uses it compares the two sizes.
const ScaleSignature scaleSignatures[] = {
    {"Major", T::tonMajor, 1},
    {"Natural Minor", T::tonMinor, 1},
    {"Melodic Minor", T::tonMelodicMinor, 1},
    {"Harmonic Minor", T::tonHarmonicMinor, 1},
    {"Ionian", T::tonMajor, 1},
    {"Dorian", T::tonMajor, 2},
    {"Phrygian", T::tonMajor, 3},
    {"Lydian", T::tonMajor, 4},
    {"Mixolydian", T::tonMajor, 5},
    {"Aeolian", T::tonMinor, 1},
    {"Locrian", T::tonMajor, 7},
    {"Major Pentatonic", T::tonMajor, 1},
    {"Minor Pentatonic", T::tonMinor, 1},
    {"Minor Blues", T::tonNone, 1},
    {"Major Blues", T::tonNone, 1},
    {"Whole Tone", T::tonNone, 1},
    {"Diminished (Whole-Half)", T::tonNone, 1},
    {"Diminished (Half-Whole)", T::tonNone, 1},
    {"Chromatic", T::tonNone, 1},
    {"Dorian Flat 2", T::tonMelodicMinor, 2},
    {"Lydian Augmented", T::tonMelodicMinor, 3},
    {"Lydian Dominant", T::tonMelodicMinor, 4},
    {"Mixolydian Flat 6", T::tonMelodicMinor, 5},
    {"Locrian Natural 2", T::tonMelodicMinor, 6},
    {"Altered", T::tonMelodicMinor, 7},
    {"Phrygian Dominant", T::tonHarmonicMinor, 5},
    {"Harmonic Major", T::tonNone, 1},
    {"Bebop Dominant", T::tonNone, 1},
    {"Bebop Major", T::tonNone, 1},
    {"Hungarian Minor", T::tonNone, 1},
    {"Double Harmonic", T::tonNone, 1},
    // C D flat F G A flat: the third mode of A flat major.
    {"In", T::tonMajor, 3},
    {"Hirajoshi", T::tonMinor, 1},
};

// The pointer belongs to the catalogue and lasts only until that is loaded again or cleared. An
// unknown name gives null, which the callers check.
const TScale *catalogueScale(const QString &name)
{
    for (const TScale *scale : *TScaleList::instance()) {
        if (scale->untranslatedName == name)
            return scale;
    }
    return nullptr;
}

bool hasDoubleAccidental(const QList<TMidiPlayNote> &notes)
{
    return std::any_of(notes.cbegin(), notes.cend(), [](const TMidiPlayNote &note) {
        // A rest has no name to judge, so it is passed over before its accidental is looked at.
        return note.isPitched() && isDoubleAccidental(note.noteName);
    });
}

// Null means the seed holds a scale the table lacks, which seedScales reports as a failure.
const ExpectedScale *expectedScale(const QString &name)
{
    for (const ExpectedScale &expected : expectedScales) {
        if (name == QLatin1String(expected.name))
            return &expected;
    }
    return nullptr;
}

QList<int> midiNumbers(const QString &musicString)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, musicString, true);
    QList<int> numbers;
    for (const TMidiPlayNote &note : notes)
        numbers.append(note.noteNum);
    return numbers;
}

// Joins the steps into text to match the table: 60, 62, 64, 65 gives "221".
QString stepsOf(const QList<int> &numbers)
{
    QString steps;
    for (int i = 1; i < numbers.size(); ++i)
        steps += QString::number(numbers.at(i) - numbers.at(i - 1));
    return steps;
}

// Translates three names and one description only. The other scales stay English, so the sorted
// catalogue mixes both languages, which the checks of the order rely on.
const char *germanScales = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>c_scale.scale_name</name>
    <message><source>Major</source><translation>Dur</translation></message>
    <message><source>Natural Minor</source><translation>Natürliches Moll</translation></message>
    <message><source>Whole Tone</source><translation>Ganztonleiter</translation></message>
</context>
<context>
    <name>c_scale.scale_desc</name>
    <message><source>Six whole steps to the octave.</source><translation>Sechs Ganztöne bis zur Oktave.</translation></message>
</context>
</TS>
)";

// A scale of the school as a row of the table.
const char *userScaleRow =
    "INSERT INTO C_SCALE (SCALE_NUM, SCALE_NAME, SCALE_NAME_USER, NOTES_MP, SCALE_DESC, "
    "EDITABLE, ENHARMONIC_NOTE_ENTRY, SOLFEGE_BASE_DEGREE, TONALITY) VALUES (1000000, 'Major', "
    "'Our major', 'CDE', 'Six whole steps to the octave.', 0, 1, 4, 9)";

// The list takes over the new scale; the pointer returned is for looking at it or changing its
// flags while the list lives.
TScale *newScale(TScaleList &list, int number, const QString &name)
{
    auto *scale = new TScale;
    scale->SCALE_NUM = number;
    scale->name = name;
    list.append(scale);
    return scale;
}

} // namespace

void TestScaleList::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
}

void TestScaleList::init()
{
    TTaskResult result;
    // Loading before each test also undoes what the last one did to the shared catalogue, such as
    // a rename or a scale of the school.
    QVERIFY2(catalogue()->load(result, m_seed->database()), qPrintable(result.fullText()));
}

void TestScaleList::cleanup()
{
    catalogue()->clear();
}

std::unique_ptr<SeedDatabase> TestScaleList::seedWithUserScale()
{
    auto seed = std::make_unique<SeedDatabase>();
    TTaskResult result;
    // The order matters: the row can be inserted only into a seed that opened, and the load must
    // follow the insert to see it. exec returns the error text, empty on success. A failure at any
    // step gives null.
    if (!seed->isValid() || !seed->exec(QLatin1String(userScaleRow)).isEmpty()
        || !catalogue()->load(result, seed->database()))
        return nullptr;
    return seed;
}

void TestScaleList::seedScales_data()
{
    QTest::addColumn<int>("number");
    // A list of its own, because the data slot runs before init while the shared catalogue is
    // empty.
    TScaleList scales;
    TTaskResult result;
    QVERIFY2(scales.load(result, m_seed->database()), qPrintable(result.fullText()));
    // The rows come from the seed, not from the table, so a built-in scale missing from the table
    // gets a row and fails. The opposite gap is found by seedHoldsEveryExpectedScale.
    for (const TScale *scale : scales)
        QTest::newRow(qPrintable(scale->untranslatedName)) << scale->SCALE_NUM;
}

void TestScaleList::seedScales()
{
    QFETCH(int, number);
    const TScale *scale = catalogue()->findScale(number);
    QVERIFY(scale);
    const ExpectedScale *expected = expectedScale(scale->untranslatedName);
    QVERIFY2(expected, "a built-in scale the table does not know");
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, scale->NOTES_MP, true);
    QVERIFY(notesAscending(notes));
    const QList<int> numbers = midiNumbers(scale->NOTES_MP);
    QCOMPARE(stepsOf(numbers), QString::fromLatin1(expected->steps));
    // Written from middle C, but the melodic minor from the A below.
    QCOMPARE(numbers.first(), number == TScale::MelodicMinorNumber ? 57 : 60);
    QCOMPARE(scale->TONALITY, int(expected->tonality));
    QCOMPARE(scale->SOLFEGE_BASE_DEGREE, expected->solfegeBaseDegree);
    // The built-in scales must themselves pass the check a scale undergoes before it is saved; an
    // empty text means no objection.
    QCOMPARE(scale->check(m_seed->database()), QString());
    QVERIFY(isBuiltInNumber(number));
    QVERIFY(!scale->EDITABLE);
    QVERIFY(!scale->description.isEmpty());
}

void TestScaleList::seedHoldsEveryExpectedScale()
{
    // Missing names are collected first, so one failure shows them all.
    QStringList missing;
    for (const ExpectedScale &expected : expectedScales) {
        const bool found = std::any_of(catalogue()->begin(), catalogue()->end(),
                                       [&expected](const TScale *scale) {
                                           return scale->untranslatedName
                                               == QLatin1String(expected.name);
                                       });
        if (!found)
            missing << QLatin1String(expected.name);
    }
    QCOMPARE(missing, QStringList());
}

void TestScaleList::seedMelodicMinorIsScaleThree()
{
    // The special descent in noteList goes by this number, so the seed must keep the melodic minor
    // under it; another scale stored here would be played down by the wrong notes.
    const TScale *scale = catalogue()->findScale(TScale::MelodicMinorNumber);
    QVERIFY(scale);
    QCOMPARE(scale->untranslatedName, QStringLiteral("Melodic Minor"));
    QList<TMidiPlayNote> notes;
    scale->noteList(notes, TScale::UpAndDown);
    QList<int> numbers;
    for (const TMidiPlayNote &note : notes)
        numbers.append(note.noteNum);
    // Up with raised sixth and seventh, down by the natural minor.
    QCOMPARE(numbers, QList<int>({57, 59, 60, 62, 64, 66, 68, 69, 67, 65, 64, 62, 60, 59, 57}));
}

void TestScaleList::seedScalesShowTheirOwnSignature_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("parent");
    QTest::addColumn<int>("degree");
    QTest::addColumn<int>("signature");

    // Catches a scale added to one table and not to the other.
    QCOMPARE(int(std::size(scaleSignatures)), int(std::size(expectedScales)));
    for (const ScaleSignature &scale : scaleSignatures) {
        // Flats are negative and sharps positive. 33 scales under 15 signatures make 495 rows.
        for (int signature = -7; signature <= 7; ++signature)
            QTest::addRow("%s, %+d", scale.name, signature)
                << QString::fromLatin1(scale.name) << int(scale.parent) << scale.degree << signature;
    }
}

// Every built-in scale begun on the note that makes its key that of each
// of the fifteen signatures (B natural minor under two sharps, E flat
// harmonic minor under six flats, D Dorian under none): the scale is
// shown under that signature, spelt as the key spells its notes, or,
// having no signature of its own, under none; the pitches are the scale's.
void TestScaleList::seedScalesShowTheirOwnSignature()
{
    QFETCH(QString, name);
    QFETCH(int, parent);
    QFETCH(int, degree);
    QFETCH(int, signature);
    const TScale *scale = catalogueScale(name);
    QVERIFY(scale);
    const bool own = parent != T::tonNone;
    // A scale without a signature of its own borrows the major key here, merely to get a start
    // note for each row.
    const TKey parentKey = TKey::fromSignedAccidentals(signature, own ? T::Type(parent) : T::tonMajor);
    // A key's degrees are those of its natural minor: the melodic minor
    // raises the sixth and seventh.
    const int raised = parent == T::tonMelodicMinor && degree >= 6 ? 1 : 0;
    // The altered scale under signature 0 belongs to A minor: its seventh degree is G, raised by 1
    // to G sharp, and the scale starts there.
    const TPitch start(alterNoteName(parentKey.degreeNoteName(degree), raised), 5);

    QList<TMidiPlayNote> notes;
    // False holds the start to its given name. A free start could be renamed, and the scale would
    // then belong to another signature than the row's.
    const TKeySignature placed = scale->placeAt(notes, TScale::Ascending, start, false);
    QCOMPARE(scale->hasOwnSignature(), own);
    QCOMPARE(scale->shownSignature(placed).signedAccidentals(), own ? signature : 0);
    QCOMPARE(notes.first().pitch(), start);
    QList<int> numbers;
    for (const TMidiPlayNote &note : qAsConst(notes))
        numbers << note.noteNum;
    // Placing moves the scale as a whole, so its steps must equal those of the stored text
    // whatever the start.
    QCOMPARE(stepsOf(numbers), stepsOf(midiNumbers(scale->NOTES_MP)));
    for (const TMidiPlayNote &note : qAsConst(notes))
        QCOMPARE(note.noteNum, note.pitch().midiNumber());
    // With no signature of its own, the scale has no key to dictate its spelling.
    if (!own)
        return;
    // The notes the signature holds are written as it writes them.
    const TKey major = TKey::fromSignedAccidentals(signature, T::tonMajor);
    for (const TMidiPlayNote &note : qAsConst(notes)) {
        const int inKey = major.degreeOfPitchClass(note.noteNum);
        // Notes outside the key have no degree and are skipped. In A harmonic minor, G sharp is
        // not in C major, so the signature says nothing about its name.
        if (inKey > 0)
            QCOMPARE(noteNameText(note.noteName, false), noteNameText(major.degreeNoteName(inKey), false));
    }
}

// A random start takes the spelling of its pitch on which the scale reads
// with the fewest accidentals: never a double one where a spelling without
// one exists.
void TestScaleList::freeStartReadsMostEasily()
{
    for (const ScaleSignature &expected : scaleSignatures) {
        const TScale *scale = catalogueScale(QString::fromLatin1(expected.name));
        QVERIFY(scale);
        for (int midi = 60; midi < 72; ++midi) {
            // The free start is tried from both names of the pitch, and each result is compared
            // with both fixed spellings, so the name handed in must not lead to a worse reading.
            for (bool sharps : {true, false}) {
                TPitch start;
                start.setFromMidi(midi, sharps);
                QList<TMidiPlayNote> free;
                // Up and down together, because the two directions can be spelt differently and
                // both count towards the reading.
                scale->placeAt(free, TScale::UpAndDown, start, true);
                // Only the name may change; the pitch must stay the one asked for, octave
                // included.
                QCOMPARE(free.first().noteNum, midi);
                for (bool otherSharps : {true, false}) {
                    TPitch other;
                    other.setFromMidi(midi, otherSharps);
                    QList<TMidiPlayNote> fixed;
                    scale->placeAt(fixed, TScale::UpAndDown, other, false);
                    const QString where = QStringLiteral("%1 on %2, against %3")
                                              .arg(expected.name, noteNameText(free.first().noteName, false),
                                                   noteNameText(other.noteName, false));
                    QVERIFY2(accidentalReadingCost(free) <= accidentalReadingCost(fixed), qPrintable(where));
                    // A double accidental is accepted only if each fixed spelling has one too, as
                    // the loop repeats this for both.
                    QVERIFY2(!hasDoubleAccidental(free) || hasDoubleAccidental(fixed), qPrintable(where));
                }
            }
        }
    }
}

void TestScaleList::solfegeCountsFromTheScalesTonality_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<TNoteName>("first");
    QTest::addColumn<int>("signature");

    // A minor key on its tonic; a scale of a major tonality counts from the
    // major key on its first note, whatever signature it is written under.
    QTest::newRow("B natural minor") << "Natural Minor" << TNoteName(N::nnB) << 2;
    QTest::newRow("E flat harmonic minor") << "Harmonic Minor" << TNoteName(N::nnEfl) << -6;
    QTest::newRow("C Lydian dominant, under two flats") << "Lydian Dominant" << TNoteName(N::nnC) << 0;
    QTest::newRow("D minor blues, under none") << "Minor Blues" << TNoteName(N::nnD) << 2;
}

void TestScaleList::solfegeCountsFromTheScalesTonality()
{
    QFETCH(QString, name);
    QFETCH(TNoteName, first);
    QFETCH(int, signature);
    const TScale *scale = catalogueScale(name);
    QVERIFY(scale);
    // The key comes from the scale's TONALITY and the first note alone. Minor Blues has the major
    // tonality, so on D it counts in D major with two sharps, although the scale is shown under
    // none.
    const TKey key = scale->solfegeKeyOn(first);
    QCOMPARE(int(key.keyTonality), scale->TONALITY);
    QCOMPARE(key.keySignature.signedAccidentals(), signature);
    QCOMPARE(key.tonicNoteName(), first);
}

void TestScaleList::loadReadsEveryColumn()
{
    const auto seed = seedWithUserScale();
    QVERIFY(seed);
    TTaskResult result;
    const TScale *scale = catalogue()->findScale(1000000);
    QVERIFY(scale);
    QCOMPARE(scale->name, QStringLiteral("Major"));
    QCOMPARE(scale->untranslatedName, QStringLiteral("Major"));
    QCOMPARE(scale->userName, QStringLiteral("Our major"));
    QCOMPARE(scale->displayName(), QStringLiteral("Our major"));
    QCOMPARE(scale->NOTES_MP, QStringLiteral("CDE"));
    QCOMPARE(scale->description, QStringLiteral("Six whole steps to the octave."));
    QCOMPARE(scale->untranslatedDescription, scale->description);
    QVERIFY(!scale->EDITABLE);
    QVERIFY(scale->ENHARMONIC_NOTE_ENTRY);
    QCOMPARE(scale->SOLFEGE_BASE_DEGREE, 4);
    QCOMPARE(scale->solfegeDegree().scaleDegree, 4);
    QCOMPARE(scale->TONALITY, int(T::tonMixolydian));
    // A freshly loaded scale carries none of the three flags, so a flag seen later comes from an
    // edit.
    QVERIFY(!scale->modified && !scale->isNew && !scale->deleted);
    // Loading again replaces the catalogue rather than adding to it.
    const int count = catalogue()->count();
    QVERIFY2(catalogue()->load(result, seed->database()), qPrintable(result.fullText()));
    QCOMPARE(catalogue()->count(), count);
}

void TestScaleList::failedLoadLeavesTheCatalogueEmpty()
{
    // Without this the empty catalogue at the end could have been empty from the start and would
    // prove nothing.
    QVERIFY(!catalogue()->isEmpty());
    FirebirdTestDatabase empty;
    QVERIFY2(empty.isValid(), qPrintable(empty.errorText()));
    TTaskResult result;
    // The failed load must not leave the earlier scales in place, where they could pass for those
    // of this database.
    QVERIFY(!catalogue()->load(result, empty.database()));
    QVERIFY(!result.fullText().isEmpty());
    QVERIFY(catalogue()->isEmpty());
}

void TestScaleList::languageChangeRenamesBuiltInScalesOnly()
{
    const auto seed = seedWithUserScale();
    QVERIFY(seed);
    // These pointers are used after both calls to retranslate, so it must rename and reorder the
    // same objects, not replace them.
    TScale *major = catalogue()->findScale(1);
    TScale *wholeTone = catalogue()->findScale(16);
    const TScale *user = catalogue()->findScale(1000000);
    {
        // The translation is in force only while this object lives; the end of the block removes
        // it, and the retranslate that follows brings back the English names.
        InstalledTranslation german(germanScales);
        QVERIFY2(german.errorText().isEmpty(), qPrintable(german.errorText()));
        catalogue()->retranslate();
        QCOMPARE(major->name, QStringLiteral("Dur"));
        QCOMPARE(wholeTone->name, QStringLiteral("Ganztonleiter"));
        QCOMPARE(wholeTone->description, QStringLiteral("Sechs Ganztöne bis zur Oktave."));
        // The school's scale has the same stored name and description as translated built-in
        // texts, yet both stay as they were typed.
        QCOMPARE(user->name, QStringLiteral("Major"));
        QCOMPARE(user->description, QStringLiteral("Six whole steps to the octave."));
        // The order follows the shown names.
        QCOMPARE(catalogue()->at(catalogue()->indexOf(major) - 1)->name,
                 QStringLiteral("Double Harmonic"));
        QVERIFY(catalogue()->indexOf(wholeTone) < catalogue()->indexOf(catalogue()->findScale(33)));
    }
    catalogue()->retranslate();
    QCOMPARE(major->name, QStringLiteral("Major"));
    QCOMPARE(wholeTone->description, QStringLiteral("Six whole steps to the octave."));
    // "Whole Tone" comes last in English, while "Ganztonleiter" stood further up, so the list was
    // sorted again.
    QCOMPARE(catalogue()->indexOf(wholeTone), catalogue()->count() - 1);
}

void TestScaleList::builtInSavedInGermanKeepsItsStoredTexts()
{
    const auto seed = seedWithUserScale();
    QVERIFY(seed);
    InstalledTranslation german(germanScales);
    QVERIFY2(german.errorText().isEmpty(), qPrintable(german.errorText()));
    catalogue()->retranslate();

    // Shown in German, untouched: the stored English stays.
    TScale *wholeTone = catalogue()->findScale(16);
    // Only the flag is set, so that the save has to deal with a scale whose shown name is
    // "Ganztonleiter" and must still store "Whole Tone".
    wholeTone->modified = true;
    // Renamed in the editor: the new name is stored.
    TScale *minor = catalogue()->findScale(2);
    // "Moll" is not the translation of the stored "Natural Minor", so it counts as a new name and
    // is stored as typed.
    minor->name = QStringLiteral("Moll");
    minor->modified = true;
    // The school's scale is written as shown, even where the shown text is
    // what the translation of its stored text would be.
    TScale *user = catalogue()->findScale(1000000);
    user->name = QStringLiteral("Dur");
    user->description = QStringLiteral("Sechs Ganztöne bis zur Oktave.");
    user->modified = true;

    TTaskResult result;
    TSqlQuery query(seed->database());
    QVERIFY2(catalogue()->save(result, query), qPrintable(result.fullText()));
    QCOMPARE(queryRows(seed->database(),
                       QStringLiteral("SELECT SCALE_NUM, SCALE_NAME, SCALE_DESC FROM C_SCALE "
                                      "WHERE SCALE_NUM IN (2, 16, 1000000) ORDER BY SCALE_NUM")),
             QStringList({"2|Moll|The major scale begun on its sixth note: W H W W H W W.",
                          "16|Whole Tone|Six whole steps to the octave.",
                          "1000000|Dur|Sechs Ganztöne bis zur Oktave."}));
    // The columns that were not edited must survive the rewriting of the row with the values it
    // was inserted with.
    QCOMPARE(queryRows(seed->database(),
                       QStringLiteral("SELECT SCALE_NAME_USER, NOTES_MP, EDITABLE, "
                                      "ENHARMONIC_NOTE_ENTRY, SOLFEGE_BASE_DEGREE, TONALITY "
                                      "FROM C_SCALE WHERE SCALE_NUM = 1000000")),
             QStringList({"Our major|CDE|0|1|4|9"}));
}

void TestScaleList::lookUps()
{
    TScaleList list;
    newScale(list, 7, QStringLiteral("lydian"));
    newScale(list, 2, QStringLiteral("Dorian"));
    TScale *deleted = newScale(list, 5, QStringLiteral("LYDIAN"));
    newScale(list, 9, QStringLiteral("Lydian"));
    // Three names differ only in case and their order among themselves is not relied on, so the
    // indexes below are found by number.
    list.sort();
    QCOMPARE(list.first()->SCALE_NUM, 2);
    QCOMPARE(list.findScale(5), deleted);
    QVERIFY(!list.findScale(4));

    const int dorian = list.indexOf(list.findScale(2));
    QCOMPARE(list.duplicateNameIndex(dorian), -1);
    const int lydian = list.indexOf(list.findScale(9));
    // The comparison ignores case. Either of the other two may be returned, so the test asks only
    // for a valid index that is not the scale's own.
    const int other = list.duplicateNameIndex(lydian);
    QVERIFY(other >= 0 && other != lydian);
    deleted->deleted = true;
    list.findScale(7)->deleted = true;
    // Scales marked as deleted no longer hold on to their name, so the last one left has no
    // duplicate. An index past the end also gives -1 rather than reading outside the list.
    QCOMPARE(list.duplicateNameIndex(lydian), -1);
    QCOMPARE(list.duplicateNameIndex(list.count()), -1);

    // The list owned a scale of its own: it goes, and the list borrows the
    // catalogue's scales of the numbers it has, in their order.
    TScaleList chosen;
    newScale(chosen, 1, QStringLiteral("Own"));
    // 999 is dropped, the second 7 is kept, so five numbers give four scales. Since the list no
    // longer owns its items, destroying it leaves the catalogue's scales alone.
    chosen.assignByNumbers({7, 2, 999, 4, 7});
    QVERIFY(!chosen.owns());
    QCOMPARE(chosen.count(), 4);
    QCOMPARE(chosen.at(0), catalogue()->findScale(7));
    QCOMPARE(chosen.at(1), catalogue()->findScale(2));
    QCOMPARE(chosen.at(2), catalogue()->findScale(4));
    QCOMPARE(chosen.at(3), catalogue()->findScale(7));

    // 5 and 9 are not among the chosen, 4 is not in the list.
    QCOMPARE(list.countMissingFrom(chosen), 2);
    QCOMPARE(chosen.countMissingFrom(list), 1);
    QCOMPARE(list.scaleNumbers().size(), 4);
    QCOMPARE(chosen.scaleNumbers(), QList<int>({7, 2, 4, 7}));
}

void TestScaleList::newScaleNumbersAreTheSchools()
{
    TTaskResult result;
    const int first = catalogue()->newScaleNumber(result, m_seed->database());
    // Nothing is saved between the two calls, so a number is used up by asking for it and not by
    // storing a scale.
    const int second = catalogue()->newScaleNumber(result, m_seed->database());
    QVERIFY2(first >= 1000000, qPrintable(result.fullText()));
    QVERIFY(second != first && second >= 1000000);
    FirebirdTestDatabase empty;
    QVERIFY2(empty.isValid(), qPrintable(empty.errorText()));
    // -1 signals failure, with the reason in the result; a caller must test for it before giving
    // the number to a scale.
    QCOMPARE(catalogue()->newScaleNumber(result, empty.database()), -1);
    QVERIFY(!result.fullText().isEmpty());
}

KORVEL_TEST_GUILESS_MAIN(TestScaleList)
#include "tst_scalelist.moc"
