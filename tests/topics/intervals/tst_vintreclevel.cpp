/*
 * Checks the settings of an interval-recognition level without any widgets: its defaults, the
 * messages its check returns, and its way into and out of the database. One seeded database is
 * opened before the first test and shared by those that read or write levels, while the validation
 * rows work in memory on a fresh level each. Reading goes through a batch, which is either
 * executed against the database or handed a ready XML answer. The level then takes its own rows
 * out of that batch by its level number.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "support/seeddatabase.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "topics/intervals/vintreclevel.h"
#include "topics/intervals/vintrectopic.h"

#include <QTest>

#include <memory>

namespace {

using I = TIntervalNameClass;
using Entries = QList<TLevelIntervalItem>;

const QString levelTable = QStringLiteral("V_INTREC");
// Closes the messages about a starting note that is too high or too low; the message for a missing
// note comes without it.
const QString suffix = QStringLiteral("\nPlease select a different starting note.");
// The test inserts this level itself, so the number has to stay clear of the levels in the seed
// data.
constexpr int scratchLevel = 20299;

} // namespace

// A list of these items can serve as a QTest data column only when the item itself is a known
// metatype.
Q_DECLARE_METATYPE(TLevelIntervalItem)

class TestVIntRecLevel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void topicRegistration();
    void newLevel();
    void check_data();
    void check();
    void syllabusLevelsReadInOneBatchAndPass();
    void detailRowsOutsideTheOfferedOnesAreDropped();
    void writeAndReadBack();

private:
    std::unique_ptr<SeedDatabase> m_seed;
};

// When this fails, QTest skips the test functions, so none of them has to check m_seed for null.
void TestVIntRecLevel::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
}

void TestVIntRecLevel::cleanupTestCase()
{
    m_seed.reset();
}

void TestVIntRecLevel::topicRegistration()
{
    TVIntRecTopic &topic = TVIntRecTopic::instance();
    QCOMPARE(topic.topicNum, 202);
    QCOMPARE(topic.featureMask(), 1);
    QCOMPARE(topic.featureLevel(), 0);
    // The registry must hold the very object that instance() returns, so addresses are compared
    // rather than topic numbers.
    bool registered = false;
    for (const auto &item : TRegisteredTopic::registry())
        registered = registered || item.data() == &topic;
    QVERIFY(registered);
    // The caller owns the created level. The cast shows that the base pointer leads to this
    // topic's own level class.
    std::unique_ptr<TTopicLevel> level(topic.createLevel());
    QVERIFY(qobject_cast<TVIntRecLevel *>(level.get()));
}

void TestVIntRecLevel::newLevel()
{
    TVIntRecLevel level;
    // The positions fit one entry per semitone from 0 to 24, which makes 25: the tritone stands at
    // index 6 and its compound form twelve places later, at 18.
    QCOMPARE(level.intervals.offeredIntervals.size(), 25);
    QCOMPARE(level.intervals.offeredIntervals.first(), I::intUnison);
    QCOMPARE(level.intervals.offeredIntervals.at(6), I::intTritone);
    QCOMPARE(level.intervals.offeredIntervals.at(18), I::intCompTritone);
    QCOMPARE(level.intervals.offeredIntervals.last(), I::intPer15);
    QCOMPARE(level.intervals.offeredGroups, (QList<int>{1, 2, 3}));
    QVERIFY(level.intervals.entries.isEmpty());
    QCOMPARE(level.controllers.enabledCount(), 0);
    QCOMPARE(level.controllers.defaultController, TLevelControllers::noController);
    QVERIFY(!level.controllers.disableOtherEntry);
    QVERIFY(!level.melody && !level.melodyStart && !level.melodyEnd);
    QVERIFY(!level.startNoteRange.fixedStart);
    // 48 to 72 is 24 semitones, exactly the width of a fifteenth, so even the widest offered
    // interval has one place where it fits.
    QCOMPARE(level.startNoteRange.range.bottom.midiNumber(), 48);
    QCOMPARE(level.startNoteRange.range.top.midiNumber(), 72);
    // The octave is simple, the compound tritone compound.
    QVERIFY(!TVIntRecLevel::isCompound(I::intPer8));
    QVERIFY(TVIntRecLevel::isCompound(I::intMin9));
    QVERIFY(TVIntRecLevel::isCompound(I::intCompTritone));
}

// Each row describes one level and the exact text check() must return, where an empty text means a
// valid level. In fixedStart, 0 leaves the start random, a positive value is the MIDI number of
// the fixed note, and -1 asks for a fixed start without a note.
void TestVIntRecLevel::check_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<bool>("melody");
    QTest::addColumn<bool>("start");
    QTest::addColumn<bool>("end");
    QTest::addColumn<int>("fixedStart");
    QTest::addColumn<QString>("expected");

    // An entry pairs a group with an interval: group 1 is ascending, 2 descending and 3 harmonic.
    const Entries two{{1, I::intMaj3}, {1, I::intPer5}};
    QTest::newRow("new level") << Entries() << false << false << false << 0
                               << "You must select at least two distinct intervals!";
    QTest::newRow("one entry") << Entries{{1, I::intMaj3}} << false << false << false << 0
                               << "You must select at least two distinct intervals!";
    // Two entries but one distinct interval, as the group does not count towards being distinct.
    // This case has a message of its own, unlike a level with a single entry.
    QTest::newRow("third up and down")
        << Entries{{1, I::intMaj3}, {2, I::intMaj3}} << false << false << false << 0
        << "You must select at least two DISTINCT intervals.\n\nYou may have selected the same "
           "interval both ascending and descending.";
    // Three entries give two distinct intervals, the third and the fifth, which is enough.
    QTest::newRow("third up and down, and a fifth")
        << Entries{{1, I::intMaj3}, {2, I::intMaj3}, {3, I::intPer5}} << false << false << false
        << 0 << "";
    QTest::newRow("melody without an end")
        << two << true << false << false << 0
        << "You need to select whether your intervals will be identified at the START or the END "
           "of a melody!";
    QTest::newRow("melody at the end") << two << true << false << true << 0 << "";
    // 72 is the top of the default range. The third would end at 76 and the fifth at 79, so
    // neither fits above it.
    QTest::newRow("fixed C6, ascending")
        << two << false << false << false << 72
        << "Your starting note is too HIGH - the questions that you've selected won't fit."
               + suffix;
    // The same start works downwards: the third ends at 68 and the fifth at 65, both well above
    // 48.
    QTest::newRow("fixed C6, descending fifth")
        << Entries{{2, I::intMaj3}, {2, I::intPer5}} << false << false << false << 72 << "";
    // 72 - 24 = 48, exactly the bottom note, which still counts as inside the range.
    QTest::newRow("fixed C6, descending fifteenth")
        << Entries{{2, I::intMaj3}, {2, I::intPer15}} << false << false << false << 72 << "";
    // 71 - 24 = 47 falls one semitone below the bottom. The third alone would fit, so one entry
    // without room is enough to refuse the level.
    QTest::newRow("fixed B5, descending fifteenth")
        << Entries{{2, I::intMaj3}, {2, I::intPer15}} << false << false << false << 71
        << "Your starting note is too LOW - the questions that you've selected won't fit."
               + suffix;
    // A harmonic interval is built upwards from the starting note: 48 + 12 = 60 fits, whereas 36
    // would lie below the range.
    QTest::newRow("fixed C4, harmonic octave")
        << Entries{{3, I::intMaj3}, {3, I::intPer8}} << false << false << false << 48 << "";
    // 74 is itself above the top note 72. The text about the note being out of range is expected
    // here, although the third and fifth above it would not fit either.
    QTest::newRow("fixed D6") << two << false << false << false << 74
                              << "Your starting note is too HIGH - it's out of range." + suffix;
    QTest::newRow("fixed B3") << Entries{{2, I::intMin2}, {2, I::intMaj2}} << false << false
                              << false << 47
                              << "Your starting note is too LOW - it's out of range." + suffix;
    QTest::newRow("fixed without a note") << two << false << false << false << -1
                                          << "You must select a starting note!";
}

void TestVIntRecLevel::check()
{
    QFETCH(Entries, entries);
    QFETCH(bool, melody);
    QFETCH(bool, start);
    QFETCH(bool, end);
    QFETCH(int, fixedStart);
    QFETCH(QString, expected);
    TVIntRecLevel level;
    level.intervals.entries = entries;
    level.melody = melody;
    level.melodyStart = start;
    level.melodyEnd = end;
    if (fixedStart != 0) {
        level.startNoteRange.fixedStart = true;
        // A default pitch stands for no note chosen. It stays in place for -1 and is replaced when
        // the row gives a MIDI number.
        level.startNoteRange.startNote = TPitch();
        if (fixedStart > 0)
            level.startNoteRange.startNote.setFromMidi(fixedStart, true);
    }
    QCOMPARE(level.check(), expected);
}

void TestVIntRecLevel::syllabusLevelsReadInOneBatchAndPass()
{
    TSqlQuery query(m_seed->database());
    TTaskResult result;
    QVERIFY2(query.exec(result, QStringLiteral("select LEVEL_DEF_NUM from G_LEVEL where "
                                               "SYLLABUS_NUM = 15 and TOPIC_NUM = 202 order by "
                                               "LEVEL_SEQ_NUM")),
             qPrintable(result.fullText()));
    QList<int> numbers;
    while (query.next())
        numbers << query.value(0).toInt();
    // Without this count an empty query result would let the loops below pass with nothing
    // checked.
    QCOMPARE(numbers.size(), 11);

    TTopicLevelBatch batch(m_seed->database());
    // All levels are queued first and fetched by a single execute; each level then reads its part
    // from the same batch.
    for (int number : numbers)
        batch.addLevel(number, 202, levelTable);
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));
    for (int number : numbers) {
        TVIntRecLevel level;
        // read() is not passed a level number, so the level has to know its own before the call.
        level.levelDefNum = number;
        QVERIFY2(level.read(result, batch, levelTable, TPitchRange()),
                 qPrintable(result.fullText()));
        QVERIFY2(level.check().isEmpty(), qPrintable(QString::number(number) + level.check()));
        QVERIFY(level.intervals.distinctIntervalCount() >= 2);
        // Piano and MIDI input, the piano first, other entry allowed.
        QVERIFY(level.controllers.enabled[TLevelControllers::Piano]);
        QVERIFY(level.controllers.enabled[TLevelControllers::MidiIn]);
        QCOMPARE(level.controllers.defaultController, int(TLevelControllers::Piano));
        QVERIFY(level.controllers.otherEntryAllowed());
        // Of the eleven levels, 20210 is the one that asks its intervals within a melody.
        QCOMPARE(level.melody, number == 20210);
    }
}

void TestVIntRecLevel::detailRowsOutsideTheOfferedOnesAreDropped()
{
    QDomDocument answer;
    answer.setContent(QStringLiteral(
        "<response><L_INTERVAL fieldcount=\"3\" recordcount=\"4\"><fields>"
        "<field name=\"LEVEL_DEF_NUM\" type=\"int\"/><field name=\"GROUP_NUM\" type=\"int\"/>"
        "<field name=\"INTERVAL_NUM\" type=\"int\"/></fields>"
        "<record><value v=\"7\"/><value v=\"1\"/><value v=\"24\"/></record>"
        "<record><value v=\"7\"/><value v=\"4\"/><value v=\"44\"/></record>"
        "<record><value v=\"7\"/><value v=\"2\"/><value v=\"34\"/></record>"
        "<record><value v=\"7\"/><value v=\"3\"/><value v=\"148\"/></record>"
        "</L_INTERVAL></response>"));
    TTopicLevelBatch batch(m_seed->database());
    // Setting the answer by hand takes the place of addLevel and execute, so the test can feed in
    // rows of its own choosing.
    batch.setAnswer(answer);
    TVIntRecLevel level;
    level.levelDefNum = 7;
    TTaskResult result;
    // An entry that is not offered is skipped without failing the read, and the remaining two keep
    // their order.
    QVERIFY(level.intervals.readDetails(result, batch, level.levelDefNum));
    // Group 4 and the augmented fourth (34) are not offered.
    QCOMPARE(level.intervals.entries,
             (Entries{{1, I::intMaj3}, {3, I::intCompTritone}}));
}

void TestVIntRecLevel::writeAndReadBack()
{
    // exec returns the error text, empty on success. Both rows exist before write() is called, the
    // V_INTREC one with nothing but its number, so the settings chosen below can only come back if
    // write() stored them.
    QCOMPARE(m_seed->exec(QStringLiteral(
                 "insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, "
                 "LEVEL_NAME) values (%1, 15, 202, 99, 'Scratch')")
                             .arg(scratchLevel)),
             QString());
    QCOMPARE(m_seed->exec(QStringLiteral("insert into V_INTREC (LEVEL_DEF_NUM) values (%1)")
                             .arg(scratchLevel)),
             QString());
    TVIntRecLevel level;
    level.levelDefNum = scratchLevel;
    level.intervals.entries = {{1, I::intMin3}, {2, I::intMaj10}};
    level.melody = true;
    level.melodyEnd = true;
    level.startNoteRange.fixedStart = true;
    level.startNoteRange.startNote.setFromMidi(62, true);
    level.controllers.setController(TLevelControllers::Guitar, true);
    level.controllers.disableOtherEntry = true;
    // Assigning plain fields marks nothing as changed, so both flags are raised by hand before
    // writing.
    level.modified = true;
    level.detailsModified = true;
    TTaskResult result;
    QVERIFY2(level.write(result, m_seed->database(), levelTable), qPrintable(result.fullText()));

    TTopicLevelBatch batch(m_seed->database());
    batch.addLevel(scratchLevel, 202, levelTable);
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));
    // A second object takes the read, so the comparisons see what the database returned and not
    // values left in memory.
    TVIntRecLevel back;
    back.levelDefNum = scratchLevel;
    QVERIFY2(back.read(result, batch, levelTable, TPitchRange()), qPrintable(result.fullText()));
    QCOMPARE(back.intervals.entries, level.intervals.entries);
    QVERIFY(back.melody && back.melodyEnd && !back.melodyStart);
    QVERIFY(back.startNoteRange.fixedStart);
    QCOMPARE(back.startNoteRange.startNote.midiNumber(), 62);
    QVERIFY(back.controllers.enabled[TLevelControllers::Guitar]);
    QVERIFY(back.controllers.disableOtherEntry);
}

KORVEL_TEST_GUILESS_MAIN(TestVIntRecLevel)
#include "tst_vintreclevel.moc"
