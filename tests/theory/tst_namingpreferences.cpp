/*
 * Checks that the names of notes, pitches, keys and durations follow the installed naming
 * preferences, and what they read as when none are installed. A test row fills one global
 * preferences object, installs a function that returns it, and then calls the name functions,
 * which are not handed any preferences themselves. The installed provider is shared state outside
 * the test object, so it is taken out before each row and put back afterwards. Two tables hold the
 * expected names, and the data functions turn each table entry into one row per language.
 */
#include "support/testregistry.h"
#include "theory/duration.h"
#include "theory/key.h"
#include "theory/namingpreferences.h"
#include "theory/notename.h"

#include <QTest>

namespace {

// The provider takes no arguments, so a test passes its row's values to it through this global. It
// has to be filled before the names are asked for.
TNamingPreferences g_rowPreferences;

TNamingPreferences rowPreferences()
{
    // Returned by value: the caller gets a copy of the global as it stands at the time of the
    // call.
    return g_rowPreferences;
}

// The preferences of a program speaking the language, with German naming
// of B as the settings give it for German.
TNamingPreferences languagePreferences(const QString &language, bool germanNotation)
{
    TNamingPreferences preferences;
    // At most one of the three language flags is set; a language other than en, de or fr leaves
    // all of them false.
    preferences.englishLanguage = language == QLatin1String("en");
    preferences.germanLanguage = language == QLatin1String("de");
    preferences.frenchLanguage = language == QLatin1String("fr");
    // German turns the German naming of B on even when the caller passes false, so B natural reads
    // H there. For the other languages the argument decides.
    preferences.germanNotation = germanNotation || preferences.germanLanguage;
    return preferences;
}

using N = TNoteNameClass;

// The notes of an octave with sharps and flats, the respellings across the
// letters' steps and a few double accidentals, as each language writes them.
struct TNoteRow
{
    TNoteName name;
    // The expected texts are UTF-8 bytes, because the French names hold accented letters; the data
    // functions decode them with fromUtf8.
    const char *english;
    const char *german;
    const char *french;
};

const TNoteRow kNoteRows[] = {
    {N::nnC, "C", "C", "do"},
    {N::nnCsh, "C#", "Cis", "do dièse"},
    {N::nnDfl, "Db", "Des", "ré bémol"},
    {N::nnD, "D", "D", "ré"},
    {N::nnDsh, "D#", "Dis", "ré dièse"},
    {N::nnEfl, "Eb", "Es", "mi bémol"},
    {N::nnE, "E", "E", "mi"},
    {N::nnF, "F", "F", "fa"},
    {N::nnFsh, "F#", "Fis", "fa dièse"},
    {N::nnGfl, "Gb", "Ges", "sol bémol"},
    {N::nnG, "G", "G", "sol"},
    {N::nnGsh, "G#", "Gis", "sol dièse"},
    {N::nnAfl, "Ab", "As", "la bémol"},
    {N::nnA, "A", "A", "la"},
    {N::nnAsh, "A#", "Ais", "la dièse"},
    {N::nnBfl, "Bb", "B", "si bémol"},
    {N::nnB, "B", "H", "si"},
    {N::nnCfl, "Cb", "Ces", "do bémol"},
    {N::nnEsh, "E#", "Eis", "mi dièse"},
    {N::nnFfl, "Fb", "Fes", "fa bémol"},
    {N::nnBsh, "B#", "His", "si dièse"},
    {N::nnFshsh, "F##", "Fisis", "fa double dièse"},
    {N::nnEflfl, "Ebb", "Eses", "mi double bémol"},
    {N::nnAflfl, "Abb", "Ases", "la double bémol"},
    {N::nnBflfl, "Bbb", "Heses", "si double bémol"},
    {N::nnBshsh, "B##", "Hisis", "si double dièse"},
};

// The fifteen major and fifteen minor keys by signed signature, with their
// names written out in the three languages.
struct TKeyRow
{
    TTonalityClass::Type tonality;
    // Positive counts are sharps and negative counts are flats: 2 with tonMajor is D major, -2 is
    // B flat major.
    int accidentals;
    const char *english;
    const char *german;
    const char *french;
};

const TKeyRow kKeyRows[] = {
    {TTonalityClass::tonMajor, 0, "C Major", "C-Dur", "do majeur"},
    {TTonalityClass::tonMajor, 1, "G Major", "G-Dur", "sol majeur"},
    {TTonalityClass::tonMajor, 2, "D Major", "D-Dur", "ré majeur"},
    {TTonalityClass::tonMajor, 3, "A Major", "A-Dur", "la majeur"},
    {TTonalityClass::tonMajor, 4, "E Major", "E-Dur", "mi majeur"},
    {TTonalityClass::tonMajor, 5, "B Major", "H-Dur", "si majeur"},
    {TTonalityClass::tonMajor, 6, "F# Major", "Fis-Dur", "fa dièse majeur"},
    {TTonalityClass::tonMajor, 7, "C# Major", "Cis-Dur", "do dièse majeur"},
    {TTonalityClass::tonMajor, -1, "F Major", "F-Dur", "fa majeur"},
    {TTonalityClass::tonMajor, -2, "Bb Major", "B-Dur", "si bémol majeur"},
    {TTonalityClass::tonMajor, -3, "Eb Major", "Es-Dur", "mi bémol majeur"},
    {TTonalityClass::tonMajor, -4, "Ab Major", "As-Dur", "la bémol majeur"},
    {TTonalityClass::tonMajor, -5, "Db Major", "Des-Dur", "ré bémol majeur"},
    {TTonalityClass::tonMajor, -6, "Gb Major", "Ges-Dur", "sol bémol majeur"},
    {TTonalityClass::tonMajor, -7, "Cb Major", "Ces-Dur", "do bémol majeur"},
    {TTonalityClass::tonMinor, 0, "A Minor", "a-Moll", "la mineur"},
    {TTonalityClass::tonMinor, 1, "E Minor", "e-Moll", "mi mineur"},
    {TTonalityClass::tonMinor, 2, "B Minor", "h-Moll", "si mineur"},
    {TTonalityClass::tonMinor, 3, "F# Minor", "fis-Moll", "fa dièse mineur"},
    {TTonalityClass::tonMinor, 4, "C# Minor", "cis-Moll", "do dièse mineur"},
    {TTonalityClass::tonMinor, 5, "G# Minor", "gis-Moll", "sol dièse mineur"},
    {TTonalityClass::tonMinor, 6, "D# Minor", "dis-Moll", "ré dièse mineur"},
    {TTonalityClass::tonMinor, 7, "A# Minor", "ais-Moll", "la dièse mineur"},
    {TTonalityClass::tonMinor, -1, "D Minor", "d-Moll", "ré mineur"},
    {TTonalityClass::tonMinor, -2, "G Minor", "g-Moll", "sol mineur"},
    {TTonalityClass::tonMinor, -3, "C Minor", "c-Moll", "do mineur"},
    {TTonalityClass::tonMinor, -4, "F Minor", "f-Moll", "fa mineur"},
    {TTonalityClass::tonMinor, -5, "Bb Minor", "b-Moll", "si bémol mineur"},
    {TTonalityClass::tonMinor, -6, "Eb Minor", "es-Moll", "mi bémol mineur"},
    {TTonalityClass::tonMinor, -7, "Ab Minor", "as-Moll", "la bémol mineur"},
};

} // namespace

