/*
 * Loads a small Firebird database with loadHarmonyData() and compares the messages and the filled
 * THarData with what is expected. The tests go through load(), which has fixture() build a new
 * database from the table script, the fixture rows and the test's own SQL statements, then hands
 * back the messages. Faults are therefore made by changing rows that otherwise load without a
 * message. Further tests stop the load part way and look at which parts of the data were filled,
 * which pins the order of loading.
 */
#include "support/firebirdtestdatabase.h"
#include "support/harmonyfixture.h"
#include "support/testregistry.h"
#include "theory/generators/harmony/hardata.h"
#include "theory/generators/harmony/harmonydataloader.h"

#include <QTest>

#include <memory>

namespace {

// Rows in the fixture: every row of fixture/rows.sql, the C_CHOPRO_NO_REPEAT_WS
// row read twice.
constexpr int kFixtureRecords = 30;

// The macro is joined to the neighbouring literals at compile time, so it must be a string literal
// holding a path relative to the test program. applicationDirPath() needs a running application
// object, so don't call this from a static initialiser such as the constants below.
QString sourcePath(const QString &relative)
{
    return QCoreApplication::applicationDirPath()
           + QStringLiteral("/" KORVEL_TEST_SOURCE_DIR "/") + relative;
}

const QString kSeventhInversionBassText =
    QStringLiteral("Sequence 2 chord 31 at position 2 has voiceleading specified for a seventh "
                   "chord, that uses the bass notes.  This isn't necessary, as the bass line is "
                   "fixed by the grammar of the sequence!");

// A second tonic chord used only inside a sequence, with its construction.
const QStringList kInnerTonic{
    QStringLiteral("INSERT INTO C_CHOPRO_CHORD (CHORD_NUM, CS_SYM_1_MAJ, GROUP_NUM_1, BASS, "
                   "ROOT, INVERSION, SEQUENCE_INT, MAJOR) VALUES (2, 'I|6', 1, 3, 1, 1, 1, 1);"),
    QStringLiteral("INSERT INTO C_CHOPRO_CHORD_CONS (CHORD_NUM, VOICING_NUM, NOTE_1, NOTE_2, "
                   "NOTE_3, NOTE_4) VALUES (2, 1, 3, 1, 1, 5);"),
    QStringLiteral("INSERT INTO C_CHOPRO_CHORD_CONS_PURE (CHORD_NUM, NOTE_1, NOTE_2, NOTE_3) "
                   "VALUES (2, 3, 5, 1);"),
    QStringLiteral("INSERT INTO C_CHOPRO_VOCAB_CHORD (VOCAB_NUM, CHORD_NUM) VALUES (10, 2);")};

// Builds one vocabulary row followed by one row per chord. Exactly one of MAJOR and MINOR is set,
// and an empty chord list leaves a vocabulary without chords.
QStringList vocabRows(int number, bool major, const QList<int> &chords)
{
    QStringList rows{QStringLiteral("INSERT INTO C_CHOPRO_VOCAB (VOCAB_NUM, MAJOR, MINOR) "
                                    "VALUES (%1, %2, %3);")
                         .arg(number)
                         .arg(major ? 1 : 0)
                         .arg(major ? 0 : 1)};
    for (int chord : chords) {
        rows << QStringLiteral("INSERT INTO C_CHOPRO_VOCAB_CHORD (VOCAB_NUM, CHORD_NUM) "
                               "VALUES (%1, %2);")
                    .arg(number)
                    .arg(chord);
    }
    return rows;
}

// Builds a major sequence row followed by its chords in list order.
QStringList sequenceRows(int number, const QList<int> &chords)
{
    QStringList rows{
        QStringLiteral("INSERT INTO C_CHOPRO_SEQ (SEQUENCE_NUM, MAJOR) VALUES (%1, 1);")
            .arg(number)};
    // Positions are stored from 0, while the loader's messages count from 1: in {13, 31, 1} chord
    // 31 is stored at 1 and reported at position 2.
    for (int i = 0; i < chords.size(); ++i) {
        rows << QStringLiteral("INSERT INTO C_CHOPRO_SEQ_L (SEQUENCE_NUM, CHORD_POSITION, "
                               "CHORD_NUM) VALUES (%1, %2, %3);")
                    .arg(number)
                    .arg(i)
                    .arg(chords.at(i));
    }
    return rows;
}

} // namespace

