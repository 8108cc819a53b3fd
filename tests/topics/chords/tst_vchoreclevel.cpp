/*
 * Exercises the chord-recognition level of the classical and jazz topics on a seeded database: its
 * check messages, range span, arpeggio direction, and reading and writing. One SeedDatabase serves
 * the whole run, and the chord catalogue is loaded from it first because the tests build their
 * chords from that catalogue. Rows reach a level through a TTopicLevelBatch, which is filled,
 * executed and then handed to the level's read. As the tests share the database, the one that
 * flips a column sets it to 0 again, and the one that writes a level inserts rows under its own
 * number.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "support/seeddatabase.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "theory/catalogues/chordcatalogue.h"
#include "topics/chords/vchoreclevel.h"
#include "topics/chords/vchorectopic.h"

#include <QTest>

#include <memory>

namespace {

constexpr int classical = TVChoRecTopic::classicalTopicNumber;
constexpr int jazz = TVChoRecTopic::jazzTopicNumber;
// The write test inserts its rows under this number, so the syllabus's own levels stay as seeded.
constexpr int scratchLevel = 21199;

// Catalogue chords: the major and minor triads, the dominant seventh.
constexpr int majorTriad = 17;
constexpr int minorTriad = 26;
constexpr int dominantSeventh = 11;

// Chord contexts: I and V of a major key, i of a minor key.
constexpr int majorTonic = 1;
constexpr int majorDominant = 5;
constexpr int minorTonic = 13;

// A number other than jazz falls through to V_CHOREC. The same name has to go to the batch's
// addLevel and to the level's read or write, which is why callers ask here each time.
QString levelTableOf(int topicNum)
{
    return topicNum == jazz ? QStringLiteral("V_JAZCHO") : QStringLiteral("V_CHOREC");
}

// The level's chords with the given contexts each, taken from the catalogue.
void addChord(TVChoRecLevel &level, int chordNum, const QList<int> &contexts)
{
    // By default a failed QVERIFY leaves just this helper: the failure is recorded, and the
    // calling test runs on with one chord fewer.
    TChord *chord = level.chords.addChord(chordNum);
    QVERIFY(chord);
    for (const int context : contexts)
        chord->addContext(TChordCatalogue::instance()->chordContexts.findContext(context));
}

} // namespace

class TestVChoRecLevel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase and cleanupTestCase once around all the other slots, and a slot
    // ending in _data before the slot it is named after.
    void initTestCase();
    void cleanupTestCase();
    void topicsRegisterInOrder();
    void check_data();
    void check();
    void arpeggioDirectionAndRangeSpan_data();
    void arpeggioDirectionAndRangeSpan();
    void syllabusLevelsReadInOneBatchAndPass_data();
    void syllabusLevelsReadInOneBatchAndPass();
    void voicingFlagIsReadOnlyForTheJazzTopic_data();
    void voicingFlagIsReadOnlyForTheJazzTopic();
    // Kept last, since slots run in the order declared and this one leaves its inserted G_LEVEL
    // row of topic 211 behind. A test that counts a syllabus's levels could meet that row if it
    // ran later.
    void writeAndReadBackKeepsKeysOutOfKeysMode();

private:
    // Reads the level of the number under the topic from a new batch.
    bool readLevel(TVChoRecLevel &level, int levelDefNum, int topicNum, TTaskResult &result);

    // Opened in initTestCase and closed in cleanupTestCase; the tests in between use its
    // connection without checking the pointer.
    std::unique_ptr<SeedDatabase> m_seed;
};

// If a check fails here, Qt Test does not run the test functions, so they can count on an open
// database and a filled catalogue. The catalogue is reached through instance(), so this one load
// serves all the tests.
void TestVChoRecLevel::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    QVERIFY2(TChordCatalogue::instance()->load(result, m_seed->database()),
             qPrintable(result.fullText()));
}

void TestVChoRecLevel::cleanupTestCase()
{
    m_seed.reset();
}

// The level's number and topic are set before read, which gets the batch and table name but
// neither number as an argument. If the batch fails, the level is left untouched. Either failure
// returns false, and callers print the text gathered in result.
bool TestVChoRecLevel::readLevel(TVChoRecLevel &level, int levelDefNum, int topicNum,
                                 TTaskResult &result)
{
    TTopicLevelBatch batch(m_seed->database());
    batch.addLevel(levelDefNum, topicNum, levelTableOf(topicNum));
    if (!batch.execute(result, false))
        return false;
    level.levelDefNum = levelDefNum;
    level.topicNum = topicNum;
    return level.read(result, batch, levelTableOf(topicNum), TPitchRange());
}

void TestVChoRecLevel::topicsRegisterInOrder()
{
    QList<int> numbers;
    // Comparing addresses picks the two shared topic objects out of whatever else is registered.
    // The numbers are collected in registry order, so the comparison below fails if a topic is
    // absent, registered twice or placed in the other order.
    for (const auto &item : TRegisteredTopic::registry()) {
        if (item.data() == &TVChoRecTopic::classical() || item.data() == &TVChoRecTopic::jazz())
            numbers << item->topicNum;
    }
    QCOMPARE(numbers, (QList<int>{classical, jazz}));
    QCOMPARE(TVChoRecTopic::classical().registeredTable, QStringLiteral("V_CHOREC"));
    QCOMPARE(TVChoRecTopic::jazz().registeredTable, QStringLiteral("V_JAZCHO"));
    QCOMPARE(TVChoRecTopic::jazz().featureMask(), 1);
    QCOMPARE(TVChoRecTopic::jazz().featureLevel(), 0);
    // The caller owns what createLevel returns, so the unique_ptr deletes it; choRec below only
    // borrows the same object.
    std::unique_ptr<TTopicLevel> level(TVChoRecTopic::jazz().createLevel());
    auto *choRec = qobject_cast<TVChoRecLevel *>(level.get());
    QVERIFY(choRec);
    // A new level: no chords, block chords, upward arpeggios, no keys.
    QCOMPARE(choRec->chordStyle, int(TVChoRecLevel::BlockChord));
    QVERIFY(!choRec->useVoiced && !choRec->startKeys);
    QVERIFY(choRec->chords.chordUp && !choRec->chords.chordDown);
    QCOMPARE(choRec->controllers.defaultController, TLevelControllers::noController);
    // No chords at all gives the same message as the single chord in the check rows.
    QCOMPARE(choRec->check(), QStringLiteral("You must select at least two chords!"));
}

// Styles 0 and 1 are the block chord and the arpeggio. Rows with an empty expected text must pass,
// and several differ from a failing row in a single value, which shows where a rule stops
// applying: no direction is refused for a plain arpeggio, but accepted for a block chord or a
// voiced arpeggio.
void TestVChoRecLevel::check_data()
{
    QTest::addColumn<QList<int>>("chordNums");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("voiced");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    QTest::addColumn<QList<TKey>>("keys");
    QTest::addColumn<bool>("startKeys");
    // 0 no fixed start, -1 fixed without a note, else the MIDI number.
    QTest::addColumn<int>("fixedStart");
    QTest::addColumn<QString>("expected");

    const QList<int> two{majorTriad, dominantSeventh};
    const QString directions = "You haven't selected either direction for your melodic "
                               "(arpeggiated) chords!  Chords must be played either UP or DOWN!";
    const QList<TKey> major{TKey::cMajor()};
    QTest::newRow("one chord") << QList<int>{majorTriad} << 0 << false << true << false
                               << QList<TKey>() << false << 0
                               << "You must select at least two chords!";
    QTest::newRow("two block chords") << two << 0 << false << false << false << QList<TKey>()
                                      << false << 0 << "";
    QTest::newRow("arpeggio without direction") << two << 1 << false << false << false
                                                << QList<TKey>() << false << 0 << directions;
    QTest::newRow("arpeggio without direction, voiced")
        << two << 1 << true << false << false << QList<TKey>() << false << 0 << "";
    QTest::newRow("arpeggio down") << two << 1 << false << false << true << QList<TKey>()
                                   << false << 0 << "";
    // Both the keys and the starting note are missing here, and the message about the keys is the
    // one expected. A check that looked at the fixed start first would fail this row.
    QTest::newRow("keys mode without keys, fixed start unset")
        << two << 0 << false << true << false << QList<TKey>() << true << -1
        << "You must select one or more keys!";
    // The minor triad is given context 13, a minor tonic, while C major is the single key. The
    // message names the chord concerned, not just the mismatch.
    QTest::newRow("keys mode, a minor context in major keys")
        << QList<int>{majorTriad, minorTriad} << 0 << false << true << false << major << true
        << 0
        << "Chord 'Minor' has a minor context selected, but there are no minor keys "
           "selected.\n\nYou can either unselect the minor context, or add some minor keys.";
    QTest::newRow("keys mode, major contexts in major keys")
        << two << 0 << false << true << false << major << true << 0 << "";
    QTest::newRow("fixed start without a note") << two << 0 << false << true << false
                                                << QList<TKey>() << false << -1
                                                << "You must select a starting note!";
    QTest::newRow("fixed start at middle C") << two << 0 << false << true << false
                                             << QList<TKey>() << false << 60 << "";
}

void TestVChoRecLevel::check()
{
    QFETCH(QList<int>, chordNums);
    QFETCH(int, style);
    QFETCH(bool, voiced);
    QFETCH(bool, up);
    QFETCH(bool, down);
    QFETCH(QList<TKey>, keys);
    QFETCH(bool, startKeys);
    QFETCH(int, fixedStart);
    QFETCH(QString, expected);
    TVChoRecLevel level;
    for (const int chordNum : chordNums) {
        // Gives each chord one context that suits it: 26 gets 13, 17 gets 1, and the remaining
        // chord, 11, gets 5. The keys mode rows depend on this, as they set major or minor
        // contexts against the chosen keys.
        const bool minor = chordNum == minorTriad;
        addChord(level, chordNum,
                 {minor ? minorTonic : chordNum == majorTriad ? majorTonic : majorDominant});
    }
    level.chordStyle = style;
    level.useVoiced = voiced;
    level.chords.chordUp = up;
    level.chords.chordDown = down;
    level.keys = keys;
    level.startKeys = startKeys;
    // With 0 the level keeps the start settings it was constructed with. With -1 fixedStart is set
    // but the note stays a default TPitch, which counts as no note chosen; 60 goes on to
    // setFromMidi and becomes middle C.
    if (fixedStart != 0) {
        level.startNoteRange.fixedStart = true;
        level.startNoteRange.startNote = TPitch();
        if (fixedStart > 0)
            level.startNoteRange.startNote.setFromMidi(fixedStart, true);
    }
    QCOMPARE(level.check(), expected);
}

// The direction flags matter for style 1 alone. Style 3 with only down set still spans upward and
// answers up, and so does style 0 with both set.
void TestVChoRecLevel::arpeggioDirectionAndRangeSpan_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("rangeUp");
    QTest::addColumn<bool>("rangeDown");
    QTest::addColumn<bool>("alwaysUp");

    QTest::newRow("block, both directions") << 0 << true << true << true << false << true;
    QTest::newRow("arpeggio up") << 1 << true << false << true << false << true;
    QTest::newRow("arpeggio down") << 1 << false << true << false << true << false;
    QTest::newRow("chord - arpeggio, down only") << 3 << false << true << true << false << true;
}

void TestVChoRecLevel::arpeggioDirectionAndRangeSpan()
{
    QFETCH(int, style);
    QFETCH(bool, up);
    QFETCH(bool, down);
    QFETCH(bool, rangeUp);
    QFETCH(bool, rangeDown);
    QFETCH(bool, alwaysUp);
    TVChoRecLevel level;
    addChord(level, majorTriad, {majorTonic});
    addChord(level, dominantSeventh, {majorDominant});
    level.chordStyle = style;
    level.chords.chordUp = up;
    level.chords.chordDown = down;
    // Called after the chords, style and directions are in place, since the span is worked out
    // from them. The widest chord decides: the major triad reaches 7 semitones and the dominant
    // seventh 10, so 10 is expected.
    level.updateRangeSpan();
    // C to B flat: ten semitones.
    QCOMPARE(level.startNoteRange.semis, 10);
    QCOMPARE(level.startNoteRange.up, rangeUp);
    QCOMPARE(level.startNoteRange.down, rangeDown);
    // Asked repeatedly to catch an answer drawn at random. If up and down were equally likely,
    // twenty matching answers would come up about once in a million runs (2 to the power 20).
    for (int question = 0; question < 20; ++question)
        QCOMPARE(level.chooseArpeggioUp(), alwaysUp);
}

// chordCounts is matched by position, nine levels for classical and seven for jazz, whereas the
// other columns hold level numbers. A 0 in keysLevel or playBackLevel matches no level, so no jazz
// level may start from keys or refuse other input.
void TestVChoRecLevel::syllabusLevelsReadInOneBatchAndPass_data()
{
    QTest::addColumn<int>("topicNum");
    QTest::addColumn<QList<int>>("chordCounts");
    QTest::addColumn<QList<int>>("voiced");
    QTest::addColumn<int>("keysLevel");
    QTest::addColumn<int>("playBackLevel");
    // In sequence: the level's chord count; the levels played from voicings.
    QTest::newRow("211") << classical << QList<int>{2, 2, 4, 6, 5, 5, 4, 4, 3} << QList<int>()
                         << 21108 << 21109;
    QTest::newRow("215") << jazz << QList<int>{3, 5, 3, 7, 3, 4, 6}
                         << QList<int>{21505, 21503, 21506, 21507} << 0 << 0;
}

// The default syllabus's levels of both topics read in one batch, as a
// practice reads them, and pass their check.
void TestVChoRecLevel::syllabusLevelsReadInOneBatchAndPass()
{
    QFETCH(int, topicNum);
    QFETCH(QList<int>, chordCounts);
    QFETCH(QList<int>, voiced);
    QFETCH(int, keysLevel);
    QFETCH(int, playBackLevel);
    TSqlQuery query(m_seed->database());
    TTaskResult result;
    // The order by clause is needed because the chord counts are compared by index.
    QVERIFY2(query.exec(result, QStringLiteral("select LEVEL_DEF_NUM from G_LEVEL where "
                                               "SYLLABUS_NUM = %1 and TOPIC_NUM = %2 order by "
                                               "LEVEL_SEQ_NUM")
                                    .arg(kDefaultSyllabus)
                                    .arg(topicNum)),
             qPrintable(result.fullText()));
    QList<int> numbers;
    while (query.next())
        numbers << query.value(0).toInt();
    // Checked before the loop, which uses one index for both lists; a differing count stops the
    // test here instead of running chordCounts.at(i) past its end.
    QCOMPARE(numbers.size(), chordCounts.size());

    TTopicLevelBatch batch(m_seed->database());
    // All levels are queued before the single execute. Each new level in the loop below then reads
    // its own part of that batch, having first been given its number.
    for (const int number : numbers)
        batch.addLevel(number, topicNum, levelTableOf(topicNum));
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));
    for (int i = 0; i < numbers.size(); ++i) {
        const int number = numbers.at(i);
        TVChoRecLevel level;
        level.levelDefNum = number;
        level.topicNum = topicNum;
        QVERIFY2(level.read(result, batch, levelTableOf(topicNum), TPitchRange()),
                 qPrintable(result.fullText()));
        QVERIFY2(level.check().isEmpty(), qPrintable(QString::number(number) + level.check()));
        QCOMPARE(level.chords.count(), chordCounts.at(i));
        // The classical row has an empty list, so useVoiced must be false for all of its levels.
        QCOMPARE(level.useVoiced, voiced.contains(number));
        QCOMPARE(level.startKeys, number == keysLevel);
        QCOMPARE(level.keys.count(), number == keysLevel ? 5 : 0);
        // Piano and MIDI input, the piano first; only the play-back level
        // takes no other answer.
        QVERIFY(level.controllers.enabled[TLevelControllers::Piano]);
        QVERIFY(level.controllers.enabled[TLevelControllers::MidiIn]);
        QCOMPARE(level.controllers.defaultController, int(TLevelControllers::Piano));
        QCOMPARE(level.controllers.otherEntryAllowed(), number != playBackLevel);
        for (const TChord *chord : level.chords) {
            if (voiced.contains(number))
                QVERIFY2(chord->hasVoicings(), qPrintable(chord->name));
            if (topicNum == classical)
                QVERIFY2(chord->CHOREC, qPrintable(chord->name));
        }
    }
}

void TestVChoRecLevel::voicingFlagIsReadOnlyForTheJazzTopic_data()
{
    QTest::addColumn<int>("topicNum");
    QTest::addColumn<bool>("expected");
    QTest::newRow("211") << classical << false;
    QTest::newRow("215") << jazz << true;
}

void TestVChoRecLevel::voicingFlagIsReadOnlyForTheJazzTopic()
{
    QFETCH(int, topicNum);
    QFETCH(bool, expected);
    // Neither level is among those expected to be voiced in the syllabus test, so the 0 written at
    // the end agrees with what that test expects.
    const int number = topicNum == jazz ? 21501 : 21101;
    // exec returns an error text, empty on success, so a failing statement shows its message in
    // the comparison. The column is set to 1 for both topics; the false expected for classical
    // therefore comes from how the level is read, not from the row.
    QCOMPARE(m_seed->exec(QStringLiteral("update %1 set USE_VOICED = 1 where LEVEL_DEF_NUM = %2")
                              .arg(levelTableOf(topicNum))
                              .arg(number)),
             QString());
    TVChoRecLevel level;
    TTaskResult result;
    QVERIFY2(readLevel(level, number, topicNum, result), qPrintable(result.fullText()));
    QCOMPARE(level.useVoiced, expected);
    QCOMPARE(m_seed->exec(QStringLiteral("update %1 set USE_VOICED = 0 where LEVEL_DEF_NUM = %2")
                              .arg(levelTableOf(topicNum))
                              .arg(number)),
             QString());
}

void TestVChoRecLevel::writeAndReadBackKeepsKeysOutOfKeysMode()
{
    QCOMPARE(m_seed->exec(QStringLiteral(
                 "insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, "
                 "LEVEL_NAME) values (%1, 15, 211, 99, 'Scratch')")
                             .arg(scratchLevel)),
             QString());
    // The row starts with just its number, leaving the other columns at their defaults, so the
    // values read back further down come from level.write.
    QCOMPARE(m_seed->exec(QStringLiteral("insert into V_CHOREC (LEVEL_DEF_NUM) values (%1)")
                             .arg(scratchLevel)),
             QString());
    TVChoRecLevel level;
    level.levelDefNum = scratchLevel;
    level.topicNum = classical;
    addChord(level, majorTriad, {majorTonic, majorDominant});
    addChord(level, dominantSeventh, {majorDominant});
    level.chordStyle = TVChoRecLevel::Arpeggio;
    level.chords.chordUp = false;
    level.chords.chordDown = true;
    level.startKeys = true;
    level.keys = {TKey::cMajor(), TKey(TTonalityClass::tonMajor, 2, false)};
    level.controllers.setController(TLevelControllers::Piano, true);
    level.controllers.disableOtherEntry = true;
    // The fields were assigned directly, so both flags are raised by hand, as they are again
    // before the second write.
    level.modified = true;
    level.detailsModified = true;
    TTaskResult result;
    QVERIFY2(level.write(result, m_seed->database(), levelTableOf(classical)),
             qPrintable(result.fullText()));

    TVChoRecLevel back;
    QVERIFY2(readLevel(back, scratchLevel, classical, result), qPrintable(result.fullText()));
    QCOMPARE(back.chordStyle, int(TVChoRecLevel::Arpeggio));
    QVERIFY(!back.chords.chordUp && back.chords.chordDown);
    QCOMPARE(back.chords.count(), 2);
    // The contexts are counted per chord to show that they stay with their own chord: two were
    // given to chord 17 and one to chord 11.
    QCOMPARE(back.chords.findChord(majorTriad)->contexts.count(), 2);
    QCOMPARE(back.chords.findChord(dominantSeventh)->contexts.count(), 1);
    QVERIFY(back.startKeys);
    QCOMPARE(back.keys.count(), 2);
    QVERIFY(back.controllers.disableOtherEntry);

    // Out of keys mode the keys are neither read nor written; back in keys
    // mode they read again.
    back.startKeys = false;
    back.keys.clear();
    back.modified = true;
    back.detailsModified = true;
    QVERIFY2(back.write(result, m_seed->database(), levelTableOf(classical)),
             qPrintable(result.fullText()));
    // A new object is used so that the empty key list comes from reading, not from the clear()
    // above.
    TVChoRecLevel unkeyed;
    QVERIFY2(readLevel(unkeyed, scratchLevel, classical, result), qPrintable(result.fullText()));
    QVERIFY(!unkeyed.startKeys);
    QVERIFY(unkeyed.keys.isEmpty());
    // Changes the mode column alone. The two keys found afterwards must be the rows of the first
    // write, which the second write, made with an empty list, left in place.
    QCOMPARE(m_seed->exec(QStringLiteral("update V_CHOREC set START_KEYS = 1 where "
                                         "LEVEL_DEF_NUM = %1")
                              .arg(scratchLevel)),
             QString());
    TVChoRecLevel keyed;
    QVERIFY2(readLevel(keyed, scratchLevel, classical, result), qPrintable(result.fullText()));
    QCOMPARE(keyed.keys.count(), 2);
}

KORVEL_TEST_GUILESS_MAIN(TestVChoRecLevel)
#include "tst_vchoreclevel.moc"
