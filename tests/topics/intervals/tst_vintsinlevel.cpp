/*
 * Checks the interval-singing level as data, without opening its form. Tests of stored levels each
 * open their own SeedDatabase and load through IntSinLevels::read(), so rows that one test inserts
 * or rewrites are not seen by another. Tests of check() need no database: they fill a level in
 * memory and compare the returned message, which is empty for a valid level. The helpers up(),
 * down() and sorted() build the expected interval lists and make them comparable whatever the
 * order of the rows.
 */
#include "core/base/taskresult.h"
#include "data/topics/registeredtopic.h"
#include "support/databasescripts.h"
#include "support/intsinlevels.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "topics/intervals/vintsindrill.h"
#include "topics/intervals/vintsinlevel.h"
#include "topics/intervals/vintsintopic.h"

#include <QTest>

#include <memory>

namespace {

using I = TIntervalNameClass;
using Entries = QList<TLevelIntervalItem>;

// The three messages are compared in full, so any change of wording or spacing in the level, even
// the double space in fixedText, has to be made here too.
const QString selectText = QStringLiteral("You must select at least one interval!");
const QString rangeText =
    QStringLiteral("The range that you have selected isn't large enough for your largest interval!");
const QString fixedText = QStringLiteral(
    "The fixed starting note that you have selected needs to be changed.  The spot where you have "
    "placed it won't allow the largest interval to fit within your range.");

// Octaves are in TPitch's own numbering. The range checks depend only on distances between notes,
// so just the differences matter.
TPitch note(TNoteName name, int octave)
{
    return TPitch(name, octave);
}

// Wraps each interval as an ascending entry and keeps the order given. Adding the result of down()
// gives a level that goes both ways.
Entries up(const QList<I::Type> &intervals)
{
    Entries entries;
    for (I::Type interval : intervals)
        entries << TLevelIntervalItem(TLevelIntervalGroup::Ascending, interval);
    return entries;
}

Entries down(const QList<I::Type> &intervals)
{
    Entries entries;
    for (I::Type interval : intervals)
        entries << TLevelIntervalItem(TLevelIntervalGroup::Descending, interval);
    return entries;
}

// The twelve intervals from the minor second to the octave, without the unison. Used in both
// directions they make 24 entries.
const QList<I::Type> octaveIntervals{I::intMin2, I::intMaj2, I::intMin3,    I::intMaj3,
                                     I::intPer4, I::intTritone, I::intPer5, I::intMin6,
                                     I::intMaj6, I::intMin7, I::intMaj7,    I::intPer8};

// The rows come back in the table's order, not in the order written.
Entries sorted(Entries entries)
{
    // The list was passed by value, so the caller's entries keep their order.
    std::sort(entries.begin(), entries.end(),
              [](const TLevelIntervalItem &a, const TLevelIntervalItem &b) {
                  // Group first, then interval, so that two lists with the same entries become
                  // equal whatever order they started in.
                  return a.group != b.group ? a.group < b.group : a.interval < b.interval;
              });
    return entries;
}

} // namespace

// Lets Entries serve as a column type in addColumn() and QFETCH. The macro has to stand at global
// scope, hence its place after the anonymous namespace.
Q_DECLARE_METATYPE(Entries)

// The interval-singing topic and its level: registration, the graded levels
// of the default syllabus read from a seed copy, the check's edge cases and
// the detail rows written and read back.
class TestVIntSinLevel : public QObject
{
    Q_OBJECT

private slots:
    void topicIsRegisteredWithItsFactories();
    void seededLevelsReadInOneBatch_data();
    void seededLevelsReadInOneBatch();
    void check_data();
    void check();
    void checkKeepsTheSpanItComputed();
    void rowsOutsideTheOfferedOnesAreDropped();
    void writesAndReadsBack();
};

void TestVIntSinLevel::topicIsRegisteredWithItsFactories()
{
    TRegisteredTopic *topic = nullptr;
    for (const QSharedPointer<TTopic> &registered : TRegisteredTopic::registry())
        if (registered->topicNum == TVIntSinTopic::number)
            topic = dynamic_cast<TRegisteredTopic *>(registered.data());
    // Stops here when the topic isn't registered, since the lines below use the pointer.
    QVERIFY(topic);
    QCOMPARE(topic->registeredTable, QStringLiteral("V_INTSIN"));
    QCOMPARE(topic->featureMask(), 9);
    QCOMPARE(topic->featureLevel(), 1);
    // The factory returns a new object that the caller owns; the unique_ptr deletes it even if a
    // later check ends the test early.
    std::unique_ptr<TTopicLevel> level(topic->createLevel());
    const auto *singing = qobject_cast<TVIntSinLevel *>(level.get());
    QVERIFY(singing);
    // A new level starts with this off, so the true values expected from the seeded levels further
    // down must come from the database.
    QVERIFY(!singing->startNoteNatural);
    std::unique_ptr<TDrill> drill(topic->createDrill(nullptr));
    QVERIFY(qobject_cast<TVIntSinDrill *>(drill.get()));
}

