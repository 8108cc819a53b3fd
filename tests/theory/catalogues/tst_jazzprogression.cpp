/*
 * Covers jazz chords from their text form to whole progressions: symbols, loading from the
 * database, comparing and copying. Most tests build their chords from short strings through
 * jazzChord, which looks them up in the catalogue that initTestCase loads, so that load has to
 * come first. The loader test rewrites the progression tables of the seed database and in the end
 * drops one, so a test that needs those tables cannot follow it.
 */
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/jazzcompareresult.h"
#include "theory/catalogues/jazzprogressionlist.h"

#include <QSqlError>
#include <QTest>

namespace {

// "degree accidental chord [slash slashAccidental [duration]]"; chord 0 is none.
TJazzChord *jazzChord(const QString &text)
{
    // Parts left out read as 0 through value(), so "2 0 14" has slash degree 0, which means no
    // slash, and the duration falls back to 4. A duration can only be given after both slash
    // numbers, as in "1 0 17 0 0 2". The caller owns the returned chord.
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    auto *chord = new TJazzChord;
    chord->root = TScaDeg(parts.value(0).toInt(), parts.value(1).toInt());
    chord->chord = TChordCatalogue::instance()->chords.findChord(parts.value(2).toInt());
    chord->slash = TScaDeg(parts.value(3).toInt(), parts.value(4).toInt());
    chord->DURATION = parts.value(5, QStringLiteral("4")).toInt();
    return chord;
}

void fillProgression(TJazzProgression &progression, const QStringList &chords)
{
    progression.chords.clear();
    for (const QString &chord : chords)
        progression.chords.append(jazzChord(chord));
}

// The tallies expected from one chord comparison, in the order the rows below fill them: chords
// and slashes compared, then the errors in root, extension, quality and slash.
struct Counts
{
    int compared, slashCompared, root, extension, quality, slash;
};

} // namespace

// QFETCH and addColumn carry values in a QVariant, which needs the type declared here, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Counts)

// Jazz chord symbols, the progression loader, and comparing chords and
// progressions, over the seed database's chord catalogue.
class TestJazzProgression : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void symbolText();
    void qualityTextOfSeedChords_data();
    void qualityTextOfSeedChords();
    void loadsProgressionRows();
    void chordComparison_data();
    void chordComparison();
    void progressionComparison_data();
    void progressionComparison();
    void copyAndRhythm();

private:
    SeedDatabase m_seed;
};

void TestJazzProgression::initTestCase()
{
    QVERIFY2(m_seed.isValid(), qPrintable(m_seed.errorText()));
    TTaskResult result;
    QVERIFY2(TChordCatalogue::instance()->load(result, m_seed.database()),
             qPrintable(result.fullText()));
}

void TestJazzProgression::symbolText()
{
    const TKey key = TKey::cMajor();
    const QMap<int, QString> noMap;
    std::unique_ptr<TJazzChord> minor(jazzChord(QStringLiteral("2 0 14")));
    // With the last argument false, bars set the quality apart from the root and the slash; with
    // true the same text comes without bars.
    QCOMPARE(minor->symbolText(key, noMap, false), QStringLiteral("D|min!7"));
    QCOMPARE(minor->symbolText(key, noMap, true), QStringLiteral("Dmin!7"));
    minor->slash = TScaDeg(5, 0);
    QCOMPARE(minor->symbolText(key, noMap, false), QStringLiteral("D|min!7|/G"));
    QCOMPARE(minor->symbolText(key, noMap, true), QStringLiteral("Dmin!7/G"));
    // A mapped symbol is shown as it is, without added marks.
    QCOMPARE(minor->symbolText(key, {{14, QStringLiteral("m7")}}, true),
             QStringLiteral("Dm7/G"));

    // One flat makes the key F major. Degree 4 is then Bb, and degree 3 lowered by one is Ab. The
    // major triad has an empty quality text, which leaves the two bars side by side.
    std::unique_ptr<TJazzChord> major(jazzChord(QStringLiteral("4 0 17 3 -1")));
    QCOMPARE(major->symbolText(TKey(TTonalityClass::tonMajor, 1, false), noMap, false),
             QStringLiteral("Bb||/Ab"));
    // Without a catalogue chord, or with root degree 0 as in the next case, the symbol is empty
    // even if the other parts are set.
    major->chord = nullptr;
    QCOMPARE(major->symbolText(key, noMap, true), QString());
    std::unique_ptr<TJazzChord> rootless(jazzChord(QStringLiteral("0 0 17")));
    QCOMPARE(rootless->symbolText(key, noMap, true), QString());
}