// Note names and duration names follow the installed naming preferences;
// with none installed they read as with the defaults.
class TestNamingPreferences : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each data row, not just once per test function, so
    // every row starts with no provider installed.
    void init();
    void cleanup();

    void namesFollowThePreferences_data();
    void namesFollowThePreferences();
    void noteNamesInTheLanguage_data();
    void noteNamesInTheLanguage();
    void keyNamesInTheLanguage_data();
    void keyNamesInTheLanguage();

private:
    // The provider that was installed before the row, held from init to cleanup; null if there was
    // none.
    TNamingPreferences::Provider m_settingsProvider = nullptr;
};

void TestNamingPreferences::init()
{
    // install returns the provider it replaces, so this one call both clears the preferences and
    // remembers what to restore.
    m_settingsProvider = TNamingPreferences::install(nullptr);
}

void TestNamingPreferences::cleanup()
{
    // Runs even when a comparison failed and left the test function early, so a failed row does
    // not leave its provider behind.
    TNamingPreferences::install(m_settingsProvider);
}

void TestNamingPreferences::namesFollowThePreferences_data()
{
    // The values streamed into each row below must come in the order and with the types of these
    // columns.
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("german");
    QTest::addColumn<bool>("germanNotation");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("crotchet");
    // The row's values are German on purpose. If they were read, B sharp would not come out as B
    // Sharp, so the expected text shows that a global which is filled but not installed has no
    // effect.
    QTest::newRow("none installed") << false << false << true << true << 1 << "B Sharp"
                                    << "crotchet";
    QTest::newRow("defaults") << true << true << false << false << -1 << "B Sharp"
                              << "crotchet";
    // The name quarter note needs both style 1 and the English flag. The next row keeps style 1
    // but clears the flag, and gets crotchet.
    QTest::newRow("American") << true << true << false << false << 1 << "B Sharp"
                              << "quarter note";
    QTest::newRow("American, not English") << true << false << false << false << 1
                                           << "B Sharp" << "crotchet";
    QTest::newRow("German notation") << true << true << false << true << 0 << "H Sharp"
                                     << "crotchet";
    // The language and the naming of B are separate flags. With only the language set, the letter
    // stays B and takes the German ending, giving Bis; with both set, as languagePreferences does
    // for German, the same note is His.
    QTest::newRow("German language") << true << false << true << false << 0 << "Bis"
                                      << "crotchet";
}