// The step is the level's place in the syllabus, counted from 1. The piano and natural columns
// vary independently: row 3 has natural start notes but no piano.
void TestVIntSinLevel::seededLevelsReadInOneBatch_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<bool>("piano");
    QTest::addColumn<bool>("natural");
    QTest::newRow("1") << 1 << up({I::intMaj3, I::intPer5}) << true << true;
    QTest::newRow("2") << 2 << up({I::intMin3, I::intMaj3, I::intPer4, I::intPer5}) << true
                       << true;
    // Used in both directions by row 3, which makes eight entries.
    const QList<I::Type> small{I::intMin2, I::intMaj2, I::intMin3, I::intMaj3};
    QTest::newRow("3") << 3 << up(small) + down(small) << false << true;
    QTest::newRow("4") << 4 << up({I::intPer5, I::intMin6, I::intMaj6, I::intPer8}) << false
                       << false;
    QTest::newRow("5") << 5 << down({I::intPer4, I::intPer5, I::intPer8}) << false << false;
    QTest::newRow("6") << 6 << up(octaveIntervals) + down(octaveIntervals) << false << false;
}

void TestVIntSinLevel::seededLevelsReadInOneBatch()
{
    QFETCH(int, step);
    QFETCH(Entries, entries);
    QFETCH(bool, piano);
    QFETCH(bool, natural);
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    const QList<int> numbers =
        IntSinLevels::syllabusLevelNumbers(seed.database(), IntSinLevels::defaultSyllabusNum);
    // The order matters as well as the content, because the step is used as an index into this
    // list.
    QCOMPARE(numbers, (QList<int>{20301, 20302, 20303, 20304, 20305, 20306}));

    TTaskResult result;
    // All six levels are read in one call for every row, and then one is examined. This would show
    // rows of one level ending up in another.
    const auto levels = IntSinLevels::read(result, seed.database(), numbers, TPitchRange(0));
    QVERIFY2(levels.size() == size_t(numbers.size()), qPrintable(result.fullText()));
    // Step 3, for example, picks index 2, which is level 20303.
    const TVIntSinLevel &level = *levels.at(size_t(step - 1));
    QVERIFY2(level.errorText().isEmpty(), qPrintable(level.errorText()));
    QCOMPARE(sorted(level.intervals.entries), sorted(entries));
    QCOMPARE(level.startNoteRange.range.rangeType, int(TPitchRange::Vocal));
    QVERIFY(!level.startNoteRange.fixedStart);
    QCOMPARE(level.startNoteNatural, natural);
    QCOMPARE(level.controllers.enabled[TLevelControllers::Piano], piano);
    // A level without the piano has no default controller at all, and the count below makes sure
    // that no other controller was switched on.
    QCOMPARE(level.controllers.defaultController,
             piano ? int(TLevelControllers::Piano) : TLevelControllers::noController);
    QCOMPARE(level.controllers.enabledCount(), piano ? 1 : 0);
    const QStringList names = queryRows(
        seed.database(),
        QStringLiteral("select LEVEL_NAME from G_LEVEL where LEVEL_DEF_NUM = %1").arg(numbers.at(step - 1)));
    // Exactly one row must exist for the level number, and its name must not be blank.
    QCOMPARE(names.size(), 1);
    QVERIFY(!names.first().trimmed().isEmpty());
}