// A row names its chord in one of two ways: by catalogue number when that is above 0, otherwise by
// jazz tonality and extension. The last three rows have 0 for both of these and so go by number.
void TestJazzProgression::qualityTextOfSeedChords_data()
{
    QTest::addColumn<int>("jazzTonality");
    QTest::addColumn<int>("jazzExtension");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("Maj7") << 1 << 5 << 0 << "Maj!7";
    QTest::newRow("min(Maj7)") << 2 << 5 << 0 << "min!(Maj7)";
    QTest::newRow("7alt") << 1 << 12 << 0 << "!7!alt";
    QTest::newRow("7") << 1 << 1 << 0 << "!7";
    QTest::newRow("min7") << 2 << 1 << 0 << "min!7";
    QTest::newRow("min7(b5)") << 2 << 4 << 0 << "min!7(b5)";
    QTest::newRow("dim7") << 3 << 1 << 0 << "dim!7";
    QTest::newRow("aug") << 4 << 0 << 0 << "aug!";
    QTest::newRow("sus4") << 5 << 0 << 0 << "sus4";
    QTest::newRow("7sus") << 5 << 1 << 0 << "!7sus";
    QTest::newRow("6/9") << 0 << 0 << 39 << "Maj!6/9";
    QTest::newRow("major triad") << 0 << 0 << 17 << "";
    QTest::newRow("inversion") << 0 << 0 << 16 << "()";
}

void TestJazzProgression::qualityTextOfSeedChords()
{
    QFETCH(int, jazzTonality);
    QFETCH(int, jazzExtension);
    QFETCH(int, number);
    QFETCH(QString, text);
    const TChordList &chords = TChordCatalogue::instance()->chords;
    TJazzChord chord;
    chord.chord = number > 0 ? chords.findChord(number)
                             : chords.findJazzChord(jazzTonality, jazzExtension);
    QVERIFY(chord.chord);
    QCOMPARE(chord.qualityText({}), text);
}