// Loading the chord-progression tables into the data set, and the checks
// of the data, over a small database that holds one fault at a time.
class TestHarmonyDataLoader : public QObject
{
    Q_OBJECT

private slots:
    void fixtureLoadsWhole();
    void eachFaultGivesItsMessage_data();
    void eachFaultGivesItsMessage();
    void closedDatabaseLeavesTheDataAlone();
    void failingEquivalentsStopAfterTheChords();
    void failingVoiceLeadingStopsBeforeTheVocabularies();
    void sequenceRowOfAMissingChordIsSkipped();
    void vocabulariesSortBySizeThenNumber();
    void appliedChordOfAMissingBase();

private:
    // A fresh fixture database with the extra statements run on it.
    std::unique_ptr<FirebirdTestDatabase> fixture(const QStringList &statements);
    QStringList load(const QStringList &statements, THarData &data);
};

// The caller owns the database. A null result means that it could not be built, and load() tests
// for that.
std::unique_ptr<FirebirdTestDatabase>
TestHarmonyDataLoader::fixture(const QStringList &statements)
{
    // The tables come from the script in the resources directory, so a change to that schema
    // reaches these tests too; the rows come from the test's own directory.
    return HarmonyFixture::create(
        sourcePath(QStringLiteral("../../../../resources/database/19_chopro_tables.sql")),
        sourcePath(QStringLiteral("fixture/rows.sql")), statements);
}

// Fills data and returns the loader's messages. The database object is destroyed on return, so
// what the tests read afterwards must already be held by data.
QStringList TestHarmonyDataLoader::load(const QStringList &statements, THarData &data)
{
    const auto database = fixture(statements);
    // Returning a text here makes the caller's comparison of messages fail visibly, where going on
    // would dereference a null pointer.
    if (!database)
        return {QStringLiteral("fixture failed")};
    QStringList messages;
    loadHarmonyData(data, database->database(), messages);
    return messages;
}

void TestHarmonyDataLoader::fixtureLoadsWhole()
{
    THarData data;
    // An empty list of messages means that the unchanged fixture passes the loader's checks; the
    // fault rows below rely on this.
    QCOMPARE(load({}, data), QStringList());
    QCOMPARE(data.recordCount, kFixtureRecords);
    QCOMPARE(chordNumbers(data.chords), QList<int>({1, 13, 31}));
    const THar_DBChord *seventh = data.findChord(31);
    QCOMPARE(seventh->constructions.size(), 1);
    // Number 0 marks a pure construction that was read; an unread one keeps -1, as the test of
    // failing equivalents shows.
    QCOMPARE(seventh->pureConstruction->voicingNum, 0);
    // The root of chord 31 is degree 5, so its seventh is 5 + 6 = 11, reduced by 7 to degree 4.
    QCOMPARE(seventh->seventhDegree.scaleDegree, 4);
    // The ban on 31 after 13 is held from both ends: 13 lists its follower and 31 lists its
    // predecessor.
    QCOMPARE(data.findChord(13)->noRepeatAfter, QList<int>({31}));
    QCOMPARE(seventh->noRepeatBefore, QList<int>({13}));
    QCOMPARE(seventh->noPairMajor, QList<int>({13}));
    QCOMPARE(seventh->noPairMinor, QList<int>({13}));
    QCOMPARE(data.sequences.size(), 2);
    const THar_DBSeq *perfect = findSequence(data.sequences, 0);
    QCOMPARE(perfect->voiceLeading.size(), 1);
    QCOMPARE(perfect->maxInside, 2);
    QCOMPARE(data.phrases.size(), 2);
    QVERIFY(data.phrases.last()->standalone);
    // The first argument is the applied chord, the second its base. Chord 13 is V, so applying it
    // to itself gives V/V.
    QCOMPARE(data.appliedChordNumber(13, 13), 504);
    QCOMPARE(data.chordName(504, false, THar_LabelOptions(), 1), QStringLiteral("V/V"));
}

