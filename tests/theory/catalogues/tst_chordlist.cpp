/*
 * Tests a chord list through short texts such as "17:1,17", which fillChords turns into chords by
 * way of the catalogue and chordTexts turns back for comparison. The database copy and the
 * catalogue are set up once and shared by the tests, and init empties the two tables for one added
 * level before each test. Rows get there through ChordLevel, whose write hands over to its list,
 * or by plain SQL, and come back through readLevel. Random choices are repeated over fixed seeds
 * and checked for what must hold, not for exact picks.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/topics/topiclevel.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/chordlist.h"
#include "theory/notes/musicstring.h"
#include "theory/startnoterange.h"

#include <QDomDocument>
#include <QSet>
#include <QTest>

#include <algorithm>

namespace {

// Added to the copy in initTestCase. The tests write to this level alone, so the levels of the
// seed stay as stored.
const int freshLevel = 1000001;
// readLevel passes this topic for each level it reads, also for the levels of other topics in
// defaultSyllabusLevelsRead.
const int chordRecognition = 211;

// Seed chords: the triads, the dominant seventh and thirteenth. In the
// "chord:context,context" texts below, contexts 1 and 2 are I and II in
// major, 13 and 17 I and V in minor.
const int majorTriad = 17;
const int minorTriad = 26;
const int dominantSeventh = 11;
const int dominantThirteenth = 1;

// The tests compare whole strings, so these texts must match those of checkKeys to the letter. The
// place marker takes the chord's name.
const QString majorMessage =
    QStringLiteral("Chord '%1' has a major context selected, but there are no major keys "
                   "selected.\n\nYou can either unselect the major context, or add some major "
                   "keys.");
const QString minorMessage =
    QStringLiteral("Chord '%1' has a minor context selected, but there are no minor keys "
                   "selected.\n\nYou can either unselect the minor context, or add some minor "
                   "keys.");
// This message and the next speak of the list as a whole and therefore take no chord name.
const QString noMajorContextMessage =
    QStringLiteral("You have selected a major key, but none of the chords have a major context "
                   "selected.\n\nYou can either unselect the major keys, or add some major "
                   "contexts.");
const QString noMinorContextMessage =
    QStringLiteral("You have selected a minor key, but none of the chords have a minor context "
                   "selected.\n\nYou can either unselect the minor keys, or add some minor "
                   "contexts.");

// A level of the chord topics as far as its chords go.
class ChordLevel : public TTopicLevel
{
public:
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch) override
    {
        return chords.readDetails(result, batch, levelDefNum);
    }
    // Reached through the level's write. A false return makes that write fail, and the rows
    // already written are undone with it.
    bool writeDetails(TTaskResult &result, const QSqlDatabase &database) override
    {
        return chords.writeDetails(result, database, levelDefNum);
    }

    TChordList chords;
};

// "chord:context,context" per chord, in list order; the batch gives each
// chord's contexts in no particular order, so they come sorted.
QStringList chordTexts(const TChordList &chords)
{
    QStringList texts;
    for (const TChord *chord : chords) {
        QList<int> numbers;
        for (const TChordContext *context : chord->contexts)
            numbers << context->CHORD_CONTEXT_NUM;
        // Sorted as numbers, so 2 comes before 13; as texts they would stand the other way round.
        std::sort(numbers.begin(), numbers.end());
        QStringList contexts;
        for (int number : numbers)
            contexts << QString::number(number);
        // A chord without contexts gives its number and a bare colon, as in "17:".
        texts << QStringLiteral("%1:%2").arg(chord->CHORD_NUM).arg(contexts.join(QLatin1Char(',')));
    }
    return texts;
}

// Builds chords from "chord:context,context" texts.
void fillChords(TChordList &chords, const QStringList &texts)
{
    for (const QString &text : texts) {
        const QStringList parts = text.split(QLatin1Char(':'));
        TChord *chord = chords.addChord(parts.first().toInt());
        // A failed check returns from this helper alone: the calling test is marked as failed but
        // runs on with a shorter list.
        QVERIFY(chord);
        // Skipping empty parts makes "26:" a chord without contexts; otherwise the empty part
        // would be looked up as context 0. Duplicates are kept, so "26:13,13" adds the context
        // twice, which the failing write relies on.
        for (const QString &number : parts.last().split(QLatin1Char(','), Qt::SkipEmptyParts))
            chord->addContext(
                TChordCatalogue::instance()->chordContexts.findContext(number.toInt()));
    }
}

} // namespace

// The chord list as a chord level's selection: its detail rows written in
// the level's transaction and read back through a batch on a copy of the
// seed, its checks and the random choices of the chord drills.
class TestChordList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void writeAndReadBack();
    void failingContextRowRollsTheLevelBack();
    void readDropsWhatTheCatalogueLacks_data();
    void readDropsWhatTheCatalogueLacks();
    void answerWithoutContextsLeavesNoChord();
    void checkKeys_data();
    void checkKeys();
    void checkContextsNamesChordWithoutContext();
    void pickChords_data();
    void pickChords();
    void randomChordContexts_data();
    void randomChordContexts();
    void randomDirection_data();
    void randomDirection();
    void spanAndRange_data();
    void spanAndRange();
    void assignCopiesChordsAndContexts();
    void chordStringInKeyMovesToKey();
    void defaultSyllabusLevelsRead_data();
    void defaultSyllabusLevelsRead();

private:
    bool readLevel(TTaskResult &result, int levelDefNum, TChordList &chords);
    QStringList storedRows(const QString &table, int levelDefNum);

    std::unique_ptr<SeedDatabase> m_seed;
};

// Runs once for the whole class. The catalogue has to be loaded before fillChords is first used,
// and changes to the copy stay until something removes them.
void TestChordList::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    QCOMPARE(m_seed->addLevel(freshLevel), QString());
    TTaskResult result;
    QVERIFY2(TChordCatalogue::instance()->load(result, m_seed->database()),
             qPrintable(result.fullText()));
}

// Runs before each data row too, so each one starts with an empty level.
void TestChordList::init()
{
    for (const QString &table : {QStringLiteral("L_CHORD"), QStringLiteral("L_CHORD_CONTEXT")})
        QCOMPARE(m_seed->exec(QStringLiteral("delete from %1 where LEVEL_DEF_NUM = %2")
                                  .arg(table)
                                  .arg(freshLevel)),
                 QString());
}

// Queues one level in a batch of its own, runs it and lets the list take its chords from the
// answer. If the batch fails, the list is not touched. The batch ends with this call, while the
// list is used afterwards.
bool TestChordList::readLevel(TTaskResult &result, int levelDefNum, TChordList &chords)
{
    TTopicLevelBatch batch(m_seed->database());
    batch.addLevel(levelDefNum, chordRecognition, QString());
    return batch.execute(result, false) && chords.readDetails(result, batch, levelDefNum);
}

// Returns the rows of one level with columns joined by a bar, so chord 26 in context 13 reads
// "26|13".
QStringList TestChordList::storedRows(const QString &table, int levelDefNum)
{
    const QString columns = table == QLatin1String("L_CHORD")
        ? QStringLiteral("CHORD_NUM")
        : QStringLiteral("CHORD_NUM, CHORD_CONTEXT_NUM");
    // The column list goes into both places marked %1, so rows are sorted by what is selected,
    // whatever the order of insertion. Columns and table are filled in together, leaving %3 for
    // the level.
    return queryRows(m_seed->database(),
                     QStringLiteral("select %1 from %2 where LEVEL_DEF_NUM = %3 order by %1")
                         .arg(columns, table)
                         .arg(levelDefNum));
}

void TestChordList::writeAndReadBack()
{
    ChordLevel level;
    level.levelDefNum = freshLevel;
    // The batch gives the chords by number.
    fillChords(level.chords, {"11:1,17", "17:1,17", "26:2,13"});
    // Filling the list does not go through the level, so the details are marked for writing by
    // hand.
    level.detailsModified = true;
    TTaskResult result;
    QVERIFY2(level.write(result, m_seed->database(), QString()), qPrintable(result.fullText()));

    QCOMPARE(storedRows(QStringLiteral("L_CHORD"), freshLevel), QStringList({"11", "17", "26"}));
    // Numeric order: "26|2" stands before "26|13".
    QCOMPARE(storedRows(QStringLiteral("L_CHORD_CONTEXT"), freshLevel),
             QStringList({"11|1", "11|17", "17|1", "17|17", "26|2", "26|13"}));
    TChordList again;
    QVERIFY2(readLevel(result, freshLevel, again), qPrintable(result.fullText()));
    QCOMPARE(chordTexts(again), chordTexts(level.chords));
}

// The same context twice breaks the context table's key on the second row:
// the chord rows already written go with the rolled back transaction.
void TestChordList::failingContextRowRollsTheLevelBack()
{
    ChordLevel level;
    level.levelDefNum = freshLevel;
    // Chord 17 is sound and the first 13 of chord 26 is accepted, so there are rows to undo when
    // the second 13 fails.
    fillChords(level.chords, {"17:1,17", "26:13,13"});
    level.detailsModified = true;
    TTaskResult result;
    QVERIFY(!level.write(result, m_seed->database(), QString()));
    QCOMPARE(result.code(), int(TTaskResult::DatabaseError));
    QVERIFY(storedRows(QStringLiteral("L_CHORD"), freshLevel).isEmpty());
    QVERIFY(storedRows(QStringLiteral("L_CHORD_CONTEXT"), freshLevel).isEmpty());
}

// Gives raw table rows and the list they should read as. A context row is chord and context with a
// space between.
void TestChordList::readDropsWhatTheCatalogueLacks_data()
{
    QTest::addColumn<QStringList>("chordRows");
    QTest::addColumn<QStringList>("contextRows");
    QTest::addColumn<QStringList>("expected");

    // Rows go in out of order and come back by chord number.
    QTest::newRow("stored contexts kept")
        << QStringList({"26", "17"}) << QStringList({"26 13", "17 17", "17 1"})
        << QStringList({"17:1,17", "26:13"});
    // The catalogue has no contexts 900 and 901. With none of its stored contexts left, chord 17
    // falls back to its defaults, 1 and 17.
    QTest::newRow("deleted contexts give the defaults")
        << QStringList({"17"}) << QStringList({"17 900", "17 901"})
        << QStringList({"17:1,17"});
    QTest::newRow("no context rows give the defaults")
        << QStringList({"26"}) << QStringList() << QStringList({"26:2,13"});
    // Chord 11 keeps its stored context 2 and gets no defaults, since one known context is enough.
    QTest::newRow("unknown chord dropped with its contexts")
        << QStringList({"999", "11"}) << QStringList({"999 1", "11 2"})
        << QStringList({"11:2"});
    // The stray row neither brings chord 26 in nor affects chord 17, which keeps just 17 without
    // its other default, 1.
    QTest::newRow("context of a chord not in the level dropped")
        << QStringList({"17"}) << QStringList({"26 2", "17 17"}) << QStringList({"17:17"});
}

void TestChordList::readDropsWhatTheCatalogueLacks()
{
    QFETCH(QStringList, chordRows);
    QFETCH(QStringList, contextRows);
    QFETCH(QStringList, expected);
    // Written with plain SQL because some rows name chords or contexts the catalogue lacks, which
    // fillChords could not build.
    for (const QString &chord : chordRows)
        QCOMPARE(m_seed->exec(QStringLiteral("insert into L_CHORD values (%1, %2)")
                                  .arg(freshLevel)
                                  .arg(chord)),
                 QString());
    // "26 13" becomes "26,13", the last two values of the insert.
    for (const QString &row : contextRows)
        QCOMPARE(m_seed->exec(QStringLiteral("insert into L_CHORD_CONTEXT values (%1, %2)")
                                  .arg(freshLevel)
                                  .arg(QString(row).replace(QLatin1Char(' '), QLatin1Char(',')))),
                 QString());
    TChordList chords;
    // The list holds chord 5 beforehand, so the comparison also shows that reading replaces old
    // content.
    fillChords(chords, {"5:1"});
    TTaskResult result;
    QVERIFY2(readLevel(result, freshLevel, chords), qPrintable(result.fullText()));
    QCOMPARE(chordTexts(chords), expected);
}

// A cloud answer whose context table is missing fails the read and leaves
// no chord without contexts behind.
void TestChordList::answerWithoutContextsLeavesNoChord()
{
    // Has to be a chord the catalogue knows: an unknown one would be dropped anyway, and the empty
    // list at the end would prove nothing.
    const int chordNum = TChordCatalogue::instance()->chords.first()->CHORD_NUM;
    QDomDocument answer;
    QVERIFY(answer.setContent(
        QStringLiteral("<response><L_CHORD fieldcount=\"2\" recordcount=\"1\"><fields>"
                       "<field name=\"LEVEL_DEF_NUM\" type=\"int\"/>"
                       "<field name=\"CHORD_NUM\" type=\"int\"/></fields>"
                       "<record><value v=\"%1\"/><value v=\"%2\"/></record>"
                       "</L_CHORD></response>")
            .arg(freshLevel)
            .arg(chordNum)));
    // No query runs, as the answer is supplied by hand, so an invalid database will do. The braces
    // matter: with round brackets the line would declare a function.
    TTopicLevelBatch batch{QSqlDatabase()};
    batch.setAnswer(answer);
    TChordList chords;
    TTaskResult result;
    QVERIFY(!chords.readDetails(result, batch, freshLevel));
    QCOMPARE(result.code(), int(TTaskResult::MalformedCloudAnswer));
    QVERIFY(chords.isEmpty());
}

void TestChordList::checkKeys_data()
{
    QTest::addColumn<QStringList>("chords");
    QTest::addColumn<QList<TKey>>("keys");
    QTest::addColumn<QString>("expected");

    const TKey major = TKey::cMajor();
    const TKey minor = TKey::aMinor();
    // The minor triad in context 13 fits the minor key, so the message names the second chord.
    QTest::newRow("minor keys only, major contexts")
        << QStringList({"26:13", "17:1"}) << QList<TKey>({minor}) << majorMessage.arg("Major");
    // Context 2 is II in major, so the minor triad counts as major here and the minor key has no
    // context at all.
    QTest::newRow("both keys, major contexts only")
        << QStringList({"17:1", "26:2"}) << QList<TKey>({major, minor}) << noMinorContextMessage;
    QTest::newRow("no keys, a minor context")
        << QStringList({"26:13"}) << QList<TKey>() << minorMessage.arg("Minor");
    // The other way round: the major triad as V in minor. The context decides, not the quality of
    // the chord.
    QTest::newRow("major key, minor contexts only")
        << QStringList({"17:17"}) << QList<TKey>({major, minor}) << noMajorContextMessage;
    // Context 2 fits the major key but 13 does not; one context without a key is enough for the
    // message.
    QTest::newRow("chord message before the list's")
        << QStringList({"17:1", "26:2,13"}) << QList<TKey>({major})
        << minorMessage.arg("Minor");
    // An empty text means that nothing is wrong. The order of the keys plays no part.
    QTest::newRow("contexts fit the keys")
        << QStringList({"17:1,17", "26:13"}) << QList<TKey>({minor, major}) << QString();
}

void TestChordList::checkKeys()
{
    QFETCH(QStringList, chords);
    QFETCH(QList<TKey>, keys);
    QFETCH(QString, expected);
    TChordList list;
    fillChords(list, chords);
    QCOMPARE(list.checkKeys(keys), expected);
}

void TestChordList::checkContextsNamesChordWithoutContext()
{
    TChordList chords;
    fillChords(chords, {"26:13"});
    // Chord 26 is already in the list and keeps its context; chord 17 is added without any.
    chords.syncToNumbers({minorTriad, majorTriad});
    QCOMPARE(chordTexts(chords), QStringList({"26:13", "17:"}));
    QCOMPARE(chords.checkContexts(),
             QStringLiteral("You must select at least one context for chord Major"));
    // Puts the defaults in place of what was selected, so chord 26 goes from 13 alone to 2 and 13.
    chords.resetContexts();
    QCOMPARE(chordTexts(chords), QStringList({"26:2,13", "17:1,17"}));
    QCOMPARE(chords.checkContexts(), QString());
}

void TestChordList::pickChords_data()
{
    QTest::addColumn<int>("chordCount");
    QTest::addColumn<bool>("voicedOnly");
    QTest::addColumn<int>("expected");

    QTest::newRow("twenty chords, sixteen asked") << 20 << false << 16;
    QTest::newRow("three chords") << 3 << false << 3;
    // If no chord has a voicing, the wish for voiced chords is dropped and all five are picked, so
    // a drill is not left without chords.
    QTest::newRow("voiced only, none voiced") << 5 << true << 5;
}

void TestChordList::pickChords()
{
    QFETCH(int, chordCount);
    QFETCH(bool, voicedOnly);
    QFETCH(int, expected);
    TChordList chords;
    // Takes the first chords of the catalogue up to the count wanted; the check after the loop
    // fails if the catalogue has too few.
    for (const TChord *chord : TChordCatalogue::instance()->chords) {
        if (chords.count() < chordCount)
            chords.addChord(chord->CHORD_NUM);
    }
    QCOMPARE(chords.count(), chordCount);
    // Makes the voiced case find no voicing in any chord of the list.
    for (TChord *chord : chords)
        chord->voicings.clear();

    // Fixed seeds make a failure repeatable, and what is checked has to hold for each of them.
    for (uint seed = 1; seed <= 20; ++seed) {
        seedRandom(seed);
        TChordList out;
        const int asked = chords.pickChords(out, 16, voicedOnly);
        QCOMPARE(out.count(), expected);
        // The picked list borrows its chords from the source and does not own them, so the source
        // has to outlive it.
        QVERIFY(!out.owns());
        // The result is the position in the picked list of the chord to ask for.
        QVERIFY(asked >= 0 && asked < out.count());
        QSet<int> numbers;
        for (int i = 0; i < out.count(); ++i) {
            QVERIFY(chords.contains(out.at(i)));
            numbers.insert(out.at(i)->CHORD_NUM);
            // The pick is random but the result is in order of name, ignoring case.
            if (i > 0)
                QVERIFY(out.at(i - 1)->name.compare(out.at(i)->name, Qt::CaseInsensitive) <= 0);
        }
        // As many different numbers as chords means that none was picked twice.
        QCOMPARE(numbers.count(), expected);
    }
    TChordList none;
    TChordList out;
    // With nothing to pick from there is no position to give, hence -1.
    QCOMPARE(none.pickChords(out, 16, false), -1);
}

void TestChordList::randomChordContexts_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("voicedOnly");
    QTest::addColumn<int>("fewest");
    QTest::addColumn<int>("most");
    QTest::addColumn<QList<int>>("chords");

    // Five are wanted, but just two of the three chords have a context, so two pairs come back.
    QTest::newRow("all, more than there are")
        << 5 << false << 2 << 2 << QList<int>({majorTriad, dominantSeventh});
    // May give no pair at all, since the choice can fall on the chord without contexts.
    QTest::newRow("one") << 1 << false << 0 << 1 << QList<int>({majorTriad, dominantSeventh});
    // Chord 17 loses its voicings below and chord 26 has no context, which leaves chord 11.
    QTest::newRow("voiced only") << 5 << true << 1 << 1 << QList<int>({dominantSeventh});
}

// The major triad has no voicing and the minor triad no context: a pair
// comes from each other chord at most once.
void TestChordList::randomChordContexts()
{
    QFETCH(int, count);
    QFETCH(bool, voicedOnly);
    QFETCH(int, fewest);
    QFETCH(int, most);
    QFETCH(QList<int>, chords);
    TChordList list;
    fillChords(list, {"17:1,17", "26:", "11:5"});
    list.first()->voicings.clear();
    for (quint32 seed = 1; seed <= 20; ++seed) {
        seedRandom(seed);
        // Starts with a pair of null pointers, which would break the loop below if the call added
        // to the list and did not replace it.
        QList<TChordAndContext> pairs{TChordAndContext(nullptr, nullptr)};
        const int asked = list.randomChordContexts(pairs, count, voicedOnly);
        QVERIFY(pairs.count() >= fewest && pairs.count() <= most);
        // An empty result goes with -1; otherwise the value is a valid position among the pairs.
        if (pairs.isEmpty())
            QCOMPARE(asked, -1);
        else
            QVERIFY(asked >= 0 && asked < pairs.count());
        QSet<int> numbers;
        for (const TChordAndContext &pair : pairs) {
            QVERIFY(chords.contains(pair.first->CHORD_NUM));
            // The context must be one selected for that very chord, not just any in the list.
            QVERIFY(pair.first->contexts.contains(pair.second));
            numbers.insert(pair.first->CHORD_NUM);
        }
        QCOMPARE(numbers.count(), pairs.count());
    }
}

void TestChordList::randomDirection_data()
{
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    QTest::addColumn<QSet<bool>>("upwardValues");

    // With no direction chosen, chords go up.
    QTest::newRow("neither") << false << false << QSet<bool>({true});
    QTest::newRow("up") << true << false << QSet<bool>({true});
    QTest::newRow("down") << false << true << QSet<bool>({false});
    QTest::newRow("both") << true << true << QSet<bool>({true, false});
}

void TestChordList::randomDirection()
{
    QFETCH(bool, up);
    QFETCH(bool, down);
    QFETCH(QSet<bool>, upwardValues);
    TChordList chords;
    chords.chordUp = up;
    chords.chordDown = down;
    QSet<bool> seen;
    for (uint seed = 1; seed <= 20; ++seed) {
        seedRandom(seed);
        const bool upward = chords.randomUpward();
        seen.insert(upward);
        // Seeding again gives the second call the same random numbers, so it has to be the exact
        // opposite of the first.
        seedRandom(seed);
        QCOMPARE(chords.randomDownward(), !upward);
    }
    // Where both directions are allowed, each has to turn up at least once in the twenty seeds;
    // elsewhere a single value may appear.
    QCOMPARE(seen, upwardValues);
}

void TestChordList::spanAndRange_data()
{
    QTest::addColumn<QList<int>>("chords");
    QTest::addColumn<bool>("harmonic");
    QTest::addColumn<int>("span");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");

    QTest::newRow("no chord, melodic") << QList<int>() << false << 0 << false << true;
    // The widest chord counts: a major triad spans 7 semitones and a dominant seventh 10.
    QTest::newRow("triad and seventh, melodic")
        << QList<int>({majorTriad, dominantSeventh}) << false << 10 << false << true;
    // Chords sounded as a block reach upward from the start note, whatever direction is chosen for
    // the list.
    QTest::newRow("thirteenth, block") << QList<int>({dominantThirteenth, minorTriad}) << true
                                       << 21 << true << false;
}

void TestChordList::spanAndRange()
{
    QFETCH(QList<int>, chords);
    QFETCH(bool, harmonic);
    QFETCH(int, span);
    QFETCH(bool, up);
    QFETCH(bool, down);
    TChordList list;
    // Set to down alone in each case, so the upward range of the block chords can come from
    // nothing but the harmonic flag.
    list.chordUp = false;
    list.chordDown = true;
    list.syncToNumbers(chords);
    TStartNoteRange range;
    list.applyToRange(range, harmonic);
    QCOMPARE(list.maxSpan(), span);
    QCOMPARE(range.semis, span);
    QCOMPARE(range.up, up);
    QCOMPARE(range.down, down);
}

void TestChordList::assignCopiesChordsAndContexts()
{
    TChordList level;
    fillChords(level, {"17:1,17", "26:13"});
    // Starts as a list that does not own its chords. assign turns it into an owning one, because
    // it then holds copies of its own.
    TChordList edited(false);
    edited.chordDown = true;
    edited.assign(level);
    QVERIFY(edited.owns());
    // The direction set before assign is still there after it.
    QVERIFY(edited.chordDown);
    QCOMPARE(chordTexts(edited), chordTexts(level));
    QVERIFY(edited.first() != level.first());
    QCOMPARE(edited.first()->voicings.count(), level.first()->voicings.count());
    // Voicings are copied as objects too, so editing one list cannot change the other's.
    QVERIFY(edited.first()->voicings.first() != level.first()->voicings.first());
    // Clearing the copy's contexts must leave the source as it was.
    edited.first()->clearContexts();
    QCOMPARE(chordTexts(level), QStringList({"17:1,17", "26:13"}));
}

void TestChordList::chordStringInKeyMovesToKey()
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, chordStringInKey(QStringLiteral("L0CEL2G"), TKeySignature(2, true), 4),
                     true);
    QList<int> numbers;
    QList<int> durations;
    for (const TMidiPlayNote &note : notes) {
        numbers << note.noteNum;
        durations << note.duration;
    }
    // C, E and G are 60, 64 and 67; in the key with two sharps, D major, they come two semitones
    // higher.
    QCOMPARE(numbers, QList<int>({62, 66, 69}));
    // The first two notes take no time, so all three start together.
    QCOMPARE(durations, QList<int>({0, 0, 4}));
}

void TestChordList::defaultSyllabusLevelsRead_data()
{
    QTest::addColumn<int>("levelDefNum");
    // Data functions run after initTestCase, so the copy can already be queried.
    const QStringList levels = queryColumn(
        m_seed->database(),
        QStringLiteral("select LEVEL_DEF_NUM from G_LEVEL where SYLLABUS_NUM = %1 and TOPIC_NUM "
                       "in (211, 212, 215, 216, 220, 240) order by 1")
            .arg(kDefaultSyllabus));
    // Without this count, a query that found no levels would leave nothing to test and go
    // unnoticed.
    QCOMPARE(levels.count(), 36);
    for (const QString &level : levels)
        QTest::newRow(qPrintable(level)) << level.toInt();
}

// Every chord level of the default syllabus reads back the chords and
// contexts it stores, enough of them for its topic's check: one chord to
// sing or sing back, two to tell apart.
void TestChordList::defaultSyllabusLevelsRead()
{
    QFETCH(int, levelDefNum);
    TChordList chords;
    TTaskResult result;
    QVERIFY2(readLevel(result, levelDefNum, chords), qPrintable(result.fullText()));
    // The level numbers of the default syllabus begin with the topic: 21203 divided by 100 gives
    // 212.
    const int topicNum = levelDefNum / 100;
    const bool singing = topicNum == 212 || topicNum == 216 || topicNum == 220 || topicNum == 240;
    QVERIFY(chords.count() >= (singing ? 1 : 2));
    // An equal count shows that no stored chord was dropped as unknown to the catalogue.
    QCOMPARE(chords.count(), storedRows(QStringLiteral("L_CHORD"), levelDefNum).count());
    QStringList read;
    for (const TChord *chord : chords) {
        // Only contexts where the chord is a standard chord of the key.
        QVERIFY(!chord->contexts.isEmpty());
        for (const TChordContext *context : chord->contexts) {
            // Negative if the chord has no link to the context, so this is checked before the link
            // is looked at.
            const int link = TChord::indexOfLink(chord->links, context->CHORD_CONTEXT_NUM);
            QVERIFY2(link >= 0 && !chord->links.at(link).NON_STANDARD,
                     qPrintable(QStringLiteral("%1 in %2").arg(chord->name).arg(
                         context->CHORD_CONTEXT_NUM)));
            read << QStringLiteral("%1|%2").arg(chord->CHORD_NUM).arg(context->CHORD_CONTEXT_NUM);
        }
    }
    // Both sides are sorted as texts. The stored rows arrive in numeric order, "26|2" before
    // "26|13", which sorting as text turns round.
    read.sort();
    QStringList stored = storedRows(QStringLiteral("L_CHORD_CONTEXT"), levelDefNum);
    stored.sort();
    QCOMPARE(read, stored);
    QCOMPARE(chords.checkContexts(), QString());
}

KORVEL_TEST_MAIN(TestChordList)
#include "tst_chordlist.moc"