void TestJazzProgression::loadsProgressionRows()
{
    // In place of the seed's backings.
    QCOMPARE(m_seed.exec("DELETE FROM C_JAZCHOPRO_MIDI_CHORD"), QString());
    QCOMPARE(m_seed.exec("DELETE FROM C_JAZCHOPRO_MIDI"), QString());
    TSqlQuery query(m_seed.database());
    QVERIFY(query.prepare(QStringLiteral("INSERT INTO C_JAZCHOPRO_MIDI (MIDIFILE_NAME, "
                                         "MIDIFILE_BLOB, JAZCHOGROUP, MAJOR) VALUES (?, ?, ?, ?)")));
    // The byte array needs its length of 6, because the data holds a zero byte and would otherwise
    // end after "MThd". The last two values of a row are the group and the major flag.
    const QList<QVariantList> progressions = {
        {QStringLiteral("two five one"), QByteArray("MThd\0\1", 6), 2, 1},
        {QStringLiteral("minor turn"), QByteArray(), 1, 0},
        {QStringLiteral("missing chord"), QByteArray(), 1, 1},
        {QStringLiteral("no chords"), QByteArray(), 3, 1}};
    for (const QVariantList &row : progressions) {
        for (int i = 0; i < row.size(); ++i)
            query.bindValue(i, row.at(i));
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
    }
    const QStringList chordRows = {
        // Rows out of position order, and a name in other letters, still attach.
        "'two five one', 3, 2, 1, 0, 5, 0, 0", "'TWO FIVE ONE', 1, 4, 2, 0, 14, 0, 0",
        "'two five one', 2, 4, 5, 0, 11, 0, 0", "'minor turn', 1, 1, 1, 0, 26, 5, 0",
        "'minor turn', 2, 1, 5, 0, 11, 0, 0", "'missing chord', 1, 4, 1, 0, 999999, 0, 0",
        "'no such progression', 1, 4, 1, 0, 17, 0, 0"};
    for (const QString &row : chordRows)
        QCOMPARE(m_seed.exec("INSERT INTO C_JAZCHOPRO_MIDI_CHORD (MIDIFILE_NAME, CHORD_POSITION, "
                             "DURATION, ROOT, ROOT_ACCIDENTAL, CHORD_NUM, SLASH, "
                             "SLASH_ACCIDENTAL) VALUES ("
                             + row + ")"),
                 QString());

    TJazzProgressionList list;
    TTaskResult result;
    QVERIFY2(loadJazzProgressions(list, result, m_seed.database()), qPrintable(result.fullText()));
    // Four progressions went in, but the one whose chord number is not in the catalogue is left
    // out. The chord row naming an unknown progression adds nothing, and a progression without
    // chords stays.
    QCOMPARE(list.count(), 3);
    QVERIFY(!list.findProgression(QStringLiteral("missing chord")));
    const TJazzProgression *twoFiveOne = list.findProgression(QStringLiteral("Two Five One"));
    QVERIFY(twoFiveOne);
    QCOMPARE(twoFiveOne->midiData, QByteArray("MThd\0\1", 6));
    QCOMPARE(twoFiveOne->JAZCHOGROUP, 2);
    QVERIFY(!twoFiveOne->hasSlash);
    // The rows were inserted with positions 3, 1 and 2, so this text comes out right only if the
    // chords are put in position order. The last chord has the duration 2 of the row inserted
    // first.
    QCOMPARE(twoFiveOne->symbolsText(), QStringLiteral("Dmin!7 G!7 CMaj!7"));
    QCOMPARE(twoFiveOne->chords.at(2)->DURATION, 2);
    const TJazzProgression *minorTurn = list.findProgression(QStringLiteral("minor turn"));
    // Loaded progressions stand in the key without accidentals.
    QCOMPARE(minorTurn->key, TKey::aMinor());
    QVERIFY(minorTurn->hasSlash);
    QVERIFY(minorTurn->hasChord(26));
    QVERIFY(list.findProgression(QStringLiteral("no chords"))->chords.isEmpty());
    QCOMPARE(minorTurn->chordSymbolText(minorTurn->chords.first()), QStringLiteral("A|min!|/E"));
    // The length counts the form with bars, 9 characters here, against 6 for a symbol such as
    // "Dmin!7".
    QCOMPARE(list.maxSymbolLength(), QStringLiteral("A|min!|/E").size());

    // A failing statement reports the database error and keeps what was read.
    QCOMPARE(m_seed.exec(QStringLiteral("DROP TABLE C_JAZCHOPRO_MIDI_CHORD")), QString());
    // The progressions are read before the chords, so dropping the chord table fails the load
    // halfway.
    QVERIFY(!loadJazzProgressions(list, result, m_seed.database()));
    QCOMPARE(result.code(), int(TTaskResult::DatabaseError));
    // This time "missing chord" is still there, since no chord row was read that could remove it.
    // Four rather than seven also shows that a new load does not add to the three held before.
    QCOMPARE(list.count(), 4);
}

// The match and the tallies are separate results. Chords that differ only in duration do not
// match, yet no error is counted. A slash counts as compared when at least one side has one, and a
// missing chord costs both quality and extension. Roots count as equal by sound when byPitch is
// set, otherwise by degree and accidental.
void TestJazzProgression::chordComparison_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("byPitch");
    QTest::addColumn<bool>("match");
    QTest::addColumn<Counts>("counts");
    QTest::newRow("equal") << "2 0 14" << "2 0 14" << true << true << Counts{1, 0, 0, 0, 0, 0};
    QTest::newRow("durations differ") << "1 0 17 0 0 4" << "1 0 17 0 0 2" << true << false
                                      << Counts{1, 0, 0, 0, 0, 0};
    QTest::newRow("F# and Gb by pitch") << "4 1 17" << "5 -1 17" << true << true
                                        << Counts{1, 0, 0, 0, 0, 0};
    QTest::newRow("F# and Gb by degree") << "4 1 17" << "5 -1 17" << false << false
                                         << Counts{1, 0, 1, 0, 0, 0};
    QTest::newRow("slash against none") << "1 0 17" << "1 0 17 3 0" << true << false
                                        << Counts{1, 1, 0, 0, 0, 1};
    QTest::newRow("equal slashes") << "1 0 17 3 0" << "1 0 17 3 0" << true << true
                                   << Counts{1, 1, 0, 0, 0, 0};
    QTest::newRow("no chord") << "1 0 0" << "1 0 17" << true << false
                              << Counts{1, 0, 0, 1, 1, 0};
    QTest::newRow("quality differs") << "1 0 11" << "1 0 14" << true << false
                                     << Counts{1, 0, 0, 0, 1, 0};
    QTest::newRow("extension differs") << "5 0 11" << "5 0 3" << true << false
                                       << Counts{1, 0, 0, 1, 0, 0};
    QTest::newRow("everything differs") << "5 0 11 1 0" << "2 0 22 0 0 2" << true << false
                                        << Counts{1, 1, 1, 1, 1, 1};
}