void TestHarmonyDataLoader::eachFaultGivesItsMessage_data()
{
    // Each row gives the SQL that disturbs the fixture and the full list of messages it must
    // cause, in order. One fault can trip several checks, so some rows expect more than one
    // message.
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QStringList>("messages");

    // Shared by two rows below. The bass of chord 31 is degree 7, the third above its root 5.
    const QString seventhBass = QStringLiteral(
        "Chord 31, pure construction does not have the bass note scale_degree 7, accidental 0 "
        "in it.Check that the bass note is valid before changing the construction");
    // With both tables emptied for the chord, the bass check still runs on its pure construction
    // and adds the third message.
    QTest::newRow("no constructions")
        << QStringList{"DELETE FROM C_CHOPRO_CHORD_CONS WHERE CHORD_NUM = 31;",
                       "DELETE FROM C_CHOPRO_CHORD_CONS_PURE WHERE CHORD_NUM = 31;"}
        << QStringList{"Chord 31 is useInProgression, but has no constructions",
                       "Chord 31 is useInProgression, but has no constructions of ranking 1",
                       seventhBass};
    // A pure construction does not count towards ranking 1, so the second message comes as well.
    QTest::newRow("only a pure construction")
        << QStringList{"DELETE FROM C_CHOPRO_CHORD_CONS WHERE CHORD_NUM = 31;"}
        << QStringList{"Chord 31 is useInProgression, but only has a pure construction",
                       "Chord 31 is useInProgression, but has no constructions of ranking 1"};
    // Ranking does not matter to the sequence check: chord 13 still supports its sequence lines,
    // so no sequence message follows.
    QTest::newRow("no construction of ranking 1")
        << QStringList{"UPDATE C_CHOPRO_CHORD_CONS SET RANKING = 2 WHERE CHORD_NUM = 13;"}
        << QStringList{"Chord 13 is useInProgression, but has no constructions of ranking 1"};
    // NOTE_1 held the bass, degree 7. Overwriting it with 5 leaves the construction without that
    // degree.
    QTest::newRow("construction without the bass")
        << QStringList{"UPDATE C_CHOPRO_CHORD_CONS SET NOTE_1 = 5 WHERE CHORD_NUM = 31;"}
        << QStringList{"Chord 31, construction 1 does not have the bass note scale_degree 7, "
                       "accidental 0 in it.Check that the bass note is valid before changing "
                       "the construction"};
    QTest::newRow("pure construction without the bass")
        << QStringList{"UPDATE C_CHOPRO_CHORD_CONS_PURE SET NOTE_1 = 0 WHERE CHORD_NUM = 31;"}
        << QStringList{seventhBass};
    // NOTE_3 held the seventh, degree 4. The bass in NOTE_1 stays, so the bass check keeps quiet.
    QTest::newRow("seventh chord without its seventh")
        << QStringList{"UPDATE C_CHOPRO_CHORD_CONS SET NOTE_3 = 2 WHERE CHORD_NUM = 31;"}
        << QStringList{"Chord 31, first construction 1, does not have seventh scale degree 4.  "
                       "Root is scale degree 5"};
    QTest::newRow("standalone without its groups")
        << QStringList{"DELETE FROM C_CHOPRO_CHORD_GROUP_PERC WHERE CHORD_NUM = 31;"}
        << QStringList{"Chord 31 is standalone, but niether group 2 nor 0 found"};
    // STANDALONE must be cleared too, since this check concerns chords that can't be used outside
    // a sequence.
    QTest::newRow("sequence start that no sequence starts with")
        << QStringList{"UPDATE C_CHOPRO_CHORD SET STANDALONE = 0, SEQUENCE_START = 1 WHERE "
                       "CHORD_NUM = 31;"}
        << QStringList{"Chord 31 is sequence_start, not standalone, but no sequences begin with "
                       "it.  Group 1 = 2.  Please add some... or, mark it as NOT sequence_start "
                       "in the CHOPRO_CHORD table."};
    // SEQUENCE_START is left alone here; with it set, the message of the row above would be the
    // one to expect.
    QTest::newRow("sequence chord that no sequence holds")
        << QStringList{"UPDATE C_CHOPRO_CHORD SET STANDALONE = 0, SEQUENCE_INT = 1 WHERE "
                       "CHORD_NUM = 31;"}
        << QStringList{"Chord 31 is sequence_internal, not sequence_start, not standalone, but "
                       "no sequences use it.  Please add some... or, mark it as NOT "
                       "sequence_int in the CHOPRO_CHORD table."};
    QTest::newRow("chord in no vocabulary")
        << QStringList{"DELETE FROM C_CHOPRO_VOCAB_CHORD WHERE CHORD_NUM = 31;"}
        << QStringList{"Chord 31 is advanced and useInProgression, but is not in any vocab."};
    // The same deletion as in the row above, yet no message: ADVANCED = 1 exempts the chord from
    // needing a vocabulary.
    QTest::newRow("an advanced chord needs no vocabulary")
        << QStringList{"DELETE FROM C_CHOPRO_VOCAB_CHORD WHERE CHORD_NUM = 31;",
                       "UPDATE C_CHOPRO_CHORD SET ADVANCED = 1 WHERE CHORD_NUM = 31;"}
        << QStringList();
    // Position 1 is chord 31, whose bass is already 7, so prescribing 7 trips two checks. The "7
    // 7" at the end is the prescribed note followed by the bass, and no construction of the chord
    // holds both.
    QTest::newRow("seventh chord's bass prescribed")
        << sequenceRows(2, {13, 31, 1})
               + QStringList{"INSERT INTO C_CHOPRO_SEQ_VOICE (SEQUENCE_NUM, VL_POSITION, VOICE, "
                             "VOICELEADING) VALUES (2, 1, 3, '7');"}
        << QStringList{kSeventhInversionBassText,
                       "Sequence 2 chord 31 at position 2 has voiceleading that isn't supported "
                       "by any of the available constructions for the chord: 7 7"};
    // The text holds one note per chord. The 6 falls on chord 13, whose bass is 5, hence "6 5";
    // the 1 after it causes no message.
    QTest::newRow("line no construction holds")
        << QStringList{"UPDATE C_CHOPRO_SEQ_VOICE SET VOICELEADING = '61';"}
        << QStringList{"Sequence 0 chord 13 at position 1 has voiceleading that isn't supported "
                       "by any of the available constructions for the chord: 6 5"};
    // An underscore is valid syntax for a chord without a prescribed note, so neither the parser
    // nor the sequence check reports it.
    QTest::newRow("gaps prescribe nothing")
        << QStringList{"UPDATE C_CHOPRO_SEQ_VOICE SET VOICELEADING = '__';"} << QStringList();
    // Sequence 1 prescribes no note for chord 13, so its message lists the bass alone: a valid
    // construction must hold the bass even then.
    QTest::newRow("sequence chord without a construction for its bass")
        << QStringList{"UPDATE C_CHOPRO_CHORD_CONS SET VALID = 0 WHERE CHORD_NUM = 13;"}
        << QStringList{"Chord 13 is useInProgression, but has no constructions of ranking 1",
                       "Sequence 0 chord 13 at position 1 has voiceleading that isn't supported "
                       "by any of the available constructions for the chord: 7 5",
                       "Sequence 1 chord 13 at position 2 has voiceleading that isn't supported "
                       "by any of the available constructions for the chord: 5"};
    // Chord 1 closes the sequence because it has group percentages; ending on a chord without them
    // would add the message of the next row.
    QTest::newRow("sequence opening with a chord not marked")
        << sequenceRows(3, {31, 1})
        << QStringList{"Sequence 3 chord 31 at the start is not marked 'sequence_start'."};
    // kInnerTonic gives chord 2 its constructions and a place in vocabulary 10, but no group
    // percentages, so its place at the end is the one thing left to report.
    QTest::newRow("sequence ending without group percentages")
        << kInnerTonic + sequenceRows(3, {1, 2})
        << QStringList{"Sequence 3 chord 2 at the end isn't represented in our "
                       "C_CHOPRO_GROUP_PERC table.  Either add the chord to the table, or put a "
                       "chord on the end of the sequence that is in the table."};
    QTest::newRow("sequence without chords")
        << QStringList{"INSERT INTO C_CHOPRO_SEQ (SEQUENCE_NUM) VALUES (4);"}
        << QStringList{"Sequence 4 does not have any chords."};
    // The cadence checks add nothing for an empty vocabulary, so one message is expected and not
    // three.
    QTest::newRow("vocabulary without chords")
        << vocabRows(11, true, {}) << QStringList{"Vocab 11 has no chords"};
    QTest::newRow("vocabulary without cadences")
        << vocabRows(12, true, {31})
        << QStringList{"Vocab 12 won't work with any final cadences",
                       "Vocab 12 won't work with any internal cadences"};
    // Vocabulary 10 belongs to the fixture and is major, so changing the chord is enough.
    QTest::newRow("major vocabulary with a chord of minor only")
        << QStringList{"UPDATE C_CHOPRO_CHORD SET MAJOR = 0 WHERE CHORD_NUM = 31;"}
        << QStringList{"Vocab 10 has chord 31 that isn't active in MAJOR.  Perhaps remove the "
                       "chord from the vocab."};
    // The fixture's vocabulary 10 is not checked for minor, so a minor one is added. It holds the
    // same chords as 10 but isn't reported as alike, since major and minor are compared apart.
    QTest::newRow("minor vocabulary with a chord of major only")
        << QStringList{"UPDATE C_CHOPRO_CHORD SET MINOR = 0 WHERE CHORD_NUM = 31;"}
               + vocabRows(13, false, {1, 13, 31})
        << QStringList{"Vocab 13 has chord 31 that isn't active in MINOR.  Perhaps remove the "
                       "chord from the vocab."};
    QTest::newRow("double bar line")
        << QStringList{"UPDATE C_CHOPRO_PHRASE SET RHYTHM = '|W||W|';"}
        << QStringList{"Phrase 1 has double bar lines in rhythm"};
    QTest::newRow("no bars") << QStringList{"UPDATE C_CHOPRO_PHRASE SET RHYTHM = 'W';"}
                             << QStringList{"Phrase 1 has no bars in rhythm W"};
    // Standalone phrases have their own table and numbering, so this is a different phrase 1 from
    // the one in the two rows above. Its bar lines are in place, but the bar holds no chord.
    QTest::newRow("no chords")
        << QStringList{"UPDATE C_CHOPRO_PHRASE_STANDALONE SET RHYTHM = '|QQ|';"}
        << QStringList{"Phrase 1 has no chords in rhythm |QQ|"};
    // Both name vocabulary 10, the first with that description, and 15 is not also reported
    // against 14. The two spaces before "as" are part of the compared text.
    QTest::newRow("major vocabularies alike")
        << vocabRows(14, true, {1, 13, 31}) + vocabRows(15, true, {1, 13, 31})
        << QStringList{"Major vocab 14 has the same description I V V6/5  as vocab 10",
                       "Major vocab 15 has the same description I V V6/5  as vocab 10"};
    QTest::newRow("minor vocabularies alike")
        << vocabRows(16, false, {1, 13}) + vocabRows(17, false, {1, 13})
        << QStringList{"Minor vocab 17 has the same description i V  as vocab 16"};
    // This error and the syntax error in the next row end the load, so no later check can add a
    // message.
    QTest::newRow("empty voice-leading text")
        << QStringList{"UPDATE C_CHOPRO_SEQ_VOICE SET VOICELEADING = '';"}
        << QStringList{"At least one voice leading string is empty"};
    QTest::newRow("voice-leading text out of its syntax")
        << QStringList{"UPDATE C_CHOPRO_SEQ_VOICE SET VOICELEADING = '5x';"}
        << QStringList{"Unable to parse voice leading string '5x'"};
    QTest::newRow("minor pairs unreadable")
        << QStringList{"DROP TABLE C_CHOPRO_NO_PAIR_MIN;"}
        << QStringList{"Unable to select from C_CHOPRO_NO_PAIR_MIN"};
}

