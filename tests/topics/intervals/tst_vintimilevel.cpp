/*
 * Exercises the level class without any widgets, partly on objects built in memory and partly
 * against a seeded database. Most tests are table-driven: a _data slot streams rows into named
 * columns and the slot of the same name fetches them, so column names and types must agree in
 * both. The database tests share readLevels(), which queues the wanted levels in one batch, runs
 * it once and then lets each level pick out its own rows. The write test goes through the same
 * helper, so it proves writing and reading together.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "topics/intervals/vintimilevel.h"
#include "topics/intervals/vintimitopic.h"

#include <QTest>

#include <memory>

// Makes the item type known to QMetaType, and through it the QList of items, so that Items can be
// a test column. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(TLevelIntervalItem)

namespace {

using I = TIntervalNameClass;
using Items = QList<TLevelIntervalItem>;

// Plain ints, because QTest expects a streamed value to have exactly its column's type, and the
// group column is declared as int.
constexpr int asc = TLevelIntervalGroup::Ascending;
constexpr int desc = TLevelIntervalGroup::Descending;
constexpr int harm = TLevelIntervalGroup::Harmonic;

const QString levelTable = QStringLiteral("V_INTIMI");
// Compared word for word with what check() returns, so a change to the message there has to be
// made here too.
const QString directionMessage =
    QStringLiteral("You must select at least one acceptable direction for singing back harmonic "
                   "intervals.");

// With octave 5 holding middle C, this runs from the G below middle C to the E an octave and a
// third above it, 21 semitones in all.
TPitchRange altoRange()
{
    TPitchRange range;
    range.bottom = TPitch(TNoteNameClass::nnG, 4);
    range.top = TPitch(TNoteNameClass::nnE, 6);
    range.rangeType = TPitchRange::Vocal;
    return range;
}

// Reads the levels in one batch from the database.
bool readLevels(TTaskResult &result, const QSqlDatabase &database, const QList<int> &numbers,
                std::vector<std::unique_ptr<TVIntImiLevel>> &levels)
{
    // Two passes are needed: the batch has to know each level before it runs, and no level can
    // read its rows until it has run. The levels are appended in the order of the numbers, so a
    // caller can find one by its index. On failure the vector keeps the levels added so far,
    // unread or only partly read.
    TTopicLevelBatch batch(database);
    for (const int number : numbers) {
        auto level = std::make_unique<TVIntImiLevel>();
        // read() is given no level number, so the level must carry its own number and topic
        // beforehand.
        level->levelDefNum = number;
        level->topicNum = TVIntImiTopic::topicNumber;
        batch.addLevel(number, TVIntImiTopic::topicNumber, levelTable);
        levels.push_back(std::move(level));
    }
    if (!batch.execute(result, false))
        return false;
    for (const auto &level : levels) {
        if (!level->read(result, batch, levelTable, altoRange()))
            return false;
    }
    return true;
}

} // namespace

// The settings of an interval-imitation level: the seed's graded levels,
// the validity check, the span and directions the range check needs, the
// direction of each question and the level's row and detail rows.
class TestVIntImiLevel : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs these slots in the order of declaration, and calls a _data slot first to build
    // the rows for its partner.
    void newLevelDefaults();
    void seedLevelsReadInOneBatchAndPass_data();
    void seedLevelsReadInOneBatchAndPass();
    void check_data();
    void check();
    void spanRequirements_data();
    void spanRequirements();
    void directionForGroup_data();
    void directionForGroup();
    void bothHarmonicOrdersComeUp();
    void writtenLevelReadsBack();
};

// A new level has no interval yet, but already has the bottom-to-top order. Ticking a harmonic
// interval first therefore meets the rule that harmonic intervals need an order.
void TestVIntImiLevel::newLevelDefaults()
{
    const TVIntImiLevel level;
    QVERIFY(level.intUp);
    QVERIFY(!level.intDown);
    QVERIFY(!level.displayName);
    QVERIFY(!level.startNoteNatural);
    QVERIFY(level.intervals.entries.isEmpty());
    // List comparison depends on order, so this fixes the sequence of the groups as well as their
    // presence. The intervals below go up by one semitone from the minor second to the octave,
    // without a unison.
    QCOMPARE(level.intervals.offeredGroups, QList<int>({asc, desc, harm}));
    QCOMPARE(level.intervals.offeredIntervals,
             QList<I::Type>({I::intMin2, I::intMaj2, I::intMin3, I::intMaj3, I::intPer4,
                             I::intTritone, I::intPer5, I::intMin6, I::intMaj6, I::intMin7,
                             I::intMaj7, I::intPer8}));
}

void TestVIntImiLevel::seedLevelsReadInOneBatchAndPass_data()
{
    QTest::addColumn<int>("levelNum");
    // The three counts are entries per group, so an interval ticked both ascending and descending
    // counts once in each.
    QTest::addColumn<int>("ascending");
    QTest::addColumn<int>("descending");
    QTest::addColumn<int>("harmonic");
    QTest::addColumn<bool>("intUp");
    QTest::addColumn<bool>("intDown");
    QTest::addColumn<bool>("displayName");
    QTest::addColumn<bool>("natural");

    QTest::newRow("1 M3 P5 up, named, natural starts")
        << 20801 << 2 << 0 << 0 << true << false << true << true;
    QTest::newRow("2 thirds to fifths both ways, named, natural starts")
        << 20802 << 4 << 4 << 0 << true << false << true << true;
    QTest::newRow("3 harmonic, bottom to top, natural starts")
        << 20803 << 0 << 0 << 3 << true << false << false << true;
    // Twelve in each direction is the whole offered list, giving 24 entries for this level.
    QTest::newRow("4 the octave both ways")
        << 20804 << 12 << 12 << 0 << true << false << false << false;
    QTest::newRow("5 harmonic, either order")
        << 20805 << 0 << 0 << 12 << true << true << false << false;
}

// Each row reads all five levels and then looks closely at one, so the shared batch is tested with
// several levels in it every time.
void TestVIntImiLevel::seedLevelsReadInOneBatchAndPass()
{
    QFETCH(int, levelNum);
    QFETCH(int, ascending);
    QFETCH(int, descending);
    QFETCH(int, harmonic);
    QFETCH(bool, intUp);
    QFETCH(bool, intDown);
    QFETCH(bool, displayName);
    QFETCH(bool, natural);

    const SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    const QList<int> all{20801, 20802, 20803, 20804, 20805};
    std::vector<std::unique_ptr<TVIntImiLevel>> levels;
    TTaskResult result;
    QVERIFY2(readLevels(result, seed.database(), all, levels), qPrintable(result.fullText()));

    // Covers all five levels on each row, so a single invalid level fails every row, not just the
    // one named after it.
    for (const auto &read : levels)
        QVERIFY2(read->errorText().isEmpty(), qPrintable(read->errorText()));
    // The index in the number list is also the index in the vector, because readLevels() appends
    // in that order. A row's number must therefore be in the list; otherwise indexOf() gives -1
    // and at() throws.
    const TVIntImiLevel &level = *levels.at(std::size_t(all.indexOf(levelNum)));
    QCOMPARE(level.intervals.countInGroup(asc), ascending);
    QCOMPARE(level.intervals.countInGroup(desc), descending);
    QCOMPARE(level.intervals.countInGroup(harm), harmonic);
    QCOMPARE(level.intUp, intUp);
    QCOMPARE(level.intDown, intDown);
    QCOMPARE(level.displayName, displayName);
    QCOMPARE(level.startNoteNatural, natural);
    // The vocal range is the user's voice.
    QCOMPARE(level.startNoteRange.range.rangeType, int(TPitchRange::Vocal));
    // The bounds expected here are the ones readLevels() hands to read(), not values listed in the
    // test rows.
    QCOMPARE(level.startNoteRange.range.bottom, altoRange().bottom);
    QCOMPARE(level.startNoteRange.range.top, altoRange().top);
}

// Each failing row breaks one rule and keeps the others, so the message can have only one cause.
// The rows say nothing about which message wins when several rules are broken.
void TestVIntImiLevel::check_data()
{
    QTest::addColumn<Items>("items");
    QTest::addColumn<bool>("intUp");
    QTest::addColumn<bool>("intDown");
    QTest::addColumn<TPitch>("bottom");
    QTest::addColumn<TPitch>("top");
    QTest::addColumn<TPitch>("fixedStart");
    // An empty text means that the level is accepted.
    QTest::addColumn<QString>("text");

    // Octave 5 holds middle C.
    const TPitch c4(TNoteNameClass::nnC, 5);
    // The variable names count octaves one lower than the constructor does: c4 is octave 5 and c6
    // is octave 7, which puts them 24 semitones apart.
    const TPitch c6(TNoteNameClass::nnC, 7);
    // A default pitch answers isNone(), which check() below turns into a range without a fixed
    // starting note.
    const TPitch none;
    const Items harmonicOnly{{harm, I::intMaj3}, {harm, I::intPer5}};
    const Items melodicOnly{{asc, I::intMaj3}, {desc, I::intPer5}};
    QTest::newRow("nothing selected")
        << Items() << true << true << c4 << c6 << none << "You must select at least one interval!";
    QTest::newRow("harmonic, no order to sing")
        << harmonicOnly << false << false << c4 << c6 << none << directionMessage;
    QTest::newRow("harmonic, bottom to top") << harmonicOnly << true << false << c4 << c6 << none
                                             << "";
    QTest::newRow("harmonic, top to bottom") << harmonicOnly << false << true << c4 << c6 << none
                                             << "";
    // Both orders are off and the level still passes, since they matter only when a harmonic
    // interval is selected.
    QTest::newRow("melodic, no harmonic order needed")
        << melodicOnly << false << false << c4 << c6 << none << "";
    QTest::newRow("bottom above top")
        << melodicOnly << true << false << c6 << c4 << none
        << "Bottom note cannot be higher than top note of range.";
    // D in octave 7 lies two semitones above the top note C, so it is just outside.
    QTest::newRow("fixed start outside the range")
        << melodicOnly << true << false << c4 << c6 << TPitch(TNoteNameClass::nnD, 7)
        << "The starting note must be between top and bottom notes.";
    QTest::newRow("fixed start inside the range")
        << melodicOnly << true << false << c4 << c6 << TPitch(TNoteNameClass::nnG, 5) << "";
}

void TestVIntImiLevel::check()
{
    QFETCH(Items, items);
    QFETCH(bool, intUp);
    QFETCH(bool, intDown);
    QFETCH(TPitch, bottom);
    QFETCH(TPitch, top);
    QFETCH(TPitch, fixedStart);
    QFETCH(QString, text);

    TVIntImiLevel level;
    level.intervals.entries = items;
    level.intUp = intUp;
    level.intDown = intDown;
    // Custom, because the bounds come from the row and not from the singer's voice.
    level.startNoteRange.range.rangeType = TPitchRange::Custom;
    level.startNoteRange.range.bottom = bottom;
    level.startNoteRange.range.top = top;
    level.startNoteRange.fixedStart = !fixedStart.isNone();
    level.startNoteRange.startNote = fixedStart;
    QCOMPARE(level.check(), text);
}

// The span is the size in semitones of the largest selected interval, whatever its group. The
// directions come from the melodic groups present and, only if there is a harmonic interval, from
// the two order flags.
void TestVIntImiLevel::spanRequirements_data()
{
    QTest::addColumn<Items>("items");
    QTest::addColumn<bool>("intUp");
    QTest::addColumn<bool>("intDown");
    QTest::addColumn<int>("span");
    QTest::addColumn<bool>("needsUp");
    QTest::addColumn<bool>("needsDown");

    // A minor third is 3 semitones and a major sixth 9, so the three harmonic rows expect 9.
    const Items harmonic{{harm, I::intMin3}, {harm, I::intMaj6}};
    QTest::newRow("ascending only") << Items{{asc, I::intMaj3}, {asc, I::intPer5}} << false
                                    << true << 7 << true << false;
    QTest::newRow("descending only") << Items{{desc, I::intPer8}} << true << false << 12 << false
                                     << true;
    QTest::newRow("harmonic, bottom to top") << harmonic << true << false << 9 << true << false;
    QTest::newRow("harmonic, top to bottom") << harmonic << false << true << 9 << false << true;
    QTest::newRow("harmonic, either order") << harmonic << true << true << 9 << true << true;
    // The tritone's 6 beats the minor second's 1, although they are in different groups. Up is
    // needed for the ascending second and down for the harmonic order, so both are true.
    QTest::newRow("ascending wins over a harmonic order")
        << Items{{asc, I::intMin2}, {harm, I::intTritone}} << false << true << 6 << true << true;
    QTest::newRow("nothing") << Items() << true << true << 0 << false << false;
}

void TestVIntImiLevel::spanRequirements()
{
    QFETCH(Items, items);
    QFETCH(bool, intUp);
    QFETCH(bool, intDown);
    QFETCH(int, span);
    QFETCH(bool, needsUp);
    QFETCH(bool, needsDown);

    TVIntImiLevel level;
    level.intervals.entries = items;
    level.intUp = intUp;
    level.intDown = intDown;
    // Returns nothing to compare; the results are left in startNoteRange.
    level.spanRequirements();
    QCOMPARE(level.startNoteRange.semis, span);
    QCOMPARE(level.startNoteRange.up, needsUp);
    QCOMPARE(level.startNoteRange.down, needsDown);
}

// For melodic groups the flags are set so that following them could give the wrong answer: the
// descending row has only intUp. Without an order or a group the answer falls back to upwards.
void TestVIntImiLevel::directionForGroup_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<bool>("intUp");
    QTest::addColumn<bool>("intDown");
    QTest::addColumn<bool>("down");

    QTest::newRow("ascending") << asc << true << true << false;
    QTest::newRow("descending") << desc << true << false << true;
    QTest::newRow("harmonic, bottom to top") << harm << true << false << false;
    QTest::newRow("harmonic, top to bottom") << harm << false << true << true;
    QTest::newRow("harmonic, no order") << harm << false << false << false;
    QTest::newRow("no group") << 0 << false << true << false;
}

void TestVIntImiLevel::directionForGroup()
{
    QFETCH(int, group);
    QFETCH(bool, intUp);
    QFETCH(bool, intDown);
    QFETCH(bool, down);

    TVIntImiLevel level;
    level.intUp = intUp;
    level.intDown = intDown;
    // The fixed seed makes each run repeat. Twenty calls show that the answer is settled and not
    // drawn: an even draw would agree twenty times only about once in a million.
    seedRandom(7);
    for (int i = 0; i < 20; ++i)
        QCOMPARE(level.directionForGroup(group), down);
}

void TestVIntImiLevel::bothHarmonicOrdersComeUp()
{
    TVIntImiLevel level;
    level.intUp = true;
    level.intDown = true;
    seedRandom(11);
    int downwards = 0;
    const int questions = 200;
    for (int i = 0; i < questions; ++i)
        downwards += level.directionForGroup(harm) ? 1 : 0;
    // With 200 questions the count must lie strictly between 50 and 150, so it allows an uneven
    // draw but not one that hardly ever picks one of the orders.
    QVERIFY2(downwards > questions / 4 && downwards < questions * 3 / 4,
             qPrintable(QString::number(downwards)));
}

// Overwrites the first seeded level with settings that differ from its row, such as intUp off and
// intDown on, so a column that was not written would show its old value on reading back.
void TestVIntImiLevel::writtenLevelReadsBack()
{
    const SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TVIntImiLevel level;
    level.levelDefNum = 20801;
    // In the order the detail rows come back: by group, then interval.
    level.intervals.entries = {{asc, I::intPer8}, {desc, I::intTritone}, {harm, I::intMin6}};
    level.intUp = false;
    level.intDown = true;
    level.displayName = false;
    // The seed's row starts on natural notes.
    level.startNoteNatural = false;
    level.startNoteRange.range.rangeType = TPitchRange::Custom;
    level.startNoteRange.range.bottom = TPitch(TNoteNameClass::nnA, 3);
    level.startNoteRange.range.top = TPitch(TNoteNameClass::nnF, 5);
    level.startNoteRange.fixedStart = true;
    // E flat in octave 4 lies between the bounds, and the harmonic sixth has an order to be sung
    // in, so the level is valid when it comes back.
    level.startNoteRange.startNote = TPitch(TNoteNameClass::nnEfl, 4);
    // The fields were assigned directly, so the test sets both flags itself: one for the level's
    // own row, the other for its interval rows.
    level.modified = true;
    level.detailsModified = true;
    TTaskResult result;
    QVERIFY2(level.write(result, seed.database(), levelTable), qPrintable(result.fullText()));

    std::vector<std::unique_ptr<TVIntImiLevel>> levels;
    QVERIFY2(readLevels(result, seed.database(), {20801}, levels), qPrintable(result.fullText()));
    const TVIntImiLevel &read = *levels.front();
    QCOMPARE(read.intervals.entries, level.intervals.entries);
    QCOMPARE(read.intUp, false);
    QCOMPARE(read.intDown, true);
    QCOMPARE(read.displayName, false);
    QCOMPARE(read.startNoteNatural, false);
    // readLevels() passes the alto range here as well, but a custom range must keep its own
    // bounds.
    QCOMPARE(read.startNoteRange.range.rangeType, int(TPitchRange::Custom));
    QCOMPARE(read.startNoteRange.range.bottom, level.startNoteRange.range.bottom);
    QCOMPARE(read.startNoteRange.range.top, level.startNoteRange.range.top);
    QVERIFY(read.startNoteRange.fixedStart);
    QCOMPARE(read.startNoteRange.startNote, level.startNoteRange.startNote);
    QVERIFY2(read.errorText().isEmpty(), qPrintable(read.errorText()));
}

// Q_OBJECT is used in a .cpp, so the .moc include has to follow the class.
KORVEL_TEST_MAIN(TestVIntImiLevel)
#include "tst_vintimilevel.moc"