void TestJazzProgression::chordComparison()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, byPitch);
    QFETCH(bool, match);
    QFETCH(Counts, counts);
    std::unique_ptr<TJazzChord> a(jazzChord(first));
    std::unique_ptr<TJazzChord> b(jazzChord(second));
    TJazzCompareResult r;
    r.byPitch = byPitch;
    QCOMPARE(compareJazzChords(*a, *b, r), match);
    QCOMPARE(r.chordsCompared, counts.compared);
    QCOMPARE(r.slashChordsCompared, counts.slashCompared);
    QCOMPARE(r.rootErrors, counts.root);
    QCOMPARE(r.extensionErrors, counts.extension);
    QCOMPARE(r.qualityErrors, counts.quality);
    QCOMPARE(r.slashErrors, counts.slash);
    // Each chord is worth 5 points and a compared slash 2 more; an extension error costs 1, the
    // other errors 2 each. In the row where everything differs the maximum is 5 + 2 = 7 and the
    // loss is 2 * 3 + 1 = 7, so nothing is left.
    QCOMPARE(r.maxScore(), 5 * counts.compared + 2 * counts.slashCompared);
    QCOMPARE(r.lostScore(), 2 * (counts.root + counts.quality + counts.slash) + counts.extension);
}

// A difference in mode, group, slash setting or length ends the comparison before any chord is
// looked at, so 0 chords are compared and the marks stay as they were. Otherwise all chords are
// compared, even after a wrong one.
void TestJazzProgression::progressionComparison_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("skipFirst");
    QTest::addColumn<bool>("match");
    QTest::addColumn<int>("compared");
    QTest::addColumn<QList<bool>>("wrong");
    const QList<bool> unmarked{true, true, true};
    QTest::newRow("same") << "" << false << true << 3 << QList<bool>{false, false, false};
    QTest::newRow("mode") << "mode" << false << false << 0 << unmarked;
    QTest::newRow("group") << "group" << false << false << 0 << unmarked;
    QTest::newRow("slash setting") << "slash" << false << false << 0 << unmarked;
    QTest::newRow("length") << "length" << false << false << 0 << unmarked;
    QTest::newRow("last chord") << "last" << false << false << 3
                                << QList<bool>{false, false, true};
    QTest::newRow("first chord") << "first" << false << false << 3
                                 << QList<bool>{true, false, false};
    // The skipped chord keeps the mark it had before, which is why the first entry is true
    // although the progressions match; the other two are compared and cleared.
    QTest::newRow("first chord skipped") << "first" << true << true << 2
                                         << QList<bool>{true, false, false};
}