// Each row describes a level and the message check() should give, with an empty text for a valid
// level. The start column counts only when fixed is true; elsewhere c4 is just a filler.
void TestVIntSinLevel::check_data()
{
    QTest::addColumn<int>("rangeType");
    QTest::addColumn<TPitch>("bottom");
    QTest::addColumn<TPitch>("top");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<TPitch>("start");
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QString>("text");

    const TPitch c4 = note(TNoteNameClass::nnC, 4);
    const TPitch e4 = note(TNoteNameClass::nnE, 4);
    const TPitch g4 = note(TNoteNameClass::nnG, 4);
    const TPitch c5 = note(TNoteNameClass::nnC, 5);
    const TPitch d5 = note(TNoteNameClass::nnD, 5);
    const TPitch f5 = note(TNoteNameClass::nnF, 5);
    const int custom = TPitchRange::Custom;
    QTest::newRow("nothing selected, vocal")
        << int(TPitchRange::Vocal) << c4 << c5 << false << c4 << Entries() << selectText;
    QTest::newRow("nothing selected, custom") << custom << c4 << c5 << false << c4 << Entries()
                                              << selectText;
    // An octave needs 12 semitones and c4 to e4 has 4, yet no message is expected: bottom and top
    // are measured only for a custom range.
    QTest::newRow("vocal narrower than the octave")
        << int(TPitchRange::Vocal) << c4 << e4 << false << c4 << up({I::intPer8}) << QString();
    QTest::newRow("default narrower than the octave")
        << int(TPitchRange::Default) << c4 << e4 << false << c4 << up({I::intPer8}) << QString();
    // The fifth needs 7 semitones and the range has 4. The next row widens it to exactly 7, which
    // is enough, so the limit itself is allowed.
    QTest::newRow("custom narrower than the fifth")
        << custom << c4 << e4 << false << c4 << up({I::intPer5}) << rangeText;
    QTest::newRow("custom just holding the fifth")
        << custom << c4 << g4 << false << c4 << up({I::intPer5}) << QString();
    // With both directions in use the largest interval must fit twice: 2 * 7 = 14, but c4 to c5
    // has 12. Adding the two intervals would give only 7 + 4 = 11 and wrongly fit, so this row
    // tells the two rules apart.
    QTest::newRow("both ways need twice the fifth")
        << custom << c4 << c5 << false << c4 << up({I::intPer5}) + down({I::intMaj3}) << rangeText;
    // Here the largest interval is the descending one, and c4 to d5 has exactly the 14 semitones
    // needed.
    QTest::newRow("both ways holding twice the fifth")
        << custom << c4 << d5 << false << c4 << up({I::intMaj2}) + down({I::intPer5}) << QString();
    // The range has 17 semitones, wide enough for a fifth, so only the start note is at fault: B
    // lies 11 above the bottom, and 11 + 7 = 18 goes past the top.
    QTest::newRow("fixed start too near the top")
        << custom << c4 << f5 << true << note(TNoteNameClass::nnB, 4) << up({I::intPer5})
        << fixedText;
    // The same start with a fourth reaches 11 + 5 = 16, still within 17.
    QTest::newRow("fixed start leaving room above")
        << custom << c4 << f5 << true << note(TNoteNameClass::nnB, 4) << up({I::intPer4})
        << QString();
    // E lies 4 above the bottom and the descending fifth needs 7.
    QTest::newRow("fixed start too near the bottom going down")
        << custom << c4 << f5 << true << e4 << down({I::intPer5}) << fixedText;
}

void TestVIntSinLevel::check()
{
    QFETCH(int, rangeType);
    QFETCH(TPitch, bottom);
    QFETCH(TPitch, top);
    QFETCH(bool, fixed);
    QFETCH(TPitch, start);
    QFETCH(Entries, entries);
    QFETCH(QString, text);
    TVIntSinLevel level;
    level.startNoteRange.range.rangeType = rangeType;
    level.startNoteRange.range.bottom = bottom;
    level.startNoteRange.range.top = top;
    level.startNoteRange.fixedStart = fixed;
    // Set for every row, even when fixedStart is false, to show that an unused start note has no
    // influence.
    level.startNoteRange.startNote = start;
    level.intervals.entries = entries;
    QCOMPARE(level.check(), text);
}

void TestVIntSinLevel::checkKeepsTheSpanItComputed()
{
    TVIntSinLevel level;
    level.startNoteRange.range.rangeType = TPitchRange::Custom;
    level.startNoteRange.range.bottom = note(TNoteNameClass::nnC, 3);
    level.startNoteRange.range.top = note(TNoteNameClass::nnC, 6);
    level.intervals.entries = down({I::intMin3, I::intMin6});
    QCOMPARE(level.check(), QString());
    // check() leaves its working in the level: the larger of 3 and 8 semitones, and the directions
    // in use. Both entries descend, so only down is set.
    QCOMPARE(level.startNoteRange.semis, 8);
    QVERIFY(!level.startNoteRange.up);
    QVERIFY(level.startNoteRange.down);
    // A vocal range is not measured, so nothing is computed for it.
    TVIntSinLevel vocal;
    vocal.intervals.entries = up({I::intPer8});
    QCOMPARE(vocal.check(), QString());
    // An octave would have given 12 here, so 0 shows that the measuring was skipped.
    QCOMPARE(vocal.startNoteRange.semis, 0);
}