void TestHarmonyDataLoader::eachFaultGivesItsMessage()
{
    QFETCH(QStringList, statements);
    QFETCH(QStringList, messages);
    THarData data;
    // The lists are compared whole, so a missing, extra or reordered message fails the row, as
    // does a change of wording in the loader.
    QCOMPARE(load(statements, data), messages);
}

void TestHarmonyDataLoader::closedDatabaseLeavesTheDataAlone()
{
    THarData data;
    // A full load first, so that there is data which the second call could disturb.
    QCOMPARE(load({}, data), QStringList());
    // A default-constructed QSqlDatabase has no driver and is never open.
    QSqlDatabase closed;
    QStringList messages;
    loadHarmonyData(data, closed, messages);
    QCOMPARE(messages, QStringList{"loadHarmonyData: Database is not open"});
    // The record count is reset even on this early return, while the three chords of the first
    // load stay.
    QCOMPARE(data.recordCount, 0);
    QCOMPARE(data.chords.size(), 3);
}

void TestHarmonyDataLoader::failingEquivalentsStopAfterTheChords()
{
    THarData data;
    const QStringList messages = load({"DROP TABLE C_CHOPRO_CHORD_EQUIV;"}, data);
    QCOMPARE(messages.size(), 1);
    // Just the table name is looked for, so the rest of the message may vary.
    QVERIFY2(messages.first().contains(QLatin1String("C_CHOPRO_CHORD_EQUIV")),
             qPrintable(messages.first()));
    QCOMPARE(data.chords.size(), 3);
    // The chords are in but their constructions are not, so the equivalents must be read between
    // the two.
    QVERIFY(data.findChord(1)->constructions.isEmpty());
    // The pure construction exists before one is read, so it can be dereferenced here; -1 shows
    // that nothing was loaded into it.
    QCOMPARE(data.findChord(1)->pureConstruction->voicingNum, -1);
    QVERIFY(data.sequences.isEmpty());
    QVERIFY(data.vocabs.isEmpty());
    QVERIFY(data.phrases.isEmpty());
    QVERIFY(data.appliedChords.isEmpty());
    // The check did not run: a seventh chord keeps no seventh degree.
    QCOMPARE(data.findChord(31)->seventhDegree.scaleDegree, 0);
}

