/*
 * Tests the chord comparison drill without opening a window: its table of chord changes, question
 * generation, transposition and marking. The chord catalogue is loaded once from a seeded database
 * into its shared instance, and the tests that look up chords depend on that load. Helper
 * functions turn music strings and catalogue chords into MIDI numbers, so that two chords can be
 * compared note by note whatever their spelling. Tests that call generateQuestion fix the random
 * seed first, which makes their draws repeatable. Others set the drill's fields by hand and call a
 * single step.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "support/seeddatabase.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "theory/catalogues/chord.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"
#include "theory/notes/noteoperations.h"
#include "topics/chords/vchocomdrill.h"
#include "topics/chords/vchocomlevel.h"

#include <QTest>

#include <algorithm>
#include <memory>

namespace {

constexpr int topicNumber = 241;
constexpr int questionsPerLevel = 200;
const QString levelTable = QStringLiteral("V_CHOCOM");

// Catalogue chords.
constexpr int augmentedTriad = 4;
constexpr int dominantSeventh = 11;
constexpr int minorSeventh = 14;
constexpr int majorFirstInversion = 16;
constexpr int minorTriad = 26;
constexpr int halfDiminished = 28;

// Accidental indexes of TMidiPlayNote::accidental.
constexpr int doubleFlat = 0;
constexpr int doubleSharp = 4;

QList<TMidiPlayNote> parsed(const QString &text)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, text, false);
    return notes;
}

// Entries without a pitch are skipped, so the size of the result counts pitched notes. The numbers
// drop the spelling: C sharp and D flat both give 61 and compare equal.
QList<int> midiNumbers(const QList<TMidiPlayNote> &notes)
{
    QList<int> numbers;
    for (const TMidiPlayNote &note : notes) {
        if (note.isPitched())
            numbers << note.pitch().midiNumber();
    }
    return numbers;
}

// Positions whose MIDI numbers differ; -1 for lists of different sizes.
int changedNotes(const QList<TMidiPlayNote> &a, const QList<TMidiPlayNote> &b)
{
    // C E G against C E- G compares 60, 64, 67 with 60, 63, 67 and gives 1. Order matters, since
    // notes are compared by position.
    const QList<int> first = midiNumbers(a);
    const QList<int> second = midiNumbers(b);
    if (first.size() != second.size())
        return -1;
    int changed = 0;
    for (int i = 0; i < first.size(); ++i)
        changed += first.at(i) != second.at(i) ? 1 : 0;
    return changed;
}

// How far the notes lie above the chord as the catalogue writes it,
// position by position; -1000 when they are not the chord moved.
int offsetFromCatalogue(const QList<TMidiPlayNote> &notes, const TChord &chord)
{
    // The first pair of notes sets the offset and the other pairs must repeat it. A chord written
    // 60, 64, 67 and played 63, 67, 70 gives 3; played 63, 66, 70 its second pair gives 2, so the
    // result is -1000.
    const QList<int> played = midiNumbers(notes);
    const QList<int> written = midiNumbers(parsed(chord.NOTES_MP));
    // The empty check has to come before first(), which may not be called on an empty list. -1000
    // lies outside the 0 to 11 that the caller accepts, so it fails there without a check of its
    // own.
    if (played.size() != written.size() || played.isEmpty())
        return -1000;
    const int offset = played.first() - written.first();
    for (int i = 0; i < played.size(); ++i) {
        if (played.at(i) - written.at(i) != offset)
            return -1000;
    }
    return offset;
}

// The pitch classes of the notes moved down by offset, sorted.
QList<int> pitchClasses(const QList<TMidiPlayNote> &notes, int offset)
{
    QList<int> classes;
    // The remainder of a negative number is zero or negative in C++, so 12 is added and the
    // remainder taken again to land in 0 to 11. With offset 3, number 70 becomes 67 and then class
    // 7; a difference of -1 becomes 11.
    for (const int number : midiNumbers(notes))
        classes << ((number - offset) % 12 + 12) % 12;
    // Sorting drops the order of the notes, so an inversion matches its root position.
    std::sort(classes.begin(), classes.end());
    return classes;
}

bool spelledWithoutDoubles(const QList<TMidiPlayNote> &notes)
{
    return countAccidental(notes, doubleFlat) == 0 && countAccidental(notes, doubleSharp) == 0;
}

} // namespace

class TestVChoComDrill : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase first and cleanupTestCase last. A slot ending in _data fills the
    // rows for the slot of the same name, which must fetch the same column names and types.
    void initTestCase();
    void cleanupTestCase();
    void mutationTableNamesChangedCatalogueChords_data();
    void mutationTableNamesChangedCatalogueChords();
    void everyChordTypeHasAMutation();
    void seededLevelsAskTheirQuestions();
    void changedChordOfOneLevel_data();
    void changedChordOfOneLevel();
    void missingChangedChordFailsGeneration();
    void chordsNeedingDoubleAccidentalsStayWritten();
    void marking_data();
    void marking();

private:
    // A drill on one new level holding the chord type and change count.
    std::unique_ptr<TVChoComDrill> drillFor(int chordType, int mutations, int questionType);

    std::unique_ptr<SeedDatabase> m_seed;
};

void TestVChoComDrill::initTestCase()
{
    // A failed check here makes Qt Test skip the tests that follow. changedChordOfOneLevel_data
    // relies on the load, since it uses chords found in the catalogue straight away.
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    QVERIFY2(TChordCatalogue::instance()->load(result, m_seed->database()),
             qPrintable(result.fullText()));
}

void TestVChoComDrill::cleanupTestCase()
{
    m_seed.reset();
}

std::unique_ptr<TVChoComDrill> TestVChoComDrill::drillFor(int chordType, int mutations,
                                                          int questionType)
{
    // One question type, one chord type and the harmonic style are turned on, which fixes these
    // for each question. chordType is an index of TVChoComLevel, not a catalogue number;
    // chordNumber converts it.
    auto drill = std::make_unique<TVChoComDrill>(nullptr, nullptr);
    auto *level = new TVChoComLevel;
    level->questionTypes[questionType] = true;
    level->chordTypes[chordType] = true;
    level->playHarmonically = true;
    level->numMutations = mutations;
    drill->topicLevels.append(level);
    drill->currentLevel = 0;
    return drill;
}

void TestVChoComDrill::mutationTableNamesChangedCatalogueChords_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("changed");
    QTest::addColumn<int>("inversions");
    QTest::addColumn<int>("changes");
    for (const TVChoComDrill::Mutation &row : TVChoComDrill::mutationTable()) {
        for (const int changes : {1, 2}) {
            const QVector<int> &candidates = changes == 2 ? row.twoChanges : row.oneChange;
            for (const int changed : candidates)
                QTest::addRow("%d to %d, %d change(s)", row.firstChord, changed, changes)
                    << row.firstChord << changed << row.inversions << changes;
        }
    }
}

// Every chord a row names is in the catalogue and, inverted as the first
// chord is, differs from it in exactly the row's number of notes.
void TestVChoComDrill::mutationTableNamesChangedCatalogueChords()
{
    QFETCH(int, first);
    QFETCH(int, changed);
    QFETCH(int, inversions);
    QFETCH(int, changes);
    const TChordList &catalogue = TChordCatalogue::instance()->chords;
    const TChord *firstChord = catalogue.findChord(first);
    const TChord *changedChord = catalogue.findChord(changed);
    QVERIFY(firstChord);
    QVERIFY(changedChord);
    // The catalogue writes the changed chord in its own position, so it is turned by the row's
    // inversions before the count by position. C E- G inverted once is E- G C, or 63, 67, 72,
    // which differs in one note from the 64, 67, 72 of E G C.
    QList<TMidiPlayNote> notes = parsed(changedChord->NOTES_MP);
    for (int i = 0; i < inversions; ++i)
        invertBlockChord(notes);
    QCOMPARE(changedNotes(parsed(firstChord->NOTES_MP), notes), changes);
}

void TestVChoComDrill::everyChordTypeHasAMutation()
{
    // Walks the level's chord types rather than the table, so a type without a table row fails
    // here. Both lists must hold something, because a level can ask for one change or two.
    for (int type = 0; type < TVChoComLevel::ChordTypeCount; ++type) {
        const TVChoComDrill::Mutation *row =
            TVChoComDrill::findMutation(TVChoComLevel::chordNumber(type));
        QVERIFY2(row, qPrintable(QString::number(type)));
        QVERIFY(!row->oneChange.isEmpty() && !row->twoChanges.isEmpty());
    }
    QVERIFY(!TVChoComDrill::findMutation(minorSeventh));
}

// The default syllabus's levels, read in one batch: each question keeps to
// the level's question types, chords and styles; a same question plays the
// first chord twice, a different one a chord of the mutation table with the
// level's number of changed notes; both chords move by one interval and
// avoid double sharps and flats.
void TestVChoComDrill::seededLevelsAskTheirQuestions()
{
    const QList<QPair<int, int>> rows =
        syllabusLevels(m_seed->database(), kDefaultSyllabus,
                       QStringLiteral("TOPIC_NUM = %1").arg(topicNumber));
    // Guards the loops below, which would pass without checking anything if the list were empty.
    QCOMPARE(rows.size(), 7);
    TTaskResult result;
    TTopicLevelBatch batch(m_seed->database());
    // Levels are registered first and then fetched together by execute; read() takes its values
    // from the executed batch, so this order has to be kept.
    for (const auto &row : rows)
        batch.addLevel(row.first, topicNumber, levelTable);
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));

    TVChoComDrill drill(nullptr, nullptr);
    for (const auto &row : rows) {
        auto *level = new TVChoComLevel;
        level->levelDefNum = row.first;
        level->topicNum = topicNumber;
        QVERIFY2(level->read(result, batch, levelTable, TPitchRange()),
                 qPrintable(result.fullText()));
        drill.topicLevels.append(level);
    }

    for (int index = 0; index < drill.topicLevels.size(); ++index) {
        drill.currentLevel = index;
        const auto *level = qobject_cast<TVChoComLevel *>(drill.topicLevels.at(index));
        QVERIFY(level);
        const int changes = level->numMutations == TVChoComLevel::twoMutations ? 2 : 1;
        // Seeding by the level's own number gives it the same questions whatever levels were
        // tested before it.
        seedRandom(quint32(level->levelDefNum));
        QSet<int> types;
        QSet<int> differ;
        QSet<bool> styles;
        for (int i = 0; i < questionsPerLevel; ++i) {
            const QString error = drill.generateQuestion();
            QVERIFY2(error.isEmpty(), qPrintable(error));
            const QString where = QStringLiteral("level %1 question %2: %3 then %4")
                                      .arg(level->levelDefNum)
                                      .arg(i)
                                      .arg(notesToMusicString(drill.firstNotes, false),
                                           notesToMusicString(drill.secondNotes, false));
            QVERIFY2(level->questionTypes[drill.questionType], qPrintable(where));
            types.insert(drill.questionType);
            QVERIFY(drill.firstChord && drill.secondChord);
            bool allowed = false;
            for (int type = 0; type < TVChoComLevel::ChordTypeCount; ++type)
                allowed = allowed
                    || (level->chordTypes[type]
                        && TVChoComLevel::chordNumber(type) == drill.firstChord->CHORD_NUM);
            QVERIFY2(allowed, qPrintable(where));

            // An offset from 0 to 11 means a move upwards of less than an octave. The range also
            // catches -1000, the result for notes that are not the catalogue chord moved as a
            // whole.
            const int offset = offsetFromCatalogue(drill.firstNotes, *drill.firstChord);
            QVERIFY2(offset >= 0 && offset < 12, qPrintable(where));
            QVERIFY2(spelledWithoutDoubles(drill.firstNotes), qPrintable(where));
            QVERIFY2(spelledWithoutDoubles(drill.secondNotes), qPrintable(where));
            differ.insert(drill.chordsDiffer);
            if (drill.chordsDiffer == 0) {
                // These are pointers: for a same question both must be the very same catalogue
                // entry, not merely equal chords.
                QCOMPARE(drill.secondChord, drill.firstChord);
                QCOMPARE(midiNumbers(drill.secondNotes), midiNumbers(drill.firstNotes));
            } else {
                QCOMPARE(drill.chordsDiffer, 1);
                const TVChoComDrill::Mutation *row =
                    TVChoComDrill::findMutation(drill.firstChord->CHORD_NUM);
                QVERIFY(row);
                const QVector<int> &candidates = changes == 2 ? row->twoChanges : row->oneChange;
                QVERIFY2(candidates.contains(drill.secondChord->CHORD_NUM), qPrintable(where));
                // The count goes by position, so the second chord must be inverted like the first.
                // C E- G left in root position against E G C would give 3 changes instead of 1.
                QCOMPARE(changedNotes(drill.firstNotes, drill.secondNotes), changes);
                // The second chord is the catalogue chord moved as far.
                QCOMPARE(pitchClasses(drill.secondNotes, offset),
                         pitchClasses(parsed(drill.secondChord->NOTES_MP), 0));
            }

            QVERIFY2(drill.melodic ? level->playMelodically : level->playHarmonically,
                     qPrintable(where));
            styles.insert(drill.melodic);
            QCOMPARE(drill.noteDuration, drill.melodic ? 4 : 1);
            QVERIFY(!drill.questionText.isEmpty() && !drill.instructions2.isEmpty());
            QCOMPARE(drill.answerText().isEmpty(), false);
        }
        // Both kinds of question and every allowed style occur.
        QCOMPARE(differ.size(), 2);
        // Each flag adds 0 or 1. The loop has already shown that no question type lies outside the
        // level's settings, so equal counts mean that the types seen are exactly those allowed.
        QCOMPARE(types.size(), int(level->questionTypes[0]) + int(level->questionTypes[1]));
        QCOMPARE(styles.size(), int(level->playMelodically) + int(level->playHarmonically));
    }
}

void TestVChoComDrill::changedChordOfOneLevel_data()
{
    QTest::addColumn<int>("chordType");
    QTest::addColumn<int>("mutations");
    QTest::addColumn<QList<int>>("changed");
    QTest::addColumn<QStringList>("names");

    const TChordList &catalogue = TChordCatalogue::instance()->chords;
    const QString augmented = catalogue.findChord(augmentedTriad)->displayName(TChord::ClassicalName);
    QTest::newRow("dominant seventh, one change")
        << int(TVChoComLevel::DominantSeventh) << 1 << QList<int>{minorSeventh}
        << QStringList{catalogue.findChord(minorSeventh)->displayName(TChord::ClassicalName)};
    QTest::newRow("dominant seventh, two changes")
        << int(TVChoComLevel::DominantSeventh) << 2 << QList<int>{halfDiminished}
        << QStringList{catalogue.findChord(halfDiminished)->displayName(TChord::ClassicalName)};
    // Not chosen counts as one change.
    QTest::newRow("dominant seventh, none chosen")
        << int(TVChoComLevel::DominantSeventh) << 0 << QList<int>{minorSeventh}
        << QStringList{catalogue.findChord(minorSeventh)->displayName(TChord::ClassicalName)};
    // Two chords are allowed here and a question may draw either. Their names carry the inversion
    // because both are turned to match the first chord. Minor is spelled out since the catalogue
    // names chord 26 Minor triad.
    QTest::newRow("major first inversion, one change")
        << int(TVChoComLevel::Major1) << 1 << QList<int>{minorTriad, augmentedTriad}
        << QStringList{"Minor (1st inversion)", augmented + " (1st inversion)"};
}

void TestVChoComDrill::changedChordOfOneLevel()
{
    QFETCH(int, chordType);
    QFETCH(int, mutations);
    QFETCH(QList<int>, changed);
    QFETCH(QStringList, names);
    const auto drill = drillFor(chordType, mutations, TVChoComLevel::SameOrDifferent);
    seedRandom(7);
    // Holds the positions in changed that were drawn; the size check at the end requires each
    // candidate to turn up at least once.
    QSet<int> seen;
    for (int i = 0; i < 60; ++i) {
        QVERIFY(drill->generateQuestion().isEmpty());
        QCOMPARE(drill->firstChord->CHORD_NUM, TVChoComLevel::chordNumber(chordType));
        if (drill->chordsDiffer == 0)
            continue;
        const int index = changed.indexOf(drill->secondChord->CHORD_NUM);
        QVERIFY2(index >= 0, qPrintable(QString::number(drill->secondChord->CHORD_NUM)));
        QCOMPARE(drill->secondChordName, names.at(index));
        seen.insert(index);
    }
    QCOMPARE(seen.size(), changed.size());
}

void TestVChoComDrill::missingChangedChordFailsGeneration()
{
    const TChordList &catalogue = TChordCatalogue::instance()->chords;
    TChordList withoutMinorSeventh(false);
    for (TChord *chord : catalogue) {
        if (chord->CHORD_NUM != minorSeventh)
            withoutMinorSeventh.append(chord);
    }
    TVChoComDrill drill(nullptr, nullptr);
    // mutateChord works from firstChord, so it is set before the call. For one change the dominant
    // seventh needs chord 14, which the reduced list lacks.
    drill.firstChord = catalogue.findChord(dominantSeventh);
    QCOMPARE(drill.mutateChord(withoutMinorSeventh, 1),
             QStringLiteral("TVChoComDrill.generateQuestion: Unable to find modified chord "
                            "number 14"));
    // Two changes need the half-diminished seventh, which is there.
    QCOMPARE(drill.mutateChord(withoutMinorSeventh, 2), QString());
    // The catalogue is complete here; the failure comes from the mutation table, which has no row
    // for the minor seventh.
    drill.firstChord = catalogue.findChord(minorSeventh);
    QCOMPARE(drill.mutateChord(catalogue, 1),
             QStringLiteral("TVChoComDrill.generateQuestion: Unhandled mutation for chord "
                            "number 14"));
}

void TestVChoComDrill::chordsNeedingDoubleAccidentalsStayWritten()
{
    TVChoComDrill drill(nullptr, nullptr);
    // F double sharp and B double flat: every interval up leaves one of
    // them on a double sharp or flat.
    drill.firstNotes = parsed(QStringLiteral("F*B="));
    // The second chord has no double accidental of its own yet must stay too: both chords move
    // together or not at all.
    drill.secondNotes = parsed(QStringLiteral("FB-"));
    for (quint32 seed = 1; seed <= 20; ++seed) {
        seedRandom(seed);
        drill.transposeChords();
        // Compared as text, because MIDI numbers would not show a change of spelling. The expected
        // chord takes the same route through parsing and writing.
        QCOMPARE(notesToMusicString(drill.firstNotes, false),
                 notesToMusicString(parsed(QStringLiteral("F*B=")), false));
        QCOMPARE(notesToMusicString(drill.secondNotes, false),
                 notesToMusicString(parsed(QStringLiteral("FB-")), false));
    }
    // With the double flat alone some interval spells both chords plainly.
    drill.firstNotes = parsed(QStringLiteral("CE-G-B="));
    drill.secondNotes = parsed(QStringLiteral("CE-G-B="));
    drill.transposeChords();
    QVERIFY(spelledWithoutDoubles(drill.firstNotes));
    QCOMPARE(midiNumbers(drill.secondNotes), midiNumbers(drill.firstNotes));
}

void TestVChoComDrill::marking_data()
{
    QTest::addColumn<int>("questionType");
    QTest::addColumn<int>("chordsDiffer");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("expected");

    // In the rows chordsDiffer is 0 for same and 1 for different; choice is coded alike, with -1
    // for no answer. An empty expected text means that the answer is right.
    const int enter = TVChoComLevel::EnterChord;
    const int sameOrDiff = TVChoComLevel::SameOrDifferent;
    // The second chord is C sharp, E, G sharp above middle C.
    QTest::newRow("written right") << enter << 1 << 0 << "C#EG#" << "";
    QTest::newRow("enharmonic spelling") << enter << 1 << 0 << "D-EA-" << "";
    // Wrong an octave up, but right with D flat for C sharp: marking goes by pitch and octave, not
    // by spelling.
    QTest::newRow("an octave higher") << enter << 1 << 0 << ">C#EG#" << "Incorrect.";
    QTest::newRow("one note wrong") << enter << 1 << 0 << "C#EG" << "Incorrect.";
    QTest::newRow("four notes for a triad")
        << enter << 1 << 0 << "C#EG#>C#" << "You entered the wrong number of notes.";
    QTest::newRow("nothing entered")
        << enter << 0 << 0 << "" << "You entered the wrong number of notes.";
    // The notes entered are right here, so the row shows that a choice of -1 takes precedence over
    // them.
    QTest::newRow("no answer in time") << enter << 1 << -1 << "C#EG#" << "Answer not selected.";
    QTest::newRow("same, chose same") << sameOrDiff << 0 << 0 << "" << "";
    QTest::newRow("different, chose different") << sameOrDiff << 1 << 1 << "" << "";
    QTest::newRow("different, chose same")
        << sameOrDiff << 1 << 0 << "" << "The chords were DIFFERENT.  You chose SAME.";
    QTest::newRow("same, chose different")
        << sameOrDiff << 0 << 1 << "" << "The chords were the SAME.  You chose DIFFERENT.";
    QTest::newRow("nothing chosen") << sameOrDiff << 1 << -1 << "" << "Answer not selected.";
}

void TestVChoComDrill::marking()
{
    QFETCH(int, questionType);
    QFETCH(int, chordsDiffer);
    QFETCH(int, choice);
    QFETCH(QString, entered);
    QFETCH(QString, expected);
    TVChoComDrill drill(nullptr, nullptr);
    // No question is generated: the fields that marking needs are set by hand. If isAnswerCorrect
    // comes to read further fields, they have to be set here as well.
    drill.questionType = questionType;
    drill.chordsDiffer = chordsDiffer;
    drill.secondNotes = parsed(QStringLiteral("C#EG#"));
    drill.answer.choice = choice;
    drill.answer.notes = parsed(entered);
    QCOMPARE(drill.isAnswerCorrect(), expected);
}

KORVEL_TEST_GUILESS_MAIN(TestVChoComDrill)
#include "tst_vchocomdrill.moc"