void TestNamingPreferences::namesFollowThePreferences()
{
    QFETCH(bool, installed);
    QFETCH(bool, english);
    QFETCH(bool, german);
    QFETCH(bool, germanNotation);
    QFETCH(int, style);
    QFETCH(QString, note);
    QFETCH(QString, crotchet);
    g_rowPreferences.englishLanguage = english;
    g_rowPreferences.germanLanguage = german;
    g_rowPreferences.germanNotation = germanNotation;
    g_rowPreferences.durationNameStyle = style;
    // A null result proves that init really left no provider installed.
    if (installed)
        QVERIFY(!TNamingPreferences::install(rowPreferences));

    // B sharp shows both German flags at once: the letter may turn from B to H, and the accidental
    // may become an ending. A note on another letter would miss the first change.
    QCOMPARE(noteNameLongText(TNoteNameClass::nnBsh, false), note);
    QCOMPARE(TDuration(4, 0, false).name(TDuration::settingsNameStyle()), crotchet);
}

void TestNamingPreferences::noteNamesInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("germanNotation");
    QTest::addColumn<TNoteName>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pitch");
    for (const TNoteRow &row : kNoteRows) {
        const QString english = QString::fromUtf8(row.english);
        const QString german = QString::fromUtf8(row.german);
        const QString french = QString::fromUtf8(row.french);
        // The tag comes from the row's own spelling, which differs between entries of one
        // language, so a failure names the note and the language.
        QTest::addRow("en %s", row.english)
            << "en" << false << row.name << english << english + QLatin1Char('5');
        QTest::addRow("de %s", row.german)
            << "de" << false << row.name << german << german + QLatin1Char('5');
        // French sets a space before the octave only when the name itself has more than one word:
        // do5, but do dièse 5.
        QTest::addRow("fr %s", row.french)
            << "fr" << false << row.name << french
            << french + QLatin1String(french.contains(QLatin1Char(' ')) ? " 5" : "5");
    }
    // H for B natural in English; German without it keeps one B per step.
    QTest::newRow("en H") << "en" << true << N::nnB << "H" << "H5";
    // With H taken for B natural, the plain letter B is free to mean B flat.
    QTest::newRow("en H flat") << "en" << true << N::nnBfl << "B" << "B5";
    // The German naming of B does not reach the French names: B natural stays si.
    QTest::newRow("fr with H") << "fr" << true << N::nnB << "si" << "si5";
}

// Every note's name in each language's own system, alone and with its octave.
void TestNamingPreferences::noteNamesInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, germanNotation);
    QFETCH(TNoteName, name);
    QFETCH(QString, text);
    QFETCH(QString, pitch);
    g_rowPreferences = languagePreferences(language, germanNotation);
    TNamingPreferences::install(rowPreferences);

    QCOMPARE(noteNameDisplayText(name), text);
    QCOMPARE(TPitch(name, 5).displayText(), pitch);
    // English is left out because its long text differs from the short one: with the natural asked
    // for, C reads C Natural. In German and French both texts are the same.
    if (language != QLatin1String("en"))
        QCOMPARE(noteNameLongText(name, true), text);
}

void TestNamingPreferences::keyNamesInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<TKey>("key");
    QTest::addColumn<QString>("text");
    for (const TKeyRow &row : kKeyRows) {
        // The key is built from its signature, not its tonic, so the test also covers finding the
        // tonic: 3 sharps in minor must lead to F sharp.
        const TKey key = TKey::fromSignedAccidentals(row.accidentals, row.tonality);
        QTest::addRow("en %s", row.english) << "en" << key << QString::fromUtf8(row.english);
        QTest::addRow("de %s", row.german) << "de" << key << QString::fromUtf8(row.german);
        QTest::addRow("fr %s", row.french) << "fr" << key << QString::fromUtf8(row.french);
    }
}

// The thirty keys as a German or French musician writes them: Es-Dur and
// fis-Moll, si bémol majeur and fa dièse mineur; English as before.
void TestNamingPreferences::keyNamesInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(TKey, key);
    QFETCH(QString, text);
    g_rowPreferences = languagePreferences(language, false);
    TNamingPreferences::install(rowPreferences);

    // The key's own name and the name built from its tonic and tonality have to agree, so both are
    // held against the same text.
    QCOMPARE(key.name(), text);
    QCOMPARE(keyNameText(key.tonicNoteName(), key.keyTonality), text);
}

KORVEL_TEST_GUILESS_MAIN(TestNamingPreferences)
#include "tst_namingpreferences.moc"