void TestHarmonyDataLoader::failingVoiceLeadingStopsBeforeTheVocabularies()
{
    THarData data;
    QCOMPARE(load({"UPDATE C_CHOPRO_SEQ_VOICE SET VOICELEADING = '';"}, data).size(), 1);
    QCOMPARE(data.sequences.size(), 2);
    // Sequences are stored before their voice leading is read, so both are present but without
    // lines. Vocabularies and phrases come later and stay empty.
    QVERIFY(findSequence(data.sequences, 0)->voiceLeading.isEmpty());
    QVERIFY(data.vocabs.isEmpty());
    QVERIFY(data.phrases.isEmpty());
}

void TestHarmonyDataLoader::sequenceRowOfAMissingChordIsSkipped()
{
    THarData data;
    // Chord 99 does not exist. Its row carries group index 1, unlike the others, so that a
    // leftover index would show up below.
    QCOMPARE(load({"INSERT INTO C_CHOPRO_SEQ_L (SEQUENCE_NUM, CHORD_POSITION, CHORD_NUM, "
                   "CHORD_GROUP_INDEX) VALUES (1, 2, 99, 1);"},
                  data),
             QStringList());
    const THar_DBSeq *sequence = findSequence(data.sequences, 1);
    QCOMPARE(chordNumbers(sequence->chords), QList<int>({1, 13}));
    // The index must be dropped together with the chord, because entry i of groupIndexes belongs
    // to entry i of chords.
    QCOMPARE(sequence->groupIndexes, QList<int>({0, 0}));
}