void TestJazzProgression::progressionComparison()
{
    QFETCH(QString, change);
    QFETCH(bool, skipFirst);
    QFETCH(bool, match);
    QFETCH(int, compared);
    QFETCH(QList<bool>, wrong);
    const QStringList chords = {"2 0 14", "5 0 11", "1 0 5 0 0 2"};
    TJazzProgression answer;
    fillProgression(answer, chords);
    // All marks start as true, so a chord that was compared and found right, now false, can be
    // told from one that was never touched.
    for (TJazzChord *chord : answer.chords)
        chord->wrong = true;
    TJazzProgression expected;
    fillProgression(expected, chords);
    if (change == QLatin1String("mode"))
        expected.key = TKey::aMinor();
    else if (change == QLatin1String("group"))
        expected.JAZCHOGROUP = 4;
    else if (change == QLatin1String("slash"))
        expected.hasSlash = true;
    else if (change == QLatin1String("length"))
        expected.chords.append(jazzChord(QStringLiteral("1 0 17")));
    else if (change == QLatin1String("last"))
        expected.chords.at(2)->root = TScaDeg(6, 0);
    else if (change == QLatin1String("first"))
        expected.chords.at(0)->chord = TChordCatalogue::instance()->chords.findChord(11);
    // The answer is moved to another major key than the expected progression. The chords are held
    // as scale degrees, so the "same" row still has to match, and the result takes over the key of
    // the answer.
    answer.key = TKey(TTonalityClass::tonMajor, 2, true);
    TJazzCompareResult r;
    r.skipFirst = skipFirst;
    QCOMPARE(compareJazzProgressions(answer, expected, r), match);
    QCOMPARE(r.key, answer.key);
    QCOMPARE(r.chordsCompared, compared);
    QList<bool> marks;
    for (const TJazzChord *chord : answer.chords)
        marks.append(chord->wrong);
    QCOMPARE(marks, wrong);
}

void TestJazzProgression::copyAndRhythm()
{
    TJazzProgression source;
    source.name = QStringLiteral("blues");
    source.midiData = QByteArray("MThd");
    source.JAZCHOGROUP = 5;
    source.key = TKey(TTonalityClass::tonMajor, 2, false);
    fillProgression(source, {"1 0 11 0 0 5", "4 0 11 0 0 1", "5 0 11 0 0 4", "1 0 11 0 0 4"});
    source.chords.at(1)->changed = true;

    TJazzProgression rhythm;
    // The first flag copies the rhythm alone: key and durations come over, while chords are left
    // empty for an answer to fill. With the second flag false the name, the MIDI data and the
    // changed marks stay behind.
    rhythm.copyFrom(source, true, false);
    QVERIFY(rhythm.name.isEmpty());
    QVERIFY(rhythm.midiData.isEmpty());
    QCOMPARE(rhythm.key, source.key);
    QCOMPARE(rhythm.chords.count(), 4);
    QCOMPARE(rhythm.chords.at(0)->DURATION, 5);
    QVERIFY(!rhythm.chords.at(1)->chord);
    QVERIFY(!rhythm.chords.at(1)->changed);
    QVERIFY(!rhythm.isComplete());

    TJazzProgression full;
    full.copyFrom(source, false, true);
    QCOMPARE(full.name, source.name);
    QCOMPARE(full.midiData, source.midiData);
    QCOMPARE(full.symbolsText(), source.symbolsText());
    QVERIFY(full.chords.at(1)->changed);
    // The copy holds chord objects of its own, so altering one progression leaves the other alone.
    QVERIFY(full.chords.at(1) != source.chords.at(1));

    // The chord of a breve fills two bars of 4/4: two semibreves, tied.
    QList<TMidiPlayNote> notes;
    source.rhythmNotes(notes, 60);
    // Four chords give five notes, because duration 5, the breve, is split in two. Only the first
    // half is tied, to the one after it; the other chords give one untied note each.
    QCOMPARE(notes.size(), 5);
    QList<int> durations;
    QList<bool> ties;
    for (const TMidiPlayNote &note : notes) {
        QCOMPARE(note.noteNum, 60);
        durations.append(note.duration);
        ties.append(note.tied);
    }
    QCOMPARE(durations, QList<int>({1, 1, 1, 4, 4}));
    QCOMPARE(ties, QList<bool>({true, false, false, false, false}));
    int shortest = 0;
    // The longest chord, a breve, lasts eight times as long as the shortest, a quarter note with
    // duration 4. The shortest duration comes back through the argument.
    QCOMPARE(source.durationSpan(shortest), 8);
    QCOMPARE(shortest, 4);
    TJazzProgression empty;
    // With no chords both results are 0, so the argument is reset and does not keep the 4 from the
    // call before.
    QCOMPARE(empty.durationSpan(shortest), 0);
    QCOMPARE(shortest, 0);
    // Completeness asks whether a chord is still unset, and an empty progression has none that
    // could be.
    QVERIFY(empty.isComplete());
}

KORVEL_TEST_GUILESS_MAIN(TestJazzProgression)
#include "tst_jazzprogression.moc"