void TestVIntSinLevel::rowsOutsideTheOfferedOnesAreDropped()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // Each string is a pair of group number and interval number, added to level 20301 next to its
    // own two rows.
    for (const QString &row : {QStringLiteral("3, 24"), QStringLiteral("1, 15"),
                               QStringLiteral("2, 97")}) {
        const QString error = seed.exec(
            QStringLiteral("INSERT INTO L_INTERVAL (LEVEL_DEF_NUM, GROUP_NUM, INTERVAL_NUM) "
                           "VALUES (20301, %1)")
                .arg(row));
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    TTaskResult result;
    const auto levels = IntSinLevels::read(result, seed.database(), {20301}, TPitchRange(1));
    // The extra rows don't make the read fail; they are left out and the level still loads.
    QVERIFY2(levels.size() == 1, qPrintable(result.fullText()));
    // Compared without sorting, so the order of the remaining entries is checked too.
    QCOMPARE(levels.front()->intervals.entries, up({I::intMaj3, I::intPer5}));
}

void TestVIntSinLevel::writesAndReadsBack()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    auto levels = IntSinLevels::read(result, seed.database(), {20303}, TPitchRange(2));
    QVERIFY2(levels.size() == 1, qPrintable(result.fullText()));
    TVIntSinLevel &level = *levels.front();
    QVERIFY(level.startNoteNatural);
    // The level was stored with true, as the line above confirms, so reading back false proves
    // that the write took place.
    level.startNoteNatural = false;
    // Listed with the descending entry first; the comparison after reading back sorts both sides,
    // as the stored order may differ.
    level.intervals.entries = down({I::intTritone}) + up({I::intMaj7});
    level.controllers.setController(TLevelControllers::Solfege, true);
    // These values fit together: the major seventh needs 2 * 11 = 22 of the 36 semitones, and E
    // flat lies 18 from either end.
    level.startNoteRange.range.rangeType = TPitchRange::Custom;
    level.startNoteRange.range.bottom = note(TNoteNameClass::nnA, 2);
    level.startNoteRange.range.top = note(TNoteNameClass::nnA, 5);
    level.startNoteRange.fixedStart = true;
    level.startNoteRange.startNote = note(TNoteNameClass::nnEfl, 4);
    // The fields above are assigned directly, so both change flags are set by hand before writing.
    level.modified = true;
    level.detailsModified = true;
    QVERIFY2(level.write(result, seed.database(), QStringLiteral("V_INTSIN")),
             qPrintable(result.fullText()));

    // A second read creates new objects, so the comparisons below test what was stored and not
    // what is still in memory.
    const auto again = IntSinLevels::read(result, seed.database(), {20303}, TPitchRange(2));
    QVERIFY2(again.size() == 1, qPrintable(result.fullText()));
    const TVIntSinLevel &read = *again.front();
    QCOMPARE(sorted(read.intervals.entries), sorted(level.intervals.entries));
    QVERIFY(read.controllers.enabled[TLevelControllers::Solfege]);
    // No controller was the default in this level before; the one switched on has become it.
    QCOMPARE(read.controllers.defaultController, int(TLevelControllers::Solfege));
    QCOMPARE(read.startNoteRange.range.rangeType, int(TPitchRange::Custom));
    QCOMPARE(read.startNoteRange.range.bottom, level.startNoteRange.range.bottom);
    QCOMPARE(read.startNoteRange.range.top, level.startNoteRange.range.top);
    QVERIFY(read.startNoteRange.fixedStart);
    // Compared by MIDI number, under which E flat and D sharp are the same, so the spelling of the
    // note is not checked.
    QCOMPARE(read.startNoteRange.startNote.midiNumber(), level.startNoteRange.startNote.midiNumber());
    QVERIFY(!read.startNoteNatural);
    QVERIFY2(read.errorText().isEmpty(), qPrintable(read.errorText()));
}

KORVEL_TEST_GUILESS_MAIN(TestVIntSinLevel)
#include "tst_vintsinlevel.moc"