void TestHarmonyDataLoader::vocabulariesSortBySizeThenNumber()
{
    // Vocabulary 7 takes no mode, so its chords match vocabulary 10's unremarked.
    THarData data;
    // vocabRows() sets one mode each time, so the text is edited to clear it. The search string
    // must match the format used there, or vocabulary 7 would stay major and be reported as alike
    // to 10.
    QCOMPARE(load(vocabRows(7, true, {1, 13, 31}).replaceInStrings("VALUES (7, 1, 0)",
                                                                   "VALUES (7, 0, 0)")
                      + vocabRows(4, false, {1, 13, 31}) + vocabRows(9, true, {1, 13}),
                  data),
             QStringList());
    QList<int> order;
    for (const THar_DBVocab *vocab : data.vocabs)
        order << vocab->vocabNum;
    // Vocabulary 9 has two chords and comes first despite its number; 4, 7 and 10 have three each
    // and follow by number.
    QCOMPARE(order, QList<int>({9, 4, 7, 10}));
}

void TestHarmonyDataLoader::appliedChordOfAMissingBase()
{
    THarData data;
    // Base chord 77 does not exist, while applied chord 13 does. Unlike a sequence row with a
    // missing chord, this row is kept.
    QCOMPARE(load({"INSERT INTO C_CHOPRO_CHORD_APPLIED (CHORD_NUM, CHORD_NUM_BASE, "
                   "CHORD_NUM_APPLIED, MAJOR) VALUES (599, 77, 13, 1);"},
                  data),
             QStringList());
    const THar_DBChordApplied *applied = data.findApplied(599);
    QVERIFY(applied);
    // Code that follows baseChord has to allow for null, as it is here.
    QVERIFY(!applied->baseChord);
    QCOMPARE(applied->appliedChord, data.findChord(13));
    // The lookup goes by chord numbers, so it finds the entry without a base chord object.
    QCOMPARE(data.appliedChordNumber(13, 77), 599);
    // The name falls back to the base's number in square brackets where the base chord would give
    // its own name.
    QCOMPARE(data.chordName(599, false, THar_LabelOptions(), 1), QStringLiteral("V/[77]"));
}

KORVEL_TEST_GUILESS_MAIN(TestHarmonyDataLoader)
#include "tst_harmonydataloader.moc"
